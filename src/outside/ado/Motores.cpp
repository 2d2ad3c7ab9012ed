// Which engine a connection text asks for, and the ODBC text each server engine is given.
#include "outside/ado/Engine.h"
#include "outside/ado/embedded/MotorEmbebido.h"
#include "outside/ado/odbc/MotorOdbc.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"

#include <QDir>
#include <QFileInfo>

namespace ado {

// Turns a connection text into case-insensitive key/value items and chooses the engine they ask
// for. A text with Driver or DSN goes to ODBC as it stands. Oracle and SQL Server providers get a
// new ODBC text built from the items and from settings, with each value passed through ValorOdbc
// so that separators and edge blanks survive. The Jet provider and the embedded server name open
// the embedded engine on a file or a folder. Any other provider, or a SQL Server text with no
// server, raises an EngineFailure.
ConnectionSpec::ConnectionSpec(const QString& text) : text_(text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype puntoYComa = text.indexOf(';', i);
        const qsizetype eq = text.indexOf('=', i);
        // An item without "=" says nothing.
        if (eq < 0 || (puntoYComa >= 0 && puntoYComa < eq)) {
            // A trailing item without "=" ends the parse; an earlier one is skipped up to its
            // semicolon.
            if (puntoYComa < 0) break;
            i = puntoYComa + 1;
            continue;
        }
        // Keys are trimmed and lower-cased, so " User ID =x" is stored as "user id" and Get, Has
        // and Set find it in any case.
        const QString key = text.mid(i, eq - i).trimmed().toLower();
        qsizetype j = eq + 1;
        while (j < n && text[j] == ' ') ++j;
        QString value;
        // Inside braces "}}" stands for one "}" and the first lone "}" closes the value, so
        // "{a}}b}" gives "a}b"; blanks inside are kept.
        if (j < n && text[j] == '{') {
            for (++j; j < n; ++j) {
                if (text[j] == '}') {
                    if (j + 1 < n && text[j + 1] == '}') {
                        value += '}';
                        ++j;
                        continue;
                    }
                    break;
                }
                value += text[j];
            }
            // Text between the closing brace and the next semicolon is dropped; an unclosed brace
            // takes the rest of the text.
            const qsizetype fin = text.indexOf(';', j);
            i = fin < 0 ? n : fin + 1;
        } else {
            const qsizetype fin = puntoYComa < 0 ? n : puntoYComa;
            value = text.mid(j, fin - j).trimmed();
            i = fin + 1;
        }
        // The first occurrence of a key wins; repeats and items with an empty key are ignored.
        if (!key.isEmpty() && !items_.contains(key)) items_.insert(key, value);
    }
}

QString ConnectionSpec::Get(const QString& key) const {
    return items_.value(key.trimmed().toLower());
}

bool ConnectionSpec::Has(const QString& key) const {
    return items_.contains(key.trimmed().toLower());
}

void ConnectionSpec::Set(const QString& key, const QString& value) {
    // Unlike the parse, Set replaces a value already there.
    items_.insert(key.trimmed().toLower(), value);
}

// Braces a value that ODBC would otherwise split or trim, doubling each "}" inside: "a;b}" becomes
// "{a;b}}}", while a plain value such as "sa" is returned unchanged.
QString ValorOdbc(const QString& v) {
    // Blanks around a value are its own too (a password), and an unbraced value loses them.
    if (v.contains(';') || v.contains('{') || v.contains('}') || v.contains('=') || v != v.trimmed()) {
        QString e = v;
        e.replace("}", "}}");
        return "{" + e + "}";
    }
    return v;
}

namespace {

// The text itself is never repeated in the message: it holds the password.
EngineFailure SinMotor(const ConnectionSpec& datos) {
    return EngineFailure(Error{plataforma::errnum::EFail,
                               QString("La cadena de conexión no indica un proveedor conocido (Provider=%1).")
                                   .arg(datos.Get("Provider")),
                               0, "08001", "ADODB.Connection"});
}

QString CarpetaEmbebida() {
    return plataforma::Ajuste("Embebida/Carpeta", plataforma::CarpetaSistemaUsuario() + "/bases");
}

}  // namespace

std::unique_ptr<Engine> CreaMotor(const ConnectionSpec& datos, const QString& user, const QString& password) {
    // A user or password passed in wins over the text; otherwise "User Id" is read before "UId"
    // and "Password" before "Pwd".
    const QString proveedor = datos.Get("Provider");
    const QString usuario =
        !user.isEmpty() ? user : (datos.Has("User Id") ? datos.Get("User Id") : datos.Get("UId"));
    const QString clave =
        !password.isEmpty() ? password : (datos.Has("Password") ? datos.Get("Password") : datos.Get("Pwd"));

    // A complete ODBC text goes to the driver manager as it stands.
    if (datos.Has("Driver") || datos.Has("DSN")) {
        QString extra;
        // Only explicit arguments are added, as UID/PWD items after the whole text; credentials
        // already in the text are left as written.
        if (!user.isEmpty()) extra += ";UID=" + ValorOdbc(user);
        if (!password.isEmpty()) extra += ";PWD=" + ValorOdbc(password);
        return odbc::CreaMotorOdbc(datos.Text() + extra, odbc::Dialecto::SqlServer,
                                   plataforma::Ajuste("Odbc/AlConectar", "SET DATEFORMAT dmy"), "MSDASQL");
    }

    // Any provider containing one of these names, in any case, is taken as Oracle; Data Source
    // becomes the DBQ item.
    if (proveedor.contains("OraOLEDB", Qt::CaseInsensitive) ||
        proveedor.contains("MSDAORA", Qt::CaseInsensitive) ||
        proveedor.contains("ORACLE", Qt::CaseInsensitive)) {
        QString cadena = QString("DRIVER={%1};DBQ=%2;UID=%3;PWD=%4;")
                             .arg(plataforma::Ajuste("Odbc/DriverOracle", "Oracle"),
                                  ValorOdbc(datos.Get("Data Source")), ValorOdbc(usuario), ValorOdbc(clave));
        return odbc::CreaMotorOdbc(cadena, odbc::Dialecto::Oracle,
                                   plataforma::Ajuste("Odbc/AlConectarOracle", ""), proveedor);
    }

    // The local-file form opens a database file of the embedded engine.
    if (proveedor.contains("Jet.OLEDB", Qt::CaseInsensitive)) {
        // A relative path is the working folder's, read once here.
        const QString archivo = datos.Get("Data Source");
        // With no file named, the working folder is used and the blank name is passed on
        // unchanged.
        if (archivo.trimmed().isEmpty()) return embebido::CreaMotorEmbebido(QDir::currentPath(), archivo);
        const QFileInfo fi(archivo.trimmed());
        // A relative name is resolved against the working folder: "datos/a.mdb" run from "/home/u"
        // opens folder "/home/u/datos" and file "/home/u/datos/a.mdb".
        return embebido::CreaMotorEmbebido(fi.absolutePath(), fi.absoluteFilePath());
    }

    // Server is preferred over Data Source, and Database over Initial Catalog.
    const QString servidor = datos.Has("Server") ? datos.Get("Server") : datos.Get("Data Source");
    const QString base = datos.Has("Database") ? datos.Get("Database") : datos.Get("Initial Catalog");
    // The embedded server name opens the embedded engine whatever the provider, as long as it is
    // neither Oracle nor Jet.
    if (servidor.compare(kServidorEmbebido, Qt::CaseInsensitive) == 0)
        return embebido::CreaMotorEmbebido(CarpetaEmbebida(), base);

    // A text with no provider at all is taken as SQL Server.
    if (proveedor.isEmpty() || proveedor.contains("SQLOLEDB", Qt::CaseInsensitive) ||
        proveedor.contains("SQLNCLI", Qt::CaseInsensitive) ||
        proveedor.contains("MSOLEDBSQL", Qt::CaseInsensitive)) {
        if (servidor.isEmpty()) throw SinMotor(datos);
        // The settings tail, by default a TDS version and client charset, is appended verbatim
        // after PWD.
        QString cadena =
            QString("DRIVER={%1};SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;%6")
                .arg(plataforma::Ajuste("Odbc/DriverSqlServer", "FreeTDS"), ValorOdbc(servidor),
                     ValorOdbc(base), ValorOdbc(usuario), ValorOdbc(clave),
                     plataforma::Ajuste("Odbc/ExtraSqlServer", "TDS_Version=7.4;ClientCharset=UTF-8;"));
        return odbc::CreaMotorOdbc(cadena, odbc::Dialecto::SqlServer,
                                   plataforma::Ajuste("Odbc/AlConectar", "SET DATEFORMAT dmy"),
                                   proveedor.isEmpty() ? "SQLOLEDB" : proveedor);
    }
    throw SinMotor(datos);
}

}  // namespace ado
