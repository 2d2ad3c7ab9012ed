// A reception of 20 delivery notes of 100 lines each: each note's grid posted into SQL text by
// ActualizaStock, and the whole text run through the embedded engine in one transaction, as the
// save runs it; against the same 2,000 stock rows (46 columns) inserted through SQLite directly
// with one prepared statement in one transaction. Both on the shared schema, in WAL mode.
// The goal: at most 3 times the direct figure, and one statement of text per row written.
#include "db/Instancias.h"
#include "outside/ado/Engine.h"
#include "outside/controls/FlexGrid.h"
#include "outside/operator/Operador.h"
#include "outside/operator/OperadorGuionado.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "session/ModGlobal.h"
#include "vouchers/ClsCmnCptes.h"

#include "BaseBench.h"
#include "Informe.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Each iteration writes kNotas × kLineas = 20 × 100 = 2,000 stock rows. The items-processed counts
// and the statements-per-line divisor both use this product, so changing either constant rescales
// both benchmarks alike.
constexpr int kNotas = 20;
constexpr int kLineas = 100;

QString Articulo(int linea) {
    return QStringLiteral("ART%1").arg(linea, 5, 10, QLatin1Char('0'));
}

// One folder and a fresh main database per benchmark, with the articles of the notes.
struct Base {
    QTemporaryDir dir;
    QString archivo;
    Base() {
        // The file lives inside the temporary folder, so it goes away with the folder when the
        // Base is destroyed.
        archivo = dir.filePath(QStringLiteral("BENCH.db"));
        QString datos = QStringLiteral(
            "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema) VALUES ('  IR', 1, 'STOCK')\n");
        for (int l = 1; l <= kLineas; ++l)
            datos += QStringLiteral(
                         "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, CuentaProveedor, "
                         "Costo) VALUES ('%1', 'ARTICULO DE PRUEBA %2', '  UN', 'PROV%2', %3)\n")
                         .arg(Articulo(l).rightJustified(25))
                         .arg(l)
                         .arg(10 + l * 0.25);
        // Both benchmarks build their file through this same constructor, so the embedded and the
        // direct runs write into files prepared the same way.
        CreaBaseBench(archivo, {QStringLiteral("principal")}, datos);
    }
};

// The hidden grid of one note, as the reception save fills it.
void LlenaNota(controles::FlexGrid& g, int nota) {
    // Row 0 is the header and rows 1 to 100 hold the lines. One grid serves every note, so each
    // call overwrites the same cells.
    g.SetCols(101);
    g.SetRows(kLineas + 2);
    for (int l = 1; l <= kLineas; ++l) {
        g.SetTextMatrix(l, 0, Articulo(l));
        g.SetTextMatrix(l, 1, QStringLiteral("ARTICULO DE PRUEBA %1").arg(l));
        g.SetTextMatrix(l, 5, QStringLiteral("UN"));
        g.SetTextMatrix(l, 7, QString::number(l % 7 + nota));
        g.SetTextMatrix(l, 14, QStringLiteral("100.5"));
        g.SetTextMatrix(l, 41, QStringLiteral("UN"));
    }
}

// The reception of kNotas notes; returns the save's text.
QString PostaRecepcion(int numero) {
    // The same texto is handed to the call for every note and returned whole after the last one.
    ClsCmnCptes cls;
    QString texto;
    controles::FlexGrid g(QStringLiteral("MsFlexGridStock"));
    for (int nota = 1; nota <= kNotas; ++nota) {
        LlenaNota(g, nota);
        // These locals are made fresh for each note, so every call starts from the same values.
        QString deposito = QStringLiteral("   1");
        QString destino;
        QString motivo = QStringLiteral("   5");
        QString tcOrigen = QStringLiteral("RM");
        // Note 3 gives "000200000003R", the same layout the direct benchmark builds with
        // "0002%08dR".
        QString origen = QStringLiteral("0002%1R").arg(nota, 8, 10, QLatin1Char('0'));
        QString loteFijo;
        bool error = false;
        // Iteration 5 gives the key "000100000005R". Every iteration gets a new key, matching
        // clave in the direct benchmark.
        cls.ActualizaStock(g, QStringLiteral("IR"),
                           QStringLiteral("0001%1R").arg(numero, 8, 10, QLatin1Char('0')),
                           QString::number(nota), QStringLiteral("10/12/26"), deposito, destino, motivo,
                           tcOrigen, origen, false, QStringLiteral("PorDefault"), true, texto, error,
                           QStringLiteral("Null"), loteFijo, QString(), QString(), 0, false, QString(), 0,
                           QStringLiteral("   1"), ado::Currency::FromEntero(1));
        // An error on any note returns empty text. Callers read an empty return as failure.
        if (error) return QString();
    }
    return texto;
}

struct Sesion {
    // Declared first, so the database file exists before the constructor body points the platform
    // at its folder.
    Base base;
    operador::OperadorGuionado operador;
    Sesion() {
        // The embedded folder is set to the temporary folder, and gDBName "BENCH" matches the
        // "BENCH.db" that Base made there. The operator is installed before the open, so failure
        // messages reach stderr.
        plataforma::Restablece();
        plataforma::FijaCarpetaPrograma(base.dir.path());
        plataforma::FijaAjuste(QStringLiteral("Embebida/Carpeta"), base.dir.path());
        operador.AlFallar(
            [](const QString& m) { std::fprintf(stderr, "%s\n", m.toLocal8Bit().constData()); });
        operador::Instala(&operador);
        gDB->gServidor = ado::kServidorEmbebido;
        gDB->gDBName = QStringLiteral("BENCH");
        gDB->gUsuario = QStringLiteral("sa");
        gDB->OpenServerADODB(false, ado::adUseClient, QString(), true, false);
        gUNegocio = QStringLiteral("   1");
        gCaja = QStringLiteral("1");
    }
    ~Sesion() {
        // Teardown runs in the reverse order of setup, so the next benchmark's Sesion starts from
        // a reset platform.
        ReiniciaSesionParaPruebas();
        operador::Instala(nullptr);
        plataforma::Restablece();
    }
};

// Written by each iteration of the embedded benchmark and read by main after all runs, so it holds
// the last iteration's figure, or 0 if that benchmark did not run.
double gSentenciasPorLinea = 0;

void BM_PosteoYMotorEmbebido(benchmark::State& state) {
    Sesion sesion;
    int numero = 0;
    for (auto _ : state) {
        const QString texto = PostaRecepcion(++numero);
        if (texto.isEmpty()) {
            state.SkipWithError("la recepción no se pudo postar");
            break;
        }
        try {
            // BEGIN is prefixed to the whole text, so all 20 notes' statements run in one Execute
            // call and one transaction. A thrown error stops the benchmark with its message.
            gDB->gCnn->Execute("BEGIN TRANSACTION " + texto);
            gDB->gCnn->Execute(QStringLiteral("COMMIT TRANSACTION"));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        long sentencias = 0;
        // Statements are counted by splitting on carriage returns and skipping blank pieces. BEGIN
        // and COMMIT are not in texto, so 2,000 statements give 2,000 / 2,000 = 1.000, the goal.
        for (const QString& s : texto.split(u'\r'))
            if (!s.trimmed().isEmpty()) ++sentencias;
        gSentenciasPorLinea = static_cast<double>(sentencias) / (kNotas * kLineas);
    }
    state.SetItemsProcessed(state.iterations() * kNotas * kLineas);
}

// The same 2,000 rows, values already in their stored forms, through one prepared statement.
void BM_SqliteDirecto(benchmark::State& state) {
    // This benchmark opens no engine session: the file is written only through StockDirecto.
    Base base;
    StockDirecto directo(base.archivo);
    if (!directo.Error().empty()) {
        state.SkipWithError(directo.Error().c_str());
        return;
    }
    // The strings are built once, before the timed loop, so iterations measure only the
    // transaction and the Fila calls.
    std::vector<std::string> articulos, descripciones, cuentas;
    for (int l = 1; l <= kLineas; ++l) {
        articulos.push_back(Articulo(l).rightJustified(25).toStdString());
        descripciones.push_back("ARTICULO DE PRUEBA " + std::to_string(l));
        cuentas.push_back("PROV" + std::to_string(l));
    }
    int numero = 0;
    for (auto _ : state) {
        ++numero;
        char clave[16];
        // The 16-byte buffer fits 4 + 8 + 1 characters plus the terminator.
        std::snprintf(clave, sizeof clave, "0001%08dR", numero);
        sqlite3_exec(directo.Db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int nota = 1; nota <= kNotas; ++nota) {
            char origen[16];
            std::snprintf(origen, sizeof origen, "0002%08dR", nota);
            for (int l = 1; l <= kLineas; ++l) {
                // k is the 0-based index into the vectors for line l.
                const size_t k = static_cast<size_t>(l - 1);
                if (!directo.Fila(clave, nota, origen, l, articulos[k], descripciones[k], cuentas[k],
                                  l % 7 + nota, 10 + l * 0.25)) {
                    state.SkipWithError(directo.Error().c_str());
                    break;
                }
            }
        }
        sqlite3_exec(directo.Db(), "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kNotas * kLineas);
}

void BM_SoloPosteo(benchmark::State& state) {
    Sesion sesion;
    int numero = 0;
    // Builds the text without running it. main divides this by the direct figure to separate text
    // building from execution.
    for (auto _ : state) benchmark::DoNotOptimize(PostaRecepcion(++numero));
}
// Registration order is run order. UseRealTime reports wall time, so file I/O waits count.
BENCHMARK(BM_SoloPosteo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteDirecto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PosteoYMotorEmbebido)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    Informe informe;
    if (!CorreBenchmarks(argc, argv, informe)) return 1;
    // The ratio is embedded over direct: 90 ms against 30 ms gives 3.00, the limit of the goal.
    const double proporcion = informe.Proporcion("BM_PosteoYMotorEmbebido", "BM_SqliteDirecto");
    if (proporcion > 0)
        std::printf(
            "\nPosteo y motor embebido / SQLite directo (%d remitos de %d líneas): %.2f (objetivo: 3 o "
            "menos)\nSolo el posteo / SQLite directo: %.2f\nSentencias del lote por línea: %.3f\n",
            kNotas, kLineas, proporcion, informe.Proporcion("BM_SoloPosteo", "BM_SqliteDirecto"),
            gSentenciasPorLinea);
    // Returns 0 whatever the ratio: the goal is reported, not enforced.
    return 0;
}
