#pragma once
// The tokens of a SQL Server text. Every rule of the translation works on these, so that quotes
// ('it''s'), bracketed names ([NUMERO ASIENTO]) and parentheses are never cut in the middle.
// Tokens point into the text; nothing is copied.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace ado::embebido {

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
    bool espacioAntes = false;      // blanks, line breaks or a comment before it
    bool prefijoN = false;          // N'...'
    bool comillasDobladas = false;  // a literal with '' inside
    int inicio = 0;                 // position in the text
    int largo = 0;
    int marca = -1;  // for Marca: index of the caller's parameter
};

struct Lexico {
    QStringView fuente;
    std::vector<Token> tokens;
    int marcas = 0;  // how many ? marks
    QString error;   // empty when the text was read whole

    explicit Lexico(QStringView texto);
    // The tokens point into the text: it must outlive the reading, so a temporary is refused.
    explicit Lexico(QString&&) = delete;

    QStringView Texto(const Token& t) const { return fuente.mid(t.inicio, t.largo); }
    QStringView Texto(int i) const { return Texto(tokens[static_cast<size_t>(i)]); }
    int Cantidad() const { return static_cast<int>(tokens.size()); }
    // The contents of a literal, quotes undone; the name inside brackets or double quotes.
    QString Contenido(const Token& t) const;
    QStringView ContenidoCrudo(const Token& t) const;  // without the quotes, '' not undone
};

// Symbol tests on a token.
bool EsSimbolo(const Token& t, QStringView fuente, char16_t c);
bool EsComparacion(const Token& t, QStringView fuente);
// A name that may stand for a column or a table: a plain word that is no keyword, or a quoted name.
bool EsNombre(const Token& t);
// Case-insensitive comparison of a word with an ASCII upper-case text.
bool Igual(QStringView palabra, const char* mayusculas);

}  // namespace ado::embebido
