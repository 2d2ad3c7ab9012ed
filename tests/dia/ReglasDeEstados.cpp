// Rules for states the day writes on purpose, each judging what the program must do there.
#include "Dia.h"

namespace dia {

QStringList ReglaVentaContada(const Accion& a) {
    QStringList rotas;
    // A refusal is rule 1's: it said why and wrote nothing.
    if (a.VentaSinCantidad.isEmpty() || a.Como != Accion::Grabada || a.Anulacion || a.Destino.isEmpty())
        return rotas;
    for (auto it = a.VentaSinCantidad.cbegin(); it != a.VentaSinCantidad.cend(); ++it) {
        const QString orden = it.key().section('|', 0, 0);
        const QString articulo = it.key().section('|', 1);
        const auto suma = [&](const QString& donde) {
            return Numero(
                "SELECT ISNULL(SUM(CantidadUD), 0) FROM V_MV_STOCK WHERE TC = '  TR' AND "
                "IdComprobante = '" +
                a.Comprobante + "' AND IdComprobante_Origen = '" + orden + "' AND LTRIM(IdArticulo) = '" +
                articulo + "' AND " + donde);
        };
        // What the destination took of the line, its differences apart.
        const double tomado = suma("IdDeposito = '" + a.Destino.rightJustified(4) +
                                   "' AND ISNULL(CONTROLADOPOR, '') <> 'DIFERENCIA DE TRANSFERENCIA'");
        if (std::abs(tomado - it.value()) > 0.0005)
            rotas << QStringLiteral(
                         "line %1 counted 0 in its unit and %2 in sales units: transfer %3 saved, and "
                         "deposit %4 took %5 of it in base units")
                         .arg(it.key(), QString::number(it.value()), a.Comprobante, a.Destino,
                              QString::number(tomado));
    }
    return rotas;
}

}  // namespace dia
