// The data layer's error dialog: what the operator sees, the answer it returns and the line it
// leaves in KTERR.LOG (byte for byte, as the family's Windows programs read it).
#include "EntornoPrueba.h"
#include "db/DB_Dll.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"

#include <QFile>
#include <QLocale>
#include <optional>

namespace {

using plataforma::ErrObj;

class TratamientoErroresPrueba : public prueba::EntornoPrueba {
  protected:
    // Where the log goes when gLogErr has not been pointed elsewhere, as the tests below expect.
    QString LogPrograma() const { return Carpeta() + "/KTERR.LOG"; }
    DB_Dll db;
};

// One dialog case: the error and the optional arguments passed to TratamientoErrores, the answer
// the scripted operator gives, and what the dialog and the log must show for it.
struct CasoDialogo {
    const char* nombre;
    ErrObj err;
    // Button style passed in. A given style is shown as it is (4 stays 4, 5 + 16 shows 21, 16
    // stays 16); when it is absent the cases expect 18.
    std::optional<int> botones;
    // Routine name: when given, it follows " - " in the title and in the log's Rutina field; when
    // absent, that field is empty, leaving two blanks before Mensaje.
    std::optional<QString> rutina;
    int respuesta;
    QString mensaje;
    // Source, then " - " and the routine if there is one, then the fixed notice; an empty source
    // leaves the title starting with a blank.
    QString titulo;
    int estiloMostrado;
    QByteArray linea;  // Windows-1252, with its CR LF
};

class DialogoDeErrores : public TratamientoErroresPrueba,
                         public ::testing::WithParamInterface<CasoDialogo> {};

TEST_P(DialogoDeErrores, MuestraElErrorYAnotaLaRespuesta) {
    const CasoDialogo& c = GetParam();
    // The dialog is answered from this script, so the expected message, answer and title are
    // queued before the call opens it.
    Operador().EsperaMensaje(c.mensaje, c.respuesta, c.titulo);

    EXPECT_EQ(db.TratamientoErrores(c.err, c.botones, c.rutina), c.respuesta);

    ASSERT_FALSE(Operador().Vistos().empty());
    EXPECT_EQ(Operador().Vistos().back().estilo, c.estiloMostrado);
    // The whole file is compared, so the call must leave exactly this one line, with the fixed
    // clock's timestamp and the answer's word.
    EXPECT_EQ(prueba::BytesDeArchivo(LogPrograma()), c.linea);
}

const ErrObj kCierre{3219, "Operación no permitida en este contexto.", "ADODB.Recordset"};
const QString kMensajeCierre =
    "Ha ocurrido el Siguiente Error (3219) Operación no permitida en este contexto.";
// Log line up to "Respondió : "; each case appends the answer's word and CR LF. Accented letters
// are single Windows-1252 bytes, not UTF-8.
const QByteArray kLineaCierre =
    "12-10-2026 15:04:09 Rutina: - CierraRecordset Mensaje Ha ocurrido el Siguiente Error "
    "(3219) Operaci\xF3n no permitida en este contexto. Respondi\xF3 : ";

// Answer words the cases fix: vbRetry Reintentar, vbIgnore Ignorar, vbAbort Abortar, vbYes Sí,
// vbNo No, vbCancel Cancelar, and vbOK no word at all. The last case shows the timeout number
// signed and its description trimmed of blanks.
INSTANTIATE_TEST_SUITE_P(
    Casos, DialogoDeErrores,
    ::testing::Values(
        CasoDialogo{
            "sin_rutina", kCierre, std::nullopt, std::nullopt, operador::vbRetry, kMensajeCierre,
            "ADODB.Recordset Aviso al operador!!! - 5 ", 18,
            "12-10-2026 15:04:09 Rutina:  Mensaje Ha ocurrido el Siguiente Error (3219) Operaci\xF3n no "
            "permitida en este contexto. Respondi\xF3 : Reintentar\r\n"},
        CasoDialogo{"rutina_AbrirRecordset",
                    {-2147467259, "Error no especificado", "Microsoft OLE DB"},
                    std::nullopt,
                    QString("AbrirRecordset"),
                    operador::vbIgnore,
                    "Ha ocurrido el Siguiente Error (-2147467259) Error no especificado",
                    "Microsoft OLE DB - AbrirRecordset Aviso al operador!!! - 5 ",
                    18,
                    "12-10-2026 15:04:09 Rutina: - AbrirRecordset Mensaje Ha ocurrido el Siguiente Error "
                    "(-2147467259) Error no especificado Respondi\xF3 : Ignorar\r\n"},
        CasoDialogo{"abortar", kCierre, std::nullopt, QString("CierraRecordset"), operador::vbAbort,
                    kMensajeCierre, "ADODB.Recordset - CierraRecordset Aviso al operador!!! - 5 ", 18,
                    kLineaCierre + "Abortar\r\n"},
        CasoDialogo{"si_no_responde_si", kCierre, 4, QString("CierraRecordset"), operador::vbYes,
                    kMensajeCierre, "ADODB.Recordset - CierraRecordset Aviso al operador!!! - 5 ", 4,
                    kLineaCierre + "S\xED\r\n"},
        CasoDialogo{"si_no_responde_no", kCierre, 4, QString("CierraRecordset"), operador::vbNo,
                    kMensajeCierre, "ADODB.Recordset - CierraRecordset Aviso al operador!!! - 5 ", 4,
                    kLineaCierre + "No\r\n"},
        CasoDialogo{"reintentar_cancelar", kCierre, 5 + 16, QString("CierraRecordset"), operador::vbCancel,
                    kMensajeCierre, "ADODB.Recordset - CierraRecordset Aviso al operador!!! - 5 ", 21,
                    kLineaCierre + "Cancelar\r\n"},
        CasoDialogo{"solo_aceptar_sin_palabra", kCierre, 16, QString("CierraRecordset"), operador::vbOK,
                    kMensajeCierre, "ADODB.Recordset - CierraRecordset Aviso al operador!!! - 5 ", 16,
                    kLineaCierre + "\r\n"},
        // The provider's own numbers above 0x7FFFFFFF are shown signed; the description loses its blanks.
        CasoDialogo{
            "descripcion_con_blancos",
            {plataforma::errnum::Timeout, "   Tiempo de espera agotado   ", ""},
            std::nullopt,
            std::nullopt,
            operador::vbRetry,
            "Ha ocurrido el Siguiente Error (-2147217871) Tiempo de espera agotado",
            " Aviso al operador!!! - 5 ",
            18,
            "12-10-2026 15:04:09 Rutina:  Mensaje Ha ocurrido el Siguiente Error (-2147217871) Tiempo de "
            "espera agotado Respondi\xF3 : Reintentar\r\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Error number 0 is no error: the call returns 0, opens no dialog and creates no log file.
TEST_F(TratamientoErroresPrueba, SinErrorNoMuestraNiEscribeNada) {
    EXPECT_EQ(db.TratamientoErrores(ErrObj{0, "nada", "x"}, std::nullopt, QString("AbrirRecordset")), 0);
    EXPECT_TRUE(Operador().Vistos().empty());
    EXPECT_FALSE(QFile::exists(LogPrograma()));
}

TEST_F(TratamientoErroresPrueba, LasLineasSeAgreganAlFinal) {
    {
        // Seeds the log with a line of its own; the scope closes the file so its bytes are on disk
        // before the calls append.
        QFile f(LogPrograma());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("linea anterior\r\n");
    }
    // Two answers queued in order, each matched by the error number in parentheses within the
    // message.
    Operador()
        .EsperaMensajeQueContiene("(1)", operador::vbRetry)
        .EsperaMensajeQueContiene("(2)", operador::vbIgnore);
    db.TratamientoErrores(ErrObj{1, "uno", "s"});
    db.TratamientoErrores(ErrObj{2, "dos", "s"});
    // Split on LF alone, so each line keeps its CR, as the comparisons below expect.
    const QList<QByteArray> lineas = prueba::BytesDeArchivo(LogPrograma()).split('\n');
    ASSERT_EQ(lineas.size(), 4);  // three lines and the empty rest after the last line end
    EXPECT_EQ(lineas[0], "linea anterior\r");
    EXPECT_TRUE(lineas[1].endsWith("(1) uno Respondi\xF3 : Reintentar\r"));
    EXPECT_TRUE(lineas[2].endsWith("(2) dos Respondi\xF3 : Ignorar\r"));
}

// The log is read on machines with any regional settings: month-day-year with hyphens and a
// 24-hour time, with the digits as they are, whatever the locale.
TEST_F(TratamientoErroresPrueba, LaFechaNoSigueLaConfiguracionRegional) {
    // Two locales whose date formats and, for Egypt's Arabic, digits differ from the log's fixed
    // form.
    for (const QLocale& regional : {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::German)}) {
        QLocale::setDefault(regional);
        // Fixed clock: month 3 and day 4 must come out as 03-04, month first, whatever the locale.
        plataforma::FijaAhora(QDateTime(QDate(2027, 3, 4), QTime(19, 8, 9)));
        Operador().EsperaMensajeQueContiene("(7)", operador::vbRetry);
        db.TratamientoErrores(ErrObj{7, "x", "s"});
        // Restored before the check, so the comparison, its failure message and later tests run
        // under the C locale.
        QLocale::setDefault(QLocale::c());
        EXPECT_TRUE(prueba::BytesDeArchivo(LogPrograma()).startsWith("03-04-2027 19:08:09 Rutina:  Mensaje"))
            << regional.name().toStdString();
        // Removed so the next locale's check sees only its own line at the start.
        QFile::remove(LogPrograma());
    }
}

TEST_F(TratamientoErroresPrueba, GLogErrNombraOtroArchivo) {
    // Takes a Variant holding the path; the next check shows it lands in gLogErr, which the log
    // write then uses.
    db.ArchivoErrores(ado::Variant(Carpeta() + "/errores.txt"));
    EXPECT_EQ(db.gLogErr, Carpeta() + "/errores.txt");
    Operador().EsperaMensajeQueContiene("(5)", operador::vbRetry);
    db.TratamientoErrores(ErrObj{5, "x", "s"});
    EXPECT_TRUE(prueba::BytesDeArchivo(Carpeta() + "/errores.txt").endsWith("Respondi\xF3 : Reintentar\r\n"));
    // Once gLogErr names another file, the default KTERR.LOG is not written.
    EXPECT_FALSE(QFile::exists(LogPrograma()));
}

TEST_F(TratamientoErroresPrueba, UnLogQueNoSePuedeEscribirNoCambiaLaRespuesta) {
    {
        // A plain file where the log's folder should be, so the log path beneath it cannot be
        // opened.
        QFile archivo(Carpeta() + "/no_es_carpeta");
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    db.gLogErr = Carpeta() + "/no_es_carpeta/KTERR.LOG";
    Operador().EsperaMensajeQueContiene("(5)", operador::vbIgnore);
    // The failed write changes nothing: the operator's answer still comes back.
    EXPECT_EQ(db.TratamientoErrores(ErrObj{5, "x", "s"}), operador::vbIgnore);
}

TEST_F(TratamientoErroresPrueba, UnaInstanciaNuevaEstaVaciaYCreaSusObjetosAlUsarlos) {
    EXPECT_FALSE(db.gOpenFlag);
    EXPECT_FALSE(db.gEsAdmin);
    EXPECT_TRUE(db.gConnString.isEmpty());
    EXPECT_TRUE(db.ArchivoErrores().isEmpty());
    // Neither object exists until it is first used.
    EXPECT_FALSE(db.gCnn.Existe());
    EXPECT_FALSE(db.CmdDlg.Existe());

    // Dereferencing creates the connection, closed.
    EXPECT_EQ(db.gCnn->State(), ado::adStateClosed);
    const ado::Connection primera = *db.gCnn;
    EXPECT_TRUE(*db.gCnn == primera);  // the same object on every use
    // Libera drops the object, so the next access builds a new one.
    db.gCnn.Libera();
    EXPECT_FALSE(*db.gCnn == primera);  // a fresh one after release
}

}  // namespace
