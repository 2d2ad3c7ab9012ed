// BORRAR: a stored transfer annulled with what its posting wrote about its trip, on the demo's
// transfers: 0001-00000001-X opened the finished trip 601, 0001-00000002-X the open trip 602.
#include "TransferenciaPrueba.h"
#include "outside/platform/RuntimeError.h"

namespace {

using namespace prueba;

const QString kPregunta = "¿Desea dar de baja este comprobante?";
const QString kAviso = "KT - Aviso al Usuario";

class AnulacionPrueba : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        Documento();
    }
    // The stored transfer on view, as typing its number and answering Yes leaves it.
    void Muestra(const QString& transferencia) {
        D().Estado.IdComprobanteActual = transferencia;
        D().CargarEncabezadoGrabado();
    }
    // The trip chosen in the combo (offered there, as a trip removed since the list was filled
    // still is) and loaded.
    void EligeViaje(const QString& viaje) {
        if (Item(viaje) < 0) D().Ctl.CmbLista << "VJ-" + viaje + " (1)";
        D().CmbLista_Click(Item(viaje));
    }
    int Item(const QString& viaje) {
        for (int i = 0; i < D().Ctl.CmbLista.size(); ++i)
            if (D().Ctl.CmbLista[i].mid(3, 13) == viaje) return i;
        return -1;
    }
    // An open trip of business unit 2 carrying transfer 0001-00000010-X, which opened it.
    static void ViajeDeOtraUnidad() { AgregaViaje(kVJ610, "2", kTR10, kOC204, "110", 2); }
    static inline const QString kVJ610 = QStringLiteral("000100000610X");
    static inline const QString kTR10 = QStringLiteral("000100000010X");
    // A later transfer that joined trip `viaje`, made by the business unit `autora` (none when
    // empty).
    static void Entrega(const QString& transferencia, const QString& viaje,
                        const QString& autora = QStringLiteral("1")) {
        Ejecuta(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, IdUnidad, Cantidad, Tc_Origen, IdComprobante_Origen, IDVIAJE, UNEGOCIO) VALUES "
            "('  TR', '" +
            transferencia +
            "', 1, 1, '10/12/2026', '   3', '                      100', '  UN', -1, '  OC', '" + kOC203 +
            "', '" + viaje + "', " +
            (autora.isEmpty() ? QStringLiteral("NULL") : "'" + autora.rightJustified(4) + "'") + ")");
    }
    void Anula(const QString& mensaje, const QString& titulo = kAviso) {
        Operador().EsperaMensaje(kPregunta, operador::vbYes, "ATENCION");
        Operador().EsperaMensaje(mensaje, operador::vbOK, titulo);
        D().Pendrix1_click("borrar");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    static int Filas(const QString& transferencia) {
        return Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IDCOMPROBANTE = '" +
                      transferencia + "'");
    }
    static int Viajes(const QString& viaje) {
        return Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'");
    }
    static int Enlaces(const QString& viaje) {
        return Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '" + viaje + "'");
    }
    static bool Abierto(const QString& viaje) {
        return LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje +
                        "'")[0][0]
            .IsNull();
    }
};

TEST_F(AnulacionPrueba, LaTransferenciaQueAbrioSuViajeSeLlevaElViajeYElEnlace) {
    Muestra(kTR1);
    ASSERT_EQ(Filas(kTR1), 2);
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas(kTR1), 0);
    EXPECT_EQ(Viajes(kVJ601), 0);
    EXPECT_EQ(Enlaces(kVJ601), 0);
    // The other transfer and its trip stay; the form is a new transfer again.
    EXPECT_EQ(Filas(kTR2), 2);
    EXPECT_EQ(Viajes(kVJ602), 1);
    EXPECT_FALSE(D().Estado.Visualizando);
}

TEST_F(AnulacionPrueba, ElViajeElegidoSeAnulaPorLaTransferenciaQueLoAbrio) {
    EligeViaje(kVJ602);
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas(kTR2), 0);
    EXPECT_EQ(Viajes(kVJ602), 0);
    EXPECT_EQ(Enlaces(kVJ602), 0);
    // The open trip is no longer offered.
    EXPECT_FALSE(D().Ctl.CmbLista.join(",").contains(kVJ602));
}

TEST_F(AnulacionPrueba, UnViajeConEntregasNoSeAnulaPorNingunCamino) {
    Entrega("000100000009X", kVJ602);
    const QString refusal = "El comprobante no se puede anular ya que posee entregas realizadas.";
    EligeViaje(kVJ602);
    Anula(refusal);
    D().Ctl.CmbListaIndice = 0;
    Muestra(kTR2);
    Anula(refusal);
    EXPECT_EQ(Filas(kTR2), 2);
    EXPECT_EQ(Filas("000100000009X"), 1);
    EXPECT_EQ(Viajes(kVJ602), 1);
    EXPECT_EQ(Enlaces(kVJ602), 1);
}

TEST_F(AnulacionPrueba, UnaTransferenciaQueSeSumoAUnViajeLoReabre) {
    Entrega("000100000009X", kVJ601);
    ASSERT_FALSE(Abierto(kVJ601));
    Muestra("000100000009X");
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas("000100000009X"), 0);
    EXPECT_TRUE(Abierto(kVJ601));
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_EQ(Enlaces(kVJ601), 1);
}

TEST_F(AnulacionPrueba, SinNadaCargadoNoHayQueAnular) {
    // The proposed number of a new transfer, even one that happens to be stored, is not annulled.
    D().C("SUCURSAL").Texto = "0001";
    D().C("NUMERO").Texto = "00000001";
    D().C("LETRA").Texto = "X";
    Anula("No hay un comprobante grabado para anular.");
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_EQ(Viajes(kVJ601), 1);
}

TEST_F(AnulacionPrueba, UnViajeSinEnlaceNoBorraLaTransferenciaDeSuNumero) {
    // A transfer that happens to have the trip's number.
    Entrega("000100000699X", QString());
    EligeViaje("000100000699X");
    Anula("El viaje 000100000699X no tiene una transferencia asociada.");
    EXPECT_EQ(Filas("000100000699X"), 1);
}

TEST_F(AnulacionPrueba, UnIdViajeVacioNoCuentaComoEntrega) {
    Entrega("000100000009X", QString());
    Muestra(kTR1);
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas(kTR1), 0);
}

TEST_F(AnulacionPrueba, NoALaPreguntaNoHaceNada) {
    Muestra(kTR1);
    Operador().EsperaMensaje(kPregunta, operador::vbNo, "ATENCION");
    D().Pendrix1_click("BORRAR");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_TRUE(D().Estado.Visualizando);
}

// A trip bound for another business unit, refused when chosen, leaves the combo and the form's
// mode as they were: BORRAR then annuls what the form did load (here the transfer on view), never
// the refused trip.
TEST_F(AnulacionPrueba, UnViajeDeOtraUnidadRechazadoNoQuedaElegido) {
    ViajeDeOtraUnidad();
    D().Inicializa();
    Muestra(kTR1);
    const int item = Item(kVJ610);
    ASSERT_GT(item, 0);
    Operador().EsperaMensaje(
        "El viaje que intenta seleccionar está destinado a la unidad de negocio (2) y usted representa a la "
        "unidad de negocio (1)\r\nNo puede utilizar dicho viaje",
        operador::vbOK, "Aviso al Usuario");
    D().CmbLista_Click(item);
    ASSERT_FALSE(Operador().Pendientes());
    EXPECT_EQ(D().Ctl.CmbListaIndice, 0);
    EXPECT_FALSE(D().ModoViaje());
    EXPECT_TRUE(D().Ctl.CmbListaHabilitado);
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas(kTR1), 0);
    EXPECT_EQ(Filas(kTR10), 2);
    EXPECT_EQ(Viajes(kVJ610), 1);
    EXPECT_EQ(Enlaces(kVJ610), 1);
}

// Who may annul a transfer typed by its number: the business unit that made it, as its rows
// record it, whatever unit its trip is bound for; another unit is told why not. Rows that record
// no unit leave it to the trip's unit. Each case types the number and presses BORRAR as an operator
// of its unit, then reads the rows back.
struct CasoAutoria {
    const char* nombre;
    const char* autora;    // the unit the transfer's rows record ("" none)
    bool seSumo;           // the transfer joined trip 610 (else it opened it)
    const char* operador;  // the operator's business unit
    const char* rechazo;   // "autora", "viaje" or "" (annulled)
};

void PrintTo(const CasoAutoria& c, std::ostream* os) {
    *os << c.nombre;
}

class QuienAnula : public AnulacionPrueba, public ::testing::WithParamInterface<CasoAutoria> {
  protected:
    // The operator's session comes with the case's unit.
    void SetUp() override { TransferenciaPrueba::SetUp(); }
};

TEST_P(QuienAnula, LaUnidadQueHizoLaTransferencia) {
    const CasoAutoria& c = GetParam();
    const QString autora = QString::fromLatin1(c.autora);
    // Trip 610 bound for unit 2, opened by transfer 10 and, once finished, joined by transfer 11.
    const QString tr11 = QStringLiteral("000100000011X");
    AgregaViaje(kVJ610, "2", kTR10, kOC204, "110", 2, c.seSumo ? QStringLiteral("1") : autora);
    if (c.seSumo) {
        Entrega(tr11, kVJ610, autora);
        Ejecuta("UPDATE MV_VIAJES SET FECHA_FINALIZACION = '11/12/2026' WHERE IDCOMPROBANTE = '" + kVJ610 +
                "'");
    }
    const QString tr = c.seSumo ? tr11 : kTR10;
    Ejecuta(QStringLiteral("UPDATE TA_USUARIOS SET UNegocio = '%1' WHERE Nombre = 'sa'")
                .arg(QString::fromLatin1(c.operador).rightJustified(4)));
    Documento();
    TecleaGrabada(tr);
    ASSERT_TRUE(D().Estado.Visualizando);
    const int filas = Filas(tr);

    const QString rechazo = QString::fromLatin1(c.rechazo);
    if (rechazo == "autora")
        Anula("El comprobante que intenta anular fue hecho por la unidad de negocio (" + autora +
              ") y usted representa a la unidad de negocio (" + QString::fromLatin1(c.operador) +
              ")\r\nNo puede anular dicho comprobante");
    else if (rechazo == "viaje")
        Anula(
            "El viaje que intenta anular está destinado a la unidad de negocio (2) y usted representa a "
            "la unidad de negocio (" +
            QString::fromLatin1(c.operador) + ")\r\nNo puede anular dicho viaje");
    else
        Anula("El comprobante fue anulado correctamente");

    if (!rechazo.isEmpty()) {
        // Nothing written: the transfer, its trip and the link stay; a joined trip stays finished.
        EXPECT_EQ(Filas(tr), filas);
        EXPECT_EQ(Viajes(kVJ610), 1);
        EXPECT_EQ(Enlaces(kVJ610), 1);
        EXPECT_EQ(Abierto(kVJ610), !c.seSumo);
        EXPECT_TRUE(D().Estado.Visualizando);
        return;
    }
    EXPECT_EQ(Filas(tr), 0);
    if (c.seSumo) {
        // The trip it joined is open again, with the transfer that opened it.
        EXPECT_TRUE(Abierto(kVJ610));
        EXPECT_EQ(Filas(kTR10), 2);
        EXPECT_EQ(Enlaces(kVJ610), 1);
    } else {
        EXPECT_EQ(Viajes(kVJ610), 0);
        EXPECT_EQ(Enlaces(kVJ610), 0);
    }
    // The demo's transfers are untouched.
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_EQ(Filas(kTR2), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Anulacion, QuienAnula,
    ::testing::Values(CasoAutoria{"QuienEnvioAUnViajeDeOtraUnidadLaAnula", "1", false, "1", ""},
                      CasoAutoria{"LaUnidadDelViajeNoAnulaLaQueNoHizo", "1", false, "2", "autora"},
                      CasoAutoria{"QuienSeSumoAlViajeLaAnulaYLoReabre", "2", true, "2", ""},
                      CasoAutoria{"OtraUnidadNoAnulaLaQueSeSumo", "2", true, "1", "autora"},
                      CasoAutoria{"SinUnidadEnSusFilasDecideElViaje", "", false, "1", "viaje"},
                      CasoAutoria{"SinUnidadEnSusFilasLaAnulaLaDelViaje", "", false, "2", ""}),
    [](const ::testing::TestParamInfo<CasoAutoria>& i) { return std::string(i.param.nombre); });

// A trip whose choice the operator left halfway through its load (the error dialog answered
// Abort) stands in the combo but was not loaded: BORRAR has nothing to annul.
TEST_F(AnulacionPrueba, UnViajeQueLaEleccionNoCargoNoSeAnula) {
    const int item = Item(kVJ602);
    ASSERT_GT(item, 0);
    puerto.AlCorrerEventos = [] {
        throw plataforma::RuntimeError(7, QStringLiteral("Memoria insuficiente"),
                                       QStringLiteral("Frm_Mv_TransfDepxOC"));
    };
    Operador().EsperaMensajeQueContiene("Memoria insuficiente", operador::vbAbort);
    D().CmbLista_Click(item);
    ASSERT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(D().ModoViaje());
    Anula("No hay un comprobante grabado para anular.");
    EXPECT_EQ(Filas(kTR2), 2);
    EXPECT_EQ(Viajes(kVJ602), 1);
    EXPECT_EQ(Enlaces(kVJ602), 1);
}

}  // namespace
