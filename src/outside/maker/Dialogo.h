#pragma once
// The library's dialogs: the file-open dialog (set the title and the filter, show it, read the
// chosen file) and the report options dialog (show it, read its outcome).
#include <QString>
#include <cstdint>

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

    // Shows the report options dialog through the operator. When the operator accepts it, the
    // destination chosen becomes the reports' DestinoConDialogo and the outcome is 1; when the
    // dialog is closed otherwise the outcome is 0 (the reports then use DestinoSinDialogo).
    void MuestraOpciones();
    int32_t ResultadoOpciones() const { return resultadoOpciones_; }

  private:
    QString nombreArchivo_;
    bool cancelado_ = false;
    int32_t resultadoOpciones_ = 0;
};

}  // namespace Dovrant2
