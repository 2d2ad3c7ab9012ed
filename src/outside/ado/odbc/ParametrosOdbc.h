#pragma once
// The values that fill a statement's "?" marks, bound by kind. The buffers live as long as this
// object, which must outlive the statement's execution.
#include "outside/ado/Error.h"
#include "outside/ado/Variant.h"

#include <sql.h>
#include <QString>
#include <deque>
#include <vector>

namespace ado::odbc {

class ParametrosOdbc {
  public:
    // Binds `valores` in order. False, with the driver's errors added to `errores`, when the
    // driver refuses one.
    bool Enlaza(SQLHSTMT sentencia, const std::vector<Variant>& valores, const QString& fuente,
                std::vector<Error>& errores);

  private:
    struct Buffer {
        std::vector<char> datos;
        SQLLEN indicador = 0;
    };
    std::deque<Buffer> buffers_;  // a deque keeps the addresses the driver was given
};

}  // namespace ado::odbc
