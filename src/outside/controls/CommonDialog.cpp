#include "outside/controls/CommonDialog.h"

#include "outside/operator/Operador.h"
#include "outside/platform/RuntimeError.h"

namespace controles {

void CommonDialog::ShowOpen() {
    Elegido(operador::EligeArchivo(DialogTitle, Filter));
}

void CommonDialog::ShowSave() {
    Elegido(operador::EligeArchivoGuardar(DialogTitle, Filter, FileName));
}

void CommonDialog::Elegido(const QString& Ruta) {
    FileName = Ruta;
    if (Ruta.isEmpty() && CancelError)
        throw plataforma::RuntimeError(cdlCancel, QStringLiteral("Se seleccionó Cancelar."),
                                       QStringLiteral("CommonDialog"));
}

}  // namespace controles
