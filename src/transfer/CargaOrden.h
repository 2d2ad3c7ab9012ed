#pragma once
// What the load of the detail keeps while it loads: what it fixed when it started (the mode, the
// deposit, the supplier, the trip's transfer) and, for the order being loaded, what its article
// lines need, read once for the order instead of once per line.
#include "components/Dll_Display.h"
#include "outside/ado/Variant.h"
#include "transfer/DocumentoTransferencia.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace transferencia {

struct DocumentoTransferencia::CargaOrden {
    // ---- the load's own
    bool Viaje = false;          // an open trip is being continued
    QString TransferenciaViaje;  // the transfer that trip carries ("" when none)
    QString Origen;              // the origin deposit as typed
    std::optional<QString> Cuenta;
    CartelEspaciado Cartel;  // the board shows a line at most a few times a second

    // ---- the order being loaded
    QString IdOC;

    // A line of the order as read.
    struct Linea {
        ado::Variant IdArticulo;
        ado::Variant Descripcion;
        ado::Variant IdUnidad;
        ado::Variant Importe;
        ado::Variant Cuenta;
        ado::Variant Nro_Lote;
        ado::Variant IdUnidadBase;
        ado::Variant Equiv_UDBase;
    };
    std::vector<Linea> Lineas;

    // The article's flags as the grid writes them ("1" or "0").
    struct Articulo {
        QString UsaLote;
        QString UsaSerie;
        QString Perecedero;
        QString UsaTalle;
        QString InsumosPorPorcentaje;
        QString Pesable;
        QString Unidad;  // the article's own unit
        bool EsPesable = false;
    };
    QHash<QString, Articulo> Articulos;  // by article (Clave)

    // A stored equivalence: one UnidadEquiv is Coeficiente Unidad.
    struct Equivalencia {
        QString Unidad;
        QString UnidadEquiv;
        double Coeficiente = 0;
    };
    QHash<QString, std::vector<Equivalencia>> Equivalencias;  // by article
    // The equivalence between the base unit and the line's unit among the article's stored ones:
    // the one from the base unit to the line's ("/") before the one the other way round ("*").
    bool BuscaEquivalencia(const QString& IdArticulo, const QString& UnidadBase, const QString& Unidad,
                           QString& Operador, double& Coeficiente) const;

    // What the origin deposit holds of the order's goods of one article and unit.
    struct Disponible {
        struct Lote {
            QString NroLote;
            QString Cantidad;  // as read
            ado::Currency Valor;
            ado::Currency ValorUd;
        };
        std::vector<Lote> Lotes;  // by lot, when the goods are kept by lot
        bool SinLote = false;     // a row without lot was found (the first one is taken)
        ado::Currency Cantidad;
        ado::Currency CantidadUd;
    };
    QHash<QString, Disponible> Disponibles;  // by article and unit (ClaveUnidad)
    // The same of every chosen order, read once for the load (by the order's number).
    QHash<QString, QHash<QString, Disponible>> DisponiblesPorOrden;

    // While continuing a trip: what the trip's transfer brought into the origin deposit of each
    // article, and what other transfers took out of it.
    QHash<QString, ado::Currency> TraidoPorViaje;
    QHash<QString, ado::Currency> LlevadoPorOtras;

    // The articles and units of the order whose available quantity the consolidated grid already
    // took: two lines of one article and unit share what the deposit holds, counted once.
    QSet<QString> Consolidadas;

    // The keys the maps use: a code compared as the database compares it.
    static QString Clave(const QString& Codigo) { return Codigo.trimmed().toCaseFolded(); }
    static QString ClaveUnidad(const QString& Codigo, const QString& Unidad) {
        return Clave(Codigo) + QLatin1Char('\n') + Clave(Unidad);
    }

    // The quantity available for a line of the article and unit in the origin deposit: by lot, or
    // the order's stock there; while continuing a trip, what the trip brought less what others took.
    ado::Currency DisponibleDe(const QString& IdArticulo, const QString& Unidad) const;
};

}  // namespace transferencia
