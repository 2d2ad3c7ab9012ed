#pragma once
// What the load of the detail keeps while it loads: what it fixed when it started (the mode, the
// deposit, the supplier, the trip's transfer) and, for the order being loaded, what its article
// lines need, read once for the order instead of once per line.
#include "components/CartelEspaciado.h"
#include "outside/ado/Variant.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/Existencias.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace transferencia {

struct DocumentoTransferencia::CargaOrden {
    // ---- the load's own
    bool Viaje = false;          // an open trip is being continued
    ViajeContinuado Continuado;  // that trip, and the transfer that opened it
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

    // The articles and units of the order whose available quantity the consolidated grid already
    // took: two lines of one article and unit share what the deposit holds, counted once.
    QSet<QString> Consolidadas;

    // The keys the maps use: a code compared as the database compares it.
    static QString Clave(const QString& Codigo) { return Codigo.trimmed().toCaseFolded(); }
    static QString ClaveUnidad(const QString& Codigo, const QString& Unidad) {
        return Clave(Codigo) + QLatin1Char('\n') + Clave(Unidad);
    }
};

}  // namespace transferencia
