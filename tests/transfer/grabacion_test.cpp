// The transfer's save without its window: the stock movements per order, the differences of a
// continued trip, the status of the orders' lines, the trip with its link or the open trip closed,
// the numbers, the orders closed on request, all in one transaction; and the saves that fail.
#include "GrabacionTransferenciaPrueba.h"
#include "vouchers/GrillaArticulos.h"

namespace {

using namespace prueba;

class GrabacionDeTransferencia : public GrabacionTransferenciaPrueba {
  public:
    using GrabacionTransferenciaPrueba::AuxErr;
    using GrabacionTransferenciaPrueba::Cabecera;
    using GrabacionTransferenciaPrueba::Cuenta;
    using GrabacionTransferenciaPrueba::D;
    using GrabacionTransferenciaPrueba::EsperaConfirmacion;
    using GrabacionTransferenciaPrueba::EsperaDiferencias;
    using GrabacionTransferenciaPrueba::EsperaPendientes;
    using GrabacionTransferenciaPrueba::EsperaReporte;
    using GrabacionTransferenciaPrueba::Filas;
    using GrabacionTransferenciaPrueba::LeeFilas;
    using GrabacionTransferenciaPrueba::Operador;
    using GrabacionTransferenciaPrueba::Orden;
    using GrabacionTransferenciaPrueba::puerto;
    using GrabacionTransferenciaPrueba::Termina;
    using GrabacionTransferenciaPrueba::Transferencia;
    using GrabacionTransferenciaPrueba::Viaje;
    using GrabacionTransferenciaPrueba::ViajeAbierto;
};

TEST_F(GrabacionDeTransferencia, UnViajeNuevoConDosOrdenesEnUnaTransaccion) {
    Cabecera();
    Orden(kOC201, {Aceite("20")});
    Orden(kOC202, {Yogur("30")});
    const QString tr = Transferencia();
    const QString vj = Viaje();
    const int librosAntes = Cuenta("SELECT COUNT(*) FROM MV_APLICACION");
    EsperaConfirmacion();
    EsperaPendientes({kOC201}, operador::vbYes);
    EsperaReporte();
    D().ActualizarDatos();
    Termina();
    EXPECT_FALSE(D().Estado.HuboError);

    // One complement per order, in the order of the grid: out of the origin, into the destination.
    EXPECT_EQ(Filas(tr), QStringList({"1 1 100 -20", "1 3 100 20", "2 1 104 -30", "2 3 104 30"}));
    const auto viaje = LeeFilas(
        "SELECT LTRIM(TC), VEHICULO, LTRIM(CHOFER), NOMBRE_CHOFER, PRECINTO, OBSERVACIONES, "
        "TOTAL_IMPORTE, UNEGOCIO_DESTINO, FECHA_FINALIZACION FROM MV_VIAJES WHERE "
        "IDCOMPROBANTE = '" +
        vj + "'");
    ASSERT_EQ(viaje.size(), 1u);
    EXPECT_EQ(viaje[0][0].ToText(), "VJ");
    EXPECT_EQ(viaje[0][1].ToText(), "AB123CD");
    EXPECT_EQ(viaje[0][3].ToText(), "GOMEZ JUAN CARLOS");
    EXPECT_EQ(viaje[0][4].ToText(), "PR-0604");
    // 20 bottles at 100 and the 30 yoghurts at 150: each line's quantity times its unit amount.
    EXPECT_DOUBLE_EQ(viaje[0][6].ToDouble(), 2000 + 4500);
    EXPECT_EQ(viaje[0][7].ToText(), "   1");
    EXPECT_TRUE(viaje[0][8].IsNull());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
                     "' AND TCO_ORIGEN = '  VJ' AND IDCOMPROBANTE_ORIGEN = '" + vj + "'"),
              1);
    // The rows of a transfer that opened its trip do not carry it.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE IDVIAJE = '" + vj + "'"), 0);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION"), librosAntes + 1);
    // Both numbers recorded in their books.
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), tr.mid(4, 8).toInt() + 1);
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  VJ'"), vj.mid(4, 8).toInt() + 1);
    // Every line of both orders marked; the order left with pendings closed.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR = 'RECEPCIONADO|" + tr +
                     " TRANSFERENCIA'"),
              5);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM C_MV_CPTE WHERE CERRADA = 1"), 1);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM C_MV_CPTE WHERE CERRADA = 1 AND IDCOMPROBANTE = '" + kOC201 + "'"),
              1);
    EXPECT_EQ(AuxErr(), 0);
}

// Pendings of two orders, each listed once, in the order first met; closed only after two Yes.
void PendientesSinCerrar(GrabacionDeTransferencia& t, int primera, int segunda) {
    t.Cabecera();
    t.Orden(kOC201, {Aceite("20"), Linea("101", "VINO TINTO MALBEC 750 CC", "UN", "12", "0", "480", "2001")});
    t.Orden(kOC202, {Yogur("10")});
    t.EsperaConfirmacion();
    t.EsperaPendientes({kOC201, kOC202}, primera, segunda);
    t.EsperaReporte();
    t.D().ActualizarDatos();
    t.Termina();
    EXPECT_FALSE(t.D().Estado.HuboError);
    EXPECT_EQ(GrabacionDeTransferencia::Cuenta("SELECT COUNT(*) FROM C_MV_CPTE WHERE CERRADA = 1"), 0);
    EXPECT_EQ(GrabacionDeTransferencia::Filas(t.Transferencia()),
              QStringList({"1 1 100 -20", "1 3 100 20", "2 1 104 -10", "2 3 104 10"}));
}

TEST_F(GrabacionDeTransferencia, PendientesNoALaPrimeraPregunta) {
    PendientesSinCerrar(*this, operador::vbNo, operador::vbYes);
}

TEST_F(GrabacionDeTransferencia, PendientesNoALaSegundaPregunta) {
    PendientesSinCerrar(*this, operador::vbYes, operador::vbNo);
}

TEST_F(GrabacionDeTransferencia, UnViajeAbiertoConSusDiferenciasLoCierra) {
    ViajeAbierto();
    Orden(kOC203, {Aceite("6", "10")});
    const QString tr = Transferencia();
    const int viajes = Cuenta("SELECT COUNT(*) FROM MV_VIAJES");
    const int enlaces = Cuenta("SELECT COUNT(*) FROM MV_APLICACION");
    const int libroViajes = Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  VJ'");
    EsperaConfirmacion();
    EsperaDiferencias(kOC203, operador::vbYes);
    puerto.Diferencias.push_back({"2", "2"});
    EsperaReporte();
    D().ActualizarDatos();
    Termina();
    EXPECT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(puerto.OrigenesDiferencias, QStringList({"3 1"}));
    // The transfer, then what did not go sent to the differences deposit under the next complement.
    EXPECT_EQ(Filas(tr), QStringList({"1 3 100 -6", "1 1 100 6", "2 3 100 -4", "2 2 100 4"}));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
                     "' AND IDVIAJE = '" + kVJ602 + "'"),
              4);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
                     "' AND IdComplemento = 2 AND LTRIM(IdMotivoStock) = '2'"),
              2);
    EXPECT_FALSE(
        LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + kVJ602 + "'")[0][0]
            .IsNull());
    // No trip numbered, no link: the rows carry the trip.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES"), viajes);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION"), enlaces);
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  VJ'"), libroViajes);
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), tr.mid(4, 8).toInt() + 1);
}

// Differences not sent: no differences rows, and the trip stays open.
void DiferenciasNoEnviadas(GrabacionDeTransferencia& t, int respuesta,
                           const std::pair<QString, QString>& dialogo) {
    t.ViajeAbierto();
    t.Orden(kOC203, {Aceite("6", "10")});
    const QString tr = t.Transferencia();
    t.EsperaConfirmacion();
    t.EsperaDiferencias(kOC203, respuesta);
    if (respuesta == operador::vbYes) t.puerto.Diferencias.push_back(dialogo);
    t.EsperaReporte();
    t.D().ActualizarDatos();
    t.Termina();
    EXPECT_EQ(GrabacionDeTransferencia::Filas(tr), QStringList({"1 3 100 -6", "1 1 100 6"}));
    EXPECT_TRUE(GrabacionDeTransferencia::LeeFilas(
                    "SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + kVJ602 + "'")[0][0]
                    .IsNull());
}

TEST_F(GrabacionDeTransferencia, DiferenciasNoEnviadasConNo) {
    DiferenciasNoEnviadas(*this, operador::vbNo, {});
}

// The dialog closed without a deposit: as a No.
TEST_F(GrabacionDeTransferencia, DiferenciasNoEnviadasConElDialogoCerrado) {
    DiferenciasNoEnviadas(*this, operador::vbYes, {"", ""});
}

// The question where the differences go is asked over no progress board; whatever the answer,
// the board shows again for the rest of the walk, and is closed when the save ends.
void DiferenciasSinCartel(GrabacionDeTransferencia& t, int respuesta) {
    t.ViajeAbierto();
    t.Orden(kOC203, {Aceite("6", "10")});
    t.EsperaConfirmacion();
    t.Operador()
        .EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC203 +
                           ".\r\n¿Desea enviarlas a otro depósito?",
                       respuesta, "ATENCIÓN")
        .Haciendo([&t] { EXPECT_FALSE(t.puerto.CartelAbierto); });
    if (respuesta == operador::vbYes) t.puerto.Diferencias.push_back({"2", "2"});
    t.EsperaReporte();
    t.D().ActualizarDatos();
    t.Termina();
    EXPECT_FALSE(t.D().Estado.HuboError);
    EXPECT_EQ(t.puerto.Cartel.count("inicio Grabando TR 0"), 2) << t.puerto.Cartel.join(", ").toStdString();
    EXPECT_FALSE(t.puerto.CartelAbierto);
}

TEST_F(GrabacionDeTransferencia, LasDiferenciasEnviadasSePreguntanSinCartel) {
    DiferenciasSinCartel(*this, operador::vbYes);
}

TEST_F(GrabacionDeTransferencia, LasDiferenciasQueQuedanSePreguntanSinCartel) {
    DiferenciasSinCartel(*this, operador::vbNo);
}

TEST_F(GrabacionDeTransferencia, LosComplementosSiguenElOrdenDeLasLlamadasYLaPreguntaEsUna) {
    // The trip's transfer also took 5 of the oil of order 201 to the annex.
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, "
        "IdUnidad, Cantidad, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  TR', '" +
        kTR2 + "', 2, 2, '09/12/2026', '   3', '                      100', '  UN', 5, '2001', '  OC', '" +
        kOC201 + "')");
    ViajeAbierto();
    Orden(kOC203, {Aceite("7", "10")});
    Orden(kOC201, {Aceite("2", "5")});
    const QString tr = Transferencia();
    EsperaConfirmacion();
    EsperaDiferencias(kOC203, operador::vbYes);
    puerto.Diferencias.push_back({"2", "2"});
    EsperaReporte();
    D().ActualizarDatos();
    Termina();
    EXPECT_EQ(Filas(tr), QStringList({"1 3 100 -7", "1 1 100 7", "2 3 100 -3", "2 2 100 3", "3 3 100 -2",
                                      "3 1 100 2", "4 3 100 -3", "4 2 100 3"}));
}

TEST_F(GrabacionDeTransferencia, LaUnidadDeLaLineaPasaALaDeStockYLosTotalesDelViaje) {
    PoneCfg("UNIDADDEMEDIDA_KG", "KG");
    PoneCfg("UNIDADDEMEDIDA_BL", "UN");
    Cabecera();
    // Cheese bought by the unit and kept by the kilogram (4.5 kg a unit); oil has no kilograms.
    Orden(kOC202, {Linea("105", "QUESO CREMOSO HORMA", "UN", "10", "4", "17630", "2002")});
    Orden(kOC201, {Aceite("24")});
    EsperaConfirmacion();
    EsperaPendientes({kOC202}, operador::vbNo);
    EsperaReporte();
    D().ActualizarDatos();
    Termina();
    const auto filas = LeeFilas(
        "SELECT Cantidad, CantidadUD, LTRIM(IdUnidadBase) FROM V_MV_STOCK WHERE TC = '  TR' "
        "AND IdComprobante = '" +
        Transferencia() + "' AND LTRIM(IdArticulo) = '105' ORDER BY Id");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_DOUBLE_EQ(filas[1][0].ToDouble(), 4);
    EXPECT_DOUBLE_EQ(filas[1][1].ToDouble(), 18);
    EXPECT_EQ(filas[1][2].ToText(), "KG");
    const auto totales =
        LeeFilas("SELECT TOTAL_KILOS, TOTAL_BULTOS FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + Viaje() + "'");
    ASSERT_EQ(totales.size(), 1u);
    EXPECT_DOUBLE_EQ(totales[0][0].ToDouble(), 18);      // the oil has no equivalence to kilograms
    EXPECT_DOUBLE_EQ(totales[0][1].ToDouble(), 4 + 24);  // both are units already
}

TEST_F(GrabacionDeTransferencia, NoEsLaConfirmacionNoGrabaNada) {
    Cabecera();
    Orden(kOC201, {Aceite("24")});
    EsperaConfirmacion(operador::vbNo);
    D().ActualizarDatos();
    Termina();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_TRUE(Filas(Transferencia()).isEmpty());
    EXPECT_TRUE(puerto.Cartel.isEmpty());
}

// Nothing transferred: no trip, no link, no number, no error row; a failed save.
void NadaTransferido(GrabacionDeTransferencia& t) {
    const int viajes = GrabacionDeTransferencia::Cuenta("SELECT COUNT(*) FROM MV_VIAJES");
    const int libro =
        GrabacionDeTransferencia::Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  VJ'");
    t.EsperaConfirmacion();
    t.Operador().EsperaMensaje("No se detectaron movimientos.\r\nImposible generar el Informe de Recepción.",
                               operador::vbOK, "Aviso al Usuario");
    t.D().ActualizarDatos();
    t.Termina();
    EXPECT_TRUE(t.D().Estado.HuboError);
    EXPECT_EQ(GrabacionDeTransferencia::Cuenta("SELECT COUNT(*) FROM MV_VIAJES"), viajes);
    EXPECT_EQ(GrabacionDeTransferencia::Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  VJ'"),
              libro);
    EXPECT_EQ(GrabacionDeTransferencia::AuxErr(), 0);
}

TEST_F(GrabacionDeTransferencia, NadaTransferidoEnUnViajeNuevo) {
    Cabecera();
    Orden(kOC201, {Aceite("0", "0")});
    NadaTransferido(*this);
}

// On an open trip with nothing to send elsewhere, posting nothing closes the trip once it carries
// nothing any more (another program took its 10 oils out of the annex): no stock row, no number.
// While the trip still holds them (a line that proposed nothing of them), it stays open.
TEST_F(GrabacionDeTransferencia, NadaTransferidoEnUnViajeAbiertoLoCierra) {
    for (const bool vacio : {true, false}) {
        SCOPED_TRACE(vacio ? "nothing left on it" : "the 10 oils still on it");
        TearDown();
        SetUp();
        if (vacio)
            Ejecuta(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, Tc_Origen, IdComprobante_Origen, "
                "Anulado) VALUES ('  AJ', '000900000001R', 1, 1, '09/12/2026', '   3', '" +
                QString("100").rightJustified(25) + "', '  UN', -10, -10, '  UN', '  OC', '" + kOC203 +
                "', 0)");
        ViajeAbierto();
        Orden(kOC203, {Aceite("0", "0")});
        const QString tr = Transferencia();
        const int libro = Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'");
        EsperaConfirmacion();
        D().ActualizarDatos();
        Termina();
        EXPECT_FALSE(D().Estado.HuboError);
        EXPECT_TRUE(Filas(tr).isEmpty());
        EXPECT_EQ(
            LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + kVJ602 + "'")[0][0]
                .IsNull(),
            !vacio);
        EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), libro);
    }
}

// An open trip chosen and GRABAR pressed before its detail was opened: no order was walked, so
// nothing says the trip is done. The save fails with its message and the trip stays open.
TEST_F(GrabacionDeTransferencia, UnViajeAbiertoSinDetalleNoSeCierra) {
    ViajeAbierto();
    const int libro = Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'");
    EsperaConfirmacion();
    Operador().EsperaMensaje("No se detectaron movimientos.\r\nImposible generar el Informe de Recepción.",
                             operador::vbOK, "Aviso al Usuario");
    D().ActualizarDatos();
    Termina();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_TRUE(Filas(Transferencia()).isEmpty());
    EXPECT_TRUE(
        LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + kVJ602 + "'")[0][0]
            .IsNull());
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), libro);
}

TEST_F(GrabacionDeTransferencia, UnTextoQueNoEntraFallaLaGrabacionYNoDejaNada) {
    Cabecera();
    // Past the checks (which refuse it), the column's size still stops it.
    D().C("PRECINTO").Texto = QString(300, 'P');
    Orden(kOC201, {Aceite("24")});
    const int viajes = Cuenta("SELECT COUNT(*) FROM MV_VIAJES");
    const int enlaces = Cuenta("SELECT COUNT(*) FROM MV_APLICACION");
    const int libro = Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'");
    EsperaConfirmacion();
    Operador().EsperaMensajeQueContiene("admite 250 caracteres", operador::vbOK, "Aviso al operador");
    D().ActualizarDatos();
    Termina();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_FALSE(D().Estado.NumeroDuplicado);
    EXPECT_TRUE(Filas(Transferencia()).isEmpty());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES"), viajes);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION"), enlaces);
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), libro);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR LIKE 'RECEPCIONADO%'"), 0);
    // Exactly one error row, with the whole batch.
    const auto aux = LeeFilas("SELECT SQL, Error FROM AUX_ERR");
    ASSERT_EQ(aux.size(), 1u);
    EXPECT_TRUE(aux[0][0].ToText().startsWith("BEGIN TRANSACTION "));
    EXPECT_TRUE(aux[0][0].ToText().contains("INSERT INTO MV_Viajes"));
    EXPECT_EQ(aux[0][1].ToText().toInt(), 8152);
}

// Goods another workstation moved after this grid was loaded: the save moves nothing and names the
// order and the article it no longer covers, on a new trip and on an open one.
struct MercaderiaMovida {
    const char* nombre;
    bool viajeAbierto;
    std::vector<std::pair<QString, LineaGrilla>> ordenes;  // one line each
    // The other workstation's transfer row out of a deposit: deposit, article, quantity, order.
    QString deposito, articulo, cantidad, orden;
    QString mensaje;
};

class MercaderiaQueOtraEstacionMovio : public GrabacionTransferenciaPrueba,
                                       public ::testing::WithParamInterface<MercaderiaMovida> {};

TEST_P(MercaderiaQueOtraEstacionMovio, NoSeMueveDosVecesYSeNombraElArticulo) {
    const MercaderiaMovida& c = GetParam();
    if (c.viajeAbierto)
        ViajeAbierto();
    else
        Cabecera();
    for (const auto& [orden, linea] : c.ordenes) Orden(orden, {linea});
    const QString tr = Transferencia();
    const int filasTR = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR'");
    Ejecuta(QString("INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                    "IdArticulo, IdUnidad, Cantidad, Tc_Origen, IdComprobante_Origen) VALUES ('  TR', "
                    "'000100000009X', 1, 1, '10/12/2026', '%1', '%2', '  UN', %3, '  OC', '%4')")
                .arg(c.deposito.rightJustified(4), c.articulo.rightJustified(25), c.cantidad, c.orden));
    EsperaConfirmacion();
    Operador().EsperaMensajeQueContiene(c.mensaje, operador::vbOK, "Aviso al operador");
    D().ActualizarDatos();
    Termina();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_TRUE(Filas(tr).isEmpty());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR'"), filasTR + 1);
    EXPECT_EQ(AuxErr(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MercaderiaQueOtraEstacionMovio,
    ::testing::Values(
        MercaderiaMovida{
            "LaUnicaOrden",
            false,
            {{kOC201, Aceite("24")}},
            "1",
            "100",
            "-10",
            kOC201,
            "La Orden de Compra 000100000201X ya no tiene disponible en el depósito la cantidad a "
            "transferir del artículo 100 - ACEITE DE GIRASOL 1.5 L (24)"},
        MercaderiaMovida{
            "LaSegundaOrden",
            false,
            {{kOC201, Aceite("24")},
             {kOC204, Linea("110", "GASEOSA COLA 2.25 L", "UN", "7", "7", "600", "2002")}},
            "1",
            "110",
            "-3",
            kOC204,
            "La Orden de Compra 000100000204X ya no tiene disponible en el depósito la cantidad a "
            "transferir del artículo 110 - GASEOSA COLA 2.25 L (7)"},
        MercaderiaMovida{
            "UnViajeAbierto",
            true,
            {{kOC203, Aceite("10", "10")}},
            "3",
            "100",
            "-5",
            kOC203,
            "La Orden de Compra 000200000203A ya no tiene disponible en el depósito la cantidad a "
            "transferir del artículo 100 - ACEITE DE GIRASOL 1.5 L (10)"}),
    [](const ::testing::TestParamInfo<MercaderiaMovida>& i) { return std::string(i.param.nombre); });

// An order of more lines than one check reads: the article another workstation moved near its end
// is still found, and named.
TEST_F(GrabacionDeTransferencia, UnaOrdenLargaSeCompruebaEntera) {
    constexpr int kLineas = 230;
    AgregaArticulos(kLineas);
    const QString oc = AgregaOrden(700, kLineas);
    Cabecera();
    std::vector<LineaGrilla> lineas;
    for (int l = 1; l <= kLineas; ++l)
        lineas.push_back(
            Linea(QString::number(9000 + l), QString("LINEA %1").arg(l), "UN", "10", "10", "100", "2001"));
    Orden(oc, lineas);
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
        "IdArticulo, IdUnidad, Cantidad, Tc_Origen, IdComprobante_Origen) VALUES ('  TR', '000100000009X', "
        "1, "
        "1, '10/12/2026', '   1', '                     9225', '  UN', -1, '  OC', '" +
        oc + "')");
    EsperaConfirmacion();
    Operador().EsperaMensajeQueContiene("La Orden de Compra " + oc +
                                            " ya no tiene disponible en el depósito la cantidad a transferir "
                                            "del artículo 9225 - LINEA 225 (10)",
                                        operador::vbOK, "Aviso al operador");
    D().ActualizarDatos();
    Termina();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_TRUE(Filas(Transferencia()).isEmpty());
}

// Another workstation takes each number this one proposes, every time just before the save runs:
// five attempts, each renumbered, then the operator is told once; nothing of the transfer is
// written and what the operator loaded stays on the window for another try.
TEST_F(GrabacionDeTransferencia, UnNumeroTomadoEnCadaIntentoSeAbandonaAlQuinto) {
    Cabecera();
    Orden(kOC201, {Aceite("24")});
    const QString vj = Viaje();
    const int primero = Transferencia().mid(4, 8).toInt();
    const int viajes = Cuenta("SELECT COUNT(*) FROM MV_VIAJES");
    const int enlaces = Cuenta("SELECT COUNT(*) FROM MV_APLICACION");
    const int controles = Cuenta("SELECT COUNT(*) FROM V_MV_CTROL_CPTE");
    const int libroViaje = Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  VJ'");
    QStringList propuestos;
    for (int i = 0; i < 5; ++i) {
        Operador()
            .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR (Transferencia Entre Depósitos): ",
                                      operador::vbYes, "ATENCIÓN")
            .Haciendo([&] {
                // The other workstation's save: the control row of the number and its book moved past.
                const QString numero = Transferencia().mid(4, 8);
                propuestos << Transferencia();
                Ejecuta(
                    {"INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('  TR', '0001', '" +
                         numero + "', 'X')",
                     "UPDATE V_TA_CPTE SET X_ULTIMO_NRO = " + QString::number(numero.toInt() + 1) +
                         " WHERE CODIGO = '  TR'"});
            });
    }
    Operador().EsperaMensaje(
        "Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!", operador::vbOK,
        "Atención");
    D().Pendrix1_click("GRABAR");
    Termina();

    // Each attempt renumbered to the number the other workstation had just moved its book to.
    ASSERT_EQ(propuestos.size(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(propuestos[i].mid(4, 8).toInt(), primero + i) << i;
    EXPECT_EQ(AuxErr(), 5);
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_FALSE(D().Estado.Grabando);
    for (const QString& tr : propuestos) EXPECT_TRUE(Filas(tr).isEmpty()) << tr.toStdString();
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante_Origen = '" +
                     kOC201 + "'"),
              0);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES"), viajes);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION"), enlaces);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR LIKE 'RECEPCIONADO%'"), 0);
    // Only the other workstation's numbers are used: its control rows and its book's moves.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CTROL_CPTE"), controles + 5);
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), primero + 5);
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  VJ'"), libroViaje);
    // The operator's work stays: the header, the trip's number and the grid as loaded.
    EXPECT_EQ(Viaje(), vj);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "1");
    EXPECT_EQ(Texto("PRECINTO"), "PR-0604");
    EXPECT_EQ(Texto("OBSERVACIONES"), "SALE A LAS 8");
    EXPECT_EQ(D().MSFlexGrid1.Rows(), 3);
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(2, GrillaDetalleTransferencia::Cantidad), "24");
}

}  // namespace
