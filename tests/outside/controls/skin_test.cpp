// The skin control: a style sheet at the skin's path, or none at all.
#include "outside/controls/SkinFramework.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using controles::SkinFramework;

namespace {

// The sheet is compared with the window's style sheet text exactly, and its background colour is
// checked after polishing.
const QString Hoja = QStringLiteral("QWidget { background: #123456; }");

class Skin : public ::testing::Test {
  protected:
    // The temporary folder holds a skin as one file and a skin as a folder with a settings file.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Styles/iTunes"));
        Escribe(QStringLiteral("Styles/Vista.cjstyles"), Hoja);
        Escribe(QStringLiteral("Styles/iTunes/Normalitunes.ini"), QStringLiteral("QLabel { color: red; }"));
    }
    // One test puts a sheet on the whole application, so TearDown clears it to keep it from
    // reaching later tests.
    void TearDown() override { qApp->setStyleSheet(QString()); }
    void Escribe(const QString& nombre, const QString& texto) {
        QFile f(dir.filePath(nombre));
        // The ASSERT returns only from Escribe, so a failed open still lets SetUp run on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    // The trailing slash lets the skin paths be joined on directly.
    QString Carpeta() const { return dir.path() + QLatin1Char('/'); }

    QTemporaryDir dir;
    QWidget ventana;
};

}  // namespace

TEST_F(Skin, UnaHojaDeEstiloEnLaRutaDelSkinSeAplicaALaVentana) {
    SkinFramework skin;
    // The program writes the folder with "\".
    EXPECT_TRUE(skin.LoadSkin(Carpeta() + QStringLiteral("Styles\\Vista.cjstyles"), QString()));
    skin.ApplyWindow(&ventana);
    EXPECT_EQ(ventana.styleSheet(), Hoja);
    ventana.ensurePolished();
    // ensurePolished applies the sheet, so the palette then holds the background colour 0x12,
    // 0x34, 0x56.
    EXPECT_EQ(ventana.palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
}

TEST_F(Skin, UnSkinDeCarpetaLeeSuArchivoDeAjustes) {
    SkinFramework skin;
    EXPECT_TRUE(
        skin.LoadSkin(Carpeta() + QStringLiteral("Styles\\iTunes"), QStringLiteral("Normalitunes.ini")));
    skin.ApplyWindow(&ventana);
    EXPECT_EQ(ventana.styleSheet(), QStringLiteral("QLabel { color: red; }"));
    // Without a settings file name, a folder is not a skin.
    EXPECT_FALSE(skin.LoadSkin(Carpeta() + QStringLiteral("Styles/iTunes"), QString()));
}

TEST_F(Skin, UnSkinQueFaltaConservaElAspectoPorDefectoYNoEsError) {
    ventana.setStyleSheet(QStringLiteral("QLabel { color: blue; }"));  // the window's own look
    SkinFramework skin;
    EXPECT_NO_THROW({
        EXPECT_FALSE(skin.LoadSkin(Carpeta() + QStringLiteral("Styles\\Office2007.cjstyles"), QString()));
        skin.ApplyWindow(&ventana);
        skin.SetApplyOptions(skin.ApplyOptions() | 1);
    });
    EXPECT_EQ(ventana.styleSheet(), QStringLiteral("QLabel { color: blue; }"));
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    // The options hold 1 after the OR with 1, so before it they had no other bit set.
    EXPECT_EQ(skin.ApplyOptions(), 1);

    // A skin that goes missing after one was in force takes its look away again.
    SkinFramework otra;
    otra.LoadSkin(Carpeta() + QStringLiteral("Styles/Vista.cjstyles"));
    otra.ApplyWindow(&ventana);
    // The second load fails, and the failure removes the sheet the first load had put on the
    // window.
    EXPECT_FALSE(otra.LoadSkin(Carpeta() + QStringLiteral("Styles/WinXP.Luna.cjstyles")));
    EXPECT_TRUE(ventana.styleSheet().isEmpty());
}

TEST_F(Skin, ElBitUnoDeLasOpcionesPoneElSkinEnTodaVentanaDelPrograma) {
    {
        SkinFramework skin;
        skin.LoadSkin(Carpeta() + QStringLiteral("Styles/Vista.cjstyles"));
        skin.ApplyWindow(&ventana);
        skin.SetApplyOptions(skin.ApplyOptions() | 1);
        EXPECT_EQ(qApp->styleSheet(), Hoja);
        skin.SetApplyOptions(0);
        EXPECT_TRUE(qApp->styleSheet().isEmpty());
        // With the bit still set, the application's sheet stays until the control is destroyed.
        skin.SetApplyOptions(1);
    }
    EXPECT_TRUE(qApp->styleSheet().isEmpty());  // gone with the control
}

// The five skins shipped with the program load and parse.
TEST(SkinsDelPrograma, LasHojasDeEstiloQueSeEntreganSeLeenSinError) {
    // DEPOSITO_FUENTES_DIR is a macro defined at build time.
    const QString styles = QStringLiteral(DEPOSITO_FUENTES_DIR "/resources/Styles/");
    struct Caso {
        QString archivo, ajustes;
    };
    const Caso casos[] = {{"Vista.cjstyles", ""},
                          {"WinXP.Luna.cjstyles", ""},
                          {"WinXP.Royale.cjstyles", ""},
                          {"iTunes", "Normalitunes.ini"},
                          {"Office2007.cjstyles", ""}};
    // The list is static because a lambda that captures nothing converts to the function pointer
    // that qInstallMessageHandler takes.
    static QStringList avisos;
    avisos.clear();
    const auto anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; });
    for (const Caso& c : casos) {
        SkinFramework skin;
        QWidget ventana;
        EXPECT_TRUE(skin.LoadSkin(styles + c.archivo, c.ajustes)) << c.archivo.toStdString();
        skin.ApplyWindow(&ventana);
        // Showing the window and processing events makes the sheet be applied, so any parse
        // warning is logged while the handler is installed.
        ventana.show();
        QApplication::processEvents();
    }
    // The previous handler is restored before the check, and EXPECT does not leave the test early,
    // so the restore always runs.
    qInstallMessageHandler(anterior);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
}
