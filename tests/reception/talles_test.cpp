// A line of an article with sizes travels with each size's quantity in its second list (sizes
// |M-AZUL-U|L-ROJO-H| with |2|1|): what arrives takes the sizes in order, what did not arrive the
// rest of them, and neither ever a serial. A size line without quantities keeps its sizes alone, and
// a second list that does not fit them is none. The window driven with real keys, the report read in
// its PDF file (the pending note's, then the reception's), the stock read back.
#include "GrabacionPrueba.h"
#include "PdfPrueba.h"
#include "TecleoLotes.h"
#include "outside/maker/Reportes.h"
#include "outside/platform/Ajustes.h"

#include <QApplication>

namespace {

using prueba::Remito;

constexpr int kNota = 131;

struct CasoTalles {
    const char* nombre;
    double enviada;
    const char* talles;      // the note line's Nro_Lote
    const char* cantidades;  // its Nro_Serie; "" none
    const char* recibida;
    QString pendiente;        // what the pending note's report says of the line's sizes
    QStringList filas;        // the reception's rows: "deposit|lot|serial|quantity"
    QStringList recibido;     // what the reception's report says of what arrived
    QStringList diferencias;  // and under "Diferencias" (none: no such part)
};

// An article that takes sizes and serials.
constexpr const char* kCampera =
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, USALOTE, USASERIE, PERECEDERO, UsaTalle, "
    "INSUMOSPORPORCENTAJE, PESABLE) VALUES ('                      130', 'CAMPERA NUMERADA', '  UN', 0, 1, "
    "0, 1, "
    "0, 0)";

class LineaDeTalles : public prueba::GrabacionTecleadaPrueba {
  protected:
    // The report asked for (F11, or after the save) and read in its PDF file.
    static QString Pdf() { return prueba::TextoDePdf(gReportes->UltimoArchivo()); }
    // A fresh database whose note sends the article with these sizes and quantities ("": none),
    // its reports written as PDF files.
    void NotaDeTalles(const QString& articulo, double enviada, const QString& talles,
                      const QString& cantidades) {
        TearDown();
        SetUp();
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
        AgregaRemito(kNota, {{articulo, "UN", enviada, 100}});
        Ejecuta(
            QString("UPDATE V_MV_CPTEINSUMOS SET Nro_Lote = '%1', Nro_Serie = %2 WHERE IDCOMPROBANTE = '%3'")
                .arg(talles, cantidades.isEmpty() ? QString("NULL") : "'" + cantidades + "'", Remito(kNota)));
    }
};

TEST_F(LineaDeTalles, CadaTalleTomaSuCantidadYNuncaUnaSerie) {
    const CasoTalles casos[] = {
        {"uno_de_tres",
         3,
         "|M-AZUL-U|L-ROJO-H|",
         "|2|1|",
         "1",
         "Talle/Color/Sexo: M/AZUL/U (2.00), L/ROJO/H (1.00)",
         {"1|M-AZUL-U||1", "2|M-AZUL-U||1", "2|L-ROJO-H||1"},
         {"120 LINEA 1 UN 3.00 1.00 2.00", "Talle/Color/Sexo: M/AZUL/U (1.00)"},
         {"120 LINEA 1 UN 2.00", "Talle/Color/Sexo: M/AZUL/U (1.00), L/ROJO/H (1.00)"}},
        {"los_tres",
         3,
         "|M-AZUL-U|L-ROJO-H|",
         "|2|1|",
         "3",
         "Talle/Color/Sexo: M/AZUL/U (2.00), L/ROJO/H (1.00)",
         {"1|M-AZUL-U||2", "1|L-ROJO-H||1"},
         {"120 LINEA 1 UN 3.00 3.00 0.00", "Talle/Color/Sexo: M/AZUL/U (2.00), L/ROJO/H (1.00)"},
         {}},
        // As the demo's RM 107 sends its shirts.
        {"sin_cantidades",
         6,
         "|M-AZUL-U|",
         "",
         "4",
         "Talle/Color/Sexo: M/AZUL/U (6.00)",
         {"1|M-AZUL-U||4", "2|M-AZUL-U||2"},
         {"120 LINEA 1 UN 6.00 4.00 2.00", "Talle/Color/Sexo: M/AZUL/U (4.00)"},
         {"Talle/Color/Sexo: M/AZUL/U (2.00)"}},
        {"segunda_lista_que_no_cuadra",
         2,
         "|M-AZUL-U|L-ROJO-H|",
         "|7|",
         "1",
         "Talle/Color/Sexo: M/AZUL/U (1.00), L/ROJO/H (1.00)",
         {"1|M-AZUL-U||1", "2|L-ROJO-H||1"},
         {"120 LINEA 1 UN 2.00 1.00 1.00", "Talle/Color/Sexo: M/AZUL/U (1.00)"},
         {"Talle/Color/Sexo: L/ROJO/H (1.00)"}},
    };
    for (const CasoTalles& c : casos) {
        SCOPED_TRACE(c.nombre);
        NotaDeTalles("120", c.enviada, c.talles, c.cantidades);
        Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);

        // The pending note's report, from the window's F11.
        prueba::EligeReporteEnPdf(Operador());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco != nullptr ? foco : &f, Qt::Key_F11);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        const QString pendiente = Pdf();
        EXPECT_TRUE(pendiente.contains(c.pendiente)) << pendiente.toStdString();
        EXPECT_FALSE(pendiente.contains("Series")) << pendiente.toStdString();

        TecleaRecibida(FilaDe(kNota, "120"), c.recibida);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        const QString numero = Numero();
        EsperaConfirmacion();
        if (c.enviada != QString(c.recibida).toDouble()) EsperaDiferencias();
        prueba::EligeReporteEnPdf(Operador());
        f.Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(f.Estado.HuboError);
        EXPECT_EQ(Movimientos(numero, "IdDeposito, NroLote, NroSerie, Cantidad"), c.filas);
        const QString informe = Pdf().simplified();
        EXPECT_FALSE(informe.contains("Series")) << informe.toStdString();
        const qsizetype corte = informe.indexOf("Diferencias");
        EXPECT_EQ(corte >= 0, !c.diferencias.isEmpty()) << informe.toStdString();
        const QString recibido = corte >= 0 ? informe.left(corte) : informe;
        for (const QString& t : c.recibido)
            EXPECT_TRUE(recibido.contains(t)) << t.toStdString() << "\n" << informe.toStdString();
        for (const QString& t : c.diferencias)
            EXPECT_TRUE(informe.mid(corte).contains(t)) << t.toStdString() << "\n" << informe.toStdString();
        CadaSerieUnaVezEnUnDeposito();
    }
}

// An article that takes sizes and serials: the note sends |M-NEGRO-U|L-NEGRO-U| with |1|1| (and
// the like); each unit keeps its size, in the order the note's sizes and quantities give them, and
// the serial typed for it in the serial dialog's row of the same order, received or not; the
// units that did not arrive take the sizes the received ones did not, without a serial.
struct CasoTallesYSeries {
    const char* nombre;
    double enviada;
    const char* talles;
    const char* cantidades;
    const char* recibida;         // nullptr: left as sent
    std::vector<QString> series;  // typed in the serial dialog, row by row
    bool cancela = false;         // the serial dialog cancelled
    QStringList filas;            // "deposit|lot|serial|quantity"
    QStringList recibido;         // the reception's report, before "Diferencias"
    QStringList diferencias;      // and after it (none: no such part)
};

TEST_F(LineaDeTalles, CadaUnidadGuardaSuTalleYSuSerie) {
    const CasoTallesYSeries casos[] = {
        {"recibe_dos",
         2,
         "|M-NEGRO-U|L-NEGRO-U|",
         "|1|1|",
         "2",
         {"CN-1", "CN-2"},
         false,
         {"1|M-NEGRO-U|CN-1|1", "1|L-NEGRO-U|CN-2|1"},
         {"130 LINEA 1 UN 2.00 2.00 0.00", "Talle/Color/Sexo: M/NEGRO/U (1.00), L/NEGRO/U (1.00)",
          "Series: CN-1 (talle M/NEGRO/U), CN-2 (talle L/NEGRO/U)"},
         {}},
        // What arrived takes the sizes in order: the M, with the serial typed; the L is missing.
        {"recibe_uno",
         2,
         "|M-NEGRO-U|L-NEGRO-U|",
         "|1|1|",
         "1",
         {"CN-1"},
         false,
         {"1|M-NEGRO-U|CN-1|1", "2|L-NEGRO-U||1"},
         {"130 LINEA 1 UN 2.00 1.00 1.00", "Talle/Color/Sexo: M/NEGRO/U (1.00)",
          "Series: CN-1 (talle M/NEGRO/U)"},
         {"Talle/Color/Sexo: L/NEGRO/U (1.00)"}},
        {"recibe_cero",
         2,
         "|M-NEGRO-U|L-NEGRO-U|",
         "|1|1|",
         "0",
         {},
         false,
         {"2|M-NEGRO-U||1", "2|L-NEGRO-U||1"},
         {"130 LINEA 1 UN 2.00 0.00 2.00"},
         {"Talle/Color/Sexo: M/NEGRO/U (1.00), L/NEGRO/U (1.00)"}},
        {"serie_cancelada",
         2,
         "|M-NEGRO-U|L-NEGRO-U|",
         "|1|1|",
         "2",
         {},
         true,
         {"1|M-NEGRO-U||1", "1|L-NEGRO-U||1"},
         {"130 LINEA 1 UN 2.00 2.00 0.00", "Talle/Color/Sexo: M/NEGRO/U (1.00), L/NEGRO/U (1.00)"},
         {}},
        {"como_se_envio",
         2,
         "|M-NEGRO-U|L-NEGRO-U|",
         "|1|1|",
         nullptr,
         {},
         false,
         {"1|M-NEGRO-U||1", "1|L-NEGRO-U||1"},
         {"130 LINEA 1 UN 2.00 2.00 0.00", "Talle/Color/Sexo: M/NEGRO/U (1.00), L/NEGRO/U (1.00)"},
         {}},
        // One size of several units: each unit its own serial.
        {"un_talle_de_tres",
         3,
         "|M-NEGRO-U|",
         "|3|",
         "2",
         {"CN-1", "CN-2"},
         false,
         {"1|M-NEGRO-U|CN-1|1", "1|M-NEGRO-U|CN-2|1", "2|M-NEGRO-U||1"},
         {"130 LINEA 1 UN 3.00 2.00 1.00", "Talle/Color/Sexo: M/NEGRO/U (2.00)",
          "Series: CN-1 (talle M/NEGRO/U), CN-2 (talle M/NEGRO/U)"},
         {"Talle/Color/Sexo: M/NEGRO/U (1.00)"}},
        // Serials that read as numbers are serials all the same, never the sizes' quantities.
        {"series_que_son_numeros",
         2,
         "|M-NEGRO-U|L-NEGRO-U|",
         "|1|1|",
         "2",
         {"7", "9"},
         false,
         {"1|M-NEGRO-U|7|1", "1|L-NEGRO-U|9|1"},
         {"130 LINEA 1 UN 2.00 2.00 0.00", "Talle/Color/Sexo: M/NEGRO/U (1.00), L/NEGRO/U (1.00)",
          "Series: 7 (talle M/NEGRO/U), 9 (talle L/NEGRO/U)"},
         {}},
        // More than sent asks a serial for every unit: the unit beyond the sizes goes without a size
        // but with its serial, and the one in excess leaves the differences deposit (which of the
        // three it is the note, naming no serials, does not tell).
        {"recibe_de_mas",
         2,
         "|M-NEGRO-U|L-NEGRO-U|",
         "|1|1|",
         "3",
         {"CN-1", "CN-2", "CN-3"},
         false,
         {"1|M-NEGRO-U|CN-1|1", "1|L-NEGRO-U|CN-2|1", "1||CN-3|1", "2|||-1"},
         {"130 LINEA 1 UN 2.00 3.00 -1.00", "Talle/Color/Sexo: M/NEGRO/U (1.00), L/NEGRO/U (1.00)"},
         {"130 LINEA 1 UN -1.00"}},
    };
    for (const CasoTallesYSeries& c : casos) {
        SCOPED_TRACE(c.nombre);
        NotaDeTalles("130", c.enviada, c.talles, c.cantidades);
        Ejecuta(kCampera);
        Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
        const long r = FilaDe(kNota, "130");
        ASSERT_GT(r, 0);
        if (c.recibida) {
            if (!c.series.empty() || c.cancela)
                prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                                        [&c](FrmCargaLotesySeries& v) {
                                                            long fila = 0;
                                                            for (const QString& s : c.series)
                                                                prueba::TecleaLote(v, ++fila, 1, s);
                                                            if (c.cancela)
                                                                v.CmdCancelar->click();
                                                            else
                                                                v.CmdAceptar->click();
                                                        });
            TecleaRecibida(r, c.recibida);
            ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        }
        const QString numero = Numero();
        EsperaConfirmacion();
        if (!c.diferencias.isEmpty()) EsperaDiferencias();
        prueba::EligeReporteEnPdf(Operador());
        f.Pendrix1_click("GRABAR");
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_FALSE(f.Estado.HuboError);
        EXPECT_EQ(Movimientos(numero, "IdDeposito, NroLote, NroSerie, Cantidad"), c.filas);
        const QString informe = Pdf().simplified();
        const qsizetype corte = informe.indexOf("Diferencias");
        EXPECT_EQ(corte >= 0, !c.diferencias.isEmpty()) << informe.toStdString();
        const QString recibido = corte >= 0 ? informe.left(corte) : informe;
        for (const QString& t : c.recibido)
            EXPECT_TRUE(recibido.contains(t)) << t.toStdString() << "\n" << informe.toStdString();
        EXPECT_EQ(recibido.contains("Series"), !c.series.empty() && !c.cancela) << informe.toStdString();
        for (const QString& t : c.diferencias)
            EXPECT_TRUE(informe.mid(corte).contains(t)) << t.toStdString() << "\n" << informe.toStdString();
        if (corte >= 0) {
            EXPECT_FALSE(informe.mid(corte).contains("Series")) << informe.toStdString();
        }
        CadaSerieUnaVezEnUnDeposito();
    }
}

// A serial of a size line is one unit in one deposit as any other: the checks before saving refuse
// one a deposit holds and one another line of the save takes, and the check inside the transaction
// one another workstation put in a deposit meanwhile; nothing is written.
class SeriesDeTalles : public LineaDeTalles {
  protected:
    void SetUp() override {
        LineaDeTalles::SetUp();
        Ejecuta(kCampera);
    }
    // Two lines of the size article, each |M-NEGRO-U|L-NEGRO-U| with |1|1|.
    static void AgregaNota() {
        AgregaRemito(kNota, {{"130", "UN", 2, 100}, {"130", "UN", 2, 100}});
        Ejecuta(
            QString(
                "UPDATE V_MV_CPTEINSUMOS SET Nro_Lote = '|M-NEGRO-U|L-NEGRO-U|', Nro_Serie = '|1|1|' WHERE "
                "IDCOMPROBANTE = '%1'")
                .arg(Remito(kNota)));
    }
    // Another program's row that puts the serial into deposit 3.
    static QString Tenencia(const QString& serie) {
        return "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
               "IdArticulo, "
               "NroLote, NroSerie, IdUnidad, Cantidad) VALUES (' AJP', '000100000001X', 1, 1, '01/12/2026', "
               "'   3', "
               "'                      130', '                M-NEGRO-U', '" +
               serie.rightJustified(25) + "', '  UN', 1)";
    }
    // What the deposits hold of the article's serials ("deposit|serial|quantity").
    static QStringList Series() {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT LTRIM(IdDeposito), LTRIM(NroSerie), SUM(CANTIDAD) FROM "
                      "STK_SERIES_Y_LOTES WHERE NOT NroSerie IS NULL AND IDARTICULO = "
                      "'                      130' GROUP BY IdDeposito, NroSerie ORDER BY 1, 2"))
            l << f[0].ToText() + "|" + f[1].ToText() + "|" + QString::number(f[2].ToDouble());
        return l;
    }
};

TEST_F(SeriesDeTalles, AntesDeGrabarSeRechazaUnaSerieTenidaOTomadaDosVeces) {
    struct Caso {
        const char* nombre;
        QString primera;  // the first line's first serial; the second line's is CN-5
        QString mensaje;
    };
    const Caso casos[] = {
        {"tenida", "CN-9",
         "El depósito 3 ya tiene la serie CN-9 del artículo 130 - LINEA 1 del remito " + Remito(kNota) +
             ": no se la puede recibir en el depósito 1."},
        {"otra_linea", "CN-5",
         "La serie CN-5 del artículo 130 - LINEA 2 del remito " + Remito(kNota) +
             " ya la toma otra línea de esta recepción."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Ejecuta(Tenencia("CN-9"));
        AgregaNota();
        Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
        const auto recibe = [&](int vez, const QString& primera, const QString& segunda) {
            prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                                    [&](FrmCargaLotesySeries& v) {
                                                        prueba::TecleaLote(v, 1, 1, primera);
                                                        prueba::TecleaLote(v, 2, 1, segunda);
                                                        v.CmdAceptar->click();
                                                    });
            TecleaRecibida(FilaDe(kNota, "130", vez), "2");
            ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        };
        recibe(0, c.primera, "CN-2");
        recibe(1, "CN-5", "CN-6");
        const QString numero = Numero();
        Operador().EsperaMensaje(c.mensaje, operador::vbOK, "Aviso al operador");
        f.Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_TRUE(f.Estado.HuboError);
        EXPECT_TRUE(Movimientos(numero).isEmpty());
        EXPECT_EQ(Series(), QStringList{"3|CN-9|1"});
    }
}

TEST_F(SeriesDeTalles, DentroDeLaTransaccionSeRechazaLaQueOtraEstacionTomo) {
    AgregaNota();
    recepcion::DocumentoRecepcion& f = Prepara({kNota});
    for (int vez = 0; vez < 2; ++vez) {
        const long r = FilaDe(kNota, "130", vez);
        ASSERT_GT(r, 0);
        f.MSFlexGrid1.SetTextMatrix(r, recepcion::col::NroSerie, vez == 0 ? "|CN-1|CN-2|" : "|CN-3|CN-4|");
    }
    const QString numero = Numero();
    puerto.AlAbrirCartel = [](const QString& titulo) {
        if (titulo == QLatin1String("Grabando Datos")) Ejecuta(Tenencia("CN-4"));
    };
    EsperaConfirmacion();
    Operador().EsperaMensaje(
        "La serie CN-4 del artículo 130 - CAMPERA NUMERADA la movió otra estación de trabajo mientras se "
        "grababa: "
        "no puede quedar también en el depósito 1.\r\nNo se grabó la recepción.",
        operador::vbOK, "Aviso al operador");
    f.ActualizarDatos();
    puerto.AlAbrirCartel = {};
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_TRUE(Movimientos(numero).isEmpty());
    EXPECT_EQ(Series(), QStringList{"3|CN-4|1"});
}

}  // namespace
