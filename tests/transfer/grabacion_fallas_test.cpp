// A step of the transfer's save that fails: the one failure rule of every save. Retry runs the step
// again; Ignore, like Abort, ends the save with nothing written, and the save counts as failed.
#include "GrabacionTransferenciaPrueba.h"
#include "NumeroDeError.h"

namespace {

using namespace prueba;

// The cheese is bought by the unit and kept by the kilogram. An equivalence from the unit to the
// kilogram with coefficient 0 makes building its line fail.
const QString kEquivalenciaRota =
    "INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES "
    "('                      105', '  UN', '  KG', 0)";

struct RespuestaAlError {
    const char* nombre;
    std::vector<int> respuestas;  // the error dialog's answers, in order
    bool grabada;                 // the save went through (the equivalence mended before the Retry)
};

class UnaLineaQueFalla : public GrabacionTransferenciaPrueba,
                         public ::testing::WithParamInterface<RespuestaAlError> {
  protected:
    // What deposit 1 and the annex hold of the cheese: "deposit quantity base-quantity" each.
    static QStringList Queso() {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT LTRIM(IdDeposito), SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE "
                      "LTRIM(IdArticulo) = '105' GROUP BY IdDeposito ORDER BY IdDeposito"))
            l << QString("%1 %2 %3").arg(f[0].ToText(), f[1].ToText(), f[2].ToText());
        return l;
    }
};

TEST_P(UnaLineaQueFalla, NadaAMediasSeGraba) {
    const RespuestaAlError& c = GetParam();
    Ejecuta(kEquivalenciaRota);
    Cabecera();
    Orden(kOC202, {Linea("105", "QUESO CREMOSO HORMA", "UN", "10", "4", "17630", "2002")});
    const QString tr = Transferencia();
    const QStringList antes = Queso();
    const int libro = Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'");
    EsperaConfirmacion();
    for (const int r : c.respuestas) {
        auto& espera = Operador().EsperaMensajeQueContiene("coeficiente 0", r);
        // Before its Retry the operator mends the equivalence: the line is built again, whole.
        if (r == operador::vbRetry && c.grabada)
            espera.Haciendo([] {
                Ejecuta("DELETE FROM S_TA_EQUIV WHERE LTRIM(IdArticulo) = '105' AND LTRIM(IDUNIDAD) = 'UN'");
            });
    }
    if (c.grabada) {
        EsperaPendientes({kOC202}, operador::vbNo);
        EsperaReporte();
    }
    D().ActualizarDatos();
    Termina();
    EXPECT_FALSE(puerto.CartelAbierto);
    if (!c.grabada) {
        EXPECT_TRUE(D().Estado.HuboError);
        EXPECT_TRUE(Filas(tr).isEmpty());
        EXPECT_EQ(Queso(), antes);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR LIKE 'RECEPCIONADO%'"),
                  0);
        EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), libro);
        // Nothing ran, so nothing failed in the database.
        EXPECT_EQ(AuxErr(), 0);
        return;
    }
    EXPECT_FALSE(D().Estado.HuboError);
    // Both rows of the line, each with its kilograms (4.5 a unit).
    const auto filas = LeeFilas(
        "SELECT LTRIM(IdDeposito), Cantidad, CantidadUD FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante "
        "= '" +
        tr + "' ORDER BY Id");
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][0].ToText(), "1");
    EXPECT_DOUBLE_EQ(filas[0][1].ToDouble(), -4);
    EXPECT_DOUBLE_EQ(filas[0][2].ToDouble(), -18);
    EXPECT_EQ(filas[1][0].ToText(), "3");
    EXPECT_DOUBLE_EQ(filas[1][1].ToDouble(), 4);
    EXPECT_DOUBLE_EQ(filas[1][2].ToDouble(), 18);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, UnaLineaQueFalla,
    ::testing::Values(RespuestaAlError{"Ignorar", {operador::vbIgnore}, false},
                      RespuestaAlError{"Abortar", {operador::vbAbort}, false},
                      RespuestaAlError{
                          "ReintentarYLuegoIgnorar", {operador::vbRetry, operador::vbIgnore}, false},
                      RespuestaAlError{"ReintentarConLaEquivalenciaCorregida", {operador::vbRetry}, true}),
    [](const ::testing::TestParamInfo<RespuestaAlError>& i) { return std::string(i.param.nombre); });

// An error the save's own steps let out (here the window failing to show the board before the
// batch runs) is told and fails the save, whatever its number: only a focus move is passed over.
using FallaDeGrabacion = GrabacionTransferenciaPrueba;

TEST_F(FallaDeGrabacion, UnErrorFueraDeUnPasoFallaLaGrabacionYSeDice) {
    Cabecera();
    Orden(kOC201, {Aceite("24")});
    const QString tr = Transferencia();
    const int libro = Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'");
    puerto.AlAbrirCartel = CartelQueFallaAlAbrir(QStringLiteral("Grabando Datos"));
    EsperaConfirmacion();
    Operador().EsperaMensajeQueContiene("Llamada a procedimiento o argumento no válidos", operador::vbIgnore);
    D().Pendrix1_click("GRABAR");
    Termina();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_FALSE(D().Estado.Grabando);
    EXPECT_TRUE(Filas(tr).isEmpty());
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), libro);
    // The operator's work stays for another try.
    EXPECT_EQ(Transferencia(), tr);
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(2, GrillaDetalleTransferencia::Cantidad), "24");
}

}  // namespace
