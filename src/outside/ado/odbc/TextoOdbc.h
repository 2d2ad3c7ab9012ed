#pragma once
// Text across the wide-character ODBC calls: unixODBC's SQLWCHAR is a 16-bit unit, the same as
// QString's, so a text passes without conversion.
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>
#include <QString>

namespace ado::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 16-bit SQLWCHAR");

// The driver manager's calls take non-const buffers even for input; they never write to them.
inline SQLWCHAR* TextoW(const QString& texto) {
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(texto.utf16()));
}

// `unidades` counts 16-bit units; a negative count reads up to the terminating zero.
inline QString DesdeW(const SQLWCHAR* texto, qsizetype unidades = -1) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(texto), unidades);
}

}  // namespace ado::odbc
