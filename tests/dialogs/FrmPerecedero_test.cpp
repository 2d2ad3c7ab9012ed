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

TEST_F(PerecederoPrueba, LaPropuestaDelTraspasoVuelveIgualConEnter) {
    FrmPerecedero f;
    f.txtFecha->setText(FrmPerecedero::FechaParaMostrar("|20220115|"));
    EXPECT_EQ(f.txtFecha->text(), "15/01/2022");
    f.PoneArticulo("               104", "YOGUR BEBIBLE FRUTILLA 1 L ");
    AbreModal<FrmPerecedero>(f, [](FrmPerecedero& v) {
        EXPECT_EQ(v.windowTitle(), "Articulo Perecedero");
        EXPECT_EQ(v.Label1->text(), "Ingrese la fecha de vencimiento:");
        // The dialog names the article whose date it asks.
        EXPECT_TRUE(v.lblArticulo->isVisible());
        EXPECT_EQ(v.lblArticulo->text(), "Artículo: 104 - YOGUR BEBIBLE FRUTILLA 1 L");
        EXPECT_EQ(v.txtFecha->Tag(), "Fecha");
        EXPECT_EQ(v.txtFecha->MaxLength(), 10);
        prueba::GuardaCaptura(v, "FrmPerecedero");
        // Enter accepts the date shown.
        Pulsa(Qt::Key_Return);
    });
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Fecha, "20220115");
}

// As the transfer opens it: the line's stored date proposed (none: an empty box), the article
// named, the date typed as day, month and year; Enter accepts, Escape cancels.
struct CasoTecleo {
    const char* nombre;
    const char* guardada;  // the line's lot column
    const char* tecleado;
    Qt::Key tecla;
    const char* mostrado;  // the box before the key
    const char* fecha;     // what comes back ("": cancelled)
};

void PrintTo(const CasoTecleo& c, std::ostream* os) {
    *os << c.nombre;
}

class TecleoDeFecha : public PerecederoPrueba, public ::testing::WithParamInterface<CasoTecleo> {};

TEST_P(TecleoDeFecha, LlenaLaMascaraEnSuLugar) {
    const CasoTecleo& c = GetParam();
    FrmPerecedero f;
    f.PoneArticulo("104", "YOGUR BEBIBLE FRUTILLA 1 L");
    f.txtFecha->SetText(FrmPerecedero::FechaParaMostrar(c.guardada));
    AbreModal<FrmPerecedero>(f, [&](FrmPerecedero& v) {
        // The box holds the focus: the digits typed land in it.
        EXPECT_EQ(QApplication::focusWidget(), v.txtFecha);
        Teclea(c.tecleado);
        EXPECT_EQ(v.txtFecha->text().trimmed(), c.mostrado);
        if (QString(c.nombre) == "vacia_tecleada") prueba::GuardaCaptura(v, "FrmPerecedero_tecleada");
        Pulsa(c.tecla);
    });
    EXPECT_EQ(f.Fecha, c.fecha);
    EXPECT_EQ(f.result(), QString(c.fecha).isEmpty() ? QDialog::Rejected : QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TecleoDeFecha,
    ::testing::Values(CasoTecleo{"vacia_tecleada", "", "31122026", Qt::Key_Return, "31/12/2026", "20261231"},
                      CasoTecleo{"sobre_la_propuesta", "|20220115|", "31122026", Qt::Key_Enter, "31/12/2026",
                                 "20261231"},
                      CasoTecleo{"escape_cancela", "|20220115|", "0101", Qt::Key_Escape, "01/01/", ""},
                      CasoTecleo{"escape_sin_teclear", "", "", Qt::Key_Escape, "", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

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
