/*
 * Implements a client-side recordset whose rows are all held in memory in one shared
 * RecordsetDatos. Recordset, Fields and Field are handles on it, so a Field taken earlier reads
 * whatever row is current now. Open runs the source through the connection and takes over the
 * result, and navigation only moves pos between -1 (BOF) and the row count (EOF). Changes collect
 * in a buffer begun by AddNew or the first Field::SetValue; Update, which moves and AddNew also
 * call, turns it into an INSERT or UPDATE on the source's base table, and Delete removes the
 * current row with a DELETE on that table. Find and GetRows read only the fetched rows.
 */
#include "outside/ado/Recordset.h"

#include "outside/ado/Lexico.h"
#include "outside/platform/RuntimeError.h"

#include <QHash>
#include <QRegularExpression>

namespace ado {

using plataforma::RuntimeError;
namespace errnum = plataforma::errnum;

struct RecordsetDatos {
    bool abierto = false;
    std::vector<ColumnInfo> columnas;
    QHash<QString, int> porNombre;
    std::vector<std::vector<Variant>> filas;
    long pos = 0;  // -1 before the first row, filas.size() past the last
    Connection cnn;
    QString fuente;
    long tipoCursor = adOpenForwardOnly;
    long bloqueo = adLockReadOnly;
    long modo = adEditNone;
    // While an edit is in progress, buffer holds the whole row being written and cambiado marks
    // the columns set since it began; posAntesDeAgregar is where CancelUpdate returns after an
    // AddNew.
    std::vector<Variant> buffer;
    std::vector<bool> cambiado;
    long posAntesDeAgregar = 0;

    long n() const { return static_cast<long>(filas.size()); }
    bool hayFila() const { return pos >= 0 && pos < n(); }
};

namespace {
const QString kFuente = QStringLiteral("ADODB.Recordset");

[[noreturn]] void ErrorAdo(long numero, const QString& texto) {
    throw RuntimeError(numero, texto, kFuente);
}

[[noreturn]] void SinFilaActual() {
    ErrorAdo(
        errnum::BofOrEof,
        "BOF o EOF es True, o el registro actual se eliminó. La operación solicitada requiere un registro "
        "actual.");
}

[[noreturn]] void NoEncontrado(const QString& nombre) {
    ErrorAdo(
        errnum::ItemNotFound,
        QString("No se encontró el elemento \"%1\" en la colección que corresponde al nombre o al ordinal "
                "pedido.")
            .arg(nombre));
}

[[noreturn]] void NoActualizable() {
    ErrorAdo(3251,
             "El Recordset actual no admite la actualización. Puede ser una limitación del proveedor o del "
             "tipo de bloqueo seleccionado.");
}

// Maps each lower-cased column name to its ordinal; when two columns share a name, the leftmost
// one keeps it.
void Indexa(RecordsetDatos& d) {
    d.porNombre.clear();
    for (int i = 0; i < static_cast<int>(d.columnas.size()); ++i) {
        QString k = d.columnas[i].Name.toLower();
        if (!d.porNombre.contains(k)) d.porNombre.insert(k, i);
    }
}

// Names that need it are bracketed; the SQL Server and embedded engines both read brackets.
QString Nombre(const QString& n) {
    // Only names with a blank are bracketed: "Fecha Alta" becomes "[Fecha Alta]", while "Id" stays
    // as it is.
    return n.contains(' ') ? "[" + n + "]" : n;
}

}  // namespace

// ---------------------------------------------------------------------------------------- Field

QString Field::Name() const {
    return d_->columnas[i_].Name;
}

Variant Field::Value() const {
    // While editing, reads come from the buffer, so a column not yet set after AddNew reads as a
    // default-constructed Variant.
    if (d_->modo != adEditNone) return d_->buffer[i_];
    if (!d_->hayFila()) SinFilaActual();
    return d_->filas[d_->pos][i_];
}

void Field::SetValue(const Variant& v) {
    // The lock is checked before anything else, so a read-only recordset raises 3251 even with no
    // current row.
    if (d_->bloqueo == adLockReadOnly || d_->bloqueo == adLockUnspecified) NoActualizable();
    if (d_->modo == adEditNone) {
        if (!d_->hayFila()) SinFilaActual();
        // The first change to an existing row starts an edit: the current row is copied to the
        // buffer and no column counts as changed yet.
        d_->modo = adEditInProgress;
        d_->buffer = d_->filas[d_->pos];
        d_->cambiado.assign(d_->columnas.size(), false);
    }
    d_->buffer[i_] = v;
    d_->cambiado[i_] = true;
}

Variant Field::OriginalValue() const {
    // Unlike Value, this gives Null instead of raising when there is no current row, and it always
    // reads the stored row, never the buffer.
    if (!d_->hayFila()) return Variant::Null();
    return d_->filas[d_->pos][i_];
}

int Field::Type() const {
    return d_->columnas[i_].Type;
}
long Field::DefinedSize() const {
    return d_->columnas[i_].DefinedSize;
}

long Field::ActualSize() const {
    // Null and Empty count 0, text counts its characters ("abc" gives 3), and any other type
    // reports the column's defined size.
    Variant v = Value();
    if (v.IsNull() || v.IsEmpty()) return 0;
    if (v.tipo() == Variant::Tipo::Text) return v.ToText().size();
    return d_->columnas[i_].DefinedSize;
}

int Field::Precision() const {
    return d_->columnas[i_].Precision;
}
int Field::NumericScale() const {
    return d_->columnas[i_].NumericScale;
}

// --------------------------------------------------------------------------------------- Fields

long Fields::Count() const {
    return static_cast<long>(d_->columnas.size());
}

Field Fields::Item(long index) const {
    if (index < 0 || index >= Count()) NoEncontrado(QString::number(index));
    return Field(d_, static_cast<int>(index));
}

Field Fields::Item(const QString& name) const {
    auto it = d_->porNombre.constFind(name.trimmed().toLower());
    if (it == d_->porNombre.constEnd()) NoEncontrado(name);
    return Field(d_, *it);
}

bool Fields::Existe(const QString& name) const {
    return d_->porNombre.contains(name.trimmed().toLower());
}

// ------------------------------------------------------------------------------------ Recordset

Recordset::Recordset() : d_(std::make_shared<RecordsetDatos>()) {}

void Recordset::RequiereAbierto(const char*) const {
    if (!d_->abierto)
        ErrorAdo(errnum::ConnectionClosed, "No se permite realizar la operación si el objeto está cerrado.");
}

void Recordset::RequiereCerrado() const {
    if (d_->abierto)
        ErrorAdo(errnum::ConnectionAlreadyOpen,
                 "No se permite realizar la operación si el objeto está abierto.");
}

void Recordset::RequiereFila() const {
    if (!d_->hayFila()) SinFilaActual();
}

Recordset Recordset::DesdeResultado(const ResultSet& rs, const Connection& cnn, const QString& source) {
    Recordset r;
    r.d_->abierto = true;
    r.d_->columnas = rs.Columns;
    r.d_->filas = rs.Rows;
    r.d_->cnn = cnn;
    r.d_->fuente = source;
    // Starting at row 0 puts an empty result at EOF and BOF at once; cursor and lock keep the
    // forward-only, read-only defaults.
    r.d_->pos = 0;
    Indexa(*r.d_);
    return r;
}

void Recordset::Open(const QString& source, const Connection& activeConnection, long cursorType,
                     long lockType, long) {
    RequiereCerrado();
    Connection cnn = activeConnection;
    // The cursor and lock arguments are only recorded afterwards, and are left untouched when the
    // statement returns no rows.
    Recordset r = cnn.Execute(source);
    if (!r.d_->abierto) return;  // a statement without rows leaves the recordset closed, as ADO does
    *d_ = std::move(*r.d_);
    d_->fuente = source;
    d_->tipoCursor = cursorType;
    d_->bloqueo = lockType;
}

void Recordset::Close() {
    RequiereAbierto("Close");
    if (d_->modo != adEditNone)
        ErrorAdo(errnum::NotAllowedInState,
                 "No se permite realizar la operación en el estado actual del objeto.");
    // Close keeps only cursor and lock; rows, position, source and connection are reset, and an
    // edit in progress blocks it.
    const long cursor = d_->tipoCursor;
    const long bloqueo = d_->bloqueo;
    *d_ = RecordsetDatos{};
    d_->tipoCursor = cursor;
    d_->bloqueo = bloqueo;
}

long Recordset::State() const {
    return d_->abierto ? adStateOpen : adStateClosed;
}

long Recordset::CursorType() const {
    return d_->tipoCursor;
}

void Recordset::SetCursorType(long cursorType) {
    RequiereCerrado();
    d_->tipoCursor = cursorType;
}

long Recordset::LockType() const {
    return d_->bloqueo;
}

void Recordset::SetLockType(long lockType) {
    RequiereCerrado();
    d_->bloqueo = lockType;
}

bool Recordset::BOF() const {
    RequiereAbierto("BOF");
    return d_->n() == 0 || d_->pos < 0;
}

bool Recordset::EOF() const {
    RequiereAbierto("EOF");
    return d_->n() == 0 || d_->pos >= d_->n();
}

void Recordset::MoveFirst() {
    RequiereAbierto("MoveFirst");
    // A pending edit is written first; if Update raises, the position does not change. On an empty
    // recordset, position 0 is EOF.
    if (d_->modo != adEditNone) Update();
    d_->pos = 0;
}

void Recordset::MoveLast() {
    RequiereAbierto("MoveLast");
    if (d_->modo != adEditNone) Update();
    d_->pos = d_->n() == 0 ? 0 : d_->n() - 1;
}

void Recordset::MoveNext() {
    RequiereAbierto("MoveNext");
    // Moving next from EOF raises 3021; from the last row it lands on EOF (pos equal to the row
    // count).
    if (EOF()) SinFilaActual();
    if (d_->modo != adEditNone) Update();
    ++d_->pos;
}

void Recordset::MovePrevious() {
    RequiereAbierto("MovePrevious");
    if (BOF()) SinFilaActual();
    if (d_->modo != adEditNone) Update();
    --d_->pos;
}

void Recordset::Move(long n) {
    RequiereAbierto("Move");
    if (n != 0 && d_->n() == 0) SinFilaActual();
    if (d_->modo != adEditNone) Update();
    // The target may be one step outside the rows (BOF or EOF) but no further: with 3 rows at pos
    // 1, Move(2) reaches EOF and Move(3) raises, after any pending edit was already written.
    long destino = d_->pos + n;
    if (destino < -1 || destino > d_->n()) SinFilaActual();
    d_->pos = destino;
}

long Recordset::RecordCount() const {
    return d_->abierto ? d_->n() : -1;
}

long Recordset::AbsolutePosition() const {
    RequiereAbierto("AbsolutePosition");
    // Positions are 1-based; an empty recordset reports unknown rather than BOF or EOF.
    if (d_->n() == 0) return adPosUnknown;
    if (d_->pos < 0) return adPosBOF;
    if (d_->pos >= d_->n()) return adPosEOF;
    return d_->pos + 1;
}

void Recordset::SetAbsolutePosition(long position) {
    RequiereAbierto("AbsolutePosition");
    if (position < 1 || position > d_->n()) SinFilaActual();
    d_->pos = position - 1;
}

Variant Recordset::Bookmark() const {
    RequiereFila();
    // A bookmark is the 1-based row number, so deleting an earlier row shifts which row it names.
    return Variant(d_->pos + 1);
}

void Recordset::SetBookmark(const Variant& b) {
    RequiereAbierto("Bookmark");
    long p = static_cast<long>(b.ToInt64());
    if (p < 1 || p > d_->n()) ErrorAdo(static_cast<long>(0x800A0BB9), "El marcador no es válido.");
    d_->pos = p - 1;
}

ado::Fields Recordset::Fields() const {
    return ado::Fields(d_);
}

QString Recordset::Source() const {
    return d_->fuente;
}
Connection Recordset::ActiveConnection() const {
    return d_->cnn;
}
long Recordset::EditMode() const {
    return d_->modo;
}

// ------------------------------------------------------------------------------------- editing

namespace {

QString TablaBase(const RecordsetDatos& d) {
    // A base table reported by any column is preferred; the source text is scanned only when none
    // reports one.
    for (const ColumnInfo& c : d.columnas)
        if (!c.BaseTable.isEmpty()) return c.BaseTable;
    // The first table after FROM, without the owner or database in front of it.
    const Lexico lex(d.fuente);
    const Cursor c(lex);
    for (int i = c.Desde(); i < c.Hasta(); ++i) {
        if (!c.Pal(i, Clave::From)) continue;
        int j = i + 1;
        if (!c.NombreCualquiera(j)) return QString();
        while (c.Sim(j + 1, u'.') && c.NombreCualquiera(j + 2)) j += 2;
        return c.Nombre(j);
    }
    return QString();
}

QString ColumnaBase(const ColumnInfo& c) {
    return c.BaseColumn.isEmpty() ? c.Name : c.BaseColumn;
}

// The WHERE text that finds the current row again: by its key when the recordset holds every key
// column, otherwise by all the values it was read with (optimistic: a row changed meanwhile is not
// found). Long texts cannot be compared and are left out.
QString CondicionFila(const RecordsetDatos& d, const std::vector<ColumnSchema>& esquema,
                      std::vector<Variant>& params) {
    std::vector<size_t> clave;
    int columnasClave = 0;
    for (const ColumnSchema& c : esquema) {
        if (!c.PrimaryKey) continue;
        ++columnasClave;
        for (size_t i = 0; i < d.columnas.size(); ++i)
            if (ColumnaBase(d.columnas[i]).compare(c.Name, Qt::CaseInsensitive) == 0) clave.push_back(i);
    }
    // The key is used only when every primary-key column of the schema is in the recordset: with
    // key Id and Linea but only Id selected, all non-long columns are compared instead.
    if (columnasClave == 0 || static_cast<int>(clave.size()) != columnasClave) {
        clave.clear();
        for (size_t i = 0; i < d.columnas.size(); ++i) {
            int t = d.columnas[i].Type;
            if (t == adLongVarChar || t == adLongVarWChar || t == adLongVarBinary) continue;
            clave.push_back(i);
        }
    }
    // Values come from the stored row, not the buffer, so the condition matches what was read; a
    // Null becomes IS NULL with no parameter, keeping parameters in step with the "?" marks after
    // any SET parameters already in params.
    const std::vector<Variant>& original = d.filas[d.pos];
    QStringList condiciones;
    for (size_t i : clave) {
        QString col = Nombre(ColumnaBase(d.columnas[i]));
        if (original[i].IsNull() || original[i].IsEmpty()) {
            condiciones << col + " IS NULL";
        } else {
            condiciones << col + " = ?";
            params.push_back(original[i]);
        }
    }
    return condiciones.join(" AND ");
}

}  // namespace

void Recordset::AddNew() {
    RequiereAbierto("AddNew");
    if (d_->bloqueo == adLockReadOnly || d_->bloqueo == adLockUnspecified) NoActualizable();
    // A pending edit is saved first, so its failure aborts the AddNew.
    if (d_->modo != adEditNone) Update();
    d_->posAntesDeAgregar = d_->pos;
    d_->modo = adEditAdd;
    d_->buffer.assign(d_->columnas.size(), Variant());
    d_->cambiado.assign(d_->columnas.size(), false);
}

void Recordset::CancelUpdate() {
    RequiereAbierto("CancelUpdate");
    // Only an add restores the old position; stored rows are never touched, since edits live only
    // in the buffer until Update.
    if (d_->modo == adEditAdd) d_->pos = d_->posAntesDeAgregar;
    d_->modo = adEditNone;
    d_->buffer.clear();
    d_->cambiado.clear();
}

void Recordset::Update() {
    RequiereAbierto("Update");
    if (d_->modo == adEditNone) return;
    const QString tabla = TablaBase(*d_);
    if (tabla.isEmpty()) NoActualizable();

    // The schema is read on each write for its identity and primary-key columns.
    std::vector<ColumnSchema> esquema = d_->cnn.Columnas(tabla);
    auto esIdentidad = [&](const QString& col) {
        for (const ColumnSchema& c : esquema)
            if (c.Identity && c.Name.compare(col, Qt::CaseInsensitive) == 0) return true;
        return false;
    };

    QStringList cols;
    std::vector<Variant> params;
    if (d_->modo == adEditAdd) {
        QStringList marcas;
        for (size_t i = 0; i < d_->columnas.size(); ++i) {
            // Unset columns are left out of the INSERT, as are columns set to an empty Variant; an
            // explicit Null is sent. With none left, the row takes the table's defaults.
            if (!d_->cambiado[i] || d_->buffer[i].IsEmpty()) continue;
            cols << Nombre(ColumnaBase(d_->columnas[i]));
            marcas << "?";
            params.push_back(d_->buffer[i]);
        }
        QString sql = cols.isEmpty() ? QString("INSERT INTO %1 DEFAULT VALUES").arg(Nombre(tabla))
                                     : QString("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(Nombre(tabla), cols.join(", "), marcas.join(", "));
        d_->cnn.ExecuteParams(sql, params);
        std::vector<Variant> fila = d_->buffer;
        // The local copy turns Empty values to Null and fills each identity column from SELECT
        // @@IDENTITY, one query per such column; the new row is appended last and becomes current.
        for (size_t i = 0; i < fila.size(); ++i) {
            if (fila[i].IsEmpty()) fila[i] = Variant::Null();
            if (esIdentidad(ColumnaBase(d_->columnas[i]))) {
                Recordset id = d_->cnn.Execute("SELECT @@IDENTITY");
                if (id.State() == adStateOpen && !id.EOF()) fila[i] = id.Fields(0L).Value();
            }
        }
        d_->filas.push_back(std::move(fila));
        d_->pos = d_->n() - 1;
    } else {
        for (size_t i = 0; i < d_->columnas.size(); ++i) {
            if (!d_->cambiado[i]) continue;
            cols << Nombre(ColumnaBase(d_->columnas[i])) + " = ?";
            // Only changed columns are written, an Empty one as Null.
            params.push_back(d_->buffer[i].IsEmpty() ? Variant::Null() : d_->buffer[i]);
        }
        if (cols.isEmpty()) {
            d_->modo = adEditNone;
            return;
        }
        QString condicion = CondicionFila(*d_, esquema, params);
        QString sql = QString("UPDATE %1 SET %2 WHERE %3").arg(Nombre(tabla), cols.join(", "), condicion);
        long afectadas = 0;
        d_->cnn.ExecuteParams(sql, params, &afectadas);
        // No affected row means the row changed or vanished since it was read; the error leaves
        // edit mode and buffer in place, so CancelUpdate can still discard them.
        if (afectadas == 0)
            ErrorAdo(static_cast<long>(0x80040E38),
                     "No se encuentra la fila para su actualización. Algunos valores pueden haber cambiado "
                     "desde la "
                     "última lectura.");
        // The stored row takes the edited values only after the server accepted them.
        d_->filas[d_->pos] = d_->buffer;
    }
    d_->modo = adEditNone;
    d_->buffer.clear();
    d_->cambiado.clear();
}

void Recordset::Delete() {
    RequiereAbierto("Delete");
    if (d_->bloqueo == adLockReadOnly || d_->bloqueo == adLockUnspecified) NoActualizable();
    RequiereFila();
    const QString tabla = TablaBase(*d_);
    if (tabla.isEmpty()) NoActualizable();
    std::vector<Variant> params;
    QString condicion = CondicionFila(*d_, d_->cnn.Columnas(tabla), params);
    d_->cnn.ExecuteParams(QString("DELETE FROM %1 WHERE %2").arg(Nombre(tabla), condicion), params);
    // The current position now names the following row, or EOF when the last row was deleted.
    d_->filas.erase(d_->filas.begin() + d_->pos);
}

// ------------------------------------------------------------------------------- reading in bulk

std::vector<std::vector<Variant>> Recordset::GetRows(long rows) {
    RequiereAbierto("GetRows");
    if (EOF()) SinFilaActual();
    // With 5 rows at pos 1, GetRows(2) returns rows 2 and 3 and leaves pos at 3. A negative count,
    // or one larger than the rows left, stops after the last row and leaves EOF.
    long hasta = rows < 0 ? d_->n() : std::min(d_->n(), d_->pos + rows);
    // The result is column-major: out[column][row].
    std::vector<std::vector<Variant>> out(d_->columnas.size());
    for (long f = d_->pos; f < hasta; ++f)
        for (size_t c = 0; c < d_->columnas.size(); ++c) out[c].push_back(d_->filas[f][c]);
    d_->pos = hasta;
    return out;
}

namespace {

struct Criterio {
    QString columna;
    QString op;
    Variant valor;
    QRegularExpression patron;  // LIKE's, made once for the whole search
};

Criterio LeeCriterio(const QString& texto) {
    // Accepts an optionally bracketed column name (single inner blanks allowed), an operator with
    // the two-character ones tried first, and the value: "Edad >= 30" gives column Edad, op ">=",
    // value 30.
    static const QRegularExpression re(
        R"(^\s*\[?([^\]<>=!\s]+(?:\s[^\]<>=!\s]+)*)\]?\s*(<=|>=|<>|=|<|>|\bLIKE\b)\s*(.*?)\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    auto m = re.match(texto);
    if (!m.hasMatch())
        ErrorAdo(static_cast<long>(0x800A0BB9),
                 "Los argumentos son de tipo incorrecto, están fuera del intervalo "
                 "aceptable o están en conflicto unos con otros.");
    Criterio c{m.captured(1), m.captured(2).toUpper(), Variant(), QRegularExpression()};
    QString v = m.captured(3);
    // '...' is text with '' as one quote, #...# a date, and NULL the null value; anything else is
    // read as a number, and text that is not one becomes 0.
    if (v.size() >= 2 &&
        ((v.startsWith('\'') && v.endsWith('\'')) || (v.startsWith('#') && v.endsWith('#')))) {
        QString s = v.mid(1, v.size() - 2);
        if (v.startsWith('\'')) s.replace("''", "'");
        c.valor = v.startsWith('#') ? Variant(FechaDesdeTexto(s)) : Variant(s);
    } else if (v.compare("NULL", Qt::CaseInsensitive) == 0) {
        c.valor = Variant::Null();
    } else {
        c.valor = Variant(v.toDouble());
    }
    if (c.op == "LIKE" && !c.valor.IsNull()) {
        // "*" and "%" stand for any run of characters; everything else is itself.
        static const QRegularExpression comodin("[*%]");
        QStringList partes;
        // Splitting on the wildcards and escaping each piece turns "Ga*ci%" into ^Ga.*ci.*$,
        // matched without regard to case and across line breaks.
        for (const QString& parte : c.valor.ToText().split(comodin))
            partes << QRegularExpression::escape(parte);
        c.patron = QRegularExpression(
            "^" + partes.join(".*") + "$",
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    }
    return c;
}

// Compares as the client cursor does: text without regard to case, numbers and dates by value.
int Compara(const Variant& a, const Variant& b) {
    // A date on either side makes both compare as dates; a numeric cell against a number or text
    // criterion compares numerically; everything else compares as case-insensitive text.
    if (a.tipo() == Variant::Tipo::Date || b.tipo() == Variant::Tipo::Date) {
        QDateTime x = a.ToDate(), y = b.ToDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.IsNumber() && (b.IsNumber() || b.tipo() == Variant::Tipo::Text)) {
        double x = a.ToDouble(), y = b.ToDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.ToText(), b.ToText(), Qt::CaseInsensitive);
}

bool Cumple(const Variant& v, const Criterio& c) {
    // A NULL criterion supports only = (matches null cells) and <> (matches non-null ones); other
    // operators never match it, and a null cell never matches a non-null criterion.
    if (c.valor.IsNull()) return c.op == "=" ? v.IsNull() : (c.op == "<>" && !v.IsNull());
    if (v.IsNull()) return false;
    if (c.op == "LIKE") return c.patron.match(v.ToText()).hasMatch();
    int r = Compara(v, c.valor);
    if (c.op == "=") return r == 0;
    if (c.op == "<>") return r != 0;
    if (c.op == "<") return r < 0;
    if (c.op == ">") return r > 0;
    if (c.op == "<=") return r <= 0;
    return r >= 0;
}

}  // namespace

void Recordset::Find(const QString& criteria, long skipRecords, long searchDirection, const Variant& start) {
    RequiereAbierto("Find");
    Criterio c = LeeCriterio(criteria);
    // A missing column raises 3265 before any row is tested.
    int col = Fields().Item(c.columna).i_;
    long p = d_->pos;
    // A start bookmark (1-based) replaces the current position as the origin.
    if (!start.IsEmpty() && !start.IsNull()) p = static_cast<long>(start.ToInt64()) - 1;
    const long paso = searchDirection == adSearchBackward ? -1 : 1;
    // The skip moves in the search direction before the first test, so with skip 0 the origin row
    // itself can match; an origin outside the rows tests nothing.
    p += skipRecords * paso;
    for (; p >= 0 && p < d_->n(); p += paso) {
        if (Cumple(d_->filas[p][col], c)) {
            d_->pos = p;
            return;
        }
    }
    // No match leaves the position at EOF going forward and at BOF going backward.
    d_->pos = paso > 0 ? d_->n() : -1;
}

}  // namespace ado
