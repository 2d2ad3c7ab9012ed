/*
 * Builds, checks and reads back the fixed 70-character detail lines the collector exchanges, and
 * holds the file, quantity, key, dialog and error-handling helpers the forms share around them.
 * The table kCampos ties each field's position and width to its member of LineaOCDETA, so one loop
 * builds a line (ArmaLineaOCDETA), one cuts it apart (LeeLineaOCDETA), and the same table names
 * the field that holds a bad position. On import, LeeImportacion reads both files with LeeLineas
 * and hands each parsed line to the caller, whose queries go through AbreLectura, so a failed
 * query arrives as LecturaFallida. On export, EscrituraAparte keeps the written files aside until
 * Confirma puts them in place. UltimaCarpeta is the one piece of shared state: PreparaDialogo
 * reads it and CarpetaElegida sets it.
 */
#include "components/ArchivosColectora.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "db/Pasos.h"
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/CommonDialog.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/RuntimeError.h"
#include "session/TransaccionLote.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <array>

namespace colectora {

using Dovrant2::Utilidades;

namespace {

constexpr long kErrorAccesoArchivo = 75;  // path or file access error
constexpr int kLargoProceso = 255;        // AUX_ERR.Proceso

// A field's layout, its name for refusal messages and a pointer to its member, so that a single
// loop can read or write every field of a line.
struct CampoNombrado {
    Campo campo;
    const char* nombre;
    QString LineaOCDETA::*valor;
};

// Listed in position order, and the fields lie end to end: 1+8=9, 9+14=23, ... 63+8=71, so
// together they fill exactly positions 1 to 70. LeeLineaOCDETA's search for the field of a
// position relies on that order.
const std::array<CampoNombrado, 9> kCampos = {{
    {campo::Referencia, "referencia del comprobante", &LineaOCDETA::Referencia},
    {campo::CodigoBarra, "código de barras", &LineaOCDETA::CodigoBarra},
    {campo::Descripcion, "descripción", &LineaOCDETA::Descripcion},
    {campo::Deposito, "depósito", &LineaOCDETA::Deposito},
    {campo::Articulo, "código de artículo", &LineaOCDETA::Articulo},
    {campo::Cantidad, "cantidad", &LineaOCDETA::Cantidad},
    {campo::CantidadVenta, "cantidad en unidades de venta", &LineaOCDETA::CantidadVenta},
    {campo::Contada, "cantidad contada", &LineaOCDETA::Contada},
    {campo::ContadaVenta, "cantidad contada en unidades de venta", &LineaOCDETA::ContadaVenta},
}};

bool EsSeparador(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// A character below the blank: no collector writes one into a field (the line's end is not part of
// the line), and a NUL or a tab would reach the queries that look the line up.
bool EsControl(QChar c) {
    return c.unicode() < 32;
}
// Index of the first control character, or -1 when there is none.
qsizetype PrimerControl(const QString& Texto) {
    for (qsizetype i = 0; i < Texto.size(); ++i)
        if (EsControl(Texto.at(i))) return i;
    return -1;
}

}  // namespace

// Each field must be exactly its width, so joining the nine fields in table order gives exactly
// the 70 characters of kLargoLinea; the first field that fails ends the build.
std::optional<QString> ArmaLineaOCDETA(const LineaOCDETA& Linea, QString& Motivo) {
    QString texto;
    for (const CampoNombrado& c : kCampos) {
        const QString& valor = Linea.*c.valor;
        if (valor.size() != c.campo.Ancho) {
            // All at once: a value's own "%1" is text, never a place for the next argument.
            Motivo = QStringLiteral("El campo %1 (\"%2\") no ocupa las %3 posiciones que le corresponden.")
                         .arg(QString::fromUtf8(c.nombre), valor, QString::number(c.campo.Ancho));
            return std::nullopt;
        }
        // The readers refuse the line that carries one.
        if (const qsizetype i = PrimerControl(valor); i >= 0) {
            Motivo = QStringLiteral("El campo %1 (\"%2\") tiene un carácter de control (código %3).")
                         .arg(QString::fromUtf8(c.nombre), valor, QString::number(valor.at(i).unicode()));
            return std::nullopt;
        }
        texto += valor;
    }
    return texto;
}

// Taken by value: the blanking, cutting and zeroing below change only this copy, never the
// caller's fields.
std::optional<QString> ArmaLineaExportada(LineaOCDETA Linea, QString& Motivo) {
    // The description is there for the collector's screen alone: a tab or such of the article's
    // own text travels as a blank.
    for (QChar& c : Linea.Descripcion)
        if (EsControl(c)) c = QLatin1Char(' ');
    // Cut, then padded: "TORNILLO" (8) becomes "TORNILLO" and 5 blanks; a 20-character description
    // keeps only its first 13.
    Linea.Descripcion =
        Linea.Descripcion.left(campo::Descripcion.Ancho).leftJustified(campo::Descripcion.Ancho);
    // The counts always go out as zeros, "000000" and "00000000", whatever the caller put in them.
    Linea.Contada = QString(campo::Contada.Ancho, QLatin1Char('0'));
    Linea.ContadaVenta = QString(campo::ContadaVenta.Ancho, QLatin1Char('0'));
    return ArmaLineaOCDETA(Linea, Motivo);
}

std::optional<LineaOCDETA> LeeLineaOCDETA(const QString& Linea, QString& Motivo) {
    // Length is checked first, so every mid below has its full width to cut from.
    if (Linea.size() != kLargoLinea) {
        Motivo =
            QStringLiteral("La línea tiene %1 caracteres en lugar de %2.").arg(Linea.size()).arg(kLargoLinea);
        return std::nullopt;
    }
    if (const qsizetype i = PrimerControl(Linea); i >= 0) {
        // The first field whose end, counted from 0, lies past i holds it: i = 40 (position 41)
        // passes the reference (8), bar code (22), description (35) and deposit (36) and stops at
        // the article code, 37-1+6 = 42. The fields cover 0 to 69 and the line is 70 long, so a
        // field is always found.
        const auto* c = std::find_if(kCampos.begin(), kCampos.end(), [i](const CampoNombrado& c) {
            return i < c.campo.Inicio - 1 + c.campo.Ancho;
        });
        Motivo = QStringLiteral("La posición %1 (%2) tiene un carácter de control (código %3).")
                     .arg(QString::number(i + 1), QString::fromUtf8(c->nombre),
                          QString::number(Linea.at(i).unicode()));
        return std::nullopt;
    }
    LineaOCDETA l;
    for (const CampoNombrado& c : kCampos) l.*c.valor = Linea.mid(c.campo.Inicio - 1, c.campo.Ancho);
    // Whole-field match: "123456-0" passes, while "12345-0" or "123456-00" does not.
    static const QRegularExpression referencia(QStringLiteral("^[0-9]{6}-0$"));
    if (!referencia.match(l.Referencia).hasMatch()) {
        Motivo = QStringLiteral("La referencia del comprobante \"%1\" no son seis cifras seguidas de \"-0\".")
                     .arg(l.Referencia);
        return std::nullopt;
    }
    if (l.CodigoBarra.trimmed().isEmpty()) {
        Motivo = QStringLiteral("La línea no tiene código de barras ni código de artículo.");
        return std::nullopt;
    }
    return l;
}

QString LeeImportacion(const QString& Cabecera, const QString& Detalle,
                       const PasosConManejo::Manejador& Trata, const std::function<void()>& Empieza,
                       const std::function<QString(const LineaOCDETA&)>& TomaLinea) {
    for (;;) {
        // What is being read: the files name themselves in their errors; a line is named here.
        QString donde;
        try {
            // Runs before every attempt, the retries included, so that nothing taken in a failed
            // attempt is left over.
            Empieza();
            // The header's lines are thrown away: it is read only so that a missing or unreadable
            // header raises here.
            LeeLineas(Cabecera);
            const QStringList lineas = LeeLineas(Detalle);
            for (qsizetype i = 0; i < lineas.size(); ++i) {
                donde = DondeLinea(i + 1, Detalle);
                QString motivo;
                const auto l = LeeLineaOCDETA(lineas[i], motivo);
                if (l) motivo = TomaLinea(*l);
                // The first refused line ends the reading, and its message is prefixed with where
                // the line sits.
                if (!motivo.isEmpty()) return donde + motivo;
            }
            return QString();
        } catch (const LecturaFallida& e) {
            // The data layer has told the operator and taken his answer.
            return donde + e.Err().Description;
        } catch (const plataforma::RuntimeError& e) {
            // Going on would take the lines read so far for the whole file.
            if (Trata && Trata(e.Err()) == pasos::Reintentar) continue;
            // Reached when Trata is empty or answers anything but Retry. When the error came while
            // reading a file, `donde` is still empty, and the error's own text names the file.
            return donde + e.Err().Description;
        }
    }
}

void AbreLectura(QString Sql, ado::Recordset& Rs) {
    // Forward-only and read-only: the import's reading only walks each result once.
    gDB->AbrirRecordset(Sql, Rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (Rs.State() == ado::adStateOpen) return;
    // A query always opens with its columns: closed, it failed, and the connection keeps why.
    const ado::Errors& errores = gDB->gCnn->Errors();
    // Only the first of the connection's errors is carried.
    if (errores.Count() > 0) {
        const ado::Error e = errores.Item(0);
        throw LecturaFallida(e.Number, e.Description, e.Source);
    }
    // The recordset stayed closed yet the connection kept no error: a fixed message stands in its
    // place.
    throw LecturaFallida(plataforma::errnum::ConnectionClosed,
                         QStringLiteral("La consulta no se pudo abrir."), QStringLiteral("Colectora"));
}

QString NombreLeido(const QString& Tabla, const QString& Valor, const QString& Devuelto,
                    const QString& Campo) {
    ado::Recordset rs;
    // Both sides are trimmed, so a padded code in the table still matches. Valor goes through
    // literales::Texto; Tabla and Campo are put into the text as they stand.
    AbreLectura("SELECT TOP 1 * FROM " + Tabla + " with(nolock)  WHERE LTRIM(RTRIM(" + Campo +
                    ")) =" + literales::Texto(Valor.trimmed()),
                rs);
    // No row gives an empty name. The recordset is closed before returning in both cases.
    const QString nombre = rs.EOF() ? QString() : Utilidades::CampoATexto(rs.Fields(Devuelto).Value());
    gDB->CierraRecordset(rs);
    return nombre;
}

QString NombreDeProveedor(std::map<QString, QString>& Leidos, const QString& Cuenta) {
    auto it = Leidos.find(Cuenta);
    // An account is read once per map; an empty name is kept too, so an unknown account is not
    // queried again.
    if (it == Leidos.end())
        it = Leidos
                 .emplace(Cuenta, NombreLeido(QStringLiteral("VT_PROVEEDORES"), Cuenta,
                                              QStringLiteral("RAZON_SOCIAL"), QStringLiteral("CODIGO")))
                 .first;
    return it->second;
}

QString DondeLinea(qsizetype Numero, const QString& Detalle) {
    // For example, (3, "OCDETA.DAT") gives "Línea 3 de OCDETA.DAT: ", ready to have the reason
    // appended.
    return QStringLiteral("Línea %1 de %2: ").arg(Numero).arg(Detalle);
}

// "AB" at 4 gives "AB" followed by two blanks; a text of exactly Ancho characters comes back
// unchanged.
std::optional<QString> Rellena(const QString& Texto, int Ancho) {
    if (Texto.size() > Ancho) return std::nullopt;
    return Texto.leftJustified(Ancho, QLatin1Char(' '));
}

QString ReferenciaDetalle(const QString& Seis) {
    return Seis + QStringLiteral("-0");
}

QString LineaOCCABE(const QString& Seis) {
    return Seis + QStringLiteral("-00");
}

QString ClaveDesdeReferencia(const QString& Seis, const QString& SucursalDefecto, const QString& Letras) {
    // The width given to arg is a minimum: 3 becomes "0003", but a number of five digits stays
    // five characters long.
    const QString sucursal =
        QStringLiteral("%1").arg(Utilidades::TextoAEntero(SucursalDefecto), 4, 10, QLatin1Char('0'));
    // With Seis "001234" and Letras " X", and a point of sale of 3: "0003" + "00" + "001234" +
    // "X". Empty Letras adds no letter.
    return sucursal + QStringLiteral("00") + Seis + Letras.trimmed().left(1);
}

TalonarioOC LeeTalonarioOC() {
    // Reads one column of the V_TA_CPTE row whose CODIGO is "OC", as text.
    const auto dato = [](const char* columna) {
        return gDB
            ->DatosTabla(QStringLiteral("V_TA_CPTE"), QStringLiteral("OC"), QString::fromLatin1(columna),
                         QStringLiteral("CODIGO"), ado::Variant(static_cast<int>(ado::adBSTR)), QString(),
                         true)
            .ToText();
    };
    return {dato("A_SUC_DEFAULT"), dato("LETRAS")};
}

// Example: "12,345", Ancho 6, Decimales 2: Raw 123450, escala 100, rounded (123450+50)/100 = 1235,
// giving "012" + "." + "35" = "012.35". With no separator, "42" at width 6 gives "000042".
std::optional<QString> CantidadColectora(const QString& Texto, int Ancho, int Decimales) {
    const QString t = Texto.left(Ancho).trimmed();
    const bool conDecimales = t.contains(QLatin1Char('.')) || t.contains(QLatin1Char(','));
    static const QRegularExpression numero(QStringLiteral("^[0-9]*[.,]?[0-9]*$"));
    // A lone "." or "," matches the pattern but is no number. The pattern has no sign, so a
    // negative is refused here.
    if (t.isEmpty() || !numero.match(t).hasMatch() || t == QLatin1String(".") || t == QLatin1String(","))
        return std::nullopt;
    const std::optional<ado::Currency> valor = ado::Currency::FromText(QString(t).replace(',', '.'));
    if (!valor) return std::nullopt;
    QString texto;
    if (conDecimales) {
        // Rounded half away from zero at the last decimal the field keeps.
        int64_t escala = 1;
        for (int i = Decimales; i < 4; ++i) escala *= 10;
        // Half the scale is added before the division; the value is never negative, so this rounds
        // half away from zero.
        const int64_t redondeado = (valor->Raw() + escala / 2) / escala;
        int64_t unidad = 1;
        for (int i = 0; i < Decimales; ++i) unidad *= 10;
        texto = QStringLiteral("%1.%2")
                    .arg(redondeado / unidad, Ancho - Decimales - 1, 10, QLatin1Char('0'))
                    .arg(redondeado % unidad, Decimales, 10, QLatin1Char('0'));
    } else {
        // With no separator the text was whole units, so dividing Raw by the scale loses nothing.
        texto = QStringLiteral("%1").arg(valor->Raw() / ado::Currency::kEscala, Ancho, 10, QLatin1Char('0'));
    }
    // Digits that overflow the width make a longer text, since the arg widths above are minimums;
    // such a text is refused.
    if (texto.size() != Ancho) return std::nullopt;
    return texto;
}

std::optional<ado::Currency> CantidadLeida(const QString& Campo) {
    // A digit is needed on both sides of the point, so ".5" and "5." are refused, and so is a
    // comma.
    static const QRegularExpression numero(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(Campo).hasMatch()) return std::nullopt;
    return ado::Currency::FromText(Campo);
}

QString CarpetaDe(const QString& Ruta) {
    // Scans back from the end: "C:\datos\OCCABE.DAT" gives "C:\datos\".
    for (qsizetype i = Ruta.size() - 1; i >= 0; --i)
        if (EsSeparador(Ruta.at(i))) return Ruta.left(i + 1);
    return QString();
}

QString ArchivoEnCarpeta(const QString& Carpeta, const QString& Nombre) {
    const QString exacto = Carpeta + Nombre;
    // The exact name is tried first; the folder is listed only when it is not there.
    if (QFileInfo(exacto).isFile()) return exacto;
    const QDir dir(Carpeta.isEmpty() ? QStringLiteral(".") : QDir::fromNativeSeparators(Carpeta));
    for (const QString& nombre : dir.entryList(QDir::Files))
        if (nombre.compare(Nombre, Qt::CaseInsensitive) == 0) return Carpeta + nombre;
    // No match in any case: the exact path is returned, so a later read fails naming the file that
    // was asked for.
    return exacto;
}

void EscribeLineas(const QString& Ruta, const QStringList& Lineas) {
    QString texto;
    // Every line gets its CR LF, the last one included.
    for (const QString& l : Lineas) texto += l + QStringLiteral("\r\n");
    if (!plataforma::EscribeArchivoCp1252(Ruta, texto))
        throw plataforma::RuntimeError(kErrorAccesoArchivo,
                                       QStringLiteral("Error de acceso a la ruta o el archivo: ") + Ruta,
                                       QStringLiteral("Colectora"));
}

QStringList LeeLineas(const QString& Ruta) {
    bool ok = false;
    const QString texto = plataforma::LeeArchivoCp1252(Ruta, &ok);
    if (!ok)
        throw plataforma::RuntimeError(plataforma::errnum::FileNotFound,
                                       QStringLiteral("No se encontró el archivo: ") + Ruta,
                                       QStringLiteral("Colectora"));
    // Splitting on LF and then dropping a trailing CR accepts both endings. The final CR LF leaves
    // one empty string, which the loop below removes.
    QStringList lineas = texto.split(QLatin1Char('\n'));
    for (QString& l : lineas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    while (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

EscrituraAparte::EscrituraAparte() = default;
EscrituraAparte::~EscrituraAparte() = default;  // QSaveFile drops what was not committed

void EscrituraAparte::Escribe(const QString& Ruta, const QStringList& Lineas) {
    QString texto;
    for (const QString& l : Lineas) texto += l + QStringLiteral("\r\n");
    // Held by pointer because a QSaveFile, being a QObject, can be neither copied nor moved into
    // the vector.
    auto archivo = std::make_unique<QSaveFile>(Ruta);
    const QByteArray bytes = plataforma::ACp1252(texto);
    // On failure the file is never stored, so its temporary copy is dropped with it.
    if (!archivo->open(QIODevice::WriteOnly) || archivo->write(bytes) != bytes.size())
        throw plataforma::RuntimeError(kErrorAccesoArchivo,
                                       QStringLiteral("Error de acceso a la ruta o el archivo: ") + Ruta,
                                       QStringLiteral("Colectora"));
    archivos_.push_back(std::move(archivo));
}

void EscrituraAparte::Confirma() {
    // Committed in the order they were written. When one fails, the ones before it are already in
    // place, and the rest stay in the vector uncommitted until the object goes.
    for (auto& archivo : archivos_) {
        const QString ruta = archivo->fileName();
        if (!archivo->commit())
            throw plataforma::RuntimeError(kErrorAccesoArchivo,
                                           QStringLiteral("Error de acceso a la ruta o el archivo: ") + ruta,
                                           QStringLiteral("Colectora"));
    }
    // Once cleared, a second Confirma does nothing.
    archivos_.clear();
}

QString MensajeExportado(const QString& Cabecera, const QString& Detalle) {
    return QStringLiteral(
               "Se ha exportado la información para la Colectora.\r\nSe han creado los archivos: \r\n") +
           Cabecera + QStringLiteral("\r\n") + Detalle + QStringLiteral("\r\nExportación Finalizada.");
}

QString MensajeImportado(const QString& Cabecera, const QString& Detalle) {
    return QStringLiteral(
               "Se ha importado la información de la Colectora.\r\nSe han leido los archivos: \r\n") +
           Cabecera + QStringLiteral("\r\n") + Detalle + QStringLiteral("\r\nImportación Finalizada.");
}

QString MensajeArchivoFaltante(const QString& Ruta) {
    return QStringLiteral("El archivo ") + Ruta +
           QStringLiteral(
               " no se encuenta en la ruta informada.\r\nCorrija los datos ingresados y vuelva a "
               "intentarlo.\r\nImportación Cancelada.");
}

int ManejoColectora(const plataforma::ErrObj& Error) {
    // Builds the handler over the library's dialog and applies it at once to this error.
    return ManejoColectora([](const plataforma::ErrObj& e, const std::optional<QString>&) {
        return Utilidades::TrataError(e);
    })(Error);
}

PasosConManejo::Manejador SinSeguir(PasosConManejo::Manejador Manejo) {
    return [Manejo = std::move(Manejo)](const plataforma::ErrObj& Error) {
        const int respuesta = Manejo(Error);
        // Anything other than Retry becomes Abandonar.
        return respuesta == pasos::Reintentar ? respuesta : pasos::Abandonar;
    };
}

PasosConManejo::Manejador ManejoColectora(DialogoDeError Dialogo) {
    return [Dialogo = std::move(Dialogo)](const plataforma::ErrObj& Error) {
        // A cancelled dialog ends the exchange before any dialog is shown.
        if (Error.Number == controles::cdlCancel) return pasos::Abandonar;
        return Dialogo(Error, std::nullopt);
    };
}

namespace {
// The folder of the last exchange, in this run of the program.
QString& UltimaCarpeta() {
    // Kept only in memory, for the length of the run.
    static QString carpeta;
    return carpeta;
}
}  // namespace

void PreparaDialogo(controles::CommonDialog& CD, bool Guardar) {
    // Makes a cancel raise an error, which ManejoColectora turns into a silent end.
    CD.CancelError = true;
    // The files the collector exchanges, named: the folder that holds them is what is chosen.
    CD.Filter = QStringLiteral("Archivos de la colectora|OCCABE.DAT;OCDETA.DAT");
    CD.FileName = QStringLiteral("OCCABE");
    CD.DialogTitle = Guardar ? QStringLiteral("GUARDAR EN ...") : QStringLiteral("ABRIR DESDE ...");
    CD.InitDir = UltimaCarpeta().isEmpty() ? QDir::homePath() : UltimaCarpeta();
}

QString CarpetaElegida(const controles::CommonDialog& CD) {
    // A name without a separator gives an empty folder, which leaves the remembered folder as it
    // was.
    const QString carpeta = CarpetaDe(CD.FileName);
    if (!carpeta.isEmpty()) UltimaCarpeta() = carpeta;
    return carpeta;
}

QString CodigoDeBarrasArticulo(const QString& IdArticulo) {
    // The DUN code is tried first, then the bar code; the key is passed right-aligned to 25
    // characters.
    for (const char* columna : {"CODIGOBARRADUN", "CODIGOBARRA"}) {
        const QString codigo = gDB->DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                               Utilidades::AlineaDerecha(IdArticulo.trimmed(), 25),
                                               QString::fromLatin1(columna), QStringLiteral("IDARTICULO"),
                                               ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true)
                                   .ToText()
                                   .trimmed();
        if (!codigo.isEmpty()) return codigo;
    }
    // With neither code set, the article goes by its own code, trimmed.
    return IdArticulo.trimmed();
}

bool EjecutaMarcasColectora(const QStringList& Sentencias, const QString& Proceso) {
    TransaccionLote transaccion(kInicioLoteCrLf);
    // Each statement is added after a CR LF, following the batch's opening text.
    for (const QString& s : Sentencias) transaccion.Texto() += QStringLiteral("\r\n") + s;
    // Confirma's true is the only path that returns true.
    if (transaccion.Confirma()) return true;

    transaccion.InformaFallo(
        {[&Proceso](const ResultadoLote& r) {
             // The error's text may be long: the row keeps what its column holds rather than be
             // refused.
             return FilaAuxErr{
                 (Proceso + QStringLiteral(" - EXPORTAR (ERROR:") + r.Descripcion + QStringLiteral(")"))
                     .left(kLargoProceso),
                 r.NroError, QString()};
         },
         {},
         [](const ResultadoLote& r) {
             // Shows the first error's description after the rollback and the AUX_ERR row.
             operador::MsgBox(r.Descripcion, operador::vbCritical, QStringLiteral("Aviso al operador"));
         }});
    return false;
}

}  // namespace colectora
