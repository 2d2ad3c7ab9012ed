// Reading the family's INI file: names in any letter case, Windows-1252 values, defaults.
#include "outside/maker/Ini.h"
#include "EntornoPrueba.h"
#include "outside/platform/Ajustes.h"

#include <QDir>
#include <QFile>

namespace {

using Dovrant2::Ini;

// As the family's Windows programs leave it: CR LF, Windows-1252, blanks around "=", a comment.
const QByteArray kQuelmar =
    "; written by the menu program\r\n"
    "[PUESTO01]\r\n"
    "FlatToolbars = 0\r\n"
    ";Styles=9\r\n"
    "Styles=2\r\n"
    "\r\n"
    "[ operador ]\r\n"
    "Styles = \"3\"\r\n"
    "Vacia=\r\n"
    "Empresa=Compa\xF1\xED"
    "a del Sur\r\n"
    "Formula=a=b\r\n"
    "[Conexion]\r\n"
    "Servidor=srv01\n";  // a last line written by hand, with LF only

// Checks Ini::LeeIni against an INI file that each test's SetUp writes byte for byte into the
// fixture folder. Sections, keys and the file name match in any letter case; blanks around names
// and quotes around values are dropped; and a missing file, section or key gives the caller's
// default. Each parameterised case reads one key. A last test points the INI folder at a subfolder
// through a setting.
void Escribe(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    // A failed ASSERT here returns only from this helper, not from the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    // The bytes reach disk when f is closed on leaving scope.
    f.write(bytes);
}

struct CasoIni {
    const char* nombre;
    QString archivo, seccion, clave, defecto;
    QString esperado;
};

class LeeIni : public prueba::EntornoPrueba, public ::testing::WithParamInterface<CasoIni> {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        // Written after the base SetUp, which sets up the folder it goes into.
        Escribe(Carpeta() + "/Quelmar.INI", kQuelmar);
    }
};

TEST_P(LeeIni, DevuelveElValorOElDefecto) {
    const CasoIni& c = GetParam();
    EXPECT_EQ(Ini::LeeIni(c.archivo, c.seccion, c.clave, c.defecto), c.esperado);
}

// Only the text before the first '=' is the key, so Formula reads a=b. An empty value comes back
// empty rather than as the default. The ;Styles=9 comment line is skipped, so Styles gives 2. A
// name with a folder part falls back to the default.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeeIni,
    ::testing::Values(CasoIni{"clave", "Quelmar.INI", "PUESTO01", "FlatToolbars", "1", "0"},
                      CasoIni{"mayusculas_ignoradas", "quelmar.ini", "puesto01", "FLATTOOLBARS", "1", "0"},
                      CasoIni{"comentario_no_cuenta", "Quelmar.INI", "PUESTO01", "Styles", "1", "2"},
                      CasoIni{"seccion_con_blancos_y_comillas", "QUELMAR.INI", "Operador", "styles", "1",
                              "3"},
                      CasoIni{"valor_vacio", "Quelmar.INI", "operador", "Vacia", "x", ""},
                      CasoIni{"windows_1252", "Quelmar.INI", "operador", "Empresa", "", "Compañía del Sur"},
                      CasoIni{"igual_en_el_valor", "Quelmar.INI", "operador", "Formula", "", "a=b"},
                      CasoIni{"ultima_linea_lf", "Quelmar.INI", "conexion", "Servidor", "", "srv01"},
                      CasoIni{"clave_de_otra_seccion", "Quelmar.INI", "PUESTO01", "Servidor", "d", "d"},
                      CasoIni{"falta_seccion", "Quelmar.INI", "PUESTO02", "FlatToolbars", "1", "1"},
                      CasoIni{"falta_clave", "Quelmar.INI", "PUESTO01", "Falta", "x", "x"},
                      CasoIni{"falta_archivo", "Otro.INI", "PUESTO01", "FlatToolbars", "1", "1"},
                      CasoIni{"nombre_con_carpeta", "../Quelmar.INI", "PUESTO01", "FlatToolbars", "1", "1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(LeeIni, LaCarpetaPuedeVenirDeUnAjuste) {
    ASSERT_TRUE(QDir(Carpeta()).mkpath("menu"));
    Escribe(Carpeta() + "/menu/quelmar.ini", "[PUESTO01]\r\nFlatToolbars=5\r\n");
    // The setting's folder is used in place of the fixture folder, and the lower-case file name
    // there still matches, giving 5 instead of the fixture file's 0.
    plataforma::FijaAjuste("Ini/Carpeta", Carpeta() + "/menu");
    EXPECT_EQ(Ini::LeeIni("Quelmar.INI", "PUESTO01", "FlatToolbars", "1"), "5");
}

}  // namespace
