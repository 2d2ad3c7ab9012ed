// The annulment's reading of each group's history since the transfer came, as BORRAR runs it: once
// before the batch, and again inside it with the rows locked. The demo's transfer 1 brought 5
// sodas of order 204 into the annex; another program's vouchers then brought one in and took one
// out, each a voucher of its own, 200, 2,000 and 20,000 times (without the transfer the group
// never below zero: the annulment goes through, and the reading through every point). Goal: the time per later movement flat from 200 to 20,000.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"
#include "transfer/SentenciasPosteo.h"
#include "transfer/TransaccionTransferencia.h"

#include "BaseBench.h"
#include "Informe.h"
#include "VentanaBench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

const QString kTransferencia = QStringLiteral("000100000001X");
const QString kOrden = QStringLiteral("000100000204X");

struct Entorno {
    OperadorConforme operador{{}};
    VentanaBench<Frm_Mv_TransfDepxOC> base{QString(), operador};

    static void Ejecuta(QString sql) { gDB->EjecutaConsultaSQL(sql); }
    // `n` later movements of the transfer's group in the annex, in place of any written before.
    static void Movimientos(int n) {
        Ejecuta(QStringLiteral("DELETE FROM V_MV_STOCK WHERE TC = '  AJ'"));
        QStringList lote;
        for (int k = 1; k <= n; ++k) {
            const int signo = k % 2 ? 1 : -1;
            lote << QStringLiteral(
                        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                        "IdDeposito, IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                        "CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', '0009%1A', 1, 1, "
                        "'12/12/2026', '   3', '                      110', '  UN', %2, %2, '  UN', "
                        "'2002', '  OC', '%3')")
                        .arg(k, 8, 10, QLatin1Char('0'))
                        .arg(signo)
                        .arg(kOrden);
            if (lote.size() == 1000 || k == n) {
                Ejecuta(lote.join(u'\n'));
                lote.clear();
            }
        }
    }
};

Entorno* gEntorno = nullptr;

void BM_HistoriaDeLaAnulacion(benchmark::State& state) {
    const int movimientos = static_cast<int>(state.range(0));
    gEntorno->Movimientos(movimientos);
    for (auto _ : state) {
        // Before the batch: the first point below zero, told to the operator (none here).
        QString sql = transferencia::ConsultaPrimerBajoCero(kTransferencia);
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        const bool bajoCero = !rs.BOF();
        gDB->CierraRecordset(rs);
        // Inside it, locked; nothing else in the batch, so nothing is written.
        const transferencia::ResultadoTransaccion r = transferencia::CorreTransaccion(
            {transferencia::CompruebaAnulacion(kTransferencia, QStringLiteral("bajo cero"))}, false);
        if (bajoCero || r.HayError) {
            state.SkipWithError("la historia se leyó bajo cero");
            break;
        }
    }
    PorUnidad(state, "por_movimiento", movimientos);
}

constexpr int kMovimientos[] = {200, 2000, 20000};

const bool gRegistrados = [] {
    for (int n : kMovimientos)
        benchmark::RegisterBenchmark("BM_HistoriaDeLaAnulacion", BM_HistoriaDeLaAnulacion)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    return CorreBenchDeVentana(argc, argv, gEntorno, [](const Informe& informe) {
        std::printf("\nTiempo por movimiento posterior, frente al de %d (objetivo: plano, cerca de 1):\n",
                    kMovimientos[0]);
        const std::string primero = "BM_HistoriaDeLaAnulacion/" + std::to_string(kMovimientos[0]);
        for (const int n : kMovimientos) {
            const double proporcion =
                informe.Proporcion("BM_HistoriaDeLaAnulacion/" + std::to_string(n), primero);
            if (proporcion > 0) std::printf("  %6d movimientos: %.2f\n", n, proporcion * kMovimientos[0] / n);
        }
    });
}
