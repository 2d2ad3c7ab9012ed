// The command toolbar of the main forms: words, states, keys and style.
#include "outside/controls/Pendrix.h"
#include "outside/controls/Teclas.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using Pendrix2021::Pendrix;

namespace {

// The toolbar is shown and exposed before each test, so its buttons have real geometry for the
// clicks in Pulsa.
class BarraPendrix : public ::testing::Test {
  protected:
    void SetUp() override {
        barra.setObjectName(QStringLiteral("Pendrix1"));
        barra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&barra));
    }
    // The words the toolbar reported while `accion` ran.
    QStringList Palabras(const std::function<void()>& accion) {
        QStringList palabras;
        auto c = QObject::connect(&barra, &Pendrix::Click, [&](const QString& p) { palabras << p; });
        accion();
        // The connection is removed before the local list goes out of scope, so later clicks in
        // the same test do not write into it.
        QObject::disconnect(c);
        return palabras;
    }
    void Pulsa(const QString& comando) {
        // Boton gives the command's action and widgetForAction gives its button. The ASSERT
        // returns only from this helper, so the calling test carries on and reports the missing
        // word in its own check.
        QWidget* boton = barra.widgetForAction(barra.Boton(comando));
        ASSERT_NE(boton, nullptr) << comando.toStdString();
        QTest::mouseClick(boton, Qt::LeftButton);
    }
    Pendrix barra;
};

// Each entry holds a state's name for failure messages, its setter and getter, and the commands
// whose buttons that state disables when it is false.
struct EstadoBoton {
    const char* estado;
    std::function<void(Pendrix&, bool)> fija;
    std::function<bool(const Pendrix&)> lee;
    QStringList gobernados;
};

const std::vector<EstadoBoton>& Estados() {
    // Estado0F governs two buttons and Estado11 governs none. CONSULTAR appears in no entry, so
    // every state leaves it usable.
    static const std::vector<EstadoBoton> estados = {
        {"Estado07", &Pendrix::SetEstado07, &Pendrix::Estado07, {"CERRAR"}},
        {"Estado0A", &Pendrix::SetEstado0A, &Pendrix::Estado0A, {"NUEVO"}},
        {"Estado0B", &Pendrix::SetEstado0B, &Pendrix::Estado0B, {"GRABAR"}},
        {"Estado0C", &Pendrix::SetEstado0C, &Pendrix::Estado0C, {"CANCELAR"}},
        {"Estado0F", &Pendrix::SetEstado0F, &Pendrix::Estado0F, {"PLANILLA", "REPORTE"}},
        {"Estado10", &Pendrix::SetEstado10, &Pendrix::Estado10, {"BORRAR"}},
        // The lookup stays available in every state of the forms.
        {"Estado11", &Pendrix::SetEstado11, &Pendrix::Estado11, {}},
    };
    return estados;
}

const QStringList Comandos{"NUEVO",     "BORRAR",  "GRABAR", "PLANILLA",
                           "CONSULTAR", "REPORTE", "CERRAR", "CANCELAR"};

}  // namespace

TEST_F(BarraPendrix, CadaBotonDaSuPalabraDeComando) {
    for (const QString& comando : Comandos) {
        EXPECT_EQ(Palabras([&] { Pulsa(comando); }), QStringList{comando});
    }
}

// Each state is set back to true before the next one is tested, so every state is checked from a
// toolbar with all its buttons enabled.
TEST_F(BarraPendrix, CadaEstadoDeshabilitaExactamenteSusBotones) {
    for (const auto& e : Estados()) {
        EXPECT_TRUE(e.lee(barra)) << e.estado;  // every button starts usable
        e.fija(barra, false);
        EXPECT_FALSE(e.lee(barra)) << e.estado;
        for (const QString& comando : Comandos) {
            // A click on a disabled button reports no word, so the expected list is empty.
            const QStringList esperado =
                e.gobernados.contains(comando) ? QStringList{} : QStringList{comando};
            EXPECT_EQ(Palabras([&] { Pulsa(comando); }), esperado)
                << e.estado << " " << comando.toStdString();
        }
        e.fija(barra, true);
        for (const QString& comando : e.gobernados)
            EXPECT_EQ(Palabras([&] { Pulsa(comando); }), QStringList{comando});
    }
}

TEST_F(BarraPendrix, ProcesaTeclaPulsaElBotonDeUnaTeclaDeFuncion) {
    struct Caso {
        std::int16_t tecla;
        QString comando;
    };
    // F4 and F9 have no button, which the loop below checks.
    for (const Caso& c : {Caso{controles::vbKeyF2, "NUEVO"}, Caso{controles::vbKeyF3, "CONSULTAR"},
                          Caso{controles::vbKeyF5, "GRABAR"}, Caso{controles::vbKeyF6, "CANCELAR"},
                          Caso{controles::vbKeyF7, "REPORTE"}, Caso{controles::vbKeyF8, "BORRAR"}}) {
        // ProcesaTecla takes the key by reference and sets it to 0 when a button handles it, so
        // each case works on a copy of the key.
        std::int16_t tecla = c.tecla;
        EXPECT_EQ(Palabras([&] { barra.ProcesaTecla(tecla); }), QStringList{c.comando});
        EXPECT_EQ(tecla, 0) << c.comando.toStdString();
    }
    // Keys that belong to nobody, and the key of a disabled button, pass through untouched.
    for (std::int16_t otra : {std::int16_t{controles::vbKeyF4}, std::int16_t{controles::vbKeyF9},
                              std::int16_t{controles::vbKeyReturn}, std::int16_t{65}}) {
        std::int16_t tecla = otra;
        EXPECT_TRUE(Palabras([&] { barra.ProcesaTecla(tecla); }).isEmpty());
        EXPECT_EQ(tecla, otra);
    }
    // Estado0B false disables GRABAR, so F5 finds no enabled button and the key keeps its value.
    barra.SetEstado0B(false);
    std::int16_t f5 = controles::vbKeyF5;
    EXPECT_TRUE(Palabras([&] { barra.ProcesaTecla(f5); }).isEmpty());
    EXPECT_EQ(f5, controles::vbKeyF5);
}

TEST_F(BarraPendrix, StyleBarEligeBotonesPlanosOEnRelieve) {
    auto* boton = qobject_cast<QToolButton*>(barra.widgetForAction(barra.Boton("GRABAR")));
    ASSERT_NE(boton, nullptr);
    // Style 0 gives raised buttons and style 1 gives flat ones, which autoRaise shows.
    barra.SetStyleBar(0);
    EXPECT_EQ(barra.StyleBar(), 0);
    EXPECT_FALSE(boton->autoRaise());
    barra.SetStyleBar(1);
    EXPECT_TRUE(boton->autoRaise());
}

TEST_F(BarraPendrix, LosTamanosSonEnTwips) {
    // There are 15 twips per pixel, so 9000 twips become 600 pixels, and Width reads back the
    // twips that were set.
    EXPECT_EQ(barra.Height(), barra.height() * 15);
    barra.SetWidth(9000);
    EXPECT_EQ(barra.width(), 600);
    EXPECT_EQ(barra.Width(), 9000);
}

TEST(Pendrix, AntesDeMostrarseTieneSuAltoNatural) {
    Pendrix barra;
    // Before the toolbar is shown, Height comes from the size hint, and that height is not zero.
    EXPECT_EQ(barra.Height(), barra.sizeHint().height() * 15);
    EXPECT_GT(barra.Height(), 0);
}
