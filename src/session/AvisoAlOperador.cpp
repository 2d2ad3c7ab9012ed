#include "session/AvisoAlOperador.h"

#include "outside/maker/DialogoError.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"

namespace {

QString ArchivoAvisoAlOperador() {
    // TEMP is only tested; the folder is the one TMP names. The family's programs have always
    // looked there, so their logs stay together.
    QString carpeta;
    if (!plataforma::Entorno("TEMP").isEmpty()) carpeta = plataforma::Entorno("TMP").trimmed();
    if (carpeta.isEmpty()) carpeta = Dovrant2::Sistema::CarpetaSistema();
    return Dovrant2::Utilidades::AgregaBarra(carpeta) + Dovrant2::kArchivoErrores;
}

}  // namespace

int AvisoAlOperador(const plataforma::ErrObj& ErrObj, std::optional<int> Botones,
                    std::optional<QString> Rutina) {
    const QString log = ArchivoAvisoAlOperador();
    // The log is opened for appending before anything else, so it exists even when nothing is shown.
    plataforma::AgregaArchivoCp1252(log, QString());
    return Dovrant2::AvisaError(ErrObj, Botones, Rutina, QStringLiteral(" Aviso al operador!!! - 2 "), log);
}
