// The error number each SQLSTATE reads as: the numbers the program compares against.
#include "outside/ado/odbc/DiagnosticoOdbc.h"
#include "outside/platform/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a five-character SQLSTATE and the error number that NumeroAdoDesdeEstado
// must give for it.
struct Caso {
    const char* estado;
    long numero;
};

class NumeroDesdeEstado : public ::testing::TestWithParam<Caso> {};

TEST_P(NumeroDesdeEstado, PorClase) {
    // Streaming the state into the failure message shows which row failed, because the parameter
    // index alone would not.
    EXPECT_EQ(ado::odbc::NumeroAdoDesdeEstado(GetParam().estado), GetParam().numero) << GetParam().estado;
}

namespace e = plataforma::errnum;
// The rows show that the class prefix alone does not decide the number: 22001 and 22003 share "22"
// but differ, as do 42S02 and 42S22, while HYT00 and HYT01 agree.
INSTANTIATE_TEST_SUITE_P(
    Odbc, NumeroDesdeEstado,
    ::testing::Values(Caso{"23000", e::IntegrityViolation}, Caso{"23505", e::IntegrityViolation},
                      Caso{"22001", e::DataOverflow}, Caso{"22003", e::ErrorsInCommand},
                      Caso{"42S02", e::NoSuchTable}, Caso{"42S22", e::ErrorsInCommand},
                      Caso{"HYT00", e::Timeout}, Caso{"HYT01", e::Timeout}, Caso{"08001", e::EFail},
                      Caso{"08S01", e::EFail}, Caso{"28000", e::EFail}, Caso{"IM002", e::EFail},
                      Caso{"42000", e::ErrorsInCommand}, Caso{"HY000", e::ErrorsInCommand},
                      Caso{"01000", e::ErrorsInCommand}));

}  // namespace
