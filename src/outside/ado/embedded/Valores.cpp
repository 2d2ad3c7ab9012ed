#include "outside/ado/embedded/Valores.h"

#include "outside/ado/Tipos.h"
#include "outside/ado/embedded/Decimales.h"
#include "outside/ado/embedded/SentenciaSqlite.h"
#include "outside/platform/DecimalCorto.h"

#include <sqlite3.h>
#include <cmath>

namespace ado::embebido {

namespace {

struct Partes {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
};

bool EsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Reads 'min'..'max' digits at p; the number, or -1.
int Digitos(QStringView t, qsizetype& p, int min, int max) {
    int n = 0;
    int v = 0;
    while (p < t.size() && n < max && EsDigito(t[p])) {
        v = v * 10 + (t[p].unicode() - u'0');
        ++p;
        ++n;
    }
    if (n < min || (p < t.size() && EsDigito(t[p]))) return -1;
    return v;
}

// The program's forms "dd/mm/yy[yy][ hh:mm[:ss]]" (two-digit years 00-49 are 20xx) and ISO
// "yyyy-mm-dd[ hh:mm[:ss[.fff]]]", the same that ado::FechaDesdeTexto takes, read without the
// cost of a regular expression: every parameter of a datetime column goes through here.
bool Analiza(QStringView t, Partes& r) {
    qsizetype p = 0;
    while (p < t.size() && t[p].isSpace()) ++p;
    qsizetype n = t.size();
    while (n > p && t[n - 1].isSpace()) --n;
    t = t.first(n);
    const qsizetype inicio = p;
    int a = Digitos(t, p, 1, 4);
    if (a < 0 || p >= t.size()) return false;
    const bool iso = t[p] == u'-';
    if (iso) {
        if (p - inicio != 4) return false;
        r.y = a;
        ++p;
        r.mo = Digitos(t, p, 2, 2);
        if (r.mo < 0 || p >= t.size() || t[p] != u'-') return false;
        ++p;
        r.d = Digitos(t, p, 2, 2);
        if (r.d < 0) return false;
    } else {
        if (t[p] != u'/' || p - inicio > 2) return false;
        r.d = a;
        ++p;
        r.mo = Digitos(t, p, 1, 2);
        if (r.mo < 0 || p >= t.size() || t[p] != u'/') return false;
        ++p;
        const qsizetype desde = p;
        r.y = Digitos(t, p, 2, 4);
        if (r.y < 0 || (p - desde != 2 && p - desde != 4)) return false;
        if (p - desde == 2) r.y += r.y < 50 ? 2000 : 1900;
    }
    if (p < t.size()) {
        if (iso) {
            if (t[p] != u' ' && t[p] != u'T') return false;
            ++p;
        } else {
            if (!t[p].isSpace()) return false;
            while (p < t.size() && t[p].isSpace()) ++p;
        }
        r.h = Digitos(t, p, iso ? 2 : 1, 2);
        if (r.h < 0 || p >= t.size() || t[p] != u':') return false;
        ++p;
        r.mi = Digitos(t, p, 2, 2);
        if (r.mi < 0) return false;
        if (p < t.size()) {
            if (t[p] != u':') return false;
            ++p;
            r.s = Digitos(t, p, 2, 2);
            if (r.s < 0) return false;
            if (iso && p < t.size() && t[p] == u'.') {
                ++p;
                qsizetype d = p;
                while (p < t.size() && EsDigito(t[p])) ++p;
                if (p == d) return false;
            }
        }
        if (p != t.size()) return false;
    }
    return QDate::isValid(r.y, r.mo, r.d) && QTime::isValid(r.h, r.mi, r.s);
}

// "yyyy-mm-dd hh:mm:ss" into `buf` (19 characters), written by hand: every date parameter of a
// save goes through here, and a formatted print costs more than the rest of its binding.
void Escribe(const Partes& p, char* buf) {
    const auto dos = [](int v, char* d) {
        d[0] = static_cast<char>('0' + v / 10 % 10);
        d[1] = static_cast<char>('0' + v % 10);
    };
    dos(p.y / 100, buf);
    dos(p.y, buf + 2);
    buf[4] = '-';
    dos(p.mo, buf + 5);
    buf[7] = '-';
    dos(p.d, buf + 8);
    buf[10] = ' ';
    dos(p.h, buf + 11);
    buf[13] = ':';
    dos(p.mi, buf + 14);
    buf[16] = ':';
    dos(p.s, buf + 17);
}

QString Formatea(const Partes& p) {
    char buf[19];
    Escribe(p, buf);
    return QString::fromLatin1(buf, 19);
}

// 'True' and 'False' as the program writes flags; -1 for any other text.
int TextoBit(QStringView t) {
    t = t.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"verdadero", Qt::CaseInsensitive) == 0)
        return 1;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0 || t.compare(u"falso", Qt::CaseInsensitive) == 0)
        return 0;
    return -1;
}

// `s` as UTF-8 into `texto` (which keeps its terminator after it). Half of a UTF-16 pair without
// its other half becomes U+FFFD: SQLite's own UTF-16 reader would take the next character as the
// missing half and lose it.
void Utf8(QStringView s, std::string& texto) {
    texto.resize(static_cast<size_t>(s.size()) * 3);
    char* p = texto.data();
    const char16_t* u = s.utf16();
    const qsizetype n = s.size();
    for (qsizetype k = 0; k < n; ++k) {
        char32_t c = u[k];
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
            continue;
        }
        if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
            continue;
        }
        if ((c & 0xF800) == 0xD800) {
            if (c < 0xDC00 && k + 1 < n && (u[k + 1] & 0xFC00) == 0xDC00) {
                c = 0x10000 + ((c - 0xD800) << 10) + (u[++k] - 0xDC00);
                *p++ = static_cast<char>(0xF0 | (c >> 18));
                *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *p++ = static_cast<char>(0x80 | (c & 0x3F));
                continue;
            }
            c = 0xFFFD;
        }
        *p++ = static_cast<char>(0xE0 | (c >> 12));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    texto.resize(static_cast<size_t>(p - texto.data()));
}

// Bound in place with its terminator (a length of -1), so SQLite marks it terminated; a text
// holding a NUL goes by its length, NUL included.
int VinculaUtf8(sqlite3_stmt* st, int i, const std::string& texto) {
    const bool conNulo = texto.find('\0') != std::string::npos;
    return sqlite3_bind_text(st, i, texto.c_str(), conNulo ? static_cast<int>(texto.size()) : -1,
                             SQLITE_STATIC);
}

int VinculaTexto(sqlite3_stmt* st, int i, QStringView s, std::string& texto) {
    Utf8(s, texto);
    return VinculaUtf8(st, i, texto);
}

// A number for a column of scale `escala`, rounded as the server stores it (halves away from zero).
double AEscala(double d, int escala) {
    Decimal x;
    if (!DecimalDeDoble(d, &x) || x.escala <= escala) return d;
    return DobleDeDecimal(RedondeaDecimal(x, escala));
}

// A number written out (a literal, a text), rounded to `escala`; false when it is no plain number.
bool TextoAEscala(QStringView texto, int escala, double* d) {
    char buf[80];
    qsizetype n = 0;
    for (QChar ch : texto.trimmed()) {
        if (n == static_cast<qsizetype>(sizeof buf) || ch.unicode() > 0x7F) return false;
        buf[n++] = static_cast<char>(ch.unicode());
    }
    Decimal x;
    if (!DecimalDeTexto(std::string_view(buf, static_cast<size_t>(n)), &x)) return false;
    *d = DobleDeDecimal(RedondeaDecimal(x, escala));
    return true;
}

// Whether a number as written has more decimals than `escala` (or an exponent).
bool MasDecimales(QStringView n, int escala) {
    const qsizetype punto = n.indexOf(u'.');
    for (QChar ch : n)
        if (ch == u'e' || ch == u'E') return true;
    return punto >= 0 && n.size() - punto - 1 > escala;
}

// A text for a datetime, bit, decimal or money column, converted as the server converts it: a blank
// text is 1 January 1900 or 0; a text that is neither a date nor a flag is refused, never stored; a
// number for a decimal column is rounded to its scale (a text that is none is left as it was).
int VinculaConvertido(sqlite3_stmt* st, int i, QStringView texto, Conversion c, bool* hecho,
                      std::string& destino) {
    *hecho = c.tipo == Conversion::Tipo::Fecha || c.tipo == Conversion::Tipo::Bit;
    if (c == Conversion::Tipo::Escala) {
        double d = 0;
        *hecho = TextoAEscala(texto, c.escala, &d);
        return *hecho ? sqlite3_bind_double(st, i, d) : SQLITE_OK;
    }
    if (c == Conversion::Tipo::Fecha) {
        Partes p{1900, 1, 1, 0, 0, 0};
        if (!texto.trimmed().isEmpty() && !Analiza(texto, p)) return kFechaNoValida;
        destino.resize(19);
        Escribe(p, destino.data());
        return VinculaUtf8(st, i, destino);
    }
    if (c == Conversion::Tipo::Bit) {
        int b = TextoBit(texto);
        if (b < 0) {
            bool numero = false;
            const double d = texto.trimmed().isEmpty() ? 0 : texto.trimmed().toDouble(&numero);
            if (!numero && !texto.trimmed().isEmpty()) return kBitNoValido;
            b = d != 0 ? 1 : 0;
        }
        return sqlite3_bind_int(st, i, b);
    }
    return SQLITE_OK;
}

// A day count as the server reads a number into a date: days since 1 January 1900.
QDateTime FechaDeNumero(double dias) {
    const qint64 segundos = static_cast<qint64>(dias * 86400.0 + (dias < 0 ? -0.5 : 0.5));
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0)).addSecs(segundos);
}

bool PareceFechaAlmacenada(const char* p, int n) {
    // yyyy-mm-dd hh:mm:ss
    static const char kForma[] = "9999-99-99 99:99:99";
    if (n != 19) return false;
    for (int k = 0; k < 19; ++k) {
        if (kForma[k] == '9') {
            if (p[k] < '0' || p[k] > '9') return false;
        } else if (p[k] != kForma[k]) {
            return false;
        }
    }
    return true;
}

}  // namespace

Conversion ConversionParaTipo(const QString& declarado, bool asigna) {
    const TipoDeclarado d = TipoDesdeDeclaracion(declarado);
    if (EsTipoFecha(d.tipo)) return Conversion{Conversion::Tipo::Fecha};
    if (d.tipo == adBoolean) return Conversion{Conversion::Tipo::Bit};
    // A value compared with the column keeps its own decimals, as on the server.
    if (asigna && (d.tipo == adNumeric || d.tipo == adCurrency) && d.escala >= 0 && d.escala <= kEscalaMaxima)
        return Conversion{Conversion::Tipo::Escala, static_cast<uint8_t>(d.escala)};
    return Conversion{};
}

QString FechaAlmacenada(QStringView texto) {
    Partes p;
    if (!Analiza(texto, p)) return QString();
    return Formatea(p);
}

QString FechaAlmacenada(const QDateTime& fecha) {
    if (!fecha.isValid()) return QString();
    const QDate d = fecha.date();
    const QTime t = fecha.time();
    return Formatea(Partes{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
}

QDateTime FechaLeida(QStringView texto) {
    Partes p;
    if (!Analiza(texto, p)) return QDateTime();
    return QDateTime(QDate(p.y, p.mo, p.d), QTime(p.h, p.mi, p.s));
}

int VinculaValor(sqlite3_stmt* st, int i, const Variant& v, Conversion c, std::string& texto) {
    const bool bit = c == Conversion::Tipo::Bit;
    switch (v.tipo()) {
        case Variant::Tipo::Empty:
        case Variant::Tipo::Null:
            return sqlite3_bind_null(st, i);
        case Variant::Tipo::Boolean:
            return sqlite3_bind_int(st, i, v.ToBool() ? 1 : 0);
        case Variant::Tipo::Integer:
            return sqlite3_bind_int64(st, i, bit ? (v.ToInt64() != 0) : v.ToInt64());
        case Variant::Tipo::Double:
        case Variant::Tipo::Currency:
            if (bit) return sqlite3_bind_int(st, i, v.ToDouble() != 0 ? 1 : 0);
            if (c == Conversion::Tipo::Escala)
                return sqlite3_bind_double(st, i, AEscala(v.ToDouble(), c.escala));
            return sqlite3_bind_double(st, i, v.ToDouble());
        case Variant::Tipo::Date:
            return VinculaTexto(st, i, FechaAlmacenada(v.ToDate()), texto);
        case Variant::Tipo::Text: {
            const QString s = v.ToText();
            bool hecho = false;
            const int rc = VinculaConvertido(st, i, s, c, &hecho, texto);
            return hecho ? rc : VinculaTexto(st, i, s, texto);
        }
    }
    return SQLITE_MISUSE;
}

int VinculaLiteral(sqlite3_stmt* st, int i, const Lexico& lex, const Token& t, Conversion c,
                   std::string& destino) {
    if (t.tipo == TipoToken::Texto) {
        QString sinComillas;
        QStringView texto = lex.ContenidoCrudo(t);
        if (t.comillasDobladas) {
            sinComillas = lex.Contenido(t);
            texto = sinComillas;
        }
        bool hecho = false;
        const int rc = VinculaConvertido(st, i, texto, c, &hecho, destino);
        if (hecho) return rc;
        return VinculaTexto(st, i, texto, destino);
    }
    QStringView n = lex.Texto(t);
    bool entero = n.size() <= 18;
    long long v = 0;
    for (QChar ch : n) {
        if (!EsDigito(ch)) {
            entero = false;
            break;
        }
        v = v * 10 + (ch.unicode() - u'0');
    }
    if (entero) return sqlite3_bind_int64(st, i, c == Conversion::Tipo::Bit ? (v != 0) : v);
    double d = 0;
    if (c == Conversion::Tipo::Escala && MasDecimales(n, c.escala) && TextoAEscala(n, c.escala, &d))
        return sqlite3_bind_double(st, i, d);
    const std::optional<double> corto = plataforma::DecimalCorto(n);
    d = corto ? *corto : n.toDouble();
    if (c == Conversion::Tipo::Bit) return sqlite3_bind_int(st, i, d != 0 ? 1 : 0);
    return sqlite3_bind_double(st, i, d);
}

std::vector<PlanColumna> PlanDeColumnas(sqlite3* db, sqlite3_stmt* st) {
    using L = PlanColumna::Lector;
    const int n = sqlite3_column_count(st);
    std::vector<PlanColumna> planes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        PlanColumna& p = planes[static_cast<size_t>(i)];
        p.info.Name = QString::fromUtf8(sqlite3_column_name(st, i));
        if (const char* decl = sqlite3_column_decltype(st, i)) {
            const TipoDeclarado d = TipoDesdeDeclaracion(QString::fromUtf8(decl));
            p.info.Type = d.tipo;
            p.info.DefinedSize = d.tamano;
            p.info.Precision = d.precision;
            p.info.NumericScale = d.escala;
            switch (d.tipo) {
                case adChar:
                case adWChar:
                    p.lector = L::TextoFijo;
                    break;
                case adSmallInt:
                case adInteger:
                case adTinyInt:
                case adUnsignedTinyInt:
                case adBigInt:
                    p.lector = L::Entero;
                    break;
                case adBoolean:
                    p.lector = L::Bit;
                    break;
                case adCurrency:
                    p.lector = L::Moneda;
                    break;
                case adSingle:
                case adDouble:
                case adDecimal:
                case adNumeric:
                    p.lector = L::Doble;
                    break;
                case adDate:
                case adDBDate:
                case adDBTime:
                case adDBTimeStamp:
                    p.lector = L::Fecha;
                    break;
                default:
                    p.lector = L::Texto;
                    break;
            }
        }
        const char* tabla = sqlite3_column_table_name(st, i);
        const char* origen = sqlite3_column_origin_name(st, i);
        if (tabla && origen) {
            p.info.BaseTable = QString::fromUtf8(tabla);
            p.info.BaseColumn = QString::fromUtf8(origen);
            int noNulo = 0;
            int clave = 0;
            int autoinc = 0;
            if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(st, i), tabla, origen, nullptr,
                                              nullptr, &noNulo, &clave, &autoinc) == SQLITE_OK)
                p.info.Nullable = !noNulo && !(clave && autoinc);
        }
    }
    return planes;
}

Variant LeeColumna(sqlite3_stmt* st, int i, const PlanColumna& plan) {
    using L = PlanColumna::Lector;
    const int tipo = sqlite3_column_type(st, i);
    if (tipo == SQLITE_NULL) return Variant::Null();
    switch (plan.lector) {
        case L::Texto:
            return TextoColumna(st, i);
        case L::TextoFijo: {
            // char(n) comes back padded with blanks to its size, as the server keeps it.
            QString s = TextoColumna(st, i);
            if (s.size() < plan.info.DefinedSize) s = s.leftJustified(plan.info.DefinedSize, u' ');
            return s;
        }
        case L::Entero:
            if (tipo == SQLITE_INTEGER) return Variant(static_cast<long long>(sqlite3_column_int64(st, i)));
            if (tipo == SQLITE_FLOAT) return Variant(sqlite3_column_double(st, i));
            return TextoColumna(st, i);
        case L::Bit:
            if (tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT)
                return Variant(sqlite3_column_double(st, i) != 0);
            return Variant(Variant(TextoColumna(st, i)).ToBool());
        case L::Moneda: {
            // An amount beyond the range of money (stored by another program: the server would
            // have refused it) reads as a plain number, never as a wrapped one.
            const double d = sqlite3_column_double(st, i);
            const bool cabe = std::fabs(d) < 9.2e14;
            if (tipo == SQLITE_INTEGER)
                return cabe ? Variant(Currency::FromEntero(sqlite3_column_int64(st, i))) : Variant(d);
            if (tipo == SQLITE_FLOAT) return cabe ? Variant(Currency::FromDouble(d)) : Variant(d);
            if (!cabe) return TextoColumna(st, i);
            if (auto c = Currency::FromText(TextoColumna(st, i))) return Variant(*c);
            return TextoColumna(st, i);
        }
        case L::Doble:
            if (tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT) return Variant(sqlite3_column_double(st, i));
            return TextoColumna(st, i);
        case L::Fecha: {
            if (tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT)
                return FechaDeNumero(sqlite3_column_double(st, i));
            const QString s = TextoColumna(st, i);
            QDateTime f = FechaLeida(s);
            if (f.isValid()) return f;
            return s;
        }
        case L::Libre:
            switch (tipo) {
                case SQLITE_INTEGER:
                    return Variant(static_cast<long long>(sqlite3_column_int64(st, i)));
                case SQLITE_FLOAT:
                    return Variant(sqlite3_column_double(st, i));
                default: {
                    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                    const int n = sqlite3_column_bytes(st, i);
                    // GETDATE(), MAX(fecha) and the like: the stored date form reads as a date.
                    if (PareceFechaAlmacenada(p, n)) {
                        QDateTime f = FechaLeida(QString::fromLatin1(p, n));
                        if (f.isValid()) return f;
                    }
                    return QString::fromUtf8(p, n);
                }
            }
    }
    return Variant::Null();
}

void FijaTiposLibres(const std::vector<PlanColumna>& planes, ResultSet& rs) {
    for (size_t c = 0; c < planes.size(); ++c) {
        if (planes[c].lector != PlanColumna::Lector::Libre) continue;
        bool entero = false, grande = false, real = false, texto = false, fecha = false;
        long largo = 1;
        for (const auto& fila : rs.Rows) {
            const Variant& v = fila[c];
            switch (v.tipo()) {
                case Variant::Tipo::Integer: {
                    entero = true;
                    const int64_t i = v.ToInt64();
                    if (i > 2147483647LL || i < -2147483648LL) grande = true;
                    break;
                }
                case Variant::Tipo::Double:
                    real = true;
                    break;
                case Variant::Tipo::Date:
                    fecha = true;
                    break;
                case Variant::Tipo::Text:
                    texto = true;
                    largo = std::max<long>(largo, static_cast<long>(v.ToText().size()));
                    break;
                default:
                    break;
            }
        }
        ColumnInfo& info = rs.Columns[c];
        if (texto || (!entero && !real && !fecha)) {
            info.Type = adVarChar;
            info.DefinedSize = largo;
        } else if (fecha && !entero && !real) {
            info.Type = adDBTimeStamp;
            info.DefinedSize = 16;
        } else if (real) {
            info.Type = adDouble;
            info.DefinedSize = 8;
        } else {
            info.Type = grande ? adBigInt : adInteger;
            info.DefinedSize = grande ? 8 : 4;
        }
    }
}

}  // namespace ado::embebido
