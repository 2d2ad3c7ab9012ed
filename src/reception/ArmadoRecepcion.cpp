#include "reception/ArmadoRecepcion.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "reception/DetalleRecepcion.h"
#include "reception/SentenciasGrabacion.h"
#include "reception/SentenciasRecepcion.h"
#include "session/Formatos.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/Stock.h"

#include <QCoreApplication>
#include <algorithm>

namespace recepcion {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;

namespace {

using textos::Iguales;

const QString kIR = QStringLiteral("IR");
const QString kTitulo = QStringLiteral("Grabando IR");
const QString kDelGrid = QStringLiteral("ELDELGRID");

// Longest codes the stock rows keep: a longer one would be cut, or take another article's place.
constexpr int kLargoArticulo = 25;
constexpr int kLargoUnidad = 4;

// A number as the posting reads it back: plain digits and a point.
QString Numero(const Currency& c) {
    return c.ToString();
}

// A money value of a note line, as text; blank for Null.
QString Moneda(const ado::Variant& v) {
    return Numero(Utilidades::TextoAMoneda(Utilidades::CampoATexto(v)));
}

// The cells one row of a hidden grid receives, written at once when everything is known.
struct Fila {
    std::vector<std::pair<long, QString>> celdas;
    void Pon(long c, const QString& t) { celdas.emplace_back(c, t); }
    QString De(long c) const {
        for (const auto& [col, t] : celdas)
            if (col == c) return t;
        return QString();
    }
    void Escribe(FlexGrid& g) const {
        const long r = g.Rows() - 1;
        for (const auto& [col, t] : celdas) g.SetTextMatrix(r, col, t);
        g.SetRows(g.Rows() + 1);
    }
};

// The lots of the units a note sent and did not arrive, one entry per unit, or "" when the note
// names none or they cannot be told: all of its one lot; of several, what each lot sent beyond
// what was received of it, when that makes up the difference.
QString LotesQueFaltan(ClsCmnCptes& Listas, const QString& DelRemito, const QString& Recibidos,
                       const Currency& Enviada, const Currency& Diferencia) {
    if (!(Diferencia > Currency())) return QString();
    std::vector<QString> enviados;
    Listas.DescomponeSerieLote(DelRemito, enviados);
    std::vector<std::pair<QString, long>> porLote;  // each lot the note names, with its units
    const auto cuenta = [](std::vector<std::pair<QString, long>>& l, const QString& lote, long n) {
        const auto it = std::find_if(l.begin(), l.end(), [&](const auto& e) {
            return e.first.compare(lote, Qt::CaseInsensitive) == 0;
        });
        if (it == l.end())
            l.emplace_back(lote, n);
        else
            it->second += n;
    };
    long entradas = 0;
    for (const QString& e : enviados) {
        if (e.isEmpty() || e == QLatin1String("-")) continue;
        cuenta(porLote, e, 1);
        ++entradas;
    }
    if (porLote.empty()) return QString();
    // One lot: the whole difference.
    if (porLote.size() == 1) return u'|' + porLote[0].first + u'|';
    // Several lots: the note must name one per unit sent.
    const long unidades = static_cast<long>(Diferencia.ToDouble());
    if (Currency::FromEntero(unidades) != Diferencia || Currency::FromEntero(entradas) != Enviada)
        return QString();
    QString lista = QStringLiteral("|");
    std::vector<QString> recibidos;
    Listas.DescomponeSerieLote(Recibidos, recibidos);
    for (const QString& r : recibidos)
        for (auto& [lote, n] : porLote)
            if (lote.compare(r, Qt::CaseInsensitive) == 0) --n;
    long faltan = 0;
    for (const auto& [lote, n] : porLote)
        for (long i = 0; i < n; ++i, ++faltan) lista += lote + u'|';
    return faltan == unidades ? lista : QString();
}

}  // namespace

ArmadoRecepcion::ArmadoRecepcion(FlexGrid& Detalle, FlexGrid& Stock, FlexGrid& Diferencias,
                                 ClsCmnCptes& Comunes, const CabeceraRecepcion& Cabecera,
                                 dialogos::PuertoFormulario& Puerto)
    : detalle_(Detalle),
      stock_(Stock),
      dif_(Diferencias),
      comunes_(Comunes),
      cab_(Cabecera),
      puerto_(Puerto) {}

void ArmadoRecepcion::Muestra(const QString& L1, const QString& L2, const QString& L3) {
    if (!cartel_.Toca()) return;
    puerto_.CartelMostrar(L1, L2, L3);
}

bool ArmadoRecepcion::Arma() {
    // The postings of the notes and their differences go into one batch.
    const ClsCmnCptes::LoteDeGrabacion lote(comunes_);
    PasosConManejo paso(Manejo);
    if (!paso([&] { Dispone(stock_); }) || !paso([&] { Dispone(dif_); })) return false;
    puerto_.CartelInicio(kTitulo, false);
    if (detalle_.Rows() > 1) remito_ = {detalle_.TextMatrix(1, col::TC), detalle_.TextMatrix(1, col::Numero)};
    const long filas = detalle_.Rows();
    for (long r = 1; r < filas; ++r) {
        QCoreApplication::processEvents();
        const QString tipo = detalle_.TextMatrix(r, col::Tipo);
        if (Iguales(tipo, QStringLiteral("CPTE"))) {
            if (Iguales(detalle_.TextMatrix(r, col::Numero), remito_.Numero)) continue;
            if (!PostaRemito()) return false;
            remito_ = {detalle_.TextMatrix(r, col::TC), detalle_.TextMatrix(r, col::Numero)};
            // A note's differences, and its lines, are its own.
            hayDiferencias_ = false;
            lineasLeidas_ = false;
            articulosRemito_ = 0;
        } else if (Iguales(tipo, QStringLiteral("A"))) {
            ++articulosRemito_;
            Muestra(kTitulo, QStringLiteral("Espere un momento."), detalle_.TextMatrix(r, col::Descripcion));
            if (!Linea(r)) return false;
        }
    }
    puerto_.CartelCerrar();
    return PostaRemito();
}

bool ArmadoRecepcion::LeeLineasRemito() {
    if (lineasLeidas_) return true;
    lineas_.clear();
    lineasPorArticulo_.clear();
    usadas_.clear();
    ado::Recordset rs;
    // Only what the stock row takes: the note's lines have three dozen columns.
    QString sql =
        ConsultaLineas(remito_.Tc, remito_.Numero,
                       QStringLiteral("IdArticulo, Importe, Impuestos, Importe_S_IVA, Costo, IdUnidad, "
                                      "Cantidad, IdUnidadBase, Equiv_UDBase, CantidadUd, Nro_Lote"));
    gDB->AbrirRecordset(sql, rs);
    // The data layer told the operator why it could not read them.
    if (rs.State() == ado::adStateClosed) return false;
    // The fields found by name once, not on every line.
    const ado::Field articulo = rs("IdArticulo");
    const ado::Field importe = rs("Importe");
    const ado::Field impuestos = rs("Impuestos");
    const ado::Field importeSinIva = rs("Importe_S_IVA");
    const ado::Field costo = rs("Costo");
    const ado::Field unidad = rs("IdUnidad");
    const ado::Field cantidad = rs("Cantidad");
    const ado::Field unidadVenta = rs("IdUnidadBase");
    const ado::Field equivalencia = rs("Equiv_UDBase");
    const ado::Field cantidadUd = rs("CantidadUd");
    const ado::Field lote = rs("Nro_Lote");
    const auto texto = [](const ado::Field& f) { return Utilidades::CampoATexto(f.Value()); };
    for (; !rs.EOF(); rs.MoveNext()) {
        lineas_.push_back({texto(articulo).trimmed().toUpper(), texto(importe), texto(impuestos),
                           Moneda(importeSinIva.Value()), Moneda(costo.Value()), texto(unidad),
                           texto(cantidad), texto(unidadVenta), texto(equivalencia), texto(cantidadUd),
                           texto(lote).trimmed()});
        lineasPorArticulo_[lineas_.back().articulo].push_back(lineas_.size() - 1);
    }
    gDB->CierraRecordset(rs);
    lineasLeidas_ = true;
    return true;
}

QString ArmadoRecepcion::UnidadDeStock(const QString& Articulo) {
    const QString clave = Articulo.trimmed().toUpper();
    auto it = unidades_.find(clave);
    if (it != unidades_.end()) return *it;
    const QString unidad = gDB->DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                           Utilidades::AlineaDerecha(Articulo.trimmed(), kLargoArticulo),
                                           QStringLiteral("IdUnidad"), QStringLiteral("IDARTICULO"),
                                           ado::Variant(8), QString(), true, false)
                               .ToText();
    unidades_.insert(clave, unidad);
    return unidad;
}

// A quantity of the line's unit in the article's stock unit, converted by the article's
// equivalence between the two.
Currency ArmadoRecepcion::EnUnidadBase(long Fila, const Currency& Cantidad, const QString& UnidadBase) {
    QString origen = detalle_.TextMatrix(Fila, col::Unidad);
    return Currency::FromDouble(ConvierteCantidadUnidad(
        Utilidades::AlineaDerecha(detalle_.TextMatrix(Fila, col::Codigo).trimmed(), kLargoArticulo), origen,
        Cantidad.ToDouble(), UnidadBase));
}

Currency ArmadoRecepcion::FaltanteEnVenta(long r, const LineaRemito* Linea, const Currency& Venta,
                                          const Currency& Diferencia,
                                          const std::function<Currency(const Currency&)>& EnBase) {
    const auto celda = [&](long c) { return detalle_.TextMatrix(r, c); };
    // A weighed line: what is left of the note's weight once the received one is taken, a weight
    // the operator typed being no share of the note's. Any other goes by its share.
    if (Venta == Currency() || !ConvierteBooleano(celda(col::Pesable).trimmed(), true) || !Linea)
        return EnBase(Diferencia);
    const Currency enviada =
        CantidadDeCelda(VentaDeLineaRemito(celda(col::Codigo), Linea->unidad, Linea->cantidad,
                                           Linea->unidadVenta, Linea->equivalencia, Linea->cantidadUd)
                            .Cantidad);
    // A note that says nothing of its sales units leaves the same share of the received one.
    if (enviada == Currency()) return EnBase(Diferencia);
    return enviada - Venta;
}

bool ArmadoRecepcion::Linea(long r) {
    const auto celda = [&](long c) { return detalle_.TextMatrix(r, c); };
    const QString articulo = celda(col::Codigo).trimmed();
    // A code or unit that does not fit the stock row would be cut, or made another article's.
    if (articulo.size() > kLargoArticulo || celda(col::Unidad).trimmed().size() > kLargoUnidad ||
        celda(col::UnidadVenta).trimmed().size() > kLargoUnidad) {
        puerto_.MsgBox(QStringLiteral("El artículo \"%1\" del remito %2 tiene un código de más de %3 "
                                      "caracteres o una unidad de más de %4.\r\nNo se grabó la recepción.")
                           .arg(articulo.left(40), remito_.Numero.trimmed(), QString::number(kLargoArticulo),
                                QString::number(kLargoUnidad)),
                       operador::vbCritical, QStringLiteral("Aviso al operador"));
        return false;
    }
    bool leidas = true;
    PasosConManejo paso(Manejo);
    Fila s;
    Fila d;
    bool difiere = false;
    const bool siguio = paso([&] {
        leidas = LeeLineasRemito();
        if (!leidas) return;
        s = {};
        d = {};
        // The note's line of this row: the n-th row of an article is its n-th line.
        const QString clave = articulo.toUpper();
        const LineaRemito* linea = nullptr;
        const auto suyas = lineasPorArticulo_.constFind(clave);
        const size_t usadas = static_cast<size_t>(usadas_.value(clave));
        if (suyas != lineasPorArticulo_.constEnd() && usadas < suyas->size())
            linea = &lineas_[(*suyas)[usadas]];

        const Currency enviada = CantidadDeCelda(celda(col::CantidadCpte));
        const Currency recibida = CantidadDeCelda(celda(col::Cantidad));
        const Currency q = CantidadDeCelda(celda(col::CantidadVenta));
        const bool pesable = ConvierteBooleano(celda(col::Pesable).trimmed(), true);
        const bool mismaUnidad = Iguales(celda(col::Unidad).trimmed(), celda(col::UnidadVenta).trimmed());
        const QString coeficiente = celda(col::Coeficiente).trimmed().isEmpty()
                                        ? QString()
                                        : Numero(CantidadDeCelda(celda(col::Coeficiente)));

        // The base unit and a quantity in it. Without a sales-unit quantity, by the article's
        // equivalence to its stock unit; with one, what the sales-unit quantity says of the
        // received quantity (the same proportion for any part of it).
        QString unidadBase;
        const auto enBase = [&](const Currency& cantidad) {
            if (q == Currency()) return EnUnidadBase(r, cantidad, unidadBase);
            if (!pesable && mismaUnidad) return cantidad;
            if (cantidad == recibida) return q;
            const Currency por = recibida != Currency() ? recibida : enviada;
            return Currency::FromDouble(cantidad.ToDouble() * q.ToDouble() / por.ToDouble());
        };
        unidadBase = q == Currency() ? UnidadDeStock(articulo) : celda(col::UnidadVenta);

        s.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
        s.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
        s.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
        s.Pon(GrillaArticulos::Cantidad, Numero(recibida));
        s.Pon(GrillaArticulos::NroLote, celda(col::NroLote));
        s.Pon(GrillaArticulos::NroSerie, celda(col::NroSerie));
        s.Pon(GrillaArticulos::Pesable, celda(col::Pesable));
        s.Pon(GrillaArticulos::UnidadBase, unidadBase);
        s.Pon(GrillaArticulos::CantidadBase, Numero(enBase(recibida)));
        s.Pon(GrillaArticulos::InsumosPorPorcentaje, celda(col::InsumosPorPorcentaje));
        s.Pon(GrillaArticulos::Coeficiente, celda(col::Coeficiente));
        s.Pon(GrillaArticulos::TipoCoeficiente, celda(col::TipoCoeficiente));
        if (linea) {
            s.Pon(GrillaArticulos::Precio, linea->importe);
            s.Pon(GrillaArticulos::Impuestos, linea->impuestos);
            s.Pon(GrillaArticulos::PrecioSinIva, linea->importeSinIva);
            s.Pon(GrillaArticulos::Costo, linea->costo);
        }

        difiere = enviada != recibida;
        if (!difiere) return;
        // What was sent and not received (or received beyond what was sent, negative).
        const Currency diferencia = enviada - recibida;
        d.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
        d.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
        d.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
        d.Pon(GrillaArticulos::Cantidad, Numero(diferencia));
        // The units that did not arrive are the note's: they take the lots the note sent them
        // with. Without those, the lists name the units received; a difference they cannot make up
        // would post fewer units than went missing, so it goes without lots or serials.
        const QString delRemito =
            linea ? LotesQueFaltan(comunes_, linea->lotes, celda(col::NroLote), enviada, diferencia)
                  : QString();
        const bool listasCubren =
            Currency::FromDouble(UnidadesDeEntradas(comunes_, celda(col::NroLote), celda(col::NroSerie),
                                                    diferencia.ToDouble())) == diferencia;
        d.Pon(GrillaArticulos::NroLote, !delRemito.isEmpty() ? delRemito
                                        : listasCubren       ? celda(col::NroLote)
                                                             : QString());
        d.Pon(GrillaArticulos::NroSerie,
              delRemito.isEmpty() && listasCubren ? celda(col::NroSerie) : QString());
        d.Pon(GrillaArticulos::Precio, Numero(Utilidades::TextoAMoneda(s.De(GrillaArticulos::Precio))));
        d.Pon(GrillaArticulos::Impuestos, Numero(Utilidades::TextoAMoneda(s.De(GrillaArticulos::Impuestos))));
        d.Pon(GrillaArticulos::PrecioSinIva,
              Numero(Utilidades::TextoAMoneda(s.De(GrillaArticulos::PrecioSinIva))));
        d.Pon(GrillaArticulos::UnidadBase, unidadBase);
        d.Pon(GrillaArticulos::CantidadBase, Numero(FaltanteEnVenta(r, linea, q, diferencia, enBase)));
        d.Pon(GrillaArticulos::InsumosPorPorcentaje, celda(col::InsumosPorPorcentaje));
        // A weighed line's difference is a weight too: what is left of the note's may be none,
        // which the posting would otherwise replace by the line's own quantity.
        d.Pon(GrillaArticulos::Pesable, celda(col::Pesable));
        d.Pon(GrillaArticulos::Coeficiente, coeficiente.isEmpty() ? QStringLiteral("0") : coeficiente);
        d.Pon(GrillaArticulos::TipoCoeficiente, celda(col::TipoCoeficiente));
    });
    if (!siguio || !leidas) return false;
    usadas_[articulo.toUpper()] += 1;
    if (difiere) {
        hayDiferencias_ = true;
        d.Escribe(dif_);
    }
    s.Escribe(stock_);
    return true;
}

bool ArmadoRecepcion::Posta(FlexGrid& Grilla, bool Diferencias) {
    ++complemento_;
    QString texto;
    QString deposito = Diferencias ? kDelGrid : Utilidades::AlineaDerecha(cab_.Deposito.trimmed(), 4);
    QString destino;
    QString motivo = Diferencias ? kDelGrid : Utilidades::AlineaDerecha(cab_.Motivo.trimmed(), 4);
    // The posting gives them back as literals: each call gets the note's own values.
    QString tcOrigen = remito_.Tc;
    QString origen = remito_.Numero;
    QString loteFijo;
    bool hayError = false;
    comunes_.ActualizaStock(Grilla, kIR, cab_.SucNroLetra(), QString::number(complemento_), cab_.Fecha,
                            deposito, destino, motivo, tcOrigen, origen, false, QStringLiteral("PorDefault"),
                            true, texto, hayError, QStringLiteral("Null"), loteFijo, QString(), QString(), 0,
                            false, QString(), 0, QStringLiteral("   1"), Currency::FromEntero(1));
    Guarda(texto);
    ultimoTexto_ = texto;
    return !hayError;
}

bool ArmadoRecepcion::PostaRemito() {
    remitos_.push_back(remito_);
    PasosConManejo paso(Manejo);
    bool bien = false;
    if (!paso([&] { bien = Posta(stock_, false); }) || !bien) return false;
    if (hayDiferencias_) {
        puerto_.CartelCerrar();
        if (!PideDiferencias(dif_)) return false;
        puerto_.CartelInicio(kTitulo, false);
        if (!paso([&] { bien = Posta(dif_, true); }) || !bien) return false;
    }
    // A note whose last posting wrote nothing is not marked: it stays pending, and the operator
    // is told so once the reception is saved.
    if (!ultimoTexto_.trimmed().isEmpty())
        Guarda(MarcaRemitoRecibido(remito_.Tc, remito_.Numero, cab_.SucNroLetra()));
    else if (!remito_.Numero.trimmed().isEmpty())
        noRecibidos_.push_back({remito_, articulosRemito_ == 0});
    return paso([&] { Dispone(stock_); }) && paso([&] { Dispone(dif_); });
}

}  // namespace recepcion
