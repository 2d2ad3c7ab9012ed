// The choice of the numbered book that proposes a voucher's next number, and the numbering alias.
#include "NumeracionPrueba.h"
#include "vouchers/ast.h"

#include <vector>

namespace {

using prueba::Libro;
using prueba::NumeracionPrueba;

// Placeholder loaded into outputs so a case can tell an output the call never wrote.
const QString kSalida = "sin tocar";

// One book choice: the books to create, the request and the user's defaults, then the expected
// outputs.
struct CasoLibro {
    const char* nombre;
    std::vector<Libro> libros;
    // The voucher type whose books are searched.
    QString tc;
    QString sucursal;  // what the caller wants
    // A plain letter is adjusted to the chosen book's letter; a letter after an asterisk is a
    // filter, so only books whose letters list it qualify and the result takes that letter.
    QString letra;
    // Books of this business unit and books with none qualify, in book order: unit 2 takes common
    // book 2 before its own book 3. A unit with no book of its own falls back to every book, so
    // book 1 wins.
    QString unidad;
    // A two-digit-year date is compared as a date with the book's four-digit expiry: 05/01/27 is
    // past 31/12/2026 and that book is skipped, while 31/12/26 still uses it.
    QString fecha;
    QString sucot;  // the user's own point of sale and letter
    // A free book at the user's point of sale beats an earlier one (5 over 2); with the user at
    // 0005 and no book there, book 2 at 0003 is taken; with letter B the point of sale follows the
    // B books.
    QString letot;
    // Expected: point of sale, number, letter, last number and book; "sin tocar" where the
    // output keeps what it held.
    QString esSucursal;
    QString esNumero;
    QString esLetra;
    QString esHasta;
    // -1 where no book is chosen, the value the output holds on entry.
    int esTalonario;
    // Set when the call must warn the operator that every book of the type is used.
    bool todosUsados = false;
};

void PrintTo(const CasoLibro& caso, std::ostream* os) {
    *os << caso.nombre;
}

class EleccionDeLibro : public NumeracionPrueba, public ::testing::WithParamInterface<CasoLibro> {};

TEST_P(EleccionDeLibro, ProponeElPrimerLibroQueSirve) {
    const CasoLibro& caso = GetParam();
    for (const Libro& l : caso.libros) PoneLibro(l);
    // The user's point of sale and letter live in two extra columns of the users table, added only
    // for the cases that set them, and the logged user is pointed at that row.
    if (!caso.sucot.isEmpty() || !caso.letot.isEmpty()) {
        // The family's users table has them; the embedded schema does not need them elsewhere.
        gDB->gCnn->Execute("ALTER TABLE TA_USUARIOS ADD sucot varchar(4) NULL, letot varchar(1) NULL");
        Ejecuta("INSERT INTO TA_USUARIOS (Nombre, sucot, letot) VALUES ('cajero', " + Q(caso.sucot) + ", " +
                Q(caso.letot) + ")");
        gUsuarioLogeado = "cajero";
    }
    // The warning names the voucher type twice and is answered with OK.
    if (caso.todosUsados)
        Operador().EsperaMensaje("Todos los talonarios del comprobante " + caso.tc +
                                     " se encuentran utilizados, debe dar de alta un nuevo talonario para el "
                                     "comprobante " +
                                     caso.tc,
                                 operador::vbOK);
    // Point of sale and letter go in as the request; number and last number start as the
    // placeholder.
    QString sucursal = caso.sucursal, numero = kSalida, letra = caso.letra, hasta = kSalida;
    bool modifica = false;
    int16_t talonario = -1;
    Obtener_Nro_Comprobante_Contable(caso.tc, sucursal, numero, letra, modifica, caso.fecha, caso.unidad,
                                     hasta, &talonario);
    EXPECT_EQ(sucursal, caso.esSucursal);
    EXPECT_EQ(numero, caso.esNumero);
    EXPECT_EQ(letra, caso.esLetra);
    EXPECT_EQ(hasta, caso.esHasta);
    EXPECT_EQ(talonario, caso.esTalonario);
    // modifica is expected true exactly when a book was chosen.
    EXPECT_EQ(modifica, caso.esTalonario > 0);
}

// Numbers come back as a four-digit point of sale and an eight-digit number. A book whose last
// number passed its end (101 of 100) or is NULL is used up and the next is tried; one standing at
// its end proposes that number; a last of 0 proposes 1. With no books the outputs become 1, 1 and
// X with no warning; with every book used the warning comes, the letter reads X and number and
// last stay untouched. For OT the number is not written and the asked letter is kept.
INSTANTIATE_TEST_SUITE_P(
    Casos, EleccionDeLibro,
    ::testing::Values(
        CasoLibro{
            "el_primero_usado_pasa_al_segundo",
            {{.tc = "IR", .talonario = 1, .letra = "A", .hasta = "100", .ultimo = "101"},
             {.tc = "IR", .talonario = 2, .letra = "A", .desde = "101", .hasta = "200", .ultimo = "101"}},
            "IR",
            "",
            "A",
            "",
            "",
            "",
            "",
            "0001",
            "00000101",
            "A",
            "00000200",
            2},
        // The book stands at its last number: that number is still free.
        CasoLibro{
            "el_ultimo_numero_del_rango_se_propone",
            {{.tc = "IR", .talonario = 1, .letra = "A", .hasta = "100", .ultimo = "100"},
             {.tc = "IR", .talonario = 2, .letra = "A", .desde = "101", .hasta = "200", .ultimo = "101"}},
            "IR",
            "",
            "A",
            "",
            "",
            "",
            "",
            "0001",
            "00000100",
            "A",
            "00000100",
            1},
        CasoLibro{
            "todos_usados",
            {{.tc = "TR", .talonario = 1, .ultimo = "101"}, {.tc = "TR", .talonario = 2, .ultimo = "NULL"}},
            "TR",
            "",
            "",
            "",
            "",
            "",
            "",
            "",
            kSalida,
            "X",
            kSalida,
            -1,
            true},
        CasoLibro{"libro_en_cero_propone_uno",
                  {{.tc = "VJ", .suc = "3", .ultimo = "0"}},
                  "VJ",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "",
                  "0003",
                  "00000001",
                  "X",
                  "00000100",
                  1},
        CasoLibro{"sin_libros", {}, "IR", "0002", "A", "", "", "", "", "1", "1", "X", kSalida, -1},
        CasoLibro{"la_letra_se_ajusta_al_libro",
                  {{.tc = "RM", .letra = "A", .ultimo = "5", .letras = "A"}},
                  "RM",
                  "",
                  "B",
                  "",
                  "",
                  "",
                  "",
                  "0001",
                  "00000005",
                  "A",
                  "00000100",
                  1},
        // "OT" keeps its letter, whose columns the book does not fill.
        CasoLibro{"ot_conserva_su_letra",
                  {{.tc = "OT", .letra = "A", .ultimo = "5", .letras = "A"}},
                  "OT",
                  "0001",
                  "B",
                  "",
                  "",
                  "",
                  "",
                  "0001",
                  kSalida,
                  "B",
                  kSalida,
                  -1,
                  true},
        CasoLibro{"letra_como_filtro",
                  {{.tc = "RM", .talonario = 1, .letra = "A", .ultimo = "5", .letras = "A"},
                   {.tc = "RM", .talonario = 2, .letra = "B", .suc = "4", .ultimo = "9", .letras = "AB"}},
                  "RM",
                  "",
                  "*B",
                  "",
                  "",
                  "",
                  "",
                  "0004",
                  "00000009",
                  "B",
                  "00000100",
                  2},
        // The letter the first book adjusted does not follow to the next one.
        CasoLibro{"el_ajuste_de_un_libro_no_pasa_al_siguiente",
                  {{.tc = "RM", .talonario = 1, .letra = "A", .ultimo = "101", .letras = "A"},
                   {.tc = "RM", .talonario = 2, .letra = "B", .suc = "4", .ultimo = "9", .letras = "AB"}},
                  "RM",
                  "",
                  "B",
                  "",
                  "",
                  "",
                  "",
                  "0004",
                  "00000009",
                  "B",
                  "00000100",
                  2},
        CasoLibro{"punto_de_venta_del_usuario_sin_libro_propio",
                  {{.tc = "NC", .talonario = 1, .letra = "A", .suc = "2", .ultimo = "101"},
                   {.tc = "NC", .talonario = 2, .letra = "A", .suc = "3", .ultimo = "7"}},
                  "NC",
                  "",
                  "",
                  "",
                  "",
                  "0005",
                  "A",
                  "0003",
                  "00000007",
                  "A",
                  "00000100",
                  2},
        CasoLibro{"punto_de_venta_del_usuario",
                  {{.tc = "NC", .talonario = 1, .letra = "A", .suc = "2", .ultimo = "4"},
                   {.tc = "NC", .talonario = 2, .letra = "A", .suc = "5", .ultimo = "7"}},
                  "NC",
                  "",
                  "",
                  "",
                  "",
                  "0005",
                  "A",
                  "0005",
                  "00000007",
                  "A",
                  "00000100",
                  2},
        // The point of sale is that of the user's letter, not of letter A.
        CasoLibro{"punto_de_venta_de_la_letra",
                  {{.tc = "FC", .talonario = 1, .letra = "B", .suc = "2", .ultimo = "4"},
                   {.tc = "FC", .talonario = 2, .letra = "B", .suc = "3", .ultimo = "7"}},
                  "FC",
                  "",
                  "",
                  "",
                  "",
                  "0003",
                  "B",
                  "0003",
                  "00000007",
                  "B",
                  "00000100",
                  2},
        CasoLibro{"fc_salta_otros_puntos_de_venta",
                  {{.tc = "FC", .talonario = 1, .letra = "A", .suc = "2", .ultimo = "4"},
                   {.tc = "FC", .talonario = 2, .letra = "A", .suc = "3", .ultimo = "7"}},
                  "FC",
                  "0003",
                  "A",
                  "",
                  "",
                  "",
                  "",
                  "0003",
                  "00000007",
                  "A",
                  "00000100",
                  2},
        CasoLibro{"unidad_con_libros_propios_y_comunes",
                  {{.tc = "TR", .talonario = 1, .suc = "1", .ultimo = "4", .unegocio = "   3"},
                   {.tc = "TR", .talonario = 2, .suc = "2", .ultimo = "5", .unegocio = ""},
                   {.tc = "TR", .talonario = 3, .suc = "3", .ultimo = "6", .unegocio = "   2"}},
                  "TR",
                  "",
                  "",
                  "2",
                  "",
                  "",
                  "",
                  "0002",
                  "00000005",
                  "X",
                  "00000100",
                  2},
        CasoLibro{"unidad_sin_libros_toma_todos",
                  {{.tc = "TR", .talonario = 1, .suc = "1", .ultimo = "4", .unegocio = "   3"},
                   {.tc = "TR", .talonario = 2, .suc = "2", .ultimo = "5", .unegocio = "   4"}},
                  "TR",
                  "",
                  "",
                  "   2",
                  "",
                  "",
                  "",
                  "0001",
                  "00000004",
                  "X",
                  "00000100",
                  1},
        // Dates compare as dates: January 2027 comes after December 2026.
        CasoLibro{"libro_vencido",
                  {{.tc = "TR", .talonario = 1, .ultimo = "4", .vence = "31/12/2026"},
                   {.tc = "TR", .talonario = 2, .suc = "2", .ultimo = "5"}},
                  "TR",
                  "",
                  "",
                  "",
                  "05/01/27",
                  "",
                  "",
                  "0002",
                  "00000005",
                  "X",
                  "00000100",
                  2},
        CasoLibro{"vence_el_mismo_dia",
                  {{.tc = "TR", .talonario = 1, .ultimo = "4", .vence = "31/12/2026"}},
                  "TR",
                  "",
                  "",
                  "",
                  "31/12/26",
                  "",
                  "",
                  "0001",
                  "00000004",
                  "X",
                  "00000100",
                  1}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A book with its permission flag at 0 still proposes its number, but modifica turns false
// although it came in true.
TEST_F(NumeracionPrueba, UnLibroSinPermisoNoDejaCambiarElNumero) {
    PoneLibro({.tc = "IR", .ultimo = "3", .modifica = "0"});
    QString sucursal, numero, letra, hasta;
    bool modifica = true;
    Obtener_Nro_Comprobante_Contable("IR", sucursal, numero, letra, modifica, "", "", hasta);
    EXPECT_EQ(numero, "00000003");
    EXPECT_FALSE(modifica);
}

// The first book lists only X, the second only Q, which is no voucher letter.
TEST_F(NumeracionPrueba, UnaLetraQueNoEsDeComprobanteNoNombraColumnas) {
    PoneLibro({.tc = "IR", .ultimo = "3", .letras = "X"});
    PoneLibro({.tc = "RM", .ultimo = "3", .letras = "Q"});
    QString sucursal, numero = kSalida, letra = "*X_ULTIMO_NRO", hasta;
    bool modifica = false;
    Obtener_Nro_Comprobante_Contable("IR", sucursal, numero, letra, modifica, "", "", hasta);
    // The wanted letter is a value of the filter, never part of the statement: no book lists it.
    EXPECT_EQ(numero, "1");
    // With no book matching, the number falls back to 1 and the letter to X, as with no books at
    // all.
    EXPECT_EQ(letra, "X");
    // A book listing no voucher letter serves no letter.
    letra = "X";
    numero = kSalida;
    Obtener_Nro_Comprobante_Contable("RM", sucursal, numero, letra, modifica, "", "", hasta);
    // RM's only book lists Q, so letter X finds nothing and the number is not written.
    EXPECT_EQ(numero, kSalida);
}

// The alias is read from NUM_ plus the trimmed type and comes back trimmed; a type without alias
// returns as given, blanks included.
TEST_F(NumeracionPrueba, ElAliasDeNumeracion) {
    PoneCfg("NUM_RM", " RMC ");
    EXPECT_EQ(ObtieneTCNumeracion(" RM "), "RMC");
    EXPECT_EQ(ObtieneTCNumeracion("IR"), "IR");
    EXPECT_EQ(ObtieneTCNumeracion(" IR"), " IR");
}

}  // namespace
