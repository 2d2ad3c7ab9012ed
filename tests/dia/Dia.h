#pragma once
// The day of work: from a seed, actions chosen at random over the demo data, each done through the
// documents' ports as an operator does it, and the stock's rules read with SQL after each one.
// Every rule is a function that returns the rows that break it (empty: it holds).
#include "OperadorDelDia.h"
#include "outside/ado/Variant.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace dia {

using Filas = std::vector<std::vector<ado::Variant>>;

// The test's own SQL: rows read on a connection of their own; statements run in one transaction.
Filas Lee(const QString& sql);
void Ejecuta(const QStringList& sentencias);
double Numero(const QString& sql);
QString Texto(const ado::Variant& v);
// The stock rows `condicion` (on alias S of V_MV_STOCK) picks, as derived table B, with each row's
// base units (BASEUD, NULL where unknown) and their unit (UNIDADUD), worked out by the day itself
// from the row and the article's equivalences.
QString ConBase(const QString& condicion);
// A row of `ConBase`'s (alias B): its lot as the program reads it (the lot before a mark joining it to
// a serial), without regard to letter case and blanks.
QString LoteLeido();

// A picture of what the stock holds and of everything a save writes, taken before an action.
struct Foto {
    QStringList Escrito;  // every row a save or annulment writes, as text, sorted
    // The groups (deposit, order, article, unit, lot, serial): quantity, base units, and whether
    // a row of it has no known base.
    struct Grupo {
        double Cantidad = 0;
        double Base = 0;
        bool SinBase = false;
    };
    QMap<QString, Grupo> Grupos;
    // The same without the balancing rows of over-receipts (of a weighed line's weight: their base
    // units).
    QMap<QString, Grupo> SinCompensar;
    // The groups as the database's own views group them (a lot by its raw text, leading blanks
    // counting, as SQL Server's collation compares them), with and without those rows.
    QMap<QString, Grupo> Vistas;
    QMap<QString, Grupo> VistasSinCompensar;
};

// What the operator gave one line of a saved voucher: its order (a reception: its note), article and
// unit, the quantity last typed (or counted by the collector), and what its lot and serial dialog
// last handed back when answered, each entry one unit ("" none asked).
struct LineaDada {
    LineaDada(const QString& orden, const QString& articulo, const QString& unidad, double cantidad)
        : Orden(orden), Articulo(articulo), Unidad(unidad), Cantidad(cantidad) {}
    QString Orden;
    QString Articulo;
    QString Unidad;
    double Cantidad = 0;
    QString Lotes;
    QString Series;
    // Beside `Lotes`, each lot's own quantity, where the operator gave them so (a weight under
    // several lots, each with a fraction); empty: a lot a unit, the last the fraction.
    QString Cantidades;
    // The line took every lot of a weighed article held under several lots with a fraction each,
    // whole: 1 as the load proposed them, 2 given in the lot dialog.
    int LotesConFraccion = 0;
    bool DioListas = false;  // the dialog was answered for this line
    // A dialog of the line was accepted (or, cancelled, handed back lists of a row a unit for the
    // quantity, as it showed them), or the line was emptied: it no longer holds its note's lists.
    bool Aceptada = false;
    // The quantity those lists were given for: the operator may have typed another since and
    // cancelled the dialog that opened then (their lists then no longer make up the line).
    double CantidadListas = -1;
    long Fila = -1;  // the line's row in the grid
    // A reception's line: the n-th row of its article in its note (from 0), the n-th note line of it.
    int Vez = 0;
    // A save asked the line's lots again: what it last stood on is no longer known.
    bool ListasInciertas = false;
    // The line's quantity was typed (not left as sent), and then asked its lots and serials, and its
    // expiry date.
    bool Tecleada = true;
    bool PidioListas = false;
    bool PidioFecha = false;
    double Unidades = -1;  // the units in sales units the collector counted (-1: none given)
    // A collector's line: what it counted in the line's unit and in sales units as its file says
    // them (0 sales units: the boxes alone), and whether the line is in its own sales unit.
    bool Colectora = false;
    double Contadas = 0;
    double EnVenta = 0;
    bool MismaUnidad = false;
    // The expiry date (yyyymmdd) or size the operator answered for the line, where certain.
    QString FechaOTalle;
    // The operator typed the units a bundle otherwise than the window showed them.
    bool UdsTecleadas = false;
    // The base units the line must move (-1: not known): the weight the operator typed on a
    // weighed line, or what the boxes hold where the units a bundle were typed as the window
    // shows them.
    double Base = -1;
    // What the boxes hold came to exactly half a ten-thousandth: the program's amounts round it to
    // the even digit, the database's columns away from zero; either is what they hold.
    bool BaseEnMitad = false;
};

// What an action did, for the rules.
struct Accion {
    QString Que;  // what the operator did, to print
    enum Fin { Nada, Grabada, Rechazada } Como = Nada;
    QString Tc;           // the voucher saved or annulled ("  IR", "  TR")
    QString Comprobante;  // its number
    bool Anulacion = false;
    // The differences went into this deposit (a reception's or a continued trip's), "" none, with
    // this stock motive.
    QString DepositoDiferencias;
    QString MotivoDiferencias;
    // Every "deposit|motive" the save's differences dialogs went on to (one a note or order).
    QStringList Elegidos;
    // What the operator chose for each differences question and dialog, in order.
    std::vector<OperadorDelDia::Eleccion> Elecciones;
    // A reception: its notes in the order the grid shows them, and the articles of each.
    QStringList Notas;
    QMap<QString, QSet<QString>> ArticulosDeNota;
    // The lines the operator typed or the collector counted, as given (a transfer's; a reception's
    // lines are read from its notes).
    std::vector<LineaDada> Lineas;
    bool ConLineas = false;  // Lineas says every line that moves goods to the destination
    // Another program's voucher written while the save's or the annulment's question was open.
    QString Carrera;
    // The order and article ("order|article") of the lines whose goods such a voucher took, in this
    // step or an earlier one of the action.
    QStringList CarrerasDe;
    // Those of the action's earlier steps (two workstations), which the action as a whole saw too.
    QStringList CarrerasAntes;
    // Another workstation saved or annulled while this one's question was open (what it did), and
    // the goods its voucher moved ("order|article").
    QString OtraEstacion;
    QSet<QString> BienesDeOtraEstacion;
    // The origin's deposit of a transfer (new trip or continued).
    QString Origen;
    QString Destino;
    // A continued trip: its number and the deposit it was continued from.
    QString Viaje;
    QString DepositoViaje;
    // The orders' lines went to the collector: the export marks them, whatever the save does.
    bool Exporto = false;
    // Rows another program wrote: the rules allow for what they are.
    bool OtroPrograma = false;
    // An annulment: the groups of the voucher's rows before it went, the first row it had (where
    // its history begins), the trip it opened and the trip it continued.
    Foto Previo;
    long long PrimeraFila = 0;
    QString ViajeQueAbrio;
    QString ViajeQueContinuo;
    // The messages shown from the moment GRABAR or BORRAR was pressed (-1: never pressed): the one
    // that refused the action is among them.
    qsizetype DesdeLaOrden = -1;
    // A reception: its receiving deposit, and the note lines the operator left as sent ("note|article|
    // unit"), which take in exactly the entries the note names.
    QString DepositoRecepcion;
    QSet<QString> Intactas;
    // The report asked after the save, as the PDF file's text ("" not asked).
    QString Reporte;
    // The collector's lines counted 0 in their unit and some in their sales unit ("order|article"
    // -> the sales units counted): the save moves those goods or refuses.
    QMap<QString, double> VentaSinCantidad;
    // The groups of a voucher another workstation annulled in an earlier step of the action.
    Foto AnuladoAntes;
    // A continued trip another workstation finished before this save or while its question was open.
    bool ViajeCerradoAntes = false;
    bool CerradoAlPreguntar = false;  // while the question was open
    // A continued trip another workstation annulled (the transfer that opened it: the trip is gone),
    // or moved goods of (a save that wrote on it and left it open), after this one loaded its lines;
    // while this one's question whether to save was open.
    bool ViajeAnuladoTrasCargar = false;
    bool ViajeMovidoTrasCargar = false;
    bool TrasCargarAlPreguntar = false;
    // Another program wrote goods of the continued trip's orders where it stands after its lines were
    // loaded (before GRABAR or while the question was open), and whether that changed what the trip
    // holds there, as the day reads it (`LoQueTieneElViaje`).
    bool OtroProgramaEnViaje = false;
    bool TenidoCambio = false;
    // The save typed what the trip holds, once the trip was loaded again after it changed: no figure
    // of it may be refused.
    bool GuardaLoQueTiene = false;
    // A collector round on a continued trip: whether what the trip holds changed between the export
    // and the import, as the day reads it (-1: no such round, or not imported).
    int CambioDesdeColectora = -1;
};

// A step judged on its own: what it did, the stock before and after it and the messages shown.
struct Paso {
    Accion a;
    Foto antes;
    Foto despues;
    QStringList mensajes;
    qsizetype desde = 0;  // where its messages start among the operator's
};

// The day's state: its generator, its operator, and what the actions did.
struct Dia {
    explicit Dia(unsigned semilla) : Semilla(semilla), azar(semilla), operador(azar) {}
    unsigned Semilla;
    std::mt19937 azar;
    OperadorDelDia operador;

    int Entre(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); }
    bool Moneda(double p = 0.5) { return std::bernoulli_distribution(p)(azar); }
    template <class T>
    const T& Uno(const std::vector<T>& v) {
        return v.at(static_cast<size_t>(Entre(0, static_cast<int>(v.size()) - 1)));
    }

    // An action of two workstations judges each one's save or annulment on its own, in the order
    // they happened: the steps before the last, and where the last one starts.
    std::vector<Paso> Pasos;
    std::optional<Foto> AntesDelUltimo;
    qsizetype DesdeElUltimo = -1;
    // Where the action began: the stock, and the operator's messages.
    Foto AntesDeLaAccion;
    qsizetype DesdeLaAccion = 0;
    // Where the step going on now began: after the action's last step ended, else at its start.
    const Foto& AntesDelPaso() const { return AntesDelUltimo ? *AntesDelUltimo : AntesDeLaAccion; }
    qsizetype DesdeElPaso() const { return DesdeElUltimo >= 0 ? DesdeElUltimo : DesdeLaAccion; }
    // Ends an earlier step: `a` is judged against the stock from `antes` to now, with the messages
    // shown since `desde`; the next step starts now.
    void TerminaPaso(const Accion& a, const Foto& antes, qsizetype desde);

    // What the day recorded of every voucher of both programs and every trip after its last action:
    // "TC|number" -> the voucher's stock rows and links as its save wrote them (its trip column
    // too), "VJ|number" -> the trip's row.
    QMap<QString, QStringList> Registro;
};

// A quantity with decimals near `cerca` (a quarter, a half, three quarters, an eighth, a third to
// the column's four decimals), above zero: what an operator types on a line that takes them.
inline QString ConDecimales(Dia& d, double cerca) {
    static const double fracciones[] = {0.25, 0.5, 0.75, 0.125, 0.3333, 0.0001};
    const double f = fracciones[d.Entre(0, 5)];
    const double q = std::floor(cerca) - (d.Moneda() ? 1 : 0) + f;
    return QString::number(q > 0 ? q : f, 'f', 4).remove(QRegularExpression(QStringLiteral("0+$")));
}
// Another quantity for a line the operator typed `actual` of: the same (most often when going back
// to it), more, less, or above `tope` (what the note sent, the order or the trip holds).
inline QString OtraCantidad(Dia& d, double actual, double tope, bool volviendo) {
    const int q = static_cast<int>(actual);
    switch (volviendo && d.Moneda(0.3) ? 0 : d.Entre(0, 3)) {
        case 0:
            return QString::number(q);
        case 1:
            return QString::number(q + d.Entre(1, 3));
        case 2:
            return QString::number(q > 1 ? q - d.Entre(1, q - 1) : 1);
        default:
            return QString::number(static_cast<int>(tope) + d.Entre(1, 3));
    }
}
// The rows the lot dialog shows for a quantity: one a unit, and one more for a fraction.
inline int FilasDelDialogo(double cantidad) {
    return cantidad > 0 ? static_cast<int>(std::ceil(cantidad - 0.00005)) : 0;
}
// The units of each row the dialog shows for a quantity: one, the last of a fraction that fraction.
inline QList<double> UnidadesDelDialogo(double cantidad) {
    QList<double> u;
    const int n = FilasDelDialogo(cantidad);
    for (int k = 0; k < n; ++k) u << std::round(std::min(1.0, cantidad - k) * 10000) / 10000;
    return u;
}
// A flag of a grid cell as the program reads it ("1", "-1", "True").
inline bool Bandera(const QString& celda) {
    const QString t = celda.trimmed();
    return !t.isEmpty() && t != QLatin1String("0") &&
           t.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}

// ---- the actions (each starts its own document on the session)
Accion RecibeRemitos(Dia& d);
Accion TransfiereEnViajeNuevo(Dia& d);
// `otraEstacion`: a second workstation's, continuing `elViaje`, without another workstation of its own.
Accion ContinuaViaje(Dia& d, bool otraEstacion = false, const QString& elViaje = QString());
// `otraEstacion`: a second workstation's, as the day's unit and without a race of its own.
Accion AnulaTransferencia(Dia& d, bool otraEstacion = false, const QString& elViaje = QString());
// Two workstations at once: both start a new trip (now and then of the same goods), or both continue
// one open trip (one saving first, or while the other's question is open), or one annuls while the
// other's question whether to save is open. Each save or annulment is a step of its own;
// a refused save loses nothing typed, and the operator presses GRABAR again.
Accion DosEstaciones(Dia& d);
// A new trip's orders exported to the collector, counted at random, imported into a new transfer.
Accion RondaColectora(Dia& d);
Accion EscribeComoOtroPrograma(Dia& d);
// A stock row as another program writes it (codes as stored, right-aligned; `base` as SQL text).
QString FilaDeOtroPrograma(const QString& tc, const QString& cpte, const QString& deposito,
                           const QString& articulo, const QString& unidad, double cantidad,
                           const QString& base, const QString& unidadBase, const QString& orden,
                           const QString& serie, const QString& lote = QString());
// Between actions: the sender's next note, when few are pending.
void LlegaUnRemito(Dia& d);

// A line whose dialog the save opened again (from the `desde`th opening on) no longer says its lists.
struct ListasDelDia;
void OlvidaListasPedidasAlGrabar(Accion& a, const ListasDelDia& lotes, size_t desde);

// ---- the rules
Foto TomaFoto();
// How often each narrowing of a rule excused what would otherwise break it (and how often a new
// check could judge), over the days this process played.
QMap<QString, int>& Excusas();
// How often each state the day writes on purpose was met, over the days this process played.
QMap<QString, int>& Estados();
// The over-receipts the day saw saved, whose rows into the differences deposit the operator chose
// rule 3 excuses: a saved reception's, recorded before its stock is pictured; none at a day's start.
void RegistraExcesos(const Accion& a);
void OlvidaExcesos();

// 1. A refused action wrote nothing and told the operator why (`mensajes`: what it was shown).
QStringList Regla1(const Accion& a, const Foto& antes, const Foto& despues, const QStringList& mensajes);
// 2. A saved voucher's rows balance.
QStringList Regla2(const Accion& a);
// 3. No group below zero, but where the differences' balancing rows put it or it stood before; nor
// below zero as the database's views group a lot (its raw text) by what this program did.
QStringList Regla3(const Accion& a, const Foto& antes, const Foto& despues);
// 4. A serial is one unit in at most one deposit.
QStringList Regla4();
// 5. An annulment leaves every group as it would be without the voucher's rows.
QStringList Regla5(const Accion& a, const Foto& antes, const Foto& despues, const Foto& delComprobante);
// The groups of one voucher's rows, before it goes.
Foto GruposDe(const QString& tc, const QString& comprobante);
// 6. Every reading of a deposit's holdings agrees.
QStringList Regla6();
// 7. Notes and orders marked as their vouchers say (an annulment leaves every mark as it was); a
// finished trip leaves nothing behind.
QStringList Regla7(const Accion& a, const Foto& antes, const Foto& despues);
// 8. After an annulment its trip is as the annulment leaves it (gone with the transfer that opened
// it, open again when a transfer that continued it goes), and no group of its deposits, read along
// its history without the voucher, ever stood lower than it did before the voucher and below zero.
QStringList Regla8(const Accion& a);
// 9. Every group of an order a deposit holds above zero, in quantity or base units, is listed by
// the transfer's order list of that deposit, offered by its lines, and offered whole, group by group
// (lot, serial, expiry date, size), by the reading its lines take from (nothing stranded); an order
// the list lists offers something; a save leaves no boxes without the units they had.
// `previas`: the actions of the action's earlier steps (another workstation's), whose saves the
// stock before it does not hold.
QStringList Regla9(const Accion& a, const std::vector<Accion>& previas, const Foto& antes,
                   const Foto& despues, Dia& d);
// 10. A saved voucher read back as the operator reads it says what its rows hold: a reception typed
// by its number (its header deposit, each note's received lines, its report's received column), a
// transfer typed by its number (its lines, the deposit its differences went to in its report and its
// trip's, and those reports' totals).
QStringList Regla10(const Accion& a, Dia& d);
QStringList LeeRecepcionGrabada(const Accion& a, Dia& d);
// 11. Nothing invented or lost by a dialog: no stored lot or serial carries a list separator, no
// article holds a serial it does not take, each unit of a saved line the operator gave a serial
// keeps it, and a reception's typed line asked its lots, serials and expiry date.
QStringList Regla11(const Accion& a);
// 12. A voucher does what the operator did: a saved one moves what its lines said (quantities typed
// or counted, lots, serials, expiry dates, sizes, weights, the collector's units), its differences
// go to the deposit and motive chosen, a continued trip is finished exactly when the save leaves
// nothing on it; a refusal has a reason in the rows: the transaction's re-read another program's or
// workstation's writing, an annulment's history, a line refused as more than held what the origin
// holds, boxes refused as left without units their having had some; a proposed number is never
// refused. A collector's line moves what it counted, in both units: the units counted, or, counted in
// boxes alone, what those boxes held in the origin before the save (`antes`).
QStringList Regla12(const Accion& a, const Foto& antes, const QStringList& mensajes);
// 13. No group holds a residue below the database's decimals: the sums of the stock's rows and of
// the database's views are exact, as on SQL Server.
QStringList Regla13();
// The vouchers and trips as they stand now, read as the day records them.
QMap<QString, QStringList> Registro();
// What a note's line sends, entry by entry ("LOT|SERIAL" in capitals, blanks aside -> units), read
// by the day on its own; the same reading serves what the operator gave the lot dialog.
QMap<QString, double> EnviadoPorLaNota(const QString& lotes, const QString& series, double cantidad,
                                       bool talles, bool conSerie);
// What a note line of an article that takes lots or serials (`conLote`, `conSerie`; not a size)
// sends as the reception reads it: as the lot dialog shows its lists for the quantity sent and its
// Aceptar takes them untouched (each entry in its row, the lot column's blank rows given row 1's
// lot), the same whether the operator opened the dialog or left the line as sent. Any other line:
// `EnviadoPorLaNota`.
QMap<QString, double> EnviadoComoLoMuestraElDialogo(const QString& lotes, const QString& series,
                                                    double cantidad, bool talles, bool conSerie,
                                                    bool conLote);
// Whether some deposit holds the article's serial (letter case and blanks aside), reception
// `recepcion`'s own rows apart.
bool SerieTenida(const QString& articulo, const QString& serie, const QString& recepcion);
// 15. Each lot and serial a saved reception's rows carry covers the units it should, judged line by
// line with the day's own model of what each line stands on (its last accepted dialog's lists, else
// its note's) and of what its dialog last showed: what arrived, those lists as the dialog shows them
// at the quantity received, no row's lot or serial beyond what that row was given for; what did not
// arrive (lots alone), the accepted dialog's other rows where they are what is missing, the note's
// entries left for the units it did not name, no lot beyond what the note sent; a lot joined to a
// serial that went with another line's unit, not with this line's; what came beyond the note, no
// lot further than the units received beyond the note's of it and no serial a note names; a serial
// the notes name that nothing took in, once.
QStringList Regla15(const Accion& a);
// 14. An action changes only what it saved or undid: every voucher and trip it did not save, annul
// or continue has exactly the rows, marks and links the day recorded (an annulment leaves each
// other voucher's rows and trip links as they were); a transfer annulled is gone whole, the trip it
// opened with it, the trip it continued open again and holding what its other transfers' recorded
// rows hold.
QStringList Regla14(const std::vector<Paso>& pasos, const QMap<QString, QStringList>& antes,
                    const QMap<QString, QStringList>& despues);
// A collector count in the sales unit on a line counted 0 in its unit moves those goods: a saved
// transfer's destination takes the units counted.
QStringList ReglaVentaContada(const Accion& a);
// A continued trip another workstation finished takes no transfer: the save is refused, saying the
// trip was finished where it was so before GRABAR, and a refusal says so only of a finished trip.
QStringList ReglaViajeCerrado(const Accion& a, const QStringList& mensajes);
// A continued trip another workstation annulled, or moved goods of, after this one loaded its lines
// takes no transfer: the save is refused saying the trip is gone, or that it must be loaded again
// (at the question, a reason of the save's own may come first); and a refusal says so only of such
// a trip.
QStringList ReglaViajeCambiado(const Accion& a, const QStringList& mensajes);
// A trip whose goods another program took (or brought back) where it stands after its lines were
// loaded, changing what it holds, takes no transfer. Once the trip changed, a save of what it holds
// (loaded again as the refusal told, the lines the collector's import loaded, or the same lines
// where a figure was refused without a word of the change) is not refused for its figures.
QStringList ReglaLoQueTiene(const Accion& a, const QStringList& mensajes);
// A collector import on a continued trip says the trip changed since the files were made exactly
// where what it holds changed between the export and the import.
QStringList ReglaColectoraDeViajeCambiado(const Accion& a, const QStringList& mensajes);
// What a continued trip holds where it stands, read by the day: "order|ARTICLE|UNIT" -> each group
// (lot and serial as the program reads them) what the trip's own transfers left there, never more than
// the deposit holds nor below zero, summed; and whether it holds any of it under a lot or serial.
struct TenidoDelDia {
    double Cantidad = 0;
    bool ConGrupo = false;
};
QMap<QString, TenidoDelDia> LoQueTieneElViaje(const QString& viaje, const QString& deposito);

// The goods ("order|article") a step of another workstation moved: its saved voucher's rows, or
// those an annulment took back.
QSet<QString> BienesMovidos(const Accion& b);
// What a reading says of each key against what the rows hold: `formato` with %1 the key, %2 what
// was read, %3 what the rows hold, for each that differs.
QStringList DiceLoQueTiene(const QMap<QString, double>& dice, const QMap<QString, double>& tiene,
                           const QString& formato);
QStringList LeeTransferenciaGrabada(const Accion& a, Dia& d);
// What the transfer's list and lines of `deposito` offer of each order: "order|article" -> the sum
// the lines propose (each supplier's listed orders ticked, and every open trip from there
// continued); the orders listed in `listadas`, those a trip carries in `enViaje`.
QMap<QString, double> LoQueOfrece(Dia& d, const QString& deposito, QSet<QString>& listadas,
                                  QSet<QString>& enViaje);

}  // namespace dia
