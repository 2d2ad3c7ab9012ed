// The reception window on the embedded engine, with 5,000 delivery notes pending (the first 400
// of them with 100 lines each), each figure at four sizes, so that a cost that grows faster than
// its work shows as a time per line (or per note) that rises with the size:
// - a reception of 5, 10, 20 and 40 notes saved through the window's own save (the walk over the
//   detail grid, the postings, the received marks, the pending checks and the numbering in one
//   batch, run in one transaction), against the same rows written through SQLite directly; goal:
//   at most 3 times the direct figure, and statements that grow with what is written, not with
//   lookups;
// - the pending list of 625, 1,250, 2,500 and 5,000 notes; goal: 5,000 notes under 0.5 seconds;
// - the detail of 25, 50, 100 and 400 notes (2,500 to 40,000 lines); goal: 40,000 lines under
//   1 second, at a time per line that stays flat.
#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/controls/ModeloLista.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "reception/ArmadoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ast.h"

#include "BaseBench.h"
#include "Escrituras.h"
#include "Informe.h"
#include "VentanaBench.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kNotas = 5000;          // pending
constexpr int kNotasConLineas = 400;  // the first ones
constexpr int kLineas = 100;
const QString kRecepcion = QStringLiteral("000100000004R");

// The notes are dated so that a from-date lists the newest 625, 1,250, 2,500 or all 5,000; the
// notes with lines are among the newest.
struct Tramo {
    int hasta;          // notes up to this one ...
    const char* fecha;  // ... are dated on this day, and listed ...
    const char* desde;  // ... from this one on
};
constexpr Tramo kTramos[] = {{625, "15/11/2026", "01/11/2026"},
                             {1250, "15/09/2026", "01/09/2026"},
                             {2500, "15/06/2026", "01/06/2026"},
                             {5000, "15/01/2026", "01/01/2026"}};
const Tramo& TramoDe(int n) {
    for (const Tramo& t : kTramos)
        if (n <= t.hasta) return t;
    return kTramos[std::size(kTramos) - 1];
}

QString Nota(int n) {
    return QStringLiteral("0001%1B").arg(5000 + n, 8, 10, QLatin1Char('0'));
}

// The demo databases with the benchmark's notes, and the window open on them.
struct Entorno {
    OperadorConforme operador{{QStringLiteral("¿Desea visualizar")}};
    VentanaBench<Frm_Mv_Ingresorio> base{Datos(), operador};
    QTemporaryDir& dir = base.dir;
    std::unique_ptr<Frm_Mv_Ingresorio>& f = base.f;

    static QString Datos() {
        QString datos;
        for (int n = 1; n <= kNotas; ++n) {
            datos +=
                QStringLiteral(
                    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, UNEGOCIO, "
                    "UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '%1', "
                    "'%2', '1001', 'SUCURSAL NORTE', 0, '   2', '   1', '  10', '   1', '   1')\n"
                    "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES "
                    "('  VJ', '000100009000X', '  RM', '%1')\n")
                    .arg(Nota(n), QLatin1String(TramoDe(n).fecha));
            for (int l = 1; n <= kNotasConLineas && l <= kLineas; ++l)
                datos += QStringLiteral(
                             "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, "
                             "Descripcion, "
                             "IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, IdUnidadBase, "
                             "Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  RM', '%1', %2, '%3', 'LINEA %2', "
                             "'  UN', "
                             "%4, 100.5, 83.06, 17.44, 60, '  UN', 0, 0, '1001')\n")
                             .arg(Nota(n))
                             .arg(l)
                             .arg(QString(l % 2 ? "100" : "110").rightJustified(25))
                             .arg(l % 7 + 1);
        }
        return datos;
    }

    // A new reception whose list will show the newest `listadas` notes.
    void Nueva(int listadas) {
        f->Inicializa();
        for (auto [i, caja] : f->TxtFields.Elementos())
            if (caja->DataField().compare(QLatin1String("FECHADESDE"), Qt::CaseInsensitive) == 0)
                caja->SetText(QLatin1String(TramoDe(listadas).desde));
    }
    void Lista(int listadas) {
        Nueva(listadas);
        f->cmdCargar_Click();
    }
    // The list loaded and the first `notas` of the benchmark's notes ticked (the list is left).
    void Marca(int notas) {
        Lista(notas);
        controles::ModeloLista& lista = f->Documento().LvwOC;
        for (int i = 0; i < lista.Filas(); ++i) {
            const QString numero = lista.At(i).Textos.at(2);
            lista.PoneMarca(i, numero.endsWith('B') && numero.mid(4, 8).toInt() - 5000 <= notas);
        }
    }
    static void Ejecuta(QString sql) { gDB->EjecutaConsultaSQL(sql); }
    // The database as before the save.
    static void Deshace() {
        Ejecuta("DELETE FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" + kRecepcion + "'");
        Ejecuta(
            "UPDATE V_MV_CPTEINSUMOS SET CONTROLADOPOR = NULL WHERE CONTROLADOPOR IS NOT NULL AND "
            "IDCOMPROBANTE LIKE '%B'");
        Ejecuta("DELETE FROM V_MV_CTROL_CPTE WHERE TC = '  IR'");
        Ejecuta("UPDATE V_TA_CPTE SET R_ULTIMO_NRO = 4 WHERE CODIGO = '  IR'");
    }
};

Entorno* gEntorno = nullptr;
std::map<int, long> gSentencias;  // by notes saved

// The statements of the save's batch, as the save builds them.
long CuentaSentencias(Frm_Mv_Ingresorio& f) {
    ClsCmnCptes comunes;
    const controles::MedidaDeFormulario medida(f);
    recepcion::ArmadoRecepcion armado(*f.MSFlexGrid1, *f.MsFlexGridStock, *f.MSFlexGridDif, comunes,
                                      {"0001", "00000004", "R", "10/12/2026", "1", "1"}, f);
    armado.Dispone = [&](controles::FlexGrid& g) {
        comunes.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, medida, "IR");
    };
    if (!armado.Arma()) return 0;
    QString numeracion;
    QString letra = QStringLiteral("R");
    GrabaNumeroComprobante("IR", "STOCK", "0001", "5", letra, true, numeracion, true, false);
    long n = static_cast<long>(armado.Remitos().size());  // the pending checks
    std::vector<QString> textos = armado.Sentencias();
    textos.push_back(numeracion);
    for (const QString& s : textos)
        for (const QString& parte : s.split(u'\r'))
            if (!parte.trimmed().isEmpty()) ++n;
    return n;
}

void BM_GrabacionRecepcion(benchmark::State& state) {
    Entorno& e = *gEntorno;
    const int notas = static_cast<int>(state.range(0));
    e.Marca(notas);
    e.f->SSTab1->setCurrentIndex(1);
    gSentencias[notas] = CuentaSentencias(*e.f);
    MedidorEscrituras escrituras;
    for (auto _ : state) {
        state.PauseTiming();
        Entorno::Deshace();
        VaciaLog(e.dir.filePath("PRUEBA.db").toStdString());
        state.ResumeTiming();
        escrituras.Empieza();
        e.f->Documento().ActualizarDatos();
        escrituras.Termina();
        if (e.f->Estado.HuboError) {
            state.SkipWithError("la recepción no se grabó");
            break;
        }
    }
    Entorno::Deshace();
    PorUnidad(state, "por_linea", notas * kLineas);
    AnotaEscrituras(state, "BM_GrabacionRecepcion/" + std::to_string(notas), escrituras);
}

// The same rows, marks and number, values already in their stored forms, through prepared
// statements in one transaction.
void BM_SqliteDirecto(benchmark::State& state) {
    const int notas = static_cast<int>(state.range(0));
    StockDirecto directo(gEntorno->dir.filePath("PRUEBA.db"));
    sqlite3_stmt* marca = nullptr;
    sqlite3_prepare_v2(
        directo.Db(),
        "UPDATE V_MV_CPTEINSUMOS SET CONTROLADOPOR = ?1 WHERE TC = '  RM' AND IDCOMPROBANTE = ?2", -1, &marca,
        nullptr);
    const std::string articulos[] = {QString("110").rightJustified(25).toStdString(),
                                     QString("100").rightJustified(25).toStdString()};
    MedidorEscrituras escrituras;
    const std::string archivo = gEntorno->dir.filePath("PRUEBA.db").toStdString();
    VaciaLog(archivo);
    for (auto _ : state) {
        escrituras.Empieza();
        sqlite3_exec(directo.Db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int n = 1; n <= notas; ++n) {
            const std::string nota = Nota(n).toStdString();
            for (int l = 1; l <= kLineas; ++l)
                if (!directo.Fila(kRecepcion.toStdString(), n, nota, l, articulos[l % 2], "LINEA", "",
                                  l % 7 + 1, 60)) {
                    state.SkipWithError(directo.Error().c_str());
                    break;
                }
            sqlite3_bind_text(marca, 1, "RECEPCIONADO|000100000004R", -1, SQLITE_STATIC);
            sqlite3_bind_text(marca, 2, nota.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(marca);
            sqlite3_reset(marca);
        }
        sqlite3_exec(
            directo.Db(),
            "UPDATE V_TA_CPTE SET R_ULTIMO_NRO = 5 WHERE CODIGO = '  IR'; INSERT INTO V_MV_CTROL_CPTE "
            "(TC, SUCURSAL, NUMERO, LETRA) VALUES ('  IR', '0001', '00000004', 'R')",
            nullptr, nullptr, nullptr);
        sqlite3_exec(directo.Db(), "COMMIT", nullptr, nullptr, nullptr);
        escrituras.Termina();
        state.PauseTiming();
        Entorno::Deshace();
        VaciaLog(archivo);
        state.ResumeTiming();
    }
    sqlite3_finalize(marca);
    PorUnidad(state, "por_linea", notas * kLineas);
    AnotaEscrituras(state, "BM_SqliteDirecto/" + std::to_string(notas), escrituras);
}

void BM_CargaPendientes(benchmark::State& state) {
    Entorno& e = *gEntorno;
    const int notas = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        e.Nueva(notas);
        state.ResumeTiming();
        e.f->cmdCargar_Click();
    }
    const long listadas = e.f->Documento().LvwOC.Filas();
    state.counters["remitos"] = static_cast<double>(listadas);
    PorUnidad(state, "por_remito", static_cast<double>(listadas));
}

void BM_CargaDetalle(benchmark::State& state) {
    Entorno& e = *gEntorno;
    const int notas = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        e.Marca(notas);
        state.ResumeTiming();
        e.f->SSTab1->setCurrentIndex(1);
    }
    const long filas = e.f->MSFlexGrid1->Rows() - 1;
    state.counters["filas"] = static_cast<double>(filas);
    PorUnidad(state, "por_linea", static_cast<double>(filas));
}

// The four sizes of each figure.
constexpr int kGrabadas[] = {5, 10, 20, 40};
constexpr int kListadas[] = {625, 1250, 2500, 5000};
constexpr int kDetalladas[] = {25, 50, 100, 400};

template <size_t N>
void Tamanos(benchmark::internal::Benchmark* b, const int (&tamanos)[N]) {
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int t : tamanos) b->Arg(t);
}

BENCHMARK(BM_SqliteDirecto)->Apply([](benchmark::internal::Benchmark* b) { Tamanos(b, kGrabadas); });
BENCHMARK(BM_GrabacionRecepcion)->Apply([](benchmark::internal::Benchmark* b) { Tamanos(b, kGrabadas); });
BENCHMARK(BM_CargaPendientes)->Iterations(3)->Apply([](benchmark::internal::Benchmark* b) {
    Tamanos(b, kListadas);
});
BENCHMARK(BM_CargaDetalle)->Iterations(3)->Apply([](benchmark::internal::Benchmark* b) {
    Tamanos(b, kDetalladas);
});

}  // namespace

int main(int argc, char** argv) {
    return CorreBenchDeVentana(argc, argv, gEntorno, [](const Informe& informe) {
        std::printf("\nGrabación de la recepción / SQLite directo (objetivo: 3 o menos):\n");
        for (const int notas : kGrabadas) {
            const std::string arg = "/" + std::to_string(notas);
            const double proporcion =
                informe.Proporcion("BM_GrabacionRecepcion" + arg, "BM_SqliteDirecto" + arg);
            if (proporcion <= 0) continue;
            const long sentencias = gSentencias[notas];
            std::printf("  %3d remitos de %d líneas: %.2f; sentencias del lote: %ld (%.3f por línea)\n",
                        notas, kLineas, proporcion, sentencias,
                        static_cast<double>(sentencias) / (notas * kLineas));
        }
        ImprimeEscriturasDeGrabacion("BM_GrabacionRecepcion", kGrabadas, "remitos");
        std::printf(
            "Objetivos: lista de %d remitos en menos de 0,5 s; detalle de %d líneas en menos de 1 s, con el "
            "tiempo por línea parejo.\n",
            kListadas[3], kDetalladas[3] * kLineas);
    });
}
