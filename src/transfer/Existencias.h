#pragma once
// What the origin deposit holds of the purchase orders' goods, read one way for everyone who asks:
// the detail's load (the available quantity and the lots it shows), the checks before posting, the
// posting itself (a continued trip's differences among it) and the check inside the save's
// transaction; an annulment reads every deposit its transfer touched the same way. Per order,
// article and unit, and within them per group: a lot, a serial (with its lot, if any), an expiry
// date or a size, as the stock rows keep them in NroLote and NroSerie; what is held without one is
// one more group. Each group in quantity and in base units, a row that records none counted by the
// article's equivalence. Continuing an open trip, a group is what the trip still holds of it
// there: what the trip's transfer brought into the deposit, less what the trip's later transfers
// (and their differences) took out of it, and never more than the deposit itself holds.
#include "outside/ado/Variant.h"
#include "session/ManejoErrores.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class ClsCmnCptes;

namespace transferencia {

// A continued trip's line never takes more than the trip still holds.
inline const QString kMasQueElViaje = QStringLiteral(
    "La cantidad definida no puede superar la cantidad que el viaje todavía lleva de la Orden de "
    "Compra.");

// The open trip being continued: its number, and the transfer that opened it ("" when none).
struct ViajeContinuado {
    QString Viaje;
    QString Transferencia;
};

// What a continued trip holds of one group where it stands, as the detail reads it (never more
// than the deposit holds there; nothing below zero): the order, article, unit, lot and serial as
// that reading gives them, the quantity and the base units (none: unknown). Letter case and the
// blanks around them aside, as the database compares them.
struct TenidoEnViaje {
    QString Orden;
    QString Articulo;
    QString Unidad;
    QString Lote;
    QString Serie;
    ado::Currency Cantidad;
    std::optional<ado::Currency> CantidadUd;
    bool operator==(const TenidoEnViaje& o) const;
};

// How a lot or serial is written, where it matters: the database's own balances keep apart what
// the program reads as one (leading blanks, NULL and '', a lot kept with the mark of a marked list).
inline constexpr int kConMarca = -3;     // a lot kept with Chr(255) (and the serial beside a serial
                                         // joined to its lot by it): as `LoteGrafia`, `SerieGrafia`
inline constexpr int kComoEscribe = -2;  // as the program writes it: right-aligned, none NULL
inline constexpr int kNula = -1;         // NULL; 0 or more: that many leading blanks

// One group, of what is held or of what a line takes: its lot and serial as the stock rows keep
// them (trimmed; both empty: without one), its quantity and its quantity in the base unit the
// origin keeps the goods' base in (what is held: as the stock rows sum it, a row that records none
// counted by the article's equivalence; what a line takes: its share of the line's base quantity,
// as the posting shares it out). Both count: no group is taken beyond either, except that a group
// whose base is unknown (`SinBase`: a row that records none, of an article without the
// equivalence) is held to its quantity alone.
struct Entrada {
    QString Lote;
    QString Serie;
    ado::Currency Cantidad;
    ado::Currency CantidadUd;
    bool SinBase = false;
    // How the origin writes this part of the group; written kConMarca, the text itself (trailing
    // blanks left out).
    int LoteEscrito = kComoEscribe;
    int SerieEscrita = kComoEscribe;
    QString LoteGrafia{};
    QString SerieGrafia{};
    bool SinGrupo() const { return Lote.isEmpty() && Serie.isEmpty(); }
};

// Whether two parts of a group are written the same way.
bool MismaEscritura(const Entrada& a, const Entrada& b);
// A part takes the way `Forma` writes the group.
void TomaEscritura(Entrada& Parte, const Entrada& Forma);

// ---- the statements that read it (ExistenciasSentencias.cpp)

// The SELECT of what the deposit (a code as typed) holds of the orders' goods: one row per order,
// article, unit, lot and serial (IDCOMPROBANTE_ORIGEN, IDARTICULO, IDUNIDAD, NROLOTE, NROSERIE
// trimmed and '' for none, DISPONIBLE, DISPONIBLEUD in the base unit, NULL when unknown, and
// UNIDADUD, that unit; on a continued trip each what the trip still holds, never more than the
// deposit), read with `Bloqueo` (the transaction's locks) or as it stands.
QString SelectExistencias(const QStringList& Ordenes, const QString& Deposito, const ViajeContinuado* Viaje,
                          const QString& Bloqueo = QString());
// A row for each group of a trip's orders that the trip still holds in the deposit it stands in, in
// quantity or in base units, by the same reading (none: nothing is left on it).
QString ConsultaQuedaEnViaje(const QString& Deposito, const ViajeContinuado& Viaje);
// The same reading of every deposit a voucher's rows touch, group by group as the transfer counts
// them (origin voucher, article, unit, lot, serial), followed through the group's history since
// the voucher came, in the order its rows were written, read once as running sums: the ends of the
// later vouchers (each counted whole at its last row of the group, wherever its rows fall among
// another's) at which, its rows gone, a group would have stood below zero, in quantity or, where
// every row's base is known, in base units, and lower than it held before the voucher came, while
// the voucher had brought something into it (goods that left since, even if others came in later).
// Each group is also read with its lot and serial as written (leading blanks and NULL apart), as
// the database's own balances keep them. IDDEPOSITO, TC_ORIGEN, IDCOMPROBANTE_ORIGEN, IDARTICULO,
// IDUNIDAD, NROLOTE, NROSERIE; QUEDA and QUEDAUD there, FINAL and FINALUD at the end, UNIDADUD;
// the row of the point: IDPUNTO, TCPUNTO, CPTEPUNTO. Taking its rows away from a group it took from
// leaves it higher; a group already below zero before it came (a differences deposit's balancing
// row) is left as it was.
QString SelectBajoCeroSin(const QString& Tc, const QString& Comprobante, const QString& Bloqueo = QString());
// Every stock row that meets `Condicion` (on V_MV_STOCK S, read with `Bloqueo`) as the readings
// above count it, as a derived table B: the row's own columns with BASEUD, its quantity in the
// base unit (a row that records none converted by the article's equivalence; NULL when unknown),
// and UNIDADUD, that unit. `Alias` names the derived table, B unless told.
QString FilasConBase(const QString& Bloqueo, const QString& Condicion,
                     const QString& Alias = QStringLiteral("B"));
// The lot of the row under `Alias` as every reading of the lines groups it: the part before the
// mark of a marked list (Chr(255)), without blanks around it; none is ''.
QString LoteLeidoDe(const QString& Alias);

// What the deposit (a code as typed) holds of the orders' goods as each group is written: one row
// per order, article, unit, lot and serial (as SelectExistencias names them) and way of writing
// them (LOTEESCRITO, SERIEESCRITA: -1 NULL, kConMarca with the mark, else the leading blanks;
// LOTEGRAFIA, SERIEGRAFIA: the texts written so, else ''), with CANTIDAD, CANTIDADUD and SINBASE
// (rows whose base is unknown), read with `Bloqueo` or as it stands. Of the deposit itself,
// whatever trip is continued: what the database's own balances count.
// Of `Articulos` alone, when any are given.
QString SelectEscritas(const QStringList& Ordenes, const QString& Deposito,
                       const QString& Bloqueo = QString(), const QStringList& Articulos = {});
// The articles of the orders' goods in the deposit of which a row writes its lot or serial otherwise
// than the program does, a mark among it (IDARTICULO): the only ones whose groups may be written
// more than one way.
QString SelectOtrasEscrituras(const QStringList& Ordenes, const QString& Deposito);

// ---- what is held, read and taken from (Existencias.cpp)

class Existencias {
  public:
    // What the deposit holds of the orders' goods, read again; continuing a trip, what the trip
    // holds of each group there, as read (`Tenido`, when given: the groups that hold something, in
    // the order of their keys).
    bool Lee(const QStringList& Ordenes, const QString& Deposito, const ViajeContinuado* Viaje,
             PasosConManejo& paso, std::vector<TenidoEnViaje>* Tenido = nullptr);
    // How the deposit writes what it holds of them, group by group, read again.
    bool LeeEscritas(const QStringList& Ordenes, const QString& Deposito, PasosConManejo& paso);
    void Limpia() {
        grupos_.clear();
        unidades_.clear();
        escritas_.clear();
    }
    // Adds to a group (a group read twice, in another letter case, is one), kept in base unit
    // `UnidadBase` when one is given.
    void Suma(const QString& Orden, const QString& Articulo, const QString& Unidad, const Entrada& Grupo,
              const QString& UnidadBase = QString());
    // The groups of an order's article in a unit, replaced.
    void Pon(const QString& Orden, const QString& Articulo, const QString& Unidad,
             std::vector<Entrada> Grupos);

    // The groups of an order's article in a unit, in the order read (lots in order).
    const std::vector<Entrada>& Grupos(const QString& Orden, const QString& Articulo,
                                       const QString& Unidad) const;
    // What a line may take: what every group that holds something holds, in the line's unit and in
    // the base unit (none when a group's base is unknown).
    ado::Currency Total(const QString& Orden, const QString& Articulo, const QString& Unidad) const;
    std::optional<ado::Currency> TotalUd(const QString& Orden, const QString& Articulo,
                                         const QString& Unidad) const;
    // What it holds in base units without a quantity to go with them (`SoloUnidades`): the loose
    // units a box went on with fewer of.
    ado::Currency Sueltas(const QString& Orden, const QString& Articulo, const QString& Unidad) const;
    // The base unit the origin keeps the goods' base in (trimmed); empty when no row says.
    QString UnidadBase(const QString& Orden, const QString& Articulo, const QString& Unidad) const;
    // The same, to take from.
    std::vector<Entrada>* Tomables(const QString& Orden, const QString& Articulo, const QString& Unidad);
    // The group held of that lot and serial (letter case ignored); nullptr when none.
    Entrada* Grupo(const QString& Orden, const QString& Articulo, const QString& Unidad, const QString& Lote,
                   const QString& Serie);
    const Entrada* Grupo(const QString& Orden, const QString& Articulo, const QString& Unidad,
                         const QString& Lote, const QString& Serie) const;
    // The held groups that carry a lot (lots, expiry dates or sizes) and those that carry a serial.
    bool ConLote(const QString& Orden, const QString& Articulo, const QString& Unidad) const;

    static QString Clave(const QString& Orden, const QString& Articulo, const QString& Unidad);

    // What an order's article in a unit holds as each group is written (every way of writing a
    // group apart, each with what it holds); empty when not read. Replaced as a save takes it.
    const std::vector<Entrada>& Escritas(const QString& Orden, const QString& Articulo,
                                         const QString& Unidad) const;
    void PonEscritas(const QString& Orden, const QString& Articulo, const QString& Unidad,
                     std::vector<Entrada> Escritas);

  private:
    QHash<QString, std::vector<Entrada>> grupos_;
    QHash<QString, QString> unidades_;
    QHash<QString, std::vector<Entrada>> escritas_;
};

// ---- what a line takes of the groups held, in quantity and in base units (ExistenciasGrupos.cpp)

// A line's quantity in the base unit, as its stock rows write it: its quantity in sales units
// (column 19) when it has one, in the sales unit (column 16); otherwise its quantity converted into
// the article's own unit (`UnidadStock`, asked only then).
struct CantidadEnBase {
    QString Unidad;
    ado::Currency Cantidad;
};
CantidadEnBase EnBaseDeLinea(const QString& Articulo, const QString& Unidad, const ado::Currency& Cantidad,
                             const QString& EnVenta, const QString& UnidadVenta,
                             const std::function<QString()>& UnidadStock);
// The units per bundle of a line of `Cantidad` (above 0) that takes `EnVenta` sales units, as the
// grid shows them: to two decimals.
QString UnidadesPorBulto(const ado::Currency& EnVenta, const ado::Currency& Cantidad);
// The article's own unit, as its master holds it.
QString UnidadDelArticulo(const QString& Articulo);
// What `Parte` of a whole of `Cantidad` (a line, a group held) takes of the `EnBase` it holds, as the
// posting shares a line's base quantity out among its entries: all of it when the part is the whole.
ado::Currency ParteDeBase(const ado::Currency& EnBase, const ado::Currency& Parte,
                          const ado::Currency& Cantidad);

// What a line takes in base units (`Base`), counted in the base unit the origin keeps the goods'
// base in: as it is when that is the line's (or the origin names none), else converted by the
// article's equivalence; none when the article has none between the two (the line is then held to
// its quantity alone).
std::optional<ado::Currency> EnUnidadDeOrigen(const Existencias& Leidas, const QString& Orden,
                                              const QString& Articulo, const QString& Unidad,
                                              const CantidadEnBase& Base);

// What an open trip's line leaves of the trip's goods for its differences (`Cantidad`), taken out of
// `Restantes` (what the trip still holds once the line took its own): each group with what it still
// holds, in quantity (up to `Cantidad` in all) and in base units (a group given whole all of them, a
// part of one its share; a group whose base is unknown its share of `EnBase`, the differences' base
// by the line's own conversion); base units the trip holds without a quantity go too, so that the
// trip keeps nothing of what the differences take. `Falta`: the quantity the trip no longer holds.
struct Sobrantes {
    std::vector<Entrada> Grupos;
    ado::Currency Falta;
};
Sobrantes LoQueQueda(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                     const QString& Unidad, const ado::Currency& Cantidad, const ado::Currency& EnBase);

// Whether a group holds base units (known) without a quantity to go with them: units left loose
// when their boxes went on with fewer units a box.
bool SoloUnidades(const Entrada& Grupo);

// Whether a line of boxes says its units are none, not that it gives none: "Uds x Bl" and
// "Cant.Ud.Vta" both 0 (typed so, or what its groups hold), on a line whose sales unit the
// article's equivalence would otherwise give it.
bool UnidadesEnCero(const QString& Articulo, const QString& Unidad, const ado::Currency& Cantidad,
                    const QString& Coeficiente, const QString& EnVenta, const QString& UnidadVenta);

// Whether a line takes no box but the loose units held (`SoloUnidades`): where the origin holds no
// box of it (its available quantity `Disponible` 0), its quantity given as 0 with a quantity in sales
// units, as the load proposes it. A line left blank, or typed 0 (which takes its sales units to 0),
// takes none; nor does a line of boxes counted 0.
bool LineaDeSueltas(const QString& Disponible, const QString& Cantidad, const QString& EnVenta);

// What a line of loose units takes of them: `Base` units (in the unit the origin keeps them), out of
// `Restantes` group by group, each with no quantity; `Falta`: the units not held so.
Sobrantes TomaSueltas(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                      const QString& Unidad, const ado::Currency& Base);

// Whether a continued trip still holds, of a line's article and unit, base units without a quantity
// to go with them once the line took its own (fewer units a box went on): they go to the
// differences too, though no quantity differs.
bool QuedaSoloBase(const Existencias& Restantes, const QString& Orden, const QString& Articulo,
                   const QString& Unidad);

// Whether a group holds boxes (a quantity) without any of the units they are counted in (its base,
// known and kept in another unit): no transfer could take those boxes again.
bool CajasSinUnidades(const Entrada& Grupo, const QString& UnidadBase, const QString& Unidad);
// The refusal of a line (`Linea`: "del artículo … de la Orden de Compra …", in `Unidad`) whose units
// a box take every unit `UnidadBase` of a group and leave its boxes without them: for a continued
// trip's differences (`Viaje`), or in the origin deposit.
QString RechazoDeCajasSinUnidades(const QString& Linea, const Entrada& Grupo, const QString& Unidad,
                                  const QString& UnidadBase, bool Perecedero, bool Talle, bool Viaje);

// Where the groups a line takes come from in the origin, taken out of `Restantes` (what is left of
// what is held), in quantity and in base units: each group from the group held of the same lot and
// serial, named as it is held; a size the origin does not hold (enough) by that size, from what it
// holds without one. A group taken beyond what is held, in either, leaves its remaining below 0:
// `Falta` points at the first such (an entry of the line), else stays null.
std::vector<Entrada> TomaDeOrigen(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                                  const QString& Unidad, const std::vector<Entrada>& Linea, bool Talle,
                                  const Entrada** Falta = nullptr);

// A group as the operator reads it, after a quantity ("3 del lote L1", "1 de la serie S1", "5 sin
// lote ni serie"); of a perishable article its lot is an expiry date, of a size article a size.
QString DelGrupo(const Entrada& Grupo);
QString DelGrupo(const Entrada& Grupo, bool Perecedero, bool Talle);

// ---- a line split over its groups: lots, serials and sizes, bundles, and the ways the origin writes
// a group (ExistenciasReparto.cpp)

// The groups a line of the per-order grid takes, from its lists as the load and the dialogs leave
// them: a serial line one unit per serial (with its lot beside it, if any); a size line each size
// with its quantity; any other line its lots (or expiry date) with the quantities beside them, one
// lot for the whole quantity, or one entry per unit; a line without lists takes the quantity
// without a group. Each group takes its share of the line's base quantity `EnBase` (none: its base
// is unknown). Nothing for a quantity of 0.
std::vector<Entrada> EntradasDeLinea(ClsCmnCptes& Listas, const QString& Lotes, const QString& Series,
                                     const ado::Currency& Cantidad,
                                     const std::optional<ado::Currency>& EnBase, bool Serie, bool Talle);

// Whether a line of lots alone names each lot with its own quantity beside it (`Cantidades`, one a
// lot, each above 0) and they add up to its quantity: the load's proposal of what the origin holds,
// or the lot dialog's rows each with its own quantity (a weight under two lots, each with a
// fraction). Such lists make up the line as its lots one a unit do.
bool LotesConSusCantidades(ClsCmnCptes& Listas, const QString& Lotes, const QString& Cantidades,
                           const ado::Currency& Cantidad);

// A serial a line names without a lot is the unit the origin holds by that serial: where no group
// holds it without a lot and exactly one holds it beside a lot (another program kept it so, or
// joined to its lot by the mark of a marked list), the entry takes that lot, so that it leaves and
// arrives as it is held. Not for a size line, whose lot is the size.
void SeriesComoSeTienen(const Existencias& Leidas, const QString& Orden, const QString& Articulo,
                        const QString& Unidad, std::vector<Entrada>& Linea);

// What the groups held (`Leidas`) hold in base units of what a line takes (`Linea`, its groups by
// quantity): a group taken whole all it holds, a part of one its share; a line that names no group
// (the collector brings no lots) its share of everything held of the article and unit. None where a
// group named is not held, holds no box, or does not say its base.
std::optional<ado::Currency> BaseTenida(const Existencias& Leidas, const QString& Orden,
                                        const QString& Articulo, const QString& Unidad,
                                        const std::vector<Entrada>& Linea);
// Where a line's groups hold their units at different bundles (lots another program boxed at 10
// cans, beside the order's 12), its base units `EnBase` are shared out among them by what each
// holds (`BaseTenida`), not by their boxes: a line that takes what they hold moves each group's
// own. True when a share changed; nothing changes where a group does not say what it holds or all
// hold alike.
bool ReparteComoSeTiene(const Existencias& Leidas, const QString& Orden, const QString& Articulo,
                        const QString& Unidad, const ado::Currency& EnBase, std::vector<Entrada>& Linea);

// Whether a size line's sizes (the combinations and, beside them, their quantities) add up to its
// quantity: every size named, with a quantity, and no quantity without its size. No sizes add up to
// nothing. A line of an article with serials (`Serie`) holds one size a unit instead, each beside
// the serial in the same place of the other list: there every unit has its size.
bool TallesSuman(ClsCmnCptes& Listas, const QString& Talles, const QString& Cantidades,
                 const ado::Currency& Cantidad, bool Serie = false);
// The refusal of a size line that moves something (`Linea`: "code - description") whose sizes do
// not add up to its quantity; empty when they do. One rule for the checks before posting and the
// posting itself.
QString RechazoDeTalles(ClsCmnCptes& Listas, const QString& Talles, const QString& Cantidades,
                        const ado::Currency& Cantidad, const QString& Linea, bool Serie = false);
// The size dialog's combinations and quantities as one size a unit (|M|M|L|): a unit keeps its size
// in `Previos` (one a unit) while the combinations still hold it, the others take them in order; and
// back (the combinations in the order first met, with how many units take each).
QString TallesPorUnidad(ClsCmnCptes& Listas, const QString& Combinaciones, const QString& Cantidades,
                        const QString& Previos = QString());
std::pair<QString, QString> TallesDeUnidades(ClsCmnCptes& Listas, const QString& PorUnidad);
// One size a unit for the serials `Series`: each serial that was in `SeriesAntes` keeps the size it
// had in `Talles` (one a unit, beside them); a new serial has none yet.
QString TallesDeSeries(ClsCmnCptes& Listas, const QString& Talles, const QString& SeriesAntes,
                       const QString& Series);

// The lists a transfer's posting reads for a line's groups (the lot column: a lot, a lot and serial
// joined by Chr(255), Chr(255) alone for none; the serial column: their quantities). Empty lists for
// a line that takes only what is held without a group, unless `Siempre`.
std::pair<QString, QString> ListasDePosteo(const std::vector<Entrada>& Grupos, bool Siempre = false);

// Whether two lists of groups are the same groups with the same quantities.
bool MismosGrupos(const std::vector<Entrada>& a, const std::vector<Entrada>& b);

// The parts of what a line takes (`Tomadas`, groups named as the origin holds them) as the origin
// writes them: each group out of the ways it is written (`Escritas`, what is left of each, taken
// down), the way the program writes it first, each way no more than it holds; what no way holds
// any more stays with the program's. A part of a group takes its share of the group's base units
// (a group of units alone, each way's units). A group no way of writing is known of stays as it
// is (kComoEscribe).
// Where the ways hold their units at different bundles, each part takes its share by what its way's
// boxes hold (a group taken whole, each way's own); `AOtroBulto` (when given) tells whether a part's
// share then differs from its boxes' share.
std::vector<Entrada> PorEscritura(std::vector<Entrada>& Escritas, const std::vector<Entrada>& Tomadas,
                                  bool* AOtroBulto = nullptr);
// How the program writes a lot or serial: its leading blanks (right-aligned), kNula for none.
int EscrituraDelPrograma(const QString& Texto);
// The list the posting reads beside the origin's entries (GrafiasOrigen): how each is written;
// empty when every one is written as the program writes it.
QString ListaDeEscrituras(const std::vector<Entrada>& Grupos);

}  // namespace transferencia
