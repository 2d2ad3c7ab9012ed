// A local database file in place of a server: here a file of the embedded engine.
#include "PruebaDatos.h"

namespace {

class LocalPrueba : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        CreaBase("LOCAL");
        db.gProveedor = DB_Dll::pJETOLEDB40();
        db.gUsuario = "admin";
    }
    QString Archivo() const { return Carpeta() + "/LOCAL.db"; }
    DB_Dll db;
};

TEST_F(LocalPrueba, AbreElArchivoConocido) {
    db.gDBName = Archivo();
    db.OpenLocalADODB("", "User ID", "Password");
    EXPECT_EQ(db.gCnn->State(), ado::adStateOpen);
    EXPECT_EQ(db.gConnString,
              "PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =" + Archivo() + ";User ID=admin;Password=;");
    EXPECT_FALSE(db.gOpenFlag);  // the local open leaves the flag alone
}

TEST_F(LocalPrueba, SinArchivoLoPideYUnoQueFaltaSeVuelveAPedir) {
    Operador()
        .EsperaArchivo("Buscar Base de Datos", Carpeta() + "/FALTA.db")
        .EsperaArchivo("Buscar Base de Datos", Archivo());
    db.OpenLocalADODB();
    EXPECT_EQ(db.gCnn->State(), ado::adStateOpen);
    EXPECT_EQ(db.gDBName, Archivo());
}

TEST_F(LocalPrueba, CancelarNoAbreNada) {
    db.gDBName = Carpeta() + "/FALTA.db";
    Operador().EsperaArchivo("Buscar Base de Datos", "");
    db.OpenLocalADODB();
    EXPECT_EQ(db.gCnn->State(), ado::adStateClosed);
}

TEST_F(LocalPrueba, UnArchivoQueNoEsUnaBaseSeVuelveAPedir) {
    QFile f(Carpeta() + "/BASURA.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    db.gDBName = f.fileName();
    Operador().EsperaArchivo("Buscar Base de Datos", "");
    db.OpenLocalADODB();
    EXPECT_EQ(db.gCnn->State(), ado::adStateClosed);
}

TEST_F(LocalPrueba, OtroErrorSeMuestraYTermina) {
    db.gDBName = Archivo();
    Operador().EsperaMensajeQueContiene("-2147467259  ", operador::vbOK);
    db.OpenLocalADODB("PROVIDER=Desconocido;Data Source =" + Archivo() + ";");
    EXPECT_EQ(db.gCnn->State(), ado::adStateClosed);
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbOKOnly + operador::vbCritical);
}

}  // namespace
