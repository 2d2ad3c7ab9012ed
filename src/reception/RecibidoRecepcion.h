#pragma once
// What a stored reception took in, told apart from what it sent to the differences. The save posts
// each note under the next complement (its received rows, into the receiving deposit) and, when the
// note differs, its differences under the one after, into deposits the operator chose, never the
// receiving one; the differences rows name the receiving deposit (IDDEPOSITO_DESTINO). A note that
// writes nothing (no article line, nothing received and nothing missing) takes no complement, so a
// gap is always a note's empty received posting, right before its differences. Receptions saved
// before differences named the receiving deposit also left a complement to every note that wrote
// nothing: theirs is read as far as their rows tell it.
// Widget-free: each reader (the stored reception's view, the report) reads the rows its own way.
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace recepcion {

// A complement of the reception holding rows of one note, in one deposit.
struct ComplementoGrabado {
    QString Tc;  // the note's type and number (TC_ORIGEN, IDCOMPROBANTE_ORIGEN)
    QString Remito;
    long Complemento = 0;
    QString Deposito;
    // The deposit that received, named by a differences row (IDDEPOSITO_DESTINO); empty on a
    // received row, and on every row of a reception saved before differences named it.
    QString Recibe = {};
};

struct LoRecibido {
    // The receiving deposit, as its rows hold it; empty when no stored row tells it (a reception
    // saved before differences named it, of which nothing arrived).
    QString Deposito;
    // The complement of a note's received rows; none when nothing of the note was received.
    std::optional<long> Complemento(const QString& Tc, const QString& Remito) const;

    QHash<QString, long> complementos;  // by note
};

// From the distinct (note, complement, deposit, receiving deposit named) of a reception's rows. The
// receiving deposit is read, in this order, from: a differences row that names it; the rows of
// complement 1 (the first note's received posting, always, when it holds rows); a note with rows in
// two complements (the first its received rows); a note whose complement follows one that holds
// another note's rows (its own received posting, not its differences). Then each note took in what
// it holds in its lower complement when it has two, and otherwise its rows when they are received
// rows in the receiving deposit; a note whose only rows went elsewhere received nothing.
LoRecibido LeeLoRecibido(const std::vector<ComplementoGrabado>& Filas);

}  // namespace recepcion
