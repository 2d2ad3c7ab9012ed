// The transfer's reset: the numbers its books propose, who may type them, the voucher/trip combo
// and the order frame's combos.
#include "TransferenciaPrueba.h"

namespace {

using prueba::TransferenciaPrueba;

class NumeracionTransferencia : public TransferenciaPrueba {
  protected:
    QString Numero(const char* suc, const char* nro, const char* ltr) {
        return Texto(suc) + Texto(nro) + Texto(ltr);
    }
};

TEST_F(NumeracionTransferencia, ProponeElProximoDeCadaTalonarioYSusPermisos) {
    struct Caso {
        const char* nombre;
        QStringList antes;
        const char* transferencia;
        const char* viaje;
        bool tecleaTransferencia;
        bool tecleaViaje;
    };
    const Caso casos[] = {
        {"los libros como vienen", {}, "000100000003X", "000100000603X", true, false},
        // A trip already stored with the book's number: the next free one.
        {"viaje ya usado",
         {"INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('  VJ', '000100000603X')",
          "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('  VJ', '000100000604X')"},
         "000100000003X",
         "000100000605X",
         true,
         false},
        // Each number's fields follow their own book.
        {"permisos al reves",
         {"UPDATE V_TA_CPTE SET Modificanumeracion = 0 WHERE CODIGO = '  TR'",
          "UPDATE V_TA_CPTE SET Modificanumeracion = 1, X_ULTIMO_NRO = 42 WHERE CODIGO = '  VJ'"},
         "000100000003X",
         "000100000042X",
         false,
         true},
        // A trip book of another business unit still numbers the trips.
        {"viaje de otra unidad",
         {"UPDATE V_TA_CPTE SET UNEGOCIO = '   2' WHERE CODIGO = '  VJ'"},
         "000100000003X",
         "000100000603X",
         true,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CreaBase("PRUEBA", prueba::Esquema::Principal, true);
        if (!c.antes.isEmpty()) Ejecuta(c.antes);
        Reinicia();
        transferencia::DocumentoTransferencia& d = Documento();
        EXPECT_EQ(Numero("SUCURSAL", "NUMERO", "LETRA"), c.transferencia);
        EXPECT_EQ(d.Estado.IdComprobanteActual, c.transferencia);
        EXPECT_EQ(Numero("SUCURSAL_REP", "NUMERO_REP", "LETRA_REP"), c.viaje);
        for (const char* f : {"SUCURSAL", "NUMERO", "LETRA"})
            EXPECT_EQ(Habilitado(f), c.tecleaTransferencia) << f;
        for (const char* f : {"SUCURSAL_REP", "NUMERO_REP", "LETRA_REP"})
            EXPECT_EQ(Habilitado(f), c.tecleaViaje) << f;
        // The books' permissions hold whichever way the detail is switched.
        for (bool off : {true, false}) {
            d.DetalleOn(off);
            EXPECT_EQ(Habilitado("NUMERO"), c.tecleaTransferencia);
            EXPECT_EQ(Habilitado("NUMERO_REP"), c.tecleaViaje);
            EXPECT_EQ(Habilitado("IdDepositoOrigen"), !off);
            EXPECT_TRUE(Habilitado("CHOFER"));
        }
        doc.reset();
    }
}

TEST_F(NumeracionTransferencia, LaListaDeViajesOfreceLosAbiertosUnaVezPorEnlace) {
    // A second transfer on the open trip, a trip of unit 2 and one already finished.
    Ejecuta(
        {"INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  TR', "
         "'000100000009X', '  VJ', '000100000602X')",
         "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, UNEGOCIO_DESTINO) VALUES ('  VJ', '000100000610X', '   "
         "2')",
         "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  TR', "
         "'000100000010X', '  VJ', '000100000610X')",
         "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA_FINALIZACION, UNEGOCIO_DESTINO) VALUES ('  VJ', "
         "'000100000611X', '09/12/2026', '   1')",
         "INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('  TR', "
         "'000100000011X', '  VJ', '000100000611X')"});
    transferencia::DocumentoTransferencia& d = Documento();
    EXPECT_EQ(d.Ctl.CmbLista, (QStringList{"TR-Tranferencia Entre Depósitos", "VJ-000100000602X (1)",
                                           "VJ-000100000602X (1)", "VJ-000100000610X (2)"}));
    EXPECT_EQ(d.Ctl.CmbListaIndice, 0);
    EXPECT_TRUE(d.Ctl.CmbListaHabilitado);
}

TEST_F(NumeracionTransferencia, SinOrdenesNiViajesLosCombosQuedanVacios) {
    Ejecuta({"DELETE FROM C_MV_CPTE", "DELETE FROM MV_VIAJES"});
    transferencia::DocumentoTransferencia& d = Documento();
    EXPECT_EQ(d.Ctl.CmbLista, QStringList{"TR-Tranferencia Entre Depósitos"});
    EXPECT_TRUE(d.Ctl.cboSuc.isEmpty());
    EXPECT_TRUE(d.Ctl.cboLetra.isEmpty());
    EXPECT_EQ(d.Ctl.cboSucTexto, "");
    EXPECT_EQ(d.Ctl.cboLetraTexto, "");
}

TEST_F(NumeracionTransferencia, LosCombosDeOrdenesNoRepitenYMuestranElParMasUsado) {
    // 9990 is the most used point of sale now; a lower-case letter comes before its capital.
    Ejecuta({"INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('  OC', '999000000002X')",
             "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('  OC', '999000000003X')",
             "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('  OC', '999000000004X')",
             "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('  OC', '999000000005X')",
             "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('  OC', '000300000300x')",
             "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('  OC', '000200000301A')"});
    transferencia::DocumentoTransferencia& d = Documento();
    EXPECT_EQ(d.Ctl.cboSuc, (QStringList{"0003", "0002", "0001"}));
    EXPECT_EQ(d.Ctl.cboLetra, (QStringList{"x", "A"}));
    EXPECT_EQ(d.Ctl.cboSucTexto, "0001");
    EXPECT_EQ(d.Ctl.cboLetraTexto, "X");
}

}  // namespace
