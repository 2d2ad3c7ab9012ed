// The embedded databases' files belong to their users: the database tool and the engine make them
// for their owner (or the group of a group install), and the engine opens nothing another local
// user could have planted.
#include "EntornoPrueba.h"
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/RuntimeError.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

using namespace ado;

class PermisosEmbebidos : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        bases = Carpeta() + "/instalacion/bases";
        plataforma::FijaAjuste("Embebida/Carpeta", bases);
    }
    // deposito-crea-base as an installer runs it.
    void CreaConLaHerramienta(const QString& base) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(DEPOSITO_CREA_BASE, {"--esquema", DEPOSITO_SCHEMA_DIR, "--carpeta", bases, "--base", base});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    }
    static int Modo(const QString& ruta) {
        struct stat e {};
        return ::lstat(QFile::encodeName(ruta).constData(), &e) == 0 ? static_cast<int>(e.st_mode & 07777)
                                                                     : -1;
    }
    // Opens the database and writes a row, so that its logs exist; the refusal's text otherwise.
    QString AbreYEscribe(Connection& cn, const QString& cadena) {
        try {
            cn.Open(cadena);
            cn.Execute("INSERT INTO TA_USUARIOS (Nombre) VALUES ('OTRO')");
        } catch (const plataforma::RuntimeError& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
    QString bases;
};

// The tool makes the folder and the database, the engine the logs (SQLite gives them the
// database's mode): for their user alone, or for the group of a group install.
TEST_F(PermisosEmbebidos, LaHerramientaYElMotorCreanParaSuUsuarioOSuGrupo) {
    const struct {
        const char* ajustes;
        int carpeta;
        int archivos;
    } casos[] = {{"", 0700, 0600}, {"[Embebida]\nInstalacionDeGrupo=Si\n", 0770, 0660}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajustes);
        EscribeAjustes(c.ajustes);
        QDir(bases).removeRecursively();
        CreaConLaHerramienta("PRUEBA");
        EXPECT_EQ(Modo(bases), c.carpeta);
        EXPECT_EQ(Modo(bases + "/PRUEBA.db"), c.archivos);
        Connection cn;
        ASSERT_EQ(AbreYEscribe(cn, CadenaConexion()), "");
        EXPECT_EQ(Modo(bases + "/PRUEBA.db-wal"), c.archivos);
        EXPECT_EQ(Modo(bases + "/PRUEBA.db-shm"), c.archivos);
    }
}

// A database made before the files were kept closed is closed to the others when it is opened.
TEST_F(PermisosEmbebidos, UnaBaseAbiertaATodosSeCierraAlAbrirla) {
    CreaConLaHerramienta("PRUEBA");
    ASSERT_EQ(::chmod(QFile::encodeName(bases + "/PRUEBA.db").constData(), 0644), 0);
    Connection cn;
    ASSERT_EQ(AbreYEscribe(cn, CadenaConexion()), "");
    EXPECT_EQ(Modo(bases + "/PRUEBA.db"), 0600);
    EXPECT_EQ(Modo(bases + "/PRUEBA.db-wal"), 0600);
}

TEST_F(PermisosEmbebidos, NoSeAbreUnaCarpetaQueOtrosPuedenEscribir) {
    CreaConLaHerramienta("PRUEBA");
    for (const int modo : {0777, 01777, 0702}) {
        ASSERT_EQ(::chmod(QFile::encodeName(bases).constData(), static_cast<mode_t>(modo)), 0);
        Connection cn;
        const QString rechazo = AbreYEscribe(cn, CadenaConexion());
        EXPECT_TRUE(rechazo.contains("cualquier usuario puede escribir")) << modo << rechazo.toStdString();
    }
    ASSERT_EQ(::chmod(QFile::encodeName(bases).constData(), 0750), 0);
    Connection cn;
    EXPECT_EQ(AbreYEscribe(cn, CadenaConexion()), "");
}

// A database file, or a log, that is a symbolic link is not opened, whatever it leads to.
TEST_F(PermisosEmbebidos, NoSeSigueUnEnlaceSimbolico) {
    CreaConLaHerramienta("REAL");
    ASSERT_TRUE(QFile::link(bases + "/REAL.db", bases + "/ENLACE.db"));
    Connection cn;
    QString rechazo = AbreYEscribe(cn, CadenaConexion("ENLACE"));
    EXPECT_TRUE(rechazo.contains("enlace simbólico")) << rechazo.toStdString();
    Connection local;
    rechazo = AbreYEscribe(local, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + bases + "/ENLACE.db");
    EXPECT_TRUE(rechazo.contains("enlace simbólico")) << rechazo.toStdString();

    ASSERT_TRUE(QFile::link(Carpeta() + "/otro-wal", bases + "/REAL.db-wal"));
    Connection real;
    rechazo = AbreYEscribe(real, CadenaConexion("REAL"));
    EXPECT_TRUE(rechazo.contains("REAL.db-wal")) << rechazo.toStdString();
    EXPECT_FALSE(QFile::exists(Carpeta() + "/otro-wal"));
}

// Another user plants a -wal beside a user's database: read as part of the database, it would add
// an administrator without touching the database file.
TEST_F(PermisosEmbebidos, NoSeAbreConUnRegistroDeOtroUsuario) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    CreaConLaHerramienta("PRUEBA");
    // The intruder's copy of the same database, with its change still in its log.
    const QString copia = Carpeta() + "/copia.db";
    ASSERT_TRUE(QFile::copy(bases + "/PRUEBA.db", copia));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(copia).constData(), &db), SQLITE_OK);
    ado::embebido::RegistraIntercalacion(db);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA wal_autocheckpoint=0; INSERT INTO TA_USUARIOS (Nombre, Administrador) "
                           "VALUES ('intruso', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QString registro = bases + "/PRUEBA.db-wal";
    ASSERT_TRUE(QFile::copy(copia + "-wal", registro));
    sqlite3_close(db);
    const uid_t otro = 12345;
    ASSERT_EQ(::chown(QFile::encodeName(registro).constData(), otro, otro), 0);

    Connection cn;
    const QString rechazo = AbreYEscribe(cn, CadenaConexion());
    EXPECT_TRUE(rechazo.contains("pertenece a otro usuario")) << rechazo.toStdString();
    EXPECT_EQ(cn.State(), 0);

    // In a group install a log of another member, in the database's group, is the group's own.
    struct stat base {};
    ASSERT_EQ(::stat(QFile::encodeName(bases + "/PRUEBA.db").constData(), &base), 0);
    ASSERT_EQ(::chown(QFile::encodeName(registro).constData(), otro, base.st_gid), 0);
    EscribeAjustes("[Embebida]\nInstalacionDeGrupo=Si\n");
    Connection grupo;
    grupo.Open(CadenaConexion());
    EXPECT_EQ(grupo.Execute("SELECT Administrador FROM TA_USUARIOS WHERE Nombre = 'intruso'")
                  .Fields(0L)
                  .Value()
                  .ToText(),
              "1");
}

}  // namespace
