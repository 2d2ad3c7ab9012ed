// An operator's walk through the real window on the demo data: the list by F9, two notes ticked,
// their detail, a quantity edited. Pictures of the list and of the detail go to the screenshots.
#include "RecepcionPrueba.h"
#include "outside/controls/FlexGridVista.h"
#include "reception/DetalleRecepcion.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTabBar>
#include <QTabWidget>

namespace {

using prueba::Remito;

class RecorridoPrueba : public prueba::RecepcionPrueba {
  protected:
    static void Teclea(QWidget* w, const QString& texto) {
        for (QChar c : texto) QTest::keyClick(w, c.toLatin1());
    }
};

TEST_F(RecorridoPrueba, ListaMarcaDosRemitosYEditaUnaCantidad) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    const QStringList pendientes = Numeros();
    ASSERT_TRUE(pendientes.contains(Remito(101)));
    ASSERT_TRUE(pendientes.contains(Remito(102)));

    // The operator ticks two notes with the mouse.
    controles::VistaLista& lista = *f.LvwOC;
    for (int n : {101, 102}) {
        const FilaLista fila = Fila(Remito(n));
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, Qt::NoModifier, Casilla(fila));
        EXPECT_TRUE(Fila(Remito(n)).Checked()) << n;
    }
    prueba::GuardaCaptura(f, "recepcion_lista");

    // The detail tab: the notes' lines, the received quantity editable.
    QTabBar* pestanas = f.SSTab1->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(1).center());
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    controles::FlexGrid& g = *f.MSFlexGrid1;
    ASSERT_EQ(g.TextMatrix(1, 8), "CPTE");
    EXPECT_EQ(g.TextMatrix(1, 1), Remito(101));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 6);
    EXPECT_EQ(g.TextMatrix(2, 3), "ACEITE DE GIRASOL 1.5 L");

    // Typing on the current cell opens the editor; Enter writes the value and moves on.
    QWidget* vista = g.Vista();
    ASSERT_NE(vista, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), vista);
    Teclea(vista, "2");
    ASSERT_TRUE(f.txtEdit1->isVisible());
    Teclea(f.txtEdit1, "0");
    EXPECT_EQ(f.txtEdit1->Text(), "20");
    QTest::keyClick(f.txtEdit1, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(2, 6), "20");
    EXPECT_FALSE(f.txtEdit1->isVisible());
    EXPECT_EQ(g.Row(), 3);
    prueba::GuardaCaptura(f, "recepcion_detalle");

    QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(2).center());
    ASSERT_EQ(f.SSTab1->currentIndex(), 2);
    prueba::GuardaCaptura(f, "recepcion_consolidado");
}

// The grids are shown once they are full: the views do not follow each row the load adds (every
// move of a view's current cell lays out the rows before it again), and show all of it at the end,
// on the first line's received quantity.
TEST_F(RecorridoPrueba, ElDetalleSeMuestraUnaVezCargado) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.cmdCargar_Click();
    Marca({101, 102, 103});
    int movidas = 0;
    for (controles::FlexGrid* g : {f.MSFlexGrid1, f.MSFlexGrid2})
        QObject::connect(g->Vista()->selectionModel(), &QItemSelectionModel::currentChanged,
                         [&movidas] { ++movidas; });
    QTabBar* pestanas = f.SSTab1->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(1).center());
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_LE(movidas, 4);
    for (controles::FlexGrid* g : {f.MSFlexGrid1, f.MSFlexGrid2}) {
        const controles::FlexGridVista* vista = g->Vista();
        EXPECT_EQ(vista->model()->rowCount(), g->Rows() - 1) << g->Name().toStdString();
        EXPECT_EQ(vista->currentIndex().row(), 1) << g->Name().toStdString();
        EXPECT_EQ(vista->currentIndex().column(), 6) << g->Name().toStdString();
        EXPECT_EQ(vista->model()->index(g->Rows() - 2, 2).data().toString(), g->TextMatrix(g->Rows() - 1, 2));
    }
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2, 6),
              f.MSFlexGrid1->Vista()->model()->index(1, 6).data().toString());
}

}  // namespace
