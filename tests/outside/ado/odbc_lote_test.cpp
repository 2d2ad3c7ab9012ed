// How the engine drains a batch that returns several results, as SQL Server does through
// FreeTDS: every result in order, and a failed statement's errors in Errors while the batch
// goes on. The SQLite driver never returns more than one result, so a scripted driver built
// with the tests plays the server: each line of the text is one result (see ControladorGuion.cpp).
#include "EntornoPrueba.h"
#include "outside/ado/Engine.h"
#include "outside/ado/odbc/DiagnosticoOdbc.h"
#include "outside/ado/odbc/MotorOdbc.h"
#include "outside/platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace ado;
namespace errnum = plataforma::errnum;

namespace {

struct Lote {
    const char* nombre;
    const char* texto;
    std::vector<std::vector<long>> conjuntos;  // the rows of each result with columns
    long filasAfectadas;
    std::vector<const char*> estados;  // SQLSTATE of each error, in order
};

void PrintTo(const Lote& lote, std::ostream* os) {
    *os << lote.nombre;
}

std::vector<Lote> Lotes() {
    return {
        {"VariosResultadosEnOrden",
         "CUENTA 2\nFILAS 1,2,3\nNADA\nCUENTA 3\nFILAS 7",
         {{1, 2, 3}, {7}},
         5,
         {}},
        {"FallaEnMedioYSigue",
         "CUENTA 1\nERROR 23000 2627 Violation of PRIMARY KEY\nCUENTA 4\nFILAS 9",
         {{9}},
         5,
         {"23000"}},
        {"VariasFallas",
         "CUENTA 1\nERROR 23000 2627 duplicada\nERROR 22001 8152 truncada\nFILAS 1",
         {{1}},
         1,
         {"23000", "22001"}},
        // The driver manager does not let a statement whose execution failed ask for more results:
        // the first error is all that is seen of such a batch.
        {"FallaLaPrimera", "ERROR 42S02 208 Invalid object name 'X'.\nCUENTA 1", {}, -1, {"42S02"}},
        {"UnAvisoNoEsUnError", "AVISO 01000 Changed database context to 'X'.\nCUENTA 2", {}, 2, {}},
        {"ActualizacionSinFilas", "CUENTA 0\nNADA", {}, 0, {}},
        // FreeTDS answers "no data" for a batch with nothing to count (SET DATEFORMAT dmy).
        {"SinNadaQueContar", "SIN_DATOS -1", {}, -1, {}},
        {"SinDatosPeroConCuenta", "SIN_DATOS 0\nCUENTA 2", {}, 2, {}},
        {"FallaAlLeerYConservaLoLeido", "FILAS_ROTAS 4,5\nCUENTA 1", {{4, 5}}, 1, {"22012"}},
        {"ConexionPerdidaCortaElLote",
         "CUENTA 1\nERROR 08S01 0 Communication link failure\nCUENTA 5",
         {},
         1,
         {"08S01"}},
    };
}

class GuionOdbc : public prueba::EntornoPrueba {
  protected:
    static std::unique_ptr<Engine> Abre() {
        auto motor = odbc::CreaMotorOdbc(QString("DRIVER=%1;").arg(DEPOSITO_ODBC_GUION),
                                         odbc::Dialecto::SqlServer, QString(), "SQLOLEDB");
        motor->Open();
        return motor;
    }
};

class LoteOdbc : public GuionOdbc, public ::testing::WithParamInterface<Lote> {};

TEST_P(LoteOdbc, SeDrenaEntero) {
    const Lote& lote = GetParam();
    std::unique_ptr<Engine> motor;
    ASSERT_NO_THROW(motor = Abre());
    EngineResult r = motor->Execute(lote.texto);

    ASSERT_EQ(r.Sets.size(), lote.conjuntos.size());
    for (size_t i = 0; i < r.Sets.size(); ++i) {
        ASSERT_EQ(r.Sets[i].Columns.size(), 1u);
        EXPECT_EQ(r.Sets[i].Columns[0].Name, "valor");
        EXPECT_FALSE(r.Sets[i].Columns[0].Nullable);
        std::vector<long> filas;
        for (const auto& f : r.Sets[i].Rows) filas.push_back(static_cast<long>(f[0].ToInt64()));
        EXPECT_EQ(filas, lote.conjuntos[i]) << "result " << i;
    }
    EXPECT_EQ(r.RecordsAffected, lote.filasAfectadas);
    ASSERT_EQ(r.Errors.size(), lote.estados.size());
    for (size_t i = 0; i < r.Errors.size(); ++i) {
        EXPECT_EQ(r.Errors[i].SQLState, lote.estados[i]);
        EXPECT_EQ(r.Errors[i].Number, odbc::NumeroAdoDesdeEstado(lote.estados[i]));
        EXPECT_TRUE(r.Errors[i].Description.startsWith("[Guion]")) << r.Errors[i].Description.toStdString();
        EXPECT_EQ(r.Errors[i].Source, "SQLOLEDB");
    }
}

INSTANTIATE_TEST_SUITE_P(Odbc, LoteOdbc, ::testing::ValuesIn(Lotes()),
                         [](const ::testing::TestParamInfo<Lote>& i) { return std::string(i.param.nombre); });

TEST_F(GuionOdbc, LosErroresDelServidorLleganConSuNumeroNativo) {
    auto motor = Abre();
    EngineResult r = motor->Execute("CUENTA 1\nERROR 23000 2627 Violation of PRIMARY KEY constraint 'PK_T'.");
    ASSERT_EQ(r.Errors.size(), 1u);
    EXPECT_EQ(r.Errors[0].Number, errnum::IntegrityViolation);
    EXPECT_EQ(r.Errors[0].NativeError, nativo::ClaveDuplicada);
    EXPECT_EQ(r.Errors[0].Description, "[Guion]Violation of PRIMARY KEY constraint 'PK_T'.");
}

}  // namespace
