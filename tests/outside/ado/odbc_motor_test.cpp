// The ODBC engine end to end, through the SQLite ODBC driver that scripts/setup registers as
// "SQLite3": the same calls that reach SQL Server through FreeTDS.
#include "EntornoPrueba.h"
#include "outside/ado/Engine.h"
#include "outside/ado/Tipos.h"
#include "outside/ado/odbc/MotorOdbc.h"
#include "outside/platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace ado;
using ado::odbc::CreaMotorOdbc;
using ado::odbc::Dialecto;
namespace errnum = plataforma::errnum;

namespace {

// One line per error, state then description, appended to failure messages so that a failed
// expectation shows what the driver said.
std::string Describe(const EngineResult& r) {
    std::string s;
    for (const Error& e : r.Errors) s += (e.SQLState + " " + e.Description).toStdString() + "\n";
    return s;
}

// Each test works on its own SQLite file inside the fixture's Carpeta(), through the driver
// registered as "SQLite3".
class MotorOdbcPrueba : public prueba::EntornoPrueba {
  protected:
    // The Database value is the file path, which is also what DefaultDatabase falls back to in a
    // later test.
    QString Cadena() const { return "DRIVER=SQLite3;Database=" + Carpeta() + "/odbc.db"; }

    // Opens an engine with the given on-connect statements, dialect and provider name.
    std::unique_ptr<Engine> Abre(const QString& alConectar = QString(), Dialecto d = Dialecto::SqlServer,
                                 const QString& proveedor = "SQLOLEDB") {
        auto motor = CreaMotorOdbc(Cadena(), d, alConectar, proveedor);
        // A failed open is reported as a test failure but the engine is still returned, so the
        // test goes on and fails on its own expectations.
        try {
            motor->Open();
        } catch (const EngineFailure& f) {
            ADD_FAILURE() << "open failed: "
                          << (f.Errors.empty() ? "" : f.Errors[0].Description.toStdString());
        }
        return motor;
    }

    // Expects the statement to succeed and, if it does not, prints the statement and every error;
    // the result is returned either way.
    static EngineResult Ejecuta(Engine& m, const QString& sql, const std::vector<Variant>& params = {}) {
        EngineResult r = m.Execute(sql, params);
        EXPECT_FALSE(r.Failed()) << sql.toStdString() << "\n" << Describe(r);
        return r;
    }

    // Returns the rows of a statement expected to give exactly one result, or none after reporting
    // a failure when it gives another number of results.
    static std::vector<std::vector<Variant>> Filas(Engine& m, const QString& sql) {
        EngineResult r = Ejecuta(m, sql);
        if (r.Sets.size() != 1) {
            ADD_FAILURE() << "expected one result from " << sql.toStdString();
            return {};
        }
        return r.Sets[0].Rows;
    }
};

// ---- opening ----------------------------------------------------------------------------

TEST_F(MotorOdbcPrueba, AbrirConUnControladorInexistenteFallaSinMostrarLaClave) {
    // The driver name does not exist, so the driver manager refuses the connection before any
    // server is reached; the password in the text must never appear in the errors.
    auto motor = CreaMotorOdbc(
        "DRIVER={ControladorQueNoExiste};SERVER=srv;DATABASE=base;UID=operador;PWD=Clave.Secreta9;",
        Dialecto::SqlServer, "SET DATEFORMAT dmy", "SQLOLEDB");
    try {
        motor->Open();
        FAIL() << "Open did not fail";
    } catch (const EngineFailure& f) {
        ASSERT_FALSE(f.Errors.empty());
        for (const Error& e : f.Errors) {
            EXPECT_EQ(e.Number, errnum::EFail);
            // Even a failure from the driver manager carries a five-character SQLSTATE.
            EXPECT_EQ(e.SQLState.size(), 5) << e.SQLState.toStdString();
            EXPECT_FALSE(e.Description.isEmpty());
            EXPECT_FALSE(e.Description.contains("Clave.Secreta9"));
            EXPECT_FALSE(e.Description.contains("PWD", Qt::CaseInsensitive));
            EXPECT_EQ(e.Source, "SQLOLEDB");
        }
    }
    // The failed open leaves the engine closed.
    EXPECT_FALSE(motor->IsOpen());
    EXPECT_TRUE(motor->Execute("SELECT 1").Failed());  // a closed engine answers with an error, not a crash
}

TEST_F(MotorOdbcPrueba, LasOrdenesAlConectarCorrenUnaPorLineaYSuFalloImpideAbrir) {
    // The on-connect text has an empty line and a line padded with spaces; the table existing
    // afterwards shows that each non-empty line ran.
    auto motor = Abre("PRAGMA foreign_keys = ON\n\n  CREATE TABLE marca (x int)  \n");
    ASSERT_TRUE(motor->IsOpen());
    EXPECT_EQ(Filas(*motor, "SELECT count(*) FROM marca")[0][0], Variant(0));
    motor->Close();

    // SQLite does not know SQL Server's statement: the open fails with the driver's own words.
    auto otro = CreaMotorOdbc(Cadena(), Dialecto::SqlServer, "SET DATEFORMAT dmy", "SQLOLEDB");
    try {
        otro->Open();
        FAIL() << "Open did not fail";
    } catch (const EngineFailure& f) {
        ASSERT_FALSE(f.Errors.empty());
        // The error is the driver's own message for the statement it could not parse.
        EXPECT_TRUE(f.Errors[0].Description.contains("syntax error"))
            << f.Errors[0].Description.toStdString();
    }
    EXPECT_FALSE(otro->IsOpen());
}

// ---- reading ----------------------------------------------------------------------------

TEST_F(MotorOdbcPrueba, UnaConsultaDaTiposValoresYNulos) {
    auto m = Abre();
    // One column of each SQL type the engine maps, so each mapping is checked in one query.
    Ejecuta(*m,
            "CREATE TABLE tipos (i int, v varchar(20), mo money, dt datetime, b bit, f float, d date, "
            "si smallint, ti tinyint, bi bigint, vb varbinary(10), tx text)");
    // The doubled quote inside the literal is one quote in the stored value, which must come back
    // as "Añejo '1'".
    Ejecuta(
        *m,
        "INSERT INTO tipos VALUES (7, 'Añejo ''1''', 12.3456, '2026-12-10 15:04:09', 1, 1.5, '2026-01-02', "
        "-3, 200, 5000000000, x'00FF10', 'largo')");
    // A second row that is Null in every column, checking that Null reads as Null for every type.
    Ejecuta(*m, "INSERT INTO tipos (i) VALUES (NULL)");
    EngineResult r =
        Ejecuta(*m, "SELECT i, v, mo, dt, b, f, d, si, ti, bi, vb, tx, i + 1 AS calculado FROM tipos");
    ASSERT_EQ(r.Sets.size(), 1u);
    const ResultSet& rs = r.Sets[0];
    // A query reports no count, unlike an action statement.
    EXPECT_EQ(r.RecordsAffected, -1);

    struct Esperado {
        const char* nombre;
        int tipo;
        long tamano;
        Variant valor;
    };
    // Currency is held as a raw count of ten-thousandths: 12.3456 is FromRaw(123456); varbinary
    // comes back as hexadecimal text.
    const std::vector<Esperado> esperados = {
        {"i", adInteger, 4, Variant(7)},
        {"v", adVarChar, 20, Variant("Añejo '1'")},
        {"mo", adCurrency, 8, Variant(Currency::FromRaw(123456))},
        {"dt", adDBTimeStamp, 16, Variant(QDateTime(QDate(2026, 12, 10), QTime(15, 4, 9)))},
        {"b", adBoolean, 2, Variant(true)},
        {"f", adDouble, 8, Variant(1.5)},
        {"d", adDBDate, 3, Variant(QDate(2026, 1, 2))},
        {"si", adSmallInt, 2, Variant(-3)},
        {"ti", adUnsignedTinyInt, 1, Variant(200)},
        {"bi", adBigInt, 8, Variant(5000000000LL)},
        {"vb", adVarBinary, 10, Variant("00FF10")},
        {"tx", adLongVarChar, 65536, Variant("largo")},
        {"calculado", adInteger, 4, Variant(8)},
    };
    ASSERT_EQ(rs.Columns.size(), esperados.size());
    ASSERT_EQ(rs.Rows.size(), 2u);
    for (size_t c = 0; c < esperados.size(); ++c) {
        SCOPED_TRACE(esperados[c].nombre);
        EXPECT_EQ(rs.Columns[c].Name, esperados[c].nombre);
        EXPECT_EQ(rs.Columns[c].Type, esperados[c].tipo);
        EXPECT_EQ(rs.Columns[c].DefinedSize, esperados[c].tamano);
        // The Variant kind is compared separately, because equal values of different kinds could
        // compare equal.
        EXPECT_EQ(rs.Rows[0][c].tipo(), esperados[c].valor.tipo());
        EXPECT_EQ(rs.Rows[0][c], esperados[c].valor) << rs.Rows[0][c].ToText().toStdString();
        EXPECT_TRUE(rs.Rows[1][c].IsNull()) << rs.Rows[1][c].ToText().toStdString();
    }
    // Columns taken straight from a table carry their base table and column names.
    EXPECT_EQ(rs.Columns[1].BaseTable, "tipos");
    EXPECT_EQ(rs.Columns[1].BaseColumn, "v");
    EXPECT_EQ(rs.Columns[12].BaseTable, "");
}

// The text is read back through several pieces of the fetch and must be joined without losing or
// splitting characters.
TEST_F(MotorOdbcPrueba, UnTextoLargoLlegaEnteroAunqueVengaEnTrozos) {
    auto m = Abre();
    Ejecuta(*m, "CREATE TABLE notas (t text)");
    // Longer than one piece of the fetch, with letters outside ASCII across the joins.
    QString largo;
    // 3000 repetitions of three characters give 9000 characters, two of them outside ASCII in each
    // repetition.
    for (int i = 0; i < 3000; ++i) largo += QString("ñ%1€").arg(i % 10);
    Ejecuta(*m, "INSERT INTO notas VALUES (?)", {Variant(largo)});
    auto filas = Filas(*m, "SELECT t, '' AS vacio FROM notas");
    ASSERT_EQ(filas.size(), 1u);
    // The length is checked first so that a lost or doubled piece shows as a size difference.
    EXPECT_EQ(filas[0][0].ToText().size(), largo.size());
    EXPECT_EQ(filas[0][0], Variant(largo));
    EXPECT_EQ(filas[0][1], Variant(""));  // empty is not Null
}

// ---- parameters -------------------------------------------------------------------------

TEST_F(MotorOdbcPrueba, LosParametrosDeCadaClaseVuelvenComoSeEnviaron) {
    // Every parameter kind goes in and comes back equal, through an INSERT with placeholders.
    auto m = Abre();
    Ejecuta(
        *m,
        "CREATE TABLE p (t varchar(40), e int, g bigint, d float, c money, f datetime, n varchar(5), b bit)");
    // The time carries 250 milliseconds, which must survive the round trip.
    const QDateTime momento(QDate(2026, 12, 10), QTime(15, 4, 9, 250));
    // The first value holds a quote, a semicolon and a comment marker; sent as a parameter it is
    // stored as plain text, and table p is still there to read afterwards.
    const std::vector<Variant> valores = {
        Variant("O'Brien; DROP TABLE p --"),       Variant(42),      Variant(5000000000LL), Variant(2.5),
        Variant(Currency::FromRaw(12345678901LL)), Variant(momento), Variant::Null(),       Variant(true)};
    EngineResult r = Ejecuta(*m, "INSERT INTO p VALUES (?, ?, ?, ?, ?, ?, ?, ?)", valores);
    EXPECT_EQ(r.RecordsAffected, 1);

    auto filas = Filas(*m, "SELECT t, e, g, d, c, f, n, b FROM p");
    ASSERT_EQ(filas.size(), 1u);
    for (size_t i = 0; i < valores.size(); ++i) EXPECT_EQ(filas[0][i], valores[i]) << "parameter " << i + 1;
    // Compared as Currency too, so the value is not merely close when read as a double.
    EXPECT_EQ(filas[0][4].ToCurrency(), Currency::FromRaw(12345678901LL));  // 1234567.8901 exactly

    // Parameters in a condition, and an Empty value that goes as Null.
    r = Ejecuta(*m, "SELECT count(*) FROM p WHERE t = ? AND e = ? AND n IS ?",
                {Variant("O'Brien; DROP TABLE p --"), Variant(42), Variant()});
    // One row matches, so the Empty value matched the Null stored in n.
    EXPECT_EQ(r.Sets[0].Rows[0][0], Variant(1));
}

TEST_F(MotorOdbcPrueba, UnParametroDeMenosEsUnErrorDelControlador) {
    auto m = Abre();
    Ejecuta(*m, "CREATE TABLE p (a int, b int)");
    // Two placeholders and one value: the driver refuses it and the result is marked failed, with
    // no exception.
    EngineResult r = m->Execute("INSERT INTO p VALUES (?, ?)", {Variant(1)});
    EXPECT_TRUE(r.Failed());
}

// ---- action statements and batches ------------------------------------------------------

TEST_F(MotorOdbcPrueba, RecordsAffectedCuentaLasFilasDeCadaAccion) {
    // Each action statement reports its own count of touched rows.
    auto m = Abre();
    Ejecuta(*m, "CREATE TABLE s (k int, v int)");
    EXPECT_EQ(
        Ejecuta(*m, "INSERT INTO s SELECT 1, 0 UNION ALL SELECT 2, 0 UNION ALL SELECT 3, 5").RecordsAffected,
        3);
    // Only the two rows inserted with v = 0 are updated.
    EXPECT_EQ(Ejecuta(*m, "UPDATE s SET v = 9 WHERE v = 0").RecordsAffected, 2);
    // A searched update that touches nothing is 0 rows, not a failure and not "no count".
    EngineResult nada = Ejecuta(*m, "UPDATE s SET v = 1 WHERE k = 99");
    EXPECT_EQ(nada.RecordsAffected, 0);
    EXPECT_TRUE(nada.Sets.empty());
    // All three rows are deleted, including the two updated to 9.
    EXPECT_EQ(Ejecuta(*m, "DELETE FROM s").RecordsAffected, 3);
}

// The SQLite driver runs a text that begins with a definition as a script and stops at the first
// failing statement; any other text must be a single statement. Either way the text reaches the
// driver as written, and what the driver reports lands in Errors once.
TEST_F(MotorOdbcPrueba, UnLoteConUnaSentenciaQueFallaDejaSuErrorYLoAnteriorQueda) {
    auto m = Abre();
    EngineResult r = m->Execute(
        "CREATE TABLE lote (id int PRIMARY KEY, t varchar(10));\n"
        "INSERT INTO lote VALUES (1, 'uno');\n"
        "INSERT INTO lote VALUES (1, 'repetido');\n"
        "INSERT INTO lote VALUES (2, 'dos')");
    // The failing second INSERT is the only error; the first INSERT stays, and the third never
    // runs.
    ASSERT_TRUE(r.Failed());
    ASSERT_EQ(r.Errors.size(), 1u) << Describe(r);
    EXPECT_TRUE(r.Errors[0].Description.contains("UNIQUE constraint failed")) << Describe(r);
    auto filas = Filas(*m, "SELECT id, t FROM lote ORDER BY id");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][1], Variant("uno"));

    // Not split by the engine: the driver itself refuses two statements it cannot run as one.
    r = m->Execute("INSERT INTO lote VALUES (5, 'cinco'); SELECT 1");
    ASSERT_TRUE(r.Failed());
    EXPECT_TRUE(r.Errors[0].Description.contains("only one SQL statement")) << Describe(r);
    // Nothing from the refused text was written.
    EXPECT_EQ(Filas(*m, "SELECT count(*) FROM lote WHERE id = 5")[0][0], Variant(0));
}

TEST_F(MotorOdbcPrueba, UnaClaveRepetidaLlegaConElEstadoYElNumeroNativoDelControlador) {
    auto m = Abre();
    Ejecuta(*m, "CREATE TABLE u (codigo varchar(10) PRIMARY KEY)");
    Ejecuta(*m, "INSERT INTO u VALUES ('A')");
    EngineResult r = m->Execute("INSERT INTO u VALUES ('A')");
    ASSERT_EQ(r.Errors.size(), 1u) << Describe(r);
    const Error& e = r.Errors[0];
    // This driver reports every failure as HY000 with SQLite's result code (19: constraint);
    // FreeTDS reports SQL Server's 23000 and 2627, which maps to 0x80040E2F.
    EXPECT_EQ(e.SQLState, "HY000");
    EXPECT_EQ(e.NativeError, 19);
    EXPECT_EQ(e.Number, errnum::ErrorsInCommand);
    EXPECT_TRUE(e.Description.contains("UNIQUE constraint failed: u.codigo")) << e.Description.toStdString();
    EXPECT_EQ(e.Source, "SQLOLEDB");
    // A failed statement reports no count.
    EXPECT_EQ(r.RecordsAffected, -1);
}

TEST_F(MotorOdbcPrueba, UnErrorDeSintaxisNoSeLanzaSinoQueVuelveEnErrors) {
    auto m = Abre();
    EngineResult r;
    // A syntax error comes back in the result and is never thrown.
    EXPECT_NO_THROW(r = m->Execute("SELEC 1"));
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].Number, errnum::ErrorsInCommand);
    EXPECT_TRUE(r.Sets.empty());
}

// ---- transactions -----------------------------------------------------------------------

TEST_F(MotorOdbcPrueba, RollbackDeshaceYCommitGuarda) {
    auto m = Abre();
    // The isolation level is set before any transaction begins.
    m->SetIsolationLevel(adXactSerializable);
    Ejecuta(*m, "CREATE TABLE t (k int)");

    m->BeginTrans();
    Ejecuta(*m, "INSERT INTO t VALUES (1)");
    // The rollback undoes the insert, so the count goes back to 0.
    m->RollbackTrans();
    EXPECT_EQ(Filas(*m, "SELECT count(*) FROM t")[0][0], Variant(0));

    m->BeginTrans();
    Ejecuta(*m, "INSERT INTO t VALUES (2)");
    m->CommitTrans();
    // Seen from another connection: it is in the file, not only in this session.
    auto otro = Abre();
    EXPECT_EQ(Filas(*otro, "SELECT count(*) FROM t")[0][0], Variant(1));
    otro->Close();

    // Autocommit is back on: a statement after the commit stands without one.
    Ejecuta(*m, "INSERT INTO t VALUES (3)");
    // Closing and reopening checks that rows 2 and 3 are in the file and row 1 is not.
    m->Close();
    auto tercero = Abre();
    EXPECT_EQ(Filas(*tercero, "SELECT count(*) FROM t")[0][0], Variant(2));
}

TEST_F(MotorOdbcPrueba, TransaccionesAnidadasYSinAbrir) {
    auto m = Abre();
    Ejecuta(*m, "CREATE TABLE t (k int)");
    // Committing or rolling back with no transaction open throws.
    EXPECT_THROW(m->CommitTrans(), EngineFailure);
    EXPECT_THROW(m->RollbackTrans(), EngineFailure);

    // As SQL Server counts them: the inner commit closes its level, the rollback undoes all.
    m->BeginTrans();
    m->BeginTrans();
    Ejecuta(*m, "INSERT INTO t VALUES (1)");
    // The inner commit only closes the inner level; nothing is committed yet.
    m->CommitTrans();
    // The rollback at the outer level undoes the insert made inside the inner level.
    m->RollbackTrans();
    EXPECT_EQ(Filas(*m, "SELECT count(*) FROM t")[0][0], Variant(0));
    // After the rollback no level is left open, so another commit throws again.
    EXPECT_THROW(m->CommitTrans(), EngineFailure);
}

TEST_F(MotorOdbcPrueba, CerrarConUnaTransaccionAbiertaLaDeshace) {
    auto m = Abre();
    Ejecuta(*m, "CREATE TABLE t (k int)");
    m->BeginTrans();
    Ejecuta(*m, "INSERT INTO t VALUES (1)");
    // Closing with a transaction open rolls it back, so the reopened connection sees no rows.
    m->Close();
    EXPECT_FALSE(m->IsOpen());
    // The same engine object opens again after Close.
    m->Open();
    EXPECT_EQ(Filas(*m, "SELECT count(*) FROM t")[0][0], Variant(0));
    m->BeginTrans();  // and the reopened connection starts with no transaction pending
    m->CommitTrans();
}

// ---- catalog ----------------------------------------------------------------------------

TEST_F(MotorOdbcPrueba, TablasVistasYColumnasConSusClaves) {
    auto m = Abre();
    Ejecuta(*m,
            "CREATE TABLE articulos (codigo varchar(15) NOT NULL, deposito int NOT NULL, descripcion "
            "varchar(40), "
            "precio money, PRIMARY KEY (codigo, deposito))");
    Ejecuta(*m, "CREATE VIEW v_articulos AS SELECT codigo, descripcion FROM articulos");

    auto tablas = m->Tables();
    // Returns the type of the named table, or a marker text when it is not in the list.
    auto busca = [&](const QString& nombre) {
        for (const TableInfo& t : tablas)
            if (t.Name == nombre) return t.Type;
        return QString("(no está)");
    };
    EXPECT_EQ(busca("articulos"), "TABLE");
    EXPECT_EQ(busca("v_articulos"), "VIEW");

    // A bare name, a bracketed name and a schema-qualified name all reach the same table, and the
    // table name reported is always the bare one.
    for (const QString& nombre : {QString("articulos"), QString("[articulos]"), QString("dbo.articulos")}) {
        SCOPED_TRACE(nombre.toStdString());
        auto cols = m->Columns(nombre);
        ASSERT_EQ(cols.size(), 4u);
        EXPECT_EQ(cols[0].Table, "articulos");
        EXPECT_EQ(cols[0].Name, "codigo");
        EXPECT_EQ(cols[0].Ordinal, 1);
        EXPECT_EQ(cols[0].Type, adVarChar);
        EXPECT_EQ(cols[0].DefinedSize, 15);
        EXPECT_FALSE(cols[0].Nullable);
        // Both columns of the composite primary key are flagged as key columns.
        EXPECT_TRUE(cols[0].PrimaryKey);
        EXPECT_EQ(cols[1].Type, adInteger);
        EXPECT_TRUE(cols[1].PrimaryKey);
        EXPECT_FALSE(cols[2].PrimaryKey);
        EXPECT_TRUE(cols[2].Nullable);
        EXPECT_EQ(cols[2].DefinedSize, 40);
        EXPECT_EQ(cols[3].Name, "precio");
        EXPECT_EQ(cols[3].Ordinal, 4);
        EXPECT_EQ(cols[3].Type, adCurrency);
        EXPECT_FALSE(cols[3].Identity);
    }
    // An unknown table gives an empty list, not an exception.
    EXPECT_TRUE(m->Columns("no_existe").empty());
}

// ---- connection properties --------------------------------------------------------------

TEST_F(MotorOdbcPrueba, LaBasePorDefectoEsLaDadaCuandoElControladorNoLaInforma) {
    auto m = Abre();
    // The driver does not report a database, so the Database value of the connection text is
    // returned.
    EXPECT_EQ(m->DefaultDatabase(), Carpeta() + "/odbc.db");
    m->SetDefaultDatabase("OTRA");
    // The value set is the one read back afterwards.
    EXPECT_EQ(m->DefaultDatabase(), "OTRA");
}

TEST_F(MotorOdbcPrueba, ElDialectoOracleUsaElMismoCaminoYDaElProveedorIndicado) {
    // The Oracle dialect goes through the same driver, and the provider name given is what the
    // engine reports.
    auto m = Abre(QString(), Dialecto::Oracle, "OraOLEDB.Oracle");
    EXPECT_EQ(m->Provider(), "OraOLEDB.Oracle");
    Ejecuta(*m, "CREATE TABLE t (k int)");
    // Two values for a one-column table fail, and the error's Source carries the provider name
    // given at creation.
    EngineResult r = m->Execute("INSERT INTO t VALUES (1, 2)");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].Source, "OraOLEDB.Oracle");
}

}  // namespace
