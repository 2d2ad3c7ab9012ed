// GRABAR with the real save: a save that goes through at once, and one whose number another save
// took meanwhile, which is saved again, whole, under the next number without a word.
#include "GrabacionPrueba.h"

namespace {

using prueba::Remito;

class GrabacionGrabar : public prueba::GrabacionPrueba {
  protected:
    void EsperaReporte() {
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
    }
};

TEST_F(GrabacionGrabar, GrabaOfreceElReporteYEmpiezaOtra) {
    Frm_Mv_Ingresorio& f = Prepara({101});
    EsperaConfirmacion();
    EsperaReporte();
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_FALSE(f.Estado.Grabando);
    EXPECT_EQ(Marcas(101), QStringList(3, "RECEPCIONADO|000100000004R"));
    // A new reception: the next number, back on the list, which no longer offers the note.
    EXPECT_EQ(Numero(), "000100000005R");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(f.Estado.DetalleCargado);
    f.cmdCargar_Click();
    EXPECT_FALSE(Numeros().contains(Remito(101)));
    EXPECT_TRUE(Numeros().contains(Remito(102)));
}

TEST_F(GrabacionGrabar, NumeroTomadoSeGrabaEnteraConElSiguiente) {
    Frm_Mv_Ingresorio& f = Prepara({101, 102});
    // Another workstation saved number 4 after this window proposed it.
    Ejecuta(
        QStringList{"INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('  IR', '0001', "
                    "'00000004', 'R')",
                    "UPDATE V_TA_CPTE SET R_ULTIMO_NRO = 5 WHERE CODIGO = '  IR'"});
    ASSERT_EQ(Numero(), "000100000004R");
    Recibe(101, "100", "20");
    Operador().EsperaMensaje("¿Está seguro que desea Grabar la IR (Informe de Recepción): 0001-00000004-R ?",
                             operador::vbYes, "ATENCIÓN");
    EsperaDiferencias();
    // Again, whole, under the next number: the question and the differences too.
    Operador().EsperaMensaje("¿Está seguro que desea Grabar la IR (Informe de Recepción): 0001-00000005-R ?",
                             operador::vbYes, "ATENCIÓN");
    EsperaDiferencias();
    EsperaReporte();
    Operador().EsperaMensaje("El numero asignado es: 0001 00000005R", operador::vbOK, "Aviso al Operador");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(Movimientos("000100000004R").isEmpty());
    // The complements start again at 1 under the new number.
    EXPECT_EQ(Movimientos("000100000005R"), MovimientosConDiferencia());
    EXPECT_EQ(UltimoNumero(), "6");
    // The failed attempt left its row, with the whole batch it sent.
    const prueba::Filas aux = LeeFilas("SELECT Error, SQL FROM AUX_ERR");
    ASSERT_EQ(aux.size(), 1u);
    EXPECT_EQ(aux[0][0].ToText(), "2627");
    EXPECT_TRUE(aux[0][1].ToText().startsWith("BEGIN TRANSACTION \r\r"))
        << aux[0][1].ToText().left(40).toStdString();
    EXPECT_TRUE(aux[0][1].ToText().contains("'000100000004R'"));
}

// The save lets the window's events run; a command pressed meanwhile neither resets the window
// under it nor starts a second save.
TEST_F(GrabacionGrabar, MientrasGrabaNiNuevoNiOtraGrabacion) {
    Frm_Mv_Ingresorio& f = Prepara({101});
    Recibe(101, "100", "20");
    EsperaConfirmacion();
    EsperaDiferencias([&f](frmDifStockGrilla&) {
        for (const char* comando : {"NUEVO", "GRABAR", "CANCELAR"}) f.Pendrix1_click(comando);
        EXPECT_TRUE(f.Estado.Grabando);
    });
    EsperaReporte();
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(f.Estado.Grabando);
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos("000100000004R").size(), 4);
    EXPECT_EQ(UltimoNumero(), "5");
}

}  // namespace
