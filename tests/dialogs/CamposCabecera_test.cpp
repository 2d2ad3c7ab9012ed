// The header fields of a main window: a right click opens the lookup its tag names, the chosen
// value is checked once and the focus moves on; a cancelled lookup or a tag without a lookup leave
// the field as it was.
#include "dialogs/CamposCabecera.h"
#include "DialogosPrueba.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using controles::TextBox;

class CamposCabeceraTest : public prueba::DialogosPrueba {
  protected:
    void SetUp() override {
        DialogosPrueba::SetUp();
        Ejecuta(
            "INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion) VALUES ('   1', 'Central'), ('   5', "
            "'Rechazos')");
        auto* capa = new QVBoxLayout(&ventana);
        for (int16_t i = 0; i < 3; ++i) {
            auto* caja = new TextBox(QString(), &ventana);
            caja->SetDataField(QString("Campo%1").arg(i));
            capa->addWidget(caja);
            TxtFields.Agrega(i, caja);
        }
        TxtFields(0).SetTag("V_TA_DEPOSITO");
        TxtFields(1).SetTag("V_TA_NADA");
        campos = new campos::CamposCabecera(
            TxtFields, campos::Miembro{}, [this](TextBox& t) { revisados << t.DataField() + "=" + t.Text(); },
            [] { return false; }, [this] { campos->ConsultaCampo(consultas); });
        campos->setParent(&ventana);
        campos->Conecta();
        Muestra(ventana);
    }

    void ClicDerecho(int16_t i) { QTest::mouseClick(&TxtFields(i), Qt::RightButton); }

    QWidget ventana;
    controles::MatrizControles<TextBox> TxtFields{"TxtFields"};
    campos::CamposCabecera* campos = nullptr;
    const std::vector<campos::Consulta> consultas = {{"V_TA_DEPOSITO", "V_TA_DEPOSITO", "IDDEPOSITO"}};
    QStringList revisados;
};

TEST_F(CamposCabeceraTest, ClicDerechoEligeControlaUnaVezYSigue) {
    TxtFields(0).setFocus();
    EnConsulta([](Lib_FrmCons3& c) {
        QTest::keyClicks(c.CmbSearch[0], "rech");
        c.ListView1->setFocus();
        QTest::keyClick(c.ListView1, Qt::Key_Return);
    });
    ClicDerecho(0);
    EXPECT_EQ(TxtFields(0).Text(), "5");
    Muestra(ventana);
    EXPECT_EQ(QApplication::focusWidget(), &TxtFields(1));
    EXPECT_EQ(campos->TextoActivo, &TxtFields(1));
    // Checked by the lookup's Enter, not again when the focus left.
    EXPECT_EQ(revisados, QStringList{"Campo0=5"});
}

TEST_F(CamposCabeceraTest, CanceladaOSinConsultaNoCambiaNada) {
    TxtFields(0).SetText("1");
    EnConsulta([](Lib_FrmCons3& c) { QTest::keyClick(c.ListView1, Qt::Key_Escape); });
    ClicDerecho(0);
    EXPECT_EQ(TxtFields(0).Text(), "1");
    // A tag that names no lookup opens nothing (an unexpected window fails the test), and an
    // empty tag neither.
    TxtFields(1).SetText("x");
    ClicDerecho(1);
    ClicDerecho(2);
    EXPECT_EQ(TxtFields(1).Text(), "x");
    EXPECT_TRUE(revisados.isEmpty());
}

}  // namespace
