// The lists of lots, serials and positions ("|A1|B2|"): split, counted, searched, read entry by
// entry and transformed, as the dialogs and stock posting read them.
#include "CptesPrueba.h"
#include "outside/platform/RuntimeError.h"
#include "vouchers/ClsCmnCptes.h"

#include <vector>

namespace {

using prueba::CptesPrueba;

// The character InsertaCHR255 adds after each entry and ExtraeSerieLoteConValor strips again, as
// the transformation test below checks.
const QString kMarca = QString(QChar(0xFF));

// Adds nothing to CptesPrueba; it only groups the tests of the bar-separated lists.
class ListasPipe : public CptesPrueba {};

struct CasoDescompone {
    QString lista;
    // Leading and trailing bars are optional, and blanks around an entry are trimmed. "||" still
    // holds one empty entry, but a lone "|" or a blank string holds none.
    std::vector<QString> entradas;  // without the trailing empty element
};

TEST_F(ListasPipe, DescomponeDejaLasEntradasRecortadasYUnElementoVacioAlFinal) {
    const std::vector<CasoDescompone> casos = {
        {"|A1|B2|C3|", {"A1", "B2", "C3"}},
        {"A1|B2", {"A1", "B2"}},
        {"|A1|B2", {"A1", "B2"}},
        {"A1", {"A1"}},
        {"  A1  ", {"A1"}},
        {"", {}},
        {"   ", {}},
        {"|", {}},
        {"||", {""}},
        {"| A1 |  |", {"A1", ""}},
        {"|-|L2|", {"-", "L2"}},
    };
    ClsCmnCptes c;
    // For example, "|A1|B2|C3|" returns 3 and leaves {"A1", "B2", "C3", ""}.
    for (const CasoDescompone& caso : casos) {
        // Seeded with stale values so that a stale entry left over, or one appended to, would fail
        // the comparison.
        std::vector<QString> arreglo = {"viejo", "resto"};
        const long n = c.DescomponeSerieLote(caso.lista, arreglo);
        std::vector<QString> esperado = caso.entradas;
        // The array always ends with one extra empty element, while the returned count leaves it
        // out.
        esperado.emplace_back();
        EXPECT_EQ(n, static_cast<long>(caso.entradas.size())) << caso.lista.toStdString();
        EXPECT_EQ(arreglo, esperado) << caso.lista.toStdString();
    }
}

struct CasoCuenta {
    QString series;
    QString lotes;
    // When true, repeated lots count once each time they appear. "|L1|L1|L2|" gives 3 instead of
    // 2.
    bool sinConsolidar;
    int32_t filas;
};

TEST_F(ListasPipe, CuentaLasFilasQueHacenLasSeriesOSinEllasLosLotes) {
    const std::vector<CasoCuenta> casos = {
        {"|S1|S2|", "|L1|L2|", false, 2},                             // only the serials count
        {"", "|L1|L1|L2|", false, 2},                                 // repeated lots count once
        {"", "|L1|L1|L2|", true, 3},      {"|S1|s1|", "", false, 1},  // letter case ignored
        {"|-|-|", "", false, 1},          {"", "", false, 0},
        {" ", "|L1|", false, 0},     // a serial list of blanks hides the lots
        {"|S1||S2|", "", false, 2},  // empty entries never count
    };
    ClsCmnCptes c;
    for (const CasoCuenta& caso : casos)
        EXPECT_EQ(c.Cuenta_Series_Lotes(caso.series, caso.lotes, caso.sinConsolidar), caso.filas)
            << caso.series.toStdString() << " / " << caso.lotes.toStdString();
    // Cantidad_Series_Lotes counts entries as they are: no merging of repeats, "-" entries count,
    // and "||" gives 1. Cuenta_Series_Lotes gives 1 for "|-|-|" and skips empty entries.
    EXPECT_EQ(c.Cantidad_Series_Lotes(""), 0);
    EXPECT_EQ(c.Cantidad_Series_Lotes("|-|-|"), 2);
    EXPECT_EQ(c.Cantidad_Series_Lotes("|A1|A1|"), 2);
    EXPECT_EQ(c.Cantidad_Series_Lotes(" "), 0);
    EXPECT_EQ(c.Cantidad_Series_Lotes("||"), 1);
}

struct CasoExtrae {
    QString lista;
    // One-based: position 1 is the first entry.
    int16_t posicion;
    QString entrada;
};

TEST_F(ListasPipe, ExtraeDaLaEntradaSinRecortarOVacioFueraDeLaLista) {
    const std::vector<CasoExtrae> casos = {
        {"|A1|B2|", 2, "B2"},     {"|A1|B2|", 0, ""}, {"|A1|B2|", -1, ""}, {"|A1|B2|", 3, ""},
        {"A1", 1, "A1"},          {"|A1|B2", 2, ""},  // the last entry without its bar is never returned
        {"| A1 |B2|", 1, " A1 "}, {"", 1, ""},
    };
    ClsCmnCptes c;
    for (const CasoExtrae& caso : casos)
        EXPECT_EQ(c.ExtraeSerieLote(caso.lista, caso.posicion), caso.entrada)
            << caso.lista.toStdString() << " @" << caso.posicion;
}

// The search trims and ignores letter case, so "  b2 " is found at 2. A miss gives the count plus
// one, 3 for two entries. Unlike ExtraeSerieLote, the unclosed last entry of "|A1|B2" is found
// here. A barless list gives 0.
TEST_F(ListasPipe, BuscaDaLaPosicionOLaCuentaMasUno) {
    ClsCmnCptes c;
    EXPECT_EQ(c.Busca_Lotes_Series("|A1|B2|", "  b2 "), 2);
    EXPECT_EQ(c.Busca_Lotes_Series("|A1|B2|", "C3"), 3);
    EXPECT_EQ(c.Busca_Lotes_Series("A1", "A1"), 0);
    EXPECT_EQ(c.Busca_Lotes_Series("||", ""), 1);
    EXPECT_EQ(c.Busca_Lotes_Series("|A1|B2", "B2"), 2);
}

TEST_F(ListasPipe, PosicionesConCantidadSeParteEnLaPrimeraEstrella) {
    ClsCmnCptes c;
    std::vector<QString> posiciones, cantidades, lotes;
    // Each position entry splits at its first '*' into position and quantity. The three vectors
    // end with an empty element, and the return is the number of position entries.
    EXPECT_EQ(c.DescomponePosicionCantidadLote("|P1*5|P2*3|", "|L1|L2|", posiciones, cantidades, lotes), 2);
    EXPECT_EQ(posiciones, (std::vector<QString>{"P1", "P2", ""}));
    EXPECT_EQ(cantidades, (std::vector<QString>{"5", "3", ""}));
    EXPECT_EQ(lotes, (std::vector<QString>{"L1", "L2", ""}));

    EXPECT_EQ(c.DescomponePosicionCantidadLote("|A*B*5|", "", posiciones, cantidades, lotes), 1);
    EXPECT_EQ(posiciones[0], "A");
    EXPECT_EQ(cantidades[0], "B*5");
    // An empty lot list leaves only the trailing empty element.
    EXPECT_EQ(lotes, std::vector<QString>{""});
    // No bar at all: no position, but the lots are split all the same.
    EXPECT_EQ(c.DescomponePosicionCantidadLote("P1*5", "|L1|", posiciones, cantidades, lotes), 0);
    EXPECT_EQ(lotes, (std::vector<QString>{"L1", ""}));
}

TEST_F(ListasPipe, TransformacionesDeLaLista) {
    ClsCmnCptes c;
    // Each closed entry is joined behind a space. A barless list gives an empty text, and an
    // unclosed last entry is dropped.
    EXPECT_EQ(c.StrSerieLote("|A1|a1|B2|"), " A1 B2");
    EXPECT_EQ(c.StrSerieLote("A1"), "");
    EXPECT_EQ(c.StrSerieLote("|A1|B2"), " A1");
    EXPECT_EQ(c.InsertaCHR255("|A|B|"), "|A" + kMarca + "|B" + kMarca + "|");
    // The empty input still gets the single closing bar.
    EXPECT_EQ(c.InsertaCHR255(""), "|");

    QString valores = "|0" + kMarca + "|2" + kMarca + "|";
    QString lotes = "|L1" + kMarca + "|L2" + kMarca + "|";
    // It returns the lot beside the value above zero, here "L2" beside 2, and strips the marks
    // from both lists in place.
    EXPECT_EQ(c.ExtraeSerieLoteConValor(valores, lotes), "L2");
    EXPECT_EQ(valores, "|0|2|");
    EXPECT_EQ(lotes, "|L1|L2|");
    QString ceros = "|0|0|";
    // With no value above zero, nothing is returned.
    EXPECT_EQ(c.ExtraeSerieLoteConValor(ceros, lotes), "");
}

TEST_F(ListasPipe, UnValorPositivoSinLoteAlLadoEsUnErrorDeIndice) {
    ClsCmnCptes c;
    QString valores = "|0|0|3|";
    QString lotes = "|L1|";
    try {
        // A positive value at position 3 has no third lot beside it, so a RuntimeError is raised
        // instead of an empty result.
        c.ExtraeSerieLoteConValor(valores, lotes);
        FAIL() << "no error";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

}  // namespace
