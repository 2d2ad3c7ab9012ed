// The checks of the transfer's header and trip fields, their lookups, and how the window's fields
// behave around them, on the demo data.
#include "TransferenciaPrueba.h"
#include "dialogs/CamposCabecera.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/Pendrix.h"
#include "session/ModGlobal.h"

#include <QLabel>
#include <QTabBar>
#include <QTreeView>

namespace {

using prueba::TransferenciaPrueba;

class CamposPrueba : public TransferenciaPrueba {};

struct CasoCampo {
    const char* campo;
    const char* valor;
    const char* mensaje;    // "" accepted
    const char* queda;      // the field's text afterwards (nullptr: as typed)
    const char* otro;       // another field or label ...
    const char* otroValor;  // ... and what it shows afterwards
};

QString Otro(transferencia::DocumentoTransferencia& d, const QString& nombre) {
    if (nombre == "LblDescDeposito") return d.Ctl.LblDescDeposito;
    if (nombre == "lblDescDepDestino") return d.Ctl.lblDescDepDestino;
    if (nombre == "LblDescVehiculo") return d.Ctl.LblDescVehiculo;
    return d.C(nombre).Texto;
}

TEST_F(CamposPrueba, CadaCampoSeCompruebaPorSuRegla) {
    transferencia::DocumentoTransferencia& d = Documento();
    const CasoCampo casos[] = {
        {"UnegocioDestino", "", "", nullptr, nullptr, nullptr},
        {"UnegocioDestino", "2", "", nullptr, nullptr, nullptr},
        {"UnegocioDestino", "9", "La unidad de negocio destino informada es inexistente.", nullptr, nullptr,
         nullptr},
        {"SUCURSAL", "12", "", "0012", nullptr, nullptr},
        {"SUCURSAL_REP", " 7 ", "", "0007", nullptr, nullptr},
        {"NUMERO", "345", "", "00000345", nullptr, nullptr},
        {"NUMERO_REP", "abc", "", "abc", nullptr, nullptr},
        {"FECHA", "", "Debe Ingresar una Fecha!!!", nullptr, nullptr, nullptr},
        {"FECHA", "31/02/2021", "Debe Ingresar un Formato de Fecha Válido!!!", nullptr, nullptr, nullptr},
        {"Fecha_REP", "", "Debe Ingresar una Fecha!!!", nullptr, nullptr, nullptr},
        {"Fecha_REP", "28/02/2021", "", nullptr, nullptr, nullptr},
        {"IdDepositoOrigen", "", "Debe ingresar un depósito origen!!!", nullptr, nullptr, nullptr},
        {"IdDepositoOrigen", "9", "El depósito ingresado no existe!!!", nullptr, "LblDescDeposito", "..."},
        {"IdDepositoOrigen", "1", "", nullptr, "LblDescDeposito", "DEPOSITO CENTRAL"},
        {"IdDepositoDestino", "", "Debe ingresar un depósito destino!!!", nullptr, nullptr, nullptr},
        {"IdDepositoDestino", "'", "El depósito ingresado no existe!!!", nullptr, "lblDescDepDestino", "..."},
        {"IdDepositoDestino", "3", "", nullptr, "lblDescDepDestino", "DEPOSITO ANEXO"},
        {"CHOFER", "", "Debe ingresar un Chofer", nullptr, "NOMBRE_CHOFER", ""},
        {"CHOFER", "1", "", nullptr, "NOMBRE_CHOFER", "GOMEZ JUAN CARLOS"},
        {"CHOFER", "9'", "El chofer ingresado es inexistente.", nullptr, "NOMBRE_CHOFER", ""},
        {"VEHICULO", "", "Debe ingresar un Vehículo", nullptr, "LblDescVehiculo", "..."},
        {"VEHICULO", "AB123CD", "", nullptr, "LblDescVehiculo", "CAMION CON ACOPLADO"},
        {"VEHICULO", "ZZ999ZZ", "El vehículo ingresado es inexistente.", nullptr, "LblDescVehiculo", "..."},
        {"NOMBRE_CHOFER", " ", "Debe ingresar un nombre de Chofer", nullptr, nullptr, nullptr},
        {"NOMBRE_CHOFER", "OTRO", "", nullptr, nullptr, nullptr},
        {"PRECINTO", "", "", nullptr, nullptr, nullptr},
        {"OBSERVACIONES", "", "", nullptr, nullptr, nullptr},
    };
    for (const CasoCampo& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + "=" + c.valor);
        puerto.Focos.clear();
        const int16_t indice = d.Indice(c.campo);
        // Something else there before, so that a rule that fills it is seen doing so.
        d.C("NOMBRE_CHOFER").Texto = "antes";
        d.Ctl.LblDescDeposito = d.Ctl.lblDescDepDestino = d.Ctl.LblDescVehiculo = "antes";
        d.C(c.campo).Texto = c.valor;
        if (*c.mensaje) Operador().EsperaMensaje(c.mensaje, operador::vbOK, "Aviso al operador...");
        d.CampoValida(indice);
        EXPECT_EQ(d.Estado.HuboError, *c.mensaje != 0);
        // A refused field gets the focus back.
        EXPECT_EQ(puerto.Focos, *c.mensaje ? std::vector<int16_t>{indice} : std::vector<int16_t>{});
        EXPECT_EQ(Texto(c.campo), c.queda ? c.queda : c.valor);
        if (c.otro) {
            EXPECT_EQ(Otro(d, c.otro), c.otroValor);
        }
    }
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_ERR"), 0);
}

TEST_F(CamposPrueba, ElProveedorFiltraLaListaYFechaLaTransferencia) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.C("IdDepositoOrigen").Texto = "1";
    d.C("FECHA").Texto = "01/01/2026";

    // Blank: accepted, nothing else happens.
    Valida("Cuenta", "");
    EXPECT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(d.Ctl.lblProv, "...");
    EXPECT_EQ(Texto("FECHA"), "01/01/2026");
    EXPECT_EQ(d.LvwOC.Filas(), 0);

    // By its alternative code: the field shows the code, the label the name, today's date, the
    // list its orders.
    Valida("Cuenta", "litoral");
    EXPECT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(Texto("Cuenta"), "2001");
    EXPECT_EQ(d.Ctl.lblProv, "DISTRIBUIDORA DEL LITORAL");
    EXPECT_EQ(Texto("FECHA"), "10/12/2026");
    EXPECT_EQ(Numeros(), (QStringList{prueba::kOC201, prueba::kOC206}));

    Operador().EsperaMensaje("El proveedor ingresado no existe!!!", operador::vbOK, "Aviso al operador...");
    Valida("Cuenta", "9999");
    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_EQ(d.Ctl.lblProv, "...");

    // While saving: checked, but neither the date nor the list the save works on change.
    d.DetalleOn(false);
    d.C("FECHA").Texto = "01/01/2026";
    d.Estado.Grabando = true;
    Valida("Cuenta", "2002");
    EXPECT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(d.Ctl.lblProv, "LACTEOS PAMPA");
    EXPECT_EQ(Texto("FECHA"), "01/01/2026");
    EXPECT_EQ(Numeros(), (QStringList{prueba::kOC201, prueba::kOC206}));
}

TEST_F(CamposPrueba, ElDepositoOrigenVaciaLaListaYAvisaSiIgualaAlDestino) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    ASSERT_EQ(d.LvwOC.Filas(), 4);
    d.C("IdDepositoDestino").Texto = "1";
    const QString aviso = "Los depósitos Origen y Destino deberian ser diferentes.";

    // Equal deposits: a notice only; the field is accepted and, saving, the list stays.
    d.Estado.Grabando = true;
    Operador().EsperaMensaje(aviso, operador::vbOK, "Atención");
    Valida("IdDepositoOrigen", " 1");
    EXPECT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(d.LvwOC.Filas(), 4);
    d.Estado.Grabando = false;

    // Viewing: the list stays too.
    d.Estado.Visualizando = true;
    Operador().EsperaMensaje(aviso, operador::vbOK, "Atención");
    Valida("IdDepositoOrigen", "1");
    EXPECT_EQ(d.LvwOC.Filas(), 4);
    d.Estado.Visualizando = false;

    // Otherwise the list of the new origin starts empty.
    Valida("IdDepositoOrigen", "3");
    EXPECT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(d.LvwOC.Filas(), 0);
    EXPECT_EQ(d.LvwOC.columnCount(), 9);

    // The destination gives the same notice and leaves the list alone.
    Lista("3");
    Operador().EsperaMensaje(aviso, operador::vbOK, "Atención");
    Valida("IdDepositoDestino", "3");
    EXPECT_EQ(d.LvwOC.Filas(), 2);
}

TEST_F(CamposPrueba, ElNumeroDeLaTransferenciaSeCompruebaContraSuTalonario) {
    transferencia::DocumentoTransferencia& d = Documento();
    // A free number of the book: accepted.
    Valida("LETRA", "X");
    EXPECT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(d.Estado.IdComprobanteActual, "000100000003X");

    // A point of sale the book does not have.
    d.C("SUCURSAL").Texto = "0005";
    Operador().EsperaMensaje(
        "El punto de venta informado no corresponde con la configuración del comprobante ingresado.\r\n"
        "Verifique las Tablas de Comprobantes",
        operador::vbOK, "Aviso al operador...");
    Valida("LETRA", "X");
    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_EQ(d.Estado.IdComprobanteActual, "000500000003X");

    // A number no book of the point of sale holds: the numbering's own reason.
    Ejecuta("UPDATE V_TA_CPTE SET X_NRO_HASTA = 10 WHERE CODIGO = '  TR'");
    d.C("SUCURSAL").Texto = "0001";
    d.C("NUMERO").Texto = "00000011";
    Operador().EsperaMensaje("Debe configurar la numeracióN de Comprobantes", operador::vbOK,
                             "Aviso al operador...");
    Valida("LETRA", "X");
    EXPECT_TRUE(d.Estado.HuboError);
}

TEST_F(CamposPrueba, UnaComprobacionAbandonadaPorUnErrorNoAceptaElCampo) {
    transferencia::DocumentoTransferencia& d = Documento();
    // The book's expiry cannot be compared with a date that is none: a run-time error of the check.
    Ejecuta("UPDATE V_TA_CPTE SET VenceX = '31/12/2027' WHERE CODIGO = '  TR'");
    d.C("FECHA").Texto = "sin fecha";
    Operador().EsperaMensajeQueContiene("No coinciden los tipos", operador::vbAbort);
    Valida("LETRA", "X");
    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_TRUE(puerto.Focos.empty());
}

TEST_F(CamposPrueba, ElNumeroDelViajeNoPuedeSerUnoYaGrabado) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.C("SUCURSAL_REP").Texto = "0001";
    d.C("NUMERO_REP").Texto = "00000601";
    Operador().EsperaMensaje("Comprobante ya ingresado!!!", operador::vbOK, "Aviso al operador...");
    Valida("LETRA_REP", "X");
    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_EQ(d.Estado.IdComprobanteActual, "000100000003X");
    // On a trip being continued the number is the trip's own.
    d.Ctl.CmbLista << QStringLiteral("VJ-000100000601X (1)");
    d.Ctl.CmbListaIndice = d.Ctl.CmbLista.size() - 1;
    Valida("LETRA_REP", "X");
    EXPECT_FALSE(d.Estado.HuboError);
    // A free one.
    d.Ctl.CmbListaIndice = 0;
    d.C("NUMERO_REP").Texto = "00000603";
    Valida("LETRA_REP", "X");
    EXPECT_FALSE(d.Estado.HuboError);
}

TEST_F(CamposPrueba, UnRechazoAlGrabarDejaGrabarOtraVez) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.Estado.Grabando = true;
    d.Ctl.Barra.Estado0B = false;
    Operador().EsperaMensaje("Debe ingresar un Chofer", operador::vbOK, "Aviso al operador...");
    Valida("CHOFER", "");
    EXPECT_TRUE(d.Ctl.Barra.Estado0B);
    // A field that takes no input is not given the focus.
    d.C("CHOFER").Habilitado = false;
    puerto.Focos.clear();
    Operador().EsperaMensaje("Debe ingresar un Chofer", operador::vbOK, "Aviso al operador...");
    Valida("CHOFER", "");
    EXPECT_TRUE(puerto.Focos.empty());
}

// ---- the lookup

TEST_F(CamposPrueba, LaConsultaEscribeLoElegidoYCompruebaElCampo) {
    transferencia::DocumentoTransferencia& d = Documento();
    struct Caso {
        const char* campo;
        const char* lista;
        const char* elegido;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"IdDepositoOrigen", "V_TA_DEPOSITO", "3", ""},
        {"IdDepositoDestino", "V_TA_DEPOSITO", "1", ""},
        {"Cuenta", "VT_PROVEEDORES", "2002", ""},
        {"CHOFER", "MA_CHOFERES", "2", ""},
        {"VEHICULO", "MA_VEHICULOS", "AC456EF", ""},
        {"UnegocioDestino", "V_TA_UNIDADNEGOCIO", "3", ""},
        // Nothing picked leaves what was typed, unchecked (as every window's header fields do).
        {"CHOFER", "MA_CHOFERES", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        puerto.Consultado.clear();
        puerto.Enters.clear();
        d.C(c.campo).Texto = "antes";
        d.Estado.TextoActivo = d.Indice(c.campo);
        puerto.Consultas.push_back(c.elegido);
        if (*c.mensaje) Operador().EsperaMensaje(c.mensaje, operador::vbOK, "Aviso al operador...");
        d.cmdConsultar();
        EXPECT_EQ(puerto.Consultado, QStringList{c.lista});
        const bool elegido = *c.elegido != 0;
        EXPECT_EQ(Texto(c.campo), elegido ? QString(c.elegido) : QStringLiteral("antes"));
        EXPECT_EQ(puerto.Enters, elegido ? std::vector<int16_t>{d.Indice(c.campo)} : std::vector<int16_t>{});
        EXPECT_EQ(d.Estado.HuboError, *c.mensaje != 0);
    }
}

TEST_F(CamposPrueba, LaConsultaDeOrdenesPartePuntoDeVentaNumeroYLetra) {
    transferencia::DocumentoTransferencia& d = Documento();
    // The configured limit is read as a number before it goes into the statement.
    const struct {
        const char* top;
        const char* limite;
    } limites[] = {
        {"50", "TOP 50 "}, {"5; DELETE FROM C_MV_CPTE", "TOP 5 "}, {"abc", "TOP 1000 "}, {"0", "TOP 1000 "}};
    for (const auto& l : limites) {
        SCOPED_TRACE(l.top);
        gTopDefault = l.top;
        puerto.Consultado.clear();
        d.Estado.TextoActivo = transferencia::campo::NRO;
        puerto.Consultas.push_back(l.top == std::string("50") ? prueba::kOC203 : QString());
        d.cmdConsultar();
        ASSERT_EQ(puerto.Consultado.size(), 1);
        EXPECT_TRUE(puerto.Consultado[0].startsWith(QString("SELECT ") + l.limite))
            << puerto.Consultado[0].toStdString();
    }
    EXPECT_EQ(Texto("SUC") + "|" + Texto("NRO") + "|" + Texto("LTR"), "0002|00000203|A");
    // The statement lists the orders on file, the highest number first.
    const prueba::Filas filas = LeeFilas(puerto.Consultado[0]);
    ASSERT_EQ(filas.size(), 7u);
    EXPECT_EQ(filas[0][2].ToText(), "999000000001X");
    EXPECT_EQ(filas[1][2].ToText(), prueba::kOC203);
}

TEST_F(CamposPrueba, LaFechaSeEligeConElSelectorYSinElegirNadaQuedaComoEstaba) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.Estado.TextoActivo = transferencia::campo::Fecha_REP;
    puerto.Fechas.push_back("");
    d.cmdConsultar();
    EXPECT_EQ(Texto("Fecha_REP"), "10/12/2026");
    EXPECT_TRUE(puerto.Enters.empty());
    puerto.Fechas.push_back("05/12/2026");
    d.cmdConsultar();
    EXPECT_EQ(Texto("Fecha_REP"), "05/12/2026");
    EXPECT_EQ(puerto.Enters, std::vector<int16_t>{transferencia::campo::Fecha_REP});
}

TEST_F(CamposPrueba, SinListaOBloqueadoNoSeConsultaNada) {
    transferencia::DocumentoTransferencia& d = Documento();
    // A field without a tag; a locked one; one in a locked frame.
    d.Estado.TextoActivo = transferencia::campo::PRECINTO;
    d.cmdConsultar();
    d.C("CHOFER").Habilitado = false;
    d.Estado.TextoActivo = transferencia::campo::CHOFER;
    d.cmdConsultar();
    d.Ctl.FrmEncHabilitado = false;
    d.Estado.TextoActivo = transferencia::campo::IdDepositoDestino;
    d.cmdConsultar();
    EXPECT_TRUE(puerto.Consultado.isEmpty());
    EXPECT_TRUE(puerto.Enters.empty());
}

// ---- the window's fields

TEST_F(CamposPrueba, LaPestanaDelEncabezadoSigueAlFoco) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    controles::TextBox& cuenta = f.TxtFields(transferencia::campo::Cuenta);
    controles::TextBox& unidad = f.TxtFields(transferencia::campo::UnegocioDestino);
    unidad.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &unidad);
    // Enter in the last header field goes on to the trip (its number taken by its book, to its
    // date): the trip's tab comes to the front.
    QTest::keyClick(&unidad, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &f.TxtFields(transferencia::campo::Fecha_REP));
    EXPECT_EQ(f.SSTab2->currentIndex(), 1);
    prueba::GuardaCaptura(f, "transferencia_reparto");
    // Into the driver, then back into the supplier: the driver left blank is refused on the way,
    // but the focus goes on, and the header's tab comes back.
    f.TxtFields(transferencia::campo::CHOFER).setFocus();
    Operador().EsperaMensaje("Debe ingresar un Chofer", operador::vbOK, "Aviso al operador...");
    cuenta.setFocus();
    EXPECT_EQ(QApplication::focusWidget(), &cuenta);
    EXPECT_EQ(f.SSTab2->currentIndex(), 0);
    // Choosing the trip's tab puts the focus on its first field it can.
    f.SSTab2->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), &cuenta);  // the trip's number cannot be typed
}

TEST_F(CamposPrueba, AlSalirElNumeroTomaSuAnchoYLaLetraSuMayuscula) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    controles::TextBox& numero = f.TxtFields(transferencia::campo::NUMERO);
    controles::TextBox& letra = f.TxtFields(transferencia::campo::LETRA);
    numero.setFocus();
    numero.SetText("42");
    letra.setFocus();
    EXPECT_EQ(numero.Text(), "00000042");
    EXPECT_EQ(Texto("NUMERO"), "00000042");
    // The letter's check runs on leaving it: a lower-case letter shows in capitals.
    letra.SetText("x");
    f.TxtFields(transferencia::campo::FECHA).setFocus();
    EXPECT_EQ(letra.Text(), "X");
    EXPECT_FALSE(f.Documento().Estado.HuboError);
}

TEST_F(CamposPrueba, ElBotonDerechoConsultaElCampo) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    puerto.Consultas.clear();
    // The window is its own port: a lookup would open the lookup list, which the scripted
    // operator refuses unannounced; a field without a tag opens nothing and checks nothing.
    controles::TextBox& precinto = f.TxtFields(transferencia::campo::PRECINTO);
    f.Documento().Ctl.SSTab2 = 1;
    f.Documento().Cambio();
    QTest::mouseClick(&precinto, Qt::RightButton);
    EXPECT_EQ(f.Documento().Estado.TextoActivo, transferencia::campo::PRECINTO);
    EXPECT_FALSE(f.Documento().Estado.HuboError);
}

// A field that gets the focus shows its value on the focus colour, all of it selected (what is
// typed replaces it) and readable, also once the window has restated its fields; typed on, its
// text is black on that colour.
TEST_F(CamposPrueba, ElCampoConElFocoMuestraSuValorSeleccionado) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    const QColor cian = *controles::ColorQt(campos::kColorConFoco);
    d.C("IdDepositoOrigen").Texto = "3";
    d.C("IdDepositoDestino").Texto = "1";
    d.Cambio();
    for (const char* campo : {"IdDepositoOrigen", "IdDepositoDestino", "FECHA"}) {
        SCOPED_TRACE(campo);
        controles::TextBox& c = f.TxtFields(d.Indice(campo));
        c.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &c);
        d.Cambio();
        prueba::CompruebaValorALaVista(c, cian,
                                       QString(campo) == "IdDepositoOrigen"
                                           ? QStringLiteral("transferencia_campo_con_foco")
                                           : QString());
    }
}

// The focus that leaves a field while the window is inactive (the progress board over it during a
// load or a save) reaches the field as no event: once the window is back, the field shows its value
// without the focus colour, and only the field with the focus wears it.
TEST_F(CamposPrueba, ElCampoQueElFocoDejaConLaVentanaInactivaPierdeSuColor) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    const QColor cian = *controles::ColorQt(campos::kColorConFoco);
    controles::TextBox& origen = f.TxtFields(transferencia::campo::IdDepositoOrigen);
    const struct {
        const char* nombre;
        std::function<void()> accion;
    } casos[] = {
        {"a_otro_campo", [&] { f.EnfocaCampo(transferencia::campo::IdDepositoDestino); }},
        // As continuing a trip locks the origin: Qt moves the focus on.
        {"campo_bloqueado",
         [&] {
             d.C("IdDepositoOrigen").Habilitado = false;
             d.Cambio();
         }},
        {"a_la_lista", [&] { f.LvwOC->setFocus(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        d.C("IdDepositoOrigen").Habilitado = true;
        d.C("IdDepositoOrigen").Texto = "3";
        d.C("IdDepositoDestino").Texto = "1";
        d.Cambio();
        origen.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &origen);
        ASSERT_GT(prueba::MiraCaja(origen, cian).Fondo, 0);
        {
            QWidget encima;
            encima.show();
            encima.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&encima));
            c.accion();
            ASSERT_NE(f.focusWidget(), &origen);
        }
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const prueba::VistaCaja dejado = prueba::MiraCaja(origen, cian);
        EXPECT_EQ(dejado.Fondo, 0);
        if (origen.isEnabled()) {
            EXPECT_GE(dejado.ColumnasNegras, 3);
        }
        for (auto [i, caja] : f.TxtFields.Elementos()) {
            EXPECT_EQ(prueba::MiraCaja(*caja, cian).Fondo > 0, caja == QApplication::focusWidget())
                << caja->DataField().toStdString();
        }
        // The box the window came back to was entered: its whole value selected, and readable.
        if (auto* foco = qobject_cast<controles::TextBox*>(QApplication::focusWidget())) {
            EXPECT_EQ(foco->SelText(), foco->Text());
            EXPECT_GE(prueba::MiraCaja(*foco, cian).ColumnasSeleccionadas, 3);
        }
        prueba::GuardaCaptura(f, QStringLiteral("transferencia_foco_dejado_%1").arg(c.nombre));
    }
}

}  // namespace
