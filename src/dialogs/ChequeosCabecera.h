#pragma once
// The header checks both main forms make alike, apart from any window: the account (a client of
// the reception, a supplier of the transfer) and a deposit, each looked up by its code, with the
// description the form shows beside it. What differs is each form's own small part: which table
// the account is, the messages, and what a field that passes leads to (a new date and list, a list
// reloaded, a notice of equal deposits).
#include "session/ManejoErrores.h"

#include <QString>

namespace campos {

// How the lookup of a typed code ended: nothing typed, found, not there, or left through the error
// dialog of one of its reads.
enum class Busqueda { Vacia, Hallada, NoHallada, Abandonada };

// What a form says when a deposit typed does not exist.
inline const QString kDepositoInexistente = QStringLiteral("El depósito ingresado no existe!!!");

// The account `Valor` looked up in `Tabla` (VT_CLIENTES, VT_PROVEEDORES) by its CODIGO, else by its
// CODIGOOPCIONAL, whose find puts the CODIGO into `Campo`; `Descripcion` takes its RAZON_SOCIAL, or
// "..." when nothing was typed or it is not there. Each read is a step of `paso`.
Busqueda BuscaCuenta(const QString& Tabla, const QString& Valor, QString& Campo, QString& Descripcion,
                     PasosConManejo& paso);

// The deposit `Valor` looked up right-aligned to 4 in V_TA_DEPOSITO; `Descripcion` takes its
// DESCRIPCION, or "..." when it is not there. Nothing typed is for the form to refuse.
Busqueda BuscaDeposito(const QString& Valor, QString& Descripcion, PasosConManejo& paso);

}  // namespace campos
