// The operator's whole road on the real window: two orders ticked and loaded, a quantity lowered,
// the transfer saved on a new trip; the trip continued with a second transfer; then both annulled,
// the later one first. What the database holds is read back after every step.
#include "TransferenciaPrueba.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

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
    long FilaDe(const QString& codigo) {
        const controles::FlexGrid& g = D().MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col::Codigo) == codigo) return r;
        ADD_FAILURE() << codigo.toStdString();
        return 1;
    }
    // The operator's edit of a quantity: its check, then the value into the cell.
    void Edita(const QString& codigo, const QString& valor) {
        const long r = FilaDe(codigo);
        D().MSFlexGrid1.SetRow(r);
        D().MSFlexGrid1.SetCol(col::Cantidad);
        D().CampoValidaCelda("txtEdit1", "Cantidad", valor);
        ASSERT_FALSE(D().Estado.HuboError);
        D().MSFlexGrid1.SetTextMatrix(r, col::Cantidad, valor);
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
    d.C("UnegocioDestino").Texto = "1";
    d.C("CHOFER").Texto = "1";
    d.C("NOMBRE_CHOFER").Texto = "GOMEZ JUAN CARLOS";
    d.C("VEHICULO").Texto = "AB123CD";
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

}  // namespace
