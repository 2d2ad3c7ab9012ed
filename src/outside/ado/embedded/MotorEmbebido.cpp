#include "outside/ado/embedded/MotorEmbebido.h"

#include "outside/ado/Lexico.h"
#include "outside/ado/embedded/MotorSqlite.h"

#include <QFile>
#include <QFileInfo>

namespace ado::embebido {

namespace {

bool EsBlanco(QChar c) {
    return c == u' ' || c == u'\t';
}

// A DDL text cut at its "GO" lines, as the server's tools send it: one batch each. GO counts alone on
// its line (a ";" may follow it), never inside a literal or a comment.
QStringList Lotes(QString texto) {
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    const Lexico lex(texto);
    const Cursor c(lex);
    QStringList lotes;
    qsizetype desde = 0;
    for (int i = c.Desde(); i < c.Hasta(); ++i) {
        if (!c.PalTexto(i, "GO")) continue;
        qsizetype linea = c.PosInicio(i);
        while (linea > 0 && EsBlanco(texto[linea - 1])) --linea;
        if (linea > 0 && texto[linea - 1] != u'\n') continue;
        qsizetype fin = c.PosFin(i);
        while (fin < texto.size() && EsBlanco(texto[fin])) ++fin;
        if (fin < texto.size() && texto[fin] == u';') ++fin;
        while (fin < texto.size() && EsBlanco(texto[fin])) ++fin;
        if (fin < texto.size() && texto[fin] != u'\n') continue;
        lotes << texto.mid(desde, linea - desde);
        desde = fin;
    }
    lotes << texto.mid(desde);
    QStringList r;
    for (const QString& l : lotes)
        if (!l.trimmed().isEmpty()) r << l;
    return r;
}

void QuitaArchivo(const QString& archivo) {
    QFile::remove(archivo);
    QFile::remove(archivo + QStringLiteral("-wal"));
    QFile::remove(archivo + QStringLiteral("-shm"));
}

QString Primeras(const QString& lote) {
    QString s = lote.simplified();
    return s.size() > 120 ? s.left(117) + QStringLiteral("...") : s;
}

}  // namespace

std::unique_ptr<Engine> CreaMotorEmbebido(const QString& carpeta, const QString& base) {
    return std::make_unique<MotorSqlite>(carpeta, base);
}

bool CreaBaseDeDatos(const QString& archivo, const QStringList& textosDdl, QString* error) {
    const QString destino = QFileInfo(archivo).absoluteFilePath();
    // Built aside and moved into place at the end, so that a failure leaves the old file as it was.
    const QString nuevo = destino + QStringLiteral(".nuevo");
    QuitaArchivo(nuevo);
    QString motivo;
    std::unique_ptr<MotorSqlite> motor = MotorSqlite::CreaArchivo(nuevo, &motivo);
    if (!motor) {
        if (error) *error = QStringLiteral("No se pudo crear el archivo \"%1\": %2").arg(nuevo, motivo);
        return false;
    }
    auto falla = [&](const QString& m) {
        if (error) *error = m;
        motor.reset();
        QuitaArchivo(nuevo);
        return false;
    };
    try {
        motor->BeginTrans();
        for (int t = 0; t < textosDdl.size(); ++t) {
            const QStringList lotes = Lotes(textosDdl[t]);
            for (int l = 0; l < lotes.size(); ++l) {
                EngineResult r = motor->Execute(lotes[l]);
                if (r.Failed())
                    return falla(QStringLiteral("Texto %1, lote %2: %3 [%4]")
                                     .arg(t + 1)
                                     .arg(l + 1)
                                     .arg(r.Errors.front().Description, Primeras(lotes[l])));
            }
        }
        motor->CommitTrans();
    } catch (const EngineFailure& f) {
        return falla(f.Errors.empty() ? QStringLiteral("Error desconocido.") : f.Errors.front().Description);
    }
    motor.reset();  // the last connection closes and folds its log into the file
    QuitaArchivo(destino);
    if (!QFile::rename(nuevo, destino)) {
        QuitaArchivo(nuevo);
        if (error) *error = QStringLiteral("No se pudo reemplazar el archivo \"%1\".").arg(destino);
        return false;
    }
    return true;
}

}  // namespace ado::embebido
