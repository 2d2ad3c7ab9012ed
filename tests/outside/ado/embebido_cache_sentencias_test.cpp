// The statement caches: statements of one shape in a batch share one translation, and every
// statement of one text one prepared statement; each run must still take its own values.
#include "embebido_prueba.h"

namespace {

using prueba::ConTablaPrueba;

// Statements of one shape in one batch share a translation: each must still keep its own values,
// also where a literal is part of the text (TOP, ORDER BY, the select list).
struct CasoForma {
    const char* nombre;
    const char* primera;
    const char* segunda;   // the same shape as the first
    const char* consulta;  // reads the outcome of writes; empty: the statements' own results
};

void PrintTo(const CasoForma& c, std::ostream* os) {
    *os << c.nombre;
}

class EmbebidoMismaForma : public ConTablaPrueba, public ::testing::WithParamInterface<CasoForma> {};

TEST_P(EmbebidoMismaForma, CadaInstruccionConservaSusValores) {
    const CasoForma& c = GetParam();
    const QString instrucciones[] = {QString::fromUtf8(c.primera), QString::fromUtf8(c.segunda),
                                     QString::fromUtf8(c.primera)};
    const QString consulta = QString::fromUtf8(c.consulta);
    // One by one, each on its own.
    QStringList solas;
    for (const QString& i : instrucciones) solas << Lee(i);
    if (!consulta.isEmpty()) {
        solas = QStringList{Lee(consulta)};
        Bien(QStringLiteral("DELETE FROM MV_PRUEBA WHERE Id > 3"));
    }
    ado::EngineResult r =
        Ejecuta(QStringList(std::begin(instrucciones), std::end(instrucciones)).join(u'\r'));
    ASSERT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
    QStringList juntas;
    for (const ado::ResultSet& rs : r.Sets) juntas << prueba::Filas(rs);
    if (!consulta.isEmpty()) juntas = QStringList{Lee(consulta)};
    EXPECT_EQ(juntas, solas);
}

const CasoForma kFormas[] = {
    {"top", "SELECT TOP 1 Codigo FROM MV_PRUEBA ORDER BY Id",
     "SELECT TOP 2 Codigo FROM MV_PRUEBA ORDER BY Id", ""},
    {"order_by_posicion", "SELECT Codigo, Texto FROM MV_PRUEBA ORDER BY 1",
     "SELECT Codigo, Texto FROM MV_PRUEBA ORDER BY 2", ""},
    {"lista_select", "SELECT 'a' AS V, Codigo FROM MV_PRUEBA WHERE Id = 1",
     "SELECT 'b' AS V, Codigo FROM MV_PRUEBA WHERE Id = 1", ""},
    {"where", "SELECT Codigo FROM MV_PRUEBA WHERE Id = 1", "SELECT Codigo FROM MV_PRUEBA WHERE Id = 2", ""},
    {"comillas_dobladas", "SELECT COUNT(*) FROM MV_PRUEBA WHERE Texto = 'uno'",
     "SELECT COUNT(*) FROM MV_PRUEBA WHERE Texto = 'u''no'", ""},
    {"insert_con_fechas",
     "INSERT INTO MV_PRUEBA (Codigo, Fecha, Activo) VALUES ('X', '02/01/27 08:05', 'True')",
     "INSERT INTO MV_PRUEBA (Codigo, Fecha, Activo) VALUES (N'Y', '31/12/25', 'False')",
     "SELECT Codigo, Fecha, Activo FROM MV_PRUEBA WHERE Id > 3 ORDER BY Id"},
    {"insert_sin_lista_de_columnas", "INSERT INTO MV_PRUEBA VALUES ('G', 70, '24/12/26', 'siete', 7, 'True')",
     "INSERT INTO MV_PRUEBA VALUES ('H', 80, '25/12/26', 'ocho', 8, 0)",
     "SELECT Codigo, [NUMERO ASIENTO], Fecha, Texto, Importe, Activo FROM MV_PRUEBA WHERE Id > 3 ORDER BY "
     "Id"},
};

INSTANTIATE_TEST_SUITE_P(Casos, EmbebidoMismaForma, ::testing::ValuesIn(kFormas),
                         [](const ::testing::TestParamInfo<CasoForma>& i) {
                             return std::string(i.param.nombre);
                         });

using EmbebidoFormaConMarcas = prueba::MotorEmbebidoPrueba;

// The caller's marks of statements of one shape: each takes its own parameters.
TEST_F(EmbebidoFormaConMarcas, MarcasDeInstruccionesDeUnaFormaTomanSusParametros) {
    ado::EngineResult r = Ejecuta(
        "SELECT Nombre FROM TA_USUARIOS WHERE Nombre = ?\rSELECT Nombre FROM TA_USUARIOS WHERE Nombre = ?",
        {QString("nadie"), QString("sa")});
    ASSERT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
    ASSERT_EQ(r.Sets.size(), 2u);
    EXPECT_EQ(prueba::Filas(r.Sets[0]), "");
    EXPECT_EQ(prueba::Filas(r.Sets[1]), "sa");
}

}  // namespace
