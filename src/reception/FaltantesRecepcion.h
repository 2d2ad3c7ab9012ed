#pragma once
// The units a reception's rows did not receive, and the lots and serials they go to the
// differences deposit with: the note's own entries that the received rows did not take, counted
// entry by entry, each serial beside the lot the note pairs it with. Serials are worked out for the
// whole reception: per article, those its notes name less every one the reception takes in on any
// line; a missing unit takes only such a serial, each at most once, and never one a deposit holds.
// Widget-free; the lists are read as the stock posting reads them (`EntradasDeListas`).
#include "outside/ado/Variant.h"
#include "vouchers/SeriesUnicas.h"
#include "vouchers/Stock.h"

#include <QString>
#include <optional>
#include <vector>

namespace recepcion {

// The lists a reception's row posts with, and, where its entries do not take one unit each, the
// quantity of each (`EntradasDeListas` reads them so).
struct ListasDeFila {
    QString Lotes;
    QString Series;
    QString Cantidades = QString();
};

// Lists of entries that do not take one unit each: every entry with its quantity, a lot or serial
// it lacks written "-", and no serial list where no entry names one.
ListasDeFila ListasConCantidades(const std::vector<EntradaDeLista>& Entradas);

// The lists a lot dialog gave a line, and the quantity they were given for.
struct ListasDadas {
    QString Lotes;
    QString Series;
    ado::Currency Cantidad;
};

// A note line's lists as the reception reads them, for an article that takes serials (`Series`) or
// sizes (`Talles`) or neither. An article without serials holds none: what follows a lot's Chr(255)
// is no serial of it, nor is its serial list, which another program may have filled (a size
// article's is its sizes' quantities, and stays). No entry keeps a control character
// (`ClsCmnCptes::QuitaControles`): the reception takes none in.
ListasDeFila ListasDelRemito(bool Series, bool Talles, const QString& Lotes, const QString& SeriesRemito);

// What a reception's row posts with, from its own lists (`Lotes`, `Series`: the note's lots it
// kept, or the lot dialog's) and its note line's. Any row but a size line: its own; where they are
// still the note's (`DelRemito`: no lot dialog of the row was accepted) and more arrived than the
// note sent (`Enviada`), the note's entries take what it sent, fraction included, and the units
// beyond go without them. A line of an article with sizes keeps its sizes; when they are the note's
// it takes the note's quantities of them (the grid never carries them), and its second list, the
// serial dialog's, is serials, never quantities: each received unit then takes, in order, its size
// (as the note's sizes and quantities give them) joined by Chr(255) to the serial typed in the same
// place, one unit an entry (`EntradasDeListas` reads them so).
// A line of an article that takes lots or serials (`Lote`, `Serie`) still on its note's lists takes
// them as the lot dialog shows them at the quantity received and as its Aceptar reads them (the same
// reading whether the operator opened it or not, `FilasAceptadas`): the note's entries for what it
// sent, the units beyond without them.
ListasDeFila ListasRecibidas(bool Talles, const QString& Lotes, const QString& Series,
                             const QString& LotesRemito, const QString& SeriesRemito,
                             const ado::Currency& Recibida, const ado::Currency& Enviada = ado::Currency(),
                             bool DelRemito = false, bool Lote = false, bool Serie = false);

// An article row of the reception, with its note line's entries.
struct FilaFaltante {
    QString Articulo;
    ado::Currency Enviada;
    ado::Currency Recibida;
    // What the row received, as its stock row posts it (`ListasRecibidas`).
    QString Lotes;
    QString Series;
    QString Cantidades;
    // What its note line names; both empty when the row has no line of its own.
    QString LotesRemito;
    QString SeriesRemito;
    // An article with sizes: the second lists are their quantities.
    bool Talles = false;
    // The lists the row's last accepted lot dialog gave, one entry a row, and the quantity they
    // were given for; none where no dialog of the row was accepted.
    std::optional<ListasDadas> Dadas = std::nullopt;
};

// The lists a differences row takes: one entry per missing unit (a blank entry "-"), or empty; where
// a part of a unit falls under a lot, each entry with its quantity.
struct ListasFaltantes {
    QString Lotes;
    QString Series;
    // Where a part of a unit falls under a lot: the quantity of each entry.
    QString Cantidades = QString();
};

// For each row, in order, the lists of what went missing. A row whose last accepted dialog named
// units that did not arrive (lots alone) gives them what that dialog's other rows said: those rows
// where they are what is missing, their one lot where they name one, none otherwise; the units it
// did not name (it was given for fewer than the note sent) the note's entries left; and no lot more
// than the note sent the line under it. An entry whose serial goes with another line's unit (taken
// in there, or missing with it) goes without its lot too: the lot rides with its serial. A row
// received beyond what was sent gives
// the lists of the units in excess, as far as what it received tells them apart: the serials no note
// of the reception names, when they are the excess, each with its lot; else the lots received beyond
// the note's entries of them, when they are the excess; else the one lot all its units came under;
// else none. `Tenencias`: what the deposits hold of the serials the notes name (a serial a deposit
// holds goes nowhere else).
std::vector<ListasFaltantes> Faltantes(const std::vector<FilaFaltante>& Filas,
                                       const std::vector<series::MovimientoSerie>& Tenencias);

}  // namespace recepcion
