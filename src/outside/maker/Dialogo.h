#pragma once
// The library's file-open dialog: set the title and the filter, show it, read the chosen file.
#include <QString>

namespace Dovrant2 {

class Dialogo {
  public:
    QString TituloDialogo;
    // "Description |*.EXT" pairs joined by "|", as the program writes them.
    QString FiltroArchivos;

    // Shows the open dialog through the operator; afterwards NombreArchivo and Cancelado tell
    // what the operator did.
    void MuestraAbrir();
    // The chosen file with its folder; empty after a cancel.
    QString NombreArchivo() const { return nombreArchivo_; }
    bool Cancelado() const { return cancelado_; }

  private:
    QString nombreArchivo_;
    bool cancelado_ = false;
};

}  // namespace Dovrant2
