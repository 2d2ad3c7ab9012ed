// Apostrophes, percent signs and texts of 300 characters in every field an operator types on the
// way to a save, and in a line as the data collector brings it: no statement changes meaning, no
// save fails for them (the batch never runs into them), and what does not fit is refused, with a
// message, before the save.
#include "GrabacionPrueba.h"
#include "OperadorConforme.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/FlexGridVista.h"
#include "vouchers/FormulariosCptes.h"

#include <optional>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

const QString kComillas = QStringLiteral("D'Alessandro 50%");
QString Largo() {
    QString t;
    while (t.size() < 300) t += QStringLiteral("O'Neil 100% ");
    return t.left(300);
}

class GrabacionTextos;

struct Caso {
    const char* nombre;
    // Puts the text where the operator types it (or the collector brings it).
    std::function<void(GrabacionTextos&, const QString&)> pone;
    // What the database keeps of it after a save, when the field goes into the reception.
    std::function<QString(GrabacionTextos&)> guardado;
    // A header field's outcome, the same for both texts: the message that refuses the text before
    // the save, or empty when the reception is saved with it. None for the other cases.
    std::optional<QString> rechazo = std::nullopt;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

class GrabacionTextos : public prueba::GrabacionPrueba,
                        public ::testing::WithParamInterface<std::tuple<Caso, bool>> {
  public:
    void SetUp() override {
        GrabacionPrueba::SetUp();
        RegistraFrmCargaLotesySeries();
        operador::Instala(&conforme);
    }
    void TearDown() override {
        operador::Instala(&Operador());
        formularios::RegistraCargaLotesySeries({});
        GrabacionPrueba::TearDown();
    }

    // Types into a grid through its cell editor, as the operator does.
    static void EnCelda(controles::FlexGrid& g, long fila, long columna, const QString& texto) {
        g.SetRow(fila);
        g.SetCol(columna);
        QWidget* vista = g.Vista();
        ASSERT_NE(vista, nullptr);
        // A dialog opened from another's button becomes the active window a moment later.
        QWidget* ventana = vista->window();
        ventana->activateWindow();
        for (int i = 0; i < 200 && QApplication::activeWindow() != ventana; ++i) QTest::qWait(10);
        ASSERT_EQ(QApplication::activeWindow(), ventana);
        vista->setFocus();
        for (const QChar c : texto) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClick(foco, c.toLatin1());
        }
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    using GrabacionPrueba::Campo;
    using GrabacionPrueba::FilaDe;
    using GrabacionPrueba::Recibe;
    using GrabacionPrueba::Valor;
    using RecepcionPrueba::ventana;
    prueba::OperadorConforme conforme;
};

TEST_P(GrabacionTextos, NadaCambiaDeSentidoYNadaSeCorta) {
    const auto& [c, largo] = GetParam();
    const QString texto = largo ? Largo() : kComillas;
    Frm_Mv_Ingresorio& f = PreparaVentana({101}, true);
    const int lineas = Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS");
    const int ajenas = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK");
    c.pone(*this, texto);
    f.Pendrix1_click("GRABAR");

    // Never a batch that fails: what does not fit is refused before the save, and said.
    EXPECT_EQ(FilasAuxErr(), 0) << Valor("SELECT Descripcion FROM AUX_ERR").toStdString();
    const QString recepcion = Valor(
        "SELECT MAX(IdComprobante) FROM V_MV_STOCK WHERE TC = '  IR' AND "
        "IdComprobante_Origen = '" +
        Remito(101) + "'");
    const bool grabada = recepcion != "NULL" && !recepcion.isEmpty();
    if (!grabada) {
        EXPECT_FALSE(conforme.Mensajes.isEmpty()) << "sin grabar y sin aviso";
    }
    // A header field's text is saved as the reception's, or refused by its own message alone.
    if (c.rechazo) {
        EXPECT_EQ(grabada, c.rechazo->isEmpty()) << conforme.Mensajes.join(" / ").toStdString();
        EXPECT_EQ(conforme.Mensajes, c.rechazo->isEmpty() ? QStringList() : QStringList{*c.rechazo});
        if (grabada) {
            EXPECT_EQ(recepcion, "000100000004R");
        }
    }
    // A text that belongs in its field is saved as typed (at most as long as the field takes it).
    if (c.guardado && !largo) {
        EXPECT_TRUE(grabada) << conforme.Mensajes.join(" / ").toStdString();
        if (grabada) {
            EXPECT_EQ(c.guardado(*this), texto);
        }
    }
    if (c.guardado && largo && grabada) {
        EXPECT_TRUE(texto.startsWith(c.guardado(*this)));
    }
    // Nothing else changed.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS"), lineas);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC <> '  IR' OR IdComprobante_Origen <> '" +
                     Remito(101) + "'"),
              ajenas);
    for (int nota : {102, 103, 104}) EXPECT_EQ(Marcas(nota).filter("RECEPCIONADO").size(), 0) << nota;
    EXPECT_EQ(Marcas(101).filter("RECEPCIONADO").size(), grabada ? 3 : 0);
}

using G = GrabacionTextos;

// Every header field, by its data field, with what becomes of the text: refused by this message,
// or (empty) saved, the field being one the reception does not keep or a save does not check. The
// number's fields take only their stored width (4, 8, 1), so what is left of the text is refused
// as no number, or as no letter of the book.
Caso Cabecera(const char* campo, const QString& rechazo = {}) {
    return {campo, [campo](G& t, const QString& texto) { t.Campo(campo).SetText(texto); }, {}, rechazo};
}

const Caso kCasos[] = {
    Cabecera("Cuenta"),
    Cabecera("NUMERO", "EL CAMPO NUMERO DEBE SER NUMERICO"),
    Cabecera("LETRA", " La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M"),
    Cabecera("FECHA", "Debe Ingresar un Formato de Fecha Válido!!!"),
    Cabecera("IdDepositoOrigen", "El depósito ingresado no existe!!!"),
    Cabecera("SUCURSAL", "EL CAMPO SUCURSAL DEBE SER NUMERICO"),
    Cabecera("FECHADESDE"),
    Cabecera("BTC"),
    Cabecera("BSUCURSAL"),
    Cabecera("BNUMERO"),
    Cabecera("BLETRA"),
    {"cantidad_recibida",
     [](G& t, const QString& texto) {
         G::EnCelda(*t.ventana->MSFlexGrid1, t.FilaDe(101, "100"), col::Cantidad, texto);
     },
     {}},
    {"lote",
     [](G& t, const QString& texto) {
         t.conforme.OtroDialogo = [texto](QDialog& d) {
             auto& v = dynamic_cast<FrmCargaLotesySeries&>(d);
             v.show();
             for (long fila = 1; fila < v.MSFlexGrid1->Rows(); ++fila)
                 G::EnCelda(*v.MSFlexGrid1, fila, 1, texto);
             v.CmdAceptar->click();
             return v.result();
         };
         G::EnCelda(*t.ventana->MSFlexGrid1, t.FilaDe(101, "101"), col::Cantidad, "2");
     },
     [](G& t) {
         return t.Valor(
             "SELECT LTRIM(NroLote) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComplemento = 1 AND IdArticulo "
             "= '                      101' AND IdComprobante_Origen = '000100000101R'");
     }},
    {"observacion_de_la_diferencia",
     [](G& t, const QString& texto) {
         t.Recibe(101, "100", "20");
         t.conforme.AntesDeAceptar = [texto](QDialog& d) {
             if (auto* g = dynamic_cast<frmDifStockGrilla*>(&d)) G::EnCelda(*g->MSFlexGrid1, 1, 5, texto);
         };
     },
     [](G& t) {
         return t.Valor(
             "SELECT ControladoPor FROM V_MV_STOCK WHERE TC = '  IR' AND IdComplemento = 2 AND "
             "IdComprobante_Origen = '000100000101R'");
     }},
    {"deposito_de_la_diferencia",
     [](G& t, const QString& texto) {
         t.Recibe(101, "100", "20");
         t.conforme.AntesDeAceptar = [texto](QDialog& d) {
             if (auto* v = dynamic_cast<frmDifStock*>(&d)) v->TxtFields(0).SetText(texto);
         };
     },
     {}},
    {"motivo_de_la_diferencia",
     [](G& t, const QString& texto) {
         t.Recibe(101, "100", "20");
         t.conforme.AntesDeAceptar = [texto](QDialog& d) {
             if (auto* v = dynamic_cast<frmDifStock*>(&d)) v->TxtFields(1).SetText(texto);
         };
     },
     {}},
    // A line as the collector's file brings it into the grid: its article code.
    {"articulo_de_la_colectora",
     [](G& t, const QString& texto) { t.Recibe(101, "100", texto, col::Codigo); },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Campos, GrabacionTextos,
                         ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Caso, bool>>& i) {
                             return std::string(std::get<0>(i.param).nombre) +
                                    (std::get<1>(i.param) ? "_300" : "_comillas");
                         });

}  // namespace
