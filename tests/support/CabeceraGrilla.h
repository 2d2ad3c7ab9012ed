#pragma once
// What an operator reads along a grid's header on screen: the caption of each stretch of it, left
// to right, and an empty text for a stretch that no captioned column covers.
#include "outside/controls/FlexGridVista.h"

#include <QHeaderView>
#include <QStringList>

namespace prueba {

inline QStringList CabeceraALaVista(controles::FlexGridVista& Vista) {
    // Painted as on screen: the columns are fitted before painting.
    Vista.grab();
    const QHeaderView& cabecera = *Vista.horizontalHeader();
    QStringList tramos;
    int anterior = -2;
    for (int x = 0; x < cabecera.viewport()->width(); ++x) {
        const int seccion = cabecera.logicalIndexAt(x);
        if (seccion == anterior) continue;
        anterior = seccion;
        tramos << (seccion < 0 ? QString() : Vista.model()->headerData(seccion, Qt::Horizontal).toString());
    }
    return tramos;
}

}  // namespace prueba
