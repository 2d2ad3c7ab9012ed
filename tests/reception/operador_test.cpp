// What the operator meets on the real reception window, driven by keys and clicks: where the focus
// starts, the date boxes typed over, a stored reception seen and never saved again, a deposit that
// does not exist, and the notes a save did not take in.
#include "BotonesPrueba.h"
#include "CabeceraGrilla.h"
#include "GrabacionPrueba.h"
#include "TecleoCelda.h"
#include "outside/controls/ListView.h"
#include "outside/controls/Pendrix.h"

#include <QLayout>
#include <QTabBar>
#include <QTabWidget>

namespace {

using namespace prueba;

class OperadorRecepcion : public GrabacionTecleadaPrueba {
  protected:
    void Enfoca(const QString& campo) {
        Campo(campo).setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &Campo(campo); }));
    }
    void ClickPestana(int pestana) {
        QTabBar* barra = ventana->SSTab1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(pestana).center());
    }
};

TEST_F(OperadorRecepcion, ElFocoEmpiezaEnLaCuenta) {
    AbreYMuestra();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &Campo("Cuenta"); }));
}

// Ctrl+A, Backspace and a new date typed into each date box: the digits take the mask's places;
// an emptied reception date is a missing date.
TEST_F(OperadorRecepcion, UnaFechaSeReemplazaTecleandoEncima) {
    AbreYMuestra();
    for (const char* campo : {"FECHA", "FECHADESDE"}) {
        SCOPED_TRACE(campo);
        Enfoca(campo);
        Pulsa(Qt::Key_A, Qt::ControlModifier);
        Pulsa(Qt::Key_Backspace);
        EXPECT_EQ(Campo(campo).text(), "  /  /    ");
        if (QString(campo) == "FECHA") {
            Operador().EsperaMensaje("Debe Ingresar una Fecha!!!", operador::vbOK, "Aviso al operador...");
            Pulsa(Qt::Key_Return);
            ASSERT_FALSE(Operador().Pendientes());
            Enfoca(campo);
            Campo(campo).setCursorPosition(0);
        }
        Teclea("15012027");
        EXPECT_EQ(Campo(campo).text(), "15/01/2027");
    }
}

// A stored reception on view: GRABAR is off and does nothing; CANCELAR takes its notes off the list.
TEST_F(OperadorRecepcion, UnaRecepcionGrabadaSeVeYNoSeGraba) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Campo("SUCURSAL").setText("0001");
    Campo("NUMERO").setText("00000001");
    Enfoca("LETRA");
    Campo("LETRA").setText("R");
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbYes, "ATENCIÓN");
    Pulsa(Qt::Key_Return);
    ASSERT_TRUE(f.Estado.Visualizando);
    ASSERT_GT(f.Documento().LvwOC.Filas(), 0);
    ClickPestana(1);
    EXPECT_FALSE(f.Pendrix1->Estado0B());
    const int antes = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR'");
    // Neither the toolbar nor F5 saves it.
    f.Pendrix1_click("GRABAR");
    Pulsa(Qt::Key_F5);
    EXPECT_FALSE(f.Pendrix1->Estado0B());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR'"), antes);
    GuardaCaptura(f, "recepcion_grabada_vista");
    Operador().EsperaMensaje("¿Realmente desea abandonar la carga de datos?", operador::vbYes,
                             "Aviso al Operador");
    f.Pendrix1_click("CANCELAR");
    EXPECT_FALSE(f.Estado.Visualizando);
    EXPECT_EQ(f.Documento().LvwOC.Filas(), 0);
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// A deposit that does not exist keeps the detail closed; the deposit stays editable.
TEST_F(OperadorRecepcion, UnDepositoInexistenteNoAbreElDetalle) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.cmdCargar_Click();
    Marca({101});
    Campo("IdDepositoOrigen").setText("9");
    Operador().EsperaMensaje("El depósito ingresado no existe!!!", operador::vbOK, "Aviso al operador...");
    ClickPestana(1);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(Campo("IdDepositoOrigen").isEnabled());
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 2);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// The refrigerator of note 103, which takes lots and serials, given its quantity in its cell: the
// lot dialog that opens shows both columns under their captions, with no bare stretch of header.
TEST_F(OperadorRecepcion, ElDialogoDeLotesYSeriesMuestraSusColumnasConTitulo) {
    Frm_Mv_Ingresorio& f = PreparaVentana({103}, true);
    const long heladera = FilaDe(103, "103");
    ASSERT_GT(heladera, 0);
    QStringList cabecera;
    EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [&](FrmCargaLotesySeries& v) {
        cabecera = CabeceraALaVista(*v.VistaGrilla);
        GuardaCaptura(v, "recepcion_dialogo_lotes_y_series");
        TecleaLote(v, 1, 1, "LH1");
        TecleaLote(v, 1, 2, "SH1");
        v.CmdAceptar->click();
    });
    TecleaRecibida(heladera, "1");
    EXPECT_EQ(cabecera, (QStringList{"Número de Lote", "Número de Serie"}));
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(heladera, recepcion::col::NroSerie), "|SH1|");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// At 1366 by 768 and at 1600 by 1000 the report button at the foot reads whole, inside the window.
TEST_F(OperadorRecepcion, ElBotonDelReporteSeLeeEntero) {
    Frm_Mv_Ingresorio& f = Abre();
    for (QSize tam : {QSize(1366, 738), QSize(1600, 970)}) {
        SCOPED_TRACE(tam.width());
        f.resize(tam);
        f.layout()->activate();
        f.centralWidget()->layout()->activate();
        // The foot's own layout follows.
        for (QLayout* l : f.findChildren<QLayout*>()) l->activate();
        EXPECT_EQ(CaptionCortado(*f.cmdReporte), QStringList())
            << CaptionCortado(*f.cmdReporte).join(", ").toStdString();
        EXPECT_LE(f.cmdReporte->mapTo(&f, QPoint(0, f.cmdReporte->height())).y(), tam.height());
        GuardaCaptura(f, QStringLiteral("recepcion_pantalla_%1x%2").arg(tam.width()).arg(tam.height()));
    }
}

// The pending list's columns show their texts whole.
// However the list fills, by the load or by a search that brings one note into an empty list, its
// columns show their texts.
TEST_F(OperadorRecepcion, LaListaDePendientesMuestraSusTextos) {
    for (const bool busqueda : {false, true}) {
        SCOPED_TRACE(busqueda ? "busqueda" : "carga");
        Frm_Mv_Ingresorio& f = AbreYMuestra();
        if (busqueda) {
            Campo("BSUCURSAL").SetText("0001");
            Campo("BNUMERO").SetText("00000105");
            Campo("BLETRA").SetText("R");
            QTest::mouseClick(f.CmdBuscar, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(f.Documento().LvwOC.Filas(), 1);
        } else {
            f.cmdCargar_Click();
            ASSERT_GT(f.Documento().LvwOC.Filas(), 0);
        }
        const controles::VistaLista& lista = *f.LvwOC;
        const controles::ModeloLista& filas = f.Documento().LvwOC;
        for (int c = 1; c < filas.columnCount(); ++c)
            for (int r = 0; r < filas.Filas(); ++r) {
                const QString texto = filas.At(r).Textos.at(static_cast<size_t>(c));
                EXPECT_LE(lista.fontMetrics().horizontalAdvance(texto), lista.columnWidth(c))
                    << texto.toStdString();
            }
        GuardaCaptura(f, busqueda ? "recepcion_lista_busqueda" : "recepcion_lista_pendientes");
    }
}

}  // namespace
