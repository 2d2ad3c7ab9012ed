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

// The status of a transferred order's lines: every line, except where the header names the order's
// own supplier, which keeps the update to that supplier's lines as before; a header filled with
// another supplier (a collector's import takes the first order's) never hides an order.
TEST_F(SentenciasPosteoPrueba, LaMarcaDeUnaOrdenTransferida) {
    const struct {
        const char* caso;
        QString cuenta;     // the header's supplier box
        QString proveedor;  // the supplier the order's rows are posted with
        QStringList marcadas;
    } casos[] = {
        {"sin proveedor en el encabezado", "", "2001", {"1", "2", "3"}},
        {"el encabezado en blanco", "   ", "2001", {"1", "2", "3"}},
        {"el proveedor de la orden", "2001", "2001", {"1", "2"}},
        {"el proveedor de otra orden", "2002", "2001", {"1", "2", "3"}},
        {"una cuenta con comillas", "20'01", "20'01", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList s{"DELETE FROM C_MV_CPTEINSUMOS"};
        for (const auto& [secuencia, cuenta] :
             {std::pair{1, "2001"}, std::pair{2, "2001"}, std::pair{3, "2002"}})
            s << QString(
                     "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Cantidad, "
                     "Cuenta, "
                     "CONTROLADOPOR) VALUES ('  OC', '000100000240X', %1, '%2', 1, '%3', 'EN "
                     "COLECTORA|0001-X|1')")
                     .arg(secuencia)
                     .arg(QString::number(9000 + secuencia), 25)
                     .arg(QString::fromLatin1(cuenta));
        s << transferencia::MarcaOrdenTransferida("000100000240X", "000100000013X", c.cuenta, c.proveedor);
        Ejecuta(s);
        QStringList marcadas;
        for (const auto& f :
             LeeFilas("SELECT SECUENCIA, CONTROLADOPOR FROM C_MV_CPTEINSUMOS ORDER BY SECUENCIA"))
            if (f[1].ToText() == "RECEPCIONADO|000100000013X TRANSFERENCIA") marcadas << f[0].ToText();
        EXPECT_EQ(marcadas, c.marcadas);
    }
}

}  // namespace
