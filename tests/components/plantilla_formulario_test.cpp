// The procedures both main forms carry from the family's form template: the check of a free SQL
// text (its table of messages and the selection it leaves), the grid written as an HTML page with
// its cells escaped, the runs of non-breaking spaces, the walk that fills no field, and the
// combos' key filters.
#include "ComponentesPrueba.h"
#include "components/PlantillaFormulario.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

using operador::vbCritical;
using operador::vbOK;

// Fixture for the template's procedures: two boxes in the form's TxtFields array, index 0 bound to
// field "Cuenta" and index 1 to field "SQL".
class PlantillaFormulario : public prueba::ComponentesPrueba {
  protected:
    void SetUp() override {
        ComponentesPrueba::SetUp();
        // The SQL box must sit at index 1, since Valida and Seleccion always read Caja(1); the
        // check itself finds it by its field, as the test without that field shows.
        AgregaCajas({{0, "Cuenta"}, {1, "SQL"}});
    }
    // Runs the check on `texto`; with a message, it must be this one, titled "ATENCIÓN" with the
    // critical icon and OK.
    bool Valida(const QString& texto, const QString& mensaje = QString()) {
        Caja(1).SetText(texto);
        // The expected message is queued before the call because the check raises it while it
        // runs; the operator double then answers OK.
        if (!mensaje.isEmpty()) Operador().EsperaMensaje(mensaje, vbOK, "ATENCIÓN");
        const bool ok = plantilla::ValidarSentenciaSQL(TxtFields);
        if (!mensaje.isEmpty()) {
            // Vistos().back() is the last box shown, so this checks the style the check gave its
            // own message.
            EXPECT_EQ(Operador().Vistos().back().estilo, vbCritical | operador::vbOKOnly);
        }
        return ok;
    }
    // The selection the check left in the field.
    std::pair<long, long> Seleccion() { return {Caja(1).SelStart(), Caja(1).SelLength()}; }
};

TEST_F(PlantillaFormulario, ValidarSentenciaSQLTablaDeMensajes) {
    // Each command has its own message, naming the word in upper case whatever case the text used,
    // as the "DeLeTe" row shows.
    const QString truncate = "No está permitido usar el comando TRUNCATE!!!";
    const QString del = "No está permitido usar el comando DELETE!!!";
    const QString drop = "No está permitido usar el comando DROP!!!";
    const struct {
        const char* texto;
        QString mensaje;  // empty: the text passes
        // Compared only when a message is expected, so the passing rows leave it empty.
        std::pair<long, long> seleccion;
    } casos[] = {
        {"select idlista from v_ma_precios", QString(), {}},
        {"SELECT * FROM TMP_REPCAR", QString(), {}},
        {"truncate table v_ma_precios", truncate, {0, 8}},
        {"select 1 delete from x truncate table y", truncate, {23, 8}},
        {"DeLeTe FROM V_MA_PRECIOS", del, {0, 6}},
        {"select * from dropbox", drop, {14, 4}},
        {"select * from v_ma_articulos",
         "No está permitido hacer referencia a la tabla V_MA_ARTICULOS!!!",
         {14, 14}},
        {"select * from V_RemitosPendientes",
         "No está permitido hacer referencia a la vista V_REMITOSPENDIENTES !!!",
         {14, 19}},
    };
    // Each row must pass exactly when it expects no message; SCOPED_TRACE tags any failure with
    // the text under test.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Names are reported upper-cased, as "tabla" or as "vista" (the view's message has a blank
        // before "!!!"), and selected over their whole length: 14 characters for v_ma_articulos
        // and 19 for V_RemitosPendientes, both after the 14 of "select * from ".
        EXPECT_EQ(Valida(QString::fromUtf8(c.texto), c.mensaje), c.mensaje.isEmpty());
        if (!c.mensaje.isEmpty()) {
            // In "select 1 delete from x truncate table y" TRUNCATE is reported at 23 although
            // DELETE comes first at 9, so the words are tried in a fixed order, not by position;
            // in "dropbox" DROP is caught at 14 inside a longer word.
            EXPECT_EQ(Seleccion(), c.seleccion);
        }
    }

    // A name inside a permitted one counts all the same; its first occurrence is selected.
    Ejecuta("CREATE TABLE dbo.PRECIOS (Id int NULL)");
    // PRECIOS is sought as plain text, so the permitted v_ma_precios already contains it.
    EXPECT_FALSE(Valida("select * from v_ma_precios, precios",
                        "No está permitido hacer referencia a la tabla PRECIOS!!!"));
    // "select * from " is 14 characters, so v_ma_precios starts at 14 and its "precios" at 19; the
    // standalone one at 29 is not the one selected.
    EXPECT_EQ(Seleccion(), std::make_pair(19L, 7L));
}

TEST_F(PlantillaFormulario, ElPrimerNombreQueListaElEsquemaDecideYElFocoVaAlCampo) {
    // QApplication::focusWidget only reports a widget of the active window, so the form is shown
    // and activated first.
    formulario.show();
    formulario.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&formulario));
    // Focus starts on the account box so that the move to box 1 can be seen.
    Caja(0).setFocus();
    // The schema lists AUX_ERR before V_TA_DEPOSITO.
    EXPECT_FALSE(Valida("select * from V_TA_DEPOSITO, AUX_ERR",
                        "No está permitido hacer referencia a la tabla AUX_ERR!!!"));
    // AUX_ERR is reported though V_TA_DEPOSITO comes first in the text: 29 is 14 for "select *
    // from ", 13 for "V_TA_DEPOSITO" and 2 for ", ".
    EXPECT_EQ(Seleccion(), std::make_pair(29L, 7L));
    // The check moves focus to the SQL box along with the selection.
    EXPECT_EQ(QApplication::focusWidget(), &Caja(1));
}

TEST_F(PlantillaFormulario, SinTablasPasaTodoLoQueNoTengaUnaPalabraProhibida) {
    // A zero-length file stands as a database with no tables.
    QFile vacia(Carpeta() + "/VACIA.db");
    ASSERT_TRUE(vacia.open(QIODevice::WriteOnly));
    vacia.close();
    // The session connection is reopened on that empty database.
    gDB->gCnn->Close();
    gDB->gCnn->Open(CadenaConexion("VACIA"));
    // With no names to compare against, table references pass; the forbidden commands are still
    // caught below.
    EXPECT_TRUE(Valida("select * from v_ma_articulos"));
    EXPECT_FALSE(Valida("drop table x", "No está permitido usar el comando DROP!!!"));
}

TEST_F(PlantillaFormulario, SinCampoSQLLaBusquedaLoDiceYElErrorLlegaAlLlamador) {
    // A separate array of the same name holding only the account box, so the search for the SQL
    // field finds nothing.
    controles::MatrizControles<controles::TextBox> otras{"TxtFields"};
    controles::TextBox cuenta;
    cuenta.SetDataField("Cuenta");
    otras.Agrega(0, &cuenta);
    // The notice names the sought field in lower case and is shown before the error is raised.
    Operador().EsperaMensaje("ERROR NO CODIFICADO, Campo Buscado: sql", vbOK, "AVISO AL PROGRAMADOR");
    try {
        plantilla::ValidarSentenciaSQL(otras);
        ADD_FAILURE() << "checked without a field";
    } catch (const plataforma::RuntimeError& e) {
        // The error leaves the check unhandled, with the platform's number for a missing
        // control-array element.
        EXPECT_EQ(e.Number(), plataforma::errnum::ControlArrayElementMissing);
    }
}

// --------------------------------------------------------------------------- the grid as a page

TEST_F(PlantillaFormulario, LaGrillaComoPaginaHTMLConSusCeldasComoTexto) {
    controles::FlexGrid g;
    g.SetCols(3);
    g.SetRows(3);
    // Cells cover blanks around text, an empty title, markup, both kinds of quote, an ampersand
    // and a literal "&nbsp".
    const QStringList celdas[] = {
        {" Código ", "", "Descripción"},
        {"100", "<b>negrita</b>", "A & B \"C\" O'Neil"},
        {"   ", "x", "&nbsp"},
    };
    for (long r = 0; r < 3; ++r)
        for (long c = 0; c < 3; ++c) g.SetTextMatrix(r, c, celdas[r][c]);
    const QString ruta = Carpeta() + "/grilla.htm";
    // The title is escaped the same way as the cells.
    plantilla::ExportarGrillaHTML(ruta, g, "Recepción <Depósito> & Cía");

    // Titles are padded with six of these on each side; an empty title gets twelve.
    const QString seis = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
    // Titles are trimmed and padded, each <TH> on its own line; each data row is one line, "<TR> "
    // then its <TD> cells; a cell of only blanks becomes "&nbsp" with no semicolon, while a
    // literal "&nbsp" is escaped to "&amp;nbsp".
    const QStringList lineas = {
        "<html>",
        "",
        "</head>",
        "",
        "<body background=\"" + plataforma::CarpetaPrograma() + "/stone.jpg\" text=\"navy\">",
        "<br>",
        "<H1 ALIGN = CENTER>Recepción &lt;Depósito&gt; &amp; Cía</H1>",
        "<HR>",
        "<br>",
        "<br>",
        "<TABLE Border=2 ALIGN = CENTER>",
        "<TR>",
        "<TH bgcolor = \"yellow\">" + seis + "Código" + seis,
        "<TH bgcolor = \"yellow\">" + seis + seis,
        "<TH bgcolor = \"yellow\">" + seis + "Descripción" + seis,
        "<TR> <TD>100<TD>&lt;b&gt;negrita&lt;/b&gt;<TD>A &amp; B &quot;C&quot; O&#39;Neil",
        "<TR> <TD>&nbsp<TD>x<TD>&amp;nbsp",
        "</TABLE>",
        "</BODY>",
        "</HTML>",
    };
    // Compared byte for byte: every line, the last included, ends in CR LF, and accented letters
    // are written in code page 1252.
    EXPECT_EQ(prueba::BytesDeArchivo(ruta), plataforma::ACp1252(lineas.join("\r\n") + "\r\n"));
    // The grid's current cell ends on the last one.
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 2);
}

TEST_F(PlantillaFormulario, UnaGrillaSoloConTitulosNoTieneFilasDeDatos) {
    controles::FlexGrid g;
    g.SetCols(2);
    // A single row: the titles only.
    g.SetRows(1);
    g.SetTextMatrix(0, 0, "A");
    const QString ruta = Carpeta() + "/titulos.htm";
    plantilla::ExportarGrillaHTML(ruta, g, "Vacía");
    const QString texto = plataforma::DesdeCp1252(prueba::BytesDeArchivo(ruta));
    // Counting "<TR> " with its blank counts data rows only, since the title row's "<TR>" is
    // followed by the line break.
    EXPECT_EQ(texto.count("<TH "), 2);
    EXPECT_EQ(texto.count("<TR> "), 0);
    // The title "A" gets six padding entities on each side, the empty second title twelve.
    EXPECT_TRUE(texto.endsWith(
        "<TR>\r\n<TH bgcolor = \"yellow\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;A&nbsp;&nbsp;&nbsp;"
        "&nbsp;&nbsp;&nbsp;\r\n<TH bgcolor = \"yellow\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n"));

    try {
        // The folder does not exist, so the file cannot be opened and the error reaches the caller
        // with number 75.
        plantilla::ExportarGrillaHTML(Carpeta() + "/no/existe.htm", g, "x");
        ADD_FAILURE() << "written";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 75);
    }
}

TEST_F(PlantillaFormulario, EspaciosHTML) {
    const struct {
        int16_t cantidad;
        const char* texto;
    } casos[] = {{1, "&nbsp"}, {2, "&nbsp;&nbsp;"}, {3, "&nbsp;&nbsp;&nbsp;"}, {0, ""}, {-4, ""}};
    // A count of one gives "&nbsp" without semicolon, two or more give "&nbsp;" each, and zero or
    // negative counts give an empty text.
    for (const auto& c : casos) EXPECT_EQ(plantilla::EspaciosHTML(c.cantidad), c.texto) << c.cantidad;
    EXPECT_EQ(plantilla::EspaciosHTML(6).count("&nbsp;"), 6);
}

// --------------------------------------------------------------------------- the rest

TEST_F(PlantillaFormulario, AsignarDatosNoCambiaNingunCampo) {
    // With the fixture's two boxes this makes six, at indexes 0, 1 and 3 to 6, as many as textos.
    AgregaCajas({{3, "PASSWORD"}, {4, "RutaArchivo"}, {5, "CodigoDesde"}, {6, "Fecha"}});
    const QStringList textos = {"1001", "select 1", "clave", "/tmp", "100", "10/12/2026"};
    int i = 0;
    // Both loops walk Elementos the same way, so i pairs each box with the same text.
    for (auto [indice, caja] : TxtFields.Elementos()) caja->SetText(textos[i++]);
    // The fields include a password, a path and a date; every text must come back unchanged.
    plantilla::AsignarDatos(TxtFields);
    i = 0;
    for (auto [indice, caja] : TxtFields.Elementos()) EXPECT_EQ(caja->Text(), textos[i++]) << indice;
}

TEST_F(PlantillaFormulario, LosCombosNoTomanTeclasNiSuprimir) {
    for (int16_t caracter : {int16_t('a'), int16_t('1'), int16_t(8), int16_t(13)}) {
        int16_t k = caracter;
        // Every character tried, letters, digits and codes 8 and 13 alike, is cleared to 0.
        plantilla::ComboKeyPress(k);
        EXPECT_EQ(k, 0) << caracter;
    }
    const struct {
        int16_t codigo;
        int16_t shift;
        int16_t queda;
    } casos[] = {{46, 0, 0}, {46, 1, 0}, {8, 0, 8}, {37, 2, 37}, {13, 0, 13}};
    for (const auto& c : casos) {
        int16_t k = c.codigo;
        // Of these codes only 46 is cleared, with shift 0 or 1; 8, 13 and 37 with shift 2 are left
        // as they came.
        plantilla::ComboKeyDown(k, c.shift);
        EXPECT_EQ(k, c.queda) << c.codigo;
    }
}

}  // namespace
