/*
 * Gives a table's column list as the connection reads it from the schema. Tables asks the
 * connection for the columns of one table or view and copies their name, type, size, precision and
 * scale into a column collection, which finds them by position or by name ignoring case. Any miss
 * raises ItemNotFound through NoEsta, carrying the index or name asked for.
 */
#include "outside/ado/Catalog.h"

#include "outside/platform/RuntimeError.h"

namespace ado {

namespace {
[[noreturn]] void NoEsta(const QString& nombre) {
    throw plataforma::RuntimeError(plataforma::errnum::ItemNotFound,
                                   QString("No se encontró el elemento \"%1\" en la colección.").arg(nombre),
                                   "ADOX.Catalog");
}
}  // namespace

const CatalogColumn& CatalogColumns::Item(long index) const {
    if (index < 0 || index >= Count()) NoEsta(QString::number(index));
    return cols_[index];
}

const CatalogColumn& CatalogColumns::Item(const QString& name) const {
    for (const CatalogColumn& c : cols_)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0) return c;
    NoEsta(name);
}

void Catalog::SetActiveConnection(const QString& connectionString) {
    Connection c;
    c.Open(connectionString);
    // The new connection replaces cnn_ only after it opened; a failed Open throws and leaves the
    // previous one in place.
    cnn_ = c;
}

void Catalog::SetActiveConnection(const Connection& cnn) {
    cnn_ = cnn;
}

CatalogTable Catalog::Tables(const QString& name) {
    std::vector<ColumnSchema> esquema = cnn_.Columnas(name.trimmed());
    if (esquema.empty()) NoEsta(name);
    CatalogTable t;
    // The table name comes from the schema rather than from the text asked for.
    t.Name = esquema.front().Table;
    for (const ColumnSchema& c : esquema)
        t.Columns.cols_.push_back(CatalogColumn{c.Name, c.Type, c.DefinedSize, c.Precision, c.Scale});
    return t;
}

}  // namespace ado
