// The login and logout rows of Control_Acceso and the end of the session.
#include "session/Auditoria.h"
#include <algorithm>
#include "SesionPrueba.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

namespace {

// Fixture whose SetUp also creates the default database; each test opens it with AbreBase, so it
// can pick the database and the user first.
class AuditoriaPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
    }
    // Reads every Control_Acceso row by ascending id, so index 0 is the oldest; tests index
    // columns in this order: 0 id, 1 Maquina, 2 Usuario, 3 Formulario, 4 Tarea, 5 Ingreso, 6
    // NombreUsuario, 7 Egreso.
    static prueba::Filas Accesos() {
        return LeeFilas(
            "SELECT id, Maquina, Usuario, Formulario, Tarea, Ingreso, NombreUsuario, Egreso FROM "
            "Control_Acceso "
            "ORDER BY id");
    }
    // Gives the user one task: a TA_MENU entry with key M1 for the given process and name, and a
    // TA_TAREAS row linking the user to M1. The values are pasted into the SQL text, so they must
    // contain no apostrophe.
    static void Tarea(const QString& usuario, const QString& proceso, const QString& nombre) {
        Ejecuta("INSERT INTO TA_MENU (Clave, Proceso, Nombre) VALUES ('M1', '" + proceso + "', '" + nombre +
                "')");
        Ejecuta("INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('" + usuario + "', 'M1')");
    }
};

// From the process path C:\PROGRAMAS\DEPOSITO.EXE the row gets Formulario DEPOSITO, with folder
// and extension dropped and upper-cased, and the task name upper-cased as Tarea. Usuario is upper
// case, while NombreUsuario keeps the database user's spelling. gUsuarioLogeado is set to another
// name first to show that the login replaces it.
TEST_F(AuditoriaPrueba, IngresoConLaTareaDelUsuario) {
    Tarea("sa", "C:\\PROGRAMAS\\DEPOSITO.EXE", "Recepción de remitos");
    AbreBase();
    gUsuarioLogeado = "otro";
    RegistraIngreso(QString());
    const prueba::Filas filas = Accesos();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(gIdAcceso, filas[0][0].ToInt64());
    EXPECT_NE(gIdAcceso, 0);
    EXPECT_EQ(filas[0][1].ToText(), "PUESTO01");
    EXPECT_EQ(filas[0][2].ToText(), "SA");
    EXPECT_EQ(filas[0][3].ToText(), "DEPOSITO");
    EXPECT_EQ(filas[0][4].ToText(), "RECEPCIÓN DE REMITOS");
    EXPECT_EQ(filas[0][5].ToDate(), QDateTime(QDate(2026, 12, 10), QTime(15, 4)));
    EXPECT_EQ(filas[0][6].ToText(), "sa");
    EXPECT_TRUE(filas[0][7].IsNull());
    EXPECT_EQ(gUsuarioLogeado, "sa");  // the database user
}

// One case: the database to open, the user to log in as, and the Tarea expected when the user's
// only task points at OTRO.EXE.
struct CasoTarea {
    const char* base;
    const char* usuario;
    const char* tarea;
};

class TareaSinMenuPrueba : public AuditoriaPrueba, public ::testing::WithParamInterface<CasoTarea> {};

TEST_P(TareaSinMenuPrueba, Tarea) {
    const CasoTarea& c = GetParam();
    // PRUEBA already exists from SetUp; any other base is created here.
    if (QString(c.base) != "PRUEBA") CreaBase(c.base);
    Tarea("ana", "OTRO.EXE", "Otra cosa");
    AbreBase(c.base, c.usuario);
    RegistraIngreso(QString());
    // The base is named because the row goes to the database that was opened, which may not be
    // PRUEBA.
    const prueba::Filas filas = LeeFilas("SELECT Tarea FROM Control_Acceso", c.base);
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].ToText(), c.tarea);
}

// The user named as the database and SA both get DEPOSITO as Tarea even though their task points
// elsewhere; any other user, in PRUEBA or in OTRA, gets an empty Tarea.
INSTANTIATE_TEST_SUITE_P(Casos, TareaSinMenuPrueba,
                         ::testing::Values(CasoTarea{"PRUEBA", "prueba",
                                                     "DEPOSITO"},  // the user named as the database
                                           CasoTarea{"PRUEBA", "SA", "DEPOSITO"},  // the supervisor
                                           CasoTarea{"PRUEBA", "ana", ""}, CasoTarea{"OTRA", "juan", ""}));

// With the executable named quelmar, a user whose only task points at another program gets
// Formulario QUELMAR and Tarea MENU PRINCIPAL, not the empty Tarea of TareaSinMenuPrueba.
TEST_F(AuditoriaPrueba, ElMenuDeLaFamiliaSinTareaEsElMenuPrincipal) {
    plataforma::FijaNombreEjecutable("quelmar");
    Tarea("ana", "OTRO.EXE", "Otra cosa");
    AbreBase("PRUEBA", "ana");
    RegistraIngreso(QString());
    const prueba::Filas filas = Accesos();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][3].ToText(), "QUELMAR");
    EXPECT_EQ(filas[0][4].ToText(), "MENU PRINCIPAL");
}

// The apostrophe must survive in both columns: Usuario upper-cased, NombreUsuario and
// gUsuarioLogeado as given.
TEST_F(AuditoriaPrueba, UsuarioConApostrofe) {
    AbreBase("PRUEBA", "o'neil");
    RegistraIngreso(QString());
    const prueba::Filas filas = Accesos();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][2].ToText(), "O'NEIL");
    EXPECT_EQ(filas[0][6].ToText(), "o'neil");
    EXPECT_EQ(gUsuarioLogeado, "o'neil");  // the session's user keeps its name
}

TEST_F(AuditoriaPrueba, ElIdSeLeeEnElLoteDelInsert) {
    // On SQL Server an id read after the COMMIT, in a batch of its own, may be a trigger's row; the
    // row's own id is the one SCOPE_IDENTITY() gives in the batch of its INSERT.
    AbreBase();
    // A prior row from another machine takes the first id, so the session's row is the second and
    // gIdAcceso must match filas[1].
    Ejecuta("INSERT INTO Control_Acceso (Maquina, Ingreso) VALUES ('PUESTO02', '10/12/26 14:00')");
    RegistraIngreso(QString());
    // gSentencias lists the statements sent; the SCOPE_IDENTITY query is searched for only from
    // the INSERT onwards, so one issued before the INSERT would not pass.
    const auto insert = std::find_if(gSentencias.begin(), gSentencias.end(), [](const QString& s) {
        return s.startsWith("INSERT INTO Control_Acceso ");
    });
    ASSERT_NE(insert, gSentencias.end());
    EXPECT_NE(std::find(insert, gSentencias.end(), QString("SELECT SCOPE_IDENTITY() AS id")),
              gSentencias.end());
    const prueba::Filas filas = Accesos();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(gIdAcceso, filas[1][0].ToInt64());
    // gIdsAcceso collects each id this process wrote, here just the one.
    EXPECT_EQ(gIdsAcceso, std::vector<int32_t>{gIdAcceso});
}

TEST_F(AuditoriaPrueba, OracleNoTieneConQueLeerElId) {
    AbreBase();
    // Only the connection string changes, to an Oracle provider; that alone selects the path with
    // no identity query.
    gDB->gConnString = "Provider=OraOLEDB.Oracle.1;Data Source=XE;User Id=u;Password=p;";
    RegistraIngreso(QString());
    EXPECT_EQ(std::count_if(gSentencias.begin(), gSentencias.end(),
                            [](const QString& s) { return s.contains("IDENTITY"); }),
              0);
    EXPECT_EQ(Accesos().size(), 1u);  // the row is written all the same
    EXPECT_EQ(gIdAcceso, 0);
}

TEST_F(AuditoriaPrueba, EgresoSoloDeLasFilasPropias) {
    AbreBase();
    // Another machine's open row with the same user SA: it must stay open, so the logout does not
    // choose rows by user.
    Ejecuta(
        "INSERT INTO Control_Acceso (Maquina, Usuario, Ingreso) VALUES ('PUESTO02', 'SA', '10/12/26 14:00')");
    RegistraIngreso(QString());
    const int32_t propia = gIdAcceso;
    // Seconds are dropped: 18:30:59 is stored as 18:30.
    plataforma::FijaAhora(QDateTime(QDate(2026, 12, 10), QTime(18, 30, 59)));
    RegistraEgreso();
    const prueba::Filas filas = Accesos();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_TRUE(filas[0][7].IsNull());
    EXPECT_EQ(filas[1][0].ToInt64(), propia);
    EXPECT_EQ(filas[1][7].ToDate(), QDateTime(QDate(2026, 12, 10), QTime(18, 30)));
    // A second logout changes nothing.
    plataforma::FijaAhora(QDateTime(QDate(2026, 12, 11), QTime(9, 0)));
    RegistraEgreso();
    EXPECT_EQ(Accesos()[1][7].ToDate(), QDateTime(QDate(2026, 12, 10), QTime(18, 30)));
}

TEST_F(AuditoriaPrueba, SinIngresoElEgresoNoTocaNada) {
    AbreBase();
    // The only row belongs to another machine, and no RegistraIngreso ran in this process, so
    // RegistraEgreso has no row of its own to close.
    Ejecuta("INSERT INTO Control_Acceso (Maquina, Ingreso) VALUES ('PUESTO02', '10/12/26 14:00')");
    RegistraEgreso();
    EXPECT_TRUE(Accesos()[0][7].IsNull());
}

// After two logins gIdAcceso holds the second id, yet FinalizaSesion must close both rows of the
// process.
TEST_F(AuditoriaPrueba, CadaIngresoDelProcesoRecibeSuEgreso) {
    AbreBase();
    RegistraIngreso(QString());
    RegistraIngreso(QString());  // a second main form in the same session
    EXPECT_EQ(gIdAcceso, Accesos()[1][0].ToInt64());
    FinalizaSesion();
    for (const auto& fila : Accesos()) EXPECT_FALSE(fila[7].IsNull()) << fila[0].ToText().toStdString();
}

TEST_F(AuditoriaPrueba, ProgramasHermanosSegunLosAjustes) {
    AbreBase();
    // DepositoBeta is reported as Deposito, so depositobeta (matched ignoring case) takes
    // Deposito's task. Deposito2 gets a row with an empty Tarea. SILENCIOSO, listed in the system
    // settings file, writes no row, which leaves two rows.
    plataforma::FijaAjuste("Auditoria/ProgramasDerivados", "DepositoBeta=Deposito, Otro=X");
    plataforma::FijaAjuste("Auditoria/ProgramasSinTarea", "Deposito2");
    EscribeAjustesSistema("[Auditoria]\nProgramasSinRegistro=Otro, Silencioso\n");
    Tarea("sa", "DEPOSITO.EXE", "Recepción");
    RegistraIngreso("depositobeta");
    RegistraIngreso("Deposito2");
    RegistraIngreso("SILENCIOSO");
    const prueba::Filas filas = Accesos();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][3].ToText(), "DEPOSITO");
    EXPECT_EQ(filas[0][4].ToText(), "RECEPCIÓN");
    EXPECT_EQ(filas[1][3].ToText(), "DEPOSITO2");
    EXPECT_EQ(filas[1][4].ToText(), "");
}

// Writing no login row is the installation's switch: the operator's own settings file (named by
// the environment) and a value set for the process cannot turn it on.
TEST_F(AuditoriaPrueba, SinRegistroSoloDesdeLosAjustesDelSistema) {
    AbreBase();
    plataforma::FijaNombreEjecutable("Deposito");
    EscribeAjustes("[Auditoria]\nProgramasSinRegistro=Deposito\n");
    plataforma::FijaAjuste("Auditoria/ProgramasSinRegistro", "Deposito");
    RegistraIngreso(QString());
    // Neither the operator's settings file nor the value set for the process stopped this row.
    EXPECT_EQ(Accesos().size(), 1u);
    // Only once the system settings file lists the program does the next login write nothing.
    EscribeAjustesSistema("[Auditoria]\nProgramasSinRegistro=Deposito\n");
    RegistraIngreso(QString());
    EXPECT_EQ(Accesos().size(), 1u);
}

// gIdAcceso starts at 41 to show that a failed INSERT keeps the previous id. The operator is shown
// one message naming Control_Acceso, and AUX_ERR keeps the failed statement.
TEST_F(AuditoriaPrueba, IngresoFallidoDejaErrorYNoCambiaElId) {
    AbreBase();
    gIdAcceso = 41;
    Ejecuta("DROP TABLE Control_Acceso");
    Operador().EsperaMensajeQueContiene("Control_Acceso", operador::vbOK, "Aviso al Operador!");
    RegistraIngreso(QString());
    EXPECT_EQ(gIdAcceso, 41);
    const prueba::Filas errores = LeeFilas("SELECT SQL FROM AUX_ERR");
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_TRUE(
        errores[0][0].ToText().contains("INSERT INTO Control_Acceso (Maquina,Usuario,Formulario,Tarea,"
                                        "Ingreso,NombreUsuario) VALUES ('PUESTO01','SA','DEPOSITO',"));
}

TEST_F(AuditoriaPrueba, FinalizaSesionLiberaLosObjetos) {
    AbreBase();
    RegistraIngreso(QString());
    gIni.Obj();
    gUtil.Obj();
    gSistema.Obj();
    gReportes.Obj();
    // A component's object, registered once as the components do at the program's start.
    static int liberados = 0;
    // The static initializer runs once per process, so repeated runs of this test register the
    // callback only once; liberados is compared with its value before the call.
    static const bool registrado = (RegistraLiberacionSesion([] { ++liberados; }), true);
    ASSERT_TRUE(registrado);
    const int antes = liberados;
    FinalizaSesion();
    EXPECT_EQ(liberados, antes + 1);
    // Every global created above through Obj() is gone after FinalizaSesion, and the session's
    // Egreso was still written.
    EXPECT_FALSE(gDB.Existe() || gIni.Existe() || gUtil.Existe() || gSistema.Existe() || gReportes.Existe());
    EXPECT_FALSE(Accesos()[0][7].IsNull());
    EXPECT_FALSE(gDB->gOpenFlag);  // a later use finds a fresh, closed object
}

}  // namespace
