// The article resolver on a small article master: lookup chain, typed prefixes, scale bar codes,
// supplier codes and the business-unit check.
#include "session/Articulos.h"
#include "SesionPrueba.h"
#include "outside/platform/Ajustes.h"

#include <functional>

namespace {

// Pads a code on the left with spaces to 25 characters, the form IDARTICULO is stored in; "AB"
// becomes 23 spaces then "AB". A found article's code comes back in this padded form, which the
// test compares against.
QString Id(const QString& codigo) {
    return codigo.rightJustified(25, ' ');
}

class ArticulosPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        // Each row gives the id, description, unit and type '   1', then seven more values in
        // column order: codigobarra, CODIGOBARRADUN, UD_TTE, CODIGOBARRA3, UMCB3,
        // CodigoArtProveedor, CuentaProveedor.
        const QString a =
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, idTipo, codigobarra, "
            "CODIGOBARRADUN, UD_TTE, CODIGOBARRA3, UMCB3, CodigoArtProveedor, CuentaProveedor) VALUES ";
        QStringList filas;
        auto articulo = [&](const char* id, const char* desc, const char* unidad, const QString& resto) {
            // `resto` goes in as raw SQL so its NULLs stay unquoted; any string inside it carries
            // its own quotes, and any padding comes from `Id`.
            filas << a + QString("('%1', '%2', '%3', '   1', %4)").arg(Id(id), desc, unidad, resto);
        };
        articulo("0001234", "ARTICULO 0001234", "UN",
                 "'" + Id("7790000000011") + "', NULL, NULL, NULL, NULL, NULL, NULL");
        // "12345" and "123456", "01234" and "1234" differ only by a digit or a leading zero, so a
        // scale case that cuts the code wrongly finds the wrong article or none. "12A345" has the
        // shape of a lot prefix and must still be found whole.
        articulo("345", "TRES CUATRO CINCO", "UN", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        articulo("12A345", "CODIGO CON A", "UN", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        articulo("123456", "PESABLE", "KG", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        articulo("12345", "POR IMPORTE", "UN", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        articulo("54321", "POR PESO", "KG", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        articulo("01234", "CON CERO", "UN", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        articulo("1234", "SIN CEROS", "UN", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        articulo("AB", "CORTO", "UN", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        // The box code's unit CJ sits in UD_TTE, yet PorDun expects "UN" afterwards: the unit
        // returned is the article's.
        articulo("DUN", "POR CAJA", "UN",
                 "NULL, '" + Id("17790000000018") + "', 'CJ', NULL, NULL, NULL, NULL");
        articulo("X3", "TERCER CODIGO", "UN",
                 "NULL, NULL, NULL, '" + Id("555000333") + "', 'PK', NULL, NULL");
        // P1's supplier code is padded like an id. P3's "A.7" is stored as written, so
        // CodigoDelProveedorConPunto finds an unpadded supplier code.
        articulo("P1", "DEL PROVEEDOR", "UN",
                 QString("NULL, NULL, NULL, NULL, NULL, '%1', '2.1.01'").arg(Id("PROV-9")));
        articulo("P2", "POR LISTA", "UN", "NULL, NULL, NULL, NULL, NULL, NULL, NULL");
        articulo("P3", "CODIGO CON PUNTO", "UN", "NULL, NULL, NULL, NULL, NULL, 'A.7', '2.1.01'");
        filas << "UPDATE V_MA_ARTICULOS SET idTipo = '   2' WHERE IDARTICULO = '" + Id("P2") + "'";
        // P2 has no supplier code of its own; only list 3 maps it to ZZ9, which is what
        // CodigoDelProveedorPorLista finds it by.
        filas << "INSERT INTO V_MA_PRECIOS (IDLISTA, TIPOLISTA, IDARTICULO, IDARTICULOPROVEEDOR, idunidad) "
                 "VALUES ('   3', 'C', '" +
                     Id("P2") + "', '" + Id("ZZ9") + "', 'CJ')";
        Ejecuta(filas);
        AbreBase();
        // The PesoPorUnidad cases compare an article's unit with this value. A KG article takes
        // the weight as its quantity (2.5); any other counts 1.
        gUnidadKG = "KG";
    }
};

// One call with every argument, starting from values that show what the call changed.
struct Llamada {
    // Given as typed; on a hit it is replaced by the article's padded id, and on a miss it keeps
    // the typed text.
    QString codigo;
    bool primeroPorBarra = false;
    QString cuenta;
    QString lista;
    QString tipo;
    // Both read and written: the business-unit cases check its value after the call.
    int16_t modo = 0;
    QString desc = "(previa)";
    QString ud = "(previa)";
    double cant = 7;
    // ADO currency counts ten-thousandths, so raw 70000 prints as "7", the value every case keeps
    // unless a scale amount replaces it.
    ado::Currency importe = ado::Currency::FromRaw(70000);
    QString lote = "(previo)";
    ado::Recordset rs;

    // Every field goes by reference in the resolver's own argument order, so the one call shows
    // all it writes. soloLectura is true unless a test passes false.
    bool Busca(bool soloLectura = true) {
        return BuscaArticulo(codigo, rs, soloLectura, primeroPorBarra, desc, cuenta, ud, lista, cant, importe,
                             lote, tipo, modo);
    }
};

// Expected state after the call. The misses expect ud "" while desc keeps "(previa)", so a failed
// lookup clears the unit but leaves the description.
struct CasoArticulo {
    const char* nombre;
    std::function<void(Llamada&)> prepara;  // the call's arguments and the module values
    bool hallado;
    const char* codigo;  // CodigoArt afterwards, trimmed
    double cant;
    const char* importe;
    const char* lote;
    const char* desc;
    const char* ud;
};

class ResolucionDeArticulo : public ArticulosPrueba, public ::testing::WithParamInterface<CasoArticulo> {};

TEST_P(ResolucionDeArticulo, DelCodigo) {
    const CasoArticulo& c = GetParam();
    Llamada l;
    c.prepara(l);
    EXPECT_EQ(l.Busca(), c.hallado);
    EXPECT_EQ(l.codigo.trimmed(), c.codigo);
    EXPECT_DOUBLE_EQ(l.cant, c.cant);
    EXPECT_EQ(l.importe.ToString(), c.importe);
    EXPECT_EQ(l.lote, c.lote);
    EXPECT_EQ(l.desc, c.desc);
    EXPECT_EQ(l.ud, c.ud);
    // Only a hit leaves the recordset on a row, so its id is checked only then.
    if (c.hallado) {
        // The recordset stands on the article's row, and the code is its id as stored.
        EXPECT_EQ(l.codigo, Id(c.codigo));
        EXPECT_EQ(l.rs("IdArticulo").Value().ToText(), l.codigo);
    }
}

auto Codigo(const char* codigo) {
    return [codigo](Llamada& l) { l.codigo = codigo; };
}
// Turns on the module flag for automatic lots before setting the code, so the lot prefix cases can
// split "7A345" into lot "7" and code "345".
auto ConLotes(const char* codigo) {
    return [codigo](Llamada& l) {
        gAsignacionAutomaticaDeLoteING = true;
        l.codigo = codigo;
    };
}
// Captures by value; the literals it keeps have static storage, so they are still valid when the
// case runs after instantiation.
auto ConBalanza(const char* patron, const char* decimales, const char* codigo) {
    return [=](Llamada& l) {
        gPatronBalanza = patron;
        gDecimalesBalanza = decimales;
        l.codigo = codigo;
    };
}

// Names come from `nombre`, so each one must be a valid test identifier and unique in the list.
INSTANTIATE_TEST_SUITE_P(
    Casos, ResolucionDeArticulo,
    ::testing::Values(
        CasoArticulo{"PorId", Codigo("0001234"), true, "0001234", 7, "7", "(previo)", "ARTICULO 0001234", "UN"},
        CasoArticulo{"PorCodigoDeBarras", Codigo("7790000000011"), true, "0001234", 7, "7", "(previo)",
                     "ARTICULO 0001234", "UN"},
        CasoArticulo{"PorDun", Codigo("17790000000018"), true, "DUN", 7, "7", "(previo)", "POR CAJA", "UN"},
        CasoArticulo{"PorTercerCodigo", Codigo("555000333"), true, "X3", 7, "7", "(previo)", "TERCER CODIGO", "UN"},
        CasoArticulo{"NoExiste", Codigo("NOHAY"), false, "NOHAY", 7, "7", "(previo)", "(previa)", ""},
        // Quantity prefix.
        CasoArticulo{"CantidadYCodigo", Codigo("3*0001234"), true, "0001234", 3, "7", "(previo)", "ARTICULO 0001234",
                     "UN"},
        CasoArticulo{"CantidadCero", Codigo("0*0001234"), false, "0*0001234", 0, "7", "(previo)", "(previa)", ""},
        CasoArticulo{"EstrellaEnDosCaracteres", Codigo("3*"), false, "3*", 7, "7", "(previo)", "(previa)", ""},
        // Automatic lots.
        CasoArticulo{"LoteYCodigo", ConLotes("7A345"), true, "345", 7, "7", "7", "TRES CUATRO CINCO", "UN"},
        CasoArticulo{"LoteVacio", ConLotes("a345"), true, "345", 7, "7", "", "TRES CUATRO CINCO", "UN"},
        CasoArticulo{"NoEsDeLaFormaDelLote", ConLotes("12A3B"), false, "12A3B", 7, "7", "(previo)", "(previa)", ""},
        CasoArticulo{"UnArticuloConFormaDeLoteSeHalla", ConLotes("12A345"), true, "12A345", 7, "7", "(previo)",
                     "CODIGO CON A", "UN"},
        CasoArticulo{"SinLotesAutomaticosNoSeParte", Codigo("7A345"), false, "7A345", 7, "7", "(previo)", "(previa)",
                     ""},
        // Scale bar codes only under a pattern, and only of the scale's exact forms.
        CasoArticulo{"SinPatronElMenosQueda", Codigo("-2001234012345"), false, "-2001234012345", 7, "7", "(previo)",
                     "(previa)", ""},
        CasoArticulo{"PesoEnMilesimas", ConBalanza("CCCCCCPPPPP", "", "2123456012505"), true, "123456", 1.25, "7",
                     "(previo)", "PESABLE", "KG"},
        CasoArticulo{"PesoNegativo", ConBalanza("ccccccppppp", "", "-2123456012505"), true, "123456", -1.25, "7",
                     "(previo)", "PESABLE", "KG"},
        CasoArticulo{"Importe", ConBalanza("0CCCCCTTTTT", "2", "2012345015008"), true, "12345", 1, "15", "(previo)",
                     "POR IMPORTE", "UN"},
        CasoArticulo{"ImporteNegativo", ConBalanza("0CCCCCTTTTT", "2", "-2012345015008"), true, "12345", -1, "-15",
                     "(previo)", "POR IMPORTE", "UN"},
        CasoArticulo{"ImporteDeDoceDigitos", ConBalanza("CCCCCTTTTTT", "2", "012340015000"), true, "01234", 1, "15",
                     "(previo)", "CON CERO", "UN"},
        CasoArticulo{"LargoQueNoEsDeBalanza", ConBalanza("CCCCCCPPPPP", "", "212345601250"), false, "212345601250", 7,
                     "7", "(previo)", "(previa)", ""},
        CasoArticulo{"CodigoComoNumero", ConBalanza("CCCCCCQQQQQ", "0", "2001234000018"), true, "1234", 1, "7",
                     "(previo)", "SIN CEROS", "UN"},
        CasoArticulo{"CantidadTipeadaAntesDeLaBalanza", ConBalanza("CCCCCCPPPPP", "", "3*2123456012505"), true,
                     "123456", 3, "7", "(previo)", "PESABLE", "KG"},
        // Weight per unit: an article not sold by the kilogram counts one unit, whatever its code's
        // shape, unless a quantity was typed.
        CasoArticulo{"PesoPorUnidadEnKilos", ConBalanza("0CCCCCQQQQQ", "3", "2054321025008"), true, "54321", 2.5, "7",
                     "(previo)", "POR PESO", "KG"},
        CasoArticulo{"PesoPorUnidadEnUnidades", ConBalanza("0CCCCCQQQQQ", "3", "2012345025008"), true, "12345", 1,
                     "7", "(previo)", "POR IMPORTE", "UN"},
        CasoArticulo{"PesoPorUnidadNegativoEnUnidades", ConBalanza("0CCCCCQQQQQ", "3", "-2012345025008"), true,
                     "12345", -1, "7", "(previo)", "POR IMPORTE", "UN"},
        CasoArticulo{"PesoPorUnidadConUnCodigoComun", ConBalanza("0CCCCCQQQQQ", "3", "0001234"), true, "0001234", 1,
                     "7", "(previo)", "ARTICULO 0001234", "UN"},
        CasoArticulo{"PesoPorUnidadConUnCodigoComunEnKilos", ConBalanza("0cccccqqqqq", "3", "123456"), true,
                     "123456", 7, "7", "(previo)", "PESABLE", "KG"},
        CasoArticulo{"PesoPorUnidadConCantidadTipeada", ConBalanza("0CCCCCQQQQQ", "3", "3*0001234"), true,
                     "0001234", 3, "7", "(previo)", "ARTICULO 0001234", "UN"},
        // Supplier codes.
        CasoArticulo{"CodigoDelProveedor",
                     [](Llamada& l) {
                         // Sample (CodigoDelProveedor): the account " 2.1.01 " with spaces on both
                         // sides still matches the stored '2.1.01', and the supplier code PROV-9
                         // resolves to P1.
                         l.codigo = "PROV-9";
                         l.cuenta = " 2.1.01 ";
                     },
                     true, "P1", 7, "7", "(previo)", "DEL PROVEEDOR", "UN"},
        CasoArticulo{"CodigoDelProveedorSinCuenta", Codigo("PROV-9"), false, "PROV-9", 7, "7", "(previo)", "(previa)",
                     ""},
        CasoArticulo{"CodigoDelProveedorPorLista",
                     [](Llamada& l) {
                         // The list "3" matches the stored '   3', and the supplier code ZZ9
                         // resolves to P2 only through that list's row.
                         l.codigo = "ZZ9";
                         l.cuenta = "2.1.01";
                         l.lista = "3";
                     },
                     true, "P2", 7, "7", "(previo)", "POR LISTA", "UN"},
        CasoArticulo{"CodigoDelProveedorConPunto",
                     [](Llamada& l) {
                         l.codigo = "A.7";
                         l.cuenta = "2.1.01";
                     },
                     true, "P3", 7, "7", "(previo)", "CODIGO CON PUNTO", "UN"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A code of spaces only leaves every argument as it was and never opens the recordset.
TEST_F(ArticulosPrueba, UnCodigoEnBlancoNoConsulta) {
    Llamada l;
    l.codigo = "   ";
    l.primeroPorBarra = true;
    EXPECT_FALSE(l.Busca());
    EXPECT_EQ(l.codigo, "   ");
    EXPECT_TRUE(l.primeroPorBarra);
    EXPECT_EQ(l.ud, "(previa)");
    EXPECT_EQ(l.rs.State(), ado::adStateClosed);
}

// Even when a bar code lookup is asked for first, a code as short as "AB" is found by its id, and
// the flag comes back false. The call passes soloLectura false.
TEST_F(ArticulosPrueba, UnCodigoCortoSeBuscaPrimeroPorId) {
    Llamada l;
    l.codigo = "AB";
    l.primeroPorBarra = true;
    EXPECT_TRUE(l.Busca(false));
    EXPECT_FALSE(l.primeroPorBarra);
    EXPECT_EQ(l.desc, "CORTO");
}

// Decimals "7" with an amount pattern is not a miss: the resolver throws plataforma::RuntimeError
// and the caller gets it.
TEST_F(ArticulosPrueba, DecimalesDeBalanzaFueraDeRangoLleganAQuienLlama) {
    gPatronBalanza = "0CCCCCTTTTT";
    gDecimalesBalanza = "7";
    Llamada l;
    l.codigo = "2012345015008";
    EXPECT_THROW(l.Busca(), plataforma::RuntimeError);
}

// With "Deposito" listed among the master programs (the same name the business-unit cases list),
// "3*" is not read as a quantity and "7A345" is not split into a lot. Both miss and leave cant and
// lote as they were.
TEST_F(ArticulosPrueba, ElMaestroDeArticulosTomaElCodigoComoSeEscribio) {
    plataforma::FijaAjuste("Articulos/ProgramasMaestro", "ABMART, Deposito");
    gAsignacionAutomaticaDeLoteING = true;
    Llamada l;
    l.codigo = "3*0001234";
    EXPECT_FALSE(l.Busca());
    EXPECT_EQ(l.codigo, "3*0001234");
    EXPECT_EQ(l.cant, 7);
    l.codigo = "7A345";
    EXPECT_FALSE(l.Busca());
    EXPECT_EQ(l.lote, "(previo)");
}

// The family's sales programs keep each business unit to its own articles; P2 is of unit 2.
struct CasoUnidad {
    const char* nombre;
    const char* tipo;
    int16_t modo;
    bool hallado;
    int16_t modoDespues;
    bool avisa;
};

class UnidadDeNegocioDelArticulo : public ArticulosPrueba,
                                   public ::testing::WithParamInterface<CasoUnidad> {};

// P2's description is expected in every case, even the refused one, so the article is read before
// the unit check decides.
TEST_P(UnidadDeNegocioDelArticulo, DelArticulo) {
    const CasoUnidad& c = GetParam();
    // The unit check runs only when gRazonSocialPorUneg is set and the program is listed in this
    // setting; FueraDeLosProgramasDeVentasNoHayControlDeUnidad drops only the setting.
    plataforma::FijaAjuste("Articulos/ProgramasPorUnidadDeNegocio", "Deposito");
    gRazonSocialPorUneg = true;
    gUNegocio = "   1";
    if (c.avisa)
        Operador().EsperaMensaje("Este articulo pertenece a una unidad de negocio distinta a la seleccionada",
                                 operador::vbOK);
    Llamada l;
    l.codigo = "P2";
    l.tipo = c.tipo;
    l.modo = c.modo;
    EXPECT_EQ(l.Busca(), c.hallado);
    EXPECT_EQ(l.modo, c.modoDespues);
    EXPECT_EQ(l.desc, "POR LISTA");
}

// Mode 0 is refused with the message, mode 1 is found and comes back 2, and mode 3 is found
// unchanged. The voucher type "ncfp" skips the check, so mode 0 passes silently.
INSTANTIATE_TEST_SUITE_P(Casos, UnidadDeNegocioDelArticulo,
                         ::testing::Values(CasoUnidad{"Rechaza", "FC", 0, false, 0, true},
                                           CasoUnidad{"Marca", "FC", 1, true, 2, false},
                                           CasoUnidad{"OtroModoNoCambia", "FC", 3, true, 3, false},
                                           CasoUnidad{"ComprobanteExento", "ncfp", 0, true, 0, false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Without the setting, P2 of unit 2 is found under unit 1 with no message, since a message nobody
// expected would be left unanswered.
TEST_F(ArticulosPrueba, FueraDeLosProgramasDeVentasNoHayControlDeUnidad) {
    gRazonSocialPorUneg = true;
    gUNegocio = "   1";
    Llamada l;
    l.codigo = "P2";
    EXPECT_TRUE(l.Busca());
}

}  // namespace
