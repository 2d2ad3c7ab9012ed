// Loading a stored voucher: its other concepts with the account their detail names, and what the
// load does with an error: a line left out whole, or nothing loaded at all.
#include "CargaPrueba.h"

namespace {

using operador::vbAbort;
using operador::vbIgnore;
using operador::vbOK;
using prueba::CargaPrueba;
using prueba::Llamada;
namespace GA = GrillaArticulos;
namespace GO = GrillaOtrosConceptos;

class OtrosConceptos : public CargaPrueba {
  protected:
    // O reads one cell of the other-concepts grid that the load fills, as row and column text.
    QString O(long fila, long col) const { return otros.TextMatrix(fila, col); }
};

// Amounts are shown with two decimals. A concept stored with no amounts shows 0.00, and the detail
// is trimmed, so "  Embalaje  " becomes "Embalaje".
TEST_F(OtrosConceptos, CadaConceptoOcupaUnaFilaConSusImportes) {
    Cabecera({{"Cotizacion", "2"}});
    Observacion("Flete", {{"Importe", "1234.5"}, {"Importe_S_IVA", "1020.25"}});
    Observacion("Seguro");
    Observacion("  Embalaje  ", {{"Importe", "100"}, {"Importe_S_IVA", "82.64"}});
    ASSERT_TRUE(Carga());
    // Five rows: the three concepts in rows 1 to 3, a free row 4 after the last one, and row 0
    // above the data.
    ASSERT_EQ(otros.Rows(), 5);
    EXPECT_EQ(O(1, GO::Detalle), "Flete");
    EXPECT_EQ(O(1, GO::Importe), "1234.50");
    EXPECT_EQ(O(1, GO::ImporteSinIva), "1020.25");
    EXPECT_EQ(O(2, GO::Importe), "0.00");
    EXPECT_EQ(O(3, GO::Detalle), "Embalaje");
    EXPECT_EQ(O(4, GO::Detalle), "");

    // The same voucher is loaded again with conversion, so each amount is multiplied by the
    // header's Cotizacion of 2: Embalaje's 100 and 82.64 become 200.00 and 165.28.
    Llamada l;
    l.convertir = true;
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(O(3, GO::Importe), "200.00");
    EXPECT_EQ(O(3, GO::ImporteSinIva), "165.28");
}

// With no concepts stored, the grid keeps the 2 rows it had, and no free row is added.
TEST_F(OtrosConceptos, SinConceptosLaGrillaQuedaComoEstaba) {
    Cabecera();
    ASSERT_TRUE(Carga());
    EXPECT_EQ(otros.Rows(), 2);
}

// An account is proposed only when the detail's first word matches Codigo or CodigoOpcional of an
// account whose Titulo is 0, and more text follows that word. A Titulo of 1 or NULL, a code placed
// later in the text, or a code standing alone all give an empty account.
TEST_F(OtrosConceptos, ElDetalleQueEmpiezaConUnaCuentaImputableLaPropone) {
    Ejecuta(QStringList{
        "INSERT INTO MA_CUENTAS (Codigo, CodigoOpcional, Titulo) VALUES ('1105', NULL, 0)",
        "INSERT INTO MA_CUENTAS (Codigo, CodigoOpcional, Titulo) VALUES ('2200', NULL, 1)",
        "INSERT INTO MA_CUENTAS (Codigo, CodigoOpcional, Titulo) VALUES ('X77', '3300', 0)",
        "INSERT INTO MA_CUENTAS (Codigo, CodigoOpcional, Titulo) VALUES ('4400', NULL, NULL)",
    });
    struct Caso {
        const char* detalle;
        const char* cuenta;
    };
    // Each case pairs a detail with the account the grid must show. "3300 Seguro opcional" gives
    // X77 through its CodigoOpcional, and "O'Hara 1105" checks that a quote in the detail still
    // loads, with no account.
    const Caso casos[] = {
        {"1105 Fletes", "1105"}, {"2200 Titulo", ""}, {"Fletes 1105", ""}, {"3300 Seguro opcional", "X77"},
        {"4400 Sin titulo", ""}, {"1105", ""},        {"O'Hara 1105", ""}};
    Cabecera();
    for (const Caso& c : casos) Observacion(c.detalle);
    ASSERT_TRUE(Carga());
    long fila = 1;
    for (const Caso& c : casos) {
        EXPECT_EQ(O(fila, GO::Detalle), c.detalle);
        // Streaming the detail names the failing case, because every case shares one loop.
        EXPECT_EQ(O(fila, GO::Cuenta), c.cuenta) << c.detalle;
        ++fila;
    }
}

// With the delivery-program setting written, a concept that has a NroViaje keeps its row in both
// voucher types. Its detail is blanked in an RM but shown in an NP.
TEST_F(OtrosConceptos, LaTropaDeUnRemitoDeRepartoNoSeMuestra) {
    EscribeAjustes("[Comprobantes]\nProgramasDeRepartoVentas=Deposito\n");
    for (const char* tc : {"RM", "NP"}) {
        SCOPED_TRACE(tc);
        Llamada l;
        l.tc = tc;
        Cabecera({}, l);
        Observacion("Uno", {}, l);
        Observacion("Hacienda", {{"NroViaje", "' tropa '"}}, l);
        Observacion("Tres", {}, l);
        ASSERT_TRUE(Carga(l));
        ASSERT_EQ(otros.Rows(), 5);
        EXPECT_EQ(O(1, GO::Detalle), "Uno");
        // Row 2 still exists in an RM (Rows is 5 for both types); only its detail is empty.
        EXPECT_EQ(O(2, GO::Detalle), QString(tc) == "RM" ? "" : "Hacienda");
        EXPECT_EQ(O(3, GO::Detalle), "Tres");
    }
}

// ---- errors

TEST_F(OtrosConceptos, IgnorarUnErrorDejaAfueraLaLineaEntera) {
    Cabecera();
    Linea("A1", "1");
    Linea("A2", "NULL", {{"Importe", "50"}});
    Linea("A3", "3");
    // Answering Ignore to message (94) drops A2 whole, and its Importe of 50 goes with it. A3
    // moves up into row 2 rather than leaving a gap.
    Operador().EsperaMensajeQueContiene("(94) La línea del artículo A2 no tiene cantidad.", vbIgnore);
    ASSERT_TRUE(Carga());
    EXPECT_EQ(Codigos(), QStringList({"A1", "A3", ""}));
    EXPECT_EQ(A(2, GA::Cantidad), "3");
    EXPECT_EQ(A(2, GA::Descripcion), "Art A3");
}

// When the ignored line is the last one, its row becomes the free row, and none of its Importe or
// Descripcion may remain in any column.
TEST_F(OtrosConceptos, IgnorarEnLaUltimaLineaLaDejaLibreYSinRestos) {
    Cabecera();
    Linea("A1", "1");
    Linea("A2", "NULL", {{"Importe", "50"}, {"Descripcion", "'Sin cantidad'"}});
    Operador().EsperaMensajeQueContiene("(94) La línea del artículo A2 no tiene cantidad.", vbIgnore);
    ASSERT_TRUE(Carga());
    EXPECT_EQ(Codigos(), QStringList({"A1", ""}));
    for (long col = 0; col < GA::Columnas; ++col) EXPECT_EQ(A(2, col), "") << "column " << col;
}

// Abort makes the load return false. The grids, the caller's delivery run and its letter keep what
// they held, the header recordset stays closed, but NPP_Cliente is emptied from C9 to "".
TEST_F(OtrosConceptos, AbandonarNoDejaNadaCargado) {
    Cabecera({{"IdReparto", "4"}});
    Tarea("T1");
    Linea("A1", "1");
    Linea("A2", "NULL");
    Observacion("Flete");
    // What the caller's grids held before stays as it was.
    Llamada l;
    ClsCmnCptes dispone;
    // A separate ClsCmnCptes lays out the grids before the load. Row 1 is then marked with PREVIO
    // and a text colour of 255, so the abort can be shown to leave the mark untouched.
    dispone.InicializaGrids(&tareas, &articulos, &otros, &cajaTareas, nullptr, &cajaOtros, medidor, l.tc);
    articulos.SetTextMatrix(1, GA::Codigo, "PREVIO");
    articulos.SetRow(1);
    articulos.SetCol(GA::Cantidad);
    articulos.SetCellForeColor(255);
    cls->NPP_Cliente = "C9";
    ado::Recordset cabecera;
    l.cabecera = &cabecera;
    l.idReparto = 11;
    l.destino = "FC";
    Operador().EsperaMensajeQueContiene("(94) La línea del artículo A2 no tiene cantidad.", vbAbort);

    // The header's IdReparto of 4 must not reach l.idReparto, which stays 11.
    EXPECT_FALSE(CargaSinDisponer(l));
    EXPECT_EQ(tareas.Rows(), 2);
    EXPECT_EQ(tareas.TextMatrix(1, GrillaTareas::Codigo), "");
    EXPECT_EQ(articulos.Rows(), 2);
    EXPECT_EQ(A(1, GA::Codigo), "PREVIO");
    EXPECT_EQ(A(1, GA::Descripcion), "");
    EXPECT_EQ(articulos.Celda(1, GA::Cantidad).colorTexto, 255);
    EXPECT_EQ(otros.Rows(), 2);
    EXPECT_EQ(cabecera.State(), ado::adStateClosed) << "no header is handed back";
    EXPECT_EQ(l.idReparto, 11);
    EXPECT_EQ(l.letra, "") << "the caller's letter is not defaulted";
    EXPECT_EQ(cls->NPP_Cliente, "");
}

}  // namespace
