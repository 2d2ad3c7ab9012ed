// A reception of 20 delivery notes of 100 lines each: each note's grid posted into SQL text by
// ActualizaStock, and the whole text run through the embedded engine in one transaction, as the
// save runs it; against the same 2,000 stock rows (46 columns) inserted through SQLite directly
// with one prepared statement in one transaction. Both on the shared schema, in WAL mode.
// The goal: at most 3 times the direct figure, and one statement of text per row written.
#include "db/Instancias.h"
#include "outside/ado/Engine.h"
#include "outside/ado/embedded/Funciones.h"
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/ado/embedded/MotorEmbebido.h"
#include "outside/controls/FlexGrid.h"
#include "outside/operator/Operador.h"
#include "outside/operator/OperadorGuionado.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "session/ModGlobal.h"
#include "vouchers/ClsCmnCptes.h"

#include "Informe.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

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
        archivo = dir.filePath(QStringLiteral("BENCH.db"));
        QStringList textos;
        QDir d(QStringLiteral(DEPOSITO_SCHEMA_DIR "/principal"));
        for (const QString& f : d.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            QFile file(d.filePath(f));
            if (file.open(QIODevice::ReadOnly)) textos << QString::fromUtf8(file.readAll());
        }
        QString datos = QStringLiteral(
            "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema) VALUES ('  IR', 1, 'STOCK')\n");
        for (int l = 1; l <= kLineas; ++l)
            datos += QStringLiteral(
                         "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, CuentaProveedor, "
                         "Costo) VALUES ('%1', 'ARTICULO DE PRUEBA %2', '  UN', 'PROV%2', %3)\n")
                         .arg(Articulo(l).rightJustified(25))
                         .arg(l)
                         .arg(10 + l * 0.25);
        textos << datos;
        QString error;
        if (!ado::embebido::CreaBaseDeDatos(archivo, textos, &error)) {
            std::fprintf(stderr, "no se pudo crear la base: %s\n", error.toLocal8Bit().constData());
            std::abort();
        }
    }
};

// The hidden grid of one note, as the reception save fills it.
void LlenaNota(controles::FlexGrid& g, int nota) {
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
    ClsCmnCptes cls;
    QString texto;
    controles::FlexGrid g(QStringLiteral("MsFlexGridStock"));
    for (int nota = 1; nota <= kNotas; ++nota) {
        LlenaNota(g, nota);
        QString deposito = QStringLiteral("   1");
        QString destino;
        QString motivo = QStringLiteral("   5");
        QString tcOrigen = QStringLiteral("RM");
        QString origen = QStringLiteral("0002%1R").arg(nota, 8, 10, QLatin1Char('0'));
        QString loteFijo;
        bool error = false;
        cls.ActualizaStock(g, QStringLiteral("IR"),
                           QStringLiteral("0001%1R").arg(numero, 8, 10, QLatin1Char('0')),
                           QString::number(nota), QStringLiteral("10/12/26"), deposito, destino, motivo,
                           tcOrigen, origen, false, QStringLiteral("PorDefault"), true, texto, error,
                           QStringLiteral("Null"), loteFijo, QString(), QString(), 0, false, QString(), 0,
                           QStringLiteral("   1"), ado::Currency::FromEntero(1));
        if (error) return QString();
    }
    return texto;
}

struct Sesion {
    Base base;
    operador::OperadorGuionado operador;
    Sesion() {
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
        ReiniciaSesionParaPruebas();
        operador::Instala(nullptr);
        plataforma::Restablece();
    }
};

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
            gDB->gCnn->Execute("BEGIN TRANSACTION " + texto);
            gDB->gCnn->Execute(QStringLiteral("COMMIT TRANSACTION"));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        long sentencias = 0;
        for (const QString& s : texto.split(u'\r'))
            if (!s.trimmed().isEmpty()) ++sentencias;
        gSentenciasPorLinea = static_cast<double>(sentencias) / (kNotas * kLineas);
    }
    state.SetItemsProcessed(state.iterations() * kNotas * kLineas);
}

// The same 2,000 rows, values already in their stored forms, through one prepared statement.
void BM_SqliteDirecto(benchmark::State& state) {
    Base base;
    sqlite3* db = nullptr;
    sqlite3_open_v2(base.archivo.toLocal8Bit().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    long transacciones = 0;
    ado::embebido::RegistraIntercalacion(db);
    ado::embebido::RegistraFunciones(db, &transacciones);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON", nullptr,
                 nullptr, nullptr);
    const char* columnas[] = {"TC",
                              "IdComprobante",
                              "IdComplemento",
                              "Secuencia",
                              "Fecha",
                              "IdCaja",
                              "IdDeposito",
                              "IdPosicion",
                              "IdArticulo",
                              "Descripcion",
                              "NroLote",
                              "ControladoPor",
                              "NroSerie",
                              "IdUnidad",
                              "Cantidad",
                              "CantidadUD",
                              "IdUnidadBase",
                              "CuentaProveedor",
                              "IdMotivoStock",
                              "PrecioVenta",
                              "Importe_S_Iva",
                              "Costo",
                              "Impuestos",
                              "DtoItem",
                              "Tc_Origen",
                              "IdComprobante_Origen",
                              "Id_Origen",
                              "IVARI",
                              "IVARNI",
                              "EQUIV_UDBASE",
                              "IDINSERT",
                              "IDCOMPULSA",
                              "Oferta",
                              "IdVendedor",
                              "Importe_Ud",
                              "Ud_Pr",
                              "UNEGOCIO",
                              "ARTMONEDA",
                              "ARTCOTIZACION",
                              "EnComodato",
                              "CANT_BL",
                              "CANT_KG",
                              "CANT_M3"};
    const int n = static_cast<int>(sizeof columnas / sizeof *columnas);
    std::string sql = "INSERT INTO V_MV_STOCK (";
    std::string marcas;
    for (int i = 0; i < n; ++i) {
        sql += std::string(i ? "," : "") + columnas[i];
        marcas += i ? ",?" : "?";
    }
    sql += ") VALUES (" + marcas + ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        return;
    }
    std::vector<std::string> articulos, descripciones, cuentas;
    for (int l = 1; l <= kLineas; ++l) {
        articulos.push_back(Articulo(l).rightJustified(25).toStdString());
        descripciones.push_back("ARTICULO DE PRUEBA " + std::to_string(l));
        cuentas.push_back("PROV" + std::to_string(l));
    }
    const auto texto = [&](int i, const std::string& t) {
        sqlite3_bind_text(st, i, t.c_str(), static_cast<int>(t.size()), SQLITE_STATIC);
    };
    int numero = 0;
    for (auto _ : state) {
        ++numero;
        char clave[16];
        std::snprintf(clave, sizeof clave, "0001%08dR", numero);
        const std::string id = clave;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int nota = 1; nota <= kNotas; ++nota) {
            char origen[16];
            std::snprintf(origen, sizeof origen, "0002%08dR", nota);
            const std::string cpteOrigen = origen;
            for (int l = 1; l <= kLineas; ++l) {
                const size_t k = static_cast<size_t>(l - 1);
                const double cantidad = l % 7 + nota;
                int i = 0;
                texto(++i, "  IR");
                texto(++i, id);
                sqlite3_bind_int(st, ++i, nota);
                sqlite3_bind_int(st, ++i, l);
                texto(++i, "2026-12-10 00:00:00");
                texto(++i, "   1");
                texto(++i, "   1");
                texto(++i, "");
                texto(++i, articulos[k]);
                texto(++i, descripciones[k]);
                sqlite3_bind_null(st, ++i);
                texto(++i, "");
                sqlite3_bind_null(st, ++i);
                texto(++i, "  UN");
                sqlite3_bind_double(st, ++i, cantidad);
                sqlite3_bind_double(st, ++i, cantidad);
                texto(++i, "  UN");
                texto(++i, cuentas[k]);
                texto(++i, "   5");
                sqlite3_bind_double(st, ++i, 100.5);
                sqlite3_bind_double(st, ++i, 0);
                sqlite3_bind_double(st, ++i, 10 + l * 0.25);
                for (int z = 0; z < 2; ++z) sqlite3_bind_double(st, ++i, 0);
                texto(++i, "  RM");
                texto(++i, cpteOrigen);
                for (int z = 0; z < 3; ++z) sqlite3_bind_double(st, ++i, 0);
                sqlite3_bind_double(st, ++i, 1);
                for (int z = 0; z < 3; ++z) sqlite3_bind_double(st, ++i, 0);
                texto(++i, "");
                sqlite3_bind_double(st, ++i, 0);
                texto(++i, "    ");
                texto(++i, "   1");
                texto(++i, "   1");
                sqlite3_bind_double(st, ++i, 1);
                for (int z = 0; z < 4; ++z) sqlite3_bind_double(st, ++i, 0);
                if (sqlite3_step(st) != SQLITE_DONE) {
                    state.SkipWithError(sqlite3_errmsg(db));
                    break;
                }
                sqlite3_reset(st);
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kNotas * kLineas);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void BM_SoloPosteo(benchmark::State& state) {
    Sesion sesion;
    int numero = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PostaRecepcion(++numero));
}
BENCHMARK(BM_SoloPosteo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteDirecto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PosteoYMotorEmbebido)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    Informe informe;
    if (!CorreBenchmarks(argc, argv, informe)) return 1;
    const double proporcion = informe.Proporcion("BM_PosteoYMotorEmbebido", "BM_SqliteDirecto");
    if (proporcion > 0)
        std::printf(
            "\nPosteo y motor embebido / SQLite directo (%d remitos de %d líneas): %.2f (objetivo: 3 o "
            "menos)\nSolo el posteo / SQLite directo: %.2f\nSentencias del lote por línea: %.3f\n",
            kNotas, kLineas, proporcion, informe.Proporcion("BM_SoloPosteo", "BM_SqliteDirecto"),
            gSentenciasPorLinea);
    return 0;
}
