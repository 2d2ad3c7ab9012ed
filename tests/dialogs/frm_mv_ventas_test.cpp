// The sales window's shell: it loads with its grids and port control and changes nothing.
#include "EntornoPrueba.h"
#include "dialogs/FrmMvVentas.h"
#include "outside/controls/FlexGridVista.h"

namespace {

using prueba::EntornoPrueba;

// Builds the window and checks its control names, then shows it, since only a shown window has
// given both grids a view; the calls that follow must each leave their inputs as they were.
TEST_F(EntornoPrueba, LaVentanaDeVentasCargaSusControlesYNoHaceNada) {
    FrmMvVentas f;
    EXPECT_EQ(f.windowTitle(), "Form1");
    EXPECT_EQ(f.MSFlexGrid1.Name(), "MSFlexGrid1");
    EXPECT_EQ(f.MSFlexGrid3.Name(), "MSFlexGrid3");
    EXPECT_EQ(f.MSComm1.Name(), "MSComm1");
    f.show();
    EXPECT_NE(f.MSFlexGrid1.Vista(), nullptr);
    EXPECT_NE(f.MSFlexGrid3.Vista(), nullptr);

    // 123456 is the amount's raw value; after the call it is compared raw, and the four voucher
    // strings are joined so that any one changed breaks the comparison.
    ado::Currency importe = ado::Currency::FromRaw(123456);
    f.AgregoRegargo(importe);
    EXPECT_EQ(importe.Raw(), 123456);
    QString tc = "FC", sucursal = "0001", numero = "00000001", letra = "A";
    f.AnulacionCompleta(tc, sucursal, numero, letra);
    EXPECT_EQ(tc + sucursal + numero + letra, "FC000100000001A");
    emit f.MSComm1.OnComm();
    EXPECT_EQ(f.MSComm1.CommEvent(), 0);
}

}  // namespace
