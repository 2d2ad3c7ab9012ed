// The list view: columns, rows with their sub-items and check boxes, and sorting by a column's
// text, number or date, also for rows added later; a header click reaches the form.
#include "outside/controls/ListView.h"
#include "NumeroDeError.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using controles::ListView;

namespace {

class Lista : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"", "Nombre", "Fecha", "Importe"})
            lista.ColumnHeadersAdd(QString::fromLatin1(c), 1500);
        lista.SetOrdenColumna(2, ListView::OrdenFecha);
        lista.SetOrdenColumna(3, ListView::OrdenNumero);
    }
    void Agrega(const QString& nombre, const QString& fecha, const QString& importe) {
        controles::ListItem f = lista.ListItemsAdd();
        f.SetSubItems(1, nombre);
        f.SetSubItems(2, fecha);
        f.SetSubItems(3, importe);
    }
    QStringList Nombres() {
        QStringList l;
        for (long i = 1; i <= lista.ListItemsCount(); ++i) l << lista.ListItems(i).SubItems(1);
        return l;
    }
    // The direction and key are set before Sorted, and Sorted is set on every call, even when it
    // is already on, so each call leaves the rows in the order that the new key and direction
    // give.
    void Ordena(int columna, int orden) {
        lista.SetSortOrder(orden);
        lista.SetSortKey(columna);
        lista.SetSorted(true);
    }
    ListView lista;
};

}  // namespace

TEST_F(Lista, ColumnasYFilas) {
    EXPECT_EQ(lista.ColumnHeadersCount(), 4);
    EXPECT_EQ(lista.ColumnHeaderText(3), "Importe");
    EXPECT_EQ(lista.ColumnHeaderWidth(1), 1500);
    Agrega("a", "01/01/2026", "1");
    EXPECT_EQ(lista.ListItems(1).Index(), 1);
    // With one row, index 2 gives 35600. Sub-item 4, past the last column (3), gives 381, and so
    // does writing sub-item 0.
    EXPECT_EQ(NumeroDeError([&] { lista.ListItems(2); }), 35600);
    EXPECT_EQ(NumeroDeError([&] { lista.ListItems(1).SubItems(4); }), 381);
    EXPECT_EQ(NumeroDeError([&] { lista.ListItems(1).SetSubItems(0, "x"); }), 381);
    lista.ColumnHeadersClear();
    EXPECT_EQ(lista.ColumnHeadersCount(), 0);
    lista.ListItemsClear();
    EXPECT_EQ(lista.ListItemsCount(), 0);
}

TEST_F(Lista, LasCasillasConservanSuEstadoAlOcultarse) {
    lista.SetCheckboxes(true);
    Agrega("a", "", "");
    Agrega("b", "", "");
    lista.ListItems(2).SetChecked(true);
    lista.SetCheckboxes(false);
    // Without boxes no row counts as checked, and none shows a box.
    EXPECT_FALSE(lista.ListItems(2).Checked());
    // topLevelItem counts from 0 while ListItems counts from 1, so topLevelItem(1) is the row
    // ListItems(2) returns.
    EXPECT_FALSE(lista.topLevelItem(1)->data(0, Qt::CheckStateRole).isValid());
    lista.SetCheckboxes(true);
    EXPECT_FALSE(lista.ListItems(1).Checked());
    EXPECT_TRUE(lista.ListItems(2).Checked());
    // The operator's tick counts too.
    lista.topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(lista.ListItems(1).Checked());
}

TEST_F(Lista, OrdenaPorTextoNumeroOFecha) {
    Agrega("beta", "02/01/2027", "1234.50");
    Agrega("Alfa", "15/10/2026", "870.00");
    Agrega("gamma", "01/12/2026", "98760.25");
    Agrega("delta", "", "abc");
    Ordena(1, ListView::lvwAscending);
    EXPECT_EQ(Nombres(), (QStringList{"Alfa", "beta", "delta", "gamma"}));
    // Dates and amounts by value; texts that are none go last.
    Ordena(2, ListView::lvwAscending);
    // The dates are read day first, giving 15/10/2026, then 01/12/2026, then 02/01/2027. Compared
    // as text, "01/12" would come first and put gamma ahead of Alfa. The empty date is not a date,
    // so delta goes last.
    EXPECT_EQ(Nombres(), (QStringList{"Alfa", "gamma", "beta", "delta"}));
    Ordena(3, ListView::lvwDescending);
    // The amounts are compared as numbers: 98760.25, then 1234.50, then 870.00. "abc" is not a
    // number and comes first in the descending order, the reverse of its place in the ascending
    // order.
    EXPECT_EQ(Nombres(), (QStringList{"delta", "gamma", "beta", "Alfa"}));
    // A row added while sorted takes its place.
    Ordena(3, ListView::lvwAscending);
    Agrega("epsilon", "", "900");
    // 900 falls between 870.00 and 1234.50, and "abc" stays last.
    EXPECT_EQ(Nombres(), (QStringList{"Alfa", "epsilon", "beta", "gamma", "delta"}));
}

TEST_F(Lista, UnClicEnLaCabeceraLlegaAlFormularioSinOrdenar) {
    Agrega("b", "", "");
    Agrega("a", "", "");
    // The list is shown so that the header has section positions for the mouse click to land on.
    lista.show();
    QSignalSpy clic(&lista, &ListView::ColumnClick);
    QHeaderView* cabecera = lista.header();
    QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cabecera->sectionViewportPosition(1) + 5, cabecera->height() / 2));
    // ASSERT stops the test here when no signal came, so clic.at(0) is read only when a signal was
    // recorded.
    ASSERT_EQ(clic.count(), 1);
    EXPECT_EQ(clic.at(0).at(0).toInt(), 1);
    EXPECT_EQ(Nombres(), (QStringList{"b", "a"}));
}
