// Open trips and stored transfers on the demo data: continuing a trip from the voucher/trip combo,
// and a stored transfer shown read-only with its trip.
#include "TransferenciaPrueba.h"
#include "outside/controls/Pendrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

using prueba::TransferenciaPrueba;

class ViajesPrueba : public TransferenciaPrueba {
  protected:
    // The trip fields as the form shows them.
    QStringList Viaje() {
        QStringList l;
        for (const char* c : {"SUCURSAL_REP", "NUMERO_REP", "LETRA_REP", "Fecha_REP", "CHOFER",
                              "NOMBRE_CHOFER", "VEHICULO", "PRECINTO", "OBSERVACIONES"})
            l << Texto(c);
        return l;
    }
    int ItemViaje(const QString& viaje) {
        const QStringList& items = D().Ctl.CmbLista;
        for (int i = 0; i < items.size(); ++i)
            if (items[i].mid(3, 13) == viaje) return i;
        return -1;
    }
};

TEST_F(ViajesPrueba, ElegirUnViajeAbiertoPreparaOtraTransferenciaEnEl) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    const int item = ItemViaje(prueba::kVJ602);
    ASSERT_GT(item, 0);
    d.CmbLista_Click(item);

    // The trip as stored, its transfer's receiving deposit as the origin, the operator's own as
    // the destination.
    EXPECT_EQ(Viaje(), (QStringList{"0001", "00000602", "X", "09/12/2026", "   2", "PEREZ MARIA", "AC456EF",
                                    "PR-0602", "SIGUE AL DEPOSITO CENTRAL"}));
    EXPECT_EQ(f.LblDescVehiculo->text(), "FURGON REFRIGERADO");
    EXPECT_EQ(d.Estado.IdComprobanteActual, prueba::kTR2);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "3");
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
    EXPECT_EQ(Texto("IdDepositoDestino"), "   1");
    EXPECT_EQ(f.lblDescDepDestino->text(), "DEPOSITO CENTRAL");
    EXPECT_EQ(Texto("FECHA"), "09/12/2026");
    // The number proposed for the new transfer stays.
    EXPECT_EQ(Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA"), "000100000003X");

    // The continuation state: not a view; the header open but its origin and supplier; the trip
    // shut; the combo locked on the trip; the collector's buttons in front of the reports.
    EXPECT_FALSE(d.Estado.Visualizando);
    EXPECT_TRUE(d.ModoViaje());
    EXPECT_TRUE(f.FrmEnc->isEnabled());
    EXPECT_FALSE(f.TxtFields(transferencia::campo::IdDepositoOrigen).isEnabled());
    EXPECT_FALSE(f.TxtFields(transferencia::campo::Cuenta).isEnabled());
    EXPECT_TRUE(f.TxtFields(transferencia::campo::IdDepositoDestino).isEnabled());
    // The window is active again once the progress board has gone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &f.TxtFields(transferencia::campo::IdDepositoDestino));
    EXPECT_FALSE(f.frmReparto->isEnabled());
    EXPECT_FALSE(f.CmbLista->isEnabled());
    EXPECT_EQ(f.CmbLista->currentText(), "VJ-000100000602X (1)");
    EXPECT_FALSE(f.cmdReporte->isVisible());
    EXPECT_TRUE(f.cmdReporte->isEnabled());
    EXPECT_FALSE(f.cmdReporteCons->isVisible());
    EXPECT_TRUE(f.cmdExportar->isVisible());
    EXPECT_TRUE(f.cmdImportar->isVisible());
    EXPECT_FALSE(f.cmdCargar->isEnabled());
    EXPECT_FALSE(f.chkTodos->isVisible());
    // The orders the trip's transfer carried, without tick boxes.
    EXPECT_EQ(Numeros(), QStringList{prueba::kOC203});
    EXPECT_FALSE(d.LvwOC.ConCasillas());
    f.SSTab2->setCurrentIndex(1);
    prueba::GuardaCaptura(f, "transferencia_viaje_abierto");
}

TEST_F(ViajesPrueba, UnViajeDeOtraUnidadSeRechazaSinTocarNada) {
    Ejecuta(
        {"INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, UNEGOCIO_DESTINO) VALUES ('  VJ', '000100000610X', '   "
         "2')",
         "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  TR', "
         "'000100000010X', '  VJ', '000100000610X')"});
    transferencia::DocumentoTransferencia& d = Documento();
    const QStringList antes = Viaje();
    const int item = ItemViaje("000100000610X");
    ASSERT_GT(item, 0);
    Operador().EsperaMensaje(
        "El viaje que intenta seleccionar está destinado a la unidad de negocio (2) y usted representa a la "
        "unidad de negocio (1)\r\nNo puede utilizar dicho viaje",
        operador::vbOK, "Aviso al Usuario");
    d.CmbLista_Click(item);
    EXPECT_EQ(Viaje(), antes);
    // The combo back on what it showed: the form is not left continuing a refused trip.
    EXPECT_EQ(d.Ctl.CmbListaIndice, 0);
    EXPECT_FALSE(d.ModoViaje());
    EXPECT_TRUE(d.Ctl.CmbListaHabilitado);
    EXPECT_EQ(d.Estado.IdComprobanteActual, "000100000003X");
}

TEST_F(ViajesPrueba, LaUnidadDelViajeSeComparaSinBlancosNiMayusculas) {
    transferencia::DocumentoTransferencia& d = Documento();
    // An item of unit "1" for an operator of "   1"; one with no unit at all.
    for (const char* item : {"VJ-000100000602X (1)", "VJ-000100000602X ()"}) {
        SCOPED_TRACE(item);
        d.Ctl.CmbLista = {"TR-Tranferencia Entre Depósitos", item};
        d.Ctl.CmbListaHabilitado = true;
        d.CmbLista_Click(1);
        EXPECT_EQ(d.Estado.IdComprobanteActual, prueba::kTR2);
        EXPECT_FALSE(d.Ctl.CmbListaHabilitado);
    }
    // Choosing the transfer item changes nothing.
    d.Estado.IdComprobanteActual = "x";
    d.CmbLista_Click(0);
    EXPECT_EQ(d.Estado.IdComprobanteActual, "x");
}

TEST_F(ViajesPrueba, UnViajeConVariasTransferenciasSigueSiempreDeLaPrimera) {
    // A second transfer on the open trip, from the annex into deposit 2, whose link row the
    // database keeps before the first one's.
    Ejecuta(
        {"INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  TR', "
         "'000100000009X', '  VJ', '000100000602X')",
         "DELETE FROM MV_APLICACION WHERE IDCOMPROBANTE = '000100000002X'",
         "INSERT INTO MV_APLICACION (Cuenta, TC, Sucursal, Numero, Letra, IDCOMPROBANTE, TCO_ORIGEN, "
         "Sucursal_Origen, Numero_Origen, Letra_Origen, IDCOMPROBANTE_ORIGEN) VALUES ('2001', '  TR', "
         "'0001', "
         "'00000002', 'X', '000100000002X', '  VJ', '0001', '00000602', 'X', '000100000602X')",
         "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
         "IdArticulo, "
         "Cantidad, Tc_Origen, IdComprobante_Origen) VALUES ('  TR', '000100000009X', 1, 2, '09/12/2026', '  "
         " 2', "
         "'                      100', 4, '  OC', '000200000203A')",
         "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
         "IdArticulo, "
         "Cantidad, Tc_Origen, IdComprobante_Origen) VALUES ('  TR', '000100000009X', 1, 1, '09/12/2026', '  "
         " 3', "
         "'                      100', -4, '  OC', '000200000203A')"});
    transferencia::DocumentoTransferencia& d = Documento();
    ASSERT_EQ(d.Ctl.CmbLista.size(), 3);
    for (int item : {1, 2, 1}) {
        d.Inicializa();
        d.CmbLista_Click(item);
        EXPECT_EQ(d.Estado.IdComprobanteActual, prueba::kTR2);
        EXPECT_EQ(Texto("IdDepositoOrigen"), "3");
    }
}

TEST_F(ViajesPrueba, UnViajeSinEnlacesQuedaEnContinuacionSinTransferencia) {
    Ejecuta("DELETE FROM MV_APLICACION WHERE TC = '  TR'");
    transferencia::DocumentoTransferencia& d = Documento();
    // The combo was filled before the links went away.
    d.Ctl.CmbLista = {"TR-Tranferencia Entre Depósitos", "VJ-000100000602X (1)"};
    d.CmbLista_Click(1);
    EXPECT_EQ(Texto("NUMERO_REP"), "00000602");
    EXPECT_EQ(d.Estado.IdComprobanteActual, "");
    EXPECT_FALSE(d.Estado.Visualizando);
    EXPECT_FALSE(d.Ctl.CmbListaHabilitado);
    EXPECT_TRUE(d.Ctl.cmdExportar.Visible);
    EXPECT_EQ(d.LvwOC.Filas(), 0);
}

TEST_F(ViajesPrueba, UnaTransferenciaGrabadaSeVeConSuViajeSinPoderCambiarla) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    Valida("SUCURSAL", "1");
    Valida("NUMERO", "1");
    d.C("LETRA").Texto = "X";
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbYes, "ATENCIÓN");
    d.CampoValida(transferencia::campo::LETRA);
    EXPECT_FALSE(d.Estado.HuboError);

    EXPECT_TRUE(d.Estado.Visualizando);
    EXPECT_EQ(d.Estado.IdComprobanteActual, prueba::kTR1);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "1");
    EXPECT_EQ(Texto("IdDepositoDestino"), "3");
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO CENTRAL");
    EXPECT_EQ(f.lblDescDepDestino->text(), "DEPOSITO ANEXO");
    EXPECT_EQ(Texto("FECHA"), "07/12/2026");
    EXPECT_EQ(Viaje(), (QStringList{"0001", "00000601", "X", "07/12/2026", "   1", "GOMEZ JUAN CARLOS",
                                    "AB123CD", "PR-0601", "ENTREGADO COMPLETO"}));
    EXPECT_EQ(f.LblDescVehiculo->text(), "CAMION CON ACOPLADO");
    // Its orders, without ticks; nothing of it can be changed; its reports can be asked for.
    EXPECT_EQ(Numeros(), QStringList{prueba::kOC204});
    EXPECT_FALSE(d.LvwOC.ConCasillas());
    EXPECT_FALSE(f.chkTodos->isVisible());
    EXPECT_FALSE(f.cmdCargar->isEnabled());
    EXPECT_FALSE(f.FrmEnc->isEnabled());
    EXPECT_FALSE(f.frmReparto->isEnabled());
    EXPECT_TRUE(f.cmdReporte->isVisible());
    EXPECT_TRUE(f.cmdReporte->isEnabled());
    EXPECT_TRUE(f.cmdReporteCons->isEnabled());
    EXPECT_TRUE(f.Pendrix1->Estado10());
    prueba::GuardaCaptura(f, "transferencia_grabada");

    // While it is shown, leaving a changed field checks nothing; the number fields still take
    // their widths.
    d.Ctl.FrmEncHabilitado = true;
    d.Cambio();
    f.TxtFields(transferencia::campo::NUMERO).setFocus();
    f.TxtFields(transferencia::campo::NUMERO).SetText("42");
    f.TxtFields(transferencia::campo::LETRA).setFocus();
    EXPECT_EQ(Texto("NUMERO"), "00000042");
    f.TxtFields(transferencia::campo::LETRA).SetText("x");
    f.TxtFields(transferencia::campo::SUCURSAL).setFocus();
    EXPECT_EQ(Texto("LETRA"), "X");
}

TEST_F(ViajesPrueba, UnaTransferenciaGrabadaSinViajeMantieneElMarcoDelViaje) {
    Ejecuta("DELETE FROM MV_APLICACION WHERE IDCOMPROBANTE = '000100000001X'");
    transferencia::DocumentoTransferencia& d = Documento();
    const QStringList antes = Viaje();
    d.Estado.IdComprobanteActual = prueba::kTR1;
    d.CargarEncabezadoGrabado();
    EXPECT_EQ(Viaje(), antes);
    EXPECT_TRUE(d.Ctl.cmdReporte.Habilitado);
    EXPECT_TRUE(d.Ctl.cmdReporteCons.Habilitado);
}

TEST_F(ViajesPrueba, ElNumeroDeUnaTransferenciaGrabadaSeRehusaSiNoSeQuiereVer) {
    transferencia::DocumentoTransferencia& d = Documento();
    Valida("NUMERO", "2");
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje("Comprobante ya ingresado!!!", operador::vbOK, "Aviso al operador...");
    Valida("LETRA", "X");
    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_FALSE(d.Estado.Visualizando);
    EXPECT_EQ(d.Estado.IdComprobanteActual, prueba::kTR2);
    EXPECT_EQ(puerto.Focos.back(), transferencia::campo::LETRA);

    // While saving, a stored number is refused without offering to show it.
    d.Estado.Grabando = true;
    d.Ctl.Barra.Estado0B = false;
    Operador().EsperaMensaje("Comprobante ya ingresado!!!", operador::vbOK, "Aviso al operador...");
    d.CampoValida(transferencia::campo::LETRA);
    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_FALSE(d.Estado.Visualizando);
    EXPECT_TRUE(d.Ctl.Barra.Estado0B);
}

}  // namespace
