#include "reception/ArmadoRecepcion.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "reception/DetalleRecepcion.h"
#include "reception/ListasDelDialogo.h"
#include "reception/SentenciasGrabacion.h"
#include "reception/SentenciasRecepcion.h"
#include "session/Formatos.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/Stock.h"

#include <QMap>
#include <algorithm>

namespace recepcion {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;

namespace {

using textos::Iguales;

const QString kIR = QStringLiteral("IR");
const QString kDelGrid = QStringLiteral("ELDELGRID");

// Longest unit the stock rows keep: a longer one would be cut, or take another unit's place.
constexpr int kLargoUnidad = 4;

// A number as the posting reads it back: plain digits and a point.
QString Numero(const Currency& c) {
    return c.ToString();
}

// A money value of a note line, as text; blank for Null.
QString Moneda(const ado::Variant& v) {
    return Numero(Utilidades::TextoAMoneda(Utilidades::CampoATexto(v)));
}

// A row of an article with sizes.
bool EsTalle(const FlexGrid& g, long r) {
    return EsTalleDeFila(g.TextMatrix(r, col::PideTalle));
}

// A line's lists, or its note's, as the save writes them: an entry's control character goes where
// no one gives the entry again (the units that did not arrive, a size, the lot beside a serial-only
// article's serial, a lot of an article that asks none); the checks before saving refused those
// the line's dialogs give. The engine refuses the character 0, and none of them prints.
QString Listas(const QString& Lista) {
    return ClsCmnCptes::QuitaControles(Lista);
}

bool PideLote(const FlexGrid& g, long r) {
    return ConvierteBooleano(g.TextMatrix(r, col::PideLote).trimmed(), false);
}
bool PideSerie(const FlexGrid& g, long r) {
    return ConvierteBooleano(g.TextMatrix(r, col::PideSerie).trimmed(), false);
}

// The note line's lists as the row reads them (as the loading put them into the grid): an article
// that takes no serials holds none of the note's, a size article keeps its sizes' quantities.
ListasDeFila DelRemito(const FlexGrid& g, long r, const QString& Lotes, const QString& Series) {
    return ListasDelRemito(PideSerie(g, r), EsTalle(g, r), Lotes, Series);
}

}  // namespace

ArmadoRecepcion::ArmadoRecepcion(FlexGrid& Detalle, FlexGrid& Stock, FlexGrid& Diferencias,
                                 ClsCmnCptes& Comunes, const CabeceraRecepcion& Cabecera,
                                 dialogos::PuertoFormulario& Puerto)
    : RecorridoGrabacion(Detalle, Stock, Diferencias, Comunes, Puerto, QStringLiteral("Grabando IR")),
      cab_(Cabecera) {}

bool ArmadoRecepcion::CalculaFaltantes() {
    faltantes_.clear();
    const FlexGrid& g = Detalle();
    // The article rows, each with its note.
    std::vector<long> filas;
    std::vector<FilaFaltante> datos;
    std::vector<std::pair<QString, QString>> notas;  // each row's (type, number)
    QMap<QString, QStringList> porTipo;              // the notes, by type
    QString tc;
    QString numero;
    bool difieren = false;
    for (long r = 1; r < g.Rows(); ++r) {
        const QString tipo = g.TextMatrix(r, col::Tipo).trimmed();
        if (Iguales(tipo, QStringLiteral("CPTE"))) {
            tc = g.TextMatrix(r, col::TC).trimmed().toUpper();
            numero = g.TextMatrix(r, col::Numero).trimmed();
            if (!numero.isEmpty() && !porTipo[tc].contains(numero, Qt::CaseInsensitive))
                porTipo[tc] << numero;
        } else if (Iguales(tipo, QStringLiteral("A"))) {
            FilaFaltante f{g.TextMatrix(r, col::Codigo).trimmed(),
                           CantidadDeCelda(g.TextMatrix(r, col::CantidadCpte)),
                           CantidadDeCelda(g.TextMatrix(r, col::Cantidad)),
                           Listas(g.TextMatrix(r, col::NroLote)),
                           Listas(g.TextMatrix(r, col::NroSerie)),
                           {},
                           {},
                           {},
                           EsTalle(g, r)};
            difieren = difieren || f.Enviada != f.Recibida;
            filas.push_back(r);
            datos.push_back(f);
            notas.emplace_back(tc, numero.toUpper());
        }
    }
    if (!difieren) return true;

    // What each note's lines name, in the order the walk finds them: the n-th row of an article
    // in a note is the note's n-th line of it.
    QHash<QString, std::vector<std::pair<QString, QString>>> listas;  // by type, note and article
    const auto clave = [](const QString& t, const QString& n, const QString& a) {
        return t + u'\n' + n + u'\n' + a.trimmed().toUpper();
    };
    constexpr qsizetype kRemitosPorLectura = 200;
    for (auto it = porTipo.cbegin(); it != porTipo.cend(); ++it)
        for (qsizetype desde = 0; desde < it->size(); desde += kRemitosPorLectura) {
            QString sql = ConsultaListasDeRemitos(it.key(), it->mid(desde, kRemitosPorLectura));
            ado::Recordset rs;
            gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            if (rs.State() == ado::adStateClosed) return false;
            for (; !rs.EOF(); rs.MoveNext()) {
                const auto texto = [&rs](const char* c) {
                    return Utilidades::CampoATexto(rs(QString::fromLatin1(c)).Value()).trimmed();
                };
                listas[clave(it.key(), texto("IDCOMPROBANTE").toUpper(), texto("IdArticulo"))].emplace_back(
                    Listas(texto("Nro_Lote")), Listas(texto("Nro_Serie")));
            }
            gDB->CierraRecordset(rs);
        }
    QHash<QString, size_t> usadas;
    std::vector<std::pair<QString, QString>> nombradas;
    for (size_t i = 0; i < datos.size(); ++i) {
        const QString k = clave(notas[i].first, notas[i].second, datos[i].Articulo);
        const size_t n = usadas[k]++;
        const auto suyas = listas.constFind(k);
        FilaFaltante& f = datos[i];
        if (suyas != listas.cend() && n < suyas->size()) {
            const ListasDeFila remito = DelRemito(g, filas[i], (*suyas)[n].first, (*suyas)[n].second);
            f.LotesRemito = remito.Lotes;
            f.SeriesRemito = remito.Series;
        }
        // What the row's stock row takes.
        const ListasDeFila propias = Recibidas(filas[i], f.Talles, f.Lotes, f.Series, f.LotesRemito,
                                               f.SeriesRemito, f.Recibida, f.Enviada);
        f.Lotes = propias.Lotes;
        f.Series = propias.Series;
        f.Cantidades = propias.Cantidades;
        // The note's entries as the lot dialog shows them for what it sent (as a line left as sent
        // takes them in), and the lists the row's last accepted dialog gave.
        const bool lote = PideLote(g, filas[i]);
        const bool serie = PideSerie(g, filas[i]);
        if ((lote || serie) && !f.Talles) {
            const ListasDeFila enviadas = ListasMostradas(
                FilasAceptadas(f.LotesRemito, f.SeriesRemito, f.Enviada, lote, serie), f.Enviada);
            f.LotesRemito = enviadas.Lotes;
            f.SeriesRemito = enviadas.Series;
        }
        if (const auto dadas = ListasAceptadas.find(filas[i]); dadas != ListasAceptadas.end())
            f.Dadas = dadas->second;
        for (const EntradaDeLista& e :
             EntradasDeListas(f.LotesRemito, f.SeriesRemito, f.Enviada.ToDouble(), f.Talles))
            if (!e.Serie.isEmpty()) nombradas.emplace_back(f.Articulo, e.Serie);
    }
    // What the deposits hold of the serials the notes name: none of them goes anywhere else.
    std::vector<series::MovimientoSerie> tenencias;
    if (!nombradas.empty() && !series::LeeTenencias(nombradas, tenencias)) return false;
    const std::vector<ListasFaltantes> faltantes = Faltantes(datos, tenencias);
    for (size_t i = 0; i < filas.size(); ++i) faltantes_.insert(filas[i], faltantes[i]);
    return true;
}

ListasDeFila ArmadoRecepcion::Recibidas(long Fila, bool Talles, const QString& Lotes, const QString& Series,
                                        const QString& LotesRemito, const QString& SeriesRemito,
                                        const Currency& Recibida, const Currency& Enviada) const {
    ListasDeFila l = ListasRecibidas(Talles, Lotes, Series, LotesRemito, SeriesRemito, Recibida, Enviada,
                                     ListasAceptadas.count(Fila) == 0, PideLote(Detalle(), Fila),
                                     PideSerie(Detalle(), Fila));
    // The quantities the document kept beside these very lists.
    const auto it = CantidadesDeFilas.find(Fila);
    if (l.Cantidades.isEmpty() && it != CantidadesDeFilas.end() &&
        Listas(it->second.Lotes).trimmed() == l.Lotes.trimmed() &&
        Listas(it->second.Series).trimmed() == l.Series.trimmed())
        l.Cantidades = it->second.Cantidades;
    return l;
}

bool ArmadoRecepcion::LeeLineas() {
    // Only what the stock row takes: the note's lines have three dozen columns.
    return lineas_.Lee(
        ConsultaLineas(
            Actual().Tc, Actual().Numero,
            QStringLiteral("IdArticulo, Importe, Impuestos, Importe_S_IVA, Costo, IdUnidad, "
                           "Cantidad, IdUnidadBase, Equiv_UDBase, CantidadUd, Nro_Lote, Nro_Serie")),
        [](const ado::Recordset& rs) {
            // The fields found by name once, not on every line.
            return [articulo = rs("IdArticulo"), importe = rs("Importe"), impuestos = rs("Impuestos"),
                    importeSinIva = rs("Importe_S_IVA"), costo = rs("Costo"), unidad = rs("IdUnidad"),
                    cantidad = rs("Cantidad"), unidadVenta = rs("IdUnidadBase"),
                    equivalencia = rs("Equiv_UDBase"), cantidadUd = rs("CantidadUd"), lote = rs("Nro_Lote"),
                    serie = rs("Nro_Serie")] {
                const auto texto = [](const ado::Field& f) { return Utilidades::CampoATexto(f.Value()); };
                return LineaRemito{texto(articulo).trimmed().toUpper(),
                                   texto(importe),
                                   texto(impuestos),
                                   Moneda(importeSinIva.Value()),
                                   Moneda(costo.Value()),
                                   texto(unidad),
                                   texto(cantidad),
                                   texto(unidadVenta),
                                   texto(equivalencia),
                                   texto(cantidadUd),
                                   Listas(texto(lote).trimmed()),
                                   Listas(texto(serie).trimmed())};
            };
        });
}

// A quantity of the line's unit in the article's stock unit, converted by the article's
// equivalence between the two.
Currency ArmadoRecepcion::EnUnidadBase(long Fila, const Currency& Cantidad, const QString& UnidadBase) {
    QString origen = Detalle().TextMatrix(Fila, col::Unidad);
    return Currency::FromDouble(ConvierteCantidadUnidad(
        Utilidades::AlineaDerecha(Detalle().TextMatrix(Fila, col::Codigo).trimmed(), kLargoArticulo), origen,
        Cantidad.ToDouble(), UnidadBase));
}

Currency ArmadoRecepcion::FaltanteEnVenta(long r, const LineaRemito* Linea, const Currency& Venta,
                                          const Currency& Diferencia,
                                          const std::function<Currency(const Currency&)>& EnBase) {
    const auto celda = [&](long c) { return Detalle().TextMatrix(r, c); };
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

bool ArmadoRecepcion::Admite(long r) {
    const auto celda = [&](long c) { return Detalle().TextMatrix(r, c); };
    const QString articulo = celda(col::Codigo).trimmed();
    // A code or unit that does not fit the stock row would be cut, or made another article's.
    if (articulo.size() <= kLargoArticulo && celda(col::Unidad).trimmed().size() <= kLargoUnidad &&
        celda(col::UnidadVenta).trimmed().size() <= kLargoUnidad)
        return true;
    Puerto().MsgBox(QStringLiteral("El artículo \"%1\" del remito %2 tiene un código de más de %3 "
                                   "caracteres o una unidad de más de %4.\r\nNo se grabó la recepción.")
                        .arg(articulo.left(40), Actual().Numero.trimmed(), QString::number(kLargoArticulo),
                             QString::number(kLargoUnidad)),
                    operador::vbCritical, QStringLiteral("Aviso al operador"));
    return false;
}

bool ArmadoRecepcion::ArmaFila(long r, dialogos::FilaStock& Stock, dialogos::FilaStock& Dif) {
    const auto celda = [&](long c) { return Detalle().TextMatrix(r, c); };
    const QString articulo = celda(col::Codigo).trimmed();
    // The note's line of this row: the n-th row of an article is its n-th line.
    const LineaRemito* linea = lineas_.De(articulo, dialogos::IndiceLineas::DeMas::Ninguna);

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

    Stock.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
    Stock.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
    Stock.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
    Stock.Pon(GrillaArticulos::Cantidad, Numero(recibida));
    const ListasDeFila remito = linea ? DelRemito(Detalle(), r, linea->lotes, linea->series) : ListasDeFila{};
    const ListasDeFila listas =
        Recibidas(r, EsTalle(Detalle(), r), Listas(celda(col::NroLote)), Listas(celda(col::NroSerie)),
                  remito.Lotes, remito.Series, recibida, enviada);
    Stock.Pon(GrillaArticulos::NroLote, listas.Lotes);
    Stock.Pon(GrillaArticulos::NroSerie, listas.Series);
    if (!listas.Cantidades.isEmpty()) Stock.Pon(GrillaArticulos::CantidadesEntradas, listas.Cantidades);
    Stock.Pon(GrillaArticulos::Pesable, celda(col::Pesable));
    Stock.Pon(GrillaArticulos::UnidadBase, unidadBase);
    Stock.Pon(GrillaArticulos::CantidadBase, Numero(enBase(recibida)));
    Stock.Pon(GrillaArticulos::InsumosPorPorcentaje, celda(col::InsumosPorPorcentaje));
    Stock.Pon(GrillaArticulos::Coeficiente, celda(col::Coeficiente));
    Stock.Pon(GrillaArticulos::TipoCoeficiente, celda(col::TipoCoeficiente));
    if (linea) {
        Stock.Pon(GrillaArticulos::Precio, linea->importe);
        Stock.Pon(GrillaArticulos::Impuestos, linea->impuestos);
        Stock.Pon(GrillaArticulos::PrecioSinIva, linea->importeSinIva);
        Stock.Pon(GrillaArticulos::Costo, linea->costo);
    }

    if (enviada == recibida) return false;
    // What was sent and not received (or received beyond what was sent, negative).
    const Currency diferencia = enviada - recibida;
    Dif.Pon(GrillaArticulos::Codigo, celda(col::Codigo));
    Dif.Pon(GrillaArticulos::Descripcion, celda(col::Descripcion));
    Dif.Pon(GrillaArticulos::Unidad, celda(col::Unidad));
    Dif.Pon(GrillaArticulos::Cantidad, Numero(diferencia));
    // The units that did not arrive take the note's lots and serials the received rows did not
    // take (worked out for the whole reception before the walk).
    const ListasFaltantes faltantes = faltantes_.value(r);
    Dif.Pon(GrillaArticulos::NroLote, faltantes.Lotes);
    Dif.Pon(GrillaArticulos::NroSerie, faltantes.Series);
    if (!faltantes.Cantidades.isEmpty()) Dif.Pon(GrillaArticulos::CantidadesEntradas, faltantes.Cantidades);
    Dif.Pon(GrillaArticulos::Precio, Numero(Utilidades::TextoAMoneda(Stock.De(GrillaArticulos::Precio))));
    Dif.Pon(GrillaArticulos::Impuestos,
            Numero(Utilidades::TextoAMoneda(Stock.De(GrillaArticulos::Impuestos))));
    Dif.Pon(GrillaArticulos::PrecioSinIva,
            Numero(Utilidades::TextoAMoneda(Stock.De(GrillaArticulos::PrecioSinIva))));
    Dif.Pon(GrillaArticulos::UnidadBase, unidadBase);
    Dif.Pon(GrillaArticulos::CantidadBase, Numero(FaltanteEnVenta(r, linea, q, diferencia, enBase)));
    Dif.Pon(GrillaArticulos::InsumosPorPorcentaje, celda(col::InsumosPorPorcentaje));
    // A weighed line's difference is a weight too: what is left of the note's may be none,
    // which the posting would otherwise replace by the line's own quantity.
    Dif.Pon(GrillaArticulos::Pesable, celda(col::Pesable));
    Dif.Pon(GrillaArticulos::Coeficiente, coeficiente.isEmpty() ? QStringLiteral("0") : coeficiente);
    Dif.Pon(GrillaArticulos::TipoCoeficiente, celda(col::TipoCoeficiente));
    return true;
}

void ArmadoRecepcion::Tomada(long r) {
    lineas_.Usa(Detalle().TextMatrix(r, col::Codigo));
}

ArmadoRecepcion::Movimiento ArmadoRecepcion::MovimientoDe(bool Diferencias) const {
    // The differences go where each row of their grid says.
    return {kIR,         cab_.SucNroLetra(),
            cab_.Fecha,  Diferencias ? kDelGrid : Utilidades::AlineaDerecha(cab_.Deposito.trimmed(), 4),
            QString(),   Diferencias ? kDelGrid : Utilidades::AlineaDerecha(cab_.Motivo.trimmed(), 4),
            Actual().Tc, Actual().Numero,
            false,       QStringLiteral("PorDefault")};
}

void ArmadoRecepcion::AlCerrar(long) {
    remitos_.push_back({Actual().Tc, Actual().Numero});
}

ArmadoRecepcion::Diferencias ArmadoRecepcion::DestinoDiferencias() {
    CierraCartel();
    return PideDiferencias(Dif()) ? Diferencias::Envia : Diferencias::Abandona;
}

QString ArmadoRecepcion::Marca(bool Escribio) {
    // The differences just posted name the deposit that received.
    if (Escribio && HayDiferencias())
        Guarda(MarcaDepositoQueRecibe(cab_.SucNroLetra(), Complemento(), cab_.Deposito));
    // A note whose last posting wrote nothing is not marked: it stays pending, and the operator
    // is told so once the reception is saved.
    if (Escribio) return MarcaRemitoRecibido(Actual().Tc, Actual().Numero, cab_.SucNroLetra());
    if (!Actual().Numero.trimmed().isEmpty())
        noRecibidos_.push_back({{Actual().Tc, Actual().Numero}, ArticulosDelComprobante() == 0});
    return QString();
}

}  // namespace recepcion
