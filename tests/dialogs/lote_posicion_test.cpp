// The position and lot picker: the balances it lists, the earlier choices it puts back, the
// automatic proposal, the in-cell editor and its checks, the toolbar and the acceptance with the
// lists it hands back, through the real window.
#include "DialogosPrueba.h"
#include "dialogs/FrmLoteyPosicion.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"
#include "vouchers/ClsCmnCptes.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

using prueba::DialogosPrueba;

// Deposit 1 gets positions A-01, B-07 and C-03 with filling orders 1 to 3, and deposit 2 gets its
// own A-01; the balances below are all for ART1 in unit UN unless a test adds others.
class LotePosicionPrueba : public DialogosPrueba {
  protected:
    void SetUp() override {
        DialogosPrueba::SetUp();
        for (const char* p :
             {"('   1', 'A-01', 1)", "('   1', 'B-07', 2)", "('   1', 'C-03', 3)", "('   2', 'A-01', 1)"})
            Ejecuta(QString("INSERT INTO MA_POSICIONES (IDDEPOSITO, IDPOSICION, ORDENINGRESO) VALUES ") + p);
        // By lot, then by the positions' filling order: A-01/L1, B-07/L1, B-07/L2; C-03 holds
        // nothing, Z-99 is no position of the deposit, deposit 2 is another one.
        Saldo("'A-01'", "'L1'", "5");
        // B-07's L2 goes in before its L1, so the grid's L1-before-L2 order the tests expect
        // cannot come from the insertion order.
        Saldo("'B-07'", "'L2'", "2.5");
        Saldo("'B-07'", "'L1'", "10");
        // A zero balance lists no row: C-03 never appears and the grid has five rows, header
        // included.
        Saldo("'C-03'", "'L1'", "0");
        // Z-99 is not in MA_POSICIONES for deposit 1, so its 7 never shows.
        Saldo("'Z-99'", "'L1'", "7");
        // A NULL position and lot is the deposit's stock without a position, listed last as
        // "DEPOSITO 1" with 4 available.
        Saldo("NULL", "NULL", "4");
        // Deposit 2's balance of 50 for the same article and position must stay out of every grid,
        // since the picker is prepared for deposit "1".
        Ejecuta(
            "INSERT INTO AC_SALDOSLAYOUT (IDDEPOSITO, IDARTICULO, IDPOSICION, NROLOTE, IDUNIDADBASE, SALDO) "
            "VALUES ('   2', '                     ART1', 'A-01', 'L1', '  UN', 50)");
    }
    // One test changes the default locale to a comma-decimal one and another registers the real
    // picker, so both are undone here before the next test runs.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        formularios::RegistraLoteyPosicion(nullptr);
        DialogosPrueba::TearDown();
    }

    // Inserts a deposit 1 balance in unit UN; the article is right-aligned in 25 characters, so
    // "ART1" gets 21 leading blanks, and posicion and lote arrive as SQL literals, quoted or NULL.
    static void Saldo(const QString& posicion, const QString& lote, const QString& saldo,
                      const QString& articulo = "ART1") {
        Ejecuta(
            "INSERT INTO AC_SALDOSLAYOUT (IDDEPOSITO, IDARTICULO, IDPOSICION, NROLOTE, IDUNIDADBASE, SALDO) "
            "VALUES ('   1', '" +
            QString(25 - articulo.size(), u' ') + articulo + "', " + posicion + ", " + lote + ", '  UN', " +
            saldo + ")");
    }

    // The picker as its opener prepares it.
    static void Prepara(FrmLoteyPosicion& f, double cantidad, bool posicion, bool lote,
                        const QString& anteriores = QString(), const QString& lotesAnteriores = QString(),
                        const QString& articulo = "ART1") {
        f.Cantidad1 = cantidad;
        // Earlier choices are only looked for when at least one of the two earlier lists is given.
        f.EsConsultaDePosicionLote = !anteriores.isEmpty() || !lotesAnteriores.isEmpty();
        f.EsPosicion = posicion;
        f.EsLote = lote;
        f.IUNIDAD = "UN";
        f.Articulo = articulo;
        f.Deposito = "1";
        f.PosicionesAnteriores = anteriores;
        f.LotesAnteriores = lotesAnteriores;
        // CargaDatos reads every field set above, so they must all be in place before it fills the
        // grid.
        f.CargaDatos();
        f.PoneArticulo(articulo);
    }

    // Every column's text of one row, header row included when fila is 0.
    static QStringList Fila(const FrmLoteyPosicion& f, long fila) {
        QStringList textos;
        for (long c = 0; c < f.MSFlexGrid1.Cols(); ++c) textos << f.MSFlexGrid1.TextMatrix(fila, c);
        return textos;
    }
    // Column 4 is the CANT. column; rows run from 1, so the header is left out and the list has
    // one entry per data row.
    static QStringList Cantidades(const FrmLoteyPosicion& f) {
        QStringList textos;
        for (long fila = 1; fila < f.MSFlexGrid1.Rows(); ++fila) textos << f.MSFlexGrid1.TextMatrix(fila, 4);
        return textos;
    }
    // Writes the list into column 4 from row 1 down; rows beyond the list keep what they had.
    static void PoneCantidades(FrmLoteyPosicion& f, const QStringList& cantidades) {
        for (long fila = 1; fila <= cantidades.size(); ++fila)
            f.MSFlexGrid1.SetTextMatrix(fila, 4, cantidades[fila - 1]);
    }
    // Goes to a cell and types there, as the operator does.
    static void TecleaEnCelda(FrmLoteyPosicion& f, long fila, long col, const QString& texto) {
        f.MSFlexGrid1.SetRow(fila);
        f.MSFlexGrid1.SetCol(col);
        f.VistaGrilla->setFocus();
        // The first key opens the editor over the cell; the rest go to the editor.
        QTest::keyClicks(f.VistaGrilla, texto.left(1));
        // Over a column that opens no editor the remaining characters are not typed at all.
        if (f.txtEdit->isVisible()) QTest::keyClicks(f.txtEdit, texto.mid(1));
    }
};

// ---- loading

TEST_F(LotePosicionPrueba, PosicionesYLotesConLaPropuestaDelEjemplo) {
    FrmLoteyPosicion f;
    // 8 requested: A-01/L1 gives its whole 5, B-07/L1 the 3 still missing of its 10, and the rows
    // after get 0; the cursor ends on the last row's quantity.
    Prepara(f, 8, true, true);
    EXPECT_EQ(f.windowTitle(), "Posiciones y Lotes (Deposito: 1)");
    EXPECT_EQ(f.lblArticulo->text(), "ART1");
    ASSERT_EQ(f.MSFlexGrid1.Rows(), 5);
    EXPECT_EQ(Fila(f, 0), (QStringList{"POSICION", "LOTE", "UNIDAD", "DISPONIBLE", "CANT."}));
    EXPECT_EQ(Fila(f, 1), (QStringList{"A-01", "L1", "UN", "5", "5"}));
    EXPECT_EQ(Fila(f, 2), (QStringList{"B-07", "L1", "UN", "10", "3"}));
    EXPECT_EQ(Fila(f, 3), (QStringList{"B-07", "L2", "UN", "2.5", "0"}));
    // The deposit's stock without a position, last, in the balance table's own unit.
    EXPECT_EQ(Fila(f, 4), (QStringList{"DEPOSITO 1", "", "", "4", "0"}));
    EXPECT_EQ(f.MSFlexGrid1.Row(), 4);
    EXPECT_EQ(f.MSFlexGrid1.Col(), 4);
    EXPECT_EQ(f.MSFlexGrid1.ColAlignment(0), controles::flexAlignCenterTop);

    // Rows proposed at 0 are left out of the lists, and the lot list runs in the same order as the
    // positions: A-01 with L1, then B-07 with L1.
    f.CmdAceptar_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Posiciones, "|A-01*5|B-07*3|");
    EXPECT_EQ(f.Lotes, "|L1|L1|");
}

TEST_F(LotePosicionPrueba, SoloPosicionesUnaFilaPorLoteConLaColumnaDeLoteOculta) {
    FrmLoteyPosicion f;
    // 12 requested by position only: 5 from A-01 and 7 from B-07's first row; B-07's second row is
    // left empty rather than 0.
    Prepara(f, 12, true, false);
    EXPECT_EQ(f.windowTitle(), "Posiciones (Deposito: 1)");
    EXPECT_EQ(Fila(f, 0), (QStringList{"POSICION", "", "UNIDAD", "DISPONIBLE", "CANT."}));
    // The lot column is hidden by a zero width and an empty header, and no lot list comes back.
    EXPECT_EQ(f.MSFlexGrid1.ColWidth(1), 0);
    ASSERT_EQ(f.MSFlexGrid1.Rows(), 5);
    EXPECT_EQ(Fila(f, 2), (QStringList{"B-07", "", "UN", "10", "7"}));
    EXPECT_EQ(Fila(f, 3), (QStringList{"B-07", "", "UN", "2.5", ""}));
    f.CmdAceptar_Click();
    EXPECT_EQ(f.Posiciones, "|A-01*5|B-07*7|");
    EXPECT_EQ(f.Lotes, "");
}

TEST_F(LotePosicionPrueba, LaPropuestaSigueConElDepositoYDejaSinAsignarLoQueFalta) {
    FrmLoteyPosicion f;
    Prepara(f, 30, true, true);
    // 30 requested takes every balance whole, 5 + 10 + 2.5 + 4 = 21.5, and leaves the missing 8.5
    // unassigned.
    EXPECT_EQ(Cantidades(f), (QStringList{"5", "10", "2.5", "4"}));
    // 21.5 of 30: the acceptance refuses a total below the requested quantity.
    Operador().EsperaMensaje("La suma de cantidades informadas es Menor a la cantidad solicitada ",
                             operador::vbOK, "Aviso al Operador!!!");
    // Refused: the lists stay empty and the dialog is not accepted.
    f.CmdAceptar_Click();
    EXPECT_EQ(f.Posiciones, "");
    EXPECT_FALSE(f.result() == QDialog::Accepted);
}

TEST_F(LotePosicionPrueba, UnaSolaFilaTomaTodoAunqueNoAlcance) {
    // With the deposit's unpositioned stock removed, ART2's single balance below is the whole
    // grid.
    Ejecuta("DELETE FROM AC_SALDOSLAYOUT WHERE IDPOSICION IS NULL");
    Saldo("'C-03'", "'L9'", "1", "ART2");
    FrmLoteyPosicion f;
    Prepara(f, 6, true, true, QString(), QString(), "ART2");
    ASSERT_EQ(f.MSFlexGrid1.Rows(), 2);
    // The only row is proposed all 6 requested, though just 1 is available.
    EXPECT_EQ(Fila(f, 1), (QStringList{"C-03", "L9", "UN", "1", "6"}));
    // Without a deposit row the last row keeps its position.
    f.CmdAceptar_Click();
    EXPECT_EQ(f.Posiciones, "|C-03*6|");
    EXPECT_EQ(f.Lotes, "|L9|");
}

// ART9 has no balances, so only the header row remains; with neither positions nor lots the grid
// keeps five columns with blank headers and the title names no deposit.
TEST_F(LotePosicionPrueba, SinSaldosSoloLaCabeceraYSinModoUnaGrillaVacia) {
    FrmLoteyPosicion f;
    Prepara(f, 3, true, true, QString(), QString(), "ART9");
    EXPECT_EQ(f.MSFlexGrid1.Rows(), 1);
    FrmLoteyPosicion g;
    Prepara(g, 3, false, false);
    EXPECT_EQ(g.MSFlexGrid1.Cols(), 5);
    EXPECT_EQ(Fila(g, 0), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(g.windowTitle(), "Posiciones");
    FrmLoteyPosicion h;
    Prepara(h, 3, false, true);
    EXPECT_EQ(h.windowTitle(), "Números de Lote (Deposito: 1)");
}

TEST_F(LotePosicionPrueba, LasEleccionesAnterioresVuelvenASusFilas) {
    FrmLoteyPosicion f;
    // a-01 in small letters is A-01; X-00 is no longer in the grid; the entry without a position
    // is the deposit's stock.
    Prepara(f, 8, true, true, "|a-01*5|X-00*1|*3|", "|l1|L1||");
    EXPECT_EQ(Cantidades(f), (QStringList{"5", "0", "0", "3"}));
    FrmLoteyPosicion g;
    // Without lots the 2 goes to B-07's first row only; rows without an earlier choice stay empty,
    // while the deposit row shows 0.
    Prepara(g, 8, true, false, "|B-07*2|");
    // The first row of the position takes it; nothing is proposed.
    EXPECT_EQ(Cantidades(g), (QStringList{"", "2", "", "0"}));
}

// Given a description, the label shows it with each word capitalised instead of the article code,
// with PoneArticulo never called.
TEST_F(LotePosicionPrueba, LaDescripcionDelArticuloEnNombrePropio) {
    FrmLoteyPosicion f;
    f.ArticuloDescripcion = "yerba MATE suave";
    f.EsPosicion = true;
    f.Cantidad1 = 1;
    f.Articulo = "ART1";
    f.Deposito = "1";
    f.CargaDatos();
    EXPECT_EQ(f.lblArticulo->text(), "Yerba Mate Suave");
}

// ---- acceptance

struct CasoAceptacion {
    const char* nombre;
    double pedida;
    QStringList cantidades;  // rows 1 to 4
    bool mostrarForm;
    const char* pregunta;  // part of the adjustment question, or none
    int respuesta;
    bool acepta;
    double pedidaFinal;
    QString posiciones;
};

class AceptacionPrueba : public LotePosicionPrueba, public ::testing::WithParamInterface<CasoAceptacion> {};

// Each case overwrites the proposed quantities before accepting; when the operator answers No, the
// dialog also demands the total be adjusted to the requested quantity, as printed by
// QString::number.
TEST_P(AceptacionPrueba, ElTotalContraLaCantidadPedida) {
    const CasoAceptacion& c = GetParam();
    FrmLoteyPosicion f;
    Prepara(f, c.pedida, true, true);
    f.MostrarForm = c.mostrarForm;
    PoneCantidades(f, c.cantidades);
    if (c.pregunta) {
        Operador().EsperaMensajeQueContiene(c.pregunta, c.respuesta, "Aviso al Operador!!!");
        if (c.respuesta == operador::vbNo)
            Operador().EsperaMensaje("Debe Ajustar la suma de las cantidades a :" + QString::number(c.pedida),
                                     operador::vbOK, "Aviso al Operador");
    }
    f.CmdAceptar_Click();
    EXPECT_EQ(f.result() == QDialog::Accepted, c.acepta);
    EXPECT_EQ(f.Cantidad1, c.pedidaFinal);
    EXPECT_EQ(f.Posiciones, c.posiciones);
}

// A total above the request asks whether to adjust: Yes raises Cantidad1 to the total (5 + 4 = 9)
// and accepts, No refuses and returns no lists; with MostrarForm a lower total asks too, and Yes
// lowers Cantidad1 to 5. Each case's test name is its nombre.
INSTANTIATE_TEST_SUITE_P(
    Casos, AceptacionPrueba,
    ::testing::Values(
        CasoAceptacion{"igual", 8, {"2", "0", "00", "6"}, false, nullptr, 0, true, 8, "|A-01*2|B-07*00|*6|"},
        CasoAceptacion{"supera_y_se_ajusta",
                       8,
                       {"5", "4", "", "0"},
                       false,
                       "supera a la solicitada",
                       operador::vbYes,
                       true,
                       9,
                       "|A-01*5|B-07*4|"},
        CasoAceptacion{"supera_y_no_se_ajusta",
                       8,
                       {"5", "4", "", "0"},
                       false,
                       "supera a la solicitada",
                       operador::vbNo,
                       false,
                       8,
                       ""},
        CasoAceptacion{"menor_con_formulario_se_ajusta",
                       8,
                       {"5", "", "", ""},
                       true,
                       "Es Menor a la solicitada",
                       operador::vbYes,
                       true,
                       5,
                       "|A-01*5|"},
        CasoAceptacion{"menor_con_formulario_no_se_ajusta",
                       8,
                       {"5", "", "", ""},
                       true,
                       "Es Menor a la solicitada",
                       operador::vbNo,
                       false,
                       8,
                       ""},
        // Three tenths are the three tenths asked for, not a double's rounding above them.
        CasoAceptacion{"decimas",
                       0.3,
                       {"0.1", "0.1", "0.1", "0"},
                       false,
                       nullptr,
                       0,
                       true,
                       0.3,
                       "|A-01*0.1|B-07*0.1|B-07*0.1|"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Cancel rejects the dialog and leaves both lists empty, even though a proposal was in the grid.
TEST_F(LotePosicionPrueba, CancelarNoDevuelveNada) {
    FrmLoteyPosicion f;
    Prepara(f, 8, true, true);
    QTest::mouseClick(f.CmdCancelar, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.Posiciones, "");
    EXPECT_EQ(f.Lotes, "");
}

// ---- toolbar

TEST_F(LotePosicionPrueba, BotonesDeLlenarBlanquearYProponer) {
    FrmLoteyPosicion f;
    Prepara(f, 8, true, true);
    EXPECT_EQ(f.BotonToolbar(1)->toolTip(), "Llenar las demas celdas con el valor de las seleccionadas");
    EXPECT_EQ(f.BotonToolbar(2)->toolTip(), "Blanquear las Celdas a partir de la celda seleccionada");
    EXPECT_EQ(f.BotonToolbar(3)->toolTip(), "Proponer Automaticamente");

    f.MSFlexGrid1.SetRow(2);
    f.MSFlexGrid1.SetCol(4);
    // Fill copies the selected row 2's 3 into the rows below it; row 1 keeps its 5.
    f.BotonToolbar(1)->trigger();
    EXPECT_EQ(Cantidades(f), (QStringList{"5", "3", "3", "3"}));
    f.MSFlexGrid1.SetRow(1);
    // From row 1, the rows below it become 0 while row 1 keeps its 5.
    f.BotonToolbar(2)->trigger();
    EXPECT_EQ(Cantidades(f), (QStringList{"5", "0", "0", "0"}));
    // Only the quantity column fills.
    f.MSFlexGrid1.SetCol(3);
    // With the cursor on the available column, Fill changes nothing.
    f.BotonToolbar(1)->trigger();
    EXPECT_EQ(Cantidades(f), (QStringList{"5", "0", "0", "0"}));
    PoneCantidades(f, {"1", "1", "1", "1"});
    // Proposing discards the hand-typed 1s and proposes 5 + 3 for the 8 again, leaving the cursor
    // on the last row's quantity.
    f.BotonToolbar(3)->trigger();
    EXPECT_EQ(Cantidades(f), (QStringList{"5", "3", "0", "0"}));
    EXPECT_EQ(f.MSFlexGrid1.Row(), 4);
    EXPECT_EQ(f.MSFlexGrid1.Col(), 4);
}

// ---- the editor, as the operator types

TEST_F(LotePosicionPrueba, ElOperadorTecleaCantidadesYAvanzaConEnter) {
    FrmLoteyPosicion f;
    Prepara(f, 8, true, true);
    Muestra(f);
    // Columns 0 to 3 open no editor.
    TecleaEnCelda(f, 1, 2, "7");
    EXPECT_FALSE(f.txtEdit->isVisible());

    // The first key opens the editor already holding that key, bound to the Cantidad field.
    TecleaEnCelda(f, 1, 4, "4");
    ASSERT_TRUE(f.txtEdit->isVisible());
    EXPECT_EQ(f.txtEdit->text(), "4");
    EXPECT_EQ(f.txtEdit->DataField(), "Cantidad");
    // Letters are refused; the editor covers the cell.
    QTest::keyClicks(f.txtEdit, "a");
    EXPECT_EQ(f.txtEdit->text(), "4");
    // Enter writes the editor's text into the cell and moves one row down in the same column.
    QTest::keyClick(f.txtEdit, Qt::Key_Return);
    EXPECT_FALSE(f.txtEdit->isVisible());
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 4), "4");
    EXPECT_EQ(f.MSFlexGrid1.Row(), 2);
    EXPECT_EQ(f.MSFlexGrid1.Col(), 4);
    prueba::GuardaCaptura(f, "FrmLoteyPosicion");

    // Enter or Space edits the cell's own value.
    QTest::keyClick(f.VistaGrilla, Qt::Key_Space);
    EXPECT_EQ(f.txtEdit->text(), "3");
    QTest::keyClick(f.txtEdit, Qt::Key_Backspace);
    QTest::keyClicks(f.txtEdit, "4");
    QTest::keyClick(f.txtEdit, Qt::Key_Return);
    EXPECT_EQ(Cantidades(f), (QStringList{"4", "4", "0", "0"}));

    // Down goes one row and to the first column.
    TecleaEnCelda(f, 3, 4, "2");
    QTest::keyClick(f.txtEdit, Qt::Key_Backspace);
    QTest::keyClicks(f.txtEdit, "0");
    QTest::keyClick(f.txtEdit, Qt::Key_Down);
    EXPECT_EQ(f.MSFlexGrid1.Row(), 4);
    EXPECT_EQ(f.MSFlexGrid1.Col(), 0);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 4), "0");

    // Enter on the last row leaves for Aceptar, which takes the total.
    TecleaEnCelda(f, 4, 4, "0");
    // Row 4's 0 leaves the total at 4 + 4 = 8, the requested quantity, so Space on Aceptar
    // accepts.
    QTest::keyClick(f.txtEdit, Qt::Key_Return);
    EXPECT_TRUE(f.CmdAceptar->hasFocus());
    QTest::keyClick(f.CmdAceptar, Qt::Key_Space);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Posiciones, "|A-01*4|B-07*4|");
}

TEST_F(LotePosicionPrueba, UnaCantidadNegativaOSinDisponibleQuedaEnElEditor) {
    FrmLoteyPosicion f;
    Prepara(f, 8, true, true);
    Muestra(f);
    // A negative quantity is refused with a message and the editor stays open; the cell keeps its
    // proposed 5.
    TecleaEnCelda(f, 1, 4, "-2");
    Operador().EsperaMensaje("La Cantidad no puede ser Menor a Cero", operador::vbOK, "Aviso al Operador");
    QTest::keyClick(f.txtEdit, Qt::Key_Return);
    EXPECT_TRUE(f.txtEdit->isVisible());
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 4), "5");

    // A-01 has only 5 available, so 6 is refused when leaving upward and the row stays 1.
    f.txtEdit->setText("6");
    Operador().EsperaMensaje("No hay disponible para esa posicion", operador::vbOK, "Aviso al Operador");
    QTest::keyClick(f.txtEdit, Qt::Key_Up);
    EXPECT_TRUE(f.txtEdit->isVisible());
    EXPECT_EQ(f.MSFlexGrid1.Row(), 1);

    // Something that is no number: the error dialog; leaving it keeps the text out of the cell.
    f.txtEdit->setText("-");
    // Text that is no number raises error 13; answering Abort leaves the editor open, and the
    // dialog's title names CampoValida.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error (13)", operador::vbAbort);
    QTest::keyClick(f.txtEdit, Qt::Key_Return);
    EXPECT_TRUE(f.txtEdit->isVisible());
    EXPECT_TRUE(Operador().Vistos().back().titulo.contains("CampoValida"));
    // Going on past it is the check failing.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error (13)", operador::vbIgnore);
    Operador().EsperaMensaje("No hay disponible para esa posicion", operador::vbOK, "Aviso al Operador");
    QTest::keyClick(f.txtEdit, Qt::Key_Return);
    EXPECT_TRUE(f.txtEdit->isVisible());
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 4), "5");

    // A valid 5 lets Up close the editor.
    f.txtEdit->setText("5");
    QTest::keyClick(f.txtEdit, Qt::Key_Up);
    EXPECT_FALSE(f.txtEdit->isVisible());
}

TEST_F(LotePosicionPrueba, LosSaldosEnLaUnidadDeLaLinea) {
    // For ART3 one CJ is 12 UN, so the UN balances of 24 and 6 are listed as 2 and 0.5 CJ, and the
    // 2.5 CJ requested is taken as 2 + 0.5; ART3 has no unpositioned stock, so there is no deposit
    // row.
    Ejecuta(
        "INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES "
        "('                     ART3', '  UN', '  CJ', 12)");
    Saldo("'A-01'", "'L1'", "24", "ART3");
    Saldo("'B-07'", "'L1'", "6", "ART3");
    FrmLoteyPosicion f;
    f.Cantidad1 = 2.5;
    f.EsPosicion = true;
    f.EsLote = true;
    f.IUNIDAD = "CJ";
    f.Articulo = "ART3";
    f.Deposito = "1";
    f.CargaDatos();
    ASSERT_EQ(f.MSFlexGrid1.Rows(), 3);
    EXPECT_EQ(Fila(f, 1), (QStringList{"A-01", "L1", "CJ", "2", "2"}));
    EXPECT_EQ(Fila(f, 2), (QStringList{"B-07", "L1", "CJ", "0.5", "0.5"}));
    f.CmdAceptar_Click();
    EXPECT_EQ(f.Posiciones, "|A-01*2|B-07*0.5|");
}

TEST_F(LotePosicionPrueba, ConComaDecimalLasCantidadesConservanSusDecimales) {
    // In this locale the comma is the decimal mark; 18 requested takes 5 + 10 + 2.5 whole and the
    // missing 0.5 from the deposit row.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    FrmLoteyPosicion f;
    Prepara(f, 18, true, true);
    // The whole of 2.5 is taken, and the rest from the deposit.
    EXPECT_EQ(Cantidades(f), (QStringList{"5", "10", "2.5", "0.5"}));
    EXPECT_EQ(f.SumaFilas(), 18);
    Muestra(f);
    // The point typed is the locale's comma, and reads as one.
    TecleaEnCelda(f, 3, 4, "2.4");
    EXPECT_EQ(f.txtEdit->text(), "2,4");
    QTest::keyClicks(f.txtEdit, ",");
    EXPECT_EQ(f.txtEdit->text(), "2,4");
    QTest::keyClick(f.txtEdit, Qt::Key_Return);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 4), "2,4");
    f.MSFlexGrid1.SetTextMatrix(4, 4, "0,6");
    // SumaFilas reads the comma texts as decimals: 5 + 10 + 2.4 + 0.6 = 18.
    EXPECT_EQ(f.SumaFilas(), 18);
    // The lists carry a point, as stock posting reads them.
    f.CmdAceptar_Click();
    EXPECT_EQ(f.Posiciones, "|A-01*5|B-07*10|B-07*2.4|*0.6|");
}

// ---- through its contract, as the voucher code opens it

TEST_F(LotePosicionPrueba, LaLineaPidePosicionesYLotesAlOperador) {
    // Registers the real picker so that ClsCmnCptes opens it; the handler given to EsperaDialogo
    // operates the window when it opens and returns its result.
    RegistraFrmLoteyPosicion();
    Operador().EsperaDialogo("FrmLoteyPosicion", [](QDialog& d) {
        auto& f = dynamic_cast<FrmLoteyPosicion&>(d);
        Muestra(f);
        EXPECT_EQ(f.windowTitle(), "Posiciones y Lotes (Deposito: 1)");
        EXPECT_EQ(f.lblArticulo->text(), "ART1");
        prueba::GuardaCaptura(f, "FrmLoteyPosicion-propuesta");
        // The proposal 5 + 2 changed to 4 + 3 before accepting.
        TecleaEnCelda(f, 1, 4, "4");
        QTest::keyClick(f.txtEdit, Qt::Key_Return);
        TecleaEnCelda(f, 2, 4, "3");
        QTest::keyClick(f.txtEdit, Qt::Key_Return);
        QTest::mouseClick(f.CmdAceptar, Qt::LeftButton);
        return d.result();
    });
    ClsCmnCptes c;
    // The output strings start with other text so the test shows the call replaces them.
    QString posiciones = "viejas";
    QString lotes = "viejos";
    c.PidePosicionLote("ART1", "UN", 7, "1", "", "", posiciones, lotes, true, true);
    EXPECT_EQ(posiciones, "|A-01*4|B-07*3|");
    EXPECT_EQ(lotes, "|L1|L1|");

    // Cancelled: nothing comes back; the earlier choices went in.
    Operador().EsperaDialogo("FrmLoteyPosicion", [](QDialog& d) {
        auto& f = dynamic_cast<FrmLoteyPosicion&>(d);
        // The previous lists go in as earlier choices, so the grid shows the 4 and 3 they name and
        // 0 elsewhere, with nothing proposed.
        EXPECT_EQ(Cantidades(f), (QStringList{"4", "3", "0", "0"}));
        QTest::mouseClick(f.CmdCancelar, Qt::LeftButton);
        return d.result();
    });
    QString nuevas = "x";
    QString nuevos = "x";
    // Cancelled, the output strings come back empty instead of keeping "x".
    c.PidePosicionLote("ART1", "UN", 7, "1", posiciones, lotes, nuevas, nuevos, true, true);
    EXPECT_EQ(nuevas, "");
    EXPECT_EQ(nuevos, "");
}

}  // namespace
