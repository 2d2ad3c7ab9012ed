// The two small data-bound lookups: the list of one display column, with its inputs and answers
// in module variables, and the grid over a given statement.
#include "ConsultasPrueba.h"
#include "components/Lbf_Consulta.h"
#include "components/Lbf_gridConsulta.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace LBM_Consullta;

// Fixture that sets the LBM_Consullta module variables before each test. They are shared by every
// lookup, and these tests change them.
class EnlazadasConsultaPrueba : public prueba::ConsultasPrueba {
  protected:
    void SetUp() override {
        ConsultasPrueba::SetUp();
        QCnnString = gDB->gConnString;
        QTB = "V_TA_DEPOSITO";
        QCmpDisplay = "Descripcion";
        QSQLWHERE.clear();
        QCl1 = "IdDeposito";
        QCl2 = "UnidadNegocio";
        // -1 is neither the 0 of a cancel nor a 1-based row, so an untouched answer stays visible.
        QRsp = -1;
    }
    static void Muestra(QDialog& v) {
        v.show();
        v.activateWindow();
        // The window must be active before keys are sent to it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    static QString Actual(const Lbf_Consulta& v) {
        return v.DBListConsulta->currentItem() ? v.DBListConsulta->currentItem()->text()
                                               : QString("<ninguna>");
    }
    static QString Actual(const Lbf_gridConsulta& v) {
        // The grid's answer is read from column 0 of the current row.
        return v.DBGrdCons->currentRow() < 0 ? QString("<ninguna>")
                                             : v.DBGrdCons->item(v.DBGrdCons->currentRow(), 0)->text();
    }
};

TEST_F(EnlazadasConsultaPrueba, ListaEnlazada_BuscaYElige) {
    Lbf_Consulta v;
    Muestra(v);
    // The statement is built as the table, QSQLWHERE, then ORDER BY QCmpDisplay. With QSQLWHERE
    // empty, only its blanks are left.
    EXPECT_EQ(v.Sentencia(), "SELECT * FROM V_TA_DEPOSITO   ORDER BY Descripcion");
    EXPECT_EQ(v.windowTitle(), "Consulta de V_TA_DEPOSITO");
    EXPECT_EQ(v.DataConsulta->text(), "V_TA_DEPOSITO");
    ASSERT_EQ(v.DBListConsulta->count(), 4);
    EXPECT_EQ(v.DBListConsulta->item(3)->text(), "SUR 50%");
    // Typing moves to the first row past the text: the exact name goes to the next one.
    QTest::keyClicks(v.TxtBuscar, "NORTE");
    EXPECT_EQ(Actual(v), "O'HIGGINS");
    v.TxtBuscar->clear();
    QTest::keyClicks(v.TxtBuscar, "c");
    EXPECT_EQ(Actual(v), "CENTRAL");
    prueba::GuardaCaptura(v, "Lbf_Consulta");
    // Enter in the search box does nothing more.
    QTest::keyClick(v.TxtBuscar, Qt::Key_Return);
    EXPECT_TRUE(v.isVisible());

    // Row 2 counts from zero. QRsp gives it as 3, and QCl1 and QCl2 take that row's IdDeposito and
    // UnidadNegocio.
    v.DBListConsulta->setCurrentRow(2);
    QTest::keyClick(v.DBListConsulta, Qt::Key_Return);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(QRsp, 3);
    EXPECT_EQ(v.DataConsulta->text(), "Reg. :  3");
    EXPECT_EQ(QCl1, "   3");
    EXPECT_EQ(QCl2, "   2");
}

TEST_F(EnlazadasConsultaPrueba, ListaEnlazada_SinSegundaColumnaYCancelar) {
    // With no second column named, QCl2 stays empty after a choice.
    QCl2.clear();
    // This condition leaves two of the four depots.
    QSQLWHERE = " WHERE UnidadNegocio = '   1' ";
    {
        Lbf_Consulta v;
        EXPECT_EQ(v.Sentencia(),
                  "SELECT * FROM V_TA_DEPOSITO WHERE UnidadNegocio = '   1'  ORDER BY Descripcion");
        Muestra(v);
        ASSERT_EQ(v.DBListConsulta->count(), 2);
        v.DBListConsulta->setCurrentRow(1);
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
        EXPECT_EQ(QRsp, 2);
        EXPECT_EQ(QCl1, "   2");
        EXPECT_EQ(QCl2, "");
    }
    // Cancel after a choice: nothing chosen, and the condition goes too.
    Lbf_Consulta v;
    Muestra(v);
    QTest::keyClick(v.DBListConsulta, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    // Cancel sets QRsp to 0 and empties both answers and the condition, but keeps the table.
    EXPECT_EQ(QRsp, 0);
    EXPECT_EQ(QCl1, "");
    EXPECT_EQ(QCl2, "");
    EXPECT_EQ(QSQLWHERE, "");
    EXPECT_EQ(QTB, "V_TA_DEPOSITO");
}

TEST_F(EnlazadasConsultaPrueba, Grilla_BuscaYDevuelveTresColumnas) {
    Lbf_gridConsulta v;
    v.pSentenciaConsulta =
        "SELECT Descripcion, IdDeposito, UnidadNegocio FROM V_TA_DEPOSITO ORDER BY Descripcion";
    // Returned fields are matched regardless of case: "iddeposito" finds IdDeposito, and "
    // pre-armada " answers empty.
    v.pCampoDevuelto1 = "iddeposito";
    v.pCampoDevuelto2 = " pre-armada ";
    v.pCampoDevuelto3 = "UnidadNegocio";
    Muestra(v);
    EXPECT_EQ(v.windowTitle(), "Consulta ");
    ASSERT_EQ(v.DBGrdCons->rowCount(), 4);
    EXPECT_EQ(v.Indice_Dgr("UNIDADNEGOCIO"), 2);
    // Indice_Dgr counts from zero and gives 0 for a name it does not know.
    EXPECT_EQ(v.Indice_Dgr("NO_EXISTE"), 0);
    // The search goes from the current row on, to the first row past the text.
    QTest::keyClicks(v.TxtBuscar, "NORTE");
    QTest::keyClick(v.TxtBuscar, Qt::Key_Return);
    EXPECT_EQ(Actual(v), "O'HIGGINS");
    v.TxtBuscar->setText("c");
    QTest::mouseClick(v.CmdBuscar, Qt::LeftButton);
    // The search starts at O'HIGGINS and does not wrap back to CENTRAL, so the row stays.
    EXPECT_EQ(Actual(v), "O'HIGGINS");
    prueba::GuardaCaptura(v, "Lbf_gridConsulta");
    QTest::keyClick(v.DBGrdCons, Qt::Key_Return);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.pRespuesta1, "   3");
    EXPECT_EQ(v.pRespuesta2, "");
    EXPECT_EQ(v.pRespuesta3, "   2");
    // After answering, all three field names are emptied.
    EXPECT_EQ(v.pCampoDevuelto1 + v.pCampoDevuelto2 + v.pCampoDevuelto3, "");
}

TEST_F(EnlazadasConsultaPrueba, Grilla_ColumnaDesconocidaYCancelar) {
    {
        Lbf_gridConsulta v;
        v.pSentenciaConsulta = "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO ORDER BY Descripcion";
        v.pCampoDevuelto1 = "NO_EXISTE";
        Muestra(v);
        // Column 1 is current, yet the unknown name answers from column 0 of row 1.
        v.DBGrdCons->setCurrentCell(1, 1);
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
        // A name that heads no column answers with the first column.
        EXPECT_EQ(v.pRespuesta1, "NORTE");
    }
    Lbf_gridConsulta v;
    v.pSentenciaConsulta = "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO";
    v.pCampoDevuelto1 = "IdDeposito";
    // Preset so the cancel shows that the answers are emptied.
    v.pRespuesta1 = "viejo";
    Muestra(v);
    QTest::keyClick(v.DBGrdCons, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.pRespuesta1 + v.pRespuesta2 + v.pRespuesta3, "");
}

}  // namespace
