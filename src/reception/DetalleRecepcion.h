#pragma once
// The two detail grids of the reception: the per-voucher grid (one header row per delivery note,
// then its article, task and observation rows) and the consolidated grid (one row per article
// and unit, per task and per observation, summed over the notes). Their layouts, the loading of
// the checked notes, the merge of a line into the consolidated grid and the view of a stored
// reception. Everything works on the grids as models: no window is needed.
//
// The loaders run their steps under the caller's handler (retry, go on, leave): each returns
// false when the handler said to leave.
#include "reception/FaltantesRecepcion.h"
#include "session/ManejoErrores.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <QHash>
#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace ado {
class Currency;
class Recordset;
}  // namespace ado
namespace controles {
class FlexGrid;
}
struct EstadoIngresorio;

namespace recepcion {

// The colours of the grids (the window's legend shows them).
namespace colores {
constexpr long Articulos = 192;
constexpr long Servicios = 255;
constexpr long OtrosConceptos = 33023;
constexpr long Editables = detalle::colores::Editables;
constexpr long SinDatos = detalle::colores::SinDatos;
constexpr long AutoActualizables = detalle::colores::AutoActualizables;
constexpr long Blanco = detalle::colores::Blanco;
}  // namespace colores

// The columns of the per-voucher grid as the reception arranges them.
namespace col = ::GrillaDetalleRecepcion;

// The grids' cell helpers both forms share.
using detalle::CantidadDeCelda;
using detalle::HorasDeMinutos;
using detalle::NuevaFila;
using detalle::Pinta;
using detalle::PintaFila;
using detalle::TextoDeCantidad;
// A row of an article with sizes, by its flag cell ("1"; blank is no flag).
bool EsTalleDeFila(const QString& PideTalle);

// The quantity in sales units of `Cantidad` line units, by the equivalence found: a row from the
// sales unit to the line's ("/") says how many sales units one line unit is; the other way round
// ("*") how many line units one sales unit is.
ado::Currency EnUnidadDeVenta(const ado::Currency& Cantidad, const QString& Operador, double Coeficiente);

// The sales-unit columns a delivery note's line loads with: the kind of its coefficient ("1", "/",
// "*", or empty when the line carries its own conversion), the coefficient and the quantity in
// sales units, as the cells hold them. The note's quantity in sales units is what its stock rows
// and differences together move in that unit.
struct VentaDeLinea {
    QString Tipo;
    QString Coeficiente;
    QString Cantidad;
};
VentaDeLinea VentaDeLineaRemito(const QString& IdArticulo, const QString& Unidad, const QString& Cantidad,
                                const QString& UnidadVenta, const QString& EquivUDBase,
                                const QString& CantidadUd);

class DetalleRecepcion {
  public:
    DetalleRecepcion(controles::FlexGrid& MSFlexGrid1, controles::FlexGrid& MSFlexGrid2,
                     const EstadoIngresorio& Estado)
        : MSFlexGrid1(MSFlexGrid1), MSFlexGrid2(MSFlexGrid2), estado_(Estado) {}

    // Both grids emptied and laid out again; the sent quantity and the amount are hidden while a
    // stored reception is shown.
    void EncolumnarGrillas();

    // Offers a line to the consolidated grid: true when a row of the same kind and key (and, for
    // articles, the same unit) took it, false when the caller must append a row.
    bool AcumularEnConsolidado(const ado::Recordset& Rs, const QString& CampoClave,
                               const QString& CampoCantidad, const QString& ColorFila,
                               const ado::Currency& CantidadRecibida, const ado::Currency& CantidadEnviada);

    // One checked delivery note into both grids.
    bool CargaRemito(const QString& Tc, const QString& Numero, PasosConManejo& paso);
    // After the notes: the current cells, and the consolidated rows sorted by kind.
    bool CierraCarga(PasosConManejo& paso);

    // One delivery note of the stored reception `IdComprobante`, its received lines only: those of
    // its received posting, `Complemento` (none: nothing of the note was received).
    bool CargaRemitoGrabado(const QString& IdComprobante, const QString& Numero,
                            std::optional<long> Complemento, PasosConManejo& paso);
    bool CierraCargaGrabada(PasosConManejo& paso);

    // Whether the per-voucher grid holds any note.
    bool HayRemitos() const;

    // The rows of the per-voucher grid whose quantity in sales units the operator typed after
    // their last change of received quantity: that weight stands; any other follows the quantity.
    std::set<long>& VentasTecleadas() { return ventasTecleadas_; }
    // The lists the operator's lot and serial dialog last gave each row (accepted, one entry a
    // row) and the quantity they were given for: its lots cover no more units than that dialog gave
    // them, whatever was cancelled since. The rows without still hold their note's lists, whose
    // entries cover what the note sent.
    std::map<long, ListasDadas>& ListasAceptadas() { return listasAceptadas_; }
    // The rows whose lists, kept from a dialog given for another quantity, do not take a unit each
    // (a fraction of a unit under a lot): those lists and the quantity of each entry.
    std::map<long, ListasDeFila>& CantidadesDeListas() { return cantidadesDeListas_; }
    // Each article row's lists as its note line loaded them: what the line stands on until a dialog
    // of it is accepted, whatever a cancel or a 0 has left in its cells since.
    ListasDeFila ListasDelRemito(long Fila) const;

  private:
    // The header row of a note: the layout's empty row for the first, a new row after that.
    void FilaDeRemito(const QString& Tc, const QString& Numero);
    // The article row of the current line of `Lineas` (per-voucher grid), and the line into the
    // consolidated grid.
    void AgregaArticulo(const ado::Recordset& Lineas);
    void ConsolidaArticulo(const ado::Recordset& Lineas);
    void CaptionConsolidado();

    // What a line takes of its article (the master's flags as the grid writes them).
    struct ArticuloLeido {
        QString usaLote;
        QString usaSerie;
        QString perecedero;
        QString usaTalle;
        QString insumosPorPorcentaje;
        QString pesable;
        bool esPesable = false;
    };
    // The article of the master, read once per load; nothing for an article the master lacks.
    const std::optional<ArticuloLeido>& Articulo(const QString& IdArticulo);

    controles::FlexGrid& MSFlexGrid1;
    controles::FlexGrid& MSFlexGrid2;
    const EstadoIngresorio& estado_;
    QHash<QString, std::optional<ArticuloLeido>> articulos_;
    // The consolidated rows by kind and key: a line finds its row without going through the grid.
    detalle::IndiceConsolidado consolidadas_{MSFlexGrid2};
    std::set<long> ventasTecleadas_;
    std::map<long, ListasDadas> listasAceptadas_;
    std::map<long, ListasDeFila> cantidadesDeListas_;
    std::map<long, ListasDeFila> listasDelRemito_;
};

}  // namespace recepcion
