// The toolbar commands (the save loop with its renumbering), the function keys, the field and
// toolbar states, and leaving the list for the detail tabs.
#include "RecepcionPrueba.h"
#include "outside/controls/Pendrix.h"
#include "outside/maker/OpcionesReporte.h"
#include "outside/maker/Reportes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <optional>

namespace {

using prueba::GrabacionGuionada;
using prueba::Remito;

// The notice expected when a renumbered save still comes back duplicated and the window gives up;
// only the twenty-one-duplicates test below answers it, with OK under the title "Atención".
const QString kDuplicada =
    "Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!";

// Adds two helpers to the reception fixture: one sends a key once the window is active again, the
// other loads the list and goes to the detail tab as the operator would.
class ComandosPrueba : public prueba::RecepcionPrueba {
  protected:
    // A key pressed where the focus is, once the window is active again (after the progress board).
    void Tecla(Qt::Key tecla) {
        // An ASSERT inside a void helper only leaves the helper, so if the window never becomes
        // active again, no key is sent and the test carries on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        QWidget* foco = QApplication::focusWidget();
        // With no focused widget, the key goes to the window itself, so its function-key handling
        // still gets it.
        QTest::keyClick(foco != nullptr ? foco : ventana.get(), tecla);
    }
    // The list loaded, two notes ticked and the detail tab opened by the operator.
    void CargaDetalle(std::initializer_list<int> notas = {101, 102}) {
        ventana->cmdCargar_Click();
        Marca(notas);
        QTabBar* barra = ventana->SSTab1->tabBar();
        // This clicks the centre of tab 1 on the tab bar rather than setting the index, so the
        // change arrives as an operator's click. Called with an empty list, it ticks nothing,
        // which the no-ticked-notes test relies on.
        QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
    }
};

TEST_F(ComandosPrueba, GrabarBienDeEntradaOfreceElReporteYEmpiezaOtra) {
    GrabacionGuionada& g = Guion();
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.cmdCargar_Click();
    Campo("FECHADESDE").SetText("01/12/2026");
    // The command word is given in lower case here and in upper case elsewhere, and both reach the
    // save.
    f.Pendrix1_click("grabar");
    EXPECT_EQ(g.Guardadas, 1);
    EXPECT_EQ(g.Reportes, 1);
    EXPECT_EQ(Campo("FECHADESDE").Text(), "");
    EXPECT_EQ(f.Documento().LvwOC.Filas(), 0);
    EXPECT_FALSE(f.Estado.Grabando);
    EXPECT_TRUE(f.Estado.NumeroAsignado.isEmpty());
    // Pending events are handled first so that a focus change made by the reset is in place before
    // the focused widget is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &Campo("IdDepositoOrigen"));
}

TEST_F(ComandosPrueba, UnNumeroDuplicadoSeRenumeraYSeAvisaElNumeroAsignado) {
    GrabacionGuionada& g = Guion();
    Frm_Mv_Ingresorio& f = Abre();
    // The first save is scripted to come back duplicated and the second to succeed. That makes two
    // saves, one report offer, and exactly one notice of the renumbered number.
    g.Grabaciones = {GrabacionGuionada::Duplicada, GrabacionGuionada::Grabada};
    Operador().EsperaMensaje("El numero asignado es: 0001 00000004R", operador::vbOK, "Aviso al Operador");
    f.Pendrix1_click("GRABAR");
    EXPECT_EQ(g.Guardadas, 2);
    EXPECT_EQ(g.Reportes, 1);
}

TEST_F(ComandosPrueba, VeintiunDuplicadosTerminanConElAvisoYSinNumero) {
    GrabacionGuionada& g = Guion();
    Frm_Mv_Ingresorio& f = Abre();
    // Thirty duplicates are scripted, but only twenty-one saves are made (the first and twenty
    // renumberings), so the last nine go unused and no report is offered.
    g.Grabaciones.assign(30, GrabacionGuionada::Duplicada);
    Operador().EsperaMensaje(kDuplicada, operador::vbOK, "Atención");
    f.Pendrix1_click("GRABAR");
    EXPECT_EQ(g.Guardadas, 21);
    EXPECT_EQ(g.Reportes, 0);
    EXPECT_FALSE(f.Estado.Grabando);
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    // Nor does the next save tell a number it did not renumber.
    g.Grabaciones.clear();
    g.Guardadas = 0;
    f.Pendrix1_click("GRABAR");
    EXPECT_EQ(g.Reportes, 1);
}

TEST_F(ComandosPrueba, UnaGrabacionFallidaConservaLosDatosYNoAvisaNumero) {
    GrabacionGuionada& g = Guion();
    Frm_Mv_Ingresorio& f = Abre();
    // A duplicate followed by a failure gives two saves. The loaded rows stay as they were, and no
    // number is kept or announced.
    g.Grabaciones = {GrabacionGuionada::Duplicada, GrabacionGuionada::Fallida};
    f.cmdCargar_Click();
    const long filas = f.Documento().LvwOC.Filas();
    f.Pendrix1_click("GRABAR");
    EXPECT_EQ(g.Guardadas, 2);
    EXPECT_EQ(g.Reportes, 0);
    EXPECT_EQ(f.Documento().LvwOC.Filas(), filas);
    EXPECT_TRUE(f.Estado.NumeroAsignado.isEmpty());
    EXPECT_FALSE(f.Estado.Grabando);
}

TEST_F(ComandosPrueba, CancelarPreguntaYElNoPorDefectoConservaLosDatos) {
    Frm_Mv_Ingresorio& f = Abre();
    Campo("FECHADESDE").SetText("01/12/2026");
    const QString pregunta = "¿Realmente desea abandonar la carga de datos?";
    // The first answer is No, and the date must survive it. The style check on the last message
    // shows that No is the default button of a Yes/No question.
    Operador().EsperaMensaje(pregunta, operador::vbNo, "Aviso al Operador");
    f.Pendrix1_click("CANCELAR");
    EXPECT_EQ(Campo("FECHADESDE").Text(), "01/12/2026");
    EXPECT_EQ(Operador().Vistos().back().estilo,
              operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton2);
    // Answering Yes clears the field and leaves the toolbar with Estado0A on and Estado0C off.
    Operador().EsperaMensaje(pregunta, operador::vbYes, "Aviso al Operador");
    f.Pendrix1_click("CANCELAR");
    EXPECT_EQ(Campo("FECHADESDE").Text(), "");
    EXPECT_FALSE(f.Pendrix1->Estado0C());
    EXPECT_TRUE(f.Pendrix1->Estado0A());
}

TEST_F(ComandosPrueba, OtraPalabraSoloCierraElComando) {
    GrabacionGuionada& g = Guion();
    Frm_Mv_Ingresorio& f = Abre();
    // Both states are switched off beforehand, so finding them on afterwards shows that each word
    // went through the command's closing step, while no save is made.
    f.Pendrix1->SetEstado0B(false);
    f.Pendrix1->SetEstado07(false);
    for (const char* palabra : {"BORRAR", "PLANILLA", "REPORTE", "OTRA"}) f.Pendrix1_click(palabra);
    EXPECT_EQ(g.Guardadas, 0);
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    EXPECT_TRUE(f.Pendrix1->Estado07());
}

TEST_F(ComandosPrueba, LasTeclasDeFuncionDeLaVentana) {
    GrabacionGuionada& g = Guion();
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    controles::TextBox& cuenta = Campo("Cuenta");
    cuenta.setFocus();
    // F9 loads the list; F11 offers the detailed report; F12 does nothing here.
    QTest::keyClick(&cuenta, Qt::Key_F9);
    // F9 sent to a text field still loads the list, which holds 8 notes on this data.
    EXPECT_EQ(Numeros().size(), 8);
    Tecla(Qt::Key_F11);
    EXPECT_EQ(g.Reportes, 1);
    Tecla(Qt::Key_F12);
    EXPECT_EQ(g.Reportes, 1);
    // F9 with the button disabled does nothing; F5 presses the toolbar's GRABAR.
    f.cmdCargar->setEnabled(false);
    // Note 80 is deleted so that a reload would show 7 notes. The count staying at 8 proves that
    // F9 with the button disabled loads nothing.
    Ejecuta("DELETE FROM V_MV_CPTE WHERE IDCOMPROBANTE = '" + Remito(80) + "'");
    Tecla(Qt::Key_F9);
    EXPECT_EQ(Numeros().size(), 8);
    Tecla(Qt::Key_F5);
    EXPECT_EQ(g.Guardadas, 1);
}

TEST_F(ComandosPrueba, ElReporteDetalladoDeLosRemitosMarcados) {
    Frm_Mv_Ingresorio& f = Abre();
    f.cmdCargar_Click();
    Marca({101});
    // The operator declines the report question. The fixture's expected message is the only check
    // here.
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo);
    f.cmdReporte_Click();
}

// The reception report's layout, with the selection it is asked for kept aside; the program's own
// layout again afterwards.
class ReporteObservado {
  public:
    // Keeps a copy of the registered definition and registers a copy of it whose Compone first
    // records the request's selection and then hands the request to the kept one.
    ReporteObservado() : original_(*Dovrant2::Reportes::BuscaReporte(kNombre)) {
        Dovrant2::DefinicionReporte d = original_;
        // The lambda captures this, which is why copying is deleted: a copy would record into the
        // object it came from.
        d.Compone = [this](const Dovrant2::PedidoReporte& p) {
            Seleccion = p.Seleccion;
            return original_.Compone(p);
        };
        Dovrant2::Reportes::RegistraReporte(kNombre, d);
    }
    // Registers the kept definition again, so later tests run with the program's own layout.
    ~ReporteObservado() { Dovrant2::Reportes::RegistraReporte(kNombre, original_); }
    ReporteObservado(const ReporteObservado&) = delete;
    ReporteObservado& operator=(const ReporteObservado&) = delete;

    // Stays empty until a report is composed while this object lives.
    std::optional<Dovrant2::CondicionSQL> Seleccion;

  private:
    static inline const QString kNombre = QStringLiteral("RP_RECEPCIONDETALLADO");
    Dovrant2::DefinicionReporte original_;
};

TEST_F(ComandosPrueba, ElReporteSeleccionaLosRemitosMarcadosPorSuTipoYNumero) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.cmdCargar_Click();
    // The notes are ticked as 103 and then 101, yet the selection comes out in the list's order,
    // 101 first.
    Marca({103, 101});
    ReporteObservado reporte;
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbYes,
                             "ATENCIÓN");
    // The options dialog is set to the screen output and accepted. Its result becomes the dialog's
    // answer.
    Operador().EsperaDialogo("FrmOpcionesReporte", [](QDialog& d) {
        auto& opciones = dynamic_cast<Dovrant2::FrmOpcionesReporte&>(d);
        opciones.Elige(Dovrant2::Reportes::kPantalla);
        opciones.cmdAceptar->click();
        return opciones.result();
    });
    // The preview is closed at once by rejecting it.
    Operador().EsperaDialogo("VistaPreviaReporte", [](QDialog&) { return int(QDialog::Rejected); });
    f.LvwOC->setFocus();
    QTest::keyClick(f.LvwOC, Qt::Key_F11);
    // Every expected message and dialog has been consumed.
    EXPECT_FALSE(Operador().Pendientes());
    // Each ticked note of the list, in the list's order, by the type and number its row shows.
    ASSERT_TRUE(reporte.Seleccion.has_value());
    QStringList valores;
    for (const ado::Variant& v : reporte.Seleccion->Parametros) valores << v.ToText();
    // The parameters come in pairs of type and number per note. The type is the row's untrimmed
    // column 1, which trims to "RM", so any leading blanks are part of the parameter.
    EXPECT_EQ(valores, (QStringList{Fila(Remito(101)).SubItems(1), Remito(101), Fila(Remito(103)).SubItems(1),
                                    Remito(103)}));
    EXPECT_EQ(Fila(Remito(101)).SubItems(1).trimmed(), "RM");
}

TEST_F(ComandosPrueba, NiNuevoNiGrabarMientrasCargaLaLista) {
    GrabacionGuionada& g = Guion();
    Frm_Mv_Ingresorio& f = Abre();
    Campo("FECHADESDE").SetText("01/11/2026");
    // The zero-delay timer fires the first time events are processed. The test expects that to
    // happen inside cmdCargar_Click while the list loads, when the three commands must have no
    // effect.
    QTimer::singleShot(0, [&] {
        f.Pendrix1_click("NUEVO");
        f.Pendrix1_click("GRABAR");
        f.Pendrix1_click("CANCELAR");
    });
    f.cmdCargar_Click();
    EXPECT_EQ(g.Guardadas, 0);
    EXPECT_EQ(Campo("FECHADESDE").Text(), "01/11/2026");
    // The date stays as typed (so CANCELAR did not clear it), nothing is saved, and the list holds
    // the 7 notes of that date.
    EXPECT_EQ(Numeros().size(), 7);
}

TEST_F(ComandosPrueba, SinDepositoNoSeDejaLaLista) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.cmdCargar_Click();
    Marca({101});
    // A depot of blanks counts as no depot.
    Campo("IdDepositoOrigen").SetText("  ");
    Operador().EsperaMensaje("Debe ingresar un depósito.", operador::vbOK, "Aviso al Usuario");
    // Setting the tab directly is refused and the tab goes back to the list. The detail grid keeps
    // only its header and one empty row.
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 1 + 1);
    EXPECT_FALSE(f.Detalle().HayRemitos());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Campo("IdDepositoOrigen"));
}

TEST_F(ComandosPrueba, SinRemitosMarcadosVuelveALaLista) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Operador().EsperaMensaje(
        "No se han encontrado Pedidos seleccionados para realizar la segunda instancia del proceso de "
        "Recepción.",
        operador::vbOK, "Aviso al Usuario");
    // Nothing is ticked, so the detail tab returns to the list with the load button enabled, both
    // grids empty, and the detail not marked loaded.
    CargaDetalle({});
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f.cmdCargar->isEnabled());
    EXPECT_FALSE(f.Pendrix1->Estado0B());
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(f.MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 0), "");
    EXPECT_FALSE(f.Estado.DetalleCargado);
    // The operator ticks a note and tries again.
    Marca({101});
    QTabBar* barra = f.SSTab1->tabBar();
    // With one note ticked, the same click opens the detail, and its first row is that note.
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(1, 1), Remito(101));
}

TEST_F(ComandosPrueba, ConElDetalleCargadoLaListaQuedaComoEsta) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    CargaDetalle();
    ASSERT_TRUE(f.Estado.DetalleCargado);
    EXPECT_FALSE(f.cmdCargar->isEnabled());
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    EXPECT_TRUE(f.Pendrix1->Estado0C());
    // While the detail is loaded, the list's filter fields, the depot filter check and the FrmCR
    // frame are all disabled.
    for (const char* campo : {"Cuenta", "IdDepositoOrigen", "FECHADESDE", "SUCURSAL", "NUMERO", "LETRA"})
        EXPECT_FALSE(Campo(campo).isEnabled()) << campo;
    EXPECT_FALSE(f.chkFiltraDep->isEnabled());
    EXPECT_FALSE(f.FrmCR->isEnabled());
    // Neither the list tab, nor a load, nor the search change the list.
    QTabBar* barra = f.SSTab1->tabBar();
    // Clicking the list tab leaves the detail tab current.
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(0).center());
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    const QStringList antes = Numeros();
    f.cmdCargar_Click();
    Campo("BSUCURSAL").SetText("1");
    Campo("BNUMERO").SetText("80");
    Campo("BLETRA").SetText("R");
    f.CmdBuscar_Click();
    EXPECT_EQ(Numeros(), antes);
    // The search for note 80 neither reloads the list nor ticks that note.
    EXPECT_FALSE(Fila(Remito(80)).Checked());
    // Moving between the detail tabs loads nothing again.
    f.MSFlexGrid1->SetTextMatrix(2, 6, "7");
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(2).center());
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2, 6), "7");
    // A new reception frees it all.
    f.Pendrix1_click("NUEVO");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    for (const char* campo : {"IdDepositoOrigen", "SUCURSAL", "NUMERO", "LETRA"})
        EXPECT_TRUE(Campo(campo).isEnabled()) << campo;
    EXPECT_TRUE(f.FrmCR->isEnabled());
    EXPECT_TRUE(f.cmdCargar->isEnabled());
    Ejecuta("DELETE FROM V_MV_CPTE WHERE IDCOMPROBANTE = '" + Remito(80) + "'");
    // Note 80 was deleted just before, so 7 notes show that this load read the database again.
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros().size(), 7);
}

// Typing the number of a stored reception shows it, with its own notes in the list: not while the
// grids hold other notes, which a save would take while the list showed the stored ones.
TEST_F(ComandosPrueba, ConElDetalleCargadoNoSeTecleaUnaRecepcionGuardada) {
    // Typing the number of a stored reception shows it, with its own notes in the list. That must
    // not happen while the grids hold other notes, which a save would take while the list showed
    // the stored ones.
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    ASSERT_TRUE(Campo("NUMERO").isEnabled());  // the demo's book lets the number be typed
    // The demo's stored reception 0001-00000001-R, typed as the operator does.
    const auto tecleaGuardada = [&] {
        // Each field is clicked, its text selected and replaced, and Return is pressed, the way
        // the operator types it.
        for (const auto& [campo, texto] : {std::pair{"NUMERO", "00000001"}, std::pair{"LETRA", "R"}}) {
            QTest::mouseClick(&Campo(campo), Qt::LeftButton);
            Campo(campo).selectAll();
            QTest::keyClicks(&Campo(campo), texto);
            QTest::keyClick(&Campo(campo), Qt::Key_Return);
        }
    };
    CargaDetalle();
    ASSERT_TRUE(f.Estado.DetalleCargado);
    // An unexpected question fails the test.
    tecleaGuardada();
    EXPECT_FALSE(f.Estado.Visualizando);
    EXPECT_EQ(Campo("NUMERO").Text(), "00000004");
    EXPECT_TRUE(Fila(Remito(101)).Checked());
    EXPECT_TRUE(Fila(Remito(102)).Checked());
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(1, 1), Remito(101));
    // After a reset the number is typed again, and the stored reception shown.
    f.Pendrix1_click("NUEVO");
    // After NUEVO, the same typing asks whether to show the stored reception. Yes shows it, with
    // no notes in the detail.
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbYes, "ATENCIÓN");
    tecleaGuardada();
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(f.Estado.Visualizando);
    EXPECT_FALSE(f.Detalle().HayRemitos());
}

TEST_F(ComandosPrueba, UnaCargaAbandonadaNoDejaMediosRemitos) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.cmdCargar_Click();
    Marca({101, 102});
    // With the task table dropped, each note's task step fails.
    Ejecuta("DROP TABLE V_MV_CPTETAREAS");
    // The first error is ignored and the second aborted. The abort must undo the whole load,
    // leaving an empty detail grid, the list tab current, and the list's controls enabled again.
    Operador()
        .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbIgnore)
        .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
    QTabBar* barra = f.SSTab1->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(1, 8), "");
    EXPECT_FALSE(f.Estado.DetalleCargado);
    EXPECT_FALSE(f.Estado.CargandoDetalle);
    EXPECT_TRUE(f.cmdCargar->isEnabled());
    EXPECT_TRUE(Campo("IdDepositoOrigen").isEnabled());
}

}  // namespace
