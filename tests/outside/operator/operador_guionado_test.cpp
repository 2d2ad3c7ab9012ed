// The tests' operator: it answers only what was announced, in order, and fails loudly otherwise.
#include "outside/operator/OperadorGuionado.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QStringList>
#include <functional>

namespace {

using operador::OperadorGuionado;
using operador::PromptInesperado;

// Gives each test a fresh scripted operator and collects, through AlFallar, every failure text it
// reports, so tests can check those texts.
class Guion : public ::testing::Test {
  protected:
    void SetUp() override {
        // The callback is registered before any expectation, so any failure raised later lands in
        // fallas.
        op.AlFallar([this](const QString& m) { fallas << m; });
    }
    OperadorGuionado op;
    QStringList fallas;
};

// Announces four prompts and then shows them in the same order, with each answer taken from the
// script. The Haciendo action has run by the time the second message is answered.
TEST_F(Guion, ContestaLoAnunciadoEnOrden) {
    bool hecho = false;
    op.EsperaMensaje("¿Confirma la grabación?", operador::vbYes, "Recepción")
        .EsperaMensajeQueContiene("Siguiente Error (3219)", operador::vbRetry)
        .Haciendo([&] { hecho = true; })
        .EsperaEntrada("Número", "0001")
        .EsperaArchivo("Abrir", "/datos/stock.mdb");

    EXPECT_EQ(op.MsgBox("¿Confirma la grabación?", operador::vbYesNo + operador::vbQuestion, "Recepción"),
              operador::vbYes);
    // Matched by containment, so the extra text, style 18 and an unannounced title are all
    // accepted.
    EXPECT_EQ(op.MsgBox("Ha ocurrido el Siguiente Error (3219) x", 18, "cualquier título"),
              operador::vbRetry);
    EXPECT_TRUE(hecho);
    // The announced "Número" matches the longer prompt "Ingrese el Número".
    EXPECT_EQ(op.InputBox("Ingrese el Número", "t", ""), "0001");
    EXPECT_EQ(op.EligeArchivo("Abrir base", "Base |*.MDB"), "/datos/stock.mdb");

    // After a full run there are no failures and nothing pending. All four prompts are recorded
    // with the style the caller passed.
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join("; ").toStdString();
    EXPECT_FALSE(op.Pendientes());
    ASSERT_EQ(op.Vistos().size(), 4u);
    EXPECT_EQ(op.Vistos()[0].estilo, operador::vbYesNo + operador::vbQuestion);
}

// The action chained after a dialog expectation runs before that dialog's handler, and the
// handler's return value becomes EjecutaModal's result.
TEST_F(Guion, UnDialogoModalTambienHaceLoAnunciadoAntes) {
    QStringList orden;
    op.EsperaDialogo("frmAcceso", [&](QDialog&) {
          orden << "responde";
          return 1;
      }).Haciendo([&] { orden << "antes"; });
    QDialog dialogo;
    dialogo.setObjectName("frmAcceso");
    EXPECT_EQ(op.EjecutaModal(dialogo), 1);
    EXPECT_EQ(orden, QStringList({"antes", "responde"}));
}

// An expectation that is never consumed stays pending and is described by its kind and its text.
TEST_F(Guion, LoAnunciadoYNoMostradoQuedaPendiente) {
    op.EsperaMensaje("uno", operador::vbOK).EsperaEntrada("dos", "x");
    EXPECT_EQ(op.MsgBox("uno", operador::vbOKOnly, "t"), operador::vbOK);
    EXPECT_TRUE(op.Pendientes());
    EXPECT_EQ(op.DescribePendientes(), QStringList{"InputBox \"dos\""});
}

// Each row announces some prompts (possibly none), then shows one that does not fit. motivo must
// appear in the single failure reported.
struct CasoFalla {
    const char* nombre;
    std::function<void(OperadorGuionado&)> anuncia;
    std::function<void(OperadorGuionado&)> muestra;
    const char* motivo;  // part of the failure's text
};

class FallaDelGuion : public Guion, public ::testing::WithParamInterface<CasoFalla> {};

// A mismatch throws PromptInesperado and also reports exactly one failure, the same list that
// op.Fallas() keeps.
TEST_P(FallaDelGuion, FallaYNoContesta) {
    const CasoFalla& c = GetParam();
    c.anuncia(op);
    EXPECT_THROW(c.muestra(op), PromptInesperado);
    ASSERT_EQ(fallas.size(), 1) << fallas.join("; ").toStdString();
    EXPECT_TRUE(fallas[0].contains(c.motivo)) << fallas[0].toStdString();
    EXPECT_EQ(op.Fallas(), fallas);
}

// vbRetry on a vbYesNo box and vbCancel on an OK-only box both fail because the box lacks that
// button. Adding vbCritical to the style does not change this.
INSTANTIATE_TEST_SUITE_P(
    Casos, FallaDelGuion,
    ::testing::Values(
        CasoFalla{"mensaje_inesperado", [](OperadorGuionado&) {},
                  [](OperadorGuionado& o) { o.MsgBox("Hola", operador::vbOKOnly, "t"); },
                  "unexpected message box"},
        CasoFalla{"entrada_inesperada", [](OperadorGuionado&) {},
                  [](OperadorGuionado& o) { o.InputBox("Número", "t", ""); }, "unexpected input box"},
        CasoFalla{"archivo_inesperado", [](OperadorGuionado&) {},
                  [](OperadorGuionado& o) { o.EligeArchivo("Abrir", ""); }, "unexpected file dialog"},
        CasoFalla{"texto_distinto", [](OperadorGuionado& o) { o.EsperaMensaje("Hola", operador::vbOK); },
                  [](OperadorGuionado& o) { o.MsgBox("Hola!", operador::vbOKOnly, "t"); }, "expected text"},
        CasoFalla{"parte_ausente",
                  [](OperadorGuionado& o) { o.EsperaMensajeQueContiene("(2627)", operador::vbOK); },
                  [](OperadorGuionado& o) { o.MsgBox("Error (547)", operador::vbOKOnly, "t"); },
                  "expected text containing"},
        CasoFalla{
            "titulo_distinto", [](OperadorGuionado& o) { o.EsperaMensaje("Hola", operador::vbOK, "Uno"); },
            [](OperadorGuionado& o) { o.MsgBox("Hola", operador::vbOKOnly, "Otro"); }, "expected title"},
        CasoFalla{"tipo_distinto", [](OperadorGuionado& o) { o.EsperaMensaje("Hola", operador::vbOK); },
                  [](OperadorGuionado& o) { o.InputBox("Hola", "t", ""); }, "expected a MsgBox"},
        CasoFalla{"respuesta_sin_boton",
                  [](OperadorGuionado& o) { o.EsperaMensaje("Hola", operador::vbRetry); },
                  [](OperadorGuionado& o) { o.MsgBox("Hola", operador::vbYesNo, "t"); }, "has no button"},
        CasoFalla{
            "cancelar_en_solo_aceptar",
            [](OperadorGuionado& o) { o.EsperaMensaje("Hola", operador::vbCancel); },
            [](OperadorGuionado& o) { o.MsgBox("Hola", operador::vbOKOnly + operador::vbCritical, "t"); },
            "has no button"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
