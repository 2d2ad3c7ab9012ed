#pragma once
// How an expiry date, which travels through the grids into stock posting as "YYYYMMDD", is shown
// to the operator; apart from the expiry dialog, for the documents that propose or name a date.
#include <QString>

namespace perecedero {

// The expiry box's answer when the operator accepted it empty, where a line may go without a date
// (a cancel answers an empty text).
inline const QString kSinFecha = QStringLiteral("-");

// A stored "YYYYMMDD" (bars removed) as day/month/year; an empty column gives an empty text.
QString FechaParaMostrar(const QString& Guardada);

}  // namespace perecedero
