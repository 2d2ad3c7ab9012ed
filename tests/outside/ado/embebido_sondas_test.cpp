// The embedded engine under several operators and bad input, reached as the program reaches it:
// through a Connection. Each probe names what went wrong before: a refusal while another program
// opened the file, a statement cut at a NUL, a crash on deep nesting, a save into a replaced file,
// half a batch run before its syntax error, a name checked in one folder and opened in another, a
// character lost after half a UTF-16 pair.
#include "EntornoPrueba.h"
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using ado::Connection;
using ado::Variant;

class SondaMotor : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        CreaBase("PRUEBA");
        cn.Open(CadenaConexion());
        cn.Execute("CREATE TABLE SONDA (ID int NOT NULL PRIMARY KEY, NOMBRE varchar(20) NULL)");
        cn.Execute("INSERT INTO SONDA VALUES (1, 'uno') INSERT INTO SONDA VALUES (2, 'dos')");
    }
    void TearDown() override {
        if (cn.State() != ado::adStateClosed) cn.Close();
        EntornoPrueba::TearDown();
    }

    // The rows of SONDA as "id=name" joined by ",", in order.
    QString Filas() {
        ado::Recordset rs = cn.Execute("SELECT ID, NOMBRE FROM SONDA ORDER BY ID");
        QStringList filas;
        for (; !rs.EOF(); rs.MoveNext())
            filas << rs.Fields(0L).Value().ToText() + "=" + rs.Fields(1L).Value().ToText();
        return filas.join(',');
    }
    // Runs text the engine must refuse; the first error's description.
    QString Rechazo(const QString& sql) {
        try {
            cn.Execute(sql);
        } catch (const plataforma::RuntimeError& e) {
            return cn.Errors().Count() > 0 ? cn.Errors()[0].Description : QString::fromUtf8(e.what());
        }
        ADD_FAILURE() << "accepted: " << sql.left(200).toStdString();
        return QString();
    }

    Connection cn;
};

TEST_F(SondaMotor, UnParentesisSinParejaRechazaElLoteEntero) {
    for (const QString& lote :
         {QString(
              "INSERT INTO SONDA VALUES (3, 'tres') UPDATE SONDA SET NOMBRE = (SELECT 'x' DELETE FROM SONDA"),
          QString("INSERT INTO SONDA VALUES (3, 'tres') SELECT 1) DELETE FROM SONDA")}) {
        EXPECT_TRUE(Rechazo(lote).contains("paréntesis")) << lote.toStdString();
        EXPECT_EQ(Filas(), "1=uno,2=dos") << lote.toStdString();
    }
}

TEST_F(SondaMotor, UnNulFueraDeComillasEsErrorDeSintaxisYNoCortaLaInstruccion) {
    const QChar nul(0);
    for (const QString& lote : {"DELETE FROM SONDA " + QString(nul) + " WHERE ID = 1",
                                "DELETE FROM SONDA WHERE ID = 1 /* " + QString(nul) + " */",
                                "DELETE FROM SONDA WHERE [ID" + QString(nul) + "] = 1"}) {
        EXPECT_TRUE(Rechazo(lote).contains("nulo")) << lote.toStdString();
        EXPECT_EQ(cn.Errors()[0].NativeError, ado::nativo::SintaxisIncorrecta);
    }
    EXPECT_EQ(Filas(), "1=uno,2=dos");
}

TEST_F(SondaMotor, UnNulDentroDeUnLiteralSeRechazaSinCortarNada) {
    const QString conNul = "a" + QString(QChar(0)) + "b";
    EXPECT_TRUE(Rechazo("UPDATE SONDA SET NOMBRE = '" + conNul + "' WHERE ID = 1").contains("nulo"));
    EXPECT_TRUE(Rechazo("SELECT '" + conNul + "' DELETE FROM SONDA").contains("nulo"));
    EXPECT_EQ(Filas(), "1=uno,2=dos");
}

TEST_F(SondaMotor, ElAnidamientoProfundoSeRechazaSinDesbordarLaPila) {
    struct Caso {
        const char* abre;
        const char* cierra;
    };
    for (const Caso& c : {Caso{"IF 1=1 ", ""}, Caso{"BEGIN ", " END"}, Caso{"IF 1=1 BEGIN ", " END"}}) {
        const QString lote =
            QString(c.abre).repeated(50000) + "DELETE FROM SONDA" + QString(c.cierra).repeated(50000);
        EXPECT_TRUE(Rechazo(lote).contains("niveles")) << c.abre;
    }
    // Parentheses are read without recursion; SQLite refuses the depth with its own error.
    Rechazo("DELETE FROM SONDA WHERE ID = " + QString("(").repeated(50000) + "1" +
            QString(")").repeated(50000));
    EXPECT_EQ(Filas(), "1=uno,2=dos");
    // A few levels, as the program writes them, still run.
    cn.Execute(QString("IF 1=1 BEGIN ").repeated(20) + "DELETE FROM SONDA WHERE ID = 2" +
               QString(" END").repeated(20));
    EXPECT_EQ(Filas(), "1=uno");
}

TEST_F(SondaMotor, UnArchivoReemplazadoEsUnaConexionPerdida) {
    // The database tool puts a new file in its place while the connection is open.
    prueba::CreaBaseEn(Carpeta(), "PRUEBA", prueba::Esquema::Principal);
    EXPECT_THROW(cn.Execute("INSERT INTO SONDA VALUES (3, 'tres')"), plataforma::RuntimeError);
    ASSERT_GT(cn.Errors().Count(), 0);
    EXPECT_EQ(cn.Errors()[0].SQLState, "08S01");
    EXPECT_TRUE(cn.Errors()[0].Description.contains("reemplazado"))
        << cn.Errors()[0].Description.toStdString();
    EXPECT_THROW(cn.BeginTrans(), plataforma::RuntimeError);
    // Opened again, the connection is on the new file, which the old one's close left alone.
    cn.Close();
    cn.Open(CadenaConexion());
    EXPECT_EQ(
        cn.Execute("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'SONDA'").Fields(0L).Value().ToInt64(),
        0);
    EXPECT_EQ(cn.Execute("SELECT COUNT(*) FROM TA_USUARIOS").Fields(0L).Value().ToInt64(), 0);
}

TEST_F(SondaMotor, UnErrorDeSintaxisEnUnaInstruccionPosteriorNoEjecutaNadaDelLote) {
    for (const QString& lote :
         {QString("DELETE FROM SONDA WHERE ID = 1 UPDATE SONDA SET NOMBRE = = 'x'"),
          QString("BEGIN TRANSACTION DELETE FROM SONDA SELECT TOP 5 PERCENT * FROM SONDA"),
          QString("DELETE FROM SONDA WHERE ID = 1 IF EXISTS (SELECT * FROM SONDA WHERE) "
                  "DELETE FROM SONDA"),
          QString("DELETE FROM SONDA IF 1=1 BEGIN UPDATE SONDA SET NOMBRE = 'x' SET @v = 1 END"),
          QString("DELETE FROM SONDA SELECT FUNCION_QUE_NO_EXISTE(1)"),
          QString("DELETE FROM SONDA CREATE TABLE OTRA (A int, B)")}) {
        EXPECT_FALSE(Rechazo(lote).isEmpty()) << lote.toStdString();
        EXPECT_EQ(Filas(), "1=uno,2=dos") << lote.toStdString();
    }
    EXPECT_EQ(cn.Execute("SELECT @@TRANCOUNT").Fields(0L).Value().ToInt64(), 0);
    // A table the batch itself creates is no error before it runs.
    cn.Execute(
        "CREATE TABLE NUEVA (A int) INSERT INTO NUEVA VALUES (7) UPDATE SONDA SET NOMBRE = 'siete' "
        "WHERE ID IN (SELECT A - 6 FROM NUEVA)");
    EXPECT_EQ(Filas(), "1=siete,2=dos");
}

TEST_F(SondaMotor, LaMitadSueltaDeUnParUtf16SeReemplazaSinDanarLaLetraSiguiente) {
    const QString alta = "a" + QString(QChar(0xD800)) + "b";
    const QString baja = "c" + QString(QChar(0xDC00)) + "d";
    const QString alFinal = "e" + QString(QChar(0xD83D));
    const QString par = "f" + QString::fromUtf8("\xF0\x9F\x98\x80") + "g";  // a whole pair stays
    const QString reemplazo(QChar(QChar::ReplacementCharacter));
    cn.Execute("UPDATE SONDA SET NOMBRE = '" + alta + "' WHERE ID = 1");
    cn.ExecuteParams("UPDATE SONDA SET NOMBRE = ? WHERE ID = 2", {Variant(baja)});
    cn.ExecuteParams("INSERT INTO SONDA VALUES (3, ?) INSERT INTO SONDA VALUES (4, '" + par + "')",
                     {Variant(alFinal)});
    EXPECT_EQ(Filas(), "1=a" + reemplazo + "b,2=c" + reemplazo + "d,3=e" + reemplazo + ",4=" + par);
}

// A recordset whose columns name no table of their own (expressions) finds the table in its text:
// the first after FROM, not one inside a comment or a literal, without its owner or brackets.
TEST_F(SondaMotor, UnRecordsetSinTablaEnSusColumnasLaLeeDelTexto) {
    ado::Recordset rs;
    rs.Open(
        "SELECT ID + 0 AS ID, NOMBRE || '' AS NOMBRE /* FROM OTRA */ FROM dbo.[SONDA] "
        "WHERE NOMBRE <> 'FROM X' ORDER BY ID",
        cn, ado::adOpenDynamic, ado::adLockOptimistic);
    rs.Fields("NOMBRE").SetValue(Variant("UNO"));
    rs.Update();
    rs.Close();
    EXPECT_EQ(Filas(), "1=UNO,2=dos");
}

class SondaCarpetas : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        anterior = QDir::currentPath();
        bases = QDir(Carpeta()).filePath("bases");
        ASSERT_TRUE(QDir().mkpath(bases + "/sub"));
        ASSERT_TRUE(QDir().mkpath(Carpeta() + "/local/sub"));
        plataforma::FijaAjuste("Embebida/Carpeta", bases);
        prueba::CreaBaseEn(bases, "PRUEBA", prueba::Esquema::Principal);
        prueba::CreaBaseEn(Carpeta(), "FUERA", prueba::Esquema::Principal);
        prueba::CreaBaseEn(Carpeta() + "/local/sub", "LOCAL", prueba::Esquema::Principal);
    }
    void TearDown() override {
        QDir::setCurrent(anterior);
        EntornoPrueba::TearDown();
    }
    // Opens and answers which file it opened (by a row only that file has), or the refusal.
    QString Abre(const QString& cadena) {
        Connection cn;
        try {
            cn.Open(cadena);
        } catch (const plataforma::RuntimeError& e) {
            return QStringLiteral("rechazo: ") + QString::fromUtf8(e.what());
        }
        return cn.DefaultDatabase();
    }
    QString anterior;
    QString bases;
};

TEST_F(SondaCarpetas, ElNombreSeBuscaYSeAbreEnLaCarpetaDeLasBases) {
    // The working folder is not the databases' folder: the name is still found there.
    ASSERT_TRUE(QDir::setCurrent(Carpeta() + "/local"));
    EXPECT_EQ(Abre(CadenaConexion("PRUEBA.db")), "PRUEBA");
    EXPECT_EQ(Abre(CadenaConexion("PRUEBA")), "PRUEBA");
    // A name that leads out of the databases' folder opens nothing, wherever the program stands.
    ASSERT_TRUE(QDir::setCurrent(bases + "/sub"));
    EXPECT_TRUE(Abre(CadenaConexion("../FUERA.db")).startsWith("rechazo"))
        << Abre(CadenaConexion("../FUERA.db")).toStdString();
    EXPECT_TRUE(Abre(CadenaConexion("sub/../../FUERA.db")).startsWith("rechazo"));
}

TEST_F(SondaCarpetas, UnaRutaRelativaDeArchivoLocalSeLeeUnaSolaVez) {
    ASSERT_TRUE(QDir::setCurrent(Carpeta() + "/local"));
    EXPECT_EQ(Abre("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=sub/LOCAL.db"), "LOCAL");
    EXPECT_EQ(Abre("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=sub/LOCAL"), "LOCAL");
    EXPECT_TRUE(Abre("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=LOCAL.db").startsWith("rechazo"));
}

// Several operators' programs open and close the same database at once: none is refused with a
// locked database while another one is opening or closing it.
TEST_F(SondaMotor, VariosProgramasAbriendoYCerrandoALaVezNoSeRechazan) {
    cn.Close();
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int k = 0; k < 4; ++k) {
        auto p = std::make_unique<QProcess>();
        p->start(DEPOSITO_ABRIDOR, {Carpeta(), "PRUEBA", "60"});
        procesos.push_back(std::move(p));
    }
    for (auto& p : procesos) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
}

}  // namespace
