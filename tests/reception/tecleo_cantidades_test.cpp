// The quantities typed in the per-voucher grid on the shown window: a refused value keeps the editor
// on its cell with what was typed, Escape gives the edit up with the cell as it was, and what the
// checks wrote (lots, the consolidated row) is what the grids show. What each check refuses and
// writes is in campos_cantidades_test, on the document alone.
#include "ConsultasPrueba.h"
#include "RecepcionPrueba.h"
#include "TecleoPrueba.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/FlexGridVista.h"
#include "reception/DetalleRecepcion.h"
#include "vouchers/FormulariosCptes.h"

#include <QPushButton>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

const QString kTitulo = "Aviso al operador...";

class TecleoCantidades : public prueba::RecepcionPrueba {
  protected:
    void SetUp() override {
        RecepcionPrueba::SetUp();
        RegistraFrmCargaLotesySeries();
        Frm_Mv_Ingresorio& f = AbreYMuestra();
        AbreDetalle({101, 102, 103});
        g1 = f.MSFlexGrid1;
        editor = f.txtEdit1;
    }
    void TearDown() override {
        formularios::RegistraCargaLotesySeries({});
        RecepcionPrueba::TearDown();
    }

    // The row of the article `codigo` of note `nota`.
    long FilaDe(int nota, const QString& codigo) const { return FilaDeArticulo(*g1, nota, codigo); }
    // Types the text in the cell as the operator does and confirms it with Enter.
    void Escribe(long fila, long columna, const QString& texto) {
        prueba::TecleaCelda(*g1, *editor, fila, columna, texto);
    }
    QString Celda(long fila, long columna) const { return g1->TextMatrix(fila, columna); }

    controles::FlexGrid* g1 = nullptr;
    controles::TextBox* editor = nullptr;
};

TEST_F(TecleoCantidades, UnValorRechazadoQuedaEnSuCajaHastaQueSeCorrige) {
    const long r = FilaDe(101, "100");
    const QString antes = Celda(r, col::Cantidad);
    Operador().EsperaMensaje("La cantidad no puede ser menor a 0.", operador::vbOK, kTitulo);
    Escribe(r, col::Cantidad, "-3");
    EXPECT_TRUE(ventana->Estado.HuboError);
    // The box stays on its cell with what was typed; the cell keeps its value.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Text(), "-3");
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(Celda(r, col::Cantidad), antes);
    // Typed over, it is taken.
    editor->selectAll();
    QTest::keyClicks(editor, "22");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(ventana->Estado.HuboError);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Celda(r, col::Cantidad), "22");
    EXPECT_EQ(Celda(r, col::CantidadVenta), "22");
}

// A fraction typed with a comma is a fraction too; refused on a line with serials, it is given up
// with Escape: the cell as it was.
TEST_F(TecleoCantidades, UnaFraccionRechazadaSeAbandonaConEscape) {
    const long r = FilaDe(103, "103");
    const QString antes = Celda(r, col::Cantidad);
    Operador().EsperaMensaje(
        "Una línea con series mueve unidades enteras: la cantidad no puede llevar decimales.", operador::vbOK,
        kTitulo);
    Escribe(r, col::Cantidad, "2,25");
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Celda(r, col::Cantidad), antes);
    EXPECT_FALSE(Operador().Pendientes());
}

// What the lot dialog gave and what the consolidated row adds up are what the grids show.
TEST_F(TecleoCantidades, LosLotesYElConsolidadoALaVista) {
    const long r = FilaDe(101, "101");
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        prueba::TecleaLote(v, 1, 1, "L7");
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    Escribe(r, col::Cantidad, "6");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Celda(r, col::NroLote), "|L7|L7|L7|L7|L7|L7|");
    prueba::GuardaCaptura(*ventana, "recepcion_lotes_en_grilla");
    Escribe(FilaDe(101, "100"), col::Cantidad, "20");
    ventana->SSTab1->setCurrentIndex(2);
    controles::FlexGrid& g2 = *ventana->MSFlexGrid2;
    bool visto = false;
    for (long f = 1; f < g2.Rows(); ++f)
        if (g2.TextMatrix(f, GrillaConsolidado::Codigo) == "100" &&
            g2.TextMatrix(f, GrillaConsolidado::Unidad) == "UN")
            visto = g2.TextMatrix(f, GrillaConsolidado::Cantidad) == "32";
    EXPECT_TRUE(visto);
    prueba::GuardaCaptura(*ventana, "recepcion_consolidado_editado");
}

// The weight editor never holds the operator: a refused weight (nothing received yet, or emptied)
// is given up with Escape, the cell keeps what it had and no message comes back.
TEST_F(TecleoCantidades, EscapeDevuelveLaCeldaAntesDeLaEdicion) {
    const long queso = FilaDe(101, "105");
    // Nothing received: no expiry date is asked.
    Escribe(queso, col::Cantidad, "0");
    ASSERT_EQ(Celda(queso, col::CantidadVenta), "0");
    const std::pair<const char*, const char*> casos[] = {
        {"5", "Debe confirmar la cantidad ingresada."},
        {"", "Debe Ingresar un Valor Numérico."},
    };
    for (const auto& [texto, mensaje] : casos) {
        SCOPED_TRACE(texto);
        Operador().EsperaMensaje(mensaje, operador::vbOK, kTitulo);
        Escribe(queso, col::CantidadVenta, texto);
        ASSERT_TRUE(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(Celda(queso, col::CantidadVenta), "0");
        EXPECT_EQ(QApplication::focusWidget(), g1->Vista());
        EXPECT_EQ(g1->Row(), queso);
        // A click on another cell now checks nothing and writes nothing.
        auto* v = static_cast<controles::FlexGridVista*>(g1->Vista());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                          v->visualRect(v->model()->index(queso - 2, col::Cantidad)).center());
        EXPECT_EQ(Celda(queso, col::CantidadVenta), "0");
        EXPECT_FALSE(Operador().Pendientes());
    }
    prueba::GuardaCaptura(*ventana, "recepcion_escape_peso");
}

}  // namespace
