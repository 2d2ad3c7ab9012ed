// Moving, finding and reading a fetched recordset; writing back is tested on the embedded engine.
#include "outside/ado/Recordset.h"
#include "outside/platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {
// Copies the three arguments into a default ColumnInfo; no other member is set.
ColumnInfo Col(const char* nombre, int tipo, long tamano) {
    ColumnInfo c;
    c.Name = nombre;
    c.Type = tipo;
    c.DefinedSize = tamano;
    return c;
}

// Builds a recordset of `filas` rows over three columns. Row i gets codigos[i % 5], a null
// quantity when i % 3 == 2 and otherwise i * 10, and the date January i+1 of 2026. For five rows
// the quantities are 0, 10, null, 30, 40 and the codes run ABC to zeta.
Recordset Ejemplo(int filas) {
    ResultSet rs;
    rs.Columns = {Col("Codigo", adVarChar, 25), Col("Cantidad", adInteger, 4),
                  Col("Fecha", adDBTimeStamp, 16)};
    const char* codigos[] = {"ABC", "abd", "X 1", "Ñandú", "zeta"};
    for (int i = 0; i < filas; ++i)
        rs.Rows.push_back({Variant(codigos[i % 5]), i % 3 == 2 ? Variant::Null() : Variant(i * 10),
                           Variant(QDate(2026, 1, i + 1))});
    return Recordset::DesdeResultado(rs, Connection(), "SELECT * FROM T");
}

// Rethrows the captured exception and returns the Number of a RuntimeError. An exception of any
// other type is not caught here and leaves the function.
long Codigo(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const plataforma::RuntimeError& r) {
        return r.Number();
    }
    return 0;
}
}  // namespace

// With no rows both ends hold at once, so there is no current row and reading a field must raise
// error 3021 instead of returning a value.
TEST(Recordset, VacioEstaEnBofYEofALaVez) {
    Recordset rs = Ejemplo(0);
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.EOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    std::exception_ptr e;
    try {
        rs.Fields("Codigo").Value();
    } catch (...) {
        e = std::current_exception();
    }
    EXPECT_EQ(Codigo(e), 3021);
}

// Field names resolve regardless of case. After walking past the last row, MoveNext throws while
// MovePrevious comes back to row 3, whose quantity is the null given to i = 2.
TEST(Recordset, RecorreYLeeCamposSinImportarMayusculas) {
    Recordset rs = Ejemplo(3);
    QStringList vistos;
    while (!rs.EOF()) {
        vistos << rs("CODIGO").Value().ToText();
        rs.MoveNext();
    }
    EXPECT_EQ(vistos, QStringList({"ABC", "abd", "X 1"}));
    EXPECT_THROW(rs.MoveNext(), plataforma::RuntimeError);
    rs.MovePrevious();
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    EXPECT_TRUE(rs.Fields("cantidad").Value().IsNull());
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields(1L).Value().ToInt64(), 0);
    EXPECT_THROW(rs.Fields("NoExiste"), plataforma::RuntimeError);
    EXPECT_EQ(rs.Fields().Count(), 3);
    EXPECT_EQ(rs.Fields(2L).Type(), adDBTimeStamp);
}

// Each criterion searches a fresh five-row recordset from its first row. Traced: 'Cantidad > 25'
// passes 0, 10 and the null and stops on 30 at position 4. '#03/01/2026#' lands on position 3, the
// row dated January 3, so the literal is read month first. Text comparison ignores case, accented
// letters included, and both * and % act as LIKE wildcards.
TEST(Recordset, FindSegunElCriterio) {
    struct Caso {
        const char* criterio;
        long posicion;  // AbsolutePosition after the search, or adPosEOF
    } casos[] = {
        {"Codigo = 'abc'", 1},         {"Codigo = 'ÑANDÚ'", 4},  {"Codigo LIKE 'ab*'", 1},
        {"Codigo LIKE 'z*'", 5},       {"Cantidad > 25", 4},     {"Cantidad = 40", 5},
        {"Codigo = 'nada'", adPosEOF}, {"[Codigo] = 'X 1'", 3},  {"Fecha >= #03/01/2026#", 3},
        {"Codigo LIKE 'ab%'", 1},      {"Codigo LIKE '%DÚ'", 4},
    };
    for (const auto& c : casos) {
        Recordset rs = Ejemplo(5);
        rs.Find(c.criterio);
        EXPECT_EQ(rs.AbsolutePosition(), c.posicion) << c.criterio;
    }
}

// Find starts on the current row unless a skip passes it: skip 1 from row 1 reaches 'abd' at 2.
// The backward 'ab*' search from the last row also stops at 2. From there 'zeta' only lies ahead,
// so a backward miss ends at BOF rather than EOF.
TEST(Recordset, FindDesdeLaFilaActualConSaltoYHaciaAtras) {
    Recordset rs = Ejemplo(5);
    rs.Find("Codigo LIKE 'ab*'");
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    rs.Find("Codigo LIKE 'ab*'", 1);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.MoveLast();
    rs.Find("Codigo LIKE 'ab*'", 0, adSearchBackward);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.Find("Codigo = 'zeta'", 0, adSearchBackward);
    EXPECT_TRUE(rs.BOF());
}

// GetRows indexes field first, then row. After MoveNext to row 2, a count of 2 gives a[0] =
// {'abd', 'X 1'} and leaves the cursor on row 4. With no count it reads the single remaining row
// and stops at EOF, where one more call throws.
TEST(Recordset, GetRowsDevuelveCampoPorFilaYAvanza) {
    Recordset rs = Ejemplo(4);
    rs.MoveNext();
    auto a = rs.GetRows(2);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(a[0].size(), 2u);
    EXPECT_EQ(a[0][1].ToText(), "X 1");
    EXPECT_EQ(rs.AbsolutePosition(), 4);
    auto resto = rs.GetRows();
    EXPECT_EQ(resto[0].size(), 1u);
    EXPECT_TRUE(rs.EOF());
    EXPECT_THROW(rs.GetRows(), plataforma::RuntimeError);
}

// Move(3) from row 1 reaches position 4, 'Ñandú', whose bookmark is restored after MoveFirst.
// Moving the copy moves rs to 5 as well. Once closed, RecordCount reads -1 and a second Close
// throws.
TEST(Recordset, MarcadoresYCierre) {
    Recordset rs = Ejemplo(5);
    rs.Move(3);
    Variant marca = rs.Bookmark();
    rs.MoveFirst();
    rs.SetBookmark(marca);
    EXPECT_EQ(rs("Codigo").Value().ToText(), "Ñandú");
    Recordset copia = rs;  // a handle: both see the same position
    copia.MoveNext();
    EXPECT_EQ(rs.AbsolutePosition(), 5);
    rs.Close();
    EXPECT_EQ(rs.State(), adStateClosed);
    EXPECT_EQ(rs.RecordCount(), -1);
    EXPECT_THROW(rs.Close(), plataforma::RuntimeError);
}

// A recordset built from a fetched result is read-only: assigning a field raises 3251 and AddNew
// throws.
TEST(Recordset, UnRecordsetDeSoloLecturaNoSeEdita) {
    Recordset rs = Ejemplo(2);
    try {
        rs.Fields("Codigo").SetValue(Variant("X"));
        FAIL();
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 3251);
    }
    EXPECT_THROW(rs.AddNew(), plataforma::RuntimeError);
}

// An unopened Recordset starts forward-only and read-only and accepts new cursor and lock types.
// Once open, both setters throw, the lock setter with ConnectionAlreadyOpen. After Close they are
// accepted again and keep their values even when a later Close fails.
TEST(Recordset, ElCursorYElBloqueoSonDelRecordsetYSobrevivenAlCierre) {
    Recordset nuevo;
    EXPECT_EQ(nuevo.CursorType(), adOpenForwardOnly);
    EXPECT_EQ(nuevo.LockType(), adLockReadOnly);
    nuevo.SetCursorType(adOpenKeyset);
    nuevo.SetLockType(adLockOptimistic);
    EXPECT_EQ(nuevo.CursorType(), adOpenKeyset);
    EXPECT_EQ(nuevo.LockType(), adLockOptimistic);

    Recordset abierto = Ejemplo(1);
    try {
        abierto.SetLockType(adLockOptimistic);
        FAIL();
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), plataforma::errnum::ConnectionAlreadyOpen);
    }
    EXPECT_THROW(abierto.SetCursorType(adOpenDynamic), plataforma::RuntimeError);
    abierto.Close();
    abierto.SetCursorType(adOpenStatic);
    abierto.SetLockType(adLockPessimistic);
    EXPECT_THROW(abierto.Close(), plataforma::RuntimeError);  // already closed: they stay
    EXPECT_EQ(abierto.CursorType(), adOpenStatic);
    EXPECT_EQ(abierto.LockType(), adLockPessimistic);
}
