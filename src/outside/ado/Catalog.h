#pragma once
// The schema catalog's view of a table's columns (name, type, DefinedSize), which forms read to
// size their text boxes.
#include "outside/ado/Connection.h"

namespace ado {

struct CatalogColumn {
    QString Name;
    int Type = adVarChar;
    long DefinedSize = 0;
    int Precision = 0;
    int NumericScale = 0;
};

class CatalogColumns {
  public:
    long Count() const { return static_cast<long>(cols_.size()); }
    const CatalogColumn& Item(long index) const;           // raises 3265 out of range
    const CatalogColumn& Item(const QString& name) const;  // raises 3265 when missing
    auto begin() const { return cols_.begin(); }
    auto end() const { return cols_.end(); }

  private:
    friend class Catalog;
    std::vector<CatalogColumn> cols_;
};

struct CatalogTable {
    QString Name;
    CatalogColumns Columns;
};

class Catalog {
  public:
    // The catalog opens its own connection on the text, or uses an open one.
    void SetActiveConnection(const QString& connectionString);
    void SetActiveConnection(const Connection& cnn);
    // Raises 3265 when the database holds no such table or view.
    CatalogTable Tables(const QString& name);

  private:
    Connection cnn_;
};

}  // namespace ado
