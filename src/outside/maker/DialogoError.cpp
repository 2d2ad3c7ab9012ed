#include "outside/maker/DialogoError.h"

#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"

#include "outside/operator/Operador.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"

#include <QDateTime>
#include <cstdint>

namespace Dovrant2 {

namespace {

// Error numbers are 32-bit codes; the ones above 0x7FFFFFFF (provider failures) are shown signed,
// as the family's programs have always written them.
QString NumeroError(long numero) {
    if (numero >= 0x80000000L && numero <= 0xFFFFFFFFL)
        return QString::number(static_cast<int32_t>(static_cast<uint32_t>(numero)));
    return QString::number(numero);
}

QString PalabraRespuesta(int respuesta) {
    switch (respuesta) {
        case operador::vbRetry:
            return QStringLiteral("Reintentar");
        case operador::vbIgnore:
            return QStringLiteral("Ignorar");
        case operador::vbAbort:
            return QStringLiteral("Abortar");
        case operador::vbCancel:
            return QStringLiteral("Cancelar");
        case operador::vbYes:
            return QStringLiteral("Sí");
        case operador::vbNo:
            return QStringLiteral("No");
    }
    return QString();
}

QString DosCifras(int n) {
    return QString("%1").arg(n, 2, 10, QChar('0'));
}

// Month-day-year and 24-hour time whatever the workstation's regional settings: the log is read
// by the family's programs on any machine.
QString FechaHoraLog(const QDateTime& momento) {
    const QDate d = momento.date();
    const QTime t = momento.time();
    return DosCifras(d.month()) + "-" + DosCifras(d.day()) + "-" +
           QString("%1").arg(d.year(), 4, 10, QChar('0')) + " " + DosCifras(t.hour()) + ":" +
           DosCifras(t.minute()) + ":" + DosCifras(t.second());
}

QString Mensaje(const plataforma::ErrObj& err) {
    return "Ha ocurrido el Siguiente Error (" + NumeroError(err.Number) + ") " + err.Description.trimmed();
}

void AnotaLinea(const QString& mensaje, const std::optional<QString>& Rutina, int respuesta,
                const QString& rutaLog) {
    const QString rutina = Rutina ? QString(" - " + *Rutina).trimmed() : QString();
    const QString linea = FechaHoraLog(plataforma::Ahora()) + " Rutina: " + rutina + " Mensaje " +
                          mensaje.trimmed() + " Respondió : " + PalabraRespuesta(respuesta) + "\r\n";
    // The log may stand in TEMP, which every local user writes: never written through a link.
    plataforma::AgregaRegistroCp1252(rutaLog, linea);
}

}  // namespace

int AvisaError(const plataforma::ErrObj& err, std::optional<int> Botones,
               const std::optional<QString>& Rutina, const QString& finTitulo, const QString& rutaLog) {
    if (err.Number == 0) return 0;

    const QString mensaje = Mensaje(err);
    QString titulo = err.Source;
    if (Rutina) titulo += " - " + *Rutina;
    titulo += finTitulo;

    const int respuesta = operador::MsgBox(mensaje, Botones.value_or(kBotonesError), titulo);
    AnotaLinea(mensaje, Rutina, respuesta, rutaLog);
    return respuesta;
}

QString ArchivoErroresDeModulo() {
    // TEMP is only tested; the folder is the one TMP names. The family's programs have always
    // looked there, so their logs stay together.
    QString carpeta;
    if (!plataforma::Entorno("TEMP").isEmpty()) carpeta = plataforma::Entorno("TMP").trimmed();
    if (carpeta.isEmpty()) carpeta = Sistema::CarpetaSistema();
    return Utilidades::AgregaBarra(carpeta) + kArchivoErrores;
}

int AvisaErrorDeModulo(const plataforma::ErrObj& err, std::optional<int> Botones,
                       const std::optional<QString>& Rutina) {
    const QString log = ArchivoErroresDeModulo();
    // The log is opened for appending before anything else, so it exists even when nothing is shown.
    plataforma::AgregaRegistroCp1252(log, QString());
    return AvisaError(err, Botones, Rutina, QStringLiteral(" Aviso al operador!!! - 2 "), log);
}

void AnotaErrorDeModulo(const plataforma::ErrObj& err, const std::optional<QString>& Rutina) {
    if (err.Number == 0) return;
    AnotaLinea(Mensaje(err), Rutina, 0, ArchivoErroresDeModulo());
}

}  // namespace Dovrant2
