// An operator's reception from start to end on the real window and the demo data: the list by F9,
// two notes ticked with the mouse, received quantities typed in the grid (one line short, one
// article with lots), GRABAR, the differences sent where the dialogs propose, and the database read
// back. Pictures of each step go to the screenshots.
#include "GrabacionPrueba.h"

#include <QLabel>
#include <QTabBar>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

class RecorridoGrabacion : public prueba::GrabacionTecleadaPrueba {
  protected:
    void Escribe(long fila, const QString& texto) {
        TecleaRecibida(fila, texto);
        EXPECT_FALSE(ventana->Estado.HuboError);
        EXPECT_EQ(ventana->MSFlexGrid1->TextMatrix(fila, col::Cantidad), texto);
    }
};

TEST_F(RecorridoGrabacion, RecibeDosRemitosConUnaDiferenciaYLotes) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    for (int n : {101, 102})
        QTest::mouseClick(f.LvwOC->viewport(), Qt::LeftButton, Qt::NoModifier, Casilla(Fila(Remito(n))));
    QTabBar* pestanas = f.SSTab1->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, Qt::NoModifier, pestanas->tabRect(1).center());
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);

    // Four of the 24 bottles of oil did not come; of the wine, 10 of 12, all of lot L9.
    Escribe(FilaDe(101, "100"), "20");
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        ASSERT_EQ(v.MSFlexGrid1->Rows(), 11);
        for (long fila = 1; fila < v.MSFlexGrid1->Rows(); ++fila) v.MSFlexGrid1->SetTextMatrix(fila, 1, "L9");
        prueba::GuardaCaptura(v, "recepcion_grabacion_lotes");
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    Escribe(FilaDe(101, "101"), "10");
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(FilaDe(101, "101"), col::NroLote), "|L9|L9|L9|L9|L9|L9|L9|L9|L9|L9|");
    prueba::GuardaCaptura(f, "recepcion_grabacion_detalle");

    // GRABAR (F5): the question, the differences of note 101 only, and no report.
    EsperaConfirmacion();
    prueba::EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) {
        EXPECT_EQ(v.lblDescDep->text(), "DEPOSITO DE DIFERENCIAS");
        prueba::GuardaCaptura(v, "recepcion_grabacion_diferencias");
        QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
    });
    prueba::EnVentana<frmDifStockGrilla>(Operador(), "frmDifStockGrilla", [](frmDifStockGrilla& v) {
        ASSERT_EQ(v.MSFlexGrid1->Rows(), 3);
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(1, 0), "100");
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(2, 0), "101");
        v.MSFlexGrid1->SetTextMatrix(1, 5, "CAJA ROTA, 4 BOTELLAS");
        prueba::GuardaCaptura(v, "recepcion_grabacion_diferencias_grilla");
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F5);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_FALSE(f.Estado.HuboError);
    prueba::GuardaCaptura(f, "recepcion_grabada");

    // What the reception left: the notes taken into deposit 1, the differences into deposit 2.
    EXPECT_EQ(Movimientos("000100000004R"), (QStringList{
                                                "1|000100000101R|100|20|1",
                                                "1|000100000101R|101|10|1",
                                                "1|000100000101R|105|10|1",
                                                "2|000100000101R|100|4|2",
                                                "2|000100000101R|101|2|2",
                                                "3|000100000102R|1|40|1",
                                                "3|000100000102R|100|12|1",
                                                "3|000100000102R|102|2|1",
                                                "3|000100000102R|106|10|1",
                                            }));
    EXPECT_EQ(Valor("SELECT LTRIM(NroLote) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComplemento = 1 AND "
                    "IdArticulo = '                      101'"),
              "L9");
    EXPECT_EQ(Valor("SELECT ControladoPor FROM V_MV_STOCK WHERE TC = '  IR' AND IdComplemento = 2 AND "
                    "IdArticulo = '                      100'"),
              "CAJA ROTA, 4 BOTELLAS");
    EXPECT_EQ(Marcas(101), QStringList(3, "RECEPCIONADO|000100000004R"));
    EXPECT_EQ(Marcas(102), QStringList(4, "RECEPCIONADO|000100000004R"));
    EXPECT_EQ(UltimoNumero(), "5");

    // The window is ready for the next reception: its number, and the list without those notes.
    EXPECT_EQ(Numero(), "000100000005R");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    EXPECT_FALSE(Numeros().contains(Remito(101)));
    EXPECT_FALSE(Numeros().contains(Remito(102)));
    prueba::GuardaCaptura(f, "recepcion_grabada_lista");
}

}  // namespace
