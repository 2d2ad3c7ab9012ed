// The statements of a new trip and of an annulment's check, and the reading of what a deposit
// holds, each written to the embedded database and read back.
#include "SesionPrueba.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasPosteo.h"
#include "transfer/SentenciasTransferencia.h"
#include "transfer/TransaccionTransferencia.h"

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
        {"el proveedor de la orden tecleado entre blancos", " 2001 ", "2001", {"1", "2"}},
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

// A stock row of order 900's beer (lot C1, boxes of 12 cans) in a deposit.
QString Cerveza(const QString& tc, const QString& cpte, const QString& deposito, const QString& cajas,
                const QString& latas, const QString& unidadBase,
                const QString& articulo = QStringLiteral("121")) {
    return QStringLiteral(
               "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
               "IdArticulo, "
               "NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, Tc_Origen, IdComprobante_Origen) "
               "VALUES "
               "('%1', '%2', 1, 1, '08/12/2026', '%3', '%4', '                       C1', '  CJ', %5, %6, "
               "%7, "
               "'  OC', '000100000900X')")
        .arg(tc.rightJustified(4), cpte, deposito.rightJustified(4), articulo.rightJustified(25), cajas,
             latas, unidadBase);
}

// What a row that records no base quantity counts: by the article's equivalence into the base unit
// it names, or the one the equivalence leads to; unknown (NULL) for an article without one. A row
// that records it counts what it records.
TEST_F(SentenciasPosteoPrueba, UnaFilaSinCantidadBaseSeCuentaPorLaEquivalencia) {
    Ejecuta(
        QStringLiteral("INSERT INTO S_TA_EQUIV (IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente) VALUES "
                       "('                      121', '  UN', '  CJ', 12)"));
    struct Caso {
        const char* nombre;
        QString fila;
        QString disponibleUd;  // "" : NULL
        QString unidad;
    };
    const Caso casos[] = {
        {"la registra", Cerveza("RC", "000100000001R", "1", "2", "20", "'  UN'"), "20", "UN"},
        {"cero", Cerveza("RC", "000100000001R", "1", "2", "0", "'  UN'"), "24", "UN"},
        {"nula sin unidad base", Cerveza("RC", "000100000001R", "1", "2", "NULL", "NULL"), "24", "UN"},
        {"sin equivalencia", Cerveza("RC", "000100000001R", "1", "2", "NULL", "NULL", "123"), "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecuta(QStringList{QStringLiteral("DELETE FROM V_MV_STOCK"), c.fila});
        const prueba::Filas f = LeeFilas(transferencia::SelectExistencias({"000100000900X"}, "1", nullptr));
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0][5].ToDouble(), 2);
        EXPECT_EQ(f[0][6].IsNull() ? QString() : QString::number(f[0][6].ToDouble()), c.disponibleUd);
        EXPECT_EQ(f[0][7].ToText().trimmed(), c.unidad);
    }
}

// The annulment's check inside its transaction: while goods the transfer brought have moved on,
// even when as many came back later, the batch stops with its message and deletes nothing, and the
// reading outside it names the deposit and its lowest point; once they are back, the rows go.
TEST_F(SentenciasPosteoPrueba, LaAnulacionNoDejaUnDepositoDebajoDeCero) {
    const QString tr = QStringLiteral("000100000030X");
    const QString sale = Cerveza("TR", "000100000031X", "3", "-1", "-12", "'  UN'");
    const QString vuelve = Cerveza("TR", "000100000032X", "3", "1", "12", "'  UN'");
    const QString latas = Cerveza("TR", "000100000033X", "3", "0", "-12", "'  UN'");
    const auto filas = [&] {
        return LeeFilas("SELECT COUNT(*) FROM V_MV_STOCK WHERE IdComprobante = '" + tr + "'")[0][0].ToText();
    };
    const QStringList lote{transferencia::CompruebaAnulacion(tr, QStringLiteral("Ya no está: 100% movido.")),
                           transferencia::BorraFilasTransferencia(tr)};
    struct Caso {
        const char* nombre;
        QStringList despues;
        double queda;  // the lowest point: boxes and cans
        double quedaUd;
        double final;  // where the annex ends
    };
    const Caso casos[] = {
        {"salio una caja", {sale}, -1, -12, -1},
        {"salio una caja y volvio otra", {sale, vuelve}, -1, -12, 0},
        {"salieron latas y volvio una caja", {latas, vuelve}, 0, -12, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecuta(QStringList{QStringLiteral("DELETE FROM V_MV_STOCK"),
                            Cerveza("TR", tr, "1", "-2", "-24", "'  UN'"),
                            Cerveza("TR", tr, "3", "2", "24", "'  UN'")} +
                c.despues);
        const transferencia::ResultadoTransaccion r = transferencia::CorreTransaccion(lote, false);
        EXPECT_TRUE(r.HayError);
        EXPECT_TRUE(r.Descripcion.contains("Ya no está: 100% movido.")) << r.Descripcion.toStdString();
        EXPECT_EQ(filas(), "2");
        const prueba::Filas f = LeeFilas(transferencia::ConsultaPrimerBajoCero(tr));
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0][0].ToText(), "   3");
        EXPECT_EQ(f[0][7].ToDouble(), c.queda);
        EXPECT_EQ(f[0][8].ToDouble(), c.quedaUd);
        EXPECT_EQ(f[0][10].ToDouble(), c.final);
    }

    Ejecuta(QStringLiteral("DELETE FROM V_MV_STOCK WHERE IdComprobante <> '%1'").arg(tr));
    EXPECT_TRUE(LeeFilas(transferencia::ConsultaPrimerBajoCero(tr)).empty());
    EXPECT_FALSE(transferencia::CorreTransaccion(lote, false).HayError);
    EXPECT_EQ(filas(), "0");
}

// A continued trip's checks inside the save's transaction, against what the trip carried when its
// lines were loaded (its transfers read then): the batch goes on while the trip stands as it was,
// and stops with its message once its row is gone, or another transfer came onto it, or one went
// from it, or one of its transfers lost a row. A trip that carried no transfer (another program's,
// without a link) goes on until one comes.
TEST_F(SentenciasPosteoPrueba, ElViajeContinuadoSeLeeComoSeCargo) {
    const QString viaje = QStringLiteral("000100000700X");
    const QString abrio = QStringLiteral("000100000030X");
    // A transfer made on the trip: a row of it, carrying the trip.
    const auto enViaje = [&](const QString& tr) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, "
                   "IdArticulo, "
                   "IdUnidad, Cantidad, CantidadUD, Tc_Origen, IdComprobante_Origen, IDVIAJE) VALUES ('  "
                   "TR', "
                   "'%1', 1, 1, '   1', '                      121', '  CJ', 1, 12, '  OC', '000100000900X', "
                   "'%2')")
            .arg(tr, viaje);
    };
    const QString fila = QStringLiteral(
        "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA) VALUES ('  VJ', '000100000700X', '10/12/2026')");
    const auto leidas = [&](const QString& transferencia) {
        std::vector<transferencia::TransferenciaEnViaje> t;
        for (const auto& f : LeeFilas(transferencia::ConsultaTransferenciasEnViaje(viaje, transferencia)))
            t.push_back({f[0].ToText(), f[1].ToText().toLongLong(), f[2].ToText().toLongLong(),
                         f[3].ToText().toLongLong()});
        return t;
    };
    struct Caso {
        const char* nombre;
        QString abrio;        // the transfer that opened the trip ("" none)
        QStringList cargo;    // the rows when the lines were loaded, after the trip's row
        QStringList despues;  // what another workstation wrote since
        QString para;         // the message the batch stops with ("" it goes on)
    };
    const QString existe = QStringLiteral("Ya no existe: 100%");
    const QString cambio = QStringLiteral("Cambió: 100%");
    const Caso casos[] = {
        {"como se cargo",
         abrio,
         {Cerveza("TR", abrio, "3", "2", "24", "'  UN'"), enViaje("000100000031X")},
         {},
         ""},
        {"sin su fila de viaje",
         abrio,
         {Cerveza("TR", abrio, "3", "2", "24", "'  UN'")},
         {"DELETE FROM MV_VIAJES"},
         existe},
        {"otra transferencia en el viaje",
         abrio,
         {Cerveza("TR", abrio, "3", "2", "24", "'  UN'")},
         {enViaje("000100000032X")},
         cambio},
        {"una transferencia anulada",
         abrio,
         {Cerveza("TR", abrio, "3", "2", "24", "'  UN'"), enViaje("000100000031X")},
         {"DELETE FROM V_MV_STOCK WHERE IdComprobante = '000100000031X'"},
         cambio},
        {"una fila menos",
         abrio,
         {Cerveza("TR", abrio, "3", "2", "24", "'  UN'"), Cerveza("TR", abrio, "1", "-2", "-24", "'  UN'")},
         {"DELETE FROM V_MV_STOCK WHERE Cantidad < 0"},
         cambio},
        {"sin transferencias", "", {}, {}, ""},
        {"sin transferencias y luego una", "", {}, {enViaje("000100000032X")}, cambio},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecuta(QStringList{QStringLiteral("DELETE FROM V_MV_STOCK"), QStringLiteral("DELETE FROM MV_VIAJES"),
                            fila} +
                c.cargo);
        const auto cargadas = leidas(c.abrio);
        if (!c.despues.isEmpty()) Ejecuta(c.despues);
        const QStringList lote{transferencia::CompruebaViajeExistente(viaje, existe),
                               transferencia::CompruebaViajeSinCambios(viaje, c.abrio, cargadas, cambio),
                               QStringLiteral("UPDATE MV_VIAJES SET OBSERVACIONES = 'SIGUE'")};
        const transferencia::ResultadoTransaccion r = transferencia::CorreTransaccion(lote, false);
        EXPECT_EQ(r.HayError, !c.para.isEmpty()) << r.Descripcion.toStdString();
        if (!c.para.isEmpty()) {
            EXPECT_TRUE(r.Descripcion.contains(c.para)) << r.Descripcion.toStdString();
        }
        EXPECT_EQ(LeeFilas("SELECT COUNT(*) FROM MV_VIAJES WHERE OBSERVACIONES = 'SIGUE'")[0][0].ToText(),
                  c.para.isEmpty() ? "1" : "0");
    }
}

}  // namespace
