// The data collector's files as both main forms share them: the 70-character detail line built
// and read by position, the quantity fields (whatever the locale), the key rebuilt from six
// digits, the Windows-1252 files with CR LF, and the batch that marks the exported lines.
#include "ComponentesPrueba.h"
#include "components/ArchivosColectora.h"
#include "outside/platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

using colectora::LineaOCDETA;
using prueba::ComponentesPrueba;

// Each field is exactly its width, so the parts add up to the 70-character line:
// 8+14+13+1+6+6+8+6+8. The 1-based positions follow from this: reference 1–8, barcode 9–22,
// description 23–35, warehouse 36, article 37–42, and so on up to 70.
LineaOCDETA Ejemplo() {
    return {"001234-0", "7790001000014 ", "YERBA MATE 1 ", "1",       "1     ",
            "000000",   "00000040",       "000000",        "00000038"};
}

class ColectoraArchivos : public ComponentesPrueba {
  protected:
    // Quantity tests change the default locale. Restoring C here keeps later tests from running
    // under the Spanish one.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ComponentesPrueba::TearDown();
    }
};

// --------------------------------------------------------------------------- the detail line

TEST_F(ColectoraArchivos, LaLineaSeArmaYSeLeePorPosicion) {
    QString motivo;
    // The builder returns an empty optional and fills motivo when it refuses.
    const auto linea = colectora::ArmaLineaOCDETA(Ejemplo(), motivo);
    ASSERT_TRUE(linea) << motivo.toStdString();
    EXPECT_EQ(*linea, "001234-07790001000014 YERBA MATE 1 11     0000000000004000000000000038");
    ASSERT_EQ(linea->size(), colectora::kLargoLinea);

    // Reading the built line back must give the same nine fields, which proves the write and read
    // positions agree.
    const auto leida = colectora::LeeLineaOCDETA(*linea, motivo);
    ASSERT_TRUE(leida) << motivo.toStdString();
    const LineaOCDETA e = Ejemplo();
    EXPECT_EQ(QStringList({leida->Referencia, leida->CodigoBarra, leida->Descripcion, leida->Deposito,
                           leida->Articulo, leida->Cantidad, leida->CantidadVenta, leida->Contada,
                           leida->ContadaVenta}),
              QStringList({e.Referencia, e.CodigoBarra, e.Descripcion, e.Deposito, e.Articulo, e.Cantidad,
                           e.CantidadVenta, e.Contada, e.ContadaVenta}));
}

TEST_F(ColectoraArchivos, UnCampoQueNoOcupaSuAnchoNoCorreLosDemas) {
    // Each case puts a value of the wrong width into one field: 7 characters for 8, 2 for 1, 9 for
    // 8, and 15 for 14. The builder must refuse rather than shift the fields after it. The reason
    // names the field and quotes the value.
    const struct {
        QString LineaOCDETA::*campo;
        QString valor;
        const char* nombre;
    } casos[] = {
        {&LineaOCDETA::Referencia, "01234-0", "referencia del comprobante"},
        {&LineaOCDETA::Deposito, "10", "depósito"},
        {&LineaOCDETA::CantidadVenta, "10000.500", "cantidad en unidades de venta"},
        {&LineaOCDETA::CodigoBarra, "17790002000010X", "código de barras"},
        // A value's own "%1" stays as it is in the message.
        {&LineaOCDETA::Deposito, "%1", "depósito"},
    };
    for (const auto& c : casos) {
        LineaOCDETA l = Ejemplo();
        // The member pointer lets one loop change a different field in each case.
        l.*c.campo = c.valor;
        QString motivo;
        EXPECT_FALSE(colectora::ArmaLineaOCDETA(l, motivo)) << c.nombre;
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.nombre))) << motivo.toStdString();
        EXPECT_TRUE(motivo.contains("(\"" + c.valor + "\")")) << motivo.toStdString();
        // The value must appear verbatim, and no unfilled placeholder such as "%3" may leak into
        // the message.
        EXPECT_FALSE(motivo.contains("%3")) << motivo.toStdString();
    }
}

TEST_F(ColectoraArchivos, LoQueNoEsUnaLineaSeRechazaDiciendoPorQue) {
    QString motivo;
    const QString buena = *colectora::ArmaLineaOCDETA(Ejemplo(), motivo);
    // Lengths of 69, 71 and 300 are refused, as are a non-digit in the reference and a changed
    // character at position 8. Control characters are reported by 1-based position (index + 1) and
    // their character code.
    const struct {
        QString linea;
        const char* motivo;
    } casos[] = {
        {buena.left(69), "69 caracteres"},
        {buena + " ", "71 caracteres"},
        {QString(300, QLatin1Char('\'')), "300 caracteres"},
        {QString(buena).replace(2, 1, "A"), "seis cifras"},
        {QString(buena).replace(7, 1, "1"), "seis cifras"},
        {QString(buena).replace(8, 14, QString(14, QLatin1Char(' '))), "código de barras"},
        // A control character, wherever it stands, named by its position.
        {QString(buena).replace(37, 1, QChar(0)),
         "La posición 38 (código de artículo) tiene un carácter de control (código 0)."},
        {QString(buena).replace(9, 1, "\t"),
         "La posición 10 (código de barras) tiene un carácter de control (código 9)."},
        {QString(buena).replace(0, 1, "\f"),
         "La posición 1 (referencia del comprobante) tiene un carácter de control (código 12)."},
        {QString(buena).replace(69, 1, "\r"),
         "La posición 70 (cantidad contada en unidades de venta) tiene un carácter de control (código 13)."},
    };
    for (const auto& c : casos) {
        // motivo is shared across cases, so each refusal must overwrite it with its own reason.
        EXPECT_FALSE(colectora::LeeLineaOCDETA(c.linea, motivo)) << c.linea.toStdString();
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << motivo.toStdString();
    }
    // Apostrophes and percent signs in the text fields are the line's own business.
    EXPECT_TRUE(colectora::LeeLineaOCDETA(QString(buena).replace(8, 4, "O'%_"), motivo));
}

// What a line carries comes back whole: a field with a control character is not written (the
// readers would refuse the line), and the description, which no reader takes, goes with a blank in
// its place.
TEST_F(ColectoraArchivos, UnCaracterDeControlNoSeEscribeEnLaLinea) {
    LineaOCDETA l = Ejemplo();
    l.Articulo = QStringLiteral("1\t    ");
    QString motivo;
    // When building, a control character in a read field is refused. The message quotes it raw and
    // gives its code.
    EXPECT_FALSE(colectora::ArmaLineaOCDETA(l, motivo));
    EXPECT_EQ(motivo, "El campo código de artículo (\"1\t    \") tiene un carácter de control (código 9).");

    l = Ejemplo();
    l.Descripcion = QStringLiteral("YERBA\tMATE 1 KG\f");
    // The exported line blanks control characters in the description instead. "YERBA\tMATE 1 KG\f"
    // becomes "YERBA MATE 1 KG " and is cut to its 13-character width.
    const auto linea = colectora::ArmaLineaExportada(l, motivo);
    ASSERT_TRUE(linea) << motivo.toStdString();
    // Inicio is 1-based, hence the -1 for QString::mid.
    EXPECT_EQ(linea->mid(colectora::campo::Descripcion.Inicio - 1, colectora::campo::Descripcion.Ancho),
              "YERBA MATE 1 ");
    // The exported line must still pass the reader.
    EXPECT_TRUE(colectora::LeeLineaOCDETA(*linea, motivo)) << motivo.toStdString();
}

// --------------------------------------------------------------------------- quantities

TEST_F(ColectoraArchivos, CantidadesEscritasConPuntoSeaCualSeaElSeparadorDelSistema) {
    // ancho is the whole field including the point, and decimales the digits after it. Under 8 and
    // 3, "2,5" gives a 4-digit whole part, "0002.500". Whole numbers stay without a point. Text is
    // cut to 8 characters before parsing, and "0,0005" rounds up to "0000.001". A thousands
    // separator, a sign or a value that would need 9 characters is refused.
    const struct {
        const char* texto;
        int ancho;
        int decimales;
        const char* campo;  // nullptr: refused
    } casos[] = {
        {"15", 8, 3, "00000015"},
        {"0", 8, 3, "00000000"},
        {"2,5", 8, 3, "0002.500"},
        {"2.5", 8, 3, "0002.500"},
        {"1234,567", 8, 3, "1234.567"},
        {"1234,5678", 8, 3, "1234.567"},  // cut to its first eight characters first
        {"0,0005", 8, 3, "0000.001"},
        {"12345678", 8, 3, "12345678"},
        {"123456789", 8, 3, "12345678"},
        {"10000,5", 8, 3, nullptr},  // 10000.500 would push the fields after it
        {"99999,99", 8, 3, nullptr},
        {"-5", 8, 3, nullptr},
        {"abc", 8, 3, nullptr},
        {"", 8, 3, nullptr},
        {",", 8, 3, nullptr},
        {"1.234,5", 8, 3, nullptr},
        {"12", 6, 2, "000012"},
        {"12,5", 6, 2, "012.50"},
    };
    // Each case runs under both locales to show that a comma or a point is read the same and that
    // a point is always written.
    for (const QLocale& local : {QLocale(QLocale::Spanish, QLocale::Argentina), QLocale::c()}) {
        QLocale::setDefault(local);
        for (const auto& c : casos) {
            const auto campo = colectora::CantidadColectora(QString::fromUtf8(c.texto), c.ancho, c.decimales);
            if (c.campo == nullptr)
                EXPECT_FALSE(campo) << c.texto << " -> " << campo.value_or("").toStdString();
            else
                EXPECT_EQ(campo.value_or("<rechazada>"), QString::fromUtf8(c.campo)) << c.texto;
        }
    }
}

TEST_F(ColectoraArchivos, CantidadesLeidasConElPuntoDecimal) {
    // Even under a locale whose decimal separator is the comma, a read field accepts only digits
    // with one point. A comma, spaces, an empty text, two points or a sign are refused.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    const struct {
        const char* campo;
        std::optional<double> valor;
    } casos[] = {
        {"00000012", 12},           {"0012.500", 12.5}, {"00000000", 0},         {"0012,500", std::nullopt},
        {"  12    ", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt}, {"-0000012", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto v = colectora::CantidadLeida(QString::fromLatin1(c.campo));
        // Presence must match before values are compared, so a wrongly accepted field fails here.
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << c.campo;
        if (v) {
            EXPECT_DOUBLE_EQ(v->ToDouble(), *c.valor) << c.campo;
        }
    }
}

// --------------------------------------------------------------------------- the voucher key

TEST_F(ColectoraArchivos, LaClaveSeRearmaConElTalonarioDeOrdenesDeCompra) {
    // The point of sale is padded to 4 and the reference to 8, followed by the first non-blank
    // letter. "1", "001234" and "RX" give "0001"+"00001234"+"R", and " C" gives "C".
    EXPECT_EQ(colectora::ClaveDesdeReferencia("001234", "1", "RX"), "000100001234R");
    EXPECT_EQ(colectora::ClaveDesdeReferencia("001234", "12", " C"), "001200001234C");
    // The header line takes "-00" and the detail reference "-0" after the six digits.
    EXPECT_EQ(colectora::LineaOCCABE("001234"), "001234-00");
    EXPECT_EQ(colectora::ReferenciaDetalle("001234"), "001234-0");

    // No book: the key cannot come back whole.
    EXPECT_EQ(colectora::LeeTalonarioOC().SucursalDefecto, "");
    // Once an OC book exists with letters 'R' and point of sale 7, its default point of sale feeds
    // the key.
    Ejecuta("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT) VALUES ('  OC', 1, 'R', 7)");
    const colectora::TalonarioOC t = colectora::LeeTalonarioOC();
    // "000101" with point of sale 7 and letter R gives "0007"+"00000101"+"R".
    EXPECT_EQ(colectora::ClaveDesdeReferencia("000101", t.SucursalDefecto, t.Letras), "000700000101R");
}

// --------------------------------------------------------------------------- files

TEST_F(ColectoraArchivos, LosArchivosEnWindows1252ConCRLFReemplazanALosViejos) {
    const QString ruta = Carpeta() + "/OCDETA.DAT";
    QFile viejo(ruta);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    // The 500-byte old file must be replaced whole, not appended to or partly overwritten.
    viejo.write(QByteArray(500, 'x'));
    viejo.close();

    colectora::EscribeLineas(ruta, {"AÑO €", "dos"});
    // Ñ and € are written as single Windows-1252 bytes, and every line, the last included, ends in
    // CR LF.
    EXPECT_EQ(prueba::BytesDeArchivo(ruta), QByteArray("A\xD1O \x80\r\ndos\r\n"));
    EXPECT_EQ(colectora::LeeLineas(ruta), QStringList({"AÑO €", "dos"}));

    // An empty list leaves a zero-byte file, and reading it gives no lines.
    colectora::EscribeLineas(ruta, {});
    EXPECT_EQ(prueba::BytesDeArchivo(ruta), QByteArray());
    EXPECT_TRUE(colectora::LeeLineas(ruta).isEmpty());

    // A collector that ends its lines with LF alone, or leaves empty lines at the end.
    QFile otro(ruta);
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    // The reader accepts LF-only endings and drops the empty lines at the end.
    otro.write("uno\ndos\r\n\r\n\n");
    otro.close();
    EXPECT_EQ(colectora::LeeLineas(ruta), QStringList({"uno", "dos"}));
}

TEST_F(ColectoraArchivos, CarpetasYNombresComoLosEscribeLaFamilia) {
    // The folder keeps everything up to and including the last separator, "\" or "/". A bare name
    // has no folder.
    EXPECT_EQ(colectora::CarpetaDe("C:\\COLECTOR\\OCCABE"), "C:\\COLECTOR\\");
    EXPECT_EQ(colectora::CarpetaDe("/tmp/colector/OCCABE.123456789"), "/tmp/colector/");
    EXPECT_EQ(colectora::CarpetaDe("OCCABE"), "");

    const QString carpeta = Carpeta() + "/";
    EXPECT_EQ(colectora::ArchivoEnCarpeta(carpeta, "OCDETA.DAT"), carpeta + "OCDETA.DAT");
    // An existing file whose name differs only in case is returned with its own name. With none
    // present, the requested name is returned.
    QFile f(carpeta + "ocdeta.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(colectora::ArchivoEnCarpeta(carpeta, "OCDETA.DAT"), carpeta + "ocdeta.dat");

    try {
        // Writing into a missing folder throws runtime error 75.
        colectora::EscribeLineas(carpeta + "no/existe/OCCABE.DAT", {"x"});
        ADD_FAILURE() << "written";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 75);
    }
    try {
        // Reading a missing file throws FileNotFound.
        colectora::LeeLineas(carpeta + "OCCABE.DAT");
        ADD_FAILURE() << "read";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), plataforma::errnum::FileNotFound);
    }
}

// --------------------------------------------------------------------------- the marks

class MarcasColectora : public ColectoraArchivos {
  protected:
    void SetUp() override {
        ColectoraArchivos::SetUp();
        // Two lines of the same order, for articles 100 and 101, right-justified to 25 characters
        // as Marca writes them.
        Ejecuta(QStringList{
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IdArticulo, Cantidad, Cuenta) VALUES ('  OC', "
            "'000100000101R', '                      100', 5, '1001')",
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IdArticulo, Cantidad, Cuenta) VALUES ('  OC', "
            "'000100000101R', '                      101', 5, '1001')"});
    }
    static QString Marca(const char* articulo) {
        // One marking statement per article. The article is padded like the rows so the WHERE
        // clause matches.
        return QString(
                   "UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = 'EN COLECTORA|' WHERE IDARTICULO = "
                   "'%1'")
            .arg(QString::fromLatin1(articulo).rightJustified(25));
    }
    static QStringList Marcas() {
        QStringList l;
        // Marks are listed in insertion order.
        for (const auto& f : LeeFilas("SELECT CONTROLADOPOR FROM C_MV_CPTEINSUMOS ORDER BY ID"))
            l << f[0].ToText();
        return l;
    }
};

TEST_F(MarcasColectora, LasMarcasSeConfirmanJuntas) {
    // Both marks are committed together, and no error row is written.
    EXPECT_TRUE(colectora::EjecutaMarcasColectora({Marca("100"), Marca("101")}, "PRUEBA"));
    EXPECT_EQ(Marcas(), QStringList({"EN COLECTORA|", "EN COLECTORA|"}));
    EXPECT_TRUE(LeeFilas("SELECT * FROM AUX_ERR").empty());
    // Nothing to mark: an empty transaction, committed.
    EXPECT_TRUE(colectora::EjecutaMarcasColectora({}, "PRUEBA"));
    // An empty batch still succeeds and leaves no connection errors behind.
    EXPECT_EQ(gDB->gCnn->Errors().Count(), 0);
}

TEST_F(MarcasColectora, UnaMarcaQueFallaDeshaceTodasYDejaUnaFilaDeError) {
    // The last statement writes a text longer than its column.
    const QString falla =
        "UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = '" + QString(101, QLatin1Char('x')) + "'";
    // The message comes after the rollback and the error row, not while the marks hold their locks.
    Operador().EsperaMensajeQueContiene("", operador::vbOK, "Aviso al operador").Haciendo([] {
        // Checked while the message is shown: the transaction is already rolled back and the error
        // row is already written.
        EXPECT_EQ(gDB->gCnn->Execute("SELECT @@TRANCOUNT").Fields(0L).Value().ToInt64(), 0);
        EXPECT_EQ(LeeFilas("SELECT * FROM AUX_ERR").size(), 1u);
    });
    EXPECT_FALSE(colectora::EjecutaMarcasColectora({Marca("100"), Marca("101"), falla}, "PRUEBA"));
    // The failure is shown as a critical message.
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbCritical);
    // The two good marks were undone together with the failing one.
    EXPECT_EQ(Marcas(), QStringList({"", ""}));

    const auto filas = LeeFilas("SELECT Proceso, Error, Descripcion, SQL FROM AUX_ERR");
    ASSERT_EQ(filas.size(), 1u);
    const QString descripcion = Operador().Vistos().back().texto;
    EXPECT_FALSE(descripcion.isEmpty());
    // Proceso holds the given name, " - EXPORTAR (ERROR:", the text the operator saw, and ")".
    EXPECT_EQ(filas[0][0].ToText(), "PRUEBA - EXPORTAR (ERROR:" + descripcion + ")");
    // The server's own number: the text too long for its column.
    EXPECT_EQ(filas[0][1].ToText(), "8152");
    EXPECT_EQ(filas[0][2].ToText().trimmed(), "");
    // The SQL column holds BEGIN TRANSACTION, a blank line, and then each statement of the batch
    // joined by CR LF.
    EXPECT_EQ(filas[0][3].ToText(),
              "BEGIN TRANSACTION\r\n\r\n" + Marca("100") + "\r\n" + Marca("101") + "\r\n" + falla);
    // The connection is left without a transaction: the next write stands alone.
    Ejecuta("UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = 'OTRO'");
    // This UPDATE has no WHERE, so both rows change. Seeing them as "OTRO" shows the write
    // committed on its own.
    EXPECT_EQ(Marcas(), QStringList({"OTRO", "OTRO"}));
}

}  // namespace
