// The voucher action row: its statement for the caller's batch, and what a run writes.
#include "CptesPrueba.h"
#include "vouchers/ClsCmnCptes.h"

namespace {

using prueba::CptesPrueba;

TEST_F(CptesPrueba, ElRegistroDeAccionVaALaSentenciaDelLlamador) {
    gUsuarioLogeado = "jperez";
    ClsCmnCptes c;
    QString sentencia = "lo que hubiera antes";
    // Arguments: type, voucher, complement, new, changed, build-statement flag, statement and
    // entry number. With the flag on, the text replaces what sentencia held, the type is padded to
    // four, and the complement and entry number go unquoted.
    c.ActualizaBuchon("IR", "000100001234X", "1", true, false, true, &sentencia, "15");
    EXPECT_EQ(
        sentencia,
        " INSERT INTO V_MV_CPTEACCIONES (TC,IdComprobante,IdComplemento,Tipo_accion,FECHAHORA,Usuario,PC,"
        "SYSTEMUSER,NUMEROASIENTO) VALUES ('  IR','000100001234X',1,'A','10/12/26 15:04','jperez',"
        "'PUESTO01','Deposito',15)");
    // Building the statement leaves gCamposSQL empty.
    EXPECT_TRUE(gCamposSQL.empty());
    EXPECT_TRUE(LeeFilas("SELECT * FROM V_MV_CPTEACCIONES").empty()) << "nothing is written meanwhile";
}

struct CasoAccion {
    const char* nombre;
    bool alta;
    bool modificacion;
    const char* accion;
};

void PrintTo(const CasoAccion& caso, std::ostream* os) {
    *os << caso.nombre;
}

class AccionDelRegistro : public CptesPrueba, public ::testing::WithParamInterface<CasoAccion> {};

TEST_P(AccionDelRegistro, LaAltaGanaALaModificacion) {
    ClsCmnCptes c;
    QString sentencia;
    c.ActualizaBuchon("RM", "000100000001R", "0", GetParam().alta, GetParam().modificacion, true, &sentencia);
    // New wins over changed, and neither gives B.
    EXPECT_TRUE(sentencia.contains(QString(",'%1',").arg(GetParam().accion))) << sentencia.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, AccionDelRegistro,
                         ::testing::Values(CasoAccion{"alta", true, false, "A"},
                                           CasoAccion{"ambas", true, true, "A"},
                                           CasoAccion{"modificacion", false, true, "M"},
                                           CasoAccion{"baja", false, false, "B"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CptesPrueba, SinGenerarSentenciaLaFilaSeGrabaYSeLeeIgual) {
    // A quote in the user's name stays part of the value.
    gUsuarioLogeado = "o'brien";
    ClsCmnCptes c;
    QString sentencia = "sin tocar";
    // With the flag off the row is written at once and sentencia stays as it was.
    c.ActualizaBuchon(" TR ", "000200000077X", "3", false, true, false, &sentencia, "");
    EXPECT_EQ(sentencia, "sin tocar");
    const prueba::Filas filas = LeeFilas(
        "SELECT TC, IdComprobante, IdComplemento, Tipo_accion, FECHAHORA, Usuario, PC, SYSTEMUSER, "
        "NUMEROASIENTO "
        "FROM V_MV_CPTEACCIONES");
    ASSERT_EQ(filas.size(), 1u);
    const auto& f = filas[0];
    // The type is trimmed and padded back to four characters.
    EXPECT_EQ(f[0].ToText(), "  TR");
    EXPECT_EQ(f[1].ToText(), "000200000077X");
    EXPECT_EQ(f[2].ToInt64(), 3);
    EXPECT_EQ(f[3].ToText(), "M");
    EXPECT_EQ(f[4].ToDate(), QDateTime(QDate(2026, 12, 10), QTime(15, 4)));
    EXPECT_EQ(f[5].ToText(), "o'brien");
    EXPECT_EQ(f[6].ToText(), "PUESTO01");
    EXPECT_EQ(f[7].ToText(), "Deposito");
    EXPECT_EQ(f[8].ToInt64(), 0) << "an empty entry number is 0";
}

TEST_F(CptesPrueba, UnComplementoQueNoEsNumeroNoEntraEnLaSentencia) {
    ClsCmnCptes c;
    QString sentencia;
    // Only the leading number 2 of the complement reaches the statement; the rest is dropped.
    c.ActualizaBuchon("IR", "000100000001X", "2); DELETE FROM AUX_ERR; --", true, false, true, &sentencia);
    EXPECT_FALSE(sentencia.contains("DELETE")) << sentencia.toStdString();
    EXPECT_TRUE(sentencia.contains("'000100000001X',2,'A'")) << sentencia.toStdString();
}

}  // namespace
