#pragma once
// What the collector exchange's tests of both forms share: the collector's files written by hand
// (lines joined with CR LF, Windows-1252, as a collector leaves them) and the marks the exports
// leave on the purchase-order lines.
#include "SesionPrueba.h"
#include "outside/platform/Cp1252.h"

#include <QFile>
#include <QStringList>

namespace prueba {

inline void EscribeColectorEn(const QString& carpeta, const QStringList& detalle,
                              const QStringList& cabecera) {
    const auto escribe = [](const QString& ruta, const QStringList& lineas) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& l : lineas) f.write(plataforma::ACp1252(l + "\r\n"));
    };
    escribe(carpeta + "OCCABE.DAT", cabecera);
    escribe(carpeta + "OCDETA.DAT", detalle);
}

// The marked purchase-order lines, by order and article, read with this query; and each as
// "order|article|mark".
inline const QString kConsultaMarcasColectora = QStringLiteral(
    "SELECT IDCOMPROBANTE, IdArticulo, CONTROLADOPOR FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR IS NOT NULL "
    "ORDER BY IDCOMPROBANTE, IdArticulo");
inline QStringList MarcasColectora(const Filas& filas) {
    QStringList l;
    for (const auto& f : filas) l << f[0].ToText() + "|" + f[1].ToText().trimmed() + "|" + f[2].ToText();
    return l;
}

}  // namespace prueba
