// Lot picking and the components of a kit, and the stock balances, read from movements posted
// before.
#include "StockPrueba.h"
#include "session/ModGlobal.h"
#include "vouchers/Stock.h"

namespace {

using prueba::StockPrueba;

// One lot and its quantity: posted stock in enStock, or an expected pick in tomados.
struct Entrada {
    QString lote;
    double cantidad;
};

struct CasoLotes {
    const char* nombre;
    std::vector<Entrada> enStock;  // lots of A1 in deposit 1
    // Expected picks in order, for a request of 10. When a lot covers the rest exactly, one more
    // entry closes the list with 0: the next lot, or an empty code if none is left. When stock
    // falls short, an empty entry with 0 follows, then an empty entry with the missing quantity
    // (10 - 6 = 4 in no_alcanzan). A lot used only in part ends the list with no closing entry.
    std::vector<Entrada> tomados;
};

class LotesEnDeposito : public StockPrueba, public ::testing::WithParamInterface<CasoLotes> {};

// Lets GoogleTest print a case by its name in failure output instead of its raw bytes.
void PrintTo(const CasoLotes& c, std::ostream* os) {
    *os << c.nombre;
}

TEST_P(LotesEnDeposito, TomaLotesEnOrdenHastaCubrirLaCantidad) {
    for (const Entrada& e : GetParam().enStock) PoneStock("A1", "1", QString::number(e.cantidad), e.lote);
    // Neither this other deposit's 50 nor lot Z, whose balance is negative, may show up among the
    // picks.
    PoneStock("A1", "2", "50", "A");  // another deposit
    PoneStock("A1", "1", "-3", "Z");  // a lot without stock
    std::vector<CodigoCantidad> lotes;
    // The deposit arrives already quoted and padded to four characters; 10 is the quantity to
    // cover.
    ASSERT_TRUE(ArticuloTieneLotes("A1", "'   1'", lotes, 10));
    ASSERT_EQ(lotes.size(), GetParam().tomados.size());
    for (size_t i = 0; i < lotes.size(); ++i) {
        EXPECT_EQ(lotes[i].Codigo.trimmed(), GetParam().tomados[i].lote) << i;
        // Every code, the empty closing ones too, comes back padded to 25 characters.
        EXPECT_EQ(lotes[i].Codigo.size(), 25) << i;
        EXPECT_EQ(lotes[i].Cantidad, GetParam().tomados[i].cantidad) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LotesEnDeposito,
    ::testing::Values(
        CasoLotes{"parte_de_un_lote", {{"A", 6}, {"B", 9}}, {{"A", 6}, {"B", 4}}},
        CasoLotes{"justo_sin_mas_lotes", {{"A", 6}, {"B", 4}}, {{"A", 6}, {"B", 4}, {"", 0}}},
        CasoLotes{"justo_con_mas_lotes", {{"A", 6}, {"B", 4}, {"C", 3}}, {{"A", 6}, {"B", 4}, {"C", 0}}},
        CasoLotes{"no_alcanzan", {{"A", 6}}, {{"A", 6}, {"", 0}, {"", 4}}}));

TEST_F(StockPrueba, SinLotesONiSiquieraBuscadosLaListaNoCambia) {
    // Prefilled with three entries so the test can see that a false return leaves the list as it
    // was.
    std::vector<CodigoCantidad> lotes(3);
    EXPECT_FALSE(ArticuloTieneLotes("A1", "eldelgrid", lotes, 10));
    EXPECT_EQ(lotes.size(), 3u);
    PoneStock("A1", "1", "5", "L1");
    // Even once deposit 1 holds lot L1, the deposit text NULL finds no lot.
    EXPECT_FALSE(ArticuloTieneLotes("A1", "NULL", lotes, 10));
    // A bare deposit code from any other caller is quoted, never put into the statement raw.
    EXPECT_TRUE(ArticuloTieneLotes("A1", "1", lotes, 2));
    EXPECT_FALSE(ArticuloTieneLotes("A1", "1' OR '1'='1", lotes, 2));
}

// The list holds one entry per component, with the unit as stored (padded to four) and the
// quantity per kit, then an empty code. The kit id is found despite its surrounding blanks. With
// the last argument true the call still succeeds but leaves a single entry; an article with no
// components returns false.
TEST_F(StockPrueba, LosComponentesDeUnKitTerminanEnUnaEntradaVacia) {
    PoneInsumo("K1", "A1", "UN", "2");
    PoneInsumo("K1", "A2", "KG", "0.5");
    std::vector<CodigoCantidad> insumos;
    EXPECT_TRUE(IdArticuloTieneInsumos("  K1 ", insumos, false));
    ASSERT_EQ(insumos.size(), 3u);
    EXPECT_EQ(insumos[0].Codigo.trimmed(), "A1");
    EXPECT_EQ(insumos[0].Unidad, "  UN");
    EXPECT_EQ(insumos[0].Cantidad, 2);
    EXPECT_EQ(insumos[1].Cantidad, 0.5);
    EXPECT_EQ(insumos[2].Codigo.trimmed(), "");
    EXPECT_TRUE(IdArticuloTieneInsumos("K1", insumos, true));
    EXPECT_EQ(insumos.size(), 1u);
    EXPECT_FALSE(IdArticuloTieneInsumos("A1", insumos, false));
}

// The key of a new internal voucher: the book's proposal, moved past one already in stock.
TEST_F(StockPrueba, ElComprobanteInternoSigueAlUltimoEnStock) {
    QString sucursal = "0001";
    QString letra = "X";
    int16_t talonario = 0;
    // The key is the four-digit point of sale, an eight-digit number and the letter; the book used
    // is written through the pointer.
    EXPECT_EQ(AsignarNumeroComprobante("PE", sucursal, letra, &talonario), "000100000001X");
    EXPECT_EQ(talonario, 1);
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, IdArticulo, Cantidad) VALUES ('  PE', "
        "'000100000001X', 1, 'A', 1)");
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, IdArticulo, Cantidad) VALUES ('  PE', "
        "'000100000007X', 1, 'A', 1)");
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, IdArticulo, Cantidad) VALUES ('  PE', "
        "'000200000050X', 1, 'A', 1)");
    // Stock holds PE numbers 1 and 7 in point of sale 0001 and 50 in 0002; only the same point of
    // sale and letter count, so 7 + 1 gives 8. The book pointer can be left out.
    EXPECT_EQ(AsignarNumeroComprobante("PE", sucursal, letra), "000100000008X");
}

// Deposit 1 holds 10 - 2 of lot L1 and 5 of L2 in the default unit plus 3 in CJ without a lot;
// deposit 2 holds 7. L1 and L2 carry P-01 and P-02.
class Saldos : public StockPrueba {
  protected:
    void SetUp() override {
        StockPrueba::SetUp();
        PoneStock("A1", "1", "10", "L1", "", "P-01");
        PoneStock("A1", "1", "5", "L2", "", "P-02");
        PoneStock("A1", "1", "-2", "L1", "", "P-01");
        PoneStock("A1", "2", "7");
        PoneStock("A1", "1", "3", "", "", "", "CJ");
    }
};

TEST_F(Saldos, ElSaldoDeUnaUnidadYDeposito) {
    double saldo = -1;
    // Deposit 1 in UN is 10 + 5 - 2 = 13; with no deposit, deposit 2's 7 is added for 20; a
    // deposit with no rows gives 0.
    ControlStock("   1", "A1", "UN", saldo);
    EXPECT_EQ(saldo, 13);
    ControlStock("", "A1", "UN", saldo);  // every deposit
    EXPECT_EQ(saldo, 20);
    ControlStock("   3", "A1", "UN", saldo);
    EXPECT_EQ(saldo, 0);
    saldo = -1;
    // A blank article leaves the balance as it was.
    ControlStock("   1", " ", "UN", saldo);
    EXPECT_EQ(saldo, -1);
    // With this flag the unit given is ignored and the 3 in CJ join deposit 1's 13.
    gUsaStkStockUdKg = true;
    ControlStock("   1", "A1", "XX", saldo);  // the base-unit balance: every unit of the deposit
    EXPECT_EQ(saldo, 16);
}

TEST_F(Saldos, ObtieneStockSinLoteNiSerieTomaElDepositoYLaUnidadPorDefecto) {
    PoneCfg("DepositoDefault", "1");
    ClsCmnCptes cls;
    QString deposito = "Ignorar";
    QString unidad = "IGNORAR";
    // The marker Ignorar, in any letter case, stands for no filter. The deposit is replaced by the
    // configured default padded to four, the unit by the article's, and both are written back to
    // the caller.
    EXPECT_EQ(cls.ObtieneStock("A1", &deposito, "Ignorar", "ignorar", "Ignorar", &unidad), 13);
    EXPECT_EQ(deposito, "   1");
    EXPECT_EQ(unidad, "  UN");
    EXPECT_EQ(cls.ObtieneStock("A1"), 13);
}

TEST_F(Saldos, ObtieneStockPorLoteSeriePosicion) {
    Ejecuta(
        "UPDATE V_MA_ARTICULOS SET USALOTE = 1, USASERIE = 0 WHERE IDARTICULO = '                       A1'");
    ClsCmnCptes cls;
    QString deposito = "1";
    // L1 nets 10 - 2 = 8; L2 limited to position P-02 gives 5. A bare deposit code 1 is accepted.
    EXPECT_EQ(cls.ObtieneStock("A1", &deposito, "L1"), 8);
    EXPECT_EQ(cls.ObtieneStock("A1", &deposito, "L2", "Ignorar", "P-02"), 5);
    // An empty lot leaves the lot out, but keeps to the rows without a serial.
    EXPECT_EQ(cls.ObtieneStock("A1", &deposito, ""), 16);
    // With no deposit at all, deposit 2's 7 is added to the 16.
    EXPECT_EQ(cls.ObtieneStock("A1", nullptr, ""), 23);
    EXPECT_EQ(cls.ObtieneStockLOTE("A1", "1", "L1"), 8);
    // Only the CJ row has no lot, so an empty lot gives its 3; an unknown lot gives 0.
    EXPECT_EQ(cls.ObtieneStockLOTE("A1", "1", ""), 3);
    EXPECT_EQ(cls.ObtieneStockLOTE("A1", "1", "L9"), 0);
}

TEST_F(Saldos, ElSaldoEnUnaUnidadEquivalente) {
    PoneEquivalencia("A1", "UN", "KG", "2");
    ClsCmnCptes cls;
    QString base = "UN";
    double enBase = 0, enEquivalente = -1;
    // 13 in the base unit times the coefficient 2 gives 26 in KG.
    cls.ObtieneStockxEquiv("   1", "A1", base, "KG", enBase, enEquivalente);
    EXPECT_EQ(enBase, 13);
    EXPECT_EQ(enEquivalente, 26);
    // An empty target unit yields 0 in the equivalent.
    cls.ObtieneStockxEquiv("   1", "A1", base, "", enBase, enEquivalente);
    EXPECT_EQ(enEquivalente, 0);
}

}  // namespace
