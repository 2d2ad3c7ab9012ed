// The single delivery-note search on the demo data, in the document: a note already listed is
// ticked, a pending one is added ticked, the others are refused with their reason and the offer of
// the note's state view, which the window shows. The search fields take digits only: that is the
// window's.
#include "RecepcionPrueba.h"
#include "dialogs/FrmRMView.h"

namespace {

using prueba::Remito;

const QString kPregunta = "\r\n¿Desea ver un detalle del estado del comprobante?";

class BusquedaPrueba : public prueba::RecepcionPrueba {
  protected:
    void Busca(const QString& suc, const QString& nro, const QString& letra, const QString& tc = "RM") {
        C("BTC").Texto = tc;
        C("BSUCURSAL").Texto = suc;
        C("BNUMERO").Texto = nro;
        C("BLETRA").Texto = letra;
        D().CmdBuscar_Click();
    }
};

TEST_F(BusquedaPrueba, UnRemitoDeLaListaSeMarcaSinConsultarNada) {
    recepcion::DocumentoRecepcion& f = Documento();
    f.cmdCargar_Click();
    const int filas = f.LvwOC.Filas();
    ASSERT_FALSE(Fila(Remito(101)).Checked());
    // Typed short and in lower case, as an operator types it.
    Busca("1", "101", "r", " rm");
    EXPECT_TRUE(Fila(Remito(101)).Checked());
    EXPECT_EQ(f.LvwOC.Filas(), filas);
    // Unticked by the operator and searched again: ticked again, never added twice.
    Fila(Remito(101)).SetChecked(false);
    Busca("0001", "00000101", "R");
    EXPECT_TRUE(Fila(Remito(101)).Checked());
    EXPECT_EQ(f.LvwOC.Filas(), filas);
}

TEST_F(BusquedaPrueba, UnRemitoPendienteFueraDeLaListaSeAgregaMarcado) {
    recepcion::DocumentoRecepcion& f = Documento();
    // The list shows December only; the search applies neither the date nor the deposit.
    C("FECHADESDE").Texto = "01/12/2026";
    f.cmdCargar_Click();
    ASSERT_TRUE(Fila(Remito(80)).IsNull());
    Busca("1", "80", "R");
    ASSERT_FALSE(Fila(Remito(80)).IsNull());
    EXPECT_TRUE(Fila(Remito(80)).Checked());
    EXPECT_FALSE(f.Ctl.chkTodos);
    EXPECT_EQ(Fila(Remito(80)).SubItems(4), "1001");

    // Point of sale 7, number 123 and letter R name 000700000123R.
    Ejecuta(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, UNEGOCIO, UNEGOCIO_DESTINO, "
        "IDDEPOSITO_DESTINO) VALUES ('  RM', '000700000123R', '01/12/2026', '1001', '   2', '   1', '   1')");
    Ejecuta(
        "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', "
        "'000100000999X', '  RM', '000700000123R')");
    Busca("7", "123", "R");
    EXPECT_TRUE(Fila("000700000123R").Checked());
}

struct CasoRechazo {
    const char* nombre;
    int numero;
    const char* mensaje;
};

TEST_F(BusquedaPrueba, LosRechazosEnSuOrden) {
    // 094 has a reception as well: the business unit is told first.
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Cantidad, "
        "Tc_Origen, IdComprobante_Origen) VALUES ('  IR', '000100000077R', 1, 1, '1', 1, '  RM', '" +
        Remito(94) + "')");
    const CasoRechazo casos[] = {
        {"inexistente", 999, "El comprobante inexistente o ya fue recepcionado!"},
        {"otra unidad", 94, "El comprobante buscado pertenece a otra unidad de negocio. "},
        {"recibido", 90, "El comprobante ya fue recepcionado"},
        {"dentro de la unidad", 92, "No es un remito de transferencia!"},
    };
    recepcion::DocumentoRecepcion& f = Documento();
    for (const CasoRechazo& c : casos) {
        SCOPED_TRACE(c.nombre);
        Operador().EsperaMensaje(QString::fromUtf8(c.mensaje) + kPregunta, operador::vbNo, "Atención");
        Busca("1", QString::number(c.numero), "R");
        EXPECT_EQ(f.LvwOC.Filas(), 0);
        EXPECT_FALSE(Operador().Pendientes());
    }
    const auto& visto = Operador().Vistos().back();
    EXPECT_EQ(visto.estilo, operador::vbYesNo | operador::vbQuestion);
}

TEST_F(BusquedaPrueba, ElSiAbreLaVistaDelEstadoDelRemito) {
    Documento();
    Operador().EsperaMensaje("El comprobante ya fue recepcionado" + kPregunta, operador::vbYes, "Atención");
    Busca("1", "90", "R");
    ASSERT_EQ(puerto.Estados.size(), 1u);
    EXPECT_EQ(puerto.Estados[0], (QStringList{"RM", "0001", "00000090", "R", "VT_V_MV_CPTE_PEDIDOS_X_UNEG"}));
    // The focus goes back to the number searched for.
    EXPECT_EQ(puerto.Focos, std::vector<int16_t>{D().Indice("BNUMERO")});
}

// The window answers with the note's state view, on what the search fields hold.
TEST_F(BusquedaPrueba, LaVentanaAbreLaVistaDelEstadoDelRemito) {
    Frm_Mv_Ingresorio& f = Abre();
    QStringList recibido;
    Operador()
        .EsperaMensaje("El comprobante ya fue recepcionado" + kPregunta, operador::vbYes, "Atención")
        .EsperaDialogo("FrmRMView", [&](QDialog& d) {
            auto& v = static_cast<FrmRMView&>(d);
            recibido << v.tc << v.suc << v.Nro << v.Ltr << v.VistaPendientes;
            return static_cast<int>(QDialog::Accepted);
        });
    Campo("BSUCURSAL").SetText("1");
    Campo("BNUMERO").SetText("90");
    Campo("BLETRA").SetText("R");
    f.CmdBuscar_Click();
    EXPECT_EQ(recibido, (QStringList{"RM", "0001", "00000090", "R", "VT_V_MV_CPTE_PEDIDOS_X_UNEG"}));
}

TEST_F(BusquedaPrueba, VerConLosCamposVaciosPasaCuatroTextosVacios) {
    recepcion::DocumentoRecepcion& f = Documento();
    C("BTC").Texto = "";
    f.cmdVer_Click();
    ASSERT_EQ(puerto.Estados.size(), 1u);
    EXPECT_EQ(puerto.Estados[0].mid(0, 4), (QStringList{"", "", "", ""}));
}

TEST_F(BusquedaPrueba, LosNumerosDeLaBusquedaSoloTomanDigitos) {
    AbreYMuestra();
    controles::TextBox& numero = Campo("BNUMERO");
    numero.setFocus();
    QTest::keyClicks(&numero, "12a-3.4");
    EXPECT_EQ(numero.Text(), "1234");
    controles::TextBox& letra = Campo("BLETRA");
    letra.setFocus();
    QTest::keyClicks(&letra, "r");
    EXPECT_EQ(letra.Text(), "r");
}

}  // namespace
