// The report runner: a registered layout given the rows its selection formula names, laid out and
// sent to a PDF file, the printer and the preview; its refusals.
#include "outside/maker/Reportes.h"
#include "PdfPrueba.h"
#include "ReportesPrueba.h"
#include "outside/ado/Recordset.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

using Dovrant2::Reportes;

// A layout of the tests' own: the selected notes, one row each, under a heading from the named
// formulas; the report library lays out and sends whatever layout a form registers.
Dovrant2::DefinicionReporte ListadoDeNotas() {
    // Registers a layout of its own and runs it through the report runner. The layout receives the
    // selection formula already turned into a WHERE with bound values, queries the notes with
    // them, and lays out one row per note under a per-page heading built from the named formulas.
    // The tests check the composed pages, the PDF file with its name, folder and permissions, the
    // printer and preview dialogs, and the errors raised before anything is produced. The fixture
    // supplies the connection, the notes, the named formulas and the scripted operator.
    return {{{"v_mv_cpte.tc", "C.TC"}, {"v_mv_cpte.idcomprobante", "C.IDCOMPROBANTE"}},
            [](const Dovrant2::PedidoReporte& p) {
                QString sql = "SELECT C.TC, C.IDCOMPROBANTE, C.FECHA FROM V_MV_CPTE C";
                // With an empty selection there is no WHERE at all, so every note is listed.
                if (!p.Seleccion.Where.isEmpty()) sql += " WHERE " + p.Seleccion.Where;
                ado::Connection c = p.Conexion;
                // Values travel only as bound parameters. ORDER BY puts note 1 before note 2,
                // whatever order the formula names them in.
                ado::Recordset rs =
                    c.ExecuteParams(sql + " ORDER BY C.IDCOMPROBANTE", p.Seleccion.Parametros);
                Dovrant2::DocumentoReporte d;
                d.Titulo = "Listado de Notas";
                // The callback runs at the top of each page, so every page repeats the page number
                // and the two named formulas.
                Dovrant2::Compaginador pag(d, [&p](Dovrant2::Compaginador& c, int pagina) {
                    c.Renglon(QString("Página %1").arg(pagina));
                    c.Renglon(p.Formula("NombreEmpresa"), 13, true);
                    c.Renglon(p.Formula("Parametros"));
                });
                int notas = 0;
                // The recordset and the count advance together. The type is trimmed because it is
                // stored right-aligned with leading blanks.
                for (; !rs.EOF(); rs.MoveNext(), ++notas)
                    pag.Renglon({{20}, {40}, {30}},
                                {rs.Fields()["TC"].Value().ToText().trimmed(),
                                 rs.Fields()["IDCOMPROBANTE"].Value().ToText(),
                                 rs.Fields()["FECHA"].Value().ToDate().toString("dd/MM/yyyy")});
                // The closing line is Sin notas when the query found nothing, otherwise the count.
                pag.Renglon(notas == 0 ? QString("Sin notas") : QString("Notas: %1").arg(notas));
                return d;
            }};
}

class CorredorDeReportes : public prueba::ReportesPrueba {
  protected:
    void SetUp() override {
        ReportesPrueba::SetUp();
        // The name is matched in any letter case, so Compone with rp_notas finds this layout.
        Reportes::RegistraReporte("RP_NOTAS", ListadoDeNotas());
    }

    // The notes as the reception's list names them: the type as stored, right-aligned.
    static QString DosNotas() {
        // Note 2 is named before note 1, yet the page lists them by number.
        return " ({v_mv_cpte.TC} = '  RM' AND {v_mv_cpte.idcomprobante} = '000100000002R') or  "
               "({v_mv_cpte.TC} = '  RM' AND {v_mv_cpte.idcomprobante} = '000100000001R')";
    }

    QStringList ArchivosPdf() const {
        // Sorted by name so the expected list has a fixed order.
        return QDir(Carpeta() + "/pdf").entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }
};

TEST_F(CorredorDeReportes, ElDisenioRecibeLasNotasElegidasYLasFormulas) {
    const Dovrant2::DocumentoReporte d = reportes.Compone("rp_notas", DosNotas(), Formulas());
    // One page, its texts in layout order: the heading lines, three texts per note, then the
    // count.
    ASSERT_EQ(d.Paginas.size(), 1u);
    // The company name whole, with its apostrophe; the notes the formula names, and no other.
    EXPECT_EQ(d.TextosDePagina(0),
              QStringList({"Página 1", "D'Angelo Hnos. S.A.", "Detallado", "RM", "000100000001R",
                           "01/12/2026", "RM", "000100000002R", "02/12/2026", "Notas: 2"}));
}

TEST_F(CorredorDeReportes, UnValorQueIntentaSalirDeSuTextoNoSeleccionaNada) {
    // Had the value reached the SQL text, it would have selected every note.
    for (const QString& valor : {QString("RM'' OR ''1''=''1"), QString("RM'') OR (1=1) --")}) {
        // After the doubled apostrophes are read back, each value is a single text that matches no
        // note type, so the report finds nothing.
        const QString seleccion = "{v_mv_cpte.TC} = '" + valor + "'";
        const QStringList t = reportes.Compone("RP_NOTAS", seleccion, Formulas()).TextosDePagina(0);
        EXPECT_TRUE(t.contains("Sin notas")) << t.join(" | ").toStdString();
    }
    // The tables are still there.
    EXPECT_FALSE(cnn.Columnas("V_MV_CPTE").empty());
}

TEST_F(CorredorDeReportes, SinSeleccionSonTodasLasNotas) {
    const QStringList t = reportes.Compone("RP_NOTAS", "", Formulas()).TextosDePagina(0);
    // With no formula the query has no WHERE and lists all three notes.
    EXPECT_TRUE(t.contains("Notas: 3"));
}

TEST_F(CorredorDeReportes, ArchivoPdfConElTextoDelReporte) {
    reportes.Destino(Reportes::kArchivoPdf);
    // The name is the report name followed by the fixture's fixed date and time, to the second.
    const QString ruta = Carpeta() + "/pdf/RP_NOTAS_20261210_150409.pdf";
    Operador().EsperaMensaje("El reporte se guardó en el archivo:\r\n" + QDir::toNativeSeparators(ruta),
                             operador::vbOK, "Listado de Notas");
    Ejecuta("RP_NOTAS", DosNotas());
    EXPECT_EQ(reportes.UltimoArchivo(), ruta);
    ASSERT_TRUE(QFileInfo(ruta).isFile());

    const QString texto = prueba::TextoDePdf(ruta);
    for (const char* s : {"Página 1", "D'Angelo Hnos. S.A.", "Detallado", "RM 000100000001R 01/12/2026",
                          "RM 000100000002R 02/12/2026", "Notas: 2"})
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
    // Only the two named notes appear; the third note does not.
    EXPECT_FALSE(texto.contains("000100000003R"));

    // The same moment again: a new file beside the first one, never over it.
    Operador().EsperaMensajeQueContiene("RP_NOTAS_20261210_150409_2.pdf", operador::vbOK);
    // Run again within the same second, the first name is taken, so the runner adds _2 instead of
    // overwriting.
    Ejecuta("RP_NOTAS", DosNotas());
    EXPECT_EQ(ArchivosPdf(), QStringList({"RP_NOTAS_20261210_150409.pdf", "RP_NOTAS_20261210_150409_2.pdf"}));
}

// The reports go by default to a folder of the user's own, which the program makes for its user
// alone; never to TEMP, shared by every local user.
TEST_F(CorredorDeReportes, LaCarpetaDeLosPdfEsPorDefectoLaDelUsuario) {
    // Settings are cleared so no PDF folder is configured; the database folder setting is set back
    // right after.
    plataforma::RestableceAjustes();
    plataforma::FijaAjuste("Embebida/Carpeta", Carpeta());
    const QString propia = plataforma::CarpetaSistemaUsuario() + "/reportes";
    EXPECT_EQ(Reportes::CarpetaPdf(), propia);
    // A setting made only of blanks counts as unset and gives the same folder.
    plataforma::FijaAjuste("Reportes/CarpetaPdf", "  ");
    EXPECT_EQ(Reportes::CarpetaPdf(), propia);
    reportes.Destino(Reportes::kArchivoPdf);
    Operador().EsperaMensajeQueContiene(propia, operador::vbOK);
    Ejecuta("RP_NOTAS", DosNotas());
    // The mask keeps Qt's owner, group and other bits and drops the current-user bits, which would
    // repeat the owner's. Only owner read, write and execute may remain.
    EXPECT_EQ(QFileInfo(propia).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QFileInfo(reportes.UltimoArchivo()).isFile());
}

// The file's name is known to the second: a link planted under it is never written through, and
// the report takes the next name, readable by its user alone.
TEST_F(CorredorDeReportes, ElArchivoSeCreaNuevoSinSeguirEnlaces) {
    QDir().mkpath(Carpeta() + "/pdf");
    // A link already sits at the first name; the runner must not write through it, and the linked
    // file keeps its text.
    const QString victima = PlantaEnlace(Carpeta() + "/pdf/RP_NOTAS_20261210_150409.pdf");
    // A second link, to a path that does not exist, takes the _2 name, so the report has to move
    // on to _3.
    ASSERT_TRUE(QFile::link(Carpeta() + "/no-existe", Carpeta() + "/pdf/RP_NOTAS_20261210_150409_2.pdf"));
    reportes.Destino(Reportes::kArchivoPdf);
    Operador().EsperaMensajeQueContiene("RP_NOTAS_20261210_150409_3.pdf", operador::vbOK);
    Ejecuta("RP_NOTAS", DosNotas());
    EXPECT_EQ(prueba::BytesDeArchivo(victima), "intacto");
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(QFile::exists(Carpeta() + "/no-existe"));
    const QFileInfo pdf(reportes.UltimoArchivo());
    EXPECT_FALSE(pdf.isSymLink());
    // The PDF is readable and writable by its owner alone, with no execute bit.
    EXPECT_EQ(pdf.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(prueba::TextoDePdf(pdf.filePath()).contains("Notas: 2"));
}

TEST_F(CorredorDeReportes, MuchasNotasOcupanVariasPaginasCadaUnaConSuEncabezado) {
    QString seleccion;
    for (int i = 1; i <= 150; ++i) {
        // Each number is 0003, then the index padded to eight digits, then R, so note 7 is
        // 000300000007R; the fixture's own notes start with 0001.
        const QString numero = QString("0003%1R").arg(i, 8, 10, QChar('0'));
        prueba::AgregaNota(cnn, "RM", numero, QDate(2026, 12, 4), {});
        // The 150 comparisons are joined by or into one formula that names every added note.
        seleccion +=
            QString(seleccion.isEmpty() ? "" : " or ") + "({v_mv_cpte.idcomprobante} = '" + numero + "')";
    }
    const Dovrant2::DocumentoReporte d = reportes.Compone("RP_NOTAS", seleccion, Formulas());
    // More than two pages means the layout had to break at least twice.
    ASSERT_GT(d.Paginas.size(), 2u);
    int notas = 0;
    for (std::size_t p = 0; p < d.Paginas.size(); ++p) {
        const QStringList t = d.TextosDePagina(p);
        // Page numbers start at 1 while the loop index starts at 0.
        EXPECT_EQ(t[0], QString("Página %1").arg(p + 1));
        EXPECT_TRUE(t.contains("D'Angelo Hnos. S.A.")) << p;
        // Only note rows are counted, since no heading text starts with 0003.
        for (const QString& s : t) notas += s.startsWith("0003") ? 1 : 0;
        // Nothing laid below the bottom margin.
        for (const auto& texto : d.Paginas[p].Textos)
            EXPECT_LE(texto.Caja.bottom(), 297 - 15 + 0.01) << texto.Texto.toStdString();
    }
    EXPECT_EQ(notas, 150);
    // The count line comes last on the last page.
    EXPECT_EQ(d.TextosDePagina(d.Paginas.size() - 1).last(), "Notas: 150");
}

TEST_F(CorredorDeReportes, LoQueNoPuedeCorrerSeRechazaSinArchivoNiMensaje) {
    // Each case holds a step that breaks one precondition, the report and selection to run, and
    // the error number and text expected. In the formula case the bare 1 starts at position 26,
    // after the 14-character field, ' = ', 'RM' and ' or '.
    struct {
        const char* nombre;
        std::function<void()> prepara;
        QString reporte;
        QString seleccion;
        long numero;
        QString descripcion;
    } casos[] = {
        {"ReporteDesconocido", [] {}, "TR-OC", DosNotas(), plataforma::errnum::InvalidProcedureCall,
         "No existe el reporte \"TR-OC\"."},
        {"SinNombre", [] {}, "", DosNotas(), plataforma::errnum::InvalidProcedureCall,
         "No existe el reporte \"\"."},
        {"FormulaMala", [] {}, "RP_NOTAS", "{v_mv_cpte.TC} = 'RM' or 1=1",
         plataforma::errnum::InvalidProcedureCall,
         "Fórmula de selección no válida: la comparación no nombra ningún campo (posición 26)."},
        {"SinConexion", [this] { reportes.Conexion(ado::Connection()); }, "RP_NOTAS", DosNotas(),
         plataforma::errnum::ConnectionClosed,
         "El reporte \"RP_NOTAS\" no tiene una conexión abierta con la base de datos."},
        {"DestinoInexistente", [this] { reportes.Destino(7); }, "RP_NOTAS", DosNotas(),
         plataforma::errnum::InvalidProcedureCall, "El destino 7 de los reportes no existe."},
    };
    // The connection and the PDF destination are restored first because earlier cases change them.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        reportes.Conexion(cnn);
        reportes.Destino(Reportes::kArchivoPdf);
        c.prepara();
        try {
            Ejecuta(c.reporte, c.seleccion);
            ADD_FAILURE() << "ran";
        } catch (const plataforma::RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.numero);
            EXPECT_EQ(e.Err().Description, c.descripcion);
            EXPECT_EQ(e.Err().Source, "Dovrant2.Reportes");
        }
    }
    // No case got far enough to write a PDF or show a message.
    EXPECT_TRUE(ArchivosPdf().isEmpty());
    EXPECT_TRUE(Operador().Vistos().empty());
}

TEST_F(CorredorDeReportes, UnaFormulaNombradaMalEscritaSeRechaza) {
    QString f1 = "NombreEmpresa 'x'", f2, f3, f4, f5;
    try {
        // Only the first named formula is set, and it lacks the '=', so the run is refused.
        reportes.EjecutaReporte("RP_NOTAS", {QString()}, DosNotas(), "", f1, f2, f3, f4, f5);
        ADD_FAILURE() << "ran";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Err().Description, "Fórmula no válida: NombreEmpresa 'x' (debe ser Nombre = 'valor').");
    }
}

TEST_F(CorredorDeReportes, LaCarpetaQueNoSePuedeUsarEsUnError) {
    QFile archivo(Carpeta() + "/ocupado");
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    // The configured folder path is a plain file, so the run fails with path not found.
    plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/ocupado");
    reportes.Destino(Reportes::kArchivoPdf);
    try {
        Ejecuta("RP_NOTAS", DosNotas());
        ADD_FAILURE() << "ran";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), plataforma::errnum::PathNotFound);
    }
}

TEST_F(CorredorDeReportes, ImpresoraPorSuDialogo) {
    reportes.Destino(Reportes::kImpresora);
    const QString salida = Carpeta() + "/impreso.pdf";
    // The operator picks the printer (a file, here) and prints; then cancels the next time.
    Operador()
        .EsperaDialogo("DialogoImpresion",
                       [&](QDialog& d) {
                           auto& dialogo = dynamic_cast<QPrintDialog&>(d);
                           EXPECT_EQ(dialogo.windowTitle(), "Listado de Notas");
                           // The dialog's printer is pointed at a file, so accepting prints into
                           // it.
                           dialogo.printer()->setOutputFileName(salida);
                           return int(QDialog::Accepted);
                       })
        .EsperaDialogo("DialogoImpresion", [](QDialog&) { return int(QDialog::Rejected); });
    Ejecuta("RP_NOTAS", DosNotas());
    ASSERT_TRUE(QFileInfo(salida).isFile());
    EXPECT_TRUE(prueba::TextoDePdf(salida).contains("RM 000100000001R 01/12/2026"));

    QFile::remove(salida);
    // The second dialog is rejected, so nothing is printed and no PDF lands in the report folder
    // either.
    Ejecuta("RP_NOTAS", DosNotas());
    EXPECT_FALSE(QFileInfo::exists(salida));
    EXPECT_TRUE(ArchivosPdf().isEmpty());
}

TEST_F(CorredorDeReportes, PantallaEnLaVistaPrevia) {
    reportes.Destino(Reportes::kPantalla);
    int paginas = 0;
    Operador().EsperaDialogo("VistaPreviaReporte", [&](QDialog& d) {
        auto& vista = dynamic_cast<QPrintPreviewDialog&>(d);
        EXPECT_EQ(vista.windowTitle(), "Listado de Notas");
        // The preview draws its pages when it is shown.
        bool dibujado = false;
        // Connected before show, so a page request made when the preview first appears is seen.
        QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista,
                         [&](QPrinter*) { dibujado = true; });
        vista.resize(900, 1000);
        vista.show();
        // Lets the show and the first paint happen before the flag is checked.
        QApplication::processEvents();
        EXPECT_TRUE(dibujado);
        // Counts 1 when the preview's printer has a page of non-zero height.
        paginas = vista.printer()->pageLayout().fullRectPoints().height() > 0 ? 1 : 0;
        prueba::GuardaCaptura(vista, "reporte_vista_previa");
        // Rejecting closes the preview.
        return int(QDialog::Rejected);
    });
    Ejecuta("RP_NOTAS", DosNotas());
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(ArchivosPdf().isEmpty());
}

TEST_F(CorredorDeReportes, UnReporteRegistradoSeCorreConSusCampos) {
    // Another form's report registers its own layout and fields.
    Dovrant2::DefinicionReporte d;
    // The field map turns {t.n} into N.
    d.Campos = {{"t.n", "N"}};
    QString where;
    std::vector<ado::Variant> valores;
    QString variante;
    d.Compone = [&](const Dovrant2::PedidoReporte& p) {
        where = p.Seleccion.Where;
        valores = p.Seleccion.Parametros;
        variante = p.Formula("PARAMETROS");
        return Dovrant2::DocumentoReporte{};
    };
    Reportes::RegistraReporte("Prueba-Registro", d);
    // Registered as Prueba-Registro, then found in upper case and run in lower case.
    ASSERT_NE(Reportes::BuscaReporte("PRUEBA-REGISTRO"), nullptr);
    reportes.Compone("prueba-registro", "{t.n} = 'x'", Formulas());
    EXPECT_EQ(where, "N = ?");
    ASSERT_EQ(valores.size(), 1u);
    EXPECT_EQ(valores[0], ado::Variant("x"));
    // The named formula is also looked up in any letter case, so PARAMETROS finds the fixture's
    // Parametros value.
    EXPECT_EQ(variante, "Detallado");
}

}  // namespace
