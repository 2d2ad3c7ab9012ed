// Single-value lookups and existence tests on the embedded database, and literals read back.
#include "PruebaDatos.h"

namespace {

using ado::Variant;
using operador::vbAbort;

// Each test opens the cajero base and adds two users and two cash desks, whose codes are
// right-justified to four characters with blanks ('   1', '  12'); later lookups must find them in
// that stored form.
class ValoresPrueba : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        AbreBase("cajero");
        // The doubled quote stores the name O'Brien; that user's NULL IdDeposito is what
        // columna_nula_es_vacia reads back as empty text.
        Ejecuta(QStringList{
            "INSERT INTO TA_USUARIOS (Nombre, Administrador, IdDeposito) VALUES ('jefe', 1, '   1')",
            "INSERT INTO TA_USUARIOS (Nombre, Administrador, IdDeposito) VALUES ('O''Brien', 0, NULL)",
            "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'CAJA 1')",
            "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('  12', 'CAJA 12')"});
    }
};

TEST_F(ValoresPrueba, LiteralesDeTextoVuelvenIguales) {
    // Texts that break a naive literal: a quote, two quotes, one that would end the literal and
    // run a DELETE, non-ASCII letters, and a null QString.
    for (const QString& texto : {QString("O'Brien"), QString("''"), QString("a'; DELETE FROM V_TA_Cajas --"),
                                 QString("año ñandú"), QString()}) {
        Ejecuta("DELETE FROM V_TA_Cajas WHERE IDCAJAS = '  99'");
        // SQLValue builds the quoted literal with "'" as delimiter; the read-back below expects
        // every text unchanged.
        Ejecuta("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('  99', " +
                DB_Dll::SQLValue(texto, "'").ToText() + ")");
        EXPECT_EQ(
            gDB->DatosTabla("@Admin_V_TA_Cajas", "  99", "DESCRIPCION", "IDCAJAS", 8, "", false).ToText(),
            texto);
    }
    EXPECT_TRUE(gDB->ExisteEnTabla("V_TA_Cajas", "   1", "IDCAJAS", nullptr, 8));  // nothing deleted
}

// One DatosTabla case, fields in the call's order: table, value sought, column returned, column
// searched, type, extra condition, trim flag, then the expected text.
struct CasoDatos {
    const char* nombre;
    QString tabla;
    QString valor;
    QString devuelto;
    QString campo;
    // 8 for text, 3 for a number, an empty Variant for none. With 3, " 1abc" finds the user whose
    // Administrador is 1; with none, "CAJA 12" still finds its row.
    Variant tipo;
    QString condicion;
    bool usaTrim;
    QString esperado;
};

class DatosTablaCaso : public ValoresPrueba, public ::testing::WithParamInterface<CasoDatos> {};

TEST_P(DatosTablaCaso, DevuelveLaColumna) {
    const CasoDatos& c = GetParam();
    const Variant v = gDB->DatosTabla(c.tabla, c.valor, c.devuelto, c.campo, c.tipo, c.condicion, c.usaTrim);
    // Every case expects Text, even with no row or a NULL column, which both come back as empty
    // text.
    EXPECT_EQ(v.tipo(), Variant::Tipo::Text);
    EXPECT_EQ(v.ToText(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DatosTablaCaso,
    ::testing::Values(
        CasoDatos{"texto_recortado", "ta_usuarios", "  JEFE ", "IdDeposito", "nombre", 8, "", true, "   1"},
        CasoDatos{"texto_exacto", "ta_usuarios", "jefe", "Administrador", "nombre", 8, "", false, "1"},
        CasoDatos{"comilla_en_el_valor", "ta_usuarios", "O'Brien", "Administrador", "nombre", 8, "", true,
                  "0"},
        CasoDatos{"columna_nula_es_vacia", "ta_usuarios", "O'Brien", "IdDeposito", "nombre", 8, "", true, ""},
        CasoDatos{"sin_fila_es_vacia", "ta_usuarios", "nadie", "IdDeposito", "nombre", 8, "", true, ""},
        CasoDatos{"condicion", "ta_usuarios", "jefe", "Nombre", "nombre", 8, "Administrador = 0", true, ""},
        CasoDatos{"condicion_en_blanco", "ta_usuarios", "jefe", "Nombre", "nombre", 8, "   ", true, "jefe"},
        CasoDatos{"numero", "ta_usuarios", " 1abc", "Nombre", "Administrador", 3, "", false, "jefe"},
        CasoDatos{"vista_de_seguridad", "V_TA_CAJAS", "  12", "DESCRIPCION", "IDCAJAS", 8, "", false,
                  "CAJA 12"},
        CasoDatos{"sin_tipo_es_literal", "V_TA_CAJAS", "CAJA 12", "IDCAJAS", "DESCRIPCION", Variant(), "",
                  false, "  12"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ValoresPrueba, DatosTablaConErrorAvisaYDevuelveLoLeido) {
    // The query fails in the query layer first, and the lookup then finds no rows to read.
    Operador()
        .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", vbAbort)
        .EsperaMensajeQueContiene("", vbAbort, "Aviso al Operador");
    // Unknown table: two dialogs, the query layer's error and then a notice titled Aviso al
    // Operador, and the result is an empty Variant, not empty text.
    EXPECT_TRUE(gDB->DatosTabla("TA_NOEXISTE", "x", "A", "B", 8).IsEmpty());
    // The last dialog, the notice, offers abort, retry and ignore with the critical icon.
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbAbortRetryIgnore + operador::vbCritical);

    // Only one dialog is queued: with the last argument true the notice is not shown, and the
    // result is empty Text instead.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", vbAbort);
    const Variant v = gDB->DatosTabla("TA_NOEXISTE", "x", "A", "B", 8, "", false, true);
    EXPECT_EQ(v.tipo(), Variant::Tipo::Text);
    EXPECT_EQ(v.ToText(), "");
}

TEST_F(ValoresPrueba, ExisteEnTablaConCondicion) {
    // The condition works with or without its own WHERE, in either letter case and after leading
    // blanks.
    EXPECT_TRUE(gDB->ExisteEnTabla("V_TA_Cajas", "", "", nullptr, 8, "IDCAJAS = '  12'"));
    EXPECT_TRUE(gDB->ExisteEnTabla("V_TA_Cajas", "", "", nullptr, 8, "WHERE IDCAJAS = '  12'"));
    EXPECT_TRUE(gDB->ExisteEnTabla("V_TA_Cajas", "", "", nullptr, 8, " where IDCAJAS = '  12'"));
    EXPECT_FALSE(gDB->ExisteEnTabla("V_TA_Cajas", "", "", nullptr, 8, "WHERE IDCAJAS = '  13'"));
    // A join written in the condition goes after the table as it is.
    EXPECT_TRUE(
        gDB->ExisteEnTabla("V_TA_Cajas C", "", "", nullptr, 8,
                           "INNER JOIN TA_USUARIOS U ON U.IdDeposito = C.IDCAJAS WHERE U.Nombre = 'jefe'"));
    // A blank condition, or a bare WHERE, is no condition: the typed search runs.
    EXPECT_TRUE(gDB->ExisteEnTabla("V_TA_Cajas", " 12 ", "IDCAJAS", nullptr, 8, "   "));
    // A bare WHERE counts as no condition; " 12 " and "12" both find the code stored as '  12',
    // unlike with ExisteEnTablaST.
    EXPECT_TRUE(gDB->ExisteEnTabla("V_TA_Cajas", "12", "IDCAJAS", nullptr, 8, "WHERE"));
    // A quote in the value stays inside the literal, so no row matches.
    EXPECT_FALSE(gDB->ExisteEnTabla("V_TA_Cajas", "x' OR 'a'='a", "IDCAJAS", nullptr, 8));
    EXPECT_TRUE(gDB->ExisteEnTabla("ta_usuarios", "1", "Administrador", nullptr, 3));
}

TEST_F(ValoresPrueba, ExisteEnTablaDejaLaFilaAlLlamador) {
    // The caller's recordset, passed by pointer; on a match it is left open on the row found.
    ado::Recordset rs;
    ASSERT_TRUE(gDB->ExisteEnTabla("@Admin_V_TA_Cajas", "12", "IDCAJAS", &rs, 8, "", true));
    ASSERT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs("DESCRIPCION").Value().ToText(), "CAJA 12");

    // Not read-only: the recordset opens with its own cursor and lock, which the caller chose.
    rs.Close();
    // Set on the closed recordset before the call; with false, the lookup keeps them.
    rs.SetCursorType(ado::adOpenKeyset);
    rs.SetLockType(ado::adLockOptimistic);
    ASSERT_TRUE(gDB->ExisteEnTabla("@Admin_V_TA_Cajas", "12", "IDCAJAS", &rs, 8, "", false));
    EXPECT_EQ(rs.CursorType(), ado::adOpenKeyset);
    EXPECT_EQ(rs.LockType(), ado::adLockOptimistic);
    rs("DESCRIPCION") = Variant("CAMBIADA");
    // Written through the base table, so the next lookup reads the new description.
    rs.Update();
    EXPECT_EQ(gDB->DatosTabla("@Admin_V_TA_Cajas", "12", "DESCRIPCION", "IDCAJAS", 8, "", true).ToText(),
              "CAMBIADA");
    // One left read-only stays so, whatever SoloLectura says.
    ado::Recordset lectura;
    // A recordset left at its defaults keeps its forward-only, read-only cursor even with false.
    ASSERT_TRUE(gDB->ExisteEnTablaST("V_TA_Cajas", "  12", "IDCAJAS", &lectura, 8, "", false));
    EXPECT_EQ(lectura.CursorType(), ado::adOpenForwardOnly);
    EXPECT_EQ(lectura.LockType(), ado::adLockReadOnly);
    // Writing a field of a read-only recordset throws plataforma::RuntimeError.
    EXPECT_THROW(lectura("DESCRIPCION") = Variant("X"), plataforma::RuntimeError);

    // No match: the call returns false and leaves the recordset at EOF.
    EXPECT_FALSE(gDB->ExisteEnTabla("@Admin_V_TA_Cajas", "99", "IDCAJAS", &rs, 8, "", true));
    EXPECT_TRUE(rs.EOF());
}

TEST_F(ValoresPrueba, ExisteEnTablaSTUsaLaTablaTalCual) {
    EXPECT_TRUE(gDB->ExisteEnTablaST("V_TA_Cajas", "  12", "IDCAJAS", nullptr, 8));
    EXPECT_FALSE(gDB->ExisteEnTablaST("V_TA_Cajas", "12", "IDCAJAS", nullptr, 8));  // nothing trimmed
    EXPECT_TRUE(gDB->ExisteEnTablaST("V_TA_Cajas", "", "", nullptr, 8, "WHERE IDCAJAS = '   1'"));
    // The marker reaches the server, which knows no such table.
    Operador().EsperaMensajeQueContiene("", vbAbort, "Aviso al Operador");
    // The @Admin_ marker is not removed here, so the query fails, one notice shows and the result
    // is false.
    EXPECT_FALSE(gDB->ExisteEnTablaST("@Admin_V_TA_Cajas", "   1", "IDCAJAS", nullptr, 8));
}

TEST_F(ValoresPrueba, MaximosYMinimos) {
    // An article master of its own, with a date column the shared schema's has not.
    Ejecuta("DROP TABLE V_MA_ARTICULOS");
    // A table of its own for this test, with a varchar code and a date column.
    Ejecuta("CREATE TABLE V_MA_ARTICULOS (IDARTICULO varchar(25) NOT NULL, ALTA datetime NULL)");
    // Empty: no row for a date, zero for a number.
    EXPECT_EQ(gDB->BuscaMaximo("V_MA_ARTICULOS", "ALTA", 7).ToText(), "");
    // On the empty table a numeric maximum is 0; the date maximum above is empty text.
    EXPECT_EQ(gDB->BuscaMaximo("V_MA_ARTICULOS", "IDARTICULO").ToDouble(), 0);

    // Two codes start with "0"; the other two are blank-padded, and blanks sort before "0".
    for (const char* codigo : {"0999", "0100", "  55", "  40"})
        Ejecuta(
            QString("INSERT INTO V_MA_ARTICULOS (IDARTICULO, ALTA) VALUES ('%1', '10/12/26')").arg(codigo));
    // The largest code begins with "0": the numbered codes are looked at instead.
    QString condicion;
    // As text, '0999' is the largest; because it starts with "0", the condition excluding such
    // codes is added and written back, leaving '  55', read as 55.
    EXPECT_EQ(gDB->BuscaMaximo("V_MA_ARTICULOS", "IDARTICULO", Variant(), &condicion).ToDouble(), 55);
    EXPECT_EQ(condicion, " substring(ltrim(idarticulo),1,1)<>'0'");
    // A caller's condition gets the exclusion appended with " and ": without '  55', the maximum
    // is 40.
    condicion = "IDARTICULO <> '  55'";
    EXPECT_EQ(gDB->BuscaMaximo("V_MA_ARTICULOS", "IDARTICULO", Variant(), &condicion).ToDouble(), 40);
    EXPECT_EQ(condicion, "IDARTICULO <> '  55' and substring(ltrim(idarticulo),1,1)<>'0'");

    EXPECT_EQ(gDB->BuscaMinimo("V_MA_ARTICULOS", "IDARTICULO").ToDouble(), 40);
    QString soloCeros = "IDARTICULO LIKE '0%'";
    // Restricted to the codes that start with zero, the smallest is '0100', read as 100.
    EXPECT_EQ(gDB->BuscaMinimo("V_MA_ARTICULOS", "IDARTICULO", Variant(), &soloCeros).ToDouble(), 100);
    EXPECT_EQ(gDB->BuscaUltimoCodigo("V_TA_Cajas", "IDCAJAS").ToDouble(), 12);
    // A condition written with its own WHERE, or a blank one, still gives a valid query.
    QString conWhere = "WHERE IDARTICULO > '  50'";
    // A condition starting with WHERE keeps it, and the exclusion is appended after it.
    EXPECT_EQ(gDB->BuscaMaximo("V_MA_ARTICULOS", "IDARTICULO", Variant(), &conWhere).ToDouble(), 55);
    EXPECT_EQ(conWhere, "WHERE IDARTICULO > '  50' and substring(ltrim(idarticulo),1,1)<>'0'");
    conWhere = " where IDARTICULO LIKE '0%'";
    EXPECT_EQ(gDB->BuscaMinimo("V_MA_ARTICULOS", "IDARTICULO", Variant(), &conWhere).ToDouble(), 100);
    QString enBlanco = "   ";
    // A blank condition behaves as none: 55 here and 40 for the minimum.
    EXPECT_EQ(gDB->BuscaMaximo("V_MA_ARTICULOS", "IDARTICULO", Variant(), &enBlanco).ToDouble(), 55);
    EXPECT_EQ(gDB->BuscaMinimo("V_MA_ARTICULOS", "IDARTICULO", Variant(), &enBlanco).ToDouble(), 40);
    // Here the condition is passed as a value; only cash desk '   1' matches, giving 1.
    EXPECT_EQ(
        gDB->BuscaUltimoCodigo("V_TA_Cajas", "IDCAJAS", Variant(), " DESCRIPCION = 'CAJA 1'").ToDouble(), 1);
}

}  // namespace
