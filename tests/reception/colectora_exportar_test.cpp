// The reception's export to the data collector, on the demo notes loaded into the document's grids:
// both files byte for byte, the marks committed together or not at all, the error row of a failed
// batch, and the lines refused before anything is written; and the window's F11.
#include "ColectoraPrueba.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/Teclas.h"
#include "reception/DetalleRecepcion.h"

#include <QFile>
#include <QPushButton>

namespace {

using prueba::Remito;

// Fixture for the export tests; its helpers compare the files written in the collector folder
// against the expected fixture files, byte for byte.
class ColectoraExportar : public prueba::ColectoraPrueba {
  protected:
    // Reads the expected copy of a file from the colectora folder under DEPOSITO_FIXTURES_DIR.
    static QByteArray Esperado(const char* archivo) {
        return prueba::BytesDeArchivo(QStringLiteral(DEPOSITO_FIXTURES_DIR "/colectora/") + archivo);
    }
    QByteArray Escrito(const char* archivo) { return prueba::BytesDeArchivo(Colector() + archivo); }
    // True if either of the two output files exists, so a refused export must leave both absent.
    bool HayArchivos() {
        return QFile::exists(Colector() + "OCCABE.DAT") || QFile::exists(Colector() + "OCDETA.DAT");
    }
};

TEST_F(ColectoraExportar, LosArchivosDeLosRemitosDeLaDemoYSusMarcas) {
    // Loads notes 101 and 102 into the grids; the account typed next is the one the marks are
    // filtered by.
    recepcion::DocumentoRecepcion& f = ConDetalle({101, 102});
    C("Cuenta").Texto = "1001";
    // Older files of the same names are replaced.
    EscribeColector({"viejo"}, {"viejo"});
    EligeExportar(Colector());
    EsperaExportado(Colector());
    // The export runs only after EligeExportar and EsperaExportado have queued the operator's
    // answers it will meet.
    f.cmdExportar_Click();

    EXPECT_EQ(Escrito("OCCABE.DAT"), Esperado("OCCABE.DAT"));
    EXPECT_EQ(Escrito("OCDETA.DAT"), Esperado("OCDETA.DAT"));
    // Every exported line of the two notes, none of the others.
    const QStringList marcadas = {
        Remito(101) + "|100|EN COLECTORA|", Remito(101) + "|101|EN COLECTORA|",
        Remito(101) + "|105|EN COLECTORA|", Remito(102) + "|1|EN COLECTORA|",
        Remito(102) + "|100|EN COLECTORA|", Remito(102) + "|102|EN COLECTORA|",
        Remito(102) + "|106|EN COLECTORA|",
    };
    // Seven lines in all: three of note 101 (100, 101, 105) and four of note 102 (1, 100, 102,
    // 106), each as "note|article|EN COLECTORA|".
    EXPECT_EQ(Marcas(), marcadas);
    EXPECT_TRUE(LeeFilas("SELECT * FROM AUX_ERR").empty());
    // A new reception.
    EXPECT_FALSE(f.Estado.DetalleCargado);
    EXPECT_EQ(f.Ctl.SSTab1, 0);
    EXPECT_FALSE(f.Estado.HuboError);
}

TEST_F(ColectoraExportar, LasMarcasSonDeLaCuentaDelEncabezadoYNingunTextoCambiaLaSentencia) {
    ConDetalle({101});
    // Only article 101's line gets an account holding a quote and a percent sign, so only it can
    // match the third case below.
    Ejecuta(
        "UPDATE C_MV_CPTEINSUMOS SET Cuenta = 'O''Neil %' WHERE IdArticulo = '                      101'");
    // The first two accounts, one with an OR clause and one of 300 quotes, match no line and must
    // mark nothing; "O'Neil %" matches just the line updated above.
    const QString cuentas[] = {"1001' OR '1'='1", QString(300, QLatin1Char('\'')), "O'Neil %"};
    const QStringList marcadas[] = {{}, {}, {Remito(101) + "|101|EN COLECTORA|"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cuentas[i].left(20).toStdString());
        recepcion::DocumentoRecepcion& f = ConDetalle({101});
        C("Cuenta").Texto = cuentas[i];
        EligeExportar(Colector());
        EsperaExportado(Colector());
        f.cmdExportar_Click();
        EXPECT_EQ(Marcas(), marcadas[i]);
    }
    EXPECT_TRUE(LeeFilas("SELECT * FROM AUX_ERR").empty());
}

TEST_F(ColectoraExportar, UnaMarcaQueFallaNoDejaNingunaYQuedaUnaFilaDeError) {
    recepcion::DocumentoRecepcion& f = ConDetalle({101, 102});
    C("Cuenta").Texto = "1001";
    // The last line exported (106 of 102) has a twin that the key refuses to mark alike.
    Ejecuta(
        QStringList{"INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IdArticulo, Cantidad, Cuenta) VALUES "
                    "('  OC', '000100000102R', '                      106', 1, '1001')",
                    "CREATE UNIQUE INDEX UX_PRUEBA ON C_MV_CPTEINSUMOS (IDCOMPROBANTE, IdArticulo, "
                    "CONTROLADOPOR)"});
    EligeExportar(Colector());
    // An empty fragment matches any message, so whatever error text the server gives is accepted
    // and answered with OK.
    Operador().EsperaMensajeQueContiene("", operador::vbOK, "Aviso al operador");
    f.cmdExportar_Click();
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbCritical);
    const QString error = UltimoMensaje();

    // No mark survives, not even those of the six updates that ran before the failing one.
    EXPECT_TRUE(Marcas().isEmpty());
    const auto filas = LeeFilas("SELECT Proceso, Error, SQL FROM AUX_ERR");
    ASSERT_EQ(filas.size(), 1u);
    // The process column embeds the same text the operator was shown.
    EXPECT_EQ(filas[0][0].ToText(), "INGRESORIO - EXPORTAR (ERROR:" + error + ")");
    // The server's own number: the duplicate key.
    EXPECT_EQ(filas[0][1].ToText(), "2627");
    const QString lote = filas[0][2].ToText();
    EXPECT_TRUE(
        lote.startsWith("BEGIN TRANSACTION\r\n\r\nUPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = "
                        "'EN COLECTORA|' WHERE TC = '  OC' AND IDCOMPROBANTE = '000100000101R' AND "
                        "CUENTA ='1001' AND IDARTICULO = '                      100'"))
        << lote.toStdString();
    // One UPDATE per exported line, seven as in the successful export.
    EXPECT_EQ(lote.count("\r\nUPDATE "), 7);
    // The files stay; the grids keep their notes, with the failure noted.
    EXPECT_EQ(Escrito("OCDETA.DAT"), Esperado("OCDETA.DAT"));
    EXPECT_TRUE(f.Estado.HuboError);
    EXPECT_TRUE(f.Estado.DetalleCargado);
}

TEST_F(ColectoraExportar, LoQueNoEntraEnSuCampoSeRechazaSinEscribirNiMarcar) {
    // Each case breaks one field width or the voucher number; the export must stop before writing
    // either file.
    const struct {
        const char* caso;
        std::function<void(recepcion::DocumentoRecepcion&)> prepara;
        const char* motivo;
    } casos[] = {
        {"cantidad de cinco cifras con decimales",
         [](recepcion::DocumentoRecepcion& f) {
             // Row 2 is the first article row of note 101; "12345.5" needs more than the field's 8
             // positions.
             f.MSFlexGrid1.SetTextMatrix(2, recepcion::col::CantidadCpte, "12345.5");
         },
         "artículo 100: la cantidad 12345.5 no cabe en las 8 posiciones"},
        {"depósito de dos cifras",
         [this](recepcion::DocumentoRecepcion&) { C("IdDepositoOrigen").Texto = "  10"; },
         "El depósito 10 no cabe"},
        {"número que la importación no leería entero",
         [](recepcion::DocumentoRecepcion&) {
             // A different default branch makes the exported number read back as another voucher,
             // so the line is refused.
             Ejecuta("UPDATE V_TA_CPTE SET A_SUC_DEFAULT = 2 WHERE CODIGO = '  OC'");
         },
         "se leería como el comprobante 000200000101R"},
        {"código de barras de quince",
         [](recepcion::DocumentoRecepcion&) {
             Ejecuta(
                 "UPDATE V_MA_ARTICULOS SET CODIGOBARRADUN = '123456789012345' WHERE IDARTICULO = "
                 "'                      101'");
         },
         "su código de barras 123456789012345 no cabe en las 14 posiciones"},
        // A code's own "%1" is text of the message, not a place for the next value.
        {"código de barras con %1",
         [](recepcion::DocumentoRecepcion&) {
             // If the message filled placeholders in sequence, the "%1"s in the code would be
             // replaced; the expected text keeps them literally.
             Ejecuta(
                 "UPDATE V_MA_ARTICULOS SET CODIGOBARRADUN = '%1%1%1%1%1%1%1%2' WHERE IDARTICULO = "
                 "'                      101'");
         },
         "su código de barras %1%1%1%1%1%1%1%2 no cabe en las 14 posiciones"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        recepcion::DocumentoRecepcion& f = ConDetalle({101});
        C("Cuenta").Texto = "1001";
        c.prepara(f);
        EligeExportar(Colector());
        Operador().EsperaMensajeQueContiene(QString::fromUtf8(c.motivo), operador::vbOK, "Aviso al Usuario");
        f.cmdExportar_Click();
        // Every refusal message ends with the cancellation line.
        EXPECT_TRUE(UltimoMensaje().endsWith("\r\nExportación Cancelada.")) << UltimoMensaje().toStdString();
        EXPECT_FALSE(HayArchivos());
        EXPECT_TRUE(Marcas().isEmpty());
        EXPECT_TRUE(f.Estado.HuboError);
        EXPECT_TRUE(f.Estado.DetalleCargado);
        // Undo this loop's database edits so the next case sees only its own change.
        Ejecuta("UPDATE V_TA_CPTE SET A_SUC_DEFAULT = 1 WHERE CODIGO = '  OC'");
        Ejecuta("UPDATE V_MA_ARTICULOS SET CODIGOBARRADUN = NULL");
    }
}

TEST_F(ColectoraExportar, UnErrorAnteriorDeUnCampoNoDeshaceLasMarcas) {
    recepcion::DocumentoRecepcion& f = ConDetalle({101});
    C("Cuenta").Texto = "1001";
    // A leftover error flag from an earlier field must not block the marks of a good export.
    f.Estado.HuboError = true;
    EligeExportar(Colector());
    EsperaExportado(Colector());
    f.cmdExportar_Click();
    // Three marks, one per line of note 101 (100, 101 and 105).
    EXPECT_EQ(Marcas().size(), 3);
}

TEST_F(ColectoraExportar, SinConfirmarOCanceladoElDialogoNoHaceNada) {
    recepcion::DocumentoRecepcion& f = ConDetalle({101});
    C("Cuenta").Texto = "1001";
    // First the operator declines the confirmation; then confirms but gives an empty path in the
    // save dialog.
    Operador().EsperaMensaje("¿Desea realizar la exportación de los datos a Colector?", operador::vbNo,
                             "Aviso al Usuario");
    f.cmdExportar_Click();
    Operador().EsperaMensaje("¿Desea realizar la exportación de los datos a Colector?", operador::vbYes,
                             "Aviso al Usuario");
    // An empty file name is taken as a cancelled dialog.
    Operador().EsperaArchivo("GUARDAR EN ...", "");
    f.cmdExportar_Click();
    EXPECT_FALSE(HayArchivos());
    EXPECT_TRUE(Marcas().isEmpty());
    // Cancelling is not an error, and the loaded detail stays.
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_TRUE(f.Estado.DetalleCargado);
}

TEST_F(ColectoraExportar, SinLineasDeArticulosQuedaUnDetalleVacioYSeConfirma) {
    // The list loaded, no note in the grids: every listed note in the header file all the same.
    recepcion::DocumentoRecepcion& f = Documento();
    // Loads only the list of notes; no note is opened into the grids.
    f.cmdCargar_Click();
    const long notas = f.LvwOC.Filas();
    ASSERT_GT(notas, 0);
    EligeExportar(Colector());
    EsperaExportado(Colector());
    f.cmdExportar_Click();
    // With no article lines the detail file exists but is empty.
    EXPECT_EQ(Escrito("OCDETA.DAT"), QByteArray());
    // One CRLF-terminated header line per listed note.
    EXPECT_EQ(Escrito("OCCABE.DAT").count("\r\n"), notas);
}

TEST_F(ColectoraExportar, F11LlegaALaExportacionSoloConElReporteOculto) {
    Frm_Mv_Ingresorio& f = AbreConDetalle({101});
    // F11 reaches the export only with the report button hidden and the export button shown.
    f.cmdReporte->hide();
    f.cmdExportar->show();
    EligeExportar(Colector());
    EsperaExportado(Colector());
    int tecla = controles::vbKeyF11;
    f.Form_KeyDown(tecla, 0);
    // The handled key is cleared to 0 so nothing else acts on it.
    EXPECT_EQ(tecla, 0);
    EXPECT_TRUE(HayArchivos());
    // The hidden button's own click exports too.
    EligeExportar(Colector());
    EsperaExportado(Colector());
    f.cmdExportar->click();
}

}  // namespace
