// The program's own settings file, read from disk as an installation writes it: every value comes
// back exactly as written, commas, semicolons and equal signs included.
#include "outside/platform/Ajustes.h"
#include "EntornoPrueba.h"

#include <QFile>
#include <QRegularExpression>

using namespace plataforma;

namespace {

class AjustesPrueba : public prueba::EntornoPrueba {};

// The keys of the settings table in docs/DESIGN.md.
QStringList ClavesDocumentadas() {
    QFile f(QStringLiteral(DEPOSITO_FUENTES_DIR) + "/docs/DESIGN.md");
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression fila(R"(^\| ([A-Za-z]+/[A-Za-z]+) \|)");
    QStringList claves;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split('\n')) {
        const auto m = fila.match(linea);
        if (m.hasMatch()) claves << m.captured(1);
    }
    return claves;
}

TEST_F(AjustesPrueba, LasListasLasClavesYElTextoOdbcSeLeenEnteros) {
    qputenv("DEPOSITO_AJUSTES", DEPOSITO_FIXTURES_DIR "/deposito.ini");
    EXPECT_EQ(ListaDeAjuste("Seguridad/ProgramasSinVistaDepositos"),
              QStringList({"InformeStock", "Deposito"}));
    EXPECT_TRUE(EstaEnAjuste("Seguridad/ProgramasSinVistaDepositos", "deposito"));
    EXPECT_EQ(Ajuste("Estadisticas/Password", "defecto"), "ab,cd;ef");
    EXPECT_EQ(Ajuste("Odbc/ExtraSqlServer", "defecto"), "TDS_Version=7.4;ClientCharset=UTF-8;");
}

TEST_F(AjustesPrueba, CadaClaveDocumentadaVuelveComoSeEscribio) {
    const QStringList claves = ClavesDocumentadas();
    ASSERT_GE(claves.size(), 20) << "the settings table of docs/DESIGN.md was not found";
    // The file alone: nothing set for the process.
    RestableceAjustes();
    auto valor = [&](const QString& clave) {
        return clave + " = a,b;c; \"d\" 'e' #f %g \\h ñ, " + QString::number(claves.indexOf(clave)) + ";";
    };
    QString archivo;
    QString seccion;
    for (const QString& clave : claves) {
        const QString s = clave.section('/', 0, 0);
        if (s != seccion) archivo += "\n[" + s + "]\n";
        seccion = s;
        archivo += clave.section('/', 1) + "=" + valor(clave) + "\n";
    }
    EscribeAjustes(archivo);
    for (const QString& clave : claves)
        EXPECT_EQ(Ajuste(clave, "defecto"), valor(clave)) << clave.toStdString();
}

TEST_F(AjustesPrueba, FormaDelArchivo) {
    EscribeAjustes(
        "; a comment, with = signs\r\n"
        "# another one\r\n"
        "[Programa]\r\n"
        "  Carpeta  =   /opt/deposito   \r\n"
        "Vacia=\r\n"
        "[otra seccion]\r\n"
        "Carpeta=no es esta\r\n"
        "[ODBC]\r\n"
        "driversqlserver=FreeTDS 1.3\r\n");
    EXPECT_EQ(Ajuste("Programa/Carpeta", "x"), "/opt/deposito");  // blanks around the value dropped
    EXPECT_EQ(Ajuste("Programa/Vacia", "x"), "");                 // written empty: empty
    EXPECT_EQ(Ajuste("Programa/NoEsta", "x"), "x");
    EXPECT_EQ(Ajuste("Odbc/DriverSqlServer", "x"), "FreeTDS 1.3");  // names without regard to case
    EXPECT_EQ(Ajuste("Nada/Carpeta", "x"), "x");
    // A value set for the process wins over the file.
    FijaAjuste("Programa/Carpeta", "/tmp/otra");
    EXPECT_EQ(Ajuste("Programa/Carpeta", "x"), "/tmp/otra");
}

TEST_F(AjustesPrueba, SinArchivoCadaClaveTieneSuDefecto) {
    qputenv("DEPOSITO_AJUSTES", QFile::encodeName(Carpeta() + "/no-esta.ini"));
    EXPECT_EQ(Ajuste("Odbc/ExtraSqlServer", "TDS_Version=7.4;"), "TDS_Version=7.4;");
    EXPECT_TRUE(ListaDeAjuste("Seguridad/ProgramasSinVistaDepositos").isEmpty());
}

}  // namespace
