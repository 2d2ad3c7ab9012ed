// The position and lot picker's toolbar, its automatic proposal, the totals, and the acceptance
// that checks the total against the requested quantity and writes the position and lot lists.
#include "db/Instancias.h"
#include "dialogs/FrmLoteyPosicion.h"
#include "dialogs/NumerosDeCelda.h"
#include "outside/operator/Operador.h"
#include "session/ManejoErrores.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/NumerosCptes.h"

namespace {

// Grid columns: 3 holds the available balance and 4 holds the quantity the operator assigns.
constexpr long kDisponible = 3;
constexpr long kCantidad = 4;

QString TextoDe(ado::Currency cantidad) {
    return NumeroParaCelda(cantidad.ToDouble());
}

}  // namespace

// Runs a toolbar button by its 1-based index.
void FrmLoteyPosicion::Toolbar1_ButtonClick(int Index) {
    const long filas = MSFlexGrid1.Rows();
    switch (Index) {
        case 1:
        case 2: {
            // Buttons 1 and 2 only act when the current cell is in the quantity column.
            if (MSFlexGrid1.Col() != kCantidad) return;
            // The rows below the current one get its value, or "0".
            const QString valor = Index == 1 ? MSFlexGrid1.Text().trimmed() : QStringLiteral("0");
            for (long fila = MSFlexGrid1.Row() + 1; fila < filas; ++fila)
                MSFlexGrid1.SetTextMatrix(fila, kCantidad, valor);
            break;
        }
        case 3:
            // Propose starts from zero in every data row, so the proposal ignores what was typed
            // before. It then leaves the cursor on the last row, in the quantity column.
            for (long fila = 1; fila < filas; ++fila)
                MSFlexGrid1.SetTextMatrix(fila, kCantidad, QStringLiteral("0"));
            ProponerAutomaticamente();
            MSFlexGrid1.SetRow(filas - 1);
            MSFlexGrid1.SetCol(kCantidad);
            break;
        default:
            break;
    }
}

void FrmLoteyPosicion::ProponerAutomaticamente() {
    // Spreads Cantidad1 over the rows from the top. Each row takes as much as its balance allows,
    // and the remainder moves on. For example, with 10 requested and balances of 6 and 8, row 1
    // gets 6, the remainder becomes 10 - 6 = 4, and row 2 gets 4.
    const ado::Currency pedida = ado::Currency::FromDouble(Cantidad1);
    ado::Currency resto = pedida;
    // A single row takes the whole quantity, whatever it holds.
    if (MSFlexGrid1.Rows() == 2) {
        MSFlexGrid1.SetTextMatrix(1, kCantidad, TextoDe(resto));
        return;
    }
    // In grid order: by lot, then by the positions' filling order, the deposit row last.
    for (long fila = 1; fila < MSFlexGrid1.Rows(); ++fila) {
        const ado::Currency disponible = CantidadDeCelda(MSFlexGrid1.TextMatrix(fila, kDisponible));
        // The remainder is added to what the row already holds, so a row with a quantity typed in
        // is topped up.
        const ado::Currency suma = resto + CantidadDeCelda(MSFlexGrid1.TextMatrix(fila, kCantidad));
        if (suma <= disponible) {
            MSFlexGrid1.SetTextMatrix(fila, kCantidad, TextoDe(suma));
            resto = ado::Currency();
        } else {
            MSFlexGrid1.SetTextMatrix(fila, kCantidad, TextoDe(disponible));
            // The remainder is taken again from the grid total rather than by subtracting, so
            // quantities already in rows further down count as well.
            resto = pedida - SumaCantidades(-1);
        }
        if (resto == ado::Currency()) break;
    }
}

// Sums the quantity column over the data rows, skipping row MenosCual (-1 skips none), as a
// Currency.
ado::Currency FrmLoteyPosicion::SumaCantidades(long MenosCual) {
    ado::Currency total;
    for (long fila = 1; fila < MSFlexGrid1.Rows(); ++fila)
        if (fila != MenosCual) total += CantidadDeCelda(MSFlexGrid1.TextMatrix(fila, kCantidad));
    return total;
}

double FrmLoteyPosicion::SumaFilas(long MenosCual) {
    return SumaCantidades(MenosCual).ToDouble();
}

bool FrmLoteyPosicion::ValidaCantidadCantidadPedida() {
    bool igual = false;
    PasosConManejo paso = PasosConAviso(QString());
    // Compares on Currency values. If the step fails, it is reported and the answer stays false.
    paso([&] { igual = SumaCantidades(-1) == ado::Currency::FromDouble(Cantidad1); });
    return igual;
}

// Accepts only when the total equals Cantidad1, or when the operator agrees to set Cantidad1 to
// the total. A total above the request may always be adjusted; a total below it only when
// MostrarForm is set. In every other case a message is shown and the dialog stays open.
void FrmLoteyPosicion::CmdAceptar_Click() {
    if (!ValidaCantidadCantidadPedida()) {
        const ado::Currency total = SumaCantidades(-1);
        const ado::Currency pedida = ado::Currency::FromDouble(Cantidad1);
        const auto ajusta = [&](const QString& primeraLinea) {
            const int r = operador::MsgBox(
                primeraLinea + "\r\n¿Desea Ajustar la Cantidad Solicitada en el Formulario?",
                operador::vbYesNo + operador::vbQuestion, QStringLiteral("Aviso al Operador!!!"));
            if (r == operador::vbYes) {
                // The request takes the grid's total, so the lists below match it.
                Cantidad1 = total.ToDouble();
                return true;
            }
            operador::MsgBox("Debe Ajustar la suma de las cantidades a :" + NumeroParaCelda(Cantidad1),
                             operador::vbCritical, QStringLiteral("Aviso al Operador"));
            return false;
        };
        if (total > pedida) {
            if (!ajusta(QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el "
                                       "Formulario de Carga de Datos")))
                return;
        } else if (!MostrarForm) {
            operador::MsgBox(
                QStringLiteral("La suma de cantidades informadas es Menor a la cantidad solicitada "),
                operador::vbInformation, QStringLiteral("Aviso al Operador!!!"));
            return;
        } else if (!ajusta(
                       QStringLiteral("La suma de las cantidades Informadas, Es Menor a la solicitada en el "
                                      "Formulario de Carga de Datos"))) {
            return;
        }
    }
    // One entry per row with a quantity; the deposit row's stock has no position and no lot.
    const auto lista = [&](long columnaClave, bool conCantidad) {
        QString texto = QStringLiteral("|");
        for (long fila = 1; fila < MSFlexGrid1.Rows(); ++fila) {
            const QString cantidad = MSFlexGrid1.TextMatrix(fila, kCantidad).trimmed();
            if (cantidad.isEmpty() || cantidad == QLatin1String("0")) continue;
            const QString clave =
                fila == filaDeposito_ ? QString() : MSFlexGrid1.TextMatrix(fila, columnaClave).trimmed();
            // The quantity as typed, with a point as stock posting reads it.
            texto += conCantidad ? clave + "*" + ConPunto(cantidad) + "|" : clave + "|";
        }
        return texto;
    };
    // Column 0 holds the position and column 1 the lot. When only positions are asked, Lotes is
    // left as it was.
    if (EsPosicionYLote) {
        Posiciones = lista(0, true);
        Lotes = lista(1, false);
    } else if (EsPosicion) {
        Posiciones = lista(0, true);
    }
    accept();
}
