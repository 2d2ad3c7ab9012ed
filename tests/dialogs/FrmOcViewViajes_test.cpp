// The trips view of a purchase order: its title, state lines and transfers with their trips.
#include "dialogs/FrmOcViewViajes.h"
#include "DialogosPrueba.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using prueba::DialogosPrueba;

const QString kOrden = "000100000001X";

// The rows as the program stores them: voucher types right-aligned to 4.
class OcViewViajesPrueba : public DialogosPrueba {
  protected:
    static void Orden(int anulada) {
        Ejecuta("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, ANULADA) VALUES ('  OC', '" + kOrden + "', " +
                QString::number(anulada) + ")");
    }
    static void Traspaso(const QString& tr, int anulado = 0) {
        Ejecuta(
            "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDARTICULO, "
            "CANTIDAD, "
            "TC_ORIGEN, IDCOMPROBANTE_ORIGEN, ANULADO) VALUES ('  TR', '" +
            tr + "', 1, 1, '08/12/2026', 'A1', 1, '  OC', '" + kOrden + "', " + QString::number(anulado) +
            ")");
    }
    static void Viaje(const QString& tr, const QString& viaje) {
        Ejecuta(
            "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  TR', "
            "'" +
            tr + "', '  VJ', '" + viaje + "')");
    }
    static void PendienteDeFacturar() {
        Ejecuta("INSERT INTO CO_OC_RecibidasPendienteFac (TC, IDCOMPROBANTE) VALUES ('  OC', '" + kOrden +
                "')");
    }

    void Abre(const std::function<void(FrmOcViewViajes&)>& mira, const QString& ltr = "X") {
        FrmOcViewViajes v;
        v.suc = "0001";
        v.Nro = "00000001";
        v.Ltr = ltr;
        AbreModal<FrmOcViewViajes>(v, [&](FrmOcViewViajes& w) {
            mira(w);
            QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
        });
        EXPECT_FALSE(v.isVisible());
    }
};

TEST_F(OcViewViajesPrueba, AnuladaConTraspasosYViajes) {
    Orden(1);
    Traspaso("000200000011A");
    Traspaso("000200000012A");
    Traspaso("000200000013A", 1);
    Viaje("000200000011A", "000300000077R");
    Abre(
        [](FrmOcViewViajes& v) {
            EXPECT_EQ(v.windowTitle(), "Oc View - Viajes");
            EXPECT_EQ(v.lblTitulo->text(), "OC 0001-00000001 X (Anulada)");
            EXPECT_EQ(v.lblEstado->text(), "...\nRecepcionada\nPendiente de Recepción");
            ASSERT_EQ(v.LvwIRs->topLevelItemCount(), 2);
            const QTreeWidgetItem* h = v.LvwIRs->headerItem();
            EXPECT_EQ(QStringList({h->text(0), h->text(1), h->text(2), h->text(3)}),
                      QStringList({"Fecha", "Viaje", "TC", "IdComprobante"}));
            const QTreeWidgetItem* a = v.LvwIRs->topLevelItem(0);
            EXPECT_EQ(QStringList({a->text(0), a->text(1), a->text(2), a->text(3)}),
                      QStringList({"08/12/2026", "000300000077R", "  TR", "000200000011A"}));
            EXPECT_EQ(v.LvwIRs->topLevelItem(1)->text(1), "");
            prueba::GuardaCaptura(v, "FrmOcViewViajes");
        },
        "x");
}

TEST_F(OcViewViajesPrueba, SinTraspasosYPendienteDeFacturar) {
    Orden(0);
    PendienteDeFacturar();
    Abre([](FrmOcViewViajes& v) {
        EXPECT_EQ(v.lblTitulo->text(), "OC 0001-00000001 X");
        EXPECT_EQ(v.lblEstado->text(), "...");
        EXPECT_EQ(v.LvwIRs->topLevelItemCount(), 0);
    });
}

}  // namespace
