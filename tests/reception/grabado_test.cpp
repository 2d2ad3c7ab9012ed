// A stored reception shown read-only: its header, its delivery notes listed once each, and its
// received lines in both grids (the differences it sent elsewhere are no received quantity).
#include "GrabacionPrueba.h"
#include "reception/DetalleRecepcion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using prueba::Remito;
namespace colores = recepcion::colores;

class GrabadoPrueba : public prueba::GrabacionPrueba {
  protected:
    // Sets the stored reception's number in the window's state before loading its header, since
    // the load reads that number; without it the load would take the window's current one.
    Frm_Mv_Ingresorio& Muestra(const QString& id) {
        Frm_Mv_Ingresorio& f = Abre();
        f.Estado.IdComprobanteActual = id;
        f.Documento().CargarEncabezadoGrabado();
        return f;
    }
    // The document alone.
    recepcion::DocumentoRecepcion& MuestraDocumento(const QString& id) {
        // The same two steps on the document with no window, so a test can read its state and
        // texts without widgets.
        recepcion::DocumentoRecepcion& d = Documento();
        d.Estado.IdComprobanteActual = id;
        d.CargarEncabezadoGrabado();
        return d;
    }
};

TEST_F(GrabadoPrueba, LaCabeceraDeLaRecepcion) {
    recepcion::DocumentoRecepcion& d = MuestraDocumento("000100000001R");
    EXPECT_TRUE(d.Estado.Visualizando);
    EXPECT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(d.Texto("FECHA"), "27/11/2026");
    // The deposit comes back padded to four characters as stored, and its description is looked up
    // from it.
    EXPECT_EQ(d.Texto("IdDepositoOrigen"), "   1");
    EXPECT_EQ(d.Ctl.LblDescDeposito, "DEPOSITO CENTRAL");
}

TEST_F(GrabadoPrueba, LaVentanaListaLosRemitosDeLaRecepcion) {
    Frm_Mv_Ingresorio& f = Muestra("000100000001R");
    EXPECT_TRUE(f.Estado.Visualizando);
    EXPECT_EQ(Campo("FECHA").Text(), "27/11/2026");
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO CENTRAL");
    // Each delivery note once, although the reception wrote three movements.
    EXPECT_EQ(Numeros(), (QStringList{Remito(90), Remito(93)}));
    // While shown: no checkboxes, select-all hidden, the load button and the header frame
    // disabled.
    EXPECT_FALSE(f.Documento().LvwOC.ConCasillas());
    EXPECT_TRUE(f.chkTodos->isHidden());
    EXPECT_FALSE(f.cmdCargar->isEnabled());
    EXPECT_FALSE(f.FrmEnc->isEnabled());
    // F9 does nothing while it is shown.
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros().size(), 2);
}

TEST_F(GrabadoPrueba, LasGrillasMuestranSoloLoRecibido) {
    recepcion::DocumentoRecepcion& d = MuestraDocumento("000100000001R");
    d.Detalle().EncolumnarGrillas();
    PasosConManejo paso(IgnoraErrores);
    // The columns must be laid out before the stored lines are loaded into them; IgnoraErrores
    // handles any failing step.
    d.CargaRemitosGrabados({Remito(90), Remito(93)}, paso);
    controles::FlexGrid& g1 = d.MSFlexGrid1;
    const QStringList filas[] = {
        {"RM", Remito(90), "", "", "", "", "", "", "CPTE"},
        {"", "", "2", "AZUCAR 1 KG", "UN", "", "48", "", "A"},
        {"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "", "10", "", "A"},
        {"RM", Remito(93), "", "", "", "", "", "", "CPTE"},
        {"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "", "8", "", "A"},
    };
    // One header row, then each note's row followed by its article rows: (1 + 2) + (1 + 1) = 5
    // rows, plus the header, gives 6.
    ASSERT_EQ(g1.Rows(), 1 + static_cast<long>(std::size(filas)));
    // Each row is compared through column 8, where "CPTE" marks a note row and "A" an article row.
    for (long r = 1; r < g1.Rows(); ++r) EXPECT_EQ(FilaGrilla(g1, r, 8), filas[r - 1]) << r;
    // Out of the editor's reach; the sent quantity and the amount hidden.
    EXPECT_EQ(ColorCelda(g1, 2, 6), colores::Blanco);
    EXPECT_EQ(g1.ColWidth(5), 0);
    EXPECT_EQ(g1.ColWidth(7), 0);

    controles::FlexGrid& g2 = d.MSFlexGrid2;
    // Header, a title row, then one row per article: sugar 48, and oil 10 from note 90 plus 8 from
    // note 93 = 18.
    ASSERT_EQ(g2.Rows(), 4);
    EXPECT_EQ(FilaGrilla(g2, 1, 1), (QStringList{"RMs", "Consolidado"}));
    EXPECT_EQ(FilaGrilla(g2, 2, 7), (QStringList{"", "", "2", "AZUCAR 1 KG", "UN", "", "48", "A"}));
    EXPECT_EQ(FilaGrilla(g2, 3, 7),
              (QStringList{"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "", "18", "A"}));
    EXPECT_EQ(ColorCelda(g2, 3, 6), colores::AutoActualizables);
}

// Every departure from the list builds the grids again from the database.
TEST_F(GrabadoPrueba, CadaSalidaDeLaListaRehaceLasGrillas) {
    Frm_Mv_Ingresorio& f = Muestra("000100000001R");
    // Tab 0 is left twice here, yet the grid ends with 6 rows, not doubled, so each rebuild
    // replaces the rows instead of appending.
    for (int pestana : {1, 0, 2}) f.SSTab1->setCurrentIndex(pestana);
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 6);
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(3, 6), "18");
}

TEST_F(GrabadoPrueba, UnaRecepcionDeOtroModuloNoSeMuestra) {
    // Queued before the load, because the load itself shows this message.
    Operador().EsperaMensaje(
        "El informe de recepción no concuerda con el módulo del sistema seleccionado.\r\nImposible "
        "visualizar dicho informe ya que fue ingresado desde otro módulo del sistema.",
        operador::vbOK, "Aviso al Usuario");
    // Reception 2 still loads its header (its date is read), but it is flagged as an error and not
    // shown.
    recepcion::DocumentoRecepcion& d = MuestraDocumento("000100000002R");
    EXPECT_FALSE(d.Estado.Visualizando);
    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_EQ(d.Texto("FECHA"), "10/12/2026");
    // Nor does the window lock its header or list for it.
    Operador().EsperaMensajeQueContiene("El informe de recepción no concuerda", operador::vbOK);
    Frm_Mv_Ingresorio& f = Muestra("000100000002R");
    EXPECT_FALSE(f.Estado.Visualizando);
    EXPECT_EQ(Campo("FECHA").Text(), "10/12/2026");
    EXPECT_TRUE(f.FrmEnc->isEnabled());
    EXPECT_TRUE(f.Documento().LvwOC.ConCasillas());
}

// NUEVO restores every control that showing locked, and F9 then lists all 8 pending notes again.
TEST_F(GrabadoPrueba, NuevoDejaDeMostrarla) {
    Frm_Mv_Ingresorio& f = Muestra("000100000001R");
    f.Pendrix1_click("NUEVO");
    EXPECT_FALSE(f.Estado.Visualizando);
    EXPECT_TRUE(f.Documento().LvwOC.ConCasillas());
    EXPECT_FALSE(f.chkTodos->isHidden());
    EXPECT_TRUE(f.cmdCargar->isEnabled());
    EXPECT_TRUE(f.FrmEnc->isEnabled());
    f.cmdCargar_Click();
    EXPECT_EQ(Numeros().size(), 8);
}

}  // namespace
