#include "reception/RecibidoRecepcion.h"

#include <QSet>
#include <algorithm>
#include <map>

namespace recepcion {

namespace {

QString Clave(const QString& Tc, const QString& Remito) {
    return Tc.trimmed().toUpper() + u'|' + Remito.trimmed().toUpper();
}

QString Llave(const QString& Deposito) {
    return Deposito.trimmed().toUpper();
}

}  // namespace

std::optional<long> LoRecibido::Complemento(const QString& Tc, const QString& Remito) const {
    const auto it = complementos.constFind(Clave(Tc, Remito));
    if (it == complementos.constEnd()) return std::nullopt;
    return *it;
}

LoRecibido LeeLoRecibido(const std::vector<ComplementoGrabado>& Filas) {
    // Per note, its complements in order, each with the deposits its rows went to; and which note
    // holds each complement.
    std::map<QString, std::map<long, QSet<QString>>> porRemito;
    std::map<long, QString> deposito;  // the first deposit met in each complement
    std::map<long, QSet<QString>> remitos;
    QSet<QString> diferencias;  // the notes' complements whose rows are differences, by name
    QString nombrado;           // the receiving deposit a differences row names
    for (const ComplementoGrabado& f : Filas) {
        const QString clave = Clave(f.Tc, f.Remito);
        porRemito[clave][f.Complemento].insert(Llave(f.Deposito));
        deposito.try_emplace(f.Complemento, f.Deposito);
        remitos[f.Complemento].insert(clave);
        if (!Llave(f.Recibe).isEmpty()) {
            diferencias.insert(clave + u'|' + QString::number(f.Complemento));
            if (nombrado.isEmpty()) nombrado = f.Recibe;
        }
    }

    LoRecibido r;
    const auto recibe = [&]() -> QString {
        if (!nombrado.isEmpty()) return nombrado;
        // The first note's received posting is always complement 1.
        if (deposito.count(1)) return deposito.at(1);
        // A note posted twice: its received rows, then its differences.
        for (const auto& [clave, complementos] : porRemito)
            if (complementos.size() > 1) return deposito.at(complementos.begin()->first);
        // A note whose complement follows another note's rows: the one before is not its own
        // (empty) received posting, so this is.
        for (const auto& [clave, complementos] : porRemito) {
            const long c = complementos.begin()->first;
            const auto antes = remitos.find(c - 1);
            if (antes != remitos.end() && !antes->second.contains(clave)) return deposito.at(c);
        }
        return QString();
    };
    r.Deposito = recibe();
    for (const auto& [clave, complementos] : porRemito) {
        const auto& [primero, depositos] = *complementos.begin();
        if (diferencias.contains(clave + u'|' + QString::number(primero))) continue;
        if (complementos.size() > 1 ||
            (!Llave(r.Deposito).isEmpty() && depositos.contains(Llave(r.Deposito))))
            r.complementos.insert(clave, primero);
    }
    return r;
}

}  // namespace recepcion
