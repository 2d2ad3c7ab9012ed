// deposito-crea-base: creates an embedded database file from the schema folder, for the demo
// and the tests. The program itself never creates databases. The folder and the file are made
// for their user alone (or the group of a group install).
#include "outside/ado/embedded/MotorEmbebido.h"
#include "outside/ado/embedded/Permisos.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// Used for help and errors alike. The text is converted to the local 8-bit encoding and ends with
// a newline.
void Escribe(FILE* salida, const QString& texto) {
    std::fprintf(salida, "%s\n", texto.toLocal8Bit().constData());
}

// The DDL texts of one folder of the schema, in name order.
bool LeeCarpeta(const QDir& raiz, const QString& sub, QStringList* textos, QString* error) {
    // sub is resolved under the schema root, e.g. "principal" or "demo".
    QDir d(raiz.filePath(sub));
    if (!d.exists()) {
        *error = QStringLiteral("No existe la carpeta del esquema \"%1\".").arg(d.path());
        return false;
    }
    // Only regular *.sql files are read, sorted by name, so the file names set the order in which
    // the DDL runs: "01_tablas.sql" comes before "02_vistas.sql".
    for (const QString& nombre : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(d.filePath(nombre));
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("No se pudo leer \"%1\": %2").arg(f.fileName(), f.errorString());
            return false;
        }
        *textos << QString::fromUtf8(f.readAll());
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("deposito-crea-base"));

    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Crea una base de datos del motor embebido a partir de las carpetas del esquema."));
    p.addHelpOption();
    const QCommandLineOption esquema(QStringLiteral("esquema"),
                                     QStringLiteral("Carpeta del esquema (schema/)."),
                                     QStringLiteral("carpeta"));
    const QCommandLineOption carpeta(QStringLiteral("carpeta"),
                                     QStringLiteral("Carpeta de las bases de datos."),
                                     QStringLiteral("carpeta"));
    const QCommandLineOption base(QStringLiteral("base"), QStringLiteral("Nombre de la base de datos."),
                                  QStringLiteral("nombre"));
    const QCommandLineOption estadisticas(
        QStringLiteral("estadisticas"),
        QStringLiteral("Crea la base de estadísticas en lugar de la principal."));
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Agrega las filas de demostración."));
    const QCommandLineOption reemplaza(QStringLiteral("reemplaza"),
                                       QStringLiteral("Reemplaza el archivo si ya existe."));
    p.addOptions({esquema, carpeta, base, estadisticas, demo, reemplaza});
    // Usage errors exit with 2; failures while preparing or creating the file exit with 1.
    if (!p.parse(app.arguments())) {
        Escribe(stderr, p.errorText());
        Escribe(stderr, p.helpText());
        return 2;
    }
    if (p.isSet(QStringLiteral("help"))) {
        Escribe(stdout, p.helpText());
        return 0;
    }
    QStringList faltan;
    // Values are trimmed, so a blank value counts as missing. names().first() gives the option's
    // name, e.g. "--base".
    for (const auto* o : {&esquema, &carpeta, &base})
        if (p.value(*o).trimmed().isEmpty()) faltan << "--" + o->names().first();
    // Missing options are reported in preference to stray positional arguments; both exit with 2
    // after printing the help.
    if (!faltan.isEmpty() || !p.positionalArguments().isEmpty()) {
        if (!faltan.isEmpty())
            Escribe(stderr, QStringLiteral("Faltan opciones: %1.").arg(faltan.join(", ")));
        else
            Escribe(stderr,
                    QStringLiteral("Argumentos no reconocidos: %1.").arg(p.positionalArguments().join(" ")));
        Escribe(stderr, p.helpText());
        return 2;
    }

    const QString nombre = p.value(base).trimmed();
    // The name becomes a file name: no folders in it.
    if (nombre.contains(u'/') || nombre.contains(u'\\') || nombre == QLatin1String(".") ||
        nombre == QLatin1String("..")) {
        Escribe(stderr,
                QStringLiteral("El nombre de la base \"%1\" no es válido: no puede contener carpetas.")
                    .arg(nombre));
        return 2;
    }
    const QDir destino(p.value(carpeta));
    QString error;
    // The folder is made before the existing-file check, so it may exist even when the run then
    // stops.
    if (!ado::embebido::CreaCarpetaDeBases(destino.path(), &error)) {
        Escribe(stderr, error);
        return 1;
    }
    const QString archivo = destino.absoluteFilePath(nombre + QStringLiteral(".db"));
    // Without --reemplaza an existing file stops the run; with it, the path goes on to
    // CreaBaseDeDatos.
    if (QFileInfo::exists(archivo) && !p.isSet(reemplaza)) {
        Escribe(
            stderr,
            QStringLiteral("El archivo \"%1\" ya existe; use --reemplaza para reemplazarlo.").arg(archivo));
        return 1;
    }

    const QDir raiz(p.value(esquema));
    const bool esEstadisticas = p.isSet(estadisticas);
    QStringList textos;
    // Short-circuit: the demo folder is read only after the main folder was read, and only with
    // --demo. --estadisticas switches both folder names.
    if (!LeeCarpeta(raiz, esEstadisticas ? QStringLiteral("estadisticas") : QStringLiteral("principal"),
                    &textos, &error) ||
        (p.isSet(demo) &&
         !LeeCarpeta(raiz, esEstadisticas ? QStringLiteral("demo-estadisticas") : QStringLiteral("demo"),
                     &textos, &error))) {
        Escribe(stderr, error);
        return 1;
    }
    // Checked after both reads, so demo files alone count as having texts.
    if (textos.isEmpty()) {
        Escribe(stderr,
                QStringLiteral("La carpeta del esquema \"%1\" no tiene archivos .sql.").arg(raiz.path()));
        return 1;
    }
    if (!ado::embebido::CreaBaseDeDatos(archivo, textos, &error)) {
        Escribe(stderr, QStringLiteral("No se pudo crear la base \"%1\": %2").arg(nombre, error));
        return 1;
    }
    // Reports the absolute path, built by absoluteFilePath from the folder and name + ".db".
    Escribe(stdout, QStringLiteral("Base \"%1\" creada en \"%2\".").arg(nombre, archivo));
    return 0;
}
