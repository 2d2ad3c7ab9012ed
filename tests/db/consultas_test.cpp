// Queries and action statements on the embedded database: the rewritten text left to the caller,
// the error dialog and its answers, the lost connection, and failures left in the error collection.
#include "PruebaDatos.h"

namespace {

using operador::vbAbort;
using operador::vbRetry;

// Each test starts with the database open as the user "cajero", who is not an administrator, and
// with one row in V_TA_Cajas. Tests that need the administrator path set gDB->gEsAdmin themselves.
class ConsultasDeDatos : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        AbreBase("cajero");  // not an administrator: reads the row-security views
        // IDCAJAS is written with leading blanks, as '   1', and every lookup below uses the same
        // padding.
        Ejecuta("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'CAJA 1')");
    }
    // Counts what the last statement left in the connection's error collection. Tests read it
    // right after each call, since each statement reports only its own outcome.
    long Errores() const { return gDB->gCnn->Errors().Count(); }
    // Item(0) is read without a check, so callers first assert that Errores() is above zero.
    long NativoDelPrimero() const { return gDB->gCnn->Errors().Item(0).NativeError; }
    // Reads through the @Admin_ mark, which asks for the base table, so rows hidden from the
    // row-security view are still found.
    QString Descripcion(const QString& caja) {
        QString sql = "SELECT DESCRIPCION FROM @Admin_V_TA_Cajas WHERE IDCAJAS = '" + caja + "'";
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs);
        // A missing row yields the text <ninguna> rather than an empty string, so a missing row
        // and an empty description can be told apart.
        return rs.EOF() ? QString("<ninguna>") : rs("DESCRIPCION").Value().ToText();
    }
};

// AbrirRecordset takes the text by reference and leaves it rewritten. For this user V_TA_CAJAS
// becomes SS_V_TA_CAJAS.
TEST_F(ConsultasDeDatos, ElTextoQuedaReescritoParaElLlamador) {
    QString sql = "SELECT * FROM V_TA_CAJAS WHERE IDCAJAS = '   1'";
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    EXPECT_EQ(sql, "SELECT * FROM SS_V_TA_CAJAS WHERE IDCAJAS = '   1'");
    ASSERT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs("DESCRIPCION").Value().ToText(), "CAJA 1");

    // With gEsAdmin set, the @Admin_ mark is stripped and the plain table name is left, with no
    // SS_ prefix.
    gDB->gEsAdmin = true;
    sql = "SELECT * FROM @Admin_V_TA_CAJAS WHERE IDCAJAS = '   1'";
    gDB->AbrirRecordset(sql, rs);  // the open recordset is closed first
    EXPECT_EQ(sql, "SELECT * FROM V_TA_CAJAS WHERE IDCAJAS = '   1'");
    EXPECT_FALSE(rs.EOF());
}

TEST_F(ConsultasDeDatos, UnErrorVaAlDialogoYReintentarRepite) {
    QString sql = "SELECT * FROM V_TA_NUEVA";
    ado::Recordset rs;
    // The action given to Haciendo creates the missing table, so the retry chosen with vbRetry
    // finds it and the recordset opens.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", vbRetry).Haciendo([this] {
        Ejecuta("CREATE TABLE V_TA_NUEVA (A int NULL)");
    });
    gDB->AbrirRecordset(sql, rs);
    EXPECT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_TRUE(Operador().Vistos().back().titulo.endsWith(" - AbrirRecordset Aviso al operador!!! - 5 "));
}

TEST_F(ConsultasDeDatos, AbortarDejaElRecordsetCerrado) {
    QString sql = "SELECT * FROM V_TA_NUEVA";
    ado::Recordset rs;
    // Abort gives up after the first failure.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", vbAbort);
    gDB->AbrirRecordset(sql, rs);
    EXPECT_EQ(rs.State(), ado::adStateClosed);
}

TEST_F(ConsultasDeDatos, CerrarCancelaUnaFilaPendiente) {
    QString sql = "SELECT * FROM @Admin_V_TA_Cajas";
    ado::Recordset rs;
    // A dynamic cursor with optimistic locking is what lets AddNew be used on the recordset.
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenDynamic, ado::adLockOptimistic);
    ASSERT_EQ(rs.State(), ado::adStateOpen);
    rs.AddNew();
    rs("IDCAJAS") = ado::Variant("   9");
    // The row begun with AddNew is never stored, because closing cancels it. The lookup through
    // the base table then finds no '   9'.
    gDB->CierraRecordset(rs);
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    EXPECT_EQ(Descripcion("   9"), "<ninguna>");
    gDB->CierraRecordset(rs);  // closing a closed one is nothing
}

// The @Admin_ mark asks for the base table for any user, not only administrators. Here cajero
// updates V_TA_Cajas directly, and the affected-row count comes back as 1.
TEST_F(ConsultasDeDatos, LaMarcaPideLaTablaBaseATodos) {
    QString sql = "UPDATE @Admin_V_TA_Cajas SET DESCRIPCION = 'NUEVA' WHERE IDCAJAS = '   1'";
    long filas = 0;
    gDB->EjecutaConsultaSQL(sql, &filas);
    EXPECT_EQ(Errores(), 0);
    EXPECT_EQ(filas, 1);
    EXPECT_EQ(sql, "UPDATE V_TA_Cajas SET DESCRIPCION = 'NUEVA' WHERE IDCAJAS = '   1'");
    EXPECT_EQ(Descripcion("   1"), "NUEVA");
}

// However the table is written, this user reads the row-security view; a marker inside a value is
// the value's own and is stored as written.
TEST_F(ConsultasDeDatos, LosNombresSeReconocenYLosValoresQuedanComoSeEscriben) {
    // Row '   2' is hidden from the view redefined below. Each spelling that counts exactly one
    // row therefore shows the query went to SS_V_TA_CAJAS, not to the base table, which holds two
    // rows.
    Ejecuta("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   2', 'OCULTA')");
    Ejecuta("DROP VIEW SS_V_TA_CAJAS");
    Ejecuta("CREATE VIEW SS_V_TA_CAJAS AS SELECT * FROM V_TA_Cajas WHERE IDCAJAS <> '   2'");
    // Bracketed, schema-qualified, tab-separated and line-break-separated spellings of the same
    // table must all be recognized.
    for (const char* consulta :
         {"SELECT IDCAJAS FROM V_TA_CAJAS", "SELECT IDCAJAS FROM [V_TA_CAJAS]",
          "SELECT IDCAJAS FROM dbo.[V_TA_CAJAS]", "SELECT IDCAJAS FROM\tdbo.V_TA_CAJAS",
          "SELECT IDCAJAS FROM\r\nV_TA_CAJAS\r\n"}) {
        QString sql = consulta;
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs);
        ASSERT_EQ(rs.State(), ado::adStateOpen) << consulta;
        EXPECT_EQ(rs.RecordCount(), 1) << consulta;
    }
    // The mark inside the quoted value is kept as written, while the mark naming the table is
    // stripped.
    QString sql = "UPDATE @Admin_V_TA_Cajas SET DESCRIPCION = 'ver @Admin_ aqui' WHERE IDCAJAS = '   2'";
    gDB->EjecutaConsultaSQL(sql);
    EXPECT_EQ(Errores(), 0);
    EXPECT_EQ(Descripcion("   2"), "ver @Admin_ aqui");
}

// The mark and the script's words are found in any case, also among accented letters.
TEST_F(ConsultasDeDatos, LaMarcaSeReconoceEnCualquierEscritura) {
    // Each case pairs the given text with the text expected after rewriting. The accented Á in the
    // second case must not be read as the start of a mark. The third case is a script that drops
    // and recreates a view, so its FROM gets the SS_ prefix.
    const struct {
        const char* sql;
        const char* enviado;
    } casos[] = {
        {"UPDATE @aDMIN_V_TA_Cajas SET DESCRIPCION = 'Ñandú' WHERE IDCAJAS = '   1'",
         "UPDATE V_TA_Cajas SET DESCRIPCION = 'Ñandú' WHERE IDCAJAS = '   1'"},
        {"UPDATE V_TA_Cajas SET DESCRIPCION = 'ÁDMIN_ @ADMIN' WHERE IDCAJAS = '   1'",
         "UPDATE V_TA_Cajas SET DESCRIPCION = 'ÁDMIN_ @ADMIN' WHERE IDCAJAS = '   1'"},
        {"drop view VT_CAJAS\r\ncreate view VT_CAJAS AS SELECT * FROM V_TA_CAJAS ",
         "drop view VT_CAJAS\r\ncreate view VT_CAJAS AS SELECT * FROM SS_V_TA_CAJAS "},
    };
    // VT_CAJAS must exist before the third case drops it. A lone CREATE VIEW is not rewritten, as
    // the next test shows.
    QString vista = QStringLiteral("CREATE VIEW VT_CAJAS AS SELECT * FROM V_TA_CAJAS ");
    gDB->EjecutaConsultaSQL(vista);
    for (const auto& c : casos) {
        QString sql = QString::fromUtf8(c.sql);
        gDB->EjecutaConsultaSQL(sql);
        EXPECT_EQ(sql, QString::fromUtf8(c.enviado));
    }
}

// A CREATE VIEW on its own stays on the base table. Only a script that drops and recreates a view
// is pointed at the row-security view, and for an administrator neither form is rewritten.
TEST_F(ConsultasDeDatos, UnGuionQueRehaceVistasSeEscribeSobreLasVistas) {
    QString sql = "CREATE VIEW VT_CAJAS AS SELECT * FROM V_TA_CAJAS ";
    gDB->EjecutaConsultaSQL(sql);
    EXPECT_EQ(sql, "CREATE VIEW VT_CAJAS AS SELECT * FROM V_TA_CAJAS ");  // no DROP: base tables
    sql = "DROP VIEW VT_CAJAS\r\nCREATE VIEW VT_CAJAS AS SELECT * FROM V_TA_CAJAS ";
    gDB->EjecutaConsultaSQL(sql);
    EXPECT_EQ(Errores(), 0);
    EXPECT_EQ(sql, "DROP VIEW VT_CAJAS\r\nCREATE VIEW VT_CAJAS AS SELECT * FROM SS_V_TA_CAJAS ");
    gDB->gEsAdmin = true;
    sql = "DROP VIEW VT_CAJAS\r\nCREATE VIEW VT_CAJAS AS SELECT * FROM V_TA_CAJAS ";
    gDB->EjecutaConsultaSQL(sql);
    EXPECT_EQ(sql, "DROP VIEW VT_CAJAS\r\nCREATE VIEW VT_CAJAS AS SELECT * FROM V_TA_CAJAS ");
}

// No message is expected from Operador here. The duplicate key and the truncation are read from
// the error collection alone.
TEST_F(ConsultasDeDatos, LasFallasQuedanEnLaColeccionSinAviso) {
    QString sql = "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'OTRA')";
    gDB->EjecutaConsultaSQL(sql);
    ASSERT_GT(Errores(), 0);
    EXPECT_EQ(NativoDelPrimero(), ado::nativo::ClaveDuplicada);

    // A truncated text is a failure the caller must see, in a batch or alone.
    sql = "UPDATE V_TA_Cajas SET IDCAJAS = 'DEMASIADO LARGO' WHERE IDCAJAS = '   1'";
    gDB->EjecutaConsultaSQL(sql);
    ASSERT_GT(Errores(), 0);
    EXPECT_EQ(NativoDelPrimero(), ado::nativo::Truncado);
    // The truncated update changed nothing, so the row keeps its first description.
    EXPECT_EQ(Descripcion("   1"), "CAJA 1");

    sql = "UPDATE V_TA_Cajas SET DESCRIPCION = 'BIEN' WHERE IDCAJAS = '   1'";
    gDB->EjecutaConsultaSQL(sql);
    EXPECT_EQ(Errores(), 0);  // each statement reports only its own outcome
}

TEST_F(ConsultasDeDatos, UnaConexionCerradaTambienDejaSuFalla) {
    // With the connection closed, the failure is still recorded in the collection under the
    // ConnectionUnusable number.
    gDB->gCnn->Close();
    QString sql = "UPDATE V_TA_Cajas SET DESCRIPCION = 'X'";
    gDB->EjecutaConsultaSQL(sql);
    ASSERT_GT(Errores(), 0);
    EXPECT_EQ(gDB->gCnn->Errors().Item(0).Number, plataforma::errnum::ConnectionUnusable);
}

// Unlike EjecutaConsultaSQL, this variant shows an OK-only critical message carrying the
// provider's description for a failure such as truncation.
TEST_F(ConsultasDeDatos, LaVarianteRAvisaLosErroresPocoComunes) {
    QString sql = "UPDATE V_TA_Cajas SET IDCAJAS = 'DEMASIADO LARGO' WHERE IDCAJAS = '   1'";
    Operador().EsperaMensajeQueContiene("se truncar", operador::vbOK, "Aviso al operador!!!");
    gDB->EjecutaConsultaRSQL(sql);
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbOKOnly + operador::vbCritical);
    EXPECT_EQ(Operador().Vistos().back().texto, gDB->gCnn->Errors().Item(0).Description);

    // Duplicate keys and the usual provider failures are left to the caller; so is any transaction text.
    sql = "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'OTRA')";
    gDB->EjecutaConsultaRSQL(sql);
    EXPECT_GT(Errores(), 0);
    sql = "BEGIN TRANSACTION UPDATE V_TA_Cajas SET IDCAJAS = 'DEMASIADO LARGO'";
    gDB->EjecutaConsultaRSQL(sql);
    EXPECT_GT(Errores(), 0);
    sql = "ROLLBACK TRANSACTION";
    gDB->EjecutaConsultaSQL(sql);
    // Across all four statements, only the truncation message was shown.
    EXPECT_EQ(Operador().Vistos().size(), 1u);
}

// On Oracle a batch is fed statement by statement. The runner is reached through the embedded
// engine by a connection text that names Oracle in an item the engine ignores.
class LoteOracle : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        // The database is created, and the writer connects with App=ORACLE appended. The engine
        // ignores that item, but it makes gDB run batches statement by statement.
        CreaBase();
        gDB->OpenServerADODB(false, 3, prueba::EntornoPrueba::CadenaConexion() + "App=ORACLE;", false, false);
        ASSERT_TRUE(gDB->gOpenFlag);
        // A second DB_Dll instance, on the plain connection, is used only by Cuenta to count rows
        // through its own connection.
        lector->OpenServerADODB(false, 3, prueba::EntornoPrueba::CadenaConexion(), false, false);
    }
    long Cuenta() {
        QString sql = "SELECT COUNT(*) AS N FROM V_TA_Cajas";
        ado::Recordset rs;
        lector->AbrirRecordset(sql, rs);
        return rs("N").Value().ToInt64();
    }
    plataforma::AutoInstancia<DB_Dll> lector;
};

TEST_F(LoteOracle, CorreCadaSentenciaYSumaLasFilas) {
    // The quoted value holds the words LAST_UPDATE and DELETE, so the splitter must not take words
    // inside a string as statement boundaries.
    QString sql =
        "SET NOCOUNT ON\r\nBEGIN TRANSACTION \r\nINSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   "
        "1', "
        "'LAST_UPDATE, DELETE ')\r\nINSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   2', 'B')\r\n"
        "UPDATE V_TA_Cajas SET DESCRIPCION = 'C' WHERE IDCAJAS IN ('   1', '   2')\r\nCOMMIT TRANSACTION";
    long filas = 0;
    gDB->EjecutaConsultaSQL(sql, &filas);
    EXPECT_EQ(gDB->gCnn->Errors().Count(), 0);
    // Two inserts of one row each plus an update of two rows gives 1 + 1 + 2 = 4. SET NOCOUNT and
    // the transaction statements add nothing.
    EXPECT_EQ(filas, 4);
    EXPECT_EQ(sql, "");  // consumed whole
    EXPECT_EQ(Cuenta(), 2);
}

TEST_F(LoteOracle, UnaFallaDejaElRestoEnElTexto) {
    // Here the statements follow one another on a single line, with no line breaks between them.
    QString sql =
        "BEGIN TRANSACTION INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'A') "
        "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'B') "
        "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   3', 'C') COMMIT TRANSACTION";
    long filas = 0;
    gDB->EjecutaConsultaSQL(sql, &filas);
    ASSERT_GT(gDB->gCnn->Errors().Count(), 0);
    EXPECT_EQ(gDB->gCnn->Errors().Item(0).NativeError, ado::nativo::ClaveDuplicada);
    // Only the first insert counted, because the second failed on the duplicate '   1'. The text
    // left in sql starts at the failed statement.
    EXPECT_EQ(filas, 1);
    EXPECT_TRUE(sql.startsWith("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'B')"))
        << sql.toStdString();
    // The batch's transaction is still open after the failure. Rolling it back undoes the first
    // insert, which leaves zero rows.
    sql = "ROLLBACK TRANSACTION";
    gDB->EjecutaConsultaSQL(sql);
    EXPECT_EQ(Cuenta(), 0);
}

}  // namespace
