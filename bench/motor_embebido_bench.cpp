// A save as the program sends it: a batch of 1,000 INSERT statements of SQL Server text (money,
// quoted "dd/mm/yy hh:mm" dates) run through the embedded engine, translation included, against
// the same rows inserted through SQLite directly with one prepared statement in one transaction.
// Both write to a database file in a temporary folder, in WAL mode, with the same schema.
// The goal: the engine costs at most 3 times the direct figure.
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/ado/embedded/MotorEmbebido.h"

#include "Informe.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// Rows per batch and per transaction. Throughput is reported as iterations * kFilas.
constexpr int kFilas = 1000;

// SQL Server text with GO separators, given as one script. The unique index on (Comprobante,
// Numero, Renglon) is why every iteration needs a new Numero.
const char* const kEsquema =
    "CREATE TABLE dbo.MV_MOVIMIENTOS (\n"
    "  Id int IDENTITY(1,1) NOT NULL,\n"
    "  Comprobante varchar(4) NOT NULL,\n"
    "  Numero int NOT NULL,\n"
    "  Renglon int NOT NULL,\n"
    "  IdArticulo varchar(25) NOT NULL,\n"
    "  Descripcion varchar(100) NULL,\n"
    "  IdDeposito varchar(4) NOT NULL,\n"
    "  Cantidad float NOT NULL,\n"
    "  Precio money NULL,\n"
    "  Fecha datetime NOT NULL,\n"
    "  Usuario varchar(50) NULL,\n"
    "  CONSTRAINT PK_MV_MOVIMIENTOS PRIMARY KEY CLUSTERED (Id)\n"
    ")\nGO\n"
    "CREATE UNIQUE INDEX IX_MV_MOVIMIENTOS ON dbo.MV_MOVIMIENTOS (Comprobante, Numero, Renglon)\nGO\n";

// One folder and one fresh database per benchmark.
struct Base {
    QTemporaryDir dir;
    QString archivo;
    // Aborts when creation fails, so no benchmark runs without its database. The folder is removed
    // when Base is destroyed.
    Base() {
        archivo = dir.filePath(QStringLiteral("BENCH.db"));
        QString error;
        if (!ado::embebido::CreaBaseDeDatos(archivo, {QString::fromLatin1(kEsquema)}, &error)) {
            std::fprintf(stderr, "no se pudo crear la base: %s\n", error.toLocal8Bit().constData());
            std::abort();
        }
    }
};

// Statements are separated by '\r'. The COMMIT is sent separately by the caller.
QString Lote(int numero) {
    QString lote = QStringLiteral("BEGIN TRANSACTION \r\r");
    // Room for about 260 characters per row, so appending seldom reallocates.
    lote.reserve(kFilas * 260);
    for (int r = 1; r <= kFilas; ++r) {
        // Worked example: for r = 1 the row gets article "ART00001" padded to 25 characters,
        // quantity 1.5, price "1000.25" and minute "01". For r = 60 the minute is "00".
        lote += QStringLiteral(
                    "\rINSERT INTO MV_MOVIMIENTOS (Comprobante, Numero, Renglon, IdArticulo, Descripcion, "
                    "IdDeposito, "
                    "Cantidad, Precio, Fecha, Usuario) VALUES ('  RT', %1, %2, '%3', 'ARTICULO DE PRUEBA "
                    "%4', '   1', "
                    "%5, %6, '10/12/26 15:%7', 'OPERADOR')")
                    .arg(numero)
                    .arg(r)
                    .arg(QStringLiteral("ART%1").arg(r, 5, 10, QLatin1Char('0')).rightJustified(25))
                    .arg(r)
                    .arg(r % 7 + 0.5)
                    .arg(1000 + r * 0.25, 0, 'f', 2)
                    .arg(r % 60, 2, 10, QLatin1Char('0'));
    }
    // The trailing '\r' ends the last INSERT.
    lote += u'\r';
    return lote;
}

void BM_MotorEmbebido(benchmark::State& state) {
    Base base;
    // The folder and the name "BENCH" point the engine at the BENCH.db that Base created.
    auto motor = ado::embebido::CreaMotorEmbebido(base.dir.path(), QStringLiteral("BENCH"));
    motor->Open();
    int numero = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The batch text is built outside the timing. The incremented number keeps every batch
        // clear of the unique index.
        const QString lote = Lote(++numero);
        state.ResumeTiming();
        ado::EngineResult r = motor->Execute(lote);
        ado::EngineResult c = motor->Execute(QStringLiteral("COMMIT TRANSACTION"));
        if (r.Failed() || c.Failed()) {
            // The first error of whichever call failed becomes the skip reason.
            state.SkipWithError((r.Failed() ? r : c).Errors.front().Description.toLocal8Bit().constData());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_SqliteDirecto(benchmark::State& state) {
    Base base;
    sqlite3* db = nullptr;
    // Opened without SQLITE_OPEN_CREATE, since Base has already created the file.
    sqlite3_open_v2(base.archivo.toLocal8Bit().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The schema's text columns carry the engine's collation, and its triggers call nothing else.
    ado::embebido::RegistraIntercalacion(db);
    // WAL, as the engine's file uses. With synchronous=FULL, each COMMIT syncs to disk.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO MV_MOVIMIENTOS (Comprobante, Numero, Renglon, IdArticulo, Descripcion, IdDeposito, "
        "Cantidad, Precio, Fecha, Usuario) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        -1, &st, nullptr);
    // The values as the direct caller would hold them: already in the stored forms.
    std::vector<std::string> articulos, descripciones, fechas;
    for (int r = 1; r <= kFilas; ++r) {
        articulos.push_back(
            QStringLiteral("ART%1").arg(r, 5, 10, QLatin1Char('0')).rightJustified(25).toStdString());
        descripciones.push_back("ARTICULO DE PRUEBA " + std::to_string(r));
        char f[32];
        // The same minutes as Lote (r % 60), already in the stored form.
        std::snprintf(f, sizeof f, "2026-12-10 15:%02d:00", r % 60);
        fechas.emplace_back(f);
    }
    int numero = 0;
    for (auto _ : state) {
        ++numero;
        // IMMEDIATE takes the write lock at the start of each transaction.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int r = 1; r <= kFilas; ++r) {
            const size_t k = static_cast<size_t>(r - 1);
            sqlite3_bind_text(st, 1, "  RT", 4, SQLITE_STATIC);
            sqlite3_bind_int(st, 2, numero);
            sqlite3_bind_int(st, 3, r);
            sqlite3_bind_text(st, 4, articulos[k].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 5, descripciones[k].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 6, "   1", 4, SQLITE_STATIC);
            // The same numbers Lote writes as text, bound here as doubles.
            sqlite3_bind_double(st, 7, r % 7 + 0.5);
            sqlite3_bind_double(st, 8, 1000 + r * 0.25);
            sqlite3_bind_text(st, 9, fechas[k].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 10, "OPERADOR", 8, SQLITE_STATIC);
            // A failed step passes SQLite's message to the benchmark as the skip reason.
            if (sqlite3_step(st) != SQLITE_DONE) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            // Reset lets the prepared statement be stepped again; every value is rebound on the
            // next row.
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Both use milliseconds and real time, so disk syncs count in each figure.
BENCHMARK(BM_SqliteDirecto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MotorEmbebido)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    Informe informe;
    if (!CorreBenchmarks(argc, argv, informe)) return 1;
    // The ratio is printed only when it is positive.
    const double proporcion = informe.Proporcion("BM_MotorEmbebido", "BM_SqliteDirecto");
    if (proporcion > 0)
        std::printf(
            "\nMotor embebido / SQLite directo (%d INSERT en una transacción): %.2f (objetivo: 3 o menos)\n",
            kFilas, proporcion);
    return 0;
}
