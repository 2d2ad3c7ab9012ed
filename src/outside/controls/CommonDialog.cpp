#include "outside/controls/CommonDialog.h"

#include "outside/operator/Operador.h"
#include "outside/platform/RuntimeError.h"

#include <QDir>

namespace controles {

void CommonDialog::ShowOpen() {
    Elegido(InitDir.isEmpty() ? operador::EligeArchivo(DialogTitle, Filter)
                              : operador::EligeArchivoEn(DialogTitle, Filter, InitDir));
}

void CommonDialog::ShowSave() {
    Elegido(operador::EligeArchivoGuardar(DialogTitle, Filter,
                                          InitDir.isEmpty() ? FileName : QDir(InitDir).filePath(FileName)));
}

void CommonDialog::Elegido(const QString& Ruta) {
    FileName = Ruta;
    if (Ruta.isEmpty() && CancelError)
        throw plataforma::RuntimeError(cdlCancel, QStringLiteral("Se seleccionó Cancelar."),
                                       QStringLiteral("CommonDialog"));
}

}  // namespace controles
