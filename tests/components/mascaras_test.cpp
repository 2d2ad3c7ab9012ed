// The typing masks as one table: a box (tag, length limit, text, caret and selection), the keys
// typed one after the other, and what the box holds after the last key and what it is left to type.
#include "components/Mascaras.h"
#include "EntornoPrueba.h"

#include <QString>

namespace {

// One row of the table: the box before the keys, the keys, the workstation's decimal symbol, and
// what must follow.
struct Caso {
    const char* nombre;
    const char* tag;
    // Per the rows, 0 here together with a tag that names no mask makes the box a number box.
    long maxLength;
    const char* texto;
    long selStart;
    long selLength;
    const char* teclas;  // character codes; \b Backspace, \r Enter, \x16 the paste combination
    QChar simbolo;
    const char* textoEsperado;  // nullptr: the mask leaves the box's text alone
    long selStartEsperado;      // -1: not looked at
    int teclaEsperada;          // what the box is left to type after the last key
};

// Lets googletest name the failing row instead of dumping its bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

// The decimal symbols are passed in per row, so both settings are tried without touching QLocale.
const QChar coma(u',');
const QChar punto(u'.');

// clang-format off
const Caso kCasos[] = {
    // Date: the digits fall around the slashes; the mask writes the text and swallows every key.
    {"fecha_primer_digito",        "FECHA", 10, "", 0, 0, "2",        coma, "2 /  /    ", 2, 0},
    {"fecha_dos_digitos",          "FECHA", 10, "", 0, 0, "25",       coma, "25/  /    ", 3, 0},
    {"fecha_salta_la_barra",       "FECHA", 10, "", 0, 0, "251",      coma, "25/1 /    ", 5, 0},
    {"fecha_cuatro_digitos",       "FECHA", 10, "", 0, 0, "2512",     coma, "25/12/    ", 6, 0},
    {"fecha_salta_la_otra_barra",  "FECHA", 10, "", 0, 0, "25122",    coma, "25/12/2   ", 8, 0},
    {"fecha_siete_digitos",        "FECHA", 10, "", 0, 0, "2512202",  coma, "25/12/202 ", 10, 0},
    {"fecha_ocho_digitos",         "FECHA", 10, "", 0, 0, "25122026", coma, "25/12/2026", 10, 0},
    {"fecha_etiqueta_en_minusculas", "fecha", 10, "", 0, 0, "25",     coma, "25/  /    ", 3, 0},
    {"fecha_letra_tragada",        "FECHA", 10, "25/12/2026", 4, 0, "a", coma, "25/12/2026", 4, 0},
    {"fecha_pegar_tragado",        "FECHA", 10, "25/12/2026", 4, 0, "\x16", coma, "25/12/2026", 4, 0},
    {"fecha_texto_ajeno_a_forma",  "FECHA", 10, "ab-cd", 0, 0, "x",   coma, "  /  /    ", 1, 0},
    {"fecha_enter_imposible",      "FECHA", 10, "31/02/2026", 10, 0, "\r", coma, "", 0, 0},
    {"fecha_enter_vacia",          "FECHA", 10, "  /  /    ", 0, 0, "\r", coma, "", 0, 0},
    {"fecha_enter_valida",         "FECHA", 10, "25/12/2026", 10, 0, "\r", coma, "25/12/2026", 10, 0},
    {"fecha_enter_bisiesto",       "FECHA", 10, "29/02/2028", 10, 0, "\r", coma, "29/02/2028", 10, 0},
    {"fecha_enter_anio_dos_cifras", "FECHA", 10, "25/12/26  ", 8, 0, "\r", coma, "25/12/26  ", 8, 0},
    {"fecha_enter_anio_tres_cifras", "FECHA", 10, "25/12/202 ", 9, 0, "\r", coma, "", 0, 0},
    {"fecha_enter_mes_13",         "FECHA", 10, "01/13/2026", 10, 0, "\r", coma, "", 0, 0},
    {"fecha_retroceso",            "FECHA", 10, "25/12/2026", 4, 0, "\b", coma, "25/ 2/2026", 3, 0},
    {"fecha_retroceso_salta_barra", "FECHA", 10, "25/12/2026", 4, 0, "\b\b", coma, "2 / 2/2026", 1, 0},
    {"fecha_retroceso_al_inicio",  "FECHA", 10, "25/12/2026", 1, 0, "\b", coma, " 5/12/2026", 0, 0},
    {"fecha_sobrescribe_al_final", "FECHA", 10, "25/12/2026", 10, 0, "7", coma, "25/12/2027", 10, 0},

    // Numbers: a box without a length limit and without the plate tag.
    {"numero_digito",              "", 0, "12", 2, 0, "7",  coma, nullptr, -1, '7'},
    {"numero_retroceso",           "", 0, "12", 2, 0, "\b", coma, nullptr, -1, 8},
    {"numero_punto_es_coma",       "", 0, "12", 2, 0, ".",  coma, nullptr, -1, ','},
    {"numero_coma_es_coma",        "", 0, "12", 2, 0, ",",  coma, nullptr, -1, ','},
    {"numero_coma_es_punto",       "", 0, "12", 2, 0, ",",  punto, nullptr, -1, '.'},
    {"numero_segunda_coma",        "", 0, "1,5", 3, 0, ",", coma, nullptr, -1, 0},
    {"numero_segundo_punto",       "", 0, "1,5", 3, 0, ".", coma, nullptr, -1, 0},
    {"numero_coma_sobre_la_coma",  "", 0, "1,5", 1, 1, ",", coma, nullptr, -1, ','},
    {"numero_signo_al_principio",  "", 0, "12", 0, 0, "-",  coma, nullptr, -1, '-'},
    {"numero_signo_en_el_medio",   "", 0, "12", 1, 0, "-",  coma, nullptr, -1, 0},
    {"numero_signo_al_final",      "", 0, "12", 2, 0, "-",  coma, nullptr, -1, 0},
    {"numero_segundo_signo",       "", 0, "-12", 0, 0, "-", coma, nullptr, -1, 0},
    {"numero_signo_sobre_el_signo", "", 0, "-12", 0, 1, "-", coma, nullptr, -1, '-'},
    {"numero_digito_antes_del_signo", "", 0, "-12", 0, 0, "5", coma, nullptr, -1, 0},
    {"numero_letra",               "", 0, "12", 2, 0, "a",  coma, nullptr, -1, 0},
    {"numero_enter",               "", 0, "12", 2, 0, "\r", coma, nullptr, -1, 0},
    {"numero_pegar",               "", 0, "12", 2, 0, "\x16", coma, nullptr, -1, 0},
    {"numero_blanco",              "", 0, "12", 2, 0, " ",  coma, nullptr, -1, 0},

    // A box with a length limit and no mask takes every key but Enter.
    {"libre_letra",                "", 20, "ab", 2, 0, "c", coma, nullptr, -1, 'c'},
    {"libre_punto",                "", 20, "ab", 2, 0, ".", coma, nullptr, -1, '.'},
    {"libre_enter",                "", 20, "ab", 2, 0, "\r", coma, nullptr, -1, 0},
    {"etiqueta_ajena",             "V_TA_DEPOSITO", 4, "", 0, 0, "x", coma, nullptr, -1, 'x'},

    // Time.
    {"hora_cuatro_digitos",        "FMTHORA", 5, "", 0, 0, "1234", coma, "12:34", 5, 0},
    {"hora_dos_digitos",           "FMTHORA", 5, "", 0, 0, "12",   coma, "12:  ", 3, 0},
    {"hora_letra",                 "FMTHORA", 5, "12:34", 2, 0, "a", coma, "12:34", 2, 0},
    {"hora_enter_imposible",       "FMTHORA", 5, "25:00", 5, 0, "\r", coma, "", 0, 0},
    {"hora_enter_valida",          "FMTHORA", 5, "23:59", 5, 0, "\r", coma, "23:59", 5, 0},
    {"hora_retroceso",             "FMTHORA", 5, "12:34", 5, 0, "\b", coma, "12:3 ", 4, 0},
    {"hora_retroceso_salta_dos_puntos", "FMTHORA", 5, "12:34", 3, 0, "\b", coma, "1 :34", 1, 0},

    // Plate: three capital letters, a blank, three digits.
    {"patente_completa",           "FMTPATENTE", 7, "", 0, 0, "abc123", coma, "ABC 123", 7, 0},
    {"patente_mayusculas",         "FMTPATENTE", 7, "", 0, 0, "XYZ789", coma, "XYZ 789", 7, 0},
    {"patente_digito_entre_letras", "FMTPATENTE", 7, "", 0, 0, "a1",    coma, "A      ", 3, 0},
    {"patente_letra_entre_digitos", "FMTPATENTE", 7, "ABC ", 4, 0, "x",  coma, "ABC    ", 6, 0},
    {"patente_retroceso",          "FMTPATENTE", 7, "ABC 123", 5, 0, "\b", coma, "ABC  23", 4, 0},
    {"patente_retroceso_salta_blanco", "FMTPATENTE", 7, "ABC 123", 4, 0, "\b", coma, "AB  123", 2, 0},
    {"patente_enter_dos_letras",   "FMTPATENTE", 7, "AB     ", 3, 0, "\r", coma, "", 0, 0},
    {"patente_enter_completa",     "FMTPATENTE", 7, "ABC 123", 7, 0, "\r", coma, "ABC 123", 7, 0},
    {"patente_sin_largo_no_es_numero", "FMTPATENTE", 0, "", 0, 0, "a", coma, "A      ", 2, 0},
};
// clang-format on

class Mascaras : public ::testing::TestWithParam<Caso> {};

TEST_P(Mascaras, TeclasSobreLaCaja) {
    const Caso& c = GetParam();
    // The box is built from the row's tag, limit, text, caret and selection.
    mascaras::Caja caja{c.tag, c.maxLength, c.texto, c.selStart, c.selLength};
    // Holds the last key's result for the checks after the loop.
    mascaras::Resultado r;
    bool escribio = false;
    // The byte array stops at the first NUL, so a row cannot carry code 0 as a key.
    const QByteArray teclas(c.teclas);
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        // Each byte goes through unsigned char, so codes above 127 are not passed as negative
        // numbers.
        r = mascaras::DatosOk(caja, static_cast<unsigned char>(teclas[i]), c.simbolo);
        // Only the masks, which swallow every key, are typed more than once here.
        if (i + 1 < teclas.size()) {
            ASSERT_TRUE(r.Escribe && r.KeyAscii == 0) << "key " << i;
        }
        // The rewrite is fed back so the next key sees it; for "25", the 2 leaves "2 /  /    "
        // with the caret at 2, then the 5 gives "25/  /    " with the caret at 3, past the slash.
        if (r.Escribe) {
            escribio = true;
            caja.Texto = r.Texto;
            caja.SelStart = r.SelStart;
            // The result carries only a caret, so the selection is cleared.
            caja.SelLength = 0;
        }
    }
    // A row with expected text needs at least one rewrite, which escribio records.
    if (c.textoEsperado) {
        EXPECT_TRUE(escribio);
        EXPECT_EQ(caja.Texto, QString(c.textoEsperado));
    } else {
        // A nullptr expectation means the last key must not rewrite the box; the key's fate is
        // judged by KeyAscii alone.
        EXPECT_FALSE(r.Escribe);
    }
    // -1 skips the caret check, used by the rows where the box is not rewritten.
    if (c.selStartEsperado >= 0) {
        EXPECT_EQ(caja.SelStart, c.selStartEsperado);
    }
    // What the box still types: 0 when swallowed, the key itself, or a replacement, such as ','
    // for '.' under a comma symbol and '.' for ',' under a point.
    EXPECT_EQ(r.KeyAscii, c.teclaEsperada);
}

// The row's nombre becomes the test name, so each one must be unique and, as googletest requires,
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tabla, Mascaras, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Per the rows, EsFecha takes day/month/year with one- or two-digit fields and leading blanks but
// not days past the month's end, while EsFechaOHora also takes a time alone, with or without
// seconds, or a date followed by a time; hour 24, minute 60 and a cut-off time fail both.
TEST(FechasYHoras, LoQueLaPruebaDeFechaAcepta) {
    struct {
        const char* texto;
        bool fecha;
        bool fechaOHora;
    } casos[] = {
        {"25/12/2026", true, true},
        {"1/2/26", true, true},
        {" 5/ 7/1999", true, true},
        {"31/04/2026", false, false},
        {"29/02/2027", false, false},
        {"25/12/", false, false},
        {"", false, false},
        {"12:34", false, true},
        {"24:00", false, false},
        {"12:60", false, false},
        {"7:05:30", false, true},
        {"25/12/2026 18:30", false, true},
        {"25/12/2026 18:", false, false},
    };
    // Each text goes to both functions and is streamed into the failure message.
    for (const auto& c : casos) {
        EXPECT_EQ(mascaras::EsFecha(c.texto), c.fecha) << c.texto;
        EXPECT_EQ(mascaras::EsFechaOHora(c.texto), c.fechaOHora) << c.texto;
    }
}

}  // namespace
