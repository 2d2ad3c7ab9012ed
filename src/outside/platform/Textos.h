#pragma once
// Comparing texts without regard to letter case, as the family's programs compare names, codes
// and flags: one definition for every folder.
#include <QLatin1String>
#include <QStringView>

namespace textos {

inline bool Iguales(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
inline bool Iguales(QStringView a, QLatin1String b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
inline bool Iguales(QStringView a, const char* b) {
    return Iguales(a, QLatin1String(b));
}
inline bool Iguales(QLatin1String a, QLatin1String b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The same, the blanks around each text left out.
inline bool IgualesRecortados(QStringView a, QStringView b) {
    return Iguales(a.trimmed(), b.trimmed());
}
inline bool IgualesRecortados(QStringView a, const char* b) {
    return Iguales(a.trimmed(), QLatin1String(b).trimmed());
}

// Whether `texto` holds `parte`.
inline bool Contiene(QStringView texto, QStringView parte) {
    return texto.contains(parte, Qt::CaseInsensitive);
}
inline bool Contiene(QStringView texto, const char* parte) {
    return texto.contains(QLatin1String(parte), Qt::CaseInsensitive);
}

}  // namespace textos
