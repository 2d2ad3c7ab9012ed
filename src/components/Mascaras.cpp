#include "components/Mascaras.h"

#include "outside/maker/Utilidades.h"
#include "outside/platform/Cp1252.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <optional>

namespace mascaras {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

bool EsDigito(int codigo) {
    return codigo >= '0' && codigo <= '9';
}
bool EsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool EsMayuscula(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool EsMinuscula(QChar c) {
    return c >= u'a' && c <= u'z';
}

QChar Caracter(int codigo) {
    const QString s = plataforma::DesdeCp1252(QByteArray(1, static_cast<char>(codigo)));
    return s.isEmpty() ? QChar(u' ') : s.at(0);
}

// A part of a date or time: 1 to `maximo` digits once trimmed.
std::optional<int> Parte(const QString& texto, int minimo, int maximo) {
    const QString t = texto.trimmed();
    if (t.size() < minimo || t.size() > maximo) return std::nullopt;
    for (QChar c : t)
        if (!EsDigito(c)) return std::nullopt;
    return t.toInt();
}

bool EsHora(const QString& texto) {
    const QStringList partes = texto.split(u':');
    if (partes.size() < 2 || partes.size() > 3) return false;
    const auto h = Parte(partes[0], 1, 2);
    const auto m = Parte(partes[1], 1, 2);
    const auto s = partes.size() == 3 ? Parte(partes[2], 1, 2) : std::optional<int>(0);
    return h && m && s && QTime::isValid(*h, *m, *s);
}

// Date and time masks: digits fall into the editable positions around the fixed separators. The
// caret goes one place beyond the position written; where the box would report its own caret once
// its text is set, it stays at the end of the field after the last position and goes to the start
// after the first.
Resultado MascaraNumerica(const Caja& caja, int KeyAscii, int ancho, const QList<int>& fijas, QChar separador,
                          bool (*valido)(const QString&)) {
    const long limite = (caja.MaxLength <= 0 || caja.MaxLength > ancho) ? ancho : caja.MaxLength;
    QString w = Dovrant2::Utilidades::AjustaAncho(caja.Texto, ancho);
    int p = caja.SelStart == 0 ? 1 : static_cast<int>(std::min<long>(caja.SelStart, ancho));
    for (int f : fijas) w[f - 1] = separador;
    // A selection is typed over: a digit or Backspace first empties the places it covers, and
    // the digit goes into the first of them.
    const long desde = std::clamp<long>(caja.SelStart, 0, ancho);
    const long hasta = std::clamp<long>(caja.SelStart + std::max<long>(caja.SelLength, 0), 0, ancho);
    if (hasta > desde && (EsDigito(KeyAscii) || KeyAscii == kBackspace)) {
        for (long i = desde; i < hasta; ++i)
            if (!fijas.contains(static_cast<int>(i) + 1)) w[i] = u' ';
        if (KeyAscii == kBackspace) {
            for (int i = 0; i < w.size(); ++i)
                if (!fijas.contains(i + 1) && !EsDigito(w[i])) w[i] = u' ';
            return Resultado{0, true, w, desde};
        }
        p = static_cast<int>(desde) + 1;
    }
    long selStart = p;
    if (EsDigito(KeyAscii)) {
        if (fijas.contains(p)) ++p;
        w[p - 1] = QChar(KeyAscii);
        selStart = p < limite ? p + 1 : p;
    } else if (KeyAscii == kBackspace) {
        if (fijas.contains(p)) --p;
        w[p - 1] = u' ';
        selStart = p > 1 ? p - 1 : 0;
    } else if (KeyAscii == kEnter) {
        if (!valido(caja.Texto)) w.clear();
    }
    for (int i = 0; i < w.size(); ++i)
        if (!fijas.contains(i + 1) && !EsDigito(w[i])) w[i] = u' ';
    return Resultado{0, true, w, std::min<long>(selStart, w.size())};
}

Resultado MascaraPatente(const Caja& caja, int KeyAscii) {
    constexpr int ancho = 7;
    const long limite = (caja.MaxLength <= 0 || caja.MaxLength > ancho) ? ancho : caja.MaxLength;
    QString w = Dovrant2::Utilidades::AjustaAncho(caja.Texto, ancho);
    int p = caja.SelStart == 0 ? 1 : static_cast<int>(std::min<long>(caja.SelStart, ancho));
    w[3] = u' ';
    long selStart = p;
    if (KeyAscii == kBackspace) {
        if (p == 4) p = 3;
        w[p - 1] = u' ';
        selStart = p > 1 ? p - 1 : 0;
    } else if (KeyAscii != kEnter) {
        if (p == 4) p = 5;
        w[p - 1] = Caracter(KeyAscii);
        selStart = p < limite ? p + 1 : p;
    }
    for (int i = 4; i < ancho; ++i)
        if (!EsDigito(w[i])) w[i] = u' ';
    for (int i = 0; i < 3; ++i) {
        if (EsMinuscula(w[i]))
            w[i] = w[i].toUpper();
        else if (!EsMayuscula(w[i]))
            w[i] = u' ';
    }
    if (KeyAscii == kEnter && !EsMayuscula(w[2])) w.clear();
    return Resultado{0, true, w, std::min<long>(selStart, w.size())};
}

// Numbers only: digits, Backspace, a sign in the first position and one decimal separator (a typed
// "," or "." becomes the workstation's separator).
int FiltroNumerico(const Caja& caja, int KeyAscii, QChar SimboloDecimal) {
    const long desde = std::clamp<long>(caja.SelStart, 0, caja.Texto.size());
    const QString resto = caja.Texto.left(desde) + caja.Texto.mid(desde + std::max<long>(caja.SelLength, 0));
    const bool antesDelSigno = desde == 0 && resto.startsWith(u'-');
    if (KeyAscii == ',' || KeyAscii == '.') {
        if (resto.contains(SimboloDecimal) || antesDelSigno) return 0;
        return static_cast<unsigned char>(plataforma::ACp1252(QString(SimboloDecimal)).at(0));
    }
    if (KeyAscii == '-') return (desde == 0 && !resto.startsWith(u'-')) ? KeyAscii : 0;
    if (EsDigito(KeyAscii)) return antesDelSigno ? 0 : KeyAscii;
    if (KeyAscii == kBackspace) return KeyAscii;
    return 0;
}

}  // namespace

bool EsFecha(const QString& texto) {
    const QStringList partes = texto.trimmed().split(u'/');
    if (partes.size() != 3) return false;
    const auto d = Parte(partes[0], 1, 2);
    const auto m = Parte(partes[1], 1, 2);
    auto a = Parte(partes[2], 2, 4);
    if (!d || !m || !a || partes[2].trimmed().size() == 3) return false;
    if (partes[2].trimmed().size() == 2) *a += *a < 50 ? 2000 : 1900;
    return QDate::isValid(*a, *m, *d);
}

bool EsFechaOHora(const QString& texto) {
    const QString t = texto.trimmed();
    if (EsFecha(t) || EsHora(t)) return true;
    // A date followed by a time.
    const qsizetype blanco = t.indexOf(u' ');
    return blanco > 0 && EsFecha(t.left(blanco)) && EsHora(t.mid(blanco + 1).trimmed());
}

bool SoloSeparadores(const QString& texto) {
    for (QChar c : texto)
        if (c != u'/' && c != u':' && !c.isSpace()) return false;
    return true;
}

std::optional<Resultado> Suprime(const Caja& caja) {
    int ancho = 0;
    QList<int> fijas;
    QChar separador;
    if (caja.Tag.compare(u"FECHA", Qt::CaseInsensitive) == 0) {
        ancho = 10;
        fijas = {3, 6};
        separador = u'/';
    } else if (caja.Tag.compare(u"FMTHORA", Qt::CaseInsensitive) == 0) {
        ancho = 5;
        fijas = {3};
        separador = u':';
    } else {
        return std::nullopt;
    }
    // Delete empties the selected places, or the one right of the caret, and moves nothing.
    QString w = Dovrant2::Utilidades::AjustaAncho(caja.Texto, ancho);
    for (int f : fijas) w[f - 1] = separador;
    const long desde = std::clamp<long>(caja.SelStart, 0, ancho);
    const long hasta =
        caja.SelLength > 0 ? std::clamp<long>(caja.SelStart + caja.SelLength, 0, ancho) : std::min<long>(desde + 1, ancho);
    for (long i = desde; i < hasta; ++i)
        if (!fijas.contains(static_cast<int>(i) + 1)) w[i] = u' ';
    for (int i = 0; i < w.size(); ++i)
        if (!fijas.contains(i + 1) && !EsDigito(w[i])) w[i] = u' ';
    return Resultado{0, true, w, desde};
}

Resultado DatosOk(const Caja& caja, int KeyAscii, QChar SimboloDecimal) {
    const QString tag = caja.Tag;
    if (tag.compare(u"FECHA", Qt::CaseInsensitive) == 0)
        return MascaraNumerica(caja, KeyAscii, 10, {3, 6}, u'/', &EsFecha);

    const bool patente = tag.compare(u"FMTPATENTE", Qt::CaseInsensitive) == 0;
    if (caja.MaxLength == 0 && !patente) KeyAscii = FiltroNumerico(caja, KeyAscii, SimboloDecimal);

    if (tag.compare(u"FMTHORA", Qt::CaseInsensitive) == 0)
        return MascaraNumerica(caja, KeyAscii, 5, {3}, u':', &EsFechaOHora);
    if (patente) return MascaraPatente(caja, KeyAscii);

    Resultado r;
    r.KeyAscii = KeyAscii == kEnter ? 0 : KeyAscii;
    r.Texto = caja.Texto;
    r.SelStart = caja.SelStart;
    return r;
}

}  // namespace mascaras
