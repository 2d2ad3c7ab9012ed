// The position and lot picker's in-cell editor: it opens over a quantity cell on a key press,
// checks the typed quantity on Enter, Up or Down, and moves in the grid.
#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "dialogs/EditorCelda.h"
#include "dialogs/FrmLoteyPosicion.h"
#include "dialogs/NumerosDeCelda.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/Teclas.h"
#include "outside/controls/TextBox.h"
#include "outside/operator/Operador.h"
#include "outside/platform/RuntimeError.h"
#include "session/ManejoErrores.h"
#include "vouchers/ManejoErroresCptes.h"

#include <QPushButton>

namespace {

// The column the operator types into.
constexpr long kCantidad = 4;

// Shows a critical message to the operator; every refusal of a typed quantity goes through it.
void Aviso(const QString& texto) {
    operador::MsgBox(texto, operador::vbCritical, QStringLiteral("Aviso al Operador"));
}

}  // namespace

// Opens the editor only over the quantity column. It sets the editor's field first, which
// CampoValida later reads, then fills it from the pressed key, places it over the cell and scrolls
// the cell into view.
void FrmLoteyPosicion::MsflexGridEdt(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyAscii) {
    if (MsFlexGrid.Col() != kCantidad) return;
    Text_Propiedades(Edt, MsFlexGrid.Col());
    dialogos::LlenaEditor(MsFlexGrid, Edt, KeyAscii);
    dialogos::ColocaEditor(MsFlexGrid, Edt);
    dialogos::DesplazaSiNoSeVe(MsFlexGrid);
    Edt.setFocus();
}

// The quantity column gets the field name "Cantidad" that CampoValida checks; any other column
// gets no field name and at most 25 characters.
void FrmLoteyPosicion::Text_Propiedades(controles::TextBox& Texto, long Col) {
    if (Col == kCantidad) {
        Texto.SetDataField(QStringLiteral("Cantidad"));
        Texto.SetMaxLength(0);
    } else {
        Texto.SetDataField(QString());
        Texto.SetMaxLength(25);
    }
    Texto.SetTag(QString());
}

void FrmLoteyPosicion::txtEdit_KeyPress(int& KeyAscii) {
    gTexto->ClsDatosOk(*txtEdit, KeyAscii);
}

// Validates only for the keys ClsValidar accepts, and moves in the grid only when the text was
// accepted.
void FrmLoteyPosicion::txtEdit_KeyDown(int& KeyCode, int) {
    if (!gTexto->ClsValidar(KeyCode)) return;
    CampoValida(*txtEdit);
    if (!HuboError) EditKeyCode(MSFlexGrid1, *txtEdit, KeyCode, 0);
}

void FrmLoteyPosicion::CampoValida(controles::TextBox& Texto) {
    HuboError = false;
    const QString campo = Texto.DataField().trimmed();
    const QString valor = Texto.text().trimmed();
    // Without the "Cantidad" field, the text is taken only on row 1, where it goes into the cell
    // and that row's unit is spread to the other rows.
    if (campo.compare(QLatin1String("Cantidad"), Qt::CaseInsensitive) != 0) {
        if (MSFlexGrid1.Row() == 1) {
            MSFlexGrid1.SetText(valor);
            CompletaTodoIgual();
        }
        return;
    }
    // NumeroDeCelda reads only the leading number, so "-3" is refused here, while "abc" reads as 0
    // and goes on to the full check below.
    if (NumeroDeCelda(valor) < 0) {
        Aviso(QStringLiteral("La Cantidad no puede ser Menor a Cero"));
        HuboError = true;
        return;
    }
    bool leida = false;
    bool sinDisponible = false;
    PasosConManejo paso = PasosConAviso(QStringLiteral("CampoValida"));
    const bool siguio = paso([&] {
        const std::optional<double> cantidad = controles::NumeroDeTexto(valor);
        if (!cantidad)
            throw plataforma::RuntimeError(13, QStringLiteral("Type mismatch"),
                                           QStringLiteral("FrmLoteyPosicion"));
        leida = true;
        // A quantity equal to the available one is allowed: with 5 available, 5 passes and 5.5 is
        // refused.
        sinDisponible = *cantidad > NumeroDeCelda(MSFlexGrid1.TextMatrix(MSFlexGrid1.Row(), 3));
    });
    if (!siguio) {
        // Left through the error dialog: the text is refused, never put into the cell.
        HuboError = true;
        return;
    }
    // Going on past a text that is no number takes it as more than there is.
    if (!leida || sinDisponible) {
        Aviso(QStringLiteral("No hay disponible para esa posicion"));
        HuboError = true;
    }
}

// Fills every row whose unit cell is blank with the unit of row 1; rows that already have a unit
// keep it.
void FrmLoteyPosicion::CompletaTodoIgual() {
    const QString unidad = MSFlexGrid1.TextMatrix(1, 2).trimmed();
    for (long fila = 1; fila < MSFlexGrid1.Rows(); ++fila)
        if (MSFlexGrid1.TextMatrix(fila, 2).trimmed().isEmpty()) MSFlexGrid1.SetTextMatrix(fila, 2, unidad);
}

void FrmLoteyPosicion::EditKeyCode(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyCode,
                                   int) {
    // A step the control refuses (a focus change, error 5) is passed over.
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        if (e.Number == plataforma::errnum::InvalidProcedureCall) return static_cast<int>(operador::vbIgnore);
        return gDB->TratamientoErrores(e, std::nullopt, QStringLiteral("EditKeyCode"));
    });
    // Focusing the grid puts the editor's text into the cell.
    const auto enfoca = [&] {
        paso([&] { dialogos::EnfocaGrilla(MsFlexGrid); });
        // Runs whether or not focusing succeeded.
        dialogos::VuelcaEditor(MsFlexGrid, Edt);
    };
    // Past the last row, focus goes to Aceptar instead of moving.
    const auto siguienteFila = [&] {
        if (MsFlexGrid.Row() < MsFlexGrid.Rows() - 1)
            paso([&] { MsFlexGrid.SetRow(MsFlexGrid.Row() + 1); });
        else
            CmdAceptar->setFocus();
    };
    switch (KeyCode) {
        case controles::vbKeyReturn: {
            enfoca();
            // The typing column is 4 on this form's grid (its name compared case-insensitively)
            // and 0 on any other grid passed in.
            const long editable =
                MsFlexGrid.Name().trimmed().compare(QLatin1String("msflexgrid1"), Qt::CaseInsensitive) == 0
                    ? kCantidad
                    : 0;
            // Enter on the typing column goes down a row (and back to column 4 with lots);
            // elsewhere it steps one column right with lots, and with positions only it stays.
            if (MsFlexGrid.Col() == editable) {
                siguienteFila();
                if (EsPosicionYLote) paso([&] { MsFlexGrid.SetCol(kCantidad); });
            } else if (EsPosicionYLote) {
                paso([&] { MsFlexGrid.SetCol(MsFlexGrid.Col() + 1); });
            }
            break;
        }
        case controles::vbKeyUp:
            enfoca();
            // Up stops at the first row below the fixed ones, so the header is never selected.
            if (MsFlexGrid.Row() > MsFlexGrid.FixedRows())
                paso([&] { MsFlexGrid.SetRow(MsFlexGrid.Row() - 1); });
            break;
        case controles::vbKeyDown:
            enfoca();
            // Down moves to the next row's first column, and does nothing on the last row.
            if (MsFlexGrid.Row() < MsFlexGrid.Rows() - 1) {
                paso([&] {
                    MsFlexGrid.SetRow(MsFlexGrid.Row() + 1);
                    MsFlexGrid.SetCol(0);
                });
            }
            break;
        default:
            break;
    }
    // The edited row stays in view.
    paso([&] { dialogos::DesplazaSiNoSeVe(MsFlexGrid); });
}
