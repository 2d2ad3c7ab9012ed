#pragma once
// Delivery notes and their reception, as the reception report reads them: the note headers
// (V_MV_CPTE), their lines with the received mark (V_MV_CPTEINSUMOS) and the reception's stock
// movements (V_MV_STOCK), in a database of the main schema.
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"

#include <QDate>
#include <QString>
#include <vector>

namespace prueba {

struct LineaNota {
    QString articulo;
    QString descripcion;
    QString unidad;
    double cantidad;
};

// A note with its lines, its type right-aligned as the tables keep it; `recepcion` (13 characters)
// marks every line received by that reception.
inline void AgregaNota(ado::Connection& c, const QString& tc, const QString& numero, const QDate& fecha,
                       const std::vector<LineaNota>& lineas, const QString& recepcion = QString()) {
    using Dovrant2::Utilidades;
    c.ExecuteParams(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, UNEGOCIO, UNEGOCIO_DESTINO) "
        "VALUES (?, ?, 0, ?, ?, ?)",
        {Utilidades::AlineaDerecha(tc, 4), numero, fecha, Utilidades::AlineaDerecha("1", 4),
         Utilidades::AlineaDerecha("2", 4)});
    for (const LineaNota& l : lineas)
        c.ExecuteParams(
            "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IdArticulo, Descripcion, "
            "IdUnidad, "
            "Cantidad, CONTROLADOPOR) VALUES (?, ?, 0, ?, ?, ?, ?, ?)",
            {Utilidades::AlineaDerecha(tc, 4), numero, Utilidades::AlineaDerecha(l.articulo, 25),
             l.descripcion, Utilidades::AlineaDerecha(l.unidad, 4), l.cantidad,
             recepcion.isEmpty() ? ado::Variant::Null() : ado::Variant("RECEPCIONADO|" + recepcion)});
}

// One stock row of the reception "IR" `recepcion`, complement `complemento`, from the note
// (`tcOrigen`, `numeroOrigen`), written as stock posting writes it (codes right-aligned).
inline void AgregaMovimiento(ado::Connection& c, const QString& recepcion, int complemento,
                             const QString& tcOrigen, const QString& numeroOrigen, const QString& articulo,
                             const QString& unidad, double cantidad, const QString& deposito = "1") {
    using Dovrant2::Utilidades;
    c.ExecuteParams(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, IdArticulo, "
        "IdUnidad, "
        "Cantidad, Tc_Origen, IdComprobante_Origen) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?)",
        {Utilidades::AlineaDerecha("IR", 4), recepcion, complemento, Utilidades::AlineaDerecha(deposito, 4),
         Utilidades::AlineaDerecha(articulo, 25), Utilidades::AlineaDerecha(unidad, 4), cantidad,
         Utilidades::AlineaDerecha(tcOrigen, 4), numeroOrigen});
}

// Two notes: "RM" 000100000001R, received by the reception 000200000009R with 10 "ART1" sent and 8
// taken in (the other 2 posted to the differences deposit "9" under the next complement) and 5
// "ART2" taken in whole; and "RM" 000100000002R, 3 "ART3" still pending.
inline void AgregaNotasDeEjemplo(ado::Connection& c) {
    AgregaNota(c, "RM", "000100000001R", QDate(2026, 12, 1),
               {{"ART1", "Tornillo 6mm", "UN", 10}, {"ART2", "Tuerca", "UN", 5}}, "000200000009R");
    AgregaMovimiento(c, "000200000009R", 1, "RM", "000100000001R", "ART1", "UN", 8);
    AgregaMovimiento(c, "000200000009R", 1, "RM", "000100000001R", "ART2", "UN", 5);
    AgregaMovimiento(c, "000200000009R", 2, "RM", "000100000001R", "ART1", "UN", 2, "9");
    AgregaNota(c, "RM", "000100000002R", QDate(2026, 12, 2), {{"ART3", "Arandela", "CJ", 3}});
}

}  // namespace prueba
