// The reception window's load, reset and unload on the demo data.
#include "RecepcionPrueba.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/StatusBar.h"
#include "outside/platform/Plataforma.h"
#include "session/ModGlobal.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using prueba::RecepcionPrueba;

// InicioPrueba adds nothing to RecepcionPrueba; it only gives these tests their own suite name.
class InicioPrueba : public RecepcionPrueba {};

// Pairs a value for the RecepcionaPedidosSinViaje key with the pending-orders view the window must
// choose for it.
struct CasoVista {
    const char* valor;  // nullptr: no key
    const char* vista;
};

// The cases show the match ignores case: "SI" and "si" both pick the SV view, while "NO", an empty
// value and a missing key all fall back to the plain view.
TEST_F(InicioPrueba, LaClaveDeRecepcionSinViajeEligeLaVistaDePendientes) {
    const CasoVista casos[] = {
        {"SI", "VT_V_MV_CPTE_PEDIDOS_X_UNEGSV"},  {"si", "VT_V_MV_CPTE_PEDIDOS_X_UNEGSV"},
        {"NO", "VT_V_MV_CPTE_PEDIDOS_X_UNEG"},    {"", "VT_V_MV_CPTE_PEDIDOS_X_UNEG"},
        {nullptr, "VT_V_MV_CPTE_PEDIDOS_X_UNEG"},
    };
    for (const CasoVista& c : casos) {
        // A null value cannot be streamed as text, so a deleted key is labelled "(sin clave)" in
        // any failure.
        SCOPED_TRACE(c.valor ? c.valor : "(sin clave)");
        // A null value deletes the row rather than writing an empty one, so the missing-key case
        // differs from the "" case.
        if (c.valor)
            Ejecuta(
                QString("UPDATE TA_CONFIGURACION SET Valor = '%1' WHERE Clave = 'RecepcionaPedidosSinViaje'")
                    .arg(c.valor));
        else
            Ejecuta("DELETE FROM TA_CONFIGURACION WHERE Clave = 'RecepcionaPedidosSinViaje'");
        // The reset comes between the configuration change and the open, so each case opens on the
        // value it just wrote.
        Reinicia();
        Frm_Mv_Ingresorio& f = Abre();
        EXPECT_EQ(f.Estado.VistaPendientes, c.vista);
        // The expected flag comes from the view's suffix: "..._X_UNEGSV" gives true, "..._X_UNEG"
        // gives false.
        EXPECT_EQ(f.Estado.SinViaje, QString(c.vista).endsWith("SV"));
    }
}

TEST_F(InicioPrueba, LaCargaDejaLaVentanaListaParaUnaRecepcionNueva) {
    Frm_Mv_Ingresorio& f = Abre();
    // The title is the fixed prefix followed by the description of the configured stock motive;
    // the test for motive '9' shows the prefix stays when no description is found.
    EXPECT_EQ(f.windowTitle(), "Ingresorio MOTIVO DE STOCK: TRANSFERENCIA ENTRE DEPOSITOS");
    EXPECT_EQ(f.Estado.MotivoRecepcion, "1");
    EXPECT_EQ(f.Estado.TablaActiva, "C_MV_CPTE");
    ASSERT_TRUE(f.Documento().RsTablaActiva);
    EXPECT_EQ(f.Documento().RsTablaActiva->State(), ado::adStateOpen);
    EXPECT_EQ(f.lbluneg->text(), gUNegocio);
    // With no ParametroAdicional the business unit keeps its padding, "   1"; compare the test
    // giving "   2", where it comes back as "2".
    EXPECT_EQ(gUNegocio, "   1");

    // First tab, the hidden fourth, the voucher kind, the search's type, the date and the deposit.
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    // The tab at index 3 exists but stays hidden after the load.
    EXPECT_FALSE(f.SSTab1->isTabVisible(3));
    EXPECT_EQ(f.CmbLista->currentText(), "IR-Informe de Recepción");
    EXPECT_FALSE(f.CmbLista->isEnabled());
    EXPECT_EQ(Campo("BTC").Text(), "RM");
    EXPECT_EQ(Campo("FECHA").Text(), "10/12/2026");
    EXPECT_EQ(Campo("IdDepositoOrigen").Text(), "   1");
    EXPECT_EQ(f.lblProv->text(), "...");
    EXPECT_EQ(f.LblDescDeposito->text(), "...");
    EXPECT_FALSE(f.Estado.Visualizando);

    // The number proposed: point of sale and number re-formatted, the id as the service gave it.
    EXPECT_EQ(Campo("SUCURSAL").Text(), "0001");
    // The proposed id joins the three boxes: "0001" + "00000004" + "R" gives the 13-character
    // "000100000004R".
    EXPECT_EQ(Campo("NUMERO").Text(), "00000004");
    EXPECT_EQ(Campo("LETRA").Text(), "R");
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000004R");

    // The toolbar as the end of the load leaves it.
    EXPECT_TRUE(f.Pendrix1->Estado0C());
    EXPECT_FALSE(f.Pendrix1->Estado0A());
    EXPECT_FALSE(f.Pendrix1->Estado11());
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    EXPECT_FALSE(f.Pendrix1->Estado0F());
    EXPECT_FALSE(f.Pendrix1->Estado10());

    // The list's nine columns and the tab titles.
    const QAbstractItemModel& lista = *f.LvwOC->model();
    // Asserted rather than expected, so the header lookups at columns 2 and 8 never run on a
    // shorter model.
    ASSERT_EQ(lista.columnCount(), 9);
    EXPECT_EQ(lista.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Número");
    EXPECT_EQ(lista.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "Pedido Nro");
    EXPECT_EQ(f.lblTab1->text(), "   Pedidos Pendientes ");
    EXPECT_EQ(f.lblTab3->text(), "   Detalle de Comprobantes (Consolidado)");

    // The status bar's session panels.
    EXPECT_EQ(f.sbStatusBar->Panels("BASEDEDATOS").Text(), "Db: PRUEBA");
    EXPECT_EQ(f.sbStatusBar->Panels("USUARIO").Text(), "Uid: sa");
}

// The boxes and the document behind them say the same: what is typed reaches the document, and
// what the document writes (a renumbering while saving, a description) reaches the boxes and labels.
TEST_F(InicioPrueba, LasCajasMuestranElDocumentoYLeEscribenLoTecleado) {
    Frm_Mv_Ingresorio& f = Abre();
    recepcion::DocumentoRecepcion& d = f.Documento();
    // Before any typing, the box and the document already agree on the proposed number.
    EXPECT_EQ(d.Texto("NUMERO"), Campo("NUMERO").Text());
    // The date is typed through the widget, so finding it in d.Texto shows that the box writes
    // into the document.
    QTest::keyClicks(&Campo("FECHADESDE"), "01/12/2026");
    EXPECT_EQ(d.Texto("FECHADESDE"), "01/12/2026");
    // The other direction: the document's setters must update the box and the deposit label.
    d.PoneTexto("NUMERO", "00000077");
    d.PoneDescripcionDeposito("OTRO DEPOSITO");
    EXPECT_EQ(Campo("NUMERO").Text(), "00000077");
    EXPECT_EQ(f.LblDescDeposito->text(), "OTRO DEPOSITO");
    EXPECT_EQ(Campo("FECHADESDE").Text(), "01/12/2026");
    // A reset empties both.
    f.Inicializa();
    // After Inicializa the box and the document are both empty, and the label is back to "...".
    EXPECT_EQ(Campo("FECHADESDE").Text(), "");
    EXPECT_EQ(d.Texto("FECHADESDE"), "");
    EXPECT_EQ(f.LblDescDeposito->text(), "...");
}

TEST_F(InicioPrueba, UnTalonarioQueNoDejaTeclearElNumeroLoBloqueaTambienTrasNuevo) {
    // With renumbering off for the '  IR' voucher, the three number boxes stay disabled after the
    // load, after NUEVO and after cmdCargar, while Cuenta stays enabled, so only the numbering is
    // locked.
    Ejecuta("UPDATE V_TA_CPTE SET Modificanumeracion = 0 WHERE CODIGO = '  IR'");
    Frm_Mv_Ingresorio& f = Abre();
    const auto bloqueados = [&] {
        for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"})
            EXPECT_FALSE(Campo(campo).isEnabled()) << campo;
        EXPECT_TRUE(Campo("Cuenta").isEnabled());
    };
    bloqueados();
    f.Pendrix1_click("NUEVO");
    bloqueados();
    f.cmdCargar_Click();
    bloqueados();
}

TEST_F(InicioPrueba, LaPropuestaPasaDeLasRecepcionesGuardadas) {
    // A stored row already using "000100000004R" pushes the proposal one step, to 00000005.
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Cantidad) "
        "VALUES ('  IR', '000100000004R', 1, 1, '1', 1)");
    Frm_Mv_Ingresorio& f = Abre();
    EXPECT_EQ(Campo("NUMERO").Text(), "00000005");
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000005R");
    EXPECT_TRUE(Campo("NUMERO").isEnabled());
}

TEST_F(InicioPrueba, UnMotivoQueNoExisteDejaElTituloSinDescripcion) {
    // Motive '9' has no description, so only the title's prefix remains.
    Ejecuta("UPDATE TA_CONFIGURACION SET Valor = '9' WHERE Clave = 'MotivoStockTransferencias'");
    EXPECT_EQ(Abre().windowTitle(), "Ingresorio MOTIVO DE STOCK: ");
}

TEST_F(InicioPrueba, ElParametroAdicionalEsLaUnidadDeNegocio) {
    QString linea = prueba::kLineaDemo;
    // Only the ParametroAdicional field of the demo session line changes, so every other session
    // setting stays as in the other tests.
    linea.replace("@ParametroAdicional=;", "@ParametroAdicional=   2;");
    Frm_Mv_Ingresorio& f = Abre(linea);
    EXPECT_EQ(gUNegocio, "2");
    EXPECT_EQ(f.lbluneg->text(), "2");
}

TEST_F(InicioPrueba, NuevoVuelveAlPrimerEstadoYLaListaSeRecargaDespues) {
    Frm_Mv_Ingresorio& f = Abre();
    // The list is loaded and three boxes are changed first, so the reset has something to undo.
    f.cmdCargar_Click();
    ASSERT_GT(f.Documento().LvwOC.Filas(), 0);
    Campo("IdDepositoOrigen").SetText("   3");
    Campo("BTC").SetText("XX");
    Campo("FECHADESDE").SetText("01/01/2026");

    // Lowercase "nuevo" is handled like "NUEVO" in the earlier test, so the button key is matched
    // without regard to case.
    f.Pendrix1_click("nuevo");

    EXPECT_EQ(Campo("IdDepositoOrigen").Text(), "   1");
    EXPECT_EQ(Campo("BTC").Text(), "RM");
    EXPECT_EQ(Campo("FECHADESDE").Text(), "");
    // The reset turns the toolbar to its new-reception state.
    EXPECT_TRUE(f.Pendrix1->Estado0A());
    EXPECT_FALSE(f.Pendrix1->Estado0C());
    EXPECT_TRUE(f.Pendrix1->Estado11());
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    EXPECT_TRUE(f.Pendrix1->Estado07());
}

TEST_F(InicioPrueba, CerrarTerminaLaSesionYElProceso) {
    Frm_Mv_Ingresorio& f = Abre();
    // CERRAR ends the process; here that end surfaces as ProcesoTerminado, so the test can go on
    // and check the database.
    EXPECT_THROW(f.Pendrix1_click("CERRAR"), plataforma::ProcesoTerminado);
    // The session's single access row must have its Egreso filled, so the exit is recorded before
    // the process ends.
    const prueba::Filas accesos = LeeFilas("SELECT Egreso FROM Control_Acceso");
    ASSERT_EQ(accesos.size(), 1u);
    EXPECT_FALSE(accesos[0][0].IsNull());
}

TEST_F(InicioPrueba, SinSesionLaVentanaNoSigueCargando) {
    // The process end is replaced by a throw, so the failed start can be observed instead of
    // stopping the test run.
    plataforma::FijaFinProceso([](int codigo) { throw plataforma::ProcesoTerminado(codigo); });
    Frm_Mv_Ingresorio f;
    // The line names a database that does not exist; the operator answers No to the message naming
    // it, and Form_Load must then end the process instead of loading on.
    f.LineaComando = "@Server=(embebida);@DbName=NOEXISTE;@Usuario=sa;@Password=;@UsuarioLogeado=sa;zorp@";
    Operador().EsperaMensajeQueContiene("NOEXISTE", operador::vbNo);
    EXPECT_THROW(f.Form_Load(), plataforma::ProcesoTerminado);
}

}  // namespace
