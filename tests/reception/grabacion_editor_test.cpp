// GRABAR, by F5 or by the toolbar, with a quantity still open in the grid's editor (typed, not
// confirmed with Enter): the value is checked and taken as Enter takes it, the lot dialog asked as
// Enter asks it, and it is what the save posts; a refused value stops the save with its message and
// the editor stays on it. The real window, its keys and clicks; the stock read back with SQL.
#include "GrabacionPrueba.h"
#include "outside/controls/Pendrix.h"

#include <QRegularExpression>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

enum class Via { F5, Barra };

void PrintTo(Via v, std::ostream* os) {
    *os << (v == Via::F5 ? "F5" : "barra");
}

class GrabarConEditorAbierto : public prueba::GrabacionTecleadaPrueba,
                               public ::testing::WithParamInterface<Via> {
  protected:
    void SetUp() override {
        GrabacionTecleadaPrueba::SetUp();
        f = &AbreYMuestra();
        AbreDetalle({101});
        numero = Numero();
    }

    // Types the text over the received quantity of the row, as the operator does, and leaves it
    // in the editor.
    void TecleaSinEnter(long fila, const QString& texto) {
        controles::FlexGrid& g = *f->MSFlexGrid1;
        g.SetRow(fila);
        g.SetCol(col::Cantidad);
        g.Vista()->setFocus();
        QTest::keyClick(g.Vista(), texto.at(0).toLatin1());
        QTest::keyClicks(f->txtEdit1, texto.mid(1));
        ASSERT_TRUE(f->txtEdit1->isVisible());
    }
    // GRABAR the way the case says: the key on whatever has the focus, or the toolbar's button.
    void Grabar() {
        if (GetParam() == Via::F5) {
            prueba::Pulsa(Qt::Key_F5);
            return;
        }
        QWidget* boton = f->Pendrix1->widgetForAction(f->Pendrix1->Boton("GRABAR"));
        ASSERT_NE(boton, nullptr);
        QTest::mouseClick(boton, Qt::LeftButton);
    }
    void EsperaReporte() {
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
    }

    Frm_Mv_Ingresorio* f = nullptr;
    QString numero;
};

// 24 oils sent, 17 typed: the 7 the operator said were missing go to the differences, not into
// deposit 1. Before that, -1 typed is refused: nothing is asked or saved and the editor keeps it.
TEST_P(GrabarConEditorAbierto, LaCantidadSinEnterEsLaQueSeGraba) {
    const long r = FilaDe(101, "100");
    TecleaSinEnter(r, "-1");
    Operador().EsperaMensaje("La cantidad no puede ser menor a 0.", operador::vbOK, "Aviso al operador...");
    Grabar();
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(f->txtEdit1->isVisible());
    EXPECT_EQ(f->txtEdit1->Text(), "-1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(QApplication::focusWidget(), f->txtEdit1);
    EXPECT_EQ(f->MSFlexGrid1->TextMatrix(r, col::Cantidad), "24");
    EXPECT_TRUE(Movimientos(numero).isEmpty());
    EXPECT_EQ(Marcas(101).filter("RECEPCIONADO").size(), 0);

    // Mended in the box, still without Enter.
    f->txtEdit1->selectAll();
    QTest::keyClicks(f->txtEdit1, "17");
    EsperaConfirmacion();
    EsperaDiferencias();
    EsperaReporte();
    Grabar();
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_FALSE(f->Estado.HuboError);
    EXPECT_EQ(Movimientos(numero), (QStringList{"1|000100000101R|100|17|1", "1|000100000101R|101|12|1",
                                                "1|000100000101R|105|10|1", "2|000100000101R|100|7|2"}));
    EXPECT_EQ(Marcas(101), QStringList(3, "RECEPCIONADO|" + numero));
}

// The wine takes lots: 6 typed without Enter asks the lot dialog before the save, as Enter would,
// and the 6 go in under the lot given; the 6 missing leave with the note's own lot.
TEST_P(GrabarConEditorAbierto, LosLotesSePidenComoConEnter) {
    TecleaSinEnter(FilaDe(101, "101"), "6");
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        prueba::TecleaLote(v, 1, 1, "L7");
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    EsperaConfirmacion();
    EsperaDiferencias();
    EsperaReporte();
    Grabar();
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_FALSE(f->Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "IdComplemento, IdArticulo, NroLote, Cantidad, IdDeposito")
                  .filter(QRegularExpression("^\\d\\|101\\|")),
              (QStringList{"1|101|L7|6|1", "2|101|L2411|6|2"}));
}

INSTANTIATE_TEST_SUITE_P(Vias, GrabarConEditorAbierto, ::testing::Values(Via::F5, Via::Barra),
                         [](const auto& i) { return std::string(i.param == Via::F5 ? "F5" : "Barra"); });

}  // namespace
