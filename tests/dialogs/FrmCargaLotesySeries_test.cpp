// The lot and serial dialog in its entry mode, opened through the contract the voucher code uses and
// typed into as an operator does: the lists it hands back, the previous lists it shows, its checks.
#include "dialogs/FrmCargaLotesySeries.h"
#include "CabeceraGrilla.h"
#include "DialogosPrueba.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {

using prueba::DialogosPrueba;

struct Apertura {
    Apertura(double c = 1, bool s = false, bool l = false, bool t = false, QString sa = {}, QString la = {})
        : cantidad(c), serie(s), lote(l), talle(t), seriesAnt(std::move(sa)), lotesAnt(std::move(la)) {}
    double cantidad;
    bool serie;
    bool lote;
    bool talle;
    QString seriesAnt;
    QString lotesAnt;
};

class DialogoLotesySeries : public prueba::LotesySeriesPrueba {
  protected:
    // Opens the dialog as the voucher code does; `operador` works on the shown window. Returns the
    // dialog after it has hidden, for its results.
    std::unique_ptr<IFrmCargaLotesySeries> Abre(const Apertura& a,
                                                std::function<void(FrmCargaLotesySeries&)> operador) {
        auto f = formularios::NuevoCargaLotesySeries();
        f->Cantidad = a.cantidad;
        f->EsSerie = a.serie;
        f->EsLote = a.lote;
        f->EsTalle = a.talle;
        f->Articulo = "ART1";
        f->SeriesAnteriores = a.seriesAnt;
        f->LotesAnteriores = a.lotesAnt;
        f->CargaDatos();
        f->PoneArticulo("ART1");
        EnDialogo<FrmCargaLotesySeries>("FrmCargaLotesySeries", std::move(operador));
        f->MuestraModal();
        return f;
    }

    // Types a value into a cell and confirms it with Enter.
    static void Escribe(FrmCargaLotesySeries& f, long fila, long col, const QString& texto) {
        f.MSFlexGrid1->SetRow(fila);
        f.MSFlexGrid1->SetCol(col);
        f.VistaGrilla->setFocus();
        Teclea(texto);
        Pulsa(Qt::Key_Return);
    }
    static QString Celda(FrmCargaLotesySeries& f, long fila, long col) {
        return f.MSFlexGrid1->TextMatrix(fila, col);
    }
};

// A row a unit, and one more for a fraction: every part of the quantity has its row.
TEST_F(DialogoLotesySeries, FilasPorCantidadUnaPorUnidadYLaFraccion) {
    const std::pair<double, long> casos[] = {{3, 3},   {2.4, 3},      {2.5, 3}, {1.5, 2},
                                             {0.4, 1}, {10.0001, 11}, {-2, 0}};
    for (auto [cantidad, filas] : casos)
        EXPECT_EQ(FrmCargaLotesySeries::FilasParaCantidad(cantidad), filas) << cantidad;
}

// A weight under a lot: a row a unit and the last for the fraction, the fixed column showing what
// each row takes; one lot typed in the first row covers them all.
TEST_F(DialogoLotesySeries, UnaFraccionTieneSuFila) {
    const auto f = Abre({2.5, false, true}, [&](FrmCargaLotesySeries& v) {
        ASSERT_EQ(v.MSFlexGrid1->Rows(), 4);
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(0, 0), "Cantidad");
        EXPECT_EQ((QStringList{Celda(v, 1, 0), Celda(v, 2, 0), Celda(v, 3, 0)}),
                  (QStringList{"1", "1", "0.5"}));
        EXPECT_GT(v.MSFlexGrid1->ColWidth(0), 0);
        prueba::GuardaCaptura(v, "dialogo_lotes_fraccion");
        Escribe(v, 1, 1, "J1");
        Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(f->Lotes, "|J1|J1|J1|");
    // A whole quantity shows no such column.
    Abre({3, false, true}, [&](FrmCargaLotesySeries& v) {
        EXPECT_EQ(v.MSFlexGrid1->ColWidth(0), 0);
        EXPECT_EQ(Celda(v, 1, 0), "");
        v.CmdCancelar->click();
    });
}

// Rows of their own quantity (the transfer's lines of lots alone): ham 11 kg held as J1 6.25 and
// J2 4.75, the proposal shown a row each lot. A row's quantity left by a click (no check) that
// breaks the sum is refused on "Aceptar", the dialog kept; typed with its check, the rows below take
// what is left, and the rows come back with their quantities. A 0 is refused in the cell; rows left
// a unit each come back as ever, and a cancel hands back the previous lists, no quantities.
TEST_F(DialogoLotesySeries, CadaFilaTomaSuCantidad) {
    const auto abre = [&](double cantidad, const QString& cantidades, const QString& lotes,
                          std::function<void(FrmCargaLotesySeries&)> operador) {
        auto f = formularios::NuevoCargaLotesySeries();
        f->Cantidad = cantidad;
        f->EsLote = true;
        f->CantidadesPorFila = true;
        f->Articulo = "131";
        f->SeriesAnteriores = cantidades;
        f->LotesAnteriores = lotes;
        f->CargaDatos();
        EnDialogo<FrmCargaLotesySeries>("FrmCargaLotesySeries", std::move(operador));
        f->MuestraModal();
        return f;
    };
    auto f = abre(11, "|6.25|4.75|", "|J1|J2|", [&](FrmCargaLotesySeries& v) {
        ASSERT_EQ(v.MSFlexGrid1->Rows(), 3);
        EXPECT_EQ((QStringList{Celda(v, 1, 0), Celda(v, 1, 1), Celda(v, 2, 0), Celda(v, 2, 1)}),
                  (QStringList{"6.25", "J1", "4.75", "J2"}));
        v.MSFlexGrid1->SetTextMatrix(1, 0, "6");
        Operador().EsperaMensaje("Las cantidades de las filas suman 10.75, y la línea lleva 11.",
                                 operador::vbOK, "Aviso al Operador");
        Pulsa(Qt::Key_F2);
        ASSERT_TRUE(v.isVisible());
        Operador().EsperaMensaje("La cantidad de la fila debe ser mayor a 0.", operador::vbOK,
                                 "Aviso al Operador");
        Escribe(v, 1, 0, "0");
        // Typed again as it was, the rows below, which take what is left, stay.
        Escribe(v, 1, 0, "6.25");
        EXPECT_EQ(v.MSFlexGrid1->Rows(), 3);
        // Another figure: the rows below take what is left, a unit each; then J2's own.
        Escribe(v, 1, 0, "7");
        EXPECT_EQ(v.MSFlexGrid1->Rows(), 6);
        Escribe(v, 1, 0, "6.25");
        EXPECT_EQ((QStringList{Celda(v, 2, 0), Celda(v, 2, 1), Celda(v, 6, 0)}),
                  (QStringList{"1", "J2", "0.75"}));
        Escribe(v, 2, 0, "4.75");
        EXPECT_EQ(v.MSFlexGrid1->Rows(), 3);
        Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(f->Lotes, "|J1|J2|");
    EXPECT_EQ(f->Cantidades, "|6.25|4.75|");
    f = abre(2.5, QString(), QString(), [&](FrmCargaLotesySeries& v) {
        Escribe(v, 1, 1, "J3");
        Escribe(v, 1, 0, "1");
        EXPECT_EQ((QStringList{Celda(v, 1, 0), Celda(v, 2, 0), Celda(v, 3, 0)}),
                  (QStringList{"1", "1", "0.5"}));
        Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(f->Lotes, "|J3|J3|J3|");
    EXPECT_EQ(f->Cantidades, "");
    f = abre(11, "|6.25|4.75|", "|J1|J2|", [&](FrmCargaLotesySeries& v) {
        Escribe(v, 1, 0, "3");
        v.CmdCancelar->click();
    });
    EXPECT_EQ(f->Lotes, "|J1|J2|");
    EXPECT_EQ(f->Series, "|6.25|4.75|");
    EXPECT_EQ(f->Cantidades, "");
}

struct CasoLista {
    const char* nombre;
    Apertura apertura;
    std::vector<std::tuple<long, long, QString>> celdas;  // row, column, typed text
    QString series;
    QString lotes;
};

void PrintTo(const CasoLista& c, std::ostream* os) {
    *os << c.nombre;
}

class ListasDevueltas : public DialogoLotesySeries, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ListasDevueltas, AlAceptar) {
    const CasoLista& c = GetParam();
    auto f = Abre(c.apertura, [&](FrmCargaLotesySeries& v) {
        for (const auto& [fila, col, texto] : c.celdas) Escribe(v, fila, col, texto);
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    EXPECT_EQ(f->Series, c.series);
    EXPECT_EQ(f->Lotes, c.lotes);
    EXPECT_TRUE(f->Aceptado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListasDevueltas,
    ::testing::Values(
        CasoLista{"serie_tres", {3, true}, {{1, 1, "S1"}, {2, 1, "S2"}, {3, 1, " S3 "}}, "|S1|S2|S3|", ""},
        CasoLista{"lote_primera_en_blanco", {2, false, true}, {{2, 1, "L2"}}, "", "|-|L2|"},
        CasoLista{"lote_todo_en_blanco", {2, false, true}, {}, "", "|-|-|"},
        CasoLista{"una_fraccion", {0.4, false, true}, {}, "", "|-|"},
        CasoLista{"sin_filas", {-1, false, true}, {}, "", ""},
        CasoLista{
            "lote_se_copia_hacia_abajo", {3, false, true}, {{1, 1, "A7"}, {3, 1, "B1"}}, "", "|A7|A7|B1|"},
        CasoLista{"ambos_dos_columnas",
                  {2, true, true},
                  {{1, 1, "L1"}, {1, 2, "S1"}, {2, 2, "S2"}},
                  "|S1|S2|",
                  "|L1|L1|"},
        CasoLista{"talle_con_ambos_pide_series",
                  {2, true, true, true},
                  {{1, 1, "T1"}, {2, 1, "T2"}},
                  "|T1|T2|",
                  ""},
        // A serial-only article whose serials came joined to their lots: each serial keeps its
        // lot wherever it is typed (in another letter case too); a new serial has none.
        CasoLista{"serie_tecleada_con_el_lote_de_su_serie",
                  {2, true, false, false, "", "|L1ÿTV-91|L2ÿTV-92|"},
                  {{1, 1, "tv-92"}, {2, 1, "TV-93"}},
                  "|tv-92|TV-93|",
                  "|L2|-|"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(DialogoLotesySeries, EnterEnLaPrimeraFilaCopiaElLoteYBaja) {
    Abre({3, false, true}, [](FrmCargaLotesySeries& f) {
        Escribe(f, 1, 1, "A7");
        EXPECT_EQ(Celda(f, 2, 1), "A7");
        EXPECT_EQ(Celda(f, 3, 1), "A7");
        EXPECT_EQ(f.MSFlexGrid1->Row(), 2);
        EXPECT_FALSE(f.txtEdit->isVisible());
        prueba::GuardaCaptura(f, "FrmCargaLotesySeries_lotes");
        f.CmdCancelar->click();
    });
}

TEST_F(DialogoLotesySeries, SeriesEnBlancoORepetidasSeRechazan) {
    auto f = Abre({3, true}, [this](FrmCargaLotesySeries& v) {
        Operador()
            .EsperaMensaje("Debe informar el Número de Serie de la fila 2.", operador::vbOK,
                           "Aviso al Operador")
            .EsperaMensaje("El Número de Serie s1 está repetido.", operador::vbOK, "Aviso al Operador");
        Escribe(v, 1, 1, "S1");
        // No copy down for serials: the other rows stay blank.
        EXPECT_EQ(Celda(v, 2, 1), "");
        Escribe(v, 3, 1, "S3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        EXPECT_TRUE(v.isVisible());
        Escribe(v, 2, 1, "s1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        EXPECT_TRUE(v.isVisible());
        Escribe(v, 2, 1, "S2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(f->Series, "|S1|S2|S3|");
}

// A character the stored lists give a meaning, typed inside an entry: "|" would split it into two
// entries, Chr(255) (typed as the Latin-1 letter) would give a lot a serial. The cell's Enter
// refuses it, naming the character and the row, and keeps it in the editor; a cell written by a
// click elsewhere is refused by Aceptar, the dialog open and the row as typed. Mended, the lists
// come back with one entry a row. A "-" inside an entry, or alone (the blank entry), is no such
// character.
struct CasoSeparador {
    const char* nombre;
    Apertura apertura;
    long columna;
    QString malo;                                         // typed into row 1, refused
    QString caracter;                                     // how the message names it
    std::vector<std::tuple<long, long, QString>> buenos;  // then typed: row, column, text
    QString series;
    QString lotes;
};

void PrintTo(const CasoSeparador& c, std::ostream* os) {
    *os << c.nombre;
}

class Separadores : public DialogoLotesySeries, public ::testing::WithParamInterface<CasoSeparador> {};

TEST_P(Separadores, SeRechazanYNadaSePierde) {
    const CasoSeparador& c = GetParam();
    const QString ff(QChar(0xFF));
    const QString malo = QString(c.malo).replace("~", ff);
    auto f = Abre(c.apertura, [&](FrmCargaLotesySeries& v) {
        const QString columna = v.MSFlexGrid1->TextMatrix(0, c.columna);
        const QString aviso = "El " + columna + " de la fila 1 (" + malo + ") contiene el carácter " +
                              c.caracter + ", con el que el sistema separa los números que guarda";
        // Enter on the cell.
        Operador().EsperaMensajeQueContiene(aviso, operador::vbOK, "Aviso al Operador");
        Escribe(v, 1, c.columna, malo);
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_TRUE(v.txtEdit->isVisible());
        EXPECT_EQ(v.txtEdit->text(), malo);
        EXPECT_EQ(Celda(v, 1, c.columna), "");
        // Aceptar with the text still in the editor: the cell takes it, uncopied, and is refused.
        Operador().EsperaMensajeQueContiene(aviso, operador::vbOK, "Aviso al Operador");
        v.CmdAceptar->click();
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(Celda(v, 1, c.columna), malo);
        for (long r = 2; r < v.MSFlexGrid1->Rows(); ++r) EXPECT_EQ(Celda(v, r, c.columna), "") << r;
        EXPECT_EQ(v.MSFlexGrid1->Row(), 1);
        EXPECT_EQ(v.MSFlexGrid1->Col(), c.columna);
        prueba::GuardaCaptura(v, QStringLiteral("FrmCargaLotesySeries_separador_") + c.nombre);
        for (const auto& [fila, col, texto] : c.buenos) Escribe(v, fila, col, texto);
        Pulsa(Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(f->Series, c.series);
    EXPECT_EQ(f->Lotes, c.lotes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Separadores,
    ::testing::Values(
        CasoSeparador{"lote_con_barra",
                      {12, false, true},
                      1,
                      "L1|L2",
                      "\"|\"",
                      {{1, 1, "L1"}},
                      "",
                      "|L1|L1|L1|L1|L1|L1|L1|L1|L1|L1|L1|L1|"},
        CasoSeparador{"lote_con_255",
                      {2, false, true},
                      1,
                      "L7~S9",
                      "\"ÿ\" (código 255)",
                      {{1, 1, "L7"}},
                      "",
                      "|L7|L7|"},
        CasoSeparador{"serie_con_barra",
                      {2, true},
                      1,
                      "TV-9|TV-8",
                      "\"|\"",
                      {{1, 1, "TV-9"}, {2, 1, "TV-8"}},
                      "|TV-9|TV-8|",
                      ""},
        CasoSeparador{
            "serie_con_255", {1, true}, 1, "S~1", "\"ÿ\" (código 255)", {{1, 1, "S-1"}}, "|S-1|", ""},
        CasoSeparador{"ambos_lote",
                      {2, true, true},
                      1,
                      "H1|H2",
                      "\"|\"",
                      {{1, 1, "H-1"}, {1, 2, "X1"}, {2, 2, "X2"}},
                      "|X1|X2|",
                      "|H-1|H-1|"},
        CasoSeparador{"ambos_serie",
                      {1, true, true},
                      2,
                      "X~1",
                      "\"ÿ\" (código 255)",
                      {{1, 1, "H1"}, {1, 2, "X1"}},
                      "|X1|",
                      "|H1|"},
        CasoSeparador{
            "talle_serie", {1, true, false, true}, 1, "CN-1|CN-2", "\"|\"", {{1, 1, "CN-1"}}, "|CN-1|", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// What the lists do not take apart inside an entry passes as typed: a "-" ("L-24"), a "*" or a
// blank; a "-" alone is the blank entry itself.
TEST_F(DialogoLotesySeries, GuionYAsteriscoNoSonSeparadores) {
    auto f = Abre({4, false, true}, [](FrmCargaLotesySeries& v) {
        Escribe(v, 1, 1, "L-24");
        Escribe(v, 2, 1, "A*3");
        Escribe(v, 3, 1, "L 9");
        Escribe(v, 4, 1, "-");
        Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(f->Lotes, "|L-24|A*3|L 9|-|");
}

struct CasoAnterior {
    const char* nombre;
    Apertura apertura;
    QStringList filas;  // column 1 (and 2 for both kinds, after a "/") from row 1
    bool sobran;
};

void PrintTo(const CasoAnterior& c, std::ostream* os) {
    *os << c.nombre;
}

class ListasAnteriores : public DialogoLotesySeries, public ::testing::WithParamInterface<CasoAnterior> {};

TEST_P(ListasAnteriores, SeMuestranEnSuColumna) {
    const CasoAnterior& c = GetParam();
    if (c.sobran)
        Operador().EsperaMensajeQueContiene("no se cargaron: S2", operador::vbOK, "Aviso al Operador");
    Abre(c.apertura, [&](FrmCargaLotesySeries& f) {
        ASSERT_EQ(f.MSFlexGrid1->Rows(), c.filas.size() + 1);
        for (long r = 1; r <= c.filas.size(); ++r) {
            QString t = Celda(f, r, 1);
            if (f.MSFlexGrid1->Cols() == 3) t += "/" + Celda(f, r, 2);
            EXPECT_EQ(t, c.filas[r - 1]) << "row " << r;
        }
        f.CmdCancelar->click();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListasAnteriores,
    ::testing::Values(
        CasoAnterior{"sobrantes_se_avisan", {1, true, false, false, "|S1|S2|"}, {"S1"}, true},
        // Only entries that name something are told: a blank one drops nothing.
        CasoAnterior{"solo_se_avisa_lo_que_nombra", {1, true, false, false, "|S1|-|S2|"}, {"S1"}, true},
        CasoAnterior{
            "blancos_que_sobran_no_se_avisan", {2, false, true, false, "", "|L1|-|-||"}, {"L1", "-"}, false},
        CasoAnterior{"sin_barra_inicial", {2, true, false, false, "S1|S2|"}, {"S1", "S2"}, false},
        CasoAnterior{"sin_barra_final", {2, true, false, false, "|S1|S2"}, {"S1", "S2"}, false},
        CasoAnterior{"guion_se_muestra", {2, false, true, false, "", "|-|L2|"}, {"-", "L2"}, false},
        // A serial article's lot column (an expiry date, say) is no serial.
        CasoAnterior{"solo_su_lista", {2, true, false, false, "|S1|", "|20261231|"}, {"S1", ""}, false},
        CasoAnterior{"ambos_cada_una_en_su_columna",
                     {2, true, true, false, "|S1|S2|", "|L1|L2|"},
                     {"L1/S1", "L2/S2"},
                     false},
        // Lists another program wrote in the marked form: each entry without its end mark, a lot
        // joined to its serial split into its two columns; neither kind of article takes the
        // other's part.
        CasoAnterior{
            "lotes_marcados", {2, false, true, false, "", "|L2411ÿ|L2412ÿ|"}, {"L2411", "L2412"}, false},
        CasoAnterior{"series_marcadas", {2, true, false, false, "|S1ÿ|S2ÿ|"}, {"S1", "S2"}, false},
        CasoAnterior{
            "lote_unido_a_su_serie", {2, true, true, false, "", "|H1ÿS1|H1ÿS2|"}, {"H1/S1", "H1/S2"}, false},
        CasoAnterior{"serie_propia_antes_que_la_unida",
                     {2, true, true, false, "|X1|-|", "|H1ÿS1|H1ÿS2|"},
                     {"H1/X1", "H1/S2"},
                     false},
        CasoAnterior{"solo_series_toma_la_unida", {1, true, false, false, "", "|H1ÿS1|"}, {"S1"}, false},
        CasoAnterior{"solo_lotes_deja_la_serie", {1, false, true, false, "", "|H1ÿS1|"}, {"H1"}, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A line whose lists came in the marked form is accepted as it came, nothing typed: the lists
// handed back are plain, one entry a unit, without a mark.
struct CasoMarcado {
    const char* nombre;
    Apertura apertura;
    QString series;
    QString lotes;
};

void PrintTo(const CasoMarcado& c, std::ostream* os) {
    *os << c.nombre;
}

class ListasMarcadas : public DialogoLotesySeries, public ::testing::WithParamInterface<CasoMarcado> {};

TEST_P(ListasMarcadas, SeAceptanComoVinieron) {
    const CasoMarcado& c = GetParam();
    auto f = Abre(c.apertura, [](FrmCargaLotesySeries& v) {
        prueba::GuardaCaptura(v, "FrmCargaLotesySeries_lista_marcada");
        Pulsa(Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(f->Series, c.series);
    EXPECT_EQ(f->Lotes, c.lotes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListasMarcadas,
    ::testing::Values(
        CasoMarcado{"un_lote_para_todas", {3, false, true, false, "", "|L2411ÿ|"}, "", "|L2411|L2411|L2411|"},
        CasoMarcado{"series", {2, true, false, false, "|TV-1ÿ|TV-2ÿ|"}, "|TV-1|TV-2|", ""},
        CasoMarcado{
            "lotes_unidos_a_sus_series", {2, true, true, false, "", "|H1ÿS1|H1ÿS2|"}, "|S1|S2|", "|H1|H1|"},
        // A list of pairs in the marked form: the pair's end mark too.
        CasoMarcado{"pares_marcados", {1, true, true, false, "", "|H1ÿS1ÿ|"}, "|S1|", "|H1|"},
        CasoMarcado{"talle_con_su_serie", {1, true, false, true, "", "|M-NEGRO-UÿS1|"}, "|S1|", ""},
        // A blank entry, marked, is still the blank entry.
        CasoMarcado{"guion_marcado", {2, false, true, false, "", "|-ÿ|L2ÿ|"}, "", "|-|L2|"},
        // A serial-only article: the lot each serial came with, joined to it or beside it, goes
        // back beside it; an article without serials keeps the lot alone.
        CasoMarcado{"series_unidas_a_su_lote",
                    {2, true, false, false, "", "|L1ÿTV-91|L1ÿTV-92|"},
                    "|TV-91|TV-92|",
                    "|L1|L1|"},
        CasoMarcado{"series_con_lote_al_lado",
                    {3, true, false, false, "|TV-1|TV-2|TV-3|", "|L1|-|L2|"},
                    "|TV-1|TV-2|TV-3|",
                    "|L1|-|L2|"},
        CasoMarcado{"lote_sin_la_serie_unida", {2, false, true, false, "", "|H1ÿS1|"}, "", "|H1|H1|"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A control character pasted inside an entry (a carriage return, a line feed, a tab, any other):
// refused by the cell's Enter and by Aceptar as a separator is, naming the character and the row,
// the dialog open with the row as pasted; mended, the lists come back clean.
struct CasoControl {
    const char* nombre;
    Apertura apertura;
    long columna;
    QString pegado;  // pasted into row 1
    QString visto;   // how the message shows it
    QString nombreCaracter;
    std::vector<std::tuple<long, long, QString>> buenos;
    QString series;
    QString lotes;
};

void PrintTo(const CasoControl& c, std::ostream* os) {
    *os << c.nombre;
}

// Two texts joined by the character 0, which no literal can hold.
QString Nulo(const QString& antes, const QString& despues) {
    return antes + QChar(0) + despues;
}

class Controles : public DialogoLotesySeries, public ::testing::WithParamInterface<CasoControl> {
  protected:
    // Enter opens the cell's editor; the clipboard's text goes in with Ctrl+V and Enter checks it.
    static void Pega(FrmCargaLotesySeries& v, long fila, long col, const QString& texto) {
        v.MSFlexGrid1->SetRow(fila);
        v.MSFlexGrid1->SetCol(col);
        v.VistaGrilla->setFocus();
        Pulsa(Qt::Key_Return);
        ASSERT_TRUE(v.txtEdit->isVisible());
        QGuiApplication::clipboard()->setText(texto);
        Pulsa(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(v.txtEdit->text(), texto);
        Pulsa(Qt::Key_Return);
    }
};

TEST_P(Controles, SeRechazanYNadaSePierde) {
    const CasoControl& c = GetParam();
    auto f = Abre(c.apertura, [&](FrmCargaLotesySeries& v) {
        const QString aviso = "El " + v.MSFlexGrid1->TextMatrix(0, c.columna) + " de la fila 1 (" + c.visto +
                              ") contiene un carácter de control (" + c.nombreCaracter + ")";
        Operador().EsperaMensajeQueContiene(aviso, operador::vbOK, "Aviso al Operador");
        Pega(v, 1, c.columna, c.pegado);
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_TRUE(v.txtEdit->isVisible());
        EXPECT_EQ(v.txtEdit->text(), c.pegado);
        // Aceptar with it still in the editor: the cell takes it and is refused.
        Operador().EsperaMensajeQueContiene(aviso, operador::vbOK, "Aviso al Operador");
        v.CmdAceptar->click();
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(Celda(v, 1, c.columna), c.pegado);
        prueba::GuardaCaptura(v, QStringLiteral("FrmCargaLotesySeries_control_") + c.nombre);
        for (const auto& [fila, col, texto] : c.buenos) Escribe(v, fila, col, texto);
        Pulsa(Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(f->Series, c.series);
    EXPECT_EQ(f->Lotes, c.lotes);
}

INSTANTIATE_TEST_SUITE_P(Casos, Controles,
                         ::testing::Values(CasoControl{"lote_en_dos_lineas",
                                                       {2, false, true},
                                                       1,
                                                       "L1\r\nL2",
                                                       "L1␍␊L2",
                                                       "retorno de carro, código 13",
                                                       {{1, 1, "L1"}},
                                                       "",
                                                       "|L1|L1|"},
                                           CasoControl{"serie_con_tabulacion",
                                                       {2, true},
                                                       1,
                                                       "S1\tS2",
                                                       "S1␉S2",
                                                       "tabulación, código 9",
                                                       {{1, 1, "S1"}, {2, 1, "S2"}},
                                                       "|S1|S2|",
                                                       ""},
                                           CasoControl{"ambos_serie_con_salto",
                                                       {1, true, true},
                                                       2,
                                                       "X\n1",
                                                       "X␊1",
                                                       "salto de línea, código 10",
                                                       {{1, 1, "H1"}, {1, 2, "X1"}},
                                                       "|X1|",
                                                       "|H1|"},
                                           CasoControl{"lote_con_otro_control",
                                                       {1, false, true},
                                                       1,
                                                       "L1\x01",
                                                       "L1␁",
                                                       "código 1",
                                                       {{1, 1, "L1"}},
                                                       "",
                                                       "|L1|"},
                                           // The character 0, in every kind of cell.
                                           CasoControl{"lote_con_nulo",
                                                       {2, false, true},
                                                       1,
                                                       Nulo("L1", "L2"),
                                                       "L1␀L2",
                                                       "código 0",
                                                       {{1, 1, "L1"}},
                                                       "",
                                                       "|L1|L1|"},
                                           CasoControl{"serie_con_nulo",
                                                       {1, true},
                                                       1,
                                                       Nulo("TV-00", "01"),
                                                       "TV-00␀01",
                                                       "código 0",
                                                       {{1, 1, "TV-0001"}},
                                                       "|TV-0001|",
                                                       ""},
                                           CasoControl{"ambos_lote_con_nulo",
                                                       {1, true, true},
                                                       1,
                                                       Nulo("H", "1"),
                                                       "H␀1",
                                                       "código 0",
                                                       {{1, 1, "H1"}, {1, 2, "X1"}},
                                                       "|X1|",
                                                       "|H1|"},
                                           CasoControl{"ambos_serie_con_nulo",
                                                       {1, true, true},
                                                       2,
                                                       Nulo("X", "1"),
                                                       "X␀1",
                                                       "código 0",
                                                       {{1, 1, "H1"}, {1, 2, "X1"}},
                                                       "|X1|",
                                                       "|H1|"},
                                           CasoControl{"talle_con_nulo",
                                                       {1, true, false, true},
                                                       1,
                                                       Nulo("CN", "1"),
                                                       "CN␀1",
                                                       "código 0",
                                                       {{1, 1, "CN-1"}},
                                                       "|CN-1|",
                                                       ""},
                                           // Alone, the character is the whole entry.
                                           CasoControl{"lote_solo_nulo",
                                                       {1, false, true},
                                                       1,
                                                       QString(QChar(0)),
                                                       "␀",
                                                       "código 0",
                                                       {{1, 1, "L1"}},
                                                       "",
                                                       "|L1|"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// What is no control character of an entry: the line end a cell copied from a sheet brings (trimmed
// away like blanks), and one the line's own lists brought (another program wrote it so): both pass.
TEST_F(DialogoLotesySeries, ElFinDeLineaDeUnaCeldaYLoQueTraeLaLineaPasan) {
    auto f = Abre({2, false, true}, [](FrmCargaLotesySeries& v) {
        v.VistaGrilla->setFocus();
        Pulsa(Qt::Key_Return);
        QGuiApplication::clipboard()->setText("L7\r\n");
        Pulsa(Qt::Key_V, Qt::ControlModifier);
        Pulsa(Qt::Key_Return);
        Pulsa(Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(f->Lotes, "|L7|L7|");
    auto g = Abre({1, false, true, false, "", "|L1\tL2|"}, [](FrmCargaLotesySeries&) { Pulsa(Qt::Key_F2); });
    EXPECT_EQ(g->Lotes, "|L1\tL2|");
    EXPECT_FALSE(Operador().Pendientes());
}

TEST_F(DialogoLotesySeries, CancelarDejaLaLineaComoEstaba) {
    auto f = Abre({2, true, true, false, "|S1|S2|", "|L1|L1|"}, [](FrmCargaLotesySeries& v) {
        Escribe(v, 1, 2, "OTRA");
        v.CmdCancelar->click();
    });
    EXPECT_EQ(f->Series, "|S1|S2|");
    EXPECT_EQ(f->Lotes, "|L1|L1|");
    // Lists handed back as they came are no accept: the opener tells by the flag.
    EXPECT_FALSE(f->Aceptado);
}

TEST_F(DialogoLotesySeries, CerrarLaVentanaEsCancelar) {
    auto f = Abre({1, false, true, false, "", "|L9|"}, [](FrmCargaLotesySeries& v) {
        Escribe(v, 1, 1, "L1");
        v.close();
    });
    EXPECT_EQ(f->Lotes, "|L9|");
    EXPECT_FALSE(f->Aceptado);
}

TEST_F(DialogoLotesySeries, FormatoConAsteriscoSegunConfiguracion) {
    PoneCfg("ART_FormatoSerieAsterisco", "si");
    auto f = Abre({3, true}, [this](FrmCargaLotesySeries& v) {
        Operador().EsperaMensajeQueContiene("debe informar NRODESERIE * CANTIDAD", operador::vbOK);
        Escribe(v, 1, 1, "S1");
        v.CmdAceptar->click();
        EXPECT_TRUE(v.isVisible());
        // Serial and quantity in one entry cover several units: the blank rows pass.
        Escribe(v, 1, 1, "S1*2");
        Escribe(v, 2, 1, "S2*1");
        v.CmdAceptar->click();
    });
    EXPECT_EQ(f->Series, "|S1*2|S2*1|-|");
    EXPECT_EQ(f->Lotes, "");
}

TEST_F(DialogoLotesySeries, LoteNoMiraElFormatoDeSeries) {
    PoneCfg("ART_FormatoSerieAsterisco", "SI");
    auto f = Abre({1, false, true}, [](FrmCargaLotesySeries& v) {
        Escribe(v, 1, 1, "L1");
        v.CmdAceptar->click();
    });
    EXPECT_EQ(f->Lotes, "|L1|");
}

// The caption, and the grid's captions as they stand on screen: each column of the mode under its
// caption and nothing bare beside them.
TEST_F(DialogoLotesySeries, TitulosYCabeceras) {
    struct Caso {
        Apertura a;
        QString titulo;
        QStringList cabeceras;
        QString captura;
    } casos[] = {
        {{1, true}, "Números de Serie (Deposito: )", {"Número de Serie"}, "FrmCargaLotesySeries_series"},
        {{1, false, true}, "Números de Lote (Deposito: )", {"Número de Lote"}, "FrmCargaLotesySeries_lote"},
        {{1, true, true},
         "Números de Lote y Serie (Deposito: )",
         {"Número de Lote", "Número de Serie"},
         "FrmCargaLotesySeries_ambos"},
        {{1, true, true, true},
         "Talles, Colores, Sexo (Deposito: )",
         {"Número de Serie"},
         "FrmCargaLotesySeries_talles"},
        {{1}, "Numeros de Serie", {"Número de Lote"}, "FrmCargaLotesySeries_ninguno"},
    };
    for (const Caso& c : casos) {
        FrmCargaLotesySeries f;
        f.Cantidad = c.a.cantidad;
        f.EsSerie = c.a.serie;
        f.EsLote = c.a.lote;
        f.EsTalle = c.a.talle;
        f.ArticuloDescripcion = "TORNILLO de acero";
        f.CargaDatos();
        EXPECT_EQ(f.windowTitle(), c.titulo);
        EXPECT_EQ(f.lblArticulo->text(), "Tornillo De Acero");
        ASSERT_EQ(f.MSFlexGrid1->Cols(), c.cabeceras.size() + 1);
        for (long col = 1; col < f.MSFlexGrid1->Cols(); ++col)
            EXPECT_EQ(f.MSFlexGrid1->TextMatrix(0, col), c.cabeceras[col - 1]);
        EXPECT_EQ(f.MSFlexGrid1->ColWidth(0), 0);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(prueba::CabeceraALaVista(*f.VistaGrilla), c.cabeceras) << c.titulo.toStdString();
        prueba::GuardaCaptura(f, c.captura);
    }
}

TEST_F(DialogoLotesySeries, BotonesDeLaBarraLlenanYBlanqueanHaciaAbajo) {
    Abre({5, false, true}, [](FrmCargaLotesySeries& f) {
        Escribe(f, 3, 1, "L9");
        Escribe(f, 2, 1, "L2 ");
        f.MSFlexGrid1->SetRow(2);
        f.BotonLlenar->trigger();
        EXPECT_EQ(Celda(f, 1, 1), "");
        EXPECT_EQ(Celda(f, 2, 1), "L2 ");
        for (long r = 3; r <= 5; ++r) EXPECT_EQ(Celda(f, r, 1), "L2");
        f.BotonBlanquear->trigger();
        EXPECT_EQ(Celda(f, 2, 1), "L2 ");
        for (long r = 3; r <= 5; ++r) EXPECT_EQ(Celda(f, r, 1), "");
        f.CmdCancelar->click();
    });
}

TEST_F(DialogoLotesySeries, EditorEscNoHaceNadaYClicEnOtraCeldaGuardaElTexto) {
    auto f = Abre({3, false, true}, [](FrmCargaLotesySeries& v) {
        v.MSFlexGrid1->SetRow(2);
        v.MSFlexGrid1->SetCol(1);
        v.VistaGrilla->setFocus();
        Teclea("X1 ");
        Pulsa(Qt::Key_Escape);
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(v.txtEdit->isVisible());
        EXPECT_EQ(v.txtEdit->text(), "X1 ");
        // Another cell: the text goes, untrimmed and unchecked, into the cell being edited.
        v.MSFlexGrid1->SetRow(3);
        EXPECT_EQ(Celda(v, 2, 1), "X1 ");
        EXPECT_FALSE(v.txtEdit->isVisible());
        // Space opens the editor with the cell's text.
        v.MSFlexGrid1->SetRow(2);
        v.VistaGrilla->setFocus();
        Pulsa(Qt::Key_Space);
        EXPECT_EQ(v.txtEdit->text(), "X1 ");
        Teclea("Y");
        // F2 takes the value still in the editor.
        Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(f->Lotes, "|-|X1 Y|-|");
}

}  // namespace
