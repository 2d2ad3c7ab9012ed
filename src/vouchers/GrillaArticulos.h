#pragma once
// The columns of the article grid: 101 text columns, each with one fixed meaning, shared by every
// form that fills an article grid (the saves' hidden grids, the stored-voucher loader) and every
// reader (stock posting, the accounting entry, counts, totals, the dialogs). Whoever reads or
// writes a line does it by these names; the layout (GrillaArticulos.cpp) gives headers and widths.
// A column with two names holds the second meaning only in the timber sales' measures mode.
// The columns without a name have no user.

namespace GrillaArticulos {

constexpr long Codigo = 0;  // the article code
constexpr long Descripcion = 1;
constexpr long Lista = 2;     // price list of the line
constexpr long Espesor = 3;   // measures mode
constexpr long Posicion = 4;  // storage position the posting writes
constexpr long Ancho = 4;     // measures mode
constexpr long Unidad = 5;    // unit of the quantity
constexpr long Deposito = 6;  // the line's own deposit; blank: the movement's
constexpr long Cantidad = 7;
constexpr long Coeficiente = 8;  // line units per base unit
constexpr long Largo = 8;        // measures mode
constexpr long UnidadEquivalente = 9;
constexpr long CantidadEquivalente = 10;
constexpr long PorcentajeDescuento = 11;
constexpr long UnidadPrecio = 12;
constexpr long ImportePorUnidad = 13;
constexpr long Precio = 14;  // unit price
constexpr long Total = 15;
constexpr long EsExento = 16;
constexpr long PrecioSinIva = 17;
constexpr long TotalLinea = 18;  // the line total on view outside STOCK
constexpr long PideSerie = 19;
constexpr long PideLote = 20;
constexpr long NroLote = 21;   // lots as a pipe list, one lot, an expiry date or the sizes
constexpr long NroSerie = 22;  // serials as a pipe list, or the quantities of the entries in NroLote
constexpr long RestoPorAplicar = 23;
constexpr long TipoArticulo = 24;
constexpr long RubroArticulo = 25;
constexpr long ListaConIva = 26;
constexpr long PrecioConIva = 27;
constexpr long CantidadInsumo = 28;
constexpr long ImporteDescuentoArticulo = 29;
constexpr long TipoCoeficiente = 30;
constexpr long StockDisponible = 31;
constexpr long StockMinimo = 32;
constexpr long Iva = 33;
constexpr long CpteOrigen = 34;    // origin voucher: its type in 4 characters, then its 13-character number
constexpr long IdCpteOrigen = 35;  // line of the origin voucher
constexpr long LoteOrigen = 36;
constexpr long LoteAduana = 37;
constexpr long Costo = 38;
constexpr long CuentaContable = 39;
constexpr long Impuestos = 40;
constexpr long UnidadBase = 41;  // the article's stock unit
constexpr long IvaNoInscripto = 45;
constexpr long Perecedero = 46;  // the lot is an expiry date
// A transfer's entries out of the origin deposit when they are not the line's own (sizes taken
// from stock held without one): lots or lot·serial pairs (Chr(255) alone for none), and their
// quantities. Blank: the line's own entries leave the origin.
constexpr long LotesOrigen = 47;
constexpr long CantidadesOrigen = 48;
// A reception's incoming row whose entries do not take one unit each: the quantity of each entry of
// its lot and serial lists (the note's entries taking what the note sent, the units received beyond
// it in an entry of their own). Blank: the lists as they read.
constexpr long CantidadesEntradas = 48;
// How the origin deposit writes each entry that leaves it, where it is not as the program writes
// (another program's lot without the blanks that right-align it, '' for none): per entry of the
// origin's pass, its lot and its serial each as "N" (NULL), the count of its leading blanks, or
// "T" and the text itself, percent-encoded (a lot kept with a list's Chr(255) mark), joined by ";"
// ("|0;N|23;N|T%C3%BFTV-0005;N|"). Blank: every entry as the program writes it.
constexpr long GrafiasOrigen = 58;
constexpr long DescripcionTipoArticulo = 59;
constexpr long Presentacion = 60;
constexpr long PideTalle = 61;
constexpr long CantidadM3 = 62;
constexpr long CantidadBultos = 63;
constexpr long CantidadKg = 64;
constexpr long UnidadLineaGrabada = 67;
constexpr long InsumosPorPorcentaje = 68;  // components consumed by percentage
constexpr long ComprobanteFuente = 69;     // number of the stored voucher the line was loaded from
constexpr long CantidadBase = 74;          // the quantity in UnidadBase
constexpr long ArticuloProveedor = 75;     // the supplier's article code, as stored
constexpr long Pesable = 76;
constexpr long CodigoBarras = 77;
constexpr long PrecioSinIvaGrabado = 78;
constexpr long PrecioLista = 79;
constexpr long IdInsert = 80;
constexpr long IdCompulsa = 81;
constexpr long PideMedidas = 83;
constexpr long LargoAnterior = 84;
constexpr long Oferta = 85;
constexpr long MotivoStock = 86;  // the line's own motive (the differences grid)
constexpr long Observacion = 87;
constexpr long MetrosLineales = 87;  // measures mode
constexpr long EnComodato = 88;
constexpr long MKBaseFamilia = 89;
constexpr long CodError = 90;
constexpr long Moneda = 91;
constexpr long Cotizacion = 92;
constexpr long Itc = 93;  // fuel tax, added to Impuestos
constexpr long PideEquivalencia = 94;
constexpr long SecuenciaOrigen = 95;
constexpr long RedondeoLinea = 96;
constexpr long CodProveedor = 97;
constexpr long ColorDefault = 98;
constexpr long SexoDefault = 99;
constexpr long CodigoPercepcion = 100;

constexpr long Columnas = 101;

}  // namespace GrillaArticulos
