// One lot, two spellings: the lot the operator types in the lot dialog and the lots other programs
// write are one group whatever their letter case, in every reading, check, posting and annulment of
// the transfer, as the shared server's collation compares them. On the real window with real keys,
// order 206's beer (lots C1 and C2, boxes of 12 cans); the stock read back per order and deposit
// after every save, lots grouped without regard to case.
#include "ConsultasPrueba.h"
#include "TecleoCelda.h"
#include "TecleoLotes.h"
#include "TransferenciaPrueba.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "dialogs/frmDifStock.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <QPushButton>

#include <tuple>
#include <vector>

namespace {

using namespace prueba;
namespace col = GrillaDetalleTransferencia;

const QString kAviso = QStringLiteral("Aviso al operador...");
const QString kReporte = QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?");

class LoteEnOtraLetra : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        RegistraFrmCargaLotesySeries();
    }
    void TearDown() override {
        formularios::RegistraCargaLotesySeries(nullptr);
        TransferenciaPrueba::TearDown();
    }

    // Order 206's beer line (or `articulo`'s) alone, from `origen` into `destino` on a new trip, on
    // screen.
    void Nueva(Frm_Mv_TransfDepxOC& f, const QString& origen, const QString& destino,
               const QString& articulo = QStringLiteral("121")) {
        D().Inicializa();
        Lista(origen);
        D().C("IdDepositoDestino").Texto = destino;
        DatosDelViaje();
        ASSERT_GE(Fila(kOC206), 0);
        Marca(Fila(kOC206), true);
        D().Cambio();
        f.SSTab1->setCurrentIndex(1);
        ASSERT_EQ(D().Ctl.SSTab1, 1);
        SoloCerveza(f, articulo);
    }
    // The trip `viaje` continued into `destino`, on screen.
    void Continua(Frm_Mv_TransfDepxOC& f, const QString& viaje, const QString& destino) {
        D().Inicializa();
        int item = -1;
        for (int i = 0; i < D().Ctl.CmbLista.size(); ++i)
            if (D().Ctl.CmbLista[i].mid(3, 13) == viaje) item = i;
        ASSERT_GT(item, 0) << viaje.toStdString();
        D().CmbLista_Click(item);
        ASSERT_TRUE(D().ModoViaje());
        D().C("IdDepositoDestino").Texto = destino;
        D().Cambio();
        f.SSTab1->setCurrentIndex(1);
        ASSERT_EQ(D().Ctl.SSTab1, 1);
    }
    // Every article line but the beer's (or `articulo`'s) left empty.
    void SoloCerveza(Frm_Mv_TransfDepxOC& f, const QString& articulo = QStringLiteral("121")) {
        const controles::FlexGrid& g = D().MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col::Tipo) == "A" && g.TextMatrix(r, col::Codigo) != articulo &&
                !g.TextMatrix(r, col::Cantidad).isEmpty()) {
                TecleaCelda(D().MSFlexGrid1, *f.txtEdit1, r, col::Cantidad, QString());
                EXPECT_FALSE(Operador().Pendientes());
            }
    }
    // The beer's boxes (or `articulo`'s units) typed, and in the lot dialog every row's lot (or
    // serial), then F2.
    void Cajas(Frm_Mv_TransfDepxOC& f, const QString& cajas, const QStringList& lotes,
               const QString& articulo = QStringLiteral("121")) {
        EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [lotes](FrmCargaLotesySeries& v) {
            for (int k = 0; k < lotes.size(); ++k) TecleaLote(v, k + 1, 1, lotes[k]);
            QTest::keyClick(&v, Qt::Key_F2);
        });
        TecleaCelda(D().MSFlexGrid1, *f.txtEdit1, FilaDe(articulo), col::Cantidad, cajas);
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    // GRABAR, Yes, the order left with pendings when `pendientes`, no report: the number saved.
    QString Graba(Frm_Mv_TransfDepxOC& f, bool pendientes) {
        SCOPED_TRACE(pendientes ? "con pendientes" : "sin pendientes");
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        if (pendientes)
            Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                                operador::vbNo, "ATENCIÓN");
        Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        f.Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        return tr;
    }
    // GRABAR of a continued trip, Yes, what it leaves sent to the differences deposit the dialog
    // proposes (2), no report: the number saved.
    QString GrabaConDiferencias(Frm_Mv_TransfDepxOC& f) {
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 operador::vbYes, "ATENCIÓN");
        EnVentana<frmDifStock>(Operador(), "frmDifStock", [](frmDifStock& d) {
            EXPECT_EQ(d.TxtFields(0).Text().trimmed(), "2");
            d.cmdAceptar->click();
        });
        Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        f.Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        return tr;
    }
    static QString ViajeDe(const QString& tr) {
        const auto f = LeeFilas(
            "SELECT IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = '  TR' AND "
            "IDCOMPROBANTE = '" +
            tr + "'");
        return f.empty() ? QString() : f[0][0].ToText();
    }
    // The rows `sql` reads, each its columns joined by "|", those from `cifras` on read as numbers;
    // with `sinCeros`, a row whose numbers are all 0 is left out.
    static QStringList Renglones(const QString& sql, int cifras, bool sinCeros) {
        QStringList l;
        for (const auto& f : LeeFilas(sql)) {
            QStringList r;
            bool ceros = true;
            for (size_t k = 0; k < f.size(); ++k) {
                const bool cifra = static_cast<int>(k) >= cifras;
                if (cifra) ceros = ceros && f[k].ToDouble() == 0;
                r << (cifra ? QString::number(f[k].ToDouble()) : f[k].ToText());
            }
            if (!(sinCeros && ceros)) l << r.join(u'|');
        }
        return l;
    }
    static QString DeLaCerveza() {
        return "IdArticulo = '" + QString("121").rightJustified(25) + "' AND IdComprobante_Origen = '" +
               kOC206 + "'";
    }
    // What each deposit holds of order 206's beer, lot by lot whatever its case, in boxes and cans
    // ("deposit|LOT|boxes|cans"; groups at 0 left out).
    static QStringList Cerveza() {
        return Renglones(
            "SELECT LTRIM(IdDeposito), UPPER(LTRIM(RTRIM(ISNULL(NroLote, '')))), SUM(Cantidad), "
            "SUM(CantidadUD) FROM V_MV_STOCK WHERE Anulado = 0 AND " +
                DeLaCerveza() +
                " GROUP BY LTRIM(IdDeposito), UPPER(LTRIM(RTRIM(ISNULL(NroLote, '')))) ORDER BY 1, 2",
            2, true);
    }
    // How a transfer's rows name the lot, deposit by deposit ("deposit|lot|boxes"); or write it
    // (`escritas`: "deposit|LOT|leading blanks|boxes|cans").
    static QStringList Filas(const QString& tr, bool escritas = false) {
        return Renglones("SELECT LTRIM(IdDeposito), " +
                             QString(escritas ? "UPPER(LTRIM(NroLote)), LEN(NroLote) - LEN(LTRIM(NroLote)), "
                                                "Cantidad, CantidadUD"
                                              : "LTRIM(NroLote), Cantidad") +
                             " FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr +
                             "' AND IdArticulo = '" + QString("121").rightJustified(25) + "' ORDER BY Id",
                         escritas ? 3 : 2, false);
    }
    // Every balance view agrees: no group below zero.
    static int SaldosNegativos() {
        return Cuenta("SELECT COUNT(*) FROM STK_SERIES_Y_LOTES WHERE CANTIDAD < 0") +
               Cuenta("SELECT COUNT(*) FROM STK_ARTICULOS_DEPOSITOS_OC WHERE CANTIDAD < 0 OR CANTIDADUD < 0");
    }
    // What each deposit holds of order 206's beer as the database's own balances keep it: the lot as
    // written, with the count of its leading blanks ("deposit|LOT|blanks|boxes|cans"; groups at 0
    // left out).
    static QStringList CervezaEscrita() {
        return Renglones(
            "SELECT LTRIM(IdDeposito), UPPER(LTRIM(RTRIM(MIN(NroLote)))), MIN(LEN(NroLote) - "
            "LEN(LTRIM(NroLote))), SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE Anulado = 0 "
            "AND " +
                DeLaCerveza() + " GROUP BY IdDeposito, NroLote ORDER BY 1, 2, 3",
            3, true);
    }
    // Another program's voucher that writes `cajas` boxes of order 206's beer lot C1 held in
    // `deposito` again without the blanks that right-align it: out as the program writes it, in
    // plain (`plano`, in whatever letter case).
    static void Reescribe(const QString& numero, const QString& deposito, int cajas,
                          const QString& plano = QStringLiteral("C1")) {
        const auto fila = [&](int secuencia, const QString& lote, int signo) {
            return QStringLiteral(
                       "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                       "IdDeposito, IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, "
                       "IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', "
                       "'%1', 1, %2, '07/12/2026', '%3', '                      121', 'CERVEZA LATA 473', "
                       "'%4', "
                       "'  CJ', %5, %6, '  UN', '2001', '  OC', '000100000206X')")
                .arg(numero)
                .arg(secuencia)
                .arg(deposito.rightJustified(4), lote)
                .arg(signo * cajas)
                .arg(signo * cajas * 12);
        };
        Ejecuta(QStringList{fila(1, QString("C1").rightJustified(25), -1), fila(2, plano, 1)});
    }
    // Its number typed, BORRAR, Sí, and the answer `mensaje`.
    void Anula(const QString& tr, const QString& mensaje) {
        D().Inicializa();
        TecleaGrabada(tr);
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensaje(mensaje, operador::vbOK, "KT - Aviso al Usuario");
        F().Pendrix1_click("borrar");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    // ---- lots kept as they came in a note's marked list (the character 255 after the lot, or
    // between a lot and its serial)

    static QString Marcado(const QString& texto) { return texto + QChar(0xFF); }
    // A row another program wrote of order 206's `articulo`, in UN: lot and serial as given (a null
    // text: NULL), its units.
    struct FilaAjena {
        QString lote;
        QString serie;
        int unidades = 0;
    };
    static void Ajenas(const QString& numero, const QString& deposito, const QString& articulo,
                       const std::vector<FilaAjena>& filas) {
        QStringList s;
        int secuencia = 0;
        const auto texto = [](const QString& t) {
            return t.isNull() ? QStringLiteral("NULL") : "'" + QString(t).replace("'", "''") + "'";
        };
        for (const FilaAjena& a : filas)
            s << QStringLiteral(
                     "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                     "IdDeposito, "
                     "IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, "
                     "IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', '%1', "
                     "1, %2, '07/12/2026', '%3', '%4', 'OTRO PROGRAMA', %5, %6, '  UN', %7, %7, '  UN', "
                     "'2001', '  OC', '%8')")
                     .arg(numero)
                     .arg(++secuencia)
                     .arg(deposito.rightJustified(4), articulo.rightJustified(25), texto(a.lote),
                          texto(a.serie))
                     .arg(a.unidades)
                     .arg(kOC206);
        Ejecuta(s);
    }
    // What each deposit holds of order 206's `articulo`, as the program reads a stored lot: the
    // mark dropped, a lot joined to its serial by it read as lot and serial; letter case aside
    // ("deposit|LOT|SERIAL|units"; groups at 0 left out). An article without serials has none,
    // whatever follows the mark or stands in the serial column.
    static QStringList Leidas(const QString& articulo) {
        const bool series =
            Cuenta("SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE USASERIE = 1 AND IDARTICULO = '" +
                   articulo.rightJustified(25) + "'") > 0;
        const QString m = "'" + Marcado(QString()) + "'";
        const QString enLote = "CHARINDEX(" + m + ", NroLote)";
        const QString serieDelLote = "REPLACE(SUBSTRING(NroLote, " + enLote + " + 1, 25), " + m + ", '')";
        const QString lote = "UPPER(LTRIM(RTRIM(CASE WHEN " + enLote + " > 0 THEN LEFT(NroLote, " + enLote +
                             " - 1) ELSE ISNULL(NroLote, '') END)))";
        const QString serie = !series ? QStringLiteral("''")
                                      : "UPPER(LTRIM(RTRIM(CASE WHEN " + enLote + " > 0 AND LTRIM(RTRIM(" +
                                            serieDelLote + ")) <> '' THEN " + serieDelLote +
                                            " ELSE ISNULL(NroSerie, '') END)))";
        return Renglones("SELECT LTRIM(IdDeposito), " + lote + ", " + serie +
                             ", SUM(Cantidad) FROM V_MV_STOCK WHERE Anulado = 0 AND IdArticulo = '" +
                             articulo.rightJustified(25) + "' AND IdComprobante_Origen = '" + kOC206 +
                             "' GROUP BY LTRIM(IdDeposito), " + lote + (series ? ", " + serie : QString()) +
                             " ORDER BY 1, 2, 3",
                         3, true);
    }
    // A lot or serial as written: its leading blanks, the text with the mark shown as "^" ("N":
    // NULL).
    static QString ComoEsta(const ado::Variant& v) {
        if (v.IsNull()) return QStringLiteral("N");
        const QString t = v.ToText();
        qsizetype n = 0;
        while (n < t.size() && t[n] == u' ') ++n;
        return QString::number(n) + u':' + t.trimmed().replace(QChar(0xFF), u'^');
    }
    // The same as the database's own balances keep it: each way of writing lot and serial apart
    // ("deposit|lot|serial|units", each as written; groups at 0 left out), sorted.
    static QStringList Escritas(const QString& articulo) {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT LTRIM(IdDeposito), MIN(NroLote), MIN(NroSerie), SUM(Cantidad) "
                      "FROM V_MV_STOCK WHERE Anulado = 0 AND IdArticulo = '" +
                      articulo.rightJustified(25) + "' AND IdComprobante_Origen = '" + kOC206 +
                      "' GROUP BY IdDeposito, NroLote, NroSerie HAVING SUM(Cantidad) <> 0"))
            l << QStringList{f[0].ToText(), ComoEsta(f[1]), ComoEsta(f[2]), QString::number(f[3].ToDouble())}
                     .join(u'|');
        l.sort();
        return l;
    }
    // A transfer's rows of `articulo` as written ("deposit|lot|serial|units"), in the order
    // written.
    static QStringList FilasEscritas(const QString& tr, const QString& articulo) {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT LTRIM(IdDeposito), NroLote, NroSerie, Cantidad FROM V_MV_STOCK "
                      "WHERE TC = '  TR' AND IdComprobante = '" +
                      tr + "' AND IdArticulo = '" + articulo.rightJustified(25) + "' ORDER BY Id"))
            l << QStringList{f[0].ToText(), ComoEsta(f[1]), ComoEsta(f[2]), QString::number(f[3].ToDouble())}
                     .join(u'|');
        return l;
    }

    Frm_Mv_TransfDepxOC& F() { return *ventana; }
    static inline const QString kAnulado = QStringLiteral("El comprobante fue anulado correctamente");
};

// Trip T0 takes C1 x2 from deposit 1 to 2; V continues it from 2 to 3; then the boxes leave the
// annex spelled "c1": W, a new trip back to 2 with the lot typed "c1" (its rows name the lot as the
// annex holds it), or another program's row. V can no longer be annulled: its goods left where it
// put them. W, the newest, still can.
TEST_F(LoteEnOtraLetra, UnaAnulacionNoDejaBajoCeroElLoteEnOtraLetra) {
    for (const bool ajeno : {false, true}) {
        SCOPED_TRACE(ajeno ? "otro programa" : "W");
        TearDown();
        SetUp();
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Nueva(f, "1", "2");
        Cajas(f, "2", {"C1", "C1"});
        const QString t0 = Graba(f, true);
        const QString viaje = ViajeDe(t0);
        ASSERT_FALSE(viaje.isEmpty());
        EXPECT_EQ(Cerveza(), (QStringList{"1|C2|1|12", "2|C1|2|24"}));

        Continua(f, viaje, "3");
        Cajas(f, "2", {"C1", "C1"});
        GuardaCaptura(f, "transferencia_lote_otra_letra_continua");
        const QString v = Graba(f, false);
        EXPECT_EQ(Cerveza(), (QStringList{"1|C2|1|12", "3|C1|2|24"}));

        QString w;
        if (ajeno) {
            Ejecuta(QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                "IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                "CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', '000100000778A', 1, 1, "
                "'10/12/2026', '   3', '                      121', 'CERVEZA LATA 473', "
                "'                       c1', '  CJ', -2, -24, '  UN', '2001', '  OC', '000100000206X')"));
            EXPECT_EQ(Cerveza(), (QStringList{"1|C2|1|12"}));
        } else {
            Nueva(f, "3", "2");
            Cajas(f, "2", {"c1", "c1"});
            w = Graba(f, false);
            EXPECT_EQ(Cerveza(), (QStringList{"1|C2|1|12", "2|C1|2|24"}));
            // Out of the annex and into deposit 2 as the annex holds the lot.
            EXPECT_EQ(Filas(w), (QStringList{"3|C1|-2", "2|C1|2"}));
        }
        EXPECT_EQ(SaldosNegativos(), 0);
        const QStringList antes = Cerveza();

        // V typed back, BORRAR, Sí: refused, nothing written.
        D().Inicializa();
        TecleaGrabada(v);
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensajeQueContiene(
            "El comprobante no se puede anular: lo que trajo ya salió de donde lo dejó.\r\nAnulado, el "
            "depósito 3 quedaría con -2 CJ y -24 UN del artículo 121 - CERVEZA LATA 473 del lote ",
            operador::vbOK, "KT - Aviso al Usuario");
        f.Pendrix1_click("borrar");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        GuardaCaptura(f, "transferencia_lote_otra_letra_no_anula");
        EXPECT_EQ(Cerveza(), antes);
        EXPECT_EQ(SaldosNegativos(), 0);
        if (ajeno) continue;

        // W, the newest, is annulled: the lot is back in the annex, one group.
        D().Inicializa();
        TecleaGrabada(w);
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                                 "KT - Aviso al Usuario");
        f.Pendrix1_click("borrar");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(Cerveza(), (QStringList{"1|C2|1|12", "3|C1|2|24"}));
        EXPECT_EQ(SaldosNegativos(), 0);
    }
}

// Deposit 1 holds C1 2/24 as received and 1/12 that another program wrote as "c1": the line takes
// the 3 boxes of the order, and the save's own re-read counts them as the checks did. Typed in the
// held case or in the other.
TEST_F(LoteEnOtraLetra, LoQueOtroProgramaEscribioEnOtraLetraSeTransfiereEntero) {
    for (const char* tecleado : {"C1", "c1"}) {
        SCOPED_TRACE(tecleado);
        TearDown();
        SetUp();
        Ejecuta(QStringLiteral(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
            "CuentaProveedor, "
            "Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', '000100000777A', 1, 1, '07/12/2026', '   1', "
            "'                      121', 'CERVEZA LATA 473', '                       c1', '  CJ', 1, 12, "
            "'  UN', '2001', '  OC', '000100000206X')"));
        EXPECT_EQ(Cerveza(), (QStringList{"1|C1|3|36", "1|C2|1|12"}));
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Nueva(f, "1", "3");
        EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("121"), col::CantidadCpte), "4");
        const QString t = QString::fromLatin1(tecleado);
        Cajas(f, "3", {t, t, t});
        const QString tr = Graba(f, true);
        GuardaCaptura(f, QStringLiteral("transferencia_lote_otra_letra_ajeno_") + t);
        EXPECT_EQ(Cerveza(), (QStringList{"1|C2|1|12", "3|C1|3|36"}));
        EXPECT_EQ(
            Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr + "'"), 2);
        EXPECT_EQ(SaldosNegativos(), 0);
    }
}

// ---- one lot written two ways: the database's own balances keep apart a lot another program
// wrote without the blanks that right-align it; the program reads it as one.

// Deposit 1 holds 1 box of C1 as the program writes it and 1 that another program wrote again
// plain, and no C2 (another program took it): the beer line proposes the 2 boxes of C1, and saved
// so, each way of writing gives what it holds, and they arrive in the annex as the program writes
// them. No group of the database's balances goes below zero; annulled, both ways are back.
TEST_F(LoteEnOtraLetra, UnLoteEscritoDeDosManerasSaleDeCadaUnaLoQueTiene) {
    // Written plain as it is held, or in another letter case too.
    for (const char* plano : {"C1", "c1"}) {
        SCOPED_TRACE(plano);
        TearDown();
        SetUp();
        Reescribe(QStringLiteral("000100000781X"), QStringLiteral("1"), 1, QString::fromLatin1(plano));
        Ejecuta(QStringLiteral(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
            "CuentaProveedor, "
            "Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', '000100000781X', 1, 3, '07/12/2026', '   1', "
            "'                      121', 'CERVEZA LATA 473', '                       C2', '  CJ', -1, -12, "
            "'  UN', '2001', '  OC', '000100000206X')"));
        EXPECT_EQ(Cerveza(), (QStringList{"1|C1|2|24"}));
        EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C1|0|1|12", "1|C1|23|1|12"}));
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Nueva(f, "1", "3");
        EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("121"), col::CantidadCpte), "2");
        Cajas(f, "2", {"C1", "C1"});
        const QString tr = Graba(f, true);
        GuardaCaptura(f, QStringLiteral("transferencia_lote_escrito_de_dos_maneras_") + plano);
        EXPECT_EQ(Cerveza(), (QStringList{"3|C1|2|24"}));
        EXPECT_EQ(CervezaEscrita(), (QStringList{"3|C1|23|2|24"}));
        EXPECT_EQ(Filas(tr, true), (QStringList{"1|C1|23|-1|-12", "1|C1|0|-1|-12", "3|C1|23|2|24"}));
        EXPECT_EQ(SaldosNegativos(), 0);

        Anula(tr, kAnulado);
        EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C1|0|1|12", "1|C1|23|1|12"}));
        EXPECT_EQ(SaldosNegativos(), 0);
    }
}

// Another program writes one of deposit 1's boxes of C1 again plain, at another bundle: 7 cans. The
// lot's 2 boxes hold 19 cans; taken whole, each way gives its own (12 and 7), not half of 19 each,
// which would leave the plain way below zero in the database's balances.
TEST_F(LoteEnOtraLetra, UnLoteEscritoDeDosManerasAOtroBultoSaleDeCadaUnaLoQueTiene) {
    Ejecuta(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
        "IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
        "Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', '000100000783X', 1, 1, '07/12/2026', '   1', "
        "'                      121', 'CERVEZA LATA 473', '                       C1', '  CJ', -1, -12, "
        "'  UN', '2001', '  OC', '000100000206X'), ('  AJ', '000100000783X', 1, 2, '07/12/2026', '   1', "
        "'                      121', 'CERVEZA LATA 473', 'C1', '  CJ', 1, 7, '  UN', '2001', '  OC', "
        "'000100000206X')"));
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C1|0|1|7", "1|C1|23|1|12", "1|C2|23|1|12"}));
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Nueva(f, "1", "3");
    Cajas(f, "2", {"C1", "C1"});
    const QString tr = Graba(f, true);
    // A row of each way's own, as lots at two bundles move.
    EXPECT_EQ(Filas(tr, true),
              (QStringList{"1|C1|23|-1|-12", "1|C1|0|-1|-7", "3|C1|23|1|12", "3|C1|23|1|7"}));
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C2|23|1|12", "3|C1|23|2|19"}));
    EXPECT_EQ(SaldosNegativos(), 0);

    Anula(tr, kAnulado);
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C1|0|1|7", "1|C1|23|1|12", "1|C2|23|1|12"}));
    EXPECT_EQ(SaldosNegativos(), 0);
}

// Another program's rows leave one way of writing C1 holding what the other's boxes stand for: its
// cans without boxes (the program's way at 0 boxes and 12 cans beside 2 plain boxes and 12 cans), or
// boxes whose cans it took beyond them (1 plain box and -6 cans beside the program's 2 boxes and 24
// cans). Deposit 1 holds no C2. The lot taken whole, each way gives what it holds and no way goes
// lower than it stood in the database's balances: the cans without boxes go too, the boxes with
// negative cans go without any. Annulled, every way is back.
TEST_F(LoteEnOtraLetra, UnLoteEscritoDeDosManerasSinCajasOSinLatasSaleDeCadaUnaLoQueTiene) {
    struct Caso {
        const char* nombre;
        // Another program's rows of lot C1 in deposit 1: lot as written, boxes, cans.
        std::vector<std::tuple<QString, int, double>> filas;
        QStringList antes;    // deposit 1's C1 as the database's balances keep it
        QString cajas;        // the line as proposed: its boxes
        QStringList despues;  // every deposit's beer so
        int deC1 = 0;         // of them C1's, the rest without a lot (all C1 when 0)
    };
    const QString relleno = QString("C1").rightJustified(25);
    const Caso casos[] = {
        {"latas sin cajas",
         {{relleno, -2, -12}, {"C1", 2, 12}},
         {"1|C1|0|2|12", "1|C1|23|0|12"},
         "2",
         {"3|C1|23|2|24"}},
        {"cajas con latas bajo cero",
         {{"C1", 1, 12}, {"C1", 0, -18}},
         {"1|C1|0|1|-6", "1|C1|23|2|24"},
         "3",
         {"1|C1|0|0|-6", "1|C1|23|0|6", "3|C1|23|3|18"}},
        // Both ways' cans add up to what C1's 2 boxes hold, and a box without a lot whose cans
        // another program took below zero holds none: each gives what it holds, not a box's share
        // of 3 boxes at the order's 12 cans.
        {"y una caja sin lote bajo cero",
         {{relleno, -1, -14.5625}, {"C1", 1, -1.75}, {QString(), 1, -3}},
         {"1|||1|-3", "1|C1|0|1|-1.75", "1|C1|23|1|9.4375"},
         "3",
         {"1|||0|-3", "1|C1|0|0|-1.75", "1|C1|23|0|1.75", "3|||1|0", "3|C1|23|2|7.6875"},
         2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        QStringList filas;
        int secuencia = 0;
        // C2 taken by another program, so that the line is C1 alone.
        std::vector<std::tuple<QString, int, double>> todas = c.filas;
        todas.emplace_back(QString("C2").rightJustified(25), -1, -12);
        for (const auto& [lote, cajas, latas] : todas)
            filas << QStringLiteral(
                         "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                         "IdDeposito, IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, "
                         "IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', "
                         "'000100000785X', 1, %1, '07/12/2026', '   1', '                      121', "
                         "'CERVEZA LATA 473', %2, '  CJ', %3, %4, '  UN', '2001', '  OC', '000100000206X')")
                         .arg(++secuencia)
                         .arg(lote.isNull() ? QStringLiteral("NULL") : "'" + lote + "'")
                         .arg(cajas)
                         .arg(latas);
        Ejecuta(filas);
        ASSERT_EQ(CervezaEscrita(), c.antes);
        const int negativos = SaldosNegativos();
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Nueva(f, "1", "3");
        EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("121"), col::CantidadCpte), c.cajas);
        QStringList lotes;
        // A box without a lot typed as the dialog shows one.
        for (int k = 0; k < c.cajas.toInt(); ++k)
            lotes << (c.deC1 > 0 && k >= c.deC1 ? QStringLiteral("-") : QStringLiteral("C1"));
        Cajas(f, c.cajas, lotes);
        const QString tr = Graba(f, true);
        GuardaCaptura(f,
                      QStringLiteral("transferencia_lote_escrito_sin_cajas_o_sin_latas_%1").arg(&c - casos));
        EXPECT_EQ(CervezaEscrita(), c.despues) << Filas(tr, true).join(", ").toStdString();
        EXPECT_EQ(SaldosNegativos(), negativos);

        Anula(tr, kAnulado);
        EXPECT_EQ(CervezaEscrita(), c.antes);
        EXPECT_EQ(SaldosNegativos(), negativos);
    }
}

// While the save's question is open another program writes deposit 1's 2 boxes of C1 again plain.
// The save found the lot written only as the program writes it: taking it so would leave that way
// at -2 boxes in the database's balances and the plain one untouched. It is refused as moved
// meanwhile, nothing written; GRABAR again reads how the lot is written now and takes it so.
TEST_F(LoteEnOtraLetra, UnLoteEscritoDeNuevoMientrasSePreguntaNoQuedaBajoCero) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Nueva(f, "1", "3");
    Cajas(f, "2", {"C1", "C1"});
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                        operador::vbNo, "ATENCIÓN");
    Operador().Haciendo([&] { Reescribe(QStringLiteral("000100000784X"), QStringLiteral("1"), 2); });
    Operador().EsperaMensajeQueContiene("otra estación de trabajo", operador::vbOK);
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C1|0|2|24", "1|C2|23|1|12"}));
    EXPECT_EQ(SaldosNegativos(), 0);

    const QString tr = Graba(f, true);
    EXPECT_EQ(Filas(tr, true), (QStringList{"1|C1|0|-2|-24", "3|C1|23|2|24"}));
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C2|23|1|12", "3|C1|23|2|24"}));
    EXPECT_EQ(SaldosNegativos(), 0);
}

// The annex holds 2 boxes of C1 that another program wrote plain. Trip T0 takes deposit 1's 2 to
// deposit 2, and T1 continues it into the annex (as the program writes them); T2, a new trip, takes
// 2 from the annex to deposit 2, the program's own way first: T1's. T1 cannot be annulled while T2
// stands: read as the program reads the lot the annex would keep its 2, but the database's balances
// would show the program's C1 at -2 there. T2 annulled first, both go, and every way of writing is
// back where it was.
TEST_F(LoteEnOtraLetra, UnaAnulacionNoDejaBajoCeroElLoteComoLoEscribeLaBase) {
    Ejecuta(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, "
        "Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
        "IdComprobante_Origen) VALUES ('  RC', '000100000782R', 1, 1, '07/12/2026', '   3', "
        "'                      121', 'CERVEZA LATA 473', 'C1', '  CJ', 2, 24, '  UN', '2001', '  OC', "
        "'000100000206X')"));
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Nueva(f, "1", "2");
    Cajas(f, "2", {"C1", "C1"});
    const QString viaje = ViajeDe(Graba(f, true));
    ASSERT_FALSE(viaje.isEmpty());
    Continua(f, viaje, "3");
    Cajas(f, "2", {"C1", "C1"});
    const QString t1 = Graba(f, false);
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C2|23|1|12", "3|C1|0|2|24", "3|C1|23|2|24"}));
    Nueva(f, "3", "2");
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("121"), col::CantidadCpte), "4");
    Cajas(f, "2", {"C1", "C1"});
    const QString t2 = Graba(f, true);
    EXPECT_EQ(Filas(t2, true), (QStringList{"3|C1|23|-2|-24", "2|C1|23|2|24"}));
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C2|23|1|12", "2|C1|23|2|24", "3|C1|0|2|24"}));

    Anula(
        t1,
        "El comprobante no se puede anular: lo que trajo ya salió de donde lo dejó.\r\nAnulado, el depósito "
        "3 quedaría con -2 CJ y -24 UN del artículo 121 - CERVEZA LATA 473 del lote C1 de la Orden de "
        "Compra " +
            kOC206 + ".");
    GuardaCaptura(f, "transferencia_lote_escrito_no_anula");
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C2|23|1|12", "2|C1|23|2|24", "3|C1|0|2|24"}));
    EXPECT_EQ(SaldosNegativos(), 0);

    Anula(t2, kAnulado);
    Anula(t1, kAnulado);
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C2|23|1|12", "2|C1|23|2|24", "3|C1|0|2|24"}));
    EXPECT_EQ(SaldosNegativos(), 0);
}

// Trip T0 takes deposit 1's 2 boxes of C1 to the annex, where another program writes one of them
// again plain. The trip continued into deposit 1 with 1 box takes the program's own; the other goes
// to the differences deposit (2) as the annex writes it, and arrives as the program writes it: the
// annex keeps nothing of the lot, either way, and the trip is finished.
TEST_F(LoteEnOtraLetra, LasDiferenciasDeUnViajeSalenComoElDepositoLasEscribe) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Nueva(f, "1", "3");
    Cajas(f, "2", {"C1", "C1"});
    const QString viaje = ViajeDe(Graba(f, true));
    ASSERT_FALSE(viaje.isEmpty());
    Reescribe(QStringLiteral("000100000783X"), QStringLiteral("3"), 1);
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C2|23|1|12", "3|C1|0|1|12", "3|C1|23|1|12"}));

    Continua(f, viaje, "1");
    Cajas(f, "1", {"C1"});
    const QString v = GrabaConDiferencias(f);
    ASSERT_FALSE(D().Estado.HuboError);
    GuardaCaptura(f, "transferencia_lote_escrito_diferencias");
    EXPECT_EQ(Filas(v, true),
              (QStringList{"3|C1|23|-1|-12", "1|C1|23|1|12", "3|C1|0|-1|-12", "2|C1|23|1|12"}));
    EXPECT_EQ(CervezaEscrita(), (QStringList{"1|C1|23|1|12", "1|C2|23|1|12", "2|C1|23|1|12"}));
    EXPECT_EQ(Cerveza(), (QStringList{"1|C1|1|12", "1|C2|1|12", "2|C1|1|12"}));
    EXPECT_EQ(SaldosNegativos(), 0);
    EXPECT_FALSE(
        LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
            .IsNull());
}

// ---- a lot kept as it came in a note's marked list: the program reads it as the posting reads a
// list's entry, the database's own balances keep it apart from the program's spelling.

// Another program keeps deposit 1's 3 bottles of order 206's wine lot L2501 as they came in a note's
// marked list: "L2501" and the mark, plain or right-aligned; or 1 of them so beside 2 as the program
// writes the lot. The lot dialog's L2501 takes the 3: each spelling gives what it holds, and the lot
// arrives in the annex as the program writes it; no balance below zero. Annulled, each spelling
// holds again what it held.
TEST_F(LoteEnOtraLetra, UnLoteMarcadoSaleDeCadaManeraLoQueTiene) {
    const QString l2501 = QString("L2501").rightJustified(25);
    struct Caso {
        const char* nombre;
        std::vector<FilaAjena> filas;  // another program's rows in deposit 1
        QStringList antes;             // deposit 1's wine as the database's balances keep it
        QStringList salen;             // the transfer's rows, as written
    };
    const Caso casos[] = {
        {"marcado",
         {{l2501, {}, -3}, {Marcado("L2501"), {}, 3}},
         {"1|0:L2501^|N|3", "1|20:L2503|N|3"},
         {"1|0:L2501^|N|-3", "3|20:L2501|N|3"}},
        {"marcado y alineado",
         {{l2501, {}, -3}, {Marcado("L2501").rightJustified(25), {}, 3}},
         {"1|19:L2501^|N|3", "1|20:L2503|N|3"},
         {"1|19:L2501^|N|-3", "3|20:L2501|N|3"}},
        {"de dos maneras",
         {{l2501, {}, -1}, {Marcado("L2501"), {}, 1}},
         {"1|0:L2501^|N|1", "1|20:L2501|N|2", "1|20:L2503|N|3"},
         {"1|20:L2501|N|-2", "1|0:L2501^|N|-1", "3|20:L2501|N|3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ajenas(QStringLiteral("000100000790X"), QStringLiteral("1"), QStringLiteral("101"), c.filas);
        ASSERT_EQ(Escritas("101"), c.antes);
        EXPECT_EQ(Leidas("101"), (QStringList{"1|L2501||3", "1|L2503||3"}));
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Nueva(f, "1", "3", "101");
        EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("101"), col::CantidadCpte), "6");
        Cajas(f, "3", {"L2501", "L2501", "L2501"}, "101");
        const QString tr = Graba(f, true);
        GuardaCaptura(f, QStringLiteral("transferencia_lote_marcado_%1").arg(&c - casos));
        EXPECT_EQ(FilasEscritas(tr, "101"), c.salen);
        EXPECT_EQ(Leidas("101"), (QStringList{"1|L2503||3", "3|L2501||3"}));
        EXPECT_EQ(SaldosNegativos(), 0);

        Anula(tr, kAnulado);
        EXPECT_EQ(Escritas("101"), c.antes);
        EXPECT_EQ(SaldosNegativos(), 0);
    }
}

// Another program keeps deposit 1's television TV-0004 of order 206 as a transfer's posting reads
// it, its serial joined by the mark to its lot (none, or L9) in the lot column, and no serial
// column. Read as lot and serial, the serial dialog's TV-0004 takes it, out as it is written, into
// the annex as the program writes a serial; no balance below zero. Annulled, it is back as written.
TEST_F(LoteEnOtraLetra, UnaSerieUnidaASuLoteSaleComoEstaEscrita) {
    const QString tv4 = QString("TV-0004").rightJustified(25);
    struct Caso {
        const char* nombre;
        QString lote;         // the lot column as another program keeps it
        QStringList leidas;   // deposit 1's televisions as the program reads them
        QStringList salen;    // the transfer's rows, as written
        QStringList despues;  // every deposit's televisions so
    };
    const Caso casos[] = {
        {"sin lote",
         Marcado(QString()) + "TV-0004",
         {"1||TV-0003|1", "1||TV-0004|1"},
         {"1|0:^TV-0004|N|-1", "3|N|18:TV-0004|1"},
         {"1||TV-0003|1", "3||TV-0004|1"}},
        {"con su lote",
         Marcado("L9") + "TV-0004",
         {"1||TV-0003|1", "1|L9|TV-0004|1"},
         {"1|0:L9^TV-0004|N|-1", "3|23:L9|18:TV-0004|1"},
         {"1||TV-0003|1", "3|L9|TV-0004|1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ajenas(QStringLiteral("000100000791X"), QStringLiteral("1"), QStringLiteral("102"),
               {{QString(), tv4, -1}, {c.lote, QString(), 1}});
        ASSERT_EQ(Leidas("102"), c.leidas);
        const QStringList antes = Escritas("102");
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Nueva(f, "1", "3", "102");
        EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("102"), col::CantidadCpte), "2");
        Cajas(f, "1", {"TV-0004"}, "102");
        const QString tr = Graba(f, true);
        GuardaCaptura(f, QStringLiteral("transferencia_serie_unida_a_su_lote_%1").arg(&c - casos));
        EXPECT_EQ(FilasEscritas(tr, "102"), c.salen);
        EXPECT_EQ(Leidas("102"), c.despues);
        EXPECT_EQ(SaldosNegativos(), 0);

        Anula(tr, kAnulado);
        EXPECT_EQ(Escritas("102"), antes);
        EXPECT_EQ(SaldosNegativos(), 0);
    }
}

// Trip T0 takes deposit 1's 3 bottles of L2501 to the annex, where another program keeps them again
// with the mark. The trip still holds them: continued into deposit 1 with 2, the third goes to the
// differences deposit (2), each out of the annex as it is written there, in as the program writes
// it. The annex keeps nothing, read either way, and the trip is finished.
TEST_F(LoteEnOtraLetra, UnViajeContinuadoLlevaElLoteMarcado) {
    const QString l2501 = QString("L2501").rightJustified(25);
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Nueva(f, "1", "3", "101");
    Cajas(f, "3", {"L2501", "L2501", "L2501"}, "101");
    const QString viaje = ViajeDe(Graba(f, true));
    ASSERT_FALSE(viaje.isEmpty());
    Ajenas(QStringLiteral("000100000792X"), QStringLiteral("3"), QStringLiteral("101"),
           {{l2501, {}, -3}, {Marcado("L2501"), {}, 3}});
    EXPECT_EQ(Escritas("101"), (QStringList{"1|20:L2503|N|3", "3|0:L2501^|N|3"}));

    Continua(f, viaje, "1");
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("101"), col::CantidadCpte), "3");
    Cajas(f, "2", {"L2501", "L2501"}, "101");
    const QString v = GrabaConDiferencias(f);
    ASSERT_FALSE(D().Estado.HuboError);
    GuardaCaptura(f, "transferencia_lote_marcado_viaje_continuado");
    EXPECT_EQ(FilasEscritas(v, "101"),
              (QStringList{"3|0:L2501^|N|-2", "1|20:L2501|N|2", "3|0:L2501^|N|-1", "2|20:L2501|N|1"}));
    EXPECT_EQ(Leidas("101"), (QStringList{"1|L2501||2", "1|L2503||3", "2|L2501||1"}));
    EXPECT_EQ(SaldosNegativos(), 0);
    EXPECT_FALSE(
        LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
            .IsNull());

    // Annulled, it takes back exactly what it moved: the annex holds the marked lot again, and the
    // trip is open.
    Anula(v, kAnulado);
    EXPECT_EQ(Escritas("101"), (QStringList{"1|20:L2503|N|3", "3|0:L2501^|N|3"}));
    EXPECT_EQ(SaldosNegativos(), 0);
    EXPECT_TRUE(
        LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
            .IsNull());
}

// T takes deposit 1's 3 bottles of L2501 to the annex, as the program writes the lot; another
// program takes them out of the annex spelled with the mark. Read as the program reads the lot, the
// annex holds none: T cannot be annulled, which would leave it at -3 bottles of L2501.
TEST_F(LoteEnOtraLetra, UnaAnulacionNoDejaBajoCeroElLoteQueSalioMarcado) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Nueva(f, "1", "3", "101");
    Cajas(f, "3", {"L2501", "L2501", "L2501"}, "101");
    const QString t = Graba(f, true);
    Ajenas(QStringLiteral("000100000793X"), QStringLiteral("3"), QStringLiteral("101"),
           {{Marcado("L2501"), {}, -3}});
    EXPECT_EQ(Leidas("101"), (QStringList{"1|L2503||3"}));
    const QStringList antes = Escritas("101");

    Anula(
        t,
        "El comprobante no se puede anular: lo que trajo ya salió de donde lo dejó.\r\nAnulado, el depósito "
        "3 quedaría con -3 UN del artículo 101 - VINO TINTO MALBEC 750 CC del lote L2501 de la Orden de "
        "Compra " +
            kOC206 + ".");
    GuardaCaptura(f, "transferencia_lote_marcado_no_anula");
    EXPECT_EQ(Escritas("101"), antes);
    EXPECT_EQ(Leidas("101"), (QStringList{"1|L2503||3"}));
}

// ---- a serial another program kept beside the lot of an article: its own only where the article
// takes serials

// Another program keeps deposit 1's 3 bottles of order 206's wine (lots, no serials) lot L2501 with
// "S1" beside it: joined to the lot by the mark (the serial column blank or NULL), or in the serial
// column, plain or right-aligned. The wine has no serials: it is L2501, offered in the load's lots and
// counted in the line's 6; the lot dialog's L2501 takes the 3, out as each row is written, into the
// annex as the program writes the lot. The television (serials) keeps its serial TV-0004 beside lot L9,
// in the serial column or joined by the mark: the serial dialog's TV-0004 takes it. No balance below
// zero; annulled, every row is back as written.
TEST_F(LoteEnOtraLetra, ElLoteDeUnArticuloSinSeriesSaleConLaSerieComoEstaEscrita) {
    const QString l2501 = QString("L2501").rightJustified(25);
    const QString tv4 = QString("TV-0004").rightJustified(25);
    const QStringList botellas{"L2501", "L2501", "L2501"};
    struct Caso {
        const char* nombre;
        const char* articulo;
        std::vector<FilaAjena> filas;  // another program's rows in deposit 1
        QStringList leidas;            // deposit 1's goods as the program reads them
        const char* disponible;        // the line's available quantity
        QStringList tecleadas;         // the dialog's lots (or serials)
        QStringList salen;             // the transfer's rows, as written
        QStringList despues;           // every deposit's goods as the program reads them
    };
    const QStringList vino{"1|L2501||3", "1|L2503||3"};
    const QStringList vinoDespues{"1|L2503||3", "3|L2501||3"};
    const Caso casos[] = {
        {"unida al lote, la columna en blanco",
         "101",
         {{l2501, {}, -3}, {Marcado("L2501") + "S1", QStringLiteral(""), 3}},
         vino,
         "6",
         botellas,
         {"1|0:L2501^S1|0:|-3", "3|20:L2501|N|3"},
         vinoDespues},
        {"unida al lote, la columna nula",
         "101",
         {{l2501, {}, -3}, {Marcado("L2501") + "S1", {}, 3}},
         vino,
         "6",
         botellas,
         {"1|0:L2501^S1|N|-3", "3|20:L2501|N|3"},
         vinoDespues},
        {"en la columna de series",
         "101",
         {{l2501, {}, -3}, {l2501, QStringLiteral("S1"), 3}},
         vino,
         "6",
         botellas,
         {"1|20:L2501|0:S1|-3", "3|20:L2501|N|3"},
         vinoDespues},
        {"en la columna de series, alineada",
         "101",
         {{l2501, {}, -3}, {l2501, QString("S1").rightJustified(25), 3}},
         vino,
         "6",
         botellas,
         {"1|20:L2501|23:S1|-3", "3|20:L2501|N|3"},
         vinoDespues},
        {"serie de un televisor en su columna",
         "102",
         {{QString(), tv4, -1}, {QStringLiteral("L9"), tv4, 1}},
         {"1||TV-0003|1", "1|L9|TV-0004|1"},
         "2",
         {"TV-0004"},
         {"1|0:L9|18:TV-0004|-1", "3|23:L9|18:TV-0004|1"},
         {"1||TV-0003|1", "3|L9|TV-0004|1"}},
        {"serie de un televisor unida a su lote",
         "102",
         {{QString(), tv4, -1}, {Marcado("L9") + "TV-0004", {}, 1}},
         {"1||TV-0003|1", "1|L9|TV-0004|1"},
         "2",
         {"TV-0004"},
         {"1|0:L9^TV-0004|N|-1", "3|23:L9|18:TV-0004|1"},
         {"1||TV-0003|1", "3|L9|TV-0004|1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        const QString articulo = QString::fromLatin1(c.articulo);
        Ajenas(QStringLiteral("000100000795X"), QStringLiteral("1"), articulo, c.filas);
        ASSERT_EQ(Leidas(articulo), c.leidas);
        const QStringList antes = Escritas(articulo);
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Nueva(f, "1", "3", articulo);
        EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe(articulo), col::CantidadCpte), c.disponible);
        if (articulo == "101") {
            EXPECT_TRUE(D().MSFlexGrid1.TextMatrix(FilaDe(articulo), col::NroLote).contains("|L2501|"))
                << D().MSFlexGrid1.TextMatrix(FilaDe(articulo), col::NroLote).toStdString();
        }
        Cajas(f, QString::number(c.tecleadas.size()), c.tecleadas, articulo);
        const QString tr = Graba(f, true);
        GuardaCaptura(f, QStringLiteral("transferencia_serie_ajena_%1").arg(&c - casos));
        EXPECT_EQ(FilasEscritas(tr, articulo), c.salen);
        EXPECT_EQ(Leidas(articulo), c.despues);
        EXPECT_EQ(SaldosNegativos(), 0);

        Anula(tr, kAnulado);
        EXPECT_EQ(Escritas(articulo), antes);
        EXPECT_EQ(SaldosNegativos(), 0);
    }
}

// Trip T0 takes deposit 1's 3 bottles of wine L2501 to the annex, where another program keeps them
// again with "S1" beside the lot (joined by the mark, or in the serial column). The wine has no
// serials: the trip still holds its 3. Continued into deposit 1 with 2, the third goes to the
// differences deposit (2), each out of the annex as it is written there, in as the program writes the
// lot; the annex keeps nothing and the trip is finished. Annulled, the annex holds them again as
// written and the trip is open.
TEST_F(LoteEnOtraLetra, UnViajeContinuadoLlevaElLoteConSerieAjena) {
    const QString l2501 = QString("L2501").rightJustified(25);
    struct Caso {
        const char* nombre;
        FilaAjena fila;   // how the annex keeps the 3 again
        QString escrita;  // that row's lot and serial as written ("lot|serial")
    };
    const Caso casos[] = {
        {"unida al lote", {Marcado("L2501") + "S1", {}, 3}, "0:L2501^S1|N"},
        {"en la columna de series", {l2501, QStringLiteral("S1"), 3}, "20:L2501|0:S1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Nueva(f, "1", "3", "101");
        Cajas(f, "3", {"L2501", "L2501", "L2501"}, "101");
        const QString viaje = ViajeDe(Graba(f, true));
        ASSERT_FALSE(viaje.isEmpty());
        Ajenas(QStringLiteral("000100000796X"), QStringLiteral("3"), QStringLiteral("101"),
               {{l2501, {}, -3}, c.fila});
        const QStringList antes{"1|20:L2503|N|3", "3|" + c.escrita + "|3"};
        ASSERT_EQ(Escritas("101"), antes);

        Continua(f, viaje, "1");
        EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("101"), col::CantidadCpte), "3");
        Cajas(f, "2", {"L2501", "L2501"}, "101");
        const QString v = GrabaConDiferencias(f);
        ASSERT_FALSE(D().Estado.HuboError);
        GuardaCaptura(f, QStringLiteral("transferencia_serie_ajena_viaje_%1").arg(&c - casos));
        EXPECT_EQ(FilasEscritas(v, "101"), (QStringList{"3|" + c.escrita + "|-2", "1|20:L2501|N|2",
                                                        "3|" + c.escrita + "|-1", "2|20:L2501|N|1"}));
        EXPECT_EQ(Leidas("101"), (QStringList{"1|L2501||2", "1|L2503||3", "2|L2501||1"}));
        EXPECT_EQ(SaldosNegativos(), 0);
        EXPECT_FALSE(
            LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
                .IsNull());

        Anula(v, kAnulado);
        EXPECT_EQ(Escritas("101"), antes);
        EXPECT_EQ(SaldosNegativos(), 0);
        EXPECT_TRUE(
            LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
                .IsNull());
    }
}

}  // namespace
