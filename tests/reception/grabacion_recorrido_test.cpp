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

// The differences dialog typed in with real keys: each deposit left by Tab names itself (or is
// refused, the description emptied), and the differences go to the deposit the description names.
TEST_F(RecorridoGrabacion, LasDiferenciasVanAlDepositoQueElCartelNombra) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101}, true);
    Escribe(FilaDe(101, "100"), "20");
    EsperaConfirmacion();
    prueba::EnVentana<frmDifStock>(Operador(), "frmDifStock", [this](frmDifStock& v) {
        controles::TextBox& deposito = v.TxtFields(0);
        const auto tab = [&](const QString& texto) {
            deposito.setFocus();
            deposito.selectAll();
            for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        EXPECT_EQ(v.lblDescDep->text(), "DEPOSITO DE DIFERENCIAS");
        tab("3");
        EXPECT_EQ(v.lblDescDep->text(), "DEPOSITO ANEXO");
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtFields(1));
        Operador().EsperaMensaje(
            "El depósito ingresado es el que recibe la mercadería: las diferencias deben ir a otro depósito.",
            operador::vbOK, "Aviso al operador...");
        tab("1");
        EXPECT_EQ(v.lblDescDep->text(), "...");
        EXPECT_EQ(QApplication::focusWidget(), &deposito);
        Operador().EsperaMensaje("El depósito ingresado es inexistente", operador::vbOK, "Aviso al operador...");
        tab("7");
        EXPECT_EQ(v.lblDescDep->text(), "...");
        EXPECT_FALSE(Operador().Pendientes());
        tab("3");
        EXPECT_EQ(v.lblDescDep->text(), "DEPOSITO ANEXO");
        prueba::GuardaCaptura(v, "recepcion_diferencias_deposito_tecleado");
        // The per-article grid proposes it for the line.
        prueba::EnVentana<frmDifStockGrilla>(Operador(), "frmDifStockGrilla", [](frmDifStockGrilla& g) {
            ASSERT_EQ(g.MSFlexGrid1->Rows(), 2);
            EXPECT_EQ(g.MSFlexGrid1->TextMatrix(1, 4), "3");
            QTest::mouseClick(g.CmdAceptar, Qt::LeftButton);
        });
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                                 "ATENCIÓN");
        QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
    });
    const QString numero = Numero();
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero), (QStringList{"1|000100000101R|100|20|1", "1|000100000101R|101|12|1",
                                                "1|000100000101R|105|10|1", "2|000100000101R|100|4|3"}));
    // What each deposit holds of the oil the reception brought.
    QStringList saldos;
    for (const auto& r : LeeFilas("SELECT LTRIM(IdDeposito), SUM(Cantidad) FROM V_MV_STOCK WHERE IdComprobante "
                                  "= '" +
                                  numero + "' AND IdArticulo = '                      100' GROUP BY IdDeposito "
                                           "ORDER BY 1"))
        saldos << r[0].ToText() + "|" + QString::number(r[1].ToDouble());
    EXPECT_EQ(saldos, (QStringList{"1|20", "3|4"}));
}

}  // namespace
