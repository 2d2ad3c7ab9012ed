#include "outside/platform/Ajustes.h"

#include "outside/platform/Plataforma.h"
#include "outside/platform/TextoIni.h"

#include <QFile>
#include <QHash>
#include <optional>

namespace plataforma {

namespace {
QHash<QString, QString>& memoria() {
    static QHash<QString, QString> m;
    return m;
}
QString& archivoSistema() {
    static QString ruta;
    return ruta;
}

// "Section/Key" of an INI text; a key without section is in [General].
std::optional<QString> ValorDeArchivo(const QString& ruta, const QString& clave) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return std::nullopt;
    const qsizetype barra = clave.indexOf('/');
    const QString seccion = barra < 0 ? QStringLiteral("General") : clave.left(barra);
    return ValorDeIni(QString::fromUtf8(archivo.readAll()), seccion, clave.mid(barra + 1));
}
}  // namespace

QString ArchivoAjustes() {
    QString env = Entorno("DEPOSITO_AJUSTES");
    if (!env.isEmpty()) return env;
    return CarpetaSistemaUsuario() + "/deposito.ini";
}

QString Ajuste(const QString& clave, const QString& defecto) {
    auto it = memoria().constFind(clave);
    if (it != memoria().constEnd()) return *it;
    // Read as written: a value's commas and semicolons are its own (a list of program names, a
    // password, the further items of an ODBC text).
    return ValorDeArchivo(ArchivoAjustes(), clave).value_or(defecto);
}

QString ArchivoAjustesSistema() {
    return archivoSistema().isEmpty() ? QStringLiteral("/etc/deposito/deposito.ini") : archivoSistema();
}

void FijaArchivoAjustesSistema(const QString& ruta) {
    archivoSistema() = ruta;
}

QString AjusteDeSistema(const QString& clave, const QString& defecto) {
    return ValorDeArchivo(ArchivoAjustesSistema(), clave).value_or(defecto);
}

void FijaAjuste(const QString& clave, const QString& valor) {
    memoria().insert(clave, valor);
}

void RestableceAjustes() {
    memoria().clear();
    archivoSistema().clear();
}

}  // namespace plataforma

namespace plataforma {

namespace {
QStringList Lista(const QString& valor) {
    QStringList lista;
    for (const QString& entrada : valor.split(','))
        if (!entrada.trimmed().isEmpty()) lista << entrada.trimmed();
    return lista;
}
}  // namespace

QStringList ListaDeAjuste(const QString& clave) {
    return Lista(Ajuste(clave, QString()));
}

bool EstaEnAjuste(const QString& clave, const QString& nombre) {
    return ListaDeAjuste(clave).contains(nombre.trimmed(), Qt::CaseInsensitive);
}

bool EstaEnAjusteDeSistema(const QString& clave, const QString& nombre) {
    return Lista(AjusteDeSistema(clave, QString())).contains(nombre.trimmed(), Qt::CaseInsensitive);
}

}  // namespace plataforma
