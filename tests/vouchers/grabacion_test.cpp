// Recording a used voucher number: the exact statements for the save's batch, what they leave in
// the books and the control table, and two workstations saving from the same book.
#include "NumeracionPrueba.h"
#include "vouchers/ast.h"

namespace {

using prueba::Libro;
using prueba::NumeracionPrueba;

// Each helper uses the book of point of sale 0001 and letter X unless told otherwise. The
// statements are only built here; nothing runs until GrabaLote.
class Grabacion : public NumeracionPrueba {
  protected:
    // The statements of a save that used `usado` of the book of `tc`, point of sale 0001, letter X.
    static QString Sentencias(const QString& tc, int usado, bool registraControl = true,
                              int16_t talonario = 0, const QString& sucursal = "0001") {
        // The number passed is one past the one used. For usado 125 it is "126": the book moves to
        // 126 and the control row records 00000125.
        QString sentencia, letra = "X";
        // The sixth argument true makes the call append statements to sentencia instead of
        // writing. SinSentenciaElLibroSeMueveEnElActo shows false writing at once.
        EXPECT_TRUE(GrabaNumeroComprobante(tc, "STOCK", sucursal, QString::number(usado + 1), letra, true,
                                           sentencia, registraControl, false, talonario));
        return sentencia;
    }
    // Rows come back as "TC|SUCURSAL|NUMERO|LETRA" ordered by NUMERO. TC is padded to four
    // characters, as in "  IR".
    static QStringList Controles() {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT TC, SUCURSAL, NUMERO, LETRA FROM V_MV_CTROL_CPTE ORDER BY NUMERO"))
            l << f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText() + "|" + f[3].ToText();
        return l;
    }
};

// The UPDATE only raises the book. Its guard "IS NULL OR < 126" matches no row already at or past
// 126. Each statement begins with a space and ends with CRLF, so batches concatenate. GrabaLote
// returns 0 when the whole batch succeeds.
TEST_F(Grabacion, UnaRecepcionMueveSuLibroYRegistraElNumeroUsado) {
    PoneLibro({.tc = "IR", .hasta = "999", .ultimo = "125"});
    const QString texto = Sentencias("IR", 125);
    EXPECT_EQ(
        texto,
        " UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 126 WHERE CODIGO = '  IR' AND TALONARIO=1 AND (X_ULTIMO_NRO IS "
        "NULL OR X_ULTIMO_NRO < 126)\r\n INSERT INTO V_MV_CTROL_CPTE (TC,SUCURSAL,NUMERO,LETRA) VALUES "
        "('  IR','0001','00000125','X')\r\n");
    EXPECT_TRUE(Controles().isEmpty()) << "nothing is written meanwhile";
    ASSERT_EQ(GrabaLote(texto), 0);
    EXPECT_EQ(Ultimo("IR", 1), "126");
    EXPECT_EQ(Controles(), QStringList{"  IR|0001|00000125|X"});
}

// The book is already at 130, beyond 126, so no UPDATE is built and the book keeps 130. The point
// of sale "1" is recorded as "0001".
TEST_F(Grabacion, UnLibroQueYaPasoElNumeroSoloRegistraElControl) {
    PoneLibro({.tc = "IR", .hasta = "999", .ultimo = "130"});
    QString sentencia = "", letra = "X";
    ASSERT_TRUE(GrabaNumeroComprobante("IR", "STOCK", "1", "126", letra, true, sentencia, true, false));
    EXPECT_EQ(sentencia,
              "\r\n INSERT INTO V_MV_CTROL_CPTE (TC,SUCURSAL,NUMERO,LETRA) VALUES "
              "('  IR','0001','00000125','X')\r\n");
    ASSERT_EQ(GrabaLote(sentencia), 0);
    EXPECT_EQ(Ultimo("IR", 1), "130");
}

// The DELETE comes before the INSERT of the same key, so the INSERT cannot collide with the stale
// row. The DELETE's NOT EXISTS keeps the row whenever the book has passed 20. The expected IR
// batch in the first test has no DELETE.
TEST_F(Grabacion, UnTipoSinPropuestaQueLoCubraQuitaUnaFilaDeControlVieja) {
    PoneLibro({.tc = "TR", .hasta = "999", .ultimo = "20"});
    // A control row of the number that no save owns: the book never passed it.
    Ejecuta(
        "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('  TR', '0001', '00000020', 'X')");
    const QString texto = Sentencias("TR", 20);
    EXPECT_EQ(
        texto,
        " DELETE V_MV_CTROL_CPTE WHERE TC = '  TR' AND SUCURSAL = '0001' AND NUMERO = '00000020' AND LETRA = "
        "'X' AND NOT EXISTS (SELECT * FROM V_TA_CPTE WHERE CODIGO = '  TR' AND TALONARIO=1 AND X_ULTIMO_NRO "
        "> "
        "20)\r\n UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 21 WHERE CODIGO = '  TR' AND TALONARIO=1 AND "
        "(X_ULTIMO_NRO "
        "IS NULL OR X_ULTIMO_NRO < 21)\r\n INSERT INTO V_MV_CTROL_CPTE (TC,SUCURSAL,NUMERO,LETRA) VALUES "
        "('  TR','0001','00000020','X')\r\n");
    ASSERT_EQ(GrabaLote(texto), 0);
    EXPECT_EQ(Ultimo("TR", 1), "21");
    EXPECT_EQ(Controles(), QStringList{"  TR|0001|00000020|X"});
}

// registraControl is what the caller asks for. conControl is whether a control row must actually
// be built and written.
struct CasoControl {
    const char* nombre;
    QString tc;
    QString sistema;  // of the book
    bool registraControl;
    bool conControl;
};

void PrintTo(const CasoControl& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FilaDeControl : public Grabacion, public ::testing::WithParamInterface<CasoControl> {};

// Every case moves the book from 9 to 10. Only the INSERT depends on the case.
TEST_P(FilaDeControl, SegunElSistemaElLlamadorYElTipo) {
    const CasoControl& caso = GetParam();
    PoneLibro({.tc = caso.tc, .ultimo = "9", .sistema = caso.sistema});
    const QString texto = Sentencias(caso.tc, 9, caso.registraControl);
    EXPECT_TRUE(texto.contains(" UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 10 WHERE")) << texto.toStdString();
    EXPECT_EQ(texto.contains("INSERT INTO V_MV_CTROL_CPTE"), caso.conControl);
    ASSERT_EQ(GrabaLote(texto), 0);
    EXPECT_EQ(Controles().size(), caso.conControl ? 1 : 0);
}

// The caller's flag alone does not decide the row. VJ in a VENTAS book gives none. The same VJ in
// a "contable" book, and OC in COMPRAS, both get one although the caller asked for none.
INSTANTIATE_TEST_SUITE_P(Casos, FilaDeControl,
                         ::testing::Values(CasoControl{"viaje", "VJ", "VENTAS", false, false},
                                           CasoControl{"sistema_contable", "VJ", "contable", false, true},
                                           CasoControl{"orden_de_compra", "OC", "COMPRAS", false, true},
                                           CasoControl{"transferencia", "TR", "STOCK", true, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// NUM_RMC names OC, so an RMC save moves OC's book and records its control row under "  OC".
TEST_F(Grabacion, ElAliasNumeraConSuLibro) {
    PoneCfg("NUM_RMC", "OC");
    PoneLibro({.tc = "OC", .ultimo = "9"});
    const QString texto = Sentencias("RMC", 9, false);
    EXPECT_TRUE(texto.contains("WHERE CODIGO = '  OC' AND TALONARIO=1")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("VALUES ('  OC','0001','00000009','X')")) << texto.toStdString();
}

// Saving 100 (passed as 101) moves book 1 to 101, one past its hasta. Book 2 already stood at 101.
// The proposal then skips the spent book.
TEST_F(Grabacion, ElUltimoNumeroDeUnLibroLoAgota) {
    PoneLibro({.tc = "IR", .talonario = 1, .hasta = "100", .ultimo = "100"});
    PoneLibro({.tc = "IR", .talonario = 2, .desde = "101", .hasta = "200", .ultimo = "101"});
    ASSERT_EQ(GrabaLote(Sentencias("IR", 100)), 0);
    EXPECT_EQ(Ultimo("IR", 1), "101");
    EXPECT_EQ(Ultimo("IR", 2), "101");
    // The next proposal goes to the second book.
    QString sucursal, numero, letra;
    bool modifica = false;
    int16_t talonario = 0;
    Obtener_Nro_Comprobante_Contable("IR", sucursal, numero, letra, modifica, "", "", numero, &talonario);
    EXPECT_EQ(talonario, 2);
}

// Books with desde and hasta of 0 have no range. Number 501 falls in none of them, so the caller's
// book 4 (point of sale 0002) moves to 501 and book 3 stays at 9.
TEST_F(Grabacion, SinRangoQueLoTengaMueveElLibroDelLlamador) {
    PoneLibro({.tc = "VJ", .talonario = 3, .desde = "0", .hasta = "0", .ultimo = "9"});
    PoneLibro({.tc = "VJ", .talonario = 4, .suc = "2", .desde = "0", .hasta = "0", .ultimo = "50"});
    ASSERT_EQ(GrabaLote(Sentencias("VJ", 500, false, 4, "0002")), 0);
    EXPECT_EQ(Ultimo("VJ", 4), "501");
    EXPECT_EQ(Ultimo("VJ", 3), "9");
}

// Book 7 exists only in TA_Comprobantes, for system STOCK. The statement targets that table with
// the same never-lower guard. It ends without CRLF, and with registraControl false it carries no
// control row.
TEST_F(Grabacion, ElLibroDeLaConfiguracionDeUnSistema) {
    PoneLibro({.tc = "PE", .talonario = 1, .ultimo = "9"});
    Ejecuta(
        "INSERT INTO TA_Comprobantes (CODIGO, SISTEMA, TALONARIO, X_SUC_DEFAULT, X_ULTIMO_NRO) VALUES "
        "('  PE', 'STOCK', 7, 1, 30)");
    // The number is in no book of V_TA_CPTE; the caller's book is a configuration row.
    const QString texto = Sentencias("PE", 400, false, 7);
    EXPECT_EQ(
        texto,
        " UPDATE TA_Comprobantes SET X_ULTIMO_NRO = 401 WHERE CODIGO = '  PE' AND SISTEMA = 'STOCK' AND "
        "TALONARIO = 7 AND (X_ULTIMO_NRO IS NULL OR X_ULTIMO_NRO < 401)");
    ASSERT_EQ(GrabaLote(texto), 0);
    EXPECT_EQ(LeeFilas("SELECT X_ULTIMO_NRO FROM TA_Comprobantes")[0][0].ToText(), "401");
    EXPECT_EQ(Ultimo("PE", 1), "9");
}

// Each failure shows its message with vbOK under the title ATENCION, which EsperaMensaje registers
// before the call. The call returns false and leaves sentencia as the caller's "del llamador". The
// book stays at 125 through all four failures.
TEST_F(Grabacion, LoQueNoSePuedeRegistrarSeAvisaYNoGrabaNada) {
    PoneLibro({.tc = "IR", .hasta = "999", .ultimo = "125"});
    QString sentencia = "del llamador", letra = "X";
    Operador().EsperaMensaje(
        "Error en grabación del Comprobante, el punto de venta 0002 no corresponde al talonario 1 "
        "del comprobante IR",
        operador::vbOK, "ATENCION");
    EXPECT_FALSE(
        GrabaNumeroComprobante("IR", "STOCK", "0002", "126", letra, true, sentencia, true, false, 1));
    EXPECT_EQ(sentencia, "del llamador");

    Operador().EsperaMensaje(
        "Error en grabación del Comprobante, no se ha encontrado el comprobante configurado", operador::vbOK,
        "ATENCION");
    EXPECT_FALSE(GrabaNumeroComprobante("TR", "STOCK", "0001", "126", letra, true, sentencia, true, false));
    EXPECT_EQ(sentencia, "del llamador");

    // A number outside every book of its point of sale, and no book of the caller.
    Operador().EsperaMensaje(
        "Error en grabación del Comprobante, no se ha encontrado el talonario 0 del comprobante IR",
        operador::vbOK, "ATENCION");
    EXPECT_FALSE(GrabaNumeroComprobante("IR", "STOCK", "0001", "5000", letra, true, sentencia, true, false));
    EXPECT_EQ(sentencia, "del llamador");

    letra = "Z";
    Operador().EsperaMensaje(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M",
                             operador::vbOK, "ATENCION");
    EXPECT_FALSE(GrabaNumeroComprobante("IR", "STOCK", "0001", "126", letra, true, sentencia, true, false));
    EXPECT_EQ(sentencia, "del llamador");
    EXPECT_EQ(Ultimo("IR", 1), "125");
}

// An external type succeeds without recording anything. It empties sentencia, so the caller's text
// is lost, and it turns an empty letter into "X".
TEST_F(Grabacion, UnTipoExternoNoRegistraNada) {
    PoneLibro({.tc = "EXT", .talonario = 1, .externo = "1"});
    QString sentencia = "del llamador", letra = "";
    EXPECT_TRUE(
        GrabaNumeroComprobante("EXT", "STOCK", "0001", "126", letra, true, sentencia, true, false, 9));
    EXPECT_EQ(sentencia, "");
    EXPECT_EQ(letra, "X");
}

// With the sixth argument false, the book moves to 21 right away and its modification timestamp is
// written. sentencia is untouched, and no control row is written even though one was asked for.
TEST_F(Grabacion, SinSentenciaElLibroSeMueveEnElActo) {
    PoneLibro({.tc = "TR", .hasta = "999", .ultimo = "20"});
    QString sentencia = "del llamador", letra = "X";
    ASSERT_TRUE(GrabaNumeroComprobante("TR", "STOCK", "0001", "21", letra, false, sentencia, true, false));
    EXPECT_EQ(sentencia, "del llamador");
    const prueba::Filas f = LeeFilas("SELECT X_ULTIMO_NRO, fechahora_modificacion FROM V_TA_CPTE");
    EXPECT_EQ(f[0][0].ToText(), "21");
    EXPECT_EQ(f[0][1].ToText(), "10/12/2026 15:04:00");
    EXPECT_TRUE(Controles().isEmpty());
    // Never back.
    ASSERT_TRUE(GrabaNumeroComprobante("TR", "STOCK", "0001", "15", letra, false, sentencia, true, false));
    EXPECT_EQ(Ultimo("TR", 1), "21");
}

// Two workstations build their saves from the same book before either runs.
TEST_F(Grabacion, DosPuestosElLibroNuncaVuelveAtras) {
    // Both batches are built from the same book at 125, before either runs.
    PoneLibro({.tc = "IR", .hasta = "999", .ultimo = "125"});
    const QString primero = Sentencias("IR", 125);
    const QString segundo = Sentencias("IR", 126);
    ado::Connection puestoA, puestoB;
    puestoA.Open(CadenaConexion());
    puestoB.Open(CadenaConexion());
    // The later number commits first; the earlier one must not move the book back.
    ASSERT_EQ(GrabaLote(puestoB, segundo), 0);
    EXPECT_EQ(Ultimo("IR", 1), "127");
    ASSERT_EQ(GrabaLote(puestoA, primero), 0);
    EXPECT_EQ(Ultimo("IR", 1), "127");
    EXPECT_EQ(Controles(), (QStringList{"  IR|0001|00000125|X", "  IR|0001|00000126|X"}));
}

TEST_F(Grabacion, DosPuestosConElMismoNumeroElSegundoFallaConClaveDuplicada) {
    // TR covers the batch with the leading DELETE. After the first save the book stands at 21,
    // above 20, so that DELETE removes nothing and the second INSERT of 00000020 still collides.
    for (const QString tc : {"IR", "TR"}) {
        PoneLibro({.tc = tc, .hasta = "999", .ultimo = "20"});
        // Both proposed 20 and built their saves.
        const QString primero = Sentencias(tc, 20);
        const QString segundo = Sentencias(tc, 20);
        // Each workstation has its own connection, so each batch commits or fails on its own.
        ado::Connection puestoA, puestoB;
        puestoA.Open(CadenaConexion());
        puestoB.Open(CadenaConexion());
        ASSERT_EQ(GrabaLote(puestoA, primero +
                                         "\r INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, Tipo_accion) "
                                         "VALUES ('" +
                                         tc.rightJustified(4) + "', 'A', 'A')"),
                  0);
        // The second save's own rows go back with it: the form renumbers and saves again.
        EXPECT_EQ(GrabaLote(puestoB, segundo +
                                         "\r INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, Tipo_accion) "
                                         "VALUES ('" +
                                         tc.rightJustified(4) + "', 'B', 'A')"),
                  ado::nativo::ClaveDuplicada)
            << tc.toStdString();
        // Only the first action row survives. The failed batch's own INSERT was undone with it,
        // not just the duplicate row.
        EXPECT_EQ(
            LeeFilas("SELECT IdComprobante FROM V_MV_CPTEACCIONES WHERE TC = '" + tc.rightJustified(4) + "'")
                .size(),
            1u);
        EXPECT_EQ(Ultimo(tc, 1), "21");
        // Renumbering to 21 succeeds on the same connection that failed, and moves the book to 22.
        const QString renumerado = Sentencias(tc, 21);
        EXPECT_EQ(GrabaLote(puestoB, renumerado), 0);
        EXPECT_EQ(Ultimo(tc, 1), "22");
    }
    // Two control rows per type: 20 and 21 for IR, then for TR.
    EXPECT_EQ(Controles().size(), 4);
}

}  // namespace
