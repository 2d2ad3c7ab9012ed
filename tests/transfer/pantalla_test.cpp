// What the operator meets on the real transfer window, driven by keys and clicks: where the focus
// starts and how Enter walks the fields, the date boxes typed over, the date picker and the lookups
// cancelled, the trip list reached from an empty deposit, the form emptied after a save, input while
// a load runs, the close box while a save runs, and a window that fits the screen.
#include "BotonesPrueba.h"
#include "CabeceraGrilla.h"
#include "GrabacionTransferenciaPrueba.h"
#include "TecleoCelda.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/Pendrix.h"
#include "outside/maker/PideFecha.h"
#include "outside/platform/Plataforma.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

namespace {

using namespace prueba;
using namespace transferencia::campo;

class PantallaTransferencia : public GrabacionTransferenciaPrueba {
  protected:
    controles::TextBox& Caja(int16_t i) { return ventana->TxtFields(i); }
    // The wine and the televisions stay: no lots or serials asked.
    static void SoloAceite(transferencia::DocumentoTransferencia& d) {
        controles::FlexGrid& g = d.MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r) {
            const QString codigo = g.TextMatrix(r, GrillaDetalleCptes::Codigo);
            if (codigo == "101" || codigo == "102" || codigo == "103")
                g.SetTextMatrix(r, GrillaDetalleCptes::Cantidad, "0");
        }
    }
    void Enfoca(int16_t i) {
        Caja(i).setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &Caja(i); }));
    }
    // What a message box does on the desktop while it is up: its own window takes the focus, and
    // the window gets it back when it closes.
    void MensajeEnSuVentana() {
        Operador().Haciendo([this] {
            QWidget mensaje(nullptr, Qt::Dialog);
            mensaje.resize(200, 80);
            mensaje.show();
            mensaje.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&mensaje));
            mensaje.hide();
            ventana->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        });
    }
    // From the window's first field: supplier 2002, from deposit 1 into 3, each confirmed by Enter.
    void TecleaCabecera() {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == &Caja(transferencia::campo::Cuenta); }));
        for (const char* texto : {"2002", "1", "3"}) {
            Teclea(texto);
            Pulsa(Qt::Key_Return);
        }
    }
    // From deposit 1 into the annex on a new trip, order 201 ticked and its detail open, the oil
    // alone to move.
    void AceiteEnDetalle(Frm_Mv_TransfDepxOC& f) {
        transferencia::DocumentoTransferencia& d = f.Documento();
        Lista("1");
        d.C("IdDepositoDestino").Texto = "3";
        DatosDelViaje();
        Marca(Fila(kOC201), true);
        d.Cambio();
        f.SSTab1->setCurrentIndex(1);
        SoloAceite(d);
    }
    bool ConColorDeFoco(int16_t i) {
        return Caja(i).styleSheet().contains("#00ffff", Qt::CaseInsensitive) ||
               Caja(i).styleSheet().contains("rgb(0, 255, 255)", Qt::CaseInsensitive);
    }
};

// The window opens with the focus in its first header field, so the first digits typed land there;
// Enter walks each page's fields in their order on screen.
TEST_F(PantallaTransferencia, ElFocoEmpiezaEnElEncabezadoYEnterSigueLaPantalla) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == &Caja(transferencia::campo::Cuenta); }));
    // The focused box wears the focus colour.
    EXPECT_TRUE(
        Caja(transferencia::campo::Cuenta).styleSheet().contains("#00ffff", Qt::CaseInsensitive) ||
        Caja(transferencia::campo::Cuenta).styleSheet().contains("rgb(0, 255, 255)", Qt::CaseInsensitive))
        << Caja(transferencia::campo::Cuenta).styleSheet().toStdString();
    GuardaCaptura(f, "transferencia_foco_inicial");
    // The header: supplier, origin, destination, as they stand on screen.
    Teclea("2002");
    EXPECT_EQ(Caja(transferencia::campo::Cuenta).text(), "2002");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(IdDepositoOrigen));
    Teclea("1");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(IdDepositoDestino));
    Teclea("3");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.CmbLista);

    // The trip: number, date, driver and name, vehicle, seal, remarks.
    Operador().EsperaMensaje("Debe ingresar un Chofer", operador::vbOK, "Aviso al operador...");
    Enfoca(Fecha_REP);
    EXPECT_EQ(f.SSTab2->currentIndex(), 1);
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), &Caja(CHOFER))
        << QApplication::focusWidget()->objectName().toStdString() << " "
        << (qobject_cast<controles::TextBox*>(QApplication::focusWidget())
                ? qobject_cast<controles::TextBox*>(QApplication::focusWidget())->DataField().toStdString()
                : std::string());
    // A refusal keeps the focus, and its colour, in the refused box.
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(CHOFER));
    EXPECT_TRUE(Caja(CHOFER).styleSheet().contains("#00ffff", Qt::CaseInsensitive) ||
                Caja(CHOFER).styleSheet().contains("rgb(0, 255, 255)", Qt::CaseInsensitive));
    GuardaCaptura(f, "transferencia_foco_rechazo");
    Teclea("1");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(NOMBRE_CHOFER));
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(VEHICULO));
    Teclea("AB123CD");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(PRECINTO));
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(OBSERVACIONES));
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// A message takes the focus to its own window while it is up and the window gets it back when it
// closes, as on the desktop. The empty origin deposit (as every save leaves the form) left by a
// click on the number is refused; the focus then goes where the operator clicked, and only the box
// that has it wears the focus colour, so what is typed next lands where it is seen.
TEST_F(PantallaTransferencia, UnaCajaRechazadaDejadaConElRatonDejaIrElFoco) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Enfoca(IdDepositoOrigen);
    Operador().EsperaMensaje("Debe ingresar un depósito origen!!!", operador::vbOK, "Aviso al operador...");
    MensajeEnSuVentana();
    QTest::mouseClick(&Caja(NUMERO), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), &Caja(NUMERO));
    EXPECT_TRUE(ConColorDeFoco(NUMERO));
    EXPECT_FALSE(ConColorDeFoco(IdDepositoOrigen));
    GuardaCaptura(f, "transferencia_foco_dejado");
    Teclea("7");
    EXPECT_TRUE(Caja(IdDepositoOrigen).text().isEmpty());
}

// A stored transfer viewed on its detail and annulled: the emptied form has the focus where a new
// transfer begins, as after a save, not in the detail grid that the list's page hid.
TEST_F(PantallaTransferencia, TrasAnularElFocoVuelveAlEncabezado) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    d.Estado.IdComprobanteActual = kTR1;
    d.CargarEncabezadoGrabado();
    d.Cambio();
    QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    d.MSFlexGrid1.Vista()->setFocus(Qt::MouseFocusReason);
    Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
    MensajeEnSuVentana();
    Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                             "KT - Aviso al Usuario");
    MensajeEnSuVentana();
    f.Pendrix1_click("BORRAR");
    QApplication::processEvents();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(d.Estado.Visualizando);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(IdDepositoOrigen));
    EXPECT_TRUE(ConColorDeFoco(IdDepositoOrigen));
    GuardaCaptura(f, "transferencia_tras_anular");
}

// The load abandoned from its detail (CANCELAR, Sí): the same, the focus in the origin deposit
// with its colour, not left behind in the grid the list's page hid.
TEST_F(PantallaTransferencia, TrasCancelarElFocoVuelveAlEncabezado) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    Lista("1");
    d.C("IdDepositoDestino").Texto = "3";
    Marca(Fila(kOC201), true);
    d.Cambio();
    QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    ASSERT_EQ(QApplication::focusWidget(), d.MSFlexGrid1.Vista());
    Operador().EsperaMensaje("¿Realmente desea abandonar la carga de datos?", operador::vbYes,
                             "Aviso al Operador");
    MensajeEnSuVentana();
    f.Pendrix1_click("CANCELAR");
    QApplication::processEvents();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &Caja(IdDepositoOrigen));
    EXPECT_TRUE(ConColorDeFoco(IdDepositoOrigen));
}

// Ctrl+A, Backspace and a new date typed into each date box: the digits take the mask's places,
// and an emptied box is a missing date.
TEST_F(PantallaTransferencia, UnaFechaSeReemplazaTecleandoEncima) {
    AbreYMuestra();
    for (int16_t campo : {FECHA, Fecha_REP}) {
        SCOPED_TRACE(campo);
        Enfoca(campo);
        Pulsa(Qt::Key_A, Qt::ControlModifier);
        Pulsa(Qt::Key_Backspace);
        EXPECT_EQ(Caja(campo).text(), "  /  /    ");
        Operador().EsperaMensaje("Debe Ingresar una Fecha!!!", operador::vbOK, "Aviso al operador...");
        Pulsa(Qt::Key_Return);
        ASSERT_FALSE(Operador().Pendientes());
        EXPECT_EQ(QApplication::focusWidget(), &Caja(campo));
        Teclea("15012027");
        EXPECT_EQ(Caja(campo).text(), "15/01/2027");
        // Typing over the whole date selected replaces it digit by digit.
        Caja(campo).selectAll();
        Teclea("0302");
        EXPECT_EQ(Caja(campo).text(), "03/02/    ");
        Pulsa(Qt::Key_Delete);
        Teclea("2028");
        EXPECT_EQ(Caja(campo).text(), "03/02/2028");
        EXPECT_EQ(Texto(campo == FECHA ? "FECHA" : "Fecha_REP"), "03/02/2028");
    }
}

// A date picked for the transfer, then the picker opened on the trip's date and cancelled: the
// trip's date stays as it was, and nothing is checked.
TEST_F(PantallaTransferencia, CancelarElCalendarioDejaLaFecha) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    d.C("Fecha_REP").Texto = "10/12/2026";
    d.Cambio();
    Operador().EsperaDialogo("FrmPideFecha", [](QDialog& dlg) {
        auto& p = dynamic_cast<Dovrant2::FrmPideFecha&>(dlg);
        p.Calendario->setSelectedDate(QDate(2026, 12, 5));
        p.cmdAceptar->click();
        return p.result();
    });
    Enfoca(FECHA);
    f.Pendrix1_click("CONSULTAR");
    EXPECT_EQ(Texto("FECHA"), "05/12/2026");
    QDate abierto;
    Operador().EsperaDialogo("FrmPideFecha", [&](QDialog& dlg) {
        auto& p = dynamic_cast<Dovrant2::FrmPideFecha&>(dlg);
        abierto = p.Calendario->selectedDate();
        p.cmdCancelar->click();
        return p.result();
    });
    Enfoca(Fecha_REP);
    f.Pendrix1_click("CONSULTAR");
    // It opened on the field's own date, and its cancel left it.
    EXPECT_EQ(abierto, QDate(2026, 12, 10));
    EXPECT_EQ(Texto("Fecha_REP"), "10/12/2026");
    EXPECT_EQ(Caja(Fecha_REP).text(), "10/12/2026");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// With the focus in an empty origin deposit (as after every save), the voucher/trip list is
// reached with no message; choosing a trip fills the deposits; the header's tabs do not ask for
// the empty driver either.
TEST_F(PantallaTransferencia, LaListaDeViajesNoPideLosDepositosAntes) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Enfoca(IdDepositoOrigen);
    QTest::mouseClick(f.CmbLista, Qt::LeftButton);
    if (QWidget* lista = f.CmbLista->view()->window(); lista->isVisible()) lista->hide();
    int item = -1;
    for (int i = 0; i < f.CmbLista->count(); ++i)
        if (f.CmbLista->itemText(i).mid(3, 13) == kVJ602) item = i;
    ASSERT_GT(item, 0);
    f.CmbLista->setCurrentIndex(item);
    emit f.CmbLista->activated(item);
    EXPECT_TRUE(f.Documento().ModoViaje());
    EXPECT_EQ(Texto("IdDepositoOrigen"), "3");
    EXPECT_FALSE(Texto("IdDepositoDestino").isEmpty());

    // The driver left empty by the header's tabs: no message each time.
    Frm_Mv_TransfDepxOC& g = f;
    g.Documento().Inicializa();
    g.Documento().Cambio();
    Enfoca(CHOFER);
    for (int vez = 0; vez < 3; ++vez) {
        QTest::mouseClick(g.SSTab2, Qt::LeftButton, {}, g.SSTab2->tabRect(0).center());
        QTest::mouseClick(g.SSTab2, Qt::LeftButton, {}, g.SSTab2->tabRect(1).center());
        Enfoca(CHOFER);
    }
    ASSERT_FALSE(Operador().Pendientes());
}

// A lookup closed without a choice leaves what was typed, unchecked.
TEST_F(PantallaTransferencia, CancelarUnaConsultaDejaLoTecleado) {
    Documento();
    for (const char* campo : {"IdDepositoDestino", "CHOFER", "VEHICULO"}) {
        SCOPED_TRACE(campo);
        D().C(campo).Texto = "9";
        D().Estado.TextoActivo = D().Indice(campo);
        puerto.Consultas.push_back(QString());
        D().cmdConsultar();
        EXPECT_EQ(D().C(campo).Texto, "9");
        EXPECT_TRUE(puerto.Enters.empty());
    }
}

// After a good save the emptied form raises no check of the field the focus was in.
TEST_F(PantallaTransferencia, DespuesDeGrabarNoHayMensajeDeLosCamposVaciados) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    AceiteEnDetalle(f);
    // The focus in the trip's date, as Vehículo + Enter leaves it.
    Enfoca(Fecha_REP);
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensajeQueContiene("quedaron con Pendientes", operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    QTest::qWait(20);
    ASSERT_FALSE(d.Estado.HuboError);
    EXPECT_TRUE(Texto("IdDepositoOrigen").isEmpty());
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// Every command that empties the form puts the focus in the empty origin deposit; the operator's
// first click elsewhere raises no message (the emptied form asks for nothing until GRABAR or a
// load). A visit of the operator's own to the origin is checked on leaving, as always.
class TrasVaciar : public PantallaTransferencia, public ::testing::WithParamInterface<const char*> {};

TEST_P(TrasVaciar, ElPrimerClicDesdeElOrigenVacioNoAvisa) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    const QString comando = QString::fromLatin1(GetParam());
    if (comando == "BORRAR") {
        d.Estado.IdComprobanteActual = kTR1;
        d.CargarEncabezadoGrabado();
        d.Cambio();
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        MensajeEnSuVentana();
        Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                                 "KT - Aviso al Usuario");
        MensajeEnSuVentana();
    } else {
        AceiteEnDetalle(f);
        if (comando == "GRABAR") {
            Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                                "ATENCIÓN");
            MensajeEnSuVentana();
            Operador().EsperaMensajeQueContiene("quedaron con Pendientes", operador::vbNo, "ATENCIÓN");
            MensajeEnSuVentana();
            Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                     operador::vbNo, "ATENCIÓN");
            MensajeEnSuVentana();
        } else {
            Operador().EsperaMensaje("¿Realmente desea abandonar la carga de datos?", operador::vbYes,
                                     "Aviso al Operador");
            MensajeEnSuVentana();
        }
    }
    f.Pendrix1_click(comando);
    QApplication::processEvents();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(d.Estado.HuboError);
    ASSERT_TRUE(Caja(IdDepositoOrigen).text().isEmpty());
    ASSERT_EQ(QApplication::focusWidget(), &Caja(IdDepositoOrigen));

    QTest::mouseClick(&Caja(transferencia::campo::Cuenta), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &Caja(transferencia::campo::Cuenta));
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    GuardaCaptura(f, "transferencia_vaciada_" + comando.toLower());

    // The operator's own visit to the origin is checked on leaving, as always: empty, or a deposit
    // that does not exist.
    QTest::mouseClick(&Caja(IdDepositoOrigen), Qt::LeftButton);
    Operador().EsperaMensaje("Debe ingresar un depósito origen!!!", operador::vbOK, "Aviso al operador...");
    MensajeEnSuVentana();
    QTest::mouseClick(&Caja(transferencia::campo::Cuenta), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    QTest::mouseClick(&Caja(IdDepositoOrigen), Qt::LeftButton);
    Teclea("99");
    Operador().EsperaMensaje("El depósito ingresado no existe!!!", operador::vbOK, "Aviso al operador...");
    MensajeEnSuVentana();
    QTest::mouseClick(&Caja(transferencia::campo::Cuenta), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Comandos, TrasVaciar, ::testing::Values("GRABAR", "CANCELAR", "BORRAR"),
                         [](const auto& i) { return std::string(i.param); });

// GRABAR by F5 or by the toolbar with the oil's quantity still open in the grid's editor, not
// confirmed with Enter: -1 is refused with its message, nothing is asked or saved and the editor
// keeps it; 20 typed over it is checked and is what the transfer moves.
class GrabarConEditorAbierto : public PantallaTransferencia, public ::testing::WithParamInterface<bool> {
  protected:
    void Grabar(Frm_Mv_TransfDepxOC& f) {
        if (!GetParam()) {
            Pulsa(Qt::Key_F5);
            return;
        }
        QWidget* boton = f.Pendrix1->widgetForAction(f.Pendrix1->Boton("GRABAR"));
        ASSERT_NE(boton, nullptr);
        QTest::mouseClick(boton, Qt::LeftButton);
    }
};

TEST_P(GrabarConEditorAbierto, LaCantidadSinEnterEsLaQueSeGraba) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    AceiteEnDetalle(f);
    const QString tr = Transferencia();
    controles::FlexGrid& g = d.MSFlexGrid1;
    const long r = FilaDe("100");
    g.SetRow(r);
    g.SetCol(GrillaDetalleCptes::Cantidad);
    g.Vista()->setFocus();
    QTest::keyClick(g.Vista(), '-');
    ASSERT_TRUE(f.txtEdit1->isVisible());
    QTest::keyClick(f.txtEdit1, '1');
    const QString antes = g.TextMatrix(r, GrillaDetalleCptes::Cantidad);
    Operador().EsperaMensaje("La cantidad no puede ser menor a 0.", operador::vbOK, "Aviso al operador...");
    Grabar(f);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(f.txtEdit1->isVisible());
    EXPECT_EQ(f.txtEdit1->Text(), "-1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), f.txtEdit1);
    EXPECT_EQ(g.TextMatrix(r, GrillaDetalleCptes::Cantidad), antes);
    EXPECT_TRUE(Filas(tr).isEmpty());

    f.txtEdit1->selectAll();
    QTest::keyClicks(f.txtEdit1, "20");
    EsperaConfirmacion();
    EsperaPendientes({kOC201}, operador::vbNo);
    EsperaReporte();
    Grabar(f);
    Termina();
    ASSERT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(Filas(tr), (QStringList{"1 1 100 -20", "1 3 100 20"}));
}

INSTANTIATE_TEST_SUITE_P(Vias, GrabarConEditorAbierto, ::testing::Values(false, true),
                         [](const auto& i) { return std::string(i.param ? "Barra" : "F5"); });

// F9 with the origin deposit typed over and not confirmed checks it first, as Enter does: one that
// does not exist is refused and nothing is listed; one that is the destination too is noticed at
// once; the list is of the deposit the header names, under its name. A transfer from it moves its
// stock.
TEST_F(PantallaTransferencia, F9ControlaElDepositoTecleadoAntesDeListar) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    TecleaCabecera();
    const auto tecleaYF9 = [&](const char* texto) {
        Enfoca(IdDepositoOrigen);
        Caja(IdDepositoOrigen).selectAll();
        Teclea(texto);
        Pulsa(Qt::Key_F9);
    };

    Operador().EsperaMensaje("El depósito ingresado no existe!!!", operador::vbOK, "Aviso al operador...");
    tecleaYF9("9");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(Numeros().isEmpty());
    EXPECT_TRUE(Caja(IdDepositoOrigen).isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &Caja(IdDepositoOrigen));

    Operador().EsperaMensaje("Los depósitos Origen y Destino deberian ser diferentes.", operador::vbOK,
                             "Atención");
    tecleaYF9("3");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
    EXPECT_TRUE(f.lblTab1->text().endsWith("3 - DEPOSITO ANEXO")) << f.lblTab1->text().toStdString();
    EXPECT_EQ(Numeros(), QStringList{kOC204});
    GuardaCaptura(f, "transferencia_f9_deposito");

    // Into the central deposit: the soft drinks the annex holds of the order.
    transferencia::DocumentoTransferencia& d = f.Documento();
    Enfoca(IdDepositoDestino);
    Caja(IdDepositoDestino).selectAll();
    Teclea("1");
    Pulsa(Qt::Key_Return);
    DatosDelViaje();
    Marca(Fila(kOC204), true);
    d.Cambio();
    f.SSTab1->setCurrentIndex(1);
    const QString tr = Transferencia();
    EsperaConfirmacion();
    EsperaReporte();
    f.Pendrix1_click("GRABAR");
    Termina();
    ASSERT_FALSE(d.Estado.HuboError);
    const QStringList filas = Filas(tr);
    ASSERT_FALSE(filas.isEmpty());
    for (const QString& fila : filas)
        EXPECT_TRUE(fila.contains(QRegularExpression("^1 (3 110 -|1 110 )"))) << fila.toStdString();
}

// However the operator asks for the orders, the origin deposit and the supplier the list reads are
// checked first when they were typed and not accepted (typed over, or refused on leaving or by
// Enter): by the click on "[F9] Cargar", by F9 from another field, by Enter on the supplier. A
// value refused lists nothing and locks nothing: its message is told (once for each thing the
// operator did), it gets the focus and takes another value, and the list is then of that one. An
// origin that is the destination too is noticed and listed, an emptied supplier lists every
// supplier's orders.
struct CasoCarga {
    const char* nombre;
    int16_t campo;  // typed over: the origin or the supplier
    QString texto;
    std::vector<QString> luego;  // "tab", "enter", "f9", "boton", "clic CAMPO"
    QString mensaje;             // the refusal or the notice; empty: none
    int veces;                   // times it is told
    QStringList lista;           // listed afterwards
};

void PrintTo(const CasoCarga& c, std::ostream* os) {
    *os << c.nombre;
}

const QString kNoExiste = QStringLiteral("El depósito ingresado no existe!!!");
const QString kSinProveedor = QStringLiteral("El proveedor ingresado no existe!!!");
const QString kIguales = QStringLiteral("Los depósitos Origen y Destino deberian ser diferentes.");

class CargaDesdeLaCabecera : public PantallaTransferencia, public ::testing::WithParamInterface<CasoCarga> {};

TEST_P(CargaDesdeLaCabecera, LoQueLaListaLeeSeControlaAntesDeCargar) {
    const CasoCarga& caso = GetParam();
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    TecleaCabecera();
    ASSERT_TRUE(Numeros().isEmpty());
    Enfoca(caso.campo);
    Caja(caso.campo).selectAll();
    const bool aviso = caso.mensaje == kIguales;
    for (int i = 0; i < caso.veces; ++i)
        Operador().EsperaMensaje(caso.mensaje, operador::vbOK, aviso ? "Atención" : "Aviso al operador...");
    if (caso.texto.isEmpty())
        Pulsa(Qt::Key_Backspace);
    else
        Teclea(caso.texto);
    for (const QString& paso : caso.luego) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const QString que = paso.section(' ', 0, 0);
        if (que == "tab")
            Pulsa(Qt::Key_Tab);
        else if (que == "enter")
            Pulsa(Qt::Key_Return);
        else if (que == "f9")
            Pulsa(Qt::Key_F9);
        else if (que == "boton")
            QTest::mouseClick(f.cmdCargar, Qt::LeftButton);
        else if (que == "clic")
            QTest::mouseClick(&Caja(static_cast<int16_t>(paso.section(' ', 1).toInt())), Qt::LeftButton);
        else
            FAIL() << paso.toStdString();
        QApplication::processEvents();
    }
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Numeros(), caso.lista);
    if (caso.veces == 0 || aviso) {
        // Listed: the origin is the list's until the transfer is cancelled or saved.
        EXPECT_FALSE(Caja(IdDepositoOrigen).isEnabled());
        return;
    }
    GuardaCaptura(f, QStringLiteral("transferencia_carga_rechazada_") + caso.nombre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Caja(caso.campo));
    // Nothing locked: the origin takes another deposit, and the list is of what the header names.
    ASSERT_TRUE(Caja(IdDepositoOrigen).isEnabled());
    Caja(caso.campo).selectAll();
    Teclea(caso.campo == IdDepositoOrigen ? "1" : "2002");
    EXPECT_EQ(Caja(caso.campo).Text(), caso.campo == IdDepositoOrigen ? "1" : "2002");
    Pulsa(Qt::Key_F9);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Numeros(), (QStringList{kOC202, kOC204}));
    EXPECT_TRUE(f.lblTab1->text().endsWith("1 - DEPOSITO CENTRAL")) << f.lblTab1->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Vias, CargaDesdeLaCabecera,
    ::testing::Values(
        CasoCarga{"origen_boton", IdDepositoOrigen, "9", {"boton"}, kNoExiste, 1, {}},
        CasoCarga{"origen_tab_f9", IdDepositoOrigen, "9", {"tab", "f9"}, kNoExiste, 2, {}},
        CasoCarga{"origen_tab_boton", IdDepositoOrigen, "9", {"tab", "boton"}, kNoExiste, 2, {}},
        CasoCarga{"origen_enter_clic_f9", IdDepositoOrigen, "9", {"enter", "clic 0", "f9"}, kNoExiste, 2, {}},
        CasoCarga{"proveedor_boton", transferencia::campo::Cuenta, "9999", {"boton"}, kSinProveedor, 1, {}},
        CasoCarga{
            "proveedor_tab_f9", transferencia::campo::Cuenta, "9999", {"tab", "f9"}, kSinProveedor, 2, {}},
        CasoCarga{"proveedor_enter_clic_boton",
                  transferencia::campo::Cuenta,
                  "9999",
                  {"enter", "clic 6", "boton"},
                  kSinProveedor,
                  2,
                  {}},
        CasoCarga{"origen_valido_tab_boton", IdDepositoOrigen, "3", {"tab", "boton"}, kIguales, 1, {kOC204}},
        CasoCarga{"origen_valido_boton", IdDepositoOrigen, "3", {"boton"}, kIguales, 1, {kOC204}},
        CasoCarga{"proveedor_vacio_boton",
                  transferencia::campo::Cuenta,
                  "",
                  {"boton"},
                  QString(),
                  0,
                  {kOC201, kOC202, kOC204, kOC206}},
        CasoCarga{"proveedor_valido_tab_f9",
                  transferencia::campo::Cuenta,
                  "2001",
                  {"tab", "f9"},
                  QString(),
                  0,
                  {kOC201, kOC206}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The field the operator is on when asking for the list is checked as Enter would check it, typed
// or not: the origin left empty asks for a deposit, by F9 and by the button alike, and nothing is
// listed or locked.
TEST_F(PantallaTransferencia, CargarDesdeElOrigenVacioPideUnDeposito) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Enfoca(IdDepositoOrigen);
    ASSERT_TRUE(Caja(IdDepositoOrigen).Text().isEmpty());
    for (int via = 0; via < 2; ++via) {
        SCOPED_TRACE(via == 0 ? "F9" : "boton");
        Operador().EsperaMensaje("Debe ingresar un depósito origen!!!", operador::vbOK,
                                 "Aviso al operador...");
        if (via == 0)
            Pulsa(Qt::Key_F9);
        else
            QTest::mouseClick(f.cmdCargar, Qt::LeftButton);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_TRUE(Numeros().isEmpty());
        EXPECT_TRUE(Caja(IdDepositoOrigen).isEnabled());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(QApplication::focusWidget(), &Caja(IdDepositoOrigen));
    }
}

// An order typed by hand and added by its "Cargar" is looked for in the origin the header names: an
// origin refused adds nothing and locks nothing (its message again, the focus back in it); mended,
// the order is listed and the origin is the list's.
TEST_F(PantallaTransferencia, LaOrdenTecleadaSeBuscaEnElOrigenControlado) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    TecleaCabecera();
    Enfoca(IdDepositoOrigen);
    Caja(IdDepositoOrigen).selectAll();
    Teclea("9");
    Operador().EsperaMensaje(kNoExiste, operador::vbOK, "Aviso al operador...");
    Operador().EsperaMensaje(kNoExiste, operador::vbOK, "Aviso al operador...");
    for (const auto& [campo, texto] :
         {std::pair{SUC, "0001"}, std::pair{NRO, "00000204"}, std::pair{LTR, "X"}}) {
        QTest::mouseClick(&Caja(campo), Qt::LeftButton);
        Teclea(texto);
    }
    QTest::mouseClick(f.cmdAgregar, Qt::LeftButton);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(Numeros().isEmpty());
    ASSERT_TRUE(Caja(IdDepositoOrigen).isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Caja(IdDepositoOrigen));

    Caja(IdDepositoOrigen).selectAll();
    Teclea("1");
    QTest::mouseClick(f.cmdAgregar, Qt::LeftButton);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Numeros(), QStringList{kOC204});
    EXPECT_FALSE(Caja(IdDepositoOrigen).isEnabled());
}

// A supplier typed, its orders listed, one ticked with the mouse and the detail tab clicked: the
// ticked order loads. The focus leaves the list for the grid without passing through the supplier's
// box, whose check would list the orders again without their ticks.
TEST_F(PantallaTransferencia, UnProveedorTecleadoNoDesmarcaLaOrdenAlAbrirElDetalle) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    TecleaCabecera();
    Pulsa(Qt::Key_F9);
    ASSERT_EQ(Numeros(), (QStringList{kOC202, kOC204}));
    const QRect tick = f.LvwOC->visualRect(f.LvwOC->model()->index(Fila(kOC204), 0));
    QTest::mouseClick(f.LvwOC->viewport(), Qt::LeftButton, {}, QPoint(tick.left() + 8, tick.center().y()));
    ASSERT_TRUE(D().LvwOC.At(Fila(kOC204)).Marcada);
    QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(1, GrillaDetalleCptes::Numero), kOC204);
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(2, GrillaDetalleCptes::Codigo), "110");
    EXPECT_EQ(QApplication::focusWidget(), D().MSFlexGrid1.Vista());
    GuardaCaptura(f, "transferencia_proveedor_detalle");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// The wine of order 201 given a quantity in its cell: the lot dialog that opens shows its lots
// under their caption, beside the quantity each row takes (a line of lots alone may give each lot
// its own), with no bare stretch of header beside them.
TEST_F(PantallaTransferencia, ElDialogoDeLotesMuestraSuColumnaConTitulo) {
    RegistraFrmCargaLotesySeries();
    struct Baja {
        ~Baja() { formularios::RegistraCargaLotesySeries(nullptr); }
    } baja;
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Lista("1");
    D().C("IdDepositoDestino").Texto = "3";
    Marca(Fila(kOC201), true);
    D().Cambio();
    QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(1).center());
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    long vino = -1;
    for (long r = 1; r < D().MSFlexGrid1.Rows(); ++r)
        if (D().MSFlexGrid1.TextMatrix(r, GrillaDetalleCptes::Codigo) == "101") vino = r;
    ASSERT_GT(vino, 0);
    QStringList cabecera;
    Operador().EsperaDialogo("FrmCargaLotesySeries", [&](QDialog& dlg) {
        auto& v = dynamic_cast<FrmCargaLotesySeries&>(dlg);
        v.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        cabecera = CabeceraALaVista(*v.VistaGrilla);
        GuardaCaptura(v, "transferencia_dialogo_lotes");
        QTest::keyClick(v.VistaGrilla, Qt::Key_F2);
        return v.result();
    });
    TecleaCelda(D().MSFlexGrid1, *f.txtEdit1, vino, GrillaDetalleCptes::Cantidad, "2");
    EXPECT_EQ(cabecera, (QStringList{"Cantidad", "Número de Lote"}));
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(vino, GrillaDetalleCptes::Cantidad), "2");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// While the order list loads, the trip list, the header fields and the commands take nothing.
TEST_F(PantallaTransferencia, MientrasCargaLaListaNoSeEligeViajeNiSeTeclea) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    Enfoca(IdDepositoOrigen);
    Teclea("1");
    bool intento = false;
    QTimer::singleShot(0, &f, [&] {
        intento = true;
        // The trip list by keyboard, the deposit typed again, a command key.
        QTest::keyClick(f.CmbLista, Qt::Key_Down);
        QTest::keyClick(&Caja(IdDepositoOrigen), Qt::Key_3);
        QTest::keyClick(&Caja(IdDepositoOrigen), Qt::Key_Return);
    });
    Pulsa(Qt::Key_F9);
    EXPECT_TRUE(intento);
    EXPECT_FALSE(d.ModoViaje());
    EXPECT_EQ(Texto("IdDepositoOrigen"), "1");
    EXPECT_GT(d.LvwOC.Filas(), 0);
    ASSERT_FALSE(Operador().Pendientes());
}

// The close box is refused while a save runs; the save ends and is kept.
TEST_F(PantallaTransferencia, LaVentanaNoSeCierraMientrasGraba) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    Lista("1");
    d.C("IdDepositoDestino").Texto = "3";
    d.C("CHOFER").Texto = "1";
    d.C("NOMBRE_CHOFER").Texto = "GOMEZ JUAN CARLOS";
    d.C("VEHICULO").Texto = "AB123CD";
    Marca(Fila(kOC201), true);
    d.Cambio();
    f.SSTab1->setCurrentIndex(1);
    SoloAceite(d);
    bool cerro = true;
    Operador()
        .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN")
        .Haciendo([&] { cerro = f.close(); });
    Operador().EsperaMensajeQueContiene("quedaron con Pendientes", operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(cerro);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(d.Estado.HuboError);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// Maximised, the header keeps its own height whatever room the window has: the tabs' limit, which
// the header's height sets, never feeds back into a taller header.
TEST_F(PantallaTransferencia, MaximizadaElEncabezadoNoCrece) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    for (int vez = 0; vez < 5; ++vez) {
        f.Form_Resize();
        QApplication::processEvents();
    }
    EXPECT_LE(f.FrmEnc->height(), f.FrmEnc->sizeHint().height() + 2);
    EXPECT_LE(f.SSTab2->height() + f.FrmEnc->height(), f.height() / 4);
}

// At 1366 by 768 and at 1600 by 1000 everything of the header shows, and it leaves the list and
// the grids most of the height (the window laid out at each size, as maximised on such a screen).
TEST_F(PantallaTransferencia, ElEncabezadoEsCompactoYTodoEntra) {
    Frm_Mv_TransfDepxOC& f = Abre();
    for (QSize tam : {QSize(1366, 738), QSize(1600, 970)}) {
        SCOPED_TRACE(tam.width());
        f.resize(tam);
        f.layout()->activate();
        f.centralWidget()->layout()->activate();
        EXPECT_LT(f.SSTab2->height() + f.FrmEnc->height(), tam.height() / 6) << f.FrmEnc->height();
        EXPECT_GT(f.SSTab1->height(), tam.height() * 2 / 3);
        // Nothing of either header page is cut at the right.
        for (QGroupBox* pagina : {f.FrmEnc, f.frmReparto, f.Frame1}) {
            for (QWidget* w : pagina->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(pagina)) continue;
                EXPECT_LE(w->mapTo(&f, QPoint(w->width(), 0)).x(), tam.width())
                    << w->objectName().toStdString();
            }
        }
        // The report buttons at the foot read whole, inside the window (once the foot's own layout
        // has followed).
        for (QLayout* l : f.findChildren<QLayout*>()) l->activate();
        for (QPushButton* b : {f.cmdReporte, f.cmdReporteCons}) {
            EXPECT_EQ(CaptionCortado(*b), QStringList()) << CaptionCortado(*b).join(", ").toStdString();
            EXPECT_LE(b->mapTo(&f, QPoint(b->width(), b->height())).y(), tam.height());
        }
        GuardaCaptura(f, QStringLiteral("transferencia_pantalla_%1x%2").arg(tam.width()).arg(tam.height()));
        // The trip's page in the same room.
        f.Documento().Ctl.SSTab2 = 1;
        f.Documento().Cambio();
        f.centralWidget()->layout()->activate();
        EXPECT_LT(f.SSTab2->height() + f.frmReparto->height(), tam.height() / 6) << f.frmReparto->height();
        GuardaCaptura(
            f, QStringLiteral("transferencia_pantalla_viaje_%1x%2").arg(tam.width()).arg(tam.height()));
        f.Documento().Ctl.SSTab2 = 0;
        f.Documento().Cambio();
    }
}

}  // namespace
