// The stock sign of a voucher type, the next automatic lot and the SPNL test of a production order.
#include "StockPrueba.h"

namespace {

using prueba::StockPrueba;

class SignoComprobante : public StockPrueba {};

struct CasoSigno {
    QString tipo;      // the V_TA_CPTE row's code
    QString es;        // its ES column
    QString consulta;  // the type as the caller passes it
    int16_t signo;
};

TEST_F(SignoComprobante, LaDireccionDeLaTablaVaAntesQueLasListas) {
    const std::vector<CasoSigno> casos = {
        {"ZZ", "S", "ZZ", -1}, {"ZY", "E", "ZY", 1},   {"AJP", "", "AJP", 1}, {"AJN", "", "AJN", -1},
        {"OP", "", "OP", 1},   {"NCC", "", "NCC", -1}, {"VS", "", "vs", -1},  {"FCX", "", "FCX", 1},
    };
    for (const CasoSigno& c : casos) PoneTipo(c.tipo, "STOCK", c.es);
    ClsCmnCptes cls;
    for (const CasoSigno& c : casos)
        EXPECT_EQ(cls.ObtieneSignoComprobante(c.consulta), c.signo) << c.consulta.toStdString();
    // The fixture's own types: IR in, RM and TR out; a blank before IR finds its row but no list.
    EXPECT_EQ(cls.ObtieneSignoComprobante("IR"), 1);
    EXPECT_EQ(cls.ObtieneSignoComprobante("ir"), 1);
    EXPECT_EQ(cls.ObtieneSignoComprobante("RM"), -1);
    EXPECT_EQ(cls.ObtieneSignoComprobante("TR"), -1);
    EXPECT_EQ(cls.ObtieneSignoComprobante(" RM"), 1);
    Ejecuta("UPDATE V_TA_CPTE SET ES = 'S' WHERE CODIGO = '  IR'");
    EXPECT_EQ(cls.ObtieneSignoComprobante("IR"), -1);
}

TEST_F(SignoComprobante, UnTipoQueNoEstaEnLaTablaSeAvisaYDaCero) {
    Operador().EsperaMensaje("El Tipo de Comprobante informado no existe en la tabla de comprobantes", 1,
                             "Aviso al operador!!!");
    ClsCmnCptes cls;
    EXPECT_EQ(cls.ObtieneSignoComprobante("QQ"), 0);
}

TEST_F(SignoComprobante, ElSignoDelLibroDeIva) {
    Ejecuta("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, Signo) VALUES ('  NC', 1, 'Ventas', 1)");
    Ejecuta(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, DebeHaber) VALUES ('  ND', 1, 'Ventas', 'H')");
    Ejecuta(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, DebeHaber) VALUES ('  XV', 1, 'Ventas', 'H')");
    Ejecuta(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, DebeHaber) VALUES ('  XC', 1, 'Compras', 'H')");
    ClsCmnCptes cls;
    EXPECT_EQ(cls.ObtieneSignoComprobante("NC", true), 1);  // the table's sign
    EXPECT_EQ(cls.ObtieneSignoComprobante("ND", true), 1);
    cls.DebitoProveedor = true;
    EXPECT_EQ(cls.ObtieneSignoComprobante("ND", true), -1);
    EXPECT_EQ(cls.ObtieneSignoComprobante("XV", true), -1);
    EXPECT_EQ(cls.ObtieneSignoComprobante("XC", true), 1);
    EXPECT_EQ(cls.ObtieneSignoComprobante("FCC", true), 1);
}

TEST_F(SignoComprobante, ElLoteAutomaticoSigueAlMayorLoteAlineado) {
    ClsCmnCptes cls;
    EXPECT_EQ(cls.ObtieneLoteAutomatico(), "1");
    PoneStock("A1", "1", "5", "9");
    PoneStock("A1", "1", "5", "41");
    // A lot that does not begin with a blank is none of the automatic ones.
    Ejecuta("UPDATE V_MV_STOCK SET NroLote = '9999' WHERE NroLote = '                        9'");
    PoneStock("A1", "1", "5", "7");
    EXPECT_EQ(cls.ObtieneLoteAutomatico(), "42");
}

TEST_F(SignoComprobante, UnaOrdenDeProduccionTieneSPNLCuandoUnMovimientoSPNLLaNombra) {
    ClsCmnCptes cls;
    EXPECT_FALSE(cls.TieneSPNL("OP", "000100000009X"));
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, IdArticulo, Cantidad, Tc_Origen, "
        "IdComprobante_Origen) VALUES ('SPNL', '000100000001X', 1, 'A', 1, 'OP', '000100000009X')");
    EXPECT_TRUE(cls.TieneSPNL("OP", "000100000009X"));
    EXPECT_FALSE(cls.TieneSPNL("OP", "000100000008X"));
}

}  // namespace
