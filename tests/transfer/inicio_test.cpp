// The transfer window's load, reset, keys, legend and unload on the demo data.
#include "TransferenciaPrueba.h"
#include "dialogs/FrmOcViewViajes.h"
#include "outside/controls/Pendrix.h"
#include "outside/platform/Plataforma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace {

using prueba::TransferenciaPrueba;
using transferencia::DocumentoTransferencia;

class InicioPrueba : public TransferenciaPrueba {};

QStringList Items(const QComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
    return l;
}

TEST_F(InicioPrueba, LaCargaDejaUnaTransferenciaNuevaConSusNumeros) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    DocumentoTransferencia& d = f.Documento();
    prueba::GuardaCaptura(f, "transferencia_inicio");

    EXPECT_EQ(f.windowTitle(), "Transferencias entre Depósitos por Ordenes de Compra");
    EXPECT_EQ(d.Estado.TablaActiva, "C_MV_CPTE");
    ASSERT_TRUE(d.RsTablaActiva);
    EXPECT_EQ(d.RsTablaActiva->State(), ado::adStateOpen);
    EXPECT_FALSE(d.Estado.Visualizando);

    // Tabs: the order list and the header in front, the save's tab hidden.
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(f.SSTab1->isTabVisible(3));
    EXPECT_EQ(f.SSTab2->currentIndex(), 0);
    EXPECT_EQ(f.SSTab2->tabText(1), "Más Datos");

    // The next transfer and trip of their books; the transfer's book lets the number be typed,
    // the trip's does not.
    EXPECT_EQ(f.TxtFields(transferencia::campo::SUCURSAL).Text(), "0001");
    EXPECT_EQ(f.TxtFields(transferencia::campo::NUMERO).Text(), "00000003");
    EXPECT_EQ(f.TxtFields(transferencia::campo::LETRA).Text(), "X");
    EXPECT_EQ(d.Estado.IdComprobanteActual, "000100000003X");
    EXPECT_EQ(Texto("SUCURSAL_REP") + Texto("NUMERO_REP") + Texto("LETRA_REP"), "000100000603X");
    for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"})
        EXPECT_TRUE(f.TxtFields(d.Indice(c)).isEnabled()) << c;
    for (const char* c : {"SUCURSAL_REP", "NUMERO_REP", "LETRA_REP"})
        EXPECT_FALSE(f.TxtFields(d.Indice(c)).isEnabled()) << c;

    // Today's dates, empty fields, no descriptions.
    EXPECT_EQ(Texto("FECHA"), "10/12/2026");
    EXPECT_EQ(Texto("Fecha_REP"), "10/12/2026");
    for (const char* c : {"Cuenta", "IdDepositoOrigen", "IdDepositoDestino", "CHOFER", "SUC"})
        EXPECT_EQ(Texto(c), "") << c;
    for (QLabel* l : {f.lblProv, f.LblDescDeposito, f.lblDescDepDestino, f.LblDescVehiculo})
        EXPECT_EQ(l->text(), "...") << l->objectName().toStdString();
    // The header fields take their lengths from the purchase-order table where it has the column.
    EXPECT_EQ(f.TxtFields(transferencia::campo::Cuenta).MaxLength(), 25);
    EXPECT_EQ(f.TxtFields(transferencia::campo::CHOFER).MaxLength(), 10);

    // The voucher/trip combo: the transfer and the open trip of unit 1; the order frame's combos,
    // point of sale 9990 left out, the most used pair shown.
    EXPECT_EQ(Items(*f.CmbLista), (QStringList{"TR-Tranferencia Entre Depósitos", "VJ-000100000602X (1)"}));
    EXPECT_EQ(f.CmbLista->currentIndex(), 0);
    EXPECT_TRUE(f.CmbLista->isEnabled());
    EXPECT_EQ(Items(*f.cboSuc), (QStringList{"0002", "0001"}));
    EXPECT_EQ(Items(*f.cboLetra), (QStringList{"A", "X"}));
    EXPECT_EQ(f.cboSuc->currentText(), "0001");
    EXPECT_EQ(f.cboLetra->currentText(), "X");

    // An empty list with tick boxes; the report buttons shown but off, the collector's hidden.
    EXPECT_EQ(f.LvwOC->model()->rowCount(), 0);
    EXPECT_EQ(f.LvwOC->model()->columnCount(), 9);
    EXPECT_TRUE(d.LvwOC.ConCasillas());
    EXPECT_TRUE(f.chkTodos->isVisible());
    EXPECT_TRUE(f.cmdReporte->isVisible());
    EXPECT_FALSE(f.cmdReporte->isEnabled());
    EXPECT_TRUE(f.cmdReporteCons->isVisible());
    EXPECT_FALSE(f.cmdReporteCons->isEnabled());
    EXPECT_FALSE(f.cmdExportar->isVisible());
    EXPECT_FALSE(f.cmdImportar->isVisible());
    EXPECT_TRUE(f.cmdCargar->isEnabled());
    EXPECT_TRUE(f.FrmEnc->isEnabled());
    EXPECT_TRUE(f.frmReparto->isEnabled());

    // The toolbar as the header is being edited.
    EXPECT_TRUE(f.Pendrix1->Estado0A());
    EXPECT_FALSE(f.Pendrix1->Estado0B());
    EXPECT_FALSE(f.Pendrix1->Estado0C());
    EXPECT_FALSE(f.Pendrix1->Estado0F());
    EXPECT_FALSE(f.Pendrix1->Estado10());
    EXPECT_TRUE(f.Pendrix1->Estado11());

    // Enter in the voucher/trip combo moves on to the next control.
    f.CmbLista->setFocus();
    QTest::keyClick(f.CmbLista, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &f.TxtFields(transferencia::campo::SUCURSAL));
}

TEST_F(InicioPrueba, NuevoVuelveATransferenciaNuevaDespuesDeVerUnaGrabada) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    DocumentoTransferencia& d = f.Documento();
    d.Estado.IdComprobanteActual = prueba::kTR1;
    d.CargarEncabezadoGrabado();
    ASSERT_TRUE(d.Estado.Visualizando);
    ASSERT_FALSE(f.FrmEnc->isEnabled());

    f.Pendrix1_click("nuevo");
    EXPECT_FALSE(d.Estado.Visualizando);
    EXPECT_TRUE(f.FrmEnc->isEnabled());
    EXPECT_TRUE(f.frmReparto->isEnabled());
    EXPECT_TRUE(f.cmdCargar->isEnabled());
    EXPECT_TRUE(f.chkTodos->isVisible());
    EXPECT_TRUE(d.LvwOC.ConCasillas());
    EXPECT_EQ(d.LvwOC.Filas(), 0);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "");
    EXPECT_EQ(Texto("CHOFER"), "");
    EXPECT_EQ(d.Estado.IdComprobanteActual, "000100000003X");
    EXPECT_FALSE(f.cmdReporte->isEnabled());
    EXPECT_TRUE(f.Pendrix1->Estado0B());  // the command's end steps
    EXPECT_TRUE(f.Pendrix1->Estado07());
}

TEST_F(InicioPrueba, CancelarPreguntaAntesDeReiniciar) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Valida("IdDepositoOrigen", "1");
    ASSERT_EQ(f.LblDescDeposito->text(), "DEPOSITO CENTRAL");
    const QString pregunta = "¿Realmente desea abandonar la carga de datos?";
    Operador().EsperaMensaje(pregunta, operador::vbNo, "Aviso al Operador");
    f.Pendrix1_click("CANCELAR");
    EXPECT_EQ(Texto("IdDepositoOrigen"), "1");

    Operador().EsperaMensaje(pregunta, operador::vbYes, "Aviso al Operador");
    f.Pendrix1_click("CANCELAR");
    EXPECT_EQ(Texto("IdDepositoOrigen"), "");
    EXPECT_EQ(f.LblDescDeposito->text(), "...");
    EXPECT_EQ(QApplication::focusWidget(), &f.TxtFields(transferencia::campo::IdDepositoOrigen));
}

// What F9, F11 and F12 do by the buttons' states: the button shown answers its key, if it is
// enabled; only a hidden report button lets the collector's answer.
TEST_F(InicioPrueba, LasTeclasDeFuncionSiguenALosBotones) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    DocumentoTransferencia& d = f.Documento();
    QSignalSpy reporte(f.cmdReporte, &QPushButton::clicked);
    QSignalSpy exportar(f.cmdExportar, &QPushButton::clicked);
    QSignalSpy reporteCons(f.cmdReporteCons, &QPushButton::clicked);
    QSignalSpy importar(f.cmdImportar, &QPushButton::clicked);
    struct Caso {
        const char* nombre;
        bool reporteVisible, reporteHabilitado, exportarHabilitado;
        int reportes, exportaciones;
    };
    const Caso casos[] = {
        {"reporte visible y apagado", true, false, true, 0, 0},
        {"reporte visible y encendido", true, true, true, 1, 0},
        {"reporte oculto, exportar encendido", false, true, true, 0, 1},
        {"reporte oculto, exportar apagado", false, true, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (QSignalSpy* s : {&reporte, &exportar, &reporteCons, &importar}) s->clear();
        d.Ctl.cmdReporte = d.Ctl.cmdReporteCons = {c.reporteHabilitado, c.reporteVisible};
        d.Ctl.cmdExportar = d.Ctl.cmdImportar = {c.exportarHabilitado, !c.reporteVisible};
        d.Cambio();
        // The reports ask first; answered No they print nothing.
        for (int i = 0; i < 2 * c.reportes; ++i)
            Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                                     "ATENCIÓN");
        // The collector's buttons ask first; the operator says no.
        for (int i = 0; i < c.exportaciones; ++i)
            for (const char* pregunta : {"¿Desea realizar la exportación de los datos a Colector?",
                                         "¿Desea realizar la importación de los datos del Colector?"})
                Operador().EsperaMensaje(QString::fromUtf8(pregunta), operador::vbNo, "Aviso al Usuario");
        QTest::keyClick(&f.TxtFields(transferencia::campo::Cuenta), Qt::Key_F11);
        QTest::keyClick(&f.TxtFields(transferencia::campo::Cuenta), Qt::Key_F12);
        EXPECT_EQ(reporte.count(), c.reportes);
        EXPECT_EQ(reporteCons.count(), c.reportes);
        EXPECT_EQ(exportar.count(), c.exportaciones);
        EXPECT_EQ(importar.count(), c.exportaciones);
    }

    // F9 loads the list while the button is enabled, whether it shows or not.
    d.C("IdDepositoOrigen").Texto = "1";
    f.cmdCargar->hide();
    QTest::keyClick(&f.TxtFields(transferencia::campo::Cuenta), Qt::Key_F9);
    EXPECT_EQ(d.LvwOC.Filas(), 4);
    d.Ctl.cmdCargar.Habilitado = false;
    d.EncolumnarList();
    d.Cambio();
    QTest::keyClick(&f.TxtFields(transferencia::campo::Cuenta), Qt::Key_F9);
    EXPECT_EQ(d.LvwOC.Filas(), 0);
}

TEST_F(InicioPrueba, LaAyudaMuestraYOcultaLaLeyendaDeColores) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    EXPECT_FALSE(f.FrmHelp->isVisible());
    QTest::mouseClick(f.ImgHelp, Qt::LeftButton);
    EXPECT_TRUE(f.FrmHelp->isVisible());
    prueba::GuardaCaptura(f, "transferencia_leyenda");
    const struct {
        QLabel* etiqueta;
        QColor color;
    } colores[] = {
        {f.lblColorArticulos, QColor(0, 0, 255)},
        {f.lblColorServicios, QColor(0, 128, 128)},
        {f.lblColorOtros, QColor(0, 192, 192)},
        {f.lblColorEditables, QColor(224, 224, 224)},
        {f.lblColorSinDatos, QColor(128, 128, 128)},
        {f.lblColorAutoActualizables, QColor(255, 192, 192)},
        {f.lblTab1, QColor(0, 0, 255)},
    };
    for (const auto& c : colores)
        EXPECT_EQ(c.etiqueta->palette().color(QPalette::Window), c.color)
            << c.etiqueta->objectName().toStdString();
    QTest::mouseClick(f.ImgHelp, Qt::LeftButton);
    EXPECT_FALSE(f.FrmHelp->isVisible());
    // The flag decides, not the legend's own visibility.
    f.FrmHelp->show();
    QTest::mouseClick(f.ImgHelp, Qt::LeftButton);
    EXPECT_TRUE(f.FrmHelp->isVisible());
}

TEST_F(InicioPrueba, RestauradaVuelveAMaximizarseYMinimizadaSeQuedaAsi) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    ASSERT_TRUE(f.isMaximized());
    f.showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(f.isMaximized());
    f.showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(f.isMinimized());
}

TEST_F(InicioPrueba, CerrarTerminaLaSesionYElProceso) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    prueba::GuardaCaptura(f, "transferencia_antes_de_cerrar");
    EXPECT_THROW(f.Pendrix1_click("CERRAR"), plataforma::ProcesoTerminado);
    // The logout stamped on the login row.
    const prueba::Filas accesos = LeeFilas("SELECT Egreso FROM Control_Acceso");
    ASSERT_EQ(accesos.size(), 1u);
    EXPECT_FALSE(accesos[0][0].IsNull());
    EXPECT_FALSE(f.isVisible());
}

}  // namespace

namespace {

// The operator's way through the list: the origin typed, F9, a tick on a red row, the combos.
TEST_F(InicioPrueba, LaListaDeLaVentanaRehusaMarcarUnaOrdenRoja) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    controles::TextBox& origen = f.TxtFields(transferencia::campo::IdDepositoOrigen);
    origen.setFocus();
    QTest::keyClicks(&origen, "3");
    QTest::keyClick(&origen, Qt::Key_Return);
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
    QTest::keyClick(f.LvwOC, Qt::Key_F9);
    ASSERT_EQ(f.LvwOC->model()->rowCount(), 2);
    EXPECT_FALSE(origen.isEnabled());
    EXPECT_EQ(f.lblTab1->text(), "   Ordenes de Compra Pendientes del Depósito: 3 - DEPOSITO ANEXO");

    const int roja = d.LvwOC.Busca(2, prueba::kOC203);
    const QRect celda = f.LvwOC->visualRect(d.LvwOC.index(roja, 0));
    Operador().EsperaMensajeQueContiene("pertenece al viaje 000100000602X", operador::vbOK,
                                        "KT - Aviso al Usuario");
    QTest::mouseClick(f.LvwOC->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(celda.left() + 10, celda.center().y()));
    EXPECT_EQ(d.LvwOC.data(d.LvwOC.index(roja, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    const int otra = d.LvwOC.Busca(2, prueba::kOC204);
    const QRect celdaOtra = f.LvwOC->visualRect(d.LvwOC.index(otra, 0));
    QTest::mouseClick(f.LvwOC->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(celdaOtra.left() + 10, celdaOtra.center().y()));
    EXPECT_TRUE(d.LvwOC.At(otra).Marcada);
    prueba::GuardaCaptura(f, "transferencia_ordenes");

    // The order frame's combos take neither Delete nor typed characters.
    f.cboLetra->setFocus();
    QTest::keyClick(f.cboLetra, Qt::Key_Delete);
    QTest::keyClicks(f.cboLetra, "a");
    EXPECT_EQ(f.cboLetra->currentText(), "X");
}

}  // namespace

namespace {

// "Ver" of the order frame opens the view of the typed order's transfers and trips.
TEST_F(InicioPrueba, VerAbreLaVistaDeViajesDeLaOrdenTecleada) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    for (auto [campo, texto] : {std::pair{transferencia::campo::SUC, "2"}, std::pair{transferencia::campo::NRO, "203"},
                                std::pair{transferencia::campo::LTR, "A"}})
        f.TxtFields(campo).SetText(texto);
    QStringList visto;
    Operador().EsperaDialogo("FrmOcViewViajes", [&](QDialog& d) {
        auto& v = static_cast<FrmOcViewViajes&>(d);
        d.show();  // its load runs when it is first shown
        visto << v.suc << v.Nro << v.Ltr;
        for (int i = 0; i < v.LvwIRs->topLevelItemCount(); ++i) visto << v.LvwIRs->topLevelItem(i)->text(1);
        prueba::GuardaCaptura(d, "transferencia_viajes_de_orden");
        return static_cast<int>(QDialog::Accepted);
    });
    QTest::mouseClick(f.cmdVer, Qt::LeftButton);
    EXPECT_EQ(visto, (QStringList{"0002", "00000203", "A", prueba::kVJ602}));
}

}  // namespace
