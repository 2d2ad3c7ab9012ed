// What a voucher form asks around the voucher it shows: the picker through its contract (a
// scripted picker here; the real window is tested with the dialogs), the vouchers made from it and
// their amounts, and the charges applied to an account.
#include "CptesPrueba.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/FormulariosCptes.h"

namespace {

// A picker that records what it was given and answers as the test says.
struct RespuestaPicker {
    // When this is false, MuestraModal returns after recording what it saw and writes no answer,
    // so the caller sees nothing chosen.
    bool elige = true;
    QString nro = "000100000007R";
    QString complemento = "2";
    QString proveedor = "P1";
};

// This is shared by reference with every picker the factory makes. It keeps the last picker's
// inputs and a count of pickers built.
struct Visto {
    QString tc;
    QString filtro;
    QString nroAlMostrar;
    int creados = 0;
};

// The caller fills tc, Filtro and NroComprobante before MuestraModal. This picker copies them into
// Visto and then, if told to choose, fills NroComprobante, IdComplemento and Proveedor.
class PickerGuionado : public IFrmConsComprobantes {
  public:
    // The count goes up once per construction, which lets a test check that each query builds a
    // new picker.
    PickerGuionado(const RespuestaPicker& r, Visto& v) : r_(r), v_(v) { ++v_.creados; }
    void MuestraModal() override {
        v_.tc = tc;
        v_.filtro = Filtro;
        v_.nroAlMostrar = NroComprobante;
        if (!r_.elige) return;
        NroComprobante = r_.nro;
        IdComplemento = r_.complemento;
        Proveedor = r_.proveedor;
    }

  private:
    RespuestaPicker r_;
    // This refers to the fixture's `visto`, which lives for the whole test, longer than any
    // picker.
    Visto& v_;
};

class RelacionCptesPrueba : public prueba::CptesPrueba {
  protected:
    // The registered factory captures `this`. It is cleared before the fixture goes away so that a
    // later test cannot call into a destroyed fixture.
    void TearDown() override {
        formularios::RegistraConsComprobantes(nullptr);
        CptesPrueba::TearDown();
    }

    // `r` is captured by value, so each picker the factory builds starts from the same scripted
    // answer.
    void RegistraPicker(const RespuestaPicker& r) {
        formularios::RegistraConsComprobantes(
            [this, r] { return std::make_unique<PickerGuionado>(r, visto); });
    }

    // A voucher of V_MV_CPTE made from another one.
    static void Derivado(const QString& tc, const QString& nro, int complemento, const QString& origen,
                         int complementoOrigen, bool anulado, const QString& importe) {
        // The origin type is fixed at "  RM". `importe` goes into the SQL as written, so "NULL"
        // stores a SQL NULL. `anulado` becomes 1 or 0.
        Ejecuta(
            QString("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TCORIGEN, COMPROBANTEORIGEN, "
                    "COMPLEMENTOORIGEN, ANULADA, Importe) VALUES ('%1', '%2', %3, '  RM', '%4', %5, %6, %7)")
                .arg(tc, nro)
                .arg(complemento)
                .arg(origen)
                .arg(complementoOrigen)
                .arg(anulado ? 1 : 0)
                .arg(importe));
    }

    Visto visto;
};

TEST_F(RelacionCptesPrueba, ConsultaComprobanteDaElegidoYSuComplemento) {
    RegistraPicker({});
    ClsCmnCptes c;
    QString respuesta = "viejo";
    QString complemento = "0";
    QString proveedor;
    c.ConsultaComprobante("RM/PENDIENTES", respuesta, "CUENTA = 'C1'", &complemento, &proveedor);
    EXPECT_EQ(visto.tc, "RM/PENDIENTES");
    EXPECT_EQ(visto.filtro, "CUENTA = 'C1'");
    // The picker opens with an empty number even though the caller's answer held "viejo".
    EXPECT_EQ(visto.nroAlMostrar, "");
    EXPECT_EQ(respuesta, "000100000007R");
    EXPECT_EQ(complemento, "2");
    EXPECT_EQ(proveedor, "P1");

    // Every call gets a fresh picker, and no filter means an empty one.
    c.ConsultaComprobante("FC", respuesta);
    EXPECT_EQ(visto.creados, 2);
    EXPECT_EQ(visto.filtro, "");
}

// When nothing is chosen, the answer is cleared but the complement and the supplier keep their old
// values.
TEST_F(RelacionCptesPrueba, NadaElegidoDejaVaciaLaRespuestaYNadaMasCambia) {
    RespuestaPicker r;
    r.elige = false;
    RegistraPicker(r);
    ClsCmnCptes c;
    QString respuesta = "000100000001R";
    QString complemento = "0";
    QString proveedor = "P9";
    c.ConsultaComprobante("FCC", respuesta, QString(), &complemento, &proveedor);
    EXPECT_EQ(respuesta, "");
    EXPECT_EQ(complemento, "0");
    EXPECT_EQ(proveedor, "P9");
}

// With no picker registered, the error goes to a message expected to contain "FrmConsComprobantes"
// and answered with vbAbort. The answer stays "x", and the message title names
// ConsultaComprobante.
TEST_F(RelacionCptesPrueba, SinPickerRegistradoElErrorVaAlDialogo) {
    ClsCmnCptes c;
    QString respuesta = "x";
    Operador().EsperaMensajeQueContiene("FrmConsComprobantes", operador::vbAbort);
    c.ConsultaComprobante("FC", respuesta);
    EXPECT_EQ(respuesta, "x");
    ASSERT_FALSE(Operador().Vistos().empty());
    EXPECT_TRUE(Operador().Vistos().back().titulo.contains("ConsultaComprobante"));
}

TEST_F(RelacionCptesPrueba, RelacionadoSoloConElComplementoYLosValidosSalvoQueSePidan) {
    Derivado("  FC", "000100000100A", 0, "000100000001R", 0, true, "50");
    Derivado("  FC", "000100000101A", 0, "000100000002R", 2, false, "70");
    ClsCmnCptes c;
    // The only voucher made from note 1 is annulled.
    EXPECT_FALSE(c.EstaRelacionadoAOtroComprobante("RM", "000100000001R"));
    EXPECT_TRUE(c.EstaRelacionadoAOtroComprobante("RM", "000100000001R", "0", true));
    // Note 2's derived voucher belongs to its complement 2.
    EXPECT_FALSE(c.EstaRelacionadoAOtroComprobante("RM", " 000100000002R "));
    // Spaces around the type code and the number do not matter. The derived voucher counts only
    // when complement "2" is asked for.
    EXPECT_TRUE(c.EstaRelacionadoAOtroComprobante(" RM", "000100000002R", "2"));
    // A number with a quote is a number that no voucher has.
    EXPECT_FALSE(c.EstaRelacionadoAOtroComprobante("RM", "0001' OR '1'='1"));
}

// 100.50 + 20.25 = 120.75. Derived vouchers from complements 0 and 2 (and 1, whose amount is NULL)
// are all counted, while the annulled 1000 is left out. A note with no derived voucher gives 0.
TEST_F(RelacionCptesPrueba, ImporteDeLosDerivadosValidosDeCualquierComplemento) {
    Derivado("  FC", "000100000100A", 0, "000100000003R", 0, false, "100.50");
    Derivado("  FC", "000100000101A", 0, "000100000003R", 2, false, "20.25");
    Derivado("  FC", "000100000102A", 0, "000100000003R", 0, true, "1000");
    Derivado("  NC", "000100000103A", 0, "000100000003R", 1, false, "NULL");
    ClsCmnCptes c;
    EXPECT_EQ(c.ObtieneImporteCptesAsociados("RM", "000100000003R").ToString(), "120.75");
    EXPECT_EQ(c.ObtieneImporteCptesAsociados("RM", "000100000099R").ToString(), "0");
}

// For account C1, 10.5 + 4.25 = 14.75. The NULL balance adds nothing and C2's 99 is not counted.
// The spaces in " C1 " do not affect the lookup, and an account with no rows gives 0.
TEST_F(RelacionCptesPrueba, CargosRealesDeLaCuenta) {
    Ejecuta("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C1', 10.5)");
    Ejecuta("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C1', 4.25)");
    Ejecuta("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C1', NULL)");
    Ejecuta("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C2', 99)");
    ClsCmnCptes c;
    EXPECT_EQ(c.ImporteCargosReales(" C1 ").ToString(), "14.75");
    EXPECT_EQ(c.ImporteCargosReales("C3").ToString(), "0");
}

// The call fills Cliente and Matricula on the form the caller passed in, then shows it with
// Show(1).
TEST_F(RelacionCptesPrueba, ControlDeCargosRealesMuestraElFormularioDelLlamador) {
    struct Formulario : ClsCmnCptes::IFrmCtrlCargosReales {
        QString clienteAlMostrar;
        int modal = -1;
        void Show(int Modal) override {
            clienteAlMostrar = Cliente;
            modal = Modal;
        }
    } f;
    ClsCmnCptes c;
    c.ControlDeCargosReales(f, "C1", "AB123");
    EXPECT_EQ(f.clienteAlMostrar, "C1");
    EXPECT_EQ(f.Matricula, "AB123");
    EXPECT_EQ(f.modal, 1);
}

}  // namespace
