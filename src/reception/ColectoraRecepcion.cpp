// The data-collector exchange of the reception (the window's buttons are hidden): the export of the
// listed vouchers and the lines of the per-voucher grid to OCCABE.DAT and OCDETA.DAT, with the
// exported lines marked in one transaction, and the import of the counted quantities back into
// both detail grids. Both take every voucher for a purchase order, as the collector knows them.
#include "components/ArchivosColectora.h"
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/CommonDialog.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/SentenciasColectora.h"
#include "reception/SentenciasRecepcion.h"

#include <QFileInfo>
#include <map>
#include <vector>

namespace recepcion {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;

namespace {

using textos::Iguales;

// The process named in the error row of a failed export.
const QString kProceso = QStringLiteral("INGRESORIO");
const QString kAvisoUsuario = QStringLiteral("Aviso al Usuario");
const QString kOC = QStringLiteral("OC");

// Marks a command as running for as long as it runs, however it ends.
class EnCurso {
  public:
    explicit EnCurso(bool& bandera) : bandera_(bandera) { bandera_ = true; }
    ~EnCurso() { bandera_ = false; }
    EnCurso(const EnCurso&) = delete;
    EnCurso& operator=(const EnCurso&) = delete;

  private:
    bool& bandera_;
};

QString Texto(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(campo).Value());
}

void AvisaUsuario(PuertoRecepcion& p, const QString& texto) {
    p.MsgBox(texto, operador::vbInformation, kAvisoUsuario);
}

// Asks whether to go on and then, through the common file dialog, the collector's folder: to
// save the files into (`Guardar`) or to open them from. False when the operator said no or
// cancelled.
bool PideCarpeta(PuertoRecepcion& p, PasosConManejo& paso, bool Guardar, QString& Carpeta) {
    if (p.MsgBox(Guardar ? colectora::kPreguntaExportar : colectora::kPreguntaImportar,
                 operador::vbYesNo | operador::vbQuestion, kAvisoUsuario) != operador::vbYes)
        return false;
    controles::CommonDialog CD;
    return paso([&] {
        colectora::PreparaDialogo(CD, Guardar);
        p.MuestraDialogoArchivo(CD, Guardar);
        // The name chosen is not used: the files always bear their own names.
        Carpeta = colectora::CarpetaElegida(CD);
    });
}

// ---- the export

struct Exportacion {
    QStringList cabecera;  // OCCABE.DAT
    QStringList detalle;   // OCDETA.DAT
    QStringList marcas;    // one statement per exported line
};

// Builds both files and the marks from the list and the per-voucher grid. Empty when every line
// fits; else why the export cannot be made.
QString ArmaExportacion(DocumentoRecepcion& d, Exportacion& e) {
    // Every listed voucher, ticked or not.
    for (int i = 0; i < d.LvwOC.Filas(); ++i) {
        const QString clave = d.LvwOC.At(i).Textos.at(2);
        if (clave.size() < 12)
            return QStringLiteral(
                       "El comprobante %1 no tiene las cifras que la Colectora espera en su número.")
                .arg(clave);
        e.cabecera << colectora::LineaOCCABE(clave.mid(6, 6));
    }

    // Deposits are kept right-aligned: the collector gets the code itself, in its one position.
    QString deposito = d.Texto(QStringLiteral("IdDepositoOrigen")).trimmed();
    if (deposito.size() > 1)
        return QStringLiteral("El depósito %1 no cabe en la única posición que la Colectora le reserva.")
            .arg(deposito);
    if (deposito.isEmpty()) deposito = QStringLiteral(" ");
    const QString cuenta = d.Texto(QStringLiteral("Cuenta"));
    const colectora::TalonarioOC talonario = colectora::LeeTalonarioOC();

    const FlexGrid& g = d.MSFlexGrid1;
    // A grid never laid out (the detail tab not opened yet) holds no line.
    const long filas = g.Cols() == col::Columnas ? g.Rows() : 0;
    QString clave = filas > 1 ? g.TextMatrix(1, col::Numero) : QString();
    for (long r = 1; r < filas; ++r) {
        d.Puerto().DejaCorrerEventos();
        const QString tipo = g.TextMatrix(r, col::Tipo);
        if (Iguales(tipo, QStringLiteral("CPTE"))) {
            clave = g.TextMatrix(r, col::Numero);
            continue;
        }
        if (!Iguales(tipo, QStringLiteral("A"))) continue;

        const QString codigo = g.TextMatrix(r, col::Codigo);
        const QString donde = QStringLiteral("Comprobante %1, artículo %2: ").arg(clave, codigo.trimmed());
        // The file carries six digits of the number; the import rebuilds the rest from the
        // purchase-order book, and must get this very voucher back.
        const QString seis = clave.mid(6, 6);
        const QString leida =
            colectora::ClaveDesdeReferencia(seis, talonario.SucursalDefecto, talonario.Letras);
        if (clave.size() != 13 || !Iguales(leida, clave))
            return donde + QStringLiteral(
                               "la Colectora sólo lleva seis cifras del número, y al importarlo se "
                               "leería como el comprobante %1.")
                               .arg(leida);
        const QString codigoBarras = colectora::CodigoDeBarrasArticulo(codigo);
        const auto barras = colectora::Rellena(codigoBarras, colectora::campo::CodigoBarra.Ancho);
        if (!barras)
            return donde +
                   QStringLiteral("su código de barras %1 no cabe en las %2 posiciones de la Colectora.")
                       .arg(codigoBarras, QString::number(colectora::campo::CodigoBarra.Ancho));
        const QString cantidad = g.TextMatrix(r, col::CantidadCpte);
        const auto campoCantidad =
            colectora::CantidadColectora(cantidad, colectora::campo::CantidadVenta.Ancho, 3);
        if (!campoCantidad)
            return donde + QStringLiteral("la cantidad %1 no cabe en las %2 posiciones de la Colectora.")
                               .arg(cantidad, QString::number(colectora::campo::CantidadVenta.Ancho));

        colectora::LineaOCDETA linea;
        linea.Referencia = colectora::ReferenciaDetalle(seis);
        linea.CodigoBarra = *barras;
        linea.Descripcion = g.TextMatrix(r, col::Descripcion);
        linea.Deposito = deposito;
        linea.Articulo = codigo.trimmed().left(colectora::campo::Articulo.Ancho);
        linea.Articulo = linea.Articulo.leftJustified(colectora::campo::Articulo.Ancho);
        linea.Cantidad = QStringLiteral("000000");
        linea.CantidadVenta = *campoCantidad;
        QString motivo;
        const auto texto = colectora::ArmaLineaExportada(linea, motivo);
        if (!texto) return donde + motivo;
        e.detalle << *texto;
        e.marcas << MarcaColectora(clave, cuenta, codigo);
    }
    return QString();
}

// ---- the import

// A line of OCDETA.DAT, the purchase-order line it names and what the grids show of its article,
// all read before the window changes.
struct LineaImportada {
    QString clave;
    QString codigoBarra;
    QString deposito;
    QString descripcionDeposito;
    Currency enviada;
    Currency contada;
    QString idArticulo;
    QString descripcion;
    QString idUnidad;
    QString cuenta;
    QString razonSocial;
    QString usaLote;
    QString usaSerie;
    QString perecedero;
    // The order line the consolidated grid takes, found by the bar code (closed: none).
    ado::Recordset consolidada;
};

QString Bandera(const ado::Variant& v) {
    return !v.IsNull() && !v.IsEmpty() && v.ToBool() ? QStringLiteral("1") : QStringLiteral("0");
}

// Reads both files and finds the purchase-order line of every detail line before anything on the
// window changes. Empty when every line was found; else why the import cannot be made.
QString LeeImportacion(const QString& Cabecera, const QString& Detalle,
                       const PasosConManejo::Manejador& Trata, std::vector<LineaImportada>& Lineas) {
    colectora::TalonarioOC talonario;
    // A name read once for every line that names its code.
    std::map<QString, QString> depositos;
    std::map<QString, QString> proveedores;
    const auto empieza = [&] {
        Lineas.clear();
        depositos.clear();
        proveedores.clear();
        talonario = colectora::LeeTalonarioOC();
    };
    return colectora::LeeImportacion(Cabecera, Detalle, Trata, empieza, [&](const colectora::LineaOCDETA& l) {
        const auto enviada = colectora::CantidadLeida(l.CantidadVenta);
        const auto contada = colectora::CantidadLeida(l.ContadaVenta);
        if (!enviada || !contada)
            return QStringLiteral("las cantidades \"%1\" y \"%2\" deben ser cifras, con un punto decimal.")
                .arg(l.CantidadVenta, l.ContadaVenta);

        LineaImportada li;
        li.clave = colectora::ClaveDesdeReferencia(l.Referencia.left(6), talonario.SucursalDefecto,
                                                   talonario.Letras);
        li.codigoBarra = l.CodigoBarra;
        li.deposito = l.Deposito.trimmed();
        li.enviada = *enviada;
        li.contada = *contada;

        ado::Recordset rs;
        colectora::AbreLectura(ConsultaLineaColectora(li.clave, li.codigoBarra, false), rs);
        const bool hallada = !rs.EOF();
        if (hallada) {
            li.idArticulo = Texto(rs, "IdArticulo").trimmed();
            li.descripcion = Texto(rs, "Descripcion").trimmed();
            li.idUnidad = Texto(rs, "IdUnidad").trimmed();
            li.cuenta = Texto(rs, "Cuenta");
        }
        gDB->CierraRecordset(rs);
        if (!hallada)
            return QStringLiteral("el código %1 no corresponde a ninguna línea del comprobante %2.")
                .arg(li.codigoBarra.trimmed(), li.clave);

        colectora::AbreLectura(ConsultaArticulo(li.idArticulo), rs);
        if (!rs.EOF()) {
            // Flags as the grids' own loading writes them, "1" or "0" (never given: "0").
            li.usaLote = Bandera(rs("USALOTE").Value());
            li.usaSerie = Bandera(rs("USASERIE").Value());
            li.perecedero = Bandera(rs("PERECEDERO").Value());
        }
        gDB->CierraRecordset(rs);

        colectora::AbreLectura(ConsultaLineaColectora(li.clave, li.codigoBarra, true), li.consolidada);
        if (li.consolidada.EOF()) gDB->CierraRecordset(li.consolidada);

        if (!depositos.count(li.deposito))
            depositos[li.deposito] = colectora::NombreLeido(
                QStringLiteral("V_TA_DEPOSITO"), Utilidades::AlineaDerecha(li.deposito, 4),
                QStringLiteral("DESCRIPCION"), QStringLiteral("IDDEPOSITO"));
        li.descripcionDeposito = depositos[li.deposito];
        li.razonSocial = colectora::NombreDeProveedor(proveedores, li.cuenta);
        Lineas.push_back(std::move(li));
        return QString();
    });
}

void DepositoImportado(DocumentoRecepcion& d, const LineaImportada& l) {
    // Deposits keep the width they are stored with.
    const QString deposito = l.deposito.isEmpty() ? QString() : Utilidades::AlineaDerecha(l.deposito, 4);
    d.PoneTexto(QStringLiteral("IdDepositoOrigen"), deposito);
    d.PoneDescripcionDeposito(l.descripcionDeposito);
}

void ArticuloImportado(DocumentoRecepcion& d, const LineaImportada& l, QString& Anterior) {
    FlexGrid& g = d.MSFlexGrid1;
    if (!Iguales(l.clave, Anterior)) {
        // The layout's empty row takes the first voucher.
        if (g.Rows() > 2) g.SetRows(g.Rows() + 1);
        const long r = g.Rows() - 1;
        g.SetTextMatrix(r, col::TC, kOC);
        g.SetTextMatrix(r, col::Numero, l.clave);
        g.SetTextMatrix(r, col::Tipo, QStringLiteral("CPTE"));
        PintaFila(g, r, colores::Articulos, colores::Blanco);
    }
    Anterior = l.clave;

    const long r = NuevaFila(g, colores::Articulos, colores::Editables);
    g.SetColWidth(col::Importe, 0);
    if (d.Texto(QStringLiteral("Cuenta")).trimmed().isEmpty()) {
        d.PoneTexto(QStringLiteral("Cuenta"), l.cuenta);
        d.PoneDescripcionCuenta(l.razonSocial);
    }
    const auto pon = [&](long c, const QString& t) { g.SetTextMatrix(r, c, t); };
    pon(col::Codigo, l.idArticulo);
    pon(col::Descripcion, l.descripcion);
    pon(col::Unidad, l.idUnidad);
    pon(col::CantidadCpte, TextoDeCantidad(l.enviada));
    pon(col::Cantidad, TextoDeCantidad(l.contada));
    pon(col::Importe, QString());
    pon(col::Tipo, QStringLiteral("A"));
    pon(col::PideLote, l.usaLote);
    pon(col::PideSerie, l.usaSerie);
    pon(col::Perecedero, l.perecedero);
    pon(col::Proveedor, l.cuenta);
}

void ConsolidadoImportado(DocumentoRecepcion& d, const LineaImportada& l) {
    FlexGrid& g = d.MSFlexGrid2;
    PintaFila(g, 1, colores::Articulos, colores::Blanco);
    g.SetTextMatrix(1, GrillaConsolidado::TituloCptes, QStringLiteral("OCs"));
    g.SetTextMatrix(1, GrillaConsolidado::TituloConsolidado, QStringLiteral("Consolidado"));

    const ado::Recordset& rs = l.consolidada;
    if (rs.State() == ado::adStateOpen &&
        !d.Detalle().AcumularEnConsolidado(rs, QStringLiteral("IdArticulo"), QStringLiteral("Cantidad"),
                                           QString::number(colores::Articulos), l.contada, l.enviada)) {
        const long r = NuevaFila(g, colores::Articulos, colores::AutoActualizables);
        g.SetTextMatrix(r, GrillaConsolidado::Codigo, Texto(rs, "IdArticulo").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::Descripcion, Texto(rs, "Descripcion").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::Unidad, Texto(rs, "IdUnidad").trimmed());
        g.SetTextMatrix(r, GrillaConsolidado::CantidadCpte, TextoDeCantidad(l.enviada));
        g.SetTextMatrix(r, GrillaConsolidado::Cantidad, TextoDeCantidad(l.contada));
        g.SetTextMatrix(r, GrillaConsolidado::Tipo, QStringLiteral("A"));
    }
}

}  // namespace

void DocumentoRecepcion::cmdExportar_Click() {
    if (colectoraEnCurso_) return;
    Aviso aviso(*this);
    const EnCurso enCurso(colectoraEnCurso_);
    PasosConManejo paso(puerto_->ManejoColectora());
    QString carpeta;
    if (!PideCarpeta(*puerto_, paso, true, carpeta)) return;

    Exportacion exportacion;
    QString rechazo;
    if (!paso([&] {
            exportacion = Exportacion();
            rechazo = ArmaExportacion(*this, exportacion);
        }))
        return;
    if (!rechazo.isEmpty()) {
        // Nothing written, nothing marked.
        Estado.HuboError = true;
        AvisaUsuario(*puerto_, rechazo + QStringLiteral("\r\nExportación Cancelada."));
        return;
    }

    const QString cabecera = colectora::ArchivoEnCarpeta(carpeta, colectora::kArchivoCabecera);
    const QString detalle = colectora::ArchivoEnCarpeta(carpeta, colectora::kArchivoDetalle);
    bool cabeceraEscrita = false;
    bool detalleEscrito = false;
    if (!paso([&] {
            colectora::EscribeLineas(cabecera, exportacion.cabecera);
            cabeceraEscrita = true;
        }))
        return;
    if (!paso([&] {
            colectora::EscribeLineas(detalle, exportacion.detalle);
            detalleEscrito = true;
        }))
        return;
    // Lines are marked as out on the collector only when both files stand complete.
    if (!cabeceraEscrita || !detalleEscrito) return;

    if (!colectora::EjecutaMarcasColectora(exportacion.marcas, kProceso)) {
        Estado.HuboError = true;
        return;
    }
    AvisaUsuario(*puerto_, colectora::MensajeExportado(cabecera, detalle));
    Inicializa();
}

void DocumentoRecepcion::cmdImportar_Click() {
    if (colectoraEnCurso_) return;
    Aviso aviso(*this);
    const EnCurso enCurso(colectoraEnCurso_);
    PasosConManejo paso(puerto_->ManejoColectora());
    QString carpeta;
    if (!PideCarpeta(*puerto_, paso, false, carpeta)) return;
    const QString cabecera = colectora::ArchivoEnCarpeta(carpeta, colectora::kArchivoCabecera);
    const QString detalle = colectora::ArchivoEnCarpeta(carpeta, colectora::kArchivoDetalle);
    for (const QString& archivo : {cabecera, detalle}) {
        if (QFileInfo(archivo).isFile()) continue;
        AvisaUsuario(*puerto_, colectora::MensajeArchivoFaltante(archivo));
        return;
    }

    std::vector<LineaImportada> lineas;
    const QString rechazo = LeeImportacion(cabecera, detalle, puerto_->ManejoColectora(), lineas);
    if (!rechazo.isEmpty()) {
        // The window is as it was: no line is taken when one cannot be.
        AvisaUsuario(*puerto_, rechazo + QStringLiteral("\r\nImportación Cancelada."));
        return;
    }

    // The list, its load and the header out of reach, the detail tab shown, the grids laid out
    // afresh for the imported lines. Everything was read: a step that still fails ends the import
    // short of its message.
    PasosConManejo llena(colectora::SinSeguir(puerto_->ManejoColectora()));
    PreparaImportacion(llena);
    llena([&] { detalle_.EncolumnarGrillas(); });
    QString anterior;
    for (const LineaImportada& l : lineas) {
        llena([&] { DepositoImportado(*this, l); });
        llena([&] { ArticuloImportado(*this, l, anterior); });
        llena([&] { ConsolidadoImportado(*this, l); });
    }
    if (llena.Salio()) return;
    AvisaAhora();
    AvisaUsuario(*puerto_, colectora::MensajeImportado(cabecera, detalle));
}

}  // namespace recepcion
