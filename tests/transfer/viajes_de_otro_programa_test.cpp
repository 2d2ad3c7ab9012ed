// Trip 602 (transfer 2 brought order 203's 10 oils into the annex, deposit 3) continued in the real
// window, driven by keys and clicks, while another program writes stock rows on the same database.
// A row that takes goods the trip holds there, after the trip's lines were loaded, leaves no figure
// on them that could be saved: the save says once that the trip changed and must be loaded again,
// writes nothing, and once loaded again the trip saves what it holds. Rows that leave what the trip
// holds as it was (other goods of the deposit, goods beyond the trip's) change nothing. The oils are
// read back after every save.
#include "TecleoCelda.h"
#include "TransferenciaPrueba.h"
#include "vouchers/GrillasDetalle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTabWidget>

namespace {

using namespace prueba;
using transferencia::DocumentoTransferencia;
namespace col = GrillaDetalleTransferencia;

const QString kItem602 = QStringLiteral("VJ-000100000602X (1)");
const QString kConfirma = QStringLiteral("¿Está seguro que desea Grabar la TR");
const QString kReporte = QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?");
const QString kCambiado = QStringLiteral(
    "El viaje 0001-00000602-X cambió desde que se cargó: otro comprobante movió mercadería de este viaje en "
    "el depósito 3.\r\nCancele y vuelva a elegir el viaje para cargar lo que lleva ahora.\r\nNo se grabó la "
    "transferencia.");

class ViajeDeOtroPrograma : public TransferenciaPrueba {
  protected:
    // Another program's adjustment of `cantidad` oils of `orden` in `deposito` (below 0 takes them).
    static void OtroPrograma(const QString& orden, const char* deposito, int cantidad) {
        static int numero = 0;
        Ejecuta(
            QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                "IdComprobante_Origen) VALUES ('  AJ', '0009%1A', 1, 1, '11/12/2026', '%2', '%3', '  UN', "
                "%4, %4, '  UN', '2001', '  OC', '%5')")
                .arg(++numero, 8, 10, QLatin1Char('0'))
                .arg(QString::fromLatin1(deposito).rightJustified(4), QString("100").rightJustified(25))
                .arg(cantidad)
                .arg(orden));
    }
    // Order `orden`'s oils by deposit: "deposit:quantity", deposits 1 and 3.
    static QString Aceites(const QString& orden = kOC203) {
        QStringList l;
        for (const char* deposito : {"1", "3"})
            l << QString::fromLatin1(deposito) + ":" +
                     QString::number(
                         Cuenta("SELECT ISNULL(SUM(Cantidad), 0) FROM V_MV_STOCK WHERE Anulado = 0 "
                                "AND IdComprobante_Origen = '" +
                                orden + "' AND IdDeposito = '   " + deposito + "'"));
        return l.join(" ");
    }
    static bool Abierto() {
        return LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + kVJ602 +
                        "'")[0][0]
            .IsNull();
    }
    static int Transferencias() {
        return Cuenta("SELECT COUNT(DISTINCT IdComprobante) FROM V_MV_STOCK WHERE TC = '  TR'");
    }

    // Trip 602 chosen by keys in the list the mouse opened, its detail opened with the mouse.
    void EligeEnLaLista(Frm_Mv_TransfDepxOC& f) {
        QTest::mouseClick(f.CmbLista, Qt::LeftButton);
        ASSERT_EQ(f.CmbLista->findText(kItem602), 1);
        QTest::keyClick(f.CmbLista->view(), Qt::Key_Down);
        QTest::keyClick(f.CmbLista->view(), Qt::Key_Return);
        ASSERT_TRUE(f.Documento().ModoViaje());
        QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(1).center());
        ASSERT_EQ(f.Documento().Ctl.SSTab1, 1);
    }
    void Teclea(Frm_Mv_TransfDepxOC& f, const QString& cantidad) {
        TecleaCelda(f.Documento().MSFlexGrid1, *f.txtEdit1, FilaDe("100"), col::Cantidad, cantidad);
        EXPECT_FALSE(f.Documento().Estado.HuboError);
    }
    // GRABAR (F5) from the grid, every announced question answered.
    void Graba(Frm_Mv_TransfDepxOC& f) {
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.Documento().MSFlexGrid1.Vista()->setFocus();
        Pulsa(Qt::Key_F5);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    // Saved as the trip's last: the questions of a save that finishes it.
    void GrabaTodo(Frm_Mv_TransfDepxOC& f) {
        Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN");
        Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        Graba(f);
        EXPECT_FALSE(f.Documento().Estado.HuboError);
    }
};

// B chose trip 602 and typed its oils (the 10 its line proposes, the 6 left, or 0, all of it to the
// differences); then another program took 4 of the 10 oils out of the annex, before B pressed GRABAR
// (F5) or while B's save asked whether to save. The save is refused once, saying the trip changed
// and must be loaded again, before any line is looked at or inside the transaction: nothing is
// written and B's line keeps what was typed (before, each figure was refused line by line: "toma 10
// … y el viaje todavía tiene 6", "deja 4 … y el viaje todavía tiene 0"). B cancels (F6), chooses the
// trip again by keys: the line proposes the 6; B moves them and the trip, holding nothing more, is
// finished.
TEST_F(ViajeDeOtroPrograma, UnViajeDelQueOtroProgramaTomoMercaderiaSeCargaDeNuevo) {
    const struct {
        const char* nombre;
        const char* cantidad;
        bool alConfirmar;
    } casos[] = {{"10 antes de GRABAR", "10", false},
                 {"6 antes de GRABAR", "6", false},
                 {"0 antes de GRABAR", "0", false},
                 {"10 mientras se confirma", "10", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        ASSERT_NO_FATAL_FAILURE(EligeEnLaLista(f));
        ASSERT_NO_FATAL_FAILURE(Teclea(f, c.cantidad));
        const auto toma = [] { OtroPrograma(kOC203, "3", -4); };
        if (c.alConfirmar) {
            Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN").Haciendo(toma);
            Operador().EsperaMensaje(kCambiado, operador::vbOK, "Aviso al operador");
        } else {
            toma();
            Operador().EsperaMensaje(kCambiado, operador::vbOK, "Aviso al operador...");
        }
        ASSERT_NO_FATAL_FAILURE(Graba(f));
        DocumentoTransferencia& b = f.Documento();
        EXPECT_TRUE(b.Estado.HuboError);
        EXPECT_EQ(Aceites(), "1:0 3:6");
        EXPECT_EQ(Transferencias(), 2);
        EXPECT_TRUE(Abierto());
        EXPECT_TRUE(b.ModoViaje());
        EXPECT_EQ(b.MSFlexGrid1.TextMatrix(FilaDe("100"), col::Cantidad), c.cantidad);
        GuardaCaptura(
            f, QStringLiteral("transferencia_viaje_de_otro_programa_") + QString(c.nombre).replace(' ', '_'));

        // Loaded again: the 6 the trip holds, moved.
        Operador().EsperaMensaje("¿Realmente desea abandonar la carga de datos?", operador::vbYes,
                                 "Aviso al Operador");
        Pulsa(Qt::Key_F6);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(b.ModoViaje());
        ASSERT_NO_FATAL_FAILURE(EligeEnLaLista(f));
        EXPECT_EQ(b.MSFlexGrid1.TextMatrix(FilaDe("100"), col::CantidadCpte), "6");
        ASSERT_NO_FATAL_FAILURE(Teclea(f, "6"));
        ASSERT_NO_FATAL_FAILURE(GrabaTodo(f));
        EXPECT_EQ(Aceites(), "1:6 3:0");
        EXPECT_EQ(Transferencias(), 3);
        EXPECT_FALSE(Abierto());
    }
}

// What another program writes that leaves what the trip holds as it was is no change of the trip:
// rows of another order in the annex, rows of the oils in deposit 1, oils of order 203 brought into
// the annex beside the trip's (and some of those taken again). B's 10 oils are saved as typed, the
// trip finished.
TEST_F(ViajeDeOtroPrograma, LoQueOtroProgramaEscribeFueraDelViajeNoLoCambia) {
    const struct {
        const char* nombre;
        std::vector<std::tuple<QString, const char*, int>> filas;  // order, deposit, quantity
        const char* despues;                                       // order 203's oils after B's save
    } casos[] = {
        {"otra orden en el anexo", {{kOC204, "3", -2}}, "1:10 3:0"},
        {"el aceite en el depósito 1", {{kOC203, "1", -3}}, "1:7 3:0"},
        {"más aceite en el anexo", {{kOC203, "3", 5}}, "1:10 3:5"},
        {"más aceite en el anexo, y algo tomado", {{kOC203, "3", 5}, {kOC203, "3", -4}}, "1:10 3:1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        ASSERT_NO_FATAL_FAILURE(EligeEnLaLista(f));
        ASSERT_NO_FATAL_FAILURE(Teclea(f, "10"));
        for (const auto& [orden, deposito, cantidad] : c.filas) OtroPrograma(orden, deposito, cantidad);
        ASSERT_NO_FATAL_FAILURE(GrabaTodo(f));
        EXPECT_EQ(Aceites(), c.despues);
        EXPECT_EQ(Transferencias(), 3);
        EXPECT_FALSE(Abierto());
    }
}

}  // namespace
