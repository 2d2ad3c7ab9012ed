/*
 * Wraps each LIKE wildcard in brackets, then surrounds the text with percent signs as a quoted
 * literal.
 */
#include "db/PatronLike.h"

#include "db/DB_Dll.h"

QString EscapaComodinesLike(const QString& Texto) {
    QString r;
    r.reserve(Texto.size());
    for (const QChar c : Texto) {
        // Example: 50%_a becomes 50[%][_]a.
        if (c == u'[' || c == u'%' || c == u'_') {
            r += u'[';
            r += c;
            r += u']';
        } else {
            r += c;
        }
    }
    return r;
}

QString PatronLikeContiene(const QString& Texto) {
    return DB_Dll::SQLValue(QStringLiteral("%") + EscapaComodinesLike(Texto) + QStringLiteral("%"),
                            QStringLiteral("'"))
        .ToText();
}
