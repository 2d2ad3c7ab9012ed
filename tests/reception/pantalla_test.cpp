// What the operator sees: the program's one letter in the window, its dialogs and its lookups, and
// their columns wide enough for their captions and for the texts they show (pictures of each go to
// the screenshots).
#include "ConsultasPrueba.h"
#include "GrabacionPrueba.h"
#include "components/Lib_FrmCons3.h"
#include "outside/controls/Aplicacion.h"
#include "outside/controls/FlexGridVista.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace {

void EsLaLetraDelPrograma(const QWidget& w) {
    const QFont letra = controles::LetraDelPrograma();
    EXPECT_EQ(w.font().family(), letra.family()) << w.objectName().toStdString();
    EXPECT_EQ(w.font().pointSize(), letra.pointSize()) << w.objectName().toStdString();
}

// What a grid on screen cuts: each caption, and each text of the rows on view, wider than its
// column; and a column that ends beyond the grid's right edge when `todasALaVista`.
QStringList Cortes(const controles::FlexGrid& g, bool todasALaVista = false) {
    auto* vista = qobject_cast<controles::FlexGridVista*>(g.Vista());
    if (!vista) return {"sin vista"};
    vista->viewport()->grab();  // painted as on screen
    const QAbstractItemModel& m = *vista->model();
    const QHeaderView& cabecera = *vista->horizontalHeader();
    const int margenTitulo = 2 * vista->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecera);
    const int margenCelda =
        2 * (vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1);
    const int primera = std::max(0, vista->rowAt(0));
    int ultima = vista->rowAt(vista->viewport()->height() - 1);
    if (ultima < 0) ultima = m.rowCount() - 1;
    QStringList cortes;
    for (int c = 0; c < m.columnCount(); ++c) {
        if (vista->isColumnHidden(c)) continue;
        const int ancho = vista->columnWidth(c);
        const QString titulo = m.headerData(c, Qt::Horizontal).toString();
        if (QFontMetrics(cabecera.font()).horizontalAdvance(titulo) + margenTitulo > ancho)
            cortes << QString("título \"%1\" en %2 px").arg(titulo).arg(ancho);
        for (int f = primera; f <= ultima; ++f) {
            const QModelIndex i = m.index(f, c);
            const QVariant letra = i.data(Qt::FontRole);
            const QFontMetrics medida(letra.isValid() ? letra.value<QFont>() : vista->font());
            if (medida.horizontalAdvance(i.data().toString()) + margenCelda > ancho)
                cortes << QString("\"%1\" en %2 px").arg(i.data().toString()).arg(ancho);
        }
        if (todasALaVista && vista->columnViewportPosition(c) + ancho > vista->viewport()->width())
            cortes << QString("columna \"%1\" fuera de la grilla").arg(titulo);
    }
    return cortes;
}

class PantallaPrueba : public prueba::GrabacionTecleadaPrueba {
  protected:
    void TearDown() override {
        gConsultas.Libera();
        GrabacionTecleadaPrueba::TearDown();
    }
};

TEST_F(PantallaPrueba, LasGrillasDelDetalleMuestranSusTitulosYSusTextos) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101, 102}, true);
    EsLaLetraDelPrograma(f);
    EsLaLetraDelPrograma(*f.MSFlexGrid1->Vista());
    prueba::GuardaCaptura(f, "recepcion_detalle_anchos");
    EXPECT_EQ(Cortes(*f.MSFlexGrid1), QStringList()) << Cortes(*f.MSFlexGrid1).join(", ").toStdString();
    // The layout's own width, as the program set it.
    EXPECT_EQ(f.MSFlexGrid1->ColWidth(recepcion::col::UnidadVenta), 500);
    f.SSTab1->setCurrentIndex(2);
    prueba::GuardaCaptura(f, "recepcion_consolidado_anchos");
    EXPECT_EQ(Cortes(*f.MSFlexGrid2), QStringList()) << Cortes(*f.MSFlexGrid2).join(", ").toStdString();
}

TEST_F(PantallaPrueba, LaGrillaDeDiferenciasMuestraDescripcionYObservaciones) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101}, true);
    TecleaRecibida(FilaDe(101, "100"), "20");
    EsperaConfirmacion();
    QStringList cortes{"no se abrió"};
    EsperaDiferencias([&cortes](frmDifStockGrilla& g) {
        g.MSFlexGrid1->SetTextMatrix(1, 5, "CAJA ROTA, 4 BOTELLAS");
        EsLaLetraDelPrograma(g);
        prueba::GuardaCaptura(g, "recepcion_diferencias_anchos");
        cortes = Cortes(*g.MSFlexGrid1, true);
    });
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(cortes, QStringList()) << cortes.join(", ").toStdString();
}

// The clients' list is wider than the screen, and scrolls; its first two columns, and the search
// boxes over them, are inside the window.
TEST_F(PantallaPrueba, LaConsultaMuestraSusDosPrimerasColumnasYSusCajasDentroDeLaVentana) {
    AbreYMuestra();
    Campo("Cuenta").setFocus();
    bool vista = false;
    prueba::EnVentana<Lib_FrmCons3>(Operador(), "Lib_FrmCons3", [&vista](Lib_FrmCons3& c) {
        vista = true;
        EsLaLetraDelPrograma(c);
        prueba::GuardaCaptura(c, "recepcion_consulta_anchos");
        ASSERT_GE(c.ListView1->columnCount(), 2);
        const QHeaderView& cabecera = *c.ListView1->header();
        for (int i : {0, 1}) {
            EXPECT_LE(cabecera.sectionViewportPosition(i) + cabecera.sectionSize(i),
                      c.ListView1->viewport()->width())
                << i;
            const QComboBox& caja = *c.CmbSearch[static_cast<std::size_t>(i)];
            EXPECT_LE(caja.geometry().right(), caja.parentWidget()->width() - 1) << i;
        }
        c.ListView1->setCurrentItem(c.ListView1->topLevelItem(0));
        c.ListView1->setFocus();
        QTest::keyClick(c.ListView1, Qt::Key_Return);
    });
    QTest::keyClick(&Campo("Cuenta"), Qt::Key_F3);
    EXPECT_TRUE(vista);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
}

}  // namespace
