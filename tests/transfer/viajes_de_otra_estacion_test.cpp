// Trip 602 (transfer 2 brought order 203's 10 oils into the annex) as two workstations meet it:
// the real window (B), driven by keys and clicks, and another workstation's document (A) on the
// same database. What A finishes is refused to B with a message that says so, at the choice and at
// every step of B's save; what A annuls is refused so too, and B's form lets go of the trip; what A
// moves of the trip B loaded is said once, and B loads the trip again; what A's annulment reopens
// B's list offers once opened, and B continues it as any open trip. The oils are read back after
// every save.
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
const QString kAnulado =
    QStringLiteral("El viaje 0001-00000602-X ya no existe: se anuló la transferencia que lo generó.");
const QString kCambiado = QStringLiteral(
    "El viaje 0001-00000602-X cambió desde que se cargó: otra estación de trabajo movió mercadería de este "
    "viaje.\r\nCancele y vuelva a elegir el viaje para cargar lo que lleva ahora.");
const QString kNoSeGrabo = QStringLiteral("\r\nNo se grabó la transferencia.");
const QString kConfirma = QStringLiteral("¿Está seguro que desea Grabar la TR");
const QString kReporte = QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?");
const QString kDiferencias = "Se detectaron diferencias en las cantidad ingresadas en la OC " +
                             prueba::kOC203 + ".\r\n¿Desea enviarlas a otro depósito?";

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
    QString GrabaA(const QString& cantidad = QStringLiteral("10"), const QString& viaje = kItem602) {
        DocumentoTransferencia& a = A();
        const int item = static_cast<int>(a.Ctl.CmbLista.indexOf(viaje));
        EXPECT_GT(item, 0);
        a.CmbLista_Click(item);
        a.C("IdDepositoDestino").Texto = "1";
        EXPECT_TRUE(a.SSTab1_Click(1));
        controles::FlexGrid& g = a.MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r) {
            // Only what the trip holds.
            if (g.TextMatrix(r, col::Tipo) != "A" || g.TextMatrix(r, col::CantidadCpte).toDouble() == 0)
                continue;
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
    // A's annulment of transfer 2, the one that made trip 602 (its messages announced by the caller,
    // `EsperaAnulacionDeA`): the trip and its link are gone, the oils back in deposit 1.
    void AnulaElQueLoGenero() {
        DocumentoTransferencia& a = A();
        a.Estado.IdComprobanteActual = kTR2;
        a.CargarEncabezadoGrabado();
        a.Pendrix1_click("borrar");
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + kVJ602 + "'"), 0);
    }
    void EsperaAnulacionDeA() {
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                                 "KT - Aviso al Usuario");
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
    // B's window opened anew, trip 602 chosen in its list by keys and its oils typed `cantidad`.
    Frm_Mv_TransfDepxOC& EligeYTeclea(const QString& cantidad) {
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        EligeEnLaLista(f);
        if (HasFatalFailure()) return f;
        TecleaCelda(f.Documento().MSFlexGrid1, *f.txtEdit1, FilaDe("100"), col::Cantidad, cantidad);
        EXPECT_FALSE(f.Documento().Estado.HuboError);
        return f;
    }
    // B presses GRABAR (F5) from its grid.
    static void GrabaB(Frm_Mv_TransfDepxOC& f) {
        f.Documento().MSFlexGrid1.Vista()->setFocus();
        Pulsa(Qt::Key_F5);
    }
    // What workstation A does (`otra`, its messages announced by `esperaOtra`) before B presses
    // GRABAR (F5), or while B's save asks whether to save (where B's line, at the question, keeps
    // its `diferencias` on the trip); B's save is then refused with `rechazo`, before its checks or
    // inside its transaction.
    void RechazaTrasOtra(Frm_Mv_TransfDepxOC& f, bool alConfirmar, const std::function<void()>& otra,
                         const std::function<void()>& esperaOtra, bool diferencias, const QString& rechazo) {
        if (alConfirmar) {
            Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN").Haciendo(otra);
            esperaOtra();
            if (diferencias) Operador().EsperaMensaje(kDiferencias, operador::vbNo, "ATENCIÓN");
            Operador().EsperaMensaje(rechazo, operador::vbOK, "Aviso al operador");
        } else {
            esperaOtra();
            otra();
            Termina();
            Operador().EsperaMensaje(rechazo, operador::vbOK, "Aviso al operador...");
        }
        GrabaB(f);
        Termina();
        EXPECT_TRUE(f.Documento().Estado.HuboError);
    }
    // B's trip let go and loaded again: CANCELAR (F6), Yes, and trip 602 chosen again by keys.
    void CargaDeNuevo(Frm_Mv_TransfDepxOC& f) {
        Operador().EsperaMensaje("¿Realmente desea abandonar la carga de datos?", operador::vbYes,
                                 "Aviso al Operador");
        Pulsa(Qt::Key_F6);
        Termina();
        ASSERT_FALSE(f.Documento().ModoViaje());
        ASSERT_NO_FATAL_FAILURE(EligeEnLaLista(f));
    }
    // B's form as a trip found gone or finished leaves it: nothing of the trip held, its list read
    // again and no longer offering the trip.
    void SinElViaje(Frm_Mv_TransfDepxOC& f) {
        const DocumentoTransferencia& b = f.Documento();
        EXPECT_FALSE(b.ModoViaje());
        EXPECT_EQ(b.Ctl.SSTab1, 0);
        EXPECT_EQ(f.CmbLista->currentIndex(), 0);
        EXPECT_TRUE(f.CmbLista->isEnabled());
        EXPECT_EQ(f.CmbLista->findText(kItem602), -1);
        EXPECT_TRUE(Texto("IdDepositoOrigen").isEmpty());
        EXPECT_NE(Texto("NUMERO_REP"), "00000602");
        EXPECT_EQ(b.LvwOC.Filas(), 0);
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
    SinElViaje(f);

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
    EsperaAnulacionDeA();
    AnulaElQueLoGenero();
    Termina();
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
    SinElViaje(f);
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
        const QString cantidad = c.cuando == Cuando::AlPreguntarDiferencias ? "4" : "10";
        Frm_Mv_TransfDepxOC& f = EligeYTeclea(cantidad);
        ASSERT_FALSE(HasFatalFailure());
        DocumentoTransferencia& b = f.Documento();
        const long r = FilaDe("100");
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

// B chose trip 602 and typed its oils (all 10, or 4 keeping the other 6 on the trip); A annuls
// transfer 2, the one that made the trip, before B presses GRABAR (F5), or while B's save asks
// whether to save. B's save is refused with the trip's own message, before any line is looked at
// or inside the transaction: nothing is written, and B's form lets go of the trip, emptied for a
// new transfer, its trip list read again without it. The oils stay where the annulment put them
// back.
TEST_F(ViajeDeOtraEstacion, UnViajeQueOtraAnulaDespuesDeCargarloNoSeGraba) {
    const struct {
        const char* nombre;
        bool alConfirmar;
        QString cantidad;
    } casos[] = {{"antes de GRABAR", false, "10"}, {"mientras se confirma", true, "4"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Frm_Mv_TransfDepxOC& f = EligeYTeclea(c.cantidad);
        ASSERT_FALSE(HasFatalFailure());
        // The trip's line left 6 oils, at the question: they stay on the trip.
        ASSERT_NO_FATAL_FAILURE(RechazaTrasOtra(
            f, c.alConfirmar, [&] { AnulaElQueLoGenero(); }, [&] { EsperaAnulacionDeA(); }, c.alConfirmar,
            kAnulado + kNoSeGrabo));
        EXPECT_EQ(Aceites(), "1:10 3:0");
        EXPECT_EQ(Transferencias(), QStringList{kTR1});
        SinElViaje(f);
        GuardaCaptura(f, QStringLiteral("transferencia_viaje_anulado_despues_de_cargarlo_") +
                             (c.alConfirmar ? "al_confirmar" : "antes"));
    }
}

// B chose trip 602 (its 10 oils in the annex) and loaded its lines; A continues the trip into
// deposit 1 with 6 of them, keeping the other 4 on it, before B presses GRABAR (F5) or while B's
// save asks whether to save. Whatever B typed (0: all of it to the differences; the 10 its grid
// still proposes; the 4 the trip still holds), B's save is refused once, saying that another
// workstation moved goods of the trip and that it must be loaded again: nothing is written, B's
// line keeps what was typed. B cancels (F6) and chooses the trip again by keys: the line proposes
// the 4; B moves them, and the trip, holding nothing more, is finished, not left open with nothing
// for any window to move.
TEST_F(ViajeDeOtraEstacion, UnViajeQueOtraContinuoDespuesDeCargarloSeCargaDeNuevo) {
    const struct {
        const char* nombre;
        QString cantidad;
        bool alConfirmar;
    } casos[] = {{"0 antes de GRABAR", "0", false},
                 {"10 antes de GRABAR", "10", false},
                 {"4 mientras se confirma", "4", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Frm_Mv_TransfDepxOC& f = EligeYTeclea(c.cantidad);
        ASSERT_FALSE(HasFatalFailure());
        DocumentoTransferencia& b = f.Documento();
        const long r = FilaDe("100");

        // A: 6 of the 10, the other 4 kept on the trip.
        QString deA;
        const auto otra = [&] {
            deA = GrabaA("6");
            EXPECT_TRUE(Abierto());
            EXPECT_EQ(Aceites(), "1:6 3:4");
        };
        const auto esperaA = [&] {
            Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN");
            Operador().EsperaMensaje(kDiferencias, operador::vbNo, "ATENCIÓN");
            Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        };
        ASSERT_NO_FATAL_FAILURE(
            RechazaTrasOtra(f, c.alConfirmar, otra, esperaA, c.alConfirmar, kCambiado + kNoSeGrabo));
        EXPECT_EQ(Aceites(), "1:6 3:4");
        EXPECT_EQ(Transferencias(), (QStringList{kTR1, kTR2, deA + " " + kVJ602}));
        EXPECT_TRUE(Abierto());
        EXPECT_TRUE(b.ModoViaje());
        EXPECT_EQ(b.MSFlexGrid1.TextMatrix(r, col::Cantidad), c.cantidad);
        GuardaCaptura(f,
                      QStringLiteral("transferencia_viaje_cambiado_") + QString(c.nombre).replace(' ', '_'));

        // Loaded again: the 4 the trip holds, moved.
        ASSERT_NO_FATAL_FAILURE(CargaDeNuevo(f));
        EXPECT_EQ(b.MSFlexGrid1.TextMatrix(FilaDe("100"), col::CantidadCpte), "4");
        TecleaCelda(b.MSFlexGrid1, *f.txtEdit1, FilaDe("100"), col::Cantidad, "4");
        ASSERT_FALSE(b.Estado.HuboError);
        const QString deB = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN");
        Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        GrabaB(f);
        Termina();
        ASSERT_FALSE(b.Estado.HuboError);
        EXPECT_EQ(Aceites(), "1:10 3:0");
        EXPECT_FALSE(Abierto());
        EXPECT_EQ(Transferencias(), (QStringList{kTR1, kTR2, deA + " " + kVJ602, deB + " " + kVJ602}));
    }
}

// Two workstations continue two open trips at once: B (the window) trip 602 with its 10 oils, A trip
// 605 (another transfer's 6 oils of order 201 in the annex), each loaded before either saves. A
// saves first; B's save is not refused, as the trip B loaded did not change: it takes the next
// number (A took the one both were proposed) and says so. Both trips are finished, each one's oils
// in deposit 1.
TEST_F(ViajeDeOtraEstacion, DosEstacionesEnViajesDistintosGrabanAmbas) {
    const QString viaje605 = QStringLiteral("000100000605X");
    AgregaViaje(viaje605, "1", "000100000009X", kOC201, "100", 6);
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    DocumentoTransferencia& b = f.Documento();
    ASSERT_NO_FATAL_FAILURE(EligeEnLaLista(f));
    TecleaCelda(b.MSFlexGrid1, *f.txtEdit1, FilaDe("100"), col::Cantidad, "10");
    ASSERT_FALSE(b.Estado.HuboError);

    EsperaGrabacionDeA();
    GrabaA("6", QStringLiteral("VJ-000100000605X (1)"));
    Termina();
    const auto oc201 = [](const char* deposito) {
        return Cuenta(QStringLiteral("SELECT ISNULL(SUM(Cantidad), 0) FROM V_MV_STOCK WHERE "
                                     "IdComprobante_Origen = '%1' AND IdDeposito = '%2'")
                          .arg(kOC201, QString::fromLatin1(deposito).rightJustified(4)));
    };
    EXPECT_EQ(oc201("1"), 24 + 12 + 2);
    EXPECT_EQ(oc201("3"), 0);

    Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
    Operador().EsperaMensaje("El numero asignado a la transferencia es: 0001-00000004-X", operador::vbOK,
                             "Aviso al Operador");
    GrabaB(f);
    Termina();
    ASSERT_FALSE(b.Estado.HuboError);
    EXPECT_EQ(Aceites(), "1:10 3:0");
    EXPECT_FALSE(Abierto());
    EXPECT_TRUE(Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje605 +
                       "' AND FECHA_FINALIZACION IS NOT NULL") == 1);
    GuardaCaptura(f, "transferencia_dos_estaciones_en_viajes_distintos");
}

}  // namespace
