// What a reception takes in is what the deposit can hold: a serial it already holds, or one another
// line of the same save takes, is refused before anything is written; the units that did not arrive
// go to another deposit than the receiving one, with the lot the note sent them with and never a
// serial received; a note whose article the master lacks stays pending whole; rows without a
// storage position keep the stock's own empty value, so one balance reads as one. The window driven
// with real keys, the lot and differences dialogs typed in, the stock read back by lot and serial.
#include "GrabacionPrueba.h"

#include <cmath>
#include <map>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

constexpr int kNota = 130;

// A serial is one unit in one deposit. The units that did not arrive go to the differences
// deposit with the serials the note named and the reception did not take in; when the note names
// none, or not exactly as many as went missing, without a serial. Never one the receiving deposit
// took in. The lots follow their own rule (the note's, else the received ones that make up the
// difference), repeated beside each serial.
struct CasoFaltantes {
    const char* nombre;
    const char* articulo;  // 102 serials, 103 lots and serials, 120 sizes
    double enviada;
    const char* lotesRemito;  // what the note's line names; "" none
    const char* seriesRemito;
    const char* recibida;
    // Typed in the lot dialog; none: the line asks for no dialog.
    std::vector<std::tuple<long, long, QString>> celdas;
    QStringList filas;  // the reception's rows: "deposit|lot|serial|quantity"
    // The entries of the line's lists the dialog says it has no row for.
    const char* sobran = "";
};

class GrabacionExistencias : public prueba::GrabacionTecleadaPrueba {
  protected:
    // The received quantity typed, and the lot dialog it opens (when `celdas` names cells)
    // filled cell by cell and accepted.
    void Recibe(long fila, const QString& cantidad,
                const std::vector<std::tuple<long, long, QString>>& celdas, const QString& sobran = {}) {
        if (!sobran.isEmpty())
            Operador().EsperaMensaje("La línea tenía más números que unidades; no se cargaron: " + sobran,
                                     operador::vbOK, "Aviso al Operador");
        if (!celdas.empty())
            prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                                    [&](FrmCargaLotesySeries& v) {
                                                        for (const auto& [f, c, texto] : celdas)
                                                            prueba::TecleaLote(v, f, c, texto);
                                                        v.CmdAceptar->click();
                                                    });
        TecleaRecibida(fila, cantidad);
        EXPECT_FALSE(Operador().Pendientes()) << cantidad.toStdString();
    }
    // GRABAR, the differences (of `notas` notes) sent where the dialogs propose, no report: true
    // when it saved.
    bool GrabaConDiferencias(Frm_Mv_Ingresorio& f, int notas = 1) {
        EsperaConfirmacion();
        for (int i = 0; i < notas; ++i) EsperaDiferencias();
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
        f.Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        return !Operador().Pendientes() && !f.Estado.HuboError;
    }
    // One line of a note that names these lots and serials, received as the case says, its
    // differences sent to deposit 2: the rows the reception left, and the stock's serials.
    void GrabaFaltantes(const CasoFaltantes& c) {
        AgregaRemito(kNota, {{c.articulo, "UN", c.enviada, 100}});
        const auto nulo = [](const char* t) { return *t ? "'" + QString(t) + "'" : QString("NULL"); };
        Ejecuta("UPDATE V_MV_CPTEINSUMOS SET Nro_Lote = " + nulo(c.lotesRemito) +
                ", Nro_Serie = " + nulo(c.seriesRemito) + " WHERE IDCOMPROBANTE = '" + Remito(kNota) + "'");
        Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
        Recibe(FilaDe(kNota, c.articulo), c.recibida, c.celdas, c.sobran);
        const QString numero = Numero();
        ASSERT_TRUE(GrabaConDiferencias(f));
        EXPECT_EQ(Movimientos(numero, "IdDeposito, NroLote, NroSerie, Cantidad"), c.filas);
        CadaSerieUnaVezEnUnDeposito();
    }
    // What deposit 1 holds of an article by serial ("serial|quantity", groups at 0 left out).
    static QStringList Series(const QString& articulo) {
        QStringList l;
        for (const auto& f : LeeFilas("SELECT LTRIM(NroSerie), SUM(CANTIDAD) FROM STK_SERIES_Y_LOTES WHERE "
                                      "IdDeposito = '   1' AND NOT NroSerie IS NULL AND IDARTICULO = '" +
                                      articulo.rightJustified(25) + "' GROUP BY NroSerie ORDER BY 1"))
            if (f[1].ToDouble() != 0) l << f[0].ToText() + "|" + QString::number(f[1].ToDouble());
        return l;
    }
};

TEST_F(GrabacionExistencias, UnaSerieQueElDepositoYaTieneOQueOtraLineaTomaSeRechaza) {
    struct Caso {
        const char* nombre;
        QString primera;
        QString segunda;
        QString mensaje;
    };
    const Caso casos[] = {
        {"ya la tiene", "SN-AAA1", "SN-BBB1",
         "El depósito ya tiene la serie SN-AAA1 del artículo 102 - LINEA 1 del remito " + Remito(kNota) +
             ": no se la puede recibir otra vez."},
        {"otra linea", "SN-CCC1", "SN-CCC1",
         "La serie SN-CCC1 del artículo 102 - LINEA 2 del remito " + Remito(kNota) +
             " ya la toma otra línea de esta recepción."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        // Deposit 1 already holds SN-AAA1.
        Ejecuta(QStringLiteral(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, "
            "NroSerie, IdUnidad, Cantidad) VALUES (' AJP', '000100000001X', 1, 1, '01/12/2026', '   1', "
            "'                      102', '                  SN-AAA1', '  UN', 1)"));
        AgregaRemito(kNota, {{"102", "UN", 1, 100}, {"102", "UN", 1, 100}});
        Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
        Recibe(FilaDe(kNota, "102", 0), "1", {{1, 1, c.primera}});
        Recibe(FilaDe(kNota, "102", 1), "1", {{1, 1, c.segunda}});
        const QString numero = Numero();
        Operador().EsperaMensaje(c.mensaje, operador::vbOK, "Aviso al operador");
        f.Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_TRUE(f.Estado.HuboError);
        EXPECT_TRUE(Movimientos(numero).isEmpty());
        EXPECT_EQ(Series("102").filter(QRegularExpression("^SN-")), QStringList{"SN-AAA1|1"});
    }
}

// Note 101 sent 12 wines of lot L2411; 10 arrived, as 6 of LA and 4 of LB: the 2 missing go to the
// differences deposit as L2411, the lot they were sent with.
TEST_F(GrabacionExistencias, LoQueNoLlegoVaALasDiferenciasConElLoteDelRemito) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101}, true);
    Recibe(FilaDe(101, "101"), "10", {{1, 1, "LA"}, {7, 1, "LB"}, {8, 1, "LB"}, {9, 1, "LB"}, {10, 1, "LB"}});
    const QString numero = Numero();
    EsperaConfirmacion();
    EsperaDiferencias();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes());
    ASSERT_FALSE(f.Estado.HuboError);
    QStringList vino;
    for (const QString& m : Movimientos(numero, "IdComplemento, IdArticulo, NroLote, Cantidad"))
        if (m.section('|', 1, 1) == "101") vino << m;
    EXPECT_EQ(vino.filter(QRegularExpression("^2\\|")), QStringList{"2|101|L2411|2"});
    EXPECT_EQ(vino.filter(QRegularExpression("^1\\|")).size(), 10);
}

TEST_F(GrabacionExistencias, LasUnidadesQueNoLleganNoLlevanUnaSerieRecibida) {
    const CasoFaltantes casos[] = {
        {"el remito no nombra series", "102", 2, "", "", "1", {{1, 1, "TV-9001"}}, {"1||TV-9001|1", "2|||1"}},
        {"el remito nombra sus series",
         "102",
         2,
         "",
         "|TV-9001|TV-9002|",
         "1",
         {{1, 1, "TV-9001"}},
         {"1||TV-9001|1", "2||TV-9002|1"}},
        // Two named and not received for one missing: which went missing is not known.
        {"la serie recibida no es del remito",
         "102",
         2,
         "",
         "|TV-1|TV-2|",
         "1",
         {{1, 1, "TV-9001"}},
         {"1||TV-9001|1", "2|||1"}},
        // The note named no lot: what did not arrive goes without one, whatever the received
        // units came under.
        {"lotes y series sin series del remito",
         "103",
         3,
         "",
         "",
         "2",
         {{1, 1, "H1"}, {1, 2, "X1"}, {2, 2, "X2"}},
         {"1|H1|X1|1", "1|H1|X2|1", "2|||1"}},
        // A lot joined to the note's first serial, the other entries naming none (a plain entry of
        // the lot list is a lot, the second): TV-91 arrives as sent, TV-99 and TV-93 are typed over
        // the other rows. The unit that did not arrive is one of three that named no lot or
        // another: it goes without one, never under the received TV-91's L1.
        {"lote_unido_a_una_serie_y_entradas_sin_el",
         "102",
         4,
         "|L1\u00FFTV-91|TV-92|-||",
         "",
         "3",
         {{2, 1, "TV-99"}, {3, 1, "TV-93"}},
         {"1|L1|TV-91|1", "1||TV-99|1", "1||TV-93|1", "2|||1"}},
        // The same list as the note's serials: TV-92, the one serial named and not received, is
        // the missing unit's, without a lot (its entry names none).
        {"serie_unida_a_su_lote_y_series_sin_el",
         "102",
         4,
         "",
         "|L1\u00FFTV-91|TV-92|-||",
         "3",
         {{2, 1, "TV-99"}, {3, 1, "TV-93"}},
         {"1|L1|TV-91|1", "1||TV-99|1", "1||TV-93|1", "2||TV-92|1"}},
        // The note's one lot beside its first serial: as the lot dialog shows it (the lot column's
        // row 1 copied down), the lot of every unit, the two that did not arrive too.
        {"lote y series del remito",
         "103",
         4,
         "|H9|",
         "|X1|X2|X3|X4|",
         "2",
         {{1, 1, "H9"}, {1, 2, "X1"}, {2, 2, "X2"}},
         {"1|H9|X1|1", "1|H9|X2|1", "2|H9|X3|1", "2|H9|X4|1"}},
    };
    for (const CasoFaltantes& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        GrabaFaltantes(c);
    }
}

// What did not arrive takes the note's entries the received rows did not take, entry by entry: a
// note line's n-th lot beside its n-th serial, sizes by what was received of each; never a serial
// a deposit holds (the unit goes without it). A size line received beyond the note posts its sizes
// and the rest without one: the window has no way to give them, so nothing refuses the line.
TEST_F(GrabacionExistencias, LoQueNoLlegoTomaLoQueLasFilasRecibidasNoTomaron) {
    const CasoFaltantes casos[] = {
        {"lotes_y_series_del_remito_de_a_pares",
         "103",
         3,
         "|H1|H2|H1|",
         "|X1|X2|X3|",
         "1",
         {{1, 1, "H1"}, {1, 2, "X1"}},
         {"1|H1|X1|1", "2|H2|X2|1", "2|H1|X3|1"}},
        {"talles_del_remito", "120", 3, "|M|L|L|", "", "1", {}, {"1|M||1", "2|L||2"}},
        {"talles_de_mas",
         "120",
         3,
         "|M|L|L|",
         "",
         "5",
         {},
         {"1|M||1", "1|L||1", "1|L||1", "1|||2", "2|||-2"}},
        // TV-0003 is deposit 1's since the demo's RC 306: it never goes to deposit 2.
        {"serie_del_remito_que_un_deposito_tiene",
         "102",
         2,
         "",
         "|TV-0003|TV-5000|",
         "1",
         {{1, 1, "TV-5000"}},
         {"1||TV-5000|1", "2|||1"}},
    };
    for (const CasoFaltantes& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        GrabaFaltantes(c);
    }
}

// The serials that did not arrive are worked out for the whole reception: TV-1 and TV-2 were sent
// on two lines (of one note, or of two), TV-2 arrived on the first, nothing on the second. The
// second line's missing unit is TV-1, never TV-2, which deposit 1 took in.
TEST_F(GrabacionExistencias, LasSeriesQueNoLleganSeCuentanEnTodaLaRecepcion) {
    for (const bool dosRemitos : {false, true}) {
        SCOPED_TRACE(dosRemitos ? "dos remitos" : "un remito");
        TearDown();
        SetUp();
        const int otra = dosRemitos ? kNota + 1 : kNota;
        if (dosRemitos) {
            AgregaRemito(kNota, {{"102", "UN", 1, 100}});
            AgregaRemito(otra, {{"102", "UN", 1, 100}});
        } else {
            AgregaRemito(kNota, {{"102", "UN", 1, 100}, {"102", "UN", 1, 100}});
        }
        Ejecuta("UPDATE V_MV_CPTEINSUMOS SET Nro_Serie = CASE WHEN IDCOMPROBANTE = '" + Remito(kNota) +
                "' AND SECUENCIA = 1 THEN '|TV-1|' ELSE '|TV-2|' END WHERE IDCOMPROBANTE IN ('" +
                Remito(kNota) + "', '" + Remito(otra) + "')");
        Frm_Mv_Ingresorio& f = PreparaVentana(
            dosRemitos ? std::initializer_list<int>{kNota, kNota + 1} : std::initializer_list<int>{kNota},
            true);
        Recibe(FilaDe(kNota, "102", 0), "1", {{1, 1, "TV-2"}});
        TecleaRecibida(FilaDe(otra, "102", dosRemitos ? 0 : 1), "0");
        const QString numero = Numero();
        ASSERT_TRUE(GrabaConDiferencias(f));
        EXPECT_EQ(Movimientos(numero, "IdComprobante_Origen, IdDeposito, NroSerie, Cantidad"),
                  (QStringList{Remito(kNota) + "|1|TV-2|1", Remito(otra) + "|2|TV-1|1"}));
        CadaSerieUnaVezEnUnDeposito();
    }
}

// Two notes of televisions, one received each: the first sent TV-1 and TV-2 and one arrived as
// TV-5; the second sent TV-3 and TV-3 again once its control character is taken out, and TV-3
// arrived. The second's missing unit is its repeat, which goes without a serial: it takes none of
// the first note's, and the first's missing unit, which of its two is not known, goes without one
// too.
TEST_F(GrabacionExistencias, UnaSerieRepetidaNoTomaLaSerieDeOtroRemito) {
    AgregaRemito(kNota, {{"102", "UN", 2, 100}});
    AgregaRemito(kNota + 1, {{"102", "UN", 2, 100}});
    Ejecuta("UPDATE V_MV_CPTEINSUMOS SET Nro_Serie = CASE WHEN IDCOMPROBANTE = '" + Remito(kNota) +
            "' THEN '|TV-1|TV-2|' ELSE '|TV-3|TV-' + CHAR(1) + '3|' END WHERE IDCOMPROBANTE IN ('" +
            Remito(kNota) + "', '" + Remito(kNota + 1) + "')");
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota, kNota + 1}, true);
    Recibe(FilaDe(kNota, "102", 0), "1", {{1, 1, "TV-5"}});
    Recibe(FilaDe(kNota + 1, "102", 0), "1", {{1, 1, "TV-3"}});
    const QString numero = Numero();
    // Each note's differences in dialogs of their own.
    EsperaConfirmacion();
    EsperaDiferencias();
    EsperaDiferencias();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "IdComprobante_Origen, IdDeposito, NroSerie, Cantidad"),
              (QStringList{Remito(kNota) + "|1|TV-5|1", Remito(kNota) + "|2||1",
                           Remito(kNota + 1) + "|1|TV-3|1", Remito(kNota + 1) + "|2||1"}));
    CadaSerieUnaVezEnUnDeposito();
}

// A serial two notes name is one serial: it goes with one unit, and the other note's unit goes
// without it; every other serial stays with its own note's missing unit. Two notes of televisions,
// each received as the case says (0: nothing; else the dialog accepted as it shows the note's
// serials, the first retyped).
TEST_F(GrabacionExistencias, UnaSerieQueDosRemitosNombranEsUnaSola) {
    struct Recepcion {
        const char* series;    // the note's list
        const char* recibida;  // typed
        const char* sobran = "";
    };
    const struct {
        const char* nombre;
        Recepcion primera, segunda;
        QStringList filas;  // "note|deposit|serial|quantity", by complement
        int diferencias;    // the notes whose differences are asked
    } casos[] = {
        {"nada_de_ninguno",
         {"|RS-1|RS-2|", "0"},
         {"|RS-2|RS-3|", "0"},
         {"1|2|RS-1|1", "1|2|RS-2|1", "2|2|RS-3|1", "2|2||1"},
         2},
        {"la_repetida_llego_en_el_otro",
         {"|RS-1|RS-2|", "0"},
         {"|RS-1|RS-3|", "2"},
         {"1|2|RS-2|1", "1|2||1", "2|1|RS-1|1", "2|1|RS-3|1"},
         1},
        {"la_repetida_falta_en_el_primero",
         {"|RS-1|RS-2|", "1"},
         {"|RS-2|RS-3|", "0"},
         {"1|1|RS-1|1", "1|2|RS-2|1", "2|2|RS-3|1", "2|2||1"},
         2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        AgregaRemito(kNota, {{"102", "UN", 2, 100}});
        AgregaRemito(kNota + 1, {{"102", "UN", 2, 100}});
        for (const auto& [nota, r] : {std::pair{kNota, c.primera}, std::pair{kNota + 1, c.segunda}})
            Ejecuta("UPDATE V_MV_CPTEINSUMOS SET Nro_Serie = '" + QString(r.series) +
                    "' WHERE IDCOMPROBANTE = '" + Remito(nota) + "'");
        Frm_Mv_Ingresorio& f = PreparaVentana({kNota, kNota + 1}, true);
        for (const auto& [nota, r] : {std::pair{kNota, c.primera}, std::pair{kNota + 1, c.segunda}}) {
            const QString primera = QString(r.series).section('|', 1, 1);
            Recibe(FilaDe(nota, "102"), r.recibida,
                   QString(r.recibida) == "0" ? std::vector<std::tuple<long, long, QString>>{}
                                              : std::vector<std::tuple<long, long, QString>>{{1, 1, primera}},
                   r.sobran);
        }
        const QString numero = Numero();
        EsperaConfirmacion();
        for (int i = 0; i < c.diferencias; ++i) EsperaDiferencias();
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
        f.Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(f.Estado.HuboError);
        QStringList filas;
        for (const QString& fila :
             Movimientos(numero, "IdComprobante_Origen, IdDeposito, NroSerie, Cantidad"))
            filas << QString(fila).replace(Remito(kNota) + "|", "1|").replace(Remito(kNota + 1) + "|", "2|");
        EXPECT_EQ(filas, c.filas);
        CadaSerieUnaVezEnUnDeposito();
    }
}

// A lot joined to a serial two notes of televisions name (in the lot list, or in the serial list)
// is one unit: both notes received 0, the lot goes with its serial to the first note's missing
// unit, and the second's goes without either.
TEST_F(GrabacionExistencias, UnLoteUnidoAUnaSerieQueDosRemitosNombranVaConElla) {
    for (const char* columna : {"Nro_Lote", "Nro_Serie"}) {
        SCOPED_TRACE(columna);
        TearDown();
        SetUp();
        AgregaRemito(kNota, {{"102", "UN", 1, 100}});
        AgregaRemito(kNota + 1, {{"102", "UN", 1, 100}});
        Ejecuta("UPDATE V_MV_CPTEINSUMOS SET " + QString(columna) +
                " = '|L2' + CHAR(255) + 'S2|' WHERE "
                "IDCOMPROBANTE IN ('" +
                Remito(kNota) + "', '" + Remito(kNota + 1) + "')");
        Frm_Mv_Ingresorio& f = PreparaVentana({kNota, kNota + 1}, true);
        TecleaRecibida(FilaDe(kNota, "102"), "0");
        TecleaRecibida(FilaDe(kNota + 1, "102"), "0");
        prueba::GuardaCaptura(f, QStringLiteral("recepcion_lote_unido_a_una_serie_de_dos_remitos"));
        const QString numero = Numero();
        ASSERT_TRUE(GrabaConDiferencias(f, 2));
        EXPECT_EQ(Movimientos(numero, "IdComprobante_Origen, IdDeposito, NroLote, NroSerie, Cantidad"),
                  (QStringList{Remito(kNota) + "|2|L2|S2|1", Remito(kNota + 1) + "|2|||1"}));
        CadaSerieUnaVezEnUnDeposito();
    }
}

// A serial any deposit holds is not taken in again, by whichever deposit: RM 102's televisions
// received into deposit 3 as TV-0003 (deposit 1's since the demo's RC 306) and TV-7777 are refused,
// naming the article, the serial and the deposit that holds it; nothing is written.
TEST_F(GrabacionExistencias, UnaSerieQueOtroDepositoTieneNoSeRecibe) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    controles::TextBox& deposito = Campo("IdDepositoOrigen");
    deposito.setFocus();
    deposito.selectAll();
    QTest::keyClicks(&deposito, "3");
    QTest::keyClick(&deposito, Qt::Key_Return);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    f.cmdCargar_Click();
    Marca({102});
    f.SSTab1->setCurrentIndex(1);
    ASSERT_TRUE(f.Detalle().HayRemitos());
    Recibe(FilaDe(102, "102"), "2", {{1, 1, "TV-0003"}, {2, 1, "TV-7777"}});
    const QString numero = Numero();
    Operador().EsperaMensaje(
        "El depósito 1 ya tiene la serie TV-0003 del artículo 102 - TELEVISOR LED 32 "
        "PULGADAS del remito " +
            Remito(102) + ": no se la puede recibir en el depósito 3.",
        operador::vbOK, "Aviso al operador");
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_TRUE(Movimientos(numero).isEmpty());
    prueba::GuardaCaptura(f, "recepcion_serie_de_otro_deposito");
    CadaSerieUnaVezEnUnDeposito();
}

// Note 103 sends 3 of article 108, which the master no longer holds: its row shows the code alone
// and could post nothing. Whatever the operator types there, the save is refused naming the note
// and the article, before any question: nothing is written, no note is marked received, and 103
// stays pending with all it sent.
TEST_F(GrabacionExistencias, UnRemitoConUnArticuloQueElMaestroNoTieneNoSeRecibe) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101, 103}, true);
    long baja = -1;
    for (long r = 1; r < f.MSFlexGrid1->Rows() && baja < 0; ++r)
        if (f.MSFlexGrid1->TextMatrix(r, col::Codigo) == "108") baja = r;
    ASSERT_GT(baja, 0);
    TecleaRecibida(baja, "3");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    const QString numero = Numero();
    const QString ultimo = UltimoNumero();
    const QString stock = Valor("SELECT SUM(CANTIDAD) FROM STK_SERIES_Y_LOTES");
    Operador().EsperaMensaje(
        "El remito RM 0001-00000103-R trae el artículo 108 - ARTICULO DADO DE BAJA, "
        "que no está en el maestro de artículos: no se lo puede recepcionar.\r\n"
        "Quite el remito de esta recepción.",
        operador::vbOK, "Aviso al operador");
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_TRUE(Movimientos(numero).isEmpty());
    EXPECT_EQ(UltimoNumero(), ultimo);
    EXPECT_EQ(Valor("SELECT SUM(CANTIDAD) FROM STK_SERIES_Y_LOTES"), stock);
    for (int nota : {101, 103}) EXPECT_EQ(Marcas(nota).filter("RECEPCIONADO").size(), 0) << nota;
    prueba::GuardaCaptura(f, "recepcion_articulo_fuera_del_maestro");
}

// 5 sent, 4 received, and the operator types the receiving deposit, 1, for the missing one: in the
// differences dialog, then in the per-article grid. Each refuses it with its message, as it refuses
// a deposit that does not exist, and goes on only with another. Deposit 1 holds the 4 that arrived,
// the differences deposit the fifth.
TEST_F(GrabacionExistencias, LasDiferenciasNoVanAlDepositoQueRecibe) {
    AgregaRemito(kNota, {{"100", "UN", 5, 100}});
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    TecleaRecibida(FilaDe(kNota, "100"), "4");
    const QString numero = Numero();
    const auto saldo = [](const char* deposito) {
        return Valor(QStringLiteral("SELECT SUM(CANTIDAD) FROM STK_SERIES_Y_LOTES WHERE IDARTICULO = "
                                    "'                      100' AND IdDeposito = '%1'")
                         .arg(QString(deposito).rightJustified(4)))
            .toDouble();
    };
    const double antes1 = saldo("1");
    const double antes2 = saldo("2");
    const QString rechazo = QStringLiteral(
        "El depósito ingresado es el que recibe la mercadería: las diferencias deben ir a otro depósito.");
    // Types into a box and presses Enter, as the operator does.
    const auto escribe = [](QWidget& caja, const QString& texto) {
        caja.setFocus();
        QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
        prueba::Teclea(texto);
        prueba::Pulsa(Qt::Key_Return);
    };
    EsperaConfirmacion();
    prueba::EnVentana<frmDifStock>(Operador(), "frmDifStock", [&](frmDifStock& v) {
        Operador().EsperaMensaje(rechazo, operador::vbOK, "Aviso al operador...");
        escribe(v.TxtFields(0), "1");
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtFields(0));
        Operador().EsperaMensaje(rechazo, operador::vbOK, "Aviso al operador...");
        v.cmdAceptar->click();
        EXPECT_TRUE(v.isVisible());
        escribe(v.TxtFields(0), "2");
        prueba::EnVentana<frmDifStockGrilla>(Operador(), "frmDifStockGrilla", [&](frmDifStockGrilla& g) {
            EXPECT_EQ(g.MSFlexGrid1->TextMatrix(1, 4), "2");
            Operador().EsperaMensaje(rechazo, operador::vbOK, "Aviso al operador...");
            prueba::TecleaCelda(*g.MSFlexGrid1, *g.txtEdit1, 1, 4, "1");
            prueba::GuardaCaptura(g, "recepcion_diferencias_al_deposito_que_recibe");
            // Refused: the editor keeps it for the operator to mend.
            EXPECT_TRUE(g.txtEdit1->isVisible());
            g.txtEdit1->selectAll();
            prueba::Teclea("2");
            prueba::Pulsa(Qt::Key_Return);
            EXPECT_EQ(g.MSFlexGrid1->TextMatrix(1, 4), "2");
            Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                     operador::vbNo, "ATENCIÓN");
            g.CmdAceptar->click();
        });
        v.cmdAceptar->click();
    });
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero),
              (QStringList{"1|" + Remito(kNota) + "|100|4|1", "2|" + Remito(kNota) + "|100|1|2"}));
    EXPECT_EQ(saldo("1") - antes1, 4);
    EXPECT_EQ(saldo("2") - antes2, 1);
}

// The reception of note 101 writes its rows without a position, as the stock keeps none: the oil of
// deposit 1 is one balance, also beside a row some other program wrote with a blank position.
TEST_F(GrabacionExistencias, SinPosicionEsUnSoloSaldo) {
    Ejecuta(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdPosicion, "
        "IdArticulo, IdUnidad, Cantidad) VALUES (' AJP', '000100000002X', 1, 1, '01/12/2026', '   1', '', "
        "'                      100', '  UN', 2)"));
    Frm_Mv_Ingresorio& f = PreparaVentana({101}, true);
    Recibe(FilaDe(101, "101"), "12", {{1, 1, "L2411"}});
    const QString numero = Numero();
    EsperaConfirmacion();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    f.Pendrix1_click("GRABAR");
    EXPECT_FALSE(Operador().Pendientes());
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" + numero +
                     "' AND NOT IdPosicion IS NULL"),
              0);
    const auto saldos = LeeFilas(
        "SELECT SUM(CANTIDAD) FROM STK_SERIES_Y_LOTES WHERE IdDeposito = '   1' AND IDARTICULO = "
        "'                      100' AND NroLote IS NULL AND NroSerie IS NULL GROUP BY IdPosicion");
    EXPECT_EQ(saldos.size(), 1u);
}

}  // namespace
