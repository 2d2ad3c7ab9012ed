/*
 * Reads a SQL Server text into tokens in one left-to-right pass and provides the helpers the
 * rewrites use on them. Each token records only a kind, a keyword code, flags and its span in the
 * source text, so the text must outlive the Lexico, and a Cursor keeps references to the Lexico's
 * tokens. Words become keywords through a sorted table, narrowed first by a per-letter index.
 * Cursor's scans match parentheses within its span of tokens. Reescritura stores replacement spans
 * and splices them into the source only when Resultado is called, which expects the spans in
 * increasing order.
 */
#include "outside/ado/Lexico.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ado {

namespace {

// One keyword as written in upper case, with the code ClasificaPalabra returns for it.
struct Entrada {
    const char* texto;
    Clave clave;
};

// Sorted by text, for the binary search of ClasificaPalabra.
constexpr Entrada kClaves[] = {
    {"ADD", Clave::Add},
    {"AFTER", Clave::After},
    {"ALL", Clave::All},
    {"ALTER", Clave::Alter},
    {"AND", Clave::And},
    {"AS", Clave::As},
    {"ASC", Clave::Asc},
    {"BEGIN", Clave::Begin},
    {"BETWEEN", Clave::Between},
    {"BY", Clave::By},
    {"CASE", Clave::Case},
    {"CAST", Clave::Cast},
    {"CHECK", Clave::Check},
    {"CLUSTERED", Clave::Clustered},
    {"COLLATE", Clave::Collate},
    {"COLUMN", Clave::Column},
    {"COMMIT", Clave::Commit},
    {"CONSTRAINT", Clave::Constraint},
    {"CONVERT", Clave::Convert},
    {"CREATE", Clave::Create},
    {"CROSS", Clave::Cross},
    {"DECLARE", Clave::Declare},
    {"DEFAULT", Clave::Default},
    {"DELETE", Clave::Delete},
    {"DESC", Clave::Desc},
    {"DISTINCT", Clave::Distinct},
    {"DROP", Clave::Drop},
    {"ELSE", Clave::Else},
    {"END", Clave::End},
    {"ESCAPE", Clave::Escape},
    {"EXCEPT", Clave::Except},
    {"EXEC", Clave::Exec},
    {"EXECUTE", Clave::Execute},
    {"EXISTS", Clave::Exists},
    {"FOR", Clave::For},
    {"FOREIGN", Clave::Foreign},
    {"FROM", Clave::From},
    {"FULL", Clave::Full},
    {"FUNCTION", Clave::Function},
    {"GROUP", Clave::Group},
    {"HAVING", Clave::Having},
    {"IDENTITY", Clave::Identity},
    {"IF", Clave::If},
    {"IN", Clave::In},
    {"INDEX", Clave::Index},
    {"INNER", Clave::Inner},
    {"INSERT", Clave::Insert},
    {"INSTEAD", Clave::Instead},
    {"INTERSECT", Clave::Intersect},
    {"INTO", Clave::Into},
    {"IS", Clave::Is},
    {"JOIN", Clave::Join},
    {"KEY", Clave::Key},
    {"LEFT", Clave::Left},
    {"LIKE", Clave::Like},
    {"LIMIT", Clave::Limit},
    {"NONCLUSTERED", Clave::Nonclustered},
    {"NOT", Clave::Not},
    {"NULL", Clave::Null},
    {"OF", Clave::Of},
    {"ON", Clave::On},
    {"OR", Clave::Or},
    {"ORDER", Clave::Order},
    {"OUTER", Clave::Outer},
    {"PERCENT", Clave::Percent},
    {"PRIMARY", Clave::Primary},
    {"PROC", Clave::Proc},
    {"PROCEDURE", Clave::Procedure},
    {"RAISERROR", Clave::Raiserror},
    {"REFERENCES", Clave::References},
    {"RIGHT", Clave::Right},
    {"ROLLBACK", Clave::Rollback},
    {"SELECT", Clave::Select},
    {"SET", Clave::Set},
    {"TABLE", Clave::Table},
    {"THEN", Clave::Then},
    {"TIES", Clave::Ties},
    {"TOP", Clave::Top},
    {"TRAN", Clave::Tran},
    {"TRANSACTION", Clave::Transaction},
    {"TRIGGER", Clave::Trigger},
    {"TRUNCATE", Clave::Truncate},
    {"UNION", Clave::Union},
    {"UNIQUE", Clave::Unique},
    {"UPDATE", Clave::Update},
    {"VALUES", Clave::Values},
    {"VIEW", Clave::View},
    {"WHEN", Clave::When},
    {"WHERE", Clave::Where},
    {"WITH", Clave::With},
    {"WORK", Clave::Work},
};

// For each first letter, where its keywords stand in kClaves and which lengths they have: most
// words of a batch are column names that no keyword could be, and leave at the first look.
struct PorLetra {
    // The half-open range [desde, hasta) of this letter's entries in kClaves; hasta stays 0 for a
    // letter that starts no keyword.
    uint16_t desde = 0;
    uint16_t hasta = 0;
    uint32_t largos = 0;  // bit n: a keyword of n letters
};

// Built once, on the first call, from kClaves. For 'A' the entries ADD through ASC give desde 0
// and hasta 7, and largos has bits 2, 3 and 5 set (AS; ADD, ALL, AND, ASC; AFTER, ALTER).
const std::array<PorLetra, 26>& IndicePorLetra() {
    static const std::array<PorLetra, 26> indice = [] {
        std::array<PorLetra, 26> r{};
        for (size_t k = 0; k < std::size(kClaves); ++k) {
            PorLetra& p = r[static_cast<size_t>(kClaves[k].texto[0] - 'A')];
            // Setting desde only while hasta is still 0 works because the table is sorted, so a
            // letter's entries are contiguous and the first one met is its lowest index.
            if (p.hasta == 0) p.desde = static_cast<uint16_t>(k);
            p.hasta = static_cast<uint16_t>(k + 1);
            // The longest keyword (NONCLUSTERED) has 12 letters, so the shift stays inside the 32
            // bits.
            p.largos |= 1u << std::strlen(kClaves[k].texto);
        }
        return r;
    }();
    return indice;
}

// Matching ignores case but only for ASCII. Example: "select" gives first letter 'S', whose length
// bits are 3 and 6 (SET, SELECT). Size 6 passes, buf becomes "SELECT", and the search in the S
// slice finds Clave::Select. A word like "x1", or a non-keyword length such as "Saldo" (5 letters
// under S), returns before anything is copied.
Clave ClasificaPalabra(QStringView w) {
    constexpr int kMaximo = 12;
    if (w.isEmpty() || w.size() > kMaximo) return Clave::Ninguna;
    char16_t primera = w[0].unicode();
    if (primera >= 'a' && primera <= 'z') primera = static_cast<char16_t>(primera - 32);
    if (primera < 'A' || primera > 'Z') return Clave::Ninguna;
    const PorLetra& letra = IndicePorLetra()[static_cast<size_t>(primera - 'A')];
    // w.size() is at most 12 here, so the shift is defined and the bit answers whether any keyword
    // of this letter has this length.
    if (!(letra.largos & (1u << w.size()))) return Clave::Ninguna;
    // One byte beyond the longest keyword, for the terminating NUL that strcmp needs.
    char buf[kMaximo + 1];
    for (qsizetype i = 0; i < w.size(); ++i) {
        char16_t c = w[i].unicode();
        if (c >= 'a' && c <= 'z') c = static_cast<char16_t>(c - 32);
        // A non-ASCII character can be in no keyword, and returning here keeps it from being
        // narrowed into a char.
        if (c > 127) return Clave::Ninguna;
        buf[i] = static_cast<char>(c);
    }
    buf[w.size()] = 0;
    // The binary search covers only this letter's slice of the sorted table.
    const auto fin = std::begin(kClaves) + letra.hasta;
    const auto it =
        std::lower_bound(std::begin(kClaves) + letra.desde, fin, buf,
                         [](const Entrada& e, const char* b) { return std::strcmp(e.texto, b) < 0; });
    if (it != fin && std::strcmp(it->texto, buf) == 0) return it->clave;
    return Clave::Ninguna;
}

// What an ASCII character is to the reader, looked up rather than worked out: a batch is read
// character by character, over a megabyte of them for a save.
enum : uint8_t { kEspacio = 1, kLetra = 2 };
// Computed at compile time. kEspacio marks space and tab through carriage return (\t, \n, \v, \f,
// \r). kLetra marks ASCII letters, digits, '_', '#', '$' and '@', the characters that continue a
// word.
constexpr std::array<uint8_t, 128> kAscii = [] {
    std::array<uint8_t, 128> t{};
    for (int c = 0; c < 128; ++c) {
        if (c == ' ' || (c >= '\t' && c <= '\r')) t[c] |= kEspacio;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '#' || c == '$' || c == '@')
            t[c] |= kLetra;
    }
    return t;
}();

// Characters beyond ASCII fall back to Qt's Unicode classes, so an accented letter continues a
// word like any other letter.
[[gnu::always_inline]] inline bool EsLetraDePalabra(QChar c) {
    if (c.unicode() < 128) return kAscii[c.unicode()] & kLetra;
    return c.isLetterOrNumber();
}

[[gnu::always_inline]] inline bool EsEspacio(QChar c) {
    if (c.unicode() < 128) return kAscii[c.unicode()] & kEspacio;
    return c.isSpace();
}

// Only ASCII digits start or continue a number; other Unicode digits count as word letters through
// EsLetraDePalabra.
bool EsDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Where a quoted text or name that starts at `desde` ends (just past its closing character), a
// doubled closing character standing for itself; -1 when it never closes. `nulo` tells whether a
// NUL character stands inside.
qsizetype FinDelimitado(QStringView texto, qsizetype desde, char16_t cierre, bool* doblada, bool* nulo) {
    // Example: for 'it''s' with desde just past the opening quote, the '' pair sets *doblada and
    // is skipped, and the final quote returns the index just past it. `doblada` may be null, while
    // `nulo` is written whenever a NUL is met.
    const qsizetype n = texto.size();
    qsizetype j = desde;
    while (j < n) {
        if (texto[j].unicode() == 0) *nulo = true;
        if (texto[j] == cierre) {
            if (j + 1 < n && texto[j + 1] == cierre) {
                if (doblada) *doblada = true;
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return -1;
}

}  // namespace

// clear() keeps the capacity of a reused vector. The reserve assumes about one token per four
// characters of text.
Lexico::Lexico(QStringView texto, std::vector<Token>&& reuso) : fuente(texto), tokens(std::move(reuso)) {
    tokens.clear();
    const qsizetype n = texto.size();
    tokens.reserve(static_cast<size_t>(n / 4 + 8));
    bool espacio = false;
    qsizetype i = 0;
    // Each token takes the pending blank flag and resets it, so espacioAntes reflects only the gap
    // just before that token.
    auto agrega = [&](TipoToken tipo, qsizetype desde, qsizetype hasta) __attribute__((always_inline))
                      ->Token& {
        Token& t = tokens.emplace_back();
        t.tipo = tipo;
        t.espacioAntes = espacio;
        t.inicio = static_cast<int>(desde);
        t.largo = static_cast<int>(hasta - desde);
        espacio = false;
        return t;
    };
    // Only the first problem is kept, since later ones often follow from it.
    auto falla = [&](const QString& motivo) {
        if (error.isEmpty()) error = motivo;
    };
    // At most 40 characters from `desde`, used to quote the offending text in messages.
    auto principio = [&](qsizetype desde) {
        return texto.mid(desde, std::min<qsizetype>(40, n - desde)).toString();
    };
    // A NUL would end the text for the database's reader: what follows it would be lost unseen.
    const QString nuloFuera =
        QStringLiteral("Sintaxis incorrecta: la instrucción tiene un carácter nulo (código 0).");
    while (i < n) {
        const QChar c = texto[i];
        if (EsEspacio(c)) {
            espacio = true;
            ++i;
            continue;
        }
        // A NUL outside any quote becomes a one-character symbol and reading goes on, so the
        // tokens still cover the whole text.
        if (c.unicode() == 0) {
            falla(nuloFuera);
            agrega(TipoToken::Simbolo, i, i + 1);
            ++i;
            continue;
        }
        // A line comment stops before the line break, which is then read as a blank; the comment
        // itself yields no token, only a blank flag.
        if (c == u'-' && i + 1 < n && texto[i + 1] == u'-') {
            while (i < n && texto[i] != u'\n' && texto[i] != u'\r') {
                if (texto[i].unicode() == 0) falla(nuloFuera);
                ++i;
            }
            espacio = true;
            continue;
        }
        if (c == u'/' && i + 1 < n && texto[i + 1] == u'*') {
            // Block comments nest, as the server reads them.
            int nivel = 0;
            while (i < n) {
                if (texto[i] == u'/' && i + 1 < n && texto[i + 1] == u'*') {
                    ++nivel;
                    i += 2;
                } else if (texto[i] == u'*' && i + 1 < n && texto[i + 1] == u'/') {
                    --nivel;
                    i += 2;
                    if (nivel == 0) break;
                } else {
                    if (texto[i].unicode() == 0) falla(nuloFuera);
                    ++i;
                }
            }
            if (nivel > 0) {
                falla(QStringLiteral("Falta el cierre de un comentario /* ... */."));
                return;
            }
            espacio = true;
            continue;
        }
        // The N prefix counts only when it is directly followed by a quote: "N 'x'" is the word N
        // and then a literal. The token starts at the quote, so the N lies outside its span and
        // only prefijoN records it.
        bool conN = (c == u'N' || c == u'n') && i + 1 < n && texto[i + 1] == u'\'';
        if (c == u'\'' || conN) {
            qsizetype desde = conN ? i + 1 : i;
            bool doblada = false;
            bool nulo = false;
            const qsizetype j = FinDelimitado(texto, desde + 1, u'\'', &doblada, &nulo);
            if (nulo)
                falla(QStringLiteral(
                          "La cadena de caracteres '%1' tiene un carácter nulo (código 0), que no se "
                          "admite.")
                          .arg(principio(desde + 1).section(QChar(0), 0, 0)));
            if (j < 0) {
                falla(QStringLiteral("Falta la comilla de cierre después de la cadena de caracteres '%1'.")
                          .arg(principio(desde + 1)));
                // An unclosed literal runs to the end of the text and ends the reading.
                agrega(TipoToken::Texto, desde, n).prefijoN = conN;
                return;
            }
            Token& t = agrega(TipoToken::Texto, desde, j);
            t.prefijoN = conN;
            t.comillasDobladas = doblada;
            i = j;
            continue;
        }
        // Bracketed and double-quoted names close on the matching character, a doubled one
        // standing for itself ("]]" inside brackets).
        if (c == u'[' || c == u'"') {
            const char16_t cierre = c == u'[' ? u']' : u'"';
            const TipoToken tipo = c == u'[' ? TipoToken::Corchetes : TipoToken::ComillasDobles;
            bool nulo = false;
            const qsizetype j = FinDelimitado(texto, i + 1, cierre, nullptr, &nulo);
            if (nulo) falla(nuloFuera);
            if (j < 0) {
                falla(
                    c == u'['
                        ? QStringLiteral("Falta el corchete de cierre del nombre '%1'.").arg(principio(i + 1))
                        : QStringLiteral("Faltan las comillas de cierre del nombre '%1'.")
                              .arg(principio(i + 1)));
                agrega(tipo, i, n);
                return;
            }
            agrega(tipo, i, j);
            i = j;
            continue;
        }
        // Example: "1.5e+3" is one Numero and ".5" is a number. The exponent is taken only when a
        // digit follows the 'e' or its sign, so in "1e+" the 'e' is left to the check below.
        if (EsDigito(c) || (c == u'.' && i + 1 < n && EsDigito(texto[i + 1]))) {
            qsizetype j = i;
            while (j < n && EsDigito(texto[j])) ++j;
            if (j < n && texto[j] == u'.') {
                ++j;
                while (j < n && EsDigito(texto[j])) ++j;
            }
            if (j < n && (texto[j] == u'e' || texto[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (texto[k] == u'+' || texto[k] == u'-')) ++k;
                if (k < n && EsDigito(texto[k])) {
                    j = k;
                    while (j < n && EsDigito(texto[j])) ++j;
                }
            }
            // Example: "12abc" and "1e" become a single non-keyword Palabra, and the '+' of "1e+"
            // is read after it as a symbol.
            if (j < n && EsLetraDePalabra(texto[j]) && !EsDigito(texto[j])) {
                // 12abc is a name to the server only in odd cases; read it as one word.
                while (j < n && EsLetraDePalabra(texto[j])) ++j;
                Token& t = agrega(TipoToken::Palabra, i, j);
                t.clave = Clave::Ninguna;
                i = j;
                continue;
            }
            agrega(TipoToken::Numero, i, j);
            i = j;
            continue;
        }
        // '@' is itself a word letter, so "@@IDENTITY" is one Variable token; a lone '@' is a
        // Variable one character long.
        if (c == u'@') {
            qsizetype j = i + 1;
            while (j < n && EsLetraDePalabra(texto[j])) ++j;
            agrega(TipoToken::Variable, i, j);
            i = j;
            continue;
        }
        // Words may also start with '#' or '$', so a name such as #temp is one word.
        if (EsLetraDePalabra(c)) {
            qsizetype j = i + 1;
            while (j < n && EsLetraDePalabra(texto[j])) ++j;
            Token& t = agrega(TipoToken::Palabra, i, j);
            t.clave = ClasificaPalabra(texto.mid(i, j - i));
            i = j;
            continue;
        }
        // Marks are numbered from 0 in text order. A '?' inside a literal, a quoted name or a
        // comment was consumed earlier and is never counted.
        if (c == u'?') {
            Token& t = agrega(TipoToken::Marca, i, i + 1);
            t.marca = marcas++;
            ++i;
            continue;
        }
        // Two-character operators.
        if (i + 1 < n) {
            const char16_t a = c.unicode();
            const char16_t b = texto[i + 1].unicode();
            if ((a == u'<' && (b == u'=' || b == u'>')) || (a == u'>' && b == u'=') ||
                (a == u'!' && (b == u'=' || b == u'<' || b == u'>')) || (a == u'|' && b == u'|')) {
                agrega(TipoToken::Simbolo, i, i + 2);
                i += 2;
                continue;
            }
        }
        agrega(TipoToken::Simbolo, i, i + 1);
        ++i;
    }
}

// For quoted kinds the first and last characters are dropped. For N'..' the token starts at the
// quote, so the N never appears in the content.
QStringView Lexico::ContenidoCrudo(const Token& t) const {
    switch (t.tipo) {
        case TipoToken::Texto:
        case TipoToken::Corchetes:
        case TipoToken::ComillasDobles:
            return fuente.mid(t.inicio + 1, t.largo - 2);
        default:
            return Texto(t);
    }
}

// Literals with no doubled quote skip the replace. Names in brackets or double quotes always go
// through it, so "[a]]b]" gives "a]b".
QString Lexico::Contenido(const Token& t) const {
    QStringView crudo = ContenidoCrudo(t);
    switch (t.tipo) {
        case TipoToken::Texto:
            if (!t.comillasDobladas) return crudo.toString();
            return crudo.toString().replace(QStringLiteral("''"), QStringLiteral("'"));
        case TipoToken::Corchetes:
            return crudo.toString().replace(QStringLiteral("]]"), QStringLiteral("]"));
        case TipoToken::ComillasDobles:
            return crudo.toString().replace(QStringLiteral("\"\""), QStringLiteral("\""));
        default:
            return crudo.toString();
    }
}

// A keyword spelt in brackets or double quotes is still a name, since only plain words carry a
// keyword code.
bool EsNombre(const Token& t) {
    return (t.tipo == TipoToken::Palabra && t.clave == Clave::Ninguna) || t.tipo == TipoToken::Corchetes ||
           t.tipo == TipoToken::ComillasDobles;
}

// Only the letters of `palabra` are upper-cased, so `mayusculas` must already be upper case.
// Lengths must match: "sel" fails against "SELECT" at the fourth character, and "selects" fails at
// the end.
bool Igual(QStringView palabra, const char* mayusculas) {
    qsizetype i = 0;
    for (; mayusculas[i]; ++i) {
        if (i >= palabra.size()) return false;
        char16_t c = palabra[i].unicode();
        if (c >= 'a' && c <= 'z') c = static_cast<char16_t>(c - 32);
        if (c != static_cast<unsigned char>(mayusculas[i])) return false;
    }
    return i == palabra.size();
}

// Plain words come back exactly as written, case included; quoted names lose their delimiters and
// doubled closers.
QString NombreDe(const Lexico& lex, int token) {
    const Token& t = lex.tokens[static_cast<size_t>(token)];
    if (t.tipo == TipoToken::Corchetes || t.tipo == TipoToken::ComillasDobles) return lex.Contenido(t);
    return lex.Texto(t).toString();
}

// Counting starts at `abre` itself, which raises the level to 1, and the ')' that brings the level
// back to 0 is returned. Tokens outside the span answer false through Sim, so the search never
// looks past hasta_.
int Cursor::Cierre(int abre) const {
    int nivel = 0;
    for (int k = abre; k < hasta_; ++k) {
        if (Sim(k, u'('))
            ++nivel;
        else if (Sim(k, u')') && --nivel == 0)
            return k;
    }
    return -1;
}

// The walk goes backwards from i-1: each ')' raises the level and each '(' lowers it. The first
// '(' met at level 0 encloses i. Example: in "f ( a , ( b ) , c )" with i at c, the pair around b
// is passed over and the '(' after f is returned.
int Cursor::Envolvente(int i) const {
    int nivel = 0;
    for (int k = i - 1; k >= desde_; --k) {
        if (Sim(k, u')'))
            ++nivel;
        else if (Sim(k, u'(') && nivel-- == 0)
            return k;
    }
    return -1;
}

// Commas inside parentheses are skipped. Example: "a, f(b, c), d" gives three items. A trailing
// comma adds no empty last item, but two commas in a row give an empty pair, and an empty range
// gives no items.
std::vector<std::pair<int, int>> Cursor::Elementos(int desde, int hasta) const {
    std::vector<std::pair<int, int>> r;
    int nivel = 0;
    int inicio = desde;
    for (int k = desde; k < hasta; ++k) {
        if (Sim(k, u'('))
            ++nivel;
        else if (Sim(k, u')'))
            --nivel;
        else if (nivel == 0 && Sim(k, u',')) {
            r.emplace_back(inicio, k);
            inicio = k + 1;
        }
    }
    if (inicio < hasta) r.emplace_back(inicio, hasta);
    return r;
}

// A stray ')' is reported at once; otherwise the earliest '(' left open is returned. For "( ( )"
// that is the first '('.
int Cursor::ParentesisSinPareja() const {
    std::vector<int> abiertos;
    for (int k = desde_; k < hasta_; ++k) {
        if (Sim(k, u'(')) {
            abiertos.push_back(k);
        } else if (Sim(k, u')')) {
            if (abiertos.empty()) return k;
            abiertos.pop_back();
        }
    }
    return abiertos.empty() ? -1 : abiertos.front();
}

// The change is only recorded here; the text is built in Resultado.
void Reescritura::Reemplaza(int desde, int hasta, const QString& por) {
    cambios_.push_back(Cambio{desde, hasta, por});
}

// Text before each change is copied from the end of the previous change, then the replacement is
// added, and the rest of the source follows the last change. With no changes, the result is a copy
// of the source.
QString Reescritura::Resultado() const {
    QString r;
    r.reserve(fuente_.size() + 16);
    qsizetype desde = 0;
    for (const Cambio& c : cambios_) {
        r += fuente_.mid(desde, c.desde - desde);
        r += c.por;
        desde = c.hasta;
    }
    r += fuente_.mid(desde);
    return r;
}

}  // namespace ado
