// Trip 602 (transfer 2 brought order 203's 10 oils into the annex) as two workstations meet it:
// the real window (B), driven by keys and clicks, and another workstation's document (A) on the
// same database. What A finishes is refused to B with a message that says so, at the choice and at
// every step of B's save; what A's annulment reopens B's list offers once opened, and B continues
// it as any open trip. The oils are read back after every save.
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
const QString kFinalizado = QStringLiteral("El viaje 0001-00000602-X ya fue finalizado.");

class ViajeDeOtraEstacion : public TransferenciaPrueba {
  protected:
    void TearDown() override {
        otra_.reset();
        TransferenciaPrueba::TearDown();
    }

    // Workstation A: its own document on the session the window opened, as its load leaves it.
    DocumentoTransferencia& A() {
        if (!otra_) otra_ = DocumentoCargado(puertoOtra_);
        return *otra_;
    }
    // A's save of trip 602 continued into deposit 1 with its 10 oils (or `cantidad` of them): with all
    // ten the trip keeps nothing and is finished. Its questions are announced by the caller
    // (`EsperaGrabacionDeA` for the ten).
    QString GrabaA(const QString& cantidad = QStringLiteral("10")) {
        DocumentoTransferencia& a = A();
        const int item = static_cast<int>(a.Ctl.CmbLista.indexOf(kItem602));
        EXPECT_GT(item, 0);
        a.CmbLista_Click(item);
        a.C("IdDepositoDestino").Texto = "1";
        EXPECT_TRUE(a.SSTab1_Click(1));
        controles::FlexGrid& g = a.MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, col::Tipo) != "A") continue;
            g.SetRow(r);
            g.SetCol(col::Cantidad);
            a.CampoValidaCelda("txtEdit1", "Cantidad", cantidad);
            EXPECT_FALSE(a.Estado.HuboError);
            g.SetTextMatrix(r, col::Cantidad, cantidad);
        }
        const QString tr = a.C("SUCURSAL").Texto + a.C("NUMERO").Texto + a.C("LETRA").Texto;
        a.Pendrix1_click("GRABAR");
        EXPECT_FALSE(a.Estado.HuboError);
        return tr;
    }
    void EsperaGrabacionDeA() {
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
    }
    QString FinalizaA() {
        EsperaGrabacionDeA();
        const QString tr = GrabaA();
        Termina();
        EXPECT_FALSE(Abierto());
        return tr;
    }
    // A's annulment of its transfer `tr`, shown by its number: trip 602 is open again.
    void AnulaA(const QString& tr) {
        DocumentoTransferencia& a = A();
        a.Estado.IdComprobanteActual = tr;
        a.CargarEncabezadoGrabado();
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                                 "KT - Aviso al Usuario");
        a.Pendrix1_click("borrar");
        Termina();
        EXPECT_TRUE(Abierto());
    }

    // B's trip list opened with the mouse: its items as the popup shows them; closed again.
    QStringList AbreLista(Frm_Mv_TransfDepxOC& f) {
        QTest::mouseClick(f.CmbLista, Qt::LeftButton);
        QStringList items;
        for (int i = 0; i < f.CmbLista->count(); ++i) items << f.CmbLista->itemText(i);
        EXPECT_TRUE(f.CmbLista->view()->isVisible());
        return items;
    }
    // B chooses trip 602 in the list the mouse opened, by keys, and goes to the detail with the
    // mouse: its lines from the annex into deposit 1.
    void EligeEnLaLista(Frm_Mv_TransfDepxOC& f) {
        const QStringList items = AbreLista(f);
        ASSERT_EQ(items.indexOf(kItem602), 1) << items.join(", ").toStdString();
        QTest::keyClick(f.CmbLista->view(), Qt::Key_Down);
        QTest::keyClick(f.CmbLista->view(), Qt::Key_Return);
        ASSERT_TRUE(f.Documento().ModoViaje());
        EXPECT_EQ(Texto("IdDepositoOrigen"), "3");
        QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(1).center());
        ASSERT_EQ(f.Documento().Ctl.SSTab1, 1);
    }
    void Termina() {
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }

    // Order 203's oils by deposit: "deposit:quantity", deposits 1 and 3.
    static QString Aceites() {
        QStringList l;
        for (const char* deposito : {"1", "3"})
            l << QString::fromLatin1(deposito) + ":" +
                     QString::number(Cuenta("SELECT ISNULL(SUM(Cantidad), 0) FROM V_MV_STOCK WHERE "
                                            "IdComprobante_Origen = '" +
                                            kOC203 + "' AND IdDeposito = '   " + deposito + "'"));
        return l.join(" ");
    }
    // The transfers stored, each with the trip its rows name: "transfer trip".
    static QStringList Transferencias() {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT IdComprobante, MAX(ISNULL(IDVIAJE, '')) FROM V_MV_STOCK WHERE TC "
                      "= '  TR' GROUP BY IdComprobante ORDER BY IdComprobante"))
            l << (f[0].ToText() + " " + f[1].ToText()).trimmed();
        return l;
    }
    static bool Abierto() {
        return LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + kVJ602 +
                        "'")[0][0]
            .IsNull();
    }

    PuertoGuionado puertoOtra_;
    std::unique_ptr<DocumentoTransferencia> otra_;
};

// B's list was read when B's form was reset, before A finished the trip. Opened, it is read again
// and offers no trip; chosen by keyboard without opening it, the trip is refused with its message,
// nothing of it is loaded and the list no longer offers it. The annex keeps nothing.
TEST_F(ViajeDeOtraEstacion, UnViajeQueOtraFinalizoNoSeOfreceNiSeElige) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    ASSERT_EQ(f.CmbLista->findText(kItem602), 1);
    const QString tr = FinalizaA();
    EXPECT_EQ(Aceites(), "1:10 3:0");

    // By keyboard, the list as B's reset read it.
    f.CmbLista->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f.CmbLista; }));
    ASSERT_EQ(f.CmbLista->findText(kItem602), 1);
    Operador().EsperaMensaje(kFinalizado + "\r\nNo puede utilizar dicho viaje", operador::vbOK,
                             "Aviso al Usuario");
    QTest::keyClick(f.CmbLista, Qt::Key_Down);
    Termina();
    const DocumentoTransferencia& b = f.Documento();
    EXPECT_FALSE(b.ModoViaje());
    EXPECT_EQ(f.CmbLista->currentIndex(), 0);
    EXPECT_TRUE(f.CmbLista->isEnabled());
    EXPECT_EQ(f.CmbLista->findText(kItem602), -1);
    EXPECT_TRUE(Texto("IdDepositoOrigen").isEmpty());
    EXPECT_NE(Texto("NUMERO_REP"), "00000602");
    EXPECT_EQ(b.LvwOC.Filas(), 0);

    // Opened with the mouse: nothing but the transfer item.
    EXPECT_EQ(AbreLista(f), QStringList{"TR-Tranferencia Entre Depósitos"});
    f.CmbLista->hidePopup();
    EXPECT_EQ(Aceites(), "1:10 3:0");
    EXPECT_EQ(Transferencias(), (QStringList{kTR1, kTR2, tr + " " + kVJ602}));
}

// B's list was read before A annulled transfer 2, the one that made trip 602: the trip and its link
// are gone, the oils back where transfer 2 took them from. Chosen by keyboard from the list as it
// stood, the trip is refused with a message that says it is gone: nothing of it is loaded, the
// combo goes back to the transfer item and the list no longer offers it. Nothing moves.
TEST_F(ViajeDeOtraEstacion, UnViajeQueOtraAnuloNoSeElige) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    ASSERT_EQ(f.CmbLista->findText(kItem602), 1);
    const QString antes = Aceites();
    {
        DocumentoTransferencia& a = A();
        a.Estado.IdComprobanteActual = kTR2;
        a.CargarEncabezadoGrabado();
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                                 "KT - Aviso al Usuario");
        a.Pendrix1_click("borrar");
        Termina();
    }
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + kVJ602 + "'"), 0);
    const QString anulado = Aceites();
    EXPECT_NE(anulado, antes);

    f.CmbLista->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f.CmbLista; }));
    ASSERT_EQ(f.CmbLista->findText(kItem602), 1);
    Operador().EsperaMensaje(
        "El viaje 0001-00000602-X ya no existe: se anuló la transferencia que lo generó.\r\nNo puede "
        "utilizar dicho viaje",
        operador::vbOK, "Aviso al Usuario");
    QTest::keyClick(f.CmbLista, Qt::Key_Down);
    Termina();
    const DocumentoTransferencia& b = f.Documento();
    EXPECT_FALSE(b.ModoViaje());
    EXPECT_EQ(f.CmbLista->currentIndex(), 0);
    EXPECT_TRUE(f.CmbLista->isEnabled());
    EXPECT_EQ(f.CmbLista->findText(kItem602), -1);
    EXPECT_TRUE(Texto("IdDepositoOrigen").isEmpty());
    EXPECT_NE(Texto("NUMERO_REP"), "00000602");
    EXPECT_EQ(b.LvwOC.Filas(), 0);
    prueba::GuardaCaptura(f, QStringLiteral("transferencia_viaje_anulado_en_otra_estacion"));
    EXPECT_EQ(Aceites(), anulado);
    EXPECT_EQ(Transferencias(), QStringList{kTR1});
}

// The same list opened after A finished the trip, before B chose anything.
TEST_F(ViajeDeOtraEstacion, LaListaAbiertaSeLeeDeNuevo) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    FinalizaA();
    EXPECT_EQ(AbreLista(f), QStringList{"TR-Tranferencia Entre Depósitos"});
    f.CmbLista->hidePopup();
    EXPECT_FALSE(f.Documento().ModoViaje());
}

// B chose trip 602 while it was open and left its 10 oils as proposed (or took 4, the other 6
// staying on the trip); A finishes the trip before B presses GRABAR (F5), while B's save asks
// whether to save, or while it asks about the differences. B's save is refused with the message,
// writes nothing, and leaves B's lines as they were: the oils are where A took them, and the trip
// carries A's transfer alone.
TEST_F(ViajeDeOtraEstacion, UnViajeQueOtraFinalizaAntesDeGrabarNoSeGraba) {
    enum class Cuando { AntesDeGrabar, AlConfirmar, AlPreguntarDiferencias };
    const struct {
        const char* nombre;
        Cuando cuando;
    } casos[] = {{"antes de GRABAR", Cuando::AntesDeGrabar},
                 {"mientras se confirma", Cuando::AlConfirmar},
                 {"mientras se preguntan las diferencias", Cuando::AlPreguntarDiferencias}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        DocumentoTransferencia& b = f.Documento();
        ASSERT_NO_FATAL_FAILURE(EligeEnLaLista(f));
        const long r = FilaDe("100");
        const QString cantidad = c.cuando == Cuando::AlPreguntarDiferencias ? "4" : "10";
        TecleaCelda(b.MSFlexGrid1, *f.txtEdit1, r, col::Cantidad, cantidad);
        ASSERT_FALSE(b.Estado.HuboError);
        QString tr;
        const auto otra = [&] { tr = GrabaA(); };
        const QString rechazo = kFinalizado + "\r\nNo se grabó la transferencia.";
        switch (c.cuando) {
            case Cuando::AntesDeGrabar:
                tr = FinalizaA();
                Operador().EsperaMensaje(rechazo, operador::vbOK, "Aviso al operador...");
                break;
            case Cuando::AlConfirmar:
                Operador()
                    .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                              "ATENCIÓN")
                    .Haciendo(otra);
                EsperaGrabacionDeA();
                Operador().EsperaMensaje(rechazo, operador::vbOK, "Aviso al operador");
                break;
            case Cuando::AlPreguntarDiferencias:
                Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                                    "ATENCIÓN");
                // Not sent elsewhere: they stay on the trip, which B's save would leave open.
                Operador()
                    .EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC203 +
                                       ".\r\n¿Desea enviarlas a otro depósito?",
                                   operador::vbNo, "ATENCIÓN")
                    .Haciendo(otra);
                EsperaGrabacionDeA();
                Operador().EsperaMensaje(rechazo, operador::vbOK, "Aviso al operador");
                break;
        }
        b.MSFlexGrid1.Vista()->setFocus();
        Pulsa(Qt::Key_F5);
        Termina();
        EXPECT_TRUE(b.Estado.HuboError);
        EXPECT_FALSE(Abierto());
        EXPECT_EQ(Aceites(), "1:10 3:0");
        EXPECT_EQ(Transferencias(), (QStringList{kTR1, kTR2, tr + " " + kVJ602}));
        // Nothing of B's form was emptied.
        EXPECT_TRUE(b.ModoViaje());
        EXPECT_EQ(b.MSFlexGrid1.TextMatrix(r, col::Cantidad), cantidad);
    }
}

// A finished trip 602 (B's form was reset after it: its list offers no trip), then annulled its
// transfer: the trip is open again, with its 10 oils in the annex. B's list offers it once opened;
// chosen, its 10 oils typed and saved, it moves them into deposit 1 and finishes the trip, as any
// open trip.
TEST_F(ViajeDeOtraEstacion, UnViajeQueOtraReabrioSeOfreceYSeContinua) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    const QString deA = FinalizaA();
    f.Documento().Inicializa();
    ASSERT_EQ(f.CmbLista->findText(kItem602), -1);
    AnulaA(deA);
    EXPECT_EQ(Aceites(), "1:0 3:10");

    ASSERT_NO_FATAL_FAILURE(EligeEnLaLista(f));
    DocumentoTransferencia& b = f.Documento();
    TecleaCelda(b.MSFlexGrid1, *f.txtEdit1, FilaDe("100"), col::Cantidad, "10");
    ASSERT_FALSE(b.Estado.HuboError);
    const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    b.MSFlexGrid1.Vista()->setFocus();
    Pulsa(Qt::Key_F5);
    Termina();
    ASSERT_FALSE(b.Estado.HuboError);
    EXPECT_EQ(Aceites(), "1:10 3:0");
    EXPECT_FALSE(Abierto());
    EXPECT_EQ(Transferencias(), (QStringList{kTR1, kTR2, tr + " " + kVJ602}));
}

// B chose trip 602 (its 10 oils in the annex), typed 4 and pressed GRABAR; while B confirms, A
// continues the trip into deposit 1 with 6, keeping the other 4 on it. B saves its 4, keeping on
// the trip what its line left (6, as B's grid still reads it): the trip holds nothing more and is
// finished, not left open with nothing for any window to move.
TEST_F(ViajeDeOtraEstacion, UnViajeQueDosContinuanSeFinalizaCuandoNoQuedaNada) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    DocumentoTransferencia& b = f.Documento();
    ASSERT_NO_FATAL_FAILURE(EligeEnLaLista(f));
    TecleaCelda(b.MSFlexGrid1, *f.txtEdit1, FilaDe("100"), col::Cantidad, "4");
    ASSERT_FALSE(b.Estado.HuboError);

    const QString diferencias = "Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC203 +
                                ".\r\n¿Desea enviarlas a otro depósito?";
    const QString reporte = "¿Desea visualizar un reporte con la información Almacenada?";
    // A: 6 of the 10, the other 4 kept on the trip.
    const auto otra = [&] {
        GrabaA("6");
        EXPECT_TRUE(Abierto());
        EXPECT_EQ(Aceites(), "1:6 3:4");
    };
    Operador()
        .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN")
        .Haciendo(otra);
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje(diferencias, operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje(reporte, operador::vbNo, "ATENCIÓN");
    // B: its 4, what its grid reads as 6 more kept on the trip, under the next number (A took the
    // one both were proposed).
    Operador().EsperaMensaje(diferencias, operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensajeQueContiene("0001-00000004-X", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje(diferencias, operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje(reporte, operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje("El numero asignado a la transferencia es: 0001-00000004-X", operador::vbOK,
                             "Aviso al Operador");
    b.MSFlexGrid1.Vista()->setFocus();
    Pulsa(Qt::Key_F5);
    Termina();
    ASSERT_FALSE(b.Estado.HuboError);
    EXPECT_EQ(Aceites(), "1:10 3:0");
    EXPECT_FALSE(Abierto());
    GuardaCaptura(f, "transferencia_viaje_que_dos_continuan");
}

}  // namespace
