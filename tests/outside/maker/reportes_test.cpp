// The report runner: the reception report laid out from the database, and sent to a PDF file, the
// printer and the preview; its refusals.
#include "outside/maker/Reportes.h"
#include "EntornoPrueba.h"
#include "NotasRecepcionPrueba.h"
#include "PdfPrueba.h"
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

class ReportesTest : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        CreaBase();
        cnn.Open(CadenaConexion());
        prueba::AgregaNotasDeEjemplo(cnn);
        prueba::AgregaNota(cnn, "RM", "000100000003R", QDate(2026, 12, 3), {{"ART4", "Clavo", "UN", 7}});
        reportes.Conexion(cnn);
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    }

    void Ejecuta(const QString& nombre, const QString& seleccion) {
        QString f1 = "NombreEmpresa = 'D'Angelo Hnos. S.A.'", f2 = "Direccion = 'Av. Mitre 120  '",
                f3 = "Localidad = 'Rosario'", f4 = "Telefono = '341-5550101'",
                f5 = "Parametros = 'Detallado'";
        reportes.EjecutaReporte(nombre, {QString()}, seleccion, "DSN=PRUEBA; UID=sa; PWD=", f1, f2, f3, f4,
                                f5, "", "", "");
    }

    QStringList Formulas() const {
        return {"NombreEmpresa = 'D'Angelo Hnos. S.A.'", "Direccion = 'Av. Mitre 120  '",
                "Localidad = 'Rosario'", "Telefono = '341-5550101'", "Parametros = 'Detallado'"};
    }

    // The notes as the reception's list names them: the type as stored, right-aligned.
    static QString DosNotas() {
        return " ({v_mv_cpte.TC} = '  RM' AND {v_mv_cpte.idcomprobante} = '000100000002R') or  "
               "({v_mv_cpte.TC} = '  RM' AND {v_mv_cpte.idcomprobante} = '000100000001R')";
    }

    QStringList ArchivosPdf() const {
        return QDir(Carpeta() + "/pdf").entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }

    ado::Connection cnn;
    Reportes reportes;
};

TEST_F(ReportesTest, RecepcionMuestraLasNotasElegidasConLoEnviadoYLoRecibido) {
    const Dovrant2::DocumentoReporte d = reportes.Compone("RP_RECEPCIONDETALLADO", DosNotas(), Formulas());
    ASSERT_EQ(d.Paginas.size(), 1u);
    const QStringList t = d.TextosDePagina(0);
    // The heading from the named formulas, the company name whole with its apostrophe.
    for (const char* s : {"D'Angelo Hnos. S.A.", "Av. Mitre 120", "Rosario", "Tel.: 341-5550101",
                          "INFORME DE RECEPCIÓN", "Detallado", "Emitido: 10/12/2026 15:04", "Página 1"})
        EXPECT_TRUE(t.contains(s)) << s;
    // The notes in voucher order, whatever the formula's order.
    const qsizetype primera =
        t.indexOf("Remito RM 0001-00000001-R    Fecha: 01/12/2026    Unidad de negocio: 1 a 2");
    const qsizetype segunda =
        t.indexOf("Remito RM 0001-00000002-R    Fecha: 02/12/2026    Unidad de negocio: 1 a 2");
    ASSERT_GE(primera, 0) << t.join(" | ").toStdString();
    ASSERT_GT(segunda, primera);
    EXPECT_EQ(t[primera + 1], "Recepción: IR 0002-00000009-R");
    // Code, description, unit, sent, received (the first movement only), difference.
    EXPECT_EQ(t.mid(primera + 8, 6), QStringList({"ART1", "Tornillo 6mm", "UN", "10.00", "8.00", "2.00"}));
    EXPECT_EQ(t.mid(primera + 14, 6), QStringList({"ART2", "Tuerca", "UN", "5.00", "5.00", "0.00"}));
    EXPECT_EQ(t.mid(primera + 20, 4), QStringList({"Total", "15.00", "13.00", "2.00"}));
    // A pending note shows what was sent and nothing received.
    EXPECT_EQ(t[segunda + 1], "Sin recepción registrada");
    EXPECT_EQ(t.mid(segunda + 8, 4), QStringList({"ART3", "Arandela", "CJ", "3.00"}));
    EXPECT_EQ(t.mid(segunda + 12, 2), QStringList({"Total", "3.00"}));
    EXPECT_EQ(t.last(), "Comprobantes: 2");
    EXPECT_FALSE(t.join(" ").contains("Clavo"));
}

TEST_F(ReportesTest, UnValorQueIntentaSalirDeSuTextoNoSeleccionaNada) {
    // Had the value reached the SQL text, it would have selected every note.
    for (const QString& valor : {QString("RM'' OR ''1''=''1"), QString("RM'') OR (1=1) --")}) {
        const QString seleccion = "{v_mv_cpte.TC} = '" + valor + "'";
        const QStringList t =
            reportes.Compone("RP_RECEPCIONDETALLADO", seleccion, Formulas()).TextosDePagina(0);
        EXPECT_TRUE(t.contains("No hay comprobantes para la selección.")) << t.join(" | ").toStdString();
        EXPECT_FALSE(t.join(" ").contains("Remito"));
    }
    // The tables are still there.
    EXPECT_FALSE(cnn.Columnas("V_MV_CPTE").empty());
}

TEST_F(ReportesTest, SinSeleccionSonTodasLasNotas) {
    const QStringList t = reportes.Compone("rp_recepcionDetallado", "", Formulas()).TextosDePagina(0);
    EXPECT_TRUE(t.contains("Comprobantes: 3"));
}

TEST_F(ReportesTest, ArchivoPdfConElTextoDelReporte) {
    reportes.Destino(Reportes::kArchivoPdf);
    const QString ruta = Carpeta() + "/pdf/RP_RECEPCIONDETALLADO_20261210_150409.pdf";
    Operador().EsperaMensaje("El reporte se guardó en el archivo:\r\n" + QDir::toNativeSeparators(ruta),
                             operador::vbOK, "Informe de Recepción");
    Ejecuta("RP_RECEPCIONDETALLADO", DosNotas());
    EXPECT_EQ(reportes.UltimoArchivo(), ruta);
    ASSERT_TRUE(QFileInfo(ruta).isFile());

    const QString texto = prueba::TextoDePdf(ruta);
    for (const char* s :
         {"D'Angelo Hnos. S.A.", "Av. Mitre 120", "Rosario", "Tel.: 341-5550101", "INFORME DE RECEPCIÓN",
          "Remito RM 0001-00000001-R Fecha: 01/12/2026", "Recepción: IR 0002-00000009-R",
          "ART1 Tornillo 6mm UN 10.00 8.00 2.00", "ART2 Tuerca UN 5.00 5.00 0.00", "Total 15.00 13.00 2.00",
          "Sin recepción registrada", "ART3 Arandela CJ 3.00", "Comprobantes: 2"})
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("Clavo"));

    // The same moment again: a new file beside the first one, never over it.
    Operador().EsperaMensajeQueContiene("RP_RECEPCIONDETALLADO_20261210_150409_2.pdf", operador::vbOK);
    Ejecuta("RP_RECEPCIONDETALLADO", DosNotas());
    EXPECT_EQ(ArchivosPdf(), QStringList({"RP_RECEPCIONDETALLADO_20261210_150409.pdf",
                                          "RP_RECEPCIONDETALLADO_20261210_150409_2.pdf"}));
}

// The reports go by default to a folder of the user's own, which the program makes for its user
// alone; never to TEMP, shared by every local user.
TEST_F(ReportesTest, LaCarpetaDeLosPdfEsPorDefectoLaDelUsuario) {
    plataforma::RestableceAjustes();
    plataforma::FijaAjuste("Embebida/Carpeta", Carpeta());
    const QString propia = plataforma::CarpetaSistemaUsuario() + "/reportes";
    EXPECT_EQ(Reportes::CarpetaPdf(), propia);
    plataforma::FijaAjuste("Reportes/CarpetaPdf", "  ");
    EXPECT_EQ(Reportes::CarpetaPdf(), propia);
    reportes.Destino(Reportes::kArchivoPdf);
    Operador().EsperaMensajeQueContiene(propia, operador::vbOK);
    Ejecuta("RP_RECEPCIONDETALLADO", DosNotas());
    EXPECT_EQ(QFileInfo(propia).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QFileInfo(reportes.UltimoArchivo()).isFile());
}

// The file's name is known to the second: a link planted under it is never written through, and
// the report takes the next name, readable by its user alone.
TEST_F(ReportesTest, ElArchivoSeCreaNuevoSinSeguirEnlaces) {
    QDir().mkpath(Carpeta() + "/pdf");
    const QString victima = PlantaEnlace(Carpeta() + "/pdf/RP_RECEPCIONDETALLADO_20261210_150409.pdf");
    ASSERT_TRUE(QFile::link(Carpeta() + "/no-existe",
                            Carpeta() + "/pdf/RP_RECEPCIONDETALLADO_20261210_150409_2.pdf"));
    reportes.Destino(Reportes::kArchivoPdf);
    Operador().EsperaMensajeQueContiene("RP_RECEPCIONDETALLADO_20261210_150409_3.pdf", operador::vbOK);
    Ejecuta("RP_RECEPCIONDETALLADO", DosNotas());
    EXPECT_EQ(prueba::BytesDeArchivo(victima), "intacto");
    EXPECT_FALSE(QFile::exists(Carpeta() + "/no-existe"));
    const QFileInfo pdf(reportes.UltimoArchivo());
    EXPECT_FALSE(pdf.isSymLink());
    EXPECT_EQ(pdf.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(prueba::TextoDePdf(pdf.filePath()).contains("INFORME DE RECEPCIÓN"));
}

TEST_F(ReportesTest, MuchasNotasOcupanVariasPaginasCadaUnaConSuEncabezado) {
    QString seleccion;
    for (int i = 1; i <= 30; ++i) {
        const QString numero = QString("0003%1R").arg(i, 8, 10, QChar('0'));
        prueba::AgregaNota(cnn, "RM", numero, QDate(2026, 12, 4),
                           {{"A1", "Uno", "UN", 1}, {"A2", "Dos", "UN", 2}, {"A3", "Tres", "UN", 3}});
        seleccion +=
            QString(seleccion.isEmpty() ? "" : " or ") + "({v_mv_cpte.idcomprobante} = '" + numero + "')";
    }
    const Dovrant2::DocumentoReporte d = reportes.Compone("RP_RECEPCIONDETALLADO", seleccion, Formulas());
    ASSERT_GT(d.Paginas.size(), 2u);
    int notas = 0;
    for (std::size_t p = 0; p < d.Paginas.size(); ++p) {
        const QStringList t = d.TextosDePagina(p);
        EXPECT_EQ(t[0], QString("Página %1").arg(p + 1));
        EXPECT_TRUE(t.contains("D'Angelo Hnos. S.A.")) << p;
        for (const QString& s : t) notas += s.startsWith("Remito ") ? 1 : 0;
        // Nothing laid below the bottom margin.
        for (const auto& texto : d.Paginas[p].Textos)
            EXPECT_LE(texto.Caja.bottom(), 297 - 15 + 0.01) << texto.Texto.toStdString();
    }
    EXPECT_EQ(notas, 30);
    EXPECT_EQ(d.TextosDePagina(d.Paginas.size() - 1).last(), "Comprobantes: 30");
}

TEST_F(ReportesTest, LoQueNoPuedeCorrerSeRechazaSinArchivoNiMensaje) {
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
        {"FormulaMala", [] {}, "RP_RECEPCIONDETALLADO", "{v_mv_cpte.TC} = 'RM' or 1=1",
         plataforma::errnum::InvalidProcedureCall,
         "Fórmula de selección no válida: la comparación no nombra ningún campo (posición 26)."},
        {"SinConexion", [this] { reportes.Conexion(ado::Connection()); }, "RP_RECEPCIONDETALLADO", DosNotas(),
         plataforma::errnum::ConnectionClosed,
         "El reporte \"RP_RECEPCIONDETALLADO\" no tiene una conexión abierta con la base de datos."},
        {"DestinoInexistente", [this] { reportes.Destino(7); }, "RP_RECEPCIONDETALLADO", DosNotas(),
         plataforma::errnum::InvalidProcedureCall, "El destino 7 de los reportes no existe."},
    };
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
    EXPECT_TRUE(ArchivosPdf().isEmpty());
    EXPECT_TRUE(Operador().Vistos().empty());
}

TEST_F(ReportesTest, UnaFormulaNombradaMalEscritaSeRechaza) {
    QString f1 = "NombreEmpresa 'x'", f2, f3, f4, f5;
    try {
        reportes.EjecutaReporte("RP_RECEPCIONDETALLADO", {QString()}, DosNotas(), "", f1, f2, f3, f4, f5);
        ADD_FAILURE() << "ran";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Err().Description, "Fórmula no válida: NombreEmpresa 'x' (debe ser Nombre = 'valor').");
    }
}

TEST_F(ReportesTest, LaCarpetaQueNoSePuedeUsarEsUnError) {
    QFile archivo(Carpeta() + "/ocupado");
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/ocupado");
    reportes.Destino(Reportes::kArchivoPdf);
    try {
        Ejecuta("RP_RECEPCIONDETALLADO", DosNotas());
        ADD_FAILURE() << "ran";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), plataforma::errnum::PathNotFound);
    }
}

TEST_F(ReportesTest, ImpresoraPorSuDialogo) {
    reportes.Destino(Reportes::kImpresora);
    const QString salida = Carpeta() + "/impreso.pdf";
    // The operator picks the printer (a file, here) and prints; then cancels the next time.
    Operador()
        .EsperaDialogo("DialogoImpresion",
                       [&](QDialog& d) {
                           auto& dialogo = dynamic_cast<QPrintDialog&>(d);
                           EXPECT_EQ(dialogo.windowTitle(), "Informe de Recepción");
                           dialogo.printer()->setOutputFileName(salida);
                           return int(QDialog::Accepted);
                       })
        .EsperaDialogo("DialogoImpresion", [](QDialog&) { return int(QDialog::Rejected); });
    Ejecuta("RP_RECEPCIONDETALLADO", DosNotas());
    ASSERT_TRUE(QFileInfo(salida).isFile());
    EXPECT_TRUE(prueba::TextoDePdf(salida).contains("ART1 Tornillo 6mm UN 10.00 8.00 2.00"));

    QFile::remove(salida);
    Ejecuta("RP_RECEPCIONDETALLADO", DosNotas());
    EXPECT_FALSE(QFileInfo::exists(salida));
    EXPECT_TRUE(ArchivosPdf().isEmpty());
}

TEST_F(ReportesTest, PantallaEnLaVistaPrevia) {
    reportes.Destino(Reportes::kPantalla);
    int paginas = 0;
    Operador().EsperaDialogo("VistaPreviaReporte", [&](QDialog& d) {
        auto& vista = dynamic_cast<QPrintPreviewDialog&>(d);
        EXPECT_EQ(vista.windowTitle(), "Informe de Recepción");
        // The preview draws its pages when it is shown.
        bool dibujado = false;
        QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista,
                         [&](QPrinter*) { dibujado = true; });
        vista.resize(900, 1000);
        vista.show();
        QApplication::processEvents();
        EXPECT_TRUE(dibujado);
        paginas = vista.printer()->pageLayout().fullRectPoints().height() > 0 ? 1 : 0;
        prueba::GuardaCaptura(vista, "reporte_vista_previa");
        return int(QDialog::Rejected);
    });
    Ejecuta("RP_RECEPCIONDETALLADO", DosNotas());
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(ArchivosPdf().isEmpty());
}

TEST_F(ReportesTest, UnReporteRegistradoSeCorreConSusCampos) {
    // Another form's report registers its own layout and fields.
    Dovrant2::DefinicionReporte d;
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
    ASSERT_NE(Reportes::BuscaReporte("PRUEBA-REGISTRO"), nullptr);
    reportes.Compone("prueba-registro", "{t.n} = 'x'", Formulas());
    EXPECT_EQ(where, "N = ?");
    ASSERT_EQ(valores.size(), 1u);
    EXPECT_EQ(valores[0], ado::Variant("x"));
    EXPECT_EQ(variante, "Detallado");
}

}  // namespace
