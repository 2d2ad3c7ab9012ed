// The detailed reception report: the notes its selection names, laid out from the database as the
// reception left them, and the PDF file an operator reads.
#include "EntornoPrueba.h"
#include "NotasRecepcionPrueba.h"
#include "PdfPrueba.h"
#include "outside/maker/Reportes.h"
#include "outside/platform/Ajustes.h"
#include "reception/ReporteRecepcion.h"

#include <QDir>

namespace {

using Dovrant2::Reportes;

class ReporteRecepcionTest : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        recepcion::RegistraReporteRecepcion();
        CreaBase();
        cnn.Open(CadenaConexion());
        prueba::AgregaNotasDeEjemplo(cnn);
        prueba::AgregaNota(cnn, "RM", "000100000003R", QDate(2026, 12, 3), {{"ART4", "Clavo", "UN", 7}});
        reportes.Conexion(cnn);
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    }

    static QStringList Formulas() {
        return {"NombreEmpresa = 'D'Angelo Hnos. S.A.'", "Direccion = 'Av. Mitre 120  '",
                "Localidad = 'Rosario'", "Telefono = '341-5550101'", "Parametros = 'Detallado'"};
    }
    // The notes as the reception's list names them: the type as stored, right-aligned.
    static QString DosNotas() {
        return " ({v_mv_cpte.TC} = '  RM' AND {v_mv_cpte.idcomprobante} = '000100000002R') or  "
               "({v_mv_cpte.TC} = '  RM' AND {v_mv_cpte.idcomprobante} = '000100000001R')";
    }
    // The report sent to a PDF file, as the operator reads it.
    QString Pdf(const QString& seleccion) {
        reportes.Destino(Reportes::kArchivoPdf);
        Operador().EsperaMensajeQueContiene("El reporte se guardó en el archivo:", operador::vbOK);
        QStringList f = Formulas();
        reportes.EjecutaReporte("RP_RECEPCIONDETALLADO", {QString()}, seleccion, "", f[0], f[1], f[2], f[3],
                                f[4]);
        return prueba::TextoDePdf(reportes.UltimoArchivo());
    }

    ado::Connection cnn;
    Reportes reportes;
};

TEST_F(ReporteRecepcionTest, MuestraLasNotasElegidasConLoEnviadoYLoRecibido) {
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

TEST_F(ReporteRecepcionTest, ElPdfSeLeeComoLoVeElOperador) {
    const QString texto = Pdf(DosNotas());
    for (const char* s :
         {"D'Angelo Hnos. S.A.", "Av. Mitre 120", "Rosario", "Tel.: 341-5550101", "INFORME DE RECEPCIÓN",
          "Remito RM 0001-00000001-R Fecha: 01/12/2026", "Recepción: IR 0002-00000009-R",
          "ART1 Tornillo 6mm UN 10.00 8.00 2.00", "ART2 Tuerca UN 5.00 5.00 0.00", "Total 15.00 13.00 2.00",
          "Sin recepción registrada", "ART3 Arandela CJ 3.00", "Comprobantes: 2"})
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("Clavo"));
}

}  // namespace
