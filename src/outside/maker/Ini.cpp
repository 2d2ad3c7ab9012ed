#include "outside/maker/Ini.h"

#include "outside/platform/Ajustes.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/TextoIni.h"
#include "outside/platform/Textos.h"

#include <QDir>

namespace Dovrant2 {

namespace {

using textos::Iguales;

// The file of that name in the folder, whatever the case of its letters (the Windows programs
// write "Quelmar.INI", "QUELMAR.ini" ... alike); an exact match wins.
QString BuscaArchivo(const QString& carpeta, const QString& nombre) {
    if (nombre.isEmpty() || nombre.contains('/') || nombre.contains('\\')) return QString();
    QDir dir(carpeta);
    if (dir.exists(nombre)) return dir.filePath(nombre);
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name))
        if (Iguales(f, nombre)) return dir.filePath(f);
    return QString();
}

// Values in quotes lose them, as the Windows reader returns them.
QString SinComillas(const QString& v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

}  // namespace

QString Ini::CarpetaIni() {
    const QString ajuste = plataforma::Ajuste("Ini/Carpeta", QString()).trimmed();
    return ajuste.isEmpty() ? plataforma::CarpetaPrograma() : ajuste;
}

QString Ini::LeeIni(const QString& Archivo, const QString& Seccion, const QString& Clave,
                    const QString& Defecto) {
    const QString ruta = BuscaArchivo(CarpetaIni(), Archivo.trimmed());
    if (ruta.isEmpty()) return Defecto;
    bool ok = false;
    const QString texto = plataforma::LeeArchivoCp1252(ruta, &ok);
    if (!ok) return Defecto;

    const std::optional<QString> valor = plataforma::ValorDeIni(texto, Seccion, Clave);
    return valor ? SinComillas(*valor) : Defecto;
}

}  // namespace Dovrant2
