// PROVISIONAL: until the dialogs are part of the program, the view only tells which note it would
// show.
#include "reception/VistaRemito.h"

#include "outside/operator/Operador.h"

namespace recepcion {

void MuestraVistaRemito(const VistaRemito& Vista) {
    operador::MsgBox(QStringLiteral("RM View: %1 %2-%3-%4").arg(Vista.tc, Vista.suc, Vista.Nro, Vista.Ltr),
                     operador::vbInformation, QStringLiteral("RM View"));
}

}  // namespace recepcion
