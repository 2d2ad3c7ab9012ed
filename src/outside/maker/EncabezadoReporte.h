#pragma once
// What the forms' report layouts share: the company heading every page starts with (from the
// named formulas), the page numbers written once the pages are laid out, and how quantities and
// voucher numbers and expiry dates print.
#include "outside/ado/Variant.h"
#include "outside/maker/Reportes.h"

namespace Dovrant2 {

// The heading of a page: "Página x de y" on the right, the company's name, address, locality and
// telephone, the report's title, when it was issued and the variant formula ("Parametros").
void EncabezadoEmpresa(Compaginador& c, const PedidoReporte& p, const QString& Titulo);
// Writes "Página x de y" where the heading left its mark, once every page is laid out.
void NumeraPaginas(DocumentoReporte& d);

// A quantity with at least two decimals and at most the four it is stored with.
QString CantidadReporte(ado::Currency c);
// "000100000001R" as "0001-00000001-R"; any other text as it is.
QString NumeroReporte(const QString& n);
// A perishable's lot, its expiry date kept as "YYYYMMDD", as a date: "dd/MM/yyyy"; any other text
// as it is.
QString VencimientoReporte(const QString& Lote);

}  // namespace Dovrant2
