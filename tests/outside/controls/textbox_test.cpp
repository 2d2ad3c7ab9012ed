// Control arrays with gaps, and the text box's selection and key events as the program's handlers
// see them.
#include "outside/controls/TextBox.h"
#include "NumeroDeError.h"
#include "outside/controls/MatrizControles.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <memory>

using controles::MatrizControles;
using controles::TextBox;

namespace {

// Exercises a control array keyed by sparse 16-bit indices, and the text box's selection and key
// events. LBound and UBound follow the lowest and highest index present. Looking up a missing
// index or adding to a taken one raises an error number. Removing an element, or destroying its
// control, leaves a gap. The key tests connect handlers that log each event and may rewrite the
// key through its reference, showing how key-down, key-press and the box's text depend on each
// other.
TEST(MatrizDeControles, IndicesConHuecos) {
    // Declared before the array, so the array goes first at scope end and the form then deletes
    // the boxes still parented to it.
    QWidget formulario;
    MatrizControles<TextBox> TxtFields("TxtFields");
    EXPECT_EQ(TxtFields.LBound(), 0);
    // An empty array reports 0 and -1, so a loop from LBound to UBound runs no times.
    EXPECT_EQ(TxtFields.UBound(), -1);
    for (int16_t i : {1, 2, 5}) TxtFields.Agrega(i, new TextBox(QString(), &formulario));

    EXPECT_EQ(TxtFields.LBound(), 1);
    EXPECT_EQ(TxtFields.UBound(), 5);
    EXPECT_EQ(TxtFields.Count(), 3);
    EXPECT_TRUE(TxtFields.Existe(2));
    EXPECT_FALSE(TxtFields.Existe(3));
    EXPECT_EQ(TxtFields(5).Name(), "TxtFields");
    EXPECT_EQ(TxtFields(5).Index(), 5);
    // Index 3 lies between LBound and UBound but is a gap, and -1 is below LBound; both give the
    // same number as any missing index.
    EXPECT_EQ(NumeroDeError([&] { TxtFields(3); }), 340);
    EXPECT_EQ(NumeroDeError([&] { TxtFields(-1); }), 340);
    // Adding to an index already taken fails with its own error number.
    EXPECT_EQ(NumeroDeError([&] { TxtFields.Agrega(2, new TextBox(QString(), &formulario)); }), 360);

    std::vector<int16_t> indices;
    // Elementos yields index and control pairs in ascending index order, skipping the gaps.
    for (auto [i, caja] : TxtFields.Elementos()) indices.push_back(i);
    EXPECT_EQ(indices, (std::vector<int16_t>{1, 2, 5}));

    // An element removed from the array, or destroyed with its form, leaves a gap.
    TxtFields.Quita(1);
    EXPECT_EQ(TxtFields.LBound(), 2);
    // Deleting the control itself drops it from the array, so UBound falls from 5 to 2 and index 5
    // becomes missing.
    delete &TxtFields(5);
    EXPECT_EQ(TxtFields.UBound(), 2);
    EXPECT_EQ(NumeroDeError([&] { TxtFields(5); }), 340);
}

TEST(MatrizDeControles, UnControlSueltoNoTieneIndice) {
    TextBox suelta("TxtTotal");
    // A box made outside any array has an empty Index, not 0.
    EXPECT_FALSE(suelta.Index().has_value());
    QLabel etiqueta;
    MatrizControles<QLabel> lblTab("lblTab");
    // Adding a plain widget names it after the array and records index 3, which IndiceDeControl
    // reads back.
    lblTab.Agrega(3, &etiqueta);
    EXPECT_EQ(controles::IndiceDeControl(etiqueta), 3);
    EXPECT_EQ(etiqueta.objectName(), "lblTab");
}

TEST(CajaDeTexto, SeleccionComoLaDaElPrograma) {
    TextBox caja("Txt");
    caja.SetText("  ab");
    // Setting the text leaves the caret after its last character: 4 here, for two blanks and two
    // letters.
    EXPECT_EQ(caja.SelStart(), 4);
    caja.SetSelStart(1);
    caja.SetSelLength(2);
    EXPECT_EQ(caja.SelText(), " a");
    EXPECT_EQ(caja.SelStart(), 1);
    EXPECT_EQ(caja.SelLength(), 2);
    // A start past the end is pulled back to the length, 4, and the selection length is cleared.
    caja.SetSelStart(99);
    EXPECT_EQ(caja.SelStart(), 4);
    EXPECT_EQ(caja.SelLength(), 0);
    // From position 4 there is nothing left to select, so the length stays 0.
    caja.SetSelLength(5);
    EXPECT_EQ(caja.SelLength(), 0);
    // Restating the limit leaves the selection; a shorter one cuts the text.
    caja.SetMaxLength(4);
    caja.SetSelStart(0);
    caja.SetSelLength(4);
    caja.SetMaxLength(4);
    EXPECT_EQ(caja.SelText(), "  ab");
    // Lowering the limit to 3 cuts the fourth character, leaving two blanks and an a.
    caja.SetMaxLength(3);
    EXPECT_EQ(caja.Text(), "  a");
}

// A box whose handlers record the keys and may change them.
class TeclasDeCaja : public ::testing::Test {
  protected:
    void SetUp() override {
        caja.show();
        QObject::connect(&caja, &TextBox::KeyDown, [this](int& KeyCode, int Shift) {
            // Each entry is KeyCode times ten plus Shift, so 660 is key 66 with Shift 0 and 372 is
            // key 37 with Shift 2.
            abajo.push_back(KeyCode * 10 + Shift);
            // Setting KeyCode to 0 swallows the key before key-press.
            if (KeyCode == tragaAbajo) KeyCode = 0;
        });
        QObject::connect(&caja, &TextBox::KeyPress, [this](int& KeyAscii) {
            presionadas.push_back(KeyAscii);
            // The key is logged before it is changed; the handler's result, 0 included, is what
            // the box then handles.
            if (cambia) KeyAscii = cambia(KeyAscii);
        });
    }
    TextBox caja{"Txt"};
    std::vector<int> abajo;
    std::vector<int> presionadas;
    int tragaAbajo = -1;
    // Left empty, the key-press handler changes no key.
    std::function<int(int)> cambia;
};

TEST_F(TeclasDeCaja, KeyDownYKeyPressEnOrden) {
    QTest::keyClick(&caja, Qt::Key_B);
    QTest::keyClick(&caja, Qt::Key_Return);
    QTest::keyClick(&caja, Qt::Key_Left, Qt::ControlModifier);
    // Ctrl pressed first reaches key-down by itself; the arrow types nothing.
    EXPECT_EQ(abajo, (std::vector<int>{660, 130, 172, 372}));
    EXPECT_EQ(presionadas, (std::vector<int>{'b', 13}));
    EXPECT_EQ(caja.Text(), "b");
    // After the left arrow the caret sits before the b.
    EXPECT_EQ(caja.SelStart(), 0);
}

TEST_F(TeclasDeCaja, LosManejadoresTraganOCambianLaTecla) {
    // 'x' becomes 0 and is dropped, and '.' becomes ',', so typing 1x.5 leaves 1,5.
    cambia = [](int k) { return k == 'x' ? 0 : k == '.' ? ',' : k; };
    QTest::keyClicks(&caja, "1x.5");
    EXPECT_EQ(caja.Text(), "1,5");
    // Backspace typed in place of another key.
    cambia = [](int k) { return k == '#' ? 8 : k; };
    // The shifted key arrives as '#' and is logged, then becomes 8, which deletes the 5 before the
    // caret.
    QTest::keyClick(&caja, Qt::Key_NumberSign, Qt::ShiftModifier);
    EXPECT_EQ(caja.Text(), "1,");
    // A key swallowed at key-down never reaches key-press.
    tragaAbajo = 'Q';
    QTest::keyClick(&caja, Qt::Key_Q);
    EXPECT_EQ(caja.Text(), "1,");
    // Q was swallowed at key-down, so the last key-press logged is still the '#'.
    EXPECT_EQ(presionadas.back(), '#');
}

TEST_F(TeclasDeCaja, UnCaracterCambiadoRespetaElLargoMaximo) {
    caja.SetMaxLength(2);
    cambia = [](int k) { return k == '.' ? ',' : k; };
    QTest::keyClicks(&caja, "12.");
    // The ',' that replaced '.' would be a third character, so the limit of 2 refuses it as it
    // would the typed key.
    EXPECT_EQ(caja.Text(), "12");
}

}  // namespace
