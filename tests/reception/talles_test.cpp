// A line of an article with sizes travels with each size's quantity in its second list (sizes
// |M-AZUL-U|L-ROJO-H| with |2|1|): what arrives takes the sizes in order, what did not arrive the
// rest of them, and neither ever a serial. A size line without quantities keeps its sizes alone, and
// a second list that does not fit them is none. The window driven with real keys, the report read in
// its PDF file (the pending note's, then the reception's), the stock read back.
#include "GrabacionPrueba.h"
#include "PdfPrueba.h"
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

class LineaDeTalles : public prueba::GrabacionTecleadaPrueba {
  protected:
    // The report asked for (F11, or after the save) and read in its PDF file.
    static QString Pdf() { return prueba::TextoDePdf(gReportes->UltimoArchivo()); }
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
        TearDown();
        SetUp();
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
        AgregaRemito(kNota, {{"120", "UN", c.enviada, 100}});
        Ejecuta(
            QString("UPDATE V_MV_CPTEINSUMOS SET Nro_Lote = '%1', Nro_Serie = %2 WHERE IDCOMPROBANTE = '%3'")
                .arg(c.talles, *c.cantidades ? "'" + QString(c.cantidades) + "'" : QString("NULL"),
                     Remito(kNota)));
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

}  // namespace
