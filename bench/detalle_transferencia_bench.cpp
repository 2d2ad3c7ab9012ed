// The detail of the transfer beside the reception's, on the embedded engine: 25, 50 and 100
// purchase orders of 100 lines each (a tenth of them held by two lots, a task and a note per
// order) loaded into the transfer's two grids, and as many delivery notes of 100 lines loaded
// into the reception's. It prints each load's time per line and the texts it sent to the
// database per line, so that reads that grow with the lines instead of the orders show. Goal:
// 100 orders of 100 lines (10,000 lines) under 1 second.
#include "db/Instancias.h"
#include "outside/ado/Connection.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/ModeloLista.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "transfer/DocumentoTransferencia.h"

#include "BaseBench.h"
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

constexpr int kCptes = 100;  // orders, and delivery notes
constexpr int kLineas = 100;
constexpr int kTamanos[] = {25, 50, 100};

QString Orden(int n) {
    return QStringLiteral("0003%1X").arg(n, 8, 10, QLatin1Char('0'));
}
QString Nota(int n) {
    return QStringLiteral("0001%1B").arg(5000 + n, 8, 10, QLatin1Char('0'));
}
QString Articulo(int l) {
    return QString::number(1000 + l).rightJustified(25);
}

// The operator, who is told nothing in a good load.
class Callado : public operador::Operador {
  public:
    int MsgBox(const QString& texto, int, const QString&) override {
        std::fprintf(stderr, "mensaje: %s\n", texto.toLocal8Bit().constData());
        return operador::vbOK;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return QString(); }
    int EjecutaModal(QDialog&) override { return QDialog::Rejected; }
    QString EligeArchivo(const QString&, const QString&) override { return QString(); }
    QString EligeArchivoGuardar(const QString&, const QString&, const QString&) override { return QString(); }
};

// The transfer's port: the board and the events as the window would, nothing asked.
class PuertoCallado : public transferencia::PuertoTransferencia {
  public:
    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) override {
        return operador::MsgBox(Texto, Estilo, Titulo);
    }
    int TrataError(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) override {
        return Dovrant2::Utilidades::TrataError(Error, std::nullopt, Rutina);
    }
    void CartelInicio(const QString&, bool) override {}
    bool CartelMostrar(const QString&, const QString&, const QString&) override { return false; }
    void CartelCerrar() override {}
    void DejaCorrerEventos() override { QApplication::processEvents(); }
    QString Consulta(const QString&, const QString&) override { return QString(); }
    bool PideFecha(QString&) override { return false; }
    void MuestraViajesOrden(const QString&, const QString&, const QString&) override {}
    void EnfocaCampo(int16_t) override {}
    void EnterEnCampo(int16_t) override {}
    void CompruebaCampo(int16_t) override {}
    QString PideVencimiento(const QString&, const QString&, const QString&) override { return QString(); }
    void PideTalles(const QString&, double, QString&, QString&) override {}
    void MuestraDialogoArchivo(controles::CommonDialog&, bool) override {}
    void PunteroEspera(bool) override {}
    bool PideDiferencias(const QString&, const QString&, QString&, QString&) override { return false; }
};

struct Entorno {
    Callado operador;
    PuertoCallado puerto;
    // The reception window starts the session both loads run on.
    VentanaBench<Frm_Mv_Ingresorio> base{Datos(), operador};
    std::unique_ptr<Frm_Mv_Ingresorio>& f = base.f;
    std::unique_ptr<transferencia::DocumentoTransferencia> d;

    static QString Datos() {
        QString datos;
        for (int l = 1; l <= kLineas; ++l)
            datos += QStringLiteral(
                         "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, "
                         "PERECEDERO, USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('%1', 'ARTICULO %2', "
                         "'  UN', %3, 0, 0, 0, 0, 0)\n")
                         .arg(Articulo(l))
                         .arg(l)
                         .arg(l % 10 == 0 ? 1 : 0);
        for (int n = 1; n <= kCptes; ++n) {
            // A purchase order, its lines received into deposit 1, a task and a note.
            datos +=
                QStringLiteral(
                    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, "
                    "NOMBRE, Importe) VALUES ('  OC', '%1', '0003', '%2', 'X', '01/12/2026', '2001', "
                    "'DISTRIBUIDORA DEL LITORAL', 0)\n"
                    "INSERT INTO C_MV_CPTETAREAS (TC, IDCOMPROBANTE, CUENTA, IDTAREA, Descripcion, Horas, "
                    "ValorHora) VALUES ('  OC', '%1', '2001', 'DESC', 'DESCARGA', 30, 1000)\n"
                    "INSERT INTO C_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, CUENTA, Observacion, Importe) VALUES "
                    "('  OC', '%1', '2001', 'PUERTA 2', 0)\n")
                    .arg(Orden(n), Orden(n).mid(4, 8));
            for (int l = 1; l <= kLineas; ++l) {
                datos +=
                    QStringLiteral(
                        "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, "
                        "Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, "
                        "Cuenta) VALUES ('  OC', '%1', %2, '%3', 'ARTICULO %2', '  UN', 10, 100, '  UN', 0, "
                        "0, '2001')\n")
                        .arg(Orden(n))
                        .arg(l)
                        .arg(Articulo(l));
                for (int lote = 0; lote < (l % 10 == 0 ? 2 : 1); ++lote)
                    datos +=
                        QStringLiteral(
                            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                            "IdDeposito, IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, "
                            "IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', "
                            "'%1', 1, %2, '06/12/2026', '   1', '%3', 'ARTICULO', %4, '  UN', 5, 5, '  UN', "
                            "'2001', '  OC', '%5')\n")
                            .arg(Orden(n).left(12) + "R")
                            .arg(l * 2 + lote)
                            .arg(Articulo(l))
                            .arg(l % 10 == 0 ? QStringLiteral("'L%1'").arg(lote) : QStringLiteral("NULL"))
                            .arg(Orden(n));
            }
            // A delivery note of as many lines, pending at the reception's deposit.
            datos +=
                QStringLiteral(
                    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, Nombre, Importe, UNEGOCIO, "
                    "UNEGOCIO_DESTINO, IDDEPOSITO, IDDEPOSITO_DESTINO, IDMOTIVOSTOCK) VALUES ('  RM', '%1', "
                    "'15/11/2026', '1001', 'SUCURSAL NORTE', 0, '   2', '   1', '  10', '   1', '   1')\n"
                    "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES "
                    "('  VJ', '000100009000X', '  RM', '%1')\n")
                    .arg(Nota(n));
            for (int l = 1; l <= kLineas; ++l)
                datos +=
                    QStringLiteral(
                        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, "
                        "Descripcion, "
                        "IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES "
                        "('  RM', '%1', %2, '%3', 'ARTICULO %2', '  UN', 5, 100, '  UN', 0, 0, '1001')\n")
                        .arg(Nota(n))
                        .arg(l)
                        .arg(Articulo(l));
        }
        return datos;
    }

    Entorno() {
        d = std::make_unique<transferencia::DocumentoTransferencia>(puerto);
        d->Estado.TablaActiva = QStringLiteral("C_MV_CPTE");
        d->Inicializa();
        d->C(QStringLiteral("IdDepositoOrigen")).Texto = QStringLiteral("1");
        d->C(QStringLiteral("IdDepositoDestino")).Texto = QStringLiteral("3");
        d->cmdCargar_Click();
    }
    ~Entorno() { d.reset(); }

    // The first `ordenes` of the benchmark's orders ticked, the order list current again.
    void MarcaOrdenes(int ordenes) {
        d->Ctl.SSTab1 = 0;
        for (int i = 0; i < d->LvwOC.Filas(); ++i) {
            const QString numero = d->LvwOC.At(i).Textos.at(2);
            d->LvwOC.PoneMarca(
                i, numero.startsWith(QLatin1String("0003")) && numero.mid(4, 8).toInt() <= ordenes);
        }
    }
    // The reception's list of the notes, the first `notas` of them ticked.
    void MarcaNotas(int notas) {
        f->Inicializa();
        for (auto [i, caja] : f->TxtFields.Elementos())
            if (caja->DataField().compare(QLatin1String("FECHADESDE"), Qt::CaseInsensitive) == 0)
                caja->SetText(QStringLiteral("01/11/2026"));
        f->cmdCargar_Click();
        controles::ModeloLista& lista = f->Documento().LvwOC;
        for (int i = 0; i < lista.Filas(); ++i) {
            const QString numero = lista.At(i).Textos.at(2);
            lista.PoneMarca(i, numero.endsWith('B') && numero.mid(4, 8).toInt() - 5000 <= notas);
        }
    }
};

Entorno* gEntorno = nullptr;
std::map<std::string, double> gTextosPorLinea;

void PorLinea(benchmark::State& state, double lineas) {
    state.counters["por_linea"] = benchmark::Counter(
        lineas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DetalleTransferencia(benchmark::State& state) {
    Entorno& e = *gEntorno;
    const int ordenes = static_cast<int>(state.range(0));
    long long textos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.MarcaOrdenes(ordenes);
        const long long antes = ado::Connection::TextosEjecutados();
        state.ResumeTiming();
        e.d->SSTab1_Click(1);
        textos = ado::Connection::TextosEjecutados() - antes;
    }
    const double lineas = static_cast<double>(ordenes) * kLineas;
    if (e.d->MSFlexGrid1.Rows() < lineas) state.SkipWithError("el detalle no se cargó");
    gTextosPorLinea["BM_DetalleTransferencia/" + std::to_string(ordenes)] =
        static_cast<double>(textos) / lineas;
    PorLinea(state, lineas);
}

void BM_DetalleRecepcion(benchmark::State& state) {
    Entorno& e = *gEntorno;
    const int notas = static_cast<int>(state.range(0));
    long long textos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.MarcaNotas(notas);
        const long long antes = ado::Connection::TextosEjecutados();
        state.ResumeTiming();
        e.f->SSTab1->setCurrentIndex(1);
        textos = ado::Connection::TextosEjecutados() - antes;
    }
    const double lineas = static_cast<double>(notas) * kLineas;
    if (e.f->MSFlexGrid1->Rows() < lineas) state.SkipWithError("el detalle no se cargó");
    gTextosPorLinea["BM_DetalleRecepcion/" + std::to_string(notas)] = static_cast<double>(textos) / lineas;
    PorLinea(state, lineas);
}

void Tamanos(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
    for (int t : kTamanos) b->Arg(t);
}

BENCHMARK(BM_DetalleTransferencia)->Apply(Tamanos);
BENCHMARK(BM_DetalleRecepcion)->Apply(Tamanos);

}  // namespace

int main(int argc, char** argv) {
    return CorreBenchDeVentana(argc, argv, gEntorno, [](const Informe& informe) {
        std::printf("\nDetalle de %d líneas por comprobante (objetivo: %d órdenes en menos de 1 s):\n",
                    kLineas, kTamanos[2]);
        for (const int n : kTamanos) {
            const std::string arg = "/" + std::to_string(n);
            std::printf(
                "  %3d comprobantes: transferencia/recepción %.2f; consultas por línea: transferencia "
                "%.3f, recepción %.3f\n",
                n, informe.Proporcion("BM_DetalleTransferencia" + arg, "BM_DetalleRecepcion" + arg),
                gTextosPorLinea["BM_DetalleTransferencia" + arg],
                gTextosPorLinea["BM_DetalleRecepcion" + arg]);
        }
    });
}
