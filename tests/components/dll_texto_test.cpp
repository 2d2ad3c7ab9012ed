// The text-field helper over a form's control array: finding a box by its data-field name, sizing
// the boxes from the table's columns, clearing a form, filling the boxes from a row, tab order,
// selection, and the keys typed into real boxes of a shown window.
#include "components/Dll_Texto.h"
#include "ComponentesPrueba.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/Teclas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

namespace {

using operador::vbCritical;
using operador::vbOK;
using prueba::ComponentesPrueba;

// Fixture that takes everything from ComponentesPrueba: AgregaCajas places boxes at given indexes
// of TxtFields with a data-field name, Caja(i) reaches one, and Operador() scripts and records the
// message boxes.
class TextoPrueba : public ComponentesPrueba {};

// --------------------------------------------------------------------------- ClsID

TEST_F(TextoPrueba, ClsIDEncuentraPorNombreDeCampoSinMirarMayusculasYPasaLosHuecos) {
    // Index 2 is left empty, a gap in the control array, and two boxes carry the same field in
    // different case.
    AgregaCajas({{0, "Fecha"}, {1, "Nombre"}, {3, "Deposito"}, {4, "DEPOSITO"}});
    // The match ignores case: "fecha" finds the box on "Fecha".
    EXPECT_EQ(gTexto->ClsID("fecha", TxtFields), 0);
    EXPECT_EQ(gTexto->ClsID("NOMBRE", TxtFields), 1);
    // The first of two boxes on one field, beyond the gap at 2.
    EXPECT_EQ(gTexto->ClsID("deposito", TxtFields), 3);
}

TEST_F(TextoPrueba, ClsIDSinElCampoLoDiceYDevuelveMenosUno) {
    AgregaCajas({{0, "Fecha"}, {1, "Nombre"}});
    // The name is not trimmed, so " Fecha" with its leading blank matches nothing; the scripted
    // text has two blanks because the message puts the name after "Campo Buscado: ".
    Operador().EsperaMensaje("ERROR NO CODIFICADO, Campo Buscado:  Fecha", vbOK, "AVISO AL PROGRAMADOR");
    EXPECT_EQ(gTexto->ClsID(" Fecha", TxtFields), -1);
    EXPECT_EQ(Operador().Vistos().back().estilo, vbCritical);
    // Silent when asked so; the index still addresses no box.
    EXPECT_EQ(gTexto->ClsID("Fecha ", TxtFields, false), -1);
    EXPECT_THROW(TxtFields(gTexto->ClsID("Otro", TxtFields, false)), plataforma::RuntimeError);
}

// --------------------------------------------------------------------------- ClsLimitaTextos

class LimitaTextos : public TextoPrueba {
  protected:
    void SetUp() override {
        TextoPrueba::SetUp();
        // One column per case the sizing tells apart: a date, sized character types, a varchar
        // wider than the cap, text and ntext, and numeric and bit types.
        Ejecuta(
            "CREATE TABLE dbo.PRUEBA_CAJAS (Fecha datetime NULL, Nombre varchar(40) NULL, "
            "Largo varchar(60000) NULL, Notas text NULL, Memo ntext NULL, Corto nvarchar(12) NULL, "
            "Codigo char(4) NULL, Cantidad int NULL, Importe money NULL, Activo bit NULL)");
    }
};

TEST_F(LimitaTextos, CadaTipoDeColumnaDaSuLargoYLasFechasSuEtiqueta) {
    AgregaCajas({{0, "fecha"},
                 {1, "Nombre"},
                 {2, "Largo"},
                 {3, "Notas"},
                 {4, "Memo"},
                 {5, "Corto"},
                 {6, "Codigo"},
                 {7, "Cantidad"},
                 {8, "Importe"},
                 {9, "Activo"},
                 {10, "NoEsColumna"},
                 {11, " Nombre "}});
    // Every box starts at 99, so the results show which boxes the call overwrote.
    for (auto [i, caja] : TxtFields.Elementos()) caja->SetMaxLength(99);
    // Box 10 carries a tag that the date handling must leave alone.
    Caja(10).SetTag("FMTHORA");

    gTexto->ClsLimitaTextos(TxtFields, "PRUEBA_CAJAS", gDB->gConnString);

    // Traced: datetime gives 10; varchar(40) gives 40; varchar(60000), text and ntext all stop at
    // 50000; nvarchar(12) gives 12; char(4) gives 4; int, money and bit give 0; the box whose
    // field is no column keeps 99; " Nombre " still matches Nombre and gets 40.
    const long esperado[] = {10, 40, 50000, 50000, 50000, 12, 4, 0, 0, 0, 99, 40};
    for (int16_t i = 0; i <= 11; ++i)
        EXPECT_EQ(Caja(i).MaxLength(), esperado[i]) << Caja(i).DataField().toStdString();
    // Only the box on the datetime column gets the FECHA tag, although its field name is written
    // in lower case.
    EXPECT_EQ(Caja(0).Tag(), "FECHA");
    EXPECT_EQ(Caja(1).Tag(), "");
    EXPECT_EQ(Caja(10).Tag(), "FMTHORA");
}

TEST_F(LimitaTextos, LeeElCatalogoEnLaConexionDeLaSesionNoEnUnaPropia) {
    AgregaCajas({{0, "Nombre"}});
    // A connection text that opens nothing: the sizes still come from the session's connection.
    gTexto->ClsLimitaTextos(TxtFields, "PRUEBA_CAJAS", "Server=nadie;Database=nada;UId=x;Pwd=secreta;");
    EXPECT_EQ(Caja(0).MaxLength(), 40);
}

TEST_F(LimitaTextos, UnaTablaQueNoEstaDejaLasCajasComoEstaban) {
    AgregaCajas({{0, "Nombre"}});
    Caja(0).SetMaxLength(7);
    // An unknown table changes no box.
    gTexto->ClsLimitaTextos(TxtFields, "NO_EXISTE", gDB->gConnString);
    EXPECT_EQ(Caja(0).MaxLength(), 7);
}

TEST_F(LimitaTextos, UnHuecoEnLaMatrizLoAvisaYSeDetiene) {
    // The gap at index 2 stops the walk with a message to the operator.
    AgregaCajas({{0, "Fecha"}, {1, "Nombre"}, {3, "Fecha"}});
    Operador().EsperaMensaje("Error en ClsLimitaTextos, falta un elemento de la matriz de controles", vbOK,
                             "Aviso al operador");
    gTexto->ClsLimitaTextos(TxtFields, "PRUEBA_CAJAS", gDB->gConnString);
    // The first column was being applied when the gap stopped the walk.
    EXPECT_EQ(Caja(0).MaxLength(), 10);
    // Box 1 comes before the gap but its column, Nombre, comes after Fecha in the table, so it is
    // never reached; box 3 shares Fecha but lies past the gap.
    EXPECT_EQ(Caja(1).MaxLength(), 0);
    EXPECT_EQ(Caja(3).MaxLength(), 0);
}

TEST_F(LimitaTextos, SinConexionAbiertaLoAvisa) {
    AgregaCajas({{0, "Nombre"}});
    // With the session connection closed the catalog read fails; the scripted message need only
    // contain the routine name and a line break, the rest being the error's own text.
    gDB->gCnn->Close();
    Operador().EsperaMensajeQueContiene("Error en ClsLimitaTextos\r\n", vbOK, "Aviso al operador");
    gTexto->ClsLimitaTextos(TxtFields, "PRUEBA_CAJAS", gDB->gConnString);
    EXPECT_EQ(Caja(0).MaxLength(), 0);
}

// --------------------------------------------------------------------------- ClsInicializa

class Inicializa : public TextoPrueba {
  protected:
    // Six array boxes holding "texto i", plus loose controls: names the default clearing matches
    // (TxtTotal, a loose txtfields box, lblDesc, LBLDESCRIPCION), names it does not (TxtOtra,
    // lblTitulo), and a checked option button and check box.
    void SetUp() override {
        TextoPrueba::SetUp();
        AgregaCajas({{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}, {5, "F"}});
        for (auto [i, caja] : TxtFields.Elementos()) caja->SetText(QString("texto %1").arg(i));
        total = Nueva<controles::TextBox>("TxtTotal");
        suelta = Nueva<controles::TextBox>("txtfields");
        otra = Nueva<controles::TextBox>("TxtOtra");
        lblDesc = Nueva<QLabel>("lblDesc");
        lblDescripcion = Nueva<QLabel>("LBLDESCRIPCION");
        lblTitulo = Nueva<QLabel>("lblTitulo");
        opcion = Nueva<QRadioButton>("OptTodos");
        opcion->setChecked(true);
        marca = Nueva<QCheckBox>("ChkTodos");
        marca->setChecked(true);
    }
    // TextBox takes its name in the constructor, other widgets only the form as parent; line edits
    // and labels start as "algo" so a clearing shows.
    template <class W>
    W* Nueva(const char* nombre) {
        W* w = nullptr;
        if constexpr (std::is_same_v<W, controles::TextBox>)
            w = new W(nombre, &formulario);
        else
            w = new W(&formulario);
        w->setObjectName(nombre);
        if constexpr (std::is_base_of_v<QLineEdit, W> || std::is_base_of_v<QLabel, W>) w->setText("algo");
        return w;
    }
    // The array boxes' texts, in index order.
    QStringList TextosDeCajas() {
        QStringList t;
        for (auto [i, caja] : TxtFields.Elementos()) t << caja->Text();
        return t;
    }

    controles::TextBox* total = nullptr;
    controles::TextBox* suelta = nullptr;
    controles::TextBox* otra = nullptr;
    QLabel* lblDesc = nullptr;
    QLabel* lblDescripcion = nullptr;
    QLabel* lblTitulo = nullptr;
    QRadioButton* opcion = nullptr;
    QCheckBox* marca = nullptr;
};

TEST_F(Inicializa, SoloLasCajasDeTxtFieldsComoLasPreparaElFormulario) {
    // Naming "txtfields" clears only boxes of that name, the array ones from index 0 and the loose
    // box too; TxtTotal, the labels and the option button keep their state.
    gTexto->ClsInicializa(formulario, 0, "..", QString("txtfields"));
    EXPECT_EQ(TextosDeCajas(), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(suelta->Text(), "");  // a box of that name outside the array
    EXPECT_EQ(total->Text(), "algo");
    EXPECT_EQ(lblDesc->text(), "algo");
    EXPECT_TRUE(opcion->isChecked());
}

TEST_F(Inicializa, DesdeUnIndiceConLasCajasYEtiquetasDeSiempre) {
    // From index 3 on: boxes 0 to 2 keep their text, and by default TxtTotal, the loose box,
    // lblDesc and LBLDESCRIPCION are cleared while TxtOtra, lblTitulo and both checked controls
    // are left.
    gTexto->ClsInicializa(formulario, 3);
    EXPECT_EQ(TextosDeCajas(), QStringList({"texto 0", "texto 1", "texto 2", "", "", ""}));
    EXPECT_EQ(total->Text(), "");
    EXPECT_EQ(suelta->Text(), "");
    EXPECT_EQ(otra->Text(), "algo");
    EXPECT_EQ(lblDesc->text(), "");
    EXPECT_EQ(lblDescripcion->text(), "");
    EXPECT_EQ(lblTitulo->text(), "algo");
    EXPECT_TRUE(opcion->isChecked());
    EXPECT_TRUE(marca->isChecked());

    // A label named in the third argument is cleared as well, matched without regard to case.
    gTexto->ClsInicializa(formulario, 0, "LBLTITULO");
    EXPECT_EQ(lblTitulo->text(), "");
}

TEST_F(Inicializa, UnBotonDeOpcionOUnaCasillaPorSuNombre) {
    // Naming an option button or check box, in any case, unchecks just that control and leaves the
    // array boxes and labels as they were.
    gTexto->ClsInicializa(formulario, 0, "..", QString("opttodos"));
    EXPECT_FALSE(opcion->isChecked());
    EXPECT_TRUE(marca->isChecked());
    EXPECT_EQ(TextosDeCajas().front(), "texto 0");
    EXPECT_EQ(lblDesc->text(), "algo");

    gTexto->ClsInicializa(formulario, 0, "..", QString("ChkTodos"));
    EXPECT_FALSE(marca->isChecked());
}

// --------------------------------------------------------------------------- ClsAsignarDatos

TEST_F(TextoPrueba, ClsAsignarDatosLlenaLasCajasDesdeLaFila) {
    // Box 1's field "valor" matches the column Valor without regard to case; box 3's field is not
    // in the row and box 4 has no field, so both keep their text.
    AgregaCajas({{0, "Clave"}, {1, "valor"}, {3, "NoEsta"}, {4, ""}});
    Caja(3).SetText("queda");
    Caja(4).SetText("sin campo");
    ado::Recordset rs = gDB->gCnn->Execute("SELECT '  SI  ' AS Clave, NULL AS Valor");
    gTexto->ClsAsignarDatos(TxtFields, rs);
    // The value is trimmed of blanks, and a NULL becomes empty text.
    EXPECT_EQ(Caja(0).Text(), "SI");
    EXPECT_EQ(Caja(1).Text(), "");
    EXPECT_EQ(Caja(3).Text(), "queda");
    EXPECT_EQ(Caja(4).Text(), "sin campo");
}

TEST_F(TextoPrueba, ClsAsignarDatosSinFilaNoCambiaNada) {
    AgregaCajas({{0, "Clave"}});
    Caja(0).SetText("queda");
    // An empty result and a recordset moved past its only row both leave no current row, so the
    // box keeps its text.
    ado::Recordset vacio = gDB->gCnn->Execute("SELECT 'x' AS Clave WHERE 1 = 0");
    gTexto->ClsAsignarDatos(TxtFields, vacio);
    ado::Recordset alFinal = gDB->gCnn->Execute("SELECT 'x' AS Clave");
    alFinal.MoveNext();
    gTexto->ClsAsignarDatos(TxtFields, alFinal);
    EXPECT_EQ(Caja(0).Text(), "queda");
}

// --------------------------------------------------------------------------- ClsTabindex, ClsEnfoque

TEST_F(TextoPrueba, ClsTabindexNumeraSinGastarNumerosEnLosHuecos) {
    AgregaCajas({{0, "A"}, {1, "B"}, {3, "C"}});
    // No start or end index covers the whole array; the fourth argument is the first number, and
    // the gap at 2 uses up none, so the boxes get 5, 6 and 7.
    gTexto->ClsTabindex(TxtFields, std::nullopt, std::nullopt, 5);
    EXPECT_EQ(Caja(0).TabIndex(), 5);
    EXPECT_EQ(Caja(1).TabIndex(), 6);
    EXPECT_EQ(Caja(3).TabIndex(), 7);

    // Indexes 1 to 3 are numbered from the default start 0: box 1 gets 0 and box 3 gets 1, while
    // box 0, outside the range, keeps 5.
    gTexto->ClsTabindex(TxtFields, 1, 3);
    EXPECT_EQ(Caja(0).TabIndex(), 5);
    EXPECT_EQ(Caja(1).TabIndex(), 0);
    EXPECT_EQ(Caja(3).TabIndex(), 1);
}

TEST_F(TextoPrueba, ClsTabindexOrdenaElRecorridoDelFoco) {
    AgregaCajas({{0, "A"}, {1, "B"}, {2, "C"}});
    // Tab order following the numbers, not the order the boxes were made in.
    QWidget::setTabOrder(&Caja(2), &Caja(1));
    gTexto->ClsTabindex(TxtFields);
    EXPECT_EQ(Caja(0).nextInFocusChain(), &Caja(1));
    EXPECT_EQ(Caja(1).nextInFocusChain(), &Caja(2));
}

TEST_F(TextoPrueba, ClsEnfoqueSeleccionaElLargoDelTextoRecortado) {
    AgregaCajas({{0, "A"}});
    Caja(0).SetText("  ab");
    Caja(0).SetSelStart(4);
    // Without the second argument nothing is selected.
    gTexto->ClsEnfoque(Caja(0));
    EXPECT_EQ(Caja(0).SelLength(), 0);
    // With true, the selection starts at 0 and spans the trimmed length, 2 for "ab", so it covers
    // the two leading blanks rather than the letters.
    gTexto->ClsEnfoque(Caja(0), ado::Variant(true));
    EXPECT_EQ(Caja(0).SelStart(), 0);
    EXPECT_EQ(Caja(0).SelLength(), 2);
    EXPECT_EQ(Caja(0).SelText(), "  ");
}

// --------------------------------------------------------------------------- keys

TEST_F(TextoPrueba, ClsValidarSoloEnterArribaYAbajo) {
    // Key codes 13 Enter, 38 Up and 40 Down are accepted; 9 Tab, 37 Left, 39 Right, 27 Escape and
    // 0 are refused.
    for (int tecla : {13, 38, 40}) EXPECT_TRUE(gTexto->ClsValidar(tecla)) << tecla;
    for (int tecla : {9, 37, 39, 27, 0}) EXPECT_FALSE(gTexto->ClsValidar(tecla)) << tecla;
}

TEST_F(TextoPrueba, SimboloDecDeLaConfiguracionRegional) {
    // QLocale::setDefault changes the whole process, so the previous default is put back at the
    // end.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    EXPECT_EQ(gTexto->SimboloDec(), ",");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(gTexto->SimboloDec(), ".");
    QLocale::setDefault(antes);
}

// A form as the program's handlers use the helper: the key-down handler asks ClsValidar and moves
// on with ClsKeyDown, the key-press handler filters through ClsDatosOk.
class Teclado : public TextoPrueba {
  protected:
    void SetUp() override {
        TextoPrueba::SetUp();
        // Argentine Spanish makes the decimal symbol a comma; TearDown resets the default to the C
        // locale.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        AgregaCajas({{0, "Fecha"}, {1, "Cantidad"}, {2, "Nombre"}});
        Caja(0).SetTag("FECHA");
        Caja(0).SetMaxLength(10);
        Caja(2).SetMaxLength(30);
        for (auto [i, caja] : TxtFields.Elementos()) {
            controles::TextBox* c = caja;
            // Every key-down is counted, whether or not ClsValidar lets it move the focus.
            QObject::connect(c, &controles::TextBox::KeyDown, c, [this, c](int& KeyCode, int) {
                ++teclasAbajo;
                if (gTexto->ClsValidar(KeyCode)) gTexto->ClsKeyDown(KeyCode, c);
            });
            // KeyAscii is passed by reference, so ClsDatosOk can replace or zero the key before
            // the box types it.
            QObject::connect(c, &controles::TextBox::KeyPress, c,
                             [c](int& KeyAscii) { gTexto->ClsDatosOk(*c, KeyAscii); });
        }
        formulario.setWindowTitle("Teclado");
        formulario.show();
        // The form is shown and made active so focus changes and key events go through real
        // widgets.
        QApplication::setActiveWindow(&formulario);
        Caja(0).setFocus();
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        TextoPrueba::TearDown();
    }
    QWidget* Foco() {
        // The focus move is posted rather than done inside the handler, so pending events are run
        // first.
        QApplication::processEvents();
        return formulario.focusWidget();
    }
    int teclasAbajo = 0;
};

TEST_F(Teclado, EnterYFlechasMuevenElFocoDentroDeLaVentana) {
    QTest::keyClick(&Caja(0), Qt::Key_Return);
    // The move waits until the handler has returned.
    EXPECT_EQ(formulario.focusWidget(), &Caja(0));
    EXPECT_EQ(Foco(), &Caja(1));
    QTest::keyClick(&Caja(1), Qt::Key_Down);
    EXPECT_EQ(Foco(), &Caja(2));
    QTest::keyClick(&Caja(2), Qt::Key_Up);
    EXPECT_EQ(Foco(), &Caja(1));
    // Left is refused by ClsValidar, so the focus stays.
    QTest::keyClick(&Caja(1), Qt::Key_Left);
    EXPECT_EQ(Foco(), &Caja(1));
    // A box that cannot take the focus is passed over.
    Caja(1).setEnabled(false);
    // The keypad Enter moves like Return, and the disabled box 1 is skipped, landing on box 2.
    QTest::keyClick(&Caja(0), Qt::Key_Enter);
    EXPECT_EQ(Foco(), &Caja(2));
    // Five key-downs: Return, Down, Up, Left and Enter.
    EXPECT_EQ(teclasAbajo, 5);
}

TEST_F(Teclado, LasMascarasSobreCajasDeVerdad) {
    // The letter is swallowed and the eight digits fill the date around the slashes; Return on a
    // valid date keeps it.
    QTest::keyClicks(&Caja(0), "25x122026");
    EXPECT_EQ(Caja(0).Text(), "25/12/2026");
    QTest::keyClick(&Caja(0), Qt::Key_Return);
    EXPECT_EQ(Caja(0).Text(), "25/12/2026");

    // A point typed in a number is the workstation's comma; a second one is refused.
    QTest::keyClicks(&Caja(1), "-12.5.a");
    // The sign at the start is kept, the first point becomes a comma, and the second point and the
    // letter are refused.
    EXPECT_EQ(Caja(1).Text(), "-12,5");
    // A keypad point is refused too as a second separator; only the 7 goes in.
    QTest::keyClick(&Caja(1), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(&Caja(1), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(Caja(1).Text(), "-12,57");
    QTest::keyClick(&Caja(1), Qt::Key_Backspace);
    EXPECT_EQ(Caja(1).Text(), "-12,5");
    // Ctrl+V is refused in a number box, so nothing is pasted.
    QTest::keyClick(&Caja(1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Caja(1).Text(), "-12,5");

    // Box 2 has a length limit and no mask, so letters, blank and point go in as typed.
    QTest::keyClicks(&Caja(2), "libre 1.5");
    EXPECT_EQ(Caja(2).Text(), "libre 1.5");

    prueba::GuardaCaptura(formulario, "cajas_de_texto");
}

}  // namespace
