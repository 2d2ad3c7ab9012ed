/*
 * Builds SQL literals through DB_Dll::SQLValue: a quoted text, and a trimmed code right-aligned to
 * its stored width.
 */
#include "db/Literales.h"

#include "db/DB_Dll.h"

namespace literales {

QString Texto(const QString& Valor) {
    return DB_Dll::SQLValue(ado::Variant(Valor), QStringLiteral("'")).ToText();
}

QString Codigo(const QString& Codigo, int Ancho) {
    return Texto(Dovrant2::Utilidades::AlineaDerecha(Codigo.trimmed(), Ancho));
}

}  // namespace literales
