// The detail grids' cell editor on the shown window: which cells open it, what it shows, how Enter,
// the arrows and Escape move, and a value the field check refuses.
#include "RecepcionPrueba.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGridVista.h"
#include "reception/DetalleRecepcion.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

using prueba::GrabacionGuionada;

class EditorPrueba : public prueba::RecepcionPrueba {
  protected:
    void SetUp() override {
        RecepcionPrueba::SetUp();
        guion = &Guion();
        Frm_Mv_Ingresorio& f = AbreYMuestra();
        AbreDetalle({101, 102});
        grilla = f.MSFlexGrid1;
        editor = f.txtEdit1;
        vista = grilla->Vista();
        ASSERT_EQ(QApplication::focusWidget(), vista);
        // Only the editor's checks count from here (the header field left for the tab had its own).
        guion->Chequeos = 0;
    }
    // Moves to a cell as the operator does with the arrows (the grid keeps the focus).
    void VaA(long fila, long columna) {
        grilla->SetRow(fila);
        grilla->SetCol(columna);
        vista->setFocus();
    }
    void Pulsa(QWidget* w, Qt::Key tecla) { QTest::keyClick(w, tecla); }

    GrabacionGuionada* guion = nullptr;
    controles::FlexGrid* grilla = nullptr;
    controles::TextBox* editor = nullptr;
    QWidget* vista = nullptr;
};

TEST_F(EditorPrueba, UnaTeclaEnUnaCeldaEditableAbreElEditorConEsaTecla) {
    VaA(2, 6);
    QTest::keyClick(vista, '5');
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Text(), "5");
    EXPECT_EQ(editor->SelStart(), 1);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->DataField(), "Cantidad");
    EXPECT_EQ(ventana->TextoActivo, editor);
    // It covers the cell.
    EXPECT_EQ(editor->width(), controles::TwipsAPixeles(grilla->CellWidth()));
    prueba::GuardaCaptura(*ventana, "recepcion_editor");
}

TEST_F(EditorPrueba, EnterEspacioYDobleClicAbrenConElTextoDeLaCelda) {
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space}) {
        VaA(2, 6);
        Pulsa(vista, tecla);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->Text(), "24");
        EXPECT_EQ(editor->SelStart(), 2);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible());
    }
    VaA(3, 6);
    const QRect r = static_cast<controles::FlexGridVista*>(vista)->visualRect(
        static_cast<controles::FlexGridVista*>(vista)->currentIndex());
    QTest::mouseDClick(static_cast<controles::FlexGridVista*>(vista)->viewport(), Qt::LeftButton,
                       Qt::NoModifier, r.center());
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Text(), "12");
}

TEST_F(EditorPrueba, UnaCeldaQueNoEsEditableNoAbreNada) {
    for (auto [fila, columna] :
         {std::pair{2L, 3L}, std::pair{5L, 6L}, std::pair{1L, 6L}, std::pair{2L, 20L}}) {
        VaA(fila, columna);
        QTest::keyClick(vista, '5');
        EXPECT_FALSE(editor->isVisible()) << fila << "," << columna;
    }
    // The weighed cheese sold by the kilogram: its quantity in sales units is editable.
    VaA(4, 20);
    QTest::keyClick(vista, '4');
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->DataField(), "CantidadUds");
    QTest::keyClicks(editor, "4.5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grilla->TextMatrix(4, 20), "44.5");
}

TEST_F(EditorPrueba, EnterEscribeElValorYPasaALaSiguienteFilaEditable) {
    VaA(4, 6);
    QTest::keyClick(vista, '9');
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grilla->TextMatrix(4, 6), "9");
    EXPECT_FALSE(editor->isVisible());
    // The task, the observation and the next note's header are passed over.
    EXPECT_EQ(grilla->Row(), 8);
    EXPECT_EQ(QApplication::focusWidget(), vista);
    // One check for the value, not a second one when the focus leaves the box.
    EXPECT_EQ(guion->Chequeos, 1);

    // The last editable row: Enter goes on to the last row and no further.
    const long ultima = grilla->Rows() - 1;
    VaA(ultima - 1, 6);
    QTest::keyClick(vista, '1');
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grilla->Row(), ultima);
    EXPECT_EQ(grilla->TextMatrix(ultima - 1, 6), "1");
}

TEST_F(EditorPrueba, LasFlechasMuevenUnaFilaYEscapeDejaLaCeldaComoEstaba) {
    VaA(3, 6);
    QTest::keyClick(vista, '3');
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(grilla->TextMatrix(3, 6), "3");
    EXPECT_EQ(grilla->Row(), 4);
    QTest::keyClick(vista, '4');
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(grilla->TextMatrix(4, 6), "4");
    EXPECT_EQ(grilla->Row(), 3);
    // Up on the first data row keeps it.
    VaA(2, 6);
    QTest::keyClick(vista, '1');
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(grilla->Row(), 1);
    VaA(1, 6);
    QTest::keyClick(vista, Qt::Key_Up);
    EXPECT_EQ(grilla->Row(), 1);
    // Escape in the box gives the edit up unchecked: the cell keeps its value, the grid the focus.
    VaA(2, 6);
    const int chequeos = guion->Chequeos;
    QTest::keyClick(vista, '7');
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grilla->TextMatrix(2, 6), "1");
    EXPECT_EQ(QApplication::focusWidget(), vista);
    EXPECT_EQ(guion->Chequeos, chequeos);
}

TEST_F(EditorPrueba, UnValorRechazadoNoSaleDelEditor) {
    guion->Rechaza = [](const QString&, const QString& valor) { return valor == "0"; };
    VaA(2, 6);
    QTest::keyClick(vista, '0');
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(grilla->TextMatrix(2, 6), "24");
    EXPECT_EQ(grilla->Row(), 2);

    // Clicking another cell checks it too: refused, the box keeps the focus on its own cell.
    auto* v = static_cast<controles::FlexGridVista*>(vista);
    const QRect otra = v->visualRect(v->model()->index(3, 6));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, otra.center());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(grilla->TextMatrix(2, 6), "24");
    EXPECT_EQ(grilla->Row(), 2);

    // Escape gives a refused value up: the cell as it was, the grid free to leave.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grilla->TextMatrix(2, 6), "24");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, otra.center());
    EXPECT_EQ(grilla->Row(), 4);
    EXPECT_FALSE(editor->isVisible());
    // Opened again on the same value and mended: accepted by a click elsewhere, written into the
    // cell it was opened on.
    VaA(2, 6);
    QTest::keyClick(vista, '0');
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(editor->isVisible());
    editor->SetText("18");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, otra.center());
    EXPECT_EQ(grilla->TextMatrix(2, 6), "18");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grilla->TextMatrix(3, 6), "12");
}

}  // namespace
