#pragma once
// Accounts of the chart of accounts MA_CUENTAS by their code or their optional code.
#include "outside/ado/Recordset.h"

#include <QString>

// Searches CodigoCta as the account's code, or first as its optional code with PorCodigoOpcional;
// then the other one. True when found: RsCuenta stands on the account's row and CodigoCta is its
// code, except after a second search by code (then it stays as given); PorCodigoOpcional becomes
// true when the account was found by its optional code after a miss on the code. Every query is
// opened on RsCuenta, read-only and forward-only with SoloLectura. Errors reach the caller.
bool ObtieneCuenta(QString& CodigoCta, ado::Recordset& RsCuenta, bool SoloLectura, bool& PorCodigoOpcional);
