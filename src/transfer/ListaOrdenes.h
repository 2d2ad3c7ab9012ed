#pragma once
// The purchase-order list of the transfer: the list model of the forms' documents, whose red mark
// is an order that an open trip holds.
#include "outside/controls/ModeloLista.h"

namespace transferencia {

using ListaOrdenes = controles::ModeloLista;

}  // namespace transferencia
