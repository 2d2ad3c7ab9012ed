// The expiry date dialog: a typed day/month/year comes back as eight digits; anything else is
// refused until the operator cancels.
#include "dialogs/FrmPerecedero.h"
#include "DialogosPrueba.h"
#include "outside/controls/TextBox.h"

#include <QLabel>
#include <QPushButton>

namespace {

using prueba::DialogosPrueba;

class PerecederoPrueba : public DialogosPrueba {};

struct CasoFecha {
    const char* nombre;
    QString tecleado;
    QString fecha;  // empty: refused
};

void PrintTo(const CasoFecha& c, std::ostream* os) {
    *os << c.nombre;
}

class FechaTecleada : public PerecederoPrueba, public ::testing::WithParamInterface<CasoFecha> {};

TEST_P(FechaTecleada, DevuelveAnioMesDia) {
    const CasoFecha& c = GetParam();
    FrmPerecedero f;
    AbreModal<FrmPerecedero>(f, [&](FrmPerecedero& v) {
        v.txtFecha->setFocus();
        Teclea(c.tecleado);
        if (c.fecha.isEmpty())
            Operador().EsperaMensaje("Formato de fecha no válido.", operador::vbOK, "Aviso al Usuario");
        QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
        if (c.fecha.isEmpty()) {
            EXPECT_TRUE(v.isVisible());
            EXPECT_EQ(v.Fecha, "");
            v.cmdCancelar->click();
        }
    });
    EXPECT_EQ(f.Fecha, c.fecha);
}

INSTANTIATE_TEST_SUITE_P(Casos, FechaTecleada,
                         ::testing::Values(CasoFecha{"fin_de_anio", "31/12/2021", "20211231"},
                                           CasoFecha{"solo_digitos", "05012022", "20220105"},
                                           CasoFecha{"vacia", "", ""},
                                           CasoFecha{"31_de_febrero", "31/02/2021", ""},
                                           CasoFecha{"letras", "ayer", ""}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(PerecederoPrueba, LaPropuestaDelTraspasoVuelveIgual) {
    FrmPerecedero f;
    f.txtFecha->setText(FrmPerecedero::FechaParaMostrar("|20220115|"));
    EXPECT_EQ(f.txtFecha->text(), "15/01/2022");
    EXPECT_EQ(FrmPerecedero::FechaParaMostrar(""), "//");
    AbreModal<FrmPerecedero>(f, [](FrmPerecedero& v) {
        EXPECT_EQ(v.windowTitle(), "Articulo Perecedero");
        EXPECT_EQ(v.Label1->text(), "Ingrese la fecha de vencimiento:");
        EXPECT_EQ(v.txtFecha->Tag(), "Fecha");
        EXPECT_EQ(v.txtFecha->MaxLength(), 10);
        prueba::GuardaCaptura(v, "FrmPerecedero");
        v.txtFecha->setFocus();
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(v.txtFecha->text(), "15/01/2022");
        v.cmdAceptar->click();
    });
    EXPECT_EQ(f.Fecha, "20220115");
}

TEST_F(PerecederoPrueba, CerrarDejaLaFechaVacia) {
    FrmPerecedero f;
    Operador().EsperaDialogo("FrmPerecedero", [&](QDialog&) {
        Muestra(f);
        f.txtFecha->setText("01/01/2030");
        f.close();
        return f.result();
    });
    EXPECT_EQ(operador::EjecutaModal(f), QDialog::Rejected);
    EXPECT_EQ(f.Fecha, "");
}

}  // namespace
