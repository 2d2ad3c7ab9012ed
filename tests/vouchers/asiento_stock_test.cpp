// The accounting entry of a stock movement: which movements get one, its lines and sides, the
// exact text of a line, and what a save's batch leaves in MV_ASIENTOS.
#include "NumeracionPrueba.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ast.h"

#include <map>

namespace {

using prueba::Filas;
using prueba::Libro;
using prueba::NumeracionPrueba;

// A grid line: code, quantity (column 7), unit cost (column 38) and price without VAT (column 17).
QStringList Fila(const QString& codigo, const QString& cantidad, const QString& costo,
                 const QString& precio = "") {
    QStringList f;
    // Thirty-nine empty cells, so index 38, the highest one written, exists; every column not set
    // below stays an empty string, the price included when it is not given.
    for (int i = 0; i < 39; ++i) f << QString();
    f[0] = codigo;
    f[7] = cantidad;
    f[17] = precio;
    f[38] = costo;
    return f;
}

class AsientoStock : public NumeracionPrueba {
  protected:
    void SetUp() override {
        NumeracionPrueba::SetUp();
        Ejecuta(
            "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   3', "
            "'Transferencias', '1.1.05.001')");
        // Motive 7's account carries blanks on both sides and its description a doubled quote;
        // ComillasEnLosTextosQuedanEnElValor expects the account back without the blanks and the
        // description with one plain quote.
        Ejecuta(
            "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   7', "
            "'Remitos de o''brien', ' 1.1.05.007 ')");
        // Motive 9 has an account of blanks only;
        // MotivoSinCuentaOComprobanteSinAsientosNoDanLineas configures it for loans and expects no
        // lines from it.
        Ejecuta(
            "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   9', 'Sin "
            "cuenta', '  ')");
        // Entries for stock are switched on, and motives 3 and 7 become the ones for transfers and
        // for delivery notes; the LadosDelAsiento cases show which movements take which.
        PoneCfg("AsientosXStock", "si");
        PoneCfg("MotivoStockTransferencias", "3");
        PoneCfg("MotivoStockRemito", "7");
        Ejecuta("INSERT INTO MA_SUBDIARIOS (CODIGO, Descripcion) VALUES ('ST', 'Stock')");
        Ejecuta("INSERT INTO MA_SUBDIARIOS (CODIGO, Descripcion) VALUES ('CM', 'Costo')");
        // Every voucher type is stored right-justified to four characters; only CMV goes to
        // register CM and the rest to ST, which is the Tipo_Reg the entries read back.
        for (const char* tc : {"  IR", "  TR", "  RM", " CMV", " AJP"})
            Ejecuta(QString("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('%1', '%2')")
                        .arg(tc, QString(tc) == " CMV" ? "CM" : "ST"));
        // A1 and A2 share an account, so their amounts end up summed on one line; A4 has no
        // account and the grids expect no line from it.
        Articulo("A1", "1.1.04.001");
        Articulo("A2", "1.1.04.001");
        Articulo("A3", "1.1.04.002");
        Articulo("A4", "NULL");
        // These globals reach the entry: the user as USUARIO_LOGEADO, the business unit as
        // Unegocio, the cash box blank-padded to four as IdCajas, and the period as PERIODO.
        gUsuarioLogeado = "jperez";
        gUNegocio = "   1";
        gCaja = "1";
        gPeriodo = 2026;
    }

    // Pads the code on the left to 25 characters, the form the article rows are stored in, while
    // the grid rows keep the bare code.
    static QString R25(const QString& codigo) { return codigo.rightJustified(25); }
    static void Articulo(const QString& codigo, const QString& cuenta) {
        Ejecuta(QString("INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, cuentacontableC) VALUES ('%1', "
                        "'Articulo', %2)")
                    .arg(R25(codigo), Q(cuenta)));
    }

    // The entry of a reception of delivery notes into the normal grid, as stock posting asks it.
    QString Asiento(controles::FlexGrid& grilla, int16_t tipoMov = 4, QString tc = "IR",
                    int16_t* secuencia = nullptr) {
        QString motivo = "3";
        QString suc = "0001", nro = "00000125", letra = "X";
        bool debito = false;
        int16_t sec = 1;
        // Motive, voucher fields and debito go as variables because the call can rewrite them, as
        // the cost-of-sales case reads back; row 0 takes the whole grid, and without a secuencia
        // pointer the count lands in a local that is dropped.
        return c().GeneraAsientoStock(grilla, motivo, tc, suc, nro, letra, "10/12/26", debito, tipoMov, 0,
                                      secuencia ? secuencia : &sec);
    }

    // Created on first use and kept for the rest of the test, so every call in one test goes
    // through the same instance.
    ClsCmnCptes& c() {
        if (!clase_) clase_ = std::make_unique<ClsCmnCptes>();
        return *clase_;
    }

    // Account, side and amount of every stored line, by sequence.
    static Filas Lineas() {
        return LeeFilas(
            "SELECT Secuencia, Cuenta, [DEBE-HABER], Importe, [Numero Asiento] FROM MV_ASIENTOS "
            "ORDER BY [Numero Asiento], Secuencia");
    }
    // Debits minus credits of the stored lines.
    static double Saldo() {
        double saldo = 0;
        // A debit adds its amount and any other side subtracts it, so a balanced entry gives 0.
        for (const auto& f : Lineas()) saldo += (f[2].ToText() == "D" ? 1 : -1) * f[3].ToDouble();
        return saldo;
    }

  private:
    std::unique_ptr<ClsCmnCptes> clase_;
};

TEST_F(AsientoStock, UnaLineaDelMotivoYUnaPorCuentaConLaSumaDeSusArticulos) {
    controles::FlexGrid grilla("MsFlexGridStock");
    Llena(grilla, 101,
          {Fila("A1", "2", "10.5"), Fila("A2", "1", "4"), Fila("A1", "1", "10.5"), Fila("A3", "3", "2"),
           Fila("A4", "1", "100")});
    int16_t secuencia = 1;
    const QString texto = Asiento(grilla, 4, "IR", &secuencia);
    EXPECT_TRUE(texto.startsWith("\r\nINSERT INTO MV_ASIENTOS ("));
    // Three lines took sequences 1 to 3, so the pointer comes back at the next free one.
    EXPECT_EQ(secuencia, 4);

    // Only the first line works out the entry number, when the batch runs: one past the highest in
    // MV_ASIENTOS for month, register and period, or, when the cost-centre lines already use that
    // number, one past their highest.
    const QString numero =
        "(CASE WHEN EXISTS (SELECT * FROM MV_ASIENTOSCCOSTO WHERE MES_OPERATIVO = 12 AND TIPO_REG = 'ST' AND "
        "PERIODO = 2026 AND [NUMERO ASIENTO] = (SELECT ISNULL(MAX([NUMERO ASIENTO]), 0) + 1 FROM MV_ASIENTOS "
        "WHERE "
        "MES_OPERATIVO = 12 AND TIPO_REG = 'ST' AND PERIODO = 2026)) THEN (SELECT MAX([NUMERO ASIENTO]) + 1 "
        "FROM "
        "MV_ASIENTOSCCOSTO WHERE MES_OPERATIVO = 12 AND TIPO_REG = 'ST' AND PERIODO = 2026) ELSE (SELECT "
        "ISNULL(MAX([NUMERO ASIENTO]), 0) + 1 FROM MV_ASIENTOS WHERE MES_OPERATIVO = 12 AND TIPO_REG = 'ST' "
        "AND "
        "PERIODO = 2026) END)";
    // One statement per line of the entry, each led by a CRLF.
    const QStringList sentencias = texto.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(sentencias.size(), 3);
    // The motive's line goes to the credit side with the total, takes the motive's description as
    // Detalle, and repeats the total, the motive's account and the motive in its CAB columns.
    EXPECT_EQ(
        sentencias[0],
        "INSERT INTO MV_ASIENTOS (Cuenta,Secuencia,Mes_Operativo,[Numero "
        "Asiento],Fecha,FechaSubDiario,Detalle,"
        "TC,SUCURSAL,NUMERO,LETRA,PERIODO,Tipo_Reg,[DEBE-HABER],FechaHora_Grabacion,USUARIO_LOGEADO,Importe,"
        "Moneda,Cotizacion,CABImporte,CABCuenta,CABNombre,Unegocio,IdCajas) VALUES ('1.1.05.001','1','12'," +
            numero +
            ",'10/12/26','10/12/26','Transferencias','  IR','0001','00000125','X','2026','ST','H',"
            "'10/12/2026 15:04:09','jperez',41.5,'   1',1,41.5,'1.1.05.001','3','   1','   1')");
    // Later lines do not repeat the calculation: they take the highest entry number already stored
    // for this voucher, which is the one the first line just got.
    EXPECT_TRUE(
        sentencias[1].contains("VALUES ('1.1.04.001','2','12',(SELECT MAX([NUMERO ASIENTO]) FROM MV_ASIENTOS "
                               "WHERE MES_OPERATIVO = 12 AND TIPO_REG = 'ST' AND PERIODO = 2026 AND TC = "
                               "'  IR' AND SUCURSAL = '0001' AND NUMERO = '00000125' AND LETRA = 'X'),"))
        << sentencias[1].toStdString();

    // A result of 0 means the whole batch ran.
    ASSERT_EQ(GrabaLote(texto), 0);
    const Filas lineas = Lineas();
    ASSERT_EQ(lineas.size(), 3u);
    // Columns: sequence, account, side, amount and entry number.
    const std::vector<std::vector<QString>> esperadas = {{"1", "1.1.05.001", "H", "41.5", "1"},
                                                         {"2", "1.1.04.001", "D", "35.5", "1"},
                                                         {"3", "1.1.04.002", "D", "6", "1"}};
    for (size_t i = 0; i < esperadas.size(); ++i)
        for (size_t j = 0; j < esperadas[i].size(); ++j)
            EXPECT_EQ(lineas[i][j].ToText(), esperadas[i][j]) << "line " << i << " column " << j;
    // Only the motive's line is read back, with its header columns as written and TC_ORIGEN left
    // empty.
    const Filas cabecera = LeeFilas(
        "SELECT TC, SUCURSAL, NUMERO, LETRA, Mes_Operativo, PERIODO, Tipo_Reg, Fecha, FechaHora_Grabacion, "
        "Moneda, "
        "Cotizacion, CABImporte, CABCuenta, CABNombre, Unegocio, IdCajas, USUARIO_LOGEADO, TC_ORIGEN FROM "
        "MV_ASIENTOS "
        "WHERE Secuencia = 1");
    const QStringList valores = {
        "  IR", "0001", "00000125", "X",          "12", "2026", "ST",   "10/12/2026", "10/12/2026 15:04:09",
        "   1", "1",    "41.5",     "1.1.05.001", "3",  "   1", "   1", "jperez",     ""};
    for (int i = 0; i < valores.size(); ++i) EXPECT_EQ(cabecera[0][i].ToText(), valores[i]) << "column " << i;
}

struct CasoLados {
    const char* nombre;
    // Grid name: the two differences cases show that any letter case of the differences grid's
    // name counts as that grid.
    const char* grilla;
    int16_t tipoMov;
    const char* tc;
    const char* ladoMotivo;  // "" when the movement gets no entry
    const char* cuentaMotivo;
};

void PrintTo(const CasoLados& caso, std::ostream* os) {
    *os << caso.nombre;
}

class LadosDelAsiento : public AsientoStock, public ::testing::WithParamInterface<CasoLados> {};

TEST_P(LadosDelAsiento, ElMovimientoDecideMotivoYLado) {
    const CasoLados& caso = GetParam();
    PoneLibro({.tc = "TR", .letra = "X"});
    controles::FlexGrid grilla(caso.grilla);
    Llena(grilla, 101, {Fila("A1", "2", "5")});
    // The motive comes wrapped in quotes; the cases that use the motive passed still end on motive
    // 3's account.
    QString motivo = "'3'";
    QString tc = caso.tc, suc = "0001", nro = "00000010", letra = "X";
    // Starts true so the credit-side cases show the call writing false back: debito ends up
    // telling whether the motive's line is a debit.
    bool debito = true;
    int16_t secuencia = 1;
    const QString texto = c().GeneraAsientoStock(grilla, motivo, tc, suc, nro, letra, "05/03/26", debito,
                                                 caso.tipoMov, 0, &secuencia);
    // A movement without an entry gives an empty text and leaves the sequence where it was.
    if (QString(caso.ladoMotivo).isEmpty()) {
        EXPECT_EQ(texto, "");
        EXPECT_EQ(secuencia, 1);
        return;
    }
    ASSERT_EQ(GrabaLote(texto), 0) << texto.toStdString();
    const Filas lineas = Lineas();
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0][1].ToText(), caso.cuentaMotivo);
    EXPECT_EQ(lineas[0][2].ToText(), caso.ladoMotivo);
    // Article lines take the side opposite to the motive's line.
    EXPECT_EQ(lineas[1][2].ToText(), QString(caso.ladoMotivo) == "D" ? "H" : "D");
    EXPECT_EQ(debito, QString(caso.ladoMotivo) == "D");
    EXPECT_EQ(Saldo(), 0);
}

// Receptions (4, IR) and delivery notes (1, RM) swap side between the normal and the differences
// grid, and a delivery note takes motive 7's account only in the normal grid; FC with type 1, fcc
// with type 99 and a loan (2) with no loan motive configured give no entry.
INSTANTIATE_TEST_SUITE_P(
    Casos, LadosDelAsiento,
    ::testing::Values(
        // A reception of delivery notes takes the transfers' motive; its differences the one passed.
        CasoLados{"recepcion_de_remitos", "MsFlexGridStock", 4, "IR", "H", "1.1.05.001"},
        CasoLados{"sus_diferencias", "msflexgriddif", 4, "IR", "D", "1.1.05.001"},
        CasoLados{"remito", "MsFlexGridStock", 1, "RM", "D", "1.1.05.007"},
        CasoLados{"remito_en_diferencias", "MSFlexGridDif", 1, "RM", "H", "1.1.05.001"},
        CasoLados{"transferencia_sale_del_stock", "MsFlexGridStock", 0, "TR", "D", "1.1.05.001"},
        CasoLados{"ajuste_positivo", "MsFlexGridStock", 0, "AJP", "H", "1.1.05.001"},
        CasoLados{"factura_sin_costo", "MsFlexGridStock", 1, "FC", "", ""},
        CasoLados{"factura_de_compra", "MsFlexGridStock", 99, "fcc", "", ""},
        CasoLados{"comodato_sin_motivo_configurado", "MsFlexGridStock", 2, "RM", "", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(AsientoStock, MotivoSinCuentaOComprobanteSinAsientosNoDanLineas) {
    controles::FlexGrid grilla("MsFlexGridStock");
    Llena(grilla, 101, {Fila("A1", "1", "1")});
    // The motive configured for the movement has a blank account.
    PoneCfg("MotivoStockComodato", "9");
    int16_t secuencia = 5;
    // The blank account counts as none: no text, and the sequence stays at 5.
    EXPECT_EQ(Asiento(grilla, 2, "RM", &secuencia), "");
    EXPECT_EQ(secuencia, 5);
    // With the entries off, nothing at all.
    Ejecuta("UPDATE TA_CONFIGURACION SET Valor = 'S' WHERE Clave = 'AsientosXStock'");
    // A fresh instance is built after the change instead of reusing c().
    ClsCmnCptes apagado;
    QString motivo = "3", tc = "IR", suc = "0001", nro = "00000001", letra = "X";
    bool debito = false;
    EXPECT_EQ(
        apagado.GeneraAsientoStock(grilla, motivo, tc, suc, nro, letra, "10/12/26", debito, 4, 0, &secuencia),
        "");
    EXPECT_EQ(secuencia, 5);
}

TEST_F(AsientoStock, ImportesNegativosYNulosSiguenBalanceadosYSinHuecos) {
    Articulo("B1", "2.1.01");
    Articulo("B2", "2.1.02");
    controles::FlexGrid grilla("MsFlexGridStock");
    // A3's account sums to nothing; B1 sums to a negative amount larger than the rest.
    Llena(grilla, 101,
          {Fila("A1", "1", "10"), Fila("A3", "2", "3"), Fila("A3", "-2", "3"), Fila("B1", "-5", "4"),
           Fila("B2", "1", "0.5")});
    int16_t secuencia = 1;
    const QString texto = Asiento(grilla, 4, "IR", &secuencia);
    ASSERT_EQ(GrabaLote(texto), 0) << texto.toStdString();
    const Filas lineas = Lineas();
    // A3's account, summing to 0, gets no line.
    ASSERT_EQ(lineas.size(), 4u);
    // Total -9.5: the motive's line takes it positive on the accounts' side.
    const std::vector<std::vector<QString>> esperadas = {{"1", "1.1.05.001", "D", "9.5"},
                                                         {"2", "1.1.04.001", "D", "10"},
                                                         {"3", "2.1.01", "H", "20"},
                                                         {"4", "2.1.02", "D", "0.5"}};
    // B1's negative sum is written as 20 on the credit side, not as a negative debit.
    for (size_t i = 0; i < esperadas.size(); ++i)
        for (size_t j = 0; j < esperadas[i].size(); ++j)
            EXPECT_EQ(lineas[i][j].ToText(), esperadas[i][j]) << "line " << i << " column " << j;
    // Four lines numbered 1 to 4 with no gap where A3's account would have been, so the pointer
    // ends at 5.
    EXPECT_EQ(secuencia, 5);
    EXPECT_EQ(Saldo(), 0);
}

// A grid without rows stops before the lines: the sequence stays. Articles without an account
// give no line, yet the motive's line took its number: the sequence goes on past it.
TEST_F(AsientoStock, SinArticulosConCuentaOSinFilasNoHayAsiento) {
    controles::FlexGrid vacia("MsFlexGridStock");
    Llena(vacia, 101, {});
    int16_t secuencia = 3;
    EXPECT_EQ(Asiento(vacia, 4, "IR", &secuencia), "");
    EXPECT_EQ(secuencia, 3);
    controles::FlexGrid sinCuenta("MsFlexGridStock");
    // NOEXISTE has no article row at all and, like A4, gives no line.
    Llena(sinCuenta, 101, {Fila("A4", "1", "10"), Fila("NOEXISTE", "1", "10")});
    EXPECT_EQ(Asiento(sinCuenta, 4, "IR", &secuencia), "");
    EXPECT_EQ(secuencia, 4);
}

TEST_F(AsientoStock, UnComprobanteConAsientoOSinRegistroSeAvisaAlLlamador) {
    controles::FlexGrid grilla("MsFlexGridStock");
    Llena(grilla, 101, {Fila("A1", "1", "10")});
    // The first entry's batch runs, so its lines are stored when the same voucher is asked for
    // again.
    ASSERT_EQ(GrabaLote(Asiento(grilla)), 0);
    try {
        Asiento(grilla);
        FAIL() << "a second entry for the voucher";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrAsientoExistente);
        // The description names the stored entry as two-digit month and six-digit number.
        EXPECT_EQ(e.Err().Description, "El comprobante ya ha Sido Cargado. Asiento 12 - 000001");
    }
    // TR loses its register row, so an entry for it has no register to go to.
    Ejecuta("DELETE FROM MA_SUBDIARIOSCOMPROBANTES WHERE TC = '  TR'");
    PoneLibro({.tc = "TR"});
    try {
        Asiento(grilla, 4, "TR");
        FAIL() << "an entry without a register";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrSinTipoRegistro);
        EXPECT_EQ(e.Err().Description,
                  "No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                  "configuración "
                  "y vuelva a intentarlo");
    }
}

TEST_F(AsientoStock, LosAsientosDeUnLoteSeNumeranAlCorrerYSiguenALosYaGrabados) {
    // Entries 1 and 2 of December exist, the cost-centre lines already use 3 to 5, and another
    // register and another month have their own numbers.
    Ejecuta(
        "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Mes_Operativo, [Numero Asiento], PERIODO, "
        "Tipo_Reg) VALUES ('  RM', '0001', '00000001', 'X', 12, 2, 2026, 'ST')");
    // Register CM's entry 40 must not count in the ST numbering.
    Ejecuta(
        "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Mes_Operativo, [Numero Asiento], PERIODO, "
        "Tipo_Reg) VALUES ('  RM', '0001', '00000002', 'X', 12, 40, 2026, 'CM')");
    for (int n : {3, 4, 5})
        Ejecuta(
            QString(
                "INSERT INTO MV_ASIENTOSCCOSTO ([NUMERO ASIENTO], MES_OPERATIVO, TIPO_REG, PERIODO) VALUES "
                "(%1, 12, 'ST', 2026)")
                .arg(n));
    controles::FlexGrid notas("MsFlexGridStock");
    Llena(notas, 101, {Fila("A1", "1", "10"), Fila("A3", "1", "1")});
    controles::FlexGrid diferencias("MSFlexGridDif");
    Llena(diferencias, 101, {Fila("A2", "1", "7")});
    // One save: two delivery notes and their differences, all of one reception.
    const QString lote = Asiento(notas) + Asiento(notas) + Asiento(diferencias);
    ASSERT_EQ(GrabaLote(lote), 0) << lote.toStdString();
    std::map<int, int> lineasPorAsiento;
    for (const auto& f : LeeFilas("SELECT [Numero Asiento] FROM MV_ASIENTOS WHERE TC = '  IR'"))
        ++lineasPorAsiento[static_cast<int>(f[0].ToInt64())];
    // First entry: MV_ASIENTOS gives 2 + 1 = 3, which the cost-centre lines use, so it gets 5 + 1
    // = 6; the next two find 7 and 8 free. The notes give two accounts plus the motive, the
    // differences one plus the motive.
    EXPECT_EQ(lineasPorAsiento, (std::map<int, int>{{6, 3}, {7, 3}, {8, 2}}));
    // After the batch the next free ST number of the month is 9.
    EXPECT_EQ(ObtieneNroAsiento(12, 2026, "ST"), 9);
}

TEST_F(AsientoStock, FilaPorFilaLasLineasSeSumanAlAsientoDelComprobante) {
    controles::FlexGrid grilla("MsFlexGridStock");
    Llena(grilla, 101, {Fila("A1", "1", "10"), Fila("A2", "2", "1"), Fila("A3", "1", "4")});
    for (int32_t fila = 1; fila <= 3; ++fila) {
        QString motivo = "3", tc = "IR", suc = "0001", nro = "00000125", letra = "X";
        bool debito = false;
        int16_t secuencia = 1;
        // Type 0, one row per call and the sequence back at 1 each time; the later calls add their
        // amount to the lines the voucher already has instead of writing new ones.
        const QString texto = c().GeneraAsientoStock(grilla, motivo, tc, suc, nro, letra, "10/12/26", debito,
                                                     0, fila, &secuencia);
        ASSERT_EQ(GrabaLote(texto), 0) << texto.toStdString();
    }
    const Filas lineas = Lineas();
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0][3].ToText(), "16");  // the motive's line: 10 + 2 + 4
    EXPECT_EQ(lineas[1][3].ToText(), "12");  // A1 and A2 share their account
    EXPECT_EQ(lineas[2][3].ToText(), "4");
    // All three calls landed on entry 1.
    for (const auto& l : lineas) EXPECT_EQ(l[4].ToText(), "1");
    EXPECT_EQ(Saldo(), 0);
}

TEST_F(AsientoStock, CostoDeMercaderiaDeUnaVentaEsUnComprobanteCMVNuevo) {
    Ejecuta("INSERT INTO V_TA_MotivoVta (IdMotivoVta, Descripcion) VALUES ('   2', 'Ventas')");
    Ejecuta("INSERT INTO V_TA_Input_Ventas (IdMotivoVta, COSTO_MERCADERIA) VALUES ('   2', '5.1.01')");
    // Sales motive 2 has a cost-of-sales account; the CMV book's ultimo value is 41, the number
    // the new voucher gets.
    PoneLibro({.tc = "CMV", .letra = "X", .ultimo = "41"});
    // A blank cash box and a business unit of 'null' are stored as NULL.
    gCaja = " ";
    gUNegocio = "null";
    controles::FlexGrid grilla("MsFlexGridStock");
    Llena(grilla, 101, {Fila("A1", "3", "2")});
    QString motivo = "2", tc = "FC", suc = "0003", nro = "00000777", letra = "X";
    bool debito = false;
    int16_t secuencia = 1;
    const QString texto =
        c().GeneraAsientoStock(grilla, motivo, tc, suc, nro, letra, "10/12/26", debito, 99, 0, &secuencia);
    // The call turns the sale into a new CMV voucher: tc, branch, number and debito are written
    // back to the caller's variables.
    EXPECT_EQ(tc, "CMV");
    EXPECT_EQ(suc + nro + letra, "000100000041X");
    EXPECT_TRUE(debito);
    ASSERT_EQ(GrabaLote(texto), 0) << texto.toStdString();
    const Filas lineas = LeeFilas(
        "SELECT Cuenta, [DEBE-HABER], TC, NUMERO, TC_ORIGEN, CPTE_ORIGEN, Tipo_Reg, Detalle, Unegocio, "
        "IdCajas "
        "FROM MV_ASIENTOS ORDER BY Secuencia");
    ASSERT_EQ(lineas.size(), 2u);
    // The motive's line debits the cost-of-sales account under the CMV voucher in register CM,
    // keeps the sale as TC_ORIGEN and CPTE_ORIGEN, and takes the sales motive's description as
    // Detalle.
    const QStringList motivoLinea = {"5.1.01",        "D",  " CMV",   "00000041", "  FC",
                                     "000300000777X", "CM", "Ventas", "",         ""};
    for (int i = 0; i < motivoLinea.size(); ++i)
        EXPECT_EQ(lineas[0][i].ToText(), motivoLinea[i]) << "column " << i;
    // Null cells read as empty text, so IsNull tells them apart.
    EXPECT_TRUE(lineas[0][8].IsNull());
    EXPECT_TRUE(lineas[0][9].IsNull());
    EXPECT_EQ(lineas[1][1].ToText(), "H");

    // A sales motive without its cost-of-sales account is told to the operator.
    Ejecuta("UPDATE V_TA_Input_Ventas SET COSTO_MERCADERIA = NULL");
    Operador().EsperaMensaje(
        "No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta",
        operador::vbOK, "Aviso al Operador");
    // The first call rewrote tc to CMV, so it is put back to the sale's type.
    tc = "FC";
    EXPECT_EQ(
        c().GeneraAsientoStock(grilla, motivo, tc, suc, nro, letra, "10/12/26", debito, 99, 0, &secuencia),
        "");
}

TEST_F(AsientoStock, ComillasEnLosTextosQuedanEnElValor) {
    gUsuarioLogeado = "o'neil";
    controles::FlexGrid grilla("MsFlexGridStock");
    Llena(grilla, 101, {Fila("A1", "1", "10")});
    // A delivery note in the normal grid uses motive 7, whose description, like the user's name,
    // holds a quote.
    const QString texto = Asiento(grilla, 1, "RM");
    ASSERT_EQ(GrabaLote(texto), 0) << texto.toStdString();
    const Filas f =
        LeeFilas("SELECT Detalle, USUARIO_LOGEADO, CABCuenta FROM MV_ASIENTOS WHERE Secuencia = 1");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0].ToText(), "Remitos de o'brien");
    EXPECT_EQ(f[0][1].ToText(), "o'neil");
    EXPECT_EQ(f[0][2].ToText(), "1.1.05.007");
}

TEST_F(AsientoStock, UnaFechaQueNoEsFechaLlegaAlLlamador) {
    controles::FlexGrid grilla("MsFlexGridStock");
    Llena(grilla, 101, {Fila("A1", "1", "10")});
    QString motivo = "3", tc = "IR", suc = "0001", nro = "00000125", letra = "X";
    bool debito = false;
    // 'ayer' is no date; the error is thrown instead of turned into an empty result.
    EXPECT_THROW(c().GeneraAsientoStock(grilla, motivo, tc, suc, nro, letra, "ayer", debito, 4),
                 plataforma::RuntimeError);
}

}  // namespace
