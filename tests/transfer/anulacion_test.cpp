// BORRAR: a stored transfer annulled with what its posting wrote about its trip, on the demo's
// transfers: 0001-00000001-X opened the finished trip 601, 0001-00000002-X the open trip 602.
#include "TransferenciaPrueba.h"
#include "outside/platform/RuntimeError.h"

#include <algorithm>

namespace {

using namespace prueba;

const QString kPregunta = "¿Desea dar de baja este comprobante?";
const QString kAviso = "KT - Aviso al Usuario";

class AnulacionPrueba : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        Documento();
    }
    // The stored transfer on view, as typing its number and answering Yes leaves it.
    void Muestra(const QString& transferencia) {
        D().Estado.IdComprobanteActual = transferencia;
        D().CargarEncabezadoGrabado();
    }
    // The trip chosen in the combo (offered there, as a trip removed since the list was filled
    // still is) and loaded.
    void EligeViaje(const QString& viaje) {
        if (Item(viaje) < 0) D().Ctl.CmbLista << "VJ-" + viaje + " (1)";
        D().CmbLista_Click(Item(viaje));
    }
    int Item(const QString& viaje) {
        for (int i = 0; i < D().Ctl.CmbLista.size(); ++i)
            if (D().Ctl.CmbLista[i].mid(3, 13) == viaje) return i;
        return -1;
    }
    // An open trip of business unit 2 carrying transfer 0001-00000010-X, which opened it.
    static void ViajeDeOtraUnidad() { AgregaViaje(kVJ610, "2", kTR10, kOC204, "110", 2); }
    static inline const QString kVJ610 = QStringLiteral("000100000610X");
    static inline const QString kTR10 = QStringLiteral("000100000010X");
    // A later transfer that joined trip `viaje`, made by the business unit `autora` (none when
    // empty).
    static void Entrega(const QString& transferencia, const QString& viaje,
                        const QString& autora = QStringLiteral("1")) {
        Ejecuta(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, IdUnidad, Cantidad, Tc_Origen, IdComprobante_Origen, IDVIAJE, UNEGOCIO) VALUES "
            "('  TR', '" +
            transferencia +
            "', 1, 1, '10/12/2026', '   3', '                      100', '  UN', -1, '  OC', '" + kOC203 +
            "', '" + viaje + "', " +
            (autora.isEmpty() ? QStringLiteral("NULL") : "'" + autora.rightJustified(4) + "'") + ")");
    }
    void Anula(const QString& mensaje, const QString& titulo = kAviso) {
        Operador().EsperaMensaje(kPregunta, operador::vbYes, "ATENCION");
        Operador().EsperaMensaje(mensaje, operador::vbOK, titulo);
        D().Pendrix1_click("borrar");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    static int Filas(const QString& transferencia) {
        return Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IDCOMPROBANTE = '" +
                      transferencia + "'");
    }
    static int Viajes(const QString& viaje) {
        return Cuenta("SELECT COUNT(*) FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'");
    }
    static int Enlaces(const QString& viaje) {
        return Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '" + viaje + "'");
    }
    static bool Abierto(const QString& viaje) {
        return LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje +
                        "'")[0][0]
            .IsNull();
    }
};

TEST_F(AnulacionPrueba, LaTransferenciaQueAbrioSuViajeSeLlevaElViajeYElEnlace) {
    Muestra(kTR1);
    ASSERT_EQ(Filas(kTR1), 2);
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas(kTR1), 0);
    EXPECT_EQ(Viajes(kVJ601), 0);
    EXPECT_EQ(Enlaces(kVJ601), 0);
    // The other transfer and its trip stay; the form is a new transfer again.
    EXPECT_EQ(Filas(kTR2), 2);
    EXPECT_EQ(Viajes(kVJ602), 1);
    EXPECT_FALSE(D().Estado.Visualizando);
}

TEST_F(AnulacionPrueba, ElViajeElegidoSeAnulaPorLaTransferenciaQueLoAbrio) {
    EligeViaje(kVJ602);
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas(kTR2), 0);
    EXPECT_EQ(Viajes(kVJ602), 0);
    EXPECT_EQ(Enlaces(kVJ602), 0);
    // The open trip is no longer offered.
    EXPECT_FALSE(D().Ctl.CmbLista.join(",").contains(kVJ602));
}

TEST_F(AnulacionPrueba, UnViajeConEntregasNoSeAnulaPorNingunCamino) {
    Entrega("000100000009X", kVJ602);
    const QString refusal = "El comprobante no se puede anular ya que posee entregas realizadas.";
    EligeViaje(kVJ602);
    Anula(refusal);
    D().Ctl.CmbListaIndice = 0;
    Muestra(kTR2);
    Anula(refusal);
    EXPECT_EQ(Filas(kTR2), 2);
    EXPECT_EQ(Filas("000100000009X"), 1);
    EXPECT_EQ(Viajes(kVJ602), 1);
    EXPECT_EQ(Enlaces(kVJ602), 1);
}

TEST_F(AnulacionPrueba, UnaTransferenciaQueSeSumoAUnViajeLoReabre) {
    Entrega("000100000009X", kVJ601);
    ASSERT_FALSE(Abierto(kVJ601));
    Muestra("000100000009X");
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas("000100000009X"), 0);
    EXPECT_TRUE(Abierto(kVJ601));
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_EQ(Enlaces(kVJ601), 1);
}

TEST_F(AnulacionPrueba, SinNadaCargadoNoHayQueAnular) {
    // The proposed number of a new transfer, even one that happens to be stored, is not annulled.
    D().C("SUCURSAL").Texto = "0001";
    D().C("NUMERO").Texto = "00000001";
    D().C("LETRA").Texto = "X";
    Anula("No hay un comprobante grabado para anular.");
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_EQ(Viajes(kVJ601), 1);
}

TEST_F(AnulacionPrueba, UnViajeSinEnlaceNoBorraLaTransferenciaDeSuNumero) {
    // A transfer that happens to have the number of an open trip (another program's) without a link.
    Entrega("000100000699X", QString());
    Ejecuta(
        "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA, UNEGOCIO_DESTINO) VALUES ('  VJ', "
        "'000100000699X', '10/12/2026', '   1')");
    EligeViaje("000100000699X");
    Anula("El viaje 000100000699X no tiene una transferencia asociada.");
    EXPECT_EQ(Filas("000100000699X"), 1);
}

TEST_F(AnulacionPrueba, UnIdViajeVacioNoCuentaComoEntrega) {
    Entrega("000100000009X", QString());
    Muestra(kTR1);
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas(kTR1), 0);
}

TEST_F(AnulacionPrueba, NoALaPreguntaNoHaceNada) {
    Muestra(kTR1);
    Operador().EsperaMensaje(kPregunta, operador::vbNo, "ATENCION");
    D().Pendrix1_click("BORRAR");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_TRUE(D().Estado.Visualizando);
}

// A trip bound for another business unit, refused when chosen, leaves the combo and the form's
// mode as they were: BORRAR then annuls what the form did load (here the transfer on view), never
// the refused trip.
TEST_F(AnulacionPrueba, UnViajeDeOtraUnidadRechazadoNoQuedaElegido) {
    ViajeDeOtraUnidad();
    D().Inicializa();
    Muestra(kTR1);
    const int item = Item(kVJ610);
    ASSERT_GT(item, 0);
    Operador().EsperaMensaje(
        "El viaje que intenta seleccionar está destinado a la unidad de negocio (2) y usted representa a la "
        "unidad de negocio (1)\r\nNo puede utilizar dicho viaje",
        operador::vbOK, "Aviso al Usuario");
    D().CmbLista_Click(item);
    ASSERT_FALSE(Operador().Pendientes());
    EXPECT_EQ(D().Ctl.CmbListaIndice, 0);
    EXPECT_FALSE(D().ModoViaje());
    EXPECT_TRUE(D().Ctl.CmbListaHabilitado);
    Anula("El comprobante fue anulado correctamente");
    EXPECT_EQ(Filas(kTR1), 0);
    EXPECT_EQ(Filas(kTR10), 2);
    EXPECT_EQ(Viajes(kVJ610), 1);
    EXPECT_EQ(Enlaces(kVJ610), 1);
}

// Who may annul a transfer, whether its number is typed or its trip chosen in the trip list: the
// business unit that made it, as its rows record it, whatever unit its trip is bound for; another
// unit is told why not. Rows that record no unit leave it to the trip's unit. Each case types the
// number (or chooses the trip) and presses BORRAR as an operator of its unit, then reads the rows
// back.
struct CasoAutoria {
    const char* nombre;
    const char* autora;         // the unit the transfer's rows record ("" none)
    bool seSumo;                // the transfer joined trip 610 (else it opened it)
    const char* operador;       // the operator's business unit
    const char* rechazo;        // "autora", "viaje" or "" (annulled)
    const char* destino = "2";  // the unit trip 610 is bound for ("" none)
    bool porLista = false;      // trip 610 chosen in the trip list (else the number typed)
};

void PrintTo(const CasoAutoria& c, std::ostream* os) {
    *os << c.nombre;
}

class QuienAnula : public AnulacionPrueba, public ::testing::WithParamInterface<CasoAutoria> {
  protected:
    // The operator's session comes with the case's unit.
    void SetUp() override { TransferenciaPrueba::SetUp(); }
};

TEST_P(QuienAnula, LaUnidadQueHizoLaTransferencia) {
    const CasoAutoria& c = GetParam();
    const QString autora = QString::fromLatin1(c.autora);
    // Trip 610 bound for unit 2, opened by transfer 10 and, once finished, joined by transfer 11.
    const QString tr11 = QStringLiteral("000100000011X");
    AgregaViaje(kVJ610, QString::fromLatin1(c.destino), kTR10, kOC204, "110", 2,
                c.seSumo ? QStringLiteral("1") : autora);
    if (c.seSumo) {
        Entrega(tr11, kVJ610, autora);
        Ejecuta("UPDATE MV_VIAJES SET FECHA_FINALIZACION = '11/12/2026' WHERE IDCOMPROBANTE = '" + kVJ610 +
                "'");
    }
    const QString tr = c.seSumo ? tr11 : kTR10;
    Ejecuta(QStringLiteral("UPDATE TA_USUARIOS SET UNegocio = '%1' WHERE Nombre = 'sa'")
                .arg(QString::fromLatin1(c.operador).rightJustified(4)));
    Documento();
    if (c.porLista) {
        // "VJ-0001-00000610-X ()": a trip bound for no unit, which any unit may choose.
        EligeViaje(kVJ610);
        ASSERT_TRUE(D().ModoViaje());
    } else {
        TecleaGrabada(tr);
        ASSERT_TRUE(D().Estado.Visualizando);
    }
    const int filas = Filas(tr);

    const QString rechazo = QString::fromLatin1(c.rechazo);
    if (rechazo == "autora")
        Anula("El comprobante que intenta anular fue hecho por la unidad de negocio (" + autora +
              ") y usted representa a la unidad de negocio (" + QString::fromLatin1(c.operador) +
              ")\r\nNo puede anular dicho comprobante");
    else if (rechazo == "viaje")
        Anula(
            "El viaje que intenta anular está destinado a la unidad de negocio (2) y usted representa a "
            "la unidad de negocio (" +
            QString::fromLatin1(c.operador) + ")\r\nNo puede anular dicho viaje");
    else
        Anula("El comprobante fue anulado correctamente");

    if (!rechazo.isEmpty()) {
        // Nothing written: the transfer, its trip and the link stay; a joined trip stays finished.
        EXPECT_EQ(Filas(tr), filas);
        EXPECT_EQ(Viajes(kVJ610), 1);
        EXPECT_EQ(Enlaces(kVJ610), 1);
        EXPECT_EQ(Abierto(kVJ610), !c.seSumo);
        EXPECT_TRUE(c.porLista ? D().ModoViaje() : D().Estado.Visualizando);
        return;
    }
    EXPECT_EQ(Filas(tr), 0);
    if (c.seSumo) {
        // The trip it joined is open again, with the transfer that opened it.
        EXPECT_TRUE(Abierto(kVJ610));
        EXPECT_EQ(Filas(kTR10), 2);
        EXPECT_EQ(Enlaces(kVJ610), 1);
    } else {
        EXPECT_EQ(Viajes(kVJ610), 0);
        EXPECT_EQ(Enlaces(kVJ610), 0);
    }
    // The demo's transfers are untouched.
    EXPECT_EQ(Filas(kTR1), 2);
    EXPECT_EQ(Filas(kTR2), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Anulacion, QuienAnula,
    ::testing::Values(
        CasoAutoria{"QuienEnvioAUnViajeDeOtraUnidadLaAnula", "1", false, "1", ""},
        CasoAutoria{"LaUnidadDelViajeNoAnulaLaQueNoHizo", "1", false, "2", "autora"},
        CasoAutoria{"QuienSeSumoAlViajeLaAnulaYLoReabre", "2", true, "2", ""},
        CasoAutoria{"OtraUnidadNoAnulaLaQueSeSumo", "2", true, "1", "autora"},
        CasoAutoria{"SinUnidadEnSusFilasDecideElViaje", "", false, "1", "viaje"},
        CasoAutoria{"SinUnidadEnSusFilasLaAnulaLaDelViaje", "", false, "2", ""},
        CasoAutoria{"PorLaListaOtraUnidadNoAnulaLaQueNoHizo", "1", false, "2", "autora", "", true},
        CasoAutoria{"PorLaListaLaAnulaQuienLaHizo", "1", false, "1", "", "", true},
        CasoAutoria{"PorLaListaSinUnidadEnSusFilasDecideElViaje", "", false, "2", "", "", true}),
    [](const ::testing::TestParamInfo<CasoAutoria>& i) { return std::string(i.param.nombre); });

// ---- what the transfer brought must still be where it put it

// Transfer 20 took order 206's beer (C1 2 boxes, C2 1, 12 cans a box), eggs (5 boxes) and the
// televisions TV-0003 and TV-0004 from deposit 1 to the annex, opening trip 620; transfer 21
// continued trip 620 back into deposit 1 with all but 2 boxes of eggs, and finished it; then, as
// each case says, a third transfer on a trip of its own took goods out of deposit 1 again.
// Annulling transfer 21 (its number typed, BORRAR, Sí, as the unit that made it) is refused, naming
// the deposit and the group, when deposit 1 would be left below zero in quantity or in cans, and
// nothing is written; with its goods all still there it is annulled and reopens trip 620.
class LoQueTrajoLaTransferencia : public AnulacionPrueba {
  protected:
    static inline const QString kVJ620 = QStringLiteral("000100000620X");
    static inline const QString kTR20 = QStringLiteral("000100000020X");
    static inline const QString kTR21 = QStringLiteral("000100000021X");
    static inline const QString kTR22 = QStringLiteral("000100000022X");

    // A transfer's two rows of a group: out of `desde`, into `hacia`.
    static QStringList Mueve(const QString& tr, const QString& desde, const QString& hacia,
                             const QString& articulo, const QString& unidad, const QString& cantidad,
                             const QString& base, const QString& lote, const QString& serie,
                             const QString& viaje = QString()) {
        const auto texto = [](const QString& t, int ancho) {
            return t.isEmpty() ? QStringLiteral("NULL") : "'" + t.rightJustified(ancho) + "'";
        };
        QStringList s;
        for (const auto& [deposito, signo] : {std::pair{desde, "-"}, std::pair{hacia, ""}})
            s << QStringLiteral(
                     "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                     "IdDeposito, "
                     "IdArticulo, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                     "CuentaProveedor, Tc_Origen, IdComprobante_Origen, IDVIAJE, UNEGOCIO) VALUES ('  TR', "
                     "'%1', 1, 1, '12/12/2026', '%2', '%3', %4, %5, '%6', %7%8, %7%9, '  UN', '2001', '  "
                     "OC', "
                     "'%10', %11, '   1')")
                     .arg(tr, deposito.rightJustified(4), articulo.rightJustified(25), texto(lote, 25),
                          texto(serie, 25), unidad.rightJustified(4), QString::fromLatin1(signo), cantidad,
                          base)
                     .arg(kOC206, texto(viaje, 13));
        return s;
    }
    // The goods of order 206 a transfer moves: beer, eggs (`huevos` boxes) and the televisions.
    static QStringList Mercaderia(const QString& tr, const QString& desde, const QString& hacia,
                                  const QString& huevos, const QString& viaje = QString()) {
        return Mueve(tr, desde, hacia, "121", "CJ", "2", "24", "C1", QString(), viaje) +
               Mueve(tr, desde, hacia, "121", "CJ", "1", "12", "C2", QString(), viaje) +
               Mueve(tr, desde, hacia, "122", "CJ", huevos, QString::number(huevos.toInt() * 12), QString(),
                     QString(), viaje) +
               Mueve(tr, desde, hacia, "102", "UN", "1", "1", QString(), "TV-0003", viaje) +
               Mueve(tr, desde, hacia, "102", "UN", "1", "1", QString(), "TV-0004", viaje);
    }
    void SetUp() override {
        AnulacionPrueba::SetUp();
        AgregaViaje(kVJ620, "1", kTR20, kOC206, "121", 0);
        Ejecuta(QStringLiteral("DELETE FROM V_MV_STOCK WHERE IdComprobante = '%1'").arg(kTR20));
        Ejecuta(Mercaderia(kTR20, "1", "3", "5") + Mercaderia(kTR21, "3", "1", "3", kVJ620));
        Ejecuta("UPDATE MV_VIAJES SET FECHA_FINALIZACION = '12/12/2026' WHERE IDCOMPROBANTE = '" + kVJ620 +
                "'");
    }
    // What deposit 1 holds of an article of order 206, group by group: "lot|serial|quantity|base".
    static QStringList EnDeposito1(const QString& articulo) {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT LTRIM(ISNULL(NroLote, '')), LTRIM(ISNULL(NroSerie, '')), SUM(Cantidad), "
                      "SUM(CantidadUD) FROM V_MV_STOCK WHERE IdDeposito = '   1' AND IdArticulo = '" +
                      articulo.rightJustified(25) + "' AND IdComprobante_Origen = '" + kOC206 +
                      "' GROUP BY NroLote, NroSerie ORDER BY 1, 2"))
            l << QStringLiteral("%1|%2|%3|%4")
                     .arg(f[0].ToText(), f[1].ToText(), QString::number(f[2].ToDouble()),
                          QString::number(f[3].ToDouble()));
        return l;
    }
};

TEST_F(LoQueTrajoLaTransferencia, NoSeAnulaSiYaSalioDeDondeLoDejo) {
    const QString kNo = QStringLiteral(
        "El comprobante no se puede anular: lo que trajo ya salió de donde lo dejó.\r\nAnulado, el "
        "depósito 1 quedaría con ");
    struct Caso {
        const char* nombre;
        QStringList despues;  // what happened to deposit 1 after transfer 21
        QString mensaje;      // "": annulled
    };
    const Caso casos[] = {
        {"otra transferencia se lo llevo", Mercaderia(kTR22, "1", "3", "3"),
         kNo +
             "-1 UN del artículo 102 - TELEVISOR LED 32 PULGADAS de la serie TV-0003 de la Orden de "
             "Compra " +
             kOC206 + "."},
        // A reception brought two more boxes of C1, at 1 can a box; another transfer took two boxes
        // of C1 with their 24 cans: the boxes are there, the cans are not.
        {"se llevaron las latas",
         QStringList{
             "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
             "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
             "Tc_Origen, IdComprobante_Origen) VALUES ('  RC', '000100000399R', 1, 1, '12/12/2026', "
             "'   1', '" +
             QString("121").rightJustified(25) + "', '" + QString("C1").rightJustified(25) +
             "', '  CJ', 2, 2, '  UN', '2001', '  OC', '" + kOC206 + "')"} +
             Mueve(kTR22, "1", "3", "121", "CJ", "2", "24", "C1", QString()),
         kNo + "0 CJ y -22 UN del artículo 121 - CERVEZA LATA 473 del lote C1 de la Orden de Compra " +
             kOC206 + "."},
        {"todo sigue donde lo dejo", {}, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.despues);
        const QStringList cerveza = EnDeposito1("121");
        const QStringList televisores = EnDeposito1("102");
        Documento();
        TecleaGrabada(kTR21);
        if (!c.mensaje.isEmpty()) {
            Anula(c.mensaje);
            // Nothing written: the transfer, its goods and its finished trip as they were.
            EXPECT_EQ(Filas(kTR21), 10);
            EXPECT_FALSE(Abierto(kVJ620));
            EXPECT_EQ(EnDeposito1("121"), cerveza);
            EXPECT_EQ(EnDeposito1("102"), televisores);
            EXPECT_TRUE(D().Estado.Visualizando);
            continue;
        }
        Anula("El comprobante fue anulado correctamente");
        EXPECT_EQ(Filas(kTR21), 0);
        EXPECT_TRUE(Abierto(kVJ620));
        EXPECT_EQ(EnDeposito1("121"), (QStringList{"C1||0|0", "C2||0|0"}));
        EXPECT_EQ(EnDeposito1("102"), (QStringList{"|TV-0003|0|0", "|TV-0004|0|0"}));
    }
}

// ---- the group's history since the transfer came

// The demo's transfer 1 brought 5 sodas of order 204 from deposit 1 into the annex (3). Transfers
// saved through the document as the operator saves them (the order listed, ticked, its line typed,
// GRABAR and its questions), annulled by their number typed, BORRAR and Sí; the stock of order 204
// read back per deposit after each step.
class HistoriaDelGrupo : public AnulacionPrueba {
  protected:
    // A new trip of order 204's sodas from `origen` into `destino`, all the origin holds; its
    // number.
    QString Transfiere(const QString& origen, const QString& destino, const QString& cantidad) {
        Documento();
        Lista(origen);
        D().C("IdDepositoDestino").Texto = destino;
        DatosDelViaje();
        const int fila = Fila(kOC204);
        EXPECT_GE(fila, 0);
        Marca(fila, true);
        EXPECT_TRUE(D().SSTab1_Click(1));
        Edita("110", cantidad);
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
        D().Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        EXPECT_EQ(Filas(tr), 2);
        return tr;
    }
    // Its number typed, BORRAR and Sí: true when it was annulled. Any other answer must be `mensaje`
    // when one is given.
    bool AnulaNumero(const QString& tr, const QString& mensaje = QString()) {
        Documento();
        TecleaGrabada(tr);
        Operador().EsperaMensaje(kPregunta, operador::vbYes, "ATENCION");
        if (mensaje.isEmpty())
            Operador().EsperaMensajeQueContiene(QString(), operador::vbOK, kAviso);
        else
            Operador().EsperaMensaje(mensaje, operador::vbOK, kAviso);
        D().Pendrix1_click("borrar");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        return Filas(tr) == 0;
    }
    // What deposits 1, 2 and 3 hold of an order's article: "1:12 2:0 3:0".
    static QString EnDepositos(const QString& articulo, const QString& orden) {
        QStringList l;
        for (const char* d : {"1", "2", "3"})
            l << QStringLiteral("%1:%2")
                     .arg(QLatin1String(d))
                     .arg(LeeFilas("SELECT ISNULL(SUM(Cantidad), 0) FROM V_MV_STOCK WHERE Anulado = 0 AND "
                                   "IdDeposito = '" +
                                   QString::fromLatin1(d).rightJustified(4) + "' AND IdArticulo = '" +
                                   articulo.rightJustified(25) + "' AND IdComprobante_Origen = '" + orden +
                                   "'")[0][0]
                              .ToDouble());
        return l.join(u' ');
    }
    static QString Gaseosas() { return EnDepositos("110", kOC204); }
    static inline const QString kNo = QStringLiteral(
        "El comprobante no se puede anular: lo que trajo ya salió de donde lo dejó.\r\nAnulado, el "
        "depósito 3 ");
    static QString Sodas(const QString& cuanto) {
        return cuanto +
               " UN del artículo 110 - GASEOSA COLA 2.25 L sin lote ni serie de la Orden de Compra " + kOC204;
    }
    static inline const QString kAnulado = QStringLiteral("El comprobante fue anulado correctamente");
};

// T2 took transfer 1's five sodas out of the annex on to deposit 2; T3 brought the other seven in.
// Transfer 1 cannot be annulled while T2 stands, though the annex holds 7: its goods left before
// T3's came. T3 annulled, it still cannot; T2 annulled, it can. No group ever goes below zero.
TEST_F(HistoriaDelGrupo, LoQueSalioNoLoTapaLoQueEntroDespues) {
    EXPECT_EQ(Gaseosas(), "1:7 2:0 3:5");
    const QString t2 = Transfiere("3", "2", "5");
    EXPECT_EQ(Gaseosas(), "1:7 2:5 3:0");
    const QString t3 = Transfiere("1", "3", "7");
    EXPECT_EQ(Gaseosas(), "1:0 2:5 3:7");

    EXPECT_FALSE(AnulaNumero(
        kTR1, kNo + "habría quedado con " + Sodas("-5") + " al grabarse el comprobante TR " + t2 + "."));
    EXPECT_EQ(Gaseosas(), "1:0 2:5 3:7");
    EXPECT_EQ(Viajes(kVJ601), 1);

    EXPECT_TRUE(AnulaNumero(t3, kAnulado));
    EXPECT_EQ(Gaseosas(), "1:7 2:5 3:0");
    EXPECT_FALSE(AnulaNumero(kTR1, kNo + "quedaría con " + Sodas("-5") + "."));
    EXPECT_EQ(Gaseosas(), "1:7 2:5 3:0");

    EXPECT_TRUE(AnulaNumero(t2, kAnulado));
    EXPECT_EQ(Gaseosas(), "1:7 2:0 3:5");
    EXPECT_TRUE(AnulaNumero(kTR1, kAnulado));
    EXPECT_EQ(Gaseosas(), "1:12 2:0 3:0");
    EXPECT_EQ(Viajes(kVJ601), 0);
}

// The same three transfers annulled in every order the operator may try them: each refused one is
// tried again after the others, until all are gone; no deposit is ever left below zero of order
// 204's sodas.
TEST_F(HistoriaDelGrupo, EnNingunOrdenQuedaUnDepositoBajoCero) {
    std::vector<int> orden{0, 1, 2};
    do {
        TearDown();
        SetUp();
        const QStringList trs{kTR1, Transfiere("3", "2", "5"), Transfiere("1", "3", "7")};
        QString camino;
        std::vector<int> quedan = orden;
        for (int vuelta = 0; vuelta < 3 && !quedan.empty(); ++vuelta) {
            std::vector<int> siguen;
            for (int i : quedan) {
                const bool anulada = AnulaNumero(trs[i]);
                camino += QStringLiteral(" T%1%2").arg(i + 1).arg(anulada ? "" : "(no)");
                SCOPED_TRACE(camino.toStdString());
                EXPECT_FALSE(Gaseosas().contains(u'-')) << Gaseosas().toStdString();
                if (!anulada) siguen.push_back(i);
            }
            quedan = siguen;
        }
        SCOPED_TRACE(camino.toStdString());
        EXPECT_TRUE(quedan.empty());
        EXPECT_EQ(Gaseosas(), "1:12 2:0 3:0");
    } while (std::next_permutation(orden.begin(), orden.end()));
}

// Another program's adjustment, one voucher of two rows, took transfer 1's five sodas out of the
// annex and put them back, or the other way round: at the end of every voucher the annex held them,
// and transfer 1 is annulled whichever row came first; no deposit is left below zero.
TEST_F(HistoriaDelGrupo, UnComprobanteSeJuzgaAlTerminarNoEntreSusFilas) {
    const auto ajuste = [](int secuencia, const QString& cantidad) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                   "IdComprobante_Origen) VALUES ('  AJ', '000100000501A', 1, %1, '12/12/2026', '   3', "
                   "'                      110', '  UN', %2, %2, '  UN', '2002', '  OC', '%3')")
            .arg(secuencia)
            .arg(cantidad, kOC204);
    };
    for (const bool saleAntes : {true, false}) {
        SCOPED_TRACE(saleAntes ? "-5 y +5" : "+5 y -5");
        TearDown();
        SetUp();
        Ejecuta(saleAntes ? QStringList{ajuste(1, "-5"), ajuste(2, "5")}
                          : QStringList{ajuste(1, "5"), ajuste(2, "-5")});
        EXPECT_EQ(Gaseosas(), "1:7 2:0 3:5");
        EXPECT_TRUE(AnulaNumero(kTR1, kAnulado));
        EXPECT_EQ(Gaseosas(), "1:12 2:0 3:0");
        EXPECT_EQ(Viajes(kVJ601), 0);
    }
}

// Another program wrote two adjustments side by side, their rows interleaved by Id: AJ 790 took
// transfer 1's five sodas out of the annex and put them back, AJ 791 brought 3 in between. In
// whichever order the two committed, the annex never stood below zero without transfer 1: each
// voucher counts whole, and transfer 1 is annulled. One that keeps goods out is still refused, at
// its own end.
TEST_F(HistoriaDelGrupo, DosComprobantesEntrelazadosCuentanEnteros) {
    const QString aj790 = QStringLiteral("000100000790X");
    const QString aj791 = QStringLiteral("000100000791X");
    const QString aj792 = QStringLiteral("000100000792X");
    const auto ajuste = [](const QString& numero, const QString& cantidad) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
                   "IdComprobante_Origen) VALUES ('  AJ', '%1', 1, 1, '12/12/2026', '   3', "
                   "'                      110', '  UN', %2, %2, '  UN', '2002', '  OC', '%3')")
            .arg(numero, cantidad, kOC204);
    };
    struct Caso {
        const char* nombre;
        QStringList filas;  // in the order written
        QString mensaje;    // "": annulled
        QString queda;      // order 204's sodas by deposit afterwards
    };
    const Caso casos[] = {
        {"790 saca y devuelve, 791 trae 3 en medio",
         {ajuste(aj790, "-5"), ajuste(aj791, "3"), ajuste(aj790, "5")},
         QString(),
         "1:12 2:0 3:3"},
        {"791 trae 3 entre las dos filas de 790, que devuelve de mas",
         {ajuste(aj790, "-5"), ajuste(aj791, "3"), ajuste(aj790, "6")},
         QString(),
         "1:12 2:0 3:4"},
        {"790 saca 5 y devuelve 1, 791 trae 3 en medio, 792 trae 5",
         {ajuste(aj790, "-5"), ajuste(aj791, "3"), ajuste(aj790, "1"), ajuste(aj792, "5")},
         kNo + "habría quedado con " + Sodas("-1") + " al grabarse el comprobante AJ " + aj790 + ".",
         "1:7 2:0 3:9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.filas);
        EXPECT_EQ(AnulaNumero(kTR1, c.mensaje.isEmpty() ? kAnulado : c.mensaje), c.mensaje.isEmpty());
        EXPECT_EQ(Gaseosas(), c.queda);
        EXPECT_EQ(Viajes(kVJ601), c.mensaje.isEmpty() ? 0 : 1);
    }
}

// Trip 602 (transfer 2 brought order 203's 10 oils into the annex) continued into deposit 1 with
// 6 of them, the other 4 to deposit 2: annulled newest first, the continuation and then the trip
// chosen in the list, each goes through, and order 203's oils are back where they were.
TEST_F(HistoriaDelGrupo, UnViajeContinuadoSeAnulaDelUltimoAlPrimero) {
    const auto aceites = [] { return EnDepositos("100", kOC203); };
    const QString antes = aceites();
    EXPECT_EQ(antes, "1:0 2:0 3:10");
    Documento();
    EligeViaje(kVJ602);
    ASSERT_TRUE(D().ModoViaje());
    D().C("IdDepositoDestino").Texto = "1";
    ASSERT_TRUE(D().SSTab1_Click(1));
    Edita("100", "6");
    const QString t = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC203 +
                                 ".\r\n¿Desea enviarlas a otro depósito?",
                             operador::vbYes, "ATENCIÓN");
    puerto.Diferencias = {{"2", "1"}};
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    D().Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(aceites(), "1:6 2:4 3:0");
    EXPECT_FALSE(Abierto(kVJ602));

    EXPECT_TRUE(AnulaNumero(t, kAnulado));
    EXPECT_EQ(aceites(), antes);
    EXPECT_TRUE(Abierto(kVJ602));
    Documento();
    EligeViaje(kVJ602);
    Anula(kAnulado);
    EXPECT_EQ(Filas(kTR2), 0);
    EXPECT_EQ(Viajes(kVJ602), 0);
    EXPECT_EQ(aceites(), "1:10 2:0 3:0");
}

// Transfer 30 brought 3 bottles of wine lot L2501 of order 206 (or 2 boxes of beer lot C1 with their
// 24 cans) from deposit 1 into the annex; before and after it, other vouchers' rows in the annex as
// each case says, in the order written. Annulled, the annex must not have stood below zero at any
// point since transfer 30 came, nor below what it held before; whatever came in later.
TEST_F(HistoriaDelGrupo, ElGrupoSeSigueDesdeQueVinoLaTransferencia) {
    const QString t30 = QStringLiteral("000100000030X");
    // A row of order 206's goods in a deposit; `base` "" records none (Null).
    const auto fila = [](const QString& tc, const QString& cpte, const QString& deposito,
                         const QString& articulo, const QString& unidad, const QString& cantidad,
                         const QString& base, const QString& lote) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
                   "Tc_Origen, IdComprobante_Origen, UNEGOCIO) VALUES ('%1', '%2', 1, 1, '12/12/2026', "
                   "'%3', '%4', '%5', '%6', %7, %8, %9, '2001', '  OC', '%10', '   1')")
            .arg(tc.rightJustified(4), cpte, deposito.rightJustified(4), articulo.rightJustified(25),
                 lote.rightJustified(25), unidad.rightJustified(4), cantidad,
                 base.isEmpty() ? QStringLiteral("NULL") : base,
                 base.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'  UN'"))
            .arg(kOC206);
    };
    const auto vino = [&](const QString& tc, const QString& cpte, const QString& deposito,
                          const QString& cantidad, const QString& base = QStringLiteral("=")) {
        return fila(tc, cpte, deposito, "101", "UN", cantidad, base == "=" ? cantidad : base, "L2501");
    };
    const auto cerveza = [&](const QString& tc, const QString& cpte, const QString& deposito,
                             const QString& cajas, const QString& latas) {
        return fila(tc, cpte, deposito, "121", "CJ", cajas, latas, "C1");
    };
    const QString t31 = QStringLiteral("000100000031X");
    const QString t32 = QStringLiteral("000100000032X");
    const QString rc = QStringLiteral("000100000397R");
    const QString aj = QStringLiteral("000100000398A");
    const QString kVino = QStringLiteral(
                              " del artículo 101 - VINO TINTO MALBEC 750 CC del lote L2501 de la Orden "
                              "de Compra ") +
                          kOC206;
    const QString kCerveza =
        QStringLiteral(" del artículo 121 - CERVEZA LATA 473 del lote C1 de la Orden de Compra ") + kOC206;
    struct Caso {
        const char* nombre;
        QStringList antes;    // before transfer 30
        QStringList trae;     // transfer 30's rows
        QStringList despues;  // after it
        QString mensaje;      // "": annulled
    };
    const QStringList trae{vino("TR", t30, "1", "-3"), vino("TR", t30, "3", "3")};
    const QStringList traeCerveza{cerveza("TR", t30, "1", "-2", "-24"), cerveza("TR", t30, "3", "2", "24")};
    const Caso casos[] = {
        {"salio y entro otro tanto",
         {},
         trae,
         {vino("TR", t31, "3", "-3"), vino("TR", t32, "3", "3")},
         kNo + "habría quedado con -3 UN" + kVino + " al grabarse el comprobante TR " + t31 + "."},
        {"salio de a poco y entro mas",
         {},
         trae,
         {vino("TR", t31, "3", "-1"), vino("TR", t32, "3", "-2"), vino("RC", rc, "3", "5")},
         kNo + "habría quedado con -3 UN" + kVino + " al grabarse el comprobante TR " + t32 + "."},
        {"entro otro tanto antes de salir",
         {},
         trae,
         {vino("RC", rc, "3", "3"), vino("TR", t31, "3", "-3")},
         QString()},
        {"tenia 3 antes y salieron 3",
         {vino("RC", rc, "3", "3")},
         trae,
         {vino("TR", t31, "3", "-3")},
         QString()},
        {"tenia 1 antes y salieron 3 y volvieron",
         {vino("RC", rc, "3", "1")},
         trae,
         {vino("TR", t31, "3", "-3"), vino("TR", t32, "3", "3")},
         kNo + "habría quedado con -2 UN" + kVino + " al grabarse el comprobante TR " + t31 + "."},
        {"ya estaba en -1 y no salio nada", {vino("RC", rc, "3", "-1")}, trae, {}, QString()},
        {"ya estaba en -1, salio 1 y volvio",
         {vino("RC", rc, "3", "-1")},
         trae,
         {vino("TR", t31, "3", "-1"), vino("TR", t32, "3", "1")},
         kNo + "habría quedado con -2 UN" + kVino + " al grabarse el comprobante TR " + t31 + "."},
        {"sin base: salio y entro otro tanto",
         {},
         {vino("TR", t30, "1", "-3", ""), vino("TR", t30, "3", "3", "")},
         {vino("TR", t31, "3", "-3", ""), vino("TR", t32, "3", "3", "0")},
         kNo + "habría quedado con -3 UN" + kVino + " al grabarse el comprobante TR " + t31 + "."},
        {"base 0 y Null: todo sigue ahi",
         {},
         {vino("TR", t30, "1", "-3", "0"), vino("TR", t30, "3", "3", "")},
         {vino("RC", rc, "3", "2", ""), vino("TR", t31, "3", "-2", "0")},
         QString()},
        {"las latas salieron y volvieron",
         {},
         traeCerveza,
         {cerveza("TR", t31, "3", "0", "-12"), cerveza("TR", t32, "3", "0", "12")},
         kNo + "habría quedado con 0 CJ y -12 UN" + kCerveza + " al grabarse el comprobante TR " + t31 + "."},
        {"las cajas siguen con sus latas",
         {},
         traeCerveza,
         {cerveza("RC", rc, "3", "1", "12"), cerveza("TR", t31, "3", "-1", "-12")},
         QString()},
        // Another program's voucher of two rows: the group is judged at its end, not between them.
        {"un comprobante saco y devolvio",
         {},
         trae,
         {vino("AJ", aj, "3", "-3"), vino("AJ", aj, "3", "3")},
         QString()},
        {"un comprobante devolvio y saco",
         {},
         trae,
         {vino("AJ", aj, "3", "3"), vino("AJ", aj, "3", "-3")},
         QString()},
        {"un comprobante saco 3 y devolvio 1",
         {},
         trae,
         {vino("AJ", aj, "3", "-3"), vino("AJ", aj, "3", "1"), vino("TR", t32, "3", "2")},
         kNo + "habría quedado con -2 UN" + kVino + " al grabarse el comprobante AJ " + aj + "."},
        {"las latas salieron y volvieron en un comprobante",
         {},
         traeCerveza,
         {cerveza("AJ", aj, "3", "0", "-12"), cerveza("AJ", aj, "3", "0", "12")},
         QString()},
        {"otra orden se fue y volvio",
         {},
         trae,
         {fila("TR", t31, "3", "101", "UN", "-3", "-3", "L2501").replace(kOC206, kOC201),
          fila("TR", t32, "3", "101", "UN", "3", "3", "L2501").replace(kOC206, kOC201)},
         QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(c.antes + c.trae + c.despues);
        const auto saldo = [](const QString& deposito) {
            return LeeFilas(
                "SELECT SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE Anulado = 0 AND "
                "IdDeposito = '" +
                deposito.rightJustified(4) + "' AND IdComprobante_Origen = '" + kOC206 +
                "' AND IdArticulo IN ('                      101', '                      121')")[0];
        };
        const auto antes3 = saldo("3");
        const double trajo = LeeFilas("SELECT SUM(Cantidad) FROM V_MV_STOCK WHERE IdComprobante = '" + t30 +
                                      "' AND IdDeposito = '   3'")[0][0]
                                 .ToDouble();
        EXPECT_EQ(AnulaNumero(t30, c.mensaje.isEmpty() ? kAnulado : c.mensaje), c.mensaje.isEmpty());
        const double queda = saldo("3")[0].ToDouble();
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(queda, antes3[0].ToDouble());
            EXPECT_EQ(saldo("3")[1].ToDouble(), antes3[1].ToDouble());
            continue;
        }
        // Annulled: the annex keeps what came and went since, never below zero unless it was so
        // before transfer 30.
        EXPECT_EQ(queda, antes3[0].ToDouble() - trajo);
        EXPECT_TRUE(queda >= 0 || QString::fromLatin1(c.nombre).startsWith("ya estaba")) << queda;
    }
}

// A trip whose choice the operator left halfway through its load (the error dialog answered
// Abort) stands in the combo but was not loaded: BORRAR has nothing to annul.
TEST_F(AnulacionPrueba, UnViajeQueLaEleccionNoCargoNoSeAnula) {
    const int item = Item(kVJ602);
    ASSERT_GT(item, 0);
    puerto.AlCorrerEventos = [] {
        throw plataforma::RuntimeError(7, QStringLiteral("Memoria insuficiente"),
                                       QStringLiteral("Frm_Mv_TransfDepxOC"));
    };
    Operador().EsperaMensajeQueContiene("Memoria insuficiente", operador::vbAbort);
    D().CmbLista_Click(item);
    ASSERT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(D().ModoViaje());
    Anula("No hay un comprobante grabado para anular.");
    EXPECT_EQ(Filas(kTR2), 2);
    EXPECT_EQ(Viajes(kVJ602), 1);
    EXPECT_EQ(Enlaces(kVJ602), 1);
}

}  // namespace
