// The query-mask file: its 11 default records byte for byte, and the file test.
#include "SesionPrueba.h"
#include "session/MascarasConsulta.h"

#include <QDir>
#include <QFile>

namespace {

// Cuts to the width first, then pads with blanks. "ARTICULOS" in 100 gives 9 bytes plus 91 blanks.
QByteArray Campo(const char* texto, int ancho) {
    QByteArray b(texto);
    b.truncate(ancho);
    return b + QByteArray(ancho - b.size(), ' ');
}

// A record is 100+100+500+500 bytes plus CR LF, 1202 bytes in all. The last field is always blank.
QByteArray Registro(const char* titulo, const char* tabla, const char* campos) {
    return Campo(titulo, 100) + Campo(tabla, 100) + Campo(campos, 500) + Campo("", 500) + "\r\n";
}

// The file a program folder gets, written out by hand.
QByteArray ArchivoInicial() {
    // The records are compared in this order, so the defaults must be written in this order too.
    return Registro("ARTICULOS", "V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|") +
           Registro("CLIENTES", "VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|CONTACTO|") +
           Registro("PROVEEDORES", "VT_PROVEEDORES", "|RAZON_SOCIAL|CODIGO|") +
           Registro("CONTACTOS", "MA_CONTACTOS", "|Nombre_y_Apellido|Domicilio|Localidad|Telefono|") +
           Registro("VENDEDORES", "V_TA_VENDEDORES", "|NOMBRE|IDVENDEDOR|") +
           Registro("TECNICOS", "V_TA_TECNICOS", "|NOMBRE|IDTECNICO|") +
           Registro("MANTENIMIENTOS", "V_MA_MANTENIMIENTOS", "|DESCRIPCION|CODIGO|") +
           Registro("CUENTAS", "MA_CUENTAS", "|DESCRIPCION|CODIGO|") +
           Registro("TAREAS", "V_TA_Tareas", "|Descripcion|IdTarea|") +
           Registro("UnidadNegocio", "V_TA_UnidadNegocio", "|Descripcion|Codigo|") +
           Registro("DEPOSITO", "V_TA_DEPOSITO", "|Descripcion|IdDeposito|");
}

// Returns a marker when the file cannot be opened, so a byte comparison fails with readable
// output.
QByteArray Lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

class MascarasConsultaPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        // Points the mask file at the test folder so each test starts without one.
        gAjustesConsultas.gRutaMascaraConsultas = Ruta();
    }
    QString Ruta() const { return Carpeta() + "/consultas.qdx"; }
};

TEST_F(MascarasConsultaPrueba, ArchivoNuevoConLosOnceRegistros) {
    CreaArchivoConsultas();
    const QByteArray archivo = Lee(Ruta());
    // 11 records of 1202 bytes each make 13222.
    ASSERT_EQ(archivo.size(), 13222);
    EXPECT_EQ(archivo, ArchivoInicial());
    // Record 9 read as the lookup service reads it: its table field, then blanks.
    EXPECT_EQ(archivo.mid(8 * 1202 + 100, 100), Campo("V_TA_Tareas", 100));
    // Nothing else is left in the folder (no temporary file).
    EXPECT_EQ(QDir(Carpeta()).entryList({"consultas*"}, QDir::Files), QStringList{"consultas.qdx"});
}

// The file starts with one complete record and then a partial one. The partial tail is dropped,
// and the defaults start at the next 1202-byte boundary.
TEST_F(MascarasConsultaPrueba, SeAgreganDespuesDelUltimoRegistroCompleto) {
    const QByteArray propio = Registro("MIA", "MI_TABLA", "|A|B|");
    {
        QFile f(Ruta());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(propio + "registro a medias");
    }
    CreaArchivoConsultas();
    EXPECT_EQ(Lee(Ruta()), propio + ArchivoInicial());
}

TEST_F(MascarasConsultaPrueba, CarpetaInexistenteEsUnErrorYNoDejaArchivo) {
    gAjustesConsultas.gRutaMascaraConsultas = Carpeta() + "/no/existe/consultas.qdx";
    // A folder that does not exist throws, and no file or partial file is left behind.
    EXPECT_THROW(CreaArchivoConsultas(), plataforma::RuntimeError);
    EXPECT_FALSE(QFile::exists(gAjustesConsultas.gRutaMascaraConsultas));
}

// Each field is cut to its width, and text is written one byte per character, not in UTF-8. The
// record always has the fixed length and ends in CR LF.
TEST_F(MascarasConsultaPrueba, RegistroCortaLosCamposLargos) {
    MascaraConsulta m;
    m.TituloConsulta = QString(120, 'T');
    m.TablaConsulta = "ÑANDÚ";
    const QByteArray r = m.Registro();
    ASSERT_EQ(r.size(), MascaraConsulta::kLargo);
    EXPECT_EQ(r.left(100), QByteArray(100, 'T'));
    EXPECT_EQ(r.mid(100, 5), QByteArray("\xD1"
                                        "AND\xDA"));  // one byte per character, Windows-1252
    EXPECT_EQ(r.right(2), "\r\n");
}

// Quotes around the path are accepted. A folder, a missing file and an empty path all give false.
TEST_F(MascarasConsultaPrueba, ExisteArchivo) {
    CreaArchivoConsultas();
    EXPECT_TRUE(ExisteArchivo(Ruta()));
    EXPECT_TRUE(ExisteArchivo("\"" + Ruta() + "\""));
    EXPECT_FALSE(ExisteArchivo(Carpeta()));
    EXPECT_FALSE(ExisteArchivo(Carpeta() + "/falta.txt"));
    EXPECT_FALSE(ExisteArchivo(""));
    QFile f(Ruta());
    f.setPermissions(QFileDevice::Permissions());
    // The unreadable case is checked only when the process itself cannot open the file.
    if (!QFile(Ruta()).open(QIODevice::ReadOnly)) {  // root reads it all the same
        EXPECT_FALSE(ExisteArchivo(Ruta()));
    }
    // Gives the owner read and write again so the test folder can be removed.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace
