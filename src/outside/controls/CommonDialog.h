#pragma once
// The forms' common file dialog: set the title, the filter and the proposed file name, show it to
// open or to save, then read the chosen file. With CancelError on, a cancelled dialog raises
// error 32755, which the callers' handlers take for "the operator changed their mind".
#include <QString>

namespace controles {

// The error a cancelled dialog raises when CancelError is on.
constexpr long cdlCancel = 32755;

class CommonDialog {
  public:
    bool CancelError = false;
    // "Description|*.EXT" pairs joined by "|", as the program writes them.
    QString Filter;
    // The name proposed before showing; the chosen file with its folder after it (empty after a
    // cancel without CancelError).
    QString FileName;
    QString DialogTitle;
    // The folder the dialog starts in (empty: where the platform's dialog would start).
    QString InitDir;

    void ShowOpen();
    void ShowSave();

  private:
    void Elegido(const QString& Ruta);
};

}  // namespace controles
