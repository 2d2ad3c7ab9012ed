// SQL literals, the type-code tests and the name helpers: plain functions of their arguments.
#include "EntornoPrueba.h"
#include "db/DB_Dll.h"

#include <QLocale>

namespace {

using ado::Variant;

struct CasoLiteral {
    const char* nombre;
    Variant valor;
    QString marca;
    QString literal;
};

class SQLValueLiteral : public ::testing::TestWithParam<CasoLiteral> {};

TEST_P(SQLValueLiteral, EscribeElLiteral) {
    // The workstation's locale never reaches the SQL text.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const CasoLiteral& c = GetParam();
    EXPECT_EQ(DB_Dll::SQLValue(c.valor, c.marca).ToText(), c.literal);
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SQLValueLiteral,
    ::testing::Values(CasoLiteral{"numero_decimal", Variant(12.5), "@", "12.5"},
                      CasoLiteral{"numero_negativo", Variant(-3), "@", "-3"},
                      CasoLiteral{"numero_pequeno", Variant(0.125), "@", "0.125"},
                      CasoLiteral{"texto_numerico", Variant("1234.50"), "@", "1234.5"},
                      CasoLiteral{"moneda", Variant(ado::Currency::FromRaw(123456)), "@", "12.3456"},
                      CasoLiteral{"texto_no_numerico", Variant("abc"), "@", "0"},
                      CasoLiteral{"nulo_numero", Variant::Null(), "@", "0"},
                      // Large amounts are written whole, up to the limits of money.
                      CasoLiteral{"numero_grande", Variant(9.21e14), "@", "921000000000000"},
                      CasoLiteral{"numero_grande_negativo", Variant(-9.21e14), "@", "-921000000000000"},
                      CasoLiteral{"texto_grande", Variant("921000000000000"), "@", "921000000000000"},
                      CasoLiteral{"maximo", Variant("922337203685477.5807"), "@", "922337203685477.5807"},
                      CasoLiteral{"minimo", Variant("-922337203685477.5808"), "@", "-922337203685477.5808"},
                      CasoLiteral{"texto_con_comilla", Variant("O'Brien"), "'", "'O''Brien'"},
                      CasoLiteral{"texto_inyeccion", Variant("x'; DELETE T --"), "'", "'x''; DELETE T --'"},
                      CasoLiteral{"texto_vacio", Variant(""), "'", "''"},
                      CasoLiteral{"texto_blancos", Variant("  a  "), "'", "'  a  '"},
                      CasoLiteral{"nulo_texto", Variant::Null(), "'", "NULL"},
                      CasoLiteral{"sin_marca", Variant("ABC"), "", "ABC"},
                      CasoLiteral{"sin_marca_nulo", Variant::Null(), "", "NULL"},
                      CasoLiteral{"otra_marca", Variant("A'B"), "#", "A'B"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(TiposAdo, CadaPruebaReconoceSusCodigos) {
    for (int t : {7, 64, 133, 134, 135, 137}) EXPECT_TRUE(DB_Dll::adodate(t)) << t;
    for (int t : {8, 129, 130, 200, 201, 202, 203}) EXPECT_TRUE(DB_Dll::ADOText(t)) << t;
    for (int t : {2, 3, 4, 5, 14, 16, 17, 18, 19, 20, 21, 131}) EXPECT_TRUE(DB_Dll::ADONumeric(t)) << t;
    EXPECT_TRUE(DB_Dll::ADOCurrency(6));
    EXPECT_TRUE(DB_Dll::ADOBoolean(11));
    // Money and variable numerics are not plain numbers; nothing answers for no code at all.
    EXPECT_FALSE(DB_Dll::ADONumeric(6));
    EXPECT_FALSE(DB_Dll::ADONumeric(139));
    EXPECT_FALSE(DB_Dll::adodate(Variant()));
    EXPECT_FALSE(DB_Dll::ADOText(3));
    EXPECT_EQ(DB_Dll::ADOComilla(135), "'");
    EXPECT_EQ(DB_Dll::ADOComilla(200), "'");
    EXPECT_EQ(DB_Dll::ADOComilla(3), "");
    EXPECT_EQ(DB_Dll::ADOComilla(11), "");
}

TEST(NombresSql, SeparanPartesDeNombres) {
    QString n = "dbo.CLIENTES.NOMBRE";
    EXPECT_EQ(DB_Dll::stSTF(n, 0), "CLIENTES.NOMBRE");
    EXPECT_EQ(n, "CLIENTES.NOMBRE");  // the caller's name loses its owner too
    n = "CLIENTES.NOMBRE";
    EXPECT_EQ(DB_Dll::stSTF(n, 0), "CLIENTES");
    EXPECT_EQ(DB_Dll::stSTF(n, 1), "NOMBRE");
    n = "NOMBRE";
    EXPECT_EQ(DB_Dll::stSTF(n, 1), "NOMBRE");

    EXPECT_EQ(DB_Dll::AddBrackets("Detalle Pedidos"), "[Detalle Pedidos]");
    EXPECT_EQ(DB_Dll::AddBrackets("[Detalle Pedidos]"), "[Detalle Pedidos]");
    EXPECT_EQ(DB_Dll::AddBrackets("Pedidos"), "Pedidos");
    EXPECT_EQ(DB_Dll::StripBrackets("[Detalle Pedidos]"), "Detalle Pedidos");
    EXPECT_EQ(DB_Dll::StripBrackets("Pedidos"), "Pedidos");
    EXPECT_EQ(DB_Dll::StripConnect("Clientes -> Ventas.mdb"), "Clientes");
    EXPECT_EQ(DB_Dll::StripConnect("Clientes->x.mdb"), "Cliente");
    EXPECT_EQ(DB_Dll::StripConnect("Clientes"), "Clientes");
    QString t = "dbo.CLIENTES";
    EXPECT_EQ(DB_Dll::StripOwner(t), "CLIENTES");
    EXPECT_EQ(t, "CLIENTES");
    EXPECT_EQ(DB_Dll::StripFileName("C:\\Datos\\Base.mdb"), "C:\\Datos");
    EXPECT_EQ(DB_Dll::StripFileName("/srv/datos/base.db"), "/srv/datos");
    EXPECT_EQ(DB_Dll::StripFileName("Base.mdb"), "");

    EXPECT_EQ(DB_Dll::pSQLOLEDB(), "SQLOLEDB");
    EXPECT_EQ(DB_Dll::pJETOLEDB40(), "Microsoft.Jet.OLEDB.4.0");
    EXPECT_EQ(DB_Dll::pJETOLEDB35(), "Microsoft.Jet.OLEDB.3.51");
}

TEST(NombresSql, ArgumentoNoValidoVaAlLlamador) {
    auto numero = [](auto f) {
        try {
            f();
        } catch (const plataforma::RuntimeError& e) {
            return e.Number();
        }
        return 0L;
    };
    QString sinPunto = "NOMBRE";
    EXPECT_EQ(numero([&] { DB_Dll::stSTF(sinPunto, 0); }), plataforma::errnum::InvalidProcedureCall);
    EXPECT_EQ(numero([] { DB_Dll::StripConnect("->x.mdb"); }), plataforma::errnum::InvalidProcedureCall);
    EXPECT_EQ(numero([] { DB_Dll::StripBrackets("["); }), plataforma::errnum::InvalidProcedureCall);
}

TEST(SQLValueNumero, FueraDelRangoDeLaMonedaEsDesbordeNuncaCero) {
    for (const Variant& v :
         {Variant(9.5e14), Variant(-9.5e14), Variant(1e15), Variant("922337203685477.5808"),
          Variant("-922337203685477.5809"), Variant("99999999999999999999")}) {
        try {
            const QString literal = DB_Dll::SQLValue(v, "@").ToText();
            ADD_FAILURE() << v.ToText().toStdString() << " gave " << literal.toStdString();
        } catch (const plataforma::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 6) << v.ToText().toStdString();
        }
    }
}

}  // namespace
