/*
 * Turns a table's columns into field lengths and date flags. LargoPorColumna maps one column's
 * type and declared size to a length. RecorreColumnas opens the catalog on the session connection,
 * finds the table and hands each column to a callback, reporting any failure to the operator.
 * LargosDeTabla collects the mapping for every column into a list.
 */
#include "components/LargosDeTabla.h"

#include "db/Instancias.h"
#include "outside/ado/Catalog.h"
#include "outside/ado/Tipos.h"
#include "outside/operator/Operador.h"
#include "outside/platform/RuntimeError.h"

#include <algorithm>

namespace largos {

namespace {

// Upper limit for both long wide text and large declared sizes.
constexpr long kLargoMaximo = 50000;

}  // namespace

LargoDeColumna LargoPorColumna(const ado::CatalogColumn& columna) {
    // Every type not listed below keeps length 0 and no date flag.
    LargoDeColumna l{columna.Name, 0, false};
    switch (columna.Type) {
        case ado::adDate:
        case ado::adDBDate:
        case ado::adDBTime:
        case ado::adDBTimeStamp:
            l.Largo = 10;
            l.EsFecha = true;
            break;
        case ado::adLongVarWChar:
            l.Largo = kLargoMaximo;
            break;
        case ado::adChar:
        case ado::adWChar:
        case ado::adVarChar:
        case ado::adLongVarChar:
        case ado::adVarWChar:
            // The declared size is clamped to 0..kLargoMaximo: 80 stays 80, 100000 becomes 50000,
            // and a negative size becomes 0.
            l.Largo = std::min(std::max(columna.DefinedSize, 0L), kLargoMaximo);
            break;
        default:
            break;
    }
    return l;
}

void RecorreColumnas(const QString& NombreTabla, const std::function<void(const ado::CatalogColumn&)>& cada) {
    try {
        ado::Catalog catalogo;
        // The catalog reads the session's shared connection, so no login or connection string is
        // needed here.
        catalogo.SetActiveConnection(*gDB->gCnn);
        ado::CatalogTable tabla;
        try {
            tabla = catalogo.Tables(NombreTabla);
        } catch (const plataforma::RuntimeError& e) {
            // A missing table gives no columns and no message, so LargosDeTabla returns an empty
            // list.
            if (e.Number() == plataforma::errnum::ItemNotFound) return;
            throw;
        }
        // A throw from `cada` leaves the loop and reaches the handler below, so the columns after
        // it are not visited.
        for (long c = 0; c < tabla.Columns.Count(); ++c) cada(tabla.Columns.Item(c));
    } catch (const plataforma::RuntimeError& e) {
        // The missing-element case gets its own message; every other error shows its description.
        if (e.Number() == plataforma::errnum::ControlArrayElementMissing) {
            operador::MsgBox("Error en ClsLimitaTextos, falta un elemento de la matriz de controles",
                             operador::vbCritical, "Aviso al operador");
        } else {
            operador::MsgBox("Error en ClsLimitaTextos\r\n" + e.Err().Description, operador::vbCritical,
                             "Aviso al operador");
        }
    }
}

std::vector<LargoDeColumna> LargosDeTabla(const QString& NombreTabla) {
    std::vector<LargoDeColumna> largos;
    RecorreColumnas(NombreTabla,
                    [&](const ado::CatalogColumn& columna) { largos.push_back(LargoPorColumna(columna)); });
    return largos;
}

}  // namespace largos
