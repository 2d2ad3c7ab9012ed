#pragma once
// The SQL texts a reception's save adds to its batch, besides the stock rows and the numbering:
// the check that a delivery note is still pending, and the received mark of its lines. Every value
// goes in through the literal helper; voucher types right-aligned to 4 characters, as stored.
#include "reception/ReporteRecepcion.h"

#include <QString>

namespace recepcion {

// Stops the batch with a message naming the note when a reception that is not annulled took it in
// already (another workstation's, committed meanwhile). Run first in the batch, it keeps the note's
// rows locked on the server until the save ends, so two saves of one note follow one another.
QString CompruebaRemitoPendiente(const QString& Tc, const QString& Numero);

// Every line of the delivery note marked as received by the reception `SucNroLetra`.
QString MarcaRemitoRecibido(const QString& Tc, const QString& Numero, const QString& SucNroLetra);

// The differences rows of the reception `SucNroLetra` under `Complemento` name the deposit that
// received the rest (`Deposito`) as theirs to the other side: what tells them from received rows, and
// the receiving deposit of a reception of which nothing arrived.
QString MarcaDepositoQueRecibe(const QString& SucNroLetra, int Complemento, const QString& Deposito);

}  // namespace recepcion
