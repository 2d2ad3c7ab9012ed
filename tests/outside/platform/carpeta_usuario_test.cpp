// The folders the program makes in the user's data folder are its user's alone (0700), whatever
// the umask, as the XDG base-directory rules ask; a folder that was already there keeps its mode.
#include "EntornoPrueba.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>

namespace {

struct Caso {
    const char* nombre;
    const char* xdg;      // XDG_DATA_HOME under the test's folder; nullptr: unset
    const char* hogar;    // HOME under the test's folder
    const char* previas;  // folders there before the program runs (made 0755), comma-separated
    const char* propias;  // the folders the program makes, each 0700
    const char* usuario;  // where the program's folder ends up
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

int Modo(const QString& ruta) {
    struct stat s {};
    if (::stat(QFile::encodeName(ruta).constData(), &s) != 0) return -1;
    return static_cast<int>(s.st_mode & 07777);
}

class CarpetaDelUsuario : public prueba::EntornoPrueba, public ::testing::WithParamInterface<Caso> {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        mascara_ = ::umask(022);
        if (qEnvironmentVariableIsSet("HOME")) hogar_ = qgetenv("HOME");
        xdg_ = qgetenv("XDG_DATA_HOME");
        ajustes_ = qgetenv("DEPOSITO_AJUSTES");
        // The program's own settings file is looked for in the user's folder, as on every start.
        qunsetenv("DEPOSITO_AJUSTES");
    }
    void TearDown() override {
        ::umask(mascara_);
        if (hogar_) qputenv("HOME", *hogar_);
        qputenv("XDG_DATA_HOME", xdg_);
        qputenv("DEPOSITO_AJUSTES", ajustes_);
        EntornoPrueba::TearDown();
    }
    QString Ruta(const QString& relativa) const { return Carpeta() + "/" + relativa; }

  private:
    mode_t mascara_ = 022;
    std::optional<QByteArray> hogar_;
    QByteArray xdg_;
    QByteArray ajustes_;
};

TEST_P(CarpetaDelUsuario, LoQueElProgramaCreaEsSoloDeSuUsuario) {
    const Caso& c = GetParam();
    for (const QString& previa : QString::fromLatin1(c.previas).split(u',', Qt::SkipEmptyParts)) {
        ASSERT_TRUE(QDir().mkpath(Ruta(previa)));
        ASSERT_EQ(::chmod(QFile::encodeName(Ruta(previa)).constData(), 0755), 0);
    }
    qputenv("HOME", QFile::encodeName(Ruta(QString::fromLatin1(c.hogar))));
    if (c.xdg)
        qputenv("XDG_DATA_HOME", QFile::encodeName(Ruta(QString::fromLatin1(c.xdg))));
    else
        qunsetenv("XDG_DATA_HOME");

    // Reading a setting is the first thing a start does; it looks for the settings file there.
    plataforma::RestableceAjustes();
    EXPECT_EQ(plataforma::Ajuste(QStringLiteral("Embebida/Carpeta"), QStringLiteral("defecto")),
              QStringLiteral("defecto"));
    EXPECT_EQ(plataforma::CarpetaSistemaUsuario(), Ruta(QString::fromLatin1(c.usuario)));

    for (const QString& propia : QString::fromLatin1(c.propias).split(u',', Qt::SkipEmptyParts))
        EXPECT_EQ(Modo(Ruta(propia)), 0700) << propia.toStdString();
    for (const QString& previa : QString::fromLatin1(c.previas).split(u',', Qt::SkipEmptyParts))
        EXPECT_EQ(Modo(Ruta(previa)), 0755) << previa.toStdString();
}

const Caso kCasos[] = {
    {"datos_nuevos", "datos/usuario", "casa", "casa", "datos,datos/usuario,datos/usuario/deposito",
     "datos/usuario/deposito"},
    {"datos_existentes", "datos", "casa", "casa,datos", "datos/deposito", "datos/deposito"},
    {"sin_variable_en_el_hogar", nullptr, "casa", "casa",
     "casa/.local,casa/.local/share,casa/.local/share/deposito", "casa/.local/share/deposito"},
};

INSTANTIATE_TEST_SUITE_P(Casos, CarpetaDelUsuario, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace
