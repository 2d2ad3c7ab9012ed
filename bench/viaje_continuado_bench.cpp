// A continued trip as the transfer window works it, beside a stock table that holds 0, 20,000 and
// 200,000 rows of other, older transfers (two rows each, out of deposit 1 and into deposit 2, of
// other orders, most of them on trips of their own): the trip's load (chosen in the trip list,
// its detail tab opened) and its save (GRABAR: the checks, the transaction, the form reset). The
// trip holds 3 orders of 10 lines in the annex, which one transfer took there. Goal: both flat in
// the other rows, counted by callgrind with collection only inside `CargaElViaje` and
// `GrabaElViaje`:
//   valgrind --tool=callgrind --toggle-collect='*CargaElViaje*' --toggle-collect='*GrabaElViaje*'
//     build/bench/bench_viaje_continuado --benchmark_filter='/20000$' --benchmark_min_time=0.001
#include "db/Instancias.h"
#include "outside/controls/FlexGrid.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"
#include "vouchers/GrillasDetalle.h"

#include "BaseBench.h"
#include "Informe.h"
#include "VentanaBench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

namespace col = GrillaDetalleTransferencia;

constexpr int kOrdenes = 3;
constexpr int kLineas = 10;
const QString kViaje = QStringLiteral("000100000700X");
const QString kAbrio = QStringLiteral("000100000070X");  // the transfer that opened the trip

QString Orden(int n) {
    return QStringLiteral("0001%1X").arg(7100 + n, 8, 10, QLatin1Char('0'));
}
QString Articulo(int l) {
    return QString::number(9100 + l).rightJustified(25);
}

struct Entorno {
    OperadorConforme operador{{QStringLiteral("¿Desea visualizar")}};
    VentanaBench<Frm_Mv_TransfDepxOC> base{Datos(), operador};
    std::unique_ptr<Frm_Mv_TransfDepxOC>& f = base.f;
    int otras = -1;  // the other transfers' rows the table holds now
    QString transferencia;

    // The trip's orders received into deposit 1 and taken whole into the annex by the transfer
    // that opened the trip.
    static QString Datos() {
        QString datos;
        for (int l = 1; l <= kLineas; ++l)
            datos += QStringLiteral(
                         "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, "
                         "PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('%1', 'ARTICULO %2', "
                         "'  UN', 0, 0, 0, 0, 0, 0)\n")
                         .arg(Articulo(l))
                         .arg(l);
        datos +=
            "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA, VEHICULO, CHOFER, NOMBRE_CHOFER, "
            "UNEGOCIO_DESTINO) VALUES ('  VJ', '" +
            kViaje +
            "', '10/12/2026', 'AC456EF', '   2', 'PEREZ MARIA', '   1')\n"
            "INSERT INTO MV_APLICACION (Cuenta, TC, Sucursal, Numero, Letra, IDCOMPROBANTE, TCO_ORIGEN, "
            "Sucursal_Origen, Numero_Origen, Letra_Origen, IDCOMPROBANTE_ORIGEN) VALUES ('2001', '  TR', "
            "'0001', '00000070', 'X', '" +
            kAbrio + "', '  VJ', '0001', '00000700', 'X', '" + kViaje + "')\n";
        for (int n = 1; n <= kOrdenes; ++n) {
            datos += QStringLiteral(
                         "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, "
                         "NOMBRE, Importe) VALUES ('  OC', '%1', '0001', '%2', 'X', '01/12/2026', '2001', "
                         "'LITORAL', 0)\n")
                         .arg(Orden(n), Orden(n).mid(4, 8));
            for (int l = 1; l <= kLineas; ++l) {
                datos += QStringLiteral(
                             "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, "
                             "Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, "
                             "CantidadUd, Cuenta) VALUES ('  OC', '%1', %2, '%3', 'ARTICULO %2', '  UN', 10, "
                             "100, '  UN', 0, 0, '2001')\n")
                             .arg(Orden(n))
                             .arg(l)
                             .arg(Articulo(l));
                // Received into deposit 1, then taken into the annex.
                for (const auto& [tc, cpte, complemento, secuencia, deposito, cantidad] :
                     {std::tuple{"  RC", QStringLiteral("0001%1R").arg(7100 + n, 8, 10, QLatin1Char('0')), n,
                                 l, "   1", 10},
                      std::tuple{"  TR", kAbrio, n, 2 * l - 1, "   1", -10},
                      std::tuple{"  TR", kAbrio, n, 2 * l, "   3", 10}})
                    datos +=
                        QStringLiteral(
                            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                            "IdDeposito, IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                            "CuentaProveedor, Tc_Origen, IdComprobante_Origen, UNEGOCIO) VALUES ('%1', "
                            "'%2', %3, %4, '09/12/2026', '%5', '%6', '  UN', %7, %7, '  UN', '2001', "
                            "'  OC', '%8', '   1')\n")
                            .arg(QString::fromLatin1(tc), cpte)
                            .arg(complemento)
                            .arg(secuencia)
                            .arg(QString::fromLatin1(deposito), Articulo(l))
                            .arg(cantidad)
                            .arg(Orden(n));
            }
        }
        return datos;
    }

    // `filas` rows of other, older transfers in place of those written before: each transfer two
    // rows of one line of another order, out of deposit 1 and into deposit 2; nine in ten on a
    // trip of their own, five transfers a trip.
    void Otras(int filas) {
        if (filas == otras) return;
        StockDirecto directo(base.dir.filePath("PRUEBA.db"));
        const std::string sql =
            "DELETE FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante LIKE '0005%';"
            "WITH RECURSIVE N(K) AS (SELECT 0 UNION ALL SELECT K + 1 FROM N WHERE K + 1 < " +
            std::to_string(filas) +
            ") INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
            "IdComprobante_Origen, UNEGOCIO, IDVIAJE) SELECT '  TR', printf('0005%08dX', K / 2), 1, 1 + K % "
            "2, '2026-11-01 00:00:00', CASE WHEN K % 2 = 0 THEN '   1' ELSE '   2' END, printf('%25d', 9101 "
            "+ (K / 2) % 10), '  UN', CASE WHEN K % 2 = 0 THEN -1 ELSE 1 END, CASE WHEN K % 2 = 0 THEN -1 "
            "ELSE 1 END, '  UN', '2001', '  OC', printf('0006%08dX', (K / 2) % 5000), '   1', CASE WHEN (K "
            "/ 2) % 10 = 0 THEN NULL ELSE printf('0007%08dX', K / 10) END FROM N WHERE " +
            std::to_string(filas) + " > 0";
        char* error = nullptr;
        if (sqlite3_exec(directo.Db(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "no se escribieron las otras transferencias: %s\n", error);
            std::abort();
        }
        otras = filas;
    }

    static void Ejecuta(QString sql) { gDB->EjecutaConsultaSQL(sql); }
    // The database as before the save: the trip open again, holding all of it.
    void Deshace() const {
        if (transferencia.isEmpty()) return;
        Ejecuta("DELETE FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + transferencia + "'");
        Ejecuta("UPDATE MV_VIAJES SET FECHA_FINALIZACION = NULL WHERE IDCOMPROBANTE = '" + kViaje + "'");
        Ejecuta("UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = NULL WHERE CONTROLADOPOR IS NOT NULL");
        Ejecuta("DELETE FROM V_MV_CTROL_CPTE WHERE TC = '  TR'");
        Ejecuta("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = " + QString::number(transferencia.mid(4, 8).toInt()) +
                " WHERE CODIGO = '  TR'");
    }
};

Entorno* gEntorno = nullptr;

// The trip chosen in the list and its detail opened, into deposit 1.
[[gnu::noinline]] bool CargaElViaje(Entorno& e) {
    transferencia::DocumentoTransferencia& d = e.f->Documento();
    const int item = static_cast<int>(d.Ctl.CmbLista.indexOf("VJ-" + kViaje + " (1)"));
    if (item <= 0) return false;
    d.CmbLista_Click(item);
    d.C(QStringLiteral("IdDepositoDestino")).Texto = QStringLiteral("1");
    return d.SSTab1_Click(1);
}

// GRABAR: the checks, the transaction, the form reset.
[[gnu::noinline]] bool GrabaElViaje(Entorno& e) {
    transferencia::DocumentoTransferencia& d = e.f->Documento();
    d.Grabar();
    return !d.Estado.HuboError;
}

// Every line moves what the trip holds of it.
void TecleaTodo(transferencia::DocumentoTransferencia& d) {
    controles::FlexGrid& g = d.MSFlexGrid1;
    for (long r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, col::Tipo) == QLatin1String("A"))
            g.SetTextMatrix(r, col::Cantidad, g.TextMatrix(r, col::CantidadCpte));
}

void BM_CargaViajeContinuado(benchmark::State& state) {
    Entorno& e = *gEntorno;
    e.Otras(static_cast<int>(state.range(0)));
    transferencia::DocumentoTransferencia& d = e.f->Documento();
    for (auto _ : state) {
        state.PauseTiming();
        d.Inicializa();
        state.ResumeTiming();
        if (!CargaElViaje(e) || d.MSFlexGrid1.Rows() < kOrdenes * (kLineas + 1)) {
            state.SkipWithError("el viaje no se cargó");
            break;
        }
    }
}

void BM_GrabacionViajeContinuado(benchmark::State& state) {
    Entorno& e = *gEntorno;
    e.Otras(static_cast<int>(state.range(0)));
    transferencia::DocumentoTransferencia& d = e.f->Documento();
    for (auto _ : state) {
        state.PauseTiming();
        d.Inicializa();
        if (!CargaElViaje(e)) {
            state.SkipWithError("el viaje no se cargó");
            break;
        }
        TecleaTodo(d);
        e.transferencia = d.C(QStringLiteral("SUCURSAL")).Texto + d.C(QStringLiteral("NUMERO")).Texto +
                          d.C(QStringLiteral("LETRA")).Texto;
        state.ResumeTiming();
        const bool grabo = GrabaElViaje(e);
        state.PauseTiming();
        e.Deshace();
        state.ResumeTiming();
        if (!grabo) {
            state.SkipWithError("el viaje no se grabó");
            break;
        }
    }
}

constexpr int kOtras[] = {0, 20000, 200000};

const bool gRegistrados = [] {
    for (int n : kOtras) {
        benchmark::RegisterBenchmark("BM_CargaViajeContinuado", BM_CargaViajeContinuado)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_GrabacionViajeContinuado", BM_GrabacionViajeContinuado)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    return CorreBenchDeVentana(argc, argv, gEntorno, [](const Informe& informe) {
        std::printf("\nFrente a la tabla sin otras transferencias (objetivo: plano, cerca de 1):\n");
        for (const char* nombre : {"BM_CargaViajeContinuado", "BM_GrabacionViajeContinuado"})
            for (const int n : kOtras) {
                const double proporcion = informe.Proporcion(std::string(nombre) + "/" + std::to_string(n),
                                                             std::string(nombre) + "/0");
                if (proporcion > 0) std::printf("  %s, %6d filas: %.2f\n", nombre, n, proporcion);
            }
    });
}
