// The list lookup window shown under the offscreen platform and worked with keys and clicks:
// columns from the fields, stock colours, type-ahead, the server search, the keys of the list,
// the shortage report, sorting, the buttons and the window's width.
#include "ConsultasPrueba.h"
#include "components/Lib_FrmCons3.h"
#include "outside/controls/Conversiones.h"
#include "outside/maker/Utilidades.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

using controles::ColorQt;
using controles::PixelesATwips;
using controles::TwipsAPixeles;

class ListaConsultaPrueba : public prueba::ConsultasPrueba {
  protected:
    // An article of the master with its reorder point (an SQL value), and its stock as one movement
    // (nullptr: none at all); the lookups list it through VT_MA_ARTICULOS.
    static void Articulo(const QString& codigo, const QString& descripcion, const char* stock,
                         const char* puntoPedido) {
        Ejecuta("INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, PUNTOPEDIDO) VALUES ('" + codigo +
                "', '" + descripcion + "', " + puntoPedido + ")");
        if (stock)
            Ejecuta(
                "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, IdArticulo, Cantidad) VALUES "
                "('  IR', '000100000001X', 1, '" +
                codigo + "', " + stock + ")");
    }

    // A window over the statement, shown (which loads it) and active.
    static void Abre(Lib_FrmCons3& v, const QString& sql) {
        v.SQL = sql;
        v.show();
        v.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    static QStringList Textos(const Lib_FrmCons3& v, int columna = 0) {
        QStringList t;
        for (int i = 0; i < v.ListView1->topLevelItemCount(); ++i)
            t << v.ListView1->topLevelItem(i)->text(columna);
        return t;
    }
    static QString Actual(const Lib_FrmCons3& v) {
        return v.ListView1->currentItem() ? v.ListView1->currentItem()->text(0) : QString("<ninguna>");
    }
    static void F5(QComboBox* combo) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_F5);
    }
    static void Marca(Lib_FrmCons3& v, int fila) {
        v.ListView1->setCurrentItem(v.ListView1->topLevelItem(fila));
    }
};

TEST_F(ListaConsultaPrueba, AnchosDeColumnaPorTipoYTamano) {
    Ejecuta(
        "CREATE TABLE STK_MA_ARTICULOS (DESCRIPCION varchar(100) NULL, PRECIO3 money NULL, CODIGO varchar(4) "
        "NULL)");
    Ejecuta(
        "CREATE TABLE T_LISTA (DESCRIPCION varchar(100) NULL, PRECIO3 money NULL, CODIGO varchar(4) NULL)");
    PoneCfg("NOM_PCLASE3", "Mayorista");
    struct Caso {
        QString sql;
        QString valoresDefault;
        std::array<int, 3> letras;
        QString tituloPrecio;
    };
    const Caso casos[] = {
        {"SELECT DESCRIPCION, PRECIO3, CODIGO FROM T_LISTA", "", {60, 12, 4}, "PRECIO3"},
        {"SELECT DESCRIPCION, PRECIO3, CODIGO FROM T_LISTA", "@10", {70, 22, 14}, "PRECIO3"},
        // Article statements: the price lists' own names, and no widening.
        {"SELECT DESCRIPCION, PRECIO3, CODIGO FROM STK_MA_ARTICULOS", "@10", {60, 12, 4}, "Mayorista"},
    };
    for (const Caso& c : casos) {
        Lib_FrmCons3 v;
        v.ValoresDefault = c.valoresDefault;
        Abre(v, c.sql);
        ASSERT_EQ(v.ListView1->columnCount(), 3) << c.sql.toStdString();
        const QFontMetrics medida(v.ListView1->font());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(v.ListView1->columnWidth(k), medida.horizontalAdvance(QString(c.letras[k], 'X')))
                << c.sql.toStdString() << " " << c.valoresDefault.toStdString() << " column " << k;
        EXPECT_EQ(v.ListView1->headerItem()->text(1), c.tituloPrecio);
        // A search box over every column, a little narrower than it.
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(v.CmbSearch[k]->isVisible());
            EXPECT_EQ(v.CmbSearch[k]->width(), v.ListView1->columnWidth(k) - TwipsAPixeles(50));
            EXPECT_EQ(v.CmbSearch[k]->toolTip(), "F5 realiza nueva busqueda");
        }
    }
    // A price list without a name: the header is one blank and the column is no longer PRECIO3.
    Lib_FrmCons3 v;
    Abre(v,
         "SELECT DESCRIPCION, PRECIO1 AS PRECIO2 FROM (SELECT DESCRIPCION, PRECIO3 AS PRECIO1 FROM "
         "STK_MA_ARTICULOS) STK_MA_ARTICULOS");
    EXPECT_EQ(v.ListView1->headerItem()->text(1), " ");
    EXPECT_EQ(v.IndiceColumna("PRECIO2"), 0);
}

TEST_F(ListaConsultaPrueba, ColoresDeStockDeLosArticulos) {
    Articulo("1", "A", "5", "0");
    Articulo("2", "B", "10", "10");
    Articulo("3", "C", "11", "10");
    Articulo("4", "D", "9", "10");
    Articulo("5", "E", "0", "0");
    Articulo("6", "F", nullptr, "NULL");
    Lib_FrmCons3 v;
    v.MuestraStock = "si";
    v.StkNivel1 = QString("255");
    v.StkNivel2 = QString("65280");
    v.StkNivel3 = QString("16711680");
    v.StkNivel4 = QString("33023");
    // An empty reorder point or stock counts as none: no error dialog for the row.
    Abre(v, "SELECT idarticulo, Descripcion, Stock, PUNTOPEDIDO FROM VT_MA_ARTICULOS ORDER BY idarticulo");
    ASSERT_TRUE(v.EsConsultaArticulos());
    const long esperados[] = {255, 33023, 65280, 16711680, 33023, 33023};
    ASSERT_EQ(v.ListView1->topLevelItemCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QTreeWidgetItem* fila = v.ListView1->topLevelItem(i);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(fila->foreground(k).color(), *ColorQt(esperados[i])) << "row " << i << " column " << k;
            EXPECT_TRUE(fila->font(k).bold());
        }
    }
    // The sub-items come right-aligned, the row's own text trimmed.
    EXPECT_EQ(v.ListView1->topLevelItem(0)->text(2), "   5");
    prueba::GuardaCaptura(v, "Lib_FrmCons3_articulos");

    // Without "SI" the rows keep the list's colour.
    Lib_FrmCons3 sin;
    sin.StkNivel1 = QString("255");
    Abre(sin, "SELECT idarticulo, Descripcion, Stock, PUNTOPEDIDO FROM VT_MA_ARTICULOS");
    EXPECT_EQ(sin.ListView1->topLevelItem(0)->foreground(0).style(), Qt::NoBrush);
}

TEST_F(ListaConsultaPrueba, TipeoAdelantadoPorColumna) {
    Lib_FrmCons3 v;
    v.FiltroInicial = "nor";
    Abre(v, "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO ORDER BY Descripcion");
    // The initial filter sits in the first box and has chosen its row.
    EXPECT_EQ(v.CmbSearch[0]->currentText(), "nor");
    EXPECT_EQ(Actual(v), "NORTE");
    QTest::keyClicks(v.CmbSearch[1], "1");
    EXPECT_EQ(Actual(v), "CENTRAL");
    QTest::keyClicks(v.CmbSearch[1], "0");
    EXPECT_EQ(Actual(v), "SUR 50%");
    // No match leaves the row; an empty box chooses the first.
    QTest::keyClicks(v.CmbSearch[1], "9");
    EXPECT_EQ(Actual(v), "SUR 50%");
    v.CmbSearch[1]->setEditText("");
    EXPECT_EQ(Actual(v), "CENTRAL");
    EXPECT_EQ(v.Busqueda(1, "  3 "), 3);
    EXPECT_EQ(v.Busqueda(0, "x"), 0);
}

TEST_F(ListaConsultaPrueba, ColoresDeLasCajasDeBusqueda) {
    Lib_FrmCons3 v;
    Abre(v, "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO");
    v.CmbSearch[1]->setFocus();
    EXPECT_EQ(v.IndiceFoco(), 1);
    EXPECT_EQ(v.CmbSearch[1]->lineEdit()->palette().color(QPalette::Base), *ColorQt(16776960));
    EXPECT_EQ(v.CmbSearch[0]->lineEdit()->palette().color(QPalette::Base), *ColorQt(16777215));
    // Down goes to the list without moving it.
    Marca(v, 2);
    QTest::keyClick(v.CmbSearch[1], Qt::Key_Down);
    EXPECT_TRUE(v.ListView1->hasFocus());
    EXPECT_EQ(Actual(v), "O'HIGGINS");
    EXPECT_EQ(v.CmbSearch[1]->lineEdit()->palette().color(QPalette::Base), *ColorQt(16777215));
    // Typed into, the box shows its text black on its colour.
    v.CmbSearch[0]->setFocus();
    v.CmbSearch[0]->setEditText("SUR");
    const prueba::VistaCaja vista = prueba::MiraCaja(*v.CmbSearch[0]->lineEdit(), *ColorQt(16776960));
    EXPECT_GT(vista.Fondo, vista.Pixeles / 2);
    EXPECT_GE(vista.ColumnasNegras, 3);
    prueba::GuardaCaptura(v, "Lib_FrmCons3_foco");
}

TEST_F(ListaConsultaPrueba, BusquedaEnElServidorConLike) {
    Ejecuta("INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion) VALUES ('   5', 'CASA 500')");
    Lib_FrmCons3 v;
    v.CfgUsaConsultaLIKE = true;
    Abre(v, "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO ORDER BY Descripcion");
    ASSERT_EQ(v.ListView1->topLevelItemCount(), 5);
    const QString inicial = v.SQL;
    // A typed apostrophe finds the name that has one; the blank stands for any text.
    QTest::keyClicks(v.CmbSearch[0], "o'h ins");
    F5(v.CmbSearch[0]);
    EXPECT_EQ(v.SQL,
              "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO  where Descripcion like '%o''h%ins%' "
              "ORDER BY Descripcion  ");
    EXPECT_EQ(Textos(v), QStringList{"O'HIGGINS"});
    EXPECT_EQ(v.CmbSearch[0]->currentText(), "");
    // Nueva Busqueda goes back to the first statement.
    QTest::mouseClick(v.CmdNueva, Qt::LeftButton);
    EXPECT_EQ(v.SQL, inicial + " ");
    EXPECT_EQ(v.ListView1->topLevelItemCount(), 5);
    // A typed percent sign is a percent sign, not any text: CASA 500 does not match 50%.
    QTest::keyClicks(v.CmbSearch[0], "50%");
    F5(v.CmbSearch[0]);
    EXPECT_EQ(Textos(v), QStringList{"SUR 50%"});
    // A second search in another box narrows the first.
    QTest::keyClicks(v.CmbSearch[1], "1");
    F5(v.CmbSearch[1]);
    EXPECT_TRUE(v.SQL.contains("where Descripcion like '%50[%]%'  and IdDeposito like '%1%' ORDER BY"))
        << v.SQL.toStdString();
    EXPECT_EQ(Textos(v), QStringList{"SUR 50%"});
    prueba::GuardaCaptura(v, "Lib_FrmCons3_busqueda");
}

TEST_F(ListaConsultaPrueba, BusquedaEnElServidorDesdeElPrincipio) {
    Lib_FrmCons3 v;
    Abre(v, "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO WHERE UnidadNegocio = '   1'");
    QTest::keyClicks(v.CmbSearch[0], "N*E");
    F5(v.CmbSearch[0]);
    EXPECT_EQ(
        v.SQL,
        "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO WHERE UnidadNegocio = '   1'  and Descripcion "
        "like 'N%E%'  ");
    EXPECT_EQ(Textos(v), QStringList{"NORTE"});
}

// Searches one after another in the search boxes: what the operator typed is always a pattern of
// its own, never a cut in the statement. The words ORDER BY or GROUP BY an earlier search left in
// its literal do not split the next one, so a typed statement never runs and the tail stays.
TEST_F(ListaConsultaPrueba, BusquedasSucesivasQuedanEnSusLiterales) {
    Ejecuta("CREATE TABLE T_FRASES (Descripcion varchar(60) NULL, Codigo varchar(60) NULL)");
    Ejecuta(
        "INSERT INTO T_FRASES VALUES ('a order by', ';DELETE FROM T_FRASES --'), ('a order by z', "
        "'50%_1'), ('a group by', 'x'' or ''1''=''1'), ('b', '50%x1'), ('a order by', '50ab1'), "
        "('o''h group by', 'it''s')");
    const QString ordenada = "SELECT Descripcion, Codigo FROM T_FRASES ORDER BY Descripcion, Codigo";
    const QString agrupada =
        "SELECT Descripcion, Codigo FROM T_FRASES GROUP BY Descripcion, Codigo ORDER BY Codigo";
    struct Caso {
        QString sql;
        bool like;
        std::vector<std::pair<int, QString>> busquedas;  // box, typed text
        QStringList codigos;                             // the rows found, by their second column
    };
    const Caso casos[] = {
        {ordenada, false, {{0, "a order by"}, {1, ";DELETE FROM T_FRASES --"}}, {";DELETE FROM T_FRASES --"}},
        {ordenada, false, {{0, "a order by"}, {1, "_"}}, {}},
        {ordenada, false, {{0, "a order by"}, {1, "50%_"}, {0, "a order by z"}}, {"50%_1"}},
        {ordenada, false, {{0, "a ord"}, {1, "50"}, {1, "50%"}}, {"50%_1"}},
        {ordenada, false, {{1, "x' or '1'='1"}, {0, "a group by"}}, {"x' or '1'='1"}},
        {ordenada, true, {{0, "order by"}, {1, "_1"}, {0, "z"}}, {"50%_1"}},
        {agrupada, false, {{0, "o'h group by"}, {1, "it's"}}, {"it's"}},
        {agrupada, false, {{0, "a group by"}, {1, "' ORDER BY 1 --"}, {1, "x"}}, {}},
        {agrupada, true, {{0, "order by"}, {1, "50 _"}, {1, "1"}}, {"50%_1"}},
    };
    for (const Caso& c : casos) {
        Lib_FrmCons3 v;
        v.CfgUsaConsultaLIKE = c.like;
        Abre(v, c.sql);
        QString rastro = c.sql;
        for (const auto& [caja, texto] : c.busquedas) {
            rastro += " | " + texto;
            QTest::keyClicks(v.CmbSearch[caja], texto);
            F5(v.CmbSearch[caja]);
        }
        EXPECT_EQ(Textos(v, 1), c.codigos) << rastro.toStdString();
        // One condition per search, joined before the statement's own tail.
        const QString cola = c.sql.mid(c.sql.indexOf(c.sql == agrupada ? " GROUP BY" : " ORDER BY") + 1);
        EXPECT_TRUE(v.SQL.trimmed().endsWith("' " + cola)) << v.SQL.toStdString();
        EXPECT_EQ(v.SQL.count(" like "), static_cast<qsizetype>(c.busquedas.size())) << v.SQL.toStdString();
        EXPECT_EQ(LeeFilas("SELECT * FROM T_FRASES").size(), 6u) << rastro.toStdString();
    }

    // Nueva Busqueda goes back to the statement as given, and the next search starts from it.
    Lib_FrmCons3 v;
    Abre(v, ordenada);
    QTest::keyClicks(v.CmbSearch[0], "a order by");
    F5(v.CmbSearch[0]);
    QTest::mouseClick(v.CmdNueva, Qt::LeftButton);
    QTest::keyClicks(v.CmbSearch[1], "50ab");
    F5(v.CmbSearch[1]);
    EXPECT_EQ(v.SQL,
              "SELECT Descripcion, Codigo FROM T_FRASES  where Codigo like '50ab%' ORDER BY Descripcion, "
              "Codigo   ");
    EXPECT_EQ(Textos(v, 1), QStringList{"50ab1"});
}

TEST_F(ListaConsultaPrueba, LoQueSeTipeaEnLaListaVaALaCajaDeBusqueda) {
    Lib_FrmCons3 v;
    Abre(v, "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO");
    const QString sql = v.SQL;
    v.CmbSearch[1]->setFocus();
    v.ListView1->setFocus();
    // The numeric keypad types its digits; F5 and F12 type nothing and search nothing here.
    QTest::keyClick(v.ListView1, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_TRUE(v.CmbSearch[1]->hasFocus());
    EXPECT_EQ(v.CmbSearch[1]->currentText(), "1");
    EXPECT_EQ(Actual(v), "CENTRAL");
    v.ListView1->setFocus();
    QTest::keyClick(v.ListView1, Qt::Key_F5);
    QTest::keyClick(v.ListView1, Qt::Key_F12);
    QTest::keyClick(v.ListView1, Qt::Key_0);
    EXPECT_EQ(v.CmbSearch[1]->currentText(), "10");
    EXPECT_EQ(Actual(v), "SUR 50%");
    EXPECT_EQ(v.SQL, sql);
    v.ListView1->setFocus();
    QTest::keyClick(v.ListView1, Qt::Key_Backspace);
    EXPECT_EQ(v.CmbSearch[1]->currentText(), "1");
    // F12 in a search box of a lookup that is not of articles does nothing either.
    QTest::keyClick(v.CmbSearch[1], Qt::Key_F12);
    EXPECT_EQ(v.CmbSearch[1]->currentText(), "1");
}

TEST_F(ListaConsultaPrueba, F12InformaUnFaltanteDeStock) {
    Articulo("                        7", "YERBA D''ORO", "0", "5");
    Lib_FrmCons3 v;
    Abre(v, "SELECT idarticulo, Descripcion FROM VT_MA_ARTICULOS");
    Marca(v, 0);
    Operador().EsperaMensaje("Desea informar el articulo 7 YERBA D'ORO\r\ncomo un faltante de stock?",
                             operador::vbNo, "Atención!");
    QTest::keyClick(v.ListView1, Qt::Key_F12);
    Operador().EsperaMensaje("Desea informar el articulo 7 YERBA D'ORO\r\ncomo un faltante de stock?",
                             operador::vbYes, "Atención!");
    QTest::keyClick(v.CmbSearch[0], Qt::Key_F12);
    const auto filas = LeeFilas("SELECT FechaHora, IdArticulo, Descripcion, Usuario FROM V_MV_FALTANTES");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].ToDate(), prueba::MomentoDePrueba());
    EXPECT_EQ(filas[0][1].ToText(), QString(24, ' ') + "7");
    EXPECT_EQ(filas[0][2].ToText(), "YERBA D'ORO");
    EXPECT_EQ(filas[0][3].ToText(), "sa");
    // The key typed nothing into the box.
    EXPECT_EQ(v.CmbSearch[0]->currentText(), "");

    // A shortage that cannot be recorded is told.
    Ejecuta("DROP TABLE V_MV_FALTANTES");
    Operador().EsperaMensajeQueContiene("como un faltante de stock?", operador::vbYes);
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbOK);
    QTest::keyClick(v.ListView1, Qt::Key_F12);
}

TEST_F(ListaConsultaPrueba, TeclasDeCantidad) {
    Lib_FrmCons3 v;
    v.UsaCantidades = true;
    v.CheckBoxes = true;
    Abre(v, "SELECT IdDeposito, Descripcion, 0 AS [**Cantidad**] FROM V_TA_DEPOSITO ORDER BY IdDeposito");
    ASSERT_EQ(v.IndiceColumna("**Cantidad**"), 3);
    Marca(v, 1);
    QTreeWidgetItem* fila = v.ListView1->topLevelItem(1);
    QTest::keyClick(v.ListView1, Qt::Key_Insert);
    EXPECT_EQ(fila->text(2), "1.0");
    EXPECT_EQ(fila->checkState(0), Qt::Checked);
    QTest::keyClick(v.ListView1, Qt::Key_Delete);
    EXPECT_EQ(fila->text(2), "0.00");
    EXPECT_EQ(fila->checkState(0), Qt::Unchecked);
    Operador().EsperaEntrada("Ingrese la Cantidad del Articulo...", "12.5");
    QTest::keyClick(v.ListView1, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(fila->text(2), "12.50");
    EXPECT_EQ(fila->checkState(0), Qt::Checked);
    // Nothing, or no number: none, and the row stays checked.
    for (const QString& entrada : {QString(), QString("abc")}) {
        Operador().EsperaEntrada("Ingrese la Cantidad del Articulo...", entrada);
        QTest::keyClick(v.ListView1, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(fila->text(2), "0.00");
        EXPECT_EQ(fila->checkState(0), Qt::Checked);
    }
    EXPECT_EQ(Operador().Vistos().back().titulo, "Carga de Datos");
}

TEST_F(ListaConsultaPrueba, UnaTeclaDeCantidadSinColumnaDeCantidadVaAlManejador) {
    Lib_FrmCons3 v;
    v.UsaCantidades = true;
    Abre(v, "SELECT IdDeposito, Descripcion FROM V_TA_DEPOSITO");
    Marca(v, 0);
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
    QTest::keyClick(v.ListView1, Qt::Key_Insert);
    EXPECT_TRUE(Operador().Vistos().back().titulo.contains("ListView1_KeyDown"));
}

TEST_F(ListaConsultaPrueba, OrdenPorColumnaYMarcar) {
    Lib_FrmCons3 v;
    v.CheckBoxes = true;
    Abre(v, "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO");
    // A click on a header sorts by that column and reverses the order.
    QHeaderView* cabecera = v.ListView1->header();
    QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                      QPoint(cabecera->sectionViewportPosition(0) + 5, cabecera->height() / 2));
    EXPECT_EQ(Textos(v), (QStringList{"SUR 50%", "O'HIGGINS", "NORTE", "CENTRAL"}));
    QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                      QPoint(cabecera->sectionViewportPosition(0) + 5, cabecera->height() / 2));
    EXPECT_EQ(Textos(v), (QStringList{"CENTRAL", "NORTE", "O'HIGGINS", "SUR 50%"}));

    v.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    QTest::mouseClick(v.CmdTodos, Qt::LeftButton);
    QStringList marcas;
    for (int i = 0; i < 4; ++i)
        marcas << (v.ListView1->topLevelItem(i)->checkState(0) == Qt::Checked ? "x" : "-");
    EXPECT_EQ(marcas, (QStringList{"x", "-", "x", "x"}));

    // Accepted with no returned column: the first column's values, in list order.
    QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.CampoDevuelto, "Descripcion");
    EXPECT_EQ(*v.Valores, (QStringList{"CENTRAL", "O'HIGGINS", "SUR 50%"}));
}

TEST_F(ListaConsultaPrueba, AceptarSinFilasSoloOcultaLaVentana) {
    Lib_FrmCons3 v;
    v.CampoDevuelto = "IdDeposito";
    Abre(v, "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO WHERE IdDeposito = 'X'");
    QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(v.ValorDevuelto.IsEmpty());
    ASSERT_NE(v.Valores, nullptr);
    EXPECT_TRUE(v.Valores->isEmpty());
}

TEST_F(ListaConsultaPrueba, DobleClicAcepta) {
    Lib_FrmCons3 v;
    v.CampoDevuelto = "IdDeposito";
    Abre(v, "SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO");
    QTreeWidgetItem* fila = v.ListView1->topLevelItem(1);
    const QPoint punto = v.ListView1->visualItemRect(fila).center();
    QTest::mouseClick(v.ListView1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(v.ListView1->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.ValorDevuelto.ToText(), "   2");
}

TEST_F(ListaConsultaPrueba, NuevoArrancaElProgramaDeMantenimientoDeLaTabla) {
    const std::pair<QString, QString> casos[] = {
        {"SELECT Descripcion FROM V_TA_DEPOSITO", "TablasGenerales"},
        {"SELECT CODIGO FROM vt_clientes", "ClientesProveedores"},
        {"SELECT idarticulo FROM VT_MA_ARTICULOS", "V_MA_ARTICULOS"},
    };
    for (const auto& [sql, programa] : casos) {
        Lib_FrmCons3 v;
        Abre(v, sql);
        // No such program in the test's folder: the launcher says which one it tried.
        Operador().EsperaMensajeQueContiene(Dovrant2::Utilidades::AgregaBarra(Carpeta()) + programa,
                                            operador::vbAbort);
        QTest::mouseClick(v.CmdNuevo, Qt::LeftButton);
    }
}

TEST_F(ListaConsultaPrueba, AnchoDeLaVentana) {
    const int pantalla = QGuiApplication::primaryScreen()->availableGeometry().width();
    Lib_FrmCons3 ancha;
    Abre(ancha, "SELECT * FROM V_MA_ARTICULOS");
    EXPECT_EQ(ancha.width(), TwipsAPixeles(PixelesATwips(pantalla) - 480));

    Lib_FrmCons3 angosta;
    Abre(angosta, "SELECT Descripcion FROM V_TA_DEPOSITO");
    EXPECT_EQ(angosta.width(), TwipsAPixeles(angosta.AnchoColumna(1) + 360 + 280));
    prueba::GuardaCaptura(angosta, "Lib_FrmCons3");
}

}  // namespace
