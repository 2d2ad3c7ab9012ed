// The voucher picker: each selection's statement and the rows it lists on a fixture, the row
// layouts, the search boxes, the sorting, and what Aceptar hands back, through the real window.
#include "DialogosPrueba.h"
#include "dialogs/FrmConsComprobantes.h"
#include "vouchers/ClsCmnCptes.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using prueba::DialogosPrueba;

class ConsComprobantesPrueba : public DialogosPrueba {
  protected:
    void SetUp() override {
        DialogosPrueba::SetUp();
        LlenaComprobantes();
    }
    void TearDown() override {
        formularios::RegistraConsComprobantes(nullptr);
        DialogosPrueba::TearDown();
    }

    // A voucher of the sales side: type, number, complement, date, account, name, amount, then
    // "column=value" pairs for the rest.
    static void Venta(const QString& tc, const QString& nro, int comp, const QString& fecha,
                      const QString& cuenta, const QString& nombre, const QString& importe,
                      const QStringList& otros = {}) {
        Inserta("V_MV_CPTE", tc, nro, comp, fecha, cuenta, nombre, importe, otros);
    }
    static void Compra(const QString& tc, const QString& nro, const QString& cuenta, const QString& nombre,
                       const QString& importe, const QStringList& otros = {}) {
        // Every purchase row gets complement 0 and the same fixed date, which is why every
        // purchase row in the lists below shows one date.
        Inserta("C_MV_CPTE", tc, nro, 0, "2026-12-01", cuenta, nombre, importe, otros);
    }
    static void Inserta(const QString& tabla, const QString& tc, const QString& nro, int comp,
                        const QString& fecha, const QString& cuenta, const QString& nombre,
                        const QString& importe, const QStringList& otros) {
        // The seven fixed columns are always written. Text values are wrapped in single quotes,
        // while the complement and amount go in bare as numbers: Venta("  RM", "000100000010R", 0,
        // …, "100.5") yields VALUES ('  RM', '000100000010R', 0, …, 100.5).
        QStringList columnas{"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "FECHA", "CUENTA", "NOMBRE", "Importe"};
        QStringList valores{
            "'" + tc + "'",     "'" + nro + "'", QString::number(comp), "'" + fecha + "'", "'" + cuenta + "'",
            "'" + nombre + "'", importe};
        // section('=', 0, 0) takes the column and section('=', 1) everything after the first '=',
        // so a value keeps the quotes it was written with. "OBSERVACIONES='urgente'" adds a quoted
        // text, and "ANULADA=NULL" stores SQL NULL.
        for (const QString& o : otros) {
            columnas << o.section('=', 0, 0);
            valores << o.section('=', 1);
        }
        // Each extra pair appends to both lists at once, so the column and value lists stay the
        // same length.
        Ejecuta("INSERT INTO " + tabla + " (" + columnas.join(", ") + ") VALUES (" + valores.join(", ") +
                ")");
    }

    // Types are padded with leading blanks to four characters ("  RM", " FCC"), as the statements
    // compare them (TC = '  RM'), while the tests name selections without the blanks.
    static void LlenaComprobantes() {
        // Delivery notes: valid and approved; finished; annulled unknown (Null); blocked; an
        // annulled complementary one.
        Venta("  RM", "000100000010R", 0, "2026-12-01", "C1", "ALMACEN SUR", "100.5",
              {"APROBADO=1", "OBSERVACIONES='urgente'", "FechaHora_Grabacion='2026-12-01 10:20:30'"});
        // Finished, so the pending selection leaves it out while plain RM still lists it.
        Venta("  RM", "000100000011R", 0, "2026-12-02", "C2", "KIOSCO NORTE", "50", {"FINALIZADA=1"});
        // The generic-rows test expects this row with the "Generico" image, so a Null in ANULADA
        // counts as not annulled.
        Venta("  RM", "000100000012R", 0, "2026-12-03", "C1", "ALMACEN ESTE", "30", {"ANULADA=NULL"});
        // Blocked: plain RM without a condition does not list it, but RM with CUENTA = 'C1' does,
        // and RM/PENDIENTES excludes it through BLOQUEADA = 0.
        Venta("  RM", "000100000013R", 0, "2026-12-04", "C1", "BAZAR 100%", "20", {"BLOQUEADA=1"});
        // Complementary and annulled: no selection case lists this row.
        Venta("  RM", "000100000014R", 1, "2026-12-05", "C1", "ALMACEN SUR", "10",
              {"ANULADA=1", "COMPLEMENTARIO=1"});
        // Orders: one prepared, one not.
        Venta("  NP", "000200000001X", 0, "2026-12-05", "C1", "CLIENTE UNO", "15",
              {"FechaPreparacion='2026-12-06'"});
        // Has no FechaPreparacion, so NP/PENDIENTES leaves it out while plain NP lists it.
        Venta("  NP", "000200000002X", 0, "2026-12-05", "C1", "CLIENTE DOS", "16");
        // Work orders, budgets, an invoice, two FP and a type without a layout of its own.
        Venta("  OT", "000300000001X", 3, "2026-12-06", "C3", "TALLER", "75");
        // Finished, so neither OT nor OT/PENDIENTES lists it.
        Venta("  OT", "000300000002X", 0, "2026-12-06", "C3", "TALLER", "76", {"FINALIZADA=1"});
        // Only this approved budget appears under PR/PENDIENTES; its COMENTARIOS fill the
        // Referencia column.
        Venta("  PR", "000400000001X", 0, "2026-12-07", "C1", "OBRA", "80",
              {"APROBADO=1", "COMENTARIOS='presupuesto'"});
        // Not approved, so PR/PENDIENTES leaves it out.
        Venta("  PR", "000400000002X", 0, "2026-12-07", "C1", "OBRA", "81");
        // The only FC row; FC/ANTICIPOS shows its OBSERVACIONES as the reference.
        Venta("  FC", "000500000001A", 0, "2026-11-30", "C1", "CLIENTE UNO", "90",
              {"OBSERVACIONES='anticipo'"});
        // Unfinished, so it is the only row FP/PENDIENTES lists.
        Venta("  FP", "000600000001A", 0, "2026-12-08", "C1", "CLIENTE UNO", "91");
        // Finished and on account C2, so FP filtered on C2 lists nothing.
        Venta("  FP", "000600000002A", 0, "2026-12-08", "C2", "CLIENTE DOS", "92", {"FINALIZADA=1"});
        // A type with no layout of its own, listed through the generic rows and the generic
        // choice.
        Venta("  XX", "000700000001X", 0, "2026-12-09", "C9", "OTRO", "93");
        // Purchase orders (approved, one a guarantee order, one not approved), supplier invoices and
        // supplier delivery notes.
        Compra("  OC", "000100000020X", "P1", "PROVEEDOR UNO", "500",
               {"APROBADO=1", "COMENTARIOS='urgente'"});
        // Garantia=1 gives this order the image that ObtieneIndiceImagen("OCG") returns.
        Compra("  OC", "000100000021X", "P1", "PROVEEDOR UNO", "501", {"APROBADO=1", "Garantia=1"});
        // Not approved, so no OC list shows it, since the OC statement requires APROBADO = 1.
        Compra("  OC", "000100000022X", "P2", "PROVEEDOR DOS", "502");
        Compra("  OC", "000100000023X", "P2", "PROVEEDOR DOS", "503", {"APROBADO=1"});
        Compra(" FCC", "000100000040A", "P1", "PROVEEDOR UNO", "600");
        // Annulled yet still listed under FCC, with the "Anulado" image.
        Compra(" FCC", "000100000041A", "P2", "PROVEEDOR DOS", "601", {"ANULADA=1"});
        Compra(" RMC", "000100000030R", "P1", "PROVEEDOR UNO", "700");
        // Purchase delivery notes mark the end with FINALIZADO, not FINALIZADA. RMC lists both
        // rows, while the pending purchase selection lists only the other one.
        Compra(" RMC", "000100000031R", "P1", "PROVEEDOR UNO", "701", {"FINALIZADO=1"});
        // Third-party rows for T3: one with a sent date and one with neither date. The T3 case
        // passes CUENTA = 'nada' and still lists both.
        Ejecuta(
            "INSERT INTO V_MV_CPTETERCEROS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, FECHAENVIADO, "
            "FECHARECIBIDO) VALUES ('  RM', '000900000001X', 0, '2026-12-01', '2026-12-02', NULL)");
        Ejecuta(
            "INSERT INTO V_MV_CPTETERCEROS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, FECHAENVIADO, "
            "FECHARECIBIDO) VALUES ('  RM', '000900000002X', 1, '2026-12-03', NULL, NULL)");
        // A stock row whose origin is order 000100000020X. Its number is what the OC layout shows
        // under "Inf. Recepción" for that order.
        Ejecuta(
            "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD, "
            "TC_ORIGEN, "
            "IDCOMPROBANTE_ORIGEN) VALUES ('  IR', '000100000099R', 1, 1, 'ART1', 1, '  OC', "
            "'000100000020X')");
    }

    // The texts of one column of the list, top to bottom.
    static QStringList Columna(const FrmConsComprobantes& f, int columna) {
        // Walks the top-level items only; the list is read as flat.
        QStringList textos;
        for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
            textos << f.ListView1->topLevelItem(i)->text(columna);
        return textos;
    }
    // Reads every column of one row; the row index must exist, since topLevelItem returns null
    // past the end.
    static QStringList Fila(const FrmConsComprobantes& f, int fila) {
        QStringList textos;
        for (int c = 0; c < f.ListView1->columnCount(); ++c)
            textos << f.ListView1->topLevelItem(fila)->text(c);
        return textos;
    }
    static QStringList Titulos(const FrmConsComprobantes& f) {
        QStringList textos;
        // The header item holds the column titles the layout set up.
        for (int c = 0; c < f.ListView1->columnCount(); ++c) textos << f.ListView1->headerItem()->text(c);
        return textos;
    }
    static int Imagen(const FrmConsComprobantes& f, int fila) {
        // The image index is kept as data of column 0 under Qt::UserRole, and this reads it back
        // as an int.
        return f.ListView1->topLevelItem(fila)->data(0, Qt::UserRole).toInt();
    }
    static void Elige(FrmConsComprobantes& f, int fila) {
        // Makes the row current, which is the row CmdAceptar_Click reads when no row is checked.
        f.ListView1->setCurrentItem(f.ListView1->topLevelItem(fila));
    }
    // Types into a box as the operator does: focus, select all, the new text.
    static void Escribe(QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        caja->selectAll();
        // Delete after selecting all empties the box even when it still holds its prompt text.
        // keyClicks then types one character at a time, so the box's own key handling sees each
        // one.
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, texto);
    }
};

// ---- selections and their statements

struct CasoSeleccion {
    // Doubles as the test name through the naming lambda of the instantiation.
    const char* nombre;
    QString seleccion;
    QString filtro;
    // Each entry is split at its first '=' into a key and a value for PoneCfg.
    QStringList claves;  // "key=value" of the configuration
    // Layouts place the number in different columns: T3 and OC show it in column 2, the others in
    // column 1.
    int columna;         // where the rows show their number
    QStringList numeros;
};

class SeleccionesPrueba : public ConsComprobantesPrueba,
                          public ::testing::WithParamInterface<CasoSeleccion> {};

TEST_P(SeleccionesPrueba, ListaLosComprobantesDeLaSeleccion) {
    const CasoSeleccion& c = GetParam();
    // The configuration is written before the window is built and queried.
    for (const QString& k : c.claves) PoneCfg(k.section('=', 0, 0), k.section('=', 1));
    FrmConsComprobantes f;
    // tc takes the selection text as written; ConsultaCptes may replace it with the bare type, as
    // other tests check.
    f.tc = c.seleccion;
    f.Filtro = c.filtro;
    f.ConsultaCptes();
    // Rows come newest number first; for RM/PENDIENTES on C1 that gives 000100000012R then
    // 000100000010R.
    EXPECT_EQ(Columna(f, c.columna), c.numeros);
}

// Among the cases: selection text matches regardless of case ("rm/pendientes", "fcc"); a blank
// condition acts like an empty one; UsaRemitoContado=SI leaves only the approved 000100000010R
// unless EntregaParcialRemito=SI is also set; and OC accepts a condition starting with "where".
// The last lambda names each instance after its nombre.
INSTANTIATE_TEST_SUITE_P(
    Casos, SeleccionesPrueba,
    ::testing::Values(
        CasoSeleccion{"remitos_de_compras_pendientes",
                      "RM/PENDIENTES_COMPRAS",
                      "CUENTA = 'P1'",
                      {},
                      1,
                      {"000100000030R"}},
        CasoSeleccion{"remitos_pendientes_contado_con_filtro",
                      "RM/PENDIENTES",
                      "CUENTA = 'C1'",
                      {"UsaRemitoContado=SI"},
                      1,
                      {"000100000010R"}},
        CasoSeleccion{"remitos_pendientes_con_filtro",
                      "RM/PENDIENTES",
                      "CUENTA = 'C1'",
                      {},
                      1,
                      {"000100000012R", "000100000010R"}},
        CasoSeleccion{"remitos_pendientes_contado_en_minusculas",
                      "rm/pendientes",
                      "",
                      {"UsaRemitoContado=si"},
                      1,
                      {"000100000010R"}},
        CasoSeleccion{"remitos_pendientes_contado_entrega_parcial",
                      "RM/PENDIENTES",
                      "",
                      {"UsaRemitoContado=SI", "EntregaParcialRemito=SI"},
                      1,
                      {"000100000012R", "000100000010R"}},
        CasoSeleccion{"remitos_pendientes", "RM/PENDIENTES", "  ", {}, 1, {"000100000012R", "000100000010R"}},
        CasoSeleccion{"terceros", "T3", "CUENTA = 'nada'", {}, 2, {"000900000001X", "000900000002X"}},
        CasoSeleccion{"compras_con_filtro", "FCC", "CUENTA = 'P1'", {}, 1, {"000100000040A"}},
        CasoSeleccion{"compras", "fcc", "", {}, 1, {"000100000041A", "000100000040A"}},
        CasoSeleccion{"remitos_de_compras", "RMC", "", {}, 1, {"000100000031R", "000100000030R"}},
        CasoSeleccion{
            "ordenes_de_trabajo_pendientes", "OT/PENDIENTES", "CUENTA = 'C3'", {}, 1, {"000300000001X"}},
        CasoSeleccion{"ordenes_de_trabajo_con_filtro", "OT", "CUENTA = 'C3'", {}, 1, {"000300000001X"}},
        CasoSeleccion{"ordenes_de_trabajo", "OT", "", {}, 1, {"000300000001X"}},
        CasoSeleccion{
            "pedidos_pendientes_con_filtro", "NP/PENDIENTES", "CUENTA = 'C1'", {}, 1, {"000200000001X"}},
        CasoSeleccion{"pedidos_pendientes", "NP/PENDIENTES", "", {}, 1, {"000200000001X"}},
        CasoSeleccion{
            "presupuestos_pendientes_con_filtro", "PR/PENDIENTES", "CUENTA = 'C1'", {}, 1, {"000400000001X"}},
        CasoSeleccion{"presupuestos_pendientes", "PR/PENDIENTES", "", {}, 1, {"000400000001X"}},
        CasoSeleccion{
            "ordenes_de_compra", "OC", "where CUENTA = 'P1'", {}, 2, {"000100000021X", "000100000020X"}},
        CasoSeleccion{"ordenes_de_compra_sin_filtro",
                      "OC",
                      "",
                      {},
                      2,
                      {"000100000023X", "000100000021X", "000100000020X"}},
        CasoSeleccion{"fp_pendientes", "FP/PENDIENTES", "", {}, 1, {"000600000001A"}},
        CasoSeleccion{"fp_con_filtro", "FP", "CUENTA = 'C2'", {}, 1, {}},
        CasoSeleccion{"remitos_con_filtro",
                      "RM",
                      "CUENTA = 'C1'",
                      {},
                      1,
                      {"000100000013R", "000100000012R", "000100000010R"}},
        CasoSeleccion{"pedidos_con_filtro", "NP", "CUENTA = 'C1'", {}, 1, {"000200000002X", "000200000001X"}},
        CasoSeleccion{"remitos", "RM", "", {}, 1, {"000100000012R", "000100000011R", "000100000010R"}},
        CasoSeleccion{"facturas_de_anticipo", "FC/ANTICIPOS", "", {}, 1, {"000500000001A"}},
        CasoSeleccion{"otro_tipo", "XX", "", {}, 1, {"000700000001X"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// InterpretaSeleccion splits a selection text into the type to query and marks such as Pendientes,
// Transporte and Casillas.
TEST(SeleccionCptes, CadaTextoDaSuTipoYSusMarcas) {
    const auto s = [](const char* t) { return InterpretaSeleccion(QString::fromUtf8(t)); };
    EXPECT_EQ(s("rm/Pendientes").tc, "RM");
    EXPECT_TRUE(s("rm/Pendientes").Pendientes);
    // The purchase pending selection turns into the RMC type.
    EXPECT_EQ(s("RM/PENDIENTES_COMPRAS").tc, "RMC");
    EXPECT_EQ(s("FC/ANTICIPOS").tc, "FC");
    EXPECT_FALSE(s("FC/ANTICIPOS").Pendientes);
    EXPECT_EQ(s("FP/PENDIENTES").tc, "FP");
    // FP/PENDIENTES keeps Pendientes false, though its statement still adds FINALIZADA = 0, as a
    // later test shows.
    EXPECT_FALSE(s("FP/PENDIENTES").Pendientes);
    EXPECT_EQ(s("RM/TRANSPORTE").tc, "RM");
    // Transport notes keep tc as RM but choose their columns under "RM-T".
    EXPECT_EQ(s("RM/TRANSPORTE").tcColumnas, "RM-T");
    EXPECT_TRUE(s("RM/TRANSPORTE").Transporte);
    // Casillas is set for OC even when written in lower case; those rows get check boxes.
    EXPECT_TRUE(s("oc").Casillas);
    EXPECT_EQ(s(" RM/PENDIENTES").tc, " RM/PENDIENTES");  // not a selection: a type as written
    EXPECT_FALSE(s(" RM/PENDIENTES").Pendientes);
}

// These selections query MV_ASIENTOS, where the fixture has no rows, so only the statement text is
// compared.
TEST_F(ConsComprobantesPrueba, SentenciasDeLosCasosSinFilasEnEstaBase) {
    // filtro is taken by value because SentenciaConsultaCptes may rewrite the condition it
    // receives, as the next test shows.
    const auto sentencia = [](const char* seleccion, QString filtro, const QString& busqueda = QString()) {
        return SentenciaConsultaCptes(InterpretaSeleccion(seleccion), filtro, busqueda);
    };
    // NCPE is compared unpadded. With a condition the statement has no SECUENCIA = 1, and there is
    // a trailing blank before the end.
    EXPECT_EQ(
        sentencia("NCPE", "CUENTA = 'P1'"),
        "SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = 'NCPE' AND CUENTA = 'P1' ORDER BY SUCURSAL, "
        "NUMERO, LETRA DESC ");
    // With an empty condition SECUENCIA = 1 is added, so each voucher's first line stands for the
    // whole voucher.
    EXPECT_EQ(
        sentencia("NDPR", ""),
        "SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = 'NDPR' AND SECUENCIA = 1 ORDER BY SUCURSAL, "
        "NUMERO, LETRA DESC");
    // The transport notes ignore the search and lose "where" from the condition.
    EXPECT_EQ(
        sentencia("RM/TRANSPORTE", "where FECHA > '01/12/26'", "AND NOMBRE LIKE '%a%' "),
        "SELECT dbo.V_MV_Stock.TC, dbo.V_MV_Stock.IDCOMPROBANTE, dbo.V_MV_Stock.IDCOMPLEMENTO, "
        "dbo.V_MV_Stock.FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR  FROM         dbo.V_MV_Stock LEFT OUTER JOIN "
        "dbo.MV_APLICACION ON dbo.V_MV_Stock.IDCOMPROBANTE = dbo.MV_APLICACION.IDComprobante_Origen AND "
        "dbo.V_MV_Stock.TC = dbo.MV_APLICACION.Tco_Origen WHERE     (dbo.V_MV_Stock.TC = '  RM') AND "
        "(dbo.V_MV_Stock.IDVIAJE = N'TTE') AND (dbo.V_MV_Stock.Revisado = 0) AND (dbo.MV_APLICACION.TC = "
        "'  FC' OR dbo.MV_APLICACION.TC = 'TKFC' OR dbo.MV_APLICACION.TC = '  TK')  AND  FECHA > '01/12/26' "
        "GROUP BY dbo.V_MV_Stock.TC,dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO,"
        "dbo.V_MV_Stock.FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR ORDER BY dbo.V_MV_Stock.FECHA DESC,"
        "dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO");
}

// Shows where each selection inserts the search clause relative to the type and the condition.
TEST_F(ConsComprobantesPrueba, LaBusquedaVaDondeLaPoneCadaSeleccion) {
    // The number box still shows its prompt, so it adds nothing and only the name part remains.
    const QString busqueda = ClausulaBusqueda("sur", "Buscar por Numero...");
    EXPECT_EQ(busqueda, "AND NOMBRE LIKE '%sur%' ");
    QString filtro = "CUENTA = 'C1'";
    // Right after the closing quote of the type.
    EXPECT_EQ(
        SentenciaConsultaCptes(InterpretaSeleccion("RM/PENDIENTES"), filtro, busqueda),
        " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, "
        "OBSERVACIONES,FechaHora_Grabacion  FROM V_MV_CPTE with(nolock) WHERE COMPLEMENTARIO = 0 AND TC = "
        "'  RM'AND NOMBRE LIKE '%sur%'  AND CUENTA = 'C1'  AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY "
        "IDCOMPROBANTE DESC");
    // After the condition in "FP", which has lost "where", also inside a longer word.
    filtro = "WHERE CUENTA = 'C1' AND nowhere = 0";
    // Every "where" is removed regardless of case, even inside "nowhere", which becomes "no". The
    // search then goes after the condition.
    EXPECT_EQ(
        SentenciaConsultaCptes(InterpretaSeleccion("FP/PENDIENTES"), filtro, busqueda),
        " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, "
        "Importe,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE TC = '  FP'  "
        "AND  CUENTA = 'C1' AND no = 0 AND NOMBRE LIKE '%sur%'   AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE "
        "DESC");
    // The call rewrote the caller's filtro: the removed "WHERE" leaves a leading blank.
    EXPECT_EQ(filtro, " CUENTA = 'C1' AND no = 0");
    // Only "where": nothing is left to join.
    filtro = "where";
    // Removing "where" leaves only blanks, so no extra AND is joined. OC keeps its fixed approved,
    // not finished and not annulled conditions.
    EXPECT_EQ(
        SentenciaConsultaCptes(InterpretaSeleccion("OC"), filtro, QString()),
        " SELECT FECHA, CUENTA , NOMBRE, ANULADA, APROBADO, TC,IDCOMPROBANTE, ID,Importe, comentarios, "
        "Garantia FROM C_MV_CPTE  with(nolock) WHERE TC = '  OC' AND (APROBADO = 1) AND (FINALIZADO = 0) "
        "AND (ANULADA = 0) ORDER BY IDCOMPROBANTE DESC");
}

// The prompt texts are recognised regardless of case and give an empty clause.
TEST(ClausulaBusqueda, TextosInicialesVaciosYBlancos) {
    EXPECT_EQ(ClausulaBusqueda("BUSCAR POR NOMBRE...", "buscar por numero..."), "");
    EXPECT_EQ(ClausulaBusqueda("", ""), "");
    // Blanks trim to an empty name, but a clause is still produced, with the pattern '%%', which
    // matches any name.
    EXPECT_EQ(ClausulaBusqueda("   ", ""), "AND NOMBRE LIKE '%%' ");
    EXPECT_EQ(ClausulaBusqueda(" sur ", "0001"), "AND NOMBRE LIKE '%sur%' AND IDCOMPROBANTE LIKE '%0001%' ");
    // A typed percent is wrapped as [%] and a quote is doubled, so "100%' --" stays inside the
    // LIKE pattern and matches literally.
    EXPECT_EQ(ClausulaBusqueda("100%' --", ""), "AND NOMBRE LIKE '%100[%]'' --%' ");
}

// OT/PENDIENTES requires a condition; without one the query fails and the error is reported.
TEST_F(ConsComprobantesPrueba, UnaSeleccionSinLaCondicionQuePideEsUnErrorInformadoYLaListaQuedaVacia) {
    FrmConsComprobantes f;
    f.tc = "OT/PENDIENTES";
    // The expectation is registered before the call, so the error message is answered with vbAbort
    // instead of waiting for an operator.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
    f.ConsultaCptes();
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
    // The last message seen has a title naming AbrirRecordset.
    EXPECT_TRUE(Operador().Vistos().back().titulo.contains("AbrirRecordset"));
}

// ---- rows

TEST_F(ConsComprobantesPrueba, FilasDelModeloGenerico) {
    FrmConsComprobantes f;
    f.tc = "RM";
    f.ConsultaCptes();
    // RM uses the generic layout: the complement goes under ID, and Referencia comes before
    // IMPORTE.
    EXPECT_EQ(Titulos(f), (QStringList{"FECHA", "COMPROBANTE", "ID", "NOMBRE", "Referencia", "IMPORTE"}));
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 3);
    // Recorded at a known moment, with observations and amount after the empty complement.
    EXPECT_EQ(Fila(f, 2),
              (QStringList{"01/12/2026 10:20:30", "000100000010R", "", "ALMACEN SUR", "urgente", "100.5"}));
    EXPECT_EQ(Imagen(f, 2), f.ObtieneIndiceImagen("Aprobado"));
    // No recording moment: the date; a Null Anulada is not annulled.
    EXPECT_EQ(Fila(f, 0).value(0), "03/12/26");
    EXPECT_EQ(Imagen(f, 0), f.ObtieneIndiceImagen("Generico"));

    // A work order: its complement, and the amount where RM shows observations.
    f.tc = "OT";
    f.ConsultaCptes();
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(Fila(f, 0), (QStringList{"06/12/26", "000300000001X", "3", "TALLER", "75", ""}));
    // 7 is the index ObtieneIndiceImagen(" ot ") returns in the image test.
    EXPECT_EQ(Imagen(f, 0), 7);

    f.tc = "FC/ANTICIPOS";
    f.ConsultaCptes();
    // FC/ANTICIPOS leaves tc as plain FC after the query.
    EXPECT_EQ(f.tc, "FC");
    // Unlike RM, this row shows its complement 0, and its observations are followed by the amount.
    EXPECT_EQ(Fila(f, 0), (QStringList{"30/11/26", "000500000001A", "0", "CLIENTE UNO", "anticipo", "90"}));
}

TEST_F(ConsComprobantesPrueba, PedidosPendientesSoloLosPreparadosYComoAprobados) {
    FrmConsComprobantes f;
    f.tc = "NP/PENDIENTES";
    f.ConsultaCptes();
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(Fila(f, 0).value(3), "CLIENTE UNO");
    // Pending orders show the "Aprobado" image although the row sets no APROBADO.
    EXPECT_EQ(Imagen(f, 0), f.ObtieneIndiceImagen("Aprobado"));
}

TEST_F(ConsComprobantesPrueba, FilasDeComprasPresupuestosTercerosYOrdenes) {
    FrmConsComprobantes f;
    f.tc = "FCC";
    f.ConsultaCptes();
    // In the FCC layout, PROVEEDOR holds the account and CONCEPTO shows the amount, leaving
    // IMPORTE empty.
    EXPECT_EQ(Titulos(f),
              (QStringList{"FECHA", "COMPROBANTE", "PROVEEDOR", "NOMBRE", "CONCEPTO", "IMPORTE"}));
    // Row 0 is the annulled 000100000041A, since numbers run in descending order.
    EXPECT_EQ(Fila(f, 0), (QStringList{"01/12/26", "000100000041A", "P2", "PROVEEDOR DOS", "601", ""}));
    EXPECT_EQ(Imagen(f, 0), f.ObtieneIndiceImagen("Anulado"));
    EXPECT_EQ(Imagen(f, 1), f.ObtieneIndiceImagen("Generico"));

    f.tc = "PR/PENDIENTES";
    f.ConsultaCptes();
    // Budgets put NOMBRE before ID; ID stays empty and Referencia comes from COMENTARIOS.
    EXPECT_EQ(Titulos(f), (QStringList{"FECHA", "COMPROBANTE", "NOMBRE", "ID", "Referencia", "IMPORTE"}));
    EXPECT_EQ(Fila(f, 0), (QStringList{"07/12/26", "000400000001X", "OBRA", "", "presupuesto", "80"}));
    EXPECT_EQ(Imagen(f, 0), 1);

    f.tc = "T3";
    f.ConsultaCptes();
    EXPECT_EQ(Titulos(f), (QStringList{"Nº Int.", "FECHA", "COMPROBANTE", "ID", "FH Envio", "FH Recep"}));
    // The sent date shows with a four-digit year, and a NULL reception date shows empty.
    EXPECT_EQ(Fila(f, 0), (QStringList{"1", "01/12/26", "000900000001X", "0", "02/12/2026", ""}));
    EXPECT_EQ(Imagen(f, 0), 0);

    f.tc = "OC";
    // A condition without "where" works as well as one with it.
    f.Filtro = "CUENTA = 'P1'";
    f.ConsultaCptes();
    EXPECT_EQ(Titulos(f),
              (QStringList{"FECHA", "PROVEEDOR", "COMPROBANTE", "IMPORTE", "COMENTARIOS", "Inf. Recepción"}));
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    // PROVEEDOR joins the account and name with a blank. "Inf. Recepción" shows the stock row
    // whose origin is this order.
    EXPECT_EQ(Fila(f, 1), (QStringList{"01/12/26", "P1 PROVEEDOR UNO", "000100000020X", "500", "urgente",
                                       "000100000099R"}));
    // Row 0 is the guarantee order 000100000021X, whose index matches the "OCG" label.
    EXPECT_EQ(Imagen(f, 0), 11);
    EXPECT_EQ(Imagen(f, 1), 10);
    // Check boxes start unchecked.
    EXPECT_EQ(f.ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
}

// Two unreviewed-or-not transport notes, each applied to an FC; only the one with Revisado = 0 is
// listed.
TEST_F(ConsComprobantesPrueba, RemitosDeTransporteConSuComprobanteAplicado) {
    // The rows as the program stores them, types right-aligned; the trip is the marker "TTE".
    for (const char* valores : {"'000100000050R', 2, '2026-12-02', 0", "'000100000051R', 1, '2026-12-03', 1"})
        Ejecuta(
            QString("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, Revisado, SECUENCIA, "
                    "IDARTICULO, CANTIDAD, CUENTAPROVEEDOR, IDVIAJE) VALUES ('  RM', ") +
            valores + ", 1, 'ART1', 1, 'P7', 'TTE')");
    Ejecuta(
        "INSERT INTO MV_APLICACION (TC, IDComprobante, Tco_Origen, IDComprobante_Origen) VALUES ('  FC', "
        "'000500000009A', '  RM', '000100000050R')");
    Ejecuta(
        "INSERT INTO MV_APLICACION (TC, IDComprobante, Tco_Origen, IDComprobante_Origen) VALUES ('  FC', "
        "'000500000010A', '  RM', '000100000051R')");
    FrmConsComprobantes f;
    f.tc = "RM/TRANSPORTE";
    f.ConsultaCptes();
    // Five columns with no IMPORTE, and the complement has a column of its own.
    EXPECT_EQ(Titulos(f), (QStringList{"ID", "COMPROBANTE", "COMPLEMENTO", "FECHA", "CUENTA"}));
    EXPECT_EQ(f.tc, "RM");
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(Fila(f, 0), (QStringList{"", "000100000050R", "2", "02/12/26", "P7"}));
    EXPECT_EQ(Imagen(f, 0), 0);
    Elige(f, 0);
    f.CmdAceptar_Click();
    // Aceptar reads the number and complement from this layout's COMPROBANTE and COMPLEMENTO
    // columns.
    EXPECT_EQ(f.NroComprobante, "000100000050R");
    EXPECT_EQ(f.IdComplemento, "2");
}

// Supplier notes come from MV_ASIENTOS, and the name is looked up in VT_PROVEEDORES.
TEST_F(ConsComprobantesPrueba, NotasDeProveedorConElNombreDelProveedor) {
    Ejecuta("INSERT INTO VT_PROVEEDORES (CODIGO, RAZON_SOCIAL) VALUES ('P1', 'PROVEEDOR UNO SA')");
    for (const char* valores : {"'0001', '00000010', 'A', 'P1', 1, 'DEVOLUCION', 55",
                                "'0001', '00000010', 'A', 'P1', 2, 'DEVOLUCION', 55",
                                "'0001', '00000011', 'A', 'P5', 1, 'FLETE', 12"})
        Ejecuta(QString("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Cuenta, SECUENCIA, Detalle, "
                        "Importe, Fecha) VALUES ('NCPE', ") +
                valores + ", '2026-12-04')");
    FrmConsComprobantes f;
    f.tc = "NCPE";
    f.ConsultaCptes();
    // Three inserted lines give two rows: with no condition only SECUENCIA = 1 counts, so the two
    // lines of number 00000010 become one.
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    // The number is built as SUCURSAL + NUMERO + LETRA: "0001" + "00000010" + "A" gives
    // "000100000010A".
    EXPECT_EQ(Fila(f, 0),
              (QStringList{"04/12/26", "000100000010A", "P1", "PROVEEDOR UNO SA", "DEVOLUCION", "55"}));
    // A supplier that is not there has no name.
    EXPECT_EQ(Fila(f, 1).value(3), "");
    Elige(f, 1);
    f.CmdAceptar_Click();
    EXPECT_EQ(f.NroComprobante, "000100000011A");
    // Aceptar returns the PROVEEDOR column even when the supplier has no name.
    EXPECT_EQ(f.Proveedor, "P5");
}

TEST_F(ConsComprobantesPrueba, IndiceDeImagenPorSuEtiqueta) {
    FrmConsComprobantes f;
    EXPECT_EQ(f.ImageList1.Count(), 11);
    // Surrounding blanks do not stop the label lookup.
    EXPECT_EQ(f.ObtieneIndiceImagen(" ot "), 7);
    EXPECT_EQ(f.ObtieneIndiceImagen("OCG"), 11);
    // An unknown label and an empty one both give index 8.
    EXPECT_EQ(f.ObtieneIndiceImagen("XX"), 8);
    EXPECT_EQ(f.ObtieneIndiceImagen(""), 8);
}

// ---- search boxes and sorting

TEST_F(ConsComprobantesPrueba, BuscarConservaLaSeleccionYFiltraPorNombreYNumero) {
    FrmConsComprobantes f;
    f.tc = "RM/PENDIENTES";
    // The window is shown so mouse clicks reach the button.
    f.show();
    f.ConsultaCptes();
    EXPECT_EQ(Columna(f, 1), (QStringList{"000100000012R", "000100000010R"}));

    Escribe(f.TxtNombre, "sur");
    QTest::mouseClick(f.CmdBuscar, Qt::LeftButton);
    EXPECT_EQ(Columna(f, 1), QStringList{"000100000010R"});
    // Searching replaced the selection in tc with RM, but the list still honours the pending
    // selection: 000100000011R, which is finished, stays out.
    EXPECT_EQ(f.tc, "RM");

    // Twice the same search gives the same list, cleared before each fill.
    QTest::mouseClick(f.CmdBuscar, Qt::LeftButton);
    EXPECT_EQ(Columna(f, 1), QStringList{"000100000010R"});

    // Both boxes narrow the list together.
    Escribe(f.TxtNombre, "almacen");
    Escribe(f.TxtNumero, "12");
    QTest::mouseClick(f.CmdBuscar, Qt::LeftButton);
    // Both clauses are added together: "almacen" matches 010R and 012R, and "12" keeps only 012R.
    EXPECT_EQ(Columna(f, 1), QStringList{"000100000012R"});
}

TEST_F(ConsComprobantesPrueba, LoTecleadoSeBuscaTalCualConComodinesYComillas) {
    FrmConsComprobantes f;
    f.tc = "RM";
    f.Filtro = "CUENTA = 'C1'";
    f.show();
    // Types a name, clicks Buscar and returns the names in column 3.
    const auto busca = [&](const QString& nombre) {
        Escribe(f.TxtNombre, nombre);
        QTest::mouseClick(f.CmdBuscar, Qt::LeftButton);
        return Columna(f, 3);
    };
    EXPECT_EQ(busca("%"), QStringList{"BAZAR 100%"});
    // An underscore finds nothing, so it does not act as a one-character wildcard here.
    EXPECT_EQ(busca("_"), QStringList{});
    EXPECT_EQ(busca("x' OR '1'='1"), QStringList{});
    // Blanks are trimmed; the rows come in descending number order (012R ESTE, 010R SUR).
    EXPECT_EQ(busca("  almacen "), (QStringList{"ALMACEN ESTE", "ALMACEN SUR"}));
}

TEST_F(ConsComprobantesPrueba, EnterPasaDeCajaEnCajaSinBuscar) {
    FrmConsComprobantes f;
    f.tc = "RM";
    f.show();
    f.ConsultaCptes();
    // The window must be active for hasFocus to report the boxes' focus.
    QApplication::setActiveWindow(&f);
    f.TxtNombre->setFocus();
    // Entering a box selects its text from the first character, trailing blanks left out.
    EXPECT_EQ(f.TxtNombre->selectedText(), "Buscar por nombre...");
    // The typed text replaces the selected prompt.
    QTest::keyClicks(f.TxtNombre, "kiosco");
    QTest::keyClick(f.TxtNombre, Qt::Key_Return);
    EXPECT_TRUE(f.TxtNumero->hasFocus());
    QTest::keyClick(f.TxtNumero, Qt::Key_Return);
    EXPECT_TRUE(f.CmdBuscar->hasFocus());
    // Enter only moves focus between the boxes; the list keeps all three rows until Buscar is
    // pressed.
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 3);
    // Space on the focused button clicks it and runs the search.
    QTest::keyClick(f.CmdBuscar, Qt::Key_Space);
    EXPECT_EQ(Columna(f, 3), QStringList{"KIOSCO NORTE"});
}

TEST_F(ConsComprobantesPrueba, CadaClicEnUnTituloInvierteElOrdenDeLaLista) {
    FrmConsComprobantes f;
    f.tc = "RM";
    f.show();
    f.ConsultaCptes();
    QHeaderView* titulos = f.ListView1->header();
    const auto clic = [&](int columna) {
        // Clicks 5 pixels inside the section's left edge at half the header height, which lands on
        // that column's title.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(columna) + 5, titulos->height() / 2));
    };
    clic(3);
    EXPECT_EQ(Columna(f, 3), (QStringList{"ALMACEN ESTE", "ALMACEN SUR", "KIOSCO NORTE"}));
    clic(3);
    EXPECT_EQ(Columna(f, 3), (QStringList{"KIOSCO NORTE", "ALMACEN SUR", "ALMACEN ESTE"}));
    // Another column takes the order flipped once more.
    clic(1);
    EXPECT_EQ(Columna(f, 1), (QStringList{"000100000010R", "000100000011R", "000100000012R"}));
    // Text compares without regard to letter case.
    Ejecuta("UPDATE V_MV_CPTE SET Nombre = 'almacen oeste' WHERE IDCOMPROBANTE = '000100000011R'");
    // Reloading does not reset that state, so the next click sorts descending.
    f.ConsultaCptes();
    clic(3);
    // Comparison ignores case: descending gives SUR, oeste, ESTE.
    EXPECT_EQ(Columna(f, 3), (QStringList{"ALMACEN SUR", "almacen oeste", "ALMACEN ESTE"}));
}

// ---- the choice

struct CasoEleccion {
    const char* nombre;
    QString seleccion;
    int fila;
    QString nro;
    QString complemento;
    QString proveedor;
};

class EleccionPrueba : public ConsComprobantesPrueba, public ::testing::WithParamInterface<CasoEleccion> {};

TEST_P(EleccionPrueba, AceptarDaLasCeldasDeLaFilaElegida) {
    const CasoEleccion& c = GetParam();
    FrmConsComprobantes f;
    f.tc = c.seleccion;
    // Both fields are preset to "previo" so the test shows which ones Aceptar leaves untouched.
    f.IdComplemento = "previo";
    f.Proveedor = "previo";
    f.ConsultaCptes();
    Elige(f, c.fila);
    f.CmdAceptar_Click();
    EXPECT_EQ(f.NroComprobante, c.nro);
    EXPECT_EQ(f.IdComplemento, c.complemento);
    EXPECT_EQ(f.Proveedor, c.proveedor);
    // The window unloads: the list is emptied.
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
}

// "fc" works in lower case. FCC sets Proveedor but not the complement. For T3, the number returned
// is the first column, "2" on row 1. XX sets neither field.
INSTANTIATE_TEST_SUITE_P(
    Casos, EleccionPrueba,
    ::testing::Values(CasoEleccion{"venta", "fc", 0, "000500000001A", "0", "previo"},
                      CasoEleccion{"trabajo", "OT", 0, "000300000001X", "3", "previo"},
                      CasoEleccion{"compra", "FCC", 1, "000100000040A", "previo", "P1"},
                      CasoEleccion{"presupuesto", "PR/PENDIENTES", 0, "000400000001X", "0", "previo"},
                      CasoEleccion{"terceros", "T3", 1, "2", "0", "previo"},
                      CasoEleccion{"otro_tipo", "XX", 0, "000700000001X", "previo", "previo"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ConsComprobantesPrueba, OrdenesDeCompraTildadasEnElOrdenDeLaLista) {
    FrmConsComprobantes f;
    f.tc = "OC";
    f.ConsultaCptes();
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 3);
    // Row 2 is checked before row 0, yet the result follows list order.
    f.ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    f.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Elige(f, 1);
    f.CmdAceptar_Click();
    // Only checked rows are joined with commas; the current row 000100000021X is unchecked and
    // left out.
    EXPECT_EQ(f.NroComprobante, "000100000023X,000100000020X");
    EXPECT_EQ(f.IdComplemento, "0");

    // No row checked: the selected one.
    FrmConsComprobantes g;
    g.tc = "OC";
    g.ConsultaCptes();
    Elige(g, 1);
    g.CmdAceptar_Click();
    EXPECT_EQ(g.NroComprobante, "000100000021X");

    // Rows checked but none selected: nothing.
    FrmConsComprobantes h;
    h.tc = "OC";
    h.ConsultaCptes();
    h.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    h.ListView1->clearSelection();
    h.CmdAceptar_Click();
    // Checked rows with no current row return nothing at all.
    EXPECT_EQ(h.NroComprobante, "");
    EXPECT_EQ(h.IdComplemento, "");
}

TEST_F(ConsComprobantesPrueba, CancelarNoDevuelveNadaAunqueHayaFilaElegida) {
    FrmConsComprobantes f;
    f.tc = "RM";
    f.ConsultaCptes();
    Elige(f, 0);
    QTest::mouseClick(f.CmdCancelar, Qt::LeftButton);
    EXPECT_EQ(f.NroComprobante, "");
    // Cancel rejects the dialog and clears NroComprobante even though a row was chosen.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
}

TEST_F(ConsComprobantesPrueba, NingunaFilaSeEditaEscribiendo) {
    FrmConsComprobantes f;
    f.tc = "RM";
    f.show();
    f.ConsultaCptes();
    Elige(f, 0);
    QTest::keyClick(f.ListView1, Qt::Key_F2);
    QTest::keyClicks(f.ListView1, "zzz");
    EXPECT_EQ(Fila(f, 0).value(0), "03/12/26");
    // Neither F2 nor typing changes a cell, since items lack Qt::ItemIsEditable.
    EXPECT_FALSE(f.ListView1->topLevelItem(0)->flags() & Qt::ItemIsEditable);
}

// ---- through the opener, as an operator picks

TEST_F(ConsComprobantesPrueba, ElOperadorEligeUnRemitoPendienteConDobleClic) {
    RegistraFrmConsComprobantes();
    // The callback runs when ConsultaComprobante opens the window, and its return value becomes
    // the dialog's result.
    Operador().EsperaDialogo("FrmConsComprobantes", [](QDialog& d) {
        auto& f = dynamic_cast<FrmConsComprobantes&>(d);
        f.show();
        EXPECT_EQ(f.windowTitle(), "Consulta de Comprobantes");
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 2);
        prueba::GuardaCaptura(f, "FrmConsComprobantes");
        const QRect fila = f.ListView1->visualItemRect(f.ListView1->topLevelItem(1));
        // The single click selects the row under the pointer first; the double click then accepts
        // it.
        QTest::mouseClick(f.ListView1->viewport(), Qt::LeftButton, {}, fila.center());
        QTest::mouseDClick(f.ListView1->viewport(), Qt::LeftButton, {}, fila.center());
        return d.result();
    });
    ClsCmnCptes c;
    QString nro;
    QString complemento = "9";
    // Row 1 is 000100000010R, since the C1 pending notes run 012R then 010R.
    c.ConsultaComprobante("RM/PENDIENTES", nro, "CUENTA = 'C1'", &complemento);
    EXPECT_EQ(nro, "000100000010R");
    // Delivery notes show no complement.
    EXPECT_EQ(complemento, "");
}

TEST_F(ConsComprobantesPrueba, ElOperadorTildaOrdenesYAceptaConEnter) {
    RegistraFrmConsComprobantes();
    Operador().EsperaDialogo("FrmConsComprobantes", [](QDialog& d) {
        auto& f = dynamic_cast<FrmConsComprobantes&>(d);
        f.show();
        f.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
        f.ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
        f.ListView1->setCurrentItem(f.ListView1->topLevelItem(1));
        prueba::GuardaCaptura(f, "FrmConsComprobantes-OC");
        // Enter on the list accepts, returning the checked rows in list order.
        QTest::keyClick(f.ListView1, Qt::Key_Return);
        return d.result();
    });
    ClsCmnCptes c;
    QString nro;
    c.ConsultaComprobante("OC", nro);
    EXPECT_EQ(nro, "000100000023X,000100000020X");
}

}  // namespace
