// The header fields on the shown window, with the field check the loading half relies on: Enter
// on the number of a stored reception shows it, a scanned voucher number searches at once, a
// deposit reloads the filtered list.
#include "RecepcionPrueba.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

using prueba::Remito;

class CamposTest : public prueba::RecepcionPrueba {
  protected:
    void Escribe(const char* campo, const QString& texto) {
        controles::TextBox& c = Campo(campo);
        c.setFocus();
        c.selectAll();
        QTest::keyClicks(&c, texto);
        QTest::keyClick(&c, Qt::Key_Return);
    }
};

TEST_F(CamposTest, ElNumeroDeUnaRecepcionGuardadaLaMuestra) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbYes, "ATENCIÓN");
    Escribe("NUMERO", "00000001");
    EXPECT_TRUE(f.Estado.Visualizando);
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000001R");
    EXPECT_EQ(Numeros(), (QStringList{Remito(90), Remito(93)}));
    EXPECT_FALSE(f.FrmEnc->isEnabled());
}

TEST_F(CamposTest, SiNoSeQuiereVerElNumeroSeRechaza) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Operador().EsperaMensajeQueContiene("El Comprobante ya existe.", operador::vbNo, "ATENCIÓN");
    Escribe("NUMERO", "00000001");
    EXPECT_FALSE(f.Estado.Visualizando);
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_EQ(QApplication::focusWidget(), &Campo("NUMERO"));
}

TEST_F(CamposTest, UnNumeroLeidoDeUnaVezBusca) {
    AbreYMuestra();
    Escribe("BTC", "RM000100000101R");
    EXPECT_EQ(Campo("BTC").Text(), "RM");
    EXPECT_EQ(Campo("BSUCURSAL").Text(), "0001");
    EXPECT_EQ(Campo("BNUMERO").Text(), "00000101");
    EXPECT_EQ(Campo("BLETRA").Text(), "R");
    EXPECT_TRUE(Fila(Remito(101)).Checked());
}

TEST_F(CamposTest, UnDepositoConElFiltroRecargaLaLista) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.chkFiltraDep->setChecked(true);
    EXPECT_EQ(Numeros().size(), 6);
    Escribe("IdDepositoOrigen", "3");
    EXPECT_EQ(Numeros(), (QStringList{Remito(105)}));
    // Enter moves on to the next field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHADESDE"));
}

}  // namespace
