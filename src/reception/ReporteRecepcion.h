#pragma once
// The detailed reception report ("RP_RECEPCIONDETALLADO"): the selected delivery notes, each with
// its article lines, the quantity sent, the quantity its reception took in and the difference.
#include "outside/ado/Connection.h"
#include "outside/ado/Variant.h"
#include "outside/maker/Reportes.h"

#include <optional>
#include <vector>

namespace recepcion {

// The received status of a delivery-note line, in CONTROLADOPOR: this text and then the key of the
// reception that took the line in. The reception's save writes it; the report reads it back.
inline const QString kMarcaRecepcionado = QStringLiteral("RECEPCIONADO|");

// Its selection formula names the note by {v_mv_cpte.TC} and {v_mv_cpte.idcomprobante}; its
// heading shows the named formulas NombreEmpresa, Direccion, Localidad, Telefono and Parametros.
Dovrant2::DefinicionReporte DefinicionRecepcionDetallado();

// Puts the layout in the report library's registry under its name; the program does it at start.
void RegistraReporteRecepcion();

// A stored reception as its view and its report read it, without a window: the deposit that
// received (the view's header) and, per note it took in (in the order of its complements), each
// article and unit with what the note sent, what the reception took in (with the lots, serials,
// sizes and expiry dates, each with its quantity, and a weighed article's weight) and the
// difference, then what its other movements sent elsewhere.
struct EntradaLeida {
    QString Lote;  // a lot, a size entry ("M-AZUL-U") or an expiry date, as stored
    QString Serie;
    ado::Currency Cantidad;
};
struct LineaLeida {
    QString Articulo;
    QString Descripcion;
    QString Unidad;
    ado::Currency Enviado;
    ado::Currency Recibido;
    std::vector<EntradaLeida> Entradas;  // what was taken in
    ado::Currency Peso;
    ado::Currency Diferencia() const { return Enviado - Recibido; }
};
struct DiferenciaLeida {
    QString Articulo;
    QString Descripcion;
    QString Unidad;
    ado::Currency Cantidad;
    QString Deposito;
    QString Motivo;
    QString Observacion;
    std::vector<EntradaLeida> Entradas;
    ado::Currency Peso;
};
struct RemitoLeido {
    QString Tc;
    QString Numero;
    // The complement of its received rows (what the view shows of it); none when nothing arrived.
    std::optional<long> Complemento;
    std::vector<LineaLeida> Lineas;
    std::vector<DiferenciaLeida> Diferencias;
};
struct RecepcionLeida {
    QString Deposito;  // trimmed; empty when no row tells it
    std::vector<RemitoLeido> Remitos;
};

// The reception `IdComprobante` (13 characters) read on `Conexion` as the report and the view read it.
RecepcionLeida LeeRecepcionGrabada(const ado::Connection& Conexion, const QString& IdComprobante);

}  // namespace recepcion
