#pragma once
// The article resolver: an article code as a person types it or a stored line gives it, turned into
// the article's row of V_MA_ARTICULOS.
#include "outside/ado/Recordset.h"
#include "outside/ado/Variant.h"
#include "session/EstadoSesion.h"

#include <QString>
#include <cstdint>

// The scale bar-code pattern in use ("0CCCCCTTTTT", "CCCCCCPPPPP" ...); empty: no scale decoding.
inline QString& gPatronBalanza = gEstadoSesion.gPatronBalanza;
// Decimals of the amounts and quantities a T or Q scale pattern carries, 0 to 4.
inline QString& gDecimalesBalanza = gEstadoSesion.gDecimalesBalanza;

// Resolves CodigoArt by article id, main bar code, DUN bar code, the four further bar codes and,
// for a supplier account, the supplier's own code (through the price list when one is given).
// Understood prefixes: "quantity*code" (CantLeida), "lotAcode" when lots are assigned
// automatically (LoteLeido; an article whose own code has that form is found as itself) and, with
// a scale pattern, the scale bar codes (code, amount or quantity). True when found: CodigoArt is
// then the article id, RsArticulo stands on its row and DescArticulo holds its description;
// UdBaseArt the base unit of the last query that found a row. Every query is opened on
// RsArticulo, read-only and forward-only with SoloLectura. PrimeroPorBarra (search the bar code
// first) is cleared for codes of 3 characters or fewer. For the family's sales programs an article
// of another business unit is refused (ModoUNegocio 0, with a message) or marked (1 becomes 2).
// Errors reach the caller.
bool BuscaArticulo(QString& CodigoArt, ado::Recordset& RsArticulo, bool SoloLectura, bool& PrimeroPorBarra,
                   QString& DescArticulo, const QString& CuentaProv, QString& UdBaseArt,
                   const QString& ListaPrecio, double& CantLeida, ado::Currency& ImporteLeido,
                   QString& LoteLeido, const QString& TipoCpte, int16_t& ModoUNegocio);
