// Kits received in one save: their components move under one internal voucher ("PE"), whose
// number the save records once, also where the book keeps a control row of every number it gives.
#include "GrabacionPrueba.h"

namespace {

using prueba::Remito;

class GrabacionKits : public prueba::GrabacionPrueba {
  protected:
    void SetUp() override {
        GrabacionPrueba::SetUp();
        // A book of the accounting system: each number it gives gets its control row.
        Ejecuta(
            "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, "
            "X_ULTIMO_NRO, Modificanumeracion, EXTERNO) VALUES ('  PE', 1, 'Contable', 1, 1, 99999999, 7, 1, "
            "0)");
        // A breakfast kit: two bottles of oil and a bottle of wine.
        Ejecuta(
            {"INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, "
             "USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                       K1', 'KIT DESAYUNO', "
             "'  UN', 0, 0, 0, 0, 0, 0)",
             "INSERT INTO V_MA_INSUMOS (IDARTICULO, IdArticuloInsumo, IdUnidadInsumo, Cantidad) VALUES "
             "('                       K1', '                      100', '  UN', 2)",
             "INSERT INTO V_MA_INSUMOS (IDARTICULO, IdArticuloInsumo, IdUnidadInsumo, Cantidad) VALUES "
             "('                       K1', '                      105', '  UN', 1)"});
    }
};

TEST_F(GrabacionKits, DosRemitosConKitsRegistranUnaVezElNumeroInterno) {
    AgregaRemito(201, {{"K1", "UN", 3}});
    AgregaRemito(202, {{"100", "UN", 5}, {"K1", "UN", 1}});
    recepcion::DocumentoRecepcion& f = Prepara({201, 202});
    EsperaConfirmacion();
    f.ActualizarDatos();
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_FALSE(f.Estado.NumeroDuplicado);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();

    // Each note's kits under its own complement, both under the one internal voucher.
    QStringList pe;
    for (const auto& fila :
         LeeFilas("SELECT IdComprobante, IdComplemento, IdArticulo, Cantidad FROM V_MV_STOCK "
                  "WHERE TC = '  PE' ORDER BY IdComplemento, Secuencia"))
        pe << fila[0].ToText() + "|" + fila[1].ToText() + "|" + fila[2].ToText().trimmed() + "|" +
                  QString::number(fila[3].ToDouble());
    EXPECT_EQ(pe, QStringList({"000100000007X|1|100|6", "000100000007X|1|105|3", "000100000007X|2|100|2",
                               "000100000007X|2|105|1"}));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = '  PE' AND NUMERO = '00000007'"), 1);
    EXPECT_EQ(Valor("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  PE'"), "8");
    EXPECT_EQ(Marcas(201).size(), 1);
    EXPECT_NE(Marcas(201), QStringList{"NULL"});
    EXPECT_NE(Marcas(202)[1], "NULL");
    EXPECT_EQ(FilasAuxErr(), 0);
}

}  // namespace
