// The header fields' lookup on the shown window: F3 (the toolbar's CONSULTAR), the right button and
// the toolbar button open the list the field's tag names; the value picked in the real lookup
// window is written into the field and checked at once; nothing picked leaves the field as it
// was; the date fields take the date picker.
#include "ConsultasPrueba.h"
#include "RecepcionPrueba.h"
#include "components/Lib_FrmCons3.h"
#include "outside/controls/Pendrix.h"
#include "outside/maker/PideFecha.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using prueba::Remito;

class ConsultasCamposPrueba : public prueba::RecepcionPrueba {
  protected:
    void SetUp() override {
        RecepcionPrueba::SetUp();
        AbreYMuestra();
    }
    void TearDown() override {
        gConsultas.Libera();
        RecepcionPrueba::TearDown();
    }

    // The list of the lookup, worked by `accion`.
    void EnConsulta(std::function<void(Lib_FrmCons3&)> accion) {
        prueba::EnVentana<Lib_FrmCons3>(Operador(), "Lib_FrmCons3", std::move(accion));
    }
    // Picks the row whose column `columna` shows `texto`, with Enter.
    static void Elige(Lib_FrmCons3& c, const QString& columna, const QString& texto) {
        const auto filas = c.ListView1->findItems(texto, Qt::MatchExactly, c.IndiceColumna(columna) - 1);
        ASSERT_EQ(filas.size(), 1) << texto.toStdString();
        c.ListView1->setCurrentItem(filas[0]);
        c.ListView1->setFocus();
        QTest::keyClick(c.ListView1, Qt::Key_Return);
    }
    // The window active again once the lookup closed.
    void Reactiva() {
        QCoreApplication::processEvents();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }
};

TEST_F(ConsultasCamposPrueba, F3EnLaCuentaEligeUnClienteYLoControla) {
    Frm_Mv_Ingresorio& f = *ventana;
    Campo("FECHA").SetText("01/01/2026");
    Campo("Cuenta").setFocus();
    EnConsulta([](Lib_FrmCons3& c) {
        // Clients not discharged, by their name.
        EXPECT_EQ(c.ListView1->topLevelItemCount(), 3);
        QTest::keyClicks(c.CmbSearch[0], "sucursal s");
        ASSERT_NE(c.ListView1->currentItem(), nullptr);
        EXPECT_EQ(c.ListView1->currentItem()->text(c.IndiceColumna("RAZON_SOCIAL") - 1), "SUCURSAL SUR");
        prueba::GuardaCaptura(c, "recepcion_consulta_clientes");
        c.ListView1->setFocus();
        QTest::keyClick(c.ListView1, Qt::Key_Return);
    });
    QTest::keyClick(&Campo("Cuenta"), Qt::Key_F3);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Campo("Cuenta").Text(), "1003");
    EXPECT_EQ(f.lblProv->text(), "SUCURSAL SUR");
    EXPECT_EQ(Campo("FECHA").Text(), "10/12/2026");
    EXPECT_EQ(Numeros().size(), 8);
    Reactiva();
    EXPECT_EQ(QApplication::focusWidget(), &Campo("IdDepositoOrigen"));
}

TEST_F(ConsultasCamposPrueba, ClicDerechoEnElDepositoEligeYRecargaLaListaFiltrada) {
    Frm_Mv_Ingresorio& f = *ventana;
    f.chkFiltraDep->setChecked(true);
    ASSERT_EQ(Numeros().size(), 7);
    EnConsulta([](Lib_FrmCons3& c) { Elige(c, "Descripcion", "DEPOSITO ANEXO"); });
    QTest::mouseClick(&Campo("IdDepositoOrigen"), Qt::RightButton);
    EXPECT_EQ(Campo("IdDepositoOrigen").Text(), "3");
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
    EXPECT_EQ(Numeros(), (QStringList{Remito(105)}));
    Reactiva();
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHADESDE"));
    prueba::GuardaCaptura(f, "recepcion_deposito_consultado");
}

// As in every window's header fields: closing the list without a choice leaves what the operator
// typed, unchecked; a field whose tag names no list is left alone.
TEST_F(ConsultasCamposPrueba, ConsultarSinElegirDejaLoTecleado) {
    Frm_Mv_Ingresorio& f = *ventana;
    controles::TextBox& deposito = Campo("IdDepositoOrigen");
    deposito.setFocus();
    deposito.selectAll();
    QTest::keyClicks(&deposito, "9");
    EnConsulta([](Lib_FrmCons3& c) { QTest::keyClick(c.ListView1, Qt::Key_Escape); });
    // An unexpected message (the check of the field) fails the test.
    f.Pendrix1_click("CONSULTAR");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(deposito.Text(), "9");
    EXPECT_FALSE(f.Estado.HuboError);
    Reactiva();
    EXPECT_EQ(QApplication::focusWidget(), &deposito);
}

TEST_F(ConsultasCamposPrueba, SinConsultaElCampoQuedaComoEsta) {
    Campo("BSUCURSAL").SetText("0001");
    // The voucher type and the reception's number have no list: nothing at all (an unexpected
    // window fails the test).
    for (const char* campo : {"BTC", "SUCURSAL", "NUMERO", "LETRA"}) {
        const QString antes = Campo(campo).Text();
        QTest::mouseClick(&Campo(campo), Qt::RightButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(Campo(campo).Text(), antes) << campo;
        EXPECT_EQ(QApplication::focusWidget(), &Campo(campo)) << campo;
    }
}

TEST_F(ConsultasCamposPrueba, UnCampoBloqueadoNoSeConsulta) {
    Frm_Mv_Ingresorio& f = *ventana;
    Campo("IdDepositoOrigen").setFocus();
    ASSERT_EQ(f.TextoActivo, &Campo("IdDepositoOrigen"));
    const QString deposito = Campo("IdDepositoOrigen").Text();
    // The grids hold the list's notes: the deposit is locked (an unexpected window fails the test).
    AbreDetalle({101});
    ASSERT_FALSE(Campo("IdDepositoOrigen").isEnabled());
    f.TextoActivo = &Campo("IdDepositoOrigen");
    f.Pendrix1_click("CONSULTAR");
    EXPECT_EQ(Campo("IdDepositoOrigen").Text(), deposito);
}

TEST_F(ConsultasCamposPrueba, LasFechasSeEligenEnElCalendarioQueRecuerdaLaUltima) {
    Frm_Mv_Ingresorio& f = *ventana;
    controles::TextBox& fecha = Campo("FECHA");
    fecha.setFocus();
    // Closed without a choice the first time: the field stays as it was.
    Operador().EsperaDialogo("FrmPideFecha", [](QDialog& d) {
        EXPECT_EQ(static_cast<Dovrant2::FrmPideFecha&>(d).Calendario->selectedDate(), QDate(2026, 12, 10));
        d.reject();
        return d.result();
    });
    QTest::keyClick(&fecha, Qt::Key_F3);
    EXPECT_EQ(fecha.Text(), "10/12/2026");
    EXPECT_EQ(QApplication::focusWidget(), &fecha);

    Operador().EsperaDialogo("FrmPideFecha", [](QDialog& d) {
        auto& p = static_cast<Dovrant2::FrmPideFecha&>(d);
        p.Calendario->setSelectedDate(QDate(2026, 11, 15));
        p.cmdAceptar->click();
        return p.result();
    });
    QTest::keyClick(&fecha, Qt::Key_F3);
    EXPECT_EQ(fecha.Text(), "15/11/2026");
    EXPECT_FALSE(f.Estado.HuboError);
    // Checked at once, and on to the next field.
    Reactiva();
    EXPECT_NE(QApplication::focusWidget(), &fecha);

    // The other date field opens on the date picked last.
    Campo("FECHADESDE").setFocus();
    Operador().EsperaDialogo("FrmPideFecha", [](QDialog& d) {
        auto& p = static_cast<Dovrant2::FrmPideFecha&>(d);
        EXPECT_EQ(p.Calendario->selectedDate(), QDate(2026, 11, 15));
        p.cmdAceptar->click();
        return p.result();
    });
    f.Pendrix1_click("CONSULTAR");
    EXPECT_EQ(Campo("FECHADESDE").Text(), "15/11/2026");
    EXPECT_FALSE(Operador().Pendientes());
}

}  // namespace
