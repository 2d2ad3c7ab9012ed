// The transfer's save among other workstations and against a sudden end: two programs moving the
// same order's goods at once, and a program killed in the middle of its transaction. Each other
// workstation is a real process (grabador_transferencia).
#include "MuerteEnGrabacion.h"
#include "OtraEstacion.h"
#include "TransferenciaPrueba.h"
#include "outside/platform/Ajustes.h"

#include <iostream>

namespace {

using namespace prueba;

class Grabador : public OtraEstacion {
  public:
    explicit Grabador(const QString& ajustes) : OtraEstacion(QStringLiteral(DEPOSITO_GRABADOR_TR), ajustes) {}
};

class FiabilidadDeTransferencia : public TransferenciaPrueba {
  protected:
    static int FilasTR(const QString& base = "PRUEBA") {
        return LeeFilas("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante NOT IN ('" +
                            kTR1 + "', '" + kTR2 + "')",
                        base)[0][0]
            .ToText()
            .toInt();
    }
};

// The same order's goods moved by two workstations at once: one moves them; the other is told, and
// nothing moves twice.
TEST_F(FiabilidadDeTransferencia, DosTransfierenLaMismaOrden) {
    const QString ajustes = OtraEstacion::Ajustes(Carpeta());
    Grabador a(ajustes);
    Grabador b(ajustes);
    a.Inicia({"--espera", kOC204});
    b.Inicia({"--espera", kOC204});
    ASSERT_TRUE(a.Espera("LISTO")) << a.Lineas().join('\n').toStdString();
    ASSERT_TRUE(b.Espera("LISTO")) << b.Lineas().join('\n').toStdString();
    a.Sigue();
    b.Sigue();
    ASSERT_TRUE(a.Espera("FIN|"));
    ASSERT_TRUE(b.Espera("FIN|"));
    EXPECT_TRUE(a.Termina());
    EXPECT_TRUE(b.Termina());
    ASSERT_NE(a.Grabo(), b.Grabo()) << a.Lineas().join('\n').toStdString() << "\n--\n"
                                    << b.Lineas().join('\n').toStdString();
    const Grabador& perdio = a.Grabo() ? b : a;
    const QStringList mensajes = perdio.Lineas().filter("MENSAJE|");
    ASSERT_FALSE(mensajes.isEmpty()) << perdio.Lineas().join('\n').toStdString();
    // The 7 soft drinks left in deposit 1 went once, on one trip.
    EXPECT_EQ(
        Cuenta("SELECT SUM(Cantidad) FROM V_MV_STOCK WHERE IdDeposito = '   1' AND IdComprobante_Origen = '" +
               kOC204 + "'"),
        0);
    EXPECT_EQ(FilasTR(), 2);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES"), 3);
}

// A workstation killed at a random moment of its save leaves either the whole transfer (stock
// rows, trip, link, numbers, marks) or nothing of it.
TEST_F(FiabilidadDeTransferencia, MuerteEnMedioDeLaTransaccion) {
    const int corridas = CorridasDeMuerte();
    constexpr int kOrdenes = 4;
    constexpr int kLineas = 40;
    QStringList ordenes;
    AgregaArticulos(kLineas);
    for (int n = 0; n < kOrdenes; ++n) ordenes << AgregaOrden(700 + n, kLineas);
    const QString programa = QStringLiteral(DEPOSITO_GRABADOR_TR);
    qint64 duracion = 0;
    ASSERT_NO_FATAL_FAILURE(MideLote(programa, CopiaCorrida(Carpeta(), 0), ordenes, duracion));
    std::vector<QString> carpetas;
    for (int corrida = 1; corrida <= corridas; ++corrida)
        carpetas.push_back(CopiaCorrida(Carpeta(), corrida));
    const std::vector<QString> fallas = MataEnMedio(programa, carpetas, ordenes, duracion);

    int grabadas = 0;
    for (size_t i = 0; i < carpetas.size(); ++i) {
        SCOPED_TRACE(QString("corrida %1").arg(i + 1).toStdString());
        ASSERT_TRUE(fallas[i].isEmpty()) << fallas[i].toStdString();
        plataforma::FijaAjuste("Embebida/Carpeta", carpetas[i]);
        const bool grabada = FilasTR() > 0;
        grabadas += grabada;
        EXPECT_EQ(FilasTR(), grabada ? 2 * kOrdenes * kLineas : 0);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_VIAJES"), grabada ? 3 : 2);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = '  TR'"),
                  Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE IN ('" +
                         kTR1 + "', '" + kTR2 + "')") +
                      (grabada ? 1 : 0));
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = '  TR'"), grabada ? 1 : 0);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE CONTROLADOPOR LIKE 'RECEPCIONADO|%'"),
                  grabada ? kOrdenes * kLineas : 0);
        plataforma::FijaAjuste("Embebida/Carpeta", Carpeta());
    }
    std::cout << "[ corridas ] " << corridas << " (" << grabadas << " grabadas), lote de " << duracion
              << " ms\n";
}

}  // namespace
