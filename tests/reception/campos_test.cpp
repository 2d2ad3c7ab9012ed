// The header fields' check in the document, as Enter runs it: what each field refuses and with
// which message, what it completes, the stored reception the letter offers to show (or, while
// saving, avoids without a word), a scanned voucher number, and what a save leaves alone. A
// refused field asks for the focus back; how the window moves it is in tecleo_campos_test.
#include "RecepcionPrueba.h"

namespace {

using prueba::Remito;

const QString kTitulo = "Aviso al operador...";

class CamposPrueba : public prueba::RecepcionPrueba {
  protected:
    // The focus asked for, by data field.
    std::vector<int16_t> FocoEn(const char* campo) { return {D().Indice(campo)}; }
    void Numero(const QString& suc, const QString& nro, const QString& letra) {
        Valida("SUCURSAL", suc);
        Valida("NUMERO", nro);
        Valida("LETRA", letra);
    }
    QString Etiqueta(const QString& nombre) {
        return nombre == "lblProv" ? D().Ctl.lblProv : D().Ctl.LblDescDeposito;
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
    recepcion::DocumentoRecepcion& f = Documento();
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
        puerto.Focos.clear();
        if (!c.mensaje.isEmpty()) Operador().EsperaMensaje(c.mensaje, operador::vbOK, kTitulo);
        Valida(c.campo, c.texto);
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_EQ(f.Estado.HuboError, !c.mensaje.isEmpty());
        EXPECT_EQ(Texto(c.campo), c.queda);
        if (c.etiqueta) {
            EXPECT_EQ(Etiqueta(c.etiqueta), c.textoEtiqueta);
        }
        // A refused field asks for the focus back; one that passes asks for none (Enter moves on).
        EXPECT_EQ(puerto.Focos, c.mensaje.isEmpty() ? std::vector<int16_t>{} : FocoEn(c.campo));
    }
    // Nothing was searched.
    EXPECT_EQ(Texto("BSUCURSAL"), "");
}

TEST_F(CamposPrueba, UnTextoMasLargoQueSuLugarSeRechaza) {
    recepcion::DocumentoRecepcion& f = Documento();
    const std::tuple<const char*, QString, QString> casos[] = {
        {"SUCURSAL", QString(300, '1'), "El campo SUCURSAL admite hasta 4 caracteres."},
        {"SUCURSAL", "12345", "El campo SUCURSAL admite hasta 4 caracteres."},
        {"NUMERO", "123456789", "El campo NUMERO admite hasta 8 caracteres."},
        {"LETRA", QString(300, 'R'), "El campo LETRA admite hasta 1 carácter."},
        {"IdDepositoOrigen", "'" + QString(299, '%'), "El depósito ingresado no existe!!!"},
    };
    for (const auto& [campo, texto, mensaje] : casos) {
        SCOPED_TRACE(campo);
        puerto.Focos.clear();
        // As a database whose column is a number leaves the field: without a limit.
        C(campo).MaxLength = 0;
        Operador().EsperaMensaje(mensaje, operador::vbOK, kTitulo);
        Valida(campo, texto);
        EXPECT_TRUE(f.Estado.HuboError);
        EXPECT_EQ(Texto(campo), texto);
        EXPECT_EQ(puerto.Focos, FocoEn(campo));
    }
}

TEST_F(CamposPrueba, UnaCuentaValidaPoneLaFechaDeHoyYCargaLaLista) {
    recepcion::DocumentoRecepcion& f = Documento();
    C("FECHA").Texto = "01/01/2026";
    f.EncolumnarList();
    ASSERT_EQ(f.LvwOC.Filas(), 0);
    Valida("Cuenta", "1001");
    EXPECT_EQ(Texto("FECHA"), "10/12/2026");
    EXPECT_EQ(Numeros().size(), 8);
    EXPECT_EQ(f.Ctl.lblProv, "SUCURSAL NORTE");
    EXPECT_TRUE(puerto.Focos.empty());
}

TEST_F(CamposPrueba, ElNumeroDeUnaRecepcionGuardadaLaMuestra) {
    recepcion::DocumentoRecepcion& f = Documento();
    // The point of sale and the number alone ask nothing.
    Valida("SUCURSAL", "1");
    Valida("NUMERO", "1");
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbYes, "ATENCIÓN");
    Valida("LETRA", "R");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_TRUE(f.Estado.Visualizando);
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000001R");
    EXPECT_EQ(Numeros(), (QStringList{Remito(90), Remito(93)}));
    EXPECT_FALSE(f.Ctl.FrmEncHabilitado);
}

TEST_F(CamposPrueba, SiNoSeQuiereVerElNumeroSeRechaza) {
    recepcion::DocumentoRecepcion& f = Documento();
    Operador()
        .EsperaMensajeQueContiene("El Comprobante ya existe.", operador::vbNo, "ATENCIÓN")
        .EsperaMensaje("Comprobante ya ingresado!!!", operador::vbOK, kTitulo);
    Numero("0001", "00000002", "R");
    EXPECT_FALSE(f.Estado.Visualizando);
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_EQ(puerto.Focos, FocoEn("LETRA"));
}

TEST_F(CamposPrueba, UnNumeroLibrePasaSinPreguntar) {
    recepcion::DocumentoRecepcion& f = Documento();
    Numero("1", "9", "R");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000009R");
    // A letter that would end an SQL text early is only a letter.
    Valida("LETRA", "'");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000009'");
    EXPECT_TRUE(puerto.Focos.empty());
}

TEST_F(CamposPrueba, AlGrabarUnNumeroTomadoSeReemplazaSinPreguntar) {
    recepcion::DocumentoRecepcion& f = Documento();
    Valida("SUCURSAL", "0001");
    Valida("NUMERO", "00000002");
    Valida("LETRA", "");
    // As during a save: another workstation took the number meanwhile.
    f.Estado.Grabando = true;
    Valida("LETRA", "R");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA"), "000100000004R");
    EXPECT_EQ(f.Estado.IdComprobanteActual, "000100000004R");
    EXPECT_FALSE(f.Estado.Visualizando);
}

TEST_F(CamposPrueba, AlGrabarLaCuentaNoSeControlaNiRecargaYElDepositoNoRecarga) {
    recepcion::DocumentoRecepcion& f = Documento();
    f.chkFiltraDep_Click(true);
    f.EncolumnarList();
    C("FECHA").Texto = "01/01/2026";
    C("Cuenta").Texto = "9999";
    C("IdDepositoOrigen").Texto = "3";
    f.Estado.Grabando = true;
    f.CampoValida(f.Indice("Cuenta"));
    EXPECT_FALSE(f.Estado.HuboError);
    f.CampoValida(f.Indice("IdDepositoOrigen"));
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(f.Ctl.LblDescDeposito, "DEPOSITO ANEXO");
    EXPECT_EQ(Texto("FECHA"), "01/01/2026");
    EXPECT_EQ(f.LvwOC.Filas(), 0);
}

TEST_F(CamposPrueba, UnRechazoAlGrabarDejaListaLaBarra) {
    recepcion::DocumentoRecepcion& f = Documento();
    f.Estado.Grabando = true;
    f.Ctl.Barra.Estado0B = false;
    C("FECHA").Texto = "";
    Operador().EsperaMensaje("Debe Ingresar una Fecha!!!", operador::vbOK, kTitulo);
    f.CampoValida(f.Indice("FECHA"));
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_TRUE(f.Ctl.Barra.Estado0B);
    // Checked from code, the refused field asks for the focus.
    EXPECT_EQ(puerto.Focos, FocoEn("FECHA"));
}

TEST_F(CamposPrueba, UnNumeroLeidoDeUnaVezBusca) {
    Documento();
    Valida("BTC", "RM000100000101R");
    EXPECT_EQ(Texto("BTC"), "RM");
    EXPECT_EQ(Texto("BSUCURSAL"), "0001");
    EXPECT_EQ(Texto("BNUMERO"), "00000101");
    EXPECT_EQ(Texto("BLETRA"), "R");
    EXPECT_TRUE(Fila(Remito(101)).Checked());
}

TEST_F(CamposPrueba, UnDepositoConElFiltroRecargaLaLista) {
    recepcion::DocumentoRecepcion& f = Documento();
    f.chkFiltraDep_Click(true);
    EXPECT_EQ(Numeros().size(), 7);
    Valida("IdDepositoOrigen", "3");
    EXPECT_EQ(Numeros(), (QStringList{Remito(105)}));
    EXPECT_EQ(f.Ctl.LblDescDeposito, "DEPOSITO ANEXO");
    EXPECT_TRUE(puerto.Focos.empty());
}

// The account and the deposit are looked up as the transfer looks up its supplier and deposits. A
// lookup the database refuses is told by the data layer and counts as not found: the field is
// refused and the description beside it emptied.
TEST_F(CamposPrueba, UnaLecturaQueFallaRechazaLaCuentaYElDeposito) {
    recepcion::DocumentoRecepcion& f = Documento();
    Ejecuta(QStringList{"DROP TABLE VT_CLIENTES", "DROP TABLE V_TA_DEPOSITO"});
    for (const auto& [campo, mensaje, lecturas] :
         {std::tuple{"Cuenta", "El cliente ingresado no existe!!!", 2},
          std::tuple{"IdDepositoOrigen", "El depósito ingresado no existe!!!", 1}}) {
        SCOPED_TRACE(campo);
        f.Ctl.lblProv = f.Ctl.LblDescDeposito = "antes";
        // By its code, and the account also by its optional code.
        for (int i = 0; i < lecturas; ++i)
            Operador().EsperaMensajeQueContiene("no es válido", operador::vbAbort);
        Operador().EsperaMensaje(QString::fromUtf8(mensaje), operador::vbOK, kTitulo);
        Valida(campo, "1");
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_TRUE(f.Estado.HuboError);
        EXPECT_EQ(Etiqueta(QString(campo) == "Cuenta" ? "lblProv" : "LblDescDeposito"), "...");
    }
}

// ---- the lookup

TEST_F(CamposPrueba, LaConsultaEscribeLoElegidoYCompruebaElCampo) {
    recepcion::DocumentoRecepcion& d = Documento();
    const struct {
        const char* campo;
        const char* lista;
        const char* elegido;  // empty: nothing picked
    } casos[] = {
        {"IdDepositoOrigen", "V_TA_DEPOSITO", "3"},
        {"Cuenta", "VT_CLIENTES", "1003"},
        // Nothing picked leaves what was typed, unchecked (as every window's header fields do).
        {"IdDepositoOrigen", "V_TA_DEPOSITO", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.elegido);
        puerto.Consultado.clear();
        puerto.Enters.clear();
        C(c.campo).Texto = "antes";
        d.Estado.TextoActivo = d.Indice(c.campo);
        puerto.Consultas.push_back(c.elegido);
        d.cmdConsultar();
        EXPECT_EQ(puerto.Consultado, QStringList{c.lista});
        const bool elegido = *c.elegido != 0;
        EXPECT_EQ(Texto(c.campo), elegido ? QString(c.elegido) : QStringLiteral("antes"));
        EXPECT_EQ(puerto.Enters, elegido ? std::vector<int16_t>{d.Indice(c.campo)} : std::vector<int16_t>{});
        EXPECT_FALSE(d.Estado.HuboError);
    }
    // What the checks of the picked values did.
    EXPECT_EQ(d.Ctl.LblDescDeposito, "DEPOSITO ANEXO");
    EXPECT_EQ(d.Ctl.lblProv, "SUCURSAL SUR");
    EXPECT_EQ(Numeros().size(), 8);
}

TEST_F(CamposPrueba, LaFechaSeEligeEnElSelectorQueRecuerdaLaUltima) {
    recepcion::DocumentoRecepcion& d = Documento();
    d.Estado.TextoActivo = d.Indice("FECHA");
    // Closed without a choice: the field stays as it was, unchecked.
    puerto.Fechas.push_back("");
    d.cmdConsultar();
    EXPECT_EQ(Texto("FECHA"), "10/12/2026");
    EXPECT_TRUE(puerto.Enters.empty());
    puerto.Fechas.push_back("15/11/2026");
    d.cmdConsultar();
    EXPECT_EQ(Texto("FECHA"), "15/11/2026");
    EXPECT_EQ(puerto.Enters, std::vector<int16_t>{d.Indice("FECHA")});
    // An empty date field opens on the date picked last; a field's own date on itself.
    d.Estado.TextoActivo = d.Indice("FECHADESDE");
    puerto.Fechas.push_back("");
    d.cmdConsultar();
    EXPECT_EQ(puerto.FechasMostradas, (QStringList{"10/12/2026", "10/12/2026", "15/11/2026"}));
}

TEST_F(CamposPrueba, SinListaOBloqueadoNoSeConsultaNada) {
    recepcion::DocumentoRecepcion& d = Documento();
    // The search's type names no list; the reception's number has none (an unexpected lookup fails
    // the test).
    for (const char* campo : {"BTC", "SUCURSAL", "NUMERO", "LETRA"}) {
        d.Estado.TextoActivo = d.Indice(campo);
        d.cmdConsultar();
    }
    // While the grids hold the list's notes the deposit is locked; so is the search's frame.
    d.cmdCargar_Click();
    Marca({101});
    ASSERT_TRUE(d.SSTab1_Click(1));
    ASSERT_FALSE(C("IdDepositoOrigen").Habilitado);
    d.Estado.TextoActivo = d.Indice("IdDepositoOrigen");
    d.cmdConsultar();
    EXPECT_TRUE(puerto.Consultado.isEmpty());
    EXPECT_TRUE(puerto.Enters.empty());
}

}  // namespace
