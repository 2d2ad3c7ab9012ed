// The stock row of one entry: the INSERT INTO V_MV_STOCK of its column and value pairs, in the
// fixed order of the family's stock table, every value an SQL literal. The row's quantity carries
// the pass's sign; its quantity in the base unit follows the unit rules. A few cells are written
// back into the grid row for later passes and the accounting entry (coefficient, equivalent unit,
// cost, base quantity, weighed flag).
#include "db/DB_Dll.h"
#include "db/Literales.h"
#include "outside/ado/Variant.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/PosteoStock.h"

#include <cmath>

using Dovrant2::Utilidades;

namespace posteo {

QString Q(const QString& texto) {
    return literales::Texto(texto);
}
QString N(const QString& texto) {
    // Most number cells of a line are blank: their literal is 0 without reading them.
    if (texto.trimmed().isEmpty()) return QStringLiteral("0");
    return N(Utilidades::TextoAMoneda(texto));
}
QString N(ado::Currency valor) {
    static const QString kNumero = QStringLiteral("@");
    return DB_Dll::SQLValue(valor, kNumero).ToText();
}
QString N(double valor) {
    return N(ado::Currency::FromDouble(valor));
}
QString R4(const QString& texto) {
    return Utilidades::AlineaDerecha(texto, 4);
}
QString R25(const QString& texto) {
    return Utilidades::AlineaDerecha(texto, 25);
}
bool EsSI(const QString& valor) {
    return Iguales(valor.trimmed(), QStringLiteral("SI"));
}

}  // namespace posteo

using namespace posteo;

namespace {

ado::Currency Moneda(const QString& texto) {
    return Utilidades::TextoAMoneda(texto);
}
bool EnBlanco(const QString& texto) {
    return texto.trimmed().isEmpty();
}
QString SinComillas(const QString& texto) {
    return Utilidades::QuitaCaracteres(texto, "'");
}

// The value of a text literal ('   1' gives "   1"); NULL gives nothing.
QString SinLiteral(const QString& literal) {
    const QString t = literal.trimmed();
    if (t.size() < 2 || !t.startsWith(u'\'') || !t.endsWith(u'\'')) return QString();
    return t.mid(1, t.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
}

// A measure column (bundles, kilograms, cubic metres): a whole number, halves to the even one.
double Entero(const QString& celda) {
    return std::nearbyint(Utilidades::TextoADoble(celda));
}

}  // namespace

// The automatic lot, worked out when the batch runs, inside the save's transaction: one more
// than the highest right-aligned numeric lot of any other voucher, so that two saves can never
// take the same one (the rows of this voucher are left out, so all its rows share it).
QString PosteoStock::LoteAutomaticoSQL() const {
    return "(SELECT STR(CAST(ISNULL(MAX(NroLote), '0') AS numeric(25, 0)) + 1, 25) FROM V_MV_STOCK WITH "
           "(UPDLOCK, HOLDLOCK) WHERE SUBSTRING(NroLote, 1, 1) = ' ' AND NOT NroLote LIKE '%[^ 0-9]%' AND "
           "NOT (TC = " +
           Q(R4(a_.tc)) + " AND IdComprobante = " + Q(a_.SucNroLetra) + "))";
}

QString PosteoStock::LiteralDeLoteOSerie(const QString& valor, bool automatico, const char* que) const {
    if (EnBlanco(valor)) return QStringLiteral("NULL");
    if (automatico && loteAutomatico_) return LoteAutomaticoSQL();
    // Cutting a longer one would merge two lots into one.
    if (valor.trimmed().size() > 25)
        Rechaza(QStringLiteral("El %1 \"%2\" del artículo %3 tiene más de 25 caracteres.")
                    .arg(QLatin1String(que), valor.trimmed(), Celda(GrillaArticulos::Codigo).trimmed()));
    return Q(valor);
}

QString PosteoStock::DepositoDeFila(long fila) const {
    const QString deposito = a_.grilla.TextMatrix(fila, GrillaArticulos::Deposito).trimmed();
    if (!deposito.isEmpty()) return Q(R4(deposito));
    if (depositoDeGrilla_)
        Rechaza(QStringLiteral("La línea %1 (artículo %2) no tiene depósito.")
                    .arg(fila)
                    .arg(a_.grilla.TextMatrix(fila, GrillaArticulos::Codigo).trimmed()));
    return a_.IdDeposito;
}

double PosteoStock::CantidadDeEntrada() {
    cantidadGrilla_ = Moneda(Celda(GrillaArticulos::Cantidad)).ToDouble();
    double q = cantidadGrilla_;
    if (cantidadRepetida_) {
        q = *cantidadRepetida_;
    } else {
        const bool conLote = !EnBlanco(loteActual_);
        const bool conSerie = !EnBlanco(serieActual_);
        if (signoPaso_ == 1) {
            if (talle_ || (porEntradas_ && !entradasLinea_.empty()))
                q = cantidadEntrada_;
            else if (conSerie && !conLote)
                q = cantidadEntrada_;
            else if ((conLote || conSerie) && cantEntradas_ > 1)
                q = 1;
        } else if (signoPaso_ == -1) {
            // Each entry goes out with its own quantity, in the line's unit. A line in its base
            // unit has that same quantity in the base unit; one in another unit keeps the base
            // quantity its caller worked out, which its entries share.
            if (cantidadEntrada_ > 0 || conLote || conSerie) {
                q = cantidadEntrada_;
                // A row of base units without a quantity keeps them, whatever unit they are named in.
                if (!enOtraUnidad_ && !SoloBase())
                    a_.grilla.SetTextMatrix(fila_, GrillaArticulos::CantidadBase,
                                            NumeroParaCelda(cantidadGrilla_));
            }
        }
        q *= signoPaso_;
    }
    cantidadEntrada_ = 0;
    return q;
}

bool PosteoStock::EsParteDeLaLinea() const {
    return !EnBlanco(loteActual_) || !EnBlanco(serieActual_) || entradaSinGrupo_;
}

ado::Currency PosteoStock::Parte(const ado::Currency& DeLaLinea, double q) const {
    if (!EsParteDeLaLinea() || cantidadGrilla_ == 0) return DeLaLinea * ado::Currency::FromEntero(signoPaso_);
    // What the entries up to this one take, less what those before it took: each part rounded to
    // the column, and the parts of the row's entries adding up to the line's whole.
    cantidadPartes_ += ado::Currency::FromDouble(q);
    const ado::Currency hasta =
        ado::Currency::FromDouble(DeLaLinea.ToDouble() * cantidadPartes_.ToDouble() / cantidadGrilla_);
    const ado::Currency parte = hasta - partes_;
    partes_ = hasta;
    return parte;
}

void PosteoStock::AgregaUnidades(std::vector<CampoValor>& pares, double q) {
    a_.grilla.SetTextMatrix(fila_, GrillaArticulos::UnidadEquivalente,
                            R4(Celda(GrillaArticulos::UnidadEquivalente).trimmed()));
    if (EnBlanco(Celda(GrillaArticulos::Pesable)))
        a_.grilla.SetTextMatrix(fila_, GrillaArticulos::Pesable, QStringLiteral("0"));
    const ado::Currency signo = ado::Currency::FromEntero(signoPaso_);
    const bool conLoteOSerie = EsParteDeLaLinea();
    const QString base = Celda(GrillaArticulos::UnidadBase).trimmed();
    const auto agrega = [&](const QString& cantidad, const QString& unidad) {
        pares.push_back({QStringLiteral("CantidadUD"), cantidad});
        pares.push_back({QStringLiteral("IdUnidadBase"), Q(R4(unidad))});
    };
    if (ConvierteBooleano(Celda(GrillaArticulos::Pesable).trimmed(), true)) {
        // Weighed: the base-unit quantity is the weight, when the article has a base unit.
        if (!base.isEmpty()) agrega(N(Parte(Moneda(Celda(GrillaArticulos::CantidadBase)), q)), base);
    } else if (confirmaUDEquiv_) {
        agrega(N(Parte(Moneda(Celda(GrillaArticulos::CantidadEquivalente)), q)),
               Celda(GrillaArticulos::UnidadEquivalente).trimmed());
    } else if (!base.isEmpty()) {
        const ado::Currency enBase = Moneda(Celda(GrillaArticulos::CantidadBase));
        if (conLoteOSerie)
            // Without a base quantity the entry's own quantity stands in for it. A row of base units
            // without a quantity moves them even when its base unit is named as its own unit (a group
            // whose rows record their base in two units sums them as one): its quantity, 0, is none
            // of them.
            agrega((enOtraUnidad_ || SoloBase()) && enBase != ado::Currency() ? N(Parte(enBase, q)) : N(q),
                   base);
        else if (signoPaso_ == -1)
            agrega(N(enBase * signo), base);
        else
            // Without a quantity in the base unit the line's own quantity stands in for it.
            agrega(enBase == ado::Currency() && q != 0 ? N(q) : N(enBase * signo), base);
    } else if (!a_.EsTransferencia) {
        agrega(conLoteOSerie ? N(q) : N(Moneda(Celda(GrillaArticulos::Cantidad)) * signo),
               Celda(GrillaArticulos::Unidad).trimmed());
    }
    // A transfer's row without a base unit records no base quantity: its quantity is no figure of
    // the base the goods are kept in, and every reading counts such a row by the equivalence.
}

QString PosteoStock::ArmaMovimiento() {
    std::vector<CampoValor> pares;
    pares.reserve(46);
    const auto par = [&](const QString& campo, const QString& valor) { pares.push_back({campo, valor}); };
    const QString articulo = Celda(GrillaArticulos::Codigo).trimmed();

    par(QStringLiteral("TC"), Q(R4(a_.tc)));
    par(QStringLiteral("IdComprobante"), fijos_.idComprobante);
    if (!sistemaCompras_) par(QStringLiteral("IdComplemento"), fijos_.idComplemento);
    par(QStringLiteral("Secuencia"), QString::number(secuencia_, 'g', 15));
    par(QStringLiteral("Fecha"), fijos_.fecha);
    if (!fijos_.idCaja.isEmpty()) par(QStringLiteral("IdCaja"), fijos_.idCaja);

    // Deposits: the origin pass writes the row's deposit (the grid's, else the argument's); the
    // destination pass the destination, pointing back at that row's own origin.
    const QString deposito = pasoActual_ == 1 && a_.SignoRemota == 1 && !depositoDeGrilla_ ? a_.IdDeposito
                             : pasoActual_ == 1 ? DepositoDeFila(fila_)
                                                : a_.IdDepositoDestino;
    par(QStringLiteral("IdDeposito"), deposito);
    if (a_.EsTransferencia) {
        const QString otro = pasoActual_ == 1 ? a_.IdDepositoDestino : DepositoDeFila(fila_);
        par(QStringLiteral("IDDEPOSITO_DESTINO"), EnBlanco(otro) ? QStringLiteral("null") : R4(otro));
    }

    // No position is the stock's own NULL: a '' beside it would split one balance in two.
    const QString posicion = SinComillas(Celda(GrillaArticulos::Posicion).trimmed());
    par(QStringLiteral("IdPosicion"), posicion.isEmpty() ? QStringLiteral("NULL") : Q(posicion));
    par(QStringLiteral("IdArticulo"), Q(R25(articulo)));
    par(QStringLiteral("Descripcion"),
        Q(SinComillas(Celda(GrillaArticulos::Descripcion).trimmed().left(largoDescripcion_))));
    par(QStringLiteral("NroLote"),
        loteEscrito_ ? *loteEscrito_ : LiteralDeLoteOSerie(loteActual_, loteDeFijo_, "lote"));
    if (!EnBlanco(Celda(GrillaArticulos::Observacion)))
        par(QStringLiteral("ControladoPor"), Q(Celda(GrillaArticulos::Observacion).trimmed()));
    else if (EnBlanco(Celda(GrillaArticulos::LoteAduana)))
        par(QStringLiteral("ControladoPor"), Q(SinComillas(a_.Aduana.trimmed())));
    else
        par(QStringLiteral("ControladoPor"), Q(SinComillas(Celda(GrillaArticulos::LoteAduana).trimmed())));
    if (!EnBlanco(Celda(GrillaArticulos::LoteOrigen)))
        par(QStringLiteral("IdOrigen"), Q(R4(Celda(GrillaArticulos::LoteOrigen).trimmed())));
    else if (!EnBlanco(a_.LoteOrigen))
        par(QStringLiteral("IdOrigen"), Q(R4(a_.LoteOrigen.trimmed())));
    par(QStringLiteral("NroSerie"),
        serieEscrita_ ? *serieEscrita_ : LiteralDeLoteOSerie(serieActual_, false, "número de serie"));
    par(QStringLiteral("IdUnidad"), EnBlanco(Celda(GrillaArticulos::Unidad))
                                        ? QStringLiteral("NULL")
                                        : Q(R4(Celda(GrillaArticulos::Unidad).trimmed())));

    const double q = CantidadDeEntrada();
    cantidadEscrita_ = q;
    par(QStringLiteral("Cantidad"), N(q));
    // What the save's rule on serials is asked about.
    if (!EnBlanco(serieActual_))
        seriesEscritas_.push_back(
            {articulo, serieActual_.trimmed(), SinLiteral(deposito), ado::Currency::FromDouble(q)});
    AgregaUnidades(pares, q);

    QString cuenta = a_.Cuenta.trimmed();
    if (Iguales(cuenta, QStringLiteral("PorDefault"))) {
        cuenta = Articulo(articulo).cuentaProveedor;
        if (cuenta.isEmpty()) cuenta = QStringLiteral("NULL");
    }
    if (!Iguales(cuenta.trimmed(), QStringLiteral("NULL"))) par(QStringLiteral("CuentaProveedor"), Q(cuenta));

    if (motivoDeGrilla_) a_.IdMotivoStock = Q(R4(Celda(GrillaArticulos::MotivoStock)));
    a_.IdMotivoStock = SinComillas(a_.IdMotivoStock);
    par(QStringLiteral("IdMotivoStock"), Q(R4(a_.IdMotivoStock.trimmed())));
    par(QStringLiteral("PrecioVenta"), N(Celda(GrillaArticulos::Precio)));
    par(QStringLiteral("Importe_S_Iva"), N(Celda(GrillaArticulos::PrecioSinIva)));
    ado::Currency costo = Moneda(Celda(GrillaArticulos::Costo));
    if (costo == ado::Currency()) {
        costo = Articulo(articulo).costo;
        // The accounting entry values the line at the cost the row stored.
        if (costo != ado::Currency())
            a_.grilla.SetTextMatrix(fila_, GrillaArticulos::Costo, costo.ToString());
    }
    par(QStringLiteral("Costo"), N(costo));
    par(QStringLiteral("Impuestos"),
        N(Moneda(Celda(GrillaArticulos::Impuestos)) + Moneda(Celda(GrillaArticulos::Itc))));
    par(QStringLiteral("DtoItem"), N(Celda(GrillaArticulos::PorcentajeDescuento)));

    if (tipoOrigenDeGrilla_) a_.TcOrigen = Celda(GrillaArticulos::CpteOrigen).left(4).trimmed();
    a_.TcOrigen = SinComillas(a_.TcOrigen);
    par(QStringLiteral("Tc_Origen"),
        a_.TcOrigen == QLatin1String("NULL") ? QStringLiteral("NULL") : Q(a_.TcOrigen));
    if (cpteOrigenDeGrilla_)
        a_.ComprobanteOrigen = Q(Celda(GrillaArticulos::CpteOrigen).mid(4, 13).trimmed());
    par(QStringLiteral("IdComprobante_Origen"), a_.ComprobanteOrigen);
    par(QStringLiteral("Id_Origen"), N(Celda(GrillaArticulos::IdCpteOrigen)));
    const bool exento =
        ado::DivideRedondeoPar(Moneda(Celda(GrillaArticulos::EsExento)).Raw(), ado::Currency::kEscala) == -1;
    par(QStringLiteral("IVARI"), Moneda(Celda(GrillaArticulos::Iva)) == ado::Currency() && !exento
                                     ? N(PIVA_)
                                     : N(Celda(GrillaArticulos::Iva)));
    par(QStringLiteral("IVARNI"), N(Celda(GrillaArticulos::IvaNoInscripto)));
    if (!fijos_.idTecnico.isEmpty()) par(QStringLiteral("IdTecnico"), fijos_.idTecnico);
    if (EnBlanco(Celda(GrillaArticulos::Coeficiente)))
        a_.grilla.SetTextMatrix(fila_, GrillaArticulos::Coeficiente, QStringLiteral("1"));
    par(QStringLiteral("EQUIV_UDBASE"), N(Celda(GrillaArticulos::Coeficiente)));
    par(QStringLiteral("IDINSERT"), N(Celda(GrillaArticulos::IdInsert)));
    par(QStringLiteral("IDCOMPULSA"), N(Celda(GrillaArticulos::IdCompulsa)));
    par(QStringLiteral("Oferta"), N(Celda(GrillaArticulos::Oferta)));
    par(QStringLiteral("IdVendedor"), fijos_.idVendedor);
    par(QStringLiteral("Importe_Ud"), N(Celda(GrillaArticulos::ImportePorUnidad)));
    par(QStringLiteral("Ud_Pr"), Q(R4(Celda(GrillaArticulos::UnidadPrecio))));
    par(QStringLiteral("UNEGOCIO"), fijos_.unegocio);
    par(QStringLiteral("ARTMONEDA"), fijos_.artMoneda);
    par(QStringLiteral("ARTCOTIZACION"), fijos_.artCotizacion);
    par(QStringLiteral("EnComodato"), N(Celda(GrillaArticulos::EnComodato)));
    if (!comodato_ && Moneda(Celda(GrillaArticulos::EnComodato)) == ado::Currency::FromEntero(1))
        comodato_ = true;
    par(QStringLiteral("CANT_BL"), N(Entero(Celda(GrillaArticulos::CantidadBultos)) * signoPaso_));
    par(QStringLiteral("CANT_KG"), N(Entero(Celda(GrillaArticulos::CantidadKg)) * signoPaso_));
    par("CANT_M3", N(Entero(Celda(GrillaArticulos::CantidadM3)) * signoPaso_));

    QString sentencia = QStringLiteral("INSERT INTO V_MV_STOCK");
    ArmaValores(sentencia, pares, true);
    return sentencia;
}
