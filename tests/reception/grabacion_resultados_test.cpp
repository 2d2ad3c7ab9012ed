// How a save ends, as the document keeps it (HuboError, NumeroDuplicado), what the operator is told
// and what the database keeps: either the whole reception or nothing of it.
#include "GrabacionPrueba.h"
#include "NumeroDeError.h"

namespace {

using prueba::Remito;

class GrabacionResultados;

struct Caso {
    const char* nombre;
    // Prepares the document of notes 101 and 102 and announces what the operator is asked.
    std::function<void(GrabacionResultados&, recepcion::DocumentoRecepcion&)> prepara;
    bool huboError;
    bool numeroDuplicado;
    bool grabada;
    int filasAuxErr;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

class GrabacionResultados : public prueba::GrabacionPrueba, public ::testing::WithParamInterface<Caso> {
  public:
    using GrabacionPrueba::Campo;
    using GrabacionPrueba::EsperaConfirmacion;
    using GrabacionPrueba::EsperaDiferencias;
    using GrabacionPrueba::Numera;
    using GrabacionPrueba::Operador;
    using GrabacionPrueba::Recibe;
    using SesionPrueba::Ejecuta;
};

TEST_P(GrabacionResultados, TodoONada) {
    const Caso& c = GetParam();
    recepcion::DocumentoRecepcion& f = Prepara({101, 102});
    c.prepara(*this, f);
    const QString libro = UltimoNumero();
    f.ActualizarDatos();
    EXPECT_EQ(f.Estado.HuboError, c.huboError);
    EXPECT_EQ(f.Estado.NumeroDuplicado, c.numeroDuplicado);
    // The progress board is closed however the save ended.
    EXPECT_FALSE(puerto.CartelAbierto);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(FilasAuxErr(), c.filasAuxErr);
    const int filas =
        Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" + Numero() +
               "' AND IdComprobante_Origen IN ('" + Remito(101) + "', '" + Remito(102) + "')");
    const int marcas = Cuenta(
        "SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE CONTROLADOPOR IS NOT NULL AND "
        "IDCOMPROBANTE IN ('" +
        Remito(101) + "', '" + Remito(102) + "')");
    const int control =
        Cuenta("SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = '  IR' AND NUMERO = '00000004'");
    if (c.grabada) {
        EXPECT_EQ(filas, 7);
        EXPECT_EQ(marcas, 7);
        EXPECT_EQ(control, 1);
        EXPECT_EQ(UltimoNumero(), "5");
    } else {
        EXPECT_EQ(filas, 0);
        EXPECT_EQ(marcas, 0);
        EXPECT_EQ(UltimoNumero(), libro);
    }
}

using G = GrabacionResultados;
using F = recepcion::DocumentoRecepcion;

const QString kAviso = QStringLiteral("Aviso al operador");

const Caso kCasos[] = {
    {"grabada", [](G& t, F&) { t.EsperaConfirmacion(); }, false, false, true, 0},
    {"sucursal_con_letra",
     [](G& t, F&) {
         t.Numera("00A1", "00000004", "R");
         t.Operador().EsperaMensaje("EL CAMPO SUCURSAL DEBE SER NUMERICO", operador::vbOK);
     },
     true, false, false, 0},
    {"numero_con_letra",
     [](G& t, F&) {
         t.Numera("0001", "0000000X", "R");
         t.Operador().EsperaMensaje("EL CAMPO NUMERO DEBE SER NUMERICO", operador::vbOK);
     },
     true, false, false, 0},
    {"doce_caracteres",
     [](G& t, F&) {
         t.Numera("0001", "0000004", "R");
         t.Operador().EsperaMensaje(
             "ERROR EN FORMATO DE LA NUMERACION, DEBE SER: SsssNnnnnnnnL\r\n4 digitos para "
             "Sucursal, 8 para Numero y 1 para Letra",
             operador::vbOK, "Aviso al Operador");
     },
     true, false, false, 0},
    {"posteo_rechazado",
     [](G& t, F&) {
         t.Recibe(101, "101", "|" + QString(30, 'L') + "|", recepcion::col::NroLote);
         t.EsperaConfirmacion();
         t.Operador().EsperaMensajeQueContiene("más de 25 caracteres", operador::vbOK);
     },
     true, false, false, 0},
    // A code too long for the stock row is refused, shown as it is: its own "%3" is text.
    {"codigo_largo_con_marcas",
     [](G& t, F&) {
         t.Recibe(101, "101", "%3" + QString(26, 'X'), recepcion::col::Codigo);
         t.EsperaConfirmacion();
         t.Operador().EsperaMensajeQueContiene("El artículo \"%3" + QString(26, 'X') + "\" del remito",
                                               operador::vbOK);
     },
     true, false, false, 0},
    // The operator closed the differences dialog: they would have nowhere to go.
    {"diferencias_sin_destino",
     [](G& t, F&) {
         t.Recibe(101, "100", "20");
         t.EsperaConfirmacion();
         t.Operador().EsperaDialogo("frmDifStock", [](QDialog& d) {
             d.show();
             d.close();
             return d.result();
         });
     },
     true, false, false, 0},
    // The last statement of the batch (the number's control row) fails: nothing stays.
    {"numero_duplicado",
     [](G& t, F&) {
         t.Ejecuta(
             QStringList{"INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('  IR', '0001', "
                         "'00000004', 'R')",
                         "UPDATE V_TA_CPTE SET R_ULTIMO_NRO = 6 WHERE CODIGO = '  IR'"});
         t.EsperaConfirmacion();
     },
     true, true, false, 1},
    // A text the database cannot keep whole is a failed save, told to the operator (the dialog
    // itself takes no observation that long).
    {"texto_demasiado_largo",
     [](G& t, F&) {
         t.Recibe(101, "100", "20");
         t.EsperaConfirmacion();
         t.EsperaDiferencias(
             [](frmDifStockGrilla& g) { g.MSFlexGrid1->SetTextMatrix(1, 5, QString(150, 'x')); });
         t.Operador().EsperaMensajeQueContiene("se truncarían", operador::vbOK, kAviso);
     },
     true, false, false, 1},
    // Another workstation received a note meanwhile.
    {"remito_ya_recibido",
     [](G& t, F&) {
         t.Ejecuta(
             "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, IdArticulo, "
             "Cantidad, Tc_Origen, IdComprobante_Origen) VALUES ('  IR', '000100000099R', 1, 1, '   1', '  "
             "100', 1, "
             "'  RM', '000100000102R')");
         t.EsperaConfirmacion();
         t.Operador().EsperaMensaje(
             "El remito RM 000100000102R ya fue recepcionado en otra estación de trabajo.", operador::vbOK,
             kAviso);
     },
     true, false, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Casos, GrabacionResultados, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

using GrabacionFallas = prueba::GrabacionPrueba;

// A note whose lines are all of articles the master does not know gives no movement: nothing is
// saved, and the save says so and counts as failed.
TEST_F(GrabacionFallas, SinMovimientosNoHayRecepcion) {
    AgregaRemito(203, {{"999", "UN", 4}});
    recepcion::DocumentoRecepcion& f = Prepara({203});
    EsperaConfirmacion();
    Operador().EsperaMensaje("No se detectaron movimientos.\r\nImposible generar el Informe de Recepción.",
                             operador::vbOK, "Aviso al Usuario");
    f.ActualizarDatos();
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_EQ(Marcas(203), QStringList{"NULL"});
    EXPECT_EQ(UltimoNumero(), "4");
}

// A ticked note without lines is received with nothing: the reception of the others is saved, and
// the operator is told which note stays pending and why.
TEST_F(GrabacionFallas, UnRemitoSinLineasQuedaPendienteYSeAvisa) {
    recepcion::DocumentoRecepcion& f = Prepara({101, 104});
    EsperaConfirmacion();
    Operador().EsperaMensaje(
        "Los siguientes remitos no se recepcionaron y siguen pendientes:\r\nRM 0001-00000104-R: no tiene "
        "artículos.",
        operador::vbOK, "Aviso al Usuario");
    f.ActualizarDatos();
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_FALSE(Marcas(101).filter("RECEPCIONADO").isEmpty());
    EXPECT_EQ(Marcas(104).filter("RECEPCIONADO").size(), 0);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

// A step that fails goes to the error dialog: Retry runs it again, and no other answer (Ignore
// included) lets the save go on with part of the reception.
TEST_F(GrabacionFallas, UnErrorIgnoradoNoGrabaMedioRemito) {
    Ejecuta(
        "INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES ("
        "'                        2', '  BL', '  UN', 0)");
    AgregaRemito(204, {{"100", "UN", 3}, {"2", "BL", 2}});
    recepcion::DocumentoRecepcion& f = Prepara({204});
    EsperaConfirmacion();
    Operador().EsperaMensajeQueContiene("coeficiente 0", operador::vbRetry);
    Operador().EsperaMensajeQueContiene("coeficiente 0", operador::vbIgnore);
    f.ActualizarDatos();
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante_Origen = '" +
                     Remito(204) + "'"),
              0);
    EXPECT_EQ(Marcas(204), QStringList(2, "NULL"));
    EXPECT_EQ(FilasAuxErr(), 0);
}

// An error the save's own steps let out (here the window failing to show the board before the
// batch runs) is told and fails the save, whatever its number: the reception is not taken as saved.
TEST_F(GrabacionFallas, UnErrorFueraDeUnPasoNoEsUnaRecepcionGrabada) {
    recepcion::DocumentoRecepcion& f = Prepara({101});
    const QString numero = Numero();
    puerto.AlAbrirCartel = CartelQueFallaAlAbrir(QStringLiteral("Grabando Datos"));
    EsperaConfirmacion();
    Operador().EsperaMensajeQueContiene("Llamada a procedimiento o argumento no válidos", operador::vbIgnore);
    // The handler under which the toolbar runs the command.
    PasosConManejo paso(puerto.ManejoDeFoco(QStringLiteral("Pendrix1_click")));
    f.Grabar(paso);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_FALSE(f.Estado.Grabando);
    // Nothing of what follows a save: no report, no new reception with the focus at the deposit.
    EXPECT_TRUE(puerto.Focos.empty());
    EXPECT_FALSE(puerto.CartelAbierto);
    EXPECT_TRUE(Movimientos(numero).isEmpty());
    EXPECT_EQ(Marcas(101), QStringList(3, "NULL"));
}

}  // namespace
