// The cell editor of the transfer window's detail grids, on the demo's orders 201 and 202: which
// cells open it, where Enter, Up and Down leave the current cell, and a refused value.
#include "TecleoCelda.h"
#include "TransferenciaPrueba.h"
#include "vouchers/GrillasDetalle.h"

#include <QTabWidget>

namespace {

using prueba::TransferenciaPrueba;
namespace col = GrillaDetalleTransferencia;

class EditorDeTransferencia : public TransferenciaPrueba {
  protected:
    // The window with both orders in its grids, the per-order one in front.
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        f = &AbreYMuestra();
        Lista("1");
        D().C(QStringLiteral("IdDepositoDestino")).Texto = "3";
        Marca(Fila(prueba::kOC201), true);
        Marca(Fila(prueba::kOC202), true);
        f->SSTab1->setCurrentIndex(1);
        g = &D().MSFlexGrid1;
        vista = g->Vista();
        ASSERT_EQ(g->Rows(), 14);
    }
    // A key on a cell of the per-order grid.
    void Tecla(long fila, long columna, int tecla) {
        g->SetRow(fila);
        g->SetCol(columna);
        vista->setFocus();
        QTest::keyClick(vista, static_cast<Qt::Key>(tecla));
    }

    Frm_Mv_TransfDepxOC* f = nullptr;
    controles::FlexGrid* g = nullptr;
    QWidget* vista = nullptr;
};

TEST_F(EditorDeTransferencia, SoloLasCeldasEditablesAbrenElEditor) {
    struct Caso {
        long fila;
        long columna;
        bool abre;
        const char* campo;
    };
    // Rows: 1 order 201, 2 oil, 3 TV, 4 wine, 5 task, 6 note, 7 order 202, 8 cheese, 9 yoghurt.
    const Caso casos[] = {
        {2, col::Cantidad, true, "Cantidad"},
        {2, col::Coeficiente, true, "AuxCoeficiente"},
        {8, col::CantidadVenta, true, "CantidadUds"},  // the weighed cheese
        {2, col::CantidadVenta, false, ""},            // the oil is not weighed
        {2, col::CantidadCpte, false, ""},
        {5, col::Cantidad, false, ""},
        {1, col::Cantidad, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.fila).arg(c.columna).toStdString());
        Tecla(c.fila, c.columna, Qt::Key_7);
        EXPECT_EQ(f->txtEdit1->isVisible(), c.abre);
        if (c.abre) {
            EXPECT_EQ(f->txtEdit1->Text(), "7");
            EXPECT_EQ(f->txtEdit1->DataField(), c.campo);
            const QString antes = g->TextMatrix(c.fila, c.columna);
            QTest::keyClick(f->txtEdit1, Qt::Key_Escape);
            // Esc gives the edit up unchecked: the cell as it was, the grid with the focus.
            EXPECT_FALSE(f->txtEdit1->isVisible());
            EXPECT_EQ(g->TextMatrix(c.fila, c.columna), antes);
            EXPECT_EQ(QApplication::focusWidget(), vista);
        }
    }
    // The consolidated grid has no cell to edit.
    f->SSTab1->setCurrentIndex(2);
    D().MSFlexGrid2.SetRow(2);
    D().MSFlexGrid2.SetCol(GrillaConsolidado::Cantidad);
    QTest::keyClick(D().MSFlexGrid2.Vista(), Qt::Key_7);
    EXPECT_FALSE(f->txtEdit2->isVisible());
}

TEST_F(EditorDeTransferencia, EnterLlevaALaProximaCeldaEditableDeLaColumna) {
    prueba::TecleaCelda(*g, *f->txtEdit1, 2, col::Cantidad, "20");
    EXPECT_EQ(g->TextMatrix(2, col::Cantidad), "20");
    EXPECT_FALSE(f->txtEdit1->isVisible());
    EXPECT_EQ(g->Row(), 3);
    // The consolidated row of the oil follows.
    EXPECT_EQ(D().MSFlexGrid2.TextMatrix(2, GrillaConsolidado::Cantidad), "20");
    // From the wine, over the task, the note and the order's heading, to the cheese.
    prueba::TecleaCelda(*g, *f->txtEdit1, 4, col::Cantidad, "0");
    EXPECT_EQ(g->Row(), 8);
    EXPECT_EQ(g->Col(), col::Cantidad);
    // From the last line, over the tasks and notes, to the last row.
    prueba::TecleaCelda(*g, *f->txtEdit1, 9, col::Cantidad, "");
    EXPECT_EQ(g->Row(), 13);
}

TEST_F(EditorDeTransferencia, ArribaYAbajoMuevenUnaFilaSinSaltar) {
    Tecla(4, col::Cantidad, Qt::Key_0);
    QTest::keyClick(f->txtEdit1, Qt::Key_Down);
    EXPECT_EQ(g->TextMatrix(4, col::Cantidad), "0");
    EXPECT_EQ(g->Row(), 5);
    Tecla(2, col::Cantidad, Qt::Key_5);
    QTest::keyClick(f->txtEdit1, Qt::Key_Up);
    EXPECT_EQ(g->Row(), 1);
    Tecla(1, col::Cantidad, Qt::Key_Up);
    EXPECT_EQ(g->Row(), 1);
}

TEST_F(EditorDeTransferencia, UnValorRechazadoDejaElEditorEnSuCelda) {
    Operador().EsperaMensaje(
        "La cantidad definida no puede superar a la cantidad establecida en la Orden de Compra.",
        operador::vbOK, "Aviso al operador...");
    Tecla(2, col::Cantidad, Qt::Key_9);
    QTest::keyClicks(f->txtEdit1, "9");
    QTest::keyClick(f->txtEdit1, Qt::Key_Return);
    EXPECT_TRUE(f->txtEdit1->isVisible());
    EXPECT_EQ(f->txtEdit1->Text(), "99");
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->TextMatrix(2, col::Cantidad), "24");
    // A letter is not typed into it.
    QTest::keyClicks(f->txtEdit1, "x");
    EXPECT_EQ(f->txtEdit1->Text(), "99");
}

}  // namespace
