// The header fields on the shown window, as the operator types them: Enter checks a field and moves
// on, a refused field keeps the focus, leaving a field checks it but lets the focus go, the checks
// before a save give the focus to the first field refused without checking the one it leaves, and
// the field with the focus shows its value on its colour. What each check refuses and completes is
// in campos_test, on the document alone.
#include "RecepcionPrueba.h"
#include "TecleoCelda.h"
#include "dialogs/CamposCabecera.h"
#include "dialogs/ChequeosCabecera.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/Pendrix.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

using prueba::Remito;

const QString kTitulo = "Aviso al operador...";

class TecleoCampos : public prueba::RecepcionPrueba {
  protected:
    // Typed key by key over what the field held, then Enter; the focus moves once the key is handled.
    void Escribe(const char* campo, const QString& texto) {
        controles::TextBox& c = Campo(campo);
        c.setFocus();
        c.selectAll();
        QTest::keyClicks(&c, texto);
        QTest::keyClick(&c, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(TecleoCampos, EnterControlaElCampoYElRechazadoSeQuedaConElFoco) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    const struct {
        const char* campo;
        QString texto;
        QString mensaje;    // empty: the value passes
        const char* luego;  // where the focus is afterwards
        const char* etiqueta;
        QString textoEtiqueta;
    } casos[] = {
        {"IdDepositoOrigen", "9", "El depósito ingresado no existe!!!", "IdDepositoOrigen", "LblDescDeposito",
         "..."},
        {"IdDepositoOrigen", "2", "", "FECHADESDE", "LblDescDeposito", "DEPOSITO DE DIFERENCIAS"},
        {"FECHA", "31/02/2026", "Debe Ingresar un Formato de Fecha Válido!!!", "FECHA", nullptr, ""},
        {"Cuenta", "1001", "", "IdDepositoOrigen", "lblProv", "SUCURSAL NORTE"},
        {"Cuenta", "9999", "El cliente ingresado no existe!!!", "Cuenta", "lblProv", "..."},
        {"SUCURSAL", "1", "", "NUMERO", nullptr, ""},
        {"NUMERO", "9", "", "LETRA", nullptr, ""},
        {"LETRA", "R", "", "FECHA", nullptr, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto.toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        if (!c.mensaje.isEmpty()) Operador().EsperaMensaje(c.mensaje, operador::vbOK, kTitulo);
        Escribe(c.campo, c.texto);
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_EQ(f.Estado.HuboError, !c.mensaje.isEmpty());
        if (c.etiqueta) {
            EXPECT_EQ(f.findChild<QLabel*>(c.etiqueta)->text(), c.textoEtiqueta);
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(QApplication::focusWidget(), &Campo(c.luego));
        if (c.etiqueta && c.mensaje.isEmpty() && QString(c.campo) == "IdDepositoOrigen")
            prueba::GuardaCaptura(f, "recepcion_campo_deposito");
    }
    // What the document completed is in the boxes.
    EXPECT_EQ(Campo("SUCURSAL").Text(), "0001");
    EXPECT_EQ(Campo("NUMERO").Text(), "00000009");
    EXPECT_EQ(Campo("FECHA").Text(), "10/12/2026");
}

TEST_F(TecleoCampos, UnRechazoDesdeElCodigoLlevaElFocoAlCampo) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.Estado.Grabando = true;
    f.Pendrix1->SetEstado0B(false);
    Campo("FECHA").SetText("");
    Operador().EsperaMensaje("Debe Ingresar una Fecha!!!", operador::vbOK, kTitulo);
    f.Documento().CampoValida(f.Documento().Indice("FECHA"));
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHA"));
}

TEST_F(TecleoCampos, AlSalirDeUnCampoSeControlaPeroElFocoSeVa) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    controles::TextBox& deposito = Campo("IdDepositoOrigen");
    deposito.setFocus();
    deposito.selectAll();
    QTest::keyClicks(&deposito, "9");
    Operador().EsperaMensaje("El depósito ingresado no existe!!!", operador::vbOK, kTitulo);
    QTest::mouseClick(&Campo("Cuenta"), Qt::LeftButton);
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_EQ(QApplication::focusWidget(), &Campo("Cuenta"));
    // Back and away again without typing: checked once more, as it was entered again.
    Operador().EsperaMensaje("El depósito ingresado no existe!!!", operador::vbOK, kTitulo);
    deposito.setFocus();
    Campo("Cuenta").setFocus();
    EXPECT_FALSE(Operador().Pendientes());
}

// The checks before a save stop at the first field refused and give it the focus; the field the
// focus leaves for it, typed and not yet confirmed, is not checked on the way (its message would
// follow the first, and its result replace it).
TEST_F(TecleoCampos, AlGrabarUnCampoRechazadoNoControlaElQueDejaElFoco) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    Campo("FECHA").SetText("");
    controles::TextBox& deposito = Campo("IdDepositoOrigen");
    deposito.setFocus();
    deposito.selectAll();
    QTest::keyClicks(&deposito, "9");
    Operador().EsperaMensaje("Debe Ingresar una Fecha!!!", operador::vbOK, kTitulo);
    QTest::keyClick(&deposito, Qt::Key_F5);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_FALSE(f.Estado.Grabando);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHA"));
    EXPECT_EQ(deposito.Text(), "9");
}

TEST_F(TecleoCampos, UnDepositoConElFiltroRecargaLaListaYPasaAlSiguiente) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.chkFiltraDep->setChecked(true);
    EXPECT_EQ(Numeros().size(), 7);
    Escribe("IdDepositoOrigen", "3");
    EXPECT_EQ(Numeros(), (QStringList{Remito(105)}));
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &Campo("FECHADESDE"));
}

// F9 with the deposit typed over and not confirmed checks it first, as Enter does: a deposit that
// does not exist is refused and nothing is listed; one that does is named beside its box, and the
// list and the reception are of it. A field the list does not read is not checked by F9.
TEST_F(TecleoCampos, F9ControlaElDepositoTecleadoAntesDeListar) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    // A field the list does not read is left to its own Enter: the reception's date emptied asks
    // nothing of F9.
    const QString fecha = Campo("FECHA").Text();
    Campo("FECHA").setFocus();
    Campo("FECHA").SetText("");
    QTest::keyClick(&Campo("FECHA"), Qt::Key_F9);
    EXPECT_EQ(Numeros().size(), 8);
    Campo("FECHA").SetText(fecha);
    f.chkFiltraDep->setChecked(true);
    const QStringList delUno = Numeros();
    ASSERT_FALSE(delUno.isEmpty());
    ASSERT_FALSE(delUno.contains(Remito(105)));
    controles::TextBox& deposito = Campo("IdDepositoOrigen");
    const auto tecleaYF9 = [&](const QString& texto) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        deposito.setFocus();
        deposito.selectAll();
        QTest::keyClicks(&deposito, texto);
        QTest::keyClick(&deposito, Qt::Key_F9);
        QCoreApplication::processEvents();
    };

    Operador().EsperaMensaje("El depósito ingresado no existe!!!", operador::vbOK, kTitulo);
    tecleaYF9("9");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Numeros(), delUno);
    EXPECT_EQ(f.LblDescDeposito->text(), "...");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &deposito);

    tecleaYF9("3");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Numeros(), QStringList{Remito(105)});
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
    prueba::GuardaCaptura(f, "recepcion_f9_deposito");

    // Received whole into the deposit the header names.
    Marca({105});
    QTabBar* barra = f.SSTab1->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    const QString numero = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la IR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    const auto filas =
        LeeFilas("SELECT DISTINCT LTRIM(IdDeposito) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" +
                 numero + "'");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].ToText(), "3");
}

// However the operator asks for the list, what it reads is checked first: with "Filtra Depósito"
// ticked, a deposit typed and not accepted (typed over, or refused on leaving or by Enter) is
// checked by the click on "[F9] Cargar", by F9 from another field, by the account's reload and by
// the filter ticked. A deposit that does not exist lists nothing: the list stays as it was, its
// message is told (once for each thing the operator did), it gets the focus and takes another
// value. A deposit that exists lists its notes; one the list does not read is not asked for.
struct CasoCarga {
    const char* nombre;
    bool filtra;                 // "Filtra Depósito" ticked before typing
    QString deposito;            // typed over the deposit
    std::vector<QString> luego;  // "tab", "enter", "f9", "boton", "clic CAMPO", "cuenta CODIGO", "filtro"
    int rechazos;                // times the refusal is told
    enum { Igual, SoloRM105, Todas } lista;
    QString mensaje = campos::kDepositoInexistente;
};

void PrintTo(const CasoCarga& c, std::ostream* os) {
    *os << c.nombre;
}

class CargaDesdeLaCabecera : public TecleoCampos, public ::testing::WithParamInterface<CasoCarga> {};

TEST_P(CargaDesdeLaCabecera, LoQueLaListaLeeSeControlaAntesDeCargar) {
    const CasoCarga& caso = GetParam();
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    QTest::keyClick(&f, Qt::Key_F9);
    const QStringList todas = Numeros();
    ASSERT_GT(todas.size(), 1);
    if (caso.filtra) f.chkFiltraDep->setChecked(true);
    const QStringList antes = Numeros();
    ASSERT_FALSE(antes.isEmpty());
    controles::TextBox& deposito = Campo("IdDepositoOrigen");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    deposito.setFocus();
    deposito.selectAll();
    for (int i = 0; i < caso.rechazos; ++i) Operador().EsperaMensaje(caso.mensaje, operador::vbOK, kTitulo);
    if (caso.deposito.isEmpty())
        QTest::keyClick(&deposito, Qt::Key_Backspace);
    else
        QTest::keyClicks(&deposito, caso.deposito);
    for (const QString& paso : caso.luego) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const QString que = paso.section(' ', 0, 0);
        const QString dato = paso.section(' ', 1);
        if (que == "tab")
            prueba::Pulsa(Qt::Key_Tab);
        else if (que == "enter")
            prueba::Pulsa(Qt::Key_Return);
        else if (que == "f9")
            prueba::Pulsa(Qt::Key_F9);
        else if (que == "boton")
            QTest::mouseClick(f.cmdCargar, Qt::LeftButton);
        else if (que == "clic")
            QTest::mouseClick(&Campo(dato), Qt::LeftButton);
        else if (que == "filtro")
            QTest::mouseClick(f.chkFiltraDep, Qt::LeftButton, {}, QPoint(8, f.chkFiltraDep->height() / 2));
        else if (que == "cuenta") {
            QTest::mouseClick(&Campo("Cuenta"), Qt::LeftButton);
            Campo("Cuenta").selectAll();
            prueba::Teclea(dato);
            prueba::Pulsa(Qt::Key_Return);
        } else
            FAIL() << paso.toStdString();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    const QStringList esperada = caso.lista == CasoCarga::Igual       ? antes
                                 : caso.lista == CasoCarga::SoloRM105 ? QStringList{Remito(105)}
                                                                      : todas;
    EXPECT_EQ(Numeros(), esperada);
    if (caso.rechazos == 0) return;
    prueba::GuardaCaptura(f, QStringLiteral("recepcion_carga_rechazada_") + caso.nombre);
    if (caso.mensaje == campos::kDepositoInexistente) {
        EXPECT_EQ(f.LblDescDeposito->text(), "...");
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), &deposito);
    // Still the operator's to mend: another deposit typed over it is the one listed.
    ASSERT_TRUE(deposito.isEnabled());
    deposito.selectAll();
    QTest::keyClicks(&deposito, "3");
    EXPECT_EQ(deposito.Text(), "3");
    prueba::Pulsa(Qt::Key_F9);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Numeros(), QStringList{Remito(105)});
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO ANEXO");
}

INSTANTIATE_TEST_SUITE_P(
    Vias, CargaDesdeLaCabecera,
    ::testing::Values(
        CasoCarga{"boton", true, "9", {"boton"}, 1, CasoCarga::Igual},
        CasoCarga{"tab_f9", true, "9", {"tab", "f9"}, 2, CasoCarga::Igual},
        CasoCarga{"tab_boton", true, "9", {"tab", "boton"}, 2, CasoCarga::Igual},
        CasoCarga{"enter_clic_f9", true, "9", {"enter", "clic FECHADESDE", "f9"}, 2, CasoCarga::Igual},
        CasoCarga{"enter_clic_boton", true, "9", {"enter", "clic FECHADESDE", "boton"}, 2, CasoCarga::Igual},
        CasoCarga{"enter_cuenta", true, "9", {"enter", "cuenta 1001"}, 2, CasoCarga::Igual},
        CasoCarga{"vacio_boton", true, "", {"boton"}, 1, CasoCarga::Igual, "Debe ingresar un depósito!!!"},
        CasoCarga{"enter_filtro", false, "9", {"enter", "filtro"}, 2, CasoCarga::Todas},
        CasoCarga{"filtro", false, "9", {"filtro"}, 1, CasoCarga::Todas},
        CasoCarga{"valido_boton", true, "3", {"boton"}, 0, CasoCarga::SoloRM105},
        CasoCarga{"valido_tab_f9", true, "3", {"tab", "f9"}, 0, CasoCarga::SoloRM105},
        CasoCarga{"sin_filtro_boton", false, "9", {"boton"}, 0, CasoCarga::Todas}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A header field that gets the focus shows its value on the focus colour, all of it selected and
// readable; typed on, its text is black on that colour. The window wears the program's skin, whose
// white line background must not hide the colour.
TEST_F(TecleoCampos, ElCampoConElFocoMuestraSuValorSobreSuColor) {
    AbreYMuestra();
    const QColor cian = *controles::ColorQt(campos::kColorConFoco);
    const std::pair<const char*, QString> casos[] = {
        {"IdDepositoOrigen", "2"}, {"FECHA", "28/02/2026"}, {"SUCURSAL", "0001"}};
    for (const auto& [campo, valor] : casos) {
        SCOPED_TRACE(campo);
        controles::TextBox& c = Campo(campo);
        c.SetText(valor);
        c.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &c);
        ASSERT_EQ(c.SelText(), valor);
        prueba::CompruebaValorALaVista(
            c, cian, QString(campo) == "FECHA" ? QStringLiteral("recepcion_campo_con_foco") : QString());
    }
    EXPECT_FALSE(Operador().Pendientes());
}

}  // namespace
