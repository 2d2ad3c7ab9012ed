// The transfer's save on the embedded engine: 5, 10 and 20 purchase orders of 100 lines (each line
// its own article, received into deposit 1) moved to deposit 3 on a new trip through the
// document's own save (the walk over the per-order grid, the postings of both movements, the
// orders' marks, the in-transaction checks, the trip, its link and both numbers in one batch, run
// in one transaction), against the same number of stock rows, marks and trip row written through
// SQLite directly. Goal: at most 2 times the direct figure, and statements that grow with what is
// written, not with lookups per line.
#include "db/Instancias.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"
#include "transfer/PosteoTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ast.h"

#include "BaseBench.h"
#include "Escrituras.h"
#include "Informe.h"
#include "VentanaBench.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

namespace {

// The most orders Datos seeds. Every size in kGrabadas must stay at or below it, because Carga
// checks only the orders it finds in the list.
constexpr int kOrdenes = 20;
// Lines per order and also the number of articles. Line l of every order uses Articulo(l), so all
// orders share the same kLineas articles. Per-line figures divide by ordenes * kLineas.
constexpr int kLineas = 100;

// Worked example: Orden(3) pads 7003 to eight digits, giving "000100007003X". Datos takes mid(4,
// 8) of it, "00007003", as the header's NUMERO.
QString Orden(int n) {
    return QStringLiteral("0001%1X").arg(7000 + n, 8, 10, QLatin1Char('0'));
}
// Worked example: Articulo(1) is "9001" right-justified to 25 characters, so it has 21 leading
// spaces. The same padded text goes into the article, the order line and the stock row, so they
// match.
QString Articulo(int l) {
    return QString::number(9000 + l).rightJustified(25);
}

struct Entorno {
    // Declared before base because base is built with a reference to it, and members are
    // initialized in declaration order.
    OperadorConforme operador{{QStringLiteral("¿Desea visualizar"), QStringLiteral("Las siguientes")}};
    VentanaBench<Frm_Mv_TransfDepxOC> base{Datos(), operador};
    QTemporaryDir& dir = base.dir;
    std::unique_ptr<Frm_Mv_TransfDepxOC>& f = base.f;
    // The transfer's full id (sucursal + number + letter). It is filled by Carga and read by
    // Deshace and by BM_SqliteDirecto.
    QString transferencia;
    // The trip's full id, built the same way from the _REP fields.
    QString viaje;

    // One statement per line: kLineas articles, then for each order its header and, for each line,
    // the order line plus a '  RC' receipt row of 10 units into deposit '   1' whose origin points
    // back at the order. For 20 orders of 100 lines that is 100 + 20 * (1 + 200) = 4,120
    // statements.
    static QString Datos() {
        QString datos;
        for (int l = 1; l <= kLineas; ++l)
            datos += QStringLiteral(
                         "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, "
                         "PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('%1', 'ARTICULO %2', "
                         "'  UN', 0, 0, 0, 0, 0, 0)\n")
                         .arg(Articulo(l))
                         .arg(l);
        for (int n = 1; n <= kOrdenes; ++n) {
            datos += QStringLiteral(
                         "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, "
                         "NOMBRE, Importe) VALUES ('  OC', '%1', '0001', '%2', 'X', '01/12/2026', '2001', "
                         "'LITORAL', 0)\n")
                         .arg(Orden(n), Orden(n).mid(4, 8));
            // Each order's receipt id differs from the order's id only in the final letter. For n
            // = 3 it is "000100007003R".
            for (int l = 1; l <= kLineas; ++l)
                datos +=
                    QStringLiteral(
                        "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, "
                        "Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, Costo, "
                        "IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '%1', %2, "
                        "'%3', 'ARTICULO %2', '  UN', 10, 100.5, 83.06, 17.44, 60, '  UN', 0, 0, '2001')\n"
                        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                        "IdDeposito, IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                        "CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '%4', 1, %2, "
                        "'06/12/2026', '   1', '%3', '  UN', 10, 10, '  UN', '2001', '  OC', '%1')\n")
                        .arg(Orden(n))
                        .arg(l)
                        .arg(Articulo(l), QStringLiteral("0001%1R").arg(7000 + n, 8, 10, QLatin1Char('0')));
        }
        return datos;
    }

    // The first `ordenes` orders loaded into the detail, from deposit 1 to deposit 3 on a new trip.
    void Carga(int ordenes) {
        transferencia::DocumentoTransferencia& d = f->Documento();
        // Resets the document, so a previous size's load does not carry over. The header fields
        // are set before cmdCargar_Click, and the order list LvwOC is searched only after it.
        d.Inicializa();
        d.C(QStringLiteral("IdDepositoOrigen")).Texto = QStringLiteral("1");
        d.C(QStringLiteral("IdDepositoDestino")).Texto = QStringLiteral("3");
        d.C(QStringLiteral("UnegocioDestino")).Texto = QStringLiteral("1");
        d.C(QStringLiteral("CHOFER")).Texto = QStringLiteral("1");
        d.C(QStringLiteral("VEHICULO")).Texto = QStringLiteral("AB123CD");
        d.cmdCargar_Click();
        for (int n = 1; n <= ordenes; ++n) {
            // Looks up the order id in column 2. A negative result means the order is absent, and
            // it is then skipped rather than checked.
            const int fila = d.LvwOC.Busca(2, Orden(n));
            // Setting the check state on column 0 is what selects the order for the transfer.
            if (fila >= 0) d.LvwOC.setData(d.LvwOC.index(fila, 0), Qt::Checked, Qt::CheckStateRole);
        }
        f->SSTab1->setCurrentIndex(1);
        // Read after the load so that the ids match the numbers the save will use. Deshace takes
        // mid(4, 8) of each id.
        transferencia = d.C(QStringLiteral("SUCURSAL")).Texto + d.C(QStringLiteral("NUMERO")).Texto +
                        d.C(QStringLiteral("LETRA")).Texto;
        viaje = d.C(QStringLiteral("SUCURSAL_REP")).Texto + d.C(QStringLiteral("NUMERO_REP")).Texto +
                d.C(QStringLiteral("LETRA_REP")).Texto;
    }
    // Runs through the global gDB. The result is ignored.
    static void Ejecuta(QString sql) { gDB->EjecutaConsultaSQL(sql); }
    // The database as before the save.
    void Deshace() const {
        // Removes both movements of the transfer ('  TR' and '  IR'), then the trip and the link
        // between them.
        Ejecuta("DELETE FROM V_MV_STOCK WHERE TC IN ('  TR', '  IR') AND IdComprobante = '" + transferencia +
                "'");
        Ejecuta("DELETE FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'");
        Ejecuta("DELETE FROM MV_APLICACION WHERE IDCOMPROBANTE = '" + transferencia + "'");
        // Clears the marks of every order line and every '  TR' control row, not only those of
        // this transfer.
        Ejecuta("UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = NULL WHERE CONTROLADOPOR IS NOT NULL");
        Ejecuta("DELETE FROM V_MV_CTROL_CPTE WHERE TC = '  TR'");
        // Worked example: for "000100000005X", mid(4, 8) is "00000005", so X_ULTIMO_NRO is set to
        // 5. The same is done for the trip's '  VJ' numbering.
        Ejecuta("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = " + QString::number(transferencia.mid(4, 8).toInt()) +
                " WHERE CODIGO = '  TR'");
        Ejecuta("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = " + QString::number(viaje.mid(4, 8).toInt()) +
                " WHERE CODIGO = '  VJ'");
    }
};

// Handed to CorreBenchDeVentana in main. Both benchmarks dereference it.
Entorno* gEntorno = nullptr;
// Statement counts per order count, printed by main. Its operator[] gives 0 for a size that never
// ran.
std::map<int, long> gSentencias;

// The statements of the save's batch, as the save builds them: the checks, the postings and
// marks, the trip and its link, both numbers.
long CuentaSentencias(transferencia::DocumentoTransferencia& d) {
    // comunes and medida are captured by reference in Dispone, so they must outlive armado.Arma().
    ClsCmnCptes comunes;
    const controles::MedidaDeFormulario medida(*gEntorno->f);
    // Origin "1" and destination "3", as in Carga. The remaining fields are left empty or false.
    const transferencia::CabeceraTransferencia cab{d.C("SUCURSAL").Texto,
                                                   d.C("NUMERO").Texto,
                                                   d.C("LETRA").Texto,
                                                   d.C("FECHA").Texto,
                                                   "1",
                                                   "3",
                                                   QString(),
                                                   false,
                                                   QString(),
                                                   QString()};
    const transferencia::UnidadesViaje unidades;
    transferencia::ArmadoTransferencia armado(d.MSFlexGrid1, d.MsFlexGridStock, d.MSFlexGridDif, comunes, cab,
                                              unidades, *gEntorno->f);
    // Each grid the builder hands over is prepared by InicializaGrids for "TR".
    armado.Dispone = [&](controles::FlexGrid& g) {
        comunes.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, medida, "TR");
    };
    // Always returns false and leaves both strings untouched, so no prompt reaches the screen.
    armado.PideDiferencias = [](const QString&, QString&, QString&) { return false; };
    // If the build fails, the count is 0, and main prints 0 statements for that size.
    if (!armado.Arma()) return 0;
    long n = armado.Comprobaciones().size() + 2;  // and the trip's row and link
    QString numeraciones[2];
    QString letra = QStringLiteral("X");
    // Both numbering statements are built too, since the save runs them in the same batch.
    GrabaNumeroComprobante("TR", "STOCK", "0001", "5", letra, true, numeraciones[0], true, false);
    GrabaNumeroComprobante("VJ", "VENTAS", "0001", "700", letra, true, numeraciones[1], false, false);
    std::vector<QString> textos = armado.Sentencias();
    for (const QString& t : numeraciones) textos.push_back(t);
    // Each text may hold several statements. Worked example: "A\r\nB\n" splits into "A", "", "B"
    // and "", of which 2 parts count.
    for (const QString& s : textos)
        for (const QString& parte : s.split(QRegularExpression(QStringLiteral("[\\r\\n]"))))
            if (!parte.trimmed().isEmpty()) ++n;
    return n;
}

// The load and the count are done once per size, outside the timing. Each iteration first restores
// the database (untimed), then times only ActualizarDatos between Empieza and Termina.
void BM_GrabacionTransferencia(benchmark::State& state) {
    Entorno& e = *gEntorno;
    const int ordenes = static_cast<int>(state.range(0));
    e.Carga(ordenes);
    // Counted before any save, from the document as Carga left it.
    gSentencias[ordenes] = CuentaSentencias(e.f->Documento());
    MedidorEscrituras escrituras;
    for (auto _ : state) {
        state.PauseTiming();
        // Restoring before every save means each save, the first included, finds the same rows and
        // numbers.
        e.Deshace();
        VaciaLog(e.dir.filePath("PRUEBA.db").toStdString());
        state.ResumeTiming();
        escrituras.Empieza();
        e.f->Documento().ActualizarDatos();
        escrituras.Termina();
        // A failed save would leave nothing to measure, so the size is skipped and the loop stops.
        if (e.f->Documento().Estado.HuboError) {
            state.SkipWithError("la transferencia no se grabó");
            break;
        }
    }
    // The statements of the last batch, as the engine counts what it ran.
    e.Deshace();
    // Worked example: 20 orders give 2,000 lines per run.
    PorUnidad(state, "por_linea", ordenes * kLineas);
    AnotaEscrituras(state, "BM_GrabacionTransferencia/" + std::to_string(ordenes), escrituras);
}

// The same number of stock rows (out and in for every line), marks and trip row, values already
// in their stored forms, through prepared statements in one transaction.
void BM_SqliteDirecto(benchmark::State& state) {
    const int ordenes = static_cast<int>(state.range(0));
    // Opens the same PRUEBA.db that the window uses.
    StockDirecto directo(gEntorno->dir.filePath("PRUEBA.db"));
    // Prepared once, then bound, stepped and reset for each order.
    sqlite3_stmt* marca = nullptr;
    sqlite3_prepare_v2(
        directo.Db(),
        "UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = ?1 WHERE TC = '  OC' AND IDCOMPROBANTE = ?2", -1, &marca,
        nullptr);
    const std::string id = gEntorno->transferencia.toStdString();
    MedidorEscrituras escrituras;
    const std::string archivo = gEntorno->dir.filePath("PRUEBA.db").toStdString();
    VaciaLog(archivo);
    for (auto _ : state) {
        escrituras.Empieza();
        sqlite3_exec(directo.Db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int n = 1; n <= ordenes; ++n) {
            const std::string orden = Orden(n).toStdString();
            for (int l = 1; l <= kLineas; ++l) {
                const std::string articulo = Articulo(l).toStdString();
                // Two rows per line: sequence 2l - 1 takes 10 units out and 2l puts 10 in. One
                // order of 100 lines gives 200 rows. Any failure's message becomes the skip
                // reason.
                if (!directo.Fila(id, n, orden, 2 * l - 1, articulo, "ARTICULO", "2001", -10, 600) ||
                    !directo.Fila(id, n, orden, 2 * l, articulo, "ARTICULO", "2001", 10, 600)) {
                    state.SkipWithError(directo.Error().c_str());
                    break;
                }
            }
            // The same mark text for every order of the transfer.
            const std::string texto = "RECEPCIONADO|" + id + " TRANSFERENCIA";
            sqlite3_bind_text(marca, 1, texto.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(marca, 2, orden.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(marca);
            sqlite3_reset(marca);
        }
        const std::string viaje = gEntorno->viaje.toStdString();
        // sqlite3_exec runs both statements in order, inside the open transaction.
        sqlite3_exec(directo.Db(),
                     ("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA) VALUES ('  VJ', '" + viaje +
                      "', '2026-12-10 00:00:00'); INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, "
                      "IDCOMPROBANTE_ORIGEN) VALUES ('  TR', '" +
                      id + "', '  VJ', '" + viaje + "')")
                         .c_str(),
                     nullptr, nullptr, nullptr);
        sqlite3_exec(directo.Db(), "COMMIT", nullptr, nullptr, nullptr);
        escrituras.Termina();
        // Untimed restore and log clearing, so the next iteration writes into the same state.
        state.PauseTiming();
        gEntorno->Deshace();
        VaciaLog(archivo);
        state.ResumeTiming();
    }
    sqlite3_finalize(marca);
    PorUnidad(state, "por_linea", ordenes * kLineas);
    AnotaEscrituras(state, "BM_SqliteDirecto/" + std::to_string(ordenes), escrituras);
}

// The sizes run and reported. Each must be at most kOrdenes.
constexpr int kGrabadas[] = {5, 10, 20};

// Each size's direct writes and save one after the other, so that both meet the same load.
const bool gRegistrados = [] {
    for (int t : kGrabadas) {
        // Real time in milliseconds, so that time spent waiting on the disk counts.
        benchmark::RegisterBenchmark("BM_SqliteDirecto", BM_SqliteDirecto)
            ->Arg(t)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_GrabacionTransferencia", BM_GrabacionTransferencia)
            ->Arg(t)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    // The callback runs after the benchmarks, with their collected results.
    return CorreBenchDeVentana(argc, argv, gEntorno, [](const Informe& informe) {
        std::printf("\nGrabación de la transferencia / SQLite directo (objetivo: 2 o menos):\n");
        for (const int ordenes : kGrabadas) {
            const std::string arg = "/" + std::to_string(ordenes);
            const double proporcion =
                informe.Proporcion("BM_GrabacionTransferencia" + arg, "BM_SqliteDirecto" + arg);
            // A size whose ratio is not positive is not printed.
            if (proporcion <= 0) continue;
            const long sentencias = gSentencias[ordenes];
            // Worked example: 5 orders whose batch counts 1,000 statements give 1000 / 500 = 2.000
            // per line.
            std::printf("  %3d órdenes de %d líneas: %.2f; sentencias del lote: %ld (%.3f por línea)\n",
                        ordenes, kLineas, proporcion, sentencias,
                        static_cast<double>(sentencias) / (ordenes * kLineas));
        }
        // Prints the write figures that AnotaEscrituras recorded under each size.
        ImprimeEscriturasDeGrabacion("BM_GrabacionTransferencia", kGrabadas, "órdenes");
    });
}
