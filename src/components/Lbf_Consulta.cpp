/*
 * A lookup dialog driven by the LBM_Consullta shared values, which the opener sets before
 * construction and reads after the dialog closes. Loading selects every row of QTB under the
 * QSQLWHERE filter, sorted by QCmpDisplay, and lists that column in recordset order. Because of
 * that order, list row i is recordset position i+1. Typing in the search box moves the list to the
 * first row past the text. Accepting writes the position to QRsp and swaps the field names in QCl1
 * and QCl2 for that row's values; cancelling clears them.
 */
#include "components/Lbf_Consulta.h"

#include "components/VentanasConsulta.h"

#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/AvisoAlOperador.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace LBM_Consullta;

Lbf_Consulta::Lbf_Consulta(QWidget* parent) : QDialog(parent) {
    // The widgets must exist before Form_Load fills the list and the title.
    ArmaVentana();
    Form_Load();
}

void Lbf_Consulta::ArmaVentana() {
    setObjectName(QStringLiteral("Lbf_Consulta"));
    resize(controles::TwipsAPixeles(5400), controles::TwipsAPixeles(6000));
    auto* raiz = new QVBoxLayout(this);
    consultas::FilaDeBusqueda(raiz, this, TxtBuscar, CmdBuscar);
    DBListConsulta = new QListWidget(this);
    DBListConsulta->setObjectName(QStringLiteral("DBListConsulta"));
    // Stretch 1 gives the list all the extra height when the dialog is resized.
    raiz->addWidget(DBListConsulta, 1);
    DataConsulta = new QLabel(this);
    DataConsulta->setObjectName(QStringLiteral("DataConsulta"));
    DataConsulta->setFrameShape(QFrame::Panel);
    raiz->addWidget(DataConsulta);
    auto* fila = new QHBoxLayout;
    const consultas::Botones botones = consultas::FilaDeBotones(fila, this, false);
    CmdAceptar = botones.Aceptar;
    CmdCancelar = botones.Cancelar;
    raiz->addLayout(fila);

    // The button, a double-click and Enter in the list all accept through QCPosicion.
    connect(CmdAceptar, &QPushButton::clicked, this, &Lbf_Consulta::QCPosicion);
    connect(CmdCancelar, &QPushButton::clicked, this, &Lbf_Consulta::CmdCancelar_Click);
    connect(DBListConsulta, &QListWidget::itemDoubleClicked, this, &Lbf_Consulta::QCPosicion);
    connect(TxtBuscar, &QLineEdit::textChanged, this, &Lbf_Consulta::TxtBuscar_Change);
    DBListConsulta->installEventFilter(this);
    // Both filters exist only to catch Enter; see eventFilter.
    TxtBuscar->installEventFilter(this);
}

void Lbf_Consulta::Form_Load() {
    setWindowTitle("Consulta de " + QTB);
    DataConsulta->setText(QTB);
    // For example, QTB "CLIENTES", QSQLWHERE "WHERE A=1" and QCmpDisplay "NOMBRE" give "SELECT *
    // FROM CLIENTES WHERE A=1  ORDER BY NOMBRE"; an empty filter leaves only extra spaces.
    sentencia_ = "SELECT * FROM " + QTB + " " + QSQLWHERE.trimmed() + " " + " ORDER BY " + QCmpDisplay;
    try {
        // The session's own connection unless the opener names another.
        if (!QCnnString.isEmpty() && QCnnString != gDB->gConnString) conexion_.Open(QCnnString);
        QString sentencia = sentencia_;
        // The dialog's own connection is passed only when it was opened above; otherwise the
        // session connection is used.
        gDB->AbrirRecordset(sentencia, rs_, conexion_.State() == ado::adStateOpen ? &conexion_ : nullptr,
                            ado::adOpenDynamic, ado::adLockReadOnly, -1, true);
        // A closed recordset leaves the list empty and returns before PreparaFormulario.
        if (rs_.State() == ado::adStateClosed) return;
        for (; !rs_.EOF(); rs_.MoveNext())
            DBListConsulta->addItem(Dovrant2::Utilidades::CampoATexto(rs_.Fields(QCmpDisplay).Value()));
        // The recordset is rewound after the fill so that Find and positioning start from a valid
        // row.
        if (rs_.RecordCount() > 0) rs_.MoveFirst();
    } catch (const plataforma::RuntimeError& e) {
        // After a failure the dialog is still prepared and shown, with whatever rows were listed.
        AvisoAlOperador(e.Err(), operador::vbOKOnly + operador::vbCritical, QStringLiteral("Form_Load"));
    }
    Dovrant2::Utilidades::PreparaFormulario(this, 0);
}

long Lbf_Consulta::FilaActual() const {
    // 0 stands for "no current row", which callers treat as no match.
    if (rs_.State() == ado::adStateClosed || rs_.EOF() || rs_.BOF()) return 0;
    return rs_.AbsolutePosition();
}

void Lbf_Consulta::TxtBuscar_Change() {
    try {
        // The first row, from the first of all, whose display value is past the text.
        rs_.Find(
            QCmpDisplay + " > " + DB_Dll::SQLValue(TxtBuscar->text().trimmed(), QStringLiteral("'")).ToText(),
            0, ado::adSearchForward, ado::Variant(1));
        const long fila = FilaActual();
        // Position p is list row p-1; with no match, the list keeps its current row.
        if (fila > 0) DBListConsulta->setCurrentRow(static_cast<int>(fila - 1));
    } catch (const plataforma::RuntimeError&) {
    }
}

void Lbf_Consulta::QCPosicion() {
    const int elegida = DBListConsulta->currentRow();
    // Without a row picked there is no answer to give.
    if (elegida < 0 || !DBListConsulta->currentItem()->isSelected()) return;
    try {
        // The list row is turned back into the recordset position, relying on the fill order.
        rs_.SetAbsolutePosition(elegida + 1);
        const long posicion = rs_.AbsolutePosition();
        DataConsulta->setText("Reg. : " + QStringLiteral(" %1").arg(posicion));
        QRsp = static_cast<double>(posicion);
        // On entry `campo` holds a field name; it is replaced by that field's value. A Null value
        // or a missing field leaves the name in place.
        const auto valor = [this](QString& campo) {
            try {
                const ado::Variant v = rs_.Fields(campo.trimmed()).Value();
                if (!v.IsNull()) campo = v.ToText();
            } catch (const plataforma::RuntimeError&) {
            }
        };
        valor(QCl1);
        // QCl2 is read only when the opener named a second field.
        if (!QCl2.trimmed().isEmpty()) valor(QCl2);
        rs_.Close();
    } catch (const plataforma::RuntimeError&) {
    }
    // The dialog is accepted even when reading the row failed, with whatever values were set by
    // then.
    QDialog::accept();
}

void Lbf_Consulta::CmdCancelar_Click() {
    QCl1.clear();
    QCl2.clear();
    QRsp = 0;
    // Clearing the shared filter means the next lookup starts unfiltered unless its opener sets
    // one again.
    QSQLWHERE.clear();
    QDialog::reject();
}

void Lbf_Consulta::reject() {
    // Esc and the window's close button also clear the answers; CmdCancelar_Click then calls the
    // base reject, so this does not recurse.
    CmdCancelar_Click();
}

bool Lbf_Consulta::eventFilter(QObject* objeto, QEvent* evento) {
    // Only key presses are examined; everything else takes the normal path.
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    const int codigo = controles::CodigoTecla(*static_cast<QKeyEvent*>(evento));
    if (objeto == DBListConsulta && codigo == controles::vbKeyReturn) {
        QCPosicion();
        return true;
    }
    // Enter in the search box presses Buscar, which has nothing to do: typing already searched.
    if (objeto == TxtBuscar && codigo == controles::vbKeyReturn) return true;
    // Other keys, and Enter in other widgets, are left to the widget.
    return false;
}
