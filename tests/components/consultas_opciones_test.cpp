// The option pickers and the file lookup: the list window as a one-column picker with no
// database behind it.
#include "ConsultasPrueba.h"
#include "components/Lib_FrmCons3.h"
#include "outside/platform/Cp1252.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

// The two helpers read and drive the list window the way the operator would, so each test only
// states the rows it expects and the row it picks.
class OpcionesConsultaPrueba : public prueba::ConsultasPrueba {
  protected:
    // Builds one text per top-level row. Rows that can be checked get "[x] " or "[ ] " in front,
    // from the check state of column 0; other rows keep their bare text. A checked "Rojo" reads
    // "[x] Rojo", while an uncheckable "1Rojo" stays "1Rojo".
    static QStringList Filas(const Lib_FrmCons3& v) {
        QStringList t;
        for (int i = 0; i < v.ListView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* f = v.ListView1->topLevelItem(i);
            const bool marcable = f->flags() & Qt::ItemIsUserCheckable;
            t << (marcable ? (f->checkState(0) == Qt::Checked ? "[x] " : "[ ] ") : "") + f->text(0);
        }
        return t;
    }
    // Picks a row by making it current and pressing Return in the focused list, which is the same
    // path an operator's Enter takes.
    static void Elige(Lib_FrmCons3& v, int fila) {
        v.ListView1->setCurrentItem(v.ListView1->topLevelItem(fila));
        v.ListView1->setFocus();
        QTest::keyClick(v.ListView1, Qt::Key_Return);
    }
};

// The window handler is given before the call that opens the window. The first character "1" or
// "0" sets the initial check and is dropped from the text. After Verde is checked and Azul
// unchecked, Valores holds the checked rows in list order, Rojo then Verde. The return value stays
// "" even on accept.
TEST_F(OpcionesConsultaPrueba, CheckOpcionesMarcaSegunElPrimerCaracter) {
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [](Lib_FrmCons3& v) {
        EXPECT_EQ(v.windowTitle(), "Colores");
        EXPECT_FALSE(v.CmdNueva->isVisible());
        ASSERT_EQ(v.ListView1->columnCount(), 1);
        EXPECT_EQ(v.ListView1->headerItem()->text(0), "Colores");
        EXPECT_EQ(Filas(v), (QStringList{"[x] Rojo", "[ ] Verde", "[x] Azul"}));
        prueba::GuardaCaptura(v, "Lib_FrmCons3_CheckOpciones");
        v.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
        v.ListView1->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    EXPECT_EQ(gConsultas->CheckOpciones("Colores", nullptr, {"1Rojo", "0Verde", "1Azul"}), "");
    ASSERT_NE(gConsultas->Valores, nullptr);
    EXPECT_EQ(*gConsultas->Valores, (QStringList{"Rojo", "Verde"}));

    // Cancelled: still "", and nothing in Valores.
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3",
                            [](Lib_FrmCons3& v) { QTest::keyClick(v.ListView1, Qt::Key_Escape); });
    // Escape cancels. Valores goes back to null rather than keeping the list from the accepted
    // call above.
    EXPECT_EQ(gConsultas->CheckOpciones("Colores", nullptr, {"1Rojo"}), "");
    EXPECT_EQ(gConsultas->Valores, nullptr);
}

// MenuOpciones shows no check boxes, so the leading digit stays part of the row text. The answer
// is the whole text, such as "0Verde".
TEST_F(OpcionesConsultaPrueba, MenuOpcionesDevuelveElTextoElegido) {
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [](Lib_FrmCons3& v) {
        EXPECT_EQ(Filas(v), (QStringList{"1Rojo", "0Verde", "1Azul"}));
        // The type-ahead works on the options as well.
        QTest::keyClicks(v.CmbSearch[0], "0v");
        v.ListView1->setFocus();
        QTest::keyClick(v.ListView1, Qt::Key_Return);
    });
    EXPECT_EQ(gConsultas->MenuOpciones("Colores", {"1Rojo", "0Verde", "1Azul"}), "0Verde");

    // The options may come inside the first element; a single option is a list of one.
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [](Lib_FrmCons3& v) {
        EXPECT_EQ(Filas(v), (QStringList{"Solo"}));
        Elige(v, 0);
    });
    // A QVariantList given as the only element is unpacked into its items, so one option still
    // makes a one-row list.
    EXPECT_EQ(gConsultas->MenuOpciones("Uno", {QVariant(QVariantList{"Solo"})}), "Solo");

    EnVentana<Lib_FrmCons3>("Lib_FrmCons3",
                            [](Lib_FrmCons3& v) { QTest::keyClick(v.ListView1, Qt::Key_Escape); });
    EXPECT_EQ(gConsultas->MenuOpciones("Colores", {"Rojo", "Verde"}), "");
}

// The window width is 8 pixels per character of the longest option, capped at the available screen
// width. Handlers pair with the calls in order: the first window belongs to the long option, the
// second to the 70-character one.
TEST_F(OpcionesConsultaPrueba, AnchoPorElTextoMasLargo) {
    const int pantalla = QGuiApplication::primaryScreen()->availableGeometry().width();
    // 120 twips (8 pixels) a character, up to the screen's width.
    const QString larga(pantalla / 8 + 5, 'x');
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [&](Lib_FrmCons3& v) {
        EXPECT_EQ(v.width(), pantalla);
        QTest::keyClick(v.ListView1, Qt::Key_Escape);
    });
    gConsultas->MenuOpciones("Titulo", {"corta", larga});
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [&](Lib_FrmCons3& v) {
        // 70 characters give 70 * 8 = 560 pixels, unless the window's minimum size hint is wider.
        EXPECT_EQ(v.width(), std::max(70 * 8, v.minimumSizeHint().width()));
        QTest::keyClick(v.ListView1, Qt::Key_Escape);
    });
    gConsultas->MenuOpciones("Titulo", {"corta", QString(70, 'y')});
}

// Each CRLF line of the Cp1252 file becomes one row, and the final line break adds none. The path
// may come wrapped in double quotes.
TEST_F(OpcionesConsultaPrueba, ConsultaDesdeArchivo) {
    const QString ruta = Carpeta() + "/opciones.txt";
    ASSERT_TRUE(plataforma::EscribeArchivoCp1252(ruta, "Primera línea\r\nSegunda\r\nTercera\r\n"));
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [](Lib_FrmCons3& v) {
        EXPECT_EQ(v.windowTitle(), "Archivo");
        EXPECT_EQ(Filas(v), (QStringList{"Primera línea", "Segunda", "Tercera"}));
        prueba::GuardaCaptura(v, "Lib_FrmCons3_ConsultaDesdeArchivo");
        Elige(v, 0);
    });
    EXPECT_EQ(gConsultas->ConsultaDesdeArchivo("Archivo", "\"" + ruta + "\""), "Primera línea");

    // An empty file gives an empty list, and cancelling returns "".
    ASSERT_TRUE(plataforma::EscribeArchivoCp1252(ruta, ""));
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [](Lib_FrmCons3& v) {
        EXPECT_EQ(v.ListView1->topLevelItemCount(), 0);
        QTest::mouseClick(v.CmdCancelar, Qt::LeftButton);
    });
    EXPECT_EQ(gConsultas->ConsultaDesdeArchivo("Archivo", ruta), "");

    // For a missing file the operator gets a message titled "Deposito", and the lookup returns "".
    const QString falta = Carpeta() + "/no.txt";
    Operador().EsperaMensaje("No existe el archivo " + falta + " que desea consultar consulta ",
                             operador::vbOK, "Deposito");
    EXPECT_EQ(gConsultas->ConsultaDesdeArchivo("Archivo", falta), "");
}

}  // namespace
