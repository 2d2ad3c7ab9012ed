// Quantities typed into the transfer window's per-order grid as the operator types them, with the
// real checks, on the demo's orders: a line with lots or serials takes whole units only, a weight
// the program filled follows the quantity while one the operator typed stands until the quantity
// changes, the units per bundle typed drive the weight, Escape gives an edit up, and a quantity too
// large for the arithmetic is refused as such. The saves read back the stock rows.
#include "ConsultasPrueba.h"
#include "TecleoCelda.h"
#include "TecleoLotes.h"
#include "TransferenciaPrueba.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "dialogs/FrmPerecedero.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

using prueba::TransferenciaPrueba;
namespace col = GrillaDetalleTransferencia;

const QString kTitulo = "Aviso al operador...";

class TecleoDeCantidades : public TransferenciaPrueba {
  protected:
    // The window with the orders in its grids, the per-order one in front.
    void Carga(const QStringList& ordenes) {
        f = &AbreYMuestra();
        Lista("1");
        D().C(QStringLiteral("IdDepositoDestino")).Texto = "3";
        for (const QString& o : ordenes) Marca(Fila(o), true);
        f->SSTab1->setCurrentIndex(1);
        g = &D().MSFlexGrid1;
    }
    long FilaDe(const QString& codigo) {
        for (long r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col::Codigo) == codigo) return r;
        ADD_FAILURE() << codigo.toStdString();
        return 1;
    }
    QString C(long fila, long columna) { return g->TextMatrix(fila, columna); }
    void Teclea(long fila, long columna, const QString& texto) {
        prueba::TecleaCelda(*g, *f->txtEdit1, fila, columna, texto);
    }
    // The expiry date a perishable line's quantity asks, left as it was.
    void DejaVencimiento() {
        prueba::EnVentana<FrmPerecedero>(Operador(), "FrmPerecedero",
                                         [](FrmPerecedero& v) { v.cmdCancelar->click(); });
    }
    void Rechazo(const QString& mensaje) { Operador().EsperaMensaje(mensaje, operador::vbOK, kTitulo); }

    // GRABAR on a new trip from deposit 1 to the annex, every expiry date left, the orders left
    // with pendings kept open, no report.
    void Graba(int vencimientos) {
        DatosDelViaje();
        tr = D().C("SUCURSAL").Texto + D().C("NUMERO").Texto + D().C("LETRA").Texto;
        for (int i = 0; i < vencimientos; ++i) DejaVencimiento();
        Operador().EsperaMensajeQueContiene(
            "¿Está seguro que desea Grabar la TR (Transferencia Entre Depósitos): ", operador::vbYes,
            "ATENCIÓN");
        Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                            operador::vbNo, "ATENCIÓN");
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
        D().Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(D().Estado.HuboError);
    }
    // The transfer's rows of an article: "deposit quantity sales-quantity coefficient".
    QStringList Filas(const QString& articulo) {
        QStringList l;
        for (const auto& v : LeeFilas(
                 "SELECT LTRIM(IdDeposito), Cantidad, CantidadUD, EQUIV_UDBASE FROM V_MV_STOCK WHERE TC = "
                 "'  TR' AND IdComprobante = '" +
                 tr + "' AND IdArticulo = '" + articulo.rightJustified(25) + "' ORDER BY Id"))
            l << QStringLiteral("%1 %2 %3 %4")
                     .arg(v[0].ToText(), v[1].ToText(), v[2].ToText(), v[3].ToText());
        return l;
    }
    // What a deposit holds of an article in its sales unit, and in its own.
    QString Saldo(const QString& deposito, const QString& articulo) {
        const auto f = LeeFilas("SELECT SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE IdDeposito = '" +
                                deposito.rightJustified(4) + "' AND IdArticulo = '" +
                                articulo.rightJustified(25) + "' AND (Anulado IS NULL OR Anulado = 0)");
        return f[0][0].ToText() + " " + f[0][1].ToText();
    }

    // The lines of order 206 this test does not move: nothing to transfer on them.
    void SoloMueve(const QStringList& codigos) {
        for (long r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col::Tipo) == "A" && !codigos.contains(g->TextMatrix(r, col::Codigo)))
                g->SetTextMatrix(r, col::Cantidad, "0");
    }
    // Another reception of order 206's goods into deposit 1, or another workstation's transfer
    // out of it (a negative quantity).
    static void OtroMovimiento(const QString& tc, const QString& articulo, const QString& unidad,
                               const QString& cantidad, const QString& enVenta, const QString& unidadVenta) {
        Ejecuta(QStringLiteral(
                    "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                    "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                    "IdComprobante_Origen) VALUES ('%1', '000100000999X', 1, 1, '09/12/2026', '   1', '%2', "
                    "'%3', %4, %5, '%6', '2001', '  OC', '000100000206X')")
                    .arg(tc.rightJustified(4), articulo.rightJustified(25), unidad.rightJustified(4),
                         cantidad, enVenta, unidadVenta.rightJustified(4)));
    }

    Frm_Mv_TransfDepxOC* f = nullptr;
    controles::FlexGrid* g = nullptr;
    QString tr;
};

// Serials are whole units: a fraction is refused in the cell before any dialog opens.
TEST_F(TecleoDeCantidades, UnaLineaConSeriesNoTomaFracciones) {
    Carga({prueba::kOC201});
    for (const auto& [codigo, texto] : {std::pair{"102", "0,5"}, std::pair{"102", "1.5"}}) {
        SCOPED_TRACE(texto);
        const long r = FilaDe(codigo);
        const QStringList antes = {C(r, col::Cantidad), C(r, col::NroLote), C(r, col::NroSerie)};
        Rechazo("Una línea con series mueve unidades enteras: la cantidad no puede llevar decimales.");
        Teclea(r, col::Cantidad, texto);
        EXPECT_TRUE(D().Estado.HuboError);
        EXPECT_TRUE(f->txtEdit1->isVisible());
        EXPECT_EQ((QStringList{C(r, col::Cantidad), C(r, col::NroLote), C(r, col::NroSerie)}), antes);
        EXPECT_FALSE(Operador().Pendientes());
        QTest::keyClick(f->txtEdit1, Qt::Key_Escape);
        EXPECT_FALSE(f->txtEdit1->isVisible());
    }
    // The oil takes a fraction.
    Teclea(FilaDe("100"), col::Cantidad, "2.5");
    EXPECT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(C(FilaDe("100"), col::Cantidad), "2.5");
}

// The wine of order 201 on the real lot dialog: L2501 (8) and L2502 (4) in deposit 1.
class LotesDelVino : public TecleoDeCantidades {
  protected:
    void SetUp() override {
        TecleoDeCantidades::SetUp();
        RegistraFrmCargaLotesySeries();
        Carga({prueba::kOC201});
        SoloMueve({"101"});
        r = FilaDe("101");
    }
    void TearDown() override {
        formularios::RegistraCargaLotesySeries({});
        TecleoDeCantidades::TearDown();
    }
    // The next lot dialog: these lots typed in its rows from the first (the first of them copied
    // down by the dialog where fewer are typed), then Aceptar; none: Cancelar.
    void Lotes(const QStringList& lotes) {
        prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                                [lotes](FrmCargaLotesySeries& v) {
                                                    if (lotes.isEmpty()) {
                                                        v.CmdCancelar->click();
                                                        return;
                                                    }
                                                    for (long fila = 1; fila <= lotes.size(); ++fila) {
                                                        v.MSFlexGrid1->SetTextMatrix(fila, 1, QString());
                                                        prueba::TecleaLote(v, fila, 1, lotes.at(fila - 1));
                                                    }
                                                    v.CmdAceptar->click();
                                                });
    }
    // What the saved transfer moved of the wine: "deposit lot quantity".
    QStringList Movidas() {
        QStringList l;
        for (const auto& v : LeeFilas(
                 "SELECT LTRIM(IdDeposito), LTRIM(NroLote), SUM(Cantidad) FROM V_MV_STOCK WHERE TC = '  TR' "
                 "AND IdComprobante = '" +
                 tr + "' AND IdArticulo = '" + QString("101").rightJustified(25) +
                 "' GROUP BY IdDeposito, NroLote ORDER BY IdDeposito, NroLote"))
            l << v[0].ToText() + " " + v[1].ToText() + " " + v[2].ToText();
        return l;
    }
    long r = 0;
};

// A line of lots alone takes a fraction (a weight under a lot): the lot dialog gives it a row of
// its own, the last, and the save moves that fraction of the lot given, out of the origin and into
// the destination, none lost.
TEST_F(LotesDelVino, UnaLineaDeLotesTomaUnaFraccion) {
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        ASSERT_EQ(v.MSFlexGrid1->Rows(), 4);
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(3, 0), "0.5");
        for (long fila = 1; fila <= 3; ++fila) {
            v.MSFlexGrid1->SetTextMatrix(fila, 1, QString());
            prueba::TecleaLote(v, fila, 1, fila == 1 ? "L2501" : "L2502");
        }
        v.CmdAceptar->click();
    });
    Teclea(r, col::Cantidad, "2.5");
    ASSERT_FALSE(D().Estado.HuboError);
    EXPECT_FALSE(Operador().Pendientes());
    Graba(0);
    EXPECT_EQ(Movidas(), (QStringList{"1 L2501 -1", "1 L2502 -1.5", "3 L2501 1", "3 L2502 1.5"}));
}

// Lots given for 2.5 (the last row half a unit), then 3 typed and the dialog cancelled: what a row
// of them took no longer says what each unit came with. The line keeps none, and the save asks them
// again; the operator gives them, and they move.
TEST_F(LotesDelVino, LotesDadosParaUnaFraccionNoSirvenParaOtraCantidad) {
    Lotes({"L2501", "L2502", "L2502"});
    Teclea(r, col::Cantidad, "2.5");
    Lotes({});
    Teclea(r, col::Cantidad, "3");
    ASSERT_FALSE(Operador().Pendientes());
    EXPECT_EQ(C(r, col::NroLote), "");
    Lotes({"L2502"});
    Graba(0);
    EXPECT_EQ(Movidas(), (QStringList{"1 L2502 -3", "3 L2502 3"}));
}

// The cheese: bought by the unit, kept and weighed by the kilogram (4.5 kg a unit); deposit 1 holds
// 10 of them, 45 kg. A weight typed for 10 wheels does not go with 5 of them.
TEST_F(TecleoDeCantidades, ElPesoTecleadoNoSobreviveAUnCambioDeCantidad) {
    Carga({prueba::kOC202});
    const long queso = FilaDe("105");
    ASSERT_EQ(C(queso, col::CantidadVenta), "45");
    Teclea(queso, col::CantidadVenta, "47");
    EXPECT_EQ(C(queso, col::Coeficiente), "4.70");
    // The same quantity confirmed again keeps the weight weighed.
    DejaVencimiento();
    Teclea(queso, col::Cantidad, "10");
    EXPECT_EQ(C(queso, col::CantidadVenta), "47");
    // Another quantity takes its weight by what this one weighed a unit.
    DejaVencimiento();
    Teclea(queso, col::Cantidad, "5");
    EXPECT_EQ(C(queso, col::CantidadVenta), "23.50");
    EXPECT_FALSE(Operador().Pendientes());
    prueba::GuardaCaptura(*f, "transferencia_peso_sigue_cantidad");

    Graba(2);  // the cheese's and the yoghurt's expiry dates
    EXPECT_EQ(Filas("105"), QStringList({"1 -5 -23.5 4.7", "3 5 23.5 4.7"}));
    EXPECT_EQ(Saldo("1", "105"), "5 21.5");
    EXPECT_EQ(Saldo("3", "105"), "5 23.5");
}

// The units per bundle the operator types drive the quantity in sales units, also after a typed
// weight, and a new quantity takes its weight by them.
TEST_F(TecleoDeCantidades, LasUnidadesPorBultoTecleadasLlevanElPeso) {
    Carga({prueba::kOC202});
    const long queso = FilaDe("105");
    DejaVencimiento();
    Teclea(queso, col::Cantidad, "2");
    EXPECT_EQ(C(queso, col::CantidadVenta), "9");
    Teclea(queso, col::Coeficiente, "4");
    EXPECT_EQ(C(queso, col::CantidadVenta), "8.00");
    Teclea(queso, col::CantidadVenta, "8.6");
    EXPECT_EQ(C(queso, col::Coeficiente), "4.30");
    Teclea(queso, col::Coeficiente, "4");
    EXPECT_EQ(C(queso, col::CantidadVenta), "8.00");
    DejaVencimiento();
    Teclea(queso, col::Cantidad, "3");
    EXPECT_EQ(C(queso, col::CantidadVenta), "12.00");
    // None: nothing in sales units.
    Teclea(queso, col::Coeficiente, "0");
    EXPECT_EQ(C(queso, col::CantidadVenta), "0");
    Teclea(queso, col::Coeficiente, "4.2");
    EXPECT_EQ(C(queso, col::CantidadVenta), "12.60");
    EXPECT_FALSE(Operador().Pendientes());

    Graba(2);
    EXPECT_EQ(Filas("105"), QStringList({"1 -3 -12.6 4.2", "3 3 12.6 4.2"}));
    EXPECT_EQ(Saldo("1", "105"), "7 32.4");
}

// The weight editor never holds the operator: nothing to transfer yet, a weight is refused, and
// Escape gives it up with the cell as it was.
TEST_F(TecleoDeCantidades, EscapeDevuelveElPesoAntesDeLaEdicion) {
    Carga({prueba::kOC202});
    const long queso = FilaDe("105");
    // Nothing to transfer: no expiry date is asked.
    Teclea(queso, col::Cantidad, "0");
    const QString peso = C(queso, col::CantidadVenta);
    for (const auto& [texto, mensaje] : {std::pair{"5", "Debe confirmar la cantidad ingresada."},
                                         std::pair{"", "Debe Ingresar un Valor Numérico."}}) {
        SCOPED_TRACE(texto);
        Rechazo(mensaje);
        Teclea(queso, col::CantidadVenta, texto);
        ASSERT_TRUE(f->txtEdit1->isVisible());
        QTest::keyClick(f->txtEdit1, Qt::Key_Escape);
        EXPECT_FALSE(f->txtEdit1->isVisible());
        EXPECT_EQ(C(queso, col::CantidadVenta), peso);
        EXPECT_EQ(QApplication::focusWidget(), g->Vista());
        EXPECT_FALSE(Operador().Pendientes());
    }
}

// A quantity the arithmetic cannot carry is refused as too large, whichever cell; so is a weight
// it would make.
TEST_F(TecleoDeCantidades, UnaCantidadDemasiadoGrandeSeRechazaComoTal) {
    Carga({prueba::kOC201, prueba::kOC202});
    const QString grande = "La cantidad ingresada es demasiado grande: debe ser menor a cien millones.";
    const long aceite = FilaDe("100");
    const long queso = FilaDe("105");
    DejaVencimiento();
    Teclea(queso, col::Cantidad, "2");
    const std::tuple<long, long, const char*> casos[] = {
        {aceite, col::Cantidad, "900000000000000"},
        {aceite, col::Cantidad, "100000000000000000000"},
        {queso, col::CantidadVenta, "100000000"},
        {queso, col::Coeficiente, "900000000000000"},
        // 2 cheeses of 60 million kilograms.
        {queso, col::Coeficiente, "60000000"},
    };
    for (const auto& [fila, columna, texto] : casos) {
        SCOPED_TRACE(texto);
        const QStringList antes = {C(fila, col::Cantidad), C(fila, col::Coeficiente),
                                   C(fila, col::CantidadVenta)};
        Rechazo(grande);
        Teclea(fila, columna, texto);
        EXPECT_TRUE(D().Estado.HuboError);
        EXPECT_EQ(
            (QStringList{C(fila, col::Cantidad), C(fila, col::Coeficiente), C(fila, col::CantidadVenta)}),
            antes);
        EXPECT_FALSE(Operador().Pendientes());
        QTest::keyClick(f->txtEdit1, Qt::Key_Escape);
    }
}

// The loose noodles of order 206: 100 kg in deposit 1. A kilogram line may go beyond what the
// load proposed (weights vary) but never beyond what the origin holds of the order's goods: in the
// cell, and in the save's reading inside its transaction when another workstation took some since.
TEST_F(TecleoDeCantidades, LosKilosNuncaTomanMasDeLoQueElOrigenTieneDeLaOrden) {
    Carga({prueba::kOC206});
    const long fideos = FilaDe("106");
    ASSERT_EQ(C(fideos, col::Unidad), "KG");
    ASSERT_EQ(C(fideos, col::CantidadCpte), "100");
    const std::pair<const char*, const char*> casos[] = {
        {"101",
         "La cantidad definida no puede superar lo que el depósito de origen tiene de la Orden de Compra "
         "(100)."},
        {"1000000000", "La cantidad ingresada es demasiado grande: debe ser menor a cien millones."},
    };
    for (const auto& [texto, mensaje] : casos) {
        SCOPED_TRACE(texto);
        Rechazo(mensaje);
        Teclea(fideos, col::Cantidad, texto);
        EXPECT_TRUE(D().Estado.HuboError);
        EXPECT_EQ(C(fideos, col::Cantidad), "100");
        QTest::keyClick(f->txtEdit1, Qt::Key_Escape);
    }
    // Weighed heavier: another reception brought 3 kg more of the order's noodles.
    OtroMovimiento("RC", "106", "KG", "3", "6", "PQ");
    Teclea(fideos, col::Cantidad, "103");
    EXPECT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(C(fideos, col::CantidadVenta), "206");
    SoloMueve({"106"});

    // Between the checks and the transaction another workstation takes 3 kg of them away.
    DatosDelViaje();
    const QString numero = D().C("SUCURSAL").Texto + D().C("NUMERO").Texto + D().C("LETRA").Texto;
    Operador()
        .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR (Transferencia Entre Depósitos): ",
                                  operador::vbYes, "ATENCIÓN")
        .Haciendo([] { OtroMovimiento("TR", "106", "KG", "-3", "-6", "PQ"); });
    Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                        operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensajeQueContiene("ya no tiene disponible en el depósito", operador::vbOK,
                                        "Aviso al operador");
    D().Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_EQ(
        Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + numero + "'"), 0);
    EXPECT_EQ(Saldo("1", "106"), "100 200");
}

// Order 206's weighed noodles and boxed eggs transferred: the eggs by the units per bundle typed
// (2.5 boxes of 10), the noodles weighed heavier than the load proposed, up to what the origin
// holds; afterwards no balance of the order's goods in deposit 1 is below nothing.
TEST_F(TecleoDeCantidades, HuevosPorBultoYFideosPesadosSeGrabanComoSeTeclearon) {
    Carga({prueba::kOC206});
    const long huevos = FilaDe("122");
    const long fideos = FilaDe("106");
    ASSERT_EQ(C(huevos, col::CantidadVenta), "60");
    Teclea(huevos, col::Cantidad, "2.5");
    EXPECT_EQ(C(huevos, col::CantidadVenta), "30");
    Teclea(huevos, col::Coeficiente, "10");
    EXPECT_EQ(C(huevos, col::CantidadVenta), "25.00");
    OtroMovimiento("RC", "106", "KG", "2.5", "5", "PQ");
    Teclea(fideos, col::Cantidad, "102.5");
    EXPECT_EQ(C(fideos, col::CantidadVenta), "205");
    EXPECT_FALSE(Operador().Pendientes());
    SoloMueve({"106", "122"});
    prueba::GuardaCaptura(*f, "transferencia_huevos_y_fideos");

    Graba(0);
    EXPECT_EQ(Filas("122"), QStringList({"1 -2.5 -25 10", "3 2.5 25 10"}));
    EXPECT_EQ(Saldo("1", "122"), "2.5 35");
    EXPECT_EQ(Saldo("3", "122"), "2.5 25");
    EXPECT_EQ(Saldo("1", "106"), "0 0");
    EXPECT_EQ(Saldo("3", "106"), "102.5 205");
}

// Another program left deposit 1 one box of order 206's eggs holding 10 (the order's bundle is 12).
// A fraction of that box takes its share of the 10, however small: "Uds x Bl" shows 10 and the
// eggs moved are what the box holds for it, typed as shown or not.
TEST_F(TecleoDeCantidades, UnaFraccionDeCajaLlevaLoQueLaCajaTiene) {
    struct Caso {
        const char* nombre;
        QString cajas;
        bool comoSeMuestra;  // "Uds x Bl" typed again as the window shows it
        QString huevos;      // base units moved
        QString queda;       // deposit 1's boxes and eggs after
    };
    const Caso casos[] = {
        {"media caja", "0.5", false, "5", "0.5 5"},
        {"una diezmilesima", "0.0001", false, "0.001", "0.9999 9.999"},
        {"una diezmilesima con Uds x Bl como se muestra", "0.0001", true, "0.001", "0.9999 9.999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        OtroMovimiento("FC", "122", "CJ", "-5", "-60", "UN");
        OtroMovimiento("RC", "122", "CJ", "1", "10", "UN");
        Carga({prueba::kOC206});
        const long huevos = FilaDe("122");
        Teclea(huevos, col::Cantidad, c.cajas);
        EXPECT_EQ(C(huevos, col::Coeficiente).toDouble(), 10);
        if (c.comoSeMuestra) Teclea(huevos, col::Coeficiente, C(huevos, col::Coeficiente));
        EXPECT_EQ(C(huevos, col::CantidadVenta).toDouble(), c.huevos.toDouble());
        SoloMueve({"122"});
        Graba(0);
        const auto movido =
            LeeFilas("SELECT SUM(CantidadUD) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr +
                     "' AND IdDeposito = '   3'");
        ASSERT_EQ(movido.size(), 1u);
        EXPECT_EQ(movido[0][0].ToDouble(), c.huevos.toDouble());
        EXPECT_EQ(Saldo("1", "122"), c.queda);
    }
}

}  // namespace
