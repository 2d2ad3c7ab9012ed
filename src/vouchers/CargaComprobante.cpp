// The frame of a stored-voucher load: the settings, the lines per printed sheet, the filter of the
// voucher's tables, the corrections of the stored lines of orders of point of sale 9999 (one
// transaction of their own, before anything is read), the source queries, the steps in their
// order and the end. Whatever ends the load takes back what it wrote into the grids.
#include "vouchers/CargaComprobante.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "db/Pasos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"
#include "outside/platform/Textos.h"
#include "session/Articulos.h"
#include "session/Configuracion.h"
#include "session/Formatos.h"
#include "session/Lote.h"
#include "session/ModGlobal.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/PosteoStock.h"
#include "vouchers/ast.h"

#include <cmath>
#include <initializer_list>

using Dovrant2::Utilidades;
using posteo::EsSI;
using textos::Iguales;

namespace {

// Title of every message box the load shows, both the notices of Avisa and the refusals of
// Rechaza.
const QString kTitulo = QStringLiteral("Aviso al operador");
// The routine name that Paso hands to Utilidades::TrataError, so that the error dialog of every
// failing step names this load.
const QString kRutina = QStringLiteral("AsignarDatosPresupuesto");
// The width that CodigoAlineado right-aligns a line's article code to before the article lookup.
constexpr int kAnchoArticulo = 25;

// The product of four-decimal amounts and rates over `divisor`, worked out whole and rounded once,
// at the end, to four decimals (half to even); beyond the range of money, error 6.
ado::Currency Producto(std::initializer_list<ado::Currency> factores, int64_t divisor) {
    // The raw values are multiplied whole and divided once. For example, 12.5 and 121 over 100
    // have raw values 125000 and 1210000 (scale 10000). The numerator is 151250000000 and the
    // denominator is 100*10000. The quotient is raw 151250, which is 15.125.
    __int128 numerador = 1;
    __int128 denominador = divisor;
    bool primero = true;
    for (const ado::Currency& f : factores) {
        // A product beyond 128 bits raises error 6 before any division, so a wrapped value is
        // never rounded into a result.
        if (__builtin_mul_overflow(numerador, static_cast<__int128>(f.Raw()), &numerador))
            throw plataforma::RuntimeError(6, QStringLiteral("Desbordamiento"));
        // A product of n raw values carries n scales and the result must carry one, so every
        // factor after the first adds one scale to the divisor.
        if (!primero) denominador *= ado::Currency::kEscala;
        primero = false;
    }
    // Rounding happens only here, half to even, so the intermediate products lose no decimals.
    return ado::Currency::FromRaw(ado::DivideRedondeoPar(numerador, denominador));
}

}  // namespace

// ---------------------------------------------------------------- the call

bool ClsCmnCptes::AsignarDatosComprobante(const QString& tc, const QString& SucNroLetra,
                                          const QString& IdComplemento, controles::FlexGrid& MSFlexGrid1,
                                          controles::FlexGrid& MSFlexGrid2, controles::FlexGrid& MSFlexGrid3,
                                          bool /*Inicializar*/, ado::Recordset* LrcsCpte, bool Compras,
                                          const QString& Proveedor, int32_t* IdRepartoRM,
                                          bool ConvertirMoneda, const QString& WhrTareas,
                                          const QString& CpteDestino, QString* LetraDestino) {
    // An order that needed more than one sheet in an earlier load is no business of this one.
    NPP_Cliente.clear();
    NPP_IDCpte.clear();
    // The grids are bound by reference in order (tasks, articles, other concepts), and the outputs
    // are bound as pointers. The load therefore writes straight into what the caller handed over.
    ArgumentosCarga a{tc,          SucNroLetra, IdComplemento, MSFlexGrid1, MSFlexGrid2,     MSFlexGrid3,
                      LrcsCpte,    Compras,     Proveedor,     IdRepartoRM, ConvertirMoneda, WhrTareas,
                      CpteDestino, LetraDestino};
    // The load object and its journal of grid changes live only for this call; PIVA is passed
    // through for the row steps.
    CargaComprobante carga(*this, a, PIVA);
    const bool cargado = carga.Ejecuta();
    // A load that ends without loading also drops the orders noted during it, so the caller sees
    // none from a refused load.
    if (!cargado) {
        NPP_Cliente.clear();
        NPP_IDCpte.clear();
    }
    return cargado;
}

CargaComprobante::CargaComprobante(ClsCmnCptes& cls, ArgumentosCarga& a, double PIVA)
    : cls_(cls), a_(a), PIVA_(PIVA) {
    // The role flags are true only when the settings list names this executable.
    const QString programa = plataforma::NombreEjecutable();
    programaEntregas_ =
        plataforma::EstaEnAjuste(QStringLiteral("Comprobantes/ProgramasDeEntregas"), programa);
    programaReparto_ =
        plataforma::EstaEnAjuste(QStringLiteral("Comprobantes/ProgramasDeRepartoVentas"), programa);
}

bool CargaComprobante::Ejecuta() {
    try {
        // Filtro must come before Correcciones and Consultas, because it sets the table prefix and
        // key they query with. Correcciones runs first so that the line queries read the rows it
        // rewrote.
        Ajustes();
        Filtro();
        Correcciones();
        Consultas();
        NumeroDeReparto();
        Tareas();
        Lineas();
        OtrosConceptos();
        Termina();
        // True only once Termina has written the header, the delivery run and the letter back to
        // the caller.
        return true;
    } catch (const CargaAbandonada&) {
        // Mark 0 takes back every grid change of the load. The outputs stay untouched, since
        // Termina was never reached.
        diario_.Deshace(0);
        return false;
    }
}

// ---------------------------------------------------------------- error handling

void CargaComprobante::Paso(const std::function<void()>& paso) {
    // The operator's answer is kept outside the handler, because the decision between leaving out
    // the item and ending the load is made here after pasos gives up.
    int respuesta = pasos::Abandonar;
    const bool siguio = pasos::EjecutaPaso(paso, [&](const plataforma::RuntimeError& e) {
        respuesta = Utilidades::TrataError(e.Err(), std::nullopt, kRutina);
        // Only Retry goes back to pasos to run the step again. Every other answer stops pasos,
        // including Ignore, which is read as Continuar below.
        return respuesta == pasos::Reintentar ? respuesta : pasos::Abandonar;
    });
    if (siguio) return;
    // Going on with a step that failed would leave a row half written: the whole item goes.
    if (respuesta == pasos::Continuar && dentroDeItem_) throw ItemOmitido{};
    throw CargaAbandonada{};
}

bool CargaComprobante::Item(const std::function<void()>& item) {
    // The mark is taken before the item runs, so Deshace removes only what this item wrote.
    const size_t marca = diario_.Marca();
    // Dentro sets dentroDeItem_ for the item's run and clears it on any exit, including a
    // CargaAbandonada passing through. A Paso outside an item therefore never raises ItemOmitido.
    struct Dentro {
        bool& d;
        explicit Dentro(bool& b) : d(b) { d = true; }
        ~Dentro() { d = false; }
    } dentro(dentroDeItem_);
    try {
        item();
        return true;
    } catch (const ItemOmitido&) {
        diario_.Deshace(marca);
        return false;
    }
}

// A notice only: the load goes on after the operator accepts it.
void CargaComprobante::Avisa(const QString& mensaje) const {
    operador::MsgBox(mensaje, operador::vbOKOnly | operador::vbInformation, kTitulo);
}

void CargaComprobante::Rechaza(const QString& mensaje) const {
    operador::MsgBox(mensaje, operador::vbOKOnly | operador::vbExclamation, kTitulo);
    // Thrown after the warning, so every refusal ends in Ejecuta with the grids restored.
    throw CargaAbandonada{};
}

// ---------------------------------------------------------------- settings

void CargaComprobante::Ajustes() {
    // Each setting is read in its own step, so a failing read can be retried alone.
    Paso([&] { PreciosFinales_ = EsSI(Cfg(QStringLiteral("PreciosFinales"))); });
    Paso([&] { DescargaStockRemitos_ = EsSI(Cfg(QStringLiteral("DescargaStockRemitos"))); });
    // This stays false when the caller passed no IdRepartoRM; otherwise it is set only for the
    // value -98.
    bucle_.CantidadNegativa = a_.IdRepartoRM && *a_.IdRepartoRM == -98;
    // The caller's letter, or empty. Consultas may default it to "A", and Termina hands it back.
    letraDestino_ = a_.LetraDestino ? *a_.LetraDestino : QString();
    // This runs after letraDestino_ is set, because the sheet query filters on it.
    LineasPorHoja();
    Paso([&] {
        EntregaParcialRemito_ = ConvierteBooleano(Cfg(QStringLiteral("EntregaParcialRemito")), true);
    });
}

void CargaComprobante::LineasPorHoja() {
    // The type as the settings keep it (right-aligned); the letter as the caller gave it, before an
    // invoice gets its default.
    Paso([&] {
        // The query keys on the destination voucher type, not the loaded one; when several rows
        // match, the lowest ID wins.
        QString sql =
            "SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC=" + literales::Codigo(a_.CpteDestino) +
            " AND LETRA=" + literales::Texto(letraDestino_) + " ORDER BY ID";
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs);
        // Without a settings row there are 9999 lines per sheet. A stored "12.6" goes through
        // money text and rounds to the nearest integer, 13.
        CantLineas_ = rs.EOF()
                          ? 9999
                          : static_cast<long long>(std::nearbyint(
                                Utilidades::TextoAMoneda(Utilidades::CampoATexto(rs("CANTLINEAS").Value()))
                                    .ToDouble()));
        gDB->CierraRecordset(rs);
    });
}

// ---------------------------------------------------------------- the voucher's tables

void CargaComprobante::Filtro() {
    // Every later query reads the purchase (C_) or sales (V_) tables through this prefix.
    Prefijo_ = a_.Compras ? QStringLiteral("C_") : QStringLiteral("V_");
    const QString clave = " WHERE TC = " + literales::Codigo(a_.tc) +
                          " AND IDCOMPROBANTE = " + literales::Texto(a_.SucNroLetra.trimmed());
    if (a_.Compras) {
        // A purchase voucher is keyed by the supplier account, so it cannot be loaded without one.
        if (a_.Proveedor.trimmed().isEmpty())
            Rechaza("No se indicó el proveedor del comprobante " + a_.tc.trimmed() + " " +
                    a_.SucNroLetra.trimmed() + ": no se puede cargar.");
        FiltroCpte_ = clave + " AND CUENTA = " + literales::Texto(a_.Proveedor);
        return;
    }
    bool numero = false;
    // "12" passes; empty text or "12a" is refused. Only the parsed number, rewritten by
    // QString::number, enters the key.
    const long long complemento = a_.IdComplemento.trimmed().toLongLong(&numero);
    if (!numero)
        Rechaza("El complemento del comprobante " + a_.tc.trimmed() + " " + a_.SucNroLetra.trimmed() +
                " no es un número (\"" + a_.IdComplemento + "\"): no se puede cargar.");
    FiltroCpte_ = clave + " AND IdComplemento = " + QString::number(complemento);
}

void CargaComprobante::AbreCabecera() {
    Paso([&] {
        // Both Correcciones and Consultas open the header into the same recordset.
        QString sql = "SELECT * FROM " + Prefijo_ + "MV_CPTE  " + FiltroCpte_ + OrdenCpte_;
        gDB->AbrirRecordset(sql, RsCabecera_);
        // A closed result is turned into an error so that the operator's dialog can retry it.
        if (RsCabecera_.State() == ado::adStateClosed)
            throw plataforma::RuntimeError(plataforma::errnum::ConnectionClosed,
                                           QStringLiteral("La consulta del comprobante no se pudo abrir."));
    });
    // Checked after the step, so a voucher that is not there is refused with its own message
    // instead of an error dialog.
    if (RsCabecera_.EOF())
        Rechaza("No se encontró el comprobante " + a_.tc.trimmed() + " " + a_.SucNroLetra.trimmed() + ".");
}

void CargaComprobante::Correcciones() {
    // Only a sales order: a purchase line's id names no sales line.
    if (a_.Compras || a_.SucNroLetra.left(4) != QLatin1String("9999") || !EsTipo("NP")) return;
    // The header gives the customer's VAT condition that decides the voucher letter below.
    AbreCabecera();
    QString letra;
    Paso([&] {
        letra = ObtieneLetraComprobante(Cfg(QStringLiteral("CONDIVA")),
                                        Utilidades::CampoATexto(C("CondicionIva")));
    });
    Paso([&] {
        QString sql = "SELECT * FROM " + Prefijo_ + "MV_CPTEINSUMOS  " + FiltroCpte_;
        gDB->AbrirRecordset(sql, RsInsumos_);
        RsInsumos_.BOF();  // an unopened result fails here
    });
    // The statements are collected while reading and run afterwards as one batch.
    std::vector<QString> correcciones;
    while (!RsInsumos_.EOF()) {
        // This is not inside Item, so Ignore on a failing line ends the load rather than skipping
        // the line.
        Paso([&] {
            const QString id = QString::number(L("id").ToInt64());
            // Internal taxes the line lacks and its article has.
            int16_t modo = 0;
            // The lookup leaves the article's master row in RsArticulo_, and that row is read only
            // when it was found.
            if (BuscaArticuloDeLinea(modo)) {
                const ado::Variant maestro = RsArticulo_("Impuestos").Value();
                const ado::Variant linea = L("Impuestos");
                // A Null tax on the line is left alone; only a stored zero is replaced by the
                // article's positive tax.
                if (maestro.ToCurrency() > ado::Currency() && !linea.IsNull() &&
                    linea.ToCurrency() == ado::Currency())
                    correcciones.push_back("update v_mv_cpteinsumos set impuestos = " +
                                           DB_Dll::SQLValue(maestro, "@").ToText() + " where id = " + id);
            }
            // Closed whether or not the article was found, before the next line's lookup reuses
            // it.
            gDB->CierraRecordset(RsArticulo_);
            // Final prices of a net-priced line of an "A" voucher: its price and total with VAT.
            const ado::Variant exento = L("exento");
            const ado::Variant sinIva = L("Importe_S_IVA");
            const ado::Variant conIva = L("Importe");
            // Equal net and gross amounts mark a net-priced line. A Null exempt mark, a Null
            // amount or a letter other than "A" leaves the line alone.
            if (PreciosFinales_ && !exento.IsNull() && !exento.ToBool() &&
                Iguales(letra, QStringLiteral("A")) && !sinIva.IsNull() && !conIva.IsNull() &&
                sinIva.ToCurrency() == conIva.ToCurrency()) {
                // The price with VAT; the total keeps the line's discount.
                const ado::Currency precio = Producto({sinIva.ToCurrency(), ConIva()}, 100);
                // For a price of 100, a rate of 21, a quantity of 2 and a discount of 10, the
                // total is 100*121*2*90/10000 = 217.8.
                const ado::Currency total = TotalDelPrecio();
                correcciones.push_back(
                    "update v_mv_cpteinsumos set IMPORTE = " + DB_Dll::SQLValue(precio, "@").ToText() +
                    ", TOTAL = " + DB_Dll::SQLValue(total, "@").ToText() + " where id = " + id);
            }
        });
        // The move is a separate step, so a failed move can be retried without re-reading the
        // line.
        Paso([&] { RsInsumos_.MoveNext(); });
    }
    gDB->CierraRecordset(RsInsumos_);
    if (correcciones.empty()) return;
    // All of them or none, and none unless the load can read what they wrote.
    bool hayError = false;
    long nroError = 0;
    QString lote;
    QString error;
    GActualizarDatoScript(correcciones, hayError, nroError, false, false, lote, error, false);
    // The operator sees the batch's own error text under the refusal.
    if (hayError)
        Rechaza("No se pudieron corregir las líneas del pedido " + a_.SucNroLetra.trimmed() +
                "; no se corrigió ninguna y el pedido no se cargó.\r\n" + error.trimmed());
}

void CargaComprobante::Consultas() {
    Paso([&] {
        // Taken from the voucher type's SISTEMA column, apart from the Compras argument.
        EsCompras_ =
            Iguales(gDB->DatosTabla(QStringLiteral("V_TA_CPTE"), a_.tc, QStringLiteral("SISTEMA"),
                                    QStringLiteral("Codigo"), ado::Variant(8), QString(), true, false)
                        .ToText()
                        .trimmed(),
                    QStringLiteral("COMPRAS"));
    });
    // Reopened so that the header is read after any correction.
    AbreCabecera();
    Paso([&] {
        const ado::Variant reparto = C("IdReparto");
        // A Null or blank delivery run gives no value rather than zero.
        idReparto_ = reparto.IsNull() || reparto.ToText().trimmed().isEmpty()
                         ? std::nullopt
                         : std::optional<double>(reparto.ToDouble());
        letra_ = ObtieneLetraComprobante(Cfg(QStringLiteral("CONDIVA")),
                                         Utilidades::CampoATexto(C("CondicionIva")));
    });
    if (a_.ConvertirMoneda) {
        // Amounts times an exchange rate that is not there would all come out as nothing.
        QString cotizacion;
        Paso([&] { cotizacion = TC("Cotizacion"); });
        if (cotizacion.isEmpty())
            Rechaza("El comprobante " + a_.tc.trimmed() + " " + a_.SucNroLetra.trimmed() +
                    " no tiene cotización: sus importes no se pueden convertir.");
        // Only the number the text begins with is kept; without conversion the rate stays 1.
        cotizacion_ = ado::NumeroInicial(cotizacion);
    }
    // Each source query runs in its own retryable step, and BOF makes a result that did not open
    // fail inside it.
    const auto abre = [&](ado::Recordset& rs, QString sql) {
        Paso([&] {
            QString texto = sql;
            gDB->AbrirRecordset(texto, rs);
            rs.BOF();  // an unopened result fails here
        });
    };
    abre(RsTareas_,
         "SELECT * FROM " + Prefijo_ + "MV_CPTETAREAS  " + FiltroCpte_ + a_.WhrTareas + OrdenCpte_);

    const bool preparadas = EsSI(Cfg(QStringLiteral("FacturaNPPreparadas")));
    const bool porCodigo = EsSI(Cfg(QStringLiteral("OrdenaPorCodigo")));
    const QString lineas = "SELECT * FROM " + Prefijo_ + "MV_CPTEINSUMOS  " + FiltroCpte_;
    // Prepared orders of type NP are ordered by pallets, and other prepared vouchers by ID.
    // Otherwise the order is by article code when that setting is on, and by ID when it is not.
    QString fin = preparadas  ? (EsTipo("NP") ? QStringLiteral(" ORDER BY  PALLETS ") : OrdenCpte_)
                  : porCodigo ? QStringLiteral(" ORDER BY IDARTICULO ")
                              : OrdenCpte_;
    abre(RsInsumos_, lineas + fin);
    // An invoice, or an FP made from an order, reopens the lines. Prepared orders then keep only
    // lines prepared in full with a positive quantity to invoice.
    if (DestinoEs("FC") || (DestinoEs("FP") && EsTipo("NP"))) {
        if (letraDestino_.isEmpty()) letraDestino_ = QStringLiteral("A");
        fin = preparadas
                  ? (EsTipo("NP") ? QStringLiteral(
                                        " AND ((Cantidad >= Cantidadpreparada AND CANTIDADAFACTURAR  > 0 )) "
                                        "ORDER BY PALLETS ")
                                  : OrdenCpte_)
              : porCodigo    ? QStringLiteral(" ORDER BY IDARTICULO")
              : EsTipo("NP") ? QStringLiteral(" ORDER BY ID")
                             : OrdenCpte_;
        // This result replaces the first lines query in RsInsumos_.
        abre(RsInsumos_, lineas + fin);
    }
    // Only observations of type OC are read.
    abre(RsObservaciones_, "SELECT * FROM " + Prefijo_ + "MV_CPTE_Observ  " + FiltroCpte_ +
                               " AND TIPO_OBS ='OC' " + OrdenCpte_);
}

void CargaComprobante::Termina() {
    if (a_.LrcsCpte) *a_.LrcsCpte = RsCabecera_;
    if (a_.IdRepartoRM) *a_.IdRepartoRM = idRepartoDevuelto_;
    if (a_.LetraDestino) *a_.LetraDestino = letraDestino_;
    // Only these three are closed here; the header goes to the caller through LrcsCpte.
    for (ado::Recordset* rs : {&RsTareas_, &RsInsumos_, &RsObservaciones_}) {
        try {
            gDB->CierraRecordset(*rs);
        } catch (const plataforma::RuntimeError&) {
            // The load is complete; a result that will not close is released with the load.
        }
    }
}

// ---------------------------------------------------------------- what the steps share

ado::Variant CargaComprobante::L(const char* campo) const {
    // Reads the row RsInsumos_ stands on, so it is valid only while the line loop is positioned on
    // a line.
    return RsInsumos_(campo).Value();
}

QString CargaComprobante::TL(const char* campo) const {
    return Utilidades::CampoATexto(L(campo)).trimmed();
}

ado::Variant CargaComprobante::C(const char* campo) const {
    return RsCabecera_(campo).Value();
}

QString CargaComprobante::TC(const char* campo) const {
    return Utilidades::CampoATexto(C(campo)).trimmed();
}

double CargaComprobante::Cantidad() const {
    const ado::Variant cantidad = L("Cantidad");
    if (cantidad.IsNull())
        throw plataforma::RuntimeError(94, "La línea del artículo " + Codigo() + " no tiene cantidad.");
    return cantidad.ToDouble();
}

bool CargaComprobante::BuscaArticuloDeLinea(int16_t& modo) {
    // The article outputs are locals and are dropped; only RsArticulo_ and `modo` carry the
    // result.
    QString codigo = CodigoAlineado();
    bool porBarra = false;
    QString descripcion, unidad, lote;
    double cantidad = 0;
    ado::Currency importe;
    return BuscaArticulo(codigo, RsArticulo_, true, porBarra, descripcion, QString(), unidad, QString(),
                         cantidad, importe, lote, QString(), modo);
}

void CargaComprobante::Filas(ado::Recordset& rs, controles::FlexGrid& g,
                             const std::function<void(long)>& fila) {
    // An empty result adds no row, not even the trailing empty one.
    if (rs.EOF()) return;
    bool primero = true;
    while (!rs.EOF()) {
        // The first loaded record fills the grid's existing last row, and each later one appends a
        // row first. A record that is left out takes back the row it added.
        const bool cargada = Item([&] {
            if (!primero) diario_.AgregaFila(g);
            fila(g.Rows() - 1);
        });
        // This stays true while records are left out. If A is left out and B loads, B fills the
        // original last row.
        if (cargada) primero = false;
        // The move runs outside Item, so Ignore on it ends the load.
        Paso([&] { rs.MoveNext(); });
    }
    // A record that loaded leaves the grid with one trailing empty row.
    diario_.AgregaFila(g);
}

QString CargaComprobante::Codigo() const {
    return TL("IdArticulo");
}

QString CargaComprobante::CodigoAlineado() const {
    return Utilidades::AlineaDerecha(Codigo(), kAnchoArticulo);
}

bool CargaComprobante::EsTipo(const char* tipo) const {
    return Iguales(a_.tc.trimmed(), QLatin1String(tipo));
}

bool CargaComprobante::DestinoEs(const char* tipo) const {
    return Iguales(a_.CpteDestino.trimmed(), QLatin1String(tipo));
}

QString CargaComprobante::Celda(long col) const {
    // Every row step reads and writes the article grid at fila_.
    return a_.articulos.TextMatrix(fila_, col);
}

void CargaComprobante::Pon(long col, const QString& texto) {
    // Every write goes through the journal so that Item and Ejecuta can take it back.
    diario_.Escribe(a_.articulos, fila_, col, texto);
}

void CargaComprobante::Oculta(long col) {
    diario_.Oculta(a_.articulos, fila_, col);
}

QString CargaComprobante::Convertido(const ado::Variant& importe) const {
    // A Null or blank amount leaves an empty cell rather than zero. With a rate of 350, 10 becomes
    // 3500.
    if (importe.IsNull() || Utilidades::CampoATexto(importe).trimmed().isEmpty()) return QString();
    return NumeroParaCelda(importe.ToDouble() * cotizacion_);
}

ado::Currency CargaComprobante::ConIva() const {
    // A rate of 21 gives 121, the percentage a net amount is multiplied by.
    return ado::Currency::FromEntero(100) + L("AlicIVA").ToCurrency();
}

ado::Currency CargaComprobante::TotalDelPrecio() const {
    return Producto({L("Importe_S_IVA").ToCurrency(), ConIva(), ado::Currency::FromDouble(Cantidad()),
                     ado::Currency::FromEntero(100) - L("PorcDto").ToCurrency()},
                    100 * 100);
}

ado::Currency CargaComprobante::TotalFinal() const {
    const ado::Variant guardado = L("TotalFinal");
    // A stored total wins, even when it is zero.
    if (!guardado.IsNull()) return guardado.ToCurrency();
    // A line saved without it. Priced with VAT (an order of point of sale 9999 once corrected), its
    // total already holds the VAT: its price less its discount, times its quantity.
    const ado::Variant precio = L("Importe");
    const ado::Variant sinIva = L("Importe_S_IVA");
    // A price differing from the net price, or with no net price, holds VAT. A price of 121, a
    // quantity of 2 and a discount of 10 give 121*2*90/100 = 217.8.
    if (!precio.IsNull() && (sinIva.IsNull() || precio.ToCurrency() != sinIva.ToCurrency()))
        return Producto({precio.ToCurrency(), ado::Currency::FromDouble(Cantidad()),
                         ado::Currency::FromEntero(100) - L("PorcDto").ToCurrency()},
                        100);
    // Priced net: its net total (discount taken off) with its VAT; without a net total, its net
    // price less its discount with its VAT, times its quantity.
    const ado::Variant neto = L("Total");
    // A zero net total counts as absent and falls back to the net price.
    if (!neto.IsNull() && neto.ToCurrency() != ado::Currency())
        return Producto({neto.ToCurrency(), ConIva()}, 100);
    return TotalDelPrecio();
}

QString CargaComprobante::TextoTotalFinal() const {
    const ado::Variant guardado = L("TotalFinal");
    // A stored total keeps its stored text, and only a missing one is worked out.
    return guardado.IsNull() ? TotalFinal().ToString() : TL("TotalFinal");
}

bool CargaComprobante::BaseEnKilos() const {
    // A blank kilogram unit is no unit: it must not match a line without base unit.
    const QString kilos = gUnidadKG.trimmed();
    // The type is read from the line's own tc field, not the call's.
    return Iguales(TL("tc"), QStringLiteral("NP")) && !kilos.isEmpty() && Iguales(TL("IdUnidadBase"), kilos);
}

bool CargaComprobante::Verdadero(const ado::Variant& v) {
    // An Empty value counts as unset, as Null does.
    return !v.IsNull() && !v.IsEmpty() && v.ToBool();
}
