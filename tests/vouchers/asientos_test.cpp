// Accounting entries of a voucher, the register of a voucher type and the next entry number.
#include "NumeracionPrueba.h"
#include "vouchers/ast.h"

namespace {

using prueba::NumeracionPrueba;

class Asientos : public NumeracionPrueba {
  protected:
    // Inserts one entry line: the type is right-justified to four characters, branch and letter
    // are fixed, and the register goes in quotes while month, entry and period go as numbers.
    static void Linea(const QString& tc, const QString& numero, int mes, int asiento,
                      const QString& cuenta = "1.1", const QString& tipoReg = "ST", int periodo = 2026) {
        Ejecuta(QString("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Cuenta, Mes_Operativo, "
                        "[Numero Asiento], "
                        "PERIODO, Tipo_Reg) VALUES ('%1', '0001', '%2', 'X', '%3', %4, %5, %6, '%7')")
                    .arg(tc.rightJustified(4), numero, cuenta)
                    .arg(mes)
                    .arg(asiento)
                    .arg(periodo)
                    .arg(tipoReg));
    }
    // Always month 3 of period 2026, the month the numbering cases ask for.
    static void LineaCentroDeCosto(int asiento, const QString& tipoReg = "ST") {
        Ejecuta(
            QString(
                "INSERT INTO MV_ASIENTOSCCOSTO ([NUMERO ASIENTO], MES_OPERATIVO, TIPO_REG, PERIODO) VALUES "
                "(%1, 3, '%2', 2026)")
                .arg(asiento)
                .arg(tipoReg));
    }
};

TEST_F(Asientos, ElAsientoDeUnComprobanteEsElDeSuPrimeraLinea) {
    Linea("IR", "00000125", 3, 42, "1.1");
    Linea("IR", "00000125", 4, 7, "2.2");
    QString asiento = "sin tocar";
    EXPECT_TRUE(ExisteAsientoComprobante("IR", "0001", "00000125", "X", asiento, "", true));
    // The entry shows as two-digit month and six-digit number; with no account given, the first
    // line, month 3, is taken.
    EXPECT_EQ(asiento, "03 - 000042");
    EXPECT_TRUE(ExisteAsientoComprobante("IR", "0001", "00000125", "X", asiento, "2.2", false));
    // Naming an account picks the line that has it.
    EXPECT_EQ(asiento, "04 - 000007");

    asiento = "sin tocar";
    // An account the voucher has no line for, or another voucher number, gives false.
    EXPECT_FALSE(ExisteAsientoComprobante("IR", "0001", "00000125", "X", asiento, "9.9", true));
    EXPECT_FALSE(ExisteAsientoComprobante("IR", "0001", "00000126", "X", asiento, "", true));
    // Purchase orders never have one, whatever the table holds.
    Linea("OC", "00000125", 3, 43);
    // Lower-case oc counts as a purchase order too, and the result string is not touched.
    EXPECT_FALSE(ExisteAsientoComprobante("oc", "0001", "00000125", "X", asiento, "", true));
    EXPECT_EQ(asiento, "sin tocar");
}

TEST_F(Asientos, ElRegistroDeUnTipoSoloSiExisteEnLosSubdiarios) {
    Ejecuta("INSERT INTO MA_SUBDIARIOS (CODIGO) VALUES ('ST')");
    Ejecuta("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('  IR', 'ST')");
    Ejecuta("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('  RM', 'ZZ')");
    Ejecuta("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('  TR', NULL)");
    // The type is trimmed and padded before the lookup; a register missing from MA_SUBDIARIOS, a
    // NULL one, or no row at all give four blanks.
    EXPECT_EQ(ObtieneTipoRegCont(" IR "), "ST");
    EXPECT_EQ(ObtieneTipoRegCont("RM"), "    ");
    EXPECT_EQ(ObtieneTipoRegCont("TR"), "    ");
    EXPECT_EQ(ObtieneTipoRegCont("VJ"), "    ");
}

struct CasoNumero {
    const char* nombre;
    std::vector<int> asientos;      // entries of March 2026, register ST
    std::vector<int> centrosCosto;  // cost-centre entries of the same
    const char* tipoReg;            // the register asked for
    long esperado;
};

void PrintTo(const CasoNumero& caso, std::ostream* os) {
    *os << caso.nombre;
}

class NumeroDeAsiento : public Asientos, public ::testing::WithParamInterface<CasoNumero> {};

// The number read now and the one the save's batch works out agree.
TEST_P(NumeroDeAsiento, SiguienteLibre) {
    const CasoNumero& caso = GetParam();
    for (int a : caso.asientos) Linea("RM", "00000001", 3, a);
    for (int a : caso.centrosCosto) LineaCentroDeCosto(a);
    // Other months, periods and registers number on their own.
    Linea("RM", "00000002", 4, 900);
    Linea("RM", "00000003", 3, 901, "1.1", "ST", 2025);
    Linea("RM", "00000004", 3, 902, "1.1", "CM");
    EXPECT_EQ(ObtieneNroAsiento(3, "2026", caso.tipoReg), caso.esperado);
    // The SQL form, run on its own, must give the same number.
    const prueba::Filas f = LeeFilas("SELECT " + NroAsientoSiguienteSQL(3, 2026, caso.tipoReg));
    EXPECT_EQ(f[0][0].ToInt64(), caso.esperado);
}

// A highest entry of 41 gives 42; when the cost-centre lines use 42 the answer is their highest,
// 57, plus one; cost-centre numbers other than 42 change nothing; blanks around the register are
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroDeAsiento,
    ::testing::Values(CasoNumero{"tabla_vacia", {}, {}, "ST", 1},
                      CasoNumero{"el_mayor_mas_uno", {3, 41, 7}, {}, "ST", 42},
                      CasoNumero{"usado_por_centros_de_costo", {41}, {42, 57, 10}, "ST", 58},
                      CasoNumero{"centros_de_costo_de_otro_numero", {41}, {43, 57}, "ST", 42},
                      CasoNumero{"registro_con_blancos", {5}, {}, " ST ", 6}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Asientos, SinRegistroCuentanLasLineasSinRegistroOConSuMarca) {
    Linea("RM", "00000001", 3, 5, "1.1", "");
    // The register built from QChar(0xFF) and RS counts together with the empty one.
    Linea("RM", "00000002", 3, 8, "1.1", QString(QChar(0xFF)) + "RS");
    Linea("RM", "00000003", 3, 30, "1.1", "ST");
    // Entries 5 and 8 count and ST's 30 does not: 8 + 1 = 9.
    EXPECT_EQ(ObtieneNroAsiento(3, 2026, ""), 9);
    EXPECT_EQ(LeeFilas("SELECT " + NroAsientoSiguienteSQL(3, 2026, ""))[0][0].ToInt64(), 9);
    // A period that is no number reads as 0.
    EXPECT_EQ(ObtieneNroAsiento(3, "dos mil", ""), 1);
}

TEST_F(Asientos, UnErrorDeLaConsultaVaAlDialogoYDejarloDaCero) {
    // Without the cost-centre table the numbering query fails.
    Ejecuta("DROP TABLE MV_ASIENTOSCCOSTO");
    // The data layer tells the failed query first; reading what it left closed then fails here.
    Operador()
        .EsperaMensajeQueContiene("MV_ASIENTOSCCOSTO", operador::vbAbort)
        .EsperaMensajeQueContiene("(3704)", operador::vbAbort);
    // With both messages answered by abort, the number comes back 0.
    EXPECT_EQ(ObtieneNroAsiento(3, 2026, "ST"), 0);
}

}  // namespace
