// The grid on screen (offscreen platform): sizes in pixels, colours painted, the current cell
// following the operator, the operator's events reaching the grid.
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/Teclas.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using controles::FlexGrid;
using controles::FlexGridVista;

namespace {

// A detail grid as the main forms show it: 1 fixed row, no fixed column, 30 rows of 6 columns.
class GrillaEnPantalla : public ::testing::Test {
  protected:
    void SetUp() override {
        g.SetFixedCols(0);
        g.SetCols(6);
        g.SetRows(30);
        const long anchos[] = {500, 1300, 1000, 0, 1500, 1000};
        for (long c = 0; c < 6; ++c) {
            g.SetColWidth(c, anchos[c]);
            g.SetTextArray(c, QStringLiteral("H%1").arg(c));
        }
        for (long r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 1, QStringLiteral("fila %1").arg(r));
        ventana.resize(600, 400);
        auto* capa = new QVBoxLayout(&ventana);
        vista = new FlexGridVista(g, &ventana);
        capa->addWidget(vista);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }

    QPoint CentroDe(long fila, long col) {
        return vista
            ->visualRect(vista->model()->index(static_cast<int>(fila - g.FixedRows()), static_cast<int>(col)))
            .center();
    }

    FlexGrid g{QStringLiteral("MSFlexGrid1")};
    QWidget ventana;
    FlexGridVista* vista = nullptr;
};

}  // namespace

TEST_F(GrillaEnPantalla, AnchosEnTwipsSeVuelvenPixelesYLasFilasFijasLaCabecera) {
    EXPECT_EQ(vista->model()->rowCount(), 29);
    EXPECT_EQ(vista->columnWidth(0), 33);
    EXPECT_EQ(vista->columnWidth(1), 87);
    EXPECT_EQ(vista->columnWidth(4), 100);
    EXPECT_TRUE(vista->isColumnHidden(3));
    EXPECT_EQ(vista->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("H4"));
    EXPECT_EQ(vista->model()->index(0, 1).data().toString(), QStringLiteral("fila 1"));

    // Later changes reach the view: a width, a hidden column shown again, more rows, a Clear.
    g.SetColWidth(1, 3000);
    g.SetColWidth(3, 600);
    g.SetRows(g.Rows() + 1);
    EXPECT_EQ(vista->columnWidth(1), 200);
    EXPECT_FALSE(vista->isColumnHidden(3));
    EXPECT_EQ(vista->model()->rowCount(), 30);
    g.Clear();
    EXPECT_EQ(vista->columnWidth(1), 200);
    EXPECT_TRUE(vista->model()->headerData(4, Qt::Horizontal).toString().isEmpty());
    g.SetCols(8);
    EXPECT_EQ(vista->columnWidth(1), 200);  // widths survive a change of the column count
    g.SetFixedRows(0);
    EXPECT_TRUE(vista->horizontalHeader()->isHidden());
    EXPECT_EQ(vista->model()->rowCount(), 31);
}

// A long fill turns Redraw off: the view keeps showing the grid as it stood, follows neither the
// rows added nor the current cell, and shows all of it (widths, hidden columns, current cell) once
// Redraw is back on.
TEST_F(GrillaEnPantalla, ConRedrawApagadoLaVistaEsperaHastaQueVuelvaAEncenderse) {
    g.SetRow(2);
    g.SetCol(1);
    int movidas = 0;
    QObject::connect(vista->selectionModel(), &QItemSelectionModel::currentChanged, vista,
                     [&movidas] { ++movidas; });
    g.SetRedraw(false);
    EXPECT_FALSE(g.Redraw());
    for (int i = 0; i < 10; ++i) {
        g.SetRows(g.Rows() + 1);
        g.SetRow(g.Rows() - 1);
        g.SetCol(4);
        g.SetCellBackColor(255);
        g.SetTextMatrix(g.Rows() - 1, 1, QStringLiteral("nueva %1").arg(i));
    }
    g.SetColWidth(4, 3000);
    QCoreApplication::processEvents();  // a repaint meanwhile reads the rows it knows
    EXPECT_EQ(vista->model()->rowCount(), 29);
    EXPECT_EQ(vista->currentIndex().row(), 1);
    EXPECT_EQ(vista->columnWidth(4), 100);
    EXPECT_EQ(movidas, 0);

    g.SetRedraw(true);
    EXPECT_EQ(vista->model()->rowCount(), 39);
    EXPECT_EQ(vista->currentIndex().row(), 38);
    EXPECT_EQ(vista->currentIndex().column(), 4);
    EXPECT_EQ(vista->columnWidth(4), 200);
    EXPECT_TRUE(vista->isColumnHidden(3));
    EXPECT_EQ(vista->model()->index(38, 1).data().toString(), QStringLiteral("nueva 9"));
    // And follows the grid again.
    g.SetRows(g.Rows() + 1);
    EXPECT_EQ(vista->model()->rowCount(), 40);
}

TEST_F(GrillaEnPantalla, SePintanColoresYNegritaDeCelda) {
    struct Caso {
        long fila, col, fondo;
        QColor esperado;
    };
    const Caso casos[] = {
        {2, 2, 14737632, QColor(224, 224, 224)},
        {3, 2, 192, QColor(192, 0, 0)},
        {4, 2, 33023, QColor(255, 128, 0)},
        {5, 2, 12632319, QColor(255, 192, 192)},
    };
    for (const Caso& c : casos) {
        g.SetRow(c.fila);
        g.SetCol(c.col);
        g.SetCellBackColor(c.fondo);
    }
    g.SetRow(3);
    g.SetCol(1);
    g.SetCellForeColor(16777215);
    g.SetCellFontBold(true);
    g.SetRow(2);  // the current cell keeps its own colour on screen
    g.SetCol(2);
    QApplication::processEvents();

    const QImage imagen = vista->viewport()->grab().toImage();
    for (const Caso& c : casos) {
        const QPoint centro = CentroDe(c.fila, c.col);
        EXPECT_EQ(QColor(imagen.pixel(centro)), c.esperado) << c.fila;
    }
    const QModelIndex celda = vista->model()->index(2, 1);
    EXPECT_EQ(celda.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_TRUE(celda.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(vista->model()->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
}

TEST_F(GrillaEnPantalla, LaCeldaActualSigueClicsYTeclas) {
    QObject contexto;  // the test's connections end with it, before the window goes
    int clics = 0, dobles = 0;
    QStringList celdas;
    QObject::connect(&g, &FlexGrid::Click, &contexto, [&] { ++clics; });
    QObject::connect(&g, &FlexGrid::DblClick, &contexto, [&] { ++dobles; });
    QObject::connect(&g, &FlexGrid::EnterCell, &contexto,
                     [&] { celdas << QStringLiteral("%1,%2").arg(g.Row()).arg(g.Col()); });

    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, CentroDe(4, 2));
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(clics, 1);
    QTest::keyClick(vista, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 5);
    QTest::keyClick(vista, Qt::Key_Right);  // past the hidden column 3
    EXPECT_EQ(g.Col(), 4);
    EXPECT_EQ(celdas, (QStringList{"4,2", "5,2", "5,4"}));

    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, CentroDe(5, 4));
    EXPECT_EQ(dobles, 1);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, CentroDe(6, 4));
    EXPECT_EQ(clics, 2);

    // The form moves the current cell: the view follows.
    g.SetRow(20);
    g.SetCol(5);
    EXPECT_EQ(vista->currentIndex().row(), 19);
    EXPECT_EQ(vista->currentIndex().column(), 5);
}

TEST_F(GrillaEnPantalla, LasTeclasLleganALaGrillaYSePuedenTragar) {
    QObject contexto;  // the test's connections end with it, before the window goes
    QList<int> bajadas, pulsadas;
    QObject::connect(&g, &FlexGrid::KeyDown, &contexto, [&](int& codigo, int) {
        bajadas << codigo;
        if (codigo == controles::vbKeyDelete) codigo = 0;  // a form's key filter
    });
    QObject::connect(&g, &FlexGrid::KeyPress, &contexto, [&](int& ascii) { pulsadas << ascii; });
    g.SetRow(3);
    g.SetCol(1);
    vista->setFocus();

    QTest::keyClick(vista, Qt::Key_5);
    QTest::keyClick(vista, Qt::Key_Return);
    QTest::keyClick(vista, Qt::Key_Delete);
    EXPECT_EQ(bajadas, (QList<int>{53, 13, 46}));
    EXPECT_EQ(pulsadas, (QList<int>{53, 13}));
    EXPECT_EQ(g.Row(), 3);

    // Down swallowed by the handler does not move the cell.
    QObject::connect(&g, &FlexGrid::KeyDown, &contexto, [](int& codigo, int) {
        if (codigo == controles::vbKeyDown) codigo = 0;
    });
    QTest::keyClick(vista, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 3);
}

TEST_F(GrillaEnPantalla, LugarDeCeldaParaElEditorYDesplazamiento) {
    QObject contexto;  // the test's connections end with it, before the window goes
    g.SetRow(2);
    g.SetCol(2);
    const QRect r = vista->visualRect(vista->currentIndex());
    const QPoint origen = vista->viewport()->geometry().topLeft();
    EXPECT_EQ(g.CellLeft(), controles::PixelesATwips(origen.x() + r.x()));
    EXPECT_EQ(g.CellTop(), controles::PixelesATwips(origen.y() + r.y()));
    EXPECT_NEAR(g.CellWidth(), 1000, controles::TwipsPorPixel());  // whole pixels on screen
    EXPECT_EQ(g.CellHeight(), FlexGrid::AltoPorDefecto);
    EXPECT_EQ(g.Height(), controles::PixelesATwips(vista->height()));
    EXPECT_EQ(g.Left(), controles::PixelesATwips(vista->x()));

    // A row below the visible area reaches past the grid's height; one more top row brings the
    // cell up by one row.
    const long visibles = vista->viewport()->height() / controles::TwipsAPixeles(FlexGrid::AltoPorDefecto);
    g.SetRow(2 + visibles);
    vista->verticalScrollBar()->setValue(0);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_LT(g.Height(), g.CellTop() + g.CellHeight());
    const long arriba = g.CellTop();
    int desplazamientos = 0;
    QObject::connect(&g, &FlexGrid::Scroll, &contexto, [&] { ++desplazamientos; });
    g.SetTopRow(g.TopRow() + 1);
    EXPECT_EQ(g.TopRow(), 2);
    EXPECT_EQ(desplazamientos, 1);
    EXPECT_EQ(arriba - g.CellTop(), FlexGrid::AltoPorDefecto);

    vista->verticalScrollBar()->setValue(5);  // the operator scrolls
    EXPECT_EQ(g.TopRow(), 6);
    EXPECT_EQ(desplazamientos, 2);
}

TEST_F(GrillaEnPantalla, FocoYOrdenEnPantalla) {
    QObject contexto;  // the test's connections end with it, before the window goes
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    int focos = 0, perdidos = 0;
    QObject::connect(&g, &FlexGrid::GotFocus, &contexto, [&] { ++focos; });
    QObject::connect(&g, &FlexGrid::LostFocus, &contexto, [&] { ++perdidos; });
    vista->clearFocus();
    g.SetFocus();
    EXPECT_TRUE(vista->hasFocus());
    EXPECT_EQ(focos, 1);
    EXPECT_EQ(perdidos, 1);

    g.SetTextMatrix(1, 5, QStringLiteral("T"));
    g.SetTextMatrix(2, 5, QStringLiteral("A"));
    g.SetRow(1);
    g.SetCol(5);
    g.SetCellBackColor(33023);
    g.SetSort(controles::flexSortGenericAscending);
    EXPECT_EQ(vista->model()->index(28, 5).data().toString(), QStringLiteral("T"));
    EXPECT_EQ(vista->model()->index(28, 5).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 128, 0));
}

TEST(FlexGridVista, LasColumnasFijasSePintanComoCabeceraYNuncaSonActuales) {
    FlexGrid g;
    g.SetRows(4);
    g.SetCols(3);
    QWidget ventana;
    auto* capa = new QVBoxLayout(&ventana);
    auto* vista = new FlexGridVista(g, &ventana);
    capa->addWidget(vista);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QModelIndex fija = vista->model()->index(1, 0);
    EXPECT_EQ(vista->model()->flags(fija), Qt::NoItemFlags);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(fija).center());
    EXPECT_EQ(g.Col(), 1);  // a click on the fixed column leaves the current cell alone
    EXPECT_EQ(g.Row(), 1);
}

TEST(FlexGridVista, UnaVistaDestruidaAntesQueSuGrillaLaDejaFuncionando) {
    FlexGrid g;
    g.SetRows(3);
    {
        FlexGridVista vista(g);
        EXPECT_EQ(g.Vista(), &vista);
    }
    EXPECT_EQ(g.Vista(), nullptr);
    g.SetRows(5);
    g.SetTextMatrix(4, 1, QStringLiteral("x"));
    EXPECT_EQ(g.CellWidth(), FlexGrid::AnchoPorDefecto);
}

// A column narrower than its caption or than the texts on view is shown wider: the caption whole,
// a text up to half again the width the program gave; the grid keeps the program's width.
TEST_F(GrillaEnPantalla, LasColumnasMuestranSuTituloYLosTextosALaVista) {
    g.SetTextArray(0, QStringLiteral("Ud.Vta"));
    g.SetTextArray(2, QStringLiteral("Observaciones"));
    g.SetColWidth(2, 600);
    g.SetTextMatrix(1, 4, QStringLiteral("ACEITE DE GIRASOL 1.5 L"));  // column 4: 1500 twips
    g.SetTextMatrix(2, 5, QString(80, QLatin1Char('W')));              // far longer than its column
    g.SetTextMatrix(28, 1, QString(30, QLatin1Char('W')));             // not on view
    vista->viewport()->grab();

    const QHeaderView& cabecera = *vista->horizontalHeader();
    const QFontMetrics letra(cabecera.font());
    const int margenes = 2 * vista->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecera);
    for (const char* titulo : {"Ud.Vta", "Observaciones"}) {
        const int c = titulo[0] == 'U' ? 0 : 2;
        EXPECT_GE(vista->columnWidth(c), letra.horizontalAdvance(titulo) + margenes) << titulo;
    }
    EXPECT_GE(vista->columnWidth(4), vista->fontMetrics().horizontalAdvance("ACEITE DE GIRASOL 1.5 L"));
    const int dado = controles::TwipsAPixeles(1000);
    EXPECT_EQ(vista->columnWidth(5), dado + dado / 2);
    EXPECT_EQ(g.ColWidth(0), 500);
    EXPECT_EQ(g.ColWidth(2), 600);

    // Scrolled down to it, the row not on view before widens its column too.
    EXPECT_EQ(vista->columnWidth(1), controles::TwipsAPixeles(1300));
    vista->scrollToBottom();
    vista->viewport()->grab();
    EXPECT_GT(vista->columnWidth(1), controles::TwipsAPixeles(1300));
    // The program's width again, and the caption still whole.
    g.SetColWidth(0, 500);
    vista->viewport()->grab();
    EXPECT_GE(vista->columnWidth(0), letra.horizontalAdvance("Ud.Vta") + margenes);
}
