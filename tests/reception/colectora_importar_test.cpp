// The reception's import of the collector's counts, in the document: the round trip from the export
// of the demo notes through the collector's counts back into both grids, the rows the import builds
// line by line, and the files and lines refused before anything changes; and on the window, what
// the operator sees of an import and F12.
#include "ColectoraPrueba.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/Teclas.h"
#include "reception/DetalleRecepcion.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace {

using prueba::Remito;
namespace colores = recepcion::colores;

// A detail line as a collector hands it back: reference, bar code (blanks after), deposit, the
// quantity sent (field 7) and the count (field 9).
QString Linea(const char* referencia, const char* barra, const char* deposito, const char* enviada,
              const char* contada) {
    const QString l = QString::fromLatin1(referencia) + QString::fromLatin1(barra).leftJustified(14) +
                      QStringLiteral("DESCRIPCION  ") + QString::fromLatin1(deposito) +
                      QStringLiteral("XXXXXX") + QStringLiteral("000000") + QString::fromLatin1(enviada) +
                      QStringLiteral("000000") + QString::fromLatin1(contada);
    EXPECT_EQ(l.size(), 70) << l.toStdString();
    return l;
}

class ColectoraImportar : public prueba::ColectoraPrueba {
  protected:
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ColectoraPrueba::TearDown();
    }
    // The collector's count written into field 9 of each line of the exported detail file.
    void Cuenta(const QStringList& contadas) {
        QFile f(Colector() + "OCDETA.DAT");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lineas = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
        f.close();
        ASSERT_EQ(lineas.size(), contadas.size());
        for (qsizetype i = 0; i < lineas.size(); ++i) lineas[i].replace(62, 8, contadas[i]);
        EscribeColector(lineas, {"000101-00", "000102-00"});
    }
    static long Letra(controles::FlexGrid& g, long fila, long columna) {
        g.SetRow(fila);
        g.SetCol(columna);
        return g.CellForeColor();
    }
};

TEST_F(ColectoraImportar, IdaYVueltaReconstruyeAmbasGrillasConLoContado) {
    recepcion::DocumentoRecepcion& f = ConDetalle({101, 102});
    C("Cuenta").Texto = "1001";
    EligeExportar(Colector());
    EsperaExportado(Colector());
    f.cmdExportar_Click();
    const auto stockAntes = LeeFilas("SELECT COUNT(*) FROM V_MV_STOCK");
    const QStringList marcas = Marcas();

    // The collector counted; the workstation writes decimals with a comma.
    Cuenta({"00000022", "00000012", "0009.500", "00000040", "00000010", "00000002", "00000000"});
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    EligeImportar(Colector());
    EsperaImportado(Colector());
    f.cmdImportar_Click();

    controles::FlexGrid& g = f.MSFlexGrid1;
    const QStringList filas[] = {
        {"OC", Remito(101), "", "", "", "", "", "", "CPTE", "", "", "", "", "", ""},
        {"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "24", "22", "", "A", "0", "0", "", "", "0", "1001"},
        {"", "", "101", "VINO TINTO MALBEC 750 CC", "UN", "12", "12", "", "A", "1", "0", "", "", "0", "1001"},
        {"", "", "105", "QUESO CREMOSO HORMA", "UN", "10", "9,5", "", "A", "0", "0", "", "", "1", "1001"},
        {"OC", Remito(102), "", "", "", "", "", "", "CPTE", "", "", "", "", "", ""},
        {"", "", "1", "YERBA MATE 1 KG", "UN", "40", "40", "", "A", "0", "0", "", "", "0", "1001"},
        {"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "12", "10", "", "A", "0", "0", "", "", "0", "1001"},
        {"", "", "102", "TELEVISOR LED 32 PULGADAS", "UN", "2", "2", "", "A", "0", "1", "", "", "0", "1001"},
        {"", "", "106", "FIDEOS SUELTOS", "KG", "10", "0", "", "A", "0", "0", "", "", "0", "1001"},
    };
    ASSERT_EQ(g.Rows(), 1 + static_cast<long>(std::size(filas)));
    for (long r = 1; r < g.Rows(); ++r) EXPECT_EQ(FilaGrilla(g, r, 14), filas[r - 1]) << r;
    for (long c = 0; c < g.Cols(); ++c) {
        EXPECT_EQ(ColorCelda(g, 1, c), colores::Articulos) << c;
        EXPECT_EQ(Letra(g, 1, c), colores::Blanco) << c;
    }
    EXPECT_EQ(ColorCelda(g, 2, 0), colores::Articulos);
    EXPECT_EQ(ColorCelda(g, 2, 1), colores::Articulos);
    EXPECT_EQ(ColorCelda(g, 2, 6), colores::Editables);
    EXPECT_EQ(g.ColWidth(7), 0);

    // The same article of both vouchers in one consolidated row.
    controles::FlexGrid& c = f.MSFlexGrid2;
    const QStringList consolidado[] = {
        {"OCs", "Consolidado", "", "", "", "", "", ""},
        {"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "36", "32", "A"},
        {"", "", "101", "VINO TINTO MALBEC 750 CC", "UN", "12", "12", "A"},
        {"", "", "105", "QUESO CREMOSO HORMA", "UN", "10", "9,5", "A"},
        {"", "", "1", "YERBA MATE 1 KG", "UN", "40", "40", "A"},
        {"", "", "102", "TELEVISOR LED 32 PULGADAS", "UN", "2", "2", "A"},
        {"", "", "106", "FIDEOS SUELTOS", "KG", "10", "0", "A"},
    };
    ASSERT_EQ(c.Rows(), 1 + static_cast<long>(std::size(consolidado)));
    for (long r = 1; r < c.Rows(); ++r) EXPECT_EQ(FilaGrilla(c, r, 7), consolidado[r - 1]) << r;
    EXPECT_EQ(ColorCelda(c, 2, 6), colores::AutoActualizables);

    // The header, the form on imported lines, and the database as it was.
    EXPECT_EQ(Texto("Cuenta"), "1001");
    EXPECT_EQ(f.Ctl.lblProv, "SUCURSAL NORTE S.A.");
    EXPECT_EQ(Texto("IdDepositoOrigen"), "   1");
    EXPECT_EQ(f.Ctl.LblDescDeposito, "DEPOSITO CENTRAL");
    EXPECT_EQ(f.Ctl.SSTab1, 1);
    EXPECT_FALSE(f.Ctl.SSTab1Habilitada[0]);
    EXPECT_FALSE(f.Ctl.cmdCargar.Habilitado);
    EXPECT_FALSE(f.Ctl.FrmEncHabilitado);
    EXPECT_TRUE(f.Ctl.Barra.Estado0B);
    EXPECT_FALSE(f.Estado.Visualizando);
    EXPECT_EQ(LeeFilas("SELECT COUNT(*) FROM V_MV_STOCK")[0][0].ToText(), stockAntes[0][0].ToText());
    EXPECT_EQ(Marcas(), marcas);

    // A new reception gives the list back.
    f.Pendrix1_click("NUEVO");
    EXPECT_TRUE(f.Ctl.SSTab1Habilitada[0]);
    EXPECT_EQ(f.Ctl.SSTab1, 0);
}

// What the operator sees of an import: the detail tab on the imported lines, the list, its load and
// the header out of reach, until NUEVO gives them back.
TEST_F(ColectoraImportar, LaVentanaMuestraLoImportado) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    EscribeColector({Linea("000101-0", "100", "1", "00000024", "00000020")});
    EligeImportar(Colector());
    EsperaImportado(Colector());
    f.cmdImportar->click();
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2, 6), "20");
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO CENTRAL");
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_FALSE(f.SSTab1->isTabEnabled(0));
    EXPECT_FALSE(f.cmdCargar->isEnabled());
    EXPECT_FALSE(f.FrmEnc->isEnabled());
    EXPECT_TRUE(f.Pendrix1->Estado0B());
    prueba::GuardaCaptura(f, "colectora_importacion");
    f.SSTab1->setCurrentIndex(2);
    prueba::GuardaCaptura(f, "colectora_importacion_consolidado");
    f.Pendrix1_click("NUEVO");
    EXPECT_TRUE(f.SSTab1->isTabEnabled(0));
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
}

TEST_F(ColectoraImportar, FilaPorLineaEnElOrdenDelArchivo) {
    recepcion::DocumentoRecepcion& f = Documento();
    C("Cuenta").Texto = "9999";
    // 101, 102 and 101 again; the oil of 101 twice, the second time without a sent quantity; the
    // yerba by its bar code; the last line from deposit 3.
    EscribeColector({
        Linea("000101-0", "100", "1", "00000024", "00000020"),
        Linea("000102-0", "7790001000014", "1", "00000040", "00000041"),
        Linea("000101-0", "100", "3", "00000000", "00000003"),
    });
    EligeImportar(Colector());
    EsperaImportado(Colector());
    f.cmdImportar_Click();

    controles::FlexGrid& g = f.MSFlexGrid1;
    const QStringList filas[] = {
        {"OC", Remito(101), "", "", "CPTE"}, {"", "", "100", "20", "A"},
        {"OC", Remito(102), "", "", "CPTE"}, {"", "", "1", "41", "A"},
        {"OC", Remito(101), "", "", "CPTE"}, {"", "", "100", "3", "A"},
    };
    ASSERT_EQ(g.Rows(), 1 + static_cast<long>(std::size(filas)));
    for (long r = 1; r < g.Rows(); ++r) {
        EXPECT_EQ(QStringList({g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 6),
                               g.TextMatrix(r, 8)}),
                  filas[r - 1])
            << r;
    }
    // A line sent as 0 adds the order line's own quantity (24) to what was sent.
    controles::FlexGrid& c = f.MSFlexGrid2;
    ASSERT_EQ(c.Rows(), 4);
    EXPECT_EQ(FilaGrilla(c, 2, 7),
              QStringList({"", "", "100", "ACEITE DE GIRASOL 1.5 L", "UN", "48", "23", "A"}));
    EXPECT_EQ(FilaGrilla(c, 3, 7), QStringList({"", "", "1", "YERBA MATE 1 KG", "UN", "40", "41", "A"}));
    // An account already typed stays; the deposit is the last line's.
    EXPECT_EQ(Texto("Cuenta"), "9999");
    EXPECT_EQ(f.Ctl.lblProv, "...");
    EXPECT_EQ(Texto("IdDepositoOrigen"), "   3");
    EXPECT_EQ(f.Ctl.LblDescDeposito, "DEPOSITO ANEXO");
}

TEST_F(ColectoraImportar, ArchivosYLineasQueNoSePuedenTomarDejanLaVentanaComoEstaba) {
    const QString cancelada = "\r\nImportación Cancelada.";
    const QString detalle = Colector() + "OCDETA.DAT";
    const QString buena = Linea("000101-0", "100", "1", "00000024", "00000020");
    const struct {
        const char* caso;
        QStringList lineas;
        QString mensaje;
    } casos[] = {
        {"línea corta",
         {buena, buena.left(69)},
         "Línea 2 de " + detalle + ": La línea tiene 69 caracteres en lugar de 70." + cancelada},
        {"línea de 300 con comillas y por cientos",
         {QString(150, '\'') + QString(150, '%')},
         "Línea 1 de " + detalle + ": La línea tiene 300 caracteres en lugar de 70." + cancelada},
        {"código con comillas y por ciento",
         {Linea("000101-0", "O'%_ OR 1=1--", "1", "00000024", "00000020")},
         "Línea 1 de " + detalle +
             ": el código O'%_ OR 1=1-- no corresponde a ninguna línea del comprobante 000100000101R." +
             cancelada},
        {"comprobante que no existe",
         {Linea("999999-0", "100", "1", "00000024", "00000020")},
         "Línea 1 de " + detalle +
             ": el código 100 no corresponde a ninguna línea del comprobante 000100999999R." + cancelada},
        {"cantidad con coma",
         {Linea("000101-0", "100", "1", "00000024", "00012,50")},
         "Línea 1 de " + detalle +
             ": las cantidades \"00000024\" y \"00012,50\" deben ser cifras, con un punto decimal." +
             cancelada},
    };
    recepcion::DocumentoRecepcion& f = ConDetalle({101});
    const QStringList antes = FilaGrilla(f.MSFlexGrid1, 2, 8);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EscribeColector(c.lineas);
        EligeImportar(Colector());
        Operador().EsperaMensaje(c.mensaje, operador::vbOK, "Aviso al Usuario");
        f.cmdImportar_Click();
        EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbInformation);
        EXPECT_EQ(FilaGrilla(f.MSFlexGrid1, 2, 8), antes);
        EXPECT_TRUE(f.Ctl.SSTab1Habilitada[0]);
        EXPECT_TRUE(f.Ctl.FrmEncHabilitado);
        EXPECT_EQ(Texto("Cuenta"), "");
    }
    EXPECT_TRUE(Marcas().isEmpty());

    // Either file missing.
    for (const char* falta : {"OCCABE.DAT", "OCDETA.DAT"}) {
        EscribeColector({buena});
        QFile::remove(Colector() + falta);
        EligeImportar(Colector());
        Operador().EsperaMensaje(
            "El archivo " + Colector() + falta +
                " no se encuenta en la ruta informada.\r\nCorrija los datos ingresados y vuelva "
                "a intentarlo." +
                cancelada,
            operador::vbOK, "Aviso al Usuario");
        f.cmdImportar_Click();
        EXPECT_EQ(FilaGrilla(f.MSFlexGrid1, 2, 8), antes);
    }
}

// ---- a file taken whole or not at all, through the window's import button

// The window with the collector's files of three lines: note 102's yerba, `segunda` and note
// 102's oil.
class ImportacionEnteraONada : public ColectoraImportar {
  protected:
    Frm_Mv_Ingresorio& VentanaConArchivos(const QString& segunda) {
        Frm_Mv_Ingresorio& f = AbreYMuestra();
        EscribeColector({kYerba, segunda, kAceite}, {"000101-00", "000102-00"});
        return f;
    }
    // The window as the operator left it: the list in front, nothing imported.
    void ComoEstaba(Frm_Mv_Ingresorio& f) {
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        EXPECT_TRUE(f.SSTab1->isTabEnabled(0));
        EXPECT_TRUE(f.cmdCargar->isEnabled());
        EXPECT_TRUE(f.FrmEnc->isEnabled());
        EXPECT_TRUE(f.MSFlexGrid1->TextMatrix(1, 8).isEmpty());
        EXPECT_EQ(Texto("Cuenta"), "");
        // The user's own deposit, proposed at the start; the files name the annex.
        EXPECT_EQ(Texto("IdDepositoOrigen"), "   1");
    }
    // The article rows of the per-voucher grid, "voucher|article|count".
    static QStringList Importadas(const controles::FlexGrid& g) {
        QStringList l;
        QString clave;
        for (long r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, 8) == "CPTE") clave = g.TextMatrix(r, 1);
            if (g.TextMatrix(r, 8) == "A") l << clave + "|" + g.TextMatrix(r, 2) + "|" + g.TextMatrix(r, 6);
        }
        return l;
    }

    const QString kYerba = Linea("000102-0", "7790001000014", "3", "00000040", "00000040");
    const QString kVino = Linea("000101-0", "101", "3", "00000012", "00000011");
    const QString kAceite = Linea("000102-0", "100", "3", "00000012", "00000010");
};

// The database fails on the wine's article row, in the middle of the file: whatever the operator
// answers the error, the import is cancelled naming the file and the line, and nothing of the file
// is taken, not even its first line. Once the database reads again, the same files come in whole.
TEST_F(ImportacionEnteraONada, UnErrorAlLeerCancelaLaImportacionSeaCualSeaLaRespuesta) {
    prueba::ArticuloIlegible(Carpeta(), "101");
    Frm_Mv_Ingresorio& f = VentanaConArchivos(kVino);
    const std::vector<int> respuestas[] = {
        {operador::vbIgnore}, {operador::vbAbort}, {operador::vbRetry, operador::vbIgnore}};
    for (const auto& r : respuestas) {
        SCOPED_TRACE(r.size() > 1 ? "Reintentar" : std::to_string(r[0]));
        EligeImportar(Colector());
        for (const int respuesta : r) Operador().EsperaMensajeQueContiene("integer overflow", respuesta);
        Operador().EsperaMensajeQueContiene("Línea 2 de " + Colector() + "OCDETA.DAT: ", operador::vbOK,
                                            "Aviso al Usuario");
        f.cmdImportar->click();
        EXPECT_TRUE(UltimoMensaje().contains("integer overflow")) << UltimoMensaje().toStdString();
        EXPECT_TRUE(UltimoMensaje().endsWith("\r\nImportación Cancelada.")) << UltimoMensaje().toStdString();
        ComoEstaba(f);
    }

    prueba::ArticuloIlegible(Carpeta(), QString());
    EligeImportar(Colector());
    EsperaImportado(Colector());
    f.cmdImportar->click();
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Importadas(*f.MSFlexGrid1),
              (QStringList{Remito(102) + "|1|40", Remito(101) + "|101|11", Remito(102) + "|100|10"}));
    EXPECT_EQ(Texto("IdDepositoOrigen"), "   3");
    prueba::GuardaCaptura(f, "colectora_importacion_entera");
}

// The names the window shows are read with the lines: a deposit or supplier whose row the database
// fails to read cancels the import as any query of the reading does, naming the line that needed
// it, whatever the operator answers; once it reads again, the files come in whole with its name.
TEST_F(ImportacionEnteraONada, UnNombreQueNoSePuedeLeerCancelaLaImportacion) {
    const struct {
        const char* caso;
        const char* tabla;
        const char* columna;
        const char* valor;
        int linea;
    } casos[] = {
        {"el depósito de la línea 3", "V_TA_DEPOSITO", "IDDEPOSITO", "   2", 3},
        {"el proveedor de la línea 1", "VT_PROVEEDORES", "CODIGO", "1001", 1},
    };
    // The oil comes from the differences deposit: its name is first needed on line 3.
    const QString aceite = Linea("000102-0", "100", "2", "00000012", "00000010");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Frm_Mv_Ingresorio& f = VentanaConArchivos(kVino);
        EscribeColector({kYerba, kVino, aceite}, {"000101-00", "000102-00"});
        prueba::FilaIlegible(Carpeta(), c.tabla, c.columna, c.valor);
        const auto& ctl = f.Documento().Ctl;
        const QString proveedor = ctl.lblProv;
        const QString deposito = ctl.LblDescDeposito;
        const std::vector<int> respuestas[] = {
            {operador::vbIgnore}, {operador::vbAbort}, {operador::vbRetry, operador::vbIgnore}};
        for (const auto& r : respuestas) {
            SCOPED_TRACE(r.size() > 1 ? "Reintentar" : std::to_string(r[0]));
            EligeImportar(Colector());
            for (const int respuesta : r) Operador().EsperaMensajeQueContiene("integer overflow", respuesta);
            Operador().EsperaMensajeQueContiene(
                "Línea " + QString::number(c.linea) + " de " + Colector() + "OCDETA.DAT: ", operador::vbOK,
                "Aviso al Usuario");
            f.cmdImportar->click();
            EXPECT_TRUE(UltimoMensaje().contains("integer overflow")) << UltimoMensaje().toStdString();
            EXPECT_TRUE(UltimoMensaje().endsWith("\r\nImportación Cancelada."))
                << UltimoMensaje().toStdString();
            ComoEstaba(f);
            EXPECT_EQ(ctl.lblProv, proveedor);
            EXPECT_EQ(ctl.LblDescDeposito, deposito);
        }

        prueba::FilaIlegible(Carpeta(), c.tabla, c.columna, QString());
        EligeImportar(Colector());
        EsperaImportado(Colector());
        f.cmdImportar->click();
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(Importadas(*f.MSFlexGrid1),
                  (QStringList{Remito(102) + "|1|40", Remito(101) + "|101|11", Remito(102) + "|100|10"}));
        EXPECT_EQ(Texto("IdDepositoOrigen"), "   2");
        EXPECT_EQ(ctl.LblDescDeposito, "DEPOSITO DE DIFERENCIAS");
        EXPECT_EQ(Texto("Cuenta"), "1001");
        ventana.reset();
    }
}

// A control character inside a field (a NUL, a tab, a form feed) is no collector's: the line is
// refused, naming the position, before any query is run, and the window stays as it was.
TEST_F(ImportacionEnteraONada, UnCaracterDeControlRechazaLaLinea) {
    const prueba::CaracterDeControl casos[] = {
        {"nulo en el código de barras", 10, u'\0', "código de barras"},
        {"tabulación en el código de barras", 12, u'\t', "código de barras"},
        {"salto de página en el depósito", 36, u'\f', "depósito"},
    };
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EscribeColector({kYerba, c.En(kVino), kAceite}, {"000101-00", "000102-00"});
        EligeImportar(Colector());
        Operador().EsperaMensaje(c.Rechazo(2, Colector() + "OCDETA.DAT"), operador::vbOK, "Aviso al Usuario");
        f.cmdImportar->click();
        ComoEstaba(f);
    }
    prueba::GuardaCaptura(f, "colectora_importacion_rechazada");
}

TEST_F(ColectoraImportar, LosNombresDeLosArchivosEnCualquierLetra) {
    recepcion::DocumentoRecepcion& f = Documento();
    EscribeColector({Linea("000101-0", "100", "1", "00000024", "00000020")});
    QFile::rename(Colector() + "OCCABE.DAT", Colector() + "occabe.dat");
    QFile::rename(Colector() + "OCDETA.DAT", Colector() + "OcDeta.Dat");
    Operador().EsperaMensaje("¿Desea realizar la importación de los datos del Colector?", operador::vbYes,
                             "Aviso al Usuario");
    Operador().EsperaArchivo("ABRIR DESDE ...", Colector() + "occabe.dat");
    Operador().EsperaMensaje(
        "Se ha importado la información de la Colectora.\r\nSe han leido los archivos: \r\n" + Colector() +
            "occabe.dat\r\n" + Colector() + "OcDeta.Dat\r\nImportación Finalizada.",
        operador::vbOK, "Aviso al Usuario");
    f.cmdImportar_Click();
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 6), "20");
}

TEST_F(ColectoraImportar, SinConfirmarOCanceladoNoCambiaNada) {
    recepcion::DocumentoRecepcion& f = Documento();
    EscribeColector({Linea("000101-0", "100", "1", "00000024", "00000020")});
    Operador().EsperaMensaje("¿Desea realizar la importación de los datos del Colector?", operador::vbNo,
                             "Aviso al Usuario");
    f.cmdImportar_Click();
    Operador().EsperaMensaje("¿Desea realizar la importación de los datos del Colector?", operador::vbYes,
                             "Aviso al Usuario");
    Operador().EsperaArchivo("ABRIR DESDE ...", "");
    f.cmdImportar_Click();
    EXPECT_EQ(f.Ctl.SSTab1, 0);
    EXPECT_TRUE(f.Ctl.cmdCargar.Habilitado);
}

TEST_F(ColectoraImportar, F12LlegaSoloConElBotonVisible) {
    Frm_Mv_Ingresorio& f = Abre();
    EscribeColector({Linea("000101-0", "100", "1", "00000024", "00000020")});
    // F12 does nothing while both buttons are hidden; with the import button shown it imports.
    int tecla = controles::vbKeyF12;
    f.Form_KeyDown(tecla, 0);
    f.cmdImportar->show();
    EligeImportar(Colector());
    EsperaImportado(Colector());
    tecla = controles::vbKeyF12;
    f.Form_KeyDown(tecla, 0);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2, 6), "20");
}

}  // namespace
