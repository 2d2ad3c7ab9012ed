#pragma once
// The transfer's part ("TR") of the save's walk over the per-order grid (dialogos::
// RecorridoGrabacion): for each purchase order its stock movements out of the origin into the
// destination deposit, the movements of what was not transferred when an open trip is continued,
// and the status of the order's lines; on the way the trip's totals, the orders left with
// pendings, and the checks the transaction makes that each line's goods are still there. It writes
// nothing; what needs the window (laying out the hidden grids, asking where the differences go)
// comes from its caller.
#include "dialogs/LineasComprobante.h"
#include "dialogs/RecorridoGrabacion.h"
#include "outside/ado/Variant.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasPosteo.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class ClsCmnCptes;
namespace controles {
class FlexGrid;
}

namespace transferencia {

// What the posting reads from the header, as typed.
struct CabeceraTransferencia {
    QString Sucursal;
    QString Numero;
    QString Letra;
    QString Fecha;
    QString Origen;
    QString Destino;
    QString Cuenta;
    // An open trip is continued (the combo stands on it): its key, and the transfer that opened it.
    bool ViajeAbierto = false;
    QString Viaje;
    QString TransferenciaDelViaje;
    QString SucNroLetra() const { return Sucursal + Numero + Letra; }
};

// The units the trip's totals are kept in (configuration "UNIDADDEMEDIDA_..."); empty: not kept.
struct UnidadesViaje {
    QString Kilos;
    QString Bultos;
    QString M3;
    QString Pallets;
};

struct TotalesViaje {
    ado::Currency Kilos;
    ado::Currency Bultos;
    ado::Currency M3;
    ado::Currency Pallets;
    ado::Currency Importe;
};

class ArmadoTransferencia : public dialogos::RecorridoGrabacion {
  public:
    ArmadoTransferencia(controles::FlexGrid& Detalle, controles::FlexGrid& Stock,
                        controles::FlexGrid& Diferencias, ClsCmnCptes& Comunes,
                        const CabeceraTransferencia& Cabecera, const UnidadesViaje& Unidades,
                        dialogos::PuertoFormulario& Puerto);

    // Asks whether the differences of the order go to another deposit and where: true with a
    // deposit and a motive chosen; false when the operator said no or left either empty.
    std::function<bool(const QString& Orden, QString& Deposito, QString& Motivo)> PideDiferencias;
    // What the origin holds of the orders' goods, as the save read it: where each line's groups
    // come from and which groups an open trip's differences are. Without it each line's groups
    // leave as they are and differences go without lots.
    const Existencias* Leidas = nullptr;
    // Whether a row of the grid is at one unit a box by the operator's own figure ("Uds x Bl" 1
    // typed): its units are then its quantity, exact to the column, not the two decimals
    // "Cant.Ud.Vta" shows. Without it every line's units are its "Cant.Ud.Vta".
    std::function<bool(long Fila)> UnoPorCaja;

    // Per order: the stock text (also an empty one), the differences text when it was built, the
    // status of its lines when something of it was posted.
    const std::vector<QString>& Sentencias() const { return sentencias_; }
    // The checks, in the transaction before anything is written, that each order still holds
    // what its lines take (per article and unit): one statement per order.
    QStringList Comprobaciones() const;
    // A failed save's error that is one of the checks' own: the message naming the order and the
    // first article it no longer covers, or the checks' refusal of a line that would leave boxes
    // without their units, read again after the transaction (the order's message alone when all
    // are covered again); empty for any other error.
    QString Faltante(const QString& Descripcion) const;
    // The orders left with pendings (a new trip only), each once, in the order first met.
    const QStringList& OrdenesPendientes() const { return pendientes_; }
    bool HayPendientes() const { return !pendientes_.isEmpty(); }
    // The quantities of every article line summed: something is transferred when it is not 0.
    const ado::Currency& TotalTransferido() const { return total_; }
    // A line moved loose units (no box): something is transferred, though no quantity is.
    bool MueveSueltas() const { return sueltas_; }
    // The last order's differences are settled: there were none, or they were sent.
    bool EnviaDiferencias() const { return enviaDiferencias_; }
    // The trip is done only when no order left its differences on it: a later order without
    // differences does not take back an earlier one's No.
    bool FinalizaViaje() const { return enviaDiferencias_ && !quedaronEnViaje_; }
    const TotalesViaje& Totales() const { return totales_; }

  private:
    struct LineaOrden {
        QString articulo;  // trimmed, upper case
        QString importe, impuestos, importeSinIva, costo;
    };
    struct Requerido {
        QString orden, articulo, unidad, unidadBase, descripcion, lote, serie;
        // What the lines (and the differences sent) take of the group, and in the base unit; and
        // of them what the lines alone take.
        ado::Currency cantidad;
        ado::Currency cantidadUd;
        ado::Currency lineas;
        ado::Currency lineasUd;
        bool perecedero = false;
        bool talle = false;
    };
    // A group an open trip's line did not take, bound for the differences deposit.
    struct Sobrante {
        QString articulo, unidad, descripcion, unidadBase;
        Entrada grupo;
        bool perecedero = false;
        bool talle = false;
        bool escrito = false;  // it leaves as the origin writes it, which the transaction finds
    };
    // What a way of writing a group (Entrada::LoteEscrito, SerieEscrita) must still hold: what the
    // lines and the differences take of it, and in base units no more than it held when read.
    struct RequeridoEscrito {
        QString orden, articulo, unidad, lote, serie;
        int loteEscrito = 0;
        int serieEscrita = 0;
        ado::Currency cantidad;
        ado::Currency cantidadUd;
        ado::Currency teniaUd;
        bool sinBase = false;
        QString loteGrafia{}, serieGrafia{};  // written with the mark: as written
    };
    // The checks' articles, by order.
    struct Grupo {
        QString orden;
        std::vector<std::pair<const Requerido*, ado::Currency>> requeridos;
        std::vector<Necesidad> necesidades;
    };
    // What a line being built takes, kept once it is whole: its share of the trip's totals, what
    // it leaves of its groups, the groups the transaction must find and those it did not take.
    struct LineaArmada {
        QString articulo;
        QString unidad;
        QString unidadBase;
        ado::Currency cantidad;
        TotalesViaje totales;
        std::vector<Entrada> quedan;
        std::vector<Entrada> requeridas;
        std::vector<Sobrante> sobrantes;
        // How the origin writes the article's groups once the line took its own, and the parts
        // it takes as written, which the transaction finds still held.
        std::vector<Entrada> escritas;
        bool conEscritas = false;
        std::vector<Entrada> porEscritura;
        bool sueltas = false;  // it moves loose units
        bool perecedero = false;
        bool talle = false;
    };

    // ---- the transfer's part of the walk
    void Empieza() override;
    void NuevoComprobante() override;
    // A size line whose sizes do not add up to its quantity is refused, named.
    bool Admite(long Fila) override;
    bool LeeLineas() override;
    bool ArmaFila(long Fila, dialogos::FilaStock& Stock, dialogos::FilaStock& Diferencias) override;
    void Tomada(long Fila) override;
    void AlCerrar(long Fila) override;
    // The order's own quantities decide, not those of the orders before it.
    bool PostaStock() const override { return totalOrden_ != ado::Currency() || sueltasOrden_; }
    Movimiento MovimientoDe(bool Diferencias) const override;
    Diferencias DestinoDiferencias() override;
    QString Marca(bool Escribio) override;
    void Guarda(const QString& Texto) override { sentencias_.push_back(Texto); }

    // The order being walked.
    const QString& Orden() const { return Actual().Numero; }
    std::vector<Grupo> Grupos() const;
    static QString MensajeDeOrden(const QString& Orden);
    // Factor from the line's unit into a trip unit; 0 when the article has no equivalence to it.
    double Factor(const QString& Articulo, const QString& Unidad, const QString& Destino);
    // The line's share of the trip's totals, added to `Totales`.
    void SumaTotales(long Fila, const ado::Currency& Cantidad, TotalesViaje& Totales);
    // A group the transaction must find still held: taken by a line (`DeLinea`) or by the
    // differences.
    void Requiere(const QString& Articulo, const QString& Unidad, const QString& Descripcion,
                  const QString& UnidadBase, const Entrada& Grupo, bool DeLinea, bool Perecedero, bool Talle);
    // A part of a group taken as the origin writes it, which the transaction must find so.
    void RequiereEscrita(const QString& Articulo, const QString& Unidad, const Entrada& Parte);

    const CabeceraTransferencia& cab_;
    const UnidadesViaje& unidades_;

    std::vector<QString> sentencias_;
    QStringList pendientes_;
    ado::Currency total_;
    ado::Currency totalOrden_;
    bool sueltas_ = false;
    bool sueltasOrden_ = false;
    bool enviaDiferencias_ = false;
    bool quedaronEnViaje_ = false;
    TotalesViaje totales_;
    QString proveedor_;  // the supplier of the order being flushed
    QString depositoDif_;
    QString motivoDif_;
    dialogos::LineasComprobante<LineaOrden> lineas_;
    QHash<QString, double> factores_;
    std::map<QString, Requerido> requeridos_;
    std::map<QString, RequeridoEscrito> escritos_;
    Existencias restantes_;                   // what is left of what the save read, as the lines take it
    std::vector<Sobrante> diferenciasOrden_;  // the order's differences, required once sent
    LineaArmada linea_;                       // the line being built
};

}  // namespace transferencia
