#pragma once
// The deposit a form proposes for the logged user, after the user's business unit.
#include <QString>

// The proposed deposit of `Usuario`. A unit whose settings name its deposits gives its transfer
// deposit (with `Diferencias`, its differences deposit), and sets `Motivo` (the stock motive for
// differences) and `Bloqueado` (the operator may not change them); otherwise the unit's deposits
// are searched, in code order, for the distribution centre's deposit, the user's own and the
// configured default, and Motivo and Bloqueado are left as they came. Without a match the user's
// own deposit is proposed, or nothing. Errors reach the caller.
QString ObtieneDepositoUsuario(const QString& Usuario, bool Diferencias, QString& Motivo, bool& Bloqueado);
