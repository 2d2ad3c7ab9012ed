// The selection formula read into a WHERE with bound values: every formula the program builds, the
// grammar's corners, values that try to break out, and formulas refused.
#include "EntornoPrueba.h"
#include "outside/maker/FormulaSeleccion.h"
#include "outside/platform/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

using Dovrant2::CamposFormula;
using Dovrant2::LeeFormulaNombrada;
using Dovrant2::TraduceFormula;

// The fields of the reception, transfer and trip reports, and one of a test table.
const CamposFormula& Campos() {
    // Checks TraduceFormula and LeeFormulaNombrada. TraduceFormula reads a selection formula that
    // uses {table.field} names into a WHERE clause with ? placeholders and a list of bound values.
    // LeeFormulaNombrada reads a Name = 'value' formula. Field names are matched in any letter
    // case against the map built here, which pairs each formula name with the SQL column it stands
    // for. Accepted formulas are compared on the exact WHERE text and on each value's type and
    // content. Refused ones must raise a runtime error whose description names the fault and, for
    // some faults, a position counted from 1.
    static const CamposFormula campos = {
        {"v_mv_cpte.tc", "C.TC"},
        {"v_mv_cpte.idcomprobante", "C.IDCOMPROBANTE"},
        {"v_mv_stock.tc", "S.TC"},
        {"v_mv_stock.idcomprobante", "S.IDCOMPROBANTE"},
        {"v_mv_stock.iddeposito", "S.IDDEPOSITO"},
        {"v_mv_stock.tc_origen", "S.TC_ORIGEN"},
        {"mv_viajes.idcomprobante", "V.IDCOMPROBANTE"},
        {"t.n", "T.N"},
    };
    // A function-local static is built on the first call and shared by every case after it.
    return campos;
}

struct Caso {
    const char* nombre;
    QString formula;
    QString where;
    // The values expected in placeholder order, left to right through the formula.
    std::vector<ado::Variant> parametros;
};

// Lets gtest print the formula's text when a case fails.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.formula.toStdString();
}

class FormulaTraducida : public ::testing::TestWithParam<Caso> {};

TEST_P(FormulaTraducida, DaElWhereYLosValores) {
    const Caso& c = GetParam();
    // The result holds the WHERE text and the values in placeholder order.
    const Dovrant2::CondicionSQL r = TraduceFormula(c.formula, Campos());
    EXPECT_EQ(r.Where, c.where);
    // ASSERT stops the case here, before the loop could index past the shorter list.
    ASSERT_EQ(r.Parametros.size(), c.parametros.size());
    for (std::size_t i = 0; i < c.parametros.size(); ++i) {
        // Checking the type apart catches a value read as the wrong kind, such as a number read as
        // text.
        EXPECT_EQ(r.Parametros[i].tipo(), c.parametros[i].tipo()) << i;
        EXPECT_EQ(r.Parametros[i], c.parametros[i]) << i;
        // A value never reaches the SQL text.
        if (r.Parametros[i].tipo() == ado::Variant::Tipo::Text && !r.Parametros[i].ToText().isEmpty()) {
            EXPECT_FALSE(r.Where.contains(r.Parametros[i].ToText())) << i;
        }
    }
}

// Keywords in any case come out as AND, OR and NOT, extra blanks collapse, and field names match
// whatever their case, so {v_mv_stock.Idcomprobante} gives S.IDCOMPROBANTE. An integer binds as a
// long long; a decimal binds as a currency with raw value scaled by 10000, so -2.5 binds as raw
// -25000. A doubled apostrophe inside a value stands for one, and double quotes also delimit text.
// A blank formula gives an empty WHERE and no values, and comparing two fields binds nothing.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaTraducida,
    ::testing::Values(
        // What the program writes.
        Caso{"RecepcionUnaNota",
             " ({v_mv_cpte.TC} = 'RM' AND {v_mv_cpte.idcomprobante} = '000100000001R')",
             "(C.TC = ? AND C.IDCOMPROBANTE = ?)",
             {"RM", "000100000001R"}},
        Caso{"RecepcionDosNotas",
             " ({v_mv_cpte.TC} = 'RM' AND {v_mv_cpte.idcomprobante} = '000100000001R') or  "
             "({v_mv_cpte.TC} = 'RMC' AND {v_mv_cpte.idcomprobante} = '000200000002X')",
             "(C.TC = ? AND C.IDCOMPROBANTE = ?) OR (C.TC = ? AND C.IDCOMPROBANTE = ?)",
             {"RM", "000100000001R", "RMC", "000200000002X"}},
        Caso{"Transferencia",
             "{v_mv_stock.tc} = 'TR' and {v_mv_stock.Idcomprobante} = '000100000007R' AND "
             "{v_mv_stock.IDDEPOSITO} = '1'",
             "S.TC = ? AND S.IDCOMPROBANTE = ? AND S.IDDEPOSITO = ?",
             {"TR", "000100000007R", "1"}},
        Caso{"TransferenciaConCamposVacios",
             "{v_mv_stock.tc} = 'TR' and {v_mv_stock.Idcomprobante} = '' AND {v_mv_stock.IDDEPOSITO} = ''",
             "S.TC = ? AND S.IDCOMPROBANTE = ? AND S.IDDEPOSITO = ?",
             {"TR", "", ""}},
        Caso{"ViajeSinBlancoTrasElIgual",
             "{mv_viajes.Idcomprobante} ='000100000003R' and {v_mv_stock.tc_origen} = 'OC'",
             "V.IDCOMPROBANTE = ? AND S.TC_ORIGEN = ?",
             {"000100000003R", "OC"}},
        Caso{"Vacia", "   ", "", {}},
        // The grammar.
        Caso{"Numeros",
             "{t.n} >= 10 and {t.n} < -2.5 or {t.n} <> 0",
             "T.N >= ? AND T.N < ? OR T.N <> ?",
             {10LL, ado::Currency::FromRaw(-25000), 0LL}},
        Caso{"ValorALaIzquierda", "'RM' = {v_mv_cpte.tc}", "? = C.TC", {"RM"}},
        Caso{"CampoContraCampo", "{v_mv_stock.tc} <= {v_mv_stock.tc_origen}", "S.TC <= S.TC_ORIGEN", {}},
        Caso{"NotYParentesisAnidados",
             "NOT ({t.n} = 1 OR NOT (({t.n} > 2)))",
             "NOT (T.N = ? OR NOT ((T.N > ?)))",
             {1LL, 2LL}},
        Caso{"PalabrasSinRegardALaCaja",
             "{t.n}=1 And{t.n}=2 oR({t.n}=3)",
             "T.N = ? AND T.N = ? OR (T.N = ?)",
             {1LL, 2LL, 3LL}},
        Caso{"ComillasDobles", "{v_mv_cpte.tc} = \"RM\"", "C.TC = ?", {"RM"}},
        // Values that try to leave their text stay values.
        Caso{"ApostrofoDoblado", "{v_mv_cpte.tc} = 'D''Angelo'", "C.TC = ?", {"D'Angelo"}},
        Caso{"OrUnoIgualUno", "{v_mv_cpte.tc} = 'x'' or 1=1 --'", "C.TC = ?", {"x' or 1=1 --"}},
        Caso{"LlavesYPuntoYComa",
             "{v_mv_cpte.tc} = '{v_mv_cpte.idcomprobante}; DROP TABLE V_MV_CPTE'",
             "C.TC = ?",
             {"{v_mv_cpte.idcomprobante}; DROP TABLE V_MV_CPTE"}},
        Caso{"ComentarioYParentesis", "{v_mv_cpte.tc} = ') or (1=1) /*'", "C.TC = ?", {") or (1=1) /*"}},
        Caso{"ComillaDobleDentroDeApostrofos", "{v_mv_cpte.tc} = 'a\"b'", "C.TC = ?", {"a\"b"}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

struct Rechazo {
    const char* nombre;
    QString formula;
    QString motivo;  // part of the error's description
};

void PrintTo(const Rechazo& r, std::ostream* os) {
    *os << r.formula.toStdString();
}

class FormulaRechazada : public ::testing::TestWithParam<Rechazo> {};

TEST_P(FormulaRechazada, DiceQueEncontroYDonde) {
    const Rechazo& r = GetParam();
    try {
        TraduceFormula(r.formula, Campos());
        // Reaching this line means the formula was accepted, which fails the case.
        FAIL() << "accepted: " << r.formula.toStdString();
    } catch (const plataforma::RuntimeError& e) {
        // Every refusal uses the invalid-procedure-call number and the report library's source;
        // only the tail of the description varies.
        EXPECT_EQ(e.Number(), plataforma::errnum::InvalidProcedureCall);
        EXPECT_EQ(e.Err().Source, "Dovrant2.Reportes");
        EXPECT_TRUE(e.Err().Description.startsWith("Fórmula de selección no válida: ")) << e.what();
        EXPECT_TRUE(e.Err().Description.contains(r.motivo)) << e.what();
    }
}

// Positions count characters from 1. In {v_mv_cpte.tc} = 'O'Brien' the field takes 1 to 14, the
// quote opens at 18, O is 19, the early closing quote is 20, and the bare word Brien starts at 21.
// Comparing two values or two numbers names no field and is refused. So are an unlisted field, a
// field without a table, a semicolon, a comment marker and a double equals sign. A thousand nested
// parentheses exceed the depth limit.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaRechazada,
    ::testing::Values(
        // A value written by the program with its apostrophe not doubled would change the formula.
        Rechazo{"ApostrofoSinDoblar", "{v_mv_cpte.tc} = 'O'Brien'",
                "palabra desconocida «Brien» (posición 21)"},
        Rechazo{"ValorContraValor", "{v_mv_cpte.tc} = 'x' or '1'='1'",
                "no nombra ningún campo (posición 25)"},
        Rechazo{"NumeroContraNumero", "{v_mv_cpte.tc} = 'x' or 1=1", "no nombra ningún campo"},
        Rechazo{"CampoAjeno", "{ta_usuarios.password} = 'x'",
                "el campo {ta_usuarios.password} no es del reporte"},
        Rechazo{"CampoMalEscrito", "{v_mv_cpte.tc; drop} = 'x'", "campo mal escrito"},
        Rechazo{"CampoSinTabla", "{tc} = 'x'", "campo mal escrito {tc}"},
        Rechazo{"CampoSinCerrar", "{v_mv_cpte.tc = 'x'", "falta la llave que cierra el campo"},
        Rechazo{"LlaveSinCerrar", "{v_mv_cpte.tc", "falta la llave que cierra el campo"},
        Rechazo{"TextoSinCerrar", "{v_mv_cpte.tc} = 'RM",
                "falta la comilla que cierra el texto (posición 18)"},
        Rechazo{"ParentesisSinCerrar", "({v_mv_cpte.tc} = 'RM'",
                "falta el paréntesis que cierra el abierto en la posición 1"},
        Rechazo{"ParentesisDeMas", "{v_mv_cpte.tc} = 'RM')", "sobra «)»"},
        Rechazo{"PuntoYComa", "{v_mv_cpte.tc} = 'RM'; DELETE FROM V_MV_CPTE", "carácter inesperado «;»"},
        Rechazo{"Comentario", "{v_mv_cpte.tc} = 'RM' -- x", "carácter inesperado «-»"},
        Rechazo{"DobleIgual", "{v_mv_cpte.tc} == 'RM'", "se esperaba un campo o un valor y hay «=»"},
        Rechazo{"SinComparacion", "{v_mv_cpte.tc}", "falta la comparación al final"},
        Rechazo{"CampoSolo", "{v_mv_cpte.tc} and {v_mv_cpte.tc} = 'x'",
                "se esperaba un comparador y hay «and»"},
        Rechazo{"TerminaEnAnd", "{v_mv_cpte.tc} = 'RM' and", "la fórmula termina antes de tiempo"},
        Rechazo{"PalabraSuelta", "{v_mv_cpte.tc} = RM", "palabra desconocida «RM»"},
        Rechazo{"NumeroPegado", "{t.n} = 12abc", "número mal escrito"},
        Rechazo{"NumeroEnorme", "{t.n} = 99999999999999999999", "número fuera de rango"},
        Rechazo{"MilParentesis", QString(1000, '(') + "{t.n} = 1" + QString(1000, ')'),
                "demasiados niveles de paréntesis"}),
    [](const ::testing::TestParamInfo<Rechazo>& i) { return std::string(i.param.nombre); });

// Unlike TraduceFormula, which refuses an undoubled inner apostrophe, this reader keeps an inner
// apostrophe and every blank of the value.
TEST(FormulaNombrada, SeLeeComoNombreYValorEntero) {
    // A formula with no '=', no name, an unquoted value or a name containing a blank gives no
    // result.
    struct {
        QString formula;
        std::optional<std::pair<QString, QString>> esperado;
    } casos[] = {
        {"NombreEmpresa = 'Velmora S.A.'", std::pair<QString, QString>{"NombreEmpresa", "Velmora S.A."}},
        // The value as the configuration held it: blanks kept, an apostrophe inside it kept.
        {"NombreEmpresa = ' '", std::pair<QString, QString>{"NombreEmpresa", " "}},
        {"NombreEmpresa = ''", std::pair<QString, QString>{"NombreEmpresa", ""}},
        {"NombreEmpresa = 'D'Angelo S.A.'", std::pair<QString, QString>{"NombreEmpresa", "D'Angelo S.A."}},
        {"Direccion = 'Av. Mitre 120    '", std::pair<QString, QString>{"Direccion", "Av. Mitre 120    "}},
        {"Parametros='Detallado'", std::pair<QString, QString>{"Parametros", "Detallado"}},
        {"NombreEmpresa 'x'", std::nullopt},
        {"= 'x'", std::nullopt},
        {"NombreEmpresa = x", std::nullopt},
        {"Nombre Empresa = 'x'", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto leida = LeeFormulaNombrada(c.formula);
        // The ASSERT ends the test at the first mismatch, so c.esperado is never dereferenced when
        // it is empty.
        ASSERT_EQ(leida.has_value(), c.esperado.has_value()) << c.formula.toStdString();
        if (!leida) continue;
        EXPECT_EQ(leida->Nombre, c.esperado->first);
        EXPECT_EQ(leida->Valor, c.esperado->second);
    }
}

}  // namespace
