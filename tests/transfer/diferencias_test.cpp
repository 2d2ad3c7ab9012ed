// A stored transfer that sent part of its goods to the differences deposit, seen again: the view,
// its detail, the deposit a trip continues from and the reports show what was transferred; the
// transfer's report shows the differences in a section of their own. The differences rows are
// told apart from the transfer's own rows and carry the line's flags. The differences never go to
// the transfer's own deposits.
#include "ConsultasPrueba.h"
#include "GrabacionTransferenciaPrueba.h"
#include "TecleoCelda.h"
#include "dialogs/frmDifStock.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/platform/Ajustes.h"
#include "transfer/PosteoTransferencia.h"
#include "transfer/ReportesTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace prueba;
namespace col = GrillaDetalleTransferencia;

QString NumeroImpreso(const QString& numero) {
    return numero.left(4) + "-" + numero.mid(4, 8) + "-" + numero.right(1);
}

class TransferenciaConDiferencias : public GrabacionTransferenciaPrueba {
  protected:
    void SetUp() override {
        GrabacionTransferenciaPrueba::SetUp();
        transferencia::RegistraReportesTransferencia();
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    }

    // Trip 602 continued: 3 of the 10 bottles it brought go on into deposit 1, the other 7 are sent
    // to deposit 2; the transfer's report the save offers, to a PDF. The transfer's number.
    QString Graba() {
        ViajeAbierto();
        Orden(kOC203, {Aceite("3", "10")});
        const QString tr = Transferencia();
        EsperaConfirmacion();
        EsperaDiferencias(kOC203, operador::vbYes);
        puerto.Diferencias.push_back({"2", "2"});
        EligePdf();
        D().ActualizarDatos();
        EXPECT_FALSE(D().Estado.HuboError);
        return tr;
    }
    // Each article row of a grid as "article quantity".
    static QStringList Articulos(const controles::FlexGrid& g, long codigo, long cantidad, long tipo) {
        QStringList l;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, tipo) == "A")
                l << g.TextMatrix(r, codigo) + " " + g.TextMatrix(r, cantidad).trimmed();
        return l;
    }
    // What each deposit holds of order 203's oil: "deposit quantity".
    static QStringList Aceite203() {
        QStringList l;
        for (const auto& f : LeeFilas("SELECT LTRIM(IdDeposito), SUM(Cantidad) FROM V_MV_STOCK WHERE "
                                      "IdComprobante_Origen = '" +
                                      kOC203 + "' GROUP BY IdDeposito ORDER BY IdDeposito"))
            l << f[0].ToText() + " " + QString::number(f[1].ToDouble());
        return l;
    }
};

TEST_F(TransferenciaConDiferencias, SeVeLoQueSeTransfirioYLasDiferenciasAparte) {
    const QString tr = Graba();
    // The report the save offered: the 3 that went on, then the 7 in their own section.
    QString texto = Pdf();
    ExpectContiene(
        texto, {"Transferencia TR " + NumeroImpreso(tr),
                "Depósito origen: 3 DEPOSITO ANEXO Depósito destino: 1 DEPOSITO CENTRAL",
                "100 ACEITE DE GIRASOL 1.5 L UN 3.00", "Diferencias enviadas a otro depósito",
                "Depósito de diferencias: 2 DEPOSITO DE DIFERENCIAS", "100 ACEITE DE GIRASOL 1.5 L UN 7.00"});
    EXPECT_LT(texto.indexOf("UN 3.00"), texto.indexOf("Diferencias enviadas"));
    EXPECT_GT(texto.indexOf("UN 7.00"), texto.indexOf("Diferencias enviadas"));

    // The stock: the annex gave all 10, 3 went into deposit 1 and 7 into deposit 2; the
    // differences' rows, both of them, are marked as such, the transfer's own are not.
    EXPECT_EQ(Aceite203(), (QStringList{"1 3", "2 7", "3 0"}));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr +
                     "' AND IdComplemento = 2 AND ControladoPor = 'DIFERENCIA DE TRANSFERENCIA'"),
              2);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr +
                     "' AND IdComplemento = 1 AND IFNULL(ControladoPor, '') = ''"),
              2);

    // Seen again: from the annex into deposit 1, with the 3 that went as its line.
    D().Inicializa();
    TecleaGrabada(tr);
    EXPECT_TRUE(D().Estado.Visualizando);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "3");
    EXPECT_EQ(Texto("IdDepositoDestino"), "1");
    EXPECT_EQ(D().Ctl.lblDescDepDestino, "DEPOSITO CENTRAL");
    ASSERT_TRUE(D().SSTab1_Click(1));
    EXPECT_EQ(Articulos(D().MSFlexGrid1, col::Codigo, col::Cantidad, col::Tipo), QStringList{"100 3"});
    EXPECT_EQ(Articulos(D().MSFlexGrid2, GrillaConsolidado::Codigo, GrillaConsolidado::Cantidad,
                        GrillaConsolidado::Tipo),
              QStringList{"100 3"});

    // Its report from the view, the same; the trip's, what the trip carried, and the 7 only in the
    // section of what its transfers sent to the differences.
    EligePdf();
    D().cmdReporte_Click();
    ExpectContiene(Pdf(), {"100 ACEITE DE GIRASOL 1.5 L UN 3.00", "Diferencias enviadas a otro depósito",
                           "100 ACEITE DE GIRASOL 1.5 L UN 7.00"});
    ASSERT_EQ(Viaje(), kVJ602);
    EligePdf();
    D().MostrarReporteViaje(true);
    texto = Pdf();
    ExpectContiene(texto,
                   {"Transferencia TR 0001-00000002-X", "UN 10.00", "Transferencia TR " + NumeroImpreso(tr),
                    "UN 3.00", "Depósito de diferencias: 2 DEPOSITO DE DIFERENCIAS"});
    const auto soloEnDiferencias = [](const QString& t) {
        const qsizetype seccion = t.indexOf("Diferencias enviadas a otro depósito");
        EXPECT_GT(seccion, 0) << t.toStdString();
        EXPECT_GT(t.indexOf("7.00"), seccion) << t.toStdString();
        EXPECT_GT(t.indexOf("DEPOSITO DE DIFEREN"), seccion) << t.toStdString();
    };
    soloEnDiferencias(texto);
    EligePdf();
    D().MostrarReporteViaje(false);
    texto = Pdf();
    // The trip carried 10: 3 went on into deposit 1, 7 to the differences.
    ExpectContiene(
        texto, {"Total viaje UN 10.00", "Continuación del viaje a otros depósitos",
                "100 ACEITE DE GIRASOL 1.5 L UN 1 DEPOSITO CENTRAL 3.00", "Total UN 3.00", "Total UN 7.00"});
    soloEnDiferencias(texto);
}

// A trip that carries such a transfer is continued from the deposit the goods went into, never
// from the differences deposit.
TEST_F(TransferenciaConDiferencias, UnViajeQueLaLlevaSigueDesdeDondeEntraron) {
    const QString tr = Graba();
    Pdf();
    Ejecuta(
        {"INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA, VEHICULO, CHOFER, NOMBRE_CHOFER, "
         "UNEGOCIO_DESTINO) VALUES ('  VJ', '000100000630X', '11/12/2026', 'AC456EF', '   2', 'PEREZ MARIA', "
         "'   1')",
         "INSERT INTO MV_APLICACION (Cuenta, TC, Sucursal, Numero, Letra, IDCOMPROBANTE, TCO_ORIGEN, "
         "Sucursal_Origen, Numero_Origen, Letra_Origen, IDCOMPROBANTE_ORIGEN) VALUES ('2001', '  TR', '" +
             tr.left(4) + "', '" + tr.mid(4, 8) + "', '" + tr.right(1) + "', '" + tr +
             "', '  VJ', '0001', '00000630', 'X', '000100000630X')"});
    D().Inicializa();
    const int item = static_cast<int>(D().Ctl.CmbLista.indexOf("VJ-000100000630X (1)"));
    ASSERT_GT(item, 0);
    D().CmbLista_Click(item);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "1");
    EXPECT_EQ(D().Ctl.LblDescDeposito, "DEPOSITO CENTRAL");
}

// Trip 602 continued in the window from the annex into deposit 1: 3 of the 10 bottles go on. The
// operator types deposit 1 in the differences dialog, the one the transfer takes the goods into:
// refused, as on "Siguiente"; the annex, the origin, refused too; deposit 2 takes the other 7.
// Deposit 1 holds the 3 that went, never the 7 that did not.
TEST_F(TransferenciaConDiferencias, NoVanAlDepositoQueRecibe) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    const int item = static_cast<int>(D().Ctl.CmbLista.indexOf("VJ-" + kVJ602 + " (1)"));
    ASSERT_GT(item, 0);
    D().CmbLista_Click(item);
    D().C("IdDepositoDestino").Texto = "1";
    D().Cambio();
    f.SSTab1->setCurrentIndex(1);
    ASSERT_EQ(D().Ctl.SSTab1, 1);
    TecleaCelda(D().MSFlexGrid1, *f.txtEdit1, FilaDe("100"), col::Cantidad, "3");
    const QString recibe = QStringLiteral(
        "El depósito ingresado es el que recibe la mercadería: las diferencias deben ir a otro depósito.");
    const QString origen = QStringLiteral(
        "El depósito ingresado no puede ser el actual para dejar las diferencias en dicho depósito "
        "presione NO");
    // Types into a box and presses Enter, as the operator does.
    const auto escribe = [](QWidget& caja, const QString& texto) {
        caja.setFocus();
        QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
        Teclea(texto);
        Pulsa(Qt::Key_Return);
    };
    EsperaConfirmacion();
    EsperaDiferencias(kOC203, operador::vbYes);
    EnVentana<frmDifStock>(Operador(), "frmDifStock", [&](frmDifStock& v) {
        Operador().EsperaMensaje(recibe, operador::vbOK, "Aviso al operador...");
        escribe(v.TxtFields(0), "1");
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtFields(0));
        GuardaCaptura(v, "transferencia_diferencias_al_deposito_que_recibe");
        Operador().EsperaMensaje(recibe, operador::vbOK, "Aviso al operador...");
        v.cmdAceptar->click();
        EXPECT_TRUE(v.isVisible());
        Operador().EsperaMensaje(origen, operador::vbOK, "Aviso al operador...");
        escribe(v.TxtFields(0), "3");
        escribe(v.TxtFields(0), "2");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EsperaReporte();
        v.cmdAceptar->click();
    });
    f.Pendrix1_click("GRABAR");
    Termina();
    ASSERT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(Aceite203(), (QStringList{"1 3", "2 7", "3 0"}));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM STK_SERIES_Y_LOTES WHERE CANTIDAD < 0"), 0);
}

// The hidden grids are never shown: their widths need no letter.
class SinMedida final : public controles::MedidorTexto {
  public:
    long TextWidth(const QString& texto) const override { return 100 * static_cast<long>(texto.size()); }
};

// A line's differences row goes with the line's flags, as its stock row does: the posting reads a
// lot, serial, expiry or size list by them.
TEST_F(TransferenciaConDiferencias, LasFilasDeDiferenciasLlevanLasBanderasDeLaLinea) {
    ViajeAbierto();
    LineaGrilla l = Aceite("3", "10");
    l.pideLote = "1";
    l.perecedero = "1";
    // Its sizes add up to what it moves.
    l.lotes = "|S-ROJO-H|";
    l.series = "|3|";
    Orden(kOC203, {l});
    D().MSFlexGrid1.SetTextMatrix(2, col::PideTalle, "1");
    const transferencia::CabeceraTransferencia cab{"0001", "00000009", "X",  "10/12/2026", "3",
                                                   "1",    "",         true, kVJ602,       kTR2};
    const transferencia::UnidadesViaje unidades;
    const SinMedida medida;
    ClsCmnCptes& comunes = D().CmnCptes();
    transferencia::ArmadoTransferencia armado(D().MSFlexGrid1, D().MsFlexGridStock, D().MSFlexGridDif,
                                              comunes, cab, unidades, puerto);
    QStringList banderas;  // "grid: serial lot expiry size components marked" of each row posted
    armado.Manejo = [](const plataforma::ErrObj&) { return pasos::Abandonar; };
    armado.Dispone = [&](controles::FlexGrid& g) {
        for (long r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, GrillaArticulos::Codigo).trimmed().isEmpty()) continue;
            QStringList b{g.Name()};
            for (long c : {GrillaArticulos::PideSerie, GrillaArticulos::PideLote, GrillaArticulos::Perecedero,
                           GrillaArticulos::PideTalle, GrillaArticulos::InsumosPorPorcentaje})
                b << g.TextMatrix(r, c);
            b << (g.TextMatrix(r, GrillaArticulos::Observacion) == "DIFERENCIA DE TRANSFERENCIA" ? "marcada"
                                                                                                 : "propia");
            banderas << b.join(' ');
        }
        comunes.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, medida,
                                QStringLiteral("TR"));
    };
    armado.PideDiferencias = [](const QString&, QString& deposito, QString& motivo) {
        deposito = "2";
        motivo = "2";
        return true;
    };
    ASSERT_TRUE(armado.Arma());
    EXPECT_EQ(banderas, (QStringList{"MsFlexGridStock 0 1 1 1 0 propia", "MSFlexGridDif 0 1 1 1 0 marcada"}));
}

// Trip 602 continued with two orders: 203 leaves 7 of its 10 bottles on the trip (No to sending
// them), 204 takes all it carried. The trip still holds 203's 7, so the save does not finish it;
// a trip that moves nothing at all is not finished either.
TEST_F(TransferenciaConDiferencias, UnViajeQueTodaviaLlevaLoDeUnaOrdenNoSeFinaliza) {
    // 204's 2 soft drinks ride trip 602 too, under the transfer that opened it.
    Ejecuta(
        {"INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
         "IDDEPOSITO_DESTINO, IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
         "Tc_Origen, IdComprobante_Origen) VALUES ('  TR', '000100000002X', 2, 1, '09/12/2026', '   1', "
         "'   3', '                      110', '  UN', -2, -2, '  UN', '2002', '  OC', '" +
             kOC204 + "')",
         "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
         "IDDEPOSITO_DESTINO, IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
         "Tc_Origen, IdComprobante_Origen) VALUES ('  TR', '000100000002X', 2, 2, '09/12/2026', '   3', "
         "'   1', '                      110', '  UN', 2, 2, '  UN', '2002', '  OC', '" +
             kOC204 + "')"});
    const auto finalizado = [] {
        return LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '000100000602X'")
            .at(0)
            .at(0)
            .ToText();
    };
    const LineaGrilla gaseosa = Linea("110", "GASEOSA COLA 2.25 L", "UN", "2", "2", "600", "2002");
    ViajeAbierto();
    Orden(kOC203, {Aceite("3", "10")});
    Orden(kOC204, {gaseosa});
    const QString tr = Transferencia();
    EsperaConfirmacion();
    EsperaDiferencias(kOC203, operador::vbNo);
    EsperaReporte();
    D().ActualizarDatos();
    Termina();
    EXPECT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(Filas(tr), (QStringList{"1 3 100 -3", "1 1 100 3", "2 3 110 -2", "2 1 110 2"}));
    EXPECT_EQ(Aceite203(), (QStringList{"1 3", "3 7"}));
    EXPECT_EQ(finalizado(), "") << "the trip still carries 203's 7 bottles";
}

}  // namespace
