// The components of kits: after the voucher's own rows, an internal "PE" voucher moves them in the
// voucher's direction, by lot where the deposit holds lots of them.
#include "StockPrueba.h"
#include "outside/controls/FlexGrid.h"

namespace {

using prueba::ComparaFilas;
using prueba::Esperada;
using prueba::FilasStock;
using prueba::Posteo;
using prueba::StockPrueba;

// Quotes a text right-justified to 25 characters, the form the expected statements use for article
// codes and lots; "K1" becomes 23 spaces followed by K1.
QString R25(const QString& t) {
    return "'" + t.rightJustified(25, u' ') + "'";
}

class Componentes : public StockPrueba {
  protected:
    // Kit K1 is given components A1, 2 per unit, and A2, 1 per unit.
    void SetUp() override {
        StockPrueba::SetUp();
        PoneArticulo("K1", "KIT MATERO", "UN");
        PoneInsumo("K1", "A1", "UN", "2");
        PoneInsumo("K1", "A2", "UN", "1");
    }

    // The PE rows of a posting's text.
    static std::vector<prueba::Sentencia> FilasPE(const QString& texto) {
        // Keeps, in order, only the stock statements whose TC is the quoted PE type.
        std::vector<prueba::Sentencia> pe;
        for (const prueba::Sentencia& s : FilasStock(texto))
            if (s["TC"] == "'  PE'") pe.push_back(s);
        return pe;
    }
};

// Three kits and one loose A2 post the voucher's own two rows first. The PE rows then follow: A1
// at 3 times 2, which is 6, and A2 at 3 times 1, which is 3. All share the PE values in comun and
// point back to the IR voucher.
TEST_F(Componentes, UnKitRecibidoMueveSusComponentesYSeCorre) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K1"}, {1, "KIT MATERO"}, {5, "UN"}, {7, "3"}}, {{0, "A2"}, {5, "UN"}, {7, "1"}}});
    Posteo p;
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    const Esperada comun = {{"TC", "'  PE'"},
                            {"IdComplemento", "1"},
                            {"IdDeposito", "'   1'"},
                            {"IdUnidadBase", "'  UN'"},
                            {"equiv_udbase", "0"},
                            {"Tc_Origen", "'IR'"},
                            {"IdComprobante_Origen", "'000100012345R'"},
                            {"ControladoPor", "'K1'"},
                            {"NroLote", "<falta>"},
                            {"PrecioVenta", "0"},
                            {"IdMotivoStock", "'   5'"},
                            {"Unegocio", "'   1'"}};
    // Builds one expected PE row from comun, with the given columns added or replaced.
    auto con = [&](const Esperada& mas) {
        Esperada e = comun;
        for (const auto& [c, v] : mas) e[c] = v;
        return e;
    };
    ComparaFilas(p.SQLTemp, {{{"IdArticulo", R25("K1")}},
                             {{"IdArticulo", R25("A2")}},
                             con({{"Secuencia", "1"},
                                  {"IdArticulo", R25("A1")},
                                  {"Descripcion", "'YERBA MATE'"},
                                  {"Cantidad", "6"},
                                  {"CantidadUd", "6"},
                                  {"Costo", "10"},
                                  {"CuentaProveedor", "'PROV1'"}}),
                             con({{"Secuencia", "2"},
                                  {"IdArticulo", R25("A2")},
                                  {"Cantidad", "3"},
                                  {"CantidadUd", "3"},
                                  {"CuentaProveedor", "<falta>"}})});
    const std::vector<prueba::Sentencia> pe = FilasPE(p.SQLTemp);
    // Both components go out under one internal voucher number; 15 characters is the 13-character
    // number with its quotes.
    EXPECT_EQ(pe[0]["IdComprobante"], pe[1]["IdComprobante"]);
    EXPECT_EQ(pe[0]["IdComprobante"].size(), 15);
    CorreEnTransaccion(p.SQLTemp);
    // Running the text in a transaction stores 6 plus 3, which is 9, units under PE.
    EXPECT_EQ(LeeFilas("SELECT SUM(Cantidad) FROM V_MV_STOCK WHERE TC = '  PE'")[0][0].ToDouble(), 9);
    // The internal voucher's number is recorded with it: the book stands at the next one.
    EXPECT_EQ(pe[0]["IdComprobante"], "'000100000001X'");
    EXPECT_EQ(LeeFilas("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  PE'")[0][0].ToInt64(), 2);
}

// A remito reverses the direction, so 3 kits take out -6 of A1 and -3 of A2. Once K1 is marked as
// produced, the same grid posts no PE rows at all.
TEST_F(Componentes, UnRemitoLosSacaYUnArticuloProducidoNoLosMueve) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K1"}, {5, "UN"}, {7, "3"}}});
    Posteo remito;
    remito.tc = "RM";
    Posta(g, remito);
    const std::vector<prueba::Sentencia> pe = FilasPE(remito.SQLTemp);
    ASSERT_EQ(pe.size(), 2u);
    EXPECT_EQ(pe[0]["Cantidad"], "-6");
    EXPECT_EQ(pe[0]["CantidadUd"], "-6");
    EXPECT_EQ(pe[1]["Cantidad"], "-3");

    Ejecuta(
        "UPDATE V_MA_ARTICULOS SET PROCEDENCIA = 'PRODUCCION' WHERE IDARTICULO = '                       "
        "K1'");
    Posteo producido;
    Posta(g, producido);
    EXPECT_TRUE(FilasPE(producido.SQLTemp).empty());
}

// An adjustment type of STOCK posts no components. With DescargaInsumosProduccion on, an ordinary
// posting has none either and writes only K1's own row.
TEST_F(Componentes, NingunoParaLosAjustesNiCuandoLaProduccionLosDescarga) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K1"}, {5, "UN"}, {7, "3"}}});
    PoneTipo("AJP", "STOCK");
    Posteo ajuste;
    ajuste.tc = "AJP";
    Posta(g, ajuste);
    EXPECT_TRUE(FilasPE(ajuste.SQLTemp).empty());
    PoneCfg("DescargaInsumosProduccion", "si");
    Posteo p;
    Posta(g, p);
    EXPECT_TRUE(FilasPE(p.SQLTemp).empty());
    EXPECT_EQ(FilasStock(p.SQLTemp).size(), 1u);
}

// A percentage article posts two rows of its own: 120, and again with Cantidad 100 and CantidadUd
// 120 in KG. Its parts A1 and A2 then move 30 and 70, their shares of that 100.
TEST_F(Componentes, UnArticuloPorPorcentajeSeMueveElMismoYSusPartes) {
    PoneArticulo("K2", "MEZCLA", "KG");
    PoneInsumo("K2", "A1", "KG", "30");
    PoneInsumo("K2", "A2", "KG", "70");
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K2"}, {1, "MEZCLA"}, {5, "KG"}, {7, "120"}, {41, "KG"}, {68, "SI"}, {74, "100"}}});
    Posteo p;
    Posta(g, p);
    ComparaFilas(p.SQLTemp, {{{"IdArticulo", R25("K2")}, {"Cantidad", "120"}},
                             {{"IdArticulo", R25("K2")},
                              {"Descripcion", "'MEZCLA'"},
                              {"Cantidad", "100"},
                              {"CantidadUd", "120"},
                              {"IdUnidad", "'  KG'"}},
                             {{"IdArticulo", R25("A1")}, {"Cantidad", "30"}},
                             {{"IdArticulo", R25("A2")}, {"Cantidad", "70"}}});
}

// Five kits need 10 of A1. Lot L1 supplies its 6 and L2 the remaining 4 of its 9, while A2, with
// no stock by lot, goes out in one row.
TEST_F(Componentes, UnComponenteConLotesEnElDepositoSaleLotePorLote) {
    PoneStock("A1", "1", "6", "L1");
    PoneStock("A1", "1", "9", "L2");
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K1"}, {5, "UN"}, {7, "5"}}});
    Posteo p;
    p.tc = "RM";
    Posta(g, p);
    std::vector<prueba::Sentencia> pe = FilasPE(p.SQLTemp);
    ASSERT_EQ(pe.size(), 3u);
    EXPECT_EQ(pe[0]["NroLote"], R25("L1"));
    EXPECT_EQ(pe[0]["Cantidad"], "-6");
    EXPECT_EQ(pe[1]["NroLote"], R25("L2"));
    EXPECT_EQ(pe[1]["Cantidad"], "-4");
    EXPECT_EQ(pe[2]["NroLote"], "<falta>");  // A2 has no lots

    // What the lots do not cover goes without a lot, and nothing is written for a lot of 0.
    Ejecuta("DELETE FROM V_MV_STOCK WHERE NroLote = '                       L2'");
    Posteo corto;
    corto.tc = "RM";
    Posta(g, corto);
    pe = FilasPE(corto.SQLTemp);
    ASSERT_EQ(pe.size(), 3u);
    EXPECT_EQ(pe[0]["NroLote"], R25("L1"));
    EXPECT_EQ(pe[1]["NroLote"], "NULL");
    EXPECT_EQ(pe[1]["Cantidad"], "-4");
    CorreEnTransaccion(corto.SQLTemp);
}

TEST_F(Componentes, UnaLineaDeTextoYUnaUnidadEquivalente) {
    PoneArticulo("K3", "CAJA", "UN");
    // A component whose code starts with * is a text line. It posts IdArticulo "*" with the rest
    // of the text as its description and no unit.
    PoneInsumo("K3", "*ARMAR A MANO", "", "1");
    PoneInsumo("K3", "A1", "CJ", "1");
    // Two kits take 2 CJ of A1, and at 12 UN per CJ that is CantidadUd 24 with equiv_udbase 12.
    PoneEquivalencia("A1", "CJ", "UN", "12");
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K3"}, {5, "UN"}, {7, "2"}}});
    Posteo p;
    Posta(g, p);
    std::vector<prueba::Sentencia> pe = FilasPE(p.SQLTemp);
    ASSERT_EQ(pe.size(), 2u);
    // The components come in the order the table gives them.
    if (pe[0]["IdArticulo"] != R25("*")) std::swap(pe[0], pe[1]);
    EXPECT_EQ(pe[0]["IdArticulo"], R25("*"));
    EXPECT_EQ(pe[0]["Descripcion"], "'ARMAR A MANO'");
    EXPECT_EQ(pe[0]["IdUnidad"], "NULL");
    EXPECT_EQ(pe[1]["IdArticulo"], R25("A1"));
    EXPECT_EQ(pe[1]["IdUnidad"], "'  CJ'");
    EXPECT_EQ(pe[1]["Cantidad"], "2");
    EXPECT_EQ(pe[1]["CantidadUd"], "24");
    EXPECT_EQ(pe[1]["equiv_udbase"], "12");
}

// Two postings through the same ClsCmnCptes, complementos 1 and 2, share one internal voucher
// number. Each keeps its own IdComplemento and numbers its rows from 1, and both texts run
// together in one transaction.
TEST_F(Componentes, DosRemitosDeUnaRecepcionCompartenElComprobanteInterno) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K1"}, {5, "UN"}, {7, "1"}}});
    ClsCmnCptes cls;
    Posteo uno;
    Posta(g, uno, &cls);
    Posteo dos;
    dos.IdComplemento = "2";
    Posta(g, dos, &cls);
    const std::vector<prueba::Sentencia> a = FilasPE(uno.SQLTemp);
    const std::vector<prueba::Sentencia> b = FilasPE(dos.SQLTemp);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(a[0]["IdComprobante"], b[0]["IdComprobante"]);
    EXPECT_EQ(a[0]["IdComplemento"], "1");
    EXPECT_EQ(b[0]["IdComplemento"], "2");
    EXPECT_EQ(a[0]["Secuencia"], "1");
    EXPECT_EQ(b[0]["Secuencia"], "1");
    CorreEnTransaccion(uno.SQLTemp + dos.SQLTemp);
}

// In the differences grid, the deposit comes from the line (4 in column 6), not from the posting's
// IdDeposito. A1 holds lot L1 in that deposit, yet no lot is attached.
TEST_F(Componentes, LaGrillaDeDiferenciasTomaElDepositoDeCadaLineaSinBuscarLotes) {
    PoneStock("A1", "4", "6", "L1");
    controles::FlexGrid g("MSFlexGridDif");
    Grilla(g, {{{0, "K1"}, {5, "UN"}, {6, "4"}, {7, "1"}, {86, "5"}}});
    Posteo p;
    p.IdDeposito = "ELDELGRID";
    p.IdMotivoStock = "ELDELGRID";
    Posta(g, p);
    const std::vector<prueba::Sentencia> pe = FilasPE(p.SQLTemp);
    ASSERT_EQ(pe.size(), 2u);
    EXPECT_EQ(pe[0]["IdDeposito"], "'   4'");
    EXPECT_EQ(pe[0]["NroLote"], "<falta>");
}

// A transfer posts four PE rows, all in deposit 2. The pair entering at +2 starts at sequence 3,
// after the voucher's own rows, and the pair leaving at -2 starts at 5.
TEST_F(Componentes, EnUnaTransferenciaSiguenLaSecuenciaEnElDestino) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K1"}, {5, "UN"}, {7, "1"}}});
    Posteo p;
    p.tc = "TR";
    p.IdDepositoDestino = "2";
    p.EsTransferencia = true;
    Posta(g, p);
    const std::vector<prueba::Sentencia> pe = FilasPE(p.SQLTemp);
    ASSERT_EQ(pe.size(), 4u);
    EXPECT_EQ(pe[0]["Secuencia"], "3");
    EXPECT_EQ(pe[0]["Cantidad"], "2");
    EXPECT_EQ(pe[2]["Secuencia"], "5");
    EXPECT_EQ(pe[2]["Cantidad"], "-2");
    for (const prueba::Sentencia& s : pe) EXPECT_EQ(s["IdDeposito"], "'   2'");
}

// A book that keeps a control row of every number it gives: all runs of the components in one
// batch take the same internal voucher, whose number the batch records once (a second control row
// would refuse the whole save): the two runs of a transfer, and the postings of one save's batch.
// The next batch records its own number again.
TEST_F(Componentes, UnLibroConFilaDeControlRegistraElNumeroUnaVezPorLote) {
    // Setting Sistema to Contable on the PE book makes it write a control row for each number it
    // gives.
    Ejecuta("UPDATE V_TA_CPTE SET Sistema = 'Contable' WHERE CODIGO = '  PE'");
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "K1"}, {5, "UN"}, {7, "1"}}});
    const auto registros = [](const QString& texto) { return texto.count("INSERT INTO V_MV_CTROL_CPTE"); };
    const auto filasDeControl = [this] {
        return LeeFilas("SELECT NUMERO FROM V_MV_CTROL_CPTE WHERE TC = '  PE' ORDER BY NUMERO").size();
    };
    ClsCmnCptes cls;

    Posteo transferencia;
    transferencia.tc = "TR";
    transferencia.IdDepositoDestino = "2";
    transferencia.EsTransferencia = true;
    Posta(g, transferencia, &cls);
    ASSERT_FALSE(transferencia.HayError);
    EXPECT_EQ(FilasPE(transferencia.SQLTemp).size(), 4u);
    // The transfer's two runs write one control insert between them, and running them stores one
    // control row.
    EXPECT_EQ(registros(transferencia.SQLTemp), 1);
    CorreEnTransaccion(transferencia.SQLTemp);
    EXPECT_EQ(filasDeControl(), 1u);

    QString lote;
    {
        // While grabacion lives, postings through cls share one PE number, which ends the block at
        // 2. Only the first text records it, so the second carries no control insert.
        const ClsCmnCptes::LoteDeGrabacion grabacion(cls);
        Posteo uno;
        Posta(g, uno, &cls);
        Posteo dos;
        dos.IdComplemento = "2";
        Posta(g, dos, &cls);
        EXPECT_EQ(FilasPE(dos.SQLTemp)[0]["IdComprobante"], "'000100000002X'");
        EXPECT_EQ(registros(uno.SQLTemp), 1);
        EXPECT_EQ(registros(dos.SQLTemp), 0);
        lote = uno.SQLTemp + dos.SQLTemp;
    }
    CorreEnTransaccion(lote);
    EXPECT_EQ(filasDeControl(), 2u);
    // After the batch runs there are two control rows, and the book stands at 3.
    EXPECT_EQ(LeeFilas("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  PE'")[0][0].ToInt64(), 3);

    // A new batch, once the earlier one's scope has ended, records its own number again in its
    // first posting.
    const ClsCmnCptes::LoteDeGrabacion otra(cls);
    Posteo tres;
    Posta(g, tres, &cls);
    EXPECT_EQ(registros(tres.SQLTemp), 1);
}

}  // namespace
