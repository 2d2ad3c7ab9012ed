#include "outside/maker/Reportes.h"

#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <map>

namespace Dovrant2 {

namespace {

const QString kOrigen = QStringLiteral("Dovrant2.Reportes");

std::map<QString, DefinicionReporte>& Registro() {
    static std::map<QString, DefinicionReporte> registro;
    return registro;
}

int16_t& DestinoElegido() {
    static int16_t destino = Reportes::kPantalla;
    return destino;
}

[[noreturn]] void Falla(long numero, const QString& descripcion) {
    throw plataforma::RuntimeError(numero, descripcion, kOrigen);
}

const DefinicionReporte& Definicion(const QString& nombre) {
    const DefinicionReporte* d = Reportes::BuscaReporte(nombre);
    if (!d)
        Falla(plataforma::errnum::InvalidProcedureCall,
              QStringLiteral("No existe el reporte \"%1\".").arg(nombre));
    return *d;
}

std::vector<FormulaNombrada> LeeFormulas(const QStringList& formulas) {
    std::vector<FormulaNombrada> r;
    for (const QString& f : formulas) {
        if (f.trimmed().isEmpty()) continue;
        const auto leida = LeeFormulaNombrada(f);
        if (!leida)
            Falla(plataforma::errnum::InvalidProcedureCall,
                  QStringLiteral("Fórmula no válida: %1 (debe ser Nombre = 'valor').").arg(f));
        r.push_back(*leida);
    }
    return r;
}

// The folder of the reports; one the program makes is its user's alone from the start.
bool CreaCarpetaPropia(const QString& carpeta) {
    return plataforma::CreaCarpetaPrivada(carpeta);
}

// A new file for the report, made only of the report name's letters, digits, "-" and "_", and the
// moment, created here and now: a name already taken (a file, or a link someone planted there) is
// never opened, the next one ("_2", "_3" ...) is. Readable by its user alone.
bool CreaArchivoNuevo(QFile& archivo, const QString& carpeta, const QString& reporte) {
    static const QRegularExpression kOtros(QStringLiteral("[^A-Za-z0-9_-]"));
    QString base = QString(reporte).replace(kOtros, QStringLiteral("_"));
    if (base.isEmpty()) base = QStringLiteral("Reporte");
    base += plataforma::Ahora().toString(QStringLiteral("_yyyyMMdd_HHmmss"));
    const QDir dir(carpeta);
    for (int n = 1; n < 10000; ++n) {
        const QString ruta = dir.filePath(base + (n == 1 ? QString() : "_" + QString::number(n)) + ".pdf");
        archivo.setFileName(ruta);
        if (archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return true;
        const QFileInfo ocupado(ruta);
        if (!ocupado.exists() && !ocupado.isSymLink()) return false;
    }
    return false;
}

// The document places everything from the paper's corner, with margins of its own.
void PreparaImpresora(QPrinter& impresora, const DocumentoReporte& documento) {
    impresora.setFullPage(true);
    impresora.setDocName(documento.Titulo);
}

}  // namespace

QString PedidoReporte::Formula(const QString& nombre) const {
    for (const FormulaNombrada& f : Formulas)
        if (f.Nombre.compare(nombre, Qt::CaseInsensitive) == 0) return f.Valor;
    return {};
}

QString Reportes::CarpetaReportes() const {
    return carpeta_.trimmed().isEmpty() ? plataforma::CarpetaPrograma() : carpeta_;
}

int16_t Reportes::DestinoConDialogo() const {
    return DestinoElegido();
}

int16_t Reportes::UltimoDestinoElegido() {
    return DestinoElegido();
}

void Reportes::RecuerdaDestinoElegido(int16_t Destino) {
    DestinoElegido() = Destino;
}

void Reportes::RegistraReporte(const QString& Nombre, DefinicionReporte Definicion) {
    Registro()[Nombre.trimmed().toUpper()] = std::move(Definicion);
}

const DefinicionReporte* Reportes::BuscaReporte(const QString& Nombre) {
    const auto it = Registro().find(Nombre.trimmed().toUpper());
    return it == Registro().end() ? nullptr : &it->second;
}

QString Reportes::CarpetaPdf() {
    // The user's own folder: a shared one (TEMP) would show the reports to every local user.
    const QString defecto = plataforma::CarpetaSistemaUsuario() + QStringLiteral("/reportes");
    const QString carpeta = plataforma::Ajuste(QStringLiteral("Reportes/CarpetaPdf"), defecto).trimmed();
    return carpeta.isEmpty() ? defecto : carpeta;
}

DocumentoReporte Reportes::Compone(const QString& NombreReporte, const QString& Seleccion,
                                   const QStringList& Formulas) const {
    const DefinicionReporte& d = Definicion(NombreReporte);
    PedidoReporte pedido;
    pedido.Nombre = NombreReporte.trimmed();
    pedido.Seleccion = TraduceFormula(Seleccion, d.Campos);
    pedido.Formulas = LeeFormulas(Formulas);
    if (conexion_.State() != ado::adStateOpen)
        Falla(plataforma::errnum::ConnectionClosed,
              QStringLiteral("El reporte \"%1\" no tiene una conexión abierta con la base de datos.")
                  .arg(pedido.Nombre));
    pedido.Conexion = conexion_;
    return d.Compone(pedido);
}

void Reportes::EjecutaReporte(const QString& NombreReporte, const QStringList&, const QString& Seleccion,
                              const QString&, QString& Formula1, QString& Formula2, QString& Formula3,
                              QString& Formula4, QString& Formula5, const QString&, const QString&,
                              const QString&) {
    if (destino_ != kPantalla && destino_ != kImpresora && destino_ != kArchivoPdf)
        Falla(plataforma::errnum::InvalidProcedureCall,
              QStringLiteral("El destino %1 de los reportes no existe.").arg(destino_));
    const DocumentoReporte documento =
        Compone(NombreReporte, Seleccion, {Formula1, Formula2, Formula3, Formula4, Formula5});
    switch (destino_) {
        case kImpresora:
            EnviaAImpresora(documento);
            break;
        case kArchivoPdf:
            EnviaAArchivo(documento, NombreReporte.trimmed());
            break;
        default:
            EnviaAPantalla(documento);
    }
}

void Reportes::EnviaAPantalla(const DocumentoReporte& documento) const {
    QPrinter impresora(QPrinter::HighResolution);
    PreparaImpresora(impresora, documento);
    QPrintPreviewDialog vista(&impresora);
    vista.setObjectName(QStringLiteral("VistaPreviaReporte"));
    vista.setWindowTitle(documento.Titulo);
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista,
                     [&documento](QPrinter* p) { documento.Imprime(*p); });
    operador::EjecutaModal(vista);
}

void Reportes::EnviaAImpresora(const DocumentoReporte& documento) const {
    QPrinter impresora(QPrinter::HighResolution);
    PreparaImpresora(impresora, documento);
    QPrintDialog dialogo(&impresora);
    dialogo.setObjectName(QStringLiteral("DialogoImpresion"));
    dialogo.setWindowTitle(documento.Titulo);
    if (operador::EjecutaModal(dialogo) != QDialog::Accepted) return;
    if (!documento.Imprime(impresora))
        Falla(plataforma::errnum::EFail, QStringLiteral("No se pudo imprimir el reporte."));
}

void Reportes::EnviaAArchivo(const DocumentoReporte& documento, const QString& nombre) {
    const QString carpeta = CarpetaPdf();
    if (!CreaCarpetaPropia(carpeta))
        Falla(plataforma::errnum::PathNotFound,
              QStringLiteral("No se puede usar la carpeta %1.").arg(carpeta));
    QFile archivo;
    if (!CreaArchivoNuevo(archivo, carpeta, nombre))
        Falla(plataforma::errnum::PathNotFound,
              QStringLiteral("No se pudo escribir el archivo %1.").arg(archivo.fileName()));
    const QString ruta = archivo.fileName();
    bool escrito = false;
    {
        QPdfWriter pdf(&archivo);
        pdf.setResolution(300);
        pdf.setTitle(documento.Titulo);
        pdf.setCreator(plataforma::TituloAplicacion());
        escrito = documento.Imprime(pdf);
    }
    archivo.close();
    if (!escrito || archivo.error() != QFileDevice::NoError) {
        archivo.remove();
        Falla(plataforma::errnum::PathNotFound,
              QStringLiteral("No se pudo escribir el archivo %1.").arg(ruta));
    }
    ultimoArchivo_ = ruta;
    operador::MsgBox(
        QStringLiteral("El reporte se guardó en el archivo:\r\n") + QDir::toNativeSeparators(ruta),
        operador::vbOKOnly | operador::vbInformation, documento.Titulo);
}

}  // namespace Dovrant2
