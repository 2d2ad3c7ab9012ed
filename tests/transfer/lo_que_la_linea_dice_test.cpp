// What a transfer's line moves is what the line says, on order 206 of the demo: a size line's sizes
// always add up to its quantity (in the cell, whatever closed the size dialog; in the checks before
// posting; in the posting), and what a line takes in the base unit ("Uds x Bl" and "Cant.Ud.Vta"
// overtyped) never goes beyond what the origin (or a continued trip) holds of the group, in the
// checks and in the re-read inside the transaction; every row, a continued trip's differences too,
// writes its base quantity by the line's equivalence. The real window with real keys and the real
// size and lot dialogs, or the document with its grid as a collector or a hand leaves it; the stock
// is read back with SQL, group by group, in quantity and in base units.
#include "ColectoraArchivosPrueba.h"
#include "ColectoraTransferenciaPrueba.h"
#include "ConsultasPrueba.h"
#include "GrabacionTransferenciaPrueba.h"
#include "PdfPrueba.h"
#include "TecleoCelda.h"
#include "TecleoLotes.h"
#include "TransferenciaPrueba.h"
#include "components/ArchivosColectora.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "dialogs/FrmPerecedero.h"
#include "dialogs/FrmTalle.h"
#include "dialogs/frmDifStock.h"
#include "outside/ado/Lexico.h"
#include "outside/ado/embedded/EsquemaSqlite.h"
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/ado/embedded/TiposExpresion.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"
#include "outside/platform/Ajustes.h"
#include "transfer/Existencias.h"
#include "transfer/ReportesTransferencia.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <cmath>
#include <tuple>

namespace {

using namespace prueba;
namespace col = GrillaDetalleTransferencia;

const QString kAviso = QStringLiteral("Aviso al operador...");
const QString kTituloLotes = QStringLiteral("Aviso al Operador");
const QString kReporte = QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?");

// The stock of order 206's goods read back, on either ground.
template <class Base>
class ConGrupos : public Base {
  protected:
    // What a deposit holds of an article of order 206, group by group: "lot|serial|quantity|base
    // quantity" (groups at 0 in both left out).
    static QStringList Grupos(const QString& deposito, const QString& articulo) {
        QStringList l;
        for (const auto& f :
             Base::LeeFilas("SELECT LTRIM(ISNULL(NroLote, '')), LTRIM(ISNULL(NroSerie, '')), SUM(Cantidad), "
                            "SUM(CantidadUD) FROM V_MV_STOCK WHERE IdDeposito = '" +
                            deposito.rightJustified(4) + "' AND IdArticulo = '" +
                            articulo.rightJustified(25) + "' AND IdComprobante_Origen = '" + kOC206 +
                            "' AND Anulado = 0 GROUP BY NroLote, NroSerie ORDER BY 1, 2"))
            if (f[2].ToDouble() != 0 || f[3].ToDouble() != 0)
                l << QStringLiteral("%1|%2|%3|%4")
                         .arg(f[0].ToText(), f[1].ToText(), QString::number(f[2].ToDouble()),
                              QString::number(f[3].ToDouble()));
        return l;
    }
    // The groups of order 206's goods below nothing anywhere, in quantity or in base units.
    static int GruposNegativos() {
        return Base::Cuenta(
            "SELECT COUNT(*) FROM (SELECT SUM(Cantidad) AS Q, SUM(CantidadUD) AS UD FROM V_MV_STOCK WHERE "
            "IdComprobante_Origen = '" +
            kOC206 +
            "' AND Anulado = 0 GROUP BY IdDeposito, IdArticulo, IdUnidad, NroLote, NroSerie) G WHERE G.Q < 0 "
            "OR G.UD < 0");
    }
};

class LoQueLaLineaDice : public ConGrupos<TransferenciaPrueba> {
  protected:
    void SetUp() override {
        ConGrupos::SetUp();
        RegistraFrmCargaLotesySeries();
        transferencia::RegistraReportesTransferencia();
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    }
    void TearDown() override {
        formularios::RegistraCargaLotesySeries(nullptr);
        ConGrupos::TearDown();
    }

    // A new transfer of an order (206) from a deposit (1) to another (the annex), only these lines
    // to move.
    void Nueva(const QStringList& codigos, const QString& orden = kOC206, const QString& origen = "1",
               const QString& destino = "3") {
        Lista(origen);
        ASSERT_TRUE(Numeros().contains(orden)) << Numeros().join(' ').toStdString();
        D().C("IdDepositoDestino").Texto = destino;
        DatosDelViaje();
        Marca(Fila(orden), true);
        D().Cambio();
        f->SSTab1->setCurrentIndex(1);
        ASSERT_EQ(D().Ctl.SSTab1, 1);
        Solo(codigos);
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
    QString C(const QString& codigo, long columna) {
        return D().MSFlexGrid1.TextMatrix(FilaDe(codigo), columna);
    }
    // A cell's figure, whatever the decimal mark the grid shows it with.
    static double Numero(const QString& t) { return QString(t).replace(',', '.').toDouble(); }
    // A value typed into a cell of a line; Enter checks it.
    void Teclea(const QString& codigo, long columna, const QString& valor) {
        TecleaCelda(D().MSFlexGrid1, *f->txtEdit1, FilaDe(codigo), columna, valor);
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    // Every other article line left with nothing to move.
    void Solo(const QStringList& codigos) {
        const controles::FlexGrid& g = D().MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col::Tipo) == "A" && !codigos.contains(g.TextMatrix(r, col::Codigo)) &&
                !g.TextMatrix(r, col::Cantidad).isEmpty())
                Teclea(g.TextMatrix(r, col::Codigo), col::Cantidad, QString());
    }

    // ---- order 202's cheese (weighed, kept in KG, 4.5 a UN)
    // What a deposit holds of it: "quantity|base".
    static QString Queso(const QString& deposito) {
        const auto f =
            LeeFilas("SELECT SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE IdDeposito = '" +
                     deposito.rightJustified(4) + "' AND IdArticulo = '" + QString("105").rightJustified(25) +
                     "' AND IdComprobante_Origen = '" + kOC202 + "' AND Anulado = 0");
        return QString::number(f[0][0].ToDouble()) + "|" + QString::number(f[0][1].ToDouble());
    }
    // A stock row of it, as another program writes one.
    static QString FilaDeQueso(const QString& tc, const QString& cpte, const QString& deposito,
                               const QString& lote, const QString& cantidad, const QString& base,
                               const QString& unidadBase) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
                   "Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('%1', '%2', 1, 1, '09/12/2026', '%3', "
                   "'%4', %5, '  UN', %6, %7, '%8', '2002', '  OC', '%9', 0)")
            .arg(tc, cpte, deposito.rightJustified(4), QString("105").rightJustified(25),
                 lote.isEmpty() ? QStringLiteral("NULL") : "'" + lote.rightJustified(25) + "'", cantidad,
                 base, unidadBase.rightJustified(4), kOC202);
    }
    // The expiry box: left empty, or the date typed.
    void Vencimiento(const QString& fecha) {
        EnVentana<FrmPerecedero>(Operador(), "FrmPerecedero", [fecha](FrmPerecedero& v) {
            v.txtFecha->setFocus();
            v.txtFecha->selectAll();
            if (!fecha.isEmpty()) prueba::Teclea(fecha);
            Pulsa(Qt::Key_Return);
        });
    }
    // The trip a transfer opened.
    static QString ViajeDe(const QString& tr) {
        const Filas enlace = LeeFilas(
            "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
            "' AND TCO_ORIGEN = '  VJ'");
        return enlace.empty() ? QString() : enlace[0][0].ToText().trimmed();
    }
    static bool Finalizado(const QString& viaje) {
        return !LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje +
                         "'")[0][0]
                    .IsNull();
    }

    // ---- a stored transfer typed back
    // Typed by its number, its detail on screen.
    void Ve(const QString& tr) {
        D().Inicializa();
        TecleaGrabada(tr);
        ASSERT_TRUE(D().Estado.Visualizando);
        f->SSTab1->setCurrentIndex(1);
        ASSERT_EQ(D().Ctl.SSTab1, 1);
    }
    // Each line of the viewed transfer: "article boxes cans unit" (per-order grid), "article boxes
    // cans" (consolidated grid).
    QStringList Lineas() {
        const controles::FlexGrid& g = D().MSFlexGrid1;
        QStringList l;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col::Tipo) == "A")
                l << QStringList{g.TextMatrix(r, col::Codigo), g.TextMatrix(r, col::Cantidad).trimmed(),
                                 g.TextMatrix(r, col::CantidadVenta).trimmed(),
                                 g.TextMatrix(r, col::UnidadVenta)}
                         .join(' ');
        return l;
    }
    QStringList Consolidado() {
        // The consolidated grid's "Cant.Ud.Vta", which only a viewed transfer's layout has.
        constexpr long kUnidades = 8;
        const controles::FlexGrid& g = D().MSFlexGrid2;
        QStringList l;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, GrillaConsolidado::Tipo) == "A")
                l << QStringList{g.TextMatrix(r, GrillaConsolidado::Codigo),
                                 g.TextMatrix(r, GrillaConsolidado::Cantidad).trimmed(),
                                 (g.Cols() > kUnidades ? g.TextMatrix(r, kUnidades) : QString()).trimmed()}
                         .join(' ');
        return l;
    }
    static QString Impreso(const QString& n) { return n.left(4) + "-" + n.mid(4, 8) + "-" + n.right(1); }
    // A report button of the view clicked; the PDF's text.
    QString Reporte(QPushButton* boton) {
        EligePdf();
        QTest::mouseClick(boton, Qt::LeftButton);
        return Pdf();
    }

    // ---- the size dialog, as the operator works it
    // The combinations it shows: "size-colour-sex quantity".
    static QStringList Combinaciones(FrmTalle& v) {
        QStringList l;
        for (long r = 1; r < v.MSFlexGrid1->Rows(); ++r)
            if (!v.MSFlexGrid1->TextMatrix(r, 0).isEmpty())
                l << v.MSFlexGrid1->TextMatrix(r, 0) + " " + v.MSFlexGrid1->TextMatrix(r, 1);
        return l;
    }
    // The list that has the focus moved with the arrow keys, from its first item down to the one
    // that begins with `texto`; then Enter.
    static void Elige(const QString& texto) {
        auto* lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(lista, nullptr);
        Pulsa(Qt::Key_Home);
        for (int i = 0; i < lista->count() && !lista->currentText().startsWith(texto); ++i)
            Pulsa(Qt::Key_Down);
        ASSERT_TRUE(lista->currentText().startsWith(texto)) << texto.toStdString();
        Pulsa(Qt::Key_Return);
    }
    // A combination chosen in the size and colour lists (sex H), its quantity typed, and Enter.
    static void Agrega(FrmTalle& v, const QString& talle, const QString& color, const QString& cantidad) {
        v.dpdTalle->setFocus();
        Elige(talle);
        Elige(color);
        Elige(QStringLiteral("H"));
        ASSERT_EQ(QApplication::focusWidget(), v.txtCantidad);
        prueba::Teclea(cantidad);
        Pulsa(Qt::Key_Return);
    }
    // The size dialog the next quantity opens: what it shows first, then `opera`.
    void Talles(const QStringList& muestra, std::function<void(FrmTalle&)> opera) {
        EnVentana<FrmTalle>(Operador(), "FrmTalle", [muestra, opera](FrmTalle& v) {
            EXPECT_EQ(Combinaciones(v), muestra);
            opera(v);
        });
    }
    // The lot dialog the next quantity opens, accepted with F2 as it proposes.
    void LotesConF2() {
        EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                        [](FrmCargaLotesySeries& v) { QTest::keyClick(&v, Qt::Key_F2); });
    }

    // GRABAR refused with `mensaje`; nothing written.
    void Rechaza(const QString& mensaje) {
        const int filas = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK");
        Operador().EsperaMensaje(mensaje, operador::vbOK, kAviso);
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_TRUE(D().Estado.HuboError);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK"), filas);
    }
    // GRABAR, saved: the orders left with pendings kept open (a new trip only), no report. The
    // transfer's number.
    QString Graba(bool pendientes = true) {
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        if (pendientes)
            Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                                operador::vbNo, "ATENCIÓN");
        Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        f->Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        return tr;
    }
    // The rows a transfer wrote of an article whose base quantity is not what its quantity is by
    // `porUnidad` base units a unit: "deposit lot quantity base".
    static QStringList FilasQueNoConvierten(const QString& tr, const QString& articulo, double porUnidad) {
        QStringList l;
        for (const auto& v :
             LeeFilas("SELECT LTRIM(IdDeposito), LTRIM(ISNULL(NroLote, '')), Cantidad, CantidadUD "
                      "FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                      tr + "' AND IdArticulo = '" + articulo.rightJustified(25) + "'"))
            if (std::abs(v[2].ToDouble() * porUnidad - v[3].ToDouble()) > 0.005)
                l << QStringLiteral("%1 %2 %3 %4")
                         .arg(v[0].ToText(), v[1].ToText(), v[2].ToText(), v[3].ToText());
        return l;
    }

    Frm_Mv_TransfDepxOC* f = nullptr;
};

// ---- item 1: a size line's sizes add up to its quantity

// Shirts (deposit 1 holds ten of order 206 without a size): 3 given as S-ROJO-H 2 and M-AZUL-H 1,
// then 1 typed and the size dialog left with Escape; 2 given, then 5 typed and the dialog
// cancelled. Each time the line is left without sizes, and the save asks them; given for the
// quantity, the line moves what it says.
TEST_F(LoQueLaLineaDice, LosTallesDeUnaLineaSumanSuCantidad) {
    f = &AbreYMuestra();
    Nueva({"120"});
    Talles({}, [](FrmTalle& v) {
        Agrega(v, "S", "R", "2");
        Agrega(v, "M", "A", "1");
        EXPECT_EQ(Combinaciones(v), (QStringList{"S-ROJO-H 2", "M-AZUL-H 1"}));
        Pulsa(Qt::Key_F2);
    });
    Teclea("120", col::Cantidad, "3");
    EXPECT_EQ(C("120", col::NroLote), "|S-ROJO-H|M-AZUL-H|");
    EXPECT_EQ(C("120", col::NroSerie), "|2|1|");

    // 1 typed: the dialog shows the two sizes; Escape.
    Talles({"S-ROJO-H 2", "M-AZUL-H 1"}, [](FrmTalle&) { Pulsa(Qt::Key_Escape); });
    Teclea("120", col::Cantidad, "1");
    EXPECT_EQ(C("120", col::Cantidad), "1");
    EXPECT_EQ(C("120", col::NroLote), "");
    EXPECT_EQ(C("120", col::NroSerie), "0");
    D().Cambio();
    GuardaCaptura(*f, "transferencia_talles_cancelados");
    Rechaza("Debe Informar los talles para 120 - REMERA ALGODON");

    // 2 given, then 5 typed and Cancelar.
    Talles({}, [](FrmTalle& v) {
        Agrega(v, "S", "R", "2");
        Pulsa(Qt::Key_F2);
    });
    Teclea("120", col::Cantidad, "2");
    EXPECT_EQ(C("120", col::NroSerie), "|2|");
    Talles({"S-ROJO-H 2"}, [](FrmTalle& v) { v.CmdCancelar->click(); });
    Teclea("120", col::Cantidad, "5");
    EXPECT_EQ(C("120", col::NroLote), "");
    Rechaza("Debe Informar los talles para 120 - REMERA ALGODON");
    EXPECT_EQ(Grupos("1", "120"), QStringList{"||10|10"});

    // Another reception brought one S-ROJO-H by its size. Given for the 3 typed, they go: that one
    // by its size, the rest from what deposit 1 holds without a size, each row with its own base
    // quantity.
    Ejecuta(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, "
        "NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
        "IdComprobante_Origen, Anulado) VALUES ('  RC', '000100000399R', 1, 1, '08/12/2026', '   1', "
        "'                      120', '                 S-ROJO-H', '  UN', 1, 1, '  UN', '2001', '  OC', "
        "'000100000206X', 0)"));
    Talles({}, [](FrmTalle& v) {
        Agrega(v, "S", "R", "2");
        Agrega(v, "M", "A", "1");
        Pulsa(Qt::Key_F2);
    });
    Teclea("120", col::Cantidad, "3");
    const QString tr = Graba();
    EXPECT_EQ(Grupos("1", "120"), QStringList{"||8|8"});
    EXPECT_EQ(Grupos("3", "120"), (QStringList{"M-AZUL-H||1|1", "S-ROJO-H||2|2"}));
    EXPECT_EQ(FilasQueNoConvierten(tr, "120", 1), QStringList());
    EXPECT_EQ(GruposNegativos(), 0);
}

// ---- item 2: what a line takes in base units

// Beer in boxes of 12 (deposit 1: lot C1 2 boxes, 24 cans; C2 1 box, 12 cans): 2 boxes with F2 in
// the lot dialog, then 100 cans a box typed in "Uds x Bl": refused, naming the line and the lot.
// At 12 a box they go.
TEST_F(LoQueLaLineaDice, LasUnidadesPorBultoNoTomanLatasQueElLoteNoTiene) {
    f = &AbreYMuestra();
    Nueva({"121"});
    LotesConF2();
    Teclea("121", col::Cantidad, "2");
    EXPECT_EQ(C("121", col::NroLote), "|C1|C2|");
    Teclea("121", col::Coeficiente, "100");
    EXPECT_EQ(C("121", col::CantidadVenta), "200.00");
    D().Cambio();
    GuardaCaptura(*f, "transferencia_latas_de_mas");
    Rechaza("La línea del artículo 121 - CERVEZA LATA 473 de la Orden de Compra " + kOC206 +
            " toma 100 UN del lote C1, y el depósito de origen tiene 24 UN.");
    EXPECT_EQ(Grupos("1", "121"), (QStringList{"C1||2|24", "C2||1|12"}));

    Teclea("121", col::Coeficiente, "12");
    EXPECT_EQ(C("121", col::CantidadVenta), "24.00");
    const QString tr = Graba();
    EXPECT_EQ(Grupos("1", "121"), QStringList{"C1||1|12"});
    EXPECT_EQ(Grupos("3", "121"), (QStringList{"C1||1|12", "C2||1|12"}));
    EXPECT_EQ(FilasQueNoConvierten(tr, "121", 12), QStringList());
    EXPECT_EQ(GruposNegativos(), 0);
}

// The loose noodles in kilograms, sold by the packet (deposit 1: 100 kg, 200 packets): 19.5 kg
// typed as 1000 packets is refused; as 39 they go. Continuing the trip from the annex, the same
// 1000 packets are refused against what the trip holds; 39 go back.
TEST_F(LoQueLaLineaDice, LosPaquetesTecleadosNoPasanLoQueElOrigenTiene) {
    f = &AbreYMuestra();
    Nueva({"106"});
    Teclea("106", col::Cantidad, "19.5");
    EXPECT_EQ(C("106", col::CantidadVenta), "39");
    Teclea("106", col::CantidadVenta, "1000");
    Rechaza("La línea del artículo 106 - FIDEOS SUELTOS de la Orden de Compra " + kOC206 +
            " toma 1000 PQ sin lote ni serie, y el depósito de origen tiene 200 PQ.");
    Teclea("106", col::CantidadVenta, "39");
    const QString tr = Graba();
    EXPECT_EQ(Grupos("1", "106"), QStringList{"||80.5|161"});
    EXPECT_EQ(Grupos("3", "106"), QStringList{"||19.5|39"});
    EXPECT_EQ(FilasQueNoConvierten(tr, "106", 2), QStringList());

    // The trip it opened, continued from the annex back into deposit 1.
    const auto enlace =
        LeeFilas("SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" +
                 tr + "' AND TCO_ORIGEN = '  VJ'");
    ASSERT_EQ(enlace.size(), 1u);
    const QString viaje = enlace[0][0].ToText().trimmed();
    Continua(viaje);
    ASSERT_EQ(C("106", col::CantidadCpte), "19.5");
    Teclea("106", col::Cantidad, "19.5");
    Teclea("106", col::CantidadVenta, "1000");
    Rechaza("La línea del artículo 106 - FIDEOS SUELTOS de la Orden de Compra " + kOC206 +
            " toma 1000 PQ sin lote ni serie, y el viaje todavía tiene 39 PQ.");
    EXPECT_EQ(Grupos("3", "106"), QStringList{"||19.5|39"});
    Teclea("106", col::CantidadVenta, "39");
    Graba(false);
    EXPECT_EQ(Grupos("3", "106"), QStringList());
    EXPECT_EQ(Grupos("1", "106"), QStringList{"||100|200"});
    EXPECT_EQ(GruposNegativos(), 0);
}

// The same noodles after another program balanced 1 kg in deposit 1 recording its base as that
// kilogram (base unit KG beside the group's packets): the group is still kept in packets (99 kg,
// 199 packets), whichever unit the article is kept in. 82 kg propose their share of the packets
// (164.8283); 1000 typed are refused against those 199; 164.8283 typed back go, every row naming
// PQ, deposit 1 keeping 18 kg and 35.1717 packets beside the kilogram row, untouched; both
// reports print the packets whole, with their unit. (Before, the group was read in KG: 82 kg left at
// "82 KG", the 200 packets stayed whole and the kilograms went 83 below nothing.)
TEST_F(LoQueLaLineaDice, UnAjusteEnKilosNoCambiaLaUnidadDeLosPaquetes) {
    Ejecuta(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, "
        "IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen, "
        "Anulado) VALUES ('  AJ', '000900000001R', 1, 1, '09/12/2026', '   1', '                      106', "
        "'  KG', -1, -1, '  KG', '2001', '  OC', '000100000206X', 0)"));
    f = &AbreYMuestra();
    Nueva({"106"});
    Teclea("106", col::Cantidad, "82");
    EXPECT_EQ(C("106", col::CantidadVenta), "164.8283");
    GuardaCaptura(*f, "transferencia_paquetes_con_ajuste_en_kilos");
    Teclea("106", col::CantidadVenta, "1000");
    Rechaza("La línea del artículo 106 - FIDEOS SUELTOS de la Orden de Compra " + kOC206 +
            " toma 1000 PQ sin lote ni serie, y el depósito de origen tiene 199 PQ.");
    Teclea("106", col::CantidadVenta, "164.8283");
    const QString tr = Graba();
    const auto porUnidad = [](const QString& deposito) {
        QStringList l;
        for (const auto& v : LeeFilas("SELECT LTRIM(IdUnidadBase), SUM(Cantidad), SUM(CantidadUD) FROM "
                                      "V_MV_STOCK WHERE IdDeposito = '" +
                                      deposito.rightJustified(4) +
                                      "' AND IdArticulo = '                      106' AND Anulado = 0 "
                                      "GROUP BY LTRIM(IdUnidadBase) ORDER BY 1"))
            l << v[0].ToText() + "|" + QString::number(v[1].ToDouble(), 'g', 10) + "|" +
                     QString::number(v[2].ToDouble(), 'g', 10);
        return l;
    };
    EXPECT_EQ(porUnidad("1"), (QStringList{"KG|-1|-1", "PQ|18|35.1717"}));
    EXPECT_EQ(porUnidad("3"), QStringList{"PQ|82|164.8283"});
    // Both reports print the packets whole, with their unit.
    Ve(tr);
    ExpectContiene(Reporte(f->cmdReporte),
                   {"106 FIDEOS SUELTOS KG 82.00 164.8283 PQ", "Total OC KG 82.00 164.8283 PQ"});
    ExpectContiene(Reporte(f->cmdReporteCons), {"106 FIDEOS SUELTOS KG 3 DEPOSITO ANEXO 82.00 164.8283 PQ",
                                                "Total viaje KG 82.00 164.8283 PQ"});
}

// The beer of order 206 (deposit 1: C1 2 boxes, 24 cans; C2 1 box, 12 cans) beside a group of
// another program's boxes without a lot that records its base in boxes: 5 taken into deposit 1, or
// 3 balanced below nothing where a trip brought the beer. The lots still keep their cans: 3 boxes
// of C1, C1 and C2 move 36 cans, on a new trip and continuing one, every row naming UN, and the
// other program's group stays as it was. (Before, that group alone, read first, named the boxes'
// unit for every lot: the rows took 1 can a box, leaving 11 stranded in each.)
TEST_F(LoQueLaLineaDice, UnaFilaEnCajasDeOtroGrupoNoCambiaLaUnidadDeLasLatas) {
    const auto cajas = [](const QString& tc, const QString& deposito, const QString& cantidad) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                   "IdComprobante_Origen, Anulado) VALUES ('%1', '000900000001R', 1, 1, '09/12/2026', '%2', "
                   "'                      121', '  CJ', %3, %3, '  CJ', '2001', '  OC', '%4', 0)")
            .arg(tc.rightJustified(4), deposito.rightJustified(4), cantidad, kOC206);
    };
    const auto lotes = [this] {
        EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
            const QStringList l{"C1", "C1", "C2"};
            for (int i = 0; i < l.size(); ++i) TecleaLote(v, i + 1, 1, l[i]);
            QTest::keyClick(&v, Qt::Key_F2);
        });
    };
    struct Caso {
        const char* nombre;
        QString otro;    // the other program's row
        bool continua;   // the beer first taken to deposit 2 on a new trip, then the trip continued
        QString origen;  // the deposit the line takes from
        QStringList enOrigen;
    };
    const Caso casos[] = {
        {"cajas recibidas sin lote", cajas("RC", "1", "5"), false, "1", {"||5|5"}},
        {"cajas ajustadas en el viaje", cajas("AJ", "2", "-3"), true, "2", {"||-3|-3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        if (c.continua) {
            Nueva({"121"}, kOC206, "1", "2");
            lotes();
            Teclea("121", col::Cantidad, "3");
            const QString viaje = ViajeDe(Graba());
            Ejecuta(c.otro);
            Continua(viaje);
        } else {
            Ejecuta(c.otro);
            Nueva({"121"});
        }
        lotes();
        Teclea("121", col::Cantidad, "3");
        EXPECT_EQ(C("121", col::NroLote), "|C1|C1|C2|");
        EXPECT_EQ(Numero(C("121", col::CantidadVenta)), 36);
        const QString tr = Graba(!c.continua);
        const QString destino = c.continua ? "1" : "3";
        EXPECT_EQ(Grupos(c.origen, "121"), c.enOrigen);
        EXPECT_EQ(Grupos(destino, "121"), (QStringList{"C1||2|24", "C2||1|12"}));
        EXPECT_EQ(FilasQueNoConvierten(tr, "121", 12), QStringList());
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr +
                         "' AND IdUnidadBase <> '  UN'"),
                  0);
    }
}

// Between the checks and the transaction another workstation takes 190 of the 200 packets (with
// 10 kg): the re-read inside the transaction counts base units too, and nothing is written.
TEST_F(LoQueLaLineaDice, LaTransaccionCuentaLasUnidadesDeVentaDeNuevo) {
    f = &AbreYMuestra();
    Nueva({"106"});
    Teclea("106", col::Cantidad, "19.5");
    EXPECT_EQ(C("106", col::CantidadVenta), "39");
    const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador()
        .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN")
        .Haciendo([] {
            Ejecuta(QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                "IdComprobante_Origen) VALUES ('  TR', '000100000999X', 1, 1, '09/12/2026', '   1', "
                "'                      106', '  KG', -10, -190, '  PQ', '2001', '  OC', '000100000206X')"));
        });
    Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                        operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje(
        "La Orden de Compra " + kOC206 +
            " ya no tiene disponible en el depósito la cantidad a transferir del artículo "
            "106 - FIDEOS SUELTOS (19.5 KG y 39 PQ): otra estación de trabajo la movió. "
            "No se grabó la transferencia.",
        operador::vbOK, "Aviso al operador");
    f->Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr + "'"),
              0);
    EXPECT_EQ(Grupos("1", "106"), QStringList{"||90|10"});
}

// ---- stock rows that record no base quantity

// Deposit 1 holds the noodles of order 206 by one row of 100 kg that records no base quantity: 0,
// as the stock posting writes it for a weighed line received without its weight, or Null, as it
// leaves it where the line has no base unit (the row then names none either). Its base is counted
// by the article's equivalence, 2 packets a kilogram: 200 packets are proposed, 1000 packets for
// 19.5 kg are still refused against them, and 19.5 kg typed, or the 100 kg proposed, go, every row
// with its packets.
struct CasoSinBase {
    const char* nombre;
    const char* base;      // what the row records: "0" or "NULL"
    const char* tecleado;  // the kilograms typed ("": the line left as proposed)
};

void PrintTo(const CasoSinBase& c, std::ostream* os) {
    *os << c.nombre;
}

class SinCantidadBase : public LoQueLaLineaDice, public ::testing::WithParamInterface<CasoSinBase> {};

TEST_P(SinCantidadBase, SeCuentaPorLaEquivalenciaDelArticulo) {
    const CasoSinBase& c = GetParam();
    const QString base = QString::fromLatin1(c.base);
    const QString tecleado = QString::fromLatin1(c.tecleado);
    Ejecuta("UPDATE V_MV_STOCK SET CantidadUD = " + base +
            (base == "NULL" ? QStringLiteral(", IdUnidadBase = NULL") : QString()) +
            " WHERE TC = '  RC' AND IdArticulo = '" + QString("106").rightJustified(25) + "'");
    f = &AbreYMuestra();
    Nueva({"106"});
    EXPECT_EQ(C("106", col::Cantidad), "100");
    EXPECT_EQ(C("106", col::CantidadVenta), "200");
    D().Cambio();
    GuardaCaptura(*f, QStringLiteral("transferencia_fideos_sin_base_") + QString::fromLatin1(c.nombre));
    QString kilos = QStringLiteral("100");
    QString paquetes = QStringLiteral("200");
    if (!tecleado.isEmpty()) {
        Teclea("106", col::Cantidad, tecleado);
        EXPECT_EQ(C("106", col::CantidadVenta), "39");
        // What the origin holds in base units is still held to, counted by the equivalence.
        Teclea("106", col::CantidadVenta, "1000");
        Rechaza("La línea del artículo 106 - FIDEOS SUELTOS de la Orden de Compra " + kOC206 +
                " toma 1000 PQ sin lote ni serie, y el depósito de origen tiene 200 PQ.");
        Teclea("106", col::CantidadVenta, "39");
        kilos = tecleado;
        paquetes = QStringLiteral("39");
    }
    const QString tr = Graba();
    EXPECT_EQ(Grupos("3", "106"), QStringList{"||" + kilos + "|" + paquetes});
    EXPECT_EQ(FilasQueNoConvierten(tr, "106", 2), QStringList());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr +
                     "' AND ISNULL(IdUnidadBase, '') <> '  PQ'"),
              0);
    // The annex's base-unit stock follows: its packets.
    EXPECT_EQ(
        LeeFilas("SELECT SUM(CantidadUd) FROM STK_STOCK_UDKG WHERE IDDEPOSITO = '   3' AND IDARTICULO = '" +
                 QString("106").rightJustified(25) + "'")[0][0]
            .ToDouble(),
        paquetes.toDouble());
    EXPECT_EQ(LeeFilas("SELECT SUM(Cantidad) FROM V_MV_STOCK WHERE IdDeposito = '   1' AND IdArticulo = '" +
                       QString("106").rightJustified(25) + "'")[0][0]
                  .ToDouble(),
              100 - kilos.toDouble());
}

INSTANTIATE_TEST_SUITE_P(FilasSinBase, SinCantidadBase,
                         ::testing::Values(CasoSinBase{"CeroYTecleada", "0", "19.5"},
                                           CasoSinBase{"CeroComoSePropone", "0", ""},
                                           CasoSinBase{"NulaYTecleada", "NULL", "19.5"},
                                           CasoSinBase{"NulaComoSePropone", "NULL", ""}),
                         [](const ::testing::TestParamInfo<CasoSinBase>& i) {
                             return std::string(i.param.nombre);
                         });

// ---- every row's base in the unit its group keeps it

// The loose noodles, 19.5 kg typed. Without their equivalence, held by a row that records neither a
// base quantity nor a base unit, no packet figure is known: the line proposes none, a kilogram
// typed is no packet, and the rows record no base. With it, held in packets, "Uds x Bl" typed 0
// says no packet: the 19.5 kilograms go without one (their 39 packets by the equivalence taken back
// in a row of packets alone), never 19.5 kilograms as packets into a group kept in packets.
TEST_F(LoQueLaLineaDice, LaBaseVaEnLaUnidadDeSuGrupo) {
    const QString fideos = QString("106").rightJustified(25);
    struct Caso {
        const char* nombre;
        QStringList fijas;
        QString coeficiente;  // "": not typed
        QString enVenta;      // column 19 after the typing
        QStringList en1, en3;
        QString unidadBase;  // of every row the transfer wrote ("": none)
        int filas;
    };
    const Caso casos[] = {
        {"sin equivalencia ni base",
         {"DELETE FROM S_TA_EQUIV WHERE IdArticulo = '" + fideos + "'",
          "UPDATE V_MV_STOCK SET CantidadUD = NULL, IdUnidadBase = NULL WHERE TC = '  RC' AND IdArticulo = "
          "'" +
              fideos + "'"},
         QString(),
         "0",
         {"||80.5|0"},
         {"||19.5|0"},
         QString(),
         2},
        {"uds x bl cero", {}, "0", "0", {"||80.5|200"}, {"||19.5|0"}, "PQ", 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.fijas);
        f = &AbreYMuestra();
        Nueva({"106"});
        Teclea("106", col::Cantidad, "19.5");
        if (!c.coeficiente.isEmpty()) Teclea("106", col::Coeficiente, c.coeficiente);
        EXPECT_EQ(C("106", col::CantidadVenta), c.enVenta);
        const QString tr = Graba();
        EXPECT_EQ(Grupos("1", "106"), c.en1);
        EXPECT_EQ(Grupos("3", "106"), c.en3);
        QStringList unidades;
        for (const auto& v : LeeFilas("SELECT LTRIM(ISNULL(IdUnidadBase, '')), ISNULL(CantidadUD, 0) FROM "
                                      "V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                                      tr + "' ORDER BY Id"))
            unidades << v[0].ToText() + " " + QString::number(std::abs(v[1].ToDouble()));
        EXPECT_EQ(unidades, QStringList(c.filas, c.unidadBase.isEmpty() ? " 0" : "PQ 39"));
    }
}

// ---- no line leaves boxes without their units

// A new trip from deposit 1. The beer (C1: 2 boxes, 24 cans): 1 box at 24 cans a box would leave
// C1's other box without a can, which no transfer could take again: refused, naming the line and
// the lot; at 10 cans a box (fewer than the bundle) it goes, and C1 keeps 1 box with 14 cans. The
// loose noodles (100 kg, 200 packets): 19.5 kg weighed at 200 packets would leave 80.5 kg without
// a packet: refused; weighed at 50 packets they go.
TEST_F(LoQueLaLineaDice, NingunaLineaDejaCajasSinSusUnidades) {
    struct Caso {
        const char* nombre;
        QString articulo, cantidad;
        long columna;  // where the units are typed
        QString deMas, rechazo, bien;
        QStringList en1, en3;
    };
    const QString linea = QStringLiteral("La línea del artículo %1 de la Orden de Compra ") + kOC206;
    const Caso casos[] = {
        {"cerveza",
         "121",
         "1",
         col::Coeficiente,
         "24",
         linea.arg("121 - CERVEZA LATA 473") +
             " deja 1 CJ del lote C1 en el depósito de origen sin ninguna UN: las UN que toma cada CJ (Uds x "
             "Bl) se llevan todas las que el depósito de origen tiene. Corríjalas.",
         "10",
         {"C1||1|14", "C2||1|12"},
         {"C1||1|10"}},
        {"fideos pesados",
         "106",
         "19.5",
         col::CantidadVenta,
         "200",
         linea.arg("106 - FIDEOS SUELTOS") +
             " deja 80.5 KG sin lote ni serie en el depósito de origen sin ninguna PQ: las PQ que toma cada "
             "KG (Uds x Bl) se llevan todas las que el depósito de origen tiene. Corríjalas.",
         "50",
         {"||80.5|150"},
         {"||19.5|50"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        Nueva({c.articulo});
        // The lot dialog gets the two lots the load listed for one box: it keeps C1, says nothing
        // of C2 (the operator gave no lot), and F2 takes it.
        if (c.articulo == "121") LotesConF2();
        Teclea(c.articulo, col::Cantidad, c.cantidad);
        if (c.articulo == "121") {
            EXPECT_EQ(C("121", col::NroLote), "|C1|");
        }
        Teclea(c.articulo, c.columna, c.deMas);
        const QStringList antes = Grupos("1", c.articulo);
        Rechaza(c.rechazo);
        EXPECT_EQ(Grupos("1", c.articulo), antes);
        Teclea(c.articulo, c.columna, c.bien);
        Graba();
        EXPECT_EQ(Grupos("1", c.articulo), c.en1);
        EXPECT_EQ(Grupos("3", c.articulo), c.en3);
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// ---- the lot dialog speaks only of lots the operator gave

// A new trip from deposit 1, the beer (C1: 2 boxes, C2: 1 box) typed 1 box by keys. The load lists
// both lots the origin holds; the dialog keeps the first one for the one box and says nothing of the
// other: the operator gave none. Once the operator gave the line its lots (2 boxes, C2 and C1 typed
// in the dialog), 1 box drops one of them, and that is said. A dialog cancelled gives nothing: the
// lots stay the load's, and 1 box typed again says nothing either. F2 takes what the dialog keeps;
// the annex receives that box with its cans, read back with SQL.
TEST_F(LoQueLaLineaDice, ElDialogoDeLotesSoloAvisaLosLotesQueElOperadorDio) {
    struct Caso {
        const char* nombre;
        QStringList dados;  // the lots typed for 2 boxes first (none: 1 box typed at once)
        bool cancelado;     // 1 box typed first and its dialog cancelled
        QString aviso;      // what 1 box then says was dropped ("": nothing said)
        QStringList en3;
    };
    const Caso casos[] = {
        {"sin lotes dados", {}, false, "", {"C1||1|12"}},
        {"dialogo cancelado", {}, true, "", {"C1||1|12"}},
        {"lotes dados y luego una caja", {"C2", "C1"}, false, "C1", {"C2||1|12"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        Nueva({"121"});
        if (!c.dados.isEmpty()) {
            EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                            [&c](FrmCargaLotesySeries& v) {
                                                for (int i = 0; i < c.dados.size(); ++i)
                                                    TecleaLote(v, i + 1, 1, c.dados[i]);
                                                QTest::keyClick(&v, Qt::Key_F2);
                                            });
            Teclea("121", col::Cantidad, "2");
            EXPECT_EQ(C("121", col::NroLote), "|" + c.dados.join('|') + "|");
        }
        if (c.cancelado) {
            EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                            [](FrmCargaLotesySeries& v) { v.CmdCancelar->click(); });
            Teclea("121", col::Cantidad, "1");
            ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        }
        if (!c.aviso.isEmpty())
            Operador().EsperaMensaje(
                QStringLiteral("La línea tenía más números que unidades; no se cargaron: ") + c.aviso,
                operador::vbOK, kTituloLotes);
        LotesConF2();
        Teclea("121", col::Cantidad, "1");
        EXPECT_EQ(C("121", col::NroLote), "|" + c.en3.at(0).section('|', 0, 0) + "|");
        Graba();
        EXPECT_EQ(Grupos("3", "121"), c.en3);
        GuardaCaptura(*f, QStringLiteral("transferencia_dialogo_de_lotes_") +
                              QString::fromUtf8(c.nombre).replace(u' ', u'_'));
    }
}

// ---- units left loose are listed, proposed and moved as any goods held

// Order 206's beer in deposit 1 (C1: 2 boxes, 24 cans; C2: 1 box, 12 cans), through the window:
// 1. A new trip A takes the 3 boxes to the annex at 10 cans a box: deposit 1 keeps C1 0/4, C2 0/2.
// 2. The next new trip B from deposit 1: the beer line proposes no box and those 6 cans; saved as
//    proposed, they go to the annex.
// 3. Trip B continued from the annex into deposit 1: its line proposes the 6 cans; saved as proposed,
//    they are back in deposit 1 and trip B is done.
// 4. Trip A continued from the annex into deposit 1 with its 3 boxes at 8 cans a box: the 6 cans the
//    trip still holds go to the differences deposit (2), as cans only.
// 5. Deposit 2's list shows order 206, of which it holds only those cans; a new trip from it proposes
//    them and, saved as proposed, takes them into deposit 1, which holds the beer as at first.
// Read back group by group ("lot|serial|boxes|cans") after every save.
TEST_F(LoQueLaLineaDice, LasLatasSueltasSeListanYSeTransfieren) {
    const auto viajeDe = [](const QString& tr) {
        const auto enlace = LeeFilas(
            "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
            "' AND TCO_ORIGEN = '  VJ'");
        EXPECT_EQ(enlace.size(), 1u);
        return enlace.empty() ? QString() : enlace[0][0].ToText().trimmed();
    };
    // The line as the load proposes it: available boxes, boxes, cans.
    const auto propuesta = [this] {
        return QStringList{C("121", col::CantidadCpte), C("121", col::Cantidad),
                           C("121", col::CantidadVenta)};
    };
    f = &AbreYMuestra();

    // 1. The three boxes at 10 cans a box.
    Nueva({"121"});
    LotesConF2();
    Teclea("121", col::Cantidad, "3");
    EXPECT_EQ(C("121", col::NroLote), "|C1|C2|C1|");
    Teclea("121", col::Coeficiente, "10");
    const QString viajeA = viajeDe(Graba());
    EXPECT_EQ(Grupos("1", "121"), (QStringList{"C1||0|4", "C2||0|2"}));
    EXPECT_EQ(Grupos("3", "121"), (QStringList{"C1||2|20", "C2||1|10"}));

    // 2. The loose cans, as proposed.
    Nueva({"121"});
    EXPECT_EQ(propuesta(), (QStringList{"0", "0", "6"}));
    D().Cambio();
    GuardaCaptura(*f, "transferencia_latas_sueltas");
    const QString viajeB = viajeDe(Graba());
    EXPECT_EQ(Grupos("1", "121"), QStringList());
    EXPECT_EQ(Grupos("3", "121"), (QStringList{"C1||2|24", "C2||1|12"}));
    // The cans trip B took out of deposit 1 hold none of the order's other goods there.
    Lista("1");
    ASSERT_GE(Fila(kOC206), 0);
    EXPECT_FALSE(D().LvwOC.At(Fila(kOC206)).Roja);

    // 3. Trip B back, as proposed.
    Continua(viajeB);
    EXPECT_EQ(propuesta(), (QStringList{"0", "0", "6"}));
    Graba(false);
    EXPECT_EQ(Grupos("1", "121"), (QStringList{"C1||0|4", "C2||0|2"}));
    EXPECT_EQ(Grupos("3", "121"), (QStringList{"C1||2|20", "C2||1|10"}));
    EXPECT_TRUE(
        LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viajeB + "'")[0][0]
            .ToText()
            .trimmed()
            .size() > 0);

    // 4. Trip A back at 8 cans a box: its loose cans to the differences deposit.
    Continua(viajeA);
    EXPECT_EQ(C("121", col::CantidadCpte), "3");
    LotesConF2();
    Teclea("121", col::Cantidad, "3");
    Teclea("121", col::Coeficiente, "8");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbYes, "ATENCIÓN");
    EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) {
        EXPECT_EQ(v.TxtFields(0).Text().trimmed(), "2");
        v.cmdAceptar->click();
    });
    Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
    f->Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(Grupos("1", "121"), (QStringList{"C1||2|20", "C2||1|10"}));
    EXPECT_EQ(Grupos("2", "121"), (QStringList{"C1||0|4", "C2||0|2"}));
    EXPECT_EQ(Grupos("3", "121"), QStringList());

    // 5. Deposit 2 lists the order; its cans, as proposed, into deposit 1.
    Nueva({"121"}, kOC206, "2", "1");
    EXPECT_EQ(propuesta(), (QStringList{"0", "0", "6"}));
    Graba(false);
    EXPECT_EQ(Grupos("2", "121"), QStringList());
    EXPECT_EQ(Grupos("1", "121"), (QStringList{"C1||2|24", "C2||1|12"}));
    EXPECT_EQ(GruposNegativos(), 0);
}

// Deposit 2 holds of order 206 only 5 cans of C1 without a box, as a continued trip's differences
// leave them (another program wrote them there; a trip of its own held none): its list shows the
// order, the beer line proposes them, and saved as proposed they go to the annex.
TEST_F(LoQueLaLineaDice, UnDepositoConSoloLatasListaLaOrden) {
    Ejecuta(
        QStringLiteral(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
            "IdComprobante_Origen, Anulado) VALUES ('  AJ', '000100000401X', 1, 1, '08/12/2026', '   2', "
            "'                      121', '                       C1', '  CJ', 0, 5, '  UN', '2001', '  OC', "
            "'%1', 0)")
            .arg(kOC206));
    f = &AbreYMuestra();
    Nueva({"121"}, kOC206, "2", "3");
    EXPECT_EQ(Numeros(), QStringList{kOC206});
    EXPECT_EQ(C("121", col::CantidadCpte), "0");
    EXPECT_EQ(C("121", col::Cantidad), "0");
    EXPECT_EQ(C("121", col::CantidadVenta), "5");
    const QString tr = Graba(false);
    EXPECT_EQ(Grupos("2", "121"), QStringList());
    EXPECT_EQ(Grupos("3", "121"), QStringList{"C1||0|5"});

    // Seen again: from deposit 2 into the annex, the beer line once, of no box.
    D().Inicializa();
    TecleaGrabada(tr);
    EXPECT_TRUE(D().Estado.Visualizando);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "2");
    EXPECT_EQ(Texto("IdDepositoDestino"), "3");
    ASSERT_TRUE(D().SSTab1_Click(1));
    QStringList lineas;
    for (long r = 1; r < D().MSFlexGrid1.Rows(); ++r)
        if (D().MSFlexGrid1.TextMatrix(r, col::Tipo) == "A")
            lineas << D().MSFlexGrid1.TextMatrix(r, col::Codigo) + " " +
                          D().MSFlexGrid1.TextMatrix(r, col::Cantidad);
    EXPECT_EQ(lineas, QStringList{"121 0"});
}

// ---- goods held at another bundle than the order's

// Order 206 asks its beer in boxes of 12 cans. Trip A takes deposit 1's three boxes (C1 2, C2 1) to
// the annex at 10 cans a box, as the operator typed: deposit 1 keeps C1 0/4 and C2 0/2 loose, the
// annex holds C1 2/20 and C2 1/10.
class CajasDeDiez : public LoQueLaLineaDice {
  protected:
    // Trip A saved; its trip's number.
    QString ViajeA() {
        Nueva({"121"});
        LotesConF2();
        Teclea("121", col::Cantidad, "3");
        Teclea("121", col::Coeficiente, "10");
        const QString tr = Graba();
        EXPECT_EQ(Grupos("1", "121"), (QStringList{"C1||0|4", "C2||0|2"}));
        EXPECT_EQ(Grupos("3", "121"), (QStringList{"C1||2|20", "C2||1|10"}));
        const auto enlace = LeeFilas(
            "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
            "' AND TCO_ORIGEN = '  VJ'");
        EXPECT_EQ(enlace.size(), 1u);
        D().Inicializa();
        return enlace.empty() ? QString() : enlace[0][0].ToText().trimmed();
    }
    // The beer line: available boxes, boxes, units per bundle, cans.
    QStringList Linea() {
        return {C("121", col::CantidadCpte), C("121", col::Cantidad), C("121", col::Coeficiente),
                C("121", col::CantidadVenta)};
    }
    // Trip A continued through the collector, with the window's keys: F11 sends the annex's lines;
    // the collector counts the beer as `cuenta` says of what was sent (boxes in 6 places, cans in 8)
    // and every other line as sent; the trip chosen again into deposit 1, F12 brings the counts back.
    void PorLaColectora(const QString& viaje, const std::function<QString(const QString&)>& cuenta) {
        const QString colector = Carpeta() + "/colector/";
        QDir().mkpath(colector);
        const QString aviso = QStringLiteral("Aviso al Usuario");
        const QString cabecera = colector + "OCCABE.DAT";
        const QString detalle = colector + "OCDETA.DAT";
        Continua(viaje);
        D().Ctl.cboSucTexto = "0001";
        D().Ctl.cboLetraTexto = "X";
        Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbYes, aviso);
        Operador().EsperaArchivo("GUARDAR EN ...", colector + "OCCABE");
        Operador().EsperaMensaje(colectora::MensajeExportado(cabecera, detalle), operador::vbOK, aviso);
        QTest::keyClick(f, Qt::Key_F11);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();

        QStringList contadas;
        for (const QString& l :
             QString::fromLatin1(BytesDeArchivo(detalle)).split("\r\n", Qt::SkipEmptyParts))
            contadas << l.left(56) +
                            (l.mid(36, 6).trimmed() == "121" ? cuenta(l.mid(42, 14)) : l.mid(42, 14));
        EscribeColectorEn(colector, contadas,
                          QString::fromLatin1(BytesDeArchivo(cabecera)).split("\r\n", Qt::SkipEmptyParts));

        int item = -1;
        for (int i = 0; i < D().Ctl.CmbLista.size(); ++i)
            if (D().Ctl.CmbLista[i].mid(3, 13) == viaje) item = i;
        ASSERT_GT(item, 0);
        D().CmbLista_Click(item);
        D().C("IdDepositoDestino").Texto = "1";
        D().Cambio();
        Operador().EsperaMensaje(colectora::kPreguntaImportar, operador::vbYes, aviso);
        Operador().EsperaArchivo("ABRIR DESDE ...", cabecera);
        Operador().EsperaMensaje(colectora::MensajeImportado(cabecera, detalle), operador::vbOK, aviso);
        QTest::keyClick(f, Qt::Key_F12);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    // The lot dialog the collector's line opens (the collector brings no lots): `lotes` typed, F2.
    void LotesDeLaColectora(const QStringList& lotes) {
        EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [lotes](FrmCargaLotesySeries& v) {
            for (int i = 0; i < lotes.size(); ++i) TecleaLote(v, i + 1, 1, lotes[i]);
            QTest::keyClick(&v, Qt::Key_F2);
        });
    }
    // GRABAR, order 206's differences sent to the deposit the dialog proposes; the transfer's number.
    // The report is offered when something reaches the destination.
    QString GrabaConDiferencias(bool reporte = true) {
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 operador::vbYes, "ATENCIÓN");
        EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) { v.cmdAceptar->click(); });
        if (reporte) Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        f->Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        return tr;
    }
};

// Boxes of 10 moved by typing the boxes held, through the window: trip A continued back into
// deposit 1 (all three boxes; two of them, the third to the differences deposit 2), and a new trip
// from deposit 2, where another program left the same boxes of 10, into the annex. Each line
// proposes the 10 cans its boxes hold in "Uds x Bl" and the 30 in "Cant.Ud.Vta"; the boxes typed
// take 10 cans each, and GRABAR moves them. Read back group by group after each save.
TEST_F(CajasDeDiez, SeMuevenPorLasLatasQueTienenSusCajas) {
    struct Caso {
        const char* nombre;
        bool continua;  // else a new trip from deposit 2
        QString cajas, latas;
        QStringList en1, en2, en3;
    };
    const Caso casos[] = {
        {"viaje continuado, las tres cajas", true, "3", "30", {"C1||2|24", "C2||1|12"}, {}, {}},
        {"viaje continuado, dos cajas", true, "2", "20", {"C1||1|14", "C2||1|12"}, {"C1||1|10"}, {}},
        {"viaje nuevo desde un depósito con cajas de 10",
         false,
         "3",
         "30",
         {"C1||2|24", "C2||1|12"},
         {},
         {"C1||2|20", "C2||1|10"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        if (c.continua) {
            Continua(ViajeA());
        } else {
            for (const auto& [lote, cajas, latas] : {std::tuple{"C1", 2, 20}, std::tuple{"C2", 1, 10}})
                Ejecuta(QStringLiteral(
                            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                            "IdDeposito, IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                            "CuentaProveedor, Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  AJ', "
                            "'000100000401X', 1, %1, '08/12/2026', '   2', '                      121', "
                            "'%2', '  CJ', %3, %4, '  UN', '2001', '  OC', '%5', 0)")
                            .arg(cajas)
                            .arg(QString::fromLatin1(lote).rightJustified(25))
                            .arg(cajas)
                            .arg(latas)
                            .arg(kOC206));
            Nueva({"121"}, kOC206, "2", "3");
        }
        const QStringList linea = Linea();
        ASSERT_EQ(linea.size(), 4);
        EXPECT_EQ(linea[0], "3");
        EXPECT_EQ(linea[1], "");
        EXPECT_EQ(Numero(linea[2]), 10);
        EXPECT_EQ(linea[3], "30");
        LotesConF2();
        Teclea("121", col::Cantidad, c.cajas);
        EXPECT_EQ(Numero(C("121", col::CantidadVenta)), c.latas.toDouble());
        EXPECT_EQ(Numero(C("121", col::Coeficiente)), 10);
        if (c.cajas == "3") {
            Graba(false);
        } else {
            Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                                "ATENCIÓN");
            Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " +
                                         kOC206 + ".\r\n¿Desea enviarlas a otro depósito?",
                                     operador::vbYes, "ATENCIÓN");
            EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) {
                EXPECT_EQ(v.TxtFields(0).Text().trimmed(), "2");
                v.cmdAceptar->click();
            });
            Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
            f->Pendrix1_click("GRABAR");
            ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
            ASSERT_FALSE(D().Estado.HuboError);
        }
        EXPECT_EQ(Grupos("1", "121"), c.en1);
        EXPECT_EQ(Grupos("2", "121"), c.en2);
        EXPECT_EQ(Grupos("3", "121"), c.en3);
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// "Uds x Bl" typed on a line of loose cans (no box to count them by) keeps the cans on the line:
// saved, they leave deposit 1.
TEST_F(CajasDeDiez, LasUnidadesPorBultoNoSacanLasLatasSueltasDeLaLinea) {
    f = &AbreYMuestra();
    ViajeA();
    Nueva({"121"});
    EXPECT_EQ(Linea()[3], "6");
    Teclea("121", col::Coeficiente, "10");
    EXPECT_EQ(C("121", col::CantidadVenta), "6");
    Graba();
    EXPECT_EQ(Grupos("1", "121"), QStringList());
    EXPECT_EQ(Grupos("3", "121"), (QStringList{"C1||2|24", "C2||1|12"}));
    EXPECT_EQ(GruposNegativos(), 0);
}

// Trip A continued through the collector, with the window's keys: F11 sends the annex's 3 boxes
// and their 30 cans; the collector counts them so; F12 brings the line back with its 3 boxes and
// the 30 cans counted (boxes of 10), and GRABAR moves them into deposit 1 as counted. A count of 2
// boxes typed again on the imported line takes 20 cans.
TEST_F(CajasDeDiez, LaColectoraDevuelveLasLatasQueContoYSeGraban) {
    for (const char* n : {"3", "2"}) {
        const QString cajas = QString::fromLatin1(n);
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        // The collector counts what it was sent: the beer's 3 boxes and 30 cans.
        PorLaColectora(ViajeA(), [](const QString& enviada) {
            EXPECT_EQ(enviada, "00000300000030");
            return enviada;
        });
        GuardaCaptura(*f, "transferencia_colectora_cajas_de_diez");
        EXPECT_EQ(C("121", col::Cantidad), "3");
        EXPECT_EQ(C("121", col::CantidadVenta), "30");
        EXPECT_EQ(Numero(C("121", col::Coeficiente)), 10);
        QStringList en1{"C1||2|24", "C2||1|12"};
        // The collector brings no lots: they are asked, as for any lot line that came without them.
        if (cajas == "3") {
            LotesDeLaColectora({"C1", "C2", "C1"});
            Graba(false);
        } else {
            LotesDeLaColectora({"C1", "C2"});
            Teclea("121", col::Cantidad, "2");
            EXPECT_EQ(Numero(C("121", col::CantidadVenta)), 20);
            GrabaConDiferencias();
            en1 = QStringList{"C1||1|14", "C2||1|12"};
            EXPECT_EQ(Grupos("2", "121"), QStringList{"C1||1|10"});
        }
        EXPECT_EQ(Grupos("1", "121"), en1);
        EXPECT_EQ(Grupos("3", "121"), QStringList());
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// ---- a transfer of loose units, typed back by its number, says what its rows hold

class LatasSueltasVistas : public LoQueLaLineaDice {};

// Order 206's beer (deposit 1: C1 2 boxes / 24 cans, C2 1 / 12): trip A takes the 3 boxes to the
// annex at 10 cans a box, leaving C1 0/4 and C2 0/2 loose; trip B takes those cans as proposed.
// Trip B typed back: each row with its cans in "Cant.Ud.Vta", the consolidated row too; its report
// and its trip's (detailed and consolidated) print the cans. Trip A continued at 8 cans a box sends
// the cans it still holds to deposit 2: that transfer's report prints them among its differences.
TEST_F(LatasSueltasVistas, UnaTransferenciaDeLatasSueltasDiceLoQueMovio) {
    f = &AbreYMuestra();
    const auto viajeDe = [](const QString& tr) {
        const auto enlace = LeeFilas(
            "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
            "' AND TCO_ORIGEN = '  VJ'");
        return enlace.empty() ? QString() : enlace[0][0].ToText().trimmed();
    };
    Nueva({"121"});
    LotesConF2();
    Teclea("121", col::Cantidad, "3");
    Teclea("121", col::Coeficiente, "10");
    const QString trA = Graba();
    const QString viajeA = viajeDe(trA);
    EXPECT_EQ(Grupos("1", "121"), (QStringList{"C1||0|4", "C2||0|2"}));

    D().Inicializa();
    Nueva({"121"});
    ASSERT_EQ(C("121", col::CantidadVenta), "6");
    const QString trB = Graba();
    EXPECT_EQ(Grupos("1", "121"), QStringList());
    EXPECT_EQ(Grupos("3", "121"), (QStringList{"C1||2|24", "C2||1|12"}));

    // Trip B typed back.
    Ve(trB);
    EXPECT_EQ(Lineas(), (QStringList{"121 0 4 UN", "121 0 2 UN"}));
    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(Consolidado(), QStringList{"121 0 6"});
    GuardaCaptura(*f, "transferencia_latas_sueltas_vista");
    const QString lineaC1 = "121 CERVEZA LATA 473 CJ C1 0.00 4.00 UN";
    const QString lineaC2 = "121 CERVEZA LATA 473 CJ C2 0.00 2.00 UN";
    ExpectContiene(Reporte(f->cmdReporte),
                   {"Transferencia TR " + Impreso(trB), lineaC1, lineaC2, "Total OC CJ 0.00 6.00 UN"});
    EligePdf();
    D().MostrarReporteViaje(true);
    ExpectContiene(Pdf(), {"Transferencia TR " + Impreso(trB), lineaC1, lineaC2});
    ExpectContiene(Reporte(f->cmdReporteCons),
                   {"121 CERVEZA LATA 473 CJ 3 DEPOSITO ANEXO 0.00 6.00 UN", "Total viaje CJ 0.00 6.00 UN"});
    // Trip A's boxes, typed back, with the cans each lot took.
    Ve(trA);
    EXPECT_EQ(Lineas(), (QStringList{"121 2 20 UN", "121 1 10 UN"}));
    ExpectContiene(Reporte(f->cmdReporte),
                   {"121 CERVEZA LATA 473 CJ C1 2.00 20.00 UN", "121 CERVEZA LATA 473 CJ C2 1.00 10.00 UN"});

    // Trip B back into deposit 1 (as the cans came), then trip A at 8 cans a box.
    D().Inicializa();
    Continua(viajeDe(trB));
    Graba(false);
    D().Inicializa();
    Continua(viajeA);
    LotesConF2();
    Teclea("121", col::Cantidad, "3");
    Teclea("121", col::Coeficiente, "8");
    const QString trA2 = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbYes, "ATENCIÓN");
    EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) { v.cmdAceptar->click(); });
    Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
    f->Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Grupos("2", "121"), (QStringList{"C1||0|4", "C2||0|2"}));

    Ve(trA2);
    const QString texto = Reporte(f->cmdReporte);
    ExpectContiene(texto, {"Diferencias enviadas a otro depósito",
                           "Depósito de diferencias: 2 DEPOSITO DE DIFERENCIAS", lineaC1, lineaC2});
    EXPECT_GT(texto.indexOf(lineaC1), texto.indexOf("Diferencias enviadas"));
    EXPECT_EQ(GruposNegativos(), 0);
}

// A continued trip whose beer line is typed 0, everything sent to the differences deposit (2): the
// transfer has no row into a destination, only its differences. Typed back by its number it shows
// the deposit they left and the one they went to, the trip, the order and the lines the rows moved
// (grids); F11 prints them among its differences, F12 and the detailed trip report print them in a
// section of their own. Boxes (trip A: 3 boxes at 10 cans) and loose cans (trip B: the cans trip A
// left in deposit 1, taken as proposed).
TEST_F(LatasSueltasVistas, UnaTransferenciaDeSoloDiferenciasSeLeeEntera) {
    struct Caso {
        const char* nombre;
        bool sueltas;
        QStringList lineas, consolidado, impresas, consolidadas;
    };
    const Caso casos[] = {
        {"cajas",
         false,
         {"121 2 20 UN", "121 1 10 UN"},
         {"121 3 30"},
         {"121 CERVEZA LATA 473 CJ C1 2.00 20.00 UN", "121 CERVEZA LATA 473 CJ C2 1.00 10.00 UN"},
         {"121 CERVEZA LATA 473 CJ 2 DEPOSITO DE DIFEREN… 3.00 30.00 UN", "Total CJ 3.00 30.00 UN"}},
        {"latas sueltas",
         true,
         {"121 0 4 UN", "121 0 2 UN"},
         {"121 0 6"},
         {"121 CERVEZA LATA 473 CJ C1 0.00 4.00 UN", "121 CERVEZA LATA 473 CJ C2 0.00 2.00 UN"},
         {"121 CERVEZA LATA 473 CJ 2 DEPOSITO DE DIFEREN… 0.00 6.00 UN", "Total CJ 0.00 6.00 UN"}},
    };
    const auto viajeDe = [](const QString& tr) {
        const auto enlace = LeeFilas(
            "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
            "' AND TCO_ORIGEN = '  VJ'");
        return enlace.empty() ? QString() : enlace[0][0].ToText().trimmed();
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        Nueva({"121"});
        LotesConF2();
        Teclea("121", col::Cantidad, "3");
        Teclea("121", col::Coeficiente, "10");
        QString viaje = viajeDe(Graba());
        if (c.sueltas) {
            D().Inicializa();
            Nueva({"121"});
            ASSERT_EQ(C("121", col::CantidadVenta), "6");
            viaje = viajeDe(Graba());
        }
        const QStringList enElViaje =
            c.sueltas ? QStringList{"C1||0|4", "C2||0|2"} : QStringList{"C1||2|20", "C2||1|10"};
        ASSERT_EQ(Grupos("3", "121"), c.sueltas ? (QStringList{"C1||2|24", "C2||1|12"}) : enElViaje);

        // Continued into deposit 1, the line typed 0: all of it to deposit 2.
        D().Inicializa();
        Continua(viaje);
        Teclea("121", col::Cantidad, "0");
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 operador::vbYes, "ATENCIÓN");
        // Nothing went to the destination: no report is offered.
        EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) { v.cmdAceptar->click(); });
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(D().Estado.HuboError);
        EXPECT_EQ(Grupos("2", "121"), enElViaje);
        EXPECT_EQ(Grupos("3", "121"), c.sueltas ? (QStringList{"C1||2|20", "C2||1|10"}) : QStringList());
        EXPECT_EQ(Grupos("1", "121"), c.sueltas ? QStringList() : (QStringList{"C1||0|4", "C2||0|2"}));

        // Typed back: from the trip's deposit to the differences deposit, on its trip, the order
        // and its lines.
        Ve(tr);
        EXPECT_EQ(Texto("IdDepositoOrigen"), "3");
        EXPECT_EQ(Texto("IdDepositoDestino"), "2");
        EXPECT_EQ(Texto("SUCURSAL_REP") + Texto("NUMERO_REP") + Texto("LETRA_REP"), viaje);
        EXPECT_EQ(Numeros(), QStringList{kOC206});
        EXPECT_EQ(Lineas(), c.lineas);
        f->SSTab1->setCurrentIndex(2);
        EXPECT_EQ(Consolidado(), c.consolidado);
        GuardaCaptura(
            *f, QStringLiteral("transferencia_solo_diferencias_vista_") + (c.sueltas ? "latas" : "cajas"));

        // F11: the transfer's report, its differences with their deposits.
        EligePdf();
        QTest::keyClick(f, Qt::Key_F11);
        QString texto = Pdf();
        ExpectContiene(texto,
                       QStringList{"Diferencias enviadas a otro depósito", "Transferencia TR " + Impreso(tr),
                                   "Depósito origen: 3 DEPOSITO ANEXO",
                                   "Depósito de diferencias: 2 DEPOSITO DE DIFERENCIAS"} +
                           c.impresas);
        EXPECT_FALSE(texto.contains("No hay movimientos")) << texto.toStdString();
        // F12: the trip consolidated, what it sent to the differences apart from what it carried.
        EligePdf();
        QTest::keyClick(f, Qt::Key_F12);
        texto = Pdf();
        ExpectContiene(texto,
                       QStringList{"Viaje VJ " + Impreso(viaje), "Diferencias enviadas a otro depósito"} +
                           c.consolidadas);
        EXPECT_GT(texto.indexOf(c.consolidadas[0]), texto.indexOf("Diferencias enviadas"));
        EXPECT_FALSE(texto.contains("No hay viajes")) << texto.toStdString();
        // The trip detailed, by transfer.
        EligePdf();
        D().MostrarReporteViaje(true);
        texto = Pdf();
        ExpectContiene(
            texto, QStringList{"Diferencias enviadas a otro depósito", "Transferencia TR " + Impreso(tr)} +
                       c.impresas);
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// Order 202's cheese (weighed, kept in UN with its weight in KG, 4.5 a unit): a trip took 5 (22.5 kg)
// from deposit 1 into deposit 2, and another program wrote there its taking of them as 2 and 3 UN
// with their base in UN. Deposit 2 now reads 0 UN and 17.5 base units of it, in KG (the unit the
// program's own rows there name): loose units the trip still holds. Continued into the annex, the
// line proposes them (17.5 KG in its sales unit); saved as proposed they go to the annex; typed 0, they go to
// the differences: the dialog refuses the deposit it proposes and the one the operator types first (both
// deposit 2, where the trip stands), and takes deposit 1 typed next. Either way deposit 2 keeps none of them,
// in quantity or in base units, and the trip is finished; the same for cheese of a date. Read back
// per order ("quantity|base").
TEST_F(LoQueLaLineaDice, LasUnidadesSueltasDeUnPesableNoSeQuedanEnElViajeQueSeFinaliza) {
    const auto queso = &LoQueLaLineaDice::Queso;
    const auto vencimiento = [this](const QString& fecha) { Vencimiento(fecha); };
    const auto fila = &LoQueLaLineaDice::FilaDeQueso;
    struct Caso {
        const char* nombre;
        QString fecha;  // of the trip's cheese ("DDMMYYYY"); "": none
        bool aDiferencias;
        QString en1, en2, en3;
    };
    const Caso casos[] = {
        {"como se propone", "", false, "5|22.5", "0|0", "0|17.5"},
        {"a las diferencias", "", true, "5|40", "0|0", "0|0"},
        {"con fecha, como se propone", "31122026", false, "10|45", "0|0", "0|17.5"},
        {"con fecha, a las diferencias", "31122026", true, "10|62.5", "0|0", "0|0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        const QString lote =
            c.fecha.isEmpty() ? QString() : c.fecha.right(4) + c.fecha.mid(2, 2) + c.fecha.left(2);
        // Deposit 1 holds 5 more of that date, as another reception brought them.
        if (!lote.isEmpty()) Ejecuta(fila("  RC", "000100000397R", "1", lote, "5", "22.5", "KG"));
        f = &AbreYMuestra();
        Nueva({"105"}, kOC202, "1", "2");
        vencimiento(c.fecha);
        Teclea("105", col::Cantidad, "5");
        // Without one, GRABAR asks it again.
        if (lote.isEmpty()) vencimiento(QString());
        const QString tr = Graba();
        const Filas enlace = LeeFilas(
            "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" + tr +
            "' AND TCO_ORIGEN = '  VJ'");
        ASSERT_EQ(enlace.size(), 1u);
        const QString viaje = enlace[0][0].ToText().trimmed();
        Ejecuta(QStringList{fila("  AJ", "000900000002R", "2", lote, "-2", "-2", "UN"),
                            fila("  AJ", "000900000003R", "2", lote, "-3", "-3", "UN")});
        EXPECT_EQ(queso("2"), "0|17.5");

        Continua(viaje);
        D().C("IdDepositoDestino").Texto = "3";
        EXPECT_EQ(C("105", col::CantidadCpte), "0");
        EXPECT_EQ(C("105", col::Cantidad), "0");
        EXPECT_EQ(C("105", col::CantidadVenta), "17.5");
        if (c.aDiferencias) {
            Teclea("105", col::Cantidad, "0");
            EXPECT_EQ(C("105", col::CantidadVenta), "0");
        }
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        if (c.aDiferencias) {
            const QString actual = QStringLiteral("no puede ser el actual");
            Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " +
                                         kOC202 + ".\r\n¿Desea enviarlas a otro depósito?",
                                     operador::vbYes, "ATENCIÓN");
            Operador().EsperaDialogo("frmDifStock", [this, c](QDialog& d) {
                auto& v = dynamic_cast<frmDifStock&>(d);
                // Its load checks the deposit it proposes (the trip's own): refused.
                v.show();
                v.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
                EXPECT_EQ(v.lblLineas->text(),
                          "105 - QUESO CREMOSO HORMA: 0 UN y 17.5 KG" +
                              (c.fecha.isEmpty() ? QString()
                                                 : QStringLiteral(" del lote ") + c.fecha.right(4) +
                                                       c.fecha.mid(2, 2) + c.fecha.left(2)));
                controles::TextBox& deposito = v.TxtFields(0);
                for (const char* tecleado : {"2", "1"}) {
                    deposito.setFocus();
                    deposito.selectAll();
                    prueba::Teclea(tecleado);
                    Pulsa(Qt::Key_Return);
                }
                GuardaCaptura(v, "transferencia_queso_suelto_diferencias");
                QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
                return v.result();
            });
            Operador().EsperaMensajeQueContiene(actual, operador::vbOK);
            Operador().EsperaMensajeQueContiene(actual, operador::vbOK);
        } else {
            GuardaCaptura(*f, "transferencia_queso_suelto");
            Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        }
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        EXPECT_EQ(queso("1"), c.en1);
        EXPECT_EQ(queso("2"), c.en2);
        EXPECT_EQ(queso("3"), c.en3);
        EXPECT_FALSE(
            LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
                .IsNull());
    }
}

// Order 202's cheese in deposit 2, where another program took 2 of it recording their base in UN
// (2 UN, not their 9 kg); a trip then brought 4 (18 KG) from deposit 1: the group reads 2 and 16
// base units, its rows naming KG and UN. The trip continued into deposit 1: every row the program
// writes of the group names its base in KG, the group's unit, never the line's UN (a row naming its
// base in its own unit has its quantity taken for its base, which left "0 (base 14)" behind a
// finished trip). The line typed 0 and sent to deposit 3: deposit 2 keeps nothing, in quantity or
// base units, and the trip is finished; 1 typed and the other kept on the trip (No): the one moved
// takes its share of what the group's books hold (16 KG for 2, so 8 KG: goods held at another
// weight than the article's go by what they hold), and the trip stays open. Read back per order
// ("quantity|base").
TEST_F(LoQueLaLineaDice, UnPesableConBaseDeOtroProgramaNoDejaBaseEnElViajeQueSeFinaliza) {
    enum Como { ADiferencias, QuedaEnElViaje };
    struct Caso {
        const char* nombre;
        Como como;
        QString en1, en2, en3;
        bool finalizado;
    };
    const Caso casos[] = {
        {"a las diferencias", ADiferencias, "6|27", "0|0", "2|16", true},
        {"una se queda en el viaje", QuedaEnElViaje, "7|35", "1|8", "0|0", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(FilaDeQueso("  AJ", "000900000002R", "2", QString(), "-2", "-2", "UN"));
        f = &AbreYMuestra();
        Nueva({"105"}, kOC202, "1", "2");
        Vencimiento(QString());
        Teclea("105", col::Cantidad, "4");
        Vencimiento(QString());
        const QString viaje = ViajeDe(Graba());
        ASSERT_EQ(Queso("2"), "2|16");

        D().Inicializa();
        Continua(viaje);
        EXPECT_EQ(C("105", col::CantidadCpte), "2");
        // A quantity typed asks its date (none).
        if (c.como == QuedaEnElViaje) Vencimiento(QString());
        Teclea("105", col::Cantidad, c.como == ADiferencias ? "0" : "1");
        // Without one, GRABAR asks it again.
        if (c.como == QuedaEnElViaje) Vencimiento(QString());
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC202 +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 c.como == ADiferencias ? operador::vbYes : operador::vbNo, "ATENCIÓN");
        if (c.como == ADiferencias) {
            EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) {
                controles::TextBox& deposito = v.TxtFields(0);
                deposito.setFocus();
                deposito.selectAll();
                prueba::Teclea("3");
                Pulsa(Qt::Key_Return);
                QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
            });
            // Its load refuses the deposit it proposes, the trip's own.
            Operador().EsperaMensajeQueContiene("no puede ser el actual", operador::vbOK);
        } else {
            Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        }
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(Queso("1"), c.en1);
        EXPECT_EQ(Queso("2"), c.en2);
        EXPECT_EQ(Queso("3"), c.en3);
        EXPECT_EQ(Finalizado(viaje), c.finalizado);
        // The program's own rows of the group name its base in KG.
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdArticulo = '" +
                         QString("105").rightJustified(25) + "' AND LTRIM(IdUnidadBase) <> 'KG'"),
                  0);
    }
}

// ---- a weighed line's units per bundle typed as the window shows them

// A trip brings 4 of order 202's cheeses, weighed 17.3 kg, from deposit 1 into the annex, and is
// continued into deposit 1: the line shows "Uds x Bl" 4.33 (17.3 / 4 with two decimals) and no
// weight yet. "Uds x Bl" typed as the cell shows it, before the quantity, after it or both, keeps
// the 17.3 kg the pieces hold; a quantity typed again takes them again after another figure. Another
// figure typed (4.32) means 17.28 kg: GRABAR asks where the 0.02 kg the trip is left with go, and
// the trip is finished only when they go to the differences deposit (kept, it stays open and
// proposes them); one that makes more than the trip holds (4.34) is refused, and the quantity typed
// again takes the 17.3. The weight typed is taken as typed. A new trip of the 6 deposit 1 is left
// with (27.7 kg, 4.62 a piece) keeps their 27.7 likewise. Read back per order ("quantity|kg").
TEST_F(LoQueLaLineaDice, LasUnidadesPorBultoDeUnPesableComoSeMuestranLlevanLoQueTiene) {
    // A figure typed into a cell; "=" types what the cell shows. `venta`: the weight after it.
    struct Tecla {
        long columna;
        QString valor;
        double venta;
    };
    enum Fin { Entera, ADiferencias, QuedaEnElViaje, Rechazada, ViajeNuevo };
    struct Caso {
        const char* nombre;
        std::vector<Tecla> teclas;
        double porBulto;
        Fin fin;
        QString en1, en2, en3;
    };
    const Caso casos[] = {
        {"como se muestra, antes y después de la cantidad",
         {{col::Coeficiente, "=", 0}, {col::Cantidad, "4", 17.3}, {col::Coeficiente, "=", 17.3}},
         4.33,
         Entera,
         "10|45",
         "0|0",
         "0|0"},
        {"la cantidad, y como se muestra",
         {{col::Cantidad, "4", 17.3}, {col::Coeficiente, "=", 17.3}},
         4.33,
         Entera,
         "10|45",
         "0|0",
         "0|0"},
        {"otra cifra, y la cantidad otra vez",
         {{col::Coeficiente, "=", 0},
          {col::Cantidad, "4", 17.3},
          {col::Coeficiente, "4.32", 17.28},
          {col::Cantidad, "4", 17.3}},
         4.33,
         Entera,
         "10|45",
         "0|0",
         "0|0"},
        {"el peso tecleado",
         {{col::Cantidad, "4", 17.3}, {col::CantidadVenta, "17.3", 17.3}},
         4.32,
         Entera,
         "10|45",
         "0|0",
         "0|0"},
        {"otra cifra, lo que sobra a las diferencias",
         {{col::Cantidad, "4", 17.3}, {col::Coeficiente, "4.32", 17.28}},
         4.32,
         ADiferencias,
         "10|44.98",
         "0|0.02",
         "0|0"},
        {"otra cifra, lo que sobra queda en el viaje",
         {{col::Cantidad, "4", 17.3}, {col::Coeficiente, "4.32", 17.28}},
         4.32,
         QuedaEnElViaje,
         "10|44.98",
         "0|0",
         "0|0.02"},
        {"un viaje nuevo, como se muestra",
         {{col::Coeficiente, "=", 27.7}, {col::Cantidad, "6", 27.7}, {col::Coeficiente, "=", 27.7}},
         4.62,
         ViajeNuevo,
         "0|0",
         "0|0",
         "10|45"},
        {"más de lo que lleva el viaje",
         {{col::Cantidad, "4", 17.3}, {col::Coeficiente, "4.34", 17.36}},
         4.34,
         Rechazada,
         "10|45",
         "0|0",
         "0|0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        Nueva({"105"}, kOC202, "1", "3");
        Vencimiento(QString());
        Teclea("105", col::Cantidad, "4");
        Teclea("105", col::CantidadVenta, "17.3");
        Vencimiento(QString());
        const QString viaje = ViajeDe(Graba());
        ASSERT_EQ(Queso("3"), "4|17.3");
        D().Inicializa();
        if (c.fin == ViajeNuevo) {
            Nueva({"105"}, kOC202, "1", "3");
            EXPECT_EQ(C("105", col::CantidadCpte), "6");
            EXPECT_EQ(C("105", col::Coeficiente), "4.62");
        } else {
            Continua(viaje);
            EXPECT_EQ(C("105", col::CantidadCpte), "4");
            EXPECT_EQ(C("105", col::Coeficiente), "4.33");
        }

        for (const Tecla& t : c.teclas) {
            const QString valor = t.valor == "=" ? C("105", t.columna) : t.valor;
            SCOPED_TRACE(valor.toStdString());
            if (t.columna == col::Cantidad) Vencimiento(QString());
            Teclea("105", t.columna, valor);
            EXPECT_EQ(Numero(C("105", col::CantidadVenta)), t.venta);
        }
        EXPECT_EQ(Numero(C("105", col::Coeficiente)), c.porBulto);
        if (&c == &casos[0]) GuardaCaptura(*f, "transferencia_queso_como_se_muestra");
        // The line has no date: GRABAR asks it again.
        Vencimiento(QString());
        if (c.fin == Rechazada) {
            const int filas = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK");
            Operador().EsperaMensajeQueContiene(
                "toma 17.36 KG sin lote ni serie, y el viaje todavía tiene 17.3 KG.", operador::vbOK, kAviso);
            f->Pendrix1_click("GRABAR");
            ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
            EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK"), filas);
            EXPECT_EQ(Queso("3"), "4|17.3");
            Vencimiento(QString());
            Teclea("105", col::Cantidad, "4");
            EXPECT_EQ(Numero(C("105", col::CantidadVenta)), 17.3);
            Vencimiento(QString());
        }
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        if (c.fin == ADiferencias || c.fin == QuedaEnElViaje) {
            Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " +
                                         kOC202 + ".\r\n¿Desea enviarlas a otro depósito?",
                                     c.fin == ADiferencias ? operador::vbYes : operador::vbNo, "ATENCIÓN");
            if (c.fin == ADiferencias)
                EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) {
                    EXPECT_EQ(v.lblLineas->text(), "105 - QUESO CREMOSO HORMA: 0 UN y 0.02 KG");
                    EXPECT_EQ(v.TxtFields(0).Text().trimmed(), "2");
                    QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
                });
        }
        // The order's other lines stay behind.
        if (c.fin == ViajeNuevo)
            Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                                operador::vbNo, "ATENCIÓN");
        Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        EXPECT_EQ(Queso("1"), c.en1);
        EXPECT_EQ(Queso("2"), c.en2);
        EXPECT_EQ(Queso("3"), c.en3);
        // The first trip, when a new one was made, is left as it was: open.
        EXPECT_EQ(Finalizado(viaje), c.fin != QuedaEnElViaje && c.fin != ViajeNuevo);
        // What stays on the open trip is proposed, as loose kilograms.
        if (c.fin == QuedaEnElViaje) {
            D().Inicializa();
            Continua(viaje);
            EXPECT_EQ(C("105", col::Cantidad), "0");
            EXPECT_EQ(Numero(C("105", col::CantidadVenta)), 0.02);
        }
    }
}

// ---- a date typed on a perishable line can be taken back

// Order 202's yoghurt is held in deposit 1 without a date. 10 typed with 20/12/2026 typed in the
// expiry box: GRABAR refuses it and says how to mend it. The quantity typed again and the box left
// empty take the date back; at GRABAR the box, asked again, is left empty too, and the 10 yoghurts go
// as they are held.
TEST_F(LoQueLaLineaDice, UnaFechaTecleadaSeQuitaDejandolaVacia) {
    // The expiry box: it shows `muestra`; its text replaced by what `teclas` types (nothing: the
    // box emptied with Backspace), then Enter.
    const auto vencimiento = [this](const QString& muestra, const QString& teclas) {
        EnVentana<FrmPerecedero>(Operador(), "FrmPerecedero", [muestra, teclas](FrmPerecedero& v) {
            EXPECT_EQ(v.txtFecha->text(), muestra);
            v.txtFecha->setFocus();
            v.txtFecha->selectAll();
            if (teclas.isEmpty())
                Pulsa(Qt::Key_Backspace);
            else
                prueba::Teclea(teclas);
            GuardaCaptura(
                v, "transferencia_vencimiento_" + (teclas.isEmpty() ? QStringLiteral("vacio") : teclas));
            Pulsa(Qt::Key_Return);
        });
    };
    const auto yogures = [](const QString& deposito) {
        QStringList l;
        for (const auto& v : LeeFilas(
                 "SELECT LTRIM(ISNULL(NroLote, '')), SUM(Cantidad) FROM V_MV_STOCK WHERE "
                 "IdDeposito = '" +
                 deposito.rightJustified(4) + "' AND IdArticulo = '" + QString("104").rightJustified(25) +
                 "' AND IdComprobante_Origen = '" + kOC202 + "' AND Anulado = 0 GROUP BY NroLote ORDER BY 1"))
            if (v[1].ToDouble() != 0) l << v[0].ToText() + "|" + QString::number(v[1].ToDouble());
        return l;
    };
    f = &AbreYMuestra();
    Nueva({"104"}, kOC202);
    EXPECT_EQ(C("104", col::CantidadCpte), "30");

    vencimiento(QString(), "20122026");
    Teclea("104", col::Cantidad, "10");
    EXPECT_EQ(C("104", col::NroLote), "20261220");
    Rechaza(
        "La línea del artículo 104 - YOGUR BEBIBLE FRUTILLA 1 L de la Orden de Compra " + kOC202 +
        " toma 10 del vencimiento 20/12/2026, y el depósito de origen tiene 0.\r\nPara cambiar la fecha, o "
        "llevarla sin fecha, vuelva a ingresar la cantidad de la línea: en la fecha de vencimiento "
        "ingrese otra, o déjela vacía.");

    vencimiento("20/12/2026", QString());
    Teclea("104", col::Cantidad, "10");
    EXPECT_EQ(C("104", col::NroLote), "");
    vencimiento(QString(), QString());
    Graba();
    EXPECT_EQ(yogures("1"), QStringList{"|20"});
    EXPECT_EQ(yogures("3"), QStringList{"|10"});
}

// ---- the balance views count a row without a base quantity as the program does

// Deposit 1's noodles (100 kg) and eggs (5 boxes) held by rows that record no base quantity (0, or
// Null with no base unit named; or, for the last case, of articles without their equivalence); 30
// kg and every box go to the annex. The base-unit balances the other programs read
// (`STK_STOCK_UDKG`, the `CANTIDADUD` of `STK_ARTICULOS_DEPOSITOS_OC`) say what the transfer's own
// reading of the deposit says: 140 packets and no can left, 60 and 60 in the annex; none known
// without the equivalence.
TEST_F(LoQueLaLineaDice, LosSaldosEnUnidadBaseDicenLoQueElProgramaLee) {
    const QString rc = QStringLiteral(" WHERE TC = '  RC' AND IdComprobante = '000100000306R'");
    struct Caso {
        const char* nombre;
        QStringList fijas;
        QString fideos1, huevos1, fideos3, huevos3;  // "": unknown
    };
    const Caso casos[] = {
        {"base 0", {"UPDATE V_MV_STOCK SET CantidadUD = 0" + rc}, "140", "0", "60", "60"},
        {"base nula",
         {"UPDATE V_MV_STOCK SET CantidadUD = NULL, IdUnidadBase = NULL" + rc},
         "140",
         "0",
         "60",
         "60"},
        {"sin equivalencia",
         {"UPDATE V_MV_STOCK SET CantidadUD = NULL, IdUnidadBase = NULL" + rc,
          "DELETE FROM S_TA_EQUIV WHERE IdArticulo IN ('" + QString("106").rightJustified(25) + "', '" +
              QString("122").rightJustified(25) + "')"},
         "",
         "",
         "",
         ""},
        // An annulled voucher's row is no stock, in base units either.
        {"una fila anulada",
         {"UPDATE V_MV_STOCK SET CantidadUD = 0" + rc,
          "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
          "IdArticulo, "
          "IdUnidad, Cantidad, CantidadUD, IdUnidadBase, Tc_Origen, IdComprobante_Origen, Anulado) VALUES (' "
          " RC', "
          "'000100000399R', 1, 1, '06/12/2026', '   1', '" +
              QString("106").rightJustified(25) + "', '  KG', 50, 999, '  PQ', '  OC', '" + kOC206 + "', 1)"},
         "140",
         "0",
         "60",
         "60"},
    };
    const auto numero = [](const ado::Variant& v) {
        return v.IsNull() || v.IsEmpty() ? QString() : QString::number(v.ToDouble());
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.fijas);
        f = &AbreYMuestra();
        Nueva({"106", "122"});
        Teclea("106", col::Cantidad, "30");
        Teclea("122", col::Cantidad, "5");
        Graba();
        for (const auto& [deposito, articulo, esperado] :
             {std::tuple{"1", "106", c.fideos1}, std::tuple{"1", "122", c.huevos1},
              std::tuple{"3", "106", c.fideos3}, std::tuple{"3", "122", c.huevos3}}) {
            SCOPED_TRACE(QString("%1 %2").arg(deposito, articulo).toStdString());
            const QString donde =
                QStringLiteral("IDDEPOSITO = '%1' AND IDARTICULO = '%2'")
                    .arg(QString(deposito).rightJustified(4), QString(articulo).rightJustified(25));
            const Filas udkg = LeeFilas("SELECT CantidadUd FROM STK_STOCK_UDKG WHERE " + donde);
            ASSERT_EQ(udkg.size(), 1u);
            EXPECT_EQ(numero(udkg[0][0]), esperado);
            const Filas oc = LeeFilas("SELECT CANTIDADUD FROM STK_ARTICULOS_DEPOSITOS_OC WHERE " + donde +
                                      " AND IDCOMPROBANTE_ORIGEN = '" + kOC206 + "'");
            ASSERT_EQ(oc.size(), 1u);
            EXPECT_EQ(numero(oc[0][0]), esperado);
            // The transfer's own reading of the deposit.
            const Filas propia =
                LeeFilas(transferencia::SelectExistencias({kOC206}, deposito, nullptr) +
                         " WHERE E.IDARTICULO = '" + QString(articulo).rightJustified(25) + "'");
            ASSERT_EQ(propia.size(), 1u);
            EXPECT_EQ(numero(propia[0][6]), esperado);
        }
    }
}

// The base units the program's reading and the balance views sum are the stock column's decimal,
// as the server types them: a row that records none is converted by the equivalence's coefficient,
// a float, which would make the whole base a float on the server, its sums leaving a residue
// (1e-15) where rows cancel at four decimals, counted as stock by "> 0". Typed by the embedded
// engine's reading of the server's types, over the test database's schema.
TEST_F(LoQueLaLineaDice, LasUnidadesBaseSeSumanComoDecimales) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(Carpeta() + "/PRUEBA.db").constData(), &db), SQLITE_OK);
    // The views name the engine's collation and functions.
    static const long kSinTransacciones = 0;
    ASSERT_TRUE(ado::embebido::RegistraIntercalacion(db));
    ASSERT_TRUE(ado::embebido::RegistraFunciones(db, &kSinTransacciones));
    ado::embebido::EsquemaSqlite esquema;
    esquema.Usa(db);
    const transferencia::ViajeContinuado viaje{kVJ602, kTR2};
    struct Caso {
        const char* nombre;
        QString columna;  // the first of the select list
        int precision;
        int escala;
    };
    const Caso casos[] = {
        {"cada fila", "SELECT B.BASEUD FROM " + transferencia::FilasConBase(QString(), "S.Anulado = 0"), 18,
         4},
        {"cada grupo",
         "SELECT Q.DISPONIBLEUD FROM (" + transferencia::SelectExistencias({kOC206}, "1", nullptr) + ") Q",
         38, 4},
        {"cada grupo de un viaje",
         "SELECT Q.DISPONIBLEUD FROM (" + transferencia::SelectExistencias({kOC206}, "1", &viaje) + ") Q", 38,
         6},
        {"la vista de cada fila", "SELECT BASEUD FROM STK_MOVIMIENTOS_UD", 18, 4},
        {"el saldo de un depósito", "SELECT CantidadUd FROM STK_STOCK_UDKG", 38, 4},
        {"el saldo de una orden", "SELECT CANTIDADUD FROM STK_ARTICULOS_DEPOSITOS_OC", 38, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ado::Lexico lex(c.columna);
        ado::embebido::TiposExpresion tipos(lex, 0, lex.Cantidad(), &esquema);
        const auto lista = tipos.ListaSelect(0);
        ASSERT_FALSE(lista.empty());
        const ado::embebido::TipoSql t = tipos.De(lista.front().desde, lista.front().hasta);
        EXPECT_EQ(t.clase, ado::embebido::TipoSql::Clase::Decimal);
        EXPECT_EQ(t.precision, c.precision);
        EXPECT_EQ(t.escala, c.escala);
    }
    sqlite3_close(db);
}

// ---- every row's base quantity agrees with its quantity, the differences' too

// Trip 605, open and bound for unit 1, brought from deposit 1 into the annex beer of order 206 (lot
// C1: 2 boxes, 24 cans; 1 box of 12 cans without a lot, which another reception had put into deposit
// 1) and 19.5 kg of the loose noodles (39 packets). Continued from the annex into deposit 1, each
// line moves part of what the trip holds, or nothing; the rest goes to the differences deposit (2,
// the dialog's proposal). Every row of the transfer, the differences' out of the annex and into
// deposit 2 included, writes its base quantity by the line's equivalence: 12 cans a box, 2 packets a
// kilogram; the annex keeps nothing of either, in quantity or in base units.
class DiferenciasDeUnViaje : public LoQueLaLineaDice {
  protected:
    const QString kViaje = QStringLiteral("000100000605X");
    const QString kDelViaje = QStringLiteral("000100000095X");

    void SetUp() override {
        LoQueLaLineaDice::SetUp();
        // The box without a lot deposit 1 received, then the trip's transfer.
        QStringList s{
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
            "IdComprobante_Origen, Anulado) VALUES ('  RC', '000100000398R', 1, 1, '08/12/2026', '   1', "
            "'                      121', '  CJ', 1, 12, '  UN', '2001', '  OC', '" +
                kOC206 + "', 0)",
            "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA, VEHICULO, CHOFER, NOMBRE_CHOFER, "
            "UNEGOCIO_DESTINO) VALUES ('  VJ', '" +
                kViaje + "', '10/12/2026', 'AC456EF', '   2', 'PEREZ MARIA', '   1')",
            "INSERT INTO MV_APLICACION (Cuenta, TC, Sucursal, Numero, Letra, IDCOMPROBANTE, TCO_ORIGEN, "
            "Sucursal_Origen, Numero_Origen, Letra_Origen, IDCOMPROBANTE_ORIGEN) VALUES ('2001', '  TR', "
            "'0001', '00000095', 'X', '" +
                kDelViaje + "', '  VJ', '0001', '00000605', 'X', '" + kViaje + "')"};
        struct Grupo {
            const char* articulo;
            const char* lote;
            const char* unidad;
            const char* base;
            double cantidad;
            double enBase;
        };
        int secuencia = 0;
        for (const Grupo& g : {Grupo{"121", "C1", "CJ", "UN", 2, 24}, Grupo{"121", "", "CJ", "UN", 1, 12},
                               Grupo{"106", "", "KG", "PQ", 19.5, 39}})
            for (const auto& [deposito, otro, signo] : {std::tuple{"1", "3", -1}, std::tuple{"3", "1", 1}})
                s << QStringLiteral(
                         "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                         "IdDeposito, IDDEPOSITO_DESTINO, IdArticulo, NroLote, IdUnidad, Cantidad, "
                         "CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen, "
                         "UNEGOCIO, Anulado) VALUES ('  TR', '%1', 1, %2, '10/12/2026', '%3', '%4', '%5', "
                         "%6, '%7', %8, %9, '%10', '2001', '  OC', '%11', '   1', 0)")
                         .arg(kDelViaje)
                         .arg(++secuencia)
                         .arg(QString(deposito).rightJustified(4), QString(otro).rightJustified(4),
                              QString(g.articulo).rightJustified(25),
                              *g.lote ? "'" + QString(g.lote).rightJustified(25) + "'"
                                      : QStringLiteral("NULL"),
                              QString(g.unidad).rightJustified(4))
                         .arg(signo * g.cantidad)
                         .arg(signo * g.enBase)
                         .arg(QString(g.base).rightJustified(4), kOC206);
        Ejecuta(s);
    }

    // The trip continued into deposit 1 with `cerveza` boxes (F2 in the lot dialog) and `fideos`
    // kilograms typed ("" leaves a line as the load left it, with nothing), the rest sent to the
    // deposit the differences dialog proposes (2); saved. Then what each deposit holds, and that
    // every row converts its quantity.
    void Continuado(const QString& cerveza, const QString& fideos, const QStringList& cervezaEn1,
                    const QStringList& cervezaEn2, const QStringList& fideosEn1,
                    const QStringList& fideosEn2) {
        f = &AbreYMuestra();
        Continua(kViaje);
        ASSERT_EQ(C("121", col::CantidadCpte), "3");
        ASSERT_EQ(C("106", col::CantidadCpte), "19.5");
        if (!cerveza.isEmpty()) {
            LotesConF2();
            Teclea("121", col::Cantidad, cerveza);
        }
        if (!fideos.isEmpty()) Teclea("106", col::Cantidad, fideos);

        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 operador::vbYes, "ATENCIÓN");
        EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) {
            EXPECT_EQ(v.TxtFields(0).Text().trimmed(), "2");
            v.cmdAceptar->click();
        });
        // The transfer's report is offered only when something went on.
        if (!cerveza.isEmpty() || !fideos.isEmpty())
            Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(D().Estado.HuboError);

        EXPECT_EQ(Grupos("3", "121"), QStringList());
        EXPECT_EQ(Grupos("3", "106"), QStringList());
        EXPECT_EQ(Grupos("1", "121"), cervezaEn1);
        EXPECT_EQ(Grupos("2", "121"), cervezaEn2);
        EXPECT_EQ(Grupos("1", "106"), fideosEn1);
        EXPECT_EQ(Grupos("2", "106"), fideosEn2);
        EXPECT_EQ(FilasQueNoConvierten(tr, "121", 12), QStringList());
        EXPECT_EQ(FilasQueNoConvierten(tr, "106", 2), QStringList());
        EXPECT_EQ(GruposNegativos(), 0);
        // The differences deposit's balances, as the other programs read them.
        const auto saldo = [](const char* vista, const char* columna, const char* articulo) {
            return LeeFilas(
                       QStringLiteral("SELECT SUM(%1) FROM %2 WHERE IdDeposito = '   2' AND IDARTICULO = "
                                      "'%3'")
                           .arg(columna, vista, QString(articulo).rightJustified(25)))[0][0]
                .ToDouble();
        };
        for (const auto& [articulo, grupos] : {std::pair{"121", cervezaEn2}, std::pair{"106", fideosEn2}}) {
            double cantidad = 0;
            double enBase = 0;
            for (const QString& g : grupos) {
                cantidad += g.section('|', 2, 2).toDouble();
                enBase += g.section('|', 3, 3).toDouble();
            }
            EXPECT_EQ(saldo("STK_SERIES_Y_LOTES", "CANTIDAD", articulo), cantidad) << articulo;
            EXPECT_EQ(saldo("STK_STOCK_UDKG", "CantidadUd", articulo), enBase) << articulo;
        }
    }
};

// Trip 605, open and bound for unit 1, brought from deposit 1 into the annex beer of order 206 (lot
// C1: 2 boxes, 24 cans; 1 box of 12 cans without a lot, which another reception had put into deposit
// 1) and 19.5 kg of the loose noodles (39 packets). Continued from the annex into deposit 1, 1 box of
// C1 and 10 kg go on; C1's other box, the box without a lot and 9.5 kg go to the differences
// deposit. Every row of the transfer, the differences' out of the annex and into deposit 2 too,
// writes its base quantity by the line's equivalence (12 cans a box, 2 packets a kilogram), and the
// annex keeps nothing of either, in quantity or in base units.
TEST_F(DiferenciasDeUnViaje, CadaFilaConvierteSuCantidadBase) {
    Continuado("1", "10", {"C1||1|12", "C2||1|12"}, {"||1|12", "C1||1|12"}, {"||90.5|181"}, {"||9.5|19"});
}

// Nothing typed: all the trip holds goes to the differences deposit, each row converted alike.
TEST_F(DiferenciasDeUnViaje, NadaTransferidoTodoALasDiferencias) {
    Continuado("", "", {"C2||1|12"}, {"||1|12", "C1||2|24"}, {"||80.5|161"}, {"||19.5|39"});
}

// ---- item 1 in the posting: a grid whose size line says more than its quantity (as a hand or a
// program leaves it, past the checks) is refused, named, on a new trip and on a continued one.

class TallesEnLaGrabacion : public ConGrupos<GrabacionTransferenciaPrueba> {
  protected:
    void Remeras(const QString& propuesta) {
        LineaGrilla l = Linea("120", "REMERA ALGODON", "UN", propuesta, "1", "5000", "2001");
        l.lotes = "|S-ROJO-H|M-AZUL-H|";
        l.series = "|2|1|";
        Orden(kOC206, {l});
        D().MSFlexGrid1.SetTextMatrix(2, col::PideTalle, "1");
    }
    void Rechazada() {
        EsperaConfirmacion();
        Operador().EsperaMensaje(
            "Los talles cargados no coinciden con la cantidad a transferir del artículo 120 - REMERA "
            "ALGODON.\r\nNo se grabó la transferencia.",
            operador::vbOK, "Aviso al operador");
        D().ActualizarDatos();
        Termina();
        EXPECT_TRUE(D().Estado.HuboError);
        EXPECT_TRUE(Filas(Transferencia()).isEmpty());
    }
};

TEST_F(TallesEnLaGrabacion, UnaLineaNuevaNoMueveMasTallesQueSuCantidad) {
    Cabecera();
    Remeras("10");
    Rechazada();
    EXPECT_EQ(Grupos("1", "120"), QStringList{"||10|10"});
}

TEST_F(TallesEnLaGrabacion, UnViajeContinuadoNoMueveMasTallesQueSuCantidad) {
    const QString viaje = QStringLiteral("000100000603X");
    AgregaViaje(viaje, "1", "000100000093X", kOC206, "120", 3);
    D().Ctl.CmbLista << "VJ-" + viaje + " (1)";
    D().Ctl.CmbListaIndice = static_cast<int>(D().Ctl.CmbLista.size()) - 1;
    Cabecera("3", "1");
    Remeras("3");
    Rechazada();
    EXPECT_EQ(Grupos("3", "120"), QStringList{"||3|3"});
}

// ---- boxes as other programs leave them: without their cans, lots at two bundles, a bundle that
// is no whole number

class CajasComoEstan : public CajasDeDiez {
  protected:
    // A row another program writes of order 206's beer into a deposit: boxes and cans of a lot.
    static QString OtroPrograma(const QString& deposito, const QString& lote, int cajas, int latas) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
                   "Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  AJ', '000100000501X', 1, 1, "
                   "'09/12/2026', '%1', '                      121', '%2', '  CJ', %3, %4, '  UN', '2001', "
                   "'  OC', '%5', 0)")
            .arg(deposito.rightJustified(4), lote.rightJustified(25))
            .arg(cajas)
            .arg(latas)
            .arg(kOC206);
    }
    // What a deposit holds of the beer as the program reads it (a row that records no cans counted
    // by the equivalence), in Grupos()' form: read as stored and so, it must say the same.
    static QStringList Leidos(const QString& deposito) {
        QStringList l;
        const QString condicion = "S.IdDeposito = '" + deposito.rightJustified(4) + "' AND S.IdArticulo = '" +
                                  QString("121").rightJustified(25) + "' AND S.IdComprobante_Origen = '" +
                                  kOC206 + "' AND S.Anulado = 0";
        for (const auto& f : LeeFilas("SELECT UPPER(LTRIM(RTRIM(ISNULL(B.NroLote, '')))), SUM(B.Cantidad), "
                                      "SUM(B.BASEUD) FROM " +
                                      transferencia::FilasConBase(QString(), condicion) +
                                      " GROUP BY UPPER(LTRIM(RTRIM(ISNULL(B.NroLote, '')))) ORDER BY 1"))
            if (f[1].ToDouble() != 0 || f[2].ToDouble() != 0)
                l << QStringLiteral("%1||%2|%3")
                         .arg(f[0].ToText(), QString::number(f[1].ToDouble()),
                              QString::number(f[2].ToDouble()));
        return l;
    }
    // Each deposit's beer, read both ways.
    void EsperaCerveza(const QString& deposito, const QStringList& grupos) {
        SCOPED_TRACE("depósito " + deposito.toStdString());
        EXPECT_EQ(Grupos(deposito, "121"), grupos);
        EXPECT_EQ(Leidos(deposito), grupos);
    }
    // The lot dialog the next quantity opens: the lots typed, one a row, and F2.
    void LotesTecleados(const QStringList& lotes) {
        EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [lotes](FrmCargaLotesySeries& v) {
            for (int i = 0; i < lotes.size(); ++i) TecleaLote(v, i + 1, 1, lotes[i]);
            QTest::keyClick(&v, Qt::Key_F2);
        });
    }
    // GRABAR of a continued trip whose differences go to deposit 2; the report is offered when
    // something went to the destination.
    // `lineas`: what the dialog shows going, when given.
    void GrabaConDiferencias(bool reporte = true, const QString& lineas = QString()) {
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 operador::vbYes, "ATENCIÓN");
        EnVentana<frmDifStock>(Operador(), "frmDifStock", [lineas](frmDifStock& v) {
            if (!lineas.isEmpty()) {
                EXPECT_EQ(v.lblLineas->text(), lineas);
            }
            EXPECT_EQ(v.TxtFields(0).Text().trimmed(), "2");
            v.cmdAceptar->click();
        });
        if (reporte) Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(D().Estado.HuboError);
    }
    // The trip finished: the annex holds no beer, deposits 1 and 2 what they say, nothing below zero.
    void Terminado(const QString& viaje, const QStringList& en1, const QStringList& en2) {
        EsperaCerveza("3", {});
        EsperaCerveza("1", en1);
        EsperaCerveza("2", en2);
        EXPECT_TRUE(Finalizado(viaje));
        EXPECT_EQ(GruposNegativos(), 0);
    }
    // A new trip of the beer as the line proposes it (its lots with F2, the boxes held): its trip.
    QString ViajeDeLoQueHay(const QString& origen = "1") {
        Nueva({"121"}, kOC206, origen, "3");
        LotesConF2();
        Teclea("121", col::Cantidad, C("121", col::CantidadCpte));
        // From deposit 1 the order's other lines stay behind.
        const QString viaje = ViajeDe(Graba(origen == "1"));
        D().Inicializa();
        return viaje;
    }
};

// Trip 1 carries order 206's beer into the annex at 12 cans a box (C1 2/24, C2 1/12); another
// program then takes C1's 24 cans without its boxes (C1 2 boxes, 0 cans). Continued into deposit 1
// every way out saves, and the trip is finished: the line typed 0 (everything to the differences
// deposit 2), C2's box alone (C1's boxes to the differences), the three boxes as proposed (12 cans,
// 4 a box) and the three with "Uds x Bl" 0 (no can: C2's 12 go loose to the differences). Boxes
// without cans go as they are; every deposit reads the same as stored and as the program counts.
TEST_F(CajasComoEstan, UnViajeCuyasCajasOtroProgramaVacioSeTermina) {
    struct Caso {
        const char* nombre;
        QString cajas;
        QStringList lotes;  // typed; empty: as F2 proposes them
        QString latasPorCaja;
        QString latas;  // "Cant.Ud.Vta" before GRABAR
        bool diferencias;
        QStringList en1, en2;
        // What the differences dialog shows going (boxes without cans in one line each).
        QString vanADiferencias;
    };
    const QString cerveza = QStringLiteral("121 - CERVEZA LATA 473: ");
    const Caso casos[] = {
        {"la línea en 0",
         "0",
         {},
         "",
         "0",
         true,
         {},
         {"C1||2|0", "C2||1|12"},
         cerveza + "2 CJ y 0 UN del lote C1\n" + cerveza + "1 CJ del lote C2"},
        // The dialog keeps the first lot the line proposed, without a word of the other: C1,
        // typed over.
        {"la caja de C2 sola",
         "1",
         {"C2"},
         "",
         "12",
         true,
         {"C2||1|12"},
         {"C1||2|0"},
         cerveza + "2 CJ y 0 UN del lote C1"},
        {"las tres cajas como se proponen", "3", {}, "", "12", false, {"C1||2|0", "C2||1|12"}, {}, {}},
        {"las tres cajas sin latas", "3", {}, "0", "0", true, {"C1||2|0", "C2||1|0"}, {"C2||0|12"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        const QString viaje = ViajeDeLoQueHay();
        Ejecuta({OtroPrograma("3", "C1", 0, -24)});
        EsperaCerveza("3", {"C1||2|0", "C2||1|12"});
        Continua(viaje);
        EXPECT_EQ(Linea(), (QStringList{"3", "", "4", "12"}));
        if (c.cajas != "0") {
            if (c.lotes.isEmpty()) {
                LotesConF2();
            } else {
                LotesTecleados(c.lotes);
            }
        }
        Teclea("121", col::Cantidad, c.cajas);
        if (!c.latasPorCaja.isEmpty()) Teclea("121", col::Coeficiente, c.latasPorCaja);
        EXPECT_EQ(Numero(C("121", col::CantidadVenta)), c.latas.toDouble());
        if (c.diferencias) {
            GrabaConDiferencias(c.cajas != "0", c.vanADiferencias);
        } else {
            Graba(false);
        }
        Terminado(viaje, c.en1, c.en2);
    }
}

// The trip's C1 boxes (2 of 12 cans) emptied by another program in the annex, which then brings a
// box of C1 with its 12 cans of its own (C1 3 boxes / 12 cans there). The trip holds 2 of C1's 3
// boxes and their share of its 12 cans (8), not all of them: continued into deposit 1 as proposed,
// or typed 0 (everything to the differences deposit 2), the annex keeps the other box with its
// share (1 / 4), never a box without cans no line of the trip made so, and the trip is finished.
TEST_F(CajasComoEstan, UnViajeNoSeLlevaLasLatasDeLasOtrasCajasDelDeposito) {
    struct Caso {
        const char* nombre;
        QString cajas;
        QStringList en1, en2;
    };
    const Caso casos[] = {
        {"como se propone", "3", {"C1||2|8", "C2||1|12"}, {}},
        {"la línea en 0", "0", {}, {"C1||2|8", "C2||1|12"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        const QString viaje = ViajeDeLoQueHay();
        Ejecuta({OtroPrograma("3", "C1", 0, -24)});
        Ejecuta({OtroPrograma("3", "C1", 1, 12)});
        EsperaCerveza("3", {"C1||3|12", "C2||1|12"});
        Continua(viaje);
        EXPECT_EQ(Linea(), (QStringList{"3", "", "6.67", "20"}));
        if (c.cajas != "0") LotesConF2();
        Teclea("121", col::Cantidad, c.cajas);
        if (c.cajas == "0") {
            GrabaConDiferencias(false);
        } else {
            Graba(false);
        }
        EsperaCerveza("3", {"C1||1|4"});
        EsperaCerveza("1", c.en1);
        EsperaCerveza("2", c.en2);
        EXPECT_TRUE(Finalizado(viaje));
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// Boxes another program emptied (C1 2 boxes / 0 cans, beside C2 1 / 12) moved as they are: on the
// trip of the test above, continued into deposit 1 (the three boxes as proposed) or with the line
// typed 0 (everything to the differences deposit 2); or on a new trip from deposit 1, where
// another program emptied them, into the annex. The rows keep C1's boxes in two rows each side
// (the boxes with their 24 cans taken back, the 24 cans alone); typed back by its number the
// transfer shows what it moved: C1's 2 boxes without cans in one line, C2's box with its 12; its
// report (F11) and its trip's (detailed, and F12 consolidated) print them so, their totals the
// rows' sums.
TEST_F(CajasComoEstan, UnaTransferenciaDeCajasSinLatasSeLeeComoSeMovio) {
    struct Caso {
        const char* nombre;
        bool nuevo;  // a new trip from deposit 1, else the trip continued
        QString cajas;
        QString destino, deposito;  // where the boxes went, as the reports name it
    };
    const Caso casos[] = {
        {"al depósito 1", false, "3", "1", "1 DEPOSITO CENTRAL"},
        {"todo a las diferencias", false, "0", "2", "2 DEPOSITO DE DIFEREN…"},
        {"en un viaje nuevo", true, "3", "3", "3 DEPOSITO ANEXO"},
    };
    const QString lineaC1 = "121 CERVEZA LATA 473 CJ C1 2.00 0.00 UN";
    const QString lineaC2 = "121 CERVEZA LATA 473 CJ C2 1.00 12.00 UN";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        QString tr;
        if (c.nuevo) {
            Ejecuta({OtroPrograma("1", "C1", 0, -24)});
            Nueva({"121"});
            LotesConF2();
            Teclea("121", col::Cantidad, c.cajas);
            tr = Graba();
            EsperaCerveza("1", {});
        } else {
            const QString viaje = ViajeDeLoQueHay();
            Ejecuta({OtroPrograma("3", "C1", 0, -24)});
            Continua(viaje);
            if (c.cajas != "0") LotesConF2();
            Teclea("121", col::Cantidad, c.cajas);
            tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
            if (c.cajas == "0")
                GrabaConDiferencias(false);
            else
                Graba(false);
            EsperaCerveza("3", {});
        }
        // The rows as written: each deposit's sums are what it holds.
        EsperaCerveza(c.destino, {"C1||2|0", "C2||1|12"});

        Ve(tr);
        EXPECT_EQ(Lineas(), (QStringList{"121 2 0 UN", "121 1 12 UN"}));
        f->SSTab1->setCurrentIndex(2);
        EXPECT_EQ(Consolidado(), QStringList{"121 3 12"});
        GuardaCaptura(*f, "transferencia_cajas_sin_latas_vista_" + c.destino);
        const QStringList total{lineaC1, lineaC2, "Total OC CJ 3.00 12.00 UN"};
        QString texto = Reporte(f->cmdReporte);
        ExpectContiene(texto, total);
        EXPECT_FALSE(texto.contains("24.00")) << texto.toStdString();
        EligePdf();
        D().MostrarReporteViaje(true);
        texto = Pdf();
        ExpectContiene(texto, total);
        EXPECT_FALSE(texto.contains("-24.00")) << texto.toStdString();
        texto = Reporte(f->cmdReporteCons);
        ExpectContiene(texto, {"121 CERVEZA LATA 473 CJ " + c.deposito + " 3.00 12.00 UN"});
        EXPECT_FALSE(texto.contains("-24.00")) << texto.toStdString();
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// Trip A carries the beer into the annex at 10 cans a box (C1 2/20, C2 1/10); or trip B, of deposit
// 1's C1 at 12 cans a box (2/24) and C2 at 10 (another program's 1/10). Continued through the
// collector (F11 and F12, the window's keys), the collector counts boxes and no cans: the import
// takes what the trip's boxes hold, whatever their lots, and once GRABAR has the lots given, what
// those lots hold; the line saves as counted, without being typed again. The "Importe" column
// is hidden, as after every import.
TEST_F(CajasComoEstan, LaColectoraCuentaCajasSinLatasDeUnArticuloConLotes) {
    struct Caso {
        const char* nombre;
        bool dosBultos;  // trip B, else trip A
        QString cajas;   // counted
        QString latas;   // what the import makes of them
        QStringList lotes;
        QStringList en1, en2;
    };
    const Caso casos[] = {
        {"a 10 latas", false, "3", "30", {"C1", "C2", "C1"}, {"C1||2|24", "C2||1|12"}, {}},
        {"dos cajas de los lotes a 12 y a 10",
         true,
         "2",
         "22.6667",
         {"C1", "C1"},
         {"C1||2|24"},
         {"C2||1|10"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        QString viaje;
        if (c.dosBultos) {
            Ejecuta({OtroPrograma("1", "C2", 0, -2)});
            viaje = ViajeDeLoQueHay();
        } else {
            viaje = ViajeA();
        }
        // The collector counts the beer's boxes, and no can.
        ASSERT_NO_FATAL_FAILURE(PorLaColectora(
            viaje, [&](const QString&) { return c.cajas.rightJustified(6, '0') + "00000000"; }));
        EXPECT_EQ(C("121", col::Cantidad), c.cajas);
        EXPECT_EQ(Numero(C("121", col::CantidadVenta)), c.latas.toDouble());
        ASSERT_NE(D().MSFlexGrid1.Vista(), nullptr);
        EXPECT_TRUE(D().MSFlexGrid1.Vista()->isColumnHidden(col::Importe));
        GuardaCaptura(*f,
                      QStringLiteral("transferencia_colectora_cajas_sin_latas_") + (c.dosBultos ? "b" : "a"));

        LotesTecleados(c.lotes);
        if (c.en2.isEmpty())
            Graba(false);
        else
            GrabaConDiferencias();
        Terminado(viaje, c.en1, c.en2);
    }
}

// Trip of order 206's 5 boxes of eggs (60) continued back into deposit 1 with "Uds x Bl" 1 and
// 4.125 boxes: "Cant.Ud.Vta" shows 4.12, the rows move 4.125 eggs, and the differences deposit 2
// takes the 0.875 boxes with the 55.875 left, not 55.88: the annex keeps nothing, below zero
// neither.
TEST_F(CajasDeDiez, UnaCajaDeUnoLlevaSuCantidadExactaYLasDiferenciasElResto) {
    f = &AbreYMuestra();
    Nueva({"122"});
    const QString viaje = ViajeDe(Graba());
    EXPECT_EQ(Grupos("3", "122"), QStringList{"||5|60"});
    D().Inicializa();
    Continua(viaje);
    Teclea("122", col::Coeficiente, "1");
    Teclea("122", col::Cantidad, "4.125");
    EXPECT_EQ(C("122", col::CantidadVenta), "4.12");
    GrabaConDiferencias();
    EXPECT_EQ(Grupos("3", "122"), QStringList{});
    EXPECT_EQ(Grupos("1", "122"), QStringList{"||4.125|4.125"});
    EXPECT_EQ(Grupos("2", "122"), QStringList{"||0.875|55.875"});
    EXPECT_EQ(GruposNegativos(), 0);
}

// Another program took 6 of the annex's egg boxes with rows whose base unit is the box itself (−3 CJ
// of CJ, twice): the annex's boxes stand below zero, its units read 54. The trip continued with its
// eggs at 0 sends those units alone to the differences: the transaction's re-read must not refuse
// them for the boxes the other program left below zero, as if another workstation had moved them.
TEST_F(CajasDeDiez, UnasUnidadesSolasNoSeRechazanPorCajasAjenasBajoCero) {
    f = &AbreYMuestra();
    Nueva({"122"});
    const QString viaje = ViajeDe(Graba());
    EXPECT_EQ(Grupos("3", "122"), QStringList{"||5|60"});
    for (const char* ajuste : {"000100000601X", "000100000602X"})
        Ejecuta({QStringLiteral("INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                                "IdDeposito, IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                                "CuentaProveedor, Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  AJ', "
                                "'%1', 1, 1, '09/12/2026', '   3', '                      122', '  CJ', -3, -3, "
                                "'  CJ', '2001', '  OC', '%2', 0)")
                     .arg(QLatin1String(ajuste), kOC206)});
    D().Inicializa();
    Continua(viaje);
    Teclea("122", col::Cantidad, "0");
    const int filas = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK");
    // Nothing reaches deposit 1: the report is not offered.
    GrabaConDiferencias(false);
    // The 54 units went to the differences deposit as units alone; the trip holds nothing more.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK"), filas + 2);
    const Filas movidas = LeeFilas(
        "SELECT LTRIM(IdDeposito), Cantidad, CantidadUD FROM V_MV_STOCK WHERE TC = '  TR' AND "
        "LTRIM(IdArticulo) = '122' AND IdViaje = '" +
        viaje + "' ORDER BY Cantidad, CantidadUD");
    ASSERT_EQ(movidas.size(), 2u);
    EXPECT_EQ(movidas[0][0].ToText(), "3");
    EXPECT_EQ(movidas[0][2].ToDouble(), -54);
    EXPECT_EQ(movidas[1][0].ToText(), "2");
    EXPECT_EQ(movidas[1][2].ToDouble(), 54);
    EXPECT_EQ(movidas[0][1].ToDouble() + movidas[1][1].ToDouble(), 0);
    EXPECT_TRUE(Finalizado(viaje));
}

// Deposit 1 holds C1 2 boxes / 24 cans (the order's 12) and C2 1 box / 10 cans (another
// program's): the line proposes the 3 boxes at "Uds x Bl" 11.33, 34 cans. As proposed, or with
// 11.33 typed as shown, it saves in one transfer, each lot moving its own boxes' cans; two boxes of
// C1 show their own 12 a box and take 24.
TEST_F(CajasComoEstan, LotesADosBultosEnUnaLinea) {
    struct Caso {
        const char* nombre;
        QString cajas;
        QStringList lotes;  // empty: as F2 proposes them
        QString latasPorCaja;
        double porCaja;
        QString latas;
        QStringList en1, en3;
    };
    const Caso casos[] = {
        {"como se propone", "3", {}, "", 11.33, "34", {}, {"C1||2|24", "C2||1|10"}},
        {"con Uds x Bl como se muestra", "3", {}, "11.33", 11.33, "34", {}, {"C1||2|24", "C2||1|10"}},
        {"dos cajas de C1", "2", {"C1", "C1"}, "", 12, "24", {"C2||1|10"}, {"C1||2|24"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        Ejecuta({OtroPrograma("1", "C2", 0, -2)});
        Nueva({"121"});
        EXPECT_EQ(Linea(), (QStringList{"3", "", "11.33", "34"}));
        if (c.lotes.isEmpty())
            LotesConF2();
        else
            LotesTecleados(c.lotes);
        Teclea("121", col::Cantidad, c.cajas);
        if (!c.latasPorCaja.isEmpty()) Teclea("121", col::Coeficiente, c.latasPorCaja);
        EXPECT_EQ(Numero(C("121", col::Coeficiente)), c.porCaja);
        EXPECT_EQ(Numero(C("121", col::CantidadVenta)), c.latas.toDouble());
        Graba();
        EsperaCerveza("1", c.en1);
        EsperaCerveza("3", c.en3);
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// Deposit 2 holds C3 3 boxes / 25 cans (another program's); a trip takes them to the annex as
// proposed, and is continued into deposit 1: the line shows "Uds x Bl" 8.33 and 25 cans. Typed as
// shown (3 and 8.33) it moves the 25; with 12.5 typed GRABAR refuses the 37.5 cans, and the boxes
// typed again take again the 25 their lot holds. No hundredth goes to the differences deposit, and
// the trip is finished.
TEST_F(CajasComoEstan, UnBultoQueNoEsUnNumeroEntero) {
    for (const bool rechazado : {false, true}) {
        SCOPED_TRACE(rechazado ? "12.5 rechazado" : "como se muestra");
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        Ejecuta({OtroPrograma("2", "C3", 3, 25)});
        const QString viaje = ViajeDeLoQueHay("2");
        EsperaCerveza("3", {"C3||3|25"});
        Continua(viaje);
        EXPECT_EQ(Linea(), (QStringList{"3", "", "8.33", "25"}));
        LotesConF2();
        Teclea("121", col::Cantidad, "3");
        if (rechazado) {
            Teclea("121", col::Coeficiente, "12.5");
            EXPECT_EQ(Numero(C("121", col::CantidadVenta)), 37.5);
            const int filas = Cuenta("SELECT COUNT(*) FROM V_MV_STOCK");
            Operador().EsperaMensajeQueContiene("toma 37.5 UN del lote C3, y el viaje todavía tiene 25 UN.",
                                                operador::vbOK, kAviso);
            f->Pendrix1_click("GRABAR");
            ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
            EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK"), filas);
            LotesConF2();
            Teclea("121", col::Cantidad, "3");
        } else {
            Teclea("121", col::Coeficiente, "8.33");
        }
        EXPECT_EQ(Numero(C("121", col::CantidadVenta)), 25);
        EXPECT_EQ(Numero(C("121", col::Coeficiente)), 8.33);
        Graba(false);
        // Beside the demo's own C1 and C2, which never left.
        EsperaCerveza("1", {"C1||2|24", "C2||1|12", "C3||3|25"});
        EsperaCerveza("2", {});
        EsperaCerveza("3", {});
        EXPECT_TRUE(Finalizado(viaje));
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// Deposit 1 holds the beer's lots (C1 2/24, C2 1/12) beside 5 boxes another program took in
// without a lot, recording their base in boxes (read as 5 cans, in the unit the lots' rows name).
// The line proposes the 8 boxes and their 41 cans, and "Uds x Bl" 5.13, what they hold a box; typed
// as shown, then the 8 boxes with their lots (the 5 as "-") and "Uds x Bl" as shown again, the line
// moves what every group holds into the annex. Another program then balances 3 of those boxes in
// the annex (-3, base -3 in boxes): continued into deposit 1 the line proposes 5 boxes, 38 cans,
// 7.6 a box, and so typed it brings them back and the trip is finished. (Before, the load counted
// the lots' list as the whole line: a unit of each lot, 24 cans, read as the 8 boxes' "Uds x Bl" 3,
// and the trip's 5 boxes' 4.8.)
TEST_F(CajasComoEstan, LaCargaProponeLoQueTienenLotesYCajasSinLote) {
    const auto sinLote = [](const QString& tc, const QString& deposito, int cajas) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                   "IdComprobante_Origen, Anulado) VALUES ('%1', '000900000001R', 1, 1, '09/12/2026', '%2', "
                   "'                      121', '  CJ', %3, %3, '  CJ', '2001', '  OC', '%4', 0)")
            .arg(tc.rightJustified(4), deposito.rightJustified(4))
            .arg(cajas)
            .arg(kOC206);
    };
    // "Uds x Bl" typed as the load shows it, the boxes proposed with their lots, and "Uds x Bl" as
    // shown again.
    const auto comoSeMuestra = [this](const QStringList& linea, const QStringList& lotes) {
        EXPECT_EQ(Linea(), linea);
        Teclea("121", col::Coeficiente, linea[2]);
        EXPECT_EQ(Linea(), linea);
        LotesTecleados(lotes);
        Teclea("121", col::Cantidad, linea[0]);
        Teclea("121", col::Coeficiente, C("121", col::Coeficiente));
        EXPECT_EQ(Numero(C("121", col::Coeficiente)), Numero(linea[2]));
        EXPECT_EQ(Numero(C("121", col::CantidadVenta)), Numero(linea[3]));
    };
    f = &AbreYMuestra();
    Ejecuta(sinLote("RC", "1", 5));
    EsperaCerveza("1", {"||5|5", "C1||2|24", "C2||1|12"});
    Nueva({"121"});
    GuardaCaptura(*f, "transferencia_lotes_y_cajas_sin_lote");
    comoSeMuestra({"8", "", "5.13", "41"}, {"C1", "C1", "C2", "-", "-", "-", "-", "-"});
    const QString viaje = ViajeDe(Graba());
    EsperaCerveza("1", {});
    EsperaCerveza("3", {"||5|5", "C1||2|24", "C2||1|12"});

    Ejecuta(sinLote("AJ", "3", -3));
    EsperaCerveza("3", {"||2|2", "C1||2|24", "C2||1|12"});
    Continua(viaje);
    comoSeMuestra({"5", "", "7.6", "38"}, {"C1", "C1", "C2", "-", "-"});
    Graba(false);
    Terminado(viaje, {"||2|2", "C1||2|24", "C2||1|12"}, {});
}

// Another program keeps 2 boxes of a lot in deposit 2 holding 4.6667 cans. One box moved to the
// annex with "Uds x Bl" typed as the window shows it takes its share worked out exactly, 2.33335,
// at four decimals as the program rounds amounts: 2.3334, and the other box keeps 2.3333. (Before,
// the share went through binary floating point, 2.3333499..., and took 2.3333.)
TEST_F(CajasComoEstan, LaParteDeUnaCajaSeCuentaExacta) {
    f = &AbreYMuestra();
    Ejecuta(QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
                "Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  AJ', '000100000501X', 1, 1, "
                "'09/12/2026', '   2', '                      121', '                       C7', '  CJ', 2, "
                "4.6667, '  UN', '2001', '  OC', '%1', 0)")
                .arg(kOC206));
    EsperaCerveza("2", {"C7||2|4.6667"});
    Nueva({"121"}, kOC206, "2", "3");
    LotesTecleados({"C7"});
    Teclea("121", col::Cantidad, "1");
    Teclea("121", col::Coeficiente, C("121", col::Coeficiente));
    EXPECT_EQ(Numero(C("121", col::CantidadVenta)), 2.3334);
    Graba();
    EsperaCerveza("3", {"C7||1|2.3334"});
    EsperaCerveza("2", {"C7||1|2.3333"});
    EXPECT_EQ(GruposNegativos(), 0);
}

// ---- what the collector weighed stands through the save

// Order 202's cheese (deposit 1 holds 10 pieces, 45 kg, without a date) counted by the collector
// into a new transfer to the annex: the import brings the count back, GRABAR asks the line's
// expiry date (left empty: the deposit holds none) and saves. The weight counted stands through
// that check: 10 pieces at 44.5 kg take 44.5. Where another program took 4 pieces and 8 kg (6
// left, 37 kg), the collector's 24.667 kg of 4 pieces, its file's three decimals of the 24.6667
// they hold, takes 24.6667, and 6 at 37.000 of the 37.0004 held takes it all: no ten-thousandth
// stays behind; 24.5 stands as counted. Read back per order ("quantity|kilograms").
TEST_F(LoQueLaLineaDice, ElPesoDeLaColectoraSeGrabaComoSeConto) {
    struct Caso {
        const char* nombre;
        QString tomados;  // kilograms another program took with 4 pieces; "": none
        QString enviadas, kilosEnviados, contadas, kilos;
        double enGrilla;
        QString en3, en1;
    };
    const Caso casos[] = {
        {"diez de diez a 44.5", "", "000010", "00000045", "000010", "0044.500", 44.5, "10|44.5", "0|0.5"},
        {"cuatro de seis a tres decimales", "8", "000006", "00000037", "000004", "0024.667", 24.6667,
         "4|24.6667", "2|12.3333"},
        {"seis de seis a tres decimales", "7.9996", "000006", "0037.000", "000006", "0037.000", 37.0004,
         "6|37.0004", "0|0"},
        {"cuatro de seis pesados de otro modo", "8", "000006", "00000037", "000004", "0024.500", 24.5,
         "4|24.5", "2|12.5"},
    };
    const QString colector = Carpeta() + "/colector/";
    const QString aviso = QStringLiteral("Aviso al Usuario");
    const QString cabecera = colector + "OCCABE.DAT";
    const QString detalle = colector + "OCDETA.DAT";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        if (!c.tomados.isEmpty())
            Ejecuta(FilaDeQueso("  AJ", "000900000010R", "1", QString(), "-4", "-" + c.tomados, "KG"));
        f = &AbreYMuestra();
        QDir().mkpath(colector);
        EscribeColectorEn(colector,
                          {colectora_transferencia::Linea("000202", "00000000000105", "QUESO", "105",
                                                          c.enviadas, c.kilosEnviados, c.contadas, c.kilos)},
                          {"000202-00"});
        D().C("IdDepositoOrigen").Texto = "1";
        D().C("IdDepositoDestino").Texto = "3";
        DatosDelViaje();
        D().Cambio();
        Operador().EsperaMensaje(colectora::kPreguntaImportar, operador::vbYes, aviso);
        Operador().EsperaArchivo("ABRIR DESDE ...", cabecera);
        Operador().EsperaMensaje(colectora::MensajeImportado(cabecera, detalle), operador::vbOK, aviso);
        D().cmdImportar_Click();
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(C("105", col::Cantidad), QString::number(c.contadas.toInt()));
        EXPECT_EQ(Numero(C("105", col::CantidadVenta)), c.enGrilla);

        Vencimiento(QString());
        Graba(c.contadas != c.enviadas);
        EXPECT_EQ(Queso("3"), c.en3);
        EXPECT_EQ(Queso("1"), c.en1);
    }
}

}  // namespace

// Trip A continued through the collector, which counts the 3 boxes and 29.5 cans: the save splits
// the cans by lot, 19.6667 and 9.8333 into deposit 1, 0.3333 and 0.1667 to the differences deposit,
// and finishes the trip. The annex's groups of order 206 then sum to exactly 0, in the rows and in
// the database's view of the orders' stock, and F9 from the annex no longer lists the order.
TEST_F(CajasDeDiez, LatasContadasEnFraccionesDejanElAnexoEnCeroExacto) {
    f = &AbreYMuestra();
    const QString viaje = ViajeA();
    // The collector counts the beer's 3 boxes and 29.5 cans.
    PorLaColectora(viaje, [](const QString&) { return QStringLiteral("00000300029.50"); });
    EXPECT_EQ(C("121", col::Cantidad), "3");
    EXPECT_EQ(Numero(C("121", col::CantidadVenta)), 29.5);

    LotesDeLaColectora({"C1", "C2", "C1"});
    const QString tr = GrabaConDiferencias();
    ASSERT_FALSE(D().Estado.HuboError);
    GuardaCaptura(*f, "transferencia_latas_en_fracciones");

    // The cans split by lot, out of the annex: into deposit 1 and to the differences deposit.
    QStringList salidas;
    for (const auto& r :
         LeeFilas("SELECT LTRIM(IdDeposito), LTRIM(NroLote), Cantidad, CantidadUD FROM V_MV_STOCK "
                  "WHERE TC = '  TR' AND IdComprobante = '" +
                  tr + "' AND IdDeposito = '   3' ORDER BY NroLote, CantidadUD"))
        salidas << r[1].ToText() + " " + r[2].ToText() + " " + r[3].ToText();
    EXPECT_EQ(salidas, (QStringList{"C1 -2 -19.6667", "C1 0 -0.3333", "C2 -1 -9.8333", "C2 0 -0.1667"}));
    EXPECT_TRUE(Finalizado(viaje));

    // The annex's groups of order 206, read back with SQL: exactly 0, neither above nor below it.
    const Filas grupos = LeeFilas(
        "SELECT LTRIM(ISNULL(NroLote, '')), SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE IdDeposito "
        "= "
        "'   3' AND IdComprobante_Origen = '" +
        kOC206 + "' AND Anulado = 0 GROUP BY IdArticulo, IdUnidad, NroLote ORDER BY 1");
    ASSERT_EQ(grupos.size(), 2u);
    for (const auto& g : grupos) {
        EXPECT_EQ(g[1].ToDouble(), 0.0) << g[0].ToText().toStdString();
        EXPECT_EQ(g[2].ToDouble(), 0.0) << g[0].ToText().toStdString();
    }
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM STK_ARTICULOS_DEPOSITOS_OC WHERE IDDEPOSITO = '   3' AND "
                     "IDCOMPROBANTE_ORIGEN = '" +
                     kOC206 + "' AND (CANTIDAD <> 0 OR CANTIDADUD <> 0)"),
              0);
    EXPECT_EQ(Grupos("3", "121"), QStringList());
    EXPECT_EQ(Grupos("1", "121"), (QStringList{"C1||2|23.6667", "C2||1|11.8333"}));
    EXPECT_EQ(Grupos("2", "121"), (QStringList{"C1||0|0.3333", "C2||0|0.1667"}));
    EXPECT_EQ(GruposNegativos(), 0);

    // F9 from the annex: the order is no longer pending there.
    controles::TextBox& origen = f->TxtFields(transferencia::campo::IdDepositoOrigen);
    origen.setFocus();
    origen.selectAll();
    QTest::keyClicks(&origen, "3");
    QTest::keyClick(&origen, Qt::Key_Return);
    QTest::keyClick(f->LvwOC, Qt::Key_F9);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_FALSE(Numeros().contains(kOC206)) << Numeros().join(' ').toStdString();
}

// A trip carries 6.75 kg of noodles and 5 boxes of eggs from deposit 1 into the annex; continued,
// 4.25 kg and 4 boxes go on into deposit 1, the rest kept on the trip or sent to deposit 2. The
// consolidated report (F12, from the continuation typed back) totals what the trip carried, each
// section as its rows add up: the load into the annex, what went on from there, the differences.
// (Before, "Total viaje" summed the load and its continuation alike: 11 kg and 9 boxes.) The
// detailed report still lists each transfer with its own figures.
TEST_F(LoQueLaLineaDice, ElViajeConsolidadoDeUnViajeContinuadoCuentaUnaVezLoQueLlevo) {
    struct Caso {
        const char* nombre;
        bool aDiferencias;
    };
    for (const Caso& c :
         {Caso{"el resto queda en el viaje", false}, Caso{"el resto va a diferencias", true}}) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        f = &AbreYMuestra();
        Nueva({"106", "122"});
        Teclea("106", col::Cantidad, "6.75");
        Teclea("122", col::Cantidad, "5");
        const QString carga = Graba();
        const QString viaje = ViajeDe(carga);
        ASSERT_FALSE(viaje.isEmpty());

        D().Inicializa();
        Continua(viaje);
        Teclea("106", col::Cantidad, "4.25");
        Teclea("122", col::Cantidad, "4");
        const QString sigue = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 c.aDiferencias ? operador::vbYes : operador::vbNo, "ATENCIÓN");
        if (c.aDiferencias)
            EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) { v.cmdAceptar->click(); });
        Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        f->Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(D().Estado.HuboError);
        EXPECT_EQ(Finalizado(viaje), c.aDiferencias);

        // The rows, read back: the load into the annex, what went on into deposit 1.
        const auto entro = [](const QString& tr, const QString& deposito, const QString& articulo) {
            return LeeFilas("SELECT SUM(Cantidad) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                            tr + "' AND IdDeposito = '" + deposito.rightJustified(4) +
                            "' AND IdArticulo = '" + articulo.rightJustified(25) + "'")[0][0]
                .ToDouble();
        };
        EXPECT_EQ(entro(carga, "3", "106"), 6.75);
        EXPECT_EQ(entro(carga, "3", "122"), 5.0);
        EXPECT_EQ(entro(sigue, "1", "106"), 4.25);
        EXPECT_EQ(entro(sigue, "1", "122"), 4.0);
        EXPECT_EQ(entro(sigue, "2", "106"), c.aDiferencias ? 2.5 : 0.0);

        Ve(sigue);
        EligePdf();
        QTest::keyClick(f, Qt::Key_F12);
        const QString texto = Pdf();
        const QStringList cargadas{"106 FIDEOS SUELTOS KG 3 DEPOSITO ANEXO 6.75 13.50 PQ",
                                   "122 HUEVOS BLANCOS CJ 3 DEPOSITO ANEXO 5.00 60.00 UN",
                                   "Total viaje KG 6.75 13.50 PQ", "Total viaje CJ 5.00 60.00 UN"};
        const QStringList seguidas{"Continuación del viaje a otros depósitos",
                                   "106 FIDEOS SUELTOS KG 1 DEPOSITO CENTRAL 4.25 8.50 PQ",
                                   "122 HUEVOS BLANCOS CJ 1 DEPOSITO CENTRAL 4.00 48.00 UN",
                                   "Total KG 4.25 8.50 PQ", "Total CJ 4.00 48.00 UN"};
        ExpectContiene(texto, cargadas + seguidas);
        EXPECT_LT(texto.indexOf(cargadas.last()), texto.indexOf(seguidas.first())) << texto.toStdString();
        EXPECT_FALSE(texto.contains("11.00")) << texto.toStdString();
        EXPECT_FALSE(texto.contains("9.00")) << texto.toStdString();
        EXPECT_EQ(texto.contains("Diferencias enviadas a otro depósito"), c.aDiferencias);
        if (c.aDiferencias) {
            ExpectContiene(texto, {"Total KG 2.50 5.00 PQ", "Total CJ 1.00 12.00 UN"});
            EXPECT_GT(texto.indexOf("Total KG 2.50"), texto.indexOf("Diferencias enviadas"));
        }

        // Detailed, each transfer as its rows moved.
        EligePdf();
        D().MostrarReporteViaje(true);
        const QString detalle = Pdf();
        ExpectContiene(detalle, {"Transferencia TR " + Impreso(carga), "Total OC KG 6.75 13.50 PQ",
                                 "Total OC CJ 5.00 60.00 UN", "Transferencia TR " + Impreso(sigue),
                                 "Total OC KG 4.25 8.50 PQ", "Total OC CJ 4.00 48.00 UN"});
        EXPECT_LT(detalle.indexOf("Total OC KG 6.75"), detalle.indexOf("Transferencia TR " + Impreso(sigue)));
    }
}

// Deposit 1 holds order 206's eggs at 4.9999 boxes and 59.998 units (another program balanced a
// ten-thousandth of a box with 0.002 units): 11.99984 a box, the order's bundle of 12 to the
// hundredth the window shows. A quantity typed goes by that bundle, "Uds x Bl" shows 12, and typed
// again as shown it is the operator's word on the box: 3.3333 boxes move 39.9996 units (not the
// 39.9991 their share of the deposit's units would be), 3 boxes 36.
TEST_F(LoQueLaLineaDice, UnBultoTecleadoComoSeMuestraEsLaPalabraDelOperador) {
    struct Caso {
        const char* cajas;
        bool tecleaBulto;
        double unidades;
    };
    const Caso casos[] = {{"3.3333", true, 39.9996}, {"3.3333", false, 39.9996}, {"3", true, 36}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cajas) + (c.tecleaBulto ? " con Uds x Bl tecleado" : ""));
        TearDown();
        SetUp();
        Ejecuta(QStringLiteral(
                    "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                    "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                    "IdComprobante_Origen, Anulado) VALUES ('  AJ', '000900000001R', 1, 1, '09/12/2026', "
                    "'   1', '                      122', '  CJ', -0.0001, -0.002, '  UN', '2001', '  OC', "
                    "'%1', 0)")
                    .arg(kOC206));
        f = &AbreYMuestra();
        Nueva({"122"});
        Teclea("122", col::Cantidad, c.cajas);
        EXPECT_EQ(Numero(C("122", col::Coeficiente)), 12);
        if (c.tecleaBulto) Teclea("122", col::Coeficiente, C("122", col::Coeficiente));
        const QString tr = Graba();
        const Filas llego = LeeFilas(
            "SELECT SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
            tr + "' AND IdDeposito = '   3' AND IdArticulo = '                      122'");
        EXPECT_EQ(llego[0][0].ToDouble(), QString(c.cajas).toDouble());
        EXPECT_EQ(llego[0][1].ToDouble(), c.unidades);
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// ---- a fraction under a lot, its units as its groups hold them

// The noodles taken by lot: deposit 1 holds of order 206 41 kg without a lot (41 packets, after
// another program's adjustment) and 0.6667 kg of lot LX (0.583 packets, another program's): 41.6667
// kg holding 41.583 packets, "Uds x Bl" shown as 1 (0.998 to two decimals), a figure the window
// shows and the operator did not give.
class FideosConLote : public LoQueLaLineaDice {
  protected:
    void SetUp() override {
        LoQueLaLineaDice::SetUp();
        Ejecuta({"UPDATE V_MA_ARTICULOS SET USALOTE = 1 WHERE IDARTICULO = '" +
                     QString("106").rightJustified(25) + "'",
                 Fila("000100000901X", QString(), "-59", "-159"),
                 Fila("000100000902X", "LX", "0.6667", "0.583")});
    }
    static QString Fila(const QString& cpte, const QString& lote, const QString& kilos,
                        const QString& paquetes) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
                   "Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  AJ', '%1', 1, 1, '09/12/2026', '   "
                   "1', "
                   "'%2', %3, '  KG', %4, %5, '  PQ', '2001', '  OC', '%6', 0)")
            .arg(cpte, QString("106").rightJustified(25),
                 lote.isEmpty() ? QStringLiteral("NULL") : "'" + lote.rightJustified(25) + "'", kilos,
                 paquetes, kOC206);
    }
    // All of it typed, 41.6667: the lot dialog's row 1 given "-" (copied into every row) and its last
    // row, the fraction's, LX.
    void TomaTodo() {
        EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
            ASSERT_EQ(v.MSFlexGrid1->Rows(), 43);
            v.MSFlexGrid1->SetTextMatrix(1, 1, QString());
            TecleaLote(v, 1, 1, "-");
            TecleaLote(v, 42, 1, "LX");
            QTest::keyClick(&v, Qt::Key_F2);
        });
        Teclea("106", col::Cantidad, "41.6667");
        EXPECT_EQ(C("106", col::NroLote), "|" + QString("-|").repeated(41) + "LX|");
        EXPECT_EQ(Numero(C("106", col::CantidadVenta)), 41.583);
        EXPECT_EQ(Numero(C("106", col::Coeficiente)), 1);
    }
};

// Nothing else writes: the save goes through, every kilogram and packet under its own group.
TEST_F(FideosConLote, LaFraccionDeUnLoteSeGrabaComoLaLeyeronLosChequeos) {
    f = &AbreYMuestra();
    Nueva({"106"});
    TomaTodo();
    Graba();
    EXPECT_EQ(Grupos("1", "106"), QStringList());
    EXPECT_EQ(Grupos("3", "106"), (QStringList{"||41|41", "LX||0.6667|0.583"}));
    EXPECT_EQ(GruposNegativos(), 0);
}

// Another workstation takes 0.25 kg of LX while this one's question whether to save is open: the
// transaction's re-read refuses the save with its message, and nothing of it is written.
TEST_F(FideosConLote, OtraEstacionTomaDelLoteEnLaPreguntaYNoSeGraba) {
    f = &AbreYMuestra();
    Nueva({"106"});
    TomaTodo();
    const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    PuertoGuionado puertoOtra;
    std::unique_ptr<transferencia::DocumentoTransferencia> otra;
    Operador()
        .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN")
        .Haciendo([&] {
            // Workstation A, on the same database: 0.25 kg of LX from deposit 1 to deposit 2.
            otra = DocumentoCargado(puertoOtra);
            transferencia::DocumentoTransferencia& a = *otra;
            a.C(QStringLiteral("IdDepositoOrigen")).Texto = "1";
            a.cmdCargar_Click();
            a.LvwOC.setData(a.LvwOC.index(a.LvwOC.Busca(2, kOC206), 0), Qt::Checked, Qt::CheckStateRole);
            a.C("IdDepositoDestino").Texto = "2";
            a.C(QStringLiteral("UnegocioDestino")).Texto = "1";
            a.C(QStringLiteral("CHOFER")).Texto = "1";
            a.C(QStringLiteral("NOMBRE_CHOFER")).Texto = "GOMEZ JUAN CARLOS";
            a.C(QStringLiteral("VEHICULO")).Texto = "AB123CD";
            ASSERT_TRUE(a.SSTab1_Click(1));
            controles::FlexGrid& g = a.MSFlexGrid1;
            for (long r = 1; r < g.Rows(); ++r) {
                if (g.TextMatrix(r, col::Tipo) != "A") continue;
                const QString valor = g.TextMatrix(r, col::Codigo) == "106" ? "0.25" : QString();
                g.SetRow(r);
                g.SetCol(col::Cantidad);
                a.CampoValidaCelda("txtEdit1", "Cantidad", valor);
                ASSERT_FALSE(a.Estado.HuboError);
                g.SetTextMatrix(r, col::Cantidad, valor);
            }
            a.Pendrix1_click("GRABAR");
            EXPECT_FALSE(a.Estado.HuboError);
        });
    // A's lot dialog shows LX, the lot it holds, for its one row.
    EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(1, 1).trimmed(), "LX");
        QTest::keyClick(&v, Qt::Key_F2);
    });
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                        operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                        operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje(
        "La Orden de Compra " + kOC206 +
            " ya no tiene disponible en el depósito la cantidad a transferir del artículo "
            "106 - FIDEOS SUELTOS (0.6667 KG y 0.583 PQ del lote LX): otra estación de "
            "trabajo la movió. No se grabó la transferencia.",
        operador::vbOK, "Aviso al operador");
    f->Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_EQ(
        Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr +
               "' AND IdArticulo = '" + QString("106").rightJustified(25) + "' AND IdDeposito = '   3'"),
        0);
    EXPECT_EQ(Grupos("1", "106"), (QStringList{"||41|41", "LX||0.4167|0.3644"}));
    EXPECT_EQ(Grupos("2", "106"), (QStringList{"LX||0.25|0.2186"}));
    EXPECT_EQ(Grupos("3", "106"), QStringList());
    EXPECT_EQ(GruposNegativos(), 0);
}

// Deposit 1 holds order 206's noodles at 42.2499 kg, 42.1517 packets (another program's
// adjustment): 42 kg hold 41.9024 of them, and "Uds x Bl" shows 1 (0.9977 to two decimals), a
// figure of the window's, not the operator's. The line's rows take 41.9024 packets, never 42: on a
// new trip the origin keeps 0.2499 kg with their 0.2493; continuing the trip that took them all to
// the annex, the annex sends those to the differences deposit and keeps nothing, below zero neither.
TEST_F(LoQueLaLineaDice, UnaUnidadPorCajaQueMuestraLaVentanaNoEsLaCantidad) {
    for (const bool continua : {false, true}) {
        SCOPED_TRACE(continua ? "continued trip" : "new trip");
        TearDown();
        SetUp();
        Ejecuta(
            QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                "IdComprobante_Origen, Anulado) VALUES ('  AJ', '000100000903X', 1, 1, '09/12/2026', '   1', "
                "'%1', '  KG', -57.7501, -157.8483, '  PQ', '2001', '  OC', '%2', 0)")
                .arg(QString("106").rightJustified(25), kOC206));
        f = &AbreYMuestra();
        Nueva({"106"});
        QString origen = "1";
        if (continua) {
            Teclea("106", col::Cantidad, "42.2499");
            const QString viaje = ViajeDe(Graba());
            EXPECT_EQ(Grupos("3", "106"), QStringList{"||42.2499|42.1517"});
            D().Inicializa();
            Continua(viaje);
            origen = "3";
        }
        Teclea("106", col::Cantidad, "42");
        EXPECT_EQ(Numero(C("106", col::CantidadVenta)), 41.9024);
        EXPECT_EQ(Numero(C("106", col::Coeficiente)), 1);
        if (continua) {
            Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                                "ATENCIÓN");
            Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " +
                                         kOC206 + ".\r\n¿Desea enviarlas a otro depósito?",
                                     operador::vbYes, "ATENCIÓN");
            EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& v) { v.cmdAceptar->click(); });
            Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
            f->Pendrix1_click("GRABAR");
            EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
            EXPECT_FALSE(D().Estado.HuboError);
            EXPECT_EQ(Grupos("3", "106"), QStringList());
            EXPECT_EQ(Grupos("1", "106"), QStringList{"||42|41.9024"});
            EXPECT_EQ(Grupos("2", "106"), QStringList{"||0.2499|0.2493"});
        } else {
            Graba();
            EXPECT_EQ(Grupos("1", "106"), QStringList{"||0.2499|0.2493"});
            EXPECT_EQ(Grupos("3", "106"), QStringList{"||42|41.9024"});
        }
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// ---- a weighed article held under several lots, each with a fraction

// Ham, weighed by the kilogram and kept by lot, on a line of order 206 (30 kg asked): a reception put
// its lots into deposit 1, each with the weight its pieces came to.
class JamonEnLotes : public LoQueLaLineaDice {
  protected:
    void SetUp() override {
        LoQueLaLineaDice::SetUp();
        Ejecuta(
            {"INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, "
             "PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('" +
                 QString("131").rightJustified(25) + "', 'JAMON COCIDO', '  KG', 1, 0, 0, 0, 0, 1)",
             "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, "
             "IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', "
             "'" +
                 kOC206 + "', 20, '" + QString("131").rightJustified(25) +
                 "', 'JAMON COCIDO', '  KG', 30, 150, '  KG', 1, 30, '2001')"});
    }
    // Deposit 1 holds these lots of it ("lot kilograms").
    static void Tiene(const QStringList& lotes) {
        QStringList s;
        int secuencia = 0;
        for (const QString& l : lotes)
            s << QStringLiteral(
                     "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                     "IdDeposito, "
                     "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
                     "Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  RC', '000100000320R', 1, %1, "
                     "'06/12/2026', '   1', '%2', '%3', '  KG', %4, %4, '  KG', '2001', '  OC', '%5', 0)")
                     .arg(++secuencia)
                     .arg(QString("131").rightJustified(25), l.section(' ', 0, 0).rightJustified(25),
                          l.section(' ', 1, 1), kOC206);
        Ejecuta(s);
    }
    // The lot dialog the next quantity opens: what its rows show ("quantity lot"), then `opera`.
    void Dialogo(const QStringList& muestra, std::function<void(FrmCargaLotesySeries&)> opera) {
        EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                        [muestra, opera](FrmCargaLotesySeries& v) {
                                            EXPECT_EQ(Filas(v), muestra);
                                            opera(v);
                                        });
    }
    static QStringList Filas(const FrmCargaLotesySeries& v) {
        QStringList l;
        for (long r = 1; r < v.MSFlexGrid1->Rows(); ++r)
            l << v.MSFlexGrid1->TextMatrix(r, 0) + " " + v.MSFlexGrid1->TextMatrix(r, 1).trimmed();
        return l;
    }
    // J3 2 and J4 3.5 kg held; 5.5 typed on a new transfer and its lots given a row each in the dialog
    // (a lot a row, the fraction in the last, as ever).
    void CincoYMedioUnLoteAFila() {
        Tiene({"J3 2", "J4 3.5"});
        f = &AbreYMuestra();
        Nueva({"131"});
        Dialogo({"1 J3", "1 J4", "1 ", "1 ", "1 ", "0.5 "}, [](FrmCargaLotesySeries& v) {
            TecleaLote(v, 2, 1, "J3");
            for (long r = 3; r <= 6; ++r) TecleaLote(v, r, 1, "J4");
            QTest::keyClick(&v, Qt::Key_F2);
        });
        Teclea("131", col::Cantidad, "5.5");
        EXPECT_EQ(C("131", col::NroLote), "|J3|J3|J4|J4|J4|J4|");
    }
    // The stored transfer annulled by its number: what it moved is back where it came from.
    void Anula(const QString& tr) {
        Ve(tr);
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                                 "KT - Aviso al Usuario");
        f->Pendrix1_click("borrar");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
};

// J1 6.25 and J2 4.75 kg: 11 typed, the load's proposal (|J1|J2| with |6.25|4.75|) left as it is,
// the lot dialog cancelled or accepted as it shows it, a row each lot with its weight. The save moves
// every kilogram under its own lot, asking nothing more; its annulment puts each back.
TEST_F(JamonEnLotes, LaPropuestaDeDosLotesConFraccionSeGrabaComoSePropone) {
    for (const bool acepta : {false, true}) {
        SCOPED_TRACE(acepta ? "accepted as shown" : "cancelled");
        TearDown();
        SetUp();
        Tiene({"J1 6.25", "J2 4.75"});
        f = &AbreYMuestra();
        Nueva({"131"});
        EXPECT_EQ(C("131", col::NroLote), "|J1|J2|");
        EXPECT_EQ(C("131", col::NroSerie), "|6.25|4.75|");
        Dialogo({"6.25 J1", "4.75 J2"}, [acepta](FrmCargaLotesySeries& v) {
            if (acepta)
                QTest::keyClick(&v, Qt::Key_F2);
            else
                v.CmdCancelar->click();
        });
        Teclea("131", col::Cantidad, "11");
        EXPECT_EQ(C("131", col::NroLote), "|J1|J2|");
        EXPECT_EQ(C("131", col::NroSerie), "|6.25|4.75|");
        const QString tr = Graba();
        EXPECT_EQ(Grupos("1", "131"), QStringList());
        EXPECT_EQ(Grupos("3", "131"), (QStringList{"J1||6.25|6.25", "J2||4.75|4.75"}));
        Anula(tr);
        EXPECT_EQ(Grupos("1", "131"), (QStringList{"J1||6.25|6.25", "J2||4.75|4.75"}));
        EXPECT_EQ(Grupos("3", "131"), QStringList());
        EXPECT_EQ(GruposNegativos(), 0);
    }
}

// J5 7.5, J6 5.25 and J7 3 kg; 12.75 typed: the dialog shows a row a kilogram, the held lots in
// the first rows. The operator types J5's weight beside it (the rows below take what is left), then
// J6's, first more than is left (refused, named), then as it is: two rows, and the save moves J5 and
// J6 whole, J7 stays.
TEST_F(JamonEnLotes, ElDialogoDaSuFraccionACadaLote) {
    Tiene({"J5 7.5", "J6 5.25", "J7 3"});
    f = &AbreYMuestra();
    Nueva({"131"});
    Dialogo({"1 J5", "1 J6", "1 J7", "1 ", "1 ", "1 ", "1 ", "1 ", "1 ", "1 ", "1 ", "1 ", "0.75 "},
            [this](FrmCargaLotesySeries& v) {
                TecleaLote(v, 1, 0, "7.5");
                EXPECT_EQ(Filas(v), (QStringList{"7.5 J5", "1 J6", "1 J7", "1 ", "1 ", "1 ", "0.25 "}));
                Operador().EsperaMensaje(
                    "La fila 2 puede tomar hasta 5.25: lo que las filas anteriores dejan de 12.75.",
                    operador::vbOK, kTituloLotes);
                TecleaLote(v, 2, 0, "6");
                TecleaLote(v, 2, 0, "5.25");
                EXPECT_EQ(Filas(v), (QStringList{"7.5 J5", "5.25 J6"}));
                GuardaCaptura(v, "transferencia_lotes_con_su_fraccion");
                QTest::keyClick(&v, Qt::Key_F2);
            });
    Teclea("131", col::Cantidad, "12.75");
    EXPECT_EQ(C("131", col::NroLote), "|J5|J6|");
    EXPECT_EQ(C("131", col::NroSerie), "|7.5|5.25|");
    Graba();
    EXPECT_EQ(Grupos("1", "131"), (QStringList{"J7||3|3"}));
    EXPECT_EQ(Grupos("3", "131"), (QStringList{"J5||7.5|7.5", "J6||5.25|5.25"}));
    EXPECT_EQ(GruposNegativos(), 0);
}

// One lot with a fraction beside a whole one (J3 2, J4 3.5): a lot a row, the fraction in the last,
// as ever; the lists go back one a unit.
TEST_F(JamonEnLotes, UnLoteConFraccionJuntoAUnoEntero) {
    CincoYMedioUnLoteAFila();
    EXPECT_EQ(C("131", col::NroSerie), "");
    Graba();
    EXPECT_EQ(Grupos("1", "131"), QStringList());
    EXPECT_EQ(Grupos("3", "131"), (QStringList{"J3||2|2", "J4||3.5|3.5"}));
    EXPECT_EQ(GruposNegativos(), 0);
}

// Deposit 1 holds J1 6.25 kg and 2 kg without a lot (another program's): 1 typed, the dialog's one
// row left without a lot ("-"): the kilogram goes from what is held without a lot, not as a lot
// named "-".
TEST_F(JamonEnLotes, UnaFilaSolaSinLoteTomaLoQueNoTieneLote) {
    Tiene({"J1 6.25"});
    Ejecuta(QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                "IdComprobante_Origen, Anulado) VALUES ('  AJ', '000100000904X', 1, 1, '07/12/2026', '   1', '%1', "
                "NULL, '  KG', 2, 2, '  KG', '2001', '  OC', '%2', 0)")
                .arg(QString("131").rightJustified(25), kOC206));
    f = &AbreYMuestra();
    Nueva({"131"});
    Dialogo({"1 J1"}, [](FrmCargaLotesySeries& v) {
        v.MSFlexGrid1->SetTextMatrix(1, 1, QString());
        TecleaLote(v, 1, 1, "-");
        QTest::keyClick(&v, Qt::Key_F2);
    });
    Teclea("131", col::Cantidad, "1");
    EXPECT_EQ(C("131", col::NroLote), "|-|");
    Graba();
    EXPECT_EQ(Grupos("1", "131"), (QStringList{"||1|1", "J1||6.25|6.25"}));
    EXPECT_EQ(Grupos("3", "131"), (QStringList{"||1|1"}));
    EXPECT_EQ(GruposNegativos(), 0);
}

// J3 2 and J4 3.5 kg: 5.5 typed and its lots given in the dialog, then 5.25 typed and the dialog
// that opens, showing J3 2 and J4 3.25, accepted as shown or cancelled. Accepted, it is the
// operator's word: the line keeps those lots, the save asks nothing and moves J3 2 and J4 3.25.
// Cancelled, the lots given for 5.5 say nothing of 5.25 (a row took the half): the save asks them.
TEST_F(JamonEnLotes, UnDialogoAceptadoComoSeMuestraQuedaEnLaLinea) {
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted as shown" : "cancelled");
        TearDown();
        SetUp();
        CincoYMedioUnLoteAFila();
        Dialogo({"1 J3", "1 J3", "1 J4", "1 J4", "1 J4", "0.25 J4"}, [acepta](FrmCargaLotesySeries& v) {
            if (acepta)
                QTest::keyClick(&v, Qt::Key_F2);
            else
                v.CmdCancelar->click();
        });
        Teclea("131", col::Cantidad, "5.25");
        if (acepta) {
            EXPECT_EQ(C("131", col::NroLote), "|J3|J3|J4|J4|J4|J4|");
            GuardaCaptura(*f, "transferencia_lotes_aceptados_como_se_muestran");
        } else {
            // The save's dialog: the operator gives the lots again.
            Dialogo({"1 ", "1 ", "1 ", "1 ", "1 ", "0.25 "}, [](FrmCargaLotesySeries& v) {
                TecleaLote(v, 1, 1, "J3");
                TecleaLote(v, 2, 1, "J3");
                for (long r = 3; r <= 6; ++r) TecleaLote(v, r, 1, "J4");
                QTest::keyClick(&v, Qt::Key_F2);
            });
        }
        Graba();
        EXPECT_EQ(Grupos("1", "131"), (QStringList{"J4||0.25|0.25"}));
        EXPECT_EQ(Grupos("3", "131"), (QStringList{"J3||2|2", "J4||3.25|3.25"}));
        EXPECT_EQ(GruposNegativos(), 0);
    }
}
