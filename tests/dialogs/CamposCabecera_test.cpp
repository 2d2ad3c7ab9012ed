// The header fields of a main window: the focus colour, Enter, Up and Down as check-then-move, a
// failed check keeping the focus, the check on leaving only when Enter did not check already,
// the check of every field stopping at the first failure; and the lookup: a right click opens the
// lookup its tag names, the chosen value is checked once and the focus moves on; a cancelled
// lookup or a tag without a lookup leave the field as it was.
#include "dialogs/CamposCabecera.h"
#include "DialogosPrueba.h"
#include "outside/controls/Conversiones.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>
#include <memory>

namespace {

using controles::TextBox;

// A window of three fields, data fields "Campo0" to "Campo2", whose check records every call
// ("Campo1=texto") and refuses the text "mal" with its message, giving the field the focus back.
struct VentanaCabecera {
    explicit VentanaCabecera(std::function<void(campos::CamposCabecera&)> consultar = {}) {
        auto* capa = new QVBoxLayout(&ventana);
        for (int16_t i = 0; i < 3; ++i) {
            auto* caja = new TextBox(QString(), &ventana);
            caja->SetDataField(QString("Campo%1").arg(i));
            capa->addWidget(caja);
            TxtFields.Agrega(i, caja);
        }
        campos = new campos::CamposCabecera(
            TxtFields, campos::Miembro{},
            [this](TextBox& t) {
                revisados << t.DataField() + "=" + t.Text();
                HuboError = t.Text() == "mal";
                if (!HuboError) return;
                campos::AvisaFallaCampo(t.DataField() + " no admite ese valor.");
                t.setFocus();
            },
            [this] { return HuboError; },
            [this, consultar] {
                if (consultar) consultar(*campos);
            });
        campos->setParent(&ventana);
        campos->Conecta();
    }
    TextBox& operator()(int16_t i) { return TxtFields(i); }
    bool ConFoco(int16_t i) {
        return TxtFields(i).palette().color(QPalette::Base) == *controles::ColorQt(campos::kColorConFoco);
    }
    bool SinFoco(int16_t i) {
        return TxtFields(i).palette().color(QPalette::Base) == *controles::ColorQt(campos::kColorSinFoco);
    }

    QWidget ventana;
    controles::MatrizControles<TextBox> TxtFields{"TxtFields"};
    campos::CamposCabecera* campos = nullptr;
    QStringList revisados;
    bool HuboError = false;
};

class CamposCabeceraPrueba : public prueba::DialogosPrueba {
  protected:
    void SetUp() override {
        DialogosPrueba::SetUp();
        Ejecuta(
            "INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion) VALUES ('   1', 'Central'), ('   5', "
            "'Rechazos')");
        v = std::make_unique<VentanaCabecera>(
            [this](campos::CamposCabecera& c) { c.ConsultaCampo(consultas); });
        (*v)(0).SetTag("V_TA_DEPOSITO");
        (*v)(1).SetTag("V_TA_NADA");
        Muestra(v->ventana);
    }

    void ClicDerecho(int16_t i) { QTest::mouseClick(&(*v)(i), Qt::RightButton); }

    std::unique_ptr<VentanaCabecera> v;
    const std::vector<campos::Consulta> consultas = {{"V_TA_DEPOSITO", "V_TA_DEPOSITO", "IDDEPOSITO"}};
};

TEST_F(CamposCabeceraPrueba, TeclasControlanYMuevenElFoco) {
    const struct {
        const char* nombre;
        int16_t desde;
        const char* texto;
        Qt::Key tecla;
        int16_t foco;  // the field with the focus afterwards
        bool falla;
    } casos[] = {
        {"enter_pasa_al_siguiente", 0, "ok", Qt::Key_Return, 1, false},
        {"abajo_pasa_al_siguiente", 1, "ok", Qt::Key_Down, 2, false},
        {"arriba_vuelve_al_anterior", 1, "ok", Qt::Key_Up, 0, false},
        {"enter_con_falla_se_queda", 1, "mal", Qt::Key_Return, 1, true},
        {"arriba_con_falla_se_queda", 1, "mal", Qt::Key_Up, 1, true},
        // Left without Enter: checked once, on leaving.
        {"tab_controla_al_salir", 0, "ok", Qt::Key_Tab, 1, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaCabecera w;
        Muestra(w.ventana);
        w(c.desde).setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &w(c.desde));
        w.revisados.clear();
        EXPECT_TRUE(w.ConFoco(c.desde));
        EXPECT_EQ(w.campos->TextoActivo, &w(c.desde));
        QTest::keyClicks(&w(c.desde), c.texto);
        if (c.falla)
            Operador().EsperaMensaje(QString("Campo%1 no admite ese valor.").arg(c.desde), operador::vbOK,
                                     "Aviso al operador...");
        QTest::keyClick(&w(c.desde), c.tecla);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_EQ(QApplication::focusWidget(), &w(c.foco));
        EXPECT_TRUE(w.ConFoco(c.foco));
        EXPECT_TRUE(c.foco == c.desde || w.SinFoco(c.desde));
        // The key typed nothing into the box, and the field was checked once: moving on after
        // Enter does not check it again.
        EXPECT_EQ(w(c.desde).Text(), c.texto);
        EXPECT_EQ(w.revisados, QStringList{QString("Campo%1=%2").arg(c.desde).arg(c.texto)});
        if (c.falla) {
            // Mended, the same key moves on.
            w(c.desde).selectAll();
            QTest::keyClicks(&w(c.desde), "bien");
            QTest::keyClick(&w(c.desde), c.tecla);
            QCoreApplication::processEvents();
            EXPECT_NE(QApplication::focusWidget(), &w(c.desde));
            EXPECT_TRUE(w.SinFoco(c.desde));
        }
    }
}

// Every field in index order, stopping at the first failure: its message only, the focus on it,
// whichever field had the focus (and waited for its check) before.
TEST_F(CamposCabeceraPrueba, DatosvalidosMuestraSoloLaPrimeraFalla) {
    const struct {
        const char* nombre;
        std::array<const char*, 3> textos;
        int16_t foco;
        int16_t falla;
    } casos[] = {
        {"dos_fallas", {"ok", "mal", "mal"}, 0, 1},
        {"foco_en_un_campo_valido_posterior", {"mal", "ok", "ok"}, 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaCabecera w;
        Muestra(w.ventana);
        w(c.foco).setFocus();
        for (int16_t i = 0; i < 3; ++i) w(i).SetText(c.textos[static_cast<size_t>(i)]);
        w.revisados.clear();
        Operador().EsperaMensaje(QString("Campo%1 no admite ese valor.").arg(c.falla), operador::vbOK,
                                 "Aviso al operador...");
        EXPECT_FALSE(w.campos->Datosvalidos());
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_EQ(w.revisados.size(), c.falla + 1);
        EXPECT_EQ(w.revisados.last(), QString("Campo%1=mal").arg(c.falla));
        EXPECT_EQ(QApplication::focusWidget(), &w(c.falla));
        prueba::GuardaCaptura(w.ventana, QString("CamposCabecera-") + c.nombre);
        // Mended, every field passes.
        for (int16_t i = 0; i < 3; ++i) w(i).SetText("ok");
        w.revisados.clear();
        EXPECT_TRUE(w.campos->Datosvalidos());
        EXPECT_EQ(w.revisados.size(), 3);
    }
}

TEST_F(CamposCabeceraPrueba, ClicDerechoEligeControlaUnaVezYSigue) {
    (*v)(0).setFocus();
    EnConsulta([](Lib_FrmCons3& c) {
        QTest::keyClicks(c.CmbSearch[0], "rech");
        c.ListView1->setFocus();
        QTest::keyClick(c.ListView1, Qt::Key_Return);
    });
    ClicDerecho(0);
    EXPECT_EQ((*v)(0).Text(), "5");
    Muestra(v->ventana);
    EXPECT_EQ(QApplication::focusWidget(), &(*v)(1));
    EXPECT_EQ(v->campos->TextoActivo, &(*v)(1));
    // Checked by the lookup's Enter, not again when the focus left.
    EXPECT_EQ(v->revisados, QStringList{"Campo0=5"});
}

TEST_F(CamposCabeceraPrueba, CanceladaOSinConsultaNoCambiaNada) {
    (*v)(0).SetText("1");
    EnConsulta([](Lib_FrmCons3& c) { QTest::keyClick(c.ListView1, Qt::Key_Escape); });
    ClicDerecho(0);
    EXPECT_EQ((*v)(0).Text(), "1");
    // A tag that names no lookup opens nothing (an unexpected window fails the test), and an
    // empty tag neither.
    (*v)(1).SetText("x");
    ClicDerecho(1);
    ClicDerecho(2);
    EXPECT_EQ((*v)(1).Text(), "x");
    EXPECT_TRUE(v->revisados.isEmpty());
}

}  // namespace
