#pragma once
// The state view of one delivery note (the dialogs' "RM View"), as the search opens it.
#include <QString>
#include <functional>

namespace recepcion {

struct VistaRemito {
    QString tc;
    QString suc;
    QString Nro;
    QString Ltr;
    QString VistaPendientes;
};

// Shows the view modally and returns when the operator closes it.
void MuestraVistaRemito(const VistaRemito& Vista);

}  // namespace recepcion
