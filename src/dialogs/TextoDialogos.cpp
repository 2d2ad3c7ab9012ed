/*
 * Capitalizes each space-separated word's first letter and lowercases the rest.
 */
#include "dialogs/TextoDialogos.h"

QString EnPalabrasCapitales(const QString& texto) {
    QString r;
    bool inicio = true;
    for (const QChar c : texto) {
        r += inicio ? c.toUpper() : c.toLower();
        inicio = c == QLatin1Char(' ');
    }
    return r;
}
