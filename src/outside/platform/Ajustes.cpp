#include "outside/platform/Ajustes.h"

#include "outside/platform/Plataforma.h"

#include <QHash>
#include <QSettings>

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
    QSettings s(ArchivoAjustes(), QSettings::IniFormat);
    return s.value(clave, defecto).toString();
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
