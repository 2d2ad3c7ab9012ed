// GRABAR with the real save: a save that goes through at once, and one whose number another save
// took meanwhile, which is saved again, whole, under the next number without a word.
#include "GrabacionPrueba.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTabBar>

namespace {

using prueba::Remito;

class GrabacionGrabar : public prueba::GrabacionPrueba {
  protected:
    void EsperaReporte() {
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
    }
};

TEST_F(GrabacionGrabar, GrabaOfreceElReporteYEmpiezaOtra) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101});
    EsperaConfirmacion();
    EsperaReporte();
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_FALSE(f.Estado.Grabando);
    EXPECT_EQ(Marcas(101), QStringList(3, "RECEPCIONADO|000100000004R"));
    // A new reception: the next number, back on the list, which no longer offers the note.
    EXPECT_EQ(Numero(), "000100000005R");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(f.Estado.DetalleCargado);
    f.cmdCargar_Click();
    EXPECT_FALSE(Numeros().contains(Remito(101)));
    EXPECT_TRUE(Numeros().contains(Remito(102)));
}

TEST_F(GrabacionGrabar, NumeroTomadoSeGrabaEnteraConElSiguiente) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101, 102});
    // Another workstation saved number 4 after this window proposed it.
    Ejecuta(
        QStringList{"INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('  IR', '0001', "
                    "'00000004', 'R')",
                    "UPDATE V_TA_CPTE SET R_ULTIMO_NRO = 5 WHERE CODIGO = '  IR'"});
    ASSERT_EQ(Numero(), "000100000004R");
    Recibe(101, "100", "20");
    Operador().EsperaMensaje("¿Está seguro que desea Grabar la IR (Informe de Recepción): 0001-00000004-R ?",
                             operador::vbYes, "ATENCIÓN");
    EsperaDiferencias();
    // Again, whole, under the next number: the question and the differences too.
    Operador().EsperaMensaje("¿Está seguro que desea Grabar la IR (Informe de Recepción): 0001-00000005-R ?",
                             operador::vbYes, "ATENCIÓN");
    EsperaDiferencias();
    EsperaReporte();
    Operador().EsperaMensaje("El numero asignado es: 0001 00000005R", operador::vbOK, "Aviso al Operador");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(Movimientos("000100000004R").isEmpty());
    // The complements start again at 1 under the new number.
    EXPECT_EQ(Movimientos("000100000005R"), MovimientosConDiferencia());
    EXPECT_EQ(UltimoNumero(), "6");
    // The failed attempt left its row, with the whole batch it sent.
    const prueba::Filas aux = LeeFilas("SELECT Error, SQL FROM AUX_ERR");
    ASSERT_EQ(aux.size(), 1u);
    EXPECT_EQ(aux[0][0].ToText(), "2627");
    EXPECT_TRUE(aux[0][1].ToText().startsWith("BEGIN TRANSACTION \r\r"))
        << aux[0][1].ToText().left(40).toStdString();
    EXPECT_TRUE(aux[0][1].ToText().contains("'000100000004R'"));
}

// The save lets the window's events run (the progress board repaints): nothing the operator does
// on the window meanwhile reaches it. No command runs, none ends the save for the window (a further
// GRABAR would save inside it), no key or click edits the grid being saved, the window stays open.
TEST_F(GrabacionGrabar, MientrasGrabaNingunaOrdenNiTeclaLlegaALaVentana) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101}, true);
    Recibe(101, "100", "20");
    QWidget* grilla = f.MSFlexGrid1->Vista();
    const long fila = FilaDe(101, "101");
    const QString recibida = f.MSFlexGrid1->TextMatrix(fila, recepcion::col::Cantidad);
    f.MSFlexGrid1->SetRow(fila);
    f.MSFlexGrid1->SetCol(recepcion::col::Cantidad);
    grilla->setFocus();
    const auto intenta = [&] {
        for (const char* comando : {"CONSULTAR", "NUEVO", "GRABAR", "CANCELAR", "CERRAR", "OTRA"}) {
            f.Pendrix1_click(comando);
            EXPECT_TRUE(f.Estado.Grabando) << comando;
        }
        for (const Qt::Key tecla : {Qt::Key_F3, Qt::Key_F5, Qt::Key_F9, Qt::Key_F11})
            QTest::keyClick(grilla, tecla);
        QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(0).center());
        f.close();
        EXPECT_TRUE(f.isVisible());
    };
    // Typed while the save starts, the keys wait for the walk over the grid to let events run.
    Operador()
        .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la IR", operador::vbYes, "ATENCIÓN")
        .Haciendo([&] {
            intenta();
            QCoreApplication::postEvent(grilla,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
            QCoreApplication::postEvent(grilla,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        });
    EsperaDiferencias([&](frmDifStockGrilla&) {
        intenta();
        QTest::keyClick(grilla, Qt::Key_5);
        EXPECT_FALSE(f.txtEdit1->isVisible());
        EXPECT_EQ(f.MSFlexGrid1->TextMatrix(fila, recepcion::col::Cantidad), recibida);
        EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    });
    EsperaReporte();
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_FALSE(f.Estado.Grabando);
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos("000100000004R").size(), 4);
    EXPECT_EQ(Movimientos("000100000004R", "IdArticulo, Cantidad").filter(QRegularExpression("^101\\|")),
              QStringList{"101|" + recibida});
    EXPECT_EQ(UltimoNumero(), "5");
}

// The deposit that receives the goods typed in a row of the per-article differences grid is
// refused by Aceptar; the operator is back on that cell, its text selected, so what is typed
// replaces it and Enter checks it (not Aceptar pressed again). The differences go where typed.
TEST_F(GrabacionGrabar, UnDepositoRechazadoEnLasDiferenciasSeCorrigeEnSuCelda) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101}, true);
    Recibe(101, "100", "20");
    const QString numero = Numero();
    EsperaConfirmacion();
    prueba::EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) { v.cmdAceptar->click(); });
    prueba::EnVentana<frmDifStockGrilla>(Operador(), "frmDifStockGrilla", [this](frmDifStockGrilla& v) {
        ASSERT_EQ(v.MSFlexGrid1->Rows(), 2);
        v.MSFlexGrid1->SetRow(1);
        v.MSFlexGrid1->SetCol(4);
        v.VistaGrilla->setFocus();
        prueba::Teclea("1");
        Operador().EsperaMensaje(
            "El depósito ingresado es el que recibe la mercadería: las diferencias deben ir a otro "
            "depósito.",
            operador::vbOK, "Aviso al operador...");
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
        EXPECT_FALSE(Operador().Pendientes());
        ASSERT_TRUE(v.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), v.txtEdit1);
        EXPECT_TRUE(v.txtEdit1->isVisible());
        EXPECT_EQ(v.txtEdit1->selectedText(), "1");
        EXPECT_EQ(v.MSFlexGrid1->Row(), 1);
        EXPECT_EQ(v.MSFlexGrid1->Col(), 4);
        prueba::GuardaCaptura(v, "frmDifStockGrilla_rechazo");
        prueba::Teclea("3");
        prueba::Pulsa(Qt::Key_Return);
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(1, 4), "3");
        // What the save asks after the dialog goes, in its turn.
        EsperaReporte();
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    prueba::Pulsa(Qt::Key_F5);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero).filter(QRegularExpression("^2\\|")),
              QStringList{"2|000100000101R|100|4|3"});
}

// A save with no note in the grids (none loaded, or the notes of a reception left with NUEVO or
// CANCELAR, the list by then showing others) says so and saves nothing.
TEST_F(GrabacionGrabar, SinRemitosEnLasGrillasNoSeGrabaNada) {
    const struct {
        const char* nombre;
        const char* comando;  // after the detail of note 101 was loaded; none: the window just opened
        int respuesta;        // to the question of CANCELAR
    } casos[] = {
        {"recien_abierta", nullptr, 0},
        {"nuevo", "NUEVO", 0},
        {"cancelar", "CANCELAR", operador::vbYes},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Frm_Mv_Ingresorio& f = AbreYMuestra();
        if (c.comando) {
            AbreDetalle({101});
            if (c.respuesta)
                Operador().EsperaMensaje("¿Realmente desea abandonar la carga de datos?", c.respuesta,
                                         "Aviso al Operador");
            f.Pendrix1_click(c.comando);
            EXPECT_EQ(f.MSFlexGrid1->Rows(), 2);
            EXPECT_EQ(f.MSFlexGrid2->Rows(), 2);
            EXPECT_FALSE(f.Detalle().HayRemitos());
            // The list of another deposit: another note, not ticked.
            Campo("IdDepositoOrigen").SetText("3");
            f.chkFiltraDep->setChecked(true);
            ASSERT_EQ(Numeros(), QStringList{Remito(105)});
            EXPECT_FALSE(Fila(Remito(105)).Checked());
        }
        const QString ultimo = UltimoNumero();
        const int movimientos = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK");
        EsperaConfirmacion();
        Operador().EsperaMensaje(
            "No se detectaron movimientos.\r\nImposible generar el Informe de Recepción.", operador::vbOK,
            "Aviso al Usuario");
        f.Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_FALSE(f.Estado.Grabando);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK"), movimientos);
        EXPECT_EQ(Marcas(101).filter("RECEPCIONADO").size(), 0);
        EXPECT_EQ(UltimoNumero(), ultimo);
        EXPECT_EQ(FilasAuxErr(), 0);
    }
}

}  // namespace
