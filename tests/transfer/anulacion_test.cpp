// BORRAR: a stored transfer annulled with what its posting wrote about its trip, on the demo's
// transfers: 0001-00000001-X opened the finished trip 601, 0001-00000002-X the open trip 602.
#include "TransferenciaPrueba.h"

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
    void EligeViaje(const QString& viaje) {
        D().Ctl.CmbLista << "VJ-" + viaje + " (1)";
        D().Ctl.CmbListaIndice = static_cast<int>(D().Ctl.CmbLista.size()) - 1;
    }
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

}  // namespace
