// The Connection on the embedded engine as the program reads it: a provider's error stays in
// Errors until the next call that reaches the provider, and the catalog gives column sizes.
#include "EntornoPrueba.h"
#include "outside/ado/Catalog.h"
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/platform/RuntimeError.h"

namespace {

using namespace ado;

class ConexionEmbebida : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        CreaBase("PRUEBA", prueba::Esquema::Principal, true);
        cn.Open(CadenaConexion());
    }
    // A duplicate key: two errors in the collection, as the server sends them.
    void FallaConClaveDuplicada() {
        try {
            cn.Execute("INSERT INTO TA_USUARIOS (Nombre) VALUES ('SA')");
            FAIL() << "the duplicate was accepted";
        } catch (const plataforma::RuntimeError& e) {
            EXPECT_EQ(e.Number(), plataforma::errnum::IntegrityViolation);
        }
        ASSERT_EQ(cn.Errors().Count(), 2);
    }
    Connection cn;
};

TEST_F(ConexionEmbebida, ElErrorDelProveedorQuedaEnErrorsConSusDatos) {
    FallaConClaveDuplicada();
    const Error& e = cn.Errors()[0];
    EXPECT_EQ(e.Number, plataforma::errnum::IntegrityViolation);
    EXPECT_EQ(e.NativeError, nativo::ClaveDuplicada);
    EXPECT_EQ(e.SQLState, "23000");
    EXPECT_FALSE(e.Source.isEmpty());
    EXPECT_TRUE(e.Description.contains("TA_USUARIOS")) << e.Description.toStdString();
    EXPECT_EQ(cn.Errors()[1].NativeError, 3621);
    cn.Errors().Clear();
    EXPECT_EQ(cn.Errors().Count(), 0);
}

// Every call that reaches the provider starts with an empty collection, the catalog's too.
TEST_F(ConexionEmbebida, CadaLlamadaAlProveedorEmpiezaSinErrores) {
    FallaConClaveDuplicada();
    cn.Execute("SELECT * FROM TA_USUARIOS");
    EXPECT_EQ(cn.Errors().Count(), 0);

    FallaConClaveDuplicada();
    Catalog catalogo;
    catalogo.SetActiveConnection(cn);
    catalogo.Tables("TA_USUARIOS");
    EXPECT_EQ(cn.Errors().Count(), 0);

    FallaConClaveDuplicada();
    cn.OpenSchema(adSchemaTables);
    EXPECT_EQ(cn.Errors().Count(), 0);
}

TEST_F(ConexionEmbebida, ElCatalogoDaTipoYTamanoDeclaradoDeCadaColumna) {
    Catalog catalogo;
    catalogo.SetActiveConnection(cn);
    const CatalogTable t = catalogo.Tables("ta_usuarios");
    EXPECT_EQ(t.Name, "TA_USUARIOS");
    ASSERT_EQ(t.Columns.Count(), 5);
    EXPECT_EQ(t.Columns.Item("NOMBRE").DefinedSize, 50);
    EXPECT_EQ(t.Columns.Item("NOMBRE").Type, adVarChar);
    EXPECT_EQ(t.Columns.Item("UNegocio").DefinedSize, 4);
    EXPECT_EQ(t.Columns.Item("Administrador").Type, adInteger);
    EXPECT_EQ(t.Columns.Item(4L).Name, "verproforma");
    try {
        t.Columns.Item("NoExiste");
        FAIL();
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), plataforma::errnum::ItemNotFound);
    }
    try {
        catalogo.Tables("NO_EXISTE");
        FAIL();
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), plataforma::errnum::ItemNotFound);
    }
}

}  // namespace
