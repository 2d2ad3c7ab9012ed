// The transfer's exchange with the data collector: the fields the export writes for the orders and
// lines it is given, what it refuses before anything is written or marked, the marks in one
// transaction (or none, and no files), the import of the counts into both grids (or of nothing,
// naming the line it cannot take), and the round trip that brings every line back whole.
#include "ColectoraArchivosPrueba.h"
#include "TransferenciaPrueba.h"
#include "components/ArchivosColectora.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/Teclas.h"
#include "outside/platform/Cp1252.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace {

namespace col = GrillaDetalleTransferencia;
using prueba::kOC201;
using prueba::kOC202;
using prueba::kOC204;
using prueba::kOC206;

// Title the exchange's dialogs are expected to carry. The failed-mark case below expects a
// different title, "Aviso al operador", for the server's error.
const QString kAviso = QStringLiteral("Aviso al Usuario");

// A row of the per-order grid as the loader leaves it: an order's header row (only `numero`) or an
// article line.
struct FilaGrilla {
    QString numero;  // set: a "CPTE" row
    QString codigo;
    QString descripcion;
    QString cantidad;  // column 5, the available quantity
    QString venta;     // column 19, the same in sales units
    // Every article row these tests build keeps this unit, because no case sets another one.
    QString unidad = QStringLiteral("UN");
};

// Fixture over TransferenciaPrueba that adds a collector folder under the test folder. It has
// helpers to fill the order list and the per-order grid by hand, to queue the operator's answers
// in the order the dialogs appear, and to read back the files written and the marks stored.
class ColectoraTransferencia : public prueba::TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        // The folder must exist before any file dialog answer points into it. The base SetUp runs
        // first because the path is built on Carpeta().
        QDir(Carpeta()).mkpath("colector");
    }

    // Ends in a slash so a file name can be appended directly.
    QString Colector() const { return Carpeta() + "/colector/"; }
    QByteArray Escrito(const char* archivo) { return prueba::BytesDeArchivo(Colector() + archivo); }
    // Hidden files are listed too, so an emptiness check also catches a stray file an export might
    // leave. Sorting by name lets a test compare against a fixed list such as {"OCCABE.DAT",
    // "OCDETA.DAT"}.
    QStringList Archivos() { return QDir(Colector()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The list holding these orders, none ticked.
    void Ordenes(const QStringList& ordenes) {
        for (const QString& o : ordenes) {
            transferencia::ListaOrdenes::Fila f;
            // Nine texts per row: "OC" in the second place and the order number in the third. The
            // rest stay empty and the row is not ticked.
            f.Textos = {QString(), "OC", o, QString(), QString(), QString(), QString(), QString(), QString()};
            D().LvwOC.Agrega(f);
        }
    }
    // The per-order grid holding these rows below its header row.
    void Grilla(const std::vector<FilaGrilla>& filas) {
        controles::FlexGrid& g = D().MSFlexGrid1;
        // The grid is resized on every call, so a test that loops over cases can reuse it.
        g.SetCols(col::Columnas);
        // Row 0 is the grid's header row. Two rows given therefore make 3 grid rows, the count the
        // rejection test later checks is kept.
        g.SetRows(static_cast<long>(filas.size()) + 1);
        long r = 1;
        for (const FilaGrilla& f : filas) {
            // Each cell is blanked first, so a row reused from a previous call keeps nothing of
            // its old contents.
            for (long c = 0; c < col::Columnas; ++c) g.SetTextMatrix(r, c, QString());
            if (!f.numero.isEmpty()) {
                g.SetTextMatrix(r, col::TC, "OC");
                g.SetTextMatrix(r, col::Numero, f.numero);
                // Header rows carry only TC, number and Tipo "CPTE". Article rows carry Tipo "A",
                // which is how the detail is told apart when it is read back.
                g.SetTextMatrix(r, col::Tipo, "CPTE");
            } else {
                g.SetTextMatrix(r, col::Codigo, f.codigo);
                g.SetTextMatrix(r, col::Descripcion, f.descripcion);
                g.SetTextMatrix(r, col::Unidad, f.unidad);
                g.SetTextMatrix(r, col::CantidadCpte, f.cantidad);
                g.SetTextMatrix(r, col::CantidadVenta, f.venta);
                g.SetTextMatrix(r, col::Tipo, "A");
            }
            ++r;
        }
    }

    // The operator's answers up to the file dialog.
    void EligeExportar() {
        // The export dialog is answered with the name without extension. The checks below show
        // both OCCABE.DAT and OCDETA.DAT written in that folder.
        Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbYes, kAviso);
        Operador().EsperaArchivo("GUARDAR EN ...", Colector() + "OCCABE");
    }
    void EligeImportar() {
        Operador().EsperaMensaje(colectora::kPreguntaImportar, operador::vbYes, kAviso);
        // The import is pointed at the header file itself. The missing-file test shows the header
        // file is looked for before the detail file.
        Operador().EsperaArchivo("ABRIR DESDE ...", Colector() + "OCCABE.DAT");
    }
    // An export with no article line to send: it says so, and writes nothing.
    void ExportaSinLineas() {
        EligeExportar();
        // Queued after the two answers of EligeExportar, because this refusal comes once the
        // folder has been chosen.
        Operador().EsperaMensaje(
            "El detalle no tiene líneas de artículos para exportar a la Colectora.\r\nExportación Cancelada.",
            operador::vbOK, kAviso);
        D().cmdExportar_Click();
        // The refusal leaves the folder as it was: no header file and no detail file.
        EXPECT_TRUE(Archivos().isEmpty());
    }
    void EsperaExportado() {
        // The closing message names both written files with their full paths.
        Operador().EsperaMensaje(
            colectora::MensajeExportado(Colector() + "OCCABE.DAT", Colector() + "OCDETA.DAT"), operador::vbOK,
            kAviso);
    }
    void EsperaImportado() {
        Operador().EsperaMensaje(
            colectora::MensajeImportado(Colector() + "OCCABE.DAT", Colector() + "OCDETA.DAT"), operador::vbOK,
            kAviso);
    }

    // The collector's files written by hand.
    void EscribeColector(const QStringList& detalle, const QStringList& cabecera = {"000201-00"}) {
        // The default header is a single line for order 201, enough for tests that send only lines
        // of that order.
        prueba::EscribeColectorEn(Colector(), detalle, cabecera);
    }

    static QStringList Marcas() {
        // The marks stored by an export, read through a fixed query. The round-trip test expects
        // each one as "order|article|EN COLECTORA|0001-X|n".
        return prueba::MarcasColectora(LeeFilas(prueba::kConsultaMarcasColectora));
    }

    // A row of a grid: the texts of these columns.
    static QStringList Celdas(const controles::FlexGrid& g, long r, std::initializer_list<long> columnas) {
        QStringList l;
        // Columns are read in the order given, so the caller's expected list must follow the same
        // order.
        for (long c : columnas) l << g.TextMatrix(r, c);
        return l;
    }
    // Order 0001-00000230-X of supplier 2001 asks the oil in boxes (2) and by the unit (5); a
    // reception put both into deposit 1. Its number.
    static QString OrdenEnDosUnidades() {
        // Besides the order header, this inserts two lines of the same article 100, one in CJ and
        // one in UN. It also inserts two stock movements of reception 0001-00000330-R that put
        // each unit into deposit '   1' with the order as their origin. That is why listing
        // deposit 1 offers this order. Codes are stored space-padded, as the other rows of the
        // database are.
        const QString oc = QStringLiteral("000100000230X");
        Ejecuta(QStringList{
            "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, "
            "Importe) "
            "VALUES ('  OC', '" +
                oc + "', '0001', '00000230', 'X', '01/12/2026', '2001', 'LITORAL', 0)",
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '" +
                oc +
                "', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  CJ', 2, 2000, '  CJ', 0, "
                "0, "
                "'2001')",
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '" +
                oc +
                "', 2, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 5, 500, '  UN', 0, 0, "
                "'2001')",
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, "
            "IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) "
            "VALUES ('  RC', '000100000330R', 1, 1, '06/12/2026', '   1', '                      100', '  "
            "CJ', "
            "2, "
            "2, '  CJ', '2001', '  OC', '" +
                oc + "')",
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, "
            "IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) "
            "VALUES ('  RC', '000100000330R', 1, 2, '06/12/2026', '   1', '                      100', '  "
            "UN', "
            "5, "
            "5, '  UN', '2001', '  OC', '" +
                oc + "')"});
        return oc;
    }
    // The orders of deposit 1 listed, these ticked, and their lines loaded for the annex.
    transferencia::DocumentoTransferencia& CargaDetalle(const QStringList& ordenes) {
        transferencia::DocumentoTransferencia& d = Documento();
        // The orders are listed for deposit 1 and ticked, and destination 3 is set. Then the
        // change to tab 1 loads their lines; its result is expected true, which means the load
        // went through.
        Lista("1");
        for (const QString& o : ordenes) Marca(Fila(o), true);
        d.C("IdDepositoDestino").Texto = "3";
        EXPECT_TRUE(d.SSTab1_Click(1));
        return d;
    }
    static long Color(controles::FlexGrid& g, long r, long c) {
        g.SetRow(r);
        // CellBackColor reads the current cell, so the cell is selected first. This moves the
        // grid's selection as a side effect.
        g.SetCol(c);
        return g.CellBackColor();
    }
};

// A detail line as the collector brings it back.
QString Linea(const QString& seis, const QString& barras, const QString& descripcion, const QString& articulo,
              const QString& cantidad, const QString& venta, const QString& contada,
              const QString& contadaVenta) {
    // The parts add up to 70 characters: 6 order digits, "-0", a 14-digit barcode, a 13-character
    // description cut or padded, one character that the export writes as 1 (or 2 for deposit
    // CD60), and a 6-character article code. Then come the quantities: 6 sent, 8 in sales units, 6
    // counted, 8 counted in sales units. The article starts at offset 36 and the counts at 56. The
    // code is padded but not cut, so a longer one makes a longer line.
    return seis + "-0" + barras + descripcion.leftJustified(13, ' ', true) + "1" + articulo.leftJustified(6) +
           cantidad + venta + contada + contadaVenta;
}

// --------------------------------------------------------------------------- the export

TEST_F(ColectoraTransferencia, CadaCampoDeLaLineaExportadaComoLoLeeLaColectora) {
    // Article DUN has both a DUN and a plain barcode. Article EAN has only the plain one. Article
    // AB12 has no row at all, and its line shows its own code zero-filled in the 14 barcode
    // positions: 0000000000AB12.
    Ejecuta(QStringList{
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, CODIGOBARRADUN, codigobarra) VALUES ("
        "'                      DUN', 'CON DUN', '   7790001000014', '7790002000013')",
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, codigobarra) VALUES ("
        "'                      EAN', 'CON EAN', '            7790002000013')",
    });
    // Grid quantities are typed with the locale's decimal separator. The file always uses a point:
    // "12,5" becomes 012.50 (6 places, two decimals) and "2,5" becomes 0002.500 (8 places, three
    // decimals).
    const QString coma = QString(QLocale().decimalPoint());
    // Each case gives the order, the form's letter, the letters of the purchase-order book, one
    // article row and the deposit. It also gives the header line and the 70-character detail line
    // that are expected.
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
    // The book row of "  OC" is deleted and inserted again on each pass, so every case sees only
    // its own LETRAS.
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
        // Branch 0001 and the case's letter are set on the form. The import rebuilds an order from
        // these plus the six digits. For letter X those digits are the last six (123456 from
        // 000100123456X). For letter c they are taken from the sixth character (123456 from
        // 000101234560C).
        d.Ctl.cboSucTexto = "0001";
        d.Ctl.cboLetraTexto = c.letra;
        d.C("IdDepositoOrigen").Texto = c.deposito;
        // Set visible so its hiding after the export shows that the form started a new transfer.
        d.Ctl.cmdExportar.Visible = true;
        EligeExportar();
        EsperaExportado();
        d.cmdExportar_Click();
        EXPECT_EQ(Escrito("OCCABE.DAT"), c.cabecera.toLatin1() + "\r\n");
        EXPECT_EQ(Escrito("OCDETA.DAT"), c.linea.toLatin1() + "\r\n");
        // The line length must equal the collector's fixed length. The expected strings in the
        // table are themselves checked here.
        EXPECT_EQ(c.linea.size(), colectora::kLargoLinea);
        EXPECT_FALSE(d.Estado.HuboError);
        // A new transfer, the hourglass down again.
        EXPECT_FALSE(d.Ctl.cmdExportar.Visible);
        ASSERT_FALSE(puerto.Punteros.empty());
        // The busy pointer is shown once and taken down once. The list is cleared so the next case
        // starts counting from nothing.
        EXPECT_EQ(puerto.Punteros, (std::vector<bool>{true, false}));
        puerto.Punteros.clear();
        // Every queued answer was used, so no expected dialog was skipped.
        EXPECT_FALSE(Operador().Pendientes());
    }
}

TEST_F(ColectoraTransferencia, LoQueNoVuelveEnteroSeRechazaSinEscribirNiMarcarNada) {
    // With C among the book's letters, C orders reach the check on their digits instead of being
    // refused for their letter.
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
    // Article LARGO has a 15-digit barcode, one more than the 14 positions of the line.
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
        // Only part of the message is matched. The check below confirms that it ends by cancelling
        // the export.
        Operador().EsperaMensajeQueContiene(c.mensaje, operador::vbOK, kAviso);
        d.cmdExportar_Click();
        EXPECT_TRUE(Operador().Vistos().back().texto.endsWith("\r\nExportación Cancelada."));
        EXPECT_TRUE(Archivos().isEmpty()) << Archivos().join(",").toStdString();
        // Refused before anything reaches the database: no files and no marks.
        EXPECT_TRUE(Marcas().isEmpty());
        EXPECT_TRUE(d.Estado.HuboError);
        // The form keeps its work.
        EXPECT_EQ(d.MSFlexGrid1.Rows(), 3);
        EXPECT_FALSE(Operador().Pendientes());
    }
}

TEST_F(ColectoraTransferencia, UnDetalleSinArticulosNoSeExporta) {
    Documento();
    Lista("1");
    FilaGrilla cabecera;
    cabecera.numero = kOC201;
    // Two empty details: a grid with no rows, and one with only an order's header row. Neither has
    // a Tipo "A" row to send.
    for (const auto& filas : {std::vector<FilaGrilla>{}, std::vector<FilaGrilla>{cabecera}}) {
        Grilla(filas);
        ExportaSinLineas();
        // This refusal is not logged as an error: AUX_ERR stays empty.
        EXPECT_TRUE(LeeFilas("SELECT * FROM AUX_ERR").empty());
    }
}

TEST_F(ColectoraTransferencia, UnaMarcaQueFallaNoDejaArchivosNiMarcasYSiUnaFilaDeError) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    FilaGrilla cabecera;
    cabecera.numero = kOC201;
    // One order with two article lines, so a successful export would store two marks.
    Grilla({cabecera, {{}, "100", "ACEITE", "24", "24"}, {{}, "101", "VINO", "12", "12"}});
    // Older files of the collector stay as they were.
    EscribeColector({"viejo"}, {"viejo"});
    // The mark no longer fits its column: the server refuses it.
    d.Ctl.cboSucTexto = QString(90, QLatin1Char('9'));
    EligeExportar();
    // An empty fragment matches any text, so whatever the server says is accepted.
    Operador().EsperaMensajeQueContiene("", operador::vbOK, "Aviso al operador");
    d.cmdExportar_Click();

    EXPECT_TRUE(d.Estado.HuboError);
    EXPECT_TRUE(Marcas().isEmpty());
    // Only the old files are present: no new file was left beside them.
    EXPECT_EQ(Archivos(), (QStringList{"OCCABE.DAT", "OCDETA.DAT"}));
    EXPECT_EQ(Escrito("OCCABE.DAT"), "viejo\r\n");
    EXPECT_EQ(Escrito("OCDETA.DAT"), "viejo\r\n");
    // A single error row: the process name, the error number as the server reports it, and the SQL
    // sent.
    const auto errores = LeeFilas("SELECT Proceso, Error, SQL FROM AUX_ERR");
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_TRUE(errores[0][0].ToText().startsWith("TRANSFERENCIAS - EXPORTAR (ERROR:"))
        << errores[0][0].ToText().toStdString();
    EXPECT_EQ(errores[0][1].ToText().toLong(), 8152);
    // The SQL starts a transaction, so the marks go as one batch and none of them stay when it
    // fails.
    EXPECT_TRUE(errores[0][2].ToText().startsWith("BEGIN TRANSACTION\r\n"));
    // The form keeps its work.
    EXPECT_EQ(d.MSFlexGrid1.Rows(), 4);
}

// --------------------------------------------------------------------------- the import

TEST_F(ColectoraTransferencia, LasCuentasDeLaColectoraEnAmbasGrillas) {
    transferencia::DocumentoTransferencia& d = Documento();
    // Three lines from orders 201, 202 and 201 again. A new order header row is added each time
    // the order changes, not once per order.
    EscribeColector({
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000010"),
        Linea("000202", "00000000000105", "QUESO", "105", "000010", "00000045", "000008", "00000036"),
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "003.50", "00000003"),
    });
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();

    const controles::FlexGrid& g = d.MSFlexGrid1;
    // Orders A, B, A: a header row each time the order changes.
    ASSERT_EQ(g.Rows(), 7);
    const std::initializer_list<long> columnas = {col::TC,          col::Numero,          col::Codigo,
                                                  col::Unidad,      col::CantidadCpte,    col::Cantidad,
                                                  col::Tipo,        col::TipoCoeficiente, col::CantidadVenta,
                                                  col::UnidadVenta, col::Proveedor,       col::Perecedero};
    // "003.50" in the file shows in the grid with the locale's separator, as 3,5 or 3.5.
    const QString medio = "3" + QString(QLocale().decimalPoint()) + "5";
    // The counted quantity goes to Cantidad and the counted sales units to CantidadVenta. Unit,
    // coefficient, sales unit, supplier and perishable flag are filled from the database for each
    // article.
    const QList<QStringList> esperadas = {
        {"OC", kOC201, "", "", "", "", "CPTE", "", "", "", "", ""},
        {"", "", "100", "UN", "24", "12", "A", "*", "10", "  UN", "2001", "0"},
        {"OC", kOC202, "", "", "", "", "CPTE", "", "", "", "", ""},
        // The cheese is counted by the unit and sold by the kilogram: 8 units are 36 kg.
        {"", "", "105", "UN", "10", "8", "A", "/", "36", "  KG", "2002", "1"},
        {"OC", kOC201, "", "", "", "", "CPTE", "", "", "", "", ""},
        {"", "", "100", "UN", "24", medio, "A", "*", "3", "  UN", "2001", "0"},
    };
    for (long r = 1; r < g.Rows(); ++r) EXPECT_EQ(Celdas(g, r, columnas), esperadas[r - 1]) << "fila " << r;
    // The count is the editable quantity; the weighed cheese's sales quantity too.
    controles::FlexGrid& g1 = d.MSFlexGrid1;
    EXPECT_EQ(Color(g1, 2, col::Cantidad), detalle::colores::Editables);
    EXPECT_NE(Color(g1, 2, col::CantidadVenta), detalle::colores::Editables);
    EXPECT_EQ(Color(g1, 4, col::CantidadVenta), detalle::colores::Editables);
    // The amount column is hidden, with width 0.
    EXPECT_EQ(g1.ColWidth(col::Importe), 0);

    // One consolidated row per article and unit, the counts summed.
    const controles::FlexGrid& c = d.MSFlexGrid2;
    // One fixed row, the "OCs / Consolidado" row, and one row per article and unit.
    ASSERT_EQ(c.Rows(), 4);
    EXPECT_EQ(Celdas(c, 1, {0, 1}), (QStringList{"OCs", "Consolidado"}));
    const QString quince = "15" + QString(QLocale().decimalPoint()) + "5";
    // Article 100 appears on two lines: the order quantities add up to 24 + 24 = 48 and the counts
    // to 12 + 3.5 = 15.5.
    EXPECT_EQ(Celdas(c, 2, {2, 4, 5, 6, 7}), (QStringList{"100", "UN", "48", quince, "A"}));
    EXPECT_EQ(Celdas(c, 3, {2, 4, 5, 6, 7}), (QStringList{"105", "UN", "10", "8", "A"}));

    // The supplier of the first line, the header and the list out of reach, the detail in front.
    EXPECT_EQ(Texto("Cuenta"), "2001");
    EXPECT_EQ(d.Ctl.lblProv, "DISTRIBUIDORA DEL LITORAL");
    EXPECT_EQ(d.Ctl.SSTab1, 1);
    // Tab 0 and the header are disabled. Import and load are disabled too, so the imported detail
    // cannot be replaced by another load.
    EXPECT_FALSE(d.Ctl.SSTab1Habilitada[0]);
    EXPECT_FALSE(d.Ctl.FrmEncHabilitado);
    EXPECT_FALSE(d.Ctl.cmdImportar.Habilitado);
    EXPECT_FALSE(d.Ctl.cmdCargar.Habilitado);
    EXPECT_TRUE(d.Ctl.Barra.Estado0B);
    EXPECT_FALSE(d.Estado.Visualizando);
    // Nothing written.
    EXPECT_TRUE(Marcas().isEmpty());
}

TEST_F(ColectoraTransferencia, UnaCuentaDelEncabezadoSeQueda) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.C("Cuenta").Texto = "2002";
    d.Ctl.lblProv = "LACTEOS PAMPA";
    EscribeColector(
        {Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012")});
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();
    EXPECT_EQ(Texto("Cuenta"), "2002");
    EXPECT_EQ(d.Ctl.lblProv, "LACTEOS PAMPA");
    // Each line still carries its own supplier in the grid, even though the header keeps the typed
    // account.
    EXPECT_EQ(d.MSFlexGrid1.TextMatrix(2, col::Proveedor), "2001");
}

TEST_F(ColectoraTransferencia, UnaLineaQueNoSePuedeTomarRechazaTodaLaImportacion) {
    const QString buena =
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012");
    const struct {
        const char* caso;
        QString linea;
        QString mensaje;
    } casos[] = {
        {"corta", buena.left(69), "La línea tiene 69 caracteres en lugar de 70."},
        {"sin número de orden", "0002A1" + buena.mid(6), "no son seis cifras"},
        {"orden inexistente",
         Linea("000999", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012"),
         "el artículo 100 no corresponde a ninguna línea de la orden de compra 000100000999X."},
        {"artículo de otra orden",
         Linea("000201", "00000000000104", "YOGUR", "104", "000024", "00000024", "000012", "00000012"),
         "el artículo 104 no corresponde a ninguna línea de la orden de compra 000100000201X."},
        {"código de barras de otro artículo",
         Linea("000201", "00000000000101", "ACEITE", "100", "000024", "00000024", "000012", "00000012"),
         "el código de barras 00000000000101 no es el del artículo 100."},
        {"cantidad con coma",
         Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "012,50", "00000012"),
         "deben ser cifras, con un punto decimal"},
        {"comillas en el código",
         Linea("000201", "00000000000100", "ACEITE", "1' OR", "000024", "00000024", "000012", "00000012"),
         "el artículo 1' OR no corresponde"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        transferencia::DocumentoTransferencia& d = Documento();
        EscribeColector({buena, c.linea});
        EligeImportar();
        // Every message starts with the line number and the detail file's full path.
        Operador().EsperaMensajeQueContiene("Línea 2 de " + Colector() + "OCDETA.DAT: ", operador::vbOK,
                                            kAviso);
        d.cmdImportar_Click();
        EXPECT_TRUE(Operador().Vistos().back().texto.contains(c.mensaje))
            << Operador().Vistos().back().texto.toStdString();
        EXPECT_TRUE(Operador().Vistos().back().texto.endsWith("\r\nImportación Cancelada."));
        // The window is as it was.
        EXPECT_EQ(d.Ctl.SSTab1, 0);
        EXPECT_TRUE(d.Ctl.FrmEncHabilitado);
        EXPECT_TRUE(d.Ctl.cmdCargar.Habilitado);
        EXPECT_EQ(Texto("Cuenta"), "");
        // At most the grid's fixed row and a blank row: no line of the file was added.
        EXPECT_LE(d.MSFlexGrid1.Rows(), 2);
        EXPECT_FALSE(Operador().Pendientes());
    }
}

TEST_F(ColectoraTransferencia, SinArchivosOSinElegirCarpetaNadaCambia) {
    transferencia::DocumentoTransferencia& d = Documento();
    // Cancelled: not a word.
    Operador().EsperaMensaje(colectora::kPreguntaImportar, operador::vbYes, kAviso);
    Operador().EsperaArchivo("ABRIR DESDE ...", "");
    d.cmdImportar_Click();
    // Answering No to the export question ends it right there.
    Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbNo, kAviso);
    d.cmdExportar_Click();
    // The header file is looked for first.
    EligeImportar();
    // The folder is empty, so the header file is the one reported missing.
    Operador().EsperaMensaje(colectora::MensajeArchivoFaltante(Colector() + "OCCABE.DAT"), operador::vbOK,
                             kAviso);
    d.cmdImportar_Click();
    // An empty header file in lower case. The header check passes with it, so the next refusal
    // names the detail file instead.
    QFile(Colector() + "occabe.dat").open(QIODevice::WriteOnly);
    EligeImportar();
    Operador().EsperaMensaje(colectora::MensajeArchivoFaltante(Colector() + "OCDETA.DAT"), operador::vbOK,
                             kAviso);
    d.cmdImportar_Click();
    // After both refusals the window is still on the header tab with import enabled.
    EXPECT_EQ(d.Ctl.SSTab1, 0);
    EXPECT_TRUE(d.Ctl.cmdImportar.Habilitado);
    EXPECT_FALSE(Operador().Pendientes());
}

// --------------------------------------------------------------------------- the round trip

TEST_F(ColectoraTransferencia, IdaYVueltaDeLasOrdenesDeLaDemo) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    // Deposit 1 lists four orders. Only 201 and 202 are ticked below, yet all four reach the
    // header file.
    ASSERT_EQ(Numeros(), (QStringList{kOC201, kOC202, kOC204, kOC206}));
    Marca(Fila(kOC201), true);
    Marca(Fila(kOC202), true);
    FilaGrilla o201;
    o201.numero = kOC201;
    FilaGrilla o202;
    o202.numero = kOC202;
    const QString coma = QString(QLocale().decimalPoint());
    // The grid is built by hand, not loaded. The cheese sends 10 units and 45 kg.
    Grilla({o201,
            {{}, "100", "ACEITE DE GIRASOL 1.5 L", "24", "24"},
            {{}, "101", "VINO TINTO MALBEC 750 CC", "12", "12"},
            {{}, "102", "TELEVISOR LED 32 PULGADAS", "2", "2"},
            o202,
            {{}, "104", "YOGUR BEBIBLE FRUTILLA 1 L", "30", "30"},
            {{}, "105", "QUESO CREMOSO HORMA", "10", "45"}});
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    EligeExportar();
    EsperaExportado();
    d.cmdExportar_Click();

    // Every listed order, ticked or not; every article line of the grid.
    EXPECT_EQ(Escrito("OCCABE.DAT"), "000201-00\r\n000202-00\r\n000204-00\r\n000206-00\r\n");
    const QStringList detalle = QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts);
    // Five article rows give five detail lines, while the header file has four lines.
    ASSERT_EQ(detalle.size(), 5);
    EXPECT_EQ(Marcas(),
              (QStringList{kOC201 + "|100|EN COLECTORA|0001-X|1", kOC201 + "|101|EN COLECTORA|0001-X|1",
                           kOC201 + "|102|EN COLECTORA|0001-X|1", kOC202 + "|104|EN COLECTORA|0001-X|1",
                           kOC202 + "|105|EN COLECTORA|0001-X|1"}));

    // The collector counts one less of each; the cheese's kilograms follow its units.
    QStringList contadas;
    // Order of the lines as exported. The cheese's count is 9 units and the collector sends 44.500
    // kg for them.
    const char* cuentas[][2] = {{"000023", "00000023"},
                                {"000011", "00000011"},
                                {"000001", "00000001"},
                                {"000029", "00000029"},
                                {"000009", "0044.500"}};
    for (int i = 0; i < detalle.size(); ++i)
        contadas << detalle[i].left(56) + QString::fromLatin1(cuentas[i][0]) +
                        QString::fromLatin1(cuentas[i][1]);
    // The header file written by the export is handed back unchanged.
    EscribeColector(contadas, QString::fromLatin1(Escrito("OCCABE.DAT")).split("\r\n", Qt::SkipEmptyParts));
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();

    const controles::FlexGrid& g = d.MSFlexGrid1;
    QStringList vuelta;
    for (long r = 1; r < g.Rows(); ++r)
        vuelta << Celdas(g, r,
                         {col::Numero, col::Codigo, col::Unidad, col::CantidadCpte, col::Cantidad,
                          col::CantidadVenta})
                      .join("|");
    // The cheese comes back as 40.5 kg, which is 9 units times the 4.5 kg per unit of its 10 units
    // and 45 kg. It is not the 44.500 the collector sent.
    EXPECT_EQ(vuelta, (QStringList{kOC201 + "|||||", "|100|UN|24|23|23", "|101|UN|12|11|11", "|102|UN|2|1|1",
                                   kOC202 + "|||||", "|104|UN|30|29|29", "|105|UN|10|9|40" + coma + "5"}));
    const controles::FlexGrid& c = d.MSFlexGrid2;
    QStringList consolidado;
    // Columns 2, 4, 5 and 6: article, unit, order quantity and count. Each article appears on one
    // line only, so nothing is summed.
    for (long r = 2; r < c.Rows(); ++r) consolidado << Celdas(c, r, {2, 4, 5, 6}).join("|");
    EXPECT_EQ(consolidado,
              (QStringList{"100|UN|24|23", "101|UN|12|11", "102|UN|2|1", "104|UN|30|29", "105|UN|10|9"}));
}

TEST_F(ColectoraTransferencia, IdaYVueltaPorLaCargaDelDetalle) {
    transferencia::DocumentoTransferencia& d = CargaDetalle({kOC201, kOC202});
    // Each article row of the per-order grid as "order|article|unit|column 6".
    const auto articulos = [&](bool conCantidad) {
        const controles::FlexGrid& g = d.MSFlexGrid1;
        QStringList l;
        QString orden;
        for (long r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, col::Tipo) == "CPTE") orden = g.TextMatrix(r, col::Numero);
            if (g.TextMatrix(r, col::Tipo) != "A") continue;
            l << orden + "|" + g.TextMatrix(r, col::Codigo) + "|" + g.TextMatrix(r, col::Unidad) +
                     (conCantidad ? "|" + g.TextMatrix(r, col::Cantidad) : QString());
        }
        return l;
    };
    // The lines as loaded from the database, in grid order. The export must write them in this
    // same order.
    const QStringList cargadas = articulos(false);
    ASSERT_EQ(cargadas.size(), 5);

    EligeExportar();
    EsperaExportado();
    d.cmdExportar_Click();
    ASSERT_FALSE(d.Estado.HuboError);
    // The collector counts 1, 2, 3 ... of the lines in the order it got them.
    QStringList contadas;
    QStringList esperadas;
    const QStringList detalle = QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(detalle.size(), cargadas.size());
    for (int i = 0; i < detalle.size(); ++i) {
        // Line i gets count i + 1 both in units and in sales units. A line that came back to the
        // wrong row would show a different number.
        contadas << detalle[i].left(56) + QString::number(i + 1).rightJustified(6, '0') +
                        QString::number(i + 1).rightJustified(8, '0');
        esperadas << cargadas[i] + "|" + QString::number(i + 1);
    }
    EscribeColector(contadas, QString::fromLatin1(Escrito("OCCABE.DAT")).split("\r\n", Qt::SkipEmptyParts));
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();

    // Every line back to its order, article and unit, with its count.
    EXPECT_EQ(articulos(true), esperadas);
    QStringList consolidado;
    const controles::FlexGrid& c = d.MSFlexGrid2;
    for (long r = 2; r < c.Rows(); ++r) consolidado << Celdas(c, r, {2, 4, 6}).join("|");
    QStringList porArticulo;
    // Dropping the order leaves "article|unit|count". Both sides are sorted because the
    // consolidated grid need not follow the per-order order.
    for (const QString& e : esperadas) porArticulo << e.section('|', 1);
    porArticulo.sort();
    consolidado.sort();
    EXPECT_EQ(consolidado, porArticulo);
}

// --------------------------------------------------------------------------- the window

TEST_F(ColectoraTransferencia, F11YF12EnUnViajeAbierto) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    const QStringList items = d.Ctl.CmbLista;
    int item = -1;
    // List items read "VJ-" followed by the 13-character trip number, so the number starts at the
    // fourth character.
    for (int i = 0; i < items.size(); ++i)
        if (items[i].mid(3, 13) == prueba::kVJ602) item = i;
    // The trip must be found and must not be the first item.
    ASSERT_GT(item, 0);
    d.CmbLista_Click(item);
    ASSERT_TRUE(f.cmdExportar->isVisible());

    Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbNo, kAviso);
    // F11 asks the export question, and answering No ends it with nothing written.
    QTest::keyClick(&f, Qt::Key_F11);
    EXPECT_FALSE(Operador().Pendientes());

    EscribeColector({
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012"),
        Linea("000202", "00000000000105", "QUESO", "105", "000010", "00000045", "000008", "00000036"),
    });
    EligeImportar();
    EsperaImportado();
    // F12 runs the import through the same dialogs as the button.
    QTest::keyClick(&f, Qt::Key_F12);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_FALSE(f.SSTab1->isTabEnabled(0));
    EXPECT_FALSE(f.cmdImportar->isEnabled());
    // Fixed row, two order header rows and two article rows.
    EXPECT_EQ(d.MSFlexGrid1.Rows(), 5);
    prueba::GuardaCaptura(f, "transferencia_colectora_importada");
    f.SSTab1->setCurrentIndex(2);
    prueba::GuardaCaptura(f, "transferencia_colectora_consolidado");
}

// An export made from the trip's detail empties the form: the focus goes where a new transfer
// begins, as after a save, not to the tab bar the hidden detail handed it to.
TEST_F(ColectoraTransferencia, TrasExportarElFocoVuelveAlEncabezado) {
    // An open trip 0001-00000611-X from deposit 1 that carried 4 units of article 100 of order
    // 201.
    AgregaViaje("000100000611X", "1", "000100000011X", kOC201, "100", 4);
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    d.CmbLista_Click(static_cast<int>(d.Ctl.CmbLista.indexOf("VJ-000100000611X (1)")));
    ASSERT_TRUE(d.ModoViaje());
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    d.Cambio();
    // Tab 1 is opened with a real mouse click so the detail grid takes the focus as it does for
    // the operator.
    QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    ASSERT_EQ(QApplication::focusWidget(), d.MSFlexGrid1.Vista());
    EligeExportar();
    EsperaExportado();
    // F11 is sent to the focused grid, the way the operator triggers it from the detail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QApplication::processEvents();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(Archivos().isEmpty());
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    // The focus ends on the origin deposit field of the header.
    EXPECT_EQ(QApplication::focusWidget(), &f.TxtFields(transferencia::campo::IdDepositoOrigen));
    prueba::GuardaCaptura(f, "transferencia_tras_exportar");
}

// --------------------------------------------------------------------------- what an exchange takes

// An order that asks one article in two units: the files carry no unit, so the line could not
// come back to its own; the export says so, naming it, before anything is written or marked, and
// the import of such a line is refused. The rest of the round trip goes on without that order.
TEST_F(ColectoraTransferencia, IdaYVueltaConUnArticuloEnDosUnidades) {
    const QString oc = OrdenEnDosUnidades();
    transferencia::DocumentoTransferencia& d = CargaDetalle({kOC201, oc});
    EligeExportar();
    // The refusal names the order, the article and both units. It comes before any file or mark.
    Operador().EsperaMensaje("Orden " + oc +
                                 ", artículo 100: la orden lo pide en más de una unidad (CJ, UN) y la "
                                 "Colectora no lleva la unidad: al importarlo no se sabría a cuál de sus "
                                 "líneas vuelve.\r\nExportación Cancelada.",
                             operador::vbOK, kAviso);
    d.cmdExportar_Click();
    EXPECT_TRUE(Archivos().isEmpty()) << Archivos().join(",").toStdString();
    EXPECT_TRUE(Marcas().isEmpty());

    // The same line written by hand is not taken either.
    EscribeColector(
        {Linea("000230", "00000000000100", "ACEITE", "100", "000005", "00000005", "000004", "00000004")},
        {"000230-00"});
    EligeImportar();
    Operador().EsperaMensajeQueContiene("la orden de compra " + oc +
                                            " pide el artículo 100 en más de una unidad (CJ, UN) y la "
                                            "Colectora no dice en cuál.\r\nImportación Cancelada.",
                                        operador::vbOK, kAviso);
    d.cmdImportar_Click();
    EXPECT_FALSE(Operador().Pendientes());
    // The detail stays as loaded: both of the order's lines, each in its own unit.
    QStringList unidades;
    for (long r = 1; r < d.MSFlexGrid1.Rows(); ++r)
        if (d.MSFlexGrid1.TextMatrix(r, col::Codigo) == "100")
            unidades << d.MSFlexGrid1.TextMatrix(r, col::Unidad);
    // Article 100 appears three times: order 201 in UN, then order 230 in CJ and in UN.
    EXPECT_EQ(unidades, (QStringList{"UN", "CJ", "UN"}));
}

// After a save the form holds nothing of it: the export of another trip, whose detail was not
// opened, sends nothing and says so; once its detail is loaded, it sends that trip's lines only.
TEST_F(ColectoraTransferencia, LaExportacionSoloLlevaLoElegidoYCargado) {
    // Another open trip of the unit: transfer 0001-00000011-X took 4 bottles of order 201 to the
    // annex.
    AgregaViaje("000100000611X", "1", "000100000011X", kOC201, "100", 4);
    transferencia::DocumentoTransferencia& d = Documento();
    // Items are found by their exact text, "VJ-<number> (1)".
    const auto item = [&d](const QString& viaje) {
        return static_cast<int>(d.Ctl.CmbLista.indexOf("VJ-" + viaje + " (1)"));
    };

    // Trip 602 continued whole and saved.
    d.CmbLista_Click(item(prueba::kVJ602));
    ASSERT_TRUE(d.SSTab1_Click(1));
    ASSERT_EQ(d.MSFlexGrid1.TextMatrix(2, col::Codigo), "100");
    d.MSFlexGrid1.SetRow(2);
    d.MSFlexGrid1.SetCol(col::Cantidad);
    // The cell is validated before its text is set, as the grid editor does. A validation error
    // would stop the save.
    d.CampoValidaCelda("txtEdit1", "Cantidad", "10");
    ASSERT_FALSE(d.Estado.HuboError);
    d.MSFlexGrid1.SetTextMatrix(2, col::Cantidad, "10");
    // The save asks for confirmation and then offers a report, which is declined.
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    d.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(d.MSFlexGrid1.Rows(), 2);
    // After the save the grid keeps only a blank row: nothing of trip 602 is left to export.
    EXPECT_EQ(d.MSFlexGrid1.TextMatrix(1, col::Tipo), "");

    // The other trip chosen; F11 before its detail was opened.
    d.CmbLista_Click(item("000100000611X"));
    ASSERT_TRUE(d.ModoViaje());
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    // The trip is chosen but its detail was never loaded, so there is nothing to send.
    ExportaSinLineas();
    // No mark was added: no stored mark reads EN COLECTORA.
    EXPECT_FALSE(Marcas().join(",").contains("EN COLECTORA"));

    // Its detail loaded: its order's lines, and nothing else, go and are marked.
    ASSERT_TRUE(d.SSTab1_Click(1));
    EligeExportar();
    EsperaExportado();
    d.cmdExportar_Click();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    // Only order 201, the order of this trip's lines, goes in the header file.
    EXPECT_EQ(Escrito("OCCABE.DAT"), "000201-00\r\n");
    const QStringList detalle = QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(detalle.isEmpty());
    for (const QString& l : detalle) EXPECT_TRUE(l.startsWith("000201-0")) << l.toStdString();
    // Offset 36 is where the article code sits in the line.
    EXPECT_EQ(detalle[0].mid(36, 6).trimmed(), "100");
    for (const QString& m : Marcas()) {
        if (m.contains("EN COLECTORA")) {
            EXPECT_TRUE(m.startsWith(kOC201 + "|")) << m.toStdString();
        }
    }
    // This trip's mark ends in 3, where the marks of the hand-built round trip end in 1.
    EXPECT_TRUE(Marcas().contains(kOC201 + "|100|EN COLECTORA|0001-X|3"));
}

// A detail load lets the window's events run: an export or import asked meanwhile does not start
// (nothing is asked, written or marked), and the load ends whole.
TEST_F(ColectoraTransferencia, UnaCargaNoDejaCorrerUnIntercambio) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    Marca(Fila(kOC201), true);
    d.C("IdDepositoDestino").Texto = "3";
    int intentos = 0;
    // The hook runs while the load lets the window's events run, and tries both exchanges from
    // there.
    puerto.AlCorrerEventos = [&] {
        ++intentos;
        d.cmdExportar_Click();
        d.cmdImportar_Click();
    };
    ASSERT_TRUE(d.SSTab1_Click(1));
    // The load ran the events once.
    EXPECT_EQ(intentos, 1);
    // Nothing was queued for the operator, and nothing was left unused.
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(Archivos().isEmpty());
    EXPECT_TRUE(Marcas().isEmpty());
    int lineas = 0;
    for (long r = 1; r < d.MSFlexGrid1.Rows(); ++r) lineas += d.MSFlexGrid1.TextMatrix(r, col::Tipo) == "A";
    // Order 201 has three article lines, all loaded in spite of the attempts.
    EXPECT_EQ(lineas, 3);
}

// An export lets the window's events run while it writes its lines: no load, tab change or reset
// runs meanwhile, and it ends whole, every line written and marked, before the form starts anew.
TEST_F(ColectoraTransferencia, UnaExportacionNoDejaCorrerCargasNiOrdenes) {
    transferencia::DocumentoTransferencia& d = CargaDetalle({kOC201});
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    int intentos = 0;
    // Every attempt made while the lines are written must leave the form as it is: still on tab 1,
    // with both deposits set.
    puerto.AlCorrerEventos = [&] {
        ++intentos;
        // Changing tab reports false while the export is running.
        EXPECT_FALSE(d.SSTab1_Click(0));
        d.cmdCargar_Click();
        d.Pendrix1_click("NUEVO");
        d.cmdImportar_Click();
        EXPECT_EQ(d.Ctl.SSTab1, 1);
        EXPECT_EQ(Texto("IdDepositoOrigen"), "1");
        EXPECT_EQ(Texto("IdDepositoDestino"), "3");
    };
    EligeExportar();
    EsperaExportado();
    d.cmdExportar_Click();
    EXPECT_EQ(intentos, 1);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts).size(), 3);
    // Three lines written and three marks stored: none lost to the attempts.
    EXPECT_EQ(Marcas().size(), 3);
    // Its own reset, after it ended.
    EXPECT_EQ(d.Ctl.SSTab1, 0);
    EXPECT_TRUE(Texto("IdDepositoOrigen").isEmpty());
}

// Counts imported while a stored transfer is shown (a trip chosen, then a stored number typed):
// the import ends the view first, so the consolidated grid adds the counts, not the order's
// quantities.
TEST_F(ColectoraTransferencia, UnaImportacionTerminaLaVistaDeUnaGrabada) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.CmbLista_Click(static_cast<int>(d.Ctl.CmbLista.indexOf("VJ-" + prueba::kVJ602 + " (1)")));
    ASSERT_TRUE(d.ModoViaje());
    // Typing the stored transfer's number shows it, leaving the form in its viewing state.
    TecleaGrabada(prueba::kTR1);
    ASSERT_TRUE(d.Estado.Visualizando);
    EscribeColector({
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000010"),
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000005", "00000005"),
    });
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_FALSE(d.Estado.Visualizando);
    const controles::FlexGrid& c = d.MSFlexGrid2;
    ASSERT_EQ(c.Rows(), 3);
    // Order quantity 24 + 24 = 48 and counts 12 + 5 = 17, from the imported lines, not from the
    // stored transfer.
    EXPECT_EQ(Celdas(c, 2, {2, 4, 5, 6}), (QStringList{"100", "UN", "48", "17"}));
}

}  // namespace
