#include "outside/platform/Ajustes.h"

#include "outside/platform/Plataforma.h"
#include "outside/platform/TextoIni.h"

#include <QFile>
#include <QHash>

namespace plataforma {

namespace {
QHash<QString, QString>& memoria() {
    static QHash<QString, QString> m;
    return m;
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
    // password, the further items of an ODBC text). "Section/Key"; a key without section is in
    // [General].
    QFile archivo(ArchivoAjustes());
    if (!archivo.open(QIODevice::ReadOnly)) return defecto;
    const qsizetype barra = clave.indexOf('/');
    const QString seccion = barra < 0 ? QStringLiteral("General") : clave.left(barra);
    return ValorDeIni(QString::fromUtf8(archivo.readAll()), seccion, clave.mid(barra + 1)).value_or(defecto);
}

void FijaAjuste(const QString& clave, const QString& valor) {
    memoria().insert(clave, valor);
}

void RestableceAjustes() {
    memoria().clear();
}

}  // namespace plataforma

namespace plataforma {

QStringList ListaDeAjuste(const QString& clave) {
    QStringList lista;
    for (const QString& entrada : Ajuste(clave, QString()).split(','))
        if (!entrada.trimmed().isEmpty()) lista << entrada.trimmed();
    return lista;
}

bool EstaEnAjuste(const QString& clave, const QString& nombre) {
    return ListaDeAjuste(clave).contains(nombre.trimmed(), Qt::CaseInsensitive);
}

}  // namespace plataforma
