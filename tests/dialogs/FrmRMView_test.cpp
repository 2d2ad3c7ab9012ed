// The delivery-note state view: its boxes, labels and list of receptions from the database, shown
// as the reception's search shows it.
#include "dialogs/FrmRMView.h"
#include "DialogosPrueba.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using prueba::DialogosPrueba;

const QString kNota = "000100000001X";
const QString kSinViaje = "VT_V_MV_CPTE_PEDIDOS_X_UNEGSV";

// The rows as the program stores them, voucher types right-aligned; the lists of pending notes are
// the schema's views over them.
class RMViewPrueba : public DialogosPrueba {
  public:
    // The note's header, valid unless `extra` says otherwise (ANULADA, CERRADA, FINALIZADA,
    // BLOQUEADA), from business unit 1 to 2: the list without trips has it at once.
    static void Cabecera(const QString& extra = "0, 0, 0, 0") {
        Ejecuta(
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, UNEGOCIO, UNEGOCIO_DESTINO, FECHA, CUENTA, NOMBRE, "
            "ANULADA, CERRADA, FINALIZADA, BLOQUEADA) VALUES ('  RM', '" +
            kNota + "', '   1', '   2', '05/12/2026', 'C001', 'Sucursal Norte', " + extra + ")");
    }
    static void Recepcion(const QString& ir, int complemento, int anulado = 0) {
        // A second line of the same movement is no further reception.
        for (int secuencia : {1, 2})
            Ejecuta(
                "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDARTICULO, "
                "CANTIDAD, TC_ORIGEN, IDCOMPROBANTE_ORIGEN, ANULADO) VALUES ('  IR', '" +
                ir + "', " + QString::number(complemento) + ", " + QString::number(secuencia) +
                ", '07/12/2026', 'A1', 1, '  RM', '" + kNota + "', " + QString::number(anulado) + ")");
    }
    // A trip carries the note: the reception's own list has it too.
    static void Viaje(const QString& viaje) {
        Ejecuta(
            "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  VJ', "
            "'" +
            viaje + "', '  RM', '" + kNota + "')");
    }

  protected:
    // Shows the view as the search does and lets `mira` look at it before Aceptar.
    void Abre(const std::function<void(FrmRMView&)>& mira, const QString& ltr = "X",
              const QString& vista = QString(), const std::function<void()>& alAbrir = {}) {
        FrmRMView v;
        v.tc = "RM";
        v.suc = "0001";
        v.Nro = "00000001";
        v.Ltr = ltr;
        if (!vista.isNull()) v.VistaPendientes = vista;
        AbreModal<FrmRMView>(
            v,
            [&](FrmRMView& w) {
                mira(w);
                QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
            },
            alAbrir);
        EXPECT_FALSE(v.isVisible());
    }

    static QString Marcadas(FrmRMView& v) {
        QStringList l;
        for (const char* c : {"Pendiente", "Recepcionado", "Anulada", "Cerrada", "SinViaje"})
            if (v.Estado(c)->isChecked()) l << c;
        return l.join(",");
    }
};

struct CasoEstado {
    const char* nombre;
    std::function<void()> prepara;
    QString marcadas;
    QString vista = QString();  // the list the opener reads; null: the reception's own
};

void PrintTo(const CasoEstado& c, std::ostream* os) {
    *os << c.nombre;
}

class Casillas : public RMViewPrueba, public ::testing::WithParamInterface<CasoEstado> {};

TEST_P(Casillas, SegunLaBase) {
    GetParam().prepara();
    Abre([&](FrmRMView& v) { EXPECT_EQ(Marcadas(v), GetParam().marcadas); }, "X", GetParam().vista);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Casillas,
    ::testing::Values(
        CasoEstado{"pendiente_sin_viaje", [] { RMViewPrueba::Cabecera(); }, "Pendiente,SinViaje", kSinViaje},
        CasoEstado{"pendiente_con_viaje",
                   [] {
                       RMViewPrueba::Cabecera();
                       RMViewPrueba::Viaje("000100000044R");
                   },
                   "Pendiente"},
        CasoEstado{"recibida_no_pendiente",
                   [] {
                       RMViewPrueba::Cabecera();
                       RMViewPrueba::Recepcion("000100000007X", 1);
                   },
                   "Recepcionado,SinViaje", kSinViaje},
        CasoEstado{"cerrada_no_pendiente", [] { RMViewPrueba::Cabecera("0, 0, 1, 0"); }, "Cerrada,SinViaje",
                   kSinViaje},
        CasoEstado{"anulada_y_recibida",
                   [] {
                       RMViewPrueba::Cabecera("1, 0, 0, 0");
                       RMViewPrueba::Recepcion("000100000007X", 1);
                   },
                   "Recepcionado,Anulada,SinViaje"},
        CasoEstado{"recepcion_anulada_no_cuenta",
                   [] {
                       RMViewPrueba::Cabecera();
                       RMViewPrueba::Recepcion("000100000007X", 1, 1);
                   },
                   "Pendiente,SinViaje", kSinViaje},
        CasoEstado{"con_viaje", [] { RMViewPrueba::Viaje("000100000044R"); }, ""},
        // Received without a trip, the note is listed in the other view only.
        CasoEstado{"otra_vista_no_es_la_de_la_recepcion", [] { RMViewPrueba::Cabecera(); }, "SinViaje"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(RMViewPrueba, LaVistaSinViajeDeLaRecepcion) {
    Cabecera();
    Abre([](FrmRMView& v) { EXPECT_EQ(Marcadas(v), "Pendiente,SinViaje"); }, "X", kSinViaje);
    // A name that is none of the two views is never put into a query.
    Abre([](FrmRMView& v) { EXPECT_EQ(Marcadas(v), "SinViaje"); }, "X", "V_MV_CPTE; DROP TABLE V_MV_STOCK");
}

TEST_F(RMViewPrueba, EtiquetasTituloYRecepcionesUnaVezCadaUna) {
    Cabecera("1, 0, 0, 0");
    Recepcion("000100000007X", 1);
    Recepcion("000100000007X", 3);  // the differences of the same reception
    Recepcion("000100000009X", 1);
    Viaje("000100000044R");
    Abre(
        [](FrmRMView& v) {
            EXPECT_EQ(v.windowTitle(), "RM View");
            EXPECT_EQ(v.lblTitulo->text(), "RM 0001-00000001 X (Anulada)");
            EXPECT_EQ(v.lblTitulo->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            EXPECT_EQ(v.lblOrigenDestino->text(), "Origen:    1     Destino:    2");
            EXPECT_EQ(
                v.lblDatos->text(),
                " Fecha: 05/12/2026\n  Cuenta: C001\n  Descripción: Sucursal Norte\n  Viaje: 000100000044R");
            ASSERT_EQ(v.LvwIRs->topLevelItemCount(), 2);
            EXPECT_EQ(v.LvwIRs->headerItem()->text(2), "IdComprobante");
            EXPECT_EQ(v.LvwIRs->topLevelItem(0)->text(0), "07/12/2026");
            EXPECT_EQ(v.LvwIRs->topLevelItem(0)->text(1), "  IR");
            EXPECT_EQ(v.LvwIRs->topLevelItem(0)->text(2), "000100000007X");
            EXPECT_EQ(v.LvwIRs->topLevelItem(1)->text(2), "000100000009X");
            EXPECT_TRUE(v.LvwIRs->topLevelItem(0)->data(0, Qt::UserRole).toString().startsWith("A"));
            prueba::GuardaCaptura(v, "FrmRMView");
        },
        "x");
}

TEST_F(RMViewPrueba, NotaQueNoEstaEnLaBaseConViaje) {
    Viaje("000100000044R");
    Abre([](FrmRMView& v) {
        EXPECT_EQ(v.lblOrigenDestino->text(), "Origen: Destino:");
        EXPECT_EQ(v.lblDatos->text(), "fecha - cuenta - nombre\n  Viaje: 000100000044R");
        EXPECT_FALSE(v.Estado("SinViaje")->isChecked());
    });
}

TEST_F(RMViewPrueba, UnaLecturaFallidaNoMuestraEstadosAMedias) {
    Cabecera();
    Ejecuta("DROP TABLE V_MV_STOCK");
    Abre(
        [](FrmRMView& v) {
            EXPECT_FALSE(v.EstadosCargados());
            for (const char* c : {"Pendiente", "Recepcionado", "Anulada", "Cerrada", "SinViaje"}) {
                EXPECT_FALSE(v.Estado(c)->isChecked()) << c;
                EXPECT_FALSE(v.Estado(c)->isEnabled()) << c;
            }
            EXPECT_EQ(v.LvwIRs->topLevelItemCount(), 0);
        },
        "X", QString(),
        [this] {
            // The data layer tells the failed query; the view then tells that it could not read the states.
            Operador()
                .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort)
                .EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
        });
}

}  // namespace
