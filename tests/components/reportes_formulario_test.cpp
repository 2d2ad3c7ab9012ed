// The forms' report run: the heading formulas from the configuration, the question, the options
// dialog and the destination, and the reception report over the notes the form passes.
#include "ComponentesPrueba.h"
#include "NotasRecepcionPrueba.h"
#include "PdfPrueba.h"
#include "components/ReportesFormulario.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/OpcionesReporte.h"
#include "outside/maker/Reportes.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/RuntimeError.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Dovrant2::Reportes;

// The question the run asks first; Responde queues it with its answer and the title "ATENCIÓN".
const QString kPregunta = "¿Desea visualizar un reporte con la información Almacenada?";

// The reception registers its own layout at start; in its place, one that shows what it was given:
// the named formulas and the notes its selection names.
Dovrant2::DefinicionReporte ReporteQueMuestraLoRecibido() {
    Dovrant2::DefinicionReporte d;
    // The two field names SeleccionRecepcion writes into its formula, each paired with a column
    // name.
    d.Campos = {{"v_mv_cpte.tc", "TC"}, {"v_mv_cpte.idcomprobante", "IDCOMPROBANTE"}};
    // Builds a plain document: one line per header formula, then one per note found.
    d.Compone = [](const Dovrant2::PedidoReporte& p) {
        Dovrant2::DocumentoReporte documento;
        documento.Titulo = "Informe de Recepción";
        // Compaginador writes its lines into documento, which the lambda returns.
        Dovrant2::Compaginador c(documento, {});
        // The formulas are written in this order, so a PDF test can find each value the form
        // passed.
        for (const char* f : {"NombreEmpresa", "Direccion", "Localidad", "Telefono", "Parametros"})
            c.Renglon(p.Formula(f));
        // A copy of the request's connection, so the query runs on the session's database.
        ado::Connection cnn = p.Conexion;
        // The selection arrives as a WHERE text with its parameters; ORDER BY 1 lists the notes by
        // number whatever order the form passed them in.
        ado::Recordset rs = cnn.ExecuteParams(
            "SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE " + p.Seleccion.Where + " ORDER BY 1",
            p.Seleccion.Parametros);
        // Each row adds "Nota" and its number, the text the PDF test looks for.
        for (; !rs.EOF(); rs.MoveNext()) c.Renglon("Nota " + rs.Fields()[0L].Value().ToText());
        return documento;
    };
    return d;
}

class ReportesFormularioPrueba : public prueba::ComponentesPrueba {
  protected:
    void SetUp() override {
        ComponentesPrueba::SetUp();
        // PDFs go to a "pdf" folder under the test folder, the one ArchivosPdf lists.
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
        // Registered before every test so that the reception report resolves to this layout.
        Reportes::RegistraReporte("RP_RECEPCIONDETALLADO", ReporteQueMuestraLoRecibido());
    }

    // Each pair becomes one INSERT into TA_CONFIGURACION; apostrophes are doubled so a value
    // containing one is stored literally.
    static void Configura(std::initializer_list<std::pair<const char*, const char*>> claves) {
        for (const auto& [clave, valor] : claves)
            Ejecuta(QString("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('%1', '%2')")
                        .arg(clave, QString(valor).replace("'", "''")));
    }

    // The full set of keys the header formulas read.
    static void Empresa() {
        Configura({{"NOMBRE", "D'Angelo Hnos. S.A."},
                   {"CALLE", "Av. Mitre"},
                   {"NUMERO", "120"},
                   {"PISO", "3"},
                   {"LOCALIDAD", "Rosario"},
                   {"Telefono", "341-5550101"}});
    }

    // Sample notes written through the session connection.
    static void Notas() { prueba::AgregaNotasDeEjemplo(*gDB->gCnn); }

    // The question answered; then the options dialog, where the operator marks a destination and
    // accepts, or cancels when none is given.
    void Responde(int respuesta, const char* opcion = nullptr) {
        Operador().EsperaMensaje(kPregunta, respuesta, "ATENCIÓN");
        // Only Yes leads on to the options dialog; any other answer queues nothing more.
        if (respuesta != operador::vbYes) return;
        Operador().EsperaDialogo("FrmOpcionesReporte", [opcion](QDialog& d) {
            auto& f = dynamic_cast<Dovrant2::FrmOpcionesReporte&>(d);
            // Shown so that the simulated clicks reach its widgets.
            d.show();
            if (opcion) {
                // The destination is found by object name and clicked near its left edge, at mid
                // height.
                auto* marca = f.findChild<QRadioButton*>(opcion);
                QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(6, marca->height() / 2));
            }
            // With a destination marked the dialog is accepted; without one it is cancelled.
            QTest::mouseClick(opcion ? f.cmdAceptar : f.cmdCancelar, Qt::LeftButton);
            return d.result();
        });
    }

    // Lists only the .pdf files, so an empty list means no report was written.
    QStringList ArchivosPdf() const { return QDir(Carpeta() + "/pdf").entryList({"*.pdf"}, QDir::Files); }
};

TEST_F(ReportesFormularioPrueba, FormulasDelEncabezadoDesdeLaConfiguracion) {
    struct {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> claves;
        FormulasEncabezado esperadas;
    } casos[] = {
        {"Completa",
         {{"NOMBRE", "D'Angelo Hnos. S.A."},
          {"CALLE", "Av. Mitre"},
          {"NUMERO", "120"},
          {"PISO", "3"},
          {"LOCALIDAD", "Rosario"},
          {"Telefono", "341-5550101"}},
         {"NombreEmpresa = 'D'Angelo Hnos. S.A.'", "Direccion = 'Av. Mitre 120 3'", "Localidad = 'Rosario'",
          "Telefono = '341-5550101'"}},
        // A missing key reads one blank: the value ends in it, the separating blanks stay.
        {"SinPiso",
         {{"NOMBRE", "Velmora"}, {"CALLE", "Sarmiento"}, {"NUMERO", "55"}, {"LOCALIDAD", "Funes"}},
         {"NombreEmpresa = 'Velmora'", "Direccion = 'Sarmiento 55  '", "Localidad = 'Funes'",
          "Telefono = ' '"}},
        {"SinNumeroNiPiso",
         {{"CALLE", "Sarmiento"}},
         {"NombreEmpresa = ' '", "Direccion = 'Sarmiento    '", "Localidad = ' '", "Telefono = ' '"}},
        // Values as stored, not trimmed.
        {"ConBlancos",
         {{"NOMBRE", " Velmora "}, {"CALLE", "Sarmiento"}, {"NUMERO", "55"}, {"PISO", "PB"}},
         {"NombreEmpresa = ' Velmora '", "Direccion = 'Sarmiento 55 PB'", "Localidad = ' '",
          "Telefono = ' '"}},
    };
    // Each case starts from an empty configuration table.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecuta("DELETE FROM TA_CONFIGURACION");
        for (const auto& [clave, valor] : c.claves) Configura({{clave, valor}});
        // For SinNumeroNiPiso, Direccion is "Sarmiento", a separator, NUMERO's blank, a separator
        // and PISO's blank: four blanks after the street.
        const FormulasEncabezado f = ArmaFormulasEncabezado();
        EXPECT_EQ(f.NombreEmpresa, c.esperadas.NombreEmpresa);
        EXPECT_EQ(f.Direccion, c.esperadas.Direccion);
        EXPECT_EQ(f.Localidad, c.esperadas.Localidad);
        EXPECT_EQ(f.Telefono, c.esperadas.Telefono);
    }
}

TEST_F(ReportesFormularioPrueba, SinConexionLasFormulasQuedanVacias) {
    // Closing the connection and clearing the flag leaves the formulas nothing to read.
    gDB->gCnn->Close();
    gDB->gOpenFlag = false;
    const FormulasEncabezado f = ArmaFormulasEncabezado();
    // Without a connection a missing value is empty rather than the single blank seen above, so
    // Direccion holds only its two separators.
    EXPECT_EQ(f.NombreEmpresa, "NombreEmpresa = ''");
    EXPECT_EQ(f.Direccion, "Direccion = '  '");
    EXPECT_EQ(f.Telefono, "Telefono = ''");
}

TEST_F(ReportesFormularioPrueba, SeleccionDeLasNotasEnSuOrden) {
    // No notes give an empty selection.
    EXPECT_EQ(SeleccionRecepcion({}), "");
    // Each note is one parenthesised pair of conditions, led by a blank.
    EXPECT_EQ(SeleccionRecepcion({{"RM", "000100000002R"}}),
              " ({v_mv_cpte.TC} = 'RM' AND {v_mv_cpte.idcomprobante} = '000100000002R')");
    // Notes are joined by " or " plus a blank, in the order given, not sorted.
    EXPECT_EQ(
        SeleccionRecepcion({{"RM", "000100000002R"}, {"RM", "000100000001R"}, {"RMC", "000300000001X"}}),
        " ({v_mv_cpte.TC} = 'RM' AND {v_mv_cpte.idcomprobante} = '000100000002R') or  "
        "({v_mv_cpte.TC} = 'RM' AND {v_mv_cpte.idcomprobante} = '000100000001R') or  "
        "({v_mv_cpte.TC} = 'RMC' AND {v_mv_cpte.idcomprobante} = '000300000001X')");
    // A value with an apostrophe stays inside its text.
    EXPECT_EQ(SeleccionRecepcion({{"R'M", "0001' or '1'='1"}}),
              " ({v_mv_cpte.TC} = 'R''M' AND {v_mv_cpte.idcomprobante} = '0001'' or ''1''=''1')");
}

TEST_F(ReportesFormularioPrueba, ContestarNoNoTocaLaBibliotecaDeReportes) {
    Responde(operador::vbNo);
    // Answering No ends the run before the report library is touched.
    MostrarReporteRecepcion(true, {{"  RM", "000100000001R"}});
    // The question is asked with Yes/No buttons and the question icon.
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbYesNo | operador::vbQuestion);
    // gReportes was never created.
    EXPECT_FALSE(gReportes.Existe());
    EXPECT_TRUE(ArchivosPdf().isEmpty());
}

TEST_F(ReportesFormularioPrueba, SinNotasAvisaDespuesDeLaPreguntaYLasOpciones) {
    Responde(operador::vbYes, "optArchivo");
    Operador().EsperaMensaje("Debe seleccionar los comprobantes a imprimir!", operador::vbOK,
                             "Aviso al Operador!");
    // Values set beforehand to see that the run resets them.
    int16_t otra = 7;
    gReportes->OpcionNumerica(otra);
    gReportes->Modo(3);
    // An empty list of notes is caught only after the question and the options dialog.
    MostrarReporteRecepcion(true, {});
    // The notice carries OK and the information icon.
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbOKOnly | operador::vbInformation);
    // The library was set up all the same.
    EXPECT_EQ(gReportes->OpcionNumerica(), 50);
    EXPECT_EQ(gReportes->Modo(), 0);
    // The destination is the one marked in the dialog.
    EXPECT_EQ(gReportes->Destino(), Reportes::kArchivoPdf);
    EXPECT_TRUE(ArchivosPdf().isEmpty());
}

TEST_F(ReportesFormularioPrueba, ReporteDeLasNotasElegidasAUnPdf) {
    Empresa();
    Notas();
    Responde(operador::vbYes, "optArchivo");
    // The message shows the file's path with the platform's separators after a CR LF.
    const QString ruta = Carpeta() + "/pdf/RP_RECEPCIONDETALLADO_20261210_150409.pdf";
    Operador().EsperaMensaje("El reporte se guardó en el archivo:\r\n" + QDir::toNativeSeparators(ruta),
                             operador::vbOK);
    // Two notes, each with blanks before its type.
    MostrarReporteRecepcion(true, {{"  RM", "000100000001R"}, {"  RM", "000100000002R"}});

    const QString texto = prueba::TextoDePdf(ruta);
    // The header values stored by Empresa and one line per note must all reach the PDF text.
    for (const char* s : {"D'Angelo Hnos. S.A.", "Av. Mitre 120 3", "Rosario", "341-5550101", "Detallado",
                          "Nota 000100000001R", "Nota 000100000002R"})
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
}

TEST_F(ReportesFormularioPrueba, OpcionesCerradasVanALaVistaPrevia) {
    Empresa();
    Notas();
    // No destination is marked, so the options dialog is cancelled.
    Responde(operador::vbYes);
    bool vista = false;
    // The preview is rejected at once; vista records whether it was a print preview dialog.
    Operador().EsperaDialogo("VistaPreviaReporte", [&](QDialog& d) {
        vista = dynamic_cast<QPrintPreviewDialog*>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    MostrarReporteRecepcion(true, {{"  RM", "000100000002R"}});
    EXPECT_TRUE(vista);
    // Cancelling the options leaves the destination on screen.
    EXPECT_EQ(gReportes->Destino(), Reportes::kPantalla);
}

TEST_F(ReportesFormularioPrueba, ElConsolidadoNoTieneReporteYElErrorLlegaAlLlamador) {
    Notas();
    Responde(operador::vbYes, "optArchivo");
    try {
        // false asks for the consolidated report, which has no name, so the library cannot find
        // it.
        MostrarReporteRecepcion(false, {{"  RM", "000100000001R"}});
        ADD_FAILURE() << "ran";
    } catch (const plataforma::RuntimeError& e) {
        // The description quotes the empty name.
        EXPECT_EQ(e.Err().Description, "No existe el reporte \"\".");
    }
    // The numeric option was set before the failure and stays set.
    EXPECT_EQ(gReportes->OpcionNumerica(), 50);
    EXPECT_TRUE(ArchivosPdf().isEmpty());
}

TEST_F(ReportesFormularioPrueba, OtroReporteCorreSinOpcionNumerica) {
    // The transfer form's reports run the same way, with their own name and no numeric option.
    Notas();
    Dovrant2::DefinicionReporte d;
    d.Campos = {{"v_mv_stock.tc", "TC"}};
    QStringList formulas;
    // Records every formula the run hands to the layout, in order.
    d.Compone = [&](const Dovrant2::PedidoReporte& p) {
        for (const char* f : {"NombreEmpresa", "Direccion", "Localidad", "Telefono", "Parametros"})
            formulas << p.Formula(f);
        return Dovrant2::DocumentoReporte{};
    };
    // Registered under its own name, beside the reception layout.
    Reportes::RegistraReporte("PRUEBA-TR", d);
    Empresa();
    Responde(operador::vbYes, "optPantalla");
    // The on-screen destination opens the preview, closed here at once.
    Operador().EsperaDialogo("VistaPreviaReporte", [](QDialog&) { return int(QDialog::Rejected); });
    // A value the run must leave alone, since the request below gives no numeric option.
    int16_t antes = 9;
    gReportes->OpcionNumerica(antes);
    // The request gives the name, the parameters formula and std::nullopt for the numeric option;
    // the selection comes from the lambda, and the call returns true here.
    EXPECT_TRUE(
        CorreReporte({"PRUEBA-TR", "Parametros = 'TR - Detallado por Ordenes de Compra'", std::nullopt},
                     [] { return std::optional<QString>("{v_mv_stock.tc} = 'TR'"); }));
    EXPECT_EQ(gReportes->OpcionNumerica(), 9);
    // The four header values come from the configuration, the last formula from the request.
    EXPECT_EQ(formulas, QStringList({"D'Angelo Hnos. S.A.", "Av. Mitre 120 3", "Rosario", "341-5550101",
                                     "TR - Detallado por Ordenes de Compra"}));
}

}  // namespace
