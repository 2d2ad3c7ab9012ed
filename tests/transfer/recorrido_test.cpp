// The operator's whole road on the real window: two orders ticked and loaded, a quantity lowered,
// the transfer saved on a new trip; the trip continued with a second transfer; then both annulled,
// the later one first. What the database holds is read back after every step.
#include "TecleoCelda.h"
#include "TransferenciaPrueba.h"
#include "components/ArchivosColectora.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/Pendrix.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>

namespace {

using namespace prueba;
namespace col = GrillaDetalleTransferencia;

const QString kReporte = "¿Desea visualizar un reporte con la información Almacenada?";

class RecorridoPrueba : public TransferenciaPrueba {
  protected:
    // The lot dialog as the program registers it.
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        RegistraFrmCargaLotesySeries();
    }
    void TearDown() override {
        formularios::RegistraCargaLotesySeries(nullptr);
        TransferenciaPrueba::TearDown();
    }
    void Graba(Frm_Mv_TransfDepxOC& f) {
        f.Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    static QStringList Filas(const QString& tr) {
        QStringList l;
        for (const auto& r :
             LeeFilas("SELECT IdComplemento, LTRIM(IdDeposito), LTRIM(IdArticulo), Cantidad, "
                      "IFNULL(IDVIAJE, '') FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                      tr + "' ORDER BY Id"))
            l << QString("%1 %2 %3 %4 %5")
                     .arg(r[0].ToText(), r[1].ToText(), r[2].ToText(), r[3].ToText(), r[4].ToText())
                     .trimmed();
        return l;
    }
};

TEST_F(RecorridoPrueba, TransferenciaEnViajeNuevoSuContinuacionYSuAnulacion) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();

    // From the central deposit to the annex, with its trip.
    Lista("1");
    d.C("IdDepositoDestino").Texto = "3";
    DatosDelViaje();
    d.C("PRECINTO").Texto = "PR-1";
    d.C("OBSERVACIONES").Texto = "PRIMERA SALIDA";
    Marca(Fila(kOC201), true);
    Marca(Fila(kOC204), true);
    f.SSTab1->setCurrentIndex(1);
    ASSERT_EQ(d.Ctl.SSTab1, 1);
    // Twenty of the 24 bottles of oil; the 7 soft drinks left in deposit 1 all go.
    Edita("100", "20");
    // The televisions stay: no serials asked.
    Edita("102", "0");
    EXPECT_EQ(d.MSFlexGrid1.TextMatrix(FilaDe("110"), col::Cantidad), "7");
    d.Cambio();
    GuardaCaptura(f, "transferencia_recorrido_detalle");

    const QString tr1 = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    const QString vj = Texto("SUCURSAL_REP") + Texto("NUMERO_REP") + Texto("LETRA_REP");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("Las siguientes Ordenes de Compra quedaron con Pendientes: \r\n" + kOC201 +
                                 "\r\n¿Desea Finalizarlas?",
                             operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
    Graba(f);
    ASSERT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(Filas(tr1), QStringList({"1 1 100 -20", "1 3 100 20", "2 1 110 -7", "2 3 110 7"}));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + vj +
                     "' AND FECHA_FINALIZACION IS NULL AND PRECINTO = 'PR-1'"),
              1);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE = '" + tr1 +
                     "' AND IDCOMPROBANTE_ORIGEN = '" + vj + "'"),
              1);
    // A new transfer on screen; the new trip is offered for continuing.
    EXPECT_TRUE(Texto("IdDepositoOrigen").isEmpty());
    int item = -1;
    for (int i = 0; i < d.Ctl.CmbLista.size(); ++i)
        if (d.Ctl.CmbLista[i].mid(3, 13) == vj) item = i;
    ASSERT_GT(item, 0);

    // The trip continued from the annex into the operator's deposit: 15 of the 20 bottles.
    d.CmbLista_Click(item);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "3");
    d.Cambio();
    f.SSTab1->setCurrentIndex(1);
    Edita("100", "15");
    d.Cambio();
    GuardaCaptura(f, "transferencia_recorrido_continuacion");
    const QString tr2 = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC201 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbNo, "ATENCIÓN");
    // The soft drinks were left: after a No the next order's differences ask again.
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC204 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
    Graba(f);
    ASSERT_FALSE(d.Estado.HuboError);
    const QStringList segunda = Filas(tr2);
    ASSERT_FALSE(segunda.isEmpty());
    EXPECT_EQ(segunda[0], "1 3 100 -15 " + vj);
    EXPECT_EQ(segunda[1], "1 1 100 15 " + vj);
    // Its differences were not sent: the trip stays open.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + vj +
                     "' AND FECHA_FINALIZACION IS NULL"),
              1);

    // The first transfer cannot go while the trip carries the second.
    d.Estado.IdComprobanteActual = tr1;
    d.CargarEncabezadoGrabado();
    Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
    Operador().EsperaMensaje("El comprobante no se puede anular ya que posee entregas realizadas.",
                             operador::vbOK, "KT - Aviso al Usuario");
    f.Pendrix1_click("BORRAR");
    EXPECT_EQ(Filas(tr1).size(), 4);

    // The second one first, then the first with its trip.
    for (const QString& tr : {tr2, tr1}) {
        d.Estado.IdComprobanteActual = tr;
        d.CargarEncabezadoGrabado();
        d.Cambio();
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                                 "KT - Aviso al Usuario");
        f.Pendrix1_click("BORRAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_TRUE(Filas(tr).isEmpty());
    }
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + vj + "'"), 0);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '" + vj + "'"), 0);
    d.Cambio();
    GuardaCaptura(f, "transferencia_recorrido_anulado");
}

// The trip list and the collector by the operator's own keys and clicks on the real window: a trip
// of another business unit picked in the list is refused and the list and the form stay as they
// were (BORRAR has nothing of it to annul); trip 602 continued and saved; another trip picked and
// F11 pressed before its detail was opened sends nothing and says so; its detail opened, F11 sends
// its own line only. The stock is read back at each step.
TEST_F(RecorridoPrueba, ElViajeDeOtraUnidadYLaExportacionDeLoElegido) {
    const QString vj610 = "000100000610X";
    const QString vj611 = "000100000611X";
    AgregaViaje(vj610, "2", "000100000010X", kOC204, "110", 2);
    AgregaViaje(vj611, "1", "000100000011X", kOC201, "100", 4);
    const QString colector = Carpeta() + "/colector/";
    QDir().mkpath(colector);
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    // A pick in the combo's list: its list opened (F4), the item reached with the arrows and Enter.
    const auto elige = [&f](const QString& viaje) {
        const int i = f.CmbLista->findText(viaje, Qt::MatchStartsWith);
        ASSERT_GT(i, 0) << viaje.toStdString();
        f.CmbLista->setFocus();
        QTest::keyClick(f.CmbLista, Qt::Key_F4);
        QAbstractItemView* lista = f.CmbLista->view();
        ASSERT_TRUE(lista->isVisible());
        for (int k = f.CmbLista->currentIndex(); k < i; ++k) QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
    };
    const auto pestana = [&f](int i) {
        QTabBar* barra = f.SSTab1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    };
    const auto existencias = [] {
        QStringList l;
        for (const auto& r :
             LeeFilas("SELECT LTRIM(IdDeposito), LTRIM(IdArticulo), SUM(Cantidad) FROM V_MV_STOCK "
                      "WHERE IdComprobante_Origen IN ('" +
                      kOC203 + "', '" + kOC204 + "') GROUP BY IdDeposito, IdArticulo ORDER BY 1, 2"))
            l << r[0].ToText() + " " + r[1].ToText() + " " + QString::number(r[2].ToDouble());
        return l;
    };
    // Order 203's oil on the annex, 204's soft drinks in both deposits (five went, two more on
    // the other unit's trip).
    ASSERT_EQ(existencias(), (QStringList{"1 100 0", "1 110 5", "3 100 10", "3 110 7"}));

    // The other unit's trip: refused, the list back on the transfer, nothing of the trip loaded.
    Operador().EsperaMensajeQueContiene("No puede utilizar dicho viaje", operador::vbOK, "Aviso al Usuario");
    elige("VJ-" + vj610);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(f.CmbLista->currentIndex(), 0);
    EXPECT_TRUE(f.CmbLista->isEnabled());
    EXPECT_FALSE(d.ModoViaje());
    EXPECT_FALSE(f.cmdExportar->isVisible());
    EXPECT_TRUE(Texto("NUMERO_REP") != "00000610");
    GuardaCaptura(f, "transferencia_viaje_de_otra_unidad");
    // BORRAR (F8) has nothing to annul: its button is off, and the trip and its transfer stay.
    EXPECT_FALSE(f.Pendrix1->Boton("BORRAR")->isEnabled());
    QTest::keyClick(&f, Qt::Key_F8);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + vj610 + "'"), 1);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE IDCOMPROBANTE = '000100000010X'"), 2);

    // Trip 602 continued: all it brought goes on into deposit 1 (F5 saves).
    elige("VJ-" + kVJ602);
    ASSERT_TRUE(d.ModoViaje());
    pestana(1);
    ASSERT_EQ(d.Ctl.SSTab1, 1);
    prueba::TecleaCelda(d.MSFlexGrid1, *f.txtEdit1, FilaDe("100"), col::Cantidad, "10");
    const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(Filas(tr), QStringList({"1 3 100 -10 " + kVJ602, "1 1 100 10 " + kVJ602}));
    const QStringList despues{"1 100 10", "1 110 5", "3 100 0", "3 110 7"};
    EXPECT_EQ(existencias(), despues);
    // After the save the grids hold nothing of it.
    EXPECT_EQ(d.MSFlexGrid1.TextMatrix(1, col::Tipo), "");

    // Another trip picked, F11 before its detail is opened: its order goes without a line, nothing
    // is marked, and the form starts a new transfer.
    elige("VJ-" + vj611);
    ASSERT_TRUE(d.ModoViaje());
    ASSERT_TRUE(f.cmdExportar->isVisible());
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbYes, "Aviso al Usuario");
    Operador().EsperaArchivo("GUARDAR EN ...", colector + "OCCABE");
    Operador().EsperaMensaje(colectora::MensajeExportado(colector + "OCCABE.DAT", colector + "OCDETA.DAT"),
                             operador::vbOK, "Aviso al Usuario");
    QTest::keyClick(&f, Qt::Key_F11);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(QFileInfo(colector + "OCDETA.DAT").size(), 0);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR LIKE 'EN COLECTORA%'"), 0);
    EXPECT_FALSE(d.ModoViaje());
    GuardaCaptura(f, "transferencia_exportar_sin_detalle");

    // Picked again, its detail opened: F11 sends its order's lines, marked as on the collector.
    elige("VJ-" + vj611);
    ASSERT_TRUE(d.ModoViaje());
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    pestana(1);
    ASSERT_EQ(d.Ctl.SSTab1, 1);
    GuardaCaptura(f, "transferencia_detalle_del_viaje");
    Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbYes, "Aviso al Usuario");
    Operador().EsperaArchivo("GUARDAR EN ...", colector + "OCCABE");
    Operador().EsperaMensaje(colectora::MensajeExportado(colector + "OCCABE.DAT", colector + "OCDETA.DAT"),
                             operador::vbOK, "Aviso al Usuario");
    QTest::keyClick(&f, Qt::Key_F11);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    QFile cabecera(colector + "OCCABE.DAT");
    ASSERT_TRUE(cabecera.open(QIODevice::ReadOnly));
    EXPECT_EQ(cabecera.readAll(), "000201-00\r\n");
    for (const auto& r :
         LeeFilas("SELECT IDCOMPROBANTE, CONTROLADOPOR FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR "
                  "LIKE 'EN COLECTORA%'"))
        EXPECT_EQ(r[0].ToText(), kOC201);
    EXPECT_GT(Cuenta("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR LIKE 'EN COLECTORA%'"), 0);
    // The stock as the save left it: an export moves nothing.
    EXPECT_EQ(existencias(), despues);
    GuardaCaptura(f, "transferencia_exportado");
}

}  // namespace
