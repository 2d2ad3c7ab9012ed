// Stock posting of a voucher grid: the text of its rows, the passes of a transfer, the sequence,
// the rows a grid line stands for, and what the engine stores when the text runs.
#include "StockPrueba.h"
#include "outside/controls/FlexGrid.h"

namespace {

using prueba::FilasStock;
using prueba::Linea;
using prueba::Posteo;
using prueba::StockPrueba;

class PosteoStock : public StockPrueba {};

// The reception of two lines of a delivery note, run as the save runs it: the rows read back are
// the stock the deposit now counts.
TEST_F(PosteoStock, LaRecepcionPostadaYCorridaEsElStockDelDeposito) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {1, "YERBA MATE"}, {5, "UN"}, {7, "12"}, {14, "100"}, {38, "9.5"}},
               {{0, "A2"}, {1, "AZUCAR"}, {5, "UN"}, {7, "3.5"}}});
    Posteo p;
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    CorreEnTransaccion(p.SQLTemp);

    const prueba::Filas filas = LeeFilas(
        "SELECT TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, IdArticulo, Cantidad, Costo, "
        "CuentaProveedor, IdMotivoStock, Tc_Origen, IdComprobante_Origen, UNEGOCIO FROM V_MV_STOCK ORDER BY "
        "Secuencia");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][0].ToText(), "  IR");
    EXPECT_EQ(filas[0][1].ToText(), "000100012345R");
    EXPECT_EQ(filas[0][2].ToInt64(), 1);
    EXPECT_EQ(filas[0][3].ToDouble(), 1);
    EXPECT_EQ(filas[0][4].ToText(), "   1");
    EXPECT_EQ(filas[0][5].ToText(), "                       A1");
    EXPECT_EQ(filas[0][6].ToDouble(), 12);
    EXPECT_EQ(filas[0][7].ToDouble(), 9.5);
    EXPECT_EQ(filas[0][8].ToText(), "PROV1");
    EXPECT_EQ(filas[0][9].ToText(), "   5");
    EXPECT_EQ(filas[0][10].ToText(), "  RM");
    EXPECT_EQ(filas[0][11].ToText(), "000200000077R");
    EXPECT_EQ(filas[0][12].ToText(), "   1");
    // The second line: no cost in the grid takes the article's; no supplier account stores none.
    EXPECT_EQ(filas[1][3].ToDouble(), 2);
    EXPECT_EQ(filas[1][6].ToDouble(), 3.5);
    EXPECT_EQ(filas[1][7].ToDouble(), 4.5);
    EXPECT_TRUE(filas[1][8].IsNull());

    const prueba::Filas saldo = LeeFilas(
        "SELECT STOCK FROM STK_SALDOS_UNIDADES WHERE IDARTICULO = '                       A1' AND "
        "IDDEPOSITO = '   1'");
    ASSERT_EQ(saldo.size(), 1u);
    EXPECT_EQ(saldo[0][0].ToDouble(), 12);
}

TEST_F(PosteoStock, UnaFilaDeRecepcionEmpiezaComoLaEscribeElSistema) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {1, "YERBA MATE"}, {5, "UN"}, {7, "12"}}});
    Posteo p;
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    const QStringList partes = p.SQLTemp.split(u'\r');
    ASSERT_EQ(partes.size(), 3) << p.SQLTemp.toStdString();  // "", the row, the (empty) entry
    EXPECT_TRUE(
        partes[1].startsWith("INSERT INTO V_MV_STOCK(TC,IdComprobante,IdComplemento,Secuencia,Fecha,"))
        << partes[1].toStdString();
    EXPECT_TRUE(partes[1].contains(") VALUES ('  IR','000100012345R',1,1,'10/12/26',"))
        << partes[1].toStdString();
    EXPECT_EQ(partes[2], "");
}

}  // namespace
