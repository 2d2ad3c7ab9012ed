#include "outside/ado/odbc/MotorOdbc.h"

namespace ado::odbc {

std::unique_ptr<Engine> CreaMotorOdbc(const QString&, Dialecto, const QString&, const QString&) {
    throw EngineFailure(Error{static_cast<long>(0x80004005), "Motor ODBC no disponible", 0, "08001", "odbc"});
}

}  // namespace ado::odbc
