#pragma once
// The tokens of a SQL Server text, and a cursor over them. Every rewrite of the program's SQL reads
// the text through these (the embedded engine's translation, batch splitter and DDL reader, the
// data layer's Oracle translation, the recordset's base-table finder, the session's Oracle form of
// a query), so that quotes ('it''s'), bracketed names ([NUMERO ASIENTO]), comments and parentheses
// are never cut in the middle. Tokens point into the text; nothing is copied.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <utility>
#include <vector>

namespace ado {

enum class TipoToken : uint8_t {
    Palabra,         // a name or a keyword
    Corchetes,       // [name with blanks]
    ComillasDobles,  // "name"
    Texto,           // 'literal' or N'literal'
    Numero,
    Marca,     // ? filled by a parameter of the caller
    Variable,  // @name, @@IDENTITY
    Simbolo,   // ( ) , . ; = <> <= ...
};

// The keywords the rules look at; any other word is Clave::Ninguna.
enum class Clave : uint8_t {
    Ninguna,
    Add,
    After,
    All,
    Alter,
    And,
    As,
    Asc,
    Begin,
    Between,
    By,
    Case,
    Cast,
    Check,
    Clustered,
    Collate,
    Column,
    Commit,
    Constraint,
    Convert,
    Create,
    Cross,
    Declare,
    Default,
    Delete,
    Desc,
    Distinct,
    Drop,
    Else,
    End,
    Escape,
    Except,
    Exec,
    Execute,
    Exists,
    For,
    Foreign,
    From,
    Full,
    Function,
    Group,
    Having,
    Identity,
    If,
    In,
    Index,
    Inner,
    Insert,
    Instead,
    Intersect,
    Into,
    Is,
    Join,
    Key,
    Left,
    Like,
    Limit,
    Nonclustered,
    Not,
    Null,
    Of,
    On,
    Or,
    Order,
    Outer,
    Percent,
    Primary,
    Proc,
    Procedure,
    Raiserror,
    References,
    Right,
    Rollback,
    Select,
    Set,
    Table,
    Then,
    Ties,
    Top,
    Tran,
    Transaction,
    Trigger,
    Truncate,
    Union,
    Unique,
    Update,
    Values,
    View,
    When,
    Where,
    With,
    Work,
};

struct Token {
    TipoToken tipo = TipoToken::Simbolo;
    Clave clave = Clave::Ninguna;
    // Bits: a save's batch is read into a million tokens, and each byte of one is a megabyte.
    bool espacioAntes : 1 = false;      // blanks, line breaks or a comment before it
    bool prefijoN : 1 = false;          // N'...'
    bool comillasDobladas : 1 = false;  // a literal with '' inside
    int inicio = 0;                     // position in the text
    int largo = 0;
    int marca = -1;  // for Marca: index of the caller's parameter
};
static_assert(sizeof(Token) <= 16);

// A text read into tokens. A text that cannot be read whole (a quote or a bracket never closed, a
// comment never ended, a NUL character) keeps in `error` why; the tokens read until then stay, an
// unclosed literal or name running to the end, for the rewrites that pass such a text on as it is.
struct Lexico {
    QStringView fuente;
    std::vector<Token> tokens;
    int marcas = 0;  // how many ? marks
    QString error;   // empty when the text was read whole

    // `reuso`: the tokens of an earlier reading, whose memory this one fills again.
    explicit Lexico(QStringView texto, std::vector<Token>&& reuso = {});
    // The tokens point into the text: it must outlive the reading, so a temporary is refused.
    explicit Lexico(QString&&, std::vector<Token>&& = {}) = delete;

    QStringView Texto(const Token& t) const { return fuente.mid(t.inicio, t.largo); }
    QStringView Texto(int i) const { return Texto(tokens[static_cast<size_t>(i)]); }
    int Cantidad() const { return static_cast<int>(tokens.size()); }
    // The contents of a literal, quotes undone; the name inside brackets or double quotes.
    QString Contenido(const Token& t) const;
    QStringView ContenidoCrudo(const Token& t) const;  // without the quotes, '' not undone
};

// Symbol tests on a token (inline: every rule asks them of nearly every token).
inline bool EsSimbolo(const Token& t, QStringView fuente, char16_t c) {
    return t.tipo == TipoToken::Simbolo && t.largo == 1 && fuente[t.inicio] == c;
}
inline bool EsComparacion(const Token& t, QStringView fuente) {
    if (t.tipo != TipoToken::Simbolo) return false;
    const char16_t a = fuente[t.inicio].unicode();
    if (t.largo == 1) return a == u'=' || a == u'<' || a == u'>';
    const char16_t b = fuente[t.inicio + 1].unicode();
    return (a == u'<' && (b == u'=' || b == u'>')) || (a == u'>' && b == u'=') || a == u'!';
}
// A name that may stand for a column or a table: a plain word that is no keyword, or a quoted name.
bool EsNombre(const Token& t);
// Case-insensitive comparison of a word with an ASCII upper-case text.
bool Igual(QStringView palabra, const char* mayusculas);
// A name token as the database knows it: brackets and quotes taken away.
QString NombreDe(const Lexico& lex, int token);

// The tokens [desde, hasta) of a text, with the questions every rewrite asks of them. An index
// outside the span answers false (or Clave::Ninguna), so that rules may look around freely.
class Cursor {
  public:
    explicit Cursor(const Lexico& lex) : Cursor(lex, 0, lex.Cantidad()) {}
    Cursor(const Lexico& lex, int desde, int hasta)
        : lex_(lex), t_(lex.tokens), f_(lex.fuente), desde_(desde), hasta_(hasta) {}

    const Lexico& Lex() const { return lex_; }
    int Desde() const { return desde_; }
    int Hasta() const { return hasta_; }
    bool Dentro(int i) const { return i >= desde_ && i < hasta_; }
    const Token& T(int i) const { return t_[static_cast<size_t>(i)]; }
    QStringView Texto(int i) const { return lex_.Texto(i); }

    bool Sim(int i, char16_t c) const { return Dentro(i) && EsSimbolo(T(i), f_, c); }
    bool Comparacion(int i) const { return Dentro(i) && EsComparacion(T(i), f_); }
    // A keyword.
    bool Pal(int i, Clave c) const { return Dentro(i) && T(i).tipo == TipoToken::Palabra && T(i).clave == c; }
    // A word, keyword or not, by its text (ASCII upper case).
    bool PalTexto(int i, const char* w) const {
        return Dentro(i) && T(i).tipo == TipoToken::Palabra && Igual(Texto(i), w);
    }
    Clave ClaveEn(int i) const {
        return Dentro(i) && T(i).tipo == TipoToken::Palabra ? T(i).clave : Clave::Ninguna;
    }
    // A name that may stand for a column or a table (no keyword).
    bool Nom(int i) const { return Dentro(i) && EsNombre(T(i)); }
    // Any word or quoted name: in DDL, a type or a column may be spelt like a keyword.
    bool NombreCualquiera(int i) const {
        return Dentro(i) && (T(i).tipo == TipoToken::Palabra || T(i).tipo == TipoToken::Corchetes ||
                             T(i).tipo == TipoToken::ComillasDobles);
    }
    QString Nombre(int i) const { return NombreDe(lex_, i); }

    // The ')' of the '(' at `abre`, or -1 when it never closes within the span.
    int Cierre(int abre) const;
    // The '(' that encloses token i, or -1 when i stands at the outer level.
    int Envolvente(int i) const;
    // The items of a list separated by commas at its outer level, within [desde, hasta).
    std::vector<std::pair<int, int>> Elementos(int desde, int hasta) const;
    // The first parenthesis without its pair (a ')' with none open, or a '(' never closed), or -1.
    int ParentesisSinPareja() const;

    // Where token i starts and ends in the text; the end of the text past the last token.
    int PosInicio(int i) const { return i < lex_.Cantidad() ? T(i).inicio : static_cast<int>(f_.size()); }
    int PosFin(int i) const { return T(i).inicio + T(i).largo; }

  private:
    const Lexico& lex_;
    const std::vector<Token>& t_;
    QStringView f_;
    int desde_;
    int hasta_;
};

// A new text made of a source text with some spans of characters replaced, everything else (blanks,
// line breaks, comments) copied as written. Spans are given in increasing order and never overlap.
class Reescritura {
  public:
    explicit Reescritura(QStringView fuente) : fuente_(fuente) {}
    void Reemplaza(int desde, int hasta, const QString& por);
    bool Vacia() const { return cambios_.empty(); }
    QString Resultado() const;

  private:
    struct Cambio {
        int desde;
        int hasta;
        QString por;
    };
    QStringView fuente_;
    std::vector<Cambio> cambios_;
};

}  // namespace ado
