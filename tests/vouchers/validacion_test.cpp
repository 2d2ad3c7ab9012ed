// Checks of a typed voucher number and point of sale against the numbered books, and the letter
// from the VAT conditions.
#include "NumeracionPrueba.h"
#include "vouchers/ast.h"

namespace {

using prueba::Libro;
using prueba::NumeracionPrueba;

// Added after the range and zero-number failures, following two carriage returns.
const QString kVerifique = "\r\rVerifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo";

// Three TR books: book 1 is letter A from 1 to 100, book 2 is letter A from 101 to 200 and expires
// on 30/11/2026, and book 3 is letter X from 10 to 50.
class Validacion : public NumeracionPrueba {
  protected:
    void SetUp() override {
        NumeracionPrueba::SetUp();
        PoneLibro({.tc = "TR", .talonario = 1, .letra = "A", .desde = "1", .hasta = "100", .ultimo = "101"});
        PoneLibro({.tc = "TR",
                   .talonario = 2,
                   .letra = "A",
                   .desde = "101",
                   .hasta = "200",
                   .ultimo = "150",
                   .vence = "30/11/2026"});
        PoneLibro({.tc = "TR", .talonario = 3, .letra = "X", .desde = "10", .hasta = "50", .ultimo = "17"});
    }
};

// talonarioPrevio is written into the out parameter before the call; talonario is what it must
// hold afterwards.
struct CasoNumero {
    const char* nombre;
    QString tc;
    QString sucursal;
    QString numero;
    QString letra;
    QString fecha;
    int16_t talonarioPrevio;
    bool valido;
    int16_t talonario;
    QString mensaje;  // the text it leaves, the incoming "previo" included where it stays
};

void PrintTo(const CasoNumero& caso, std::ostream* os) {
    *os << caso.nombre;
}

class NumeroValido : public Validacion, public ::testing::WithParamInterface<CasoNumero> {};

// The message starts as "previo", so each case shows whether a failure appends to it after a
// carriage return or replaces it.
TEST_P(NumeroValido, SegunLosLibrosDelPuntoDeVenta) {
    const CasoNumero& caso = GetParam();
    QString letra = caso.letra;
    QString mensaje = "previo";
    int16_t talonario = caso.talonarioPrevio;
    EXPECT_EQ(
        ValidaNumeroComprobante(caso.tc, caso.sucursal, caso.numero, letra, mensaje, caso.fecha, &talonario),
        caso.valido);
    EXPECT_EQ(talonario, caso.talonario);
    EXPECT_EQ(mensaje, caso.mensaje);
}

// A bad letter, or a list of letters, replaces the message and leaves the book number untouched.
const QString kLetraInvalida = " La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M";

// Zero-padded "00000150" falls in book 2, because 101 ≤ 150 ≤ 200. Lowercase "a" with 100 picks
// book 1, and an empty letter is taken as X, so 17 lands in book 3. The number 250 exceeds book
// 2's HASTA of 200. The date 01/12/26 is past the expiry, which fails, replaces the message and
// still sets book 2, while the expiry day itself is valid. Point of sale 0002 has no book, so the
// book number stays 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroValido,
    ::testing::Values(
        CasoNumero{"letra_desconocida", "TR", "0001", "150", "Q", "", 9, false, 9, kLetraInvalida},
        CasoNumero{"lista_de_letras", "TR", "0001", "150", "A,B", "", 9, false, 9, kLetraInvalida},
        CasoNumero{"en_el_segundo_libro", "TR", "0001", "00000150", "A", "", 0, true, 2, ""},
        CasoNumero{"en_el_primero", "TR", "1", "100", "a", "", 2, true, 1, ""},
        CasoNumero{"letra_vacia_es_x", "TR", "0001", "17", "", "", 0, true, 3, ""},
        CasoNumero{"fuera_de_todo_rango", "TR", "0001", "250", "A", "", 2, false, 2,
                   "previo\rEl Número de comprobante (250) no respeta el parametro NRO HASTA del comprobante "
                   "(200) , "
                   "Nro de Control: 2" +
                       kVerifique},
        CasoNumero{
            "debajo_del_rango", "TR", "0001", "5", "X", "", 3, false, 3,
            "previo\rEl Número de comprobante (5) no respeta el parametro NRO DESDE del comprobante (10) , "
            "Nro de Control: 3" +
                kVerifique},
        CasoNumero{"numero_cero", "TR", "0001", "00000000", "A", "", 2, false, 2, "previo" + kVerifique},
        CasoNumero{
            "vencido", "TR", "0001", "150", "A", "01/12/26", 0, false, 2,
            "El rango de numeracion del comprobante TR Control nro: 2 se encuenta vencida...! Debe dar de "
            "alta un nuevo talonario para el comprobante TR" +
                kVerifique},
        CasoNumero{"vence_ese_dia", "TR", "0001", "150", "A", "30/11/2026", 0, true, 2, ""},
        CasoNumero{"sin_libro", "TR", "0002", "150", "A", "", 0, false, 0,
                   "Debe configurar la numeracióN de Comprobantes"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A book whose DESDE and HASTA are both 0 takes any number. A book marked externo takes any point
// of sale and number, but the letter is still checked.
TEST_F(Validacion, LibrosQueAceptanCualquierNumero) {
    PoneLibro({.tc = "VJ", .talonario = 5, .suc = "4", .desde = "0", .hasta = "0", .ultimo = "1"});
    PoneLibro({.tc = "EXT", .talonario = 1, .suc = "1", .externo = "1"});
    QString letra = "X", mensaje = "previo";
    int16_t talonario = 0;
    EXPECT_TRUE(ValidaNumeroComprobante("VJ", "0004", "99999", letra, mensaje, "", &talonario));
    EXPECT_EQ(talonario, 5) << "the open range is the point of sale's book";
    EXPECT_EQ(mensaje, "");
    // Numbered outside: any point of sale and number that pass the letter.
    mensaje = "previo";
    EXPECT_TRUE(ValidaNumeroComprobante("EXT", "0777", "-3", letra, mensaje, "", &talonario));
    EXPECT_EQ(mensaje, "");
    letra = "Z";
    EXPECT_FALSE(ValidaNumeroComprobante("EXT", "0777", "3", letra, mensaje, "", &talonario));
}

// Book 1 is left without a unit and book 3 is tied to unit "   3". Only letter X books are
// compared against the current unit.
TEST_F(Validacion, PuntoDeVentaDelTipoYDeLaUnidad) {
    Ejecuta("UPDATE V_TA_CPTE SET UNEGOCIO = '' WHERE TALONARIO = 1");
    Ejecuta("UPDATE V_TA_CPTE SET UNEGOCIO = '   3' WHERE TALONARIO = 3");
    QString numero = "sin tocar";
    // On success the number becomes the book's last number, padded to eight digits.
    EXPECT_TRUE(ValidaPuntoDeVenta("TR", "0001", "A", numero, false, "   2"));
    EXPECT_EQ(numero, "00000101") << "the first book of that point of sale";
    EXPECT_TRUE(ValidaPuntoDeVenta("TR", "9900", "A", numero, false, ""));
    EXPECT_FALSE(ValidaPuntoDeVenta("TR", "0002", "A", numero, false, ""));
    // A book of letter X only belongs to its unit.
    Operador().EsperaMensaje("La unidad de negocio actual es distinta al punto de venta utilizado",
                             operador::vbOK, "Aviso al operador");
    EXPECT_FALSE(ValidaPuntoDeVenta("TR", "0001", "X", numero, false, "2"));
    EXPECT_TRUE(ValidaPuntoDeVenta("TR", "0001", "X", numero, false, "3"));
    EXPECT_EQ(numero, "00000017");
}

// With a proposal, the number goes one past the highest entry already recorded for that voucher,
// so 22 gives 23. Without one, the book's last number, 17, comes back. The stored TC is padded to
// "  TR".
TEST_F(Validacion, ConPropuestaPasaLosAsientos) {
    for (const char* n : {"00000017", "00000022"})
        Ejecuta(
            QString(
                "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES ('  TR', '0001', '%1', 'X')")
                .arg(n));
    QString numero;
    EXPECT_TRUE(ValidaPuntoDeVenta("TR", "0001", "X", numero, true, ""));
    EXPECT_EQ(numero, "00000023");
    EXPECT_TRUE(ValidaPuntoDeVenta("TR", "0001", "X", numero, false, ""));
    EXPECT_EQ(numero, "00000017");
}

// A first condition of "1" gives A, unless the second is "3", which gives B. A first condition of
// "4", or one that is not a number, gives C.
TEST_F(Validacion, LetraPorCondicionDeIva) {
    EXPECT_EQ(ObtieneLetraComprobante("1", "1"), "A");
    EXPECT_EQ(ObtieneLetraComprobante("1", "2"), "A");
    EXPECT_EQ(ObtieneLetraComprobante("1", "3"), "B");
    EXPECT_EQ(ObtieneLetraComprobante("4", "1"), "C");
    EXPECT_EQ(ObtieneLetraComprobante("responsable", "1"), "C");
}

}  // namespace
