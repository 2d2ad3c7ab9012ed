// Rules for states the day writes on purpose, each judging what the program must do there.
#include "Dia.h"

#include <tuple>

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

QStringList ReglaViajeCambiado(const Accion& a, const QStringList& mensajes) {
    QStringList rotas;
    if (a.Viaje.isEmpty() || a.Anulacion) return rotas;
    // The save's refusals (the choice's own say "No puede utilizar dicho viaje").
    const auto dijo = [&](const QString& texto) {
        for (const QString& m : mensajes)
            if (m.contains(texto) && m.contains(QStringLiteral("No se grabó la transferencia"))) return m;
        return QString();
    };
    const QString anulado = dijo(QStringLiteral("ya no existe: se anuló la transferencia que lo generó"));
    const QString cambiado = dijo(QStringLiteral("cambió desde que se cargó: otra estación de trabajo"));
    const QString otroComprobante = dijo(QStringLiteral("cambió desde que se cargó: otro comprobante"));
    // At the question, the save's own reasons may stop it before the transaction reads the trip: a
    // serial the other workstation's voucher already put where this one would, or nothing to write.
    const auto porSuRazon = [&] {
        if (!a.TrasCargarAlPreguntar) return false;
        for (const QString& m : mensajes)
            for (const auto& [texto, razon] :
                 {std::pair{QStringLiteral("La serie "), QStringLiteral("a serial")},
                  std::pair{QStringLiteral("No se detectaron movimientos"),
                            QStringLiteral("nothing to write")}})
                if (m.contains(texto)) {
                    ++Excusas()[QStringLiteral("rule V: a save whose trip another workstation changed at its "
                                               "question refused first for a reason of its own (%1)")
                                    .arg(razon)];
                    return true;
                }
        return false;
    };
    // Another voucher's rows where the trip stands (another program's, written before GRABAR or while
    // the question was open, in this step or an earlier one of the action) may change what it holds.
    if (!otroComprobante.isEmpty() && a.Carrera.isEmpty() && a.CarrerasAntes.isEmpty() &&
        !a.OtroProgramaEnViaje && a.OtraEstacion.isEmpty())
        rotas << QStringLiteral(
                     "the save said another voucher moved goods of trip %1 since it was loaded, and none "
                     "did: %2")
                     .arg(a.Viaje, otroComprobante);
    for (const auto& [cambio, dicho, que] :
         {std::tuple{a.ViajeAnuladoTrasCargar, anulado, QStringLiteral("annulled")},
          std::tuple{a.ViajeMovidoTrasCargar, cambiado, QStringLiteral("moved goods of")}}) {
        // A trip moved on by another workstation may have been told changed for another voucher's
        // rows first (another program's written meanwhile too).
        const bool avisado =
            !dicho.isEmpty() ||
            (a.ViajeMovidoTrasCargar && que != QLatin1String("annulled") && !otroComprobante.isEmpty());
        if (cambio && a.Como == Accion::Grabada)
            rotas
                << QStringLiteral(
                       "transfer %1 saved on trip %2, which another workstation %3 after this one loaded it")
                       .arg(a.Comprobante, a.Viaje, que);
        if (cambio && a.Como == Accion::Rechazada && !avisado && !porSuRazon())
            rotas << QStringLiteral(
                         "trip %1, which another workstation %2 after this one loaded it: the save was "
                         "refused without saying so")
                         .arg(a.Viaje, que);
        if (!cambio && !dicho.isEmpty())
            rotas << QStringLiteral(
                         "the save said trip %1 was %2 since it was loaded, and no other workstation "
                         "did so: %3")
                         .arg(a.Viaje,
                              que == QLatin1String("annulled") ? QStringLiteral("annulled")
                                                               : QStringLiteral("changed"),
                              dicho);
    }
    // Said gone, the trip is gone.
    if (!anulado.isEmpty() &&
        Numero("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + a.Viaje + "'") > 0)
        rotas << "trip " + a.Viaje + " stands, and the save said it was gone: " + anulado;
    return rotas;
}

QStringList ReglaLoQueTiene(const Accion& a, const QStringList& mensajes) {
    QStringList rotas;
    if (a.Viaje.isEmpty() || a.Anulacion) return rotas;
    if (a.TenidoCambio && a.Como == Accion::Grabada)
        rotas
            << QStringLiteral(
                   "transfer %1 saved on trip %2, whose goods where it stands another program changed after "
                   "this one loaded it")
                   .arg(a.Comprobante, a.Viaje);
    // What the trip holds, typed once it was loaded again: only a reason other than its figures may
    // stop it (the deposits, nothing to write).
    if (a.GuardaLoQueTiene && a.Como == Accion::Rechazada)
        for (const QString& m : mensajes)
            for (const QString& figura :
                 {QStringLiteral("y el viaje todavía tiene"),
                  QStringLiteral("no puede superar la cantidad que el viaje todavía lleva"),
                  QStringLiteral("cambió desde que se cargó"),
                  QStringLiteral("cambió desde que se hicieron los archivos")})
                if (m.contains(figura))
                    rotas << QStringLiteral(
                                 "trip %1, loaded again once it changed: the save of what it holds was "
                                 "refused: %2")
                                 .arg(a.Viaje, m);
    return rotas;
}

QStringList ReglaColectoraDeViajeCambiado(const Accion& a, const QStringList& mensajes) {
    QStringList rotas;
    if (a.CambioDesdeColectora < 0) return rotas;
    QString dicho;
    for (const QString& m : mensajes)
        if (m.contains(QStringLiteral("cambió desde que se hicieron los archivos de la Colectora")))
            dicho = m;
    if (a.CambioDesdeColectora == 1 && dicho.isEmpty())
        rotas << "trip " + a.Viaje +
                     " changed between the collector's export and its import, and the import did not say so";
    if (a.CambioDesdeColectora == 0 && !dicho.isEmpty())
        rotas << "the import said trip " + a.Viaje +
                     " changed since the collector's files were made, and it did not: " + dicho;
    return rotas;
}

QSet<QString> BienesMovidos(const Accion& b) {
    QSet<QString> bienes;
    if (b.Como != Accion::Grabada) return bienes;
    if (b.Anulacion) {
        for (auto it = b.Previo.Grupos.cbegin(); it != b.Previo.Grupos.cend(); ++it)
            if (const QString orden = it.key().section('|', 1, 1); orden != "*" && orden != "-")
                bienes.insert(orden + "|" + it.key().section('|', 2, 2));
        return bienes;
    }
    if (b.Comprobante.isEmpty()) return bienes;
    for (const auto& f : Lee("SELECT DISTINCT IdComprobante_Origen, LTRIM(RTRIM(IdArticulo)) FROM V_MV_STOCK "
                             "WHERE TC = '" +
                             b.Tc + "' AND IdComprobante = '" + b.Comprobante + "'"))
        bienes.insert(Texto(f[0]).trimmed() + "|" + Texto(f[1]));
    return bienes;
}

}  // namespace dia
