// The transfer's export to the data collector: the fields it writes for the orders and lines it
// is given, what it refuses before anything is written or marked, and the marks in one transaction
// (or none, and no files).
#include "ColectoraTransferenciaPrueba.h"
#include "outside/controls/FlexGridVista.h"

#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace prueba::colectora_transferencia;

// --------------------------------------------------------------------------- the export

TEST_F(ColectoraTransferencia, CadaCampoDeLaLineaExportadaComoLoLeeLaColectora) {
    // Two articles for the barcode cases: DUN has both a DUN and a barcode, EAN only a barcode.
    // Their codes are right-justified to 25 characters and the barcodes stored with leading
    // blanks, so the expected lines also show that the export trims them and zero-pads them to the
    // 14-character barcode field.
    Ejecuta(QStringList{
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, CODIGOBARRADUN, codigobarra) VALUES ("
        "'                      DUN', 'CON DUN', '   7790001000014', '7790002000013')",
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, codigobarra) VALUES ("
        "'                      EAN', 'CON EAN', '            7790002000013')",
    });
    // The grid cells hold quantities in the locale's decimal separator, but the file always
    // carries a point, so "12" + coma + "5" must come out as "012.50" in the six-character
    // quantity field.
    const QString coma = QString(QLocale().decimalPoint());
    // Each case gives the order and header letter, the book's LETRAS, one article row and the
    // origin deposit, with the exact OCCABE.DAT and OCDETA.DAT lines expected. Each detail line is
    // 70 characters: order "123456-0" (0–7), barcode 8–21, description 13 characters (22–34),
    // deposit flag 35, article 36–41, quantity 42–47, sales units 48–55 and fourteen zeros for the
    // counts.
    const struct {
        const char* caso;
        QString orden;
        QString letra;
        QString letras;  // of the purchase-order book
        FilaGrilla fila;
        QString deposito;
        QString cabecera;
        QString linea;
    } casos[] = {
        {"letra X: las seis últimas cifras",
         "000100123456X",
         "X",
         "X",
         {{}, "AB12", "ACEITE", "12", "45"},
         "1",
         "123456-00",
         "123456-00000000000AB12ACEITE       1AB12  0000120000004500000000000000"},
        {"letra c: desde la sexta posición",
         "000101234560C",
         "c",
         "CX",
         {{}, "AB12", "ACEITE", "12", "45"},
         "1",
         "123456-00",
         "123456-00000000000AB12ACEITE       1AB12  0000120000004500000000000000"},
        {"código DUN de trece cifras",
         "000100123456X",
         "X",
         "X",
         {{}, "DUN", "X", "1", "1"},
         "1",
         "123456-00",
         "123456-007790001000014X            1DUN   0000010000000100000000000000"},
        {"sin DUN, el código de barras",
         "000100123456X",
         "X",
         "X",
         {{}, "EAN", "X", "1", "1"},
         "1",
         "123456-00",
         "123456-007790002000013X            1EAN   0000010000000100000000000000"},
        {"descripción larga cortada",
         "000100123456X",
         "X",
         "X",
         {{}, "AB12", "ACEITE DE GIRASOL 1.5 LT", "1", "1"},
         "1",
         "123456-00",
         "123456-00000000000AB12ACEITE DE GIR1AB12  0000010000000100000000000000"},
        {"cantidades con decimales",
         "000100123456X",
         "X",
         "X",
         {{}, "AB12", "X", "12" + coma + "5", "2" + coma + "5"},
         "1",
         "123456-00",
         "123456-00000000000AB12X            1AB12  012.500002.50000000000000000"},
        {"depósito CD60",
         "000100123456X",
         "X",
         "X",
         {{}, "AB12", "X", "", ""},
         "CD60",
         "123456-00",
         "123456-00000000000AB12X            2AB12  0000000000000000000000000000"},
        {"depósito cd60",
         "000100123456X",
         "X",
         "X",
         {{}, "AB12", "X", "0", "0"},
         "cd60",
         "123456-00",
         "123456-00000000000AB12X            2AB12  0000000000000000000000000000"},
    };
    // Each case recreates the '  OC' book row with its own LETRAS. With "CX" and letter c, order
    // 000101234560C yields "123456" from index 5; with X, order 000100123456X yields its last six
    // digits.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ejecuta("DELETE FROM V_TA_CPTE WHERE CODIGO = '  OC'");
        Ejecuta("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT) VALUES ('  OC', 1, '" +
                c.letras + "', 1)");
        transferencia::DocumentoTransferencia& d = Documento();
        Ordenes({c.orden});
        FilaGrilla cabecera;
        cabecera.numero = c.orden;
        Grilla({cabecera, c.fila});
        // Branch, letter and deposit are set straight on the document. Deposit "1" writes flag 1,
        // and "CD60" in either case writes flag 2.
        d.Ctl.cboSucTexto = "0001";
        d.Ctl.cboLetraTexto = c.letra;
        d.C("IdDepositoOrigen").Texto = c.deposito;
        // Made visible so the check below shows that the export itself hides the button again.
        d.Ctl.cmdExportar.Visible = true;
        // The operator's answers are queued before the click, so the export runs without stopping
        // for input.
        EligeExportar();
        EsperaExportado();
        d.cmdExportar_Click();
        EXPECT_EQ(Escrito("OCCABE.DAT"), c.cabecera.toLatin1() + "\r\n");
        EXPECT_EQ(Escrito("OCDETA.DAT"), c.linea.toLatin1() + "\r\n");
        // Guards the expected strings themselves: a case whose line is not the collector's fixed
        // length would prove nothing.
        EXPECT_EQ(c.linea.size(), colectora::kLargoLinea);
        EXPECT_FALSE(d.Estado.HuboError);
        // A new transfer, the hourglass down again.
        EXPECT_FALSE(d.Ctl.cmdExportar.Visible);
        // The port records each pointer change; one export should set it once and restore it once.
        // Clearing the record keeps the next case's check to its own export.
        ASSERT_FALSE(puerto.Punteros.empty());
        EXPECT_EQ(puerto.Punteros, (std::vector<bool>{true, false}));
        puerto.Punteros.clear();
        EXPECT_FALSE(Operador().Pendientes());
    }
}

TEST_F(ColectoraTransferencia, LoQueNoVuelveEnteroSeRechazaSinEscribirNiMarcarNada) {
    // With LETRAS "CX", letter C takes digits from index 5. Order 000100123456C would then lose
    // its last digit and come back as 000100123450C.
    Ejecuta("UPDATE V_TA_CPTE SET LETRAS = 'CX' WHERE CODIGO = '  OC'");
    const struct {
        const char* caso;
        QString orden;
        QString letra;
        FilaGrilla fila;
        QString mensaje;  // a part of it
    } casos[] = {
        // The import would read 0001-00123450-C back.
        {"letra C que pierde una cifra",
         "000100123456C",
         "C",
         {{}, "100", "X", "1", "1"},
         "se leería como la orden 000100123450C"},
        {"otro punto de venta",
         "000200000203A",
         "X",
         {{}, "100", "X", "1", "1"},
         "se leería como la orden 000100000203X"},
        {"otra letra",
         "000100000201A",
         "X",
         {{}, "100", "X", "1", "1"},
         "se leería como la orden 000100000201X"},
        {"más de seis cifras",
         "000101234567X",
         "X",
         {{}, "100", "X", "1", "1"},
         "se leería como la orden 000100234567X"},
        {"código de artículo largo",
         kOC201,
         "X",
         {{}, "ABCDEFGH", "X", "1", "1"},
         "artículo ABCDEFGH: el código no cabe en las 6 posiciones"},
        {"código de barras largo",
         kOC201,
         "X",
         {{}, "LARGO", "X", "1", "1"},
         "su código de barras 123456789012345 no cabe en las 14 posiciones"},
        {"cantidad de siete cifras",
         kOC201,
         "X",
         {{}, "100", "X", "1234567", "1"},
         "la cantidad 1234567 no cabe en las 6 posiciones"},
        {"cantidad de mil con decimales",
         kOC201,
         "X",
         {{}, "100", "X", "1234.5", "1"},
         "la cantidad 1234.5 no cabe"},
        {"cantidad con tres decimales",
         kOC201,
         "X",
         {{}, "100", "X", "12.345", "1"},
         "la cantidad 12.345 no cabe"},
        {"cantidad negativa", kOC201, "X", {{}, "100", "X", "-3", "1"}, "la cantidad -3 no cabe"},
        {"unidades de venta de nueve cifras",
         kOC201,
         "X",
         {{}, "100", "X", "1", "123456789"},
         "la cantidad en unidades de venta 123456789 no cabe en las 8 posiciones"},
    };
    // A 15-digit barcode, one more than the 14 positions the line has for it.
    Ejecuta(
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, codigobarra) VALUES "
        "('                    LARGO', 'X', '123456789012345')");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        transferencia::DocumentoTransferencia& d = Documento();
        Ordenes({c.orden});
        FilaGrilla cabecera;
        cabecera.numero = c.orden;
        Grilla({cabecera, c.fila});
        d.Ctl.cboLetraTexto = c.letra;
        d.C("IdDepositoOrigen").Texto = "1";
        EligeExportar();
        // Only part of the text is matched, since the message also names the order and line. It is
        // answered OK with the notice title.
        Operador().EsperaMensajeQueContiene(c.mensaje, operador::vbOK, kAviso);
        d.cmdExportar_Click();
        // Every refusal is one message ending in the cancellation line.
        EXPECT_TRUE(Operador().Vistos().back().texto.endsWith("\r\nExportación Cancelada."));
        // No file is created and no line is marked: the checks run before anything is written.
        EXPECT_TRUE(Archivos().isEmpty()) << Archivos().join(",").toStdString();
        EXPECT_TRUE(Marcas().isEmpty());
        EXPECT_TRUE(d.Estado.HuboError);
        // The form keeps its work.
        EXPECT_EQ(d.MSFlexGrid1.Rows(), 3);
        EXPECT_FALSE(Operador().Pendientes());
    }
}

// A detail without article lines (a grid with its empty first row only, or an order's heading row
// alone) still travels: the list's orders in OCCABE.DAT, an empty OCDETA.DAT replacing the one the
// folder held, nothing marked, and the form starts a new transfer.
TEST_F(ColectoraTransferencia, UnDetalleSinArticulosExportaUnDetalleVacio) {
    Documento();
    FilaGrilla cabecera;
    cabecera.numero = kOC201;
    // First an empty grid (just its blank first row), then an order heading with no articles. Both
    // export the same way.
    for (const auto& filas : {std::vector<FilaGrilla>{}, std::vector<FilaGrilla>{cabecera}}) {
        Lista("1");
        Grilla(filas);
        D().C("IdDepositoOrigen").Texto = "1";
        // Old content is written first, so the checks below show that both files are replaced
        // rather than left in place.
        EscribeColector({"viejo"}, {"viejo"});
        ExportaSinLineas();
        // OCCABE.DAT lists every order the list loaded for deposit 1, whether or not it has lines.
        EXPECT_EQ(Escrito("OCCABE.DAT"), "000201-00\r\n000202-00\r\n000204-00\r\n000206-00\r\n");
        EXPECT_TRUE(LeeFilas("SELECT * FROM AUX_ERR").empty());
        EXPECT_EQ(D().LvwOC.Filas(), 0);
        EXPECT_EQ(D().MSFlexGrid1.Rows(), 2);
        EXPECT_TRUE(D().MSFlexGrid1.TextMatrix(1, col::Tipo).isEmpty());
    }
}

TEST_F(ColectoraTransferencia, UnaMarcaQueFallaNoDejaArchivosNiMarcasYSiUnaFilaDeError) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    FilaGrilla cabecera;
    cabecera.numero = kOC201;
    Grilla({cabecera, {{}, "100", "ACEITE", "24", "24"}, {{}, "101", "VINO", "12", "12"}});
    // Older files of the collector stay as they were.
    EscribeColector({"viejo"}, {"viejo"});
    // The mark no longer fits its column: the server refuses it.
    d.Ctl.cboSucTexto = QString(90, QLatin1Char('9'));
    EligeExportar();
    // An empty substring matches whatever error text the database returns.
    Operador().EsperaMensajeQueContiene("", operador::vbOK, "Aviso al operador");
    d.cmdExportar_Click();

    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_TRUE(Marcas().isEmpty());
    // Both files still hold "viejo": the new ones are only put in place once the marks commit.
    EXPECT_EQ(Archivos(), (QStringList{"OCCABE.DAT", "OCDETA.DAT"}));
    EXPECT_EQ(Escrito("OCCABE.DAT"), "viejo\r\n");
    EXPECT_EQ(Escrito("OCDETA.DAT"), "viejo\r\n");
    const auto errores = LeeFilas("SELECT Proceso, Error, SQL FROM AUX_ERR");
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_TRUE(errores[0][0].ToText().startsWith("TRANSFERENCIAS - EXPORTAR (ERROR:"))
        << errores[0][0].ToText().toStdString();
    // 8152 is the server's truncation error, logged as the error number of the failed batch.
    EXPECT_EQ(errores[0][1].ToText().toLong(), 8152);
    // The logged SQL is the whole batch, opened by BEGIN TRANSACTION, so no mark survives the
    // failure.
    EXPECT_TRUE(errores[0][2].ToText().startsWith("BEGIN TRANSACTION\r\n"));
    // The form keeps its work.
    EXPECT_EQ(d.MSFlexGrid1.Rows(), 4);
}

// An export made from the trip's detail empties the form: the focus goes where a new transfer
// begins, as after a save, not to the tab bar the hidden detail handed it to.
TEST_F(ColectoraTransferencia, TrasExportarElFocoVuelveAlEncabezado) {
    // A second open trip whose transfer took 4 bottles of article 100 from order 201.
    AgregaViaje("000100000611X", "1", "000100000011X", kOC201, "100", 4);
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    d.CmbLista_Click(static_cast<int>(d.Ctl.CmbLista.indexOf("VJ-000100000611X (1)")));
    ASSERT_TRUE(d.ModoViaje());
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    // Cambio flags the form as edited, as typing the branch and letter would.
    d.Cambio();
    // A real mouse click, so Qt moves the focus as an operator's click would. That puts it on the
    // detail grid, which the next assert checks.
    QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    ASSERT_EQ(QApplication::focusWidget(), d.MSFlexGrid1.Vista());
    EligeExportar();
    EsperaExportado();
    // F11 goes to whichever widget holds the focus, here the grid on the detail tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QApplication::processEvents();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(Archivos().isEmpty());
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    // The focus lands on the origin-deposit field, where a new transfer begins, not on the tab
    // bar.
    EXPECT_EQ(QApplication::focusWidget(), &f.TxtFields(transferencia::campo::IdDepositoOrigen));
    prueba::GuardaCaptura(f, "transferencia_tras_exportar");
}

}  // namespace
