#pragma once
// ADO's Recordset as the program uses it: client-side, fully fetched. A Recordset is a handle:
// copies refer to the same rows and position.
#include "outside/ado/Connection.h"
#include "outside/ado/Engine.h"
#include "outside/ado/Variant.h"

#include <cstdio>
#include <memory>

// stdio's EOF macro would hide the recordset's end test; stdio is included first so that a later
// include cannot bring the macro back.
#ifdef EOF
#undef EOF
#endif

namespace ado {

class Recordset;

// One column of the recordset, read at the current row.
class Field {
  public:
    QString Name() const;
    // Raises 3021 when there is no current row.
    Variant Value() const;
    void SetValue(const Variant& v);  // only while editing (AddNew, or after a change begins one)
    Variant OriginalValue() const;
    int Type() const;
    long DefinedSize() const;
    long ActualSize() const;
    int Precision() const;
    int NumericScale() const;
    operator Variant() const { return Value(); }
    Field& operator=(const Variant& v) {
        SetValue(v);
        return *this;
    }

  private:
    friend class Recordset;
    friend class Fields;
    Field(std::shared_ptr<struct RecordsetDatos> d, int i) : d_(std::move(d)), i_(i) {}
    std::shared_ptr<struct RecordsetDatos> d_;
    int i_;
};

class Fields {
  public:
    long Count() const;
    Field Item(long index) const;           // raises 3265 out of range
    Field Item(const QString& name) const;  // without regard to case; raises 3265 when missing
    Field operator[](long index) const { return Item(index); }
    Field operator[](const QString& name) const { return Item(name); }
    Field operator[](const char* name) const { return Item(QString::fromUtf8(name)); }
    bool Existe(const QString& name) const;

  private:
    friend class Recordset;
    explicit Fields(std::shared_ptr<struct RecordsetDatos> d) : d_(std::move(d)) {}
    std::shared_ptr<struct RecordsetDatos> d_;
};

class Recordset {
  public:
    Recordset();

    void Open(const QString& source, const Connection& activeConnection, long cursorType = adOpenForwardOnly,
              long lockType = adLockReadOnly, long options = -1);
    void Close();  // raises 3704 when closed
    long State() const;
    // The cursor and lock the recordset was last opened with (forward-only and read-only for a new
    // one); they outlive Close. Set only while closed (else 3705), for whoever opens it next with
    // the recordset's own.
    long CursorType() const;
    void SetCursorType(long cursorType);
    long LockType() const;
    void SetLockType(long lockType);

    bool BOF() const;
    bool EOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    void Move(long n);
    long RecordCount() const;  // -1 when closed
    long AbsolutePosition() const;
    void SetAbsolutePosition(long position);
    Variant Bookmark() const;
    void SetBookmark(const Variant& b);

    ado::Fields Fields() const;
    Field Fields(long index) const { return Fields().Item(index); }
    Field Fields(const QString& name) const { return Fields().Item(name); }
    Field operator()(const QString& name) const { return Fields().Item(name); }
    Field operator()(const char* name) const { return Fields().Item(QString::fromUtf8(name)); }

    // Editing a single-table select; Update writes through the connection.
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    long EditMode() const;

    // Array(field, row) from the current row on; the position moves past the rows read.
    std::vector<std::vector<Variant>> GetRows(long rows = -1);
    // "column = value", "column LIKE 'x*'", "column > n": moves to the first matching row, or to EOF
    // (BOF going backward) when none matches.
    void Find(const QString& criteria, long skipRecords = 0, long searchDirection = adSearchForward,
              const Variant& start = Variant());

    QString Source() const;
    Connection ActiveConnection() const;

    // Builds an open recordset from rows already fetched (results of Execute, schema rowsets).
    static Recordset DesdeResultado(const ResultSet& rs, const Connection& cnn, const QString& source);

    bool operator==(const Recordset& o) const { return d_ == o.d_; }

  private:
    void RequiereAbierto(const char* op) const;
    void RequiereCerrado() const;  // 3705 when open
    void RequiereFila() const;
    std::shared_ptr<struct RecordsetDatos> d_;
};

}  // namespace ado
