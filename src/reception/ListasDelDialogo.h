#pragma once
// What the lot and serial dialog shows of a line's lists and what its Aceptar makes of them, read
// without the window: the reading a line gets whether the operator opens the dialog and accepts it
// as shown or leaves the line as the note sent it, and what a cancelled dialog leaves the line
// (what it showed at the quantity typed). Widget-free.
#include "outside/ado/Variant.h"
#include "reception/FaltantesRecepcion.h"

#include <QString>
#include <vector>

namespace recepcion {

// A row of the dialog: its lot and serial (empty for none, "-" included) and the units it takes
// (one; the last row of a quantity with a fraction, that fraction).
struct FilaDelDialogo {
    QString Lote;
    QString Serie;
    ado::Currency Cantidad;
};

// The rows the dialog shows for a line's lists at `Cantidad` and what its Aceptar gives for them
// untouched: each entry in its row (a lot joined to its serial by Chr(255), or an entry's end mark,
// read as the dialog reads it), the rows beyond the entries blank, entries beyond the rows dropped;
// with a lot column (`Lote`), its blank rows given row 1's lot, as Aceptar copies it down (a "-"
// stays a row without a lot); an article of serials alone keeps beside each serial the lot the
// lists gave it.
std::vector<FilaDelDialogo> FilasAceptadas(const QString& Lotes, const QString& Series,
                                           const ado::Currency& Cantidad, bool Lote, bool Serie);

// The lists a line takes at `Cantidad` from the rows it stands on (`Dadas`: its last accepted
// dialog's, or its note's as the dialog shows them): the dialog's rows at that quantity, each with
// its own row's lot and serial for no more than that row was given for, the rest of it and the rows
// beyond without either. One entry a row, "-" for none, where every row is wholly one entry;
// otherwise each part with its quantity (`Cantidades`). Empty lists where no row names anything.
ListasDeFila ListasMostradas(const std::vector<FilaDelDialogo>& Dadas, const ado::Currency& Cantidad);

}  // namespace recepcion
