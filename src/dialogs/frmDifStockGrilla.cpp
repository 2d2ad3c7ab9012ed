/*
 * Shows each difference line of the save's grid in its own grid, where the operator sets the stock
 * motive and deposit per line and may add an observation, typing through one floating text box.
 * The constructor builds the grid and editor and wires the grid's and editor's events to the
 * editing helpers. It then lays out the header and copies the lines in, proposing the motive and
 * deposit already typed in the open frmDifStock. Each edit, and each Aceptar, runs CampoValida,
 * which checks codes with CompruebaCodigo and, for a deposit, with frmDifStock::RechazoDeposito.
 * Aceptar checks every line first; only when all pass are motive, deposit and observation written
 * back into the same rows of the save's grid.
 */
#include "dialogs/frmDifStockGrilla.h"

#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "dialogs/CamposCabecera.h"
#include "dialogs/EditorCelda.h"
#include "dialogs/Ventana.h"
#include "dialogs/frmDifStock.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/controls/Teclas.h"
#include "outside/controls/TextBox.h"
#include "outside/maker/Utilidades.h"
#include "session/Decoracion.h"
#include "session/ManejoErrores.h"
#include "vouchers/GrillaArticulos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using controles::FlexGrid;
using controles::TextBox;
using Dovrant2::Utilidades;

namespace {

// Columns of the grid; the save's differences grid is an article grid.
constexpr long kCodigo = 0;
constexpr long kDescripcion = 1;
constexpr long kCantidad = 2;
// Motive, deposit and observation are the only columns ColumnaEditable may open the editor on; the
// first three only show the save's line.
constexpr long kMotivo = 3;
constexpr long kDeposito = 4;
constexpr long kObservacion = 5;

}  // namespace

frmDifStockGrilla::frmDifStockGrilla(frmDifStock& Dif, FlexGrid* MSFlexGridDif, QWidget* parent)
    : QDialog(parent), dif_(Dif), MSFlexGridDif(MSFlexGridDif) {
    setObjectName(QStringLiteral("frmDifStockGrilla"));
    setWindowTitle(QStringLiteral("Diferencias de Stock"));
    auto* raiz = new QVBoxLayout(this);
    auto* texto = new QLabel(
        QStringLiteral(
            "Se han encontrado las siguientes diferencias de entre el remito y la Recepcion, por "
            "favor, indique, cual es el motivo de stock y a que deposito destinara cada articulo..."),
        this);
    texto->setWordWrap(true);
    raiz->addWidget(texto);
    // ArmaGrillaConEditor fills in MSFlexGrid1, VistaGrilla and txtEdit1, so every use of them
    // below must come after this line; stretch factor 1 gives the grid the room that grows with
    // the window.
    raiz->addWidget(dialogos::ArmaGrillaConEditor(*this, QStringLiteral("txtEdit1"), QSize(620, 200),
                                                  MSFlexGrid1, VistaGrilla, txtEdit1),
                    1);
    cmdConsultar = dialogos::BotonConsultar(*this, [this] { cmdConsultar_CLICK(); });
    CmdAceptar = dialogos::Boton(*this, QStringLiteral("Aceptar"), QStringLiteral("CmdAceptar"));
    raiz->addLayout(dialogos::FilaDeBotones({cmdConsultar}, {CmdAceptar}));
    // In this dialog the active text box is only ever txtEdit1; Activa sets it again on each cell
    // event.
    TextoActivo = txtEdit1;

    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { Activa(); });
    connect(MSFlexGrid1, &FlexGrid::EnterCell, this, [this] { Activa(); });
    // Entering the grid or leaving a cell writes what is still in the editor into the grid, as
    // Datosvalidos also does before its check.
    auto vuelca = [this] {
        Activa();
        dialogos::VuelcaEditor(*MSFlexGrid1, *txtEdit1);
    };
    connect(MSFlexGrid1, &FlexGrid::GotFocus, this, vuelca);
    connect(MSFlexGrid1, &FlexGrid::LeaveCell, this, vuelca);
    // Escape leaves the editor as it is; any other key re-applies the current column's properties
    // and trims the editor's text.
    connect(MSFlexGrid1, &FlexGrid::KeyDown, this, [this](int& KeyCode, int) {
        MsflexKey(*MSFlexGrid1, KeyCode);
        if (KeyCode == controles::vbKeyEscape) return;
        Activa();
        txtEdit1->SetText(txtEdit1->Text().trimmed());
    });
    connect(MSFlexGrid1, &FlexGrid::KeyPress, this,
            [this](int& KeyAscii) { MsflexGridEdt(*MSFlexGrid1, *txtEdit1, KeyAscii); });
    // A double click opens the editor as a key press would, through the same header-row and column
    // checks of MsflexGridEdt.
    connect(MSFlexGrid1, &FlexGrid::DblClick, this, [this] { MsflexGridEdt(*MSFlexGrid1, *txtEdit1, 32); });
    // ClsDatosOk filters each key for the current field; Enter is set to 0 so it types nothing
    // into the box.
    connect(txtEdit1, &TextBox::KeyPress, this, [this](int& KeyAscii) {
        Activa();
        gTexto->ClsDatosOk(*txtEdit1, KeyAscii);
        if (KeyAscii == controles::vbKeyReturn) KeyAscii = 0;
    });
    // TeclaEditor gets two actions: the first checks the typed value and returns whether it
    // passed, the second moves the editor with the key through EditKeyCode.
    connect(txtEdit1, &TextBox::KeyDown, this, [this](int& KeyCode, int) {
        dialogos::TeclaEditor(
            KeyCode,
            [this] {
                CampoValida(*txtEdit1);
                // A refused value stays, selected: what is typed next replaces it.
                if (HuboError) txtEdit1->selectAll();
                return !HuboError;
            },
            [this](int tecla) {
                Activa();
                EditKeyCode(*MSFlexGrid1, *txtEdit1, tecla, 0);
            });
    });

    // Each setup step runs through the IgnoraErrores handler; the grid must be laid out before
    // CargaDiferencias writes its rows, since that relies on the two rows left here.
    PasosConManejo paso(IgnoraErrores);
    paso([&] { AplicaIconoYBarras(*this); });
    paso([&] { InicializaGrilla(); });
    paso([&] { CargaDiferencias(); });
}

void frmDifStockGrilla::Activa() {
    TextoActivo = txtEdit1;
    TextPropiedades(*txtEdit1, MSFlexGrid1->Col());
}

void frmDifStockGrilla::InicializaGrilla() {
    MSFlexGrid1->Clear();
    // Two rows: the header and one empty row that CargaDiferencias fills and later drops.
    MSFlexGrid1->SetRows(2);
    MSFlexGrid1->SetCols(6);
    MSFlexGrid1->SetFixedCols(0);
    const controles::MedidaDeFormulario medida(*this);
    const std::pair<const char*, int> columnas[] = {{"Codigo", 8},   {"Descripcion", 18},
                                                    {"Cantidad", 8}, {"MotivoStock", 10},
                                                    {"Deposito", 9}, {"Observaciones", 16}};
    for (long c = 0; c < 6; ++c) {
        MSFlexGrid1->SetTextMatrix(0, c, QString::fromUtf8(columnas[c].first));
        // Each width is that of a run of X characters in the form's font; for example Descripcion
        // gets the width of 18 of them.
        MSFlexGrid1->SetColWidth(c, medida.TextWidth(QString(columnas[c].second, QLatin1Char('X'))));
    }
    MSFlexGrid1->Refresh();
}

void frmDifStockGrilla::CargaDiferencias() {
    long i = 1;
    if (MSFlexGridDif) {
        // The save's grid ends in an empty row, so its lines are rows 1 to Rows-2; each copied
        // line adds a row here, keeping one empty row at the end. Example: a save grid of 5 rows
        // (header, 3 lines, empty) copies rows 1 to 3 and grows this grid from 2 rows to 5.
        for (; i <= MSFlexGridDif->Rows() - 2; ++i) {
            MSFlexGrid1->SetTextMatrix(i, kCodigo, MSFlexGridDif->TextMatrix(i, GrillaArticulos::Codigo));
            MSFlexGrid1->SetTextMatrix(i, kDescripcion,
                                       MSFlexGridDif->TextMatrix(i, GrillaArticulos::Descripcion));
            MSFlexGrid1->SetTextMatrix(i, kCantidad, MSFlexGridDif->TextMatrix(i, GrillaArticulos::Cantidad));
            // Every line starts with the motive and deposit typed in frmDifStock.
            MSFlexGrid1->SetTextMatrix(i, kMotivo, dif_.Motivo);
            MSFlexGrid1->SetTextMatrix(i, kDeposito, dif_.Deposito);
            MSFlexGrid1->SetRows(MSFlexGrid1->Rows() + 1);
        }
    }
    // Drops the trailing empty row: 5 becomes 4, header plus 3 lines. With no save grid, or one
    // without lines, only the header is left and no cell is selected.
    MSFlexGrid1->SetRows(MSFlexGrid1->Rows() - 1);
    if (MSFlexGrid1->Rows() > 1) {
        MSFlexGrid1->SetRow(1);
        // The cursor starts on the first line's motive column.
        MSFlexGrid1->SetCol(kMotivo);
    }
}

bool frmDifStockGrilla::ColumnaEditable(long Columna) const {
    if (Columna == kObservacion) return true;
    if (Columna != kMotivo && Columna != kDeposito) return false;
    // Motive and deposit both follow whether frmDifStock's iddeposito field is enabled; when that
    // field is not found (index below 0) neither may be edited. Observations can always be edited;
    // code, description and quantity never.
    const int16_t i = gTexto->ClsID(QStringLiteral("iddeposito"), dif_.TxtFields, false);
    return i >= 0 && dif_.TxtFields(i).isEnabled();
}

void frmDifStockGrilla::TextPropiedades(TextBox& Texto, long Columna) {
    switch (Columna) {
        case kMotivo:
            Texto.SetMaxLength(4);
            // The data field picks the check CampoValida runs, which compares it, ignoring case,
            // with Deposito and Motivostock.
            Texto.SetDataField(QStringLiteral("MotivoStock"));
            break;
        case kDeposito:
            Texto.SetMaxLength(4);
            Texto.SetDataField(QStringLiteral("Deposito"));
            break;
        case kObservacion:
            Texto.SetMaxLength(50);
            Texto.SetDataField(QStringLiteral("Observacion"));
            break;
        default:
            break;
    }
}

void frmDifStockGrilla::MsflexKey(FlexGrid&, int) {}

void frmDifStockGrilla::MsflexGridEdt(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyAscii) {
    // The header row and locked columns take no editor; the steps below run under a handler
    // labelled with this method's name.
    if (MsFlexGrid.Row() < MsFlexGrid.FixedRows() || !ColumnaEditable(MsFlexGrid.Col())) return;
    PasosConManejo paso(
        [](const plataforma::ErrObj& e) { return dialogos::ManejaErrorEditor(e, "MSFLEXGRIDEDT"); });
    // Order: the editor is placed over the cell, set up for the column, given its first text from
    // the key, scrolled into view, then focused.
    paso([&] { dialogos::ColocaEditor(MsFlexGrid, Edt); });
    paso([&] { TextPropiedades(Edt, MsFlexGrid.Col()); });
    paso([&] { dialogos::LlenaEditor(MsFlexGrid, Edt, KeyAscii); });
    paso([&] { dialogos::DesplazaSiNoSeVe(MsFlexGrid); });
    paso([&] { Edt.setFocus(); });
}

void frmDifStockGrilla::EditKeyCode(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyCode, int) {
    PasosConManejo paso(
        [](const plataforma::ErrObj& e) { return dialogos::ManejaErrorEditor(e, "EditKeyCode"); });
    // MueveConTecla does the moving; failures in its steps are reported through the handler
    // labelled EditKeyCode. The Shift argument is not used.
    dialogos::MueveConTecla(MsFlexGrid, Edt, KeyCode, std::ref(paso));
}

void frmDifStockGrilla::CampoValida(TextBox& Texto) {
    HuboError = false;
    QString pendiente;
    PasosConManejo paso = campos::PasosCampoValida();
    // Which check runs depends only on the editor's data field, so TextPropiedades must set it
    // first; an Observacion field, or any other, passes unchecked.
    const QString campo = Texto.DataField().trimmed();
    paso([&] {
        if (campo.compare(QLatin1String("Deposito"), Qt::CaseInsensitive) == 0) {
            pendiente = CompruebaCodigo(kDepositoDiferencias, Texto.Text()).Falla;
            // RechazoDeposito is asked only for a code that exists: a valid deposit equal to
            // frmDifStock's origin or receiving deposit can still be refused here.
            if (pendiente.isEmpty()) pendiente = dif_.RechazoDeposito(Texto.Text());
        } else if (campo.compare(QLatin1String("Motivostock"), Qt::CaseInsensitive) == 0) {
            pendiente = CompruebaCodigo(kMotivoDiferencias, Texto.Text()).Falla;
        }
    });
    // On failure HuboError stays true for the caller and AvisaFallaCampo shows the message.
    if (pendiente.isEmpty()) return;
    HuboError = true;
    campos::AvisaFallaCampo(pendiente);
}

bool frmDifStockGrilla::Datosvalidos() {
    // A value still in the editor counts as typed before the lines are checked.
    dialogos::VuelcaEditor(*MSFlexGrid1, *txtEdit1);
    HuboError = false;
    // Loads each line's motive, then its deposit, into the editor and checks it there, stopping at
    // the first refusal and keeping its cell in rechazada_. With only the header row nothing is
    // checked and the result is true. Observations are not checked, and the editor ends up holding
    // the last value checked.
    for (long r = 1; r < MSFlexGrid1->Rows() && !HuboError; ++r) {
        for (long c : {kMotivo, kDeposito}) {
            txtEdit1->SetText(MSFlexGrid1->TextMatrix(r, c));
            TextPropiedades(*txtEdit1, c);
            CampoValida(*txtEdit1);
            if (HuboError) {
                rechazada_ = {r, c};
                break;
            }
        }
    }
    return !HuboError;
}

void frmDifStockGrilla::CmdAceptar_Click() {
    if (!Datosvalidos()) {
        VuelveARechazada();
        return;
    }
    // Reached only when every line passed; on a refusal the save's grid is left untouched and the
    // dialog stays open.
    DevuelveDiferencias();
    done(QDialog::Accepted);
}

void frmDifStockGrilla::VuelveARechazada() {
    // The operator mends the refused cell at once: its text selected in the editor, so what is
    // typed replaces it and Enter checks it (the focus left on Aceptar would press it again).
    const auto [fila, col] = rechazada_;
    // rechazada_ starts at -1, so before any refusal there is nothing to go back to.
    if (fila < 1 || fila >= MSFlexGrid1->Rows()) return;
    PasosConManejo paso(
        [](const plataforma::ErrObj& e) { return dialogos::ManejaErrorEditor(e, "MSFLEXGRIDEDT"); });
    paso([&] {
        MSFlexGrid1->SetRow(fila);
        MSFlexGrid1->SetCol(col);
    });
    paso([&] { MSFlexGrid1->SetFocus(); });
    // A locked column takes no editor: the grid's cell has the focus.
    MsflexGridEdt(*MSFlexGrid1, *txtEdit1, controles::vbKeyReturn);
    if (txtEdit1->isVisible()) txtEdit1->selectAll();
}

void frmDifStockGrilla::DevuelveDiferencias() {
    // Without a save grid there is nowhere to write back to.
    if (!MSFlexGridDif) return;
    // Row i here is row i of the save's grid, because CargaDiferencias copied them in order; only
    // motive, deposit and observation go back, while the code and quantity stay as the save had
    // them.
    for (long i = 1; i < MSFlexGrid1->Rows(); ++i) {
        MSFlexGridDif->SetTextMatrix(i, GrillaArticulos::MotivoStock, MSFlexGrid1->TextMatrix(i, kMotivo));
        MSFlexGridDif->SetTextMatrix(i, GrillaArticulos::Deposito, MSFlexGrid1->TextMatrix(i, kDeposito));
        MSFlexGridDif->SetTextMatrix(i, GrillaArticulos::Observacion,
                                     MSFlexGrid1->TextMatrix(i, kObservacion));
    }
}

void frmDifStockGrilla::cmdConsultar_CLICK() {
    const long col = MSFlexGrid1->Col();
    // A locked motive or deposit is not changed by a lookup either.
    if (MSFlexGrid1->Row() < 1 || (col != kMotivo && col != kDeposito) || !ColumnaEditable(col)) return;
    // Setting the properties first gives the data field that picks the table to look in.
    TextPropiedades(*txtEdit1, col);
    const bool deposito = txtEdit1->DataField().compare(QLatin1String("Deposito"), Qt::CaseInsensitive) == 0;
    const QString valor =
        deposito ? campos::ConsultaTabla(QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("IDDEPOSITO"))
                 : campos::ConsultaTabla(QStringLiteral("V_TA_MOTIVOSTOCK"), QStringLiteral("IDMOTIVOSTOCK"));
    // An empty result leaves both the cell and the editor as they were.
    if (valor.isEmpty()) return;
    // The chosen code goes into the cell without a check here; Aceptar's check of every line still
    // covers it.
    txtEdit1->SetText(valor);
    MSFlexGrid1->SetTextMatrix(MSFlexGrid1->Row(), col, valor);
}
