// The lists a delivery note's line comes with, as another program may have written them, and what
// the operator pastes into the lot dialog: a list in the marked form (each entry followed by
// Chr(255) before its bar, a lot joined to its serial by Chr(255)) is taken as it came, with the
// dialog or without it; a control character pasted into an entry is refused as a separator is, and
// one the note's own lists bring is refused by GRABAR before anything is asked where the operator
// gives that entry, taken out of it where nobody does. The real window and lot dialog, typed in; the
// rows read back with SQL, none of them holding a mark, a bar or a control character.
#include "GrabacionPrueba.h"
#include "vouchers/ClsCmnCptes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QToolBar>
#include <vector>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

constexpr int kNota = 121;

// A cell of the lot dialog: typed (`pega` false) or pasted with Ctrl+V into the editor Enter opens.
struct Celda {
    long fila;
    long columna;
    QString texto;
    bool pega = false;
};

class GrabacionListas : public prueba::GrabacionTecleadaPrueba {
  protected:
    // Another program's note: one line, its lists as that program wrote them ("~" is Chr(255)).
    void NotaDeOtroPrograma(const char* articulo, double enviada, const QString& lotes,
                            const QString& series) {
        AgregaRemito(kNota, {{articulo, "UN", enviada, 100}});
        const auto marcada = [](QString t) { return t.replace('~', QChar(0xFF)); };
        ListasDelRemito(kNota, marcada(lotes), marcada(series));
    }
    static void Escribe(FrmCargaLotesySeries& v, const Celda& c) {
        if (!c.pega) {
            prueba::TecleaLote(v, c.fila, c.columna, c.texto);
            return;
        }
        v.MSFlexGrid1->SetRow(c.fila);
        v.MSFlexGrid1->SetCol(c.columna);
        v.VistaGrilla->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QGuiApplication::clipboard()->setText(c.texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(v.txtEdit->text(), c.texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Saves with GRABAR (the differences dialogs gone through when asked) and returns the article's
    // rows, "deposit|lot|serial|quantity".
    QStringList Graba(Frm_Mv_Ingresorio& f, const char* articulo, bool diferencias) {
        const QString numero = Numero();
        EsperaConfirmacion();
        if (diferencias) EsperaDiferencias();
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
        f.Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(f.Estado.HuboError);
        QStringList filas;
        for (const QString& fila : Movimientos(numero, "IdArticulo, IdDeposito, NroLote, NroSerie, Cantidad"))
            if (fila.section('|', 0, 0) == QLatin1String(articulo)) filas << fila.section('|', 1);
        return filas;
    }
    // No stored lot or serial holds a character of the lists or a control character.
    static void NadaGuardadoLlevaMarcas() {
        for (const auto& v : LeeFilas("SELECT NroLote, NroSerie FROM V_MV_STOCK")) {
            const QString t = (v[0].IsNull() ? QString() : v[0].ToText()) + u'/' +
                              (v[1].IsNull() ? QString() : v[1].ToText());
            EXPECT_TRUE(ClsCmnCptes::SeparadorEnEntrada(t).isNull()) << t.toStdString();
            EXPECT_FALSE(ClsCmnCptes::ControlEnEntrada(t)) << t.toStdString();
        }
    }
};

struct CasoMarcada {
    const char* nombre;
    const char* articulo;  // 101 lots, 102 serials, 103 both
    double enviada;
    const char* lotes;  // the note's lists as another program wrote them; "~" is Chr(255)
    const char* series;
    const char* recibida;       // typed; nullptr: the line left as sent (no dialog)
    std::vector<Celda> celdas;  // typed in the dialog before its F2
    QStringList filas;          // "deposit|lot|serial|quantity", the differences' last
    const char* sobran = "";    // the entries the dialog says found no row
};

void PrintTo(const CasoMarcada& c, std::ostream* os) {
    *os << c.nombre;
}

class ListaMarcada : public GrabacionListas, public ::testing::WithParamInterface<CasoMarcada> {
  protected:
    // The note's line received as the case says, saved; its rows checked.
    void Recibe(const CasoMarcada& c);
};

TEST_P(ListaMarcada, SeTomaComoVinoYNadaGuardaLaMarca) {
    Recibe(GetParam());
}

void ListaMarcada::Recibe(const CasoMarcada& c) {
    NotaDeOtroPrograma(c.articulo, c.enviada, c.lotes, c.series);
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, c.articulo);
    ASSERT_GT(r, 0);
    if (c.recibida) {
        if (*c.sobran)
            Operador().EsperaMensaje(
                QStringLiteral("La línea tenía más números que unidades; no se cargaron: ") + c.sobran,
                operador::vbOK, "Aviso al Operador");
        prueba::EnVentana<FrmCargaLotesySeries>(
            Operador(), "FrmCargaLotesySeries", [&](FrmCargaLotesySeries& v) {
                prueba::GuardaCaptura(v, QStringLiteral("recepcion_lista_marcada_") + c.nombre);
                for (const Celda& celda : c.celdas) Escribe(v, celda);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                EXPECT_FALSE(v.isVisible());
            });
        TecleaRecibida(r, c.recibida);
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    EXPECT_EQ(Graba(f, c.articulo, c.filas.size() > 1 && c.filas.last().startsWith("2|")), c.filas);
    NadaGuardadoLlevaMarcas();
    CadaSerieUnaVezEnUnDeposito();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListaMarcada,
    ::testing::Values(
        // The wine: its lot shown without the mark and accepted unedited.
        CasoMarcada{"vino_tal_como_vino", "101", 12, "|L2411~|", "", "12", {}, {"1|L2411||12"}},
        CasoMarcada{"vino_de_menos", "101", 12, "|L2411~|", "", "10", {}, {"1|L2411||10", "2|L2411||2"}},
        // Another letter case typed over the note's lot: the lot typed, all of it.
        CasoMarcada{
            "vino_en_otra_letra", "101", 12, "|L2411~|", "", "12", {{1, 1, "l2411"}}, {"1|l2411||12"}},
        CasoMarcada{
            "dos_lotes_marcados", "101", 3, "|L1~|L1~|L2~|", "", "3", {}, {"1|L1||1", "1|L1||1", "1|L2||1"}},
        CasoMarcada{"televisores", "102", 2, "", "|TV-1~|TV-2~|", "2", {}, {"1||TV-1|1", "1||TV-2|1"}},
        // Lots joined to their serials in the lot list, on an article that takes both.
        CasoMarcada{"heladeras_unidas", "103", 2, "|H1~S1|H1~S2|", "", "2", {}, {"1|H1|S1|1", "1|H1|S2|1"}},
        // One of two arrived: the other goes to the differences with its lot and serial.
        CasoMarcada{
            "heladeras_de_menos", "103", 2, "|H1~S1~|H1~S2~|", "", "1", {}, {"1|H1|S1|1", "2|H1|S2|1"}},
        // Left as sent, no dialog: the posting reads the marks itself.
        CasoMarcada{"vino_sin_tocar", "101", 12, "|L2411~|", "", nullptr, {}, {"1|L2411||12"}},
        CasoMarcada{
            "televisores_sin_tocar", "102", 2, "", "|TV-1~|TV-2~|", nullptr, {}, {"1||TV-1|1", "1||TV-2|1"}},
        CasoMarcada{
            "heladeras_sin_tocar", "103", 2, "|H1~S1|H1~S2|", "", nullptr, {}, {"1|H1|S1|1", "1|H1|S2|1"}},
        // Plain lists, "-" alone and inside an entry: the unit of the "-" came without the lot.
        CasoMarcada{"lista_simple_con_guiones",
                    "101",
                    3,
                    "|L-24|-|L-24|",
                    "",
                    "3",
                    {},
                    {"1|L-24||1", "1|||1", "1|L-24||1"}},
        // A lot joined to each serial of a serial-only article: kept beside its serial whichever
        // way the line is taken; one that did not arrive goes to the differences with it.
        CasoMarcada{"televisores_con_lote_sin_tocar",
                    "102",
                    2,
                    "|L1~TV-91|L1~TV-92|",
                    "",
                    nullptr,
                    {},
                    {"1|L1|TV-91|1", "1|L1|TV-92|1"}},
        CasoMarcada{"televisores_con_lote",
                    "102",
                    2,
                    "|L1~TV-91|L1~TV-92|",
                    "",
                    "2",
                    {},
                    {"1|L1|TV-91|1", "1|L1|TV-92|1"}},
        CasoMarcada{"televisores_con_lote_retecleados",
                    "102",
                    2,
                    "|L1~TV-91|L2~TV-92|",
                    "",
                    "2",
                    {{1, 1, "TV-92"}, {2, 1, "TV-91"}},
                    {"1|L2|TV-92|1", "1|L1|TV-91|1"}},
        CasoMarcada{"televisores_con_lote_de_menos",
                    "102",
                    2,
                    "|L1~TV-91|L1~TV-92|",
                    "",
                    "1",
                    {},
                    {"1|L1|TV-91|1", "2|L1|TV-92|1"}},
        // The same on an article without serials: the lot alone, what follows the mark is no
        // serial of it, left as sent, accepted as shown or with units missing.
        CasoMarcada{"vino_con_serie_unida_sin_tocar", "101", 12, "|H1~S1|", "", nullptr, {}, {"1|H1||12"}},
        CasoMarcada{"vino_con_serie_unida", "101", 12, "|H1~S1|", "", "12", {}, {"1|H1||12"}},
        CasoMarcada{
            "vino_con_serie_unida_uno_de_menos", "101", 12, "|H1~S1|", "", "11", {}, {"1|H1||11", "2|H1||1"}},
        CasoMarcada{"vino_con_series_unidas_de_menos",
                    "101",
                    3,
                    "|H1~S1|H1~S2|H2~S3|",
                    "",
                    "2",
                    {},
                    {"1|H1||2", "2|H2||1"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Each serial takes the lot its own entry names (the n-th lot beside the n-th serial, the lot
// before Chr(255) in a joined entry) and no other: a serial whose entry names none (a serial typed
// over another, one beyond the lot list) goes without one, whichever way the line is taken. The
// units in excess go out of the differences deposit as they came.
class SerieConSuLote : public ListaMarcada {};

TEST_P(SerieConSuLote, CadaSerieTomaElLoteDeSuEntrada) {
    Recibe(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SerieConSuLote,
    ::testing::Values(CasoMarcada{"una_serie_sin_lote_sin_tocar",
                                  "102",
                                  2,
                                  "",
                                  "|L1~TV-91|TV-92|",
                                  nullptr,
                                  {},
                                  {"1|L1|TV-91|1", "1||TV-92|1"}},
                      CasoMarcada{"una_serie_sin_lote_tal_como_vino",
                                  "102",
                                  2,
                                  "",
                                  "|L1~TV-91|TV-92|",
                                  "2",
                                  {},
                                  {"1|L1|TV-91|1", "1||TV-92|1"}},
                      // Another serial typed over the second: the dialog gives the lots |L1|-|.
                      CasoMarcada{"serie_tecleada_sobre_otra",
                                  "102",
                                  2,
                                  "|L1~TV-91|L2~TV-92|",
                                  "",
                                  "2",
                                  {{2, 1, "TV-99"}},
                                  {"1|L1|TV-91|1", "1||TV-99|1"}},
                      CasoMarcada{"serie_nueva_de_mas",
                                  "102",
                                  2,
                                  "|L1~TV-91|L1~TV-92|",
                                  "",
                                  "3",
                                  {{3, 1, "TV-93"}},
                                  {"1|L1|TV-91|1", "1|L1|TV-92|1", "1||TV-93|1", "2||TV-93|-1"}},
                      CasoMarcada{"listas_paralelas_con_serie_tecleada",
                                  "102",
                                  2,
                                  "|L1|L2|",
                                  "|TV-91|TV-92|",
                                  "2",
                                  {{2, 1, "TV-99"}},
                                  {"1|L1|TV-91|1", "1||TV-99|1"}},
                      CasoMarcada{"listas_paralelas_sin_tocar",
                                  "102",
                                  2,
                                  "|L1|L2|",
                                  "|TV-91|TV-92|",
                                  nullptr,
                                  {},
                                  {"1|L1|TV-91|1", "1|L2|TV-92|1"}},
                      // More serials than lots: those beyond the lot list go without one.
                      CasoMarcada{"mas_series_que_lotes",
                                  "102",
                                  3,
                                  "|L1|",
                                  "|TV-91|TV-92|TV-93|",
                                  nullptr,
                                  {},
                                  {"1|L1|TV-91|1", "1||TV-92|1", "1||TV-93|1"}},
                      // An article with lots and serials: a lot typed for each serial, or one lot typed in
                      // the first row (the dialog copies it down) for every serial.
                      CasoMarcada{"heladeras_con_un_lote_cada_una",
                                  "103",
                                  2,
                                  "",
                                  "",
                                  "2",
                                  {{1, 1, "H1"}, {1, 2, "S1"}, {2, 1, "H2"}, {2, 2, "S2"}},
                                  {"1|H1|S1|1", "1|H2|S2|1"}},
                      CasoMarcada{"heladeras_con_un_lote_para_todas",
                                  "103",
                                  3,
                                  "",
                                  "",
                                  "3",
                                  {{1, 1, "H1"}, {1, 2, "S1"}, {2, 2, "S2"}, {3, 2, "S3"}},
                                  {"1|H1|S1|1", "1|H1|S2|1", "1|H1|S3|1"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A note another program wrote with a serial list on a line of an article that takes no serials
// (its master's flag off, or Null): the reception holds none of them, neither for what arrived nor
// for what did not, which goes to the differences deposit with the note's lot alone. The lot dialog
// is gone through as shown where the article takes lots.
struct CasoSinSeries {
    const char* nombre;
    const char* articulo;  // 100 nothing, 101 lots
    double enviada;
    const char* lotes;  // the note's lists
    const char* series;
    const char* recibida;    // typed
    QStringList filas;       // "deposit|lot|serial|quantity", the differences' last
    bool serieNula = false;  // the master's USASERIE Null
};

void PrintTo(const CasoSinSeries& c, std::ostream* os) {
    *os << c.nombre;
}

class SeriesSinArticuloQueLasLleve : public GrabacionListas,
                                     public ::testing::WithParamInterface<CasoSinSeries> {};

TEST_P(SeriesSinArticuloQueLasLleve, NingunaUnidadTomaUnaSerie) {
    const CasoSinSeries& c = GetParam();
    const QString articulo = QString(c.articulo).rightJustified(25);
    if (c.serieNula)
        Ejecuta({"UPDATE V_MA_ARTICULOS SET USASERIE = NULL WHERE IDARTICULO = '" + articulo + "'"});
    NotaDeOtroPrograma(c.articulo, c.enviada, c.lotes, c.series);
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, c.articulo);
    ASSERT_GT(r, 0);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(r, col::NroSerie), QString());
    if (*c.lotes)
        prueba::EnVentana<FrmCargaLotesySeries>(
            Operador(), "FrmCargaLotesySeries", [&](FrmCargaLotesySeries& v) {
                prueba::GuardaCaptura(v, QStringLiteral("recepcion_sin_series_") + c.nombre);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                EXPECT_FALSE(v.isVisible());
            });
    TecleaRecibida(r, c.recibida);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Graba(f, c.articulo, true), c.filas);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE IdArticulo = '" + articulo +
                     "' AND LTRIM(RTRIM(ISNULL(NroSerie, ''))) <> ''"),
              0);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM STK_SERIES_Y_LOTES WHERE IDARTICULO = '" + articulo +
                     "' AND NOT NroSerie IS NULL"),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SeriesSinArticuloQueLasLleve,
    ::testing::Values(
        CasoSinSeries{"vino_de_menos", "101", 10, "|L1|", "|S1|S2|", "6", {"1|L1||6", "2|L1||4"}},
        // As many missing as the note names serials: still none of them.
        CasoSinSeries{
            "vino_de_menos_tantos_como_series", "101", 10, "|L1|", "|S1|S2|", "8", {"1|L1||8", "2|L1||2"}},
        CasoSinSeries{"aceite_de_menos", "100", 3, "", "|S1|", "2", {"1|||2", "2|||1"}},
        CasoSinSeries{"aceite_que_no_llego", "100", 1, "", "|S1|", "0", {"2|||1"}},
        CasoSinSeries{"aceite_con_bandera_nula", "100", 3, "", "|S1|", "2", {"1|||2", "2|||1"}, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Two texts joined by the character 0, which no literal can hold.
QString Nulo(const QString& antes, const QString& despues) {
    return antes + QChar(0) + despues;
}

// A control character pasted into an entry of the lot dialog: refused by its Enter (the box keeps
// it) and by Aceptar; the operator mends it, or cancels and the line keeps what it had. Nothing
// stored holds it.
struct CasoControl {
    const char* nombre;
    const char* articulo;
    double enviada;
    const char* recibida;
    Celda pegada;               // refused twice: Enter, then Aceptar
    std::vector<Celda> buenas;  // then typed
    bool cancela;               // Cancelar instead of the buenas' F2
    QStringList filas;          // "deposit|lot|serial|quantity"
    const char* lotes = "";     // the note's lot list ("~" is Chr(255))
};

void PrintTo(const CasoControl& c, std::ostream* os) {
    *os << c.nombre;
}

class ControlPegado : public GrabacionListas, public ::testing::WithParamInterface<CasoControl> {};

TEST_P(ControlPegado, SeRechazaYNadaGuardadoLoLleva) {
    const CasoControl& c = GetParam();
    NotaDeOtroPrograma(c.articulo, c.enviada, c.lotes, "");
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, c.articulo);
    ASSERT_GT(r, 0);
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [&](FrmCargaLotesySeries& v) {
        for (int vez = 0; vez < 2; ++vez)
            Operador().EsperaMensajeQueContiene(QStringLiteral("de la fila %1 (").arg(c.pegada.fila),
                                                operador::vbOK, "Aviso al Operador");
        Escribe(v, c.pegada);
        EXPECT_TRUE(v.txtEdit->isVisible());
        v.CmdAceptar->click();
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_TRUE(v.isVisible());
        prueba::GuardaCaptura(v, QStringLiteral("recepcion_control_") + c.nombre);
        for (const Celda& celda : c.buenas) Escribe(v, celda);
        if (c.cancela)
            v.CmdCancelar->click();
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    TecleaRecibida(r, c.recibida);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Graba(f, c.articulo, false), c.filas);
    NadaGuardadoLlevaMarcas();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ControlPegado,
    ::testing::Values(CasoControl{"lote_en_dos_lineas",
                                  "101",
                                  2,
                                  "2",
                                  {1, 1, "L1\r\nL2", true},
                                  {{1, 1, "L1"}},
                                  false,
                                  {"1|L1||2"}},
                      CasoControl{"serie_con_tabulacion",
                                  "102",
                                  2,
                                  "2",
                                  {2, 1, "S2\tS3", true},
                                  {{1, 1, "S1"}, {2, 1, "S2"}},
                                  false,
                                  {"1||S1|1", "1||S2|1"}},
                      // Refused, then Cancelar: the line had no lists, and goes without.
                      CasoControl{
                          "lote_y_cancelar", "101", 2, "2", {1, 1, "L1\nL2", true}, {}, true, {"1|||2"}},
                      // The character 0 (the clipboard's: no key types it), in a lot, a serial and
                      // each column of an article with both; refused, then Cancelar: the note's
                      // lot stays.
                      CasoControl{"lote_con_nulo",
                                  "101",
                                  2,
                                  "2",
                                  {1, 1, Nulo("L1", "L2"), true},
                                  {{1, 1, "L1"}},
                                  false,
                                  {"1|L1||2"}},
                      CasoControl{"serie_con_nulo",
                                  "102",
                                  2,
                                  "2",
                                  {1, 1, Nulo("TV-00", "91"), true},
                                  {{1, 1, "TV-0091"}, {2, 1, "TV-0092"}},
                                  false,
                                  {"1||TV-0091|1", "1||TV-0092|1"}},
                      CasoControl{"heladera_lote_con_nulo",
                                  "103",
                                  1,
                                  "1",
                                  {1, 1, Nulo("H", "1"), true},
                                  {{1, 1, "H1"}, {1, 2, "S1"}},
                                  false,
                                  {"1|H1|S1|1"}},
                      CasoControl{"heladera_serie_con_nulo",
                                  "103",
                                  1,
                                  "1",
                                  {1, 2, Nulo("S", "1"), true},
                                  {{1, 1, "H1"}, {1, 2, "S1"}},
                                  false,
                                  {"1|H1|S1|1"}},
                      CasoControl{"lote_del_remito_con_nulo_y_cancelar",
                                  "101",
                                  2,
                                  "2",
                                  {2, 1, Nulo("L5", "X"), true},
                                  {},
                                  true,
                                  {"1|L5||2"},
                                  "|L5~|"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A note another program wrote with a control character inside an entry of its lists ("~" is
// Chr(255), "^" the character 0). Where the line's dialog gives that entry (a lot, a serial, an
// expiry date), GRABAR refuses it before any question, naming the note, the line and the entry, and
// the grid is left on the line's quantity: nothing saved, the note still pending. The operator types
// the quantity again and the entry without it; saved, no row holds it. Where nobody gives the entry
// (units that did not arrive, a size, the lot beside a serial-only article's serial, a lot of an
// article that asks none) it is taken without the character, nothing refused; blanks and line ends
// around an entry are no part of it.
struct CasoNotaConControl {
    const char* nombre;
    const char* articulo;  // 100 nothing, 101 lots, 102 serials, 103 both, 104 expiry date, 120 sizes
    double enviada;
    const char* lotes;  // the note's lists
    const char* series;
    const char* aviso;          // what GRABAR says first; "" nothing
    const char* recibida;       // then typed; nullptr: the line left as sent
    std::vector<Celda> celdas;  // typed in the lot dialog before its F2
    const char* fecha;          // typed in the expiry date dialog
    QStringList filas;          // "deposit|lot|serial|quantity", the differences' last
    const char* sobran = "";    // the entries the dialog says found no row
};

void PrintTo(const CasoNotaConControl& c, std::ostream* os) {
    *os << c.nombre;
}

QString ConControles(const char* t) {
    return QString::fromUtf8(t).replace('~', QChar(0xFF)).replace('^', QChar(0));
}

class NotaConControl : public GrabacionListas, public ::testing::WithParamInterface<CasoNotaConControl> {};

TEST_P(NotaConControl, SeCorrigeEnLaLineaQueLoTrae) {
    const CasoNotaConControl& c = GetParam();
    AgregaRemito(kNota, {{c.articulo, "UN", c.enviada, 100}});
    // Bound, not quoted: no literal holds the character 0.
    const auto valor = [](const char* t) {
        return *t ? ado::Variant(ConControles(t)) : ado::Variant::Null();
    };
    ado::Connection cnn;
    cnn.Open(CadenaConexion("PRUEBA"));
    cnn.ExecuteParams("UPDATE V_MV_CPTEINSUMOS SET Nro_Lote = ?, Nro_Serie = ? WHERE IDCOMPROBANTE = ?",
                      {valor(c.lotes), valor(c.series), Remito(kNota)});
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, c.articulo);
    ASSERT_GT(r, 0);
    if (*c.aviso) {
        const int errores = FilasAuxErr();
        const QString filas = QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK");
        const int antes = Cuenta(filas);
        Operador().EsperaMensaje(ConControles(c.aviso), operador::vbOK, "Aviso al operador");
        // GRABAR with the grid elsewhere: the refusal leaves it on the line.
        f.MSFlexGrid1->SetRow(1);
        f.MSFlexGrid1->SetCol(recepcion::col::Numero);
        prueba::Pulsa(Qt::Key_F5);
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_TRUE(f.Estado.HuboError);
        EXPECT_EQ(Cuenta(filas), antes);
        EXPECT_EQ(Marcas(kNota), QStringList{"NULL"});
        EXPECT_EQ(FilasAuxErr(), errores);
        EXPECT_EQ(f.MSFlexGrid1->Row(), r);
        EXPECT_EQ(f.MSFlexGrid1->Col(), recepcion::col::Cantidad);
        prueba::GuardaCaptura(f, QStringLiteral("recepcion_nota_con_control_") + c.nombre);
    }
    if (c.recibida) {
        if (*c.sobran)
            Operador().EsperaMensaje(
                QStringLiteral("La línea tenía más números que unidades; no se cargaron: ") +
                    ConControles(c.sobran),
                operador::vbOK, "Aviso al Operador");
        if (!c.celdas.empty())
            prueba::EnVentana<FrmCargaLotesySeries>(
                Operador(), "FrmCargaLotesySeries", [&](FrmCargaLotesySeries& v) {
                    for (const Celda& celda : c.celdas) Escribe(v, celda);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                    EXPECT_FALSE(v.isVisible());
                });
        if (c.fecha) EsperaVencimiento(c.fecha);
        TecleaRecibida(r, c.recibida);
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    EXPECT_EQ(Graba(f, c.articulo, c.filas.last().startsWith("2|")), c.filas);
    EXPECT_TRUE(Marcas(kNota).value(0).startsWith("RECEPCIONADO|")) << Marcas(kNota).join(", ").toStdString();
    NadaGuardadoLlevaMarcas();
    CadaSerieUnaVezEnUnDeposito();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NotaConControl,
    ::testing::Values(
        CasoNotaConControl{
            "vino_con_nulo",
            "101",
            2,
            "|L1|L5^X|",
            "",
            "El remito RM 0001-00000121-R trae en el artículo 101 - LINEA 1 el lote de la fila 2 "
            "(L5␀X), que contiene un carácter de control (código 0) y no se puede grabar.\r\n"
            "Ingrese otra vez la cantidad recibida del artículo y escriba el lote sin ese "
            "carácter.",
            "2",
            {{2, 1, "L5X"}},
            nullptr,
            {"1|L1||1", "1|L5X||1"}},
        CasoNotaConControl{
            "televisores_con_tabulacion",
            "102",
            2,
            "",
            "|TV-91|TV\t92|",
            "El remito RM 0001-00000121-R trae en el artículo 102 - LINEA 1 la serie de la fila "
            "2 (TV␉92), que contiene un carácter de control (tabulación, código 9) y no se puede "
            "grabar.\r\nIngrese otra vez la cantidad recibida del artículo y escriba la serie "
            "sin ese carácter.",
            "2",
            {{2, 1, "TV-92"}},
            nullptr,
            {"1||TV-91|1", "1||TV-92|1"}},
        // A serial joined to its lot in the lot list: the dialog shows it in the serial column.
        CasoNotaConControl{
            "heladera_serie_unida_con_borrar",
            "103",
            1,
            "|H1~S\x7F"
            "1|",
            "",
            "El remito RM 0001-00000121-R trae en el artículo 103 - LINEA 1 la serie de la fila "
            "1 (S␡1), que contiene un carácter de control (código 127) y no se puede grabar."
            "\r\nIngrese otra vez la cantidad recibida del artículo y escriba la serie sin ese "
            "carácter.",
            "1",
            {{1, 2, "S1"}},
            nullptr,
            {"1|H1|S1|1"}},
        CasoNotaConControl{
            "yogur_con_nulo_en_el_vencimiento",
            "104",
            4,
            "2027^0131",
            "",
            "El remito RM 0001-00000121-R trae en el artículo 104 - LINEA 1 el vencimiento "
            "(2027␀0131), que contiene un carácter de control (código 0) y no se puede grabar."
            "\r\nIngrese otra vez la cantidad recibida del artículo y la fecha de vencimiento.",
            "4",
            {},
            "31012027",
            {"1|20270131||4"}},
        // One of two arrived, with its lot typed: the other goes to the differences with the lot
        // the note gave it, without the character.
        CasoNotaConControl{"vino_de_menos_con_nulo",
                           "101",
                           2,
                           "|L1|L5^X|",
                           "",
                           "",
                           "1",
                           {{1, 1, "L1"}},
                           nullptr,
                           {"1|L1||1", "2|L5X||1"}},
        CasoNotaConControl{"vino_sin_tocar_con_nulo_y_de_menos",
                           "101",
                           2,
                           "|L1|L5^X|",
                           "",
                           "",
                           "0",
                           {},
                           nullptr,
                           {"2|L1||1", "2|L5X||1"}},
        // Cleaned of the character, the second serial is the first met again: the first keeps its
        // unit, the repeat's goes without a serial.
        CasoNotaConControl{"televisores_con_nulo_que_no_llegaron",
                           "102",
                           2,
                           "",
                           "|TV-91|TV-9^1|",
                           "",
                           "0",
                           {},
                           nullptr,
                           {"2||TV-91|1", "2|||1"}},
        // What no dialog gives: a size, the lot beside a serial, a lot of an article that asks none.
        CasoNotaConControl{"remeras_con_nulo_en_el_talle",
                           "120",
                           6,
                           "|M-AZ^UL-U|",
                           "",
                           "",
                           nullptr,
                           {},
                           nullptr,
                           {"1|M-AZUL-U||6"}},
        CasoNotaConControl{"televisores_con_nulo_en_el_lote_unido",
                           "102",
                           2,
                           "|L^1~TV-91|L1~TV-92|",
                           "",
                           "",
                           nullptr,
                           {},
                           nullptr,
                           {"1|L1|TV-91|1", "1|L1|TV-92|1"}},
        CasoNotaConControl{
            "aceite_con_lote_nulo", "100", 6, "|A^1|", "", "", nullptr, {}, nullptr, {"1|A1||6"}},
        // Around an entry, blanks and line ends are no part of it.
        CasoNotaConControl{
            "vino_con_fin_de_linea", "101", 2, "| L1\t|\r\nL1 |", "", "", nullptr, {}, nullptr, {"1|L1||2"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A note whose lot holds a tab, bottles of wine: the line's dialog refuses the entry wherever
// it stands, filled down from row 1 too, naming every row that holds it in one message. Typed once
// and filled down, the line saves under the typed lot; following the message once is enough,
// GRABAR's too when the note brought the entry on every row.
struct CasoCopias {
    const char* nombre;
    int enviada;
    const char* lotes;    // the note's lot list
    bool grabarPrimero;   // GRABAR first, the line left as sent
    bool rellenaPrimero;  // the bad entry filled down before the first F2
};

void PrintTo(const CasoCopias& c, std::ostream* os) {
    *os << c.nombre;
}

class NotaConControlCopiado : public GrabacionListas, public ::testing::WithParamInterface<CasoCopias> {};

TEST_P(NotaConControlCopiado, UnMensajeNombraTodasLasFilas) {
    const CasoCopias& c = GetParam();
    NotaDeOtroPrograma("101", c.enviada, QString::fromUtf8(c.lotes), "");
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const long r = FilaDe(kNota, "101");
    ASSERT_GT(r, 0);
    if (c.grabarPrimero) {
        Operador().EsperaMensajeQueContiene(QStringLiteral("el lote de la fila 1 (L1␉X)"), operador::vbOK,
                                            "Aviso al operador");
        prueba::Pulsa(Qt::Key_F5);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_TRUE(f.Estado.HuboError);
    }
    const auto rellena = [](FrmCargaLotesySeries& v) {
        v.MSFlexGrid1->SetRow(1);
        v.MSFlexGrid1->SetCol(1);
        QTest::mouseClick(v.Toolbar1->widgetForAction(v.BotonLlenar), Qt::LeftButton);
    };
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [&](FrmCargaLotesySeries& v) {
        if (c.rellenaPrimero) rellena(v);
        Operador().EsperaMensaje(
            QStringLiteral("El Número de Lote de las filas 1 a %1 (L1␉X) contiene un carácter de "
                           "control (tabulación, código 9), que no se ve al imprimirlo "
                           "ni se puede volver a teclear: no puede formar parte de un "
                           "número.")
                .arg(c.enviada),
            operador::vbOK, "Aviso al Operador");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_TRUE(v.isVisible());
        prueba::GuardaCaptura(v, QStringLiteral("recepcion_control_copiado_") + c.nombre);
        Escribe(v, {1, 1, "L1"});
        rellena(v);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    TecleaRecibida(r, QString::number(c.enviada));
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Graba(f, "101", false), QStringList{QStringLiteral("1|L1||%1").arg(c.enviada)});
    NadaGuardadoLlevaMarcas();
}

INSTANTIATE_TEST_SUITE_P(Casos, NotaConControlCopiado,
                         ::testing::Values(CasoCopias{"rellenado_en_el_dialogo", 12, "|L1\tX|", false, true},
                                           // As many entries as the lot list's column holds.
                                           CasoCopias{"en_cada_fila_del_remito", 4,
                                                      "|L1\tX|L1\tX|L1\tX|L1\tX|", true, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
