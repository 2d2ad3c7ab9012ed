/*
 * Splits one line's quantity into size-colour-sex combinations held in a two-column grid: the key
 * "Talle-Color-Sexo" and its quantity. Form_Load keeps the incoming lists for a Cancel and fills
 * the combo boxes from the configuration. It then loads the incoming combinations, selects the
 * article's defaults and proposes the quantity still missing. The operator adds rows from the
 * fields or edits quantities in the grid through the floating txtEdit. Every change reproposes the
 * remainder. Accept checks the grid total against CantidadPedida before TomarDatos writes both
 * pipe lists, and Cancel or closing restores the incoming lists.
 */
#include "dialogs/FrmTalle.h"

#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "db/Literales.h"
#include "dialogs/CamposCabecera.h"
#include "dialogs/EditorCelda.h"
#include "dialogs/NumerosDeCelda.h"
#include "dialogs/Teclado.h"
#include "dialogs/Ventana.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/controls/Teclas.h"
#include "outside/controls/TextBox.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "session/Decoracion.h"
#include "session/Formatos.h"
#include "session/ManejoErrores.h"
#include "session/Talles.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using controles::FlexGrid;
using controles::TextBox;
using Dovrant2::Utilidades;

FrmTalle::FrmTalle(QWidget* parent) : DialogoConCarga(parent) {
    setObjectName(QStringLiteral("FrmTalle"));
    setWindowTitle(QStringLiteral("Información de los Talles, Colores, Sexos"));
    auto* raiz = new QHBoxLayout(this);
    auto* Frame1 = new QGroupBox(this);
    auto* campos = new QFormLayout(Frame1);
    dpdTalle = new QComboBox(Frame1);
    dpdColor = new QComboBox(Frame1);
    dpdSexo = new QComboBox(Frame1);
    dpdSexo->addItems(
        {QStringLiteral("H - HOMBRE"), QStringLiteral("M - MUJER"), QStringLiteral("U - UNISEX")});
    txtCantidad = new TextBox(QStringLiteral("txtCantidad"), Frame1);
    txtCantidad->setToolTip(
        QStringLiteral("El sistema propone la cantidad segun lo pedido en el formulario y las cantidades "
                       "informadas en la grilla"));
    campos->addRow(QStringLiteral("Talle"), dpdTalle);
    campos->addRow(QStringLiteral("Color"), dpdColor);
    campos->addRow(QStringLiteral("Sexo"), dpdSexo);
    campos->addRow(QStringLiteral("Cantidad"), txtCantidad);
    txtCantidad->installEventFilter(this);
    raiz->addWidget(Frame1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(dialogos::ArmaGrillaConEditor(*this, QStringLiteral("txtEdit"), QSize(240, 200),
                                                     MSFlexGrid1, VistaGrilla, txtEdit),
                       1);
    auto* botones = new QHBoxLayout;
    CmdAceptar = dialogos::Boton(*this, QStringLiteral("&Aceptar"), QStringLiteral("CmdAceptar"),
                                 QStringLiteral("(F2) Graba la grilla"));
    CmdCancelar = dialogos::Boton(*this, QStringLiteral("&Cancelar"), QStringLiteral("CmdCancelar"),
                                  QStringLiteral("(ESC) Borra la grilla"));
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCancelar);
    derecha->addLayout(botones);
    raiz->addLayout(derecha, 1);

    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    // Keys seen before the focused control: F2 accepts and Esc cancels. Return walks size, colour,
    // sex and quantity, then adds the combination. Any other key, or Return elsewhere, returns
    // false and reaches the control.
    dialogos::VistaPreviaTeclas(*this, [this](int KeyCode, int) {
        if (KeyCode == controles::vbKeyF2) {
            CmdAceptar_Click();
            return true;
        }
        if (KeyCode == controles::vbKeyEscape) {
            CmdCancelar_Click();
            return true;
        }
        if (KeyCode != controles::vbKeyReturn) return false;
        QWidget* foco = QApplication::focusWidget();
        if (foco == dpdTalle)
            dpdColor->setFocus();
        else if (foco == dpdColor)
            dpdSexo->setFocus();
        else if (foco == dpdSexo)
            txtCantidad->setFocus();
        else if (foco == txtCantidad)
            AgregaDesdeCampos();
        else
            return false;
        return true;
    });
    // Each grid event first sets the editor's data field and length for the current column. The
    // editor is then shown, filled or written back through the dialogos helpers.
    connect(MSFlexGrid1, &FlexGrid::Click, this, [this] { TextPropiedades(*txtEdit, MSFlexGrid1->Col()); });
    connect(MSFlexGrid1, &FlexGrid::EnterCell, this, [this] {
        if (!txtEdit->isVisible()) txtEdit->SetText(QString());
        TextPropiedades(*txtEdit, MSFlexGrid1->Col());
    });
    connect(MSFlexGrid1, &FlexGrid::KeyDown, this, [this](int& KeyCode, int) {
        MsflexKey(*MSFlexGrid1, KeyCode);
        TextPropiedades(*txtEdit, MSFlexGrid1->Col());
        txtEdit->SetText(txtEdit->Text().trimmed());
    });
    connect(MSFlexGrid1, &FlexGrid::KeyPress, this,
            [this](int& KeyAscii) { MsflexGridEdt(*MSFlexGrid1, *txtEdit, KeyAscii); });
    connect(MSFlexGrid1, &FlexGrid::DblClick, this, [this] { MsflexGridEdt(*MSFlexGrid1, *txtEdit, 32); });
    auto vuelca = [this] { dialogos::VuelcaEditor(*MSFlexGrid1, *txtEdit); };
    connect(MSFlexGrid1, &FlexGrid::GotFocus, this, [this, vuelca] {
        TextPropiedades(*txtEdit, MSFlexGrid1->Col());
        vuelca();
    });
    connect(MSFlexGrid1, &FlexGrid::LeaveCell, this, vuelca);
    connect(txtEdit, &TextBox::KeyPress, this, [this](int& KeyAscii) {
        TextPropiedades(*txtEdit, MSFlexGrid1->Col());
        gTexto->ClsDatosOk(*txtEdit, KeyAscii);
    });
    // Keys that ClsValidar accepts are consumed (KeyCode set to 0) and replayed to EditKeyCode
    // only at the end. A non-numeric quantity stops the chain before the grid is written.
    connect(txtEdit, &TextBox::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (!gTexto->ClsValidar(KeyCode)) return;
        const int tecla = KeyCode;
        KeyCode = 0;
        PasosConManejo paso(IgnoraErrores);
        paso([&] { CampoValida(*txtEdit); });
        if (HuboError) return;
        paso([&] { TextPropiedades(*txtEdit, MSFlexGrid1->Col()); });
        paso([&] { dialogos::VuelcaEditor(*MSFlexGrid1, *txtEdit); });
        paso([&] {
            // A quantity of 0 removes the combination.
            if (CantidadDeTexto(MSFlexGrid1->Text()) == 0) {
                int suprimir = controles::vbKeyDelete;
                MsflexKey(*MSFlexGrid1, suprimir);
            }
        });
        paso([&] { ProponerCantidad(); });
        paso([&] { EditKeyCode(*MSFlexGrid1, *txtEdit, tecla, Shift); });
    });
}

void FrmTalle::Form_Load() {
    // What a Cancel hands back: the line's lists as the opener gave them.
    talleColorSexoDeLaLinea_ = TalleColorSexo;
    cantidadesDeLaLinea_ = Cantidades;
    AplicaIconoYBarras(*this);
    InicializaGrilla();
    AsignarDatos();
    ProponerCantidad();
}

double FrmTalle::CantidadDeTexto(const QString& Texto) {
    return NumeroDeCelda(Texto.trimmed());
}

QString FrmTalle::TextoDeCantidad(double Cantidad) {
    // Up to 15 significant digits with no trailing zeros: 3 gives "3", 2.5 gives "2.5".
    return QString::number(Cantidad, 'g', 15);
}

void FrmTalle::InicializaGrilla() {
    MSFlexGrid1->Clear();
    // Row 0 is the header row. The key column has an empty caption, and both widths are measured
    // from sample text in the form's font.
    MSFlexGrid1->SetTextMatrix(0, 0, QString());
    MSFlexGrid1->SetTextMatrix(0, 1, QStringLiteral("Cantidad"));
    const controles::MedidaDeFormulario medida(*this);
    MSFlexGrid1->SetColWidth(0, medida.TextWidth(QStringLiteral("XXXXXXXXXXXXX")));
    MSFlexGrid1->SetColWidth(1, medida.TextWidth(QStringLiteral("CantidadX")));
}

void FrmTalle::LlenaLista(QComboBox& Lista, const QString& Clave) {
    QString sql = QStringLiteral("SELECT valor from ta_configuracion where clave=") +
                  DB_Dll::SQLValue(Clave, "'").ToText();
    ado::Recordset rs;
    // A closed recordset or one with no row leaves the list empty, so it ends with the single "SIN
    // DEFINIR" entry.
    gDB->AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
    std::vector<QString> piezas;
    if (rs.State() != ado::adStateClosed && !rs.BOF()) {
        QString valor = Utilidades::CampoATexto(rs("Valor").Value());
        if (!valor.isEmpty()) SeparaTexto(valor, QStringLiteral(","), piezas);
        // After the comma split the last piece is always dropped.
        if (!piezas.empty()) piezas.pop_back();
    }
    gDB->CierraRecordset(rs);
    Lista.clear();
    // A missing or empty setting still leaves one entry to choose.
    if (piezas.empty()) piezas.push_back(QStringLiteral("SIN DEFINIR"));
    for (const QString& p : piezas) Lista.addItem(p);
}

void FrmTalle::AsignarDatos() {
    LlenaLista(*dpdTalle, QStringLiteral("TallesHabilitados"));
    LlenaLista(*dpdColor, QStringLiteral("ColoresHabilitados"));
    dpdTalle->setCurrentIndex(0);
    dpdColor->setCurrentIndex(0);
    dpdSexo->setCurrentIndex(0);
    // Case-insensitive whole-text match against the entries loaded from the configuration.
    auto habilitado = [](QComboBox& l, const QString& v) { return l.findText(v, Qt::MatchFixedString) >= 0; };
    if (!TalleColorSexo.isEmpty()) {
        TalleColorSexo = TalleColorSexo.trimmed();
        Cantidades = Cantidades.trimmed();
        std::vector<QString> talles, colores, sexos, cantidades;
        ExtraeTalles_colores_sexo(TalleColorSexo, QStringLiteral("-"), talles, colores, sexos);
        // The first and last characters are cut off before the split: "|2|3.5|" becomes "2|3.5",
        // giving "2" and "3.5".
        QString lista = Cantidades.mid(1, Cantidades.size() - 2);
        SeparaTexto(lista, QStringLiteral("|"), cantidades);
        // The last piece ExtraeTalles_colores_sexo returns is never read. A combination is skipped
        // when its size is empty or its size or colour is no longer enabled. A missing quantity is
        // passed as an empty string.
        for (size_t i = 0; i + 1 < talles.size(); ++i) {
            if (talles[i].isEmpty() || !habilitado(*dpdTalle, talles[i]) ||
                !habilitado(*dpdColor, colores[i]))
                continue;
            AgregaCombinacion(talles[i], colores[i], sexos[i],
                              i < cantidades.size() ? cantidades[i] : QString());
        }
    }
    QString sql =
        QStringLiteral(
            "SELECT UsaTalle,TalleDefault,ColorDefault,SexoDefault from v_ma_articulos where idarticulo=") +
        literales::Codigo(eIdArticulo, 25);
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
    // The defaults are applied only when the article uses sizes. A default not found in its list
    // falls back to the first entry, because findText returns -1.
    if (rs.State() != ado::adStateClosed && !rs.BOF() && rs("UsaTalle").Value().ToBool()) {
        auto elige = [](QComboBox& l, const ado::Variant& v) {
            if (v.IsNull()) return;
            l.setCurrentIndex(std::max(0, l.findText(v.ToText(), Qt::MatchFixedString)));
        };
        elige(*dpdTalle, rs("TalleDefault").Value());
        elige(*dpdColor, rs("ColorDefault").Value());
        const QString sexo = rs("SexoDefault").Value().ToText().trimmed().toUpper();
        // The first letter maps to the fixed sex entries: "M" selects 1, "U" selects 2, and
        // anything else, including empty, selects "H - HOMBRE".
        dpdSexo->setCurrentIndex(sexo == "M" ? 1 : sexo == "U" ? 2 : 0);
    }
    gDB->CierraRecordset(rs);
}

// Scans the data rows from 1, skipping Fila, and compares the trimmed key case-insensitively.
// FilaEncontrada, when given, receives the first matching row.
bool FrmTalle::ExisteEnGrid(const QString& Valor, long Fila, long* FilaEncontrada) {
    for (long r = 1; r < MSFlexGrid1->Rows(); ++r) {
        if (r == Fila) continue;
        if (MSFlexGrid1->TextMatrix(r, 0).trimmed().compare(Valor.trimmed(), Qt::CaseInsensitive) == 0) {
            if (FilaEncontrada) *FilaEncontrada = r;
            return true;
        }
    }
    return false;
}

void FrmTalle::AgregaCombinacion(const QString& Talle, const QString& Color, const QString& Sexo,
                                 const QString& Cantidad) {
    const QString clave = Talle + "-" + Color + "-" + Sexo;
    long fila = -1;
    // A repeated combination adds to its row instead of making a new one. Adding 2 to "M-ROJO-H"
    // holding 1.5 leaves "3.5", summed as Currency.
    if (ExisteEnGrid(clave, -1, &fila)) {
        const ado::Currency suma =
            CantidadDeCelda(MSFlexGrid1->TextMatrix(fila, 1).trimmed()) + CantidadDeCelda(Cantidad.trimmed());
        MSFlexGrid1->SetTextMatrix(fila, 1, TextoDeCantidad(suma.ToDouble()));
        return;
    }
    // A grid holding only its blank first data row reuses that row. Otherwise a row is appended.
    if (MSFlexGrid1->Rows() == 2 && MSFlexGrid1->TextMatrix(1, 0).trimmed().isEmpty()) {
        fila = 1;
    } else {
        MSFlexGrid1->SetRows(MSFlexGrid1->Rows() + 1);
        fila = MSFlexGrid1->Rows() - 1;
    }
    MSFlexGrid1->SetTextMatrix(fila, 0, clave);
    // Stored by its value, so that a typed "2abc" is no quantity of another form.
    MSFlexGrid1->SetTextMatrix(fila, 1, TextoDeCantidad(CantidadDeTexto(Cantidad)));
}

// Summed to four decimals, as stock quantities are kept: three tenths make the three tenths asked.
ado::Currency FrmTalle::TotalDeGrilla() {
    ado::Currency total;
    for (long r = 1; r < MSFlexGrid1->Rows(); ++r)
        if (!MSFlexGrid1->TextMatrix(r, 0).trimmed().isEmpty())
            total += CantidadDeCelda(MSFlexGrid1->TextMatrix(r, 1).trimmed());
    return total;
}

double FrmTalle::CantidadEnGrilla() {
    return TotalDeGrilla().ToDouble();
}

void FrmTalle::ProponerCantidad() {
    // Negative when the grid holds more than was asked. For example, 10 asked with 12 in the grid
    // leaves CantidadRestante at -2 while the field shows 0.
    const ado::Currency resto = ado::Currency::FromDouble(CantidadPedida) - TotalDeGrilla();
    CantidadRestante = resto.ToDouble();
    txtCantidad->SetText(TextoDeCantidad(resto >= ado::Currency() ? CantidadRestante : 0));
}

// Only a positive quantity adds a row, with the sex reduced to its first letter. Focus goes back
// to the size while something is still missing; otherwise it moves to Aceptar.
void FrmTalle::AgregaDesdeCampos() {
    if (CantidadDeTexto(txtCantidad->Text()) > 0) {
        AgregaCombinacion(dpdTalle->currentText().trimmed(), dpdColor->currentText().trimmed(),
                          dpdSexo->currentText().left(1), txtCantidad->Text());
        ProponerCantidad();
        if (CantidadRestante > 0) {
            dpdTalle->setFocus();
            return;
        }
    }
    CmdAceptar->setFocus();
}

void FrmTalle::TomarDatos() {
    // Rows with no key or a quantity of 0 or less are dropped. Rows "S-AZUL-H" 2 and "M-ROJO-M"
    // 1.5 give "|S-AZUL-H|M-ROJO-M|" and "|2|1.5|". An empty grid gives two empty strings.
    QString combinaciones = "|";
    QString cantidades = "|";
    for (long r = 1; r < MSFlexGrid1->Rows(); ++r) {
        const QString clave = MSFlexGrid1->TextMatrix(r, 0).trimmed();
        const double c = CantidadDeTexto(MSFlexGrid1->TextMatrix(r, 1));
        if (clave.isEmpty() || c <= 0) continue;
        combinaciones += clave + "|";
        cantidades += TextoDeCantidad(c) + "|";
    }
    TalleColorSexo = combinaciones == "|" ? QString() : combinaciones;
    Cantidades = cantidades == "|" ? QString() : cantidades;
}

void FrmTalle::BorraDatos() {
    Talle.clear();
    Color.clear();
    Sexo.clear();
    // The opener writes both lists back into its line: a Cancel leaves the line as it was.
    TalleColorSexo = talleColorSexoDeLaLinea_;
    Cantidades = cantidadesDeLaLinea_;
}

void FrmTalle::CmdAceptar_Click() {
    const ado::Currency total = TotalDeGrilla();
    const ado::Currency pedida = ado::Currency::FromDouble(CantidadPedida);
    // Compared as Currency, so float residue in the sum does not count as a difference.
    if (total != pedida) {
        const QString primera =
            total > pedida
                ? QStringLiteral("Las Cantidades informadas superan a las pedidas en el formulario.")
                : QStringLiteral("Las Cantidades informadas son inferiores a las pedidas en el formulario.");
        // Without permission to change the asked quantity the dialog stays open until the totals
        // match. With permission, the question defaults to No, and Yes makes the grid total the
        // new CantidadPedida.
        if (!ePermiteModificarCantidades) {
            operador::MsgBox(primera + "\r\nAjuste la Cantidades Informadas !\r\nCantidad Pedida= " +
                                 TextoDeCantidad(CantidadPedida) +
                                 "\r\nCantidad Informada= " + TextoDeCantidad(total.ToDouble()),
                             operador::vbOKOnly | operador::vbExclamation, plataforma::TituloAplicacion());
            return;
        }
        if (operador::MsgBox(primera + "\r\nDesea modificar las cantidades del formulario?",
                             operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton2,
                             plataforma::TituloAplicacion()) != operador::vbYes)
            return;
        CantidadPedida = total.ToDouble();
    }
    TomarDatos();
    // HuboError is set by the last CampoValida. A failed quantity check keeps the dialog open even
    // after TomarDatos ran.
    if (!HuboError) done(QDialog::Accepted);
}

void FrmTalle::CmdCancelar_Click() {
    BorraDatos();
    done(QDialog::Rejected);
}

// Closing the window or Esc goes through the same path as Cancel, so the incoming lists are
// restored.
void FrmTalle::reject() {
    CmdCancelar_Click();
}

bool FrmTalle::eventFilter(QObject* objeto, QEvent* evento) {
    // The proposal is selected, so that what the operator types replaces it.
    if (objeto == txtCantidad && evento->type() == QEvent::FocusIn) txtCantidad->selectAll();
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- grid editing

bool FrmTalle::ColEdit(long Col, long) {
    // Only the quantity column is editable, and only on a row that already has a combination key.
    return Col == 1 && !MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 0).trimmed().isEmpty();
}

void FrmTalle::TextPropiedades(TextBox& Texto, long Columna) {
    // The default length of 25 applies only to columns other than 0 and 1, which clear the data
    // field.
    Texto.SetMaxLength(25);
    if (Columna == 0) {
        Texto.SetDataField(QStringLiteral("TalleColorSexo"));
        Texto.SetMaxLength(40);
    } else if (Columna == 1) {
        Texto.SetDataField(QStringLiteral("Cantidad"));
        Texto.SetMaxLength(11);
    } else {
        Texto.SetDataField(QString());
    }
}

void FrmTalle::BlanqueaFila(FlexGrid& MsFlexGrid, long Fila, long Desde) {
    // Clears the cells from column Desde to the last one; the row itself stays.
    for (long c = Desde; c < MsFlexGrid.Cols(); ++c) MsFlexGrid.SetTextMatrix(Fila, c, QString());
}

void FrmTalle::CampoValida(TextBox& Texto, bool) {
    HuboError = false;
    // Only the quantity field is checked; any other data field passes and leaves HuboError false.
    if (Texto.DataField().compare(QLatin1String("Cantidad"), Qt::CaseInsensitive) != 0) return;
    // The text is converted with ConPunto before the check, so a decimal typed with either
    // separator can pass.
    if (Utilidades::EsNumero(ConPunto(Texto.Text().trimmed()))) return;
    Texto.SetText(QString());
    HuboError = true;
    campos::AvisaFallaCampo(QStringLiteral("Debe Ingresar un Valor Numérico."));
}

void FrmTalle::MsflexKey(FlexGrid& MsFlexGrid, int KeyCode) {
    // Only Delete acts. Row 1 is blanked rather than removed, so the grid always keeps one data
    // row, and the remainder is reproposed afterwards.
    if (KeyCode != controles::vbKeyDelete) return;
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        return Utilidades::TrataError(e, std::nullopt, QStringLiteral("MSFlexGrid1_KeyDown"));
    });
    paso([&] {
        if (MsFlexGrid.Row() > 1)
            MsFlexGrid.RemoveItem(MsFlexGrid.Row());
        else
            BlanqueaFila(MsFlexGrid, 1);
    });
    ProponerCantidad();
}

void FrmTalle::MsflexGridEdt(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyAscii) {
    PasosConManejo paso(
        [](const plataforma::ErrObj& e) { return dialogos::ManejaErrorEditor(e, "MSFLEXGRIDEDT"); });
    // On an editable cell the editor opens over it, filled from the key that opened it. On a
    // filled row's key column the cursor moves down instead, adding a row at the end.
    if (ColEdit(MsFlexGrid.Col(), MsFlexGrid.Row())) {
        paso([&] { dialogos::ColocaEditor(MsFlexGrid, Edt); });
        paso([&] { TextPropiedades(Edt, MsFlexGrid.Col()); });
        paso([&] { dialogos::LlenaEditor(MsFlexGrid, Edt, KeyAscii); });
        paso([&] { dialogos::DesplazaSiNoSeVe(MsFlexGrid); });
        paso([&] { Edt.setFocus(); });
    } else if (!MsFlexGrid.TextMatrix(MsFlexGrid.Row(), 0).trimmed().isEmpty()) {
        paso([&] {
            if (MsFlexGrid.Row() == MsFlexGrid.Rows() - 1)
                MsFlexGrid.SetRows(MsFlexGrid.Rows() + 1);
            else
                MsFlexGrid.SetRow(MsFlexGrid.Row() + 1);
        });
    }
}

// The grid takes focus back first. Up stops at the first data row, and Down moves one row and
// returns to the key column. Return does not scroll the grid into view.
void FrmTalle::EditKeyCode(FlexGrid& MsFlexGrid, TextBox&, int KeyCode, int) {
    PasosConManejo paso(
        [](const plataforma::ErrObj& e) { return dialogos::ManejaErrorEditor(e, "EditKeyCode"); });
    paso([&] { dialogos::EnfocaGrilla(MsFlexGrid); });
    if (KeyCode == controles::vbKeyUp) {
        paso([&] {
            if (MsFlexGrid.Row() > MsFlexGrid.FixedRows()) MsFlexGrid.SetRow(MsFlexGrid.Row() - 1);
        });
    } else if (KeyCode == controles::vbKeyDown) {
        paso([&] {
            if (MsFlexGrid.Row() < MsFlexGrid.Rows() - 1) {
                MsFlexGrid.SetRow(MsFlexGrid.Row() + 1);
                MsFlexGrid.SetCol(0);
            }
        });
    }
    if (KeyCode != controles::vbKeyReturn) paso([&] { dialogos::DesplazaSiNoSeVe(MsFlexGrid); });
}
