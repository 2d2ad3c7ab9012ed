// A jacket that takes sizes and serials (article 130, added by SQL to order 206), received into
// deposit 1 one unit a row, each with its size and its serial, moved to the annex through the real
// window with real keys and the real serial and size dialogs; the stock read back with SQL.
#include "ConsultasPrueba.h"
#include "TecleoCelda.h"
#include "TecleoLotes.h"
#include "TransferenciaPrueba.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "dialogs/FrmTalle.h"
#include "dialogs/frmDifStock.h"
#include "outside/controls/FlexGrid.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <QComboBox>
#include <QTabWidget>
#include <tuple>

namespace {

using namespace prueba;
namespace col = GrillaDetalleTransferencia;

class TallesYSeries : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        RegistraFrmCargaLotesySeries();
        Ejecuta(QStringLiteral(
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, "
            "UsaTalle, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      130', 'CAMPERA "
            "NUMERADA', "
            "'  UN', 0, 1, 0, 1, 0, 0)"));
        Ejecuta(QStringLiteral(
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', "
            "'000100000206X', 7, '                      130', 'CAMPERA NUMERADA', '  UN', 3, 10000, '  UN', "
            "0, "
            "0, '2001')"));
        Recibe(1, "S-ROJO-H", "CN-1");
        Recibe(2, "M-AZUL-H", "CN-2");
        Recibe(3, "M-AZUL-H", "CN-3");
    }
    void TearDown() override {
        formularios::RegistraCargaLotesySeries(nullptr);
        TransferenciaPrueba::TearDown();
    }
    // One unit received into deposit 1 by its size and serial, as the reception writes it.
    static void Recibe(int secuencia, const QString& talle, const QString& serie) {
        Ejecuta(
            QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                "IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                "CuentaProveedor, Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  RC', "
                "'000100000399R', 1, %1, '08/12/2026', '   1', '                      130', "
                "'CAMPERA NUMERADA', '%2', '%3', '  UN', 1, 1, '  UN', '2001', '  OC', '000100000206X', 0)")
                .arg(secuencia)
                .arg(talle.rightJustified(25), serie.rightJustified(25)));
    }
    static QStringList Grupos(const QString& deposito) {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT LTRIM(ISNULL(NroLote, '')), LTRIM(ISNULL(NroSerie, '')), SUM(Cantidad) FROM "
                      "V_MV_STOCK WHERE IdDeposito = '" +
                      deposito.rightJustified(4) +
                      "' AND IdArticulo = '                      130' AND Anulado = 0 GROUP BY NroLote, "
                      "NroSerie ORDER BY 1, 2"))
            if (f[2].ToDouble() != 0)
                l << f[0].ToText() + "|" + f[1].ToText() + "|" + QString::number(f[2].ToDouble());
        return l;
    }
    void Nueva() {
        Lista("1");
        D().C("IdDepositoDestino").Texto = "3";
        DatosDelViaje();
        Marca(Fila(kOC206), true);
        D().Cambio();
        f->SSTab1->setCurrentIndex(1);
        ASSERT_EQ(D().Ctl.SSTab1, 1);
        const controles::FlexGrid& g = D().MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col::Tipo) == "A" && g.TextMatrix(r, col::Codigo) != "130" &&
                !g.TextMatrix(r, col::Cantidad).isEmpty())
                Teclea(g.TextMatrix(r, col::Codigo), col::Cantidad, QString());
    }
    QString C(long columna) { return D().MSFlexGrid1.TextMatrix(FilaDe("130"), columna); }
    void Teclea(const QString& codigo, long columna, const QString& valor) {
        TecleaCelda(D().MSFlexGrid1, *f->txtEdit1, FilaDe(codigo), columna, valor);
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    // A list that has the focus moved with the arrow keys to the item that begins with `texto`; Enter.
    static void Elige(const QString& texto) {
        auto* lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(lista, nullptr);
        Pulsa(Qt::Key_Home);
        for (int i = 0; i < lista->count() && !lista->currentText().startsWith(texto); ++i)
            Pulsa(Qt::Key_Down);
        ASSERT_TRUE(lista->currentText().startsWith(texto)) << texto.toStdString();
        Pulsa(Qt::Key_Return);
    }
    // The serial dialog and then the size dialog the next quantity opens: the serials typed row by
    // row, F2; each combination (size, colour, sex H) with its quantity, F2.
    void SeriesYTalles(const QStringList& series,
                       const std::vector<std::tuple<QString, QString, QString>>& talles) {
        EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                        [series](FrmCargaLotesySeries& v) {
                                            for (int i = 0; i < series.size(); ++i)
                                                TecleaLote(v, i + 1, 1, series[i]);
                                            QTest::keyClick(&v, Qt::Key_F2);
                                        });
        EnVentana<FrmTalle>(Operador(), "FrmTalle", [talles](FrmTalle& v) {
            for (const auto& [talle, color, cantidad] : talles) {
                v.dpdTalle->setFocus();
                Elige(talle);
                Elige(color);
                Elige(QStringLiteral("H"));
                ASSERT_EQ(QApplication::focusWidget(), v.txtCantidad);
                prueba::Teclea(cantidad);
                Pulsa(Qt::Key_Return);
            }
            Pulsa(Qt::Key_F2);
        });
    }
    // GRABAR refused with `mensaje`; nothing written.
    void Rechaza(const QString& mensaje) {
        const int filas = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK");
        Operador().EsperaMensaje(mensaje, operador::vbOK, QStringLiteral("Aviso al operador..."));
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_TRUE(D().Estado.HuboError);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK"), filas);
    }
    // GRABAR, saved; the order left with pendings kept open (a new trip only), no report.
    QString Graba(bool pendientes = true) {
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        if (pendientes)
            Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                                operador::vbNo, "ATENCIÓN");
        Operador().EsperaMensaje(
            QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?"), operador::vbNo,
            "ATENCIÓN");
        f->Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        return tr;
    }
    static int GruposNegativos() {
        return Cuenta(
            "SELECT COUNT(*) FROM (SELECT SUM(Cantidad) AS Q FROM V_MV_STOCK WHERE IdArticulo = "
            "'                      130' AND Anulado = 0 GROUP BY IdDeposito, NroLote, NroSerie) G WHERE G.Q "
            "< 0");
    }
    // The open trip chosen in the combo, continued into deposit 1, its detail on screen.
    void Continua(const QString& viaje) {
        int item = -1;
        for (int i = 0; i < D().Ctl.CmbLista.size(); ++i)
            if (D().Ctl.CmbLista[i].mid(3, 13) == viaje) item = i;
        ASSERT_GT(item, 0);
        D().CmbLista_Click(item);
        ASSERT_TRUE(D().ModoViaje());
        D().C("IdDepositoDestino").Texto = "1";
        D().Cambio();
        f->SSTab1->setCurrentIndex(0);
        f->SSTab1->setCurrentIndex(1);
        ASSERT_EQ(D().Ctl.SSTab1, 1);
    }
    // The trip a transfer opened.
    static QString ViajeDe(const QString& tr) {
        const auto enlace = LeeFilas(
            "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
            "' AND TCO_ORIGEN = '  VJ'");
        return enlace.size() == 1 ? enlace[0][0].ToText().trimmed() : QString();
    }
    Frm_Mv_TransfDepxOC* f = nullptr;
};

// Deposit 1 holds S-ROJO-H CN-1, M-AZUL-H CN-2 and CN-3. CN-2 typed as S-ROJO-H is refused, nothing
// written. Two go, CN-1 as S-ROJO-H and CN-3 as M-AZUL-H: the line keeps each unit's size beside its
// serial, and each unit leaves and arrives by both.
TEST_F(TallesYSeries, CadaUnidadViajaConSuTalleYSuSerie) {
    f = &AbreYMuestra();
    Nueva();
    EXPECT_EQ(C(col::Cantidad), "3");

    SeriesYTalles({"CN-2"}, {{"S", "R", "1"}});
    Teclea("130", col::Cantidad, "1");
    EXPECT_EQ(C(col::NroLote), "|S-ROJO-H|");
    EXPECT_EQ(C(col::NroSerie), "|CN-2|");
    D().Cambio();
    GuardaCaptura(*f, "transferencia_talles_y_series");
    Rechaza(
        "El depósito de origen no tiene la serie CN-2 del talle S-ROJO-H del artículo 130 - CAMPERA "
        "NUMERADA de la Orden de Compra " +
        kOC206 + ".");

    // CN-2 replaced: the new serials have no size yet.
    SeriesYTalles({"CN-1", "CN-3"}, {{"S", "R", "1"}, {"M", "A", "1"}});
    Teclea("130", col::Cantidad, "2");
    EXPECT_EQ(C(col::NroLote), "|S-ROJO-H|M-AZUL-H|");
    EXPECT_EQ(C(col::NroSerie), "|CN-1|CN-3|");
    const QString tr = Graba();
    EXPECT_EQ(Grupos("1"), QStringList{"M-AZUL-H|CN-2|1"});
    EXPECT_EQ(Grupos("3"), (QStringList{"M-AZUL-H|CN-3|1", "S-ROJO-H|CN-1|1"}));
    EXPECT_EQ(GruposNegativos(), 0);

    // The trip continued from the annex into deposit 1: CN-3 comes back as M-AZUL-H; CN-1, left on
    // the trip, goes to the differences (deposit 2) by its size and serial.
    const QString viaje = ViajeDe(tr);
    ASSERT_FALSE(viaje.isEmpty());
    Continua(viaje);
    EXPECT_EQ(C(col::CantidadCpte), "2");
    // It proposes the units the trip holds, each by its size and serial.
    EXPECT_EQ(C(col::NroLote), "|M-AZUL-H|S-ROJO-H|");
    EXPECT_EQ(C(col::NroSerie), "|CN-3|CN-1|");
    // 1 typed: the serial dialog keeps CN-3, without a word of CN-1 (the trip's, not one the
    // operator gave); the size dialog shows its size, F2.
    EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(1, 1), "CN-3");
        QTest::keyClick(&v, Qt::Key_F2);
    });
    EnVentana<FrmTalle>(Operador(), "FrmTalle", [](FrmTalle& v) {
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(1, 0) + " " + v.MSFlexGrid1->TextMatrix(1, 1), "M-AZUL-H 1");
        Pulsa(Qt::Key_F2);
    });
    Teclea("130", col::Cantidad, "1");
    EXPECT_EQ(C(col::NroLote), "|M-AZUL-H|");
    EXPECT_EQ(C(col::NroSerie), "|CN-3|");
    const QString vuelta = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbYes, "ATENCIÓN");
    EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) {
        EXPECT_EQ(v.TxtFields(0).Text().trimmed(), "2");
        v.cmdAceptar->click();
    });
    Operador().EsperaMensaje(QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?"),
                             operador::vbNo, "ATENCIÓN");
    f->Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(Grupos("1"), (QStringList{"M-AZUL-H|CN-2|1", "M-AZUL-H|CN-3|1"}));
    EXPECT_EQ(Grupos("2"), QStringList{"S-ROJO-H|CN-1|1"});
    EXPECT_EQ(Grupos("3"), QStringList());
    EXPECT_EQ(GruposNegativos(), 0);

    // The continued trip's transfer annulled: everything as the first transfer left it.
    D().Estado.IdComprobanteActual = vuelta;
    D().CargarEncabezadoGrabado();
    Operador().EsperaMensaje(QStringLiteral("¿Desea dar de baja este comprobante?"), operador::vbYes,
                             "ATENCION");
    Operador().EsperaMensaje(QStringLiteral("El comprobante fue anulado correctamente"), operador::vbOK,
                             QStringLiteral("KT - Aviso al Usuario"));
    D().Pendrix1_click("borrar");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Grupos("1"), QStringList{"M-AZUL-H|CN-2|1"});
    EXPECT_EQ(Grupos("2"), QStringList());
    EXPECT_EQ(Grupos("3"), (QStringList{"M-AZUL-H|CN-3|1", "S-ROJO-H|CN-1|1"}));
    EXPECT_EQ(GruposNegativos(), 0);
}

// The line left as proposed (3, no serials nor sizes): GRABAR asks the serials, keeps them, and
// refuses the line without its sizes; nothing is written.
TEST_F(TallesYSeries, SinTallesNoSeGraba) {
    f = &AbreYMuestra();
    Nueva();
    EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        for (int i = 1; i <= 3; ++i) TecleaLote(v, i, 1, "CN-" + QString::number(i));
        QTest::keyClick(&v, Qt::Key_F2);
    });
    Rechaza("Debe Informar los talles para 130 - CAMPERA NUMERADA");
    EXPECT_EQ(C(col::NroSerie), "|CN-1|CN-2|CN-3|");
    EXPECT_EQ(Grupos("1"), (QStringList{"M-AZUL-H|CN-2|1", "M-AZUL-H|CN-3|1", "S-ROJO-H|CN-1|1"}));
}

}  // namespace
