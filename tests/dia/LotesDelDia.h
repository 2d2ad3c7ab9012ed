#pragma once
// The lot and serial dialog of the day: mostly the scripted one, handing back the lists the day
// chose where they have a row a unit, as the real dialog's answers do (others go through the real
// dialog, which fills or refuses them); now and then the real dialog, its cells typed with keys by
// the operator, one entry with a separator of a stored list inside it ("|" or the character 255),
// which the dialog must refuse with a message: the operator then types that entry as meant; and the
// real dialog cancelled, when the operator asks it. Every opening's answer is kept for the rules:
// what the operator gave, as the day knows it from what it typed and the button it pressed (the real
// dialog's cells read as Aceptar must take them), never the lists the dialog handed back.
#include "Dia.h"
#include "vouchers/FormulariosCptes.h"

#include <QString>
#include <functional>
#include <vector>

namespace dia {

struct ListasDelDia {
    // What the operator gives the next openings: one entry a unit, "-" for none.
    QString series;
    QString lotes;
    // Beside `lotes`, each one's own quantity (rows of their own quantity, on a line of lots alone);
    // empty: one a unit.
    QString cantidades;
    // What the operator gave each opening (a list accepted as it came, what its entries say).
    // A cancelled opening gave nothing: its lists are the line's earlier ones, as it handed them back.
    struct Entrega {
        QString Articulo;
        QString Series;
        QString Lotes;
        bool Cancelada = false;
        // Opened by another workstation's save while this one's question was open: none of its lines'.
        bool DeOtraEstacion = false;
        // Each lot's own quantity, beside `Lotes`, where the operator gave them so.
        QString Cantidades{};
    };
    std::vector<Entrega> entregas;
    // The next opening is cancelled (the operator changed its mind about the line's quantity).
    bool cancela = false;
    // The next opening is the real dialog accepted untouched, as it shows the line's lists: the
    // note's one lot, which the operator then gave every unit.
    bool comoSeMuestra = false;
    // The next opening is the real dialog on the load's proposal of the line's lots, each with the
    // quantity the origin holds (`lotes` and `cantidades`, as the day reads them): accepted as it
    // shows them, or cancelled, the line keeping the proposal.
    bool comoSePropone = false;
    // Where set, chooses what the next opening gives from the article and the units it asks (a
    // save's dialog on a line whose lots the operator has not given yet: the collector's).
    std::function<void(const QString& articulo, double cantidad)> alAbrir;
    // The transfer's openings: a line's cells hold the origin's lots and their quantities, not
    // earlier lists, and a serial goes with the lot the origin holds it under.
    bool transferencia = false;
};

// Registers the day's dialog for as long as it lives.
class RegistroLotesDelDia {
  public:
    RegistroLotesDelDia(Dia& d, ListasDelDia& l);
    ~RegistroLotesDelDia();
    RegistroLotesDelDia(const RegistroLotesDelDia&) = delete;
    RegistroLotesDelDia& operator=(const RegistroLotesDelDia&) = delete;
};

}  // namespace dia
