#pragma once
// Text compares as the shared server's default collation does: without regard to case (also
// for accented letters: "ñ" = "Ñ"), accents significant, trailing blanks ignored, leading
// blanks significant (codes are right-aligned with leading blanks). LIKE follows the same
// rule, with %, _ and [...] sets (the like() function of Funciones.h).
#include <string_view>

struct sqlite3;

namespace ado::embebido {

// <0, 0 or >0, as the collation orders two UTF-8 texts.
int ComparaTextos(std::string_view a, std::string_view b);

// The LIKE of the server: `patron` against `valor`, both UTF-8; `escape` 0 when none.
bool Parecido(std::string_view patron, std::string_view valor, char32_t escape = 0);

// Registers the collation (kIntercalacion) on a connection.
bool RegistraIntercalacion(sqlite3* db);

}  // namespace ado::embebido
