// The statements of a new trip, each written to the embedded database and read back.
#include "SesionPrueba.h"
#include "transfer/SentenciasPosteo.h"

namespace {

class SentenciasPosteoPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        AbreBase();
    }
};

// The trip's row and its link, with texts that carry quotes, every column where the readers look
// for it: codes right-aligned, the link's parts trimmed and whole.
TEST_F(SentenciasPosteoPrueba, ElViajeYSuEnlaceIdaYVuelta) {
    const transferencia::PartesComprobante viaje{"0001", "00000700", "X"};
    const transferencia::FilaViaje fila{viaje,  "10/12/2026",       "AB123CD", "   2", "O'HARA ANA",
                                        "PR-1", "Frágil: 'arriba'", "12.5",    "3",    "0.75",
                                        "1",    "2000.25",          "1"};
    Ejecuta(QStringList{transferencia::InsertaViaje(fila),
                        transferencia::InsertaEnlaceViaje(" 2001 ", {" 0001", "00000009 ", "X"}, viaje)});
    const prueba::Filas v = LeeFilas(
        "SELECT TC, IDCOMPROBANTE, VEHICULO, CHOFER, NOMBRE_CHOFER, PRECINTO, OBSERVACIONES, "
        "TOTAL_KILOS, TOTAL_BULTOS, TOTAL_M3, TOTAL_PALLETS, TOTAL_IMPORTE, UNEGOCIO_DESTINO, "
        "FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '000100000700X'");
    ASSERT_EQ(v.size(), 1u);
    QStringList textos;
    for (size_t i = 0; i + 1 < v[0].size(); ++i) textos << v[0][i].ToText();
    EXPECT_EQ(textos, (QStringList{"  VJ", "000100000700X", "AB123CD", "   2", "O'HARA ANA", "PR-1",
                                   "Frágil: 'arriba'", "12.5", "3", "0.75", "1", "2000.25", "   1"}));
    EXPECT_TRUE(v[0].back().IsNull());
    const prueba::Filas e = LeeFilas(
        "SELECT CUENTA, TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, SUCURSAL_ORIGEN, "
        "NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE FROM MV_APLICACION WHERE "
        "IDCOMPROBANTE_ORIGEN = '000100000700X'");
    ASSERT_EQ(e.size(), 1u);
    textos.clear();
    for (const auto& c : e[0]) textos << c.ToText();
    EXPECT_EQ(textos, (QStringList{"2001", "  TR", "0001", "00000009", "X", "000100000009X", "  VJ", "0001",
                                   "00000700", "X", "000100000700X", "0"}));
}

}  // namespace
