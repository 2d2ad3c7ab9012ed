// What a transfer moves is what the deposits hold: every lot, serial, expiry date and size a line
// takes is checked against what the origin holds of it (a continued trip: what the trip still
// holds), before posting and inside the save's transaction; serials leave and enter as serials;
// an open trip's differences carry their lots. Driven through the document as the operator drives
// it (loads, cell edits, GRABAR, the dialogs answered), with the stock read back by lot and serial.
#include "transfer/Existencias.h"
#include "GrabacionTransferenciaPrueba.h"
#include "LotesGuionados.h"
#include "TransferenciaPrueba.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <cmath>

namespace {

using namespace prueba;
namespace col = GrillaDetalleTransferencia;

const QString kAviso = QStringLiteral("Aviso al operador...");
const QString kReporte = QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?");

// A stock row of a purchase order's goods (a reception "RC", or another transfer), recording its
// base quantity `base` in `unidadBase` (either "": none, Null).
QString FilaConBase(const QString& tc, const QString& cpte, const QString& orden, const QString& deposito,
                    const QString& articulo, const QString& unidad, const QString& cantidad,
                    const QString& base, const QString& unidadBase, const QString& lote = QString(),
                    const QString& serie = QString(), const QString& viaje = QString()) {
    const auto texto = [](const QString& t, int ancho) {
        return t.isEmpty() ? QStringLiteral("NULL") : "'" + t.rightJustified(ancho) + "'";
    };
    return QStringLiteral(
               "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
               "IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
               "CuentaProveedor, Tc_Origen, IdComprobante_Origen, IDVIAJE) VALUES ('%1', '%2', 1, 1, "
               "'08/12/2026', '%3', '%4', 'X', %5, %6, '%7', %8, %9, %10, '2001', '  OC', '%11', %12)")
        .arg(tc.rightJustified(4), cpte, deposito.rightJustified(4), articulo.rightJustified(25),
             texto(lote, 25), texto(serie, 25), unidad.rightJustified(4), cantidad,
             base.isEmpty() ? QStringLiteral("NULL") : base)
        .arg(texto(unidadBase, 4), orden, texto(viaje, 13));
}

// The same, its base quantity its quantity in its own unit.
QString FilaStock(const QString& tc, const QString& cpte, const QString& orden, const QString& deposito,
                  const QString& articulo, const QString& unidad, const QString& cantidad,
                  const QString& lote = QString(), const QString& serie = QString(),
                  const QString& viaje = QString()) {
    return FilaConBase(tc, cpte, orden, deposito, articulo, unidad, cantidad, cantidad, unidad, lote, serie,
                       viaje);
}

class ExistenciasPrueba : public TransferenciaPrueba {
  protected:
    // A new transfer of the ticked orders from deposit 1 to the annex, on a new trip, loaded.
    void Carga(const QStringList& ordenes) {
        Documento();
        Lista("1");
        D().C("IdDepositoDestino").Texto = "3";
        DatosDelViaje();
        for (const QString& o : ordenes) Marca(Fila(o), true);
        ASSERT_TRUE(D().SSTab1_Click(1));
    }
    // The open trip 602 continued from the annex into deposit 1, loaded.
    void Continua() {
        Documento();
        int item = -1;
        for (int i = 0; i < D().Ctl.CmbLista.size(); ++i)
            if (D().Ctl.CmbLista[i].mid(3, 13) == kVJ602) item = i;
        ASSERT_GT(item, 0);
        D().CmbLista_Click(item);
        ASSERT_TRUE(D().ModoViaje());
        D().C("IdDepositoDestino").Texto = "1";
        ASSERT_TRUE(D().SSTab1_Click(1));
    }
    controles::FlexGrid& G1() { return D().MSFlexGrid1; }
    long FilaDe(const QString& orden, const QString& codigo) {
        bool enOrden = false;
        for (long r = 1; r < G1().Rows(); ++r) {
            if (G1().TextMatrix(r, col::Tipo) == "CPTE") enOrden = G1().TextMatrix(r, col::Numero) == orden;
            if (enOrden && G1().TextMatrix(r, col::Codigo) == codigo) return r;
        }
        ADD_FAILURE() << codigo.toStdString() << " of " << orden.toStdString();
        return 1;
    }
    QString C(long fila, long columna) { return G1().TextMatrix(fila, columna); }
    // The operator's edit of a quantity: the check, and the value into the cell once it passed.
    bool Edita(long fila, const QString& valor) {
        G1().SetRow(fila);
        G1().SetCol(col::Cantidad);
        D().CampoValidaCelda(QStringLiteral("txtEdit1"), QStringLiteral("Cantidad"), valor);
        if (!D().Estado.HuboError) G1().SetTextMatrix(fila, col::Cantidad, valor);
        return !D().Estado.HuboError;
    }
    // Every other article line of the grid left out.
    void SoloLineas(const std::vector<long>& filas) {
        for (long r = 1; r < G1().Rows(); ++r)
            if (G1().TextMatrix(r, col::Tipo) == "A" &&
                std::find(filas.begin(), filas.end(), r) == filas.end())
                G1().SetTextMatrix(r, col::Cantidad, "");
    }
    void Refusa(const QString& mensaje) { Operador().EsperaMensaje(mensaje, operador::vbOK, kAviso); }
    // GRABAR; true when it saved.
    bool Graba() {
        D().Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        return !D().Estado.HuboError;
    }
    void Confirma() {
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
    }
    void SinCerrarOrdenes() {
        Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                            operador::vbNo, "ATENCIÓN");
    }
    void SinReporte() { Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN"); }

    // What a deposit holds of an article, by lot and serial ("lot|serial|quantity"; groups at 0
    // left out): as the balance view reads it, or of one order's goods, as their stock rows sum.
    static QStringList Saldos(const QString& deposito, const QString& articulo,
                              const QString& orden = QString()) {
        const QString donde = "IdDeposito = '" + deposito.rightJustified(4) + "' AND IdArticulo = '" +
                              articulo.rightJustified(25) + "'";
        const QString sql =
            orden.isEmpty()
                ? "SELECT LTRIM(ISNULL(NroLote, '')), LTRIM(ISNULL(NroSerie, '')), SUM(CANTIDAD) FROM "
                  "STK_SERIES_Y_LOTES WHERE " +
                      donde + " GROUP BY NroLote, NroSerie ORDER BY 1, 2"
                : "SELECT LTRIM(ISNULL(NroLote, '')), LTRIM(ISNULL(NroSerie, '')), SUM(Cantidad) FROM "
                  "V_MV_STOCK "
                  "WHERE " +
                      donde + " AND IdComprobante_Origen = '" + orden +
                      "' GROUP BY NroLote, NroSerie ORDER BY 1, 2";
        QStringList l;
        for (const auto& f : LeeFilas(sql))
            if (f[2].ToDouble() != 0)
                l << f[0].ToText() + "|" + f[1].ToText() + "|" + QString::number(f[2].ToDouble());
        return l;
    }
    static double Suma(const QString& sql) { return LeeFilas(sql)[0][0].ToDouble(); }
    // What a deposit holds of an article of order 206, group by group, in quantity and base units
    // as its rows record them: "lot|serial|quantity|base" (groups at 0 in both left out).
    static QStringList Grupos(const QString& deposito, const QString& articulo) {
        QStringList l;
        for (const auto& f : LeeFilas(
                 "SELECT LTRIM(ISNULL(NroLote, '')), LTRIM(ISNULL(NroSerie, '')), SUM(Cantidad), "
                 "SUM(CantidadUD) FROM V_MV_STOCK WHERE IdDeposito = '" +
                 deposito.rightJustified(4) + "' AND IdArticulo = '" + articulo.rightJustified(25) +
                 "' AND IdComprobante_Origen = '" + kOC206 + "' GROUP BY NroLote, NroSerie ORDER BY 1, 2"))
            if (f[2].ToDouble() != 0 || f[3].ToDouble() != 0)
                l << QStringLiteral("%1|%2|%3|%4")
                         .arg(f[0].ToText(), f[1].ToText(), QString::number(f[2].ToDouble()),
                              QString::number(f[3].ToDouble()));
        return l;
    }
    // The rows the transfers other than the demo's wrote of an article whose base quantity is not
    // its quantity by `porUnidad` base units a unit: "deposit lot serial quantity base".
    static QStringList FilasQueNoConvierten(const QString& articulo, double porUnidad) {
        QStringList l;
        for (const auto& v :
             LeeFilas("SELECT LTRIM(IdDeposito), LTRIM(ISNULL(NroLote, '')), LTRIM(ISNULL(NroSerie, '')), "
                      "Cantidad, CantidadUD FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante NOT IN ('" +
                      kTR1 + "', '" + kTR2 + "') AND IdArticulo = '" + articulo.rightJustified(25) + "'"))
            if (v[4].IsNull() || std::abs(v[3].ToDouble() * porUnidad - v[4].ToDouble()) > 0.005)
                l << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(v[0].ToText(), v[1].ToText(), v[2].ToText(), v[3].ToText(), v[4].ToText());
        return l;
    }
    // The units a bundle typed into a line, as the cell editor checks and takes them.
    bool EditaCoeficiente(long fila, const QString& valor) {
        G1().SetRow(fila);
        G1().SetCol(col::Coeficiente);
        D().CampoValidaCelda(QStringLiteral("txtEdit1"), QStringLiteral("AuxCoeficiente"), valor);
        if (!D().Estado.HuboError) G1().SetTextMatrix(fila, col::Coeficiente, valor);
        return !D().Estado.HuboError;
    }
    // The rows the transfers other than the demo's wrote.
    static int FilasNuevas() {
        return Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante NOT IN ('" + kTR1 +
                      "', '" + kTR2 + "')");
    }

    LotesGuionados lotes;
    RegistroLotesGuionados registro{lotes};
};

// ---- lots

TEST_F(ExistenciasPrueba, UnLoteNoSeTomaMasAllaDeLoQueElOrigenTiene) {
    Carga({kOC201});
    const long vino = FilaDe(kOC201, "101");
    SoloLineas({vino});
    // 12 typed, and F2 in the dialog copies row 1's lot into the blank rows: 11 of L2501.
    lotes.lotes = "|L2501|L2502|L2501|L2501|L2501|L2501|L2501|L2501|L2501|L2501|L2501|L2501|";
    ASSERT_TRUE(Edita(vino, "12"));
    Refusa("La línea del artículo 101 - VINO TINTO MALBEC 750 CC de la Orden de Compra " + kOC201 +
           " toma 11 del lote L2501, y el depósito de origen tiene 8.");
    EXPECT_FALSE(Graba());
    EXPECT_EQ(FilasNuevas(), 0);
    EXPECT_EQ(Saldos("1", "101", kOC201), (QStringList{"L2501||8", "L2502||4"}));

    // Eight and four: it goes, lot by lot.
    lotes.lotes = "|L2501|L2501|L2501|L2501|L2501|L2501|L2501|L2501|L2502|L2502|L2502|L2502|";
    ASSERT_TRUE(Edita(vino, "12"));
    Confirma();
    SinCerrarOrdenes();
    SinReporte();
    EXPECT_TRUE(Graba());
    EXPECT_EQ(Saldos("1", "101", kOC201), QStringList());
    EXPECT_EQ(Saldos("3", "101"), (QStringList{"L2501||8", "L2502||4"}));
}

// The lot was there when checked, and another workstation took it before the transaction.
TEST_F(ExistenciasPrueba, LaTransaccionLeeDeNuevoCadaLote) {
    Carga({kOC201});
    const long vino = FilaDe(kOC201, "101");
    SoloLineas({vino});
    lotes.lotes = "|L2501|L2501|L2501|";
    ASSERT_TRUE(Edita(vino, "3"));
    Operador()
        .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN")
        .Haciendo(
            [] { Ejecuta({FilaStock("TR", "000100000077X", kOC201, "1", "101", "UN", "-6", "L2501")}); });
    SinCerrarOrdenes();
    Operador().EsperaMensaje(
        "La Orden de Compra " + kOC201 +
            " ya no tiene disponible en el depósito la cantidad a transferir del artículo 101 - VINO TINTO "
            "MALBEC 750 CC (3 del lote L2501): otra estación de trabajo la movió. No se grabó la "
            "transferencia.",
        operador::vbOK, "Aviso al operador");
    EXPECT_FALSE(Graba());
    EXPECT_EQ(Saldos("1", "101", kOC201), (QStringList{"L2501||2", "L2502||4"}));
    EXPECT_EQ(Saldos("3", "101"), QStringList());
}

// ---- serials

TEST_F(ExistenciasPrueba, LasSeriesSalenYEntranComoSeries) {
    Carga({kOC201});
    const long tv = FilaDe(kOC201, "102");
    SoloLineas({tv});
    lotes.series = "|TV-0001|TV-0002|";
    ASSERT_TRUE(Edita(tv, "2"));
    Confirma();
    SinCerrarOrdenes();
    SinReporte();
    ASSERT_TRUE(Graba());
    EXPECT_EQ(Saldos("1", "102", kOC201), QStringList());
    EXPECT_EQ(Saldos("3", "102"), (QStringList{"|TV-0001|1", "|TV-0002|1"}));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND NOT NroLote IS NULL"), 0);
}

TEST_F(ExistenciasPrueba, UnaSerieQueElOrigenNoTieneOQueOtraLineaTomaSeRechaza) {
    // A second line of the televisions in an order of its own, which holds TV-0005.
    const QString oc = QStringLiteral("000100000210X");
    Ejecuta(
        {"INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, "
         "Importe) VALUES ('  OC', '" +
             oc + "', '0001', '00000210', 'X', '01/12/2026', '2001', 'X', 0)",
         "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
         "Cantidad, IdUnidadBase, Cuenta) VALUES ('  OC', '" +
             oc +
             "', 1, '                      102', 'TELEVISOR LED 32 PULGADAS', '  UN', 1, '  UN', '2001')",
         FilaStock("RC", "000100000310R", oc, "1", "102", "UN", "1", QString(), "TV-0005")});
    struct Caso {
        const char* nombre;
        QString de201;
        QString de210;
        QString mensaje;
    };
    const Caso casos[] = {
        {"no la tiene", "|TV-0001|TV-9999|", "|TV-0005|",
         "El depósito de origen no tiene la serie TV-9999 del artículo 102 - TELEVISOR LED 32 PULGADAS de la "
         "Orden de Compra " +
             kOC201 + "."},
        {"la tiene otra orden", "|TV-0001|TV-0002|", "|TV-0001|",
         "La serie TV-0001 del artículo 102 - TELEVISOR LED 32 PULGADAS de la Orden de Compra " + oc +
             " ya la toma otra línea de esta transferencia."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Carga({kOC201, oc});
        const long tv201 = FilaDe(kOC201, "102");
        const long tv210 = FilaDe(oc, "102");
        SoloLineas({tv201, tv210});
        lotes.respuestas = {{c.de201, QString()}, {c.de210, QString()}};
        ASSERT_TRUE(Edita(tv201, "2"));
        ASSERT_TRUE(Edita(tv210, "1"));
        Refusa(c.mensaje);
        EXPECT_FALSE(Graba());
        EXPECT_EQ(FilasNuevas(), 0);
    }
    EXPECT_EQ(Saldos("1", "102", kOC201), (QStringList{"|TV-0001|1", "|TV-0002|1"}));
    EXPECT_EQ(Saldos("1", "102", oc), (QStringList{"|TV-0005|1"}));
}

// A serial is one unit in one deposit. The order's rows say deposit 1 still holds TV-0001, but
// another program's vouchers took it out of deposit 1 and into deposit 4: moved to the annex it
// would be held by two deposits. Refused before anything is written, naming it.
TEST_F(ExistenciasPrueba, UnaSerieQueYaEstaEnOtroDepositoNoSeTransfiere) {
    Carga({kOC201});
    const long tv = FilaDe(kOC201, "102");
    SoloLineas({tv});
    Ejecuta(
        {"INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, IdArticulo, "
         "NroSerie, IdUnidad, Cantidad) VALUES ('  FC', '000100000044A', 1, 1, '   1', "
         "'                      102', '                  TV-0001', '  UN', -1)",
         "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, IdArticulo, "
         "NroSerie, IdUnidad, Cantidad) VALUES ('  RC', '000100000045A', 1, 1, '   4', "
         "'                      102', '                  TV-0001', '  UN', 1)"});
    lotes.series = "|TV-0001|TV-0002|";
    ASSERT_TRUE(Edita(tv, "2"));
    Confirma();
    Operador().EsperaMensaje(
        "La serie TV-0001 del artículo 102 - TELEVISOR LED 32 PULGADAS ya está en el depósito 4: no puede "
        "quedar también en el depósito 3.\r\nNo se grabó la transferencia.",
        operador::vbOK, "Aviso al operador");
    EXPECT_FALSE(Graba());
    EXPECT_EQ(FilasNuevas(), 0);
    EXPECT_EQ(Saldos("1", "102", kOC201), (QStringList{"|TV-0001|1", "|TV-0002|1"}));
    EXPECT_EQ(Saldos("3", "102"), QStringList());
}

// Deposit 4 holds TV-0001 too (a row another program wrote): moving deposit 1's to the annex
// leaves it no worse, and the checks before saving let it go. While the save runs, before its
// transaction, another program sells deposit 1's TV-0001 (outside the order's goods, which the
// lines' quantities are read from): the transfer would now put it in the annex beside deposit 4,
// where deposit 4 alone held it. Asked again inside the transaction, the serial stops the save,
// named; nothing is written.
TEST_F(ExistenciasPrueba, UnaSerieQueOtroProgramaMovioMientrasSeGrababaNoSeTransfiere) {
    Carga({kOC201});
    const long tv = FilaDe(kOC201, "102");
    SoloLineas({tv});
    Ejecuta(FilaStock("RC", "000100000045A", "000100000999X", "4", "102", "UN", "1", {}, "TV-0001"));
    lotes.series = "|TV-0001|";
    ASSERT_TRUE(Edita(tv, "1"));
    Confirma();
    SinCerrarOrdenes();
    puerto.AlAbrirCartel = [](const QString& titulo) {
        if (titulo == QLatin1String("Grabando Datos"))
            Ejecuta(FilaStock("FC", "000100000046A", "000100000999X", "1", "102", "UN", "-1", {}, "TV-0001"));
    };
    Operador().EsperaMensaje(
        "La serie TV-0001 del artículo 102 - TELEVISOR LED 32 PULGADAS la movió otra estación de trabajo "
        "mientras se grababa: no puede quedar también en el depósito 3.\r\nNo se grabó la transferencia.",
        operador::vbOK, "Aviso al operador");
    EXPECT_FALSE(Graba());
    puerto.AlAbrirCartel = {};
    EXPECT_EQ(FilasNuevas(), 0);
    EXPECT_EQ(Saldos("3", "102"), QStringList());
    EXPECT_EQ(Saldos("1", "102", kOC201), (QStringList{"|TV-0001|1", "|TV-0002|1"}));
}

// ---- expiry dates and sizes: stock held without one is one more group

TEST_F(ExistenciasPrueba, ElRestoDeUnPerecederoSinFechaSePuedeTransferir) {
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        Carga({kOC202});
        const long queso = FilaDe(kOC202, "105");
        SoloLineas({queso});
        EXPECT_EQ(C(queso, col::CantidadCpte), vez == 0 ? "10" : "5");
        if (vez == 0) {
            // A date the deposit does not hold is a lot it does not hold.
            puerto.Vencimientos = {"20261231"};
            ASSERT_TRUE(Edita(queso, "5"));
            Refusa("La línea del artículo 105 - QUESO CREMOSO HORMA de la Orden de Compra " + kOC202 +
                   " toma 5 del vencimiento 31/12/2026, y el depósito de origen tiene 0.\r\nPara cambiar la "
                   "fecha, o llevarla sin fecha, vuelva a ingresar la cantidad de la línea: en la fecha de "
                   "vencimiento ingrese otra, o déjela vacía.");
            EXPECT_FALSE(Graba());
            EXPECT_EQ(FilasNuevas(), 0);
        }
        // The deposit holds it without a date: the box proposes none, and is left.
        puerto.Vencimientos = {"", ""};
        ASSERT_TRUE(Edita(queso, "5"));
        Confirma();
        SinCerrarOrdenes();
        SinReporte();
        ASSERT_TRUE(Graba());
    }
    // The date refused is shown again, and goes with the Cancel.
    EXPECT_EQ(puerto.VencimientosMostrados, (QStringList{"", "31/12/2026", "", "", ""}));
    EXPECT_EQ(Saldos("1", "105", kOC202), QStringList());
    EXPECT_EQ(Saldos("3", "105"), QStringList{"||10"});
}

TEST_F(ExistenciasPrueba, SinFechaNoSeGrabaSiElOrigenLaTieneConFecha) {
    // The yoghurt held by its expiry date.
    Ejecuta(
        QStringLiteral("UPDATE V_MV_STOCK SET NroLote = '                 20261231' WHERE TC = '  RC' AND "
                       "IdArticulo = '                      104'"));
    Carga({kOC202});
    const long yogur = FilaDe(kOC202, "104");
    SoloLineas({yogur});
    // Nothing proposed for a line held by date.
    EXPECT_EQ(C(yogur, col::Cantidad), "");
    EXPECT_EQ(C(yogur, col::CantidadCpte), "30");
    // The box proposes the date held; Cancel, in the editor and again at GRABAR.
    puerto.Vencimientos = {"", ""};
    ASSERT_TRUE(Edita(yogur, "30"));
    Refusa("La línea del artículo 104 - YOGUR BEBIBLE FRUTILLA 1 L de la Orden de Compra " + kOC202 +
           " no tiene fecha de vencimiento, y el depósito de origen lo tiene con fecha de vencimiento: "
           "ingrésela.");
    EXPECT_FALSE(Graba());
    EXPECT_EQ(puerto.VencimientosMostrados, (QStringList{"31/12/2026", "31/12/2026"}));
    EXPECT_EQ(FilasNuevas(), 0);
    EXPECT_EQ(Saldos("3", "104"), QStringList());

    // The date proposed, accepted.
    puerto.Vencimientos = {"20261231"};
    ASSERT_TRUE(Edita(yogur, "30"));
    Confirma();
    SinCerrarOrdenes();
    SinReporte();
    ASSERT_TRUE(Graba());
    EXPECT_EQ(Saldos("1", "104", kOC202), QStringList());
    EXPECT_EQ(Saldos("3", "104"), QStringList{"20261231||30"});
}

TEST_F(ExistenciasPrueba, ElRestoDeUnArticuloConTallesSigueDisponible) {
    // Shirts by size, received without one.
    const QString oc = QStringLiteral("000100000211X");
    Ejecuta(
        {"INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, "
         "USATALLE, INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      131', 'REMERA DE PRUEBA', "
         "'  UN', 0, 0, 0, 1, 0, 0)",
         "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, "
         "Importe) VALUES ('  OC', '" +
             oc + "', '0001', '00000211', 'X', '01/12/2026', '2001', 'X', 0)",
         "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
         "Cantidad, IdUnidadBase, Cuenta) VALUES ('  OC', '" +
             oc + "', 1, '                      131', 'REMERA DE PRUEBA', '  UN', 10, '  UN', '2001')",
         FilaStock("RC", "000100000311R", oc, "1", "131", "UN", "10")});
    Carga({oc});
    const long remera = FilaDe(oc, "131");
    puerto.Talles = {std::pair{QStringLiteral("|S-ROJO-H|M-AZUL-H|"), QStringLiteral("|2|1|")}};
    ASSERT_TRUE(Edita(remera, "3"));
    Confirma();
    SinCerrarOrdenes();
    SinReporte();
    ASSERT_TRUE(Graba());
    // The origin gave what it held without a size; the annex holds them by size.
    EXPECT_EQ(Saldos("1", "131"), QStringList{"||7"});
    EXPECT_EQ(Saldos("3", "131"), (QStringList{"M-AZUL-H||1", "S-ROJO-H||2"}));

    // The rest is available, and goes.
    Carga({oc});
    const long resto = FilaDe(oc, "131");
    EXPECT_EQ(C(resto, col::CantidadCpte), "7");
    puerto.Talles = {std::pair{QStringLiteral("|L-AZUL-H|"), QStringLiteral("|7|")}};
    ASSERT_TRUE(Edita(resto, "7"));
    Confirma();
    SinReporte();
    ASSERT_TRUE(Graba());
    EXPECT_EQ(Saldos("1", "131"), QStringList());
    EXPECT_EQ(Saldos("3", "131"), (QStringList{"L-AZUL-H||7", "M-AZUL-H||1", "S-ROJO-H||2"}));
}

// ---- a continued trip

TEST_F(ExistenciasPrueba, UnViajeContinuadoNoDaMasDeLoQueTrajo) {
    Continua();
    const long aceite = FilaDe(kOC203, "100");
    EXPECT_EQ(C(aceite, col::CantidadCpte), "10");
    Refusa(transferencia::kMasQueElViaje);
    EXPECT_FALSE(Edita(aceite, "12"));
    // A value the editor refused still reaches the cell when the focus leaves it.
    G1().SetTextMatrix(aceite, col::Cantidad, "12");
    Refusa(transferencia::kMasQueElViaje + "\r\nArtículo 100 - ACEITE DE GIRASOL 1.5 L.");
    EXPECT_FALSE(Graba());
    EXPECT_EQ(FilasNuevas(), 0);
    EXPECT_EQ(Saldos("3", "100", kOC203), QStringList{"||10"});
}

// What the trip still holds: what its transfer brought into the annex, less what the trip's later
// transfers took out, never more than the annex holds; other transfers of the same goods into and
// out of the annex are no part of it.
TEST_F(ExistenciasPrueba, LoQueElViajeTodaviaLlevaEsUnaSolaCuenta) {
    struct Caso {
        const char* nombre;
        QStringList fijas;
        QString disponible;
    };
    const Caso casos[] = {
        {"otra trajo 5", {FilaStock("TR", "000100000009X", kOC203, "3", "100", "UN", "5")}, "10"},
        {"otra trajo 5 y se llevo 5",
         {FilaStock("TR", "000100000009X", kOC203, "3", "100", "UN", "5"),
          FilaStock("TR", "000100000010X", kOC203, "3", "100", "UN", "-5")},
         "10"},
        {"otra se llevo 4", {FilaStock("TR", "000100000009X", kOC203, "3", "100", "UN", "-4")}, "6"},
        {"el viaje ya dio 4",
         {FilaStock("TR", "000100000009X", kOC203, "3", "100", "UN", "-4", QString(), QString(), kVJ602)},
         "6"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.fijas);
        Continua();
        const long aceite = FilaDe(kOC203, "100");
        EXPECT_EQ(C(aceite, col::CantidadCpte), c.disponible);
        ASSERT_TRUE(Edita(aceite, c.disponible));
        Confirma();
        SinReporte();
        EXPECT_TRUE(Graba());
        EXPECT_EQ(Saldos("1", "100", kOC203), QStringList{"||" + c.disponible});
    }
}

TEST_F(ExistenciasPrueba, UnViajeQueSoloMandaDiferenciasRegistraSuNumero) {
    Continua();
    const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    ASSERT_TRUE(Edita(FilaDe(kOC203, "100"), "0"));
    Confirma();
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC203 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbYes, "ATENCIÓN");
    puerto.Diferencias = {{"2", "1"}};
    ASSERT_TRUE(Graba());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" + tr + "'"),
              2);
    // The book moved past it.
    EXPECT_EQ(Cuenta("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '  TR'"), tr.mid(4, 8).toInt() + 1);
    EXPECT_EQ(
        Cuenta("SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = '  TR' AND NUMERO = '" + tr.mid(4, 8) + "'"),
        1);
    // The next transfer gets the next number.
    EXPECT_EQ(Texto("NUMERO").toInt(), tr.mid(4, 8).toInt() + 1);
}

// The trip brought wine by lot and televisions by serial; the continuation takes part of them,
// and what it leaves goes to the differences deposit lot by lot, serial by serial.
TEST_F(ExistenciasPrueba, LasDiferenciasDeUnViajeLlevanSusLotesYSeries) {
    const QString tr = QStringLiteral("000100000002X");
    Ejecuta(
        {FilaStock("TR", tr, kOC203, "3", "101", "UN", "5", "L2501"),
         FilaStock("TR", tr, kOC203, "3", "101", "UN", "3", "L2502"),
         FilaStock("TR", tr, kOC203, "3", "102", "UN", "1", QString(), "TV-0007"),
         FilaStock("TR", tr, kOC203, "3", "102", "UN", "1", QString(), "TV-0008"),
         "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
         "Cantidad, IdUnidadBase, Cuenta) VALUES ('  OC', '" +
             kOC203 +
             "', 2, '                      101', 'VINO TINTO MALBEC 750 CC', '  UN', 8, '  UN', '2001')",
         "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
         "Cantidad, IdUnidadBase, Cuenta) VALUES ('  OC', '" +
             kOC203 +
             "', 3, '                      102', 'TELEVISOR LED 32 PULGADAS', '  UN', 2, '  UN', '2001')"});
    Continua();
    const long vino = FilaDe(kOC203, "101");
    const long tv = FilaDe(kOC203, "102");
    EXPECT_EQ(C(vino, col::CantidadCpte), "8");
    EXPECT_EQ(C(vino, col::NroLote), "|L2501|L2502|");
    // The serial dialog opens with the serials the trip brought.
    EXPECT_EQ(C(tv, col::NroSerie), "|TV-0007|TV-0008|");
    lotes.respuestas = {{QString(), "|L2501|L2501|L2501|"}, {"|TV-0008|", QString()}};
    ASSERT_TRUE(Edita(vino, "3"));
    ASSERT_TRUE(Edita(tv, "1"));
    ASSERT_TRUE(Edita(FilaDe(kOC203, "100"), "10"));
    EXPECT_EQ(lotes.pedidos.at(1), "102 1 1 0 |TV-0007|TV-0008| ");
    const QString nuevo = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Confirma();
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC203 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbYes, "ATENCIÓN");
    puerto.Diferencias = {{"2", "1"}};
    SinReporte();
    ASSERT_TRUE(Graba());
    EXPECT_EQ(Saldos("3", "101"), QStringList());
    EXPECT_EQ(Saldos("3", "102"), QStringList());
    EXPECT_EQ(Saldos("3", "100"), QStringList());
    EXPECT_EQ(Saldos("1", "101", kOC203), (QStringList{"L2501||3"}));
    EXPECT_EQ(Saldos("2", "101"), (QStringList{"L2501||2", "L2502||3"}));
    EXPECT_EQ(Saldos("1", "102", kOC203), (QStringList{"|TV-0008|1"}));
    EXPECT_EQ(Saldos("2", "102"), (QStringList{"|TV-0007|1"}));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE IdComprobante = '" + nuevo + "' AND IDVIAJE = '" +
                     kVJ602 + "'"),
              Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE IdComprobante = '" + nuevo + "'"));
}

// ---- a continued trip's differences: what the trip still holds of each group

// Trip 602 also brought into the annex beer of order 206, in boxes of 12: lot C1 2 boxes (24 cans)
// and C2 1 box (12 cans).
const QStringList kCervezaDelViaje{
    FilaConBase("TR", kTR2, kOC206, "1", "121", "CJ", "-2", "-24", "UN", "C1"),
    FilaConBase("TR", kTR2, kOC206, "3", "121", "CJ", "2", "24", "UN", "C1"),
    FilaConBase("TR", kTR2, kOC206, "1", "121", "CJ", "-1", "-12", "UN", "C2"),
    FilaConBase("TR", kTR2, kOC206, "3", "121", "CJ", "1", "12", "UN", "C2"),
};

// Continued into deposit 1, the oil whole and the beer as each case says (its lots from the lot
// dialog, its cans a box typed or as the line converts them), the rest of the beer to deposit 2:
// the differences take, group by group, what the trip still holds once the line took its own, in
// boxes and in cans, never the line's cans a box; the annex keeps nothing of it. Read back group by
// group ("lot|serial|boxes|cans").
TEST_F(ExistenciasPrueba, LasDiferenciasDeUnViajeSonLoQueElViajeTodaviaTiene) {
    struct Caso {
        const char* nombre;
        QString lotes;
        QString cajas;
        QString latasPorCaja;  // "": as the line converts them
        QStringList en1;
        QStringList en2;
    };
    const Caso casos[] = {
        {"una caja de C1 a 20 latas", "|C1|", "1", "20", {"C1||1|20"}, {"C1||1|4", "C2||1|12"}},
        {"dos cajas de C1 a 6 latas", "|C1|C1|", "2", "6", {"C1||2|12"}, {"C1||0|12", "C2||1|12"}},
        {"todo lo que el viaje tiene", "|C1|C1|C2|", "3", "", {"C1||2|24", "C2||1|12"}, {}},
        // Every box, at fewer cans a box: no box is left, but cans are, and they go too.
        {"las tres cajas a 6 latas",
         "|C1|C1|C2|",
         "3",
         "6",
         {"C1||2|12", "C2||1|6"},
         {"C1||0|12", "C2||0|6"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(kCervezaDelViaje);
        Continua();
        const long cerveza = FilaDe(kOC206, "121");
        EXPECT_EQ(C(cerveza, col::CantidadCpte), "3");
        ASSERT_TRUE(Edita(FilaDe(kOC203, "100"), "10"));
        lotes.lotes = c.lotes;
        ASSERT_TRUE(Edita(cerveza, c.cajas));
        if (!c.latasPorCaja.isEmpty()) {
            ASSERT_TRUE(EditaCoeficiente(cerveza, c.latasPorCaja));
        }
        Confirma();
        if (!c.en2.isEmpty()) {
            Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " +
                                         kOC206 + ".\r\n¿Desea enviarlas a otro depósito?",
                                     operador::vbYes, "ATENCIÓN");
            puerto.Diferencias = {{"2", "1"}};
        }
        SinReporte();
        ASSERT_TRUE(Graba());
        EXPECT_EQ(Grupos("3", "121"), QStringList());
        EXPECT_EQ(Grupos("1", "121"), c.en1);
        EXPECT_EQ(Grupos("2", "121"), c.en2);
    }
}

// One box of C1 at 24 cans takes every can of C1 the trip holds and leaves its other box without
// one: refused, naming the line and the lot, before anything is written. At 20 cans a box it goes.
TEST_F(ExistenciasPrueba, UnaCajaNoVaSinSusLatas) {
    Ejecuta(kCervezaDelViaje);
    Continua();
    const long cerveza = FilaDe(kOC206, "121");
    ASSERT_TRUE(Edita(FilaDe(kOC203, "100"), "10"));
    lotes.lotes = "|C1|";
    ASSERT_TRUE(Edita(cerveza, "1"));
    ASSERT_TRUE(EditaCoeficiente(cerveza, "24"));
    Refusa("La línea del artículo 121 - CERVEZA LATA 473 de la Orden de Compra " + kOC206 +
           " deja 1 CJ del lote C1 para las diferencias sin ninguna UN: las UN que toma cada CJ (Uds x Bl) "
           "se llevan todas las que el viaje tiene. Corríjalas.");
    EXPECT_FALSE(Graba());
    EXPECT_EQ(FilasNuevas(), 0);
    EXPECT_EQ(Grupos("3", "121"), (QStringList{"C1||2|24", "C2||1|12"}));

    ASSERT_TRUE(EditaCoeficiente(cerveza, "20"));
    Confirma();
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbYes, "ATENCIÓN");
    puerto.Diferencias = {{"2", "1"}};
    SinReporte();
    ASSERT_TRUE(Graba());
    EXPECT_EQ(Grupos("3", "121"), QStringList());
    EXPECT_EQ(Grupos("1", "121"), QStringList{"C1||1|20"});
    EXPECT_EQ(Grupos("2", "121"), (QStringList{"C1||1|4", "C2||1|12"}));
}

// A new trip from deposit 1 (beer C1: 2 boxes, 24 cans; noodles: 100 kg, 200 packets): the line
// takes 1 box of C1 at the order's 12 cans a box, or 19.5 kg of noodles at 50 packets, and the
// checks let it go. While the save's question is open another program takes units out of the same
// group. Where what the line leaves would be boxes (kilos) without a unit, the transaction refuses
// it with the checks' own message, and nothing is written; where some are left, it saves.
TEST_F(ExistenciasPrueba, LaTransaccionNoDejaCajasSinSusUnidades) {
    const QString linea = QStringLiteral("La línea del artículo %1 de la Orden de Compra ") + kOC206;
    struct Caso {
        const char* nombre;
        QString articulo, cantidad, unidades;  // the line: its quantity, its units ("" as proposed)
        QString llevaOtro;                     // the other program's row, into deposit 1
        QString rechazo;                       // "": saved
        QStringList en1, en3;
    };
    const QString sinLatas =
        FilaConBase("AJ", "000100000078A", kOC206, "1", "121", "CJ", "0", "-12", "UN", "C1");
    const Caso casos[] = {
        {"una caja sin sus latas",
         "121",
         "1",
         "",
         sinLatas,
         linea.arg("121 - CERVEZA LATA 473") +
             " deja 1 CJ del lote C1 en el depósito de origen sin ninguna UN: las UN que toma cada CJ (Uds x "
             "Bl) se llevan todas las que el depósito de origen tiene. Corríjalas.\r\nNo se grabó la "
             "transferencia.",
         {"C1||2|12", "C2||1|12"},
         {}},
        {"quedan latas",
         "121",
         "1",
         "",
         FilaConBase("AJ", "000100000078A", kOC206, "1", "121", "CJ", "0", "-6", "UN", "C1"),
         QString(),
         {"C1||1|6", "C2||1|12"},
         {"C1||1|12"}},
        {"kilos sin paquetes",
         "106",
         "19.5",
         "50",
         FilaConBase("AJ", "000100000078A", kOC206, "1", "106", "KG", "0", "-150", "PQ"),
         linea.arg("106 - FIDEOS SUELTOS") +
             " deja 80.5 KG sin lote ni serie en el depósito de origen sin ninguna PQ: las PQ que toma cada "
             "KG (Uds x Bl) se llevan todas las que el depósito de origen tiene. Corríjalas.\r\nNo se grabó "
             "la transferencia.",
         {"||100|50"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Carga({kOC206});
        const long fila = FilaDe(kOC206, c.articulo);
        SoloLineas({fila});
        if (c.articulo == "121") lotes.lotes = "|C1|";
        ASSERT_TRUE(Edita(fila, c.cantidad));
        if (!c.unidades.isEmpty()) {
            G1().SetRow(fila);
            G1().SetCol(col::CantidadVenta);
            D().CampoValidaCelda(QStringLiteral("txtEdit1"), QStringLiteral("CantidadUds"), c.unidades);
            ASSERT_FALSE(D().Estado.HuboError);
            G1().SetTextMatrix(fila, col::CantidadVenta, c.unidades);
        }
        Operador()
            .EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN")
            .Haciendo([&] { Ejecuta(c.llevaOtro); });
        SinCerrarOrdenes();
        if (c.rechazo.isEmpty()) {
            SinReporte();
            EXPECT_TRUE(Graba());
        } else {
            Operador().EsperaMensaje(c.rechazo, operador::vbOK, "Aviso al operador");
            EXPECT_FALSE(Graba());
            EXPECT_EQ(FilasNuevas(), 0);
        }
        EXPECT_EQ(Grupos("1", c.articulo), c.en1);
        EXPECT_EQ(Grupos("3", c.articulo), c.en3);
    }
}

// Between the load and GRABAR another workstation took C2 out of the annex, off the trip (a transfer
// of its own, not on the trip): the trip no longer holds what its lines were loaded with, and no
// figure on them would say what it holds. The save says so once, before any line, and writes nothing.
TEST_F(ExistenciasPrueba, LasDiferenciasQueElViajeYaNoTieneSeDicenAntesDeGrabar) {
    Ejecuta(kCervezaDelViaje);
    Continua();
    const long cerveza = FilaDe(kOC206, "121");
    ASSERT_TRUE(Edita(FilaDe(kOC203, "100"), "10"));
    lotes.lotes = "|C1|";
    ASSERT_TRUE(Edita(cerveza, "1"));
    Ejecuta({FilaConBase("TR", "000100000077X", kOC206, "3", "121", "CJ", "-1", "-12", "UN", "C2")});
    Refusa(
        "El viaje 0001-00000602-X cambió desde que se cargó: otro comprobante movió mercadería de este viaje "
        "en el depósito 3.\r\nCancele y vuelva a elegir el viaje para cargar lo que lleva ahora.\r\nNo se "
        "grabó la transferencia.");
    EXPECT_FALSE(Graba());
    EXPECT_EQ(FilasNuevas(), 1);
    EXPECT_EQ(Grupos("3", "121"), QStringList{"C1||2|24"});
}

// After trip 602 brought its beer into the annex (C1 2 boxes, 24 cans), another program took those 24
// cans and put a C1 box of its own there, with 10 cans (or 1): the annex holds C1 3 boxes and 10 cans.
// The trip's boxes hold their share of them by boxes, 10 * 2 / 3 = 6.6667 cans, worked out as the
// server works out a quotient of decimals (the engine cut it to 6, and with 1 can to 0: the boxes left
// without one). Continued into deposit 1 with all its boxes as the line converts them, the trip moves
// C1 2 boxes / 6.6667 cans and the annex keeps the other program's box with 3.3333. With nobody's
// rows beside the trip's, it moves what it brought. Read back by the stock rows, by the database's
// balance view and by the transfer's own reading of the annex, lots grouped as the program groups
// them ("lot|boxes|cans").
TEST_F(ExistenciasPrueba, LasCajasDeUnViajeGuardanSuParteDeLasLatasComoLaCuentaElServidor) {
    const auto otroPrograma = [](const QString& latas) {
        return QStringList{
            FilaConBase("AJ", "000100000078A", kOC206, "3", "121", "CJ", "0", "-24", "UN", "C1"),
            FilaConBase("AJ", "000100000079A", kOC206, "3", "121", "CJ", "1", latas, "UN", "C1")};
    };
    struct Caso {
        const char* nombre;
        QStringList fijas;
        QString latas;  // what the line proposes in cans
        QStringList en1, en3;
    };
    const Caso casos[] = {
        {"otra caja con 10 latas",
         otroPrograma("10"),
         "18.6667",
         {"C1|2|6.6667", "C2|1|12"},
         {"C1|1|3.3333"}},
        {"otra caja con 1 lata", otroPrograma("1"), "12.6667", {"C1|2|0.6667", "C2|1|12"}, {"C1|1|0.3333"}},
        {"lo que el viaje trajo", {}, "36", {"C1|2|24", "C2|1|12"}, {}},
    };
    // Every group of the order's beer in a deposit at a quantity or units other than 0, lots grouped as
    // the program groups them: by the stock rows (`vista` false), and by the balance view.
    const auto grupos = [](const QString& deposito, bool vista) {
        const QString lote = vista ? "NROLOTE" : "NroLote";
        const QString desde = vista ? "SUM(CANTIDAD), SUM(CANTIDADUD) FROM STK_ARTICULOS_DEPOSITOS_OC WHERE "
                                      "IDCOMPROBANTE_ORIGEN = '"
                                    : "SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE Anulado = 0 AND "
                                      "IdComprobante_Origen = '";
        const QString grupo = "UPPER(LTRIM(RTRIM(ISNULL(" + lote + ", ''))))";
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT " + grupo + ", " + desde + kOC206 + "' AND IdDeposito = '" +
                      deposito.rightJustified(4) + "' AND IdArticulo = '" +
                      QString("121").rightJustified(25) + "' GROUP BY " + grupo + " ORDER BY 1"))
            if (f[1].ToDouble() != 0 || f[2].ToDouble() != 0)
                l << QStringLiteral("%1|%2|%3")
                         .arg(f[0].ToText(), QString::number(f[1].ToDouble()),
                              QString::number(f[2].ToDouble()));
        return l;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(kCervezaDelViaje);
        Ejecuta(c.fijas);
        Continua();
        const long cerveza = FilaDe(kOC206, "121");
        EXPECT_EQ(C(cerveza, col::CantidadCpte), "3");
        ASSERT_TRUE(Edita(FilaDe(kOC203, "100"), "10"));
        lotes.lotes = "|C1|C1|C2|";
        ASSERT_TRUE(Edita(cerveza, "3"));
        EXPECT_EQ(C(cerveza, col::CantidadVenta), c.latas);
        Confirma();
        SinReporte();
        ASSERT_TRUE(Graba());
        EXPECT_EQ(grupos("1", false), c.en1);
        EXPECT_EQ(grupos("3", false), c.en3);
        EXPECT_EQ(grupos("1", true), c.en1);
        EXPECT_EQ(grupos("3", true), c.en3);
        // The transfer's own reading of what the annex still holds of the order.
        QStringList propia;
        for (const auto& f : LeeFilas(transferencia::SelectExistencias({kOC206}, "3", nullptr) +
                                      " WHERE E.IDARTICULO = '" + QString("121").rightJustified(25) + "'"))
            if (f[5].ToDouble() != 0 || f[6].ToDouble() != 0)
                propia << QStringLiteral("%1|%2|%3")
                              .arg(f[3].ToText().trimmed().toUpper(), QString::number(f[5].ToDouble()),
                                   QString::number(f[6].ToDouble()));
        EXPECT_EQ(propia, c.en3);
    }
}

// ---- every kind of stock row, taken whole

// Order 206's goods, each at exactly what deposit 1 holds (wine by lot, televisions by serial,
// shirts given sizes, beer by lot in boxes of 12, the weighed noodles, eggs without a lot), go
// whole and nothing is refused, whatever the rows record of their base quantity: it, 0, or Null
// with no base unit named; and with the shirts held by size. The annex holds each group with its
// base units by the article's equivalence; deposit 1 none of the order's goods.
TEST_F(ExistenciasPrueba, TodoLoQueElOrigenTieneSeTransfiere) {
    const QString recepcion = QStringLiteral(" WHERE TC = '  RC' AND IdComprobante = '000100000306R'");
    struct Caso {
        const char* nombre;
        QStringList fijas;
    };
    const Caso casos[] = {
        {"con su base", {}},
        {"base 0", {"UPDATE V_MV_STOCK SET CantidadUD = 0" + recepcion}},
        {"base nula sin unidad base",
         {"UPDATE V_MV_STOCK SET CantidadUD = NULL, IdUnidadBase = NULL" + recepcion}},
        {"remeras por talle",
         {"UPDATE V_MV_STOCK SET NroLote = '" + QString("S-ROJO-H").rightJustified(25) +
              "', Cantidad = 4, CantidadUD = 4" + recepcion + " AND IdArticulo = '" +
              QString("120").rightJustified(25) + "'",
          FilaConBase("RC", "000100000306R", kOC206, "1", "120", "UN", "6", "6", "UN", "M-AZUL-H")}},
    };
    const struct {
        const char* articulo;
        double porUnidad;
        QStringList enAnexo;
    } esperados[] = {
        {"101", 1, {"L2501||3|3", "L2503||3|3"}},
        {"102", 1, {"|TV-0003|1|1", "|TV-0004|1|1"}},
        {"120", 1, {"M-AZUL-H||6|6", "S-ROJO-H||4|4"}},
        {"121", 12, {"C1||2|24", "C2||1|12"}},
        {"106", 2, {"||100|200"}},
        {"122", 12, {"||5|60"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.fijas);
        Carga({kOC206});
        EXPECT_EQ(C(FilaDe(kOC206, "106"), col::Cantidad), "100");
        EXPECT_EQ(C(FilaDe(kOC206, "106"), col::CantidadVenta), "200");
        EXPECT_EQ(C(FilaDe(kOC206, "122"), col::Cantidad), "5");
        EXPECT_EQ(C(FilaDe(kOC206, "122"), col::CantidadVenta), "60");
        lotes.respuestas = {{QString(), "|L2501|L2501|L2501|L2503|L2503|L2503|"},
                            {"|TV-0003|TV-0004|", QString()},
                            {QString(), "|C1|C1|C2|"}};
        puerto.Talles = {std::pair{QStringLiteral("|S-ROJO-H|M-AZUL-H|"), QStringLiteral("|4|6|")}};
        ASSERT_TRUE(Edita(FilaDe(kOC206, "101"), "6"));
        ASSERT_TRUE(Edita(FilaDe(kOC206, "102"), "2"));
        ASSERT_TRUE(Edita(FilaDe(kOC206, "120"), "10"));
        ASSERT_TRUE(Edita(FilaDe(kOC206, "121"), "3"));
        Confirma();
        SinReporte();
        ASSERT_TRUE(Graba());
        for (const auto& e : esperados) {
            SCOPED_TRACE(e.articulo);
            EXPECT_EQ(Grupos("3", e.articulo), e.enAnexo);
            EXPECT_EQ(Saldos("1", e.articulo, kOC206), QStringList());
            EXPECT_EQ(FilasQueNoConvierten(e.articulo, e.porUnidad), QStringList());
        }
    }
}

// ---- one group written more than one way: the database's own balances keep apart a lot or serial
// another program wrote without the blanks that right-align it, and NULL from '' for none

class EscrituraDeGrupos : public ExistenciasPrueba {
  protected:
    // A transfer's rows of an article, as written: "deposit|lot|serial|quantity", each of lot and
    // serial the count of its leading blanks ("N": NULL), in the order written.
    static QStringList FilasEscritas(const QString& articulo) {
        QStringList l;
        for (const auto& f : LeeFilas("SELECT LTRIM(IdDeposito), NroLote, NroSerie, Cantidad FROM V_MV_STOCK "
                                      "WHERE TC = '  TR' AND IdComprobante NOT IN ('" +
                                      kTR1 + "', '" + kTR2 + "') AND IdArticulo = '" +
                                      articulo.rightJustified(25) + "' ORDER BY Id")) {
            const auto blancos = [](const ado::Variant& v) {
                if (v.IsNull()) return QStringLiteral("N");
                const QString t = v.ToText();
                qsizetype n = 0;
                while (n < t.size() && t[n] == u' ') ++n;
                return QString::number(n == t.size() ? 0 : n);
            };
            l << QStringLiteral("%1|%2|%3|%4")
                     .arg(f[0].ToText(), blancos(f[1]), blancos(f[2]), QString::number(f[3].ToDouble()));
        }
        return l;
    }

    // How many groups stand below zero, by order, deposit, article, unit, lot and serial: read as
    // the database's own balances keep them (as written), or as the program reads them.
    static int GruposBajoCero() {
        const QString fin = " HAVING SUM(Cantidad) < 0 OR SUM(CantidadUD) < 0) G";
        return LeeFilas(
                   "SELECT COUNT(*) FROM (SELECT 1 AS X FROM V_MV_STOCK WHERE Anulado = 0 GROUP BY "
                   "IdDeposito, IdComprobante_Origen, IdArticulo, IdUnidad, NroLote, NroSerie" +
                   fin)[0][0]
                   .ToText()
                   .toInt() +
               LeeFilas(
                   "SELECT COUNT(*) FROM (SELECT 1 AS X FROM V_MV_STOCK WHERE Anulado = 0 GROUP BY "
                   "IdDeposito, IdComprobante_Origen, IdArticulo, IdUnidad, LTRIM(RTRIM(ISNULL(NroLote, "
                   "''))), "
                   "LTRIM(RTRIM(ISNULL(NroSerie, '')))" +
                   fin)[0][0]
                   .ToText()
                   .toInt();
    }
};

// Another program wrote part of what deposit 1 holds again another way (out as the program writes
// it, in as it writes it); the line takes the group whole. Each way gives what it holds, the program's
// own first, and it all arrives as the program writes it: no group below zero, read either way.
TEST_F(EscrituraDeGrupos, CadaManeraDeEscribirUnGrupoDaLoQueTiene) {
    // A row another program wrote of `orden`'s `articulo` in deposit 1, lot and serial as given
    // (NULL: "N").
    const auto otra = [](const QString& orden, const QString& articulo, const QString& unidad,
                         const QString& lote, const QString& serie, int cantidad, int base) {
        const auto texto = [](const QString& t) { return t == "N" ? QStringLiteral("NULL") : "'" + t + "'"; };
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, Descripcion, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, "
                   "IdUnidadBase, "
                   "CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', '000100000785X', 1, 1, "
                   "'08/12/2026', '   1', '%1', 'X', %2, %3, '%4', %5, %6, '  UN', '2001', '  OC', '%7')")
            .arg(articulo.rightJustified(25), texto(lote), texto(serie), unidad.rightJustified(4))
            .arg(cantidad)
            .arg(base)
            .arg(orden);
    };
    const QString tv = QString("TV-0001").rightJustified(25);
    const QString l2501 = QString("L2501").rightJustified(25);
    struct Caso {
        const char* nombre;
        QString orden, articulo;
        QStringList otro;  // another program's rows
        QString cantidad;
        QString lotes, series;               // the lot dialog's answer
        std::pair<QString, QString> talles;  // the size dialog's, when asked
        QStringList filas;                   // the transfer's rows, as written
        QStringList queda;                   // what deposit 1 keeps of the order's article
    };
    const Caso casos[] = {
        {"un lote sin sus blancos",
         kOC201,
         "101",
         {otra(kOC201, "101", "UN", l2501, "N", -3, -3), otra(kOC201, "101", "UN", "L2501", "N", 3, 3)},
         "8",
         "|L2501|L2501|L2501|L2501|L2501|L2501|L2501|L2501|",
         QString(),
         {},
         {"1|20|N|-5", "1|0|N|-3", "3|20|N|8"},
         {"L2502||4"}},
        {"una serie sin sus blancos",
         kOC201,
         "102",
         {otra(kOC201, "102", "UN", "N", tv, -1, -1), otra(kOC201, "102", "UN", "N", "TV-0001", 1, 1)},
         "1",
         QString(),
         "|TV-0001|",
         {},
         {"1|N|0|-1", "3|N|18|1"},
         {"|TV-0002|1"}},
        {"sin lote, NULL y ''",
         kOC206,
         "122",
         {otra(kOC206, "122", "CJ", "N", "N", -2, -24), otra(kOC206, "122", "CJ", "", "N", 2, 24)},
         "5",
         QString(),
         QString(),
         {},
         {"1|N|N|-3", "1|0|N|-2", "3|N|N|5"},
         {}},
        {"talles de lo que no tiene talle, NULL y ''",
         kOC206,
         "120",
         {otra(kOC206, "120", "UN", "N", "N", -4, -4), otra(kOC206, "120", "UN", "", "N", 4, 4)},
         "10",
         QString(),
         QString(),
         {QStringLiteral("|S-ROJO-H|M-AZUL-H|"), QStringLiteral("|6|4|")},
         {"1|N|N|-6", "1|0|N|-4", "3|17|N|6", "3|17|N|4"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.otro);
        Carga({c.orden});
        const long fila = FilaDe(c.orden, c.articulo);
        SoloLineas({fila});
        lotes.lotes = c.lotes;
        lotes.series = c.series;
        if (!c.talles.first.isEmpty()) puerto.Talles = {c.talles};
        ASSERT_TRUE(Edita(fila, c.cantidad));
        Confirma();
        SinCerrarOrdenes();
        SinReporte();
        ASSERT_TRUE(Graba());
        EXPECT_EQ(FilasEscritas(c.articulo), c.filas);
        EXPECT_EQ(GruposBajoCero(), 0);
        EXPECT_EQ(Saldos("1", c.articulo, c.orden), c.queda);
    }
}

// The line takes C1 from deposit 1 written two ways, and while the save's last question is open
// another program writes the plain box again as the program writes it: read as the program reads the lot
// nothing moved, but the plain way no longer holds what the line takes of it. The save fails whole
// and, saved again, takes what each way holds now.
TEST_F(EscrituraDeGrupos, LaTransaccionLeeDeNuevoCadaManeraDeEscribir) {
    const auto cerveza = [](int secuencia, const QString& lote, int cajas) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                   "CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', '%1', 1, %2, "
                   "'08/12/2026', '   1', '                      121', 'X', '%3', '  CJ', %4, %5, '  UN', "
                   "'2001', '  OC', '%6')")
            .arg(secuencia < 3 ? QStringLiteral("000100000786X") : QStringLiteral("000100000787X"))
            .arg(secuencia)
            .arg(lote)
            .arg(cajas)
            .arg(cajas * 12)
            .arg(kOC206);
    };
    const QString c1 = QString("C1").rightJustified(25);
    Ejecuta({cerveza(1, c1, -1), cerveza(2, "C1", 1)});
    Carga({kOC206});
    const long fila = FilaDe(kOC206, "121");
    SoloLineas({fila});
    lotes.lotes = "|C1|C1|";
    ASSERT_TRUE(Edita(fila, "2"));
    Confirma();
    Operador()
        .EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes", operador::vbNo,
                                  "ATENCIÓN")
        .Haciendo([&] {
            Ejecuta({cerveza(3, "C1", -1), cerveza(4, c1, 1)});
        });
    Operador().EsperaMensaje("La Orden de Compra " + kOC206 +
                                 " ya no tiene disponible en el depósito lo que transfieren sus líneas: otra "
                                 "estación de trabajo lo movió. No se grabó la transferencia.",
                             operador::vbOK, "Aviso al operador");
    EXPECT_FALSE(Graba());
    EXPECT_EQ(FilasNuevas(), 0);

    Confirma();
    SinCerrarOrdenes();
    SinReporte();
    ASSERT_TRUE(Graba());
    EXPECT_EQ(FilasEscritas("121"), (QStringList{"1|23|N|-2", "3|23|N|2"}));
    EXPECT_EQ(GruposBajoCero(), 0);
}

// ---- an annulment counts each order's goods apart, against what the group held before it came

class AnulacionPorOrden : public ExistenciasPrueba {
  protected:
    // The transfer saved last.
    static QString Ultima() {
        return LeeFilas(
                   "SELECT IdComprobante FROM V_MV_STOCK WHERE Id = (SELECT MAX(Id) FROM V_MV_STOCK "
                   "WHERE TC = '  TR')")[0][0]
            .ToText();
    }
    // Trip 602 continued into deposit 1 with `aceite` of order 203's 10 oils, the rest to deposit 2.
    QString ContinuaConAceite(const QString& aceite) {
        Continua();
        EXPECT_TRUE(Edita(FilaDe(kOC203, "100"), aceite));
        Confirma();
        if (aceite != "10") {
            Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " +
                                         kOC203 + ".\r\n¿Desea enviarlas a otro depósito?",
                                     operador::vbYes, "ATENCIÓN");
            puerto.Diferencias = {{"2", "1"}};
        }
        SinReporte();
        EXPECT_TRUE(Graba());
        return Ultima();
    }
    // The stored transfer's number typed, viewed, BORRAR and Sí, as the unit that made it.
    void Anula(const QString& transferencia, const QString& mensaje) {
        Documento();
        TecleaGrabada(transferencia);
        Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
        Operador().EsperaMensaje(mensaje, operador::vbOK, "KT - Aviso al Usuario");
        D().Pendrix1_click("borrar");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    static int FilasDe(const QString& transferencia) {
        return Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                      transferencia + "'");
    }
    static bool Abierto(const QString& viaje) {
        return LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje +
                        "'")[0][0]
            .IsNull();
    }
    static inline const QString kNo = QStringLiteral(
        "El comprobante no se puede anular: lo que trajo ya salió de donde lo dejó.\r\nAnulado, el "
        "depósito ");
    static inline const QString kAnulado = QStringLiteral("El comprobante fue anulado correctamente");
};

// T1 continued trip 602 into deposit 1 with order 203's 10 oils; T2, on a trip of its own, took those
// 10 oils of 203 on to the annex. Deposit 1 still holds order 201's 24 oils, which are no part of
// 203's goods: T1 cannot be annulled while T2 stands; once T2 (whose goods are all in the annex) is
// annulled, T1 is, and trip 602 is open again with its 10 oils.
TEST_F(AnulacionPorOrden, LoQueOtraOrdenTieneNoTapaLoQueSalio) {
    const QString t1 = ContinuaConAceite("10");
    Carga({kOC203});
    const long aceite = FilaDe(kOC203, "100");
    EXPECT_EQ(C(aceite, col::CantidadCpte), "10");
    SoloLineas({aceite});
    ASSERT_TRUE(Edita(aceite, "10"));
    Confirma();
    SinReporte();
    ASSERT_TRUE(Graba());
    const QString t2 = Ultima();
    ASSERT_NE(t1, t2);

    Anula(t1, kNo +
                  "1 quedaría con -10 UN del artículo 100 - ACEITE DE GIRASOL 1.5 L sin lote ni serie de "
                  "la Orden de Compra " +
                  kOC203 + ".");
    EXPECT_EQ(FilasDe(t1), 2);
    EXPECT_FALSE(Abierto(kVJ602));
    EXPECT_EQ(Saldos("1", "100", kOC203), QStringList());
    EXPECT_EQ(Saldos("3", "100", kOC203), QStringList{"||10"});
    EXPECT_EQ(Saldos("1", "100", kOC201), QStringList{"||24"});

    Anula(t2, kAnulado);
    Anula(t1, kAnulado);
    EXPECT_EQ(FilasDe(t1) + FilasDe(t2), 0);
    EXPECT_TRUE(Abierto(kVJ602));
    EXPECT_EQ(Saldos("1", "100", kOC203), QStringList());
    EXPECT_EQ(Saldos("3", "100", kOC203), QStringList{"||10"});
    EXPECT_EQ(Saldos("1", "100", kOC201), QStringList{"||24"});
}

// Deposit 2 holds -2 of order 203's oil: a reception's balancing row for 8 taken in of 6 sent. Trip
// 602 continued with 6 of its 10 oils, the other 4 to deposit 2 as differences; nothing else
// happens: the annulment takes deposit 2 back to the -2 it held before, and goes through.
TEST_F(AnulacionPorOrden, UnGrupoQueYaEstabaBajoCeroNoLaFrena) {
    Ejecuta({FilaConBase("RC", "000100000398R", kOC203, "2", "100", "UN", "-2", "-2", "UN")});
    const QString t = ContinuaConAceite("6");
    EXPECT_EQ(Saldos("2", "100", kOC203), QStringList{"||2"});
    Anula(t, kAnulado);
    EXPECT_EQ(FilasDe(t), 0);
    EXPECT_TRUE(Abierto(kVJ602));
    EXPECT_EQ(Saldos("2", "100", kOC203), QStringList{"||-2"});
    EXPECT_EQ(Saldos("3", "100", kOC203), QStringList{"||10"});
    EXPECT_EQ(Saldos("1", "100", kOC203), QStringList());
}

// Wine lot L2501 of orders 201 and 206 in the annex; transfer 30 brought 206's 3 bottles there from
// deposit 1, and then, as each case says, goods left the annex or came into it. The annulment of 30
// is refused when 206's L2501 would be left below zero there, or lower than it was before 30 came;
// whatever order 201 holds of the lot.
TEST_F(AnulacionPorOrden, CadaOrdenSeCuentaAparte) {
    const QString t30 = QStringLiteral("000100000030X");
    const QString t31 = QStringLiteral("000100000031X");
    const auto vino = [&](const QString& tc, const QString& cpte, const QString& orden,
                          const QString& deposito, const QString& cantidad) {
        return FilaStock(tc, cpte, orden, deposito, "101", "UN", cantidad, "L2501");
    };
    const QStringList trae{vino("TR", t30, kOC206, "1", "-3"), vino("TR", t30, kOC206, "3", "3")};
    struct Caso {
        const char* nombre;
        QStringList antes;    // before transfer 30
        QStringList despues;  // after it
        QString mensaje;      // "": annulled
    };
    const QString menos3 = kNo +
                           "3 quedaría con -3 UN del artículo 101 - VINO TINTO MALBEC 750 CC del lote "
                           "L2501 de la Orden de Compra " +
                           kOC206 + ".";
    const Caso casos[] = {
        {"siguio a otro deposito; la 201 tiene 5",
         {vino("TR", "000100000029X", kOC201, "3", "5")},
         {vino("TR", t31, kOC206, "3", "-3"), vino("TR", t31, kOC206, "2", "3")},
         menos3},
        {"la 201 trajo 3 despues y la 206 se fue",
         {},
         {vino("TR", "000100000032X", kOC201, "3", "3"), vino("TR", t31, kOC206, "3", "-3")},
         menos3},
        {"ya estaba en -1 y salio 1 mas",
         {vino("RC", "000100000397R", kOC206, "3", "-1")},
         {vino("TR", t31, kOC206, "3", "-1")},
         kNo +
             "3 quedaría con -2 UN del artículo 101 - VINO TINTO MALBEC 750 CC del lote L2501 de la Orden "
             "de Compra " +
             kOC206 + "."},
        {"ya estaba en -1 y no salio nada", {vino("RC", "000100000397R", kOC206, "3", "-1")}, {}, QString()},
        {"todo sigue ahi; la 201 se fue",
         {vino("TR", "000100000029X", kOC201, "3", "5")},
         {vino("TR", t31, kOC201, "3", "-5")},
         QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.antes + trae + c.despues);
        const QStringList en3 = Saldos("3", "101", kOC206);
        Anula(t30, c.mensaje.isEmpty() ? kAnulado : c.mensaje);
        EXPECT_EQ(FilasDe(t30), c.mensaje.isEmpty() ? 0 : 2);
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(Saldos("3", "101", kOC206), en3);
        }
    }
}

// ---- the re-read inside the transaction, for what the checks before posting never see

class ExistenciasEnTransaccion : public GrabacionTransferenciaPrueba {};

TEST_F(ExistenciasEnTransaccion, UnViajeNoDaMasDeLoQueTrajoNiConLaGrillaCargadaAMano) {
    ViajeAbierto();
    // The load found 10; 12 typed.
    Orden(kOC203, {Aceite("12", "10")});
    EsperaConfirmacion();
    Operador().EsperaMensaje(
        "La Orden de Compra " + kOC203 +
            " ya no tiene disponible en el depósito la cantidad a transferir del artículo 100 - ACEITE DE "
            "GIRASOL 1.5 L (12): otra estación de trabajo la movió. No se grabó la "
            "transferencia.",
        operador::vbOK, "Aviso al operador");
    D().ActualizarDatos();
    Termina();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_TRUE(Filas(Transferencia()).isEmpty());
}

}  // namespace
