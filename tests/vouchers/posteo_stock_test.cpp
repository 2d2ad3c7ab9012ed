// Stock posting of a voucher grid: the text of its rows, the passes of a transfer, the sequence,
// the rows a grid line stands for, and what the engine stores when the text runs.
#include "StockPrueba.h"
#include "components/Dll_Display.h"
#include "outside/controls/FlexGrid.h"

#include <QTimer>

namespace {

using prueba::ComparaFilas;
using prueba::Esperada;
using prueba::FilasStock;
using prueba::Linea;
using prueba::Posteo;
using prueba::StockPrueba;

// Adds nothing to StockPrueba; it groups the posting tests.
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
    // The batch text is run as one transaction, as the save runs it.
    CorreEnTransaccion(p.SQLTemp);

    const prueba::Filas filas = LeeFilas(
        "SELECT TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, IdArticulo, Cantidad, Costo, "
        "CuentaProveedor, IdMotivoStock, Tc_Origen, IdComprobante_Origen, UNEGOCIO FROM V_MV_STOCK ORDER BY "
        "Secuencia");
    ASSERT_EQ(filas.size(), 2u);
    // Codes are stored right-justified to a fixed width: four characters for type, deposit, motive
    // and business unit, and twenty-five for the article.
    EXPECT_EQ(filas[0][0].ToText(), "  IR");
    EXPECT_EQ(filas[0][1].ToText(), "000100012345R");
    EXPECT_EQ(filas[0][2].ToInt64(), 1);
    EXPECT_EQ(filas[0][3].ToDouble(), 1);
    EXPECT_EQ(filas[0][4].ToText(), "   1");
    EXPECT_EQ(filas[0][5].ToText(), "                       A1");
    EXPECT_EQ(filas[0][6].ToDouble(), 12);
    // The cost comes from the grid's column 38.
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
    // Running the text also leaves the balance of A1 in deposit 1 at the 12 received.
    EXPECT_EQ(saldo[0][0].ToDouble(), 12);
}

TEST_F(PosteoStock, UnaFilaDeRecepcionEmpiezaComoLaEscribeElSistema) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {1, "YERBA MATE"}, {5, "UN"}, {7, "12"}}});
    Posteo p;
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    // The statements of the batch are separated by carriage returns, and the text starts with one,
    // so the first part is empty.
    const QStringList partes = p.SQLTemp.split(u'\r');
    ASSERT_EQ(partes.size(), 3) << p.SQLTemp.toStdString();  // "", the row, the (empty) entry
    EXPECT_TRUE(
        partes[1].startsWith("INSERT INTO V_MV_STOCK(TC,IdComprobante,IdComplemento,Secuencia,Fecha,"))
        << partes[1].toStdString();
    // The values start with the padded type, the voucher number, complement 1 and sequence 1.
    EXPECT_TRUE(partes[1].contains(") VALUES ('  IR','000100012345R',1,1,'10/12/26',"))
        << partes[1].toStdString();
    EXPECT_EQ(partes[2], "");
}

// The quoted, 25-character right-justified literal in which articles and lots are written.
QString L(const QString& lote) {
    return "'" + lote.rightJustified(25, u' ') + "'";
}

// Two passes: what leaves the origin, then the same entering the destination, numbered on.
TEST_F(PosteoStock, UnaTransferenciaSaleDelOrigenYEntraAlDestino) {
    controles::FlexGrid g("MsFlexGridStock");
    // A1 has no lots and posts one row. A2 has lots (column 20 "SI"), so it posts one row per lot
    // and none for the line itself.
    Grilla(g, {{{0, "A1"}, {5, "UN"}, {7, "4"}, {19, "NO"}, {20, "NO"}, {46, "NO"}, {61, "NO"}},
               {{0, "A2"},
                {5, "UN"},
                {7, "10"},
                {19, "NO"},
                {20, "SI"},
                {46, "NO"},
                {61, "NO"},
                {21, "|L1|L2|"},
                {22, "|4|6|"}}});
    Posteo p;
    p.tc = "TR";
    p.IdDeposito = "1";
    p.IdDepositoDestino = "2";
    p.IdMotivoStock = "";
    p.EsTransferencia = true;
    // The expected rows below do not check the origin type.
    p.TcOrigen = "OC";
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    const Esperada origen = {{"IdDeposito", "'   1'"}, {"IDDEPOSITO_DESTINO", "'   2'"}};
    const Esperada destino = {{"IdDeposito", "'   2'"}, {"IDDEPOSITO_DESTINO", "'   1'"}};
    auto con = [](Esperada e, const Esperada& mas) {
        e.insert(mas.begin(), mas.end());
        return e;
    };
    ComparaFilas(p.SQLTemp, {con(origen, {{"Secuencia", "1"}, {"IdArticulo", L("A1")}, {"Cantidad", "-4"}}),
                             con(origen, {{"Secuencia", "2"}, {"NroLote", L("L1")}, {"Cantidad", "-4"}}),
                             con(origen, {{"Secuencia", "3"}, {"NroLote", L("L2")}, {"Cantidad", "-6"}}),
                             con(destino, {{"Secuencia", "4"}, {"IdArticulo", L("A1")}, {"Cantidad", "4"}}),
                             con(destino, {{"Secuencia", "5"}, {"NroLote", L("L1")}, {"Cantidad", "4"}}),
                             con(destino, {{"Secuencia", "6"}, {"NroLote", L("L2")}, {"Cantidad", "6"}})});
    CorreEnTransaccion(p.SQLTemp);
    const prueba::Filas saldos = LeeFilas(
        "SELECT IDDEPOSITO, STOCK FROM STK_SALDOS_UNIDADES WHERE IDARTICULO = '                       A2' "
        "ORDER BY "
        "IDDEPOSITO");
    ASSERT_EQ(saldos.size(), 2u);
    // Running it moves A2's 10 units out of deposit 1, leaving -10, and into deposit 2.
    EXPECT_EQ(saldos[0][1].ToDouble(), -10);
    EXPECT_EQ(saldos[1][1].ToDouble(), 10);
}

TEST_F(PosteoStock, CadaFilaDelDestinoApuntaASuPropioOrigen) {
    controles::FlexGrid g("MsFlexGridStock");
    // No deposit argument is set; the expected rows take origins 3 and 4 from each line's column
    // 6.
    Grilla(g, {{{0, "A1"}, {6, "3"}, {7, "1"}}, {{0, "A2"}, {6, "4"}, {7, "1"}}});
    Posteo p;
    p.tc = "TR";
    p.IdDepositoDestino = "2";
    p.EsTransferencia = true;
    Posta(g, p);
    // Each destination row names as its counterpart the origin of its own line, not a single
    // deposit for the whole voucher.
    ComparaFilas(p.SQLTemp, {{{"IdDeposito", "'   3'"}, {"IDDEPOSITO_DESTINO", "'   2'"}},
                             {{"IdDeposito", "'   4'"}, {"IDDEPOSITO_DESTINO", "'   2'"}},
                             {{"IdDeposito", "'   2'"}, {"IDDEPOSITO_DESTINO", "'   3'"}},
                             {{"IdDeposito", "'   2'"}, {"IDDEPOSITO_DESTINO", "'   4'"}}});
}

TEST_F(PosteoStock, SoloLasLineasConArticuloYCantidadTomanSecuencia) {
    controles::FlexGrid g("MsFlexGridStock");
    // Skipped: a line with no article, a zero quantity with no measure, and a quantity that is not
    // a number. The zero-quantity line with a measure in column 63 is posted and takes sequence 2.
    Grilla(g, {{{0, "A1"}, {7, "2"}},
               {{0, ""}, {7, "5"}},
               {{0, "A2"}, {7, "0"}},
               {{0, "A2"}, {7, "0"}, {63, "3"}},
               {{0, "A1"}, {7, "abc"}}});
    Posteo p;
    Posta(g, p);
    ComparaFilas(p.SQLTemp,
                 {{{"Secuencia", "1"}, {"IdArticulo", L("A1")}, {"Cantidad", "2"}},
                  {{"Secuencia", "2"}, {"IdArticulo", L("A2")}, {"Cantidad", "0"}, {"CANT_BL", "3"}}});

    // Another movement of the same voucher numbers its rows from 1 too; a fixed start numbers on.
    Posteo segundo;
    // A different complement starts its own numbering at 1.
    segundo.IdComplemento = "2";
    Posta(g, segundo);
    ComparaFilas(segundo.SQLTemp, {{{"IdComplemento", "2"}, {"Secuencia", "1"}}, {{"Secuencia", "2"}}});
    Posteo fija;
    // A fixed start continues after it: 10 gives 11 and 12.
    fija.SecuenciaFija = 10;
    Posta(g, fija);
    ComparaFilas(fija.SQLTemp, {{{"Secuencia", "11"}}, {{"Secuencia", "12"}}});
    // A purchase voucher's rows have no complement.
    Posteo compra;
    // The three-letter type is right-justified to four characters, and its rows leave
    // IdComplemento out.
    compra.tc = "RMC";
    Posta(g, compra);
    ComparaFilas(compra.SQLTemp,
                 {{{"TC", "' RMC'"}, {"IdComplemento", "<falta>"}}, {{"IdComplemento", "<falta>"}}});
}

TEST_F(PosteoStock, UnaGrillaSinLineasSoloAgregaElAsiento) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {});
    Posteo p;
    Posta(g, p);
    EXPECT_FALSE(p.HayError);
    // Only the carriage return that opens the batch, followed by an empty accounting entry.
    EXPECT_EQ(p.SQLTemp, "\r");
}

struct CasoRechazo {
    const char* nombre;
    // Changes the arguments, the grid or the globals so that the posting must refuse.
    std::function<void(Posteo&, controles::FlexGrid&)> prepara;
    QString mensaje;
    QString titulo;
};

void PrintTo(const CasoRechazo& c, std::ostream* os) {
    *os << c.nombre;
}

class Rechazos : public StockPrueba, public ::testing::WithParamInterface<CasoRechazo> {};

// A posting that cannot be made tells why and leaves the caller's batch as it was.
TEST_P(Rechazos, AvisaYNoDejaNadaEnElLote) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {6, "1"}, {7, "1"}}, {{0, "A2"}, {7, "1"}}});
    Posteo p;
    p.SQLTemp = "antes";
    GetParam().prepara(p, g);
    // Registered before posting, so the expected message is answered when the posting shows it.
    Operador().EsperaMensaje(GetParam().mensaje, 1, GetParam().titulo);
    Posta(g, p);
    EXPECT_TRUE(p.HayError);
    EXPECT_EQ(p.SQLTemp, "antes");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Rechazos,
    ::testing::Values(
        CasoRechazo{
            "sin_unidad_de_negocio", [](Posteo&, controles::FlexGrid&) { gUNegocio = "  "; },
            "ERROR EN ASIGNACION DE UNIDAD DE NEGOCIO\r\nVerifique si el usuario tiene asignado una unidad "
            "de negocio",
            "Atencion!"},
        CasoRechazo{"sin_deposito_ni_deposito_por_defecto",
                    [](Posteo& p, controles::FlexGrid&) { p.IdDeposito = " "; },
                    "No se indicó el depósito del movimiento y no está configurado el depósito por defecto "
                    "(DepositoDefault).",
                    "Atencion!"},
        CasoRechazo{"deposito_de_la_grilla_en_blanco",
                    [](Posteo& p, controles::FlexGrid&) { p.IdDeposito = "eldelgrid"; },
                    "La línea 2 (artículo A2) no tiene depósito.", "Atencion!"},
        CasoRechazo{"tipo_desconocido", [](Posteo& p, controles::FlexGrid&) { p.tc = "QQ"; },
                    "El Tipo de Comprobante informado no existe en la tabla de comprobantes",
                    "Aviso al operador!!!"}));

TEST_F(PosteoStock, LosArgumentosSeVuelvenLiteralesYLaGrillaLosCompleta) {
    PoneCfg("DepositoDefault", "3");
    PoneCfg("MotivoStockDefault", "8");
    controles::FlexGrid g("MSFlexGridDif");
    // Column 34 holds the origin as a four-character type followed by the voucher number, and
    // column 86 holds the line's motive.
    Grilla(g,
           {{{0, "A1"}, {7, "1"}, {34, "  RM000200000077R"}, {86, "6"}}, {{0, "A2"}, {7, "1"}, {86, "7"}}});
    Posteo p;
    p.IdDeposito = "";
    p.IdMotivoStock = " ";
    // Empty origin arguments give NULL origin columns.
    p.TcOrigen = "";
    p.ComprobanteOrigen = "";
    // The quote is dropped from the cash box, which is written as "'   7'", and the global itself
    // is left as "7".
    gCaja = "7'";
    Posta(g, p);
    ComparaFilas(p.SQLTemp, {{{"IdDeposito", "'   3'"},
                              {"IdMotivoStock", "'   8'"},
                              {"Tc_Origen", "NULL"},
                              {"IdComprobante_Origen", "NULL"},
                              {"IdCaja", "'   7'"}},
                             {{"IdDeposito", "'   3'"}, {"IdMotivoStock", "'   8'"}}});
    // The deposit argument is rewritten in place into the SQL literal it stood for.
    EXPECT_EQ(p.IdDeposito, "'   3'");
    EXPECT_EQ(gCaja, "7");

    Posteo grilla;
    // "ELDELGRID" takes motive and origin from each line's columns 86 and 34. A line without
    // column 34 gives empty literals.
    grilla.IdMotivoStock = "ELDELGRID";
    grilla.TcOrigen = "ELDELGRID";
    grilla.ComprobanteOrigen = "ELDELGRID";
    // An empty cash box leaves IdCaja out, and a business unit of "Null" is written as NULL.
    gCaja = "";
    gUNegocio = "Null";
    Posta(g, grilla);
    ComparaFilas(grilla.SQLTemp,
                 {{{"IdMotivoStock", "'   6'"},
                   {"Tc_Origen", "'RM'"},
                   {"IdComprobante_Origen", "'000200000077R'"},
                   {"IdCaja", "<falta>"},
                   {"UNEGOCIO", "NULL"}},
                  {{"IdMotivoStock", "'   7'"}, {"Tc_Origen", "''"}, {"IdComprobante_Origen", "''"}}});
    // After the posting the arguments hold the last line's values, padded but not quoted.
    EXPECT_EQ(grilla.IdMotivoStock, "   7");
    EXPECT_EQ(grilla.TcOrigen, "");
    CorreEnTransaccion(grilla.SQLTemp);
}

// The reception date of the order goes into the batch: nothing is written before the save runs.
TEST_F(PosteoStock, LaFechaDeRecepcionDeLaOrdenVaEnElLote) {
    Ejecuta("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('  OC', '000100000005X')");
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {7, "1"}}});
    Posteo p;
    p.tc = "FCC";
    p.TcOrigen = "OC";
    p.ComprobanteOrigen = "000100000005X";
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    // The reception date update goes into the batch text, to run with the stock rows.
    ASSERT_TRUE(p.SQLTemp.contains("UPDATE c_mv_cpte set FechaRecepcion='10/12/26'"))
        << p.SQLTemp.toStdString();
    EXPECT_TRUE(LeeFilas("SELECT FechaRecepcion FROM C_MV_CPTE")[0][0].IsNull());
    CorreEnTransaccion(p.SQLTemp);
    EXPECT_EQ(LeeFilas("SELECT FechaRecepcion FROM C_MV_CPTE")[0][0].ToDate().date(), QDate(2026, 12, 10));

    // With IR_Oblig set to "SI", the posting adds no reception date update.
    PoneCfg("IR_Oblig", "SI");
    Posteo obligatoria = p;
    obligatoria.SQLTemp.clear();
    obligatoria.TcOrigen = "OC";
    obligatoria.ComprobanteOrigen = "000100000005X";
    Posta(g, obligatoria);
    EXPECT_FALSE(obligatoria.SQLTemp.contains("FechaRecepcion"));
}

// Two saves that take the automatic lot before either runs end with different lots.
TEST_F(PosteoStock, ElLoteAutomaticoSeTomaDentroDeLaTransaccion) {
    // With automatic lots on, each posting proposes the next lot in LoteFijo, here 42 for both.
    PoneCfg("AsignacionAutomaticaDeLoteING", "SI");
    PoneStock("A1", "1", "5", "41");
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {7, "2"}}, {{0, "A2"}, {7, "3"}}});
    Posteo uno;
    Posteo dos;
    // A second voucher number, so the rows of both postings can be stored side by side.
    dos.SucNroLetra = "000100012346R";
    Posta(g, uno);
    Posta(g, dos);
    EXPECT_EQ(uno.LoteFijo, "42");
    EXPECT_EQ(dos.LoteFijo, "42");
    CorreEnTransaccion(uno.SQLTemp);
    CorreEnTransaccion(dos.SQLTemp);
    const prueba::Filas lotes = LeeFilas(
        "SELECT IdComprobante, NroLote FROM V_MV_STOCK WHERE TC = '  IR' ORDER BY IdComprobante, Secuencia");
    ASSERT_EQ(lotes.size(), 4u);
    EXPECT_EQ(lotes[0][1].ToText(), QString("42").rightJustified(25));
    EXPECT_EQ(lotes[1][1].ToText(), QString("42").rightJustified(25));
    // Running the second text takes the lot again inside its own transaction, so its rows get 43
    // rather than the 42 it proposed.
    EXPECT_EQ(lotes[2][1].ToText(), QString("43").rightJustified(25));
    EXPECT_EQ(lotes[3][1].ToText(), QString("43").rightJustified(25));
}

// Run row by row, a failing row stops the posting with the server's message.
TEST_F(PosteoStock, EnModoInmediatoUnaFilaQueFallaDetieneElPosteo) {
    controles::FlexGrid g("MsFlexGridStock");
    // The second line's 20-character position does not fit IdPosicion, so the server refuses its
    // row.
    Grilla(g, {{{0, "A1"}, {7, "1"}}, {{0, "A2"}, {4, QString(20, u'P')}, {7, "1"}}, {{0, "A1"}, {7, "3"}}});
    Operador().EsperaMensajeQueContiene("IdPosicion", 1, "Aviso al operador");
    Posteo p;
    // Each row runs as it is built instead of being collected into SQLTemp, which stays empty.
    p.GeneraSentenciaSQL = false;
    Posta(g, p);
    EXPECT_TRUE(p.HayError);
    EXPECT_EQ(p.SQLTemp, "");
    const prueba::Filas filas = LeeFilas("SELECT IdArticulo FROM V_MV_STOCK");
    // The first line's row was already stored before the failure, and the third line never ran.
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].ToText().trimmed(), "A1");
}

// A database read that fails stops the posting unless the operator retries it; going on past it
// would post half a voucher.
TEST_F(PosteoStock, UnaLecturaQueFallaSoloSigueSiSeReintenta) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {7, "1"}}});
    // The read of this table now fails, so the posting shows the error and waits for the
    // operator's choice.
    Ejecuta("DROP TABLE V_MA_INSUMOS");
    Operador()
        .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbIgnore)
        .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbIgnore);
    Posteo p;
    p.SQLTemp = "antes";
    Posta(g, p);
    EXPECT_TRUE(p.HayError);
    EXPECT_EQ(p.SQLTemp, "antes");

    // Made again while the operator reads the message, the read goes through on Retry.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbRetry).Haciendo([] {
        Ejecuta(
            "CREATE TABLE V_MA_INSUMOS (IDARTICULO varchar(25) NOT NULL, IdArticuloInsumo varchar(25) NOT "
            "NULL, IdUnidadInsumo varchar(4) NULL, Cantidad decimal(18,4) NOT NULL)");
    });
    Posteo reintento;
    Posta(g, reintento);
    EXPECT_FALSE(reintento.HayError);
    EXPECT_EQ(FilasStock(reintento.SQLTemp).size(), 1u);
}

// The accounting entry of the movement, run with its rows: a reception from delivery notes values
// its lines at cost (the article's when the line has none) and balances on the transfers' motive.
class AsientoDelPosteo : public StockPrueba {
  protected:
    void SetUp() override {
        StockPrueba::SetUp();
        // Accounting entries for stock are turned on, and motive 5 balances the transfers.
        PoneCfg("AsientosXStock", "SI");
        PoneCfg("MotivoStockTransferencias", "5");
        Ejecuta(
            "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   6', "
            "'MERMAS', '5.1.6')");
        Ejecuta("INSERT INTO MA_SUBDIARIOS (CODIGO, Descripcion) VALUES ('ST', 'Stock')");
        // Vouchers of type IR go to subdiary ST.
        Ejecuta("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('  IR', 'ST')");
        // Every article's account becomes 1.1.4, the debit side of the entries below.
        Ejecuta("UPDATE V_MA_ARTICULOS SET cuentacontableC = '1.1.4'");
        gPeriodo = 2026;
        gUsuarioLogeado = "jperez";
    }
    // Counter account and side of every stored line, by entry and sequence, with its amount.
    static prueba::Filas Lineas() {
        return LeeFilas(
            "SELECT [Numero Asiento], Secuencia, Cuenta, [DEBE-HABER], Importe FROM MV_ASIENTOS ORDER BY "
            "[Numero Asiento], Secuencia");
    }
};

TEST_F(AsientoDelPosteo, LaRecepcionDeRemitosSeValuaAlCostoYBalanceaEnElMotivo) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {7, "2"}, {38, "3"}}, {{0, "A2"}, {7, "4"}}});
    Posteo p;
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    CorreEnTransaccion(p.SQLTemp);
    const prueba::Filas lineas = Lineas();
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0][2].ToText(), "1.1.5");  // the motive's account, credited
    EXPECT_EQ(lineas[0][3].ToText(), "H");
    EXPECT_EQ(lineas[0][4].ToDouble(), 24);  // 2 x 3 and 4 x the article's cost 4.5
    EXPECT_EQ(lineas[1][2].ToText(), "1.1.4");
    EXPECT_EQ(lineas[1][3].ToText(), "D");
    // The debit mirrors the credit line, so the entry balances at 24.
    EXPECT_EQ(lineas[1][4].ToDouble(), 24);
}

TEST_F(AsientoDelPosteo, LasDiferenciasDeCadaMotivoBalanceanEnSuPropiaCuenta) {
    controles::FlexGrid g("MSFlexGridDif");
    // Motive 5 covers lines one and three, and motive 6 covers line two.
    Grilla(g, {{{0, "A1"}, {6, "2"}, {7, "1"}, {38, "10"}, {86, "5"}},
               {{0, "A2"}, {6, "2"}, {7, "2"}, {38, "1"}, {86, "6"}},
               {{0, "A1"}, {6, "2"}, {7, "1"}, {38, "10"}, {86, "5"}}});
    Posteo p;
    p.IdDeposito = "ELDELGRID";
    p.IdMotivoStock = "ELDELGRID";
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    CorreEnTransaccion(p.SQLTemp);
    const prueba::Filas lineas = Lineas();
    ASSERT_EQ(lineas.size(), 4u);
    EXPECT_EQ(lineas[0][2].ToText(), "1.1.5");
    // Motive 5's lines come to 1 × 10 + 1 × 10 = 20 and balance on 1.1.5.
    EXPECT_EQ(lineas[0][4].ToDouble(), 20);
    EXPECT_EQ(lineas[2][2].ToText(), "5.1.6");
    // Motive 6's line comes to 2 × 1 = 2 and balances on its own account, 5.1.6.
    EXPECT_EQ(lineas[2][4].ToDouble(), 2);
    // Each motive gets its own entry number.
    EXPECT_NE(lineas[0][0].ToInt64(), lineas[2][0].ToInt64());
}

// A production order: what it produces comes in (column 28 "-1"), what it consumes goes out, numbered
// after the rows it already has; once consumed (an SPNL movement names it), nothing goes back.
TEST_F(PosteoStock, UnaOrdenDeProduccionEntraLoProducidoYSacaLoConsumido) {
    // Makes type OP a stock voucher for this test.
    PoneTipo("OP", "STOCK");
    // A row already stored for this order, at sequence 4.
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Cantidad) VALUES "
        "('  OP', '000100000009X', 1, 4, 'X', 1)");
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {7, "2"}, {28, "-1"}}, {{0, "A2"}, {7, "3"}}});
    Posteo p;
    p.tc = "OP";
    p.SucNroLetra = "000100000009X";
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    ComparaFilas(
        p.SQLTemp,
        {{{"IdArticulo", L("A1")}, {"Secuencia", "6"}, {"Cantidad", "2"}, {"IdDeposito", "'   1'"}},
         {{"IdArticulo", L("A2")}, {"Secuencia", "7"}, {"Cantidad", "-3"}, {"IdDeposito", "'   1'"}}});
    CorreEnTransaccion(p.SQLTemp);

    // A movement of type SPNL that names the order as its origin, which marks the order as
    // consumed.
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, IdArticulo, Cantidad, Tc_Origen, "
        "IdComprobante_Origen) VALUES ('SPNL', '000100000001X', 1, 'X', 1, 'OP', '000100000009X')");
    Grilla(g, {{{0, "A1"}, {7, "-2"}, {28, "-1"}}, {{0, "A2"}, {7, "5"}, {28, "-1"}}});
    Posteo consumida;
    consumida.tc = "OP";
    consumida.SucNroLetra = "000100000009X";
    Posta(g, consumida);
    // After consumption only A2's 5 is posted, as a positive quantity at sequence 9. A1's negative
    // produced quantity gives no row.
    ComparaFilas(consumida.SQLTemp, {{{"IdArticulo", L("A2")}, {"Cantidad", "5"}, {"Secuencia", "9"}}});
}

// The board is the posting's own only when the caller asks for it; a caller's board stays up.
TEST_F(PosteoStock, ElCartelSoloSiElLlamadorLoPide) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {1, "YERBA MATE"}, {7, "1"}}});
    // A board opened by the caller before the posting.
    gDisplay->CartelInicio("Grabando IR", 0);
    Posteo sinCartel;
    Posta(g, sinCartel);
    // Without MuestraCartel the posting neither closes nor replaces the caller's board.
    ASSERT_NE(gDisplay->Ventana(), nullptr);
    EXPECT_TRUE(gDisplay->Ventana()->isVisible());
    gDisplay->CartelCerrar();

    // The board as the posting shows it, taken while it writes the row.
    bool capturado = false;
    // A zero-delay timer fires once the event loop runs, which happens during the posting, and it
    // captures the board only if one is up.
    QTimer::singleShot(0, [&] {
        if (!gDisplay->Ventana()) return;
        prueba::GuardaCaptura(*gDisplay->Ventana(), "posteo_stock_cartel");
        capturado = true;
    });
    Posteo conCartel;
    conCartel.MuestraCartel = true;
    Posta(g, conCartel);
    // The capture proves the posting opened its own board while it worked.
    EXPECT_TRUE(capturado);
    EXPECT_FALSE(conCartel.HayError);
    // The posting closes the board it opened itself.
    EXPECT_EQ(gDisplay->Ventana(), nullptr);
}

}  // namespace
