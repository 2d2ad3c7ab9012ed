// A line's lists read as the lot dialog shows them, without the window (what the save takes of a
// line left as sent, and a cancel of a line), against the real dialog opened on them as the
// reception opens it and accepted untouched: one reading, opened or not.
#include "GrabacionPrueba.h"
#include "reception/ListasDelDialogo.h"
#include "vouchers/ClsCmnCptes.h"

namespace {

using recepcion::FilaDelDialogo;

// One line as sent: whether the item takes lots and serials, its quantity, and its lot and serial
// lists in bar-separated text.
struct CasoDialogo {
    const char* nombre;
    bool lote;
    bool serie;
    double cantidad;
    QString lotes;  // the line's lists
    QString series;
};

// Makes gtest print a failing case by its name.
void PrintTo(const CasoDialogo& c, std::ostream* os) {
    *os << c.nombre;
}

// Flattens rows to "Lote|Serie|Cantidad" strings, so two readings compare as lists and a mismatch
// prints readably.
QStringList Filas(const std::vector<FilaDelDialogo>& filas) {
    QStringList l;
    for (const FilaDelDialogo& f : filas) l << f.Lote + "|" + f.Serie + "|" + f.Cantidad.ToString();
    return l;
}

class ListasDelDialogo : public prueba::GrabacionTecleadaPrueba,
                         public ::testing::WithParamInterface<CasoDialogo> {};

// The dialog is opened on the case's lists for item "101" and accepted untouched; reading its
// output and reading the original lists with FilasAceptadas must give the same rows.
TEST_P(ListasDelDialogo, SeLeenComoElDialogoLasAcepta) {
    const CasoDialogo& c = GetParam();
    // Registered before PideSerieLote, the call that opens the dialog, so the handler is already
    // waiting when the dialog shows.
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                            [](FrmCargaLotesySeries& v) { v.CmdAceptar->click(); });
    ClsCmnCptes cls;
    QString series;
    QString lotes;
    bool aceptado = false;
    cls.PideSerieLote("101", c.cantidad, c.series, c.lotes, series, lotes, c.serie, c.lote, false, 0, false,
                      false, &aceptado);
    // Nothing pending means the dialog did open and the click was consumed.
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_TRUE(aceptado);
    // One Currency value serves both readings; for "peso_con_fraccion" that is 2.5.
    const ado::Currency q = ado::Currency::FromDouble(c.cantidad);
    const auto leidas = recepcion::FilasAceptadas(c.lotes, c.series, q, c.lote, c.serie);
    EXPECT_EQ(Filas(leidas), Filas(recepcion::FilasAceptadas(lotes, series, q, c.lote, c.serie)))
        << "the dialog gave " << lotes.toStdString() << " " << series.toStdString();
    // What a line takes of them at that quantity is what the dialog gave, entry by entry.
    const recepcion::ListasDeFila mostradas = recepcion::ListasMostradas(leidas, q);
    QStringList tomadas;
    QStringList dadas;
    for (const EntradaDeLista& e : EntradasDeListas(mostradas.Lotes, mostradas.Series, c.cantidad))
        tomadas << e.Lote + "|" + e.Serie + "|" + QString::number(e.Cantidad);
    for (const EntradaDeLista& e : EntradasDeListas(lotes, series, c.cantidad))
        dadas << e.Lote + "|" + e.Serie + "|" + QString::number(e.Cantidad);
    // Both sides are sorted, so only the entries and their counts must match, not their order.
    tomadas.sort();
    dadas.sort();
    EXPECT_EQ(tomadas, dadas);
}

// A one-character marker that the cases place after a lot, or between a lot and a serial within
// one entry.
const QString kM(QChar(0xFF));

// The cases vary the list shapes: empty and "-" entries, a doubled leading bar, a missing trailing
// bar, more lots than units, a fractional quantity, and lots joined to serials in either list.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListasDelDialogo,
    ::testing::Values(
        CasoDialogo{"lote_y_vacio", true, false, 12, "|L2411||", ""},
        CasoDialogo{"lote_y_guion", true, false, 12, "|L2411|-|", ""},
        CasoDialogo{"dos_lotes_de_cinco", true, false, 5, "|L1|L2|", ""},
        CasoDialogo{"dos_barras_al_empezar", true, false, 3, "||L1|L2|", ""},
        CasoDialogo{"sin_barra_al_final", true, false, 3, "|L1|L2", ""},
        CasoDialogo{"guion_primero", true, false, 3, "|-||L2|", ""},
        CasoDialogo{"marcada", true, false, 3, "|L1" + kM + "|", ""},
        CasoDialogo{"lote_unido_a_serie_sin_series", true, false, 3, "|H1" + kM + "S1|H2" + kM + "S2|", ""},
        CasoDialogo{"peso_con_fraccion", true, false, 2.5, "|J1|J2|", ""},
        CasoDialogo{"lotes_de_mas", true, false, 2, "|L1|L2|L3|", ""},
        CasoDialogo{"series_con_sus_lotes", false, true, 2, "|H1|H2|", "|S1|S2|"},
        CasoDialogo{"serie_unida_en_la_lista_de_lotes", false, true, 1, "|L2" + kM + "S2|", ""},
        CasoDialogo{"serie_unida_en_la_lista_de_series", false, true, 2, "", "|L2" + kM + "S2|S3|"},
        CasoDialogo{"heladeras_un_lote", true, true, 4, "|H9|", "|X1|X2|X3|X4|"},
        CasoDialogo{"heladeras_unidas", true, true, 2, "|H1" + kM + "S1|H2" + kM + "S2|", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
