// The batch runner and the error table.
#include "session/Lote.h"
#include "SesionPrueba.h"

#include <QFile>

namespace {

// Two inserts with different keys. kInsertA is also reused to provoke a duplicate key once A is in
// the table.
const QString kInsertA = "INSERT INTO TA_MENU (Clave, Nombre) VALUES ('A', 'uno')";
const QString kInsertB = "INSERT INTO TA_MENU (Clave, Nombre) VALUES ('B', 'dos')";

// Each test gets a new database with its tables, opened on the session's connection.
class LotePrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        AbreBase();
    }
    // The "intacto" texts and -1 show which out-parameters GActualizarDatoScript writes and which
    // it leaves as given.
    struct Resultado {
        bool hayError = false;
        long nroError = -1;
        QString lote = "intacto";
        QString error = "intacto";
    };
    // Runs a batch with the flags in the runner's order: duplicate control, reference control,
    // then whether to show errors.
    static Resultado Corre(const std::vector<QString>& sentencias, bool duplicado = false,
                           bool referencia = false, bool aviso = true) {
        Resultado r;
        GActualizarDatoScript(sentencias, r.hayError, r.nroError, duplicado, referencia, r.lote, r.error,
                              aviso);
        return r;
    }
    // AUX_ERR rows in insertion order. The column indexes used below are 0 Proceso through 6
    // Usuario.
    static prueba::Filas Errores() {
        return LeeFilas(
            "SELECT Proceso, Fecha, Error, Descripcion, SQL, pc, Usuario FROM AUX_ERR ORDER BY Id");
    }
    static size_t Menus() { return LeeFilas("SELECT Clave FROM TA_MENU").size(); }
};

// Empty, blank and "\r"-only elements count as no statement. Nothing is sent, and every
// out-parameter is left exactly as given.
TEST_F(LotePrueba, ListaSinSentenciasNoEnviaNada) {
    const Resultado r = Corre({"", "  ", "\r"});
    EXPECT_FALSE(r.hayError);
    EXPECT_EQ(r.nroError, -1);
    EXPECT_EQ(r.lote, "intacto");
    EXPECT_EQ(r.error, "intacto");
}

TEST_F(LotePrueba, LoteBuenoSeConfirma) {
    // The list ArmaSentencia leaves: an empty element around each statement.
    const Resultado r = Corre({"", kInsertA, "", kInsertB, ""});
    // On success nroError is set to 0 and the batch text is returned, while the error text is not
    // written.
    EXPECT_FALSE(r.hayError);
    EXPECT_EQ(r.nroError, 0);
    EXPECT_EQ(r.lote, "BEGIN TRANSACTION \r\r\r" + kInsertA + "\r" + kInsertB + "\r");
    EXPECT_EQ(r.error, "intacto");
    EXPECT_EQ(Menus(), 2u);
    EXPECT_TRUE(Errores().empty());
}

TEST_F(LotePrueba, UnaConsultaDelLoteDevuelveSusFilasAntesDelCommit) {
    ado::Recordset filas;
    bool hayError = true;
    long nro = -1;
    QString lote, error;
    // The optional last argument receives the rows of the batch's own SELECT. These already see
    // the insert made earlier in the same transaction.
    GActualizarDatoScript({kInsertA, "SELECT Nombre FROM TA_MENU"}, hayError, nro, false, false, lote, error,
                          true, &filas);
    EXPECT_FALSE(hayError);
    ASSERT_EQ(filas.State(), ado::adStateOpen);
    EXPECT_EQ(filas("Nombre").Value().ToText(), "uno");
    EXPECT_EQ(Menus(), 1u);
}

TEST_F(LotePrueba, FallaLaUltimaSentenciaNadaQueda) {
    // A 101-character name makes only the third insert fail, after two that succeeded.
    const QString falla = "INSERT INTO TA_MENU (Clave, Nombre) VALUES ('C', '" + QString(101, 'x') + "')";
    // By the time the message shows, the batch is rolled back and its error row is there for good.
    Operador().EsperaMensajeQueContiene("8152 : ", operador::vbOK, "Aviso al Operador!").Haciendo([] {
        EXPECT_EQ(gDB->gCnn->Execute("SELECT @@TRANCOUNT").Fields(0L).Value().ToInt64(), 0);
        EXPECT_EQ(Errores().size(), 1u);
    });
    const Resultado r = Corre({kInsertA, kInsertB, falla});
    EXPECT_TRUE(r.hayError);
    EXPECT_EQ(r.nroError, 8152);
    // A shown error reads "number : description" followed by CR LF, and the same text is what the
    // operator saw.
    EXPECT_TRUE(r.error.startsWith("8152 : ")) << r.error.toStdString();
    EXPECT_TRUE(r.error.endsWith("\r\n"));
    EXPECT_EQ(Operador().Vistos().back().texto, r.error);
    EXPECT_EQ(Operador().Vistos().back().estilo, 16);
    // The rollback takes the two good inserts with it.
    EXPECT_EQ(Menus(), 0u);

    const prueba::Filas filas = Errores();
    ASSERT_EQ(filas.size(), 1u);
    // The row records the default process name, the session clock, the error number, the padded
    // description, the whole batch text, the workstation and the session user.
    EXPECT_EQ(filas[0][0].ToText(), "Deposito");
    EXPECT_EQ(filas[0][1].ToDate(), QDateTime(QDate(2026, 12, 10), QTime(15, 4)));
    EXPECT_EQ(filas[0][2].ToInt64(), 8152);
    EXPECT_EQ(filas[0][3].ToText().trimmed(), r.error.trimmed());
    EXPECT_EQ(filas[0][4].ToText(), r.lote);
    EXPECT_EQ(filas[0][5].ToText(), "PUESTO01");
    EXPECT_EQ(filas[0][6].ToText(), "sa");
    // The connection is left clean for the next statement.
    EXPECT_EQ(gDB->gCnn->Errors().Count(), 0);
}

TEST_F(LotePrueba, ClaveDuplicadaQueControlaQuienLlama) {
    Ejecuta(kInsertA);
    // Duplicate control is on and the batch is B then a second A. The caller gets the number and
    // the bare description, with no prefix or line end, and no message is shown.
    const Resultado r = Corre({kInsertB, kInsertA}, true, false, true);
    EXPECT_TRUE(r.hayError);
    EXPECT_EQ(r.nroError, 2627);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(r.error.contains("2627 : "));  // the bare description
    EXPECT_FALSE(r.error.endsWith("\n"));
    EXPECT_TRUE(Operador().Vistos().empty());
    // Only the A inserted before the batch remains, because B was rolled back.
    EXPECT_EQ(Menus(), 1u);
    // The error row keeps the cause all the same.
    const prueba::Filas filas = Errores();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][2].ToInt64(), 2627);
    // The description column is always 250 characters. Unlike the text returned to the caller, it
    // keeps the "2627 : " prefix.
    EXPECT_EQ(filas[0][3].ToText().size(), 250);
    EXPECT_TRUE(filas[0][3].ToText().startsWith("2627 : " + r.error));
}

// Each flag leaves only its own error to the caller; any other error is shown as usual.
struct CasoControl {
    // Which flags are set, whether the failing statement breaks a reference or repeats a key, the
    // number it raises, and whether the caller is left to handle it.
    const char* nombre;
    bool duplicado;
    bool referencia;
    bool violaReferencia;  // else a duplicate key
    long nro;
    bool loResuelveQuienLlama;
};

class ControlDeErroresPrueba : public LotePrueba, public ::testing::WithParamInterface<CasoControl> {};

TEST_P(ControlDeErroresPrueba, SoloSuError) {
    const CasoControl& c = GetParam();
    Ejecuta(kInsertA);
    // The reference-breaking insert goes to another table. The other case repeats the key inserted
    // just before.
    const QString sentencia =
        c.violaReferencia ? "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('sa', 'NO')" : kInsertA;
    const QString linea = QString::number(c.nro) + " : ";
    // A message is expected only when the error is shown, so a case the caller handles fails if
    // any message appears.
    if (!c.loResuelveQuienLlama) Operador().EsperaMensajeQueContiene(linea, operador::vbOK);
    const Resultado r = Corre({kInsertB, sentencia}, c.duplicado, c.referencia);
    EXPECT_TRUE(r.hayError);
    EXPECT_EQ(r.nroError, c.nro);
    EXPECT_EQ(r.error.startsWith(linea), !c.loResuelveQuienLlama) << r.error.toStdString();
    EXPECT_EQ(Operador().Vistos().empty(), c.loResuelveQuienLlama);
    // B is rolled back in every case, and each case writes one error row with the numbered
    // description.
    EXPECT_EQ(Menus(), 1u);
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_TRUE(Errores()[0][3].ToText().startsWith(linea));
}

// Only the flag that matches the error hands it to the caller. Duplicate control does not cover a
// reference error, and reference control does not cover a duplicate.
INSTANTIATE_TEST_SUITE_P(
    Casos, ControlDeErroresPrueba,
    ::testing::Values(CasoControl{"referenciaControlada", false, true, true, 547, true},
                      CasoControl{"referenciaConControlDeDuplicado", true, false, true, 547, false},
                      CasoControl{"duplicadoConControlDeReferencia", false, true, false, 2627, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(LotePrueba, ClaveDuplicadaSinControlSeMuestra) {
    Ejecuta(kInsertA);
    Operador().EsperaMensajeQueContiene("2627 : ", operador::vbOK);
    const Resultado r = Corre({kInsertA});
    EXPECT_TRUE(r.error.startsWith("2627 : "));
}

// With showing turned off, the error row is still written.
TEST_F(LotePrueba, SinAvisoIgualSeRegistra) {
    Ejecuta(kInsertA);
    const Resultado r = Corre({kInsertA}, false, false, false);
    EXPECT_TRUE(r.hayError);
    EXPECT_TRUE(Operador().Vistos().empty());
    EXPECT_EQ(Errores().size(), 1u);
}

TEST_F(LotePrueba, UnCommitRechazadoEsUnaGrabacionFallida) {
    // The batch closes its own transaction, so the runner's COMMIT finds none to close.
    Operador().EsperaMensajeQueContiene("3903 : ", operador::vbOK);
    const Resultado r = Corre({kInsertA, "COMMIT TRANSACTION"});
    EXPECT_TRUE(r.hayError);
    // The refused COMMIT is returned as the batch's error number, like any failed statement.
    EXPECT_EQ(r.nroError, 3903);
    EXPECT_EQ(Errores().size(), 1u);
}

TEST_F(LotePrueba, GrabaAuxErrProcesoYDescripcion) {
    QString proceso;
    // An empty process is filled with the default and written back into the caller's variable. A
    // 300-character description is cut to 250.
    GrabaAuxErr("SELECT 1", proceso, 7, QString(300, 'd'));
    EXPECT_EQ(proceso, "Deposito");
    QString propio = "Exportación al colector";
    // A process name the caller gives is kept. A short description is padded with blanks to 250:
    // "corta" is 5 characters plus 245 blanks.
    GrabaAuxErr("SELECT 2", propio, 8, "corta");
    const prueba::Filas filas = Errores();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][3].ToText(), QString(250, 'd'));
    EXPECT_EQ(filas[1][0].ToText(), "Exportación al colector");
    EXPECT_EQ(filas[1][3].ToText(), "corta" + QString(245, ' '));
}

TEST_F(LotePrueba, SinTablaDeErroresQuedaEnElLog) {
    // Without AUX_ERR, the insert of the error row itself fails.
    Ejecuta("DROP TABLE AUX_ERR");
    // The data layer tells about its failed query; the lost row itself goes to the module's log.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
    QString proceso;
    GrabaAuxErr("SELECT 1", proceso, 7, "causa");
    QFile log(Carpeta() + "/KTERR.LOG");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = log.readAll().split('\n');
    // Splitting at '\n' gives two lines and the empty piece after the final line end.
    ASSERT_EQ(lineas.size(), 3);  // the data layer's line, ours, and nothing after the last line end
    // The line holds the time with seconds from the session clock, the routine, and the cause
    // given to GrabaAuxErr in parentheses.
    EXPECT_TRUE(
        lineas[1].startsWith("12-10-2026 15:04:09 Rutina: - GrabaAuxErr Mensaje Ha ocurrido el Siguiente "
                             "Error (3704) No se pudo grabar la fila de AUX_ERR (causa): "))
        << lineas[1].toStdString();
    // The answer's text is one byte per character, and each line ends in CR before the LF the
    // split removed.
    EXPECT_TRUE(lineas[1].endsWith("Respondi\xF3 : \r"));
}

}  // namespace
