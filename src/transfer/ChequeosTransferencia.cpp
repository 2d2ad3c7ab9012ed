// The checks before a transfer is posted: the header fields again, what the save would write of
// them, then every line of the per-order grid with the lots, serials, expiry date and sizes it still
// lacks. One refusal, one message; the save runs only when nothing was refused.
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "session/ModGlobal.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasTransferencia.h"
#include "transfer/TransaccionTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/Stock.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

namespace transferencia {

using ado::Currency;
using detalle::CantidadDeCelda;
using detalle::CantidadTecleada;
using Dovrant2::Utilidades;
using textos::Iguales;
namespace col = GrillaDetalleTransferencia;

namespace {

const QString kAvisoOperador = QStringLiteral("Aviso al operador...");

// A flag cell as the grids write it; a blank one (an article missing from the master) is off.
bool Bandera(const QString& Texto) {
    const QString t = Texto.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1") ||
           t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0;
}

// The first field the save would write cut or changed: longer than its column, or holding a
// character no column keeps.
std::optional<QString> CampoQueNoEntra(const std::vector<Campo>& Campos) {
    for (const Campo& c : Campos) {
        if (c.Texto.contains(QChar(0)))
            return QStringLiteral("El campo %1 contiene caracteres no válidos.").arg(c.DataField);
        if (c.MaxLength > 0 && c.Texto.size() > c.MaxLength)
            return QStringLiteral("El campo %1 admite hasta %2 caracteres.")
                .arg(c.DataField)
                .arg(c.MaxLength);
    }
    return std::nullopt;
}

}  // namespace

bool DocumentoTransferencia::Datosvalidos() {
    Aviso aviso(*this);
    Estado.HuboError = false;
    const auto rechaza = [&](const QString& mensaje) {
        Estado.HuboError = true;
        MsgBox(mensaje, operador::vbCritical, kAvisoOperador);
        return false;
    };

    // A continued trip another workstation annulled (the transfer that made it) or finished since it
    // was chosen takes no further transfer; one it moved goods of since its lines were loaded, or
    // whose goods another voucher took (or brought back) where it stands, is loaded again first: its
    // lines no longer say what it holds. Said once, before any line is looked at: no figure typed on
    // such a line could be saved.
    if (ModoViaje()) {
        const QString viaje = TextoCmbLista().mid(3, 13);
        const QString noSeGrabo = QStringLiteral("\r\nNo se grabó la transferencia.");
        if (!HayFilas("SELECT IDCOMPROBANTE FROM MV_VIAJES  with(nolock) WHERE" + CondicionViaje(viaje))) {
            viajeAnulado_ = true;
            return rechaza(ViajeAnulado(viaje) + noSeGrabo);
        }
        if (HayFilas("SELECT IDCOMPROBANTE FROM MV_VIAJES  with(nolock) WHERE" +
                     CondicionViajeFinalizado(viaje)))
            return rechaza(ViajeFinalizado(viaje) + noSeGrabo);
        if (cargaDeViaje_) {
            std::vector<TransferenciaEnViaje> ahora;
            PasosConManejo paso(puerto_.Manejo());
            if (!LeeTransferenciasEnViaje(cargaDeViaje_->Viaje, paso, ahora))
                return rechaza(QStringLiteral("No se pudo leer lo que lleva el viaje."));
            if (ahora != cargaDeViaje_->Transferencias) return rechaza(ViajeCambiado(viaje) + noSeGrabo);
            std::vector<TenidoEnViaje> tenido;
            Existencias tiene;
            if (!cargaDeViaje_->Ordenes.isEmpty() &&
                !tiene.Lee(cargaDeViaje_->Ordenes, cargaDeViaje_->Deposito, &cargaDeViaje_->Viaje, paso,
                           &tenido))
                return rechaza(QStringLiteral("No se pudo leer lo que lleva el viaje."));
            if (tenido != cargaDeViaje_->Tenido)
                return rechaza(ViajeConOtroTenido(viaje, cargaDeViaje_->Deposito) + noSeGrabo);
        }
    }
    // Nothing the save would write may be cut or changed on the way.
    if (const auto mensaje = CampoQueNoEntra(campos_)) return rechaza(*mensaje);
    // A transfer into the deposit it comes from moves nothing.
    const QString origen = Texto(QStringLiteral("IdDepositoOrigen")).trimmed();
    if (!origen.isEmpty() &&
        origen.compare(Texto(QStringLiteral("IdDepositoDestino")).trimmed(), Qt::CaseInsensitive) == 0) {
        Estado.HuboError = true;
        MsgBox(QStringLiteral("Los depósitos Origen y Destino deberian ser diferentes."),
               operador::vbInformation, QStringLiteral("Atención"));
        return false;
    }

    for (int16_t i = 0; i < static_cast<int16_t>(campos_.size()); ++i) {
        CampoValida(i);
        if (Estado.HuboError) return false;
    }

    // Units in the sales unit counted beside no quantity move nothing but loose units: a line that
    // holds boxes counted so (by the collector) would send them all to the differences without a
    // word. The cell refuses them alike; the operator confirms the quantity first. Units the line
    // merely shows (a quantity typed 0, a line left empty) are no count: the line is not taken.
    for (long r = 1; r < MSFlexGrid1.Rows(); ++r) {
        const auto celda = [&](long c) { return MSFlexGrid1.TextMatrix(r, c); };
        if (!Iguales(celda(col::Tipo).trimmed(), QStringLiteral("A")) || ventasTecleadas_.count(r) == 0 ||
            celda(col::Cantidad).trimmed().isEmpty())
            continue;
        const std::optional<Currency> cantidad = CantidadTecleada(celda(col::Cantidad).trimmed());
        const std::optional<Currency> venta = CantidadTecleada(celda(col::CantidadVenta).trimmed());
        if (!cantidad || *cantidad != Currency() || !venta || !(*venta > Currency()) ||
            LineaDeSueltas(celda(col::CantidadCpte), celda(col::Cantidad), celda(col::CantidadVenta)))
            continue;
        MSFlexGrid1.SetRow(r);
        return rechaza(QStringLiteral("Debe confirmar la cantidad ingresada.\r\nArtículo: %1 - %2.")
                           .arg(celda(col::Codigo).trimmed(), celda(col::Descripcion).trimmed()));
    }

    // What the origin holds now: the dates the expiry box proposes, and what the lines may take.
    {
        PasosConManejo paso(puerto_.Manejo());
        if (!LeeExistencias(existencias_, paso))
            return rechaza(QStringLiteral("No se pudo leer lo que tiene el depósito de origen."));
    }

    ClsCmnCptes& listas = CmnCptes();
    const long filas = MSFlexGrid1.Rows();
    // A refused save leaves each line as the operator saw it. The expiry step checks the line's
    // quantity again, which takes the weight and the units per bundle from what the origin holds
    // now (another workstation may have taken a piece meanwhile): where the line still takes what
    // it took (no lots, serials or date given on the way), those figures go back as they were.
    // Lots or a date given on the way stay, with the figures that follow them.
    struct Figuras {
        long Fila;
        QString Coeficiente, Venta, Lote, Serie;
        bool VentaTecleada, CoeficienteTecleado;
        std::optional<Currency> Contada;
    };
    std::vector<Figuras> vistas;
    for (long r = 1; r < filas; ++r) {
        const auto celda = [&](long c) { return MSFlexGrid1.TextMatrix(r, c); };
        const auto contada = contadasColectora_.find(r);
        vistas.push_back(
            {r, celda(col::Coeficiente), celda(col::CantidadVenta), celda(col::NroLote), celda(col::NroSerie),
             ventasTecleadas_.count(r) != 0, coeficientesTecleados_.count(r) != 0,
             contada == contadasColectora_.end() ? std::nullopt : std::optional<Currency>(contada->second)});
    }
    const auto comoSeVeian = qScopeGuard([&] {
        if (!Estado.HuboError) return;
        for (const Figuras& f : vistas) {
            if (f.Fila >= MSFlexGrid1.Rows() || MSFlexGrid1.TextMatrix(f.Fila, col::NroLote) != f.Lote ||
                MSFlexGrid1.TextMatrix(f.Fila, col::NroSerie) != f.Serie)
                continue;
            MSFlexGrid1.SetTextMatrix(f.Fila, col::Coeficiente, f.Coeficiente);
            MSFlexGrid1.SetTextMatrix(f.Fila, col::CantidadVenta, f.Venta);
            if (f.VentaTecleada)
                ventasTecleadas_.insert(f.Fila);
            else
                ventasTecleadas_.erase(f.Fila);
            if (f.CoeficienteTecleado)
                coeficientesTecleados_.insert(f.Fila);
            else
                coeficientesTecleados_.erase(f.Fila);
            if (f.Contada)
                contadasColectora_[f.Fila] = *f.Contada;
            else
                contadasColectora_.erase(f.Fila);
        }
    });
    for (long r = 1; r < filas; ++r) {
        MSFlexGrid1.SetRow(r);
        const auto celda = [&](long c) { return MSFlexGrid1.TextMatrix(r, c); };
        const QString texto = celda(col::Cantidad).trimmed();
        if (texto.isEmpty()) continue;
        const std::optional<Currency> cantidad = CantidadTecleada(texto);
        if (!cantidad) return rechaza(detalle::RechazoDeCantidad(texto));
        if (*cantidad < Currency()) return rechaza(QStringLiteral("La cantidad no puede ser menor a 0."));
        const QString articulo = celda(col::Codigo);
        const QString linea =
            QStringLiteral("%1 - %2").arg(articulo.trimmed(), celda(col::Descripcion).trimmed());
        // One rule with the cell editor: beyond what the order allows only in the kilogram unit (up
        // to what the origin holds of the order's goods), and never beyond what a continued trip
        // still holds; whole units on a line with lots or serials.
        const bool kilos =
            !gUnidadKG.isEmpty() && celda(col::Unidad).trimmed().compare(gUnidadKG, Qt::CaseInsensitive) == 0;
        const bool excede = *cantidad > CantidadDeCelda(celda(col::CantidadCpte));
        if (excede && ModoViaje())
            return rechaza(kMasQueElViaje + QStringLiteral("\r\nArtículo ") + linea + QStringLiteral("."));
        if (excede && !kilos)
            return rechaza(QStringLiteral(
                "La cantidad definida no puede superar a la cantidad establecida en la Orden de Compra."));
        if (excede && kilos) {
            const Currency hay = KilosDisponibles(r);
            if (*cantidad > hay)
                return rechaza(
                    QStringLiteral("La cantidad definida del artículo %1 no puede superar lo que el "
                                   "depósito de origen tiene de la Orden de Compra (%2).")
                        .arg(linea, detalle::TextoDeCantidad(hay)));
        }
        if (const QString fraccion = detalle::RechazoDeFraccion(MSFlexGrid1, r, *cantidad);
            !fraccion.isEmpty())
            return rechaza(fraccion + QStringLiteral("\r\nArtículo: ") + linea + '.');
        // The units per bundle and the quantity in sales units go into the stock rows as they stand.
        for (const auto& [columna, nombre] :
             {std::pair{col::Coeficiente, "Uds x Bl"}, std::pair{col::CantidadVenta, "Cant.Ud.Vta"}}) {
            const QString valor = celda(columna).trimmed();
            if (valor.isEmpty()) continue;
            const std::optional<Currency> v = CantidadTecleada(valor);
            const QString donde = QStringLiteral("%1 del artículo %2: ").arg(QLatin1String(nombre), linea);
            if (!v) return rechaza(donde + QStringLiteral("Debe Ingresar un Valor Numérico."));
            if (*v < Currency())
                return rechaza(donde + QStringLiteral("La cantidad no puede ser menor a 0."));
        }

        const bool lotes = Bandera(celda(col::PideLote));
        const bool series = Bandera(celda(col::PideSerie));
        const bool perecedero = Bandera(celda(col::Perecedero));
        const bool talles = Bandera(celda(col::PideTalle));
        if (!lotes && !series && !perecedero && !talles) continue;
        const double unidades = cantidad->ToDouble();
        const auto pide = [&](bool conTalle) {
            QString serie;
            QString lote;
            QString cantidades;
            AvisaAhora();
            const bool solos = LotesSolos(r);
            bool aceptado = false;
            listas.PideSerieLote(articulo, unidades, celda(col::NroSerie),
                                 talles && series && !lotes ? QString() : celda(col::NroLote), serie, lote,
                                 series, lotes || perecedero, conTalle, UnidadesSinSerie(r), true,
                                 listasPropuestas_.count(r) == 0, &aceptado, solos ? &cantidades : nullptr);
            // Each lot with its own quantity: beside the lots, as the load proposes them.
            if (!cantidades.isEmpty()) serie = cantidades;
            // Aceptar gives the line its lists, even those it had (accepted as shown).
            const bool dio = aceptado || serie != celda(col::NroSerie).trimmed() ||
                             lote != celda(col::NroLote).trimmed();
            if (dio) listasPropuestas_.erase(r);
            MSFlexGrid1.SetTextMatrix(r, col::NroSerie, serie);
            // The sizes beside the serials stay theirs.
            if (!(talles && series && !lotes)) MSFlexGrid1.SetTextMatrix(r, col::NroLote, lote);
            if (dio) cantidadDeLotes_[r] = *cantidad;
        };
        // One lot entry a row of the lot dialog: a unit each, the last taking a fraction (lots
        // given for another quantity with a fraction, either, say nothing of these units); or each
        // lot with its own quantity, adding up to the line's.
        if (lotes && !LotesCompletos(r, *cantidad)) {
            pide(talles);
            // The lots given say what their boxes hold (the collector brings none): the units
            // follow them, as in the cell.
            if (const auto venta = UnidadVentaDe(r, *cantidad, texto)) {
                if (venta->Coeficiente) MSFlexGrid1.SetTextMatrix(r, col::Coeficiente, *venta->Coeficiente);
                if (venta->Venta) MSFlexGrid1.SetTextMatrix(r, col::CantidadVenta, *venta->Venta);
            }
        }
        if (perecedero && unidades > 0 && celda(col::NroLote).trimmed().isEmpty()) {
            ChequeaVencimiento(r);
            if (Estado.HuboError) return false;
        }
        // Never posted with fewer or more lots or serials than units: the operator is told which line.
        if (lotes && !LotesCompletos(r, *cantidad))
            return rechaza(
                QStringLiteral("Los lotes cargados no coinciden con la cantidad a transferir del artículo ") +
                linea + ".");
        if (series && listas.Cantidad_Series_Lotes(celda(col::NroSerie)) != unidades) pide(false);
        if (series && listas.Cantidad_Series_Lotes(celda(col::NroSerie)) != unidades)
            return rechaza(
                QStringLiteral(
                    "Las series cargadas no coinciden con la cantidad a transferir del artículo ") +
                linea + ".");
        // A size line moves what its sizes say: they add up to its quantity.
        if (talles)
            if (const QString mensaje =
                    RechazoDeTalles(listas, celda(col::NroLote), celda(col::NroSerie), *cantidad,
                                    articulo + " - " + celda(col::Descripcion), series && !lotes);
                !mensaje.isEmpty())
                return rechaza(mensaje);
    }
    if (Estado.HuboError) return false;
    // Every lot, serial, date and size the lines take, against what the origin holds of it.
    if (const QString mensaje = ChequeaExistencias(); !mensaje.isEmpty()) return rechaza(mensaje);
    return !Estado.HuboError;
}

QString DocumentoTransferencia::ChequeaExistencias() {
    const Existencias& leidas = existencias_;
    Existencias restantes = leidas;
    ClsCmnCptes& listas = CmnCptes();
    const bool viaje = ModoViaje();
    QSet<QString> seriesTomadas;
    // The articles' own units, read once each.
    QHash<QString, QString> unidades;
    const auto unidadDe = [&](const QString& articulo) {
        const QString clave = articulo.toUpper();
        auto it = unidades.constFind(clave);
        if (it == unidades.constEnd()) it = unidades.insert(clave, UnidadDelArticulo(articulo));
        return *it;
    };
    for (long r = 1; r < MSFlexGrid1.Rows(); ++r) {
        const auto celda = [&](long c) { return MSFlexGrid1.TextMatrix(r, c); };
        if (!Iguales(celda(col::Tipo).trimmed(), QStringLiteral("A"))) continue;
        const std::optional<Currency> tecleada = CantidadTecleada(celda(col::Cantidad).trimmed());
        const Currency cantidad = tecleada && *tecleada > Currency() ? *tecleada : Currency();
        // A continued trip's line sends to the differences what it leaves, even all of it.
        const Currency propuesta = CantidadDeCelda(celda(col::CantidadCpte));
        const bool diferencias = viaje && propuesta > cantidad;
        const bool sueltas =
            LineaDeSueltas(celda(col::CantidadCpte), celda(col::Cantidad), celda(col::CantidadVenta));
        if (!(cantidad > Currency()) && !diferencias && !sueltas) continue;
        const QString unidad = celda(col::Unidad).trimmed();
        const QString orden = OrdenDeFila(r);
        const QString articulo = celda(col::Codigo).trimmed();
        const QString linea = QStringLiteral("del artículo %1 - %2 de la Orden de Compra %3")
                                  .arg(articulo, celda(col::Descripcion).trimmed(), orden.trimmed());
        const bool serie = Bandera(celda(col::PideSerie));
        const bool talle = Bandera(celda(col::PideTalle));
        const bool perecedero = Bandera(celda(col::Perecedero));
        // What the line takes in the base unit, as the posting writes it, counted in the unit the
        // origin keeps the base in.
        // Units said to be none are none.
        const CantidadEnBase base =
            UnidadesEnCero(articulo, unidad, cantidad, celda(col::Coeficiente), celda(col::CantidadVenta),
                           celda(col::UnidadVenta))
                ? CantidadEnBase{celda(col::UnidadVenta).trimmed(), Currency()}
                : EnBaseDeLinea(articulo, unidad, cantidad, VentaDeLinea(r), celda(col::UnidadVenta),
                                [&] { return unidadDe(articulo); });
        const QString unidadOrigen = leidas.UnidadBase(orden, articulo, unidad);
        const std::optional<Currency> enOrigen = EnUnidadDeOrigen(leidas, orden, articulo, unidad, base);
        std::vector<Entrada> pedidas = EntradasDeLinea(listas, celda(col::NroLote), celda(col::NroSerie),
                                                       cantidad, enOrigen, serie, talle);
        if (serie && !talle) SeriesComoSeTienen(leidas, orden, articulo, unidad, pedidas);
        // Lots held at different bundles each give the units their own boxes hold, as the posting
        // moves them.
        if (enOrigen) ReparteComoSeTiene(leidas, orden, articulo, unidad, *enOrigen, pedidas);
        // A serial is one unit: no two lines of one transfer take it.
        for (const Entrada& e : pedidas) {
            if (e.Serie.isEmpty()) continue;
            const QString clave = articulo.toCaseFolded() + u'\n' + e.Serie.trimmed().toCaseFolded();
            if (seriesTomadas.contains(clave))
                return QStringLiteral("La serie %1 %2 ya la toma otra línea de esta transferencia.")
                    .arg(e.Serie, linea);
            seriesTomadas.insert(clave);
        }
        const Entrada* falta = nullptr;
        const std::vector<Entrada> deOrigen =
            TomaDeOrigen(restantes, orden, articulo, unidad, pedidas, talle, &falta);
        // Told in the base unit each figure is in: "100 UN".
        const QString enUnidad = unidadOrigen.isEmpty() ? base.Unidad : unidadOrigen;
        // A line of loose units takes them from what is held without a box, as the posting does.
        if (sueltas) {
            const std::optional<Currency> enOrigen = EnUnidadDeOrigen(leidas, orden, articulo, unidad, base);
            const Currency pide = enOrigen.value_or(base.Cantidad);
            if (!enOrigen || TomaSueltas(restantes, orden, articulo, unidad, pide).Falta > Currency())
                return QStringLiteral("La línea %1 toma %2 %3 sin ninguna %4, y el %5 tiene %6 %3 sin %4.")
                    .arg(linea, detalle::TextoDeCantidad(pide), enUnidad, unidad,
                         viaje ? QStringLiteral("viaje todavía") : QStringLiteral("depósito de origen"),
                         detalle::TextoDeCantidad(leidas.Sueltas(orden, articulo, unidad)));
        }
        // A continued trip's differences take what the trip still holds beyond the line, as the
        // posting sends them: what it no longer holds is told here, not by the transaction.
        if (!falta && diferencias) {
            const Sobrantes dif =
                LoQueQueda(restantes, orden, articulo, unidad, propuesta - cantidad, Currency());
            if (dif.Falta > Currency())
                return QStringLiteral(
                           "La línea %1 deja %2 %3 para las diferencias, y el viaje todavía tiene %4 %3.")
                    .arg(linea, detalle::TextoDeCantidad(propuesta - cantidad), unidad,
                         detalle::TextoDeCantidad(propuesta - cantidad - dif.Falta));
            // Boxes never go without their units: a line whose units a box take every unit the trip
            // holds of a group it leaves boxes of is refused, named. Boxes the trip already holds
            // without units (another program took them) go as they are.
            for (const Entrada& g : dif.Grupos) {
                const Entrada* tenia = leidas.Grupo(orden, articulo, unidad, g.Lote, g.Serie);
                if (tenia && tenia->CantidadUd > Currency() && CajasSinUnidades(g, enUnidad, unidad))
                    return RechazoDeCajasSinUnidades(linea, g, unidad, enUnidad, perecedero, talle, true);
            }
        }
        // Nor in the origin: the boxes a line leaves of a group it took units from keep some.
        if (!falta && !viaje)
            for (const Entrada& e : deOrigen) {
                if (!(e.CantidadUd > Currency())) continue;
                const Entrada* queda = restantes.Grupo(orden, articulo, unidad, e.Lote, e.Serie);
                if (queda && CajasSinUnidades(*queda, enUnidad, unidad))
                    return RechazoDeCajasSinUnidades(linea, *queda, unidad, enUnidad, perecedero, talle,
                                                     false);
            }
        if (!falta) continue;
        const Entrada* tenia = leidas.Grupo(orden, articulo, unidad, falta->Lote, falta->Serie);
        const Entrada* queda = restantes.Grupo(orden, articulo, unidad, falta->Lote, falta->Serie);
        // The group is short in base units only: what the line takes in them is told.
        const bool enBase = queda && !(queda->Cantidad < Currency()) && queda->CantidadUd < Currency();
        const auto cuenta = [&](const Entrada& e) { return enBase ? e.CantidadUd : e.Cantidad; };
        const Currency tiene = tenia ? std::max(cuenta(*tenia), Currency()) : Currency();
        // What the other lines took of the group before this one.
        Currency otras;
        if (queda) {
            Currency estaLinea;
            for (const Entrada& e : deOrigen)
                if (e.Lote.compare(queda->Lote, Qt::CaseInsensitive) == 0 &&
                    e.Serie.compare(queda->Serie, Qt::CaseInsensitive) == 0)
                    estaLinea += cuenta(e);
            otras = tiene - std::max(cuenta(*queda) + estaLinea, Currency());
        }
        const auto medida = [&](const Currency& q) {
            return enBase ? detalle::TextoDeCantidad(q) + u' ' + enUnidad : detalle::TextoDeCantidad(q);
        };
        // A perishable without its date, where the origin holds it by date.
        if (perecedero && falta->SinGrupo() && leidas.ConLote(orden, articulo, unidad))
            return QStringLiteral(
                       "La línea %1 no tiene fecha de vencimiento, y el %2 lo tiene con fecha de "
                       "vencimiento: ingrésela.")
                .arg(linea, viaje ? QStringLiteral("viaje") : QStringLiteral("depósito de origen"));
        const QString grupo = DelGrupo(*falta, perecedero, talle);
        // A serial the origin does not hold at all.
        if (!falta->Serie.isEmpty() && !(tiene > Currency()))
            return QStringLiteral("El %1 no tiene la serie %2%3 %4.")
                .arg(
                    viaje ? QStringLiteral("viaje") : QStringLiteral("depósito de origen"), falta->Serie,
                    // A size line's unit is held by its size too.
                    talle && !falta->Lote.isEmpty() ? QStringLiteral(" del talle ") + falta->Lote : QString(),
                    linea);
        QString mensaje =
            QStringLiteral("La línea %1 toma %2 %3, y el %4 tiene %5")
                .arg(linea, medida(cuenta(*falta)), grupo,
                     viaje ? QStringLiteral("viaje todavía") : QStringLiteral("depósito de origen"),
                     medida(tiene));
        if (otras > Currency())
            mensaje += QStringLiteral(" (otras líneas de esta transferencia toman %1)").arg(medida(otras));
        mensaje += u'.';
        // A date the operator gave can be changed or taken back.
        if (perecedero && !falta->Lote.isEmpty() && falta->Serie.isEmpty())
            mensaje += QStringLiteral(
                "\r\nPara cambiar la fecha, o llevarla sin fecha, vuelva a ingresar la cantidad de la "
                "línea: en la fecha de vencimiento ingrese otra, o déjela vacía.");
        return mensaje;
    }
    return QString();
}

void DocumentoTransferencia::ChequeaVencimiento(long Fila) {
    // The line's own quantity, checked as the cell editor checks it: the check asks the date.
    MSFlexGrid1.SetRow(Fila);
    MSFlexGrid1.SetCol(col::Cantidad);
    CampoValidaCelda(QStringLiteral("txtEdit1"), QStringLiteral("Cantidad"),
                     MSFlexGrid1.TextMatrix(Fila, col::Cantidad));
}

}  // namespace transferencia
