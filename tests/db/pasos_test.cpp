// The one step runner every procedure with its own error handler uses: Retry repeats the failing
// step, Ignore goes on with the next one, any other answer leaves.
#include "db/Pasos.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

using plataforma::RuntimeError;

// Three steps, the second failing the first `fallos` times; the handler answers `respuesta`.
struct Corrida {
    QStringList hechos;
    int consultas = 0;
};

Corrida CorreConManejo(int respuesta, int fallos) {
    Corrida c;
    int restantes = fallos;
    PasosConManejo paso([&](const plataforma::ErrObj& e) {
        EXPECT_EQ(e.Number, 13);
        ++c.consultas;
        return respuesta;
    });
    paso([&] { c.hechos << "1"; });
    paso([&] {
        if (restantes-- > 0) throw RuntimeError(13, "No coinciden los tipos");
        c.hechos << "2";
    });
    paso([&] { c.hechos << "3"; });
    EXPECT_EQ(paso.Salio(), c.hechos.size() == 1);
    return c;
}

Corrida CorrePorIndice(int respuesta, int fallos) {
    Corrida c;
    int restantes = fallos;
    const bool completo = EjecutaPasos(
        3,
        [&](int i) {
            if (i == 1 && restantes-- > 0) throw RuntimeError(13, "No coinciden los tipos");
            c.hechos << QString::number(i + 1);
            return i + 1;
        },
        [&](const RuntimeError& e, int i) {
            EXPECT_EQ(e.Number(), 13);
            EXPECT_EQ(i, 1);
            ++c.consultas;
            return respuesta;
        });
    EXPECT_EQ(completo, c.hechos.size() != 1);
    return c;
}

TEST(Pasos, LaRespuestaDecideComoSigue) {
    struct Caso {
        int respuesta;
        int fallos;
        QStringList hechos;
        int consultas;
    } casos[] = {
        {pasos::Reintentar, 2, {"1", "2", "3"}, 2},  // the step again until it works
        {pasos::Continuar, 1, {"1", "3"}, 1},        // the next step
        {pasos::Abandonar, 1, {"1"}, 1},             // nothing more
        {0, 1, {"1"}, 1},                            // any other answer leaves too
        {operador::vbCancel, 1, {"1"}, 1},
    };
    for (const Caso& c : casos) {
        for (auto corre : {CorreConManejo, CorrePorIndice}) {
            const Corrida r = corre(c.respuesta, c.fallos);
            EXPECT_EQ(r.hechos, c.hechos) << c.respuesta;
            EXPECT_EQ(r.consultas, c.consultas) << c.respuesta;
        }
    }
    EXPECT_EQ(pasos::Reintentar, 4);
    EXPECT_EQ(pasos::Continuar, 5);
}

TEST(Pasos, SinManejadorUnErrorSaleYNadaMasCorre) {
    PasosConManejo paso(nullptr);
    EXPECT_FALSE(paso([] { throw RuntimeError(5, "x"); }));
    bool corrio = false;
    EXPECT_FALSE(paso([&] { corrio = true; }));
    EXPECT_FALSE(corrio);
    EXPECT_TRUE(paso.Salio());
}

TEST(Pasos, UnPasoPorIndicePuedeSaltarseLosSiguientes) {
    QStringList hechos;
    EXPECT_TRUE(EjecutaPasos(
        4,
        [&](int i) {
            hechos << QString::number(i);
            return i == 0 ? 3 : i + 1;
        },
        [](const RuntimeError&, int) { return pasos::Abandonar; }));
    EXPECT_EQ(hechos, QStringList({"0", "3"}));
}

}  // namespace
