// The save among other workstations and against a sudden end: two programs saving the same note
// at once, two saving different notes under the same proposed number, and a program killed in the
// middle of its transaction. Each other workstation is a real process (grabador_recepcion).
#include "GrabacionPrueba.h"
#include "MuerteEnGrabacion.h"
#include "OtraEstacion.h"
#include "outside/platform/Ajustes.h"

#include <QProcess>
#include <csignal>

namespace {

using prueba::Remito;

// Another workstation's reception program, and what it wrote.
class Grabador : public prueba::OtraEstacion {
  public:
    explicit Grabador(const QString& ajustes) : OtraEstacion(QStringLiteral(DEPOSITO_GRABADOR), ajustes) {}
};

class GrabacionFiabilidad : public prueba::GrabacionPrueba {
  protected:
    static QString Ajustes(const QString& carpeta) { return prueba::OtraEstacion::Ajustes(carpeta); }

    // Two workstations load their notes; once both are ready, both save at the same moment.
    static void ALaVez(Grabador& a, const QStringList& notasA, Grabador& b, const QStringList& notasB) {
        a.Inicia(QStringList{"--espera"} + notasA);
        b.Inicia(QStringList{"--espera"} + notasB);
        ASSERT_TRUE(a.Espera("LISTO")) << a.Lineas().join('\n').toStdString();
        ASSERT_TRUE(b.Espera("LISTO")) << b.Lineas().join('\n').toStdString();
        a.Sigue();
        b.Sigue();
        ASSERT_TRUE(a.Espera("FIN|"));
        ASSERT_TRUE(b.Espera("FIN|"));
        EXPECT_TRUE(a.Termina());
        EXPECT_TRUE(b.Termina());
    }

    // The receptions that took in the note, by number.
    static QStringList RecepcionesDe(const QString& nota, const QString& base = "PRUEBA") {
        QStringList l;
        for (const auto& f : LeeFilas("SELECT DISTINCT IdComprobante FROM V_MV_STOCK WHERE TC = '  IR' AND "
                                      "IdComprobante_Origen = '" +
                                          nota + "' ORDER BY IdComprobante",
                                      base))
            l << f[0].ToText();
        return l;
    }
    static QStringList MarcasDe(const QString& nota, const QString& base = "PRUEBA") {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT DISTINCT ISNULL(CONTROLADOPOR, 'NULL') FROM V_MV_CPTEINSUMOS WHERE "
                      "IDCOMPROBANTE = '" +
                          nota + "'",
                      base))
            l << f[0].ToText();
        return l;
    }
};

// The same note saved by two workstations at once: one takes it in; the other is told, and
// nothing is received twice.
TEST_F(GrabacionFiabilidad, DosGrabanElMismoRemito) {
    const QString ajustes = Ajustes(Carpeta());
    Grabador a(ajustes);
    Grabador b(ajustes);
    ALaVez(a, {"--diferencia", Remito(101)}, b, {Remito(101)});
    ASSERT_NE(a.Grabo(), b.Grabo()) << a.Lineas().join('\n').toStdString() << "\n--\n"
                                    << b.Lineas().join('\n').toStdString();
    const Grabador& perdio = a.Grabo() ? b : a;
    EXPECT_TRUE(perdio.Lineas().contains(
        "MENSAJE|El remito RM 000100000101R ya fue recepcionado en otra estación de trabajo."))
        << perdio.Lineas().join('\n').toStdString();
    EXPECT_EQ(RecepcionesDe(Remito(101)), QStringList{"000100000004R"});
    EXPECT_EQ(MarcasDe(Remito(101)), QStringList{"RECEPCIONADO|000100000004R"});
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComplemento = 1 AND "
                     "IdComprobante_Origen = '" +
                     Remito(101) + "'"),
              3);
    EXPECT_EQ(UltimoNumero(), "5");
}

// Two notes saved at once under the same proposed number: the second is saved under the next
// number, and the book never goes back.
TEST_F(GrabacionFiabilidad, DosGrabanConElMismoNumero) {
    const QString ajustes = Ajustes(Carpeta());
    Grabador a(ajustes);
    Grabador b(ajustes);
    ALaVez(a, {Remito(101)}, b, {"--diferencia", Remito(102)});
    EXPECT_TRUE(a.Grabo()) << a.Lineas().join('\n').toStdString();
    EXPECT_TRUE(b.Grabo()) << b.Lineas().join('\n').toStdString();
    const QStringList recepciones = RecepcionesDe(Remito(101)) + RecepcionesDe(Remito(102));
    ASSERT_EQ(recepciones.size(), 2);
    EXPECT_EQ(QStringList(recepciones).join(',').size(), 27);
    EXPECT_TRUE(recepciones.contains("000100000004R") && recepciones.contains("000100000005R"))
        << recepciones.join(',').toStdString();
    // Whichever saw the other's number taken (before saving, or by its batch failing on it) took
    // the next one; the book stands after both.
    EXPECT_EQ(UltimoNumero(), "6");
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = '  IR'"), 2);
}

// Two workstations take in the same serial, each on a note of its own and under a number of its
// own, at the same moment: one takes it in; the other is refused naming the serial, and writes
// nothing (its note stays pending). Every other run holds both at their batch, their checks done, so
// that neither has written when the other asks; the others let both go at once from their loaded
// notes.
TEST_F(GrabacionFiabilidad, DosRecibenLaMismaSerieALaVez) {
    const QString ajustes = Ajustes(Carpeta());
    constexpr int kCorridas = 20;
    for (int corrida = 0; corrida < kCorridas; ++corrida) {
        SCOPED_TRACE(QString("corrida %1").arg(corrida).toStdString());
        const int notaA = 400 + 2 * corrida;
        const int notaB = notaA + 1;
        AgregaRemito(notaA, {{"102", "UN", 1, 100}});
        AgregaRemito(notaB, {{"102", "UN", 1, 100}});
        const QString serie = QString("TV-C%1").arg(corrida);
        const bool enElLote = corrida % 2 == 0;
        QStringList opciones{"--espera", "--serie", serie};
        if (enElLote) opciones << "--espera-lote";
        Grabador a(ajustes);
        Grabador b(ajustes);
        a.Inicia(opciones + QStringList{Remito(notaA)});
        // Under another number: a number taken meanwhile would have the save asked again.
        b.Inicia(opciones +
                 QStringList{"--numero", QString("%1").arg(900 + corrida, 8, 10, QChar('0')), Remito(notaB)});
        ASSERT_TRUE(a.Espera("LISTO")) << a.Lineas().join('\n').toStdString();
        ASSERT_TRUE(b.Espera("LISTO")) << b.Lineas().join('\n').toStdString();
        a.Sigue();
        b.Sigue();
        if (enElLote) {
            ASSERT_TRUE(a.Espera("LOTE")) << a.Lineas().join('\n').toStdString();
            ASSERT_TRUE(b.Espera("LOTE")) << b.Lineas().join('\n').toStdString();
            a.Sigue();
            b.Sigue();
        }
        ASSERT_TRUE(a.Espera("FIN|"));
        ASSERT_TRUE(b.Espera("FIN|"));
        EXPECT_TRUE(a.Termina());
        EXPECT_TRUE(b.Termina());
        ASSERT_NE(a.Grabo(), b.Grabo()) << a.Lineas().join('\n').toStdString() << "\n--\n"
                                        << b.Lineas().join('\n').toStdString();
        const Grabador& perdio = a.Grabo() ? b : a;
        const int suya = a.Grabo() ? notaB : notaA;
        EXPECT_FALSE(perdio.Lineas().filter("MENSAJE|").filter(serie).isEmpty())
            << perdio.Lineas().join('\n').toStdString();
        EXPECT_TRUE(RecepcionesDe(Remito(suya)).isEmpty());
        EXPECT_EQ(MarcasDe(Remito(suya)), QStringList{"NULL"});
        EXPECT_EQ(
            Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR' AND LTRIM(NroSerie) = '" + serie + "'"),
            1);
    }
    CadaSerieUnaVezEnUnDeposito();
}

// A workstation killed at a random moment of its save's transaction leaves either the whole
// reception or nothing of it.
TEST_F(GrabacionFiabilidad, MuerteEnMedioDeLaTransaccion) {
    const int corridas = prueba::CorridasDeMuerte();
    // Notes long enough for the transaction to last a while.
    constexpr int kNotas = 6;
    constexpr int kLineas = 40;
    QStringList notas;
    for (int n = 0; n < kNotas; ++n) {
        std::vector<Linea> lineas;
        for (int l = 0; l < kLineas; ++l) lineas.emplace_back(l % 2 ? "100" : "110", "UN", l + 1, 10);
        AgregaRemito(300 + n, lineas);
        notas << Remito(300 + n);
    }
    // Each run on its own copy of the databases.
    const auto copia = [&](int corrida) {
        return prueba::CopiaCorrida(Carpeta(), corrida, {"Styles/Vista.cjstyles"});
    };
    const QString programa = QStringLiteral(DEPOSITO_GRABADOR);
    qint64 duracion = 0;
    ASSERT_NO_FATAL_FAILURE(prueba::MideLote(programa, copia(0), notas, duracion));
    std::vector<QString> carpetas;
    for (int corrida = 1; corrida <= corridas; ++corrida) carpetas.push_back(copia(corrida));
    const std::vector<QString> fallas = prueba::MataEnMedio(programa, carpetas, notas, duracion);

    int grabadas = 0;
    for (size_t i = 0; i < carpetas.size(); ++i) {
        ASSERT_TRUE(fallas[i].isEmpty()) << fallas[i].toStdString();
        // The run's databases, as the next program to open them finds them.
        plataforma::FijaAjuste("Embebida/Carpeta", carpetas[i]);
        const QStringList recepciones = RecepcionesDe(notas[0]);
        const bool grabada = !recepciones.isEmpty();
        grabadas += grabada;
        for (const QString& nota : notas) {
            SCOPED_TRACE(QString("corrida %1, remito %2").arg(i + 1).arg(nota).toStdString());
            EXPECT_EQ(RecepcionesDe(nota), recepciones);
            EXPECT_EQ(MarcasDe(nota), QStringList{grabada ? "RECEPCIONADO|" + recepciones.value(0) : "NULL"});
            EXPECT_EQ(
                Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante_Origen = '" +
                       nota + "'"),
                grabada ? kLineas : 0);
        }
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = '  IR'"), grabada ? 1 : 0);
        EXPECT_EQ(UltimoNumero(), grabada ? "5" : "4");
        plataforma::FijaAjuste("Embebida/Carpeta", Carpeta());
    }
    std::cout << "[ corridas ] " << corridas << " (" << grabadas << " grabadas), lote de " << duracion
              << " ms\n";
}

}  // namespace
