/*
 * Fills a grid with the rows of the opener's statement and lets the operator search the first
 * column and pick a row. Building the window only makes the widgets and connects them. The
 * statement runs on the first show, through showEvent and Form_Load, so pSentenciaConsulta must be
 * set before showing. rs_ stays open behind the grid with its rows in grid order, so a record
 * found by Find maps to a grid row through AbsolutePosition. Enter in the grid accepts and Enter
 * in the search box searches.
 */
#include "components/Lbf_gridConsulta.h"

#include "components/VentanasConsulta.h"

#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/AvisoAlOperador.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A read-only grid cell.
QTableWidgetItem* Celda(const QString& texto) {
    auto* c = new QTableWidgetItem(texto);
    // ItemIsEditable is left out, so a cell can be selected but never edited.
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

}  // namespace

Lbf_gridConsulta::Lbf_gridConsulta(QWidget* parent) : QDialog(parent) {
    ArmaVentana();
}

void Lbf_gridConsulta::ArmaVentana() {
    setObjectName(QStringLiteral("Lbf_gridConsulta"));
    setWindowTitle(QStringLiteral("Consulta "));
    resize(controles::TwipsAPixeles(9000), controles::TwipsAPixeles(6000));
    auto* raiz = new QVBoxLayout(this);
    DBGrdCons = new QTableWidget(this);
    DBGrdCons->setObjectName(QStringLiteral("DBGrdCons"));
    DBGrdCons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrdCons->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each row is as tall as one line of the grid's font plus 6 pixels.
    DBGrdCons->verticalHeader()->setDefaultSectionSize(DBGrdCons->fontMetrics().height() + 6);
    raiz->addWidget(DBGrdCons, 1);
    // The search row's box and button end up in TxtBuscar and CmdBuscar, which the connects and
    // the filters below use.
    consultas::FilaDeBusqueda(raiz, this, TxtBuscar, CmdBuscar);
    auto* fila = new QHBoxLayout;
    const consultas::Botones botones = consultas::FilaDeBotones(fila, this, false);
    CmdAceptar = botones.Aceptar;
    CmdCancelar = botones.Cancelar;
    raiz->addLayout(fila);

    connect(CmdAceptar, &QPushButton::clicked, this, &Lbf_gridConsulta::CmdAceptar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &Lbf_gridConsulta::CmdCancelar_Click);
    connect(CmdBuscar, &QPushButton::clicked, this, &Lbf_gridConsulta::CmdBuscar_Click);
    // A double click on a cell accepts like the button. The signal's row and column are dropped,
    // because the slot takes no arguments.
    connect(DBGrdCons, &QTableWidget::cellDoubleClicked, this, &Lbf_gridConsulta::CmdAceptar_Click);
    // With these filters, eventFilter sees the keys of the grid and the search box before they do.
    DBGrdCons->installEventFilter(this);
    TxtBuscar->installEventFilter(this);
}

void Lbf_gridConsulta::showEvent(QShowEvent* evento) {
    // cargada_ makes the load run on the first show only. Showing the window again keeps its rows
    // and answers.
    if (!cargada_) Form_Load();
    QDialog::showEvent(evento);
}

void Lbf_gridConsulta::Form_Load() {
    cargada_ = true;
    // Emptied first, so a Cancel, or a statement that fails, leaves no answers from an earlier
    // load.
    pRespuesta1.clear();
    pRespuesta2.clear();
    pRespuesta3.clear();
    DBGrdCons->clear();
    DBGrdCons->setRowCount(0);
    try {
        QString sentencia = pSentenciaConsulta;
        // The recordset is kept open after the grid is filled, because CmdBuscar_Click searches
        // it.
        gDB->AbrirRecordset(sentencia, rs_, nullptr, ado::adOpenDynamic, ado::adLockReadOnly, -1, true);
        // When the statement does not open, the grid is left with no columns and no rows.
        if (rs_.State() == ado::adStateOpen) {
            const ado::Fields campos = rs_.Fields();
            DBGrdCons->setColumnCount(static_cast<int>(campos.Count()));
            QStringList titulos;
            for (long c = 0; c < campos.Count(); ++c) titulos << campos.Item(c).Name();
            DBGrdCons->setHorizontalHeaderLabels(titulos);
            // The grid is sized from RecordCount before the loop, and the loop then fills it row
            // by row until EOF.
            DBGrdCons->setRowCount(static_cast<int>(rs_.RecordCount()));
            for (int f = 0; !rs_.EOF(); rs_.MoveNext(), ++f)
                for (long c = 0; c < campos.Count(); ++c)
                    DBGrdCons->setItem(f, static_cast<int>(c),
                                       Celda(Dovrant2::Utilidades::CampoATexto(campos.Item(c).Value())));
            if (rs_.RecordCount() > 0) {
                // Back on the first record, with the grid's top-left cell current, so the two
                // start on the same row.
                rs_.MoveFirst();
                DBGrdCons->setCurrentCell(0, 0);
            }
            DBGrdCons->resizeColumnsToContents();
        }
    } catch (const plataforma::RuntimeError& e) {
        // The error is shown, and the load still goes on to prepare the window with whatever rows
        // were filled.
        AvisoAlOperador(e.Err(), operador::vbOKOnly + operador::vbCritical, QStringLiteral("Form_Load"));
    }
    Dovrant2::Utilidades::PreparaFormulario(this, 0);
}

int16_t Lbf_gridConsulta::Indice_Dgr(const QString& Nombre) const {
    for (int c = 0; c < DBGrdCons->columnCount(); ++c) {
        const QTableWidgetItem* titulo = DBGrdCons->horizontalHeaderItem(c);
        if (titulo && titulo->text().compare(Nombre, Qt::CaseInsensitive) == 0)
            return static_cast<int16_t>(c);
    }
    // An unknown name reads column 0. With headings Codigo and Nombre, "NOMBRE" gives 1, and
    // "Precio" also gives 0.
    return 0;
}

void Lbf_gridConsulta::CmdBuscar_Click() {
    // Without open rows there is nothing to search.
    if (rs_.State() != ado::adStateOpen || DBGrdCons->rowCount() == 0) return;
    try {
        // From the current row on, the first whose first column is past the text. The text goes as
        // a literal, so a text column can be searched as well as a number.
        const long desde = std::max(0, DBGrdCons->currentRow()) + 1;
        rs_.Find("[" + rs_.Fields(0L).Name() + "] > " +
                     DB_Dll::SQLValue(TxtBuscar->text().trimmed(), QStringLiteral("'")).ToText(),
                 0, ado::adSearchForward, ado::Variant(desde));
        // AbsolutePosition counts from 1 and grid rows count from 0, hence the minus 1. From
        // current row 4, desde is 5, and a match at position 9 selects row 8. With no match the
        // selection stays where it was.
        if (!rs_.EOF())
            DBGrdCons->setCurrentCell(static_cast<int>(rs_.AbsolutePosition() - 1),
                                      std::max(0, DBGrdCons->currentColumn()));
    } catch (const plataforma::RuntimeError& e) {
        AvisoAlOperador(e.Err(), operador::vbOKOnly + operador::vbCritical,
                        QStringLiteral("CmdBuscar_Click"));
    }
}

void Lbf_gridConsulta::CmdAceptar_Click() {
    const int fila = DBGrdCons->currentRow();
    const auto texto = [&](const QString& nombre) {
        // With no current row, nothing is read and the window still closes as accepted.
        const QTableWidgetItem* c = fila < 0 ? nullptr : DBGrdCons->item(fila, Indice_Dgr(nombre));
        return c ? c->text() : QString();
    };
    if (fila >= 0) {
        pRespuesta1 = texto(pCampoDevuelto1);
        const QString segundo = pCampoDevuelto2.trimmed();
        // The second name is skipped when it is empty or is PRE-ARMADA, with case ignored.
        if (!segundo.isEmpty() && segundo.compare(QLatin1String("PRE-ARMADA"), Qt::CaseInsensitive) != 0)
            pRespuesta2 = texto(pCampoDevuelto2);
        if (!pCampoDevuelto3.trimmed().isEmpty()) pRespuesta3 = texto(pCampoDevuelto3);
    }
    // The names are cleared on every accept, so the opener must set them again before the next
    // opening.
    pCampoDevuelto1.clear();
    pCampoDevuelto2.clear();
    pCampoDevuelto3.clear();
    QDialog::accept();
}

void Lbf_gridConsulta::CmdCancelar_Click() {
    QDialog::reject();
}

bool Lbf_gridConsulta::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    const int codigo = controles::CodigoTecla(*static_cast<QKeyEvent*>(evento));
    // Any key other than Enter is left to the widget.
    if (codigo != controles::vbKeyReturn) return false;
    if (objeto == DBGrdCons) CmdAceptar_Click();
    if (objeto == TxtBuscar) CmdBuscar_Click();
    return objeto == DBGrdCons || objeto == TxtBuscar;
}
