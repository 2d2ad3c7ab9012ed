// The stock row of one entry: the INSERT INTO V_MV_STOCK of its column and value pairs, in the
// fixed order of the family's stock table, every value an SQL literal. The row's quantity carries
// the pass's sign; its quantity in the base unit follows the unit rules. A few cells are written
// back into the grid row for later passes and the accounting entry (8, 9, 38, 74, 76).
#include "db/DB_Dll.h"
#include "db/Literales.h"
#include "outside/ado/Variant.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"
#include "vouchers/ClsCmnCptes.h"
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
                    .arg(QLatin1String(que), valor.trimmed(), Celda(0).trimmed()));
    return Q(valor);
}

QString PosteoStock::DepositoDeFila(long fila) const {
    const QString deposito = a_.grilla.TextMatrix(fila, 6).trimmed();
    if (!deposito.isEmpty()) return Q(R4(deposito));
    if (depositoDeGrilla_)
        Rechaza(QStringLiteral("La línea %1 (artículo %2) no tiene depósito.")
                    .arg(fila)
                    .arg(a_.grilla.TextMatrix(fila, 0).trimmed()));
    return a_.IdDeposito;
}

double PosteoStock::CantidadDeEntrada() {
    cantidadGrilla_ = Moneda(Celda(7)).ToDouble();
    double q = cantidadGrilla_;
    if (cantidadRepetida_) {
        q = *cantidadRepetida_;
    } else {
        const bool conLote = !EnBlanco(loteActual_);
        const bool conSerie = !EnBlanco(serieActual_);
        if (signoPaso_ == 1) {
            if (talle_)
                q = cantidadEntrada_;
            else if (conSerie && !conLote)
                q = cantidadEntrada_;
            else if ((conLote || conSerie) && cantEntradas_ > 1)
                q = 1;
        } else if (signoPaso_ == -1) {
            // A line in a unit other than its base unit, without a coefficient of 1 (a blank one
            // reads 0: unknown), keeps the base-unit quantity the caller worked out.
            const bool convierte = !EnBlanco(Celda(41)) &&
                                   !Iguales(Celda(5).trimmed(), Celda(41).trimmed()) &&
                                   Moneda(Celda(8)) != ado::Currency::FromEntero(1);
            if ((cantidadEntrada_ > 0 || conLote || conSerie) && !convierte) {
                q = cantidadEntrada_;
                a_.grilla.SetTextMatrix(fila_, 74, NumeroParaCelda(q));
            }
        }
        q *= signoPaso_;
    }
    cantidadEntrada_ = 0;
    return q;
}

void PosteoStock::AgregaUnidades(std::vector<CampoValor>& pares, double q) {
    a_.grilla.SetTextMatrix(fila_, 9, R4(Celda(9).trimmed()));
    if (EnBlanco(Celda(76))) a_.grilla.SetTextMatrix(fila_, 76, QStringLiteral("0"));
    const ado::Currency signo = ado::Currency::FromEntero(signoPaso_);
    const bool conLoteOSerie = !EnBlanco(loteActual_) || !EnBlanco(serieActual_);
    const QString base = Celda(41).trimmed();
    const auto agrega = [&](const QString& cantidad, const QString& unidad) {
        pares.push_back({QStringLiteral("CantidadUD"), cantidad});
        pares.push_back({QStringLiteral("IdUnidadBase"), Q(R4(unidad))});
    };
    if (ConvierteBooleano(Celda(76).trimmed(), true)) {
        // Weighed: the base-unit quantity is the weight, when the article has a base unit.
        if (!base.isEmpty()) agrega(N(Moneda(Celda(74)) * signo), base);
    } else if (confirmaUDEquiv_) {
        agrega(N(Moneda(Celda(10)) * signo), Celda(9).trimmed());
    } else if (!base.isEmpty()) {
        const ado::Currency enBase = Moneda(Celda(74));
        if (conLoteOSerie)
            agrega(N(q), base);
        else if (signoPaso_ == -1)
            agrega(N(enBase * signo), base);
        else
            // Without a quantity in the base unit the line's own quantity stands in for it.
            agrega(enBase == ado::Currency() && q != 0 ? N(q) : N(enBase * signo), base);
    } else {
        agrega(conLoteOSerie ? N(q) : N(Moneda(Celda(7)) * signo), Celda(5).trimmed());
    }
}

QString PosteoStock::ArmaMovimiento() {
    std::vector<CampoValor> pares;
    pares.reserve(46);
    const auto par = [&](const QString& campo, const QString& valor) { pares.push_back({campo, valor}); };
    const QString articulo = Celda(0).trimmed();

    par(QStringLiteral("TC"), Q(R4(a_.tc)));
    par(QStringLiteral("IdComprobante"), fijos_.idComprobante);
    if (!sistemaCompras_) par(QStringLiteral("IdComplemento"), fijos_.idComplemento);
    par(QStringLiteral("Secuencia"), QString::number(secuencia_, 'g', 15));
    par(QStringLiteral("Fecha"), fijos_.fecha);
    if (!fijos_.idCaja.isEmpty()) par(QStringLiteral("IdCaja"), fijos_.idCaja);

    // Deposits: the origin pass writes the row's deposit (the grid's, else the argument's); the
    // destination pass the destination, pointing back at that row's own origin.
    if (pasoActual_ == 1 && a_.SignoRemota == 1 && !depositoDeGrilla_)
        par(QStringLiteral("IdDeposito"), a_.IdDeposito);
    else if (pasoActual_ == 1)
        par(QStringLiteral("IdDeposito"), DepositoDeFila(fila_));
    else
        par(QStringLiteral("IdDeposito"), a_.IdDepositoDestino);
    if (a_.EsTransferencia) {
        const QString otro = pasoActual_ == 1 ? a_.IdDepositoDestino : DepositoDeFila(fila_);
        par(QStringLiteral("IDDEPOSITO_DESTINO"), EnBlanco(otro) ? QStringLiteral("null") : R4(otro));
    }

    par(QStringLiteral("IdPosicion"), Q(SinComillas(Celda(4).trimmed())));
    par(QStringLiteral("IdArticulo"), Q(R25(articulo)));
    par(QStringLiteral("Descripcion"), Q(SinComillas(Celda(1).trimmed().left(largoDescripcion_))));
    par(QStringLiteral("NroLote"), LiteralDeLoteOSerie(loteActual_, loteDeFijo_, "lote"));
    if (!EnBlanco(Celda(87)))
        par(QStringLiteral("ControladoPor"), Q(Celda(87).trimmed()));
    else if (EnBlanco(Celda(37)))
        par(QStringLiteral("ControladoPor"), Q(SinComillas(a_.Aduana.trimmed())));
    else
        par(QStringLiteral("ControladoPor"), Q(SinComillas(Celda(37).trimmed())));
    if (!EnBlanco(Celda(36)))
        par(QStringLiteral("IdOrigen"), Q(R4(Celda(36).trimmed())));
    else if (!EnBlanco(a_.LoteOrigen))
        par(QStringLiteral("IdOrigen"), Q(R4(a_.LoteOrigen.trimmed())));
    par(QStringLiteral("NroSerie"), LiteralDeLoteOSerie(serieActual_, false, "número de serie"));
    par(QStringLiteral("IdUnidad"), EnBlanco(Celda(5)) ? QStringLiteral("NULL") : Q(R4(Celda(5).trimmed())));

    const double q = CantidadDeEntrada();
    cantidadEscrita_ = q;
    par(QStringLiteral("Cantidad"), N(q));
    AgregaUnidades(pares, q);

    QString cuenta = a_.Cuenta.trimmed();
    if (Iguales(cuenta, QStringLiteral("PorDefault"))) {
        cuenta = Articulo(articulo).cuentaProveedor;
        if (cuenta.isEmpty()) cuenta = QStringLiteral("NULL");
    }
    if (!Iguales(cuenta.trimmed(), QStringLiteral("NULL"))) par(QStringLiteral("CuentaProveedor"), Q(cuenta));

    if (motivoDeGrilla_) a_.IdMotivoStock = Q(R4(Celda(86)));
    a_.IdMotivoStock = SinComillas(a_.IdMotivoStock);
    par(QStringLiteral("IdMotivoStock"), Q(R4(a_.IdMotivoStock.trimmed())));
    par(QStringLiteral("PrecioVenta"), N(Celda(14)));
    par(QStringLiteral("Importe_S_Iva"), N(Celda(17)));
    ado::Currency costo = Moneda(Celda(38));
    if (costo == ado::Currency()) {
        costo = Articulo(articulo).costo;
        // The accounting entry values the line at the cost the row stored.
        if (costo != ado::Currency()) a_.grilla.SetTextMatrix(fila_, 38, costo.ToString());
    }
    par(QStringLiteral("Costo"), N(costo));
    par(QStringLiteral("Impuestos"), N(Moneda(Celda(40)) + Moneda(Celda(93))));
    par(QStringLiteral("DtoItem"), N(Celda(11)));

    if (tipoOrigenDeGrilla_) a_.TcOrigen = Celda(34).left(4).trimmed();
    a_.TcOrigen = SinComillas(a_.TcOrigen);
    par(QStringLiteral("Tc_Origen"),
        a_.TcOrigen == QLatin1String("NULL") ? QStringLiteral("NULL") : Q(a_.TcOrigen));
    if (cpteOrigenDeGrilla_) a_.ComprobanteOrigen = Q(Celda(34).mid(4, 13).trimmed());
    par(QStringLiteral("IdComprobante_Origen"), a_.ComprobanteOrigen);
    par(QStringLiteral("Id_Origen"), N(Celda(35)));
    const bool exento = ado::DivideRedondeoPar(Moneda(Celda(16)).Raw(), ado::Currency::kEscala) == -1;
    par(QStringLiteral("IVARI"), Moneda(Celda(33)) == ado::Currency() && !exento ? N(PIVA_) : N(Celda(33)));
    par(QStringLiteral("IVARNI"), N(Celda(45)));
    if (!fijos_.idTecnico.isEmpty()) par(QStringLiteral("IdTecnico"), fijos_.idTecnico);
    if (EnBlanco(Celda(8))) a_.grilla.SetTextMatrix(fila_, 8, QStringLiteral("1"));
    par(QStringLiteral("EQUIV_UDBASE"), N(Celda(8)));
    par(QStringLiteral("IDINSERT"), N(Celda(80)));
    par(QStringLiteral("IDCOMPULSA"), N(Celda(81)));
    par(QStringLiteral("Oferta"), N(Celda(85)));
    par(QStringLiteral("IdVendedor"), fijos_.idVendedor);
    par(QStringLiteral("Importe_Ud"), N(Celda(13)));
    par(QStringLiteral("Ud_Pr"), Q(R4(Celda(12))));
    par(QStringLiteral("UNEGOCIO"), fijos_.unegocio);
    par(QStringLiteral("ARTMONEDA"), fijos_.artMoneda);
    par(QStringLiteral("ARTCOTIZACION"), fijos_.artCotizacion);
    par(QStringLiteral("EnComodato"), N(Celda(88)));
    if (!comodato_ && Moneda(Celda(88)) == ado::Currency::FromEntero(1)) comodato_ = true;
    par(QStringLiteral("CANT_BL"), N(Entero(Celda(63)) * signoPaso_));
    par(QStringLiteral("CANT_KG"), N(Entero(Celda(64)) * signoPaso_));
    par("CANT_M3", N(Entero(Celda(62)) * signoPaso_));

    QString sentencia = QStringLiteral("INSERT INTO V_MV_STOCK");
    ArmaValores(sentencia, pares, true);
    return sentencia;
}
