// The header fields' check on the shown window, confirmed with Enter as the operator does: what each
// field refuses and with which message, what it completes, the stored reception the letter offers
// to show (or, while saving, avoids without a word), a scanned voucher number, and what a save
// leaves alone.
#include "RecepcionPrueba.h"
#include "dialogs/CamposCabecera.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/Pendrix.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

using prueba::Remito;

const QString kTitulo = "Aviso al operador...";

class CamposPrueba : public prueba::RecepcionPrueba {
  protected:
    // Puts the text in the field (as a paste would, the field's own typing mask apart) and
    // confirms it with Enter.
    void Confirma(const char* campo, const QString& texto) {
        controles::TextBox& c = Campo(campo);
        c.setFocus();
        c.SetText(texto);
        QTest::keyClick(&c, Qt::Key_Return);
        // The focus moves on once the key is handled.
        QCoreApplication::processEvents();
    }
    // Typed key by key, then Enter.
    void Escribe(const char* campo, const QString& texto) {
        controles::TextBox& c = Campo(campo);
        c.setFocus();
        c.selectAll();
        QTest::keyClicks(&c, texto);
        QTest::keyClick(&c, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void Numero(const QString& suc, const QString& nro, const QString& letra) {
        Escribe("SUCURSAL", suc);
        Escribe("NUMERO", nro);
        Escribe("LETRA", letra);
    }
};

struct CasoCampo {
    const char* nombre;
    const char* campo;
    QString texto;
    QString mensaje;  // empty: the value passes
    QString queda;    // the field's text afterwards
    const char* etiqueta;
    QString textoEtiqueta;
};

TEST_F(CamposPrueba, CadaCampoRechazaOCompletaLoSuyo) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    const CasoCampo casos[] = {
        {"sucursal_con_ceros", "SUCURSAL", "12", "", "0012", nullptr, ""},
        {"numero_con_ceros", "NUMERO", "345", "", "00000345", nullptr, ""},
        // Not a number: left for the save to refuse.
        {"sucursal_con_letra", "SUCURSAL", "1A", "", "1A", nullptr, ""},
        {"fecha_vacia", "FECHA", "", "Debe Ingresar una Fecha!!!", "", nullptr, ""},
        {"fecha_inexistente", "FECHA", "31/02/2026", "Debe Ingresar un Formato de Fecha Válido!!!",
         "31/02/2026", nullptr, ""},
        {"fecha_con_apostrofo", "FECHA", "1'/12/2026", "Debe Ingresar un Formato de Fecha Válido!!!",
         "1'/12/2026", nullptr, ""},
        {"fecha_valida", "FECHA", "28/02/2026", "", "28/02/2026", nullptr, ""},
        {"deposito_vacio", "IdDepositoOrigen", "", "Debe ingresar un depósito!!!", "", nullptr, ""},
        {"deposito_inexistente", "IdDepositoOrigen", "9", "El depósito ingresado no existe!!!", "9",
         "LblDescDeposito", "..."},
        {"deposito_con_apostrofo", "IdDepositoOrigen", "1'", "El depósito ingresado no existe!!!", "1'",
         "LblDescDeposito", "..."},
        // Looked up right-aligned, kept as typed.
        {"deposito_valido", "IdDepositoOrigen", "2", "", "2", "LblDescDeposito", "DEPOSITO DE DIFERENCIAS"},
        {"deposito_alineado", "IdDepositoOrigen", "  10", "", "  10", "LblDescDeposito", "DEPOSITO NORTE"},
        {"cuenta_vacia", "Cuenta", "", "", "", "lblProv", "..."},
        {"cuenta_inexistente", "Cuenta", "9999", "El cliente ingresado no existe!!!", "9999", "lblProv",
         "..."},
        {"cuenta_con_apostrofo_y_porcentaje", "Cuenta", "O'N 50%", "El cliente ingresado no existe!!!",
         "O'N 50%", "lblProv", "..."},
        {"cuenta_por_codigo", "Cuenta", "1003", "", "1003", "lblProv", "SUCURSAL SUR"},
        // Found by its alternative code: the main code replaces it.
        {"cuenta_por_codigo_opcional", "Cuenta", "norte", "", "1001", "lblProv", "SUCURSAL NORTE"},
        {"cuenta_sin_razon_social", "Cuenta", "1004", "", "1004", "lblProv", ""},
        {"fecha_desde_sin_control", "FECHADESDE", "cualquiera", "", "cualquiera", nullptr, ""},
        {"busqueda_de_14", "BTC", "RM000100000101", "", "RM000100000101", nullptr, ""},
        {"busqueda_de_16", "BNUMERO", "RM000100000101RR", "", "RM000100000101RR", nullptr, ""},
    };
    for (const CasoCampo& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        if (!c.mensaje.isEmpty()) Operador().EsperaMensaje(c.mensaje, operador::vbOK, kTitulo);
        Confirma(c.campo, c.texto);
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_EQ(f.Estado.HuboError, !c.mensaje.isEmpty());
        EXPECT_EQ(Campo(c.campo).Text(), c.queda);
        if (c.etiqueta) {
            EXPECT_EQ(f.findChild<QLabel*>(c.etiqueta)->text(), c.textoEtiqueta);
        }
        // A refused field keeps the focus; one that passes hands it on.
        EXPECT_EQ(QApplication::focusWidget() == &Campo(c.campo), !c.mensaje.isEmpty());
        if (QString(c.nombre) == "deposito_valido") prueba::GuardaCaptura(f, "recepcion_campo_deposito");
    }
    // Nothing was searched.
    EXPECT_EQ(Campo("BSUCURSAL").Text(), "");
}

TEST_F(CamposPrueba, UnTextoMasLargoQueSuLugarSeRechaza) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    const std::tuple<const char*, QString, QString> casos[] = {
        {"SUCURSAL", QString(300, '1'), "El campo SUCURSAL admite hasta 4 caracteres."},
        {"SUCURSAL", "12345", "El campo SUCURSAL admite hasta 4 caracteres."},
        {"NUMERO", "123456789", "El campo NUMERO admite hasta 8 caracteres."},
        {"LETRA", QString(300, 'R'), "El campo LETRA admite hasta 1 carácter."},
        {"IdDepositoOrigen", "'" + QString(299, '%'), "El depósito ingresado no existe!!!"},
    };
    for (const auto& [campo, texto, mensaje] : casos) {
        SCOPED_TRACE(campo);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // As a database whose column is a number leaves the field: without a limit.
        Campo(campo).SetMaxLength(0);
        Operador().EsperaMensaje(mensaje, operador::vbOK, kTitulo);
        Confirma(campo, texto);
        EXPECT_TRUE(f.Estado.HuboError);
        EXPECT_EQ(Campo(campo).Text(), texto);
        EXPECT_EQ(QApplication::focusWidget(), &Campo(campo));
    }
}

TEST_F(CamposPrueba, UnaCuentaValidaPoneLaFechaDeHoyYCargaLaLista) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Campo("FECHA").SetText("01/01/2026");
    f.EncolumnarList();
    ASSERT_EQ(f.LvwOC->ListItemsCount(), 0);
    Escribe("Cuenta", "1001");
    EXPECT_EQ(Campo("FECHA").Text(), "10/12/2026");
    EXPECT_EQ(Numeros().size(), 8);
    EXPECT_EQ(f.lblProv->text(), "SUCURSAL NORTE");
    EXPECT_EQ(QApplication::focusWidget(), &Campo("IdDepositoOrigen"));
}

TEST_F(CamposPrueba, ElNumeroDeUnaRecepcionGuardadaLaMuestra) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    // The point of sale and the number alone ask nothing.
    Escribe("SUCURSAL", "1");
    Escribe("NUMERO", "1");
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbYes, "ATENCIÓN");
    Escribe("LETRA", "R");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_TRUE(f.Estado.Visualizando);
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000001R");
    EXPECT_EQ(Numeros(), (QStringList{Remito(90), Remito(93)}));
    EXPECT_FALSE(f.FrmEnc->isEnabled());
}

TEST_F(CamposPrueba, SiNoSeQuiereVerElNumeroSeRechaza) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Operador()
        .EsperaMensajeQueContiene("El Comprobante ya existe.", operador::vbNo, "ATENCIÓN")
        .EsperaMensaje("Comprobante ya ingresado!!!", operador::vbOK, kTitulo);
    Numero("0001", "00000002", "R");
    EXPECT_FALSE(f.Estado.Visualizando);
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_EQ(QApplication::focusWidget(), &Campo("LETRA"));
}

TEST_F(CamposPrueba, UnNumeroLibrePasaSinPreguntar) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Numero("1", "9", "R");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000009R");
    // A letter that would end an SQL text early is only a letter.
    Escribe("LETRA", "'");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000009'");
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHA"));
}

TEST_F(CamposPrueba, AlGrabarUnNumeroTomadoSeReemplazaSinPreguntar) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Escribe("SUCURSAL", "0001");
    Escribe("NUMERO", "00000002");
    Confirma("LETRA", "");
    // As during a save: another workstation took the number meanwhile.
    f.Estado.Grabando = true;
    Campo("LETRA").SetText("R");
    f.CampoValida(Campo("LETRA"));
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Campo("SUCURSAL").Text() + Campo("NUMERO").Text() + Campo("LETRA").Text(), "000100000004R");
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000004R");
    EXPECT_FALSE(f.Estado.Visualizando);
}

TEST_F(CamposPrueba, AlGrabarLaCuentaNoSeControlaNiRecargaYElDepositoNoRecarga) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.chkFiltraDep->setChecked(true);
    f.EncolumnarList();
    Campo("FECHA").SetText("01/01/2026");
    Campo("Cuenta").SetText("9999");
    Campo("IdDepositoOrigen").SetText("3");
    f.Estado.Grabando = true;
    f.CampoValida(Campo("Cuenta"));
    EXPECT_FALSE(f.Estado.HuboError);
    f.CampoValida(Campo("IdDepositoOrigen"));
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
    EXPECT_EQ(Campo("FECHA").Text(), "01/01/2026");
    EXPECT_EQ(f.LvwOC->ListItemsCount(), 0);
}

TEST_F(CamposPrueba, UnRechazoAlGrabarDejaListaLaBarra) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.Estado.Grabando = true;
    f.Pendrix1->SetEstado0B(false);
    Campo("FECHA").SetText("");
    Operador().EsperaMensaje("Debe Ingresar una Fecha!!!", operador::vbOK, kTitulo);
    f.CampoValida(Campo("FECHA"));
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    // Checked from code, the refused field gets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHA"));
}

TEST_F(CamposPrueba, AlSalirDeUnCampoSeControlaPeroElFocoSeVa) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    controles::TextBox& deposito = Campo("IdDepositoOrigen");
    deposito.setFocus();
    deposito.selectAll();
    QTest::keyClicks(&deposito, "9");
    Operador().EsperaMensaje("El depósito ingresado no existe!!!", operador::vbOK, kTitulo);
    QTest::mouseClick(&Campo("Cuenta"), Qt::LeftButton);
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_EQ(QApplication::focusWidget(), &Campo("Cuenta"));
    // Back and away again without typing: checked once more, as it was entered again.
    Operador().EsperaMensaje("El depósito ingresado no existe!!!", operador::vbOK, kTitulo);
    deposito.setFocus();
    Campo("Cuenta").setFocus();
    EXPECT_FALSE(Operador().Pendientes());
}

// The checks before a save stop at the first field refused and give it the focus; the field the
// focus leaves for it, typed and not yet confirmed, is not checked on the way (its message would
// follow the first, and its result replace it).
TEST_F(CamposPrueba, AlGrabarUnCampoRechazadoNoControlaElQueDejaElFoco) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Campo("FECHA").SetText("");
    controles::TextBox& deposito = Campo("IdDepositoOrigen");
    deposito.setFocus();
    deposito.selectAll();
    QTest::keyClicks(&deposito, "9");
    Operador().EsperaMensaje("Debe Ingresar una Fecha!!!", operador::vbOK, kTitulo);
    QTest::keyClick(&deposito, Qt::Key_F5);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_FALSE(f.Estado.Grabando);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHA"));
    EXPECT_EQ(deposito.Text(), "9");
}

TEST_F(CamposPrueba, UnNumeroLeidoDeUnaVezBusca) {
    AbreYMuestra();
    Escribe("BTC", "RM000100000101R");
    EXPECT_EQ(Campo("BTC").Text(), "RM");
    EXPECT_EQ(Campo("BSUCURSAL").Text(), "0001");
    EXPECT_EQ(Campo("BNUMERO").Text(), "00000101");
    EXPECT_EQ(Campo("BLETRA").Text(), "R");
    EXPECT_TRUE(Fila(Remito(101)).Checked());
}

TEST_F(CamposPrueba, UnDepositoConElFiltroRecargaLaLista) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.chkFiltraDep->setChecked(true);
    EXPECT_EQ(Numeros().size(), 7);
    Escribe("IdDepositoOrigen", "3");
    EXPECT_EQ(Numeros(), (QStringList{Remito(105)}));
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
    // Enter moves on to the next field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHADESDE"));
}

// A header field that gets the focus shows its value on the focus colour, all of it selected and
// readable; typed on, its text is black on that colour. The window wears the program's skin, whose
// white line background must not hide the colour.
TEST_F(CamposPrueba, ElCampoConElFocoMuestraSuValorSobreSuColor) {
    AbreYMuestra();
    const QColor cian = *controles::ColorQt(campos::kColorConFoco);
    const std::pair<const char*, QString> casos[] = {
        {"IdDepositoOrigen", "2"}, {"FECHA", "28/02/2026"}, {"SUCURSAL", "0001"}};
    for (const auto& [campo, valor] : casos) {
        SCOPED_TRACE(campo);
        controles::TextBox& c = Campo(campo);
        c.SetText(valor);
        c.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &c);
        ASSERT_EQ(c.SelText(), valor);
        prueba::CompruebaValorALaVista(
            c, cian, QString(campo) == "FECHA" ? QStringLiteral("recepcion_campo_con_foco") : QString());
    }
    EXPECT_FALSE(Operador().Pendientes());
}

}  // namespace
