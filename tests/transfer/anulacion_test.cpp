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
    // A later transfer that joined trip `viaje`.
    static void Entrega(const QString& transferencia, const QString& viaje) {
        Ejecuta(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, IdUnidad, Cantidad, Tc_Origen, IdComprobante_Origen, IDVIAJE) VALUES ('  TR', '" +
            transferencia +
            "', 1, 1, '10/12/2026', '   3', '                      100', '  UN', -1, '  OC', '" + kOC203 +
            "', '" + viaje + "')");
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
        "unidad de negocio (" +
            gUNegocio.toUpper() + ")\r\nNo puede utilizar dicho viaje",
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

// A stored transfer of a trip bound for another business unit may be viewed, not annulled: neither
// the one that opened the trip nor one that joined it later.
TEST_F(AnulacionPrueba, LoDeUnViajeDeOtraUnidadNoSeAnula) {
    ViajeDeOtraUnidad();
    const QString refusal =
        "El viaje que intenta anular está destinado a la unidad de negocio (2) y usted "
        "representa a la unidad de negocio (" +
        gUNegocio.toUpper() + ")\r\nNo puede anular dicho viaje";
    Muestra(kTR10);
    Anula(refusal);
    // One that joined the trip: its rows carry it.
    Ejecuta("UPDATE V_MV_STOCK SET IDVIAJE = '" + kVJ610 + "' WHERE IdComprobante = '" + kTR1 + "'");
    Ejecuta("DELETE FROM MV_APLICACION WHERE IDCOMPROBANTE = '" + kTR1 + "'");
    Muestra(kTR1);
    Anula(refusal);
    EXPECT_EQ(Filas(kTR10), 2);
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_EQ(Viajes(kVJ610), 1);
    EXPECT_EQ(Enlaces(kVJ610), 1);
    EXPECT_TRUE(Abierto(kVJ610));
}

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
