// The transfer's exchange with the hand-held data collector: the listed purchase orders and the
// article lines of the per-order grid out to OCCABE.DAT and OCDETA.DAT (the lines marked as being
// on the collector, in one transaction), and the counts the collector returns back into both
// detail grids. A line travels only when it comes back whole: to its own order, article and unit.
#include "components/ArchivosColectora.h"
#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/CommonDialog.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasColectoraTransferencia.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/Stock.h"

#include <QFileInfo>
#include <map>
#include <utility>

namespace transferencia {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;
namespace col = GrillaDetalleTransferencia;

namespace {

using textos::Iguales;

// The program named in the error row of a failed marking.
const QString kProceso = QStringLiteral("TRANSFERENCIAS");
const QString kAvisoUsuario = QStringLiteral("Aviso al Usuario");
constexpr long kColorArticulo = 16711680;

// Marks a command as running for as long as it runs, and keeps the hourglass up meanwhile.
class EnCurso {
  public:
    EnCurso(bool& bandera, PuertoTransferencia& puerto) : bandera_(bandera), puerto_(puerto) {
        bandera_ = true;
    }
    ~EnCurso() { Termina(); }
    EnCurso(const EnCurso&) = delete;
    EnCurso& operator=(const EnCurso&) = delete;
    void Espera() {
        espera_ = true;
        puerto_.PunteroEspera(true);
    }
    // Over before its end: what follows (a reset) may load again.
    void Termina() {
        if (espera_) puerto_.PunteroEspera(false);
        espera_ = false;
        bandera_ = false;
    }

  private:
    bool& bandera_;
    PuertoTransferencia& puerto_;
    bool espera_ = false;
};

QString Valor(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

// ---- the order key on the collector

// How the files name a purchase order: six characters of its number, chosen by the letter combo,
// and the key the import rebuilds from them with the purchase-order book.
struct ReglaOrden {
    bool LetraC = false;  // the letter combo ends in "C"
    colectora::TalonarioOC Talonario;

    QString Seis(const QString& IdOC) const { return IdOC.mid(LetraC ? 5 : 6, 6); }
    QString Clave(const QString& Seis) const {
        const QString sucursal = QStringLiteral("%1").arg(Utilidades::TextoAEntero(Talonario.SucursalDefecto),
                                                          4, 10, QLatin1Char('0'));
        if (LetraC)
            return sucursal + QStringLiteral("0") + Seis + QStringLiteral("0") +
                   Talonario.Letras.trimmed().left(1);
        return sucursal + QStringLiteral("00") + Seis + QStringLiteral("X");
    }
    // Empty when the order comes back as itself; else the order it would come back as.
    QString Rechazo(const QString& IdOC) const {
        const QString leida = Clave(Seis(IdOC));
        if (IdOC.size() == 13 && Iguales(leida, IdOC)) return QString();
        return QStringLiteral(
                   "La orden de compra %1 no puede ir a la Colectora: los archivos sólo llevan seis cifras "
                   "de "
                   "su número, y al importarla se leería como la orden %2.")
            .arg(IdOC, leida);
    }
};

ReglaOrden LeeRegla(const Controles& Ctl) {
    ReglaOrden r;
    r.LetraC = Ctl.cboLetraTexto.endsWith(QLatin1Char('C'), Qt::CaseInsensitive);
    r.Talonario = colectora::LeeTalonarioOC();
    return r;
}

// A bar code as the collector and the export write it, and as the import compares it: without the
// blanks around it and the zeros the export puts in front.
QString CodigoSinRelleno(const QString& Codigo) {
    QString c = Codigo.trimmed();
    while (c.startsWith(QLatin1Char('0'))) c.remove(0, 1);
    return c;
}

// The units the order asks the article in. The collector's line names the order and the article,
// never the unit: an article asked in more than one unit cannot come back to its own line.
QStringList UnidadesEnOrden(const QString& Orden, const QString& Articulo) {
    QStringList unidades;
    ado::Recordset rs;
    QString sql = ConsultaLineaOrdenColectora(Orden, Articulo);
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext()) {
        const QString unidad = Valor(rs, "IdUnidad").trimmed();
        if (!unidades.contains(unidad, Qt::CaseInsensitive)) unidades << unidad;
    }
    gDB->CierraRecordset(rs);
    return unidades;
}

// ---- the export

struct Exportacion {
    QStringList cabecera;  // OCCABE.DAT
    QStringList detalle;   // OCDETA.DAT
    QStringList marcas;    // one statement per exported line
};

// A quantity cell as its field; nothing when the field cannot carry it exactly (an empty cell
// carries 0).
std::optional<QString> CampoCantidad(const QString& Celda, const colectora::Campo& Campo, int Decimales) {
    const QString texto = Celda.trimmed().isEmpty() ? QStringLiteral("0") : Celda.trimmed();
    const auto campo = colectora::CantidadColectora(texto, Campo.Ancho, Decimales);
    if (!campo) return std::nullopt;
    // The field keeps its first characters and as many decimals as it has: what it would lose, the
    // collector and the import would never see.
    const auto leida = colectora::CantidadLeida(*campo);
    if (!leida || !(*leida == detalle::CantidadDeCelda(texto))) return std::nullopt;
    return campo;
}

// Builds both files and the marks from the order list and the per-order grid. Empty when all of it
// travels; else why the export cannot be made.
QString ArmaExportacion(const DocumentoTransferencia& d, const QString& Deposito, const ReglaOrden& Regla,
                        const std::function<void()>& EntreFilas, Exportacion& e) {
    // Every listed order, ticked or not: the collector reads its orders from this file.
    for (int i = 0; i < d.LvwOC.Filas(); ++i) {
        const auto& textos = d.LvwOC.At(i).Textos;
        const QString id = textos.size() > 2 ? textos[2] : QString();
        const QString rechazo = Regla.Rechazo(id);
        if (!rechazo.isEmpty()) return rechazo;
        e.cabecera << colectora::LineaOCCABE(Regla.Seis(id));
    }

    const QString tipoDeposito =
        Iguales(Deposito, QStringLiteral("cd60")) ? QStringLiteral("2") : QStringLiteral("1");
    const QString marca = QStringLiteral("EN COLECTORA|") + d.Ctl.cboSucTexto + QStringLiteral("-") +
                          d.Ctl.cboLetraTexto + QStringLiteral("|") + Deposito;

    std::map<QString, QStringList> unidades;  // by order and article
    const FlexGrid& g = d.MSFlexGrid1;
    // A grid never laid out (the detail tab not opened yet) holds no line.
    const long filas = g.Cols() == col::Columnas ? g.Rows() : 0;
    QString orden = filas > 1 ? g.TextMatrix(1, col::Numero) : QString();
    for (long r = 1; r < filas; ++r) {
        EntreFilas();
        const QString tipo = g.TextMatrix(r, col::Tipo);
        if (Iguales(tipo, QStringLiteral("CPTE"))) {
            orden = g.TextMatrix(r, col::Numero);
            continue;
        }
        if (!Iguales(tipo, QStringLiteral("A"))) continue;

        const QString codigo = g.TextMatrix(r, col::Codigo).trimmed();
        const QString donde = QStringLiteral("Orden %1, artículo %2: ").arg(orden, codigo);
        if (const QString rechazo = Regla.Rechazo(orden); !rechazo.isEmpty()) return donde + rechazo;
        // The import finds the order's line by this code alone.
        const auto articulo = colectora::Rellena(codigo, colectora::campo::Articulo.Ancho);
        if (!articulo || codigo.isEmpty())
            return donde + QStringLiteral(
                               "el código no cabe en las %1 posiciones de la Colectora, y al "
                               "importarlo no se encontraría el artículo.")
                               .arg(colectora::campo::Articulo.Ancho);
        const QString clave = orden.toUpper() + u'|' + codigo.toUpper();
        if (!unidades.count(clave)) unidades[clave] = UnidadesEnOrden(orden, codigo);
        if (unidades[clave].size() > 1)
            return donde + QStringLiteral(
                               "la orden lo pide en más de una unidad (%1) y la Colectora no lleva la "
                               "unidad: al importarlo no se sabría a cuál de sus líneas vuelve.")
                               .arg(unidades[clave].join(QStringLiteral(", ")));
        const QString barras = colectora::CodigoDeBarrasArticulo(codigo);
        if (barras.size() > colectora::campo::CodigoBarra.Ancho)
            return donde +
                   QStringLiteral("su código de barras %1 no cabe en las %2 posiciones de la Colectora.")
                       .arg(barras, QString::number(colectora::campo::CodigoBarra.Ancho));
        const QString cantidad = g.TextMatrix(r, col::CantidadCpte);
        const auto campoCantidad = CampoCantidad(cantidad, colectora::campo::Cantidad, 2);
        if (!campoCantidad)
            return donde + QStringLiteral("la cantidad %1 no cabe en las %2 posiciones de la Colectora.")
                               .arg(cantidad, QString::number(colectora::campo::Cantidad.Ancho));
        const QString venta = g.TextMatrix(r, col::CantidadVenta);
        const auto campoVenta = CampoCantidad(venta, colectora::campo::CantidadVenta, 3);
        if (!campoVenta)
            return donde + QStringLiteral(
                               "la cantidad en unidades de venta %1 no cabe en las %2 posiciones de "
                               "la Colectora.")
                               .arg(venta, QString::number(colectora::campo::CantidadVenta.Ancho));

        colectora::LineaOCDETA linea;
        linea.Referencia = colectora::ReferenciaDetalle(Regla.Seis(orden));
        linea.CodigoBarra = barras.rightJustified(colectora::campo::CodigoBarra.Ancho, QLatin1Char('0'));
        linea.Descripcion = g.TextMatrix(r, col::Descripcion);
        linea.Deposito = tipoDeposito;
        linea.Articulo = *articulo;
        linea.Cantidad = *campoCantidad;
        linea.CantidadVenta = *campoVenta;
        QString motivo;
        const auto texto = colectora::ArmaLineaExportada(linea, motivo);
        if (!texto) return donde + motivo;
        e.detalle << *texto;
        e.marcas << MarcaColectoraOrden(marca, orden, codigo);
    }
    // A detail without article lines travels too: an empty OCDETA.DAT, and no line marked.
    return QString();
}

// ---- the import

// A line of OCDETA.DAT with the purchase-order line it names and what the grids show of it, all
// read before the window changes.
struct LineaImportada {
    QString orden;
    QString codigoBarra;
    Currency cantidad;      // the quantity the export sent
    Currency contada;       // the collector's count
    Currency contadaVenta;  // the collector's count in sales units
    // The order line.
    QString idArticulo;
    QString descripcion;
    QString idUnidad;
    QString idUnidadBase;
    QString equivalencia;
    QString importe;
    QString cuenta;
    QString razonSocial;  // the supplier's name
    QString nroLote;
    // The article.
    QString usaLote;
    QString usaSerie;
    QString perecedero;
    QString usaTalle;
    QString porPorcentaje;
    QString pesable;
    bool esPesable = false;
    // The count in sales units and how the line's unit converts into it.
    QString tipoCoeficiente;
    QString venta;
    bool convertida = false;  // the collector gave no count in sales units: the boxes converted
    // The order line again, for the consolidated grid.
    ado::Recordset consolidada;
};

// The count in sales units: what the collector counted in them (the cans the boxes held, a weight),
// and only where it gave none, the count converted into the sales unit as the stock row converts
// it. Where the collector's units are not what the conversion gives (boxes of 10 cans of an order
// that asks 12), the units per bundle are theirs, so that the line moves what was counted.
void VentaImportada(LineaImportada& l) {
    QString operador;
    QString unidadBase = l.idUnidadBase.trimmed();
    double coeficiente = 0;
    bool sinUnidad = false;
    l.venta = detalle::TextoDeCantidad(l.contadaVenta);
    l.tipoCoeficiente = QStringLiteral("*");
    if (IdArticuloTieneEquivalencias(Utilidades::AlineaDerecha(l.idArticulo, 25), l.idUnidad, operador,
                                     unidadBase, coeficiente, sinUnidad)) {
        l.tipoCoeficiente = operador;
        QString unidad = l.idUnidad;
        const Currency convertida =
            Currency::FromDouble(ConvierteCantidadUnidad(Utilidades::AlineaDerecha(l.idArticulo, 25), unidad,
                                                         l.contada.ToDouble(), l.idUnidadBase.trimmed()));
        if (!(l.contadaVenta > Currency())) {
            l.venta = detalle::TextoDeCantidad(convertida);
            l.convertida = true;
        } else if (l.contada > Currency() && l.contadaVenta != convertida &&
                   !Iguales(l.idUnidad.trimmed(), l.idUnidadBase.trimmed()))
            l.equivalencia = UnidadesPorBulto(l.contadaVenta, l.contada);
    }
}

// Reads both files, checks every line and finds its purchase-order line and article before the
// window changes. Empty when every line can be taken; else why the import cannot be made.
QString LeeImportacion(const QString& Cabecera, const QString& Detalle, const ReglaOrden& Regla,
                       const PasosConManejo::Manejador& Trata, std::vector<LineaImportada>& Lineas) {
    std::map<QString, QString> proveedores;  // a supplier's name, read once
    const auto empieza = [&] {
        Lineas.clear();
        proveedores.clear();
    };
    return colectora::LeeImportacion(Cabecera, Detalle, Trata, empieza, [&](const colectora::LineaOCDETA& l) {
        const auto cantidad = colectora::CantidadLeida(l.Cantidad);
        const auto contada = colectora::CantidadLeida(l.Contada);
        const auto contadaVenta = colectora::CantidadLeida(l.ContadaVenta);
        if (!cantidad || !contada || !contadaVenta)
            return QStringLiteral(
                       "las cantidades \"%1\", \"%2\" y \"%3\" deben ser cifras, con un punto decimal.")
                .arg(l.Cantidad, l.Contada, l.ContadaVenta);

        LineaImportada li;
        li.orden = Regla.Clave(l.Referencia.left(6));
        li.codigoBarra = l.CodigoBarra;
        li.cantidad = *cantidad;
        li.contada = *contada;
        li.contadaVenta = *contadaVenta;
        const QString articulo = l.Articulo.trimmed();

        ado::Recordset rs;
        colectora::AbreLectura(ConsultaLineaOrdenColectora(li.orden, articulo), rs);
        const bool hallada = !articulo.isEmpty() && !rs.BOF() && !rs.EOF();
        bool mismoCodigo = false;
        if (hallada) {
            li.idArticulo = Valor(rs, "IdArticulo").trimmed();
            li.descripcion = Valor(rs, "Descripcion").trimmed();
            li.idUnidad = Valor(rs, "IdUnidad").trimmed();
            li.idUnidadBase = Valor(rs, "IdUnidadBase");
            li.equivalencia = Valor(rs, "Equiv_UDBase");
            li.importe = Valor(rs, "Importe").trimmed();
            li.cuenta = Valor(rs, "Cuenta").trimmed();
            li.nroLote = Valor(rs, "Nro_Lote").trimmed();
            // The consolidated row is the same line's: its bar code must be the one the line brings.
            const QString buscado = CodigoSinRelleno(li.codigoBarra);
            for (const QString& c : {Valor(rs, "CODIGOBARRADUN"), Valor(rs, "CODIGOBARRA"), li.idArticulo})
                if (!CodigoSinRelleno(c).isEmpty() && CodigoSinRelleno(c) == buscado) mismoCodigo = true;
        }
        // The line's unit is the order's only one for the article; the line does not name it.
        QStringList unidades;
        for (; hallada && !rs.EOF(); rs.MoveNext()) {
            const QString unidad = Valor(rs, "IdUnidad").trimmed();
            if (!unidades.contains(unidad, Qt::CaseInsensitive)) unidades << unidad;
        }
        gDB->CierraRecordset(rs);
        if (!hallada)
            return QStringLiteral("el artículo %1 no corresponde a ninguna línea de la orden de compra %2.")
                .arg(articulo, li.orden);
        if (unidades.size() > 1)
            return QStringLiteral(
                       "la orden de compra %1 pide el artículo %2 en más de una unidad (%3) y la Colectora "
                       "no "
                       "dice en cuál.")
                .arg(li.orden, li.idArticulo, unidades.join(QStringLiteral(", ")));
        if (!mismoCodigo)
            return QStringLiteral("el código de barras %1 no es el del artículo %2.")
                .arg(li.codigoBarra.trimmed(), li.idArticulo);

        colectora::AbreLectura(ConsultaArticuloColectora(li.idArticulo), rs);
        if (!rs.BOF() && !rs.EOF()) {
            li.usaLote = detalle::Bandera(rs(QStringLiteral("UsaLote")).Value());
            li.usaSerie = detalle::Bandera(rs(QStringLiteral("UsaSerie")).Value());
            li.perecedero = detalle::Bandera(rs(QStringLiteral("Perecedero")).Value());
            li.usaTalle = detalle::Bandera(rs(QStringLiteral("UsaTalle")).Value());
            li.porPorcentaje = detalle::Bandera(rs(QStringLiteral("InsumosPorPorcentaje")).Value());
            li.pesable = detalle::Bandera(rs(QStringLiteral("Pesable")).Value());
            li.esPesable = li.pesable == QLatin1String("1");
        }
        gDB->CierraRecordset(rs);

        VentaImportada(li);
        colectora::AbreLectura(ConsultaLineaOrdenColectora(li.orden, li.idArticulo), li.consolidada);
        li.razonSocial = colectora::NombreDeProveedor(proveedores, li.cuenta);
        Lineas.push_back(std::move(li));
        return QString();
    });
}

// The first line whose figure (what it had to move when the files were made) a continued trip no
// longer holds, as its load would show it (`Ahora`, what the trip holds now): told to the operator;
// empty when every line's still stands.
QString LineaQueElViajeNoLleva(const std::vector<const LineaImportada*>& Lineas, const Existencias& Ahora) {
    for (const LineaImportada* linea : Lineas) {
        const LineaImportada& l = *linea;
        const Currency tiene = Ahora.Total(l.orden, l.idArticulo, l.idUnidad);
        if (tiene == l.cantidad) continue;
        return QStringLiteral(
                   "Orden de Compra %1, artículo %2 - %3: los archivos dicen %4 %5, y el viaje lleva ahora "
                   "%6 %5.")
            .arg(l.orden, l.idArticulo, l.descripcion, detalle::TextoDeCantidad(l.cantidad), l.idUnidad,
                 detalle::TextoDeCantidad(tiene));
    }
    return QString();
}

// The article row of a line in the per-order grid, under its order's header row; its number.
long FilaImportada(FlexGrid& g, const LineaImportada& l, QString& Anterior) {
    if (!Iguales(l.orden, Anterior))
        detalle::FilaDeComprobante(g, QStringLiteral("OC"), l.orden, kColorArticulo, true);
    Anterior = l.orden;

    const long r = detalle::NuevaFila(g, kColorArticulo, detalle::colores::Editables);
    // The amounts are the order lines' own and stay in their cells for the trip's total; the
    // counted detail shows no amount column, and the next load lays it out again.
    g.SetColWidth(col::Importe, 0);
    const auto pon = [&](long c, const QString& t) { g.SetTextMatrix(r, c, t); };
    pon(col::Codigo, l.idArticulo);
    pon(col::Descripcion, l.descripcion);
    pon(col::Proveedor, l.cuenta);
    pon(col::Unidad, l.idUnidad);
    // What was available when exported stays the line's limit; the count is what goes.
    pon(col::CantidadCpte, detalle::TextoDeCantidad(l.cantidad));
    pon(col::Cantidad, detalle::TextoDeCantidad(l.contada));
    pon(col::Importe, l.importe);
    pon(col::Tipo, QStringLiteral("A"));
    pon(col::PideLote, l.usaLote);
    pon(col::PideSerie, l.usaSerie);
    pon(col::Perecedero, l.perecedero);
    pon(col::PideTalle, l.usaTalle);
    pon(col::NroLote, l.nroLote);
    pon(col::InsumosPorPorcentaje, l.porPorcentaje);
    pon(col::UnidadVenta, l.idUnidadBase);
    pon(col::Coeficiente, l.equivalencia);
    pon(col::TipoCoeficiente, l.tipoCoeficiente);
    pon(col::CantidadVenta, l.venta);
    pon(col::Pesable, l.pesable);
    if (!Iguales(l.idUnidadBase.trimmed(), l.idUnidad.trimmed()) && l.esPesable)
        detalle::Pinta(g, r, col::CantidadVenta, detalle::colores::Editables);
    return r;
}

// The line into the consolidated grid: into the row of its article and unit, or a row of its own.
void ConsolidaImportada(DocumentoTransferencia& d, const LineaImportada& l) {
    FlexGrid& g = d.MSFlexGrid2;
    detalle::TituloConsolidado(g, QStringLiteral("OCs"), kColorArticulo, true);
    const ado::Recordset& rs = l.consolidada;
    // The same line the per-order row took: its count, and what was available when exported.
    if (!rs.BOF() && !rs.EOF() &&
        !d.AcumularEnConsolidado(rs, QStringLiteral("IdArticulo"), QStringLiteral("Cantidad"),
                                 QString::number(kColorArticulo), l.contada, l.cantidad)) {
        const long r = detalle::NuevaFila(g, kColorArticulo, detalle::colores::AutoActualizables);
        g.SetTextMatrix(r, GrillaConsolidado::Codigo, l.idArticulo);
        g.SetTextMatrix(r, GrillaConsolidado::Descripcion, l.descripcion);
        g.SetTextMatrix(r, GrillaConsolidado::Unidad, l.idUnidad);
        g.SetTextMatrix(r, GrillaConsolidado::CantidadCpte, detalle::TextoDeCantidad(l.cantidad));
        g.SetTextMatrix(r, GrillaConsolidado::Cantidad, detalle::TextoDeCantidad(l.contada));
        g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("A"));
    }
}

}  // namespace

bool DocumentoTransferencia::PideCarpetaColectora(bool Guardar, PasosConManejo& paso, QString& Carpeta) {
    if (MsgBox(Guardar ? colectora::kPreguntaExportar : colectora::kPreguntaImportar,
               operador::vbYesNo | operador::vbQuestion, kAvisoUsuario) != operador::vbYes)
        return false;
    return paso([&] {
        colectora::PreparaDialogo(CD, Guardar);
        AvisaAhora();
        puerto_.MuestraDialogoArchivo(CD, Guardar);
        // The name chosen is not used: the files always bear their own names.
        Carpeta = colectora::CarpetaElegida(CD);
    });
}

void DocumentoTransferencia::cmdExportar_Click() {
    // Not while a load fills what it would read, nor inside another exchange.
    if (Estado.CargaEnCurso()) return;
    Aviso aviso(*this);
    EnCurso enCurso(Estado.Intercambiando, puerto_);
    PasosConManejo paso(puerto_.ManejoColectora());
    QString carpeta;
    if (!PideCarpetaColectora(true, paso, carpeta)) return;
    enCurso.Espera();

    Exportacion exportacion;
    QString rechazo;
    if (!paso([&] {
            exportacion = Exportacion();
            rechazo = ArmaExportacion(
                *this, Texto(QStringLiteral("IdDepositoOrigen")).trimmed(), LeeRegla(Ctl),
                [this] { DejaCorrerEventos(); }, exportacion);
        }))
        return;
    if (!rechazo.isEmpty()) {
        // Nothing written, nothing marked.
        Estado.HuboError = true;
        MsgBox(rechazo + QStringLiteral("\r\nExportación Cancelada."), operador::vbInformation,
               kAvisoUsuario);
        return;
    }

    // Written aside first: the collector finds the files only once the lines are marked.
    const QString rutaCabecera = colectora::ArchivoEnCarpeta(carpeta, colectora::kArchivoCabecera);
    const QString rutaDetalle = colectora::ArchivoEnCarpeta(carpeta, colectora::kArchivoDetalle);
    colectora::EscrituraAparte archivos;
    if (!paso([&] { archivos.Escribe(rutaCabecera, exportacion.cabecera); })) return;
    if (!paso([&] { archivos.Escribe(rutaDetalle, exportacion.detalle); })) return;

    AvisaAhora();
    if (!colectora::EjecutaMarcasColectora(exportacion.marcas, kProceso)) {
        Estado.HuboError = true;
        return;
    }
    if (!paso([&] { archivos.Confirma(); })) return;
    enCurso.Termina();
    MsgBox(colectora::MensajeExportado(rutaCabecera, rutaDetalle), operador::vbInformation, kAvisoUsuario);
    Inicializa();
    // The next transfer begins where a save leaves it, not in the detail the list's page hid.
    AvisaAhora();
    PasosConManejo foco(ManejoDeFoco(QStringLiteral("cmdExportar_Click")));
    foco([&] { puerto_.EnfocaCampo(campo::IdDepositoOrigen); });
}

void DocumentoTransferencia::cmdImportar_Click() {
    if (Estado.CargaEnCurso()) return;
    Aviso aviso(*this);
    EnCurso enCurso(Estado.Intercambiando, puerto_);
    PasosConManejo paso(puerto_.ManejoColectora());
    QString carpeta;
    if (!PideCarpetaColectora(false, paso, carpeta)) return;
    enCurso.Espera();

    const QString rutaCabecera = colectora::ArchivoEnCarpeta(carpeta, colectora::kArchivoCabecera);
    const QString rutaDetalle = colectora::ArchivoEnCarpeta(carpeta, colectora::kArchivoDetalle);
    for (const QString& archivo : {rutaCabecera, rutaDetalle}) {
        if (QFileInfo(archivo).isFile()) continue;
        MsgBox(colectora::MensajeArchivoFaltante(archivo), operador::vbInformation, kAvisoUsuario);
        return;
    }

    std::vector<LineaImportada> lineas;
    const QString rechazo =
        LeeImportacion(rutaCabecera, rutaDetalle, LeeRegla(Ctl), puerto_.ManejoColectora(), lineas);
    if (!rechazo.isEmpty()) {
        // The window is as it was: no line is taken when one cannot be.
        MsgBox(rechazo + QStringLiteral("\r\nImportación Cancelada."), operador::vbInformation,
               kAvisoUsuario);
        return;
    }

    // The counted lines of a continued trip are its lines: what it carries now is what they are
    // compared with, and what it holds of their orders as read here. Its files say what it held
    // when they were made, line by line (what each line had to move, beside the count): where it
    // holds otherwise now (another workstation continued it, another voucher took its goods), no
    // figure on the counted lines could be saved. Said once, nothing taken from the files; the
    // trip's lines are loaded as they stand, for the operator to count again or type what it holds.
    // (Lines of orders the trip does not carry were made from no file of it: their own checks judge
    // them.)
    std::optional<CargaDeViaje> carga;
    if (ModoViaje()) {
        QStringList ordenes;
        std::vector<const LineaImportada*> delViaje;
        const QStringList suyas = OrdenesDelViaje();
        for (const LineaImportada& l : lineas) {
            if (!suyas.contains(l.orden, Qt::CaseInsensitive)) continue;
            delViaje.push_back(&l);
            if (!ordenes.contains(l.orden, Qt::CaseInsensitive)) ordenes << l.orden;
        }
        PasosConManejo lee(puerto_.ManejoColectora());
        ViajeContinuado viaje;
        if (!lee([&] { viaje = ViajeElegido(); })) return;
        AnotaCargaDeViaje(viaje, ordenes, lee);
        carga = std::exchange(cargaDeViaje_, std::nullopt);
        Existencias ahora;
        if (!carga || !ahora.Lee(ordenes, carga->Deposito, &viaje, lee, &carga->Tenido)) return;
        if (const QString cambio = LineaQueElViajeNoLleva(delViaje, ahora); !cambio.isEmpty()) {
            MsgBox(ViajeCambiadoDesdeColectora(viaje.Viaje) + "\r\n" + cambio +
                       QStringLiteral("\r\nNo se importó la información de la Colectora: se cargó lo que el "
                                      "viaje lleva ahora."),
                   operador::vbInformation, kAvisoUsuario);
            enCurso.Termina();
            SSTab1_Click(1);
            return;
        }
    }

    // The import state: the header, the list and its loads out of reach, the grids laid out afresh
    // on the detail tab (no stored transfer is loaded only to be thrown away). The counted lines
    // are a transfer to make, not a stored one to view: a view shown before is over, the states
    // follow from that and the merges add the counts. Everything was read: a step that still fails
    // ends the import short of its message.
    PasosConManejo llena(colectora::SinSeguir(puerto_.ManejoColectora()));
    llena([&] { Estado.Visualizando = false; });
    llena([&] { DetalleOn(true); });
    llena([&] {
        Ctl.cmdImportar.Habilitado = Ctl.cmdCargar.Habilitado = false;
        Ctl.Barra.Estado0B = true;
        Ctl.FrmEncHabilitado = false;
        Ctl.SSTab1 = 1;
        Ctl.SSTab1Habilitada[0] = false;
    });
    llena([&] { EncolumnarGrillas(); });
    cargaDeViaje_ = std::move(carga);

    QString anterior;
    std::vector<std::pair<long, Currency>> convertidas;
    for (const LineaImportada& l : lineas) {
        llena([&] {
            if (!Texto(QStringLiteral("Cuenta")).trimmed().isEmpty()) return;
            PoneTexto(QStringLiteral("Cuenta"), l.cuenta);
            Ctl.lblProv = l.razonSocial;
        });
        llena([&] {
            const long r = FilaImportada(MSFlexGrid1, l, anterior);
            // Units the collector counted stand as a weight typed does, until the quantity changes;
            // the boxes counted without them are converted.
            if (l.convertida) {
                convertidas.emplace_back(r, l.contada);
            } else if (l.contadaVenta > Currency()) {
                ventasTecleadas_.insert(r);
                contadasColectora_[r] = l.contadaVenta;
            }
        });
        llena([&] { ConsolidaImportada(*this, l); });
    }
    if (llena.Salio()) return;
    // What the origin holds of the counted orders: a count typed again takes its units by what the
    // boxes hold, as after a load; and so do the boxes counted without their units (a trip's line
    // goes out with none), where the boxes held are not of the order's bundle.
    if (!LeeExistencias(existencias_, llena)) return;
    for (const auto& [r, contada] : convertidas)
        llena([&, r = r, contada = contada] {
            const std::optional<Currency> tenida = VentaTenida(r, contada);
            if (!tenida) return;
            MSFlexGrid1.SetTextMatrix(r, col::CantidadVenta, detalle::TextoDeCantidad(*tenida));
            MSFlexGrid1.SetTextMatrix(r, col::Coeficiente, UnidadesPorBulto(*tenida, contada));
        });
    // A weight counted to the file's three decimals is what the pieces counted hold.
    for (const auto& [r, contadaVenta] : contadasColectora_)
        llena([&, r = r, contadaVenta = contadaVenta] {
            const Currency contada = detalle::CantidadDeCelda(MSFlexGrid1.TextMatrix(r, col::Cantidad));
            const std::optional<Currency> venta = VentaContada(r, contada);
            if (!venta || *venta == contadaVenta) return;
            MSFlexGrid1.SetTextMatrix(r, col::CantidadVenta, detalle::TextoDeCantidad(*venta));
            MSFlexGrid1.SetTextMatrix(r, col::Coeficiente, UnidadesPorBulto(*venta, contada));
        });
    if (llena.Salio()) return;
    MsgBox(colectora::MensajeImportado(rutaCabecera, rutaDetalle), operador::vbInformation, kAvisoUsuario);
}

}  // namespace transferencia
