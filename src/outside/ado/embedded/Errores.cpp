#include "outside/ado/embedded/Errores.h"

#include "outside/platform/RuntimeError.h"

#include <sqlite3.h>
#include <QRegularExpression>

namespace ado::embebido {

namespace {

using namespace plataforma::errnum;

constexpr long kTerminada = 3621;  // the statement has been terminated

Error Crea(long numero, long nativo, const char* estado, const QString& descripcion) {
    return Error{numero, descripcion, nativo, QString::fromLatin1(estado), kOrigen};
}

// "main.T" is the table T of the one database.
QString SinEsquema(QString nombre) {
    nombre = nombre.trimmed();
    if (nombre.startsWith(QLatin1String("main."), Qt::CaseInsensitive)) nombre = nombre.mid(5);
    if (nombre.size() >= 2 && nombre.startsWith(u'"') && nombre.endsWith(u'"'))
        nombre = nombre.mid(1, nombre.size() - 2);
    return nombre;
}

// "T.a, T.b" -> T and "a, b".
void TablaYColumnas(const QString& lista, QString* tabla, QString* columnas) {
    QStringList cols;
    for (const QString& item : lista.split(u',', Qt::SkipEmptyParts)) {
        QString s = item.trimmed();
        int punto = s.indexOf(u'.');
        if (punto > 0) {
            if (tabla->isEmpty()) *tabla = s.left(punto);
            s = s.mid(punto + 1);
        }
        cols << s;
    }
    *columnas = cols.join(QStringLiteral(", "));
}

QString Capturado(const QString& mensaje, const char* patron) {
    QRegularExpression re(QString::fromLatin1(patron), QRegularExpression::CaseInsensitiveOption);
    auto m = re.match(mensaje);
    return m.hasMatch() ? m.captured(1) : QString();
}

std::vector<Error> ConTerminacion(Error e) {
    Error fin = e;
    fin.NativeError = kTerminada;
    fin.SQLState = QStringLiteral("01000");
    fin.Description = QStringLiteral("Se terminó la instrucción.");
    return {std::move(e), std::move(fin)};
}

QString Instruccion(const QString& verbo) {
    return verbo.isEmpty() ? QStringLiteral("La instrucción") : "La instrucción " + verbo;
}

}  // namespace

QString MarcaTruncado(const QString& tabla, const QString& columna, long tamano) {
    return QStringLiteral("E8152|%1|%2|%3").arg(tabla, columna).arg(tamano);
}

QString MarcaNulo(const QString& tabla, const QString& columna) {
    return QStringLiteral("E515|%1|%2").arg(tabla, columna);
}

std::vector<Error> ErroresDeSqlite(int codigo, const QString& mensaje, const QString& verbo,
                                   const QString& tabla) {
    const int primario = codigo & 0xFF;
    const QString enTabla = tabla.isEmpty() ? QString() : QStringLiteral(" en la tabla '%1'").arg(tabla);

    if (primario == SQLITE_CONSTRAINT) {
        if (mensaje.startsWith(QLatin1String("E8152|"))) {
            const QStringList p = mensaje.split(u'|');
            return ConTerminacion(
                Crea(DataOverflow, nativo::Truncado, "22001",
                     QStringLiteral("Los datos de cadena o binarios se truncarían: la columna '%1' "
                                    "de la tabla '%2' admite %3 caracteres.")
                         .arg(p.value(2), p.value(1), p.value(3))));
        }
        if (mensaje.startsWith(QLatin1String("E515|"))) {
            const QStringList p = mensaje.split(u'|');
            return ConTerminacion(
                Crea(IntegrityViolation, nativo::NoPermiteNulos, "23000",
                     QStringLiteral("No se puede insertar el valor NULL en la columna '%1', tabla "
                                    "'%2'; la columna no admite valores NULL.")
                         .arg(p.value(2), p.value(1))));
        }
        switch (codigo) {
            case SQLITE_CONSTRAINT_PRIMARYKEY:
            case SQLITE_CONSTRAINT_UNIQUE: {
                QString t;
                QString cols;
                TablaYColumnas(Capturado(mensaje, R"(constraint failed:\s*(.*)$)"), &t, &cols);
                if (t.isEmpty()) t = tabla;
                const char* clase = codigo == SQLITE_CONSTRAINT_PRIMARYKEY ? "PRIMARY KEY" : "UNIQUE KEY";
                return ConTerminacion(
                    Crea(IntegrityViolation, nativo::ClaveDuplicada, "23000",
                         QStringLiteral("Infracción de la restricción %1: no se puede insertar una "
                                        "clave duplicada en el objeto '%2' (columnas %3).")
                             .arg(QLatin1String(clase), t, cols)));
            }
            case SQLITE_CONSTRAINT_FOREIGNKEY:
                return ConTerminacion(
                    Crea(IntegrityViolation, nativo::ConflictoRestriccion, "23000",
                         QStringLiteral("%1 entró en conflicto con una restricción FOREIGN KEY%2: "
                                        "la fila referida no existe o aún tiene filas que la "
                                        "refieren.")
                             .arg(Instruccion(verbo), enTabla)));
            case SQLITE_CONSTRAINT_CHECK:
                return ConTerminacion(
                    Crea(IntegrityViolation, nativo::ConflictoRestriccion, "23000",
                         QStringLiteral("%1 entró en conflicto con la restricción CHECK '%2'%3.")
                             .arg(Instruccion(verbo), Capturado(mensaje, R"(constraint failed:\s*(.*)$)"),
                                  enTabla)));
            case SQLITE_CONSTRAINT_NOTNULL: {
                QString t;
                QString cols;
                TablaYColumnas(Capturado(mensaje, R"(constraint failed:\s*(.*)$)"), &t, &cols);
                if (t.isEmpty()) t = tabla;
                return ConTerminacion(
                    Crea(IntegrityViolation, nativo::NoPermiteNulos, "23000",
                         QStringLiteral("No se puede insertar el valor NULL en la columna '%1', "
                                        "tabla '%2'; la columna no admite valores NULL.")
                             .arg(cols, t)));
            }
            default:
                return ConTerminacion(Crea(IntegrityViolation, nativo::ConflictoRestriccion, "23000",
                                           QStringLiteral("%1 entró en conflicto con una restricción%2 (%3).")
                                               .arg(Instruccion(verbo), enTabla, mensaje)));
        }
    }

    if (primario == SQLITE_BUSY || primario == SQLITE_LOCKED)
        return {Crea(Timeout, 0, "HYT00",
                     QStringLiteral(
                         "Se agotó el tiempo de espera: la base de datos está ocupada por otra conexión."))};

    if (primario == SQLITE_MISMATCH)
        return {Crea(static_cast<long>(0x80040E07), 245, "22018",
                     QStringLiteral("Error de conversión: el valor no corresponde al tipo de la columna%1.")
                         .arg(enTabla))};

    if (primario == SQLITE_READONLY)
        return {Crea(
            EFail, codigo, "42000",
            QStringLiteral("La base de datos es de solo lectura; no se puede modificar (%1).").arg(mensaje))};

    QString objeto;
    if (!(objeto = Capturado(mensaje, R"(^no such table:\s*(.+)$)")).isEmpty())
        return {Crea(NoSuchTable, nativo::ObjetoInvalido, "42S02",
                     QStringLiteral("El nombre de objeto '%1' no es válido.").arg(SinEsquema(objeto)))};
    if (!(objeto = Capturado(mensaje, R"(^no such view:\s*(.+)$)")).isEmpty())
        return {Crea(
            NoSuchTable, 3701, "42S02",
            QStringLiteral("No se puede quitar la vista '%1' porque no existe.").arg(SinEsquema(objeto)))};
    if (!(objeto = Capturado(mensaje, R"(^no such index:\s*(.+)$)")).isEmpty())
        return {Crea(
            NoSuchTable, 3701, "42S02",
            QStringLiteral("No se puede quitar el índice '%1' porque no existe.").arg(SinEsquema(objeto)))};
    if (!(objeto = Capturado(mensaje, R"(^no such column:\s*(.+)$)")).isEmpty())
        return {Crea(ErrorsInCommand, nativo::ColumnaInvalida, "42S22",
                     QStringLiteral("El nombre de columna '%1' no es válido.").arg(objeto.trimmed()))};
    if (!(objeto = Capturado(mensaje, R"(has no column named\s*(.+)$)")).isEmpty())
        return {Crea(ErrorsInCommand, nativo::ColumnaInvalida, "42S22",
                     QStringLiteral("El nombre de columna '%1' no es válido.").arg(objeto.trimmed()))};
    if (!(objeto = Capturado(mensaje, R"(^ambiguous column name:\s*(.+)$)")).isEmpty())
        return {Crea(ErrorsInCommand, 209, "42000",
                     QStringLiteral("El nombre de columna '%1' es ambiguo.").arg(objeto.trimmed()))};
    if (!(objeto = Capturado(mensaje, R"(^no such function:\s*(.+)$)")).isEmpty())
        return {Crea(ErrorsInCommand, 195, "42000",
                     QStringLiteral("'%1' no es un nombre de función reconocido.").arg(objeto.trimmed()))};
    if (!(objeto = Capturado(mensaje, R"(^(?:table|view|index|trigger)\s+(.+?)\s+already exists$)"))
             .isEmpty())
        return {Crea(ErrorsInCommand, 2714, "42S01",
                     QStringLiteral("Ya hay un objeto con el nombre '%1' en la base de datos.")
                         .arg(SinEsquema(objeto)))};
    if (!(objeto = Capturado(mensaje, R"(^duplicate column name:\s*(.+)$)")).isEmpty())
        return {Crea(
            ErrorsInCommand, 2705, "42S21",
            QStringLiteral("El nombre de columna '%1' se especificó más de una vez.").arg(objeto.trimmed()))};
    if (mensaje.contains(QLatin1String("values were supplied")) ||
        mensaje.contains(QRegularExpression(QStringLiteral(R"(\d+ values for \d+ columns)"))))
        return {Crea(ErrorsInCommand, 213, "21S01",
                     QStringLiteral("El número de valores no coincide con el de columnas%1.").arg(enTabla))};
    if (!(objeto = Capturado(mensaje, R"re(^near\s+"(.*)":\s*syntax error$)re")).isEmpty())
        return {Crea(ErrorsInCommand, nativo::SintaxisIncorrecta, "42000",
                     QStringLiteral("Sintaxis incorrecta cerca de '%1'.").arg(objeto))};
    if (mensaje.contains(QLatin1String("incomplete input")))
        return {Crea(ErrorsInCommand, nativo::SintaxisIncorrecta, "42000",
                     QStringLiteral("Sintaxis incorrecta cerca del final de la instrucción."))};
    if (mensaje.contains(QLatin1String("syntax error")) ||
        mensaje.startsWith(QLatin1String("unrecognized token")))
        return {Crea(ErrorsInCommand, nativo::SintaxisIncorrecta, "42000",
                     QStringLiteral("Sintaxis incorrecta (%1).").arg(mensaje))};
    if (primario == SQLITE_ERROR)
        return {Crea(ErrorsInCommand, codigo, "42000",
                     QStringLiteral("La instrucción no se pudo ejecutar: %1.").arg(mensaje))};
    return {Crea(EFail, codigo, "HY000",
                 QStringLiteral("Error del motor de base de datos (%1): %2.").arg(codigo).arg(mensaje))};
}

Error ErrorDeSintaxis(const QString& descripcion) {
    return Crea(ErrorsInCommand, nativo::SintaxisIncorrecta, "42000", descripcion);
}

Error ErrorSinTransaccion(bool commit) {
    return Crea(
        EFail, nativo::SinTransaccion, "25000",
        commit
            ? QStringLiteral("La solicitud COMMIT TRANSACTION no tiene la correspondiente BEGIN TRANSACTION.")
            : QStringLiteral(
                  "La solicitud ROLLBACK TRANSACTION no tiene la correspondiente BEGIN TRANSACTION."));
}

Error ErrorBaseInexistente(const QString& base, const QString& detalle, bool archivoLocal) {
    // The local-file form reports the file states of its engine: 3024, the file was not found.
    return Crea(
        EFail, nativo::BaseInexistente, archivoLocal ? "3024" : "42000",
        QStringLiteral("No se puede abrir la base de datos \"%1\" solicitada por el inicio de sesión: %2")
            .arg(base, detalle));
}

Error ErrorConversion(bool fecha, const QString& valor) {
    const QString v = valor.size() > 40 ? valor.left(37) + QStringLiteral("...") : valor;
    if (fecha)
        return Crea(
            static_cast<long>(0x80040E07), 241, "22007",
            QStringLiteral("Error de conversión al convertir la cadena de caracteres '%1' en fecha y hora.")
                .arg(v));
    return Crea(
        static_cast<long>(0x80040E07), 245, "22018",
        QStringLiteral("Error de conversión al convertir el valor '%1' al tipo de datos bit.").arg(v));
}

Error ErrorFaltanParametros(int marcas, int dados) {
    return Crea(static_cast<long>(0x80040E10), 0, "07002",
                QStringLiteral(
                    "No se ha dado valor para uno o más parámetros: la instrucción tiene %1 y se dieron %2.")
                    .arg(marcas)
                    .arg(dados));
}

}  // namespace ado::embebido
