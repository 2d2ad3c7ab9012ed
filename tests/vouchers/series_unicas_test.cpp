// A serial is one unit, held by at most one deposit. What a posting writes of serials (a reception's
// line into its deposit, a transfer's from one deposit to another) is asked about before the batch
// runs, and refused, naming the serial, only when it leaves more of it held beyond one unit than
// there was: stock other programs wrote (a balance below zero, a serial held twice already, one
// row of five) is taken as it stands, and a serial moved from one deposit to another in one batch
// is no second holder.
#include "StockPrueba.h"
#include "outside/controls/FlexGrid.h"
#include "session/TransaccionLote.h"
#include "vouchers/SeriesUnicas.h"

namespace {

using prueba::Linea;
using prueba::Posteo;
using prueba::StockPrueba;

const QString kMarca = QString(QChar(0xFF));

// A stock row another voucher wrote: deposit, lot, serial (as written), quantity; annulled or not.
struct Fila {
    QString deposito;
    QString lote;
    QString serie;
    QString cantidad;
    bool anulado = false;
};

struct CasoSeries {
    const char* nombre;
    std::vector<Fila> antes;
    bool transferencia;  // a transfer of TV-1 (lot `lote`) from deposit 1 to 2; else its reception into 3
    QString lote;
    QString mensaje;  // the refusal; empty when the posting may go on
};

class SeriesUnicas : public StockPrueba {};

TEST_F(SeriesUnicas, SoloSeRechazaLoQueDejaUnaSerieRepetida) {
    const QString tv = QStringLiteral("La serie TV-1 del artículo T1 - TELEVISOR ");
    const CasoSeries casos[] = {
        {"recepcion_de_una_serie_nueva", {}, false, {}, {}},
        {"recepcion_de_una_serie_que_otro_deposito_tiene",
         {{"1", {}, "TV-1", "1"}},
         false,
         {},
         tv + "ya está en el depósito 1: no puede quedar también en el depósito 3."},
        {"recepcion_de_una_serie_que_el_deposito_tiene",
         {{"3", {}, "TV-1", "1"}},
         false,
         {},
         tv + "quedaría 2 veces en el depósito 3: una serie es una sola unidad."},
        // Written by hand, not right-aligned, in small letters: the same serial.
        {"recepcion_de_una_serie_escrita_de_otro_modo",
         {{"1", {}, "tv-1 ", "1"}},
         false,
         {},
         tv + "ya está en el depósito 1: no puede quedar también en el depósito 3."},
        {"recepcion_de_una_serie_bajo_cero_en_otro_deposito", {{"5", {}, "TV-1", "-1"}}, false, {}, {}},
        {"recepcion_tras_una_fila_anulada", {{"1", {}, "TV-1", "1", true}}, false, {}, {}},
        {"recepcion_de_una_serie_que_salio_por_otro_lote",
         {{"1", "A", "TV-1", "1"}, {"1", "B", "TV-1", "-1"}},
         false,
         {},
         {}},
        {"transferencia_de_la_serie", {{"1", {}, "TV-1", "1"}}, true, {}, {}},
        // Two deposits held it before: moving it from one to a third leaves it no worse.
        {"transferencia_de_una_serie_que_dos_depositos_tienen",
         {{"1", {}, "TV-1", "1"}, {"4", {}, "TV-1", "1"}},
         true,
         {},
         {}},
        {"transferencia_de_una_fila_de_cinco", {{"1", {}, "TV-1", "5"}}, true, {}, {}},
        // Deposit 1 holds it under lot A and owes it under lot B: moved under A, it would be in
        // deposit 2 beside deposit 4.
        {"transferencia_que_la_pone_junto_a_otro_deposito",
         {{"1", "A", "TV-1", "1"}, {"1", "B", "TV-1", "-1"}, {"4", {}, "TV-1", "1"}},
         true,
         "A",
         tv + "ya está en el depósito 4: no puede quedar también en el depósito 2."},
    };
    for (const CasoSeries& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        PoneArticulo("T1", "TELEVISOR", "UN");
        for (const Fila& f : c.antes) {
            PoneStock("T1", f.deposito, f.cantidad, f.lote);
            // The serial as the other program wrote it.
            Ejecuta("UPDATE V_MV_STOCK SET NroSerie = '" + f.serie +
                    "', Anulado = " + (f.anulado ? "1" : "0") + " WHERE NroSerie IS NULL AND TC = '  AJ'");
        }
        controles::FlexGrid g("MsFlexGridStock");
        Posteo p;
        if (c.transferencia) {
            Grilla(g, {{{0, "T1"},
                        {5, "UN"},
                        {7, "1"},
                        {19, "1"},
                        {21, "|" + c.lote + kMarca + "TV-1|"},
                        {22, "|1|"}}});
            p.tc = "TR";
            p.IdDepositoDestino = "2";
            p.IdMotivoStock.clear();
            p.EsTransferencia = true;
        } else {
            Grilla(g, {{{0, "T1"}, {5, "UN"}, {7, "1"}, {22, "|TV-1|"}}});
            p.IdDeposito = "   3";
        }
        ClsCmnCptes cls;
        Posta(g, p, &cls);
        ASSERT_FALSE(p.HayError);
        // What the posting wrote of the serial, deposit by deposit.
        QStringList movidas;
        for (const series::MovimientoSerie& m : cls.SeriesDelPosteo())
            movidas << m.Articulo.trimmed() + "|" + m.Serie + "|" + m.Deposito.trimmed() + "|" +
                           m.Cantidad.ToString();
        const QStringList esperadas =
            c.transferencia ? QStringList{"T1|TV-1|1|-1", "T1|TV-1|2|1"} : QStringList{"T1|TV-1|3|1"};
        EXPECT_EQ(movidas, esperadas);
        std::optional<series::SerieRepetida> repetida;
        ASSERT_TRUE(series::BuscaSerieRepetida(cls.SeriesDelPosteo(), repetida));
        EXPECT_EQ(repetida ? repetida->Mensaje() : QString(), c.mensaje);
        // Asked again inside the save's transaction, before its writes: the same answer, the
        // batch stopped naming the serial and the deposit it was to go into.
        TransaccionLote t;
        for (const QString& s : series::CompruebaSeriesEnLote(cls.SeriesDelPosteo(), "No se grabó."))
            t.Texto() += s + "\r\n";
        const bool paso = t.Corre();
        t.Deshace();
        EXPECT_EQ(paso, c.mensaje.isEmpty()) << t.Resultado().Descripcion.toStdString();
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(t.Resultado().NroError, 50000);
            EXPECT_EQ(t.Resultado().Descripcion,
                      tv +
                          "la movió otra estación de trabajo mientras se grababa: no puede quedar también en "
                          "el depósito " +
                          (c.transferencia ? "2" : "3") + ".\r\nNo se grabó.");
        }
    }
}

}  // namespace
