// Rules for states the day writes on purpose, each judging what the program must do there.
#include "Dia.h"

namespace dia {

QMap<QString, int>& Estados() {
    static QMap<QString, int> veces;
    return veces;
}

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

QStringList ReglaViajeCerrado(const Accion& a, const QStringList& mensajes) {
    QStringList rotas;
    if (a.Viaje.isEmpty() || a.Anulacion) return rotas;
    QString aviso;
    for (const QString& m : mensajes)
        if (m.contains(QStringLiteral("ya fue finalizado"))) aviso = m;
    if (a.ViajeCerradoAntes && a.Como == Accion::Grabada)
        rotas << QStringLiteral("transfer %1 saved on trip %2, which another workstation had finished")
                     .arg(a.Comprobante, a.Viaje);
    // Finished while the question was open, the save's later checks may refuse it first for what
    // the other workstation took, or find nothing left to write: a refusal is then rule 1's.
    if (a.ViajeCerradoAntes && !a.CerradoAlPreguntar && a.Como == Accion::Rechazada && aviso.isEmpty())
        rotas << "trip " + a.Viaje + " another workstation finished: the save was refused without saying so";
    const Filas fin = Lee("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + a.Viaje + "'");
    if (!aviso.isEmpty() && !fin.empty() && fin.at(0).at(0).IsNull())
        rotas << "trip " + a.Viaje + " is open, and the save said it was finished: " + aviso;
    return rotas;
}

}  // namespace dia
