// The proposal of a voucher's next number: the book's number moved past the vouchers already stored.
#include "NumeracionPrueba.h"
#include "vouchers/ast.h"

#include <vector>

namespace {

using prueba::Libro;
using prueba::NumeracionPrueba;

using Propuesta = NumeracionPrueba;

// One parameterized case: the book set before the call, the stored rows inserted before it, the
// type code passed without padding, the verification flag, and the expected point of sale, number
// and letter joined into one string.
struct CasoPropuesta {
    const char* nombre;
    Libro libro;
    std::vector<QString> filas;  // INSERT statements of stored vouchers
    QString tc;
    // Passed as the sixth argument of Obtener_Nro_Comprobante; when false, the case expects the
    // stored rows to be ignored and the book's number to come back as it is.
    bool verificaLibre;
    QString esperado;  // point of sale, number and letter
};

// GoogleTest calls this overload when it prints a parameter in a failure message, so only the case
// name is shown.
void PrintTo(const CasoPropuesta& caso, std::ostream* os) {
    *os << caso.nombre;
}

class PropuestaDeNumero : public Propuesta, public ::testing::WithParamInterface<CasoPropuesta> {};

// Sets the book first, then stores the rows, then asks once for the proposal and checks the joined
// result and the block number handed back through the pointer.
TEST_P(PropuestaDeNumero, PasaLosNumerosYaGuardados) {
    const CasoPropuesta& caso = GetParam();
    PoneLibro(caso.libro);
    for (const QString& f : caso.filas) Ejecuta(f);
    QString sucursal, numero, letra;
    bool modifica = false;
    int16_t talonario = 0;
    // The proposal comes back through the three QString references; `talonario` receives the block
    // number of the book that was used.
    Obtener_Nro_Comprobante(caso.tc, sucursal, numero, letra, modifica, caso.verificaLibre, "", "   1",
                            &talonario);
    EXPECT_EQ(sucursal + numero + letra, caso.esperado);
    EXPECT_EQ(talonario, caso.libro.talonario);
}

// A stored line's key is 13 characters: point of sale (4), number (8) and letter; the type code is
// padded to 4 characters, as in "  IR".
QString Stock(const QString& clave, const QString& tc = "  IR") {
    return "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, IdArticulo, Cantidad) VALUES ('" + tc +
           "', '" + clave + "', 1, 'A1', 1)";
}
QString Viaje(const QString& clave) {
    return "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('  VJ', '" + clave + "')";
}
// Each order is stored under point of sale 0001 and letter X, so its key is "0001", then the
// number, then "X".
QString Orden(const QString& numero) {
    return "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA) VALUES ('  OC', '0001" +
           numero + "X', '0001', '" + numero + "', 'X')";
}
QString Venta(const QString& tc, const QString& clave) {
    return "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('" + tc + "', '" + clave + "')";
}
// An entry's number is given already padded to 8 digits, under point of sale 0001.
QString Asiento(const QString& tc, const QString& numero, const QString& letra = "X") {
    return "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES ('" + tc + "', '0001', '" + numero +
           "', '" + letra + "')";
}

// Worked example from the first case: the book's last number is 126, and 126 is stored, so the
// code looks within the same point of sale, letter and type. That leaves 126 and 130, because
// 0002/150, 0001/140A and the "  AJ" row are outside the series. The highest is 130, so the
// proposal is 131. In the second case 126 is not stored, so the proposal stays at 126 even though
// 127 and 130 exist. In the CBFP cases the highest entry plus 1 (6) is below the highest sale
// (10), so the proposal becomes 11.
INSTANTIATE_TEST_SUITE_P(
    Casos, PropuestaDeNumero,
    ::testing::Values(CasoPropuesta{"recepcion_tomada_pasa_la_mayor_de_su_serie",
                                    {.tc = "IR", .hasta = "999", .ultimo = "126"},
                                    {Stock("000100000126X"), Stock("000100000130X"), Stock("000200000150X"),
                                     Stock("000100000140A"), Stock("000100000160X", "  AJ")},
                                    "IR",
                                    true,
                                    "000100000131X"},
                      CasoPropuesta{"recepcion_libre_queda_como_el_libro",
                                    {.tc = "IR", .hasta = "999", .ultimo = "126"},
                                    {Stock("000100000127X"), Stock("000100000130X")},
                                    "IR",
                                    true,
                                    "000100000126X"},
                      CasoPropuesta{"sin_verificar_no_mira_lo_guardado",
                                    {.tc = "IR", .hasta = "999", .ultimo = "126"},
                                    {Stock("000100000126X")},
                                    "IR",
                                    false,
                                    "000100000126X"},
                      CasoPropuesta{"viaje_tomado",
                                    {.tc = "VJ", .suc = "2", .ultimo = "8", .unegocio = "   5"},
                                    {Viaje("000200000008X"), Viaje("000200000011X")},
                                    "VJ",
                                    true,
                                    "000200000012X"},
                      CasoPropuesta{"con_asiento_pasa_el_mayor_asiento",
                                    {.tc = "TR", .ultimo = "20"},
                                    {Asiento("  TR", "00000020"), Asiento("  TR", "00000033"),
                                     Asiento("  TR", "00000090", "A")},
                                    "TR",
                                    true,
                                    "000100000034X"},
                      CasoPropuesta{"sin_asiento_queda_como_el_libro",
                                    {.tc = "TR", .ultimo = "20"},
                                    {Asiento("  TR", "00000033")},
                                    "TR",
                                    true,
                                    "000100000020X"},
                      CasoPropuesta{"orden_de_compra_tomada",
                                    {.tc = "OC", .ultimo = "3"},
                                    {Orden("00000003"), Orden("00000017"), Orden("99999999")},
                                    "OC",
                                    true,
                                    "000100000018X"},
                      // The stored maximum plus 1 equals the largest V_MV_CPTE number: kept.
                      CasoPropuesta{"cbfp_igual_al_mayor_comprobante",
                                    {.tc = "CBFP", .ultimo = "5"},
                                    {Asiento("CBFP", "00000005"), Asiento("CBFP", "00000009"),
                                     Venta("CBFP", "000100000010X")},
                                    "CBFP",
                                    true,
                                    "000100000010X"},
                      CasoPropuesta{"cbfp_menor_que_el_mayor_comprobante",
                                    {.tc = "CBFP", .ultimo = "5"},
                                    {Asiento("CBFP", "00000005"), Venta("CBFP", "000100000010X")},
                                    "CBFP",
                                    true,
                                    "000100000011X"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Propuesta, UnaPropuestaNoEscribe) {
    // A stale control row of the proposed number stays: removing it is the save's business.
    PoneLibro({.tc = "TR", .ultimo = "20"});
    // The same number is stored twice, once under the padded code and once under the unpadded one;
    // after the call both rows must still be there.
    Ejecuta(
        "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('  TR', '0001', '00000020', 'X')");
    Ejecuta(
        "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('TR', '0001', '00000020', 'X')");
    QString sucursal, numero, letra;
    bool modifica = false;
    // The block pointer is left out here.
    Obtener_Nro_Comprobante("TR", sucursal, numero, letra, modifica, true, "", "");
    EXPECT_EQ(sucursal + numero + letra, "000100000020X");
    EXPECT_EQ(LeeFilas("SELECT * FROM V_MV_CTROL_CPTE").size(), 2u);
}

// An empty type code leaves all three outputs untouched. With "IR" and no book set, the outputs
// become "1", "1" and "X", without zero padding.
TEST_F(Propuesta, SinLibroOSinTipo) {
    QString sucursal = "a", numero = "b", letra = "c";
    bool modifica = false;
    Obtener_Nro_Comprobante("", sucursal, numero, letra, modifica, true, "", "");
    EXPECT_EQ(sucursal + numero + letra, "abc");
    Obtener_Nro_Comprobante("IR", sucursal, numero, letra, modifica, true, "", "");
    EXPECT_EQ(sucursal + "|" + numero + "|" + letra, "1|1|X");
}

// The setting NUM_AJN=AJP makes the AJN proposal read the AJP book (block 4, last number 50).
// Stored numbers are still looked up under " AJN": 50 is taken there, so the proposal is 51. The "
// AJP" row at 70 has no effect.
TEST_F(Propuesta, ElAliasDaElLibroYElTipoPropioLosComprobantes) {
    PoneCfg("NUM_AJN", "AJP");
    PoneLibro({.tc = "AJP", .talonario = 4, .ultimo = "50"});
    Ejecuta(Stock("000100000050X", " AJN"));
    Ejecuta(Stock("000100000070X", " AJP"));
    QString sucursal, numero, letra;
    bool modifica = false;
    int16_t talonario = 0;
    Obtener_Nro_Comprobante("AJN", sucursal, numero, letra, modifica, true, "", "", &talonario);
    EXPECT_EQ(sucursal + numero + letra, "000100000051X");
    EXPECT_EQ(talonario, 4);
}

}  // namespace
