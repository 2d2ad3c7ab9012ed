// The list of pending delivery notes on the demo data, in the document: which notes it shows for
// the deposit filter and the from-date, its row texts, sorting, select-all, and a load that is
// cancelled or asked for again while it runs.
#include "RecepcionPrueba.h"
#include "components/Dll_Display.h"
#include "components/Lbf_CtrlDisplay.h"

#include <QPushButton>
#include <QTimer>

namespace {

using prueba::Remito;

class PendientesPrueba : public prueba::RecepcionPrueba {
  protected:
    QStringList Esperados(std::initializer_list<int> numeros) {
        QStringList l;
        for (int n : numeros) l << Remito(n);
        return l;
    }
};

struct CasoLista {
    const char* nombre;
    bool filtra;
    const char* deposito;
    const char* desde;
    std::vector<int> remitos;
};

TEST_F(PendientesPrueba, LaListaSegunElFiltroDeDepositoYLaFechaDesde) {
    // 090 and 093 were received, 092 stays inside the unit, 094 goes to another unit, 106 has no
    // trip; 091's reception was annulled; 107 brings the item details.
    const CasoLista casos[] = {
        {"sin filtro", false, "   1", "", {80, 91, 101, 102, 103, 104, 105, 107}},
        {"deposito 1", true, "   1", "", {80, 91, 101, 102, 103, 104, 107}},
        {"deposito tecleado con blancos", true, " 1 ", "", {80, 91, 101, 102, 103, 104, 107}},
        {"deposito 3", true, "3", "", {105}},
        {"deposito vacio", true, "", "", {}},
        {"desde noviembre", false, "   1", "01/11/2026", {91, 101, 102, 103, 104, 105, 107}},
        {"desde el 3 de diciembre", true, "1", "03/12/2026", {102, 103, 104, 107}},
        {"fecha invalida", false, "1", "31/02/2026", {80, 91, 101, 102, 103, 104, 105, 107}},
    };
    recepcion::DocumentoRecepcion& f = Documento();
    for (const CasoLista& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The filter's box set without its own load.
        f.Ctl.chkFiltraDep = c.filtra;
        C("IdDepositoOrigen").Texto = c.deposito;
        C("FECHADESDE").Texto = c.desde;
        f.cmdCargar_Click();
        QStringList esperados;
        for (int n : c.remitos) esperados << Remito(n);
        EXPECT_EQ(Numeros(), esperados);
        EXPECT_FALSE(f.Estado.CargandoPendientes);
    }
}

TEST_F(PendientesPrueba, SinViajeSeListanTambienLosRemitosSinViaje) {
    Ejecuta("UPDATE TA_CONFIGURACION SET Valor = 'SI' WHERE Clave = 'RecepcionaPedidosSinViaje'");
    recepcion::DocumentoRecepcion& f = Documento();
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros(), Esperados({80, 91, 101, 102, 103, 104, 105, 106, 107}));
}

TEST_F(PendientesPrueba, LosTextosDeUnaFila) {
    recepcion::DocumentoRecepcion& f = Documento();
    f.cmdCargar_Click();
    const FilaLista fila = Fila(Remito(101));
    ASSERT_FALSE(fila.IsNull());
    QStringList textos;
    for (int i = 1; i <= 8; ++i) textos << fila.SubItems(i);
    EXPECT_EQ(textos, (QStringList{"  RM", Remito(101), "01/12/2026", "1001", "TRANSFERENCIA ENTRE DEPOSITOS",
                                   "REPOSICION SEMANAL ALMACEN", "184460.00", "  PE 000100004501X"}));
    EXPECT_EQ(Fila(Remito(103)).SubItems(7), "98760.20");
    EXPECT_EQ(Fila(Remito(103)).SubItems(5), "DIFERENCIAS DE RECEPCION");
    EXPECT_FALSE(fila.Checked());
    // The end of a load turns the toolbar to its detail state.
    EXPECT_TRUE(f.Ctl.Barra.Estado0C);
    EXPECT_FALSE(f.Ctl.Barra.Estado0A);
}

TEST_F(PendientesPrueba, MarcarTodosYLasFilasQueSeAgreganDespues) {
    recepcion::DocumentoRecepcion& f = Documento();
    // An empty list is left alone.
    f.chkTodos_Click(true);
    EXPECT_EQ(f.LvwOC.Filas(), 0);
    f.cmdCargar_Click();
    ASSERT_GT(f.LvwOC.Filas(), 0);
    for (int i = 0; i < f.LvwOC.Filas(); ++i) EXPECT_TRUE(f.Marcada(i)) << i;
    f.chkTodos_Click(false);
    for (int i = 0; i < f.LvwOC.Filas(); ++i) EXPECT_FALSE(f.Marcada(i)) << i;
}

TEST_F(PendientesPrueba, OrdenarPorFechaEImportePorSuValor) {
    recepcion::DocumentoRecepcion& f = Documento();
    Ejecuta("UPDATE V_MV_CPTE SET FECHA = '02/01/2027' WHERE IDCOMPROBANTE = '" + Remito(104) + "'");
    f.cmdCargar_Click();
    // Before any click, by type and number.
    EXPECT_EQ(Numeros(), Esperados({80, 91, 101, 102, 103, 104, 105, 107}));
    // The date column: the first click ascending by date (2027 after 2026, as text it would not be).
    f.LvwOC_ColumnClick(3);
    EXPECT_EQ(Numeros(), Esperados({80, 91, 101, 102, 103, 105, 107, 104}));
    f.LvwOC_ColumnClick(3);
    EXPECT_EQ(Numeros(), Esperados({104, 107, 105, 103, 102, 101, 91, 80}));
    // The amount, by value: 0 < 600 < 725 < 870 < 2580 < 98760.2 < 184460 < 479120.
    f.LvwOC_ColumnClick(7);
    EXPECT_EQ(Numeros(), Esperados({104, 105, 91, 80, 102, 103, 101, 107}));
    // Later loads keep the chosen order.
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros(), Esperados({104, 105, 91, 80, 102, 103, 101, 107}));
}

TEST_F(PendientesPrueba, CancelarDejaLoCargadoYLaCargaSiguienteVuelveATraerTodo) {
    recepcion::DocumentoRecepcion& f = Documento();
    // The operator presses Cancel on the board as soon as the first row is in.
    puerto.CancelaEnLinea = 1;
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros(), Esperados({80}));
    EXPECT_FALSE(f.Estado.CargandoPendientes);
    EXPECT_FALSE(puerto.CartelAbierto);
    // The next request loads the whole list.
    puerto.CancelaEnLinea = 0;
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros().size(), 8);
}

// The window's board: its Cancel stops the load, and the board is gone after it.
TEST_F(PendientesPrueba, ElCancelarDelTableroDeLaVentanaDetieneLaCarga) {
    Frm_Mv_Ingresorio& f = Abre();
    QTimer::singleShot(0, [] {
        if (Lbf_CtrlDisplay* tablero = gDisplay->Ventana()) tablero->CmdDisplayCancelar->click();
    });
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros(), Esperados({80}));
    EXPECT_FALSE(f.Estado.CargandoPendientes);
    EXPECT_EQ(gDisplay->Ventana(), nullptr);
}

TEST_F(PendientesPrueba, UnPedidoDeCargaMientrasCargaNoEmpiezaOtra) {
    recepcion::DocumentoRecepcion& f = Documento();
    int pedidos = 0;
    puerto.AlCorrerEventos = [&] {
        ++pedidos;
        f.cmdCargar_Click();
        f.RecargarLista();
        EXPECT_TRUE(f.Estado.CargandoPendientes);
    };
    f.cmdCargar_Click();
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(Numeros(), Esperados({80, 91, 101, 102, 103, 104, 105, 107}));
    EXPECT_FALSE(f.Estado.CargandoPendientes);
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros().size(), 8);
}

TEST_F(PendientesPrueba, UnaConsultaQueFallaCierraElTableroYLiberaLaCarga) {
    recepcion::DocumentoRecepcion& f = Documento();
    Ejecuta("DROP VIEW VT_V_MV_CPTE_PEDIDOS_X_UNEG");
    Operador()
        .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbIgnore)
        .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
    f.cmdCargar_Click();
    EXPECT_EQ(f.LvwOC.Filas(), 0);
    EXPECT_FALSE(puerto.CartelAbierto);
    EXPECT_FALSE(f.Estado.CargandoPendientes);
}

}  // namespace
