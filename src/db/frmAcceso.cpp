/*
 * Shows the access dialog, where the operator picks a registered connection or types the user,
 * password, database and server, and where new connections are registered. The constructor builds
 * the widgets, fills the list from the connection file and selects the first entry. Choosing an
 * entry looks its record up again by key and copies the database, server and port into the boxes.
 * Registering runs numbered steps through EjecutaPasos: it refuses a key that is already
 * registered or invalid names, tries the typed connection, otherwise opens the main connection
 * gDB, appends the record, and then runs closing steps that close gDB and refill the list.
 */
#include "db/frmAcceso.h"

#include "db/Instancias.h"
#include "db/Pasos.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/DialogoError.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

using Dovrant2::Utilidades;
using plataforma::RuntimeError;

// The family's menu program, whose name the desktop shortcut carries.
const QString kProgramaMenu = QStringLiteral("Quelmar");

// Errors of registering that are passed over: the next step runs.
bool ErrorPasable(long numero) {
    return numero == plataforma::errnum::ConnectionClosed || numero == static_cast<long>(0x80070420) ||
           numero == 1056 || numero == 440 || numero == 20480;
}

// The number as the platform's number-to-text writes it: a blank in front unless negative.
QString NumeroConSigno(long numero) {
    // Example: 42 gives " 42" and -42 gives "-42".
    return (numero >= 0 ? " " : "") + QString::number(numero);
}

// A desktop entry's Exec argument, quoted when it needs it.
QString ArgumentoExec(const QString& ruta) {
    // Quoting happens only when the path holds one of these characters; a path such as /opt/prog
    // is returned unchanged.
    static const QString especiales = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool cita = false;
    for (QChar c : ruta)
        if (especiales.contains(c)) cita = true;
    if (!cita) return ruta;
    QString r;
    for (QChar c : ruta) {
        // Inside the quotes, a double quote, backquote, dollar or backslash gets a backslash in
        // front. With the doubling below, /opt/mi app/a$b becomes "/opt/mi app/a\\$b".
        if (c == '"' || c == '`' || c == '$' || c == '\\') r += '\\';
        r += c;
    }
    // The entry's own escaping doubles every backslash once more.
    return "\"" + r.replace("\\", "\\\\") + "\"";
}

}  // namespace

// ArmaVentana must run first because llenarlist writes to the list and boxes it creates.
// Placeholders come after the boxes are filled. The password box gets an empty one, because HintDe
// has none for it.
frmAcceso::frmAcceso(QWidget* parent) : QDialog(parent) {
    ArmaVentana();
    llenarlist();
    MensajeInicial(TxtUserId);
    MensajeInicial(TxtUserPassword);
    MensajeInicial(TxtDbName);
    MensajeInicial(TxtServidor);
    Utilidades::PreparaFormulario(this, 0);
}

void frmAcceso::ArmaVentana() {
    setObjectName(QStringLiteral("frmAcceso"));
    setWindowTitle(QStringLiteral("Control de Acceso"));
    setModal(true);

    // Boxes and buttons are created with the dialog as parent, so the dialog owns and deletes
    // them.
    auto caja = [this](const char* nombre, const char* tip) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QLatin1String(nombre));
        c->setToolTip(QString::fromUtf8(tip));
        return c;
    };
    auto boton = [this](const char* nombre, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nombre));
        // With autoDefault off here and setDefault on bcAceptar below, Enter acts only on
        // bcAceptar.
        b->setAutoDefault(false);
        return b;
    };

    Label1[0] = new QLabel(QStringLiteral("Complete los datos de conexion"), this);
    Label1[1] = new QLabel(QStringLiteral("Conexiones registradas"), this);
    Label1[0]->setObjectName(QStringLiteral("Label1_0"));
    Label1[1]->setObjectName(QStringLiteral("Label1_1"));
    framAcceso = new QGroupBox(this);
    framAcceso->setObjectName(QStringLiteral("framAcceso"));
    TxtUserId = caja("TxtUserId", "Ingrese el nombre de usuario");
    TxtUserPassword = caja("TxtUserPassword", "Ingrese la contraseña");
    TxtUserPassword->setEchoMode(QLineEdit::Password);
    TxtDbName = caja("TxtDbName", "ingrese el nombre de la base de datos");
    TxtServidor = caja("TxtServidor", "ingrese el nombre del servidor e instancia");
    TxtPuerto = caja("TxtPuerto", "Ingrese el Puerto ");
    // The port box starts at 1433 until a registered entry replaces it.
    TxtPuerto->setText(QStringLiteral("1433"));
    CboPlataformaDB = new QComboBox(this);
    CboPlataformaDB->setObjectName(QStringLiteral("CboPlataformaDB"));
    CboPlataformaDB->addItems({QStringLiteral("SQL Server"), QStringLiteral("ORACLE")});
    lstBases = new QListWidget(this);
    lstBases->setObjectName(QStringLiteral("lstBases"));
    bcAceptar = boton("bcAceptar", "Aceptar");
    bcCancelar = boton("bcCancelar", "Cancelar");
    CmdRegistrar = boton("CmdRegistrar", "Registrar");
    CmdLineaComando = boton("CmdLineaComando", "Crear Acceso Directo");
    bcAceptar->setDefault(true);

    auto* cajas = new QVBoxLayout(framAcceso);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtUserId, TxtUserPassword, TxtDbName, TxtServidor,
                                                      TxtPuerto, CboPlataformaDB})
        cajas->addWidget(w);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Label1[0]);
    izquierda->addWidget(framAcceso);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Label1[1]);
    derecha->addWidget(lstBases);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda);
    arriba->addLayout(derecha);
    auto* botones = new QHBoxLayout;
    botones->addWidget(CmdLineaComando);
    botones->addWidget(CmdRegistrar);
    botones->addStretch();
    botones->addWidget(bcAceptar);
    botones->addWidget(bcCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(botones);

    // User, password, database and server first; the port after the rest.
    setTabOrder(TxtUserId, TxtUserPassword);
    setTabOrder(TxtUserPassword, TxtDbName);
    setTabOrder(TxtDbName, TxtServidor);
    setTabOrder(TxtServidor, CboPlataformaDB);
    setTabOrder(CboPlataformaDB, lstBases);
    setTabOrder(lstBases, bcAceptar);
    setTabOrder(bcAceptar, bcCancelar);
    setTabOrder(bcCancelar, CmdRegistrar);
    setTabOrder(CmdRegistrar, CmdLineaComando);
    setTabOrder(CmdLineaComando, TxtPuerto);

    connect(bcAceptar, &QPushButton::clicked, this, &frmAcceso::bcAceptar_Click);
    connect(bcCancelar, &QPushButton::clicked, this, &frmAcceso::bcCancelar_Click);
    connect(CmdRegistrar, &QPushButton::clicked, this, &frmAcceso::CmdRegistrar_Click);
    connect(CmdLineaComando, &QPushButton::clicked, this, &frmAcceso::CmdLineaComando_Click);
    // A click shows the entry. A double click shows it and then accepts, with the same name check
    // as the Aceptar button.
    connect(lstBases, &QListWidget::itemClicked, this, [this] { AsignarDatosBase(); });
    connect(lstBases, &QListWidget::itemDoubleClicked, this, [this] {
        AsignarDatosBase();
        bcAceptar_Click();
    });
    // The filter catches keyboard moves in the list, which emit no click.
    lstBases->installEventFilter(this);
}

bool frmAcceso::eventFilter(QObject* objeto, QEvent* evento) {
    // Any key in the list shows the entry it leaves selected.
    if (objeto == lstBases && evento->type() == QEvent::KeyRelease) AsignarDatosBase();
    // The event is only watched and never consumed, so the list still handles the key.
    return QDialog::eventFilter(objeto, evento);
}

// Only the user, database and server boxes have a hint; any other box, or a null one, gets an
// empty text.
QString frmAcceso::HintDe(const QLineEdit* Caja) {
    const QString nombre = Caja ? Caja->objectName() : QString();
    if (nombre == QLatin1String("TxtUserId")) return QStringLiteral("Ingrese el usuario");
    if (nombre == QLatin1String("TxtDbName")) return QStringLiteral("ingrese el nombre de la base de datos");
    if (nombre == QLatin1String("TxtServidor"))
        return QStringLiteral("ingrese el nombre del servidor e instancia");
    return QString();
}

void frmAcceso::MensajeInicial(QLineEdit* ObjTxt) {
    // Shown by the box itself while it is empty and replaced by the first key typed: the hint is
    // never part of the text, so it can never be read as a value.
    ObjTxt->setPlaceholderText(HintDe(ObjTxt));
}

QString frmAcceso::ValorDe(const QLineEdit* Caja) const {
    const QString hint = HintDe(Caja);
    // A box whose text is exactly its hint counts as empty.
    if (!hint.isEmpty() && Caja->text() == hint) return QString();
    return Caja->text();
}

// Example: base " ventas " and server "srv01:1433" give "VENTAS / SRV01". Case and the port part
// do not count, so the same connection typed with another port is found as registered.
QString frmAcceso::ClaveConexion(const QString& Base, const QString& Servidor) {
    QString servidor = Servidor.trimmed().toUpper();
    if (servidor.contains(':')) servidor = servidor.left(servidor.indexOf(':'));
    return Base.trimmed().toUpper() + " / " + servidor;
}

void frmAcceso::llenarlist() {
    // The path is recomputed on each fill. A missing file leaves the list empty with no message.
    ArchivoBases = Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + QStringLiteral("BASES.TXT");
    if (!QFileInfo::exists(ArchivoBases)) {
        lstBases->clear();
        return;
    }
    // AvisaErrorDeModulo answers for a read error. A retry starts again from clear(), so entries
    // are not added twice. Leaving keeps what was added but selects nothing.
    const bool sigue = pasos::EjecutaPaso(
        [&] {
            lstBases->clear();
            for (const RegistroConexion& r : LeeConexiones(ArchivoBases)) {
                RegistroBase = r;
                if (!r.Clave.trimmed().isEmpty()) lstBases->addItem(r.Clave);
            }
        },
        [](const RuntimeError& e) {
            return Dovrant2::AvisaErrorDeModulo(e.Err(), std::nullopt, QStringLiteral("FormLoad"));
        });
    if (!sigue) return;
    if (lstBases->count() > 0) {
        // Signals are blocked while the first row is selected; the boxes are filled by the direct
        // call instead.
        const QSignalBlocker quieto(lstBases);
        lstBases->setCurrentRow(0);
        AsignarDatosBase();
    }
}

// Each lookup reads the file again. Keys are compared trimmed and case-sensitive, and the first
// match wins with its fourth field passed through Desencripta. A read error goes to TrataError and
// leaves BaseEncontrada empty.
void frmAcceso::DatosBase(const QString& Nombre) {
    // A key that is not registered finds nothing, whatever an earlier lookup found.
    BaseEncontrada = RegistroConexion{};
    try {
        for (const RegistroConexion& r : LeeConexiones(
                 Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + QStringLiteral("BASES.TXT"))) {
            RegistroBase = r;
            if (r.Clave.trimmed() == Nombre.trimmed()) {
                BaseEncontrada = r;
                BaseEncontrada.Campo4 = Utilidades::Desencripta(r.Campo4);
                break;
            }
        }
    } catch (const RuntimeError& e) {
        Utilidades::TrataError(e.Err());
    }
}

void frmAcceso::AsignarDatosBase() {
    QListWidgetItem* item = lstBases->currentItem();
    DatosBase(item ? item->text().trimmed() : QString());
    QString servidor = BaseEncontrada.Servidor;
    // Example: SRV01:1433 sets Puerto to 1433 and shows SRV01. A server without a colon is shown
    // as stored, with its case kept.
    if (servidor.contains(':')) {
        const qsizetype dos = servidor.indexOf(':');
        Puerto = servidor.mid(dos + 1);
        servidor = servidor.left(dos).trimmed().toUpper();
    }
    TxtServidor->setText(servidor);
    // The record holds no user or password, so both boxes are cleared for typing.
    TxtUserId->clear();
    TxtUserPassword->clear();
    TxtDbName->setText(BaseEncontrada.Campo2);
    // A record without a port shows the port of the last one that had one, or none.
    TxtPuerto->setText(Puerto.ToText());
}

void frmAcceso::bcAceptar_Click() {
    // A name that cannot be used is told here, and the dialog stays for the operator to mend it.
    if (!NombresValidos()) return;
    // done() ends the modal run with Accepted, and Aceptar records the same answer.
    Aceptar = true;
    done(QDialog::Accepted);
}

void frmAcceso::bcCancelar_Click() {
    Aceptar = false;
    done(QDialog::Rejected);
}

bool frmAcceso::ExisteBaseDeDatos(const QString& Servidor, const QString& Dbname, const QString& Usuario,
                                  const QString& Password, const QString& Proveedor) {
    // Works on gDB's connection object, closing it first if it is open. Any failure in the first
    // close, the open or the final close gives false, and a failed first close still lets the open
    // be tried. ServidorAlternativo, when set, replaces the given server.
    bool existe = true;
    ado::Connection& cnn = *gDB->gCnn;
    try {
        if (cnn.State() == ado::adStateOpen) cnn.Close();
    } catch (const RuntimeError&) {
        existe = false;
    }
    const QString texto = DB_Dll::CadenaSqlServer(
        Proveedor, ServidorAlternativo.isEmpty() ? Servidor : ServidorAlternativo, Dbname, Usuario, Password);
    try {
        // Empty user and password arguments: the credentials travel in the connection text built
        // above.
        cnn.Open(texto, QString(), QString(), -1);
    } catch (const RuntimeError&) {
        existe = false;
    }
    if (existe) {
        try {
            cnn.Close();
        } catch (const RuntimeError&) {
            existe = false;
        }
    }
    return existe;
}

void frmAcceso::CmdRegistrar_Click() {
    // Registrado is also the step count, so returning it ends the run. Verificar has no case of
    // its own and only leads on to Grabar.
    enum PasoRegistro { Clave, Buscar, Nombres, Recortar, Probar, Abrir, Verificar, Grabar, Registrado };
    enum PasoCierre { Externo, Cerrar, Llenar, Cerrado };
    QString clave, servidor;
    bool termina = false;  // left before the closing steps: nothing was tried
    // paso returns the next step: p + 1 normally, Verificar to skip Abrir, Clave to start over, or
    // Registrado to stop.
    const auto paso = [&](int p) -> int {
        switch (p) {
            case Clave:
                // The key is rebuilt on each pass, because Abrir can send the run back here with
                // the values the open took.
                clave = ClaveConexion(ValorDe(TxtDbName), ValorDe(TxtServidor));
                break;
            case Buscar:
                DatosBase(clave);
                // A record found with a server means the key is already registered.
                if (!BaseEncontrada.Servidor.trimmed().isEmpty()) {
                    operador::MsgBox(QStringLiteral("La conexion que intenta registrar ya existe "),
                                     operador::vbOKOnly + operador::vbInformation,
                                     QStringLiteral("Atencion"));
                    termina = true;
                    return Registrado;
                }
                break;
            case Nombres:
                if (!NombresValidos()) {
                    termina = true;
                    return Registrado;
                }
                break;
            case Recortar:
                for (QLineEdit* c : {TxtServidor, TxtUserId, TxtUserPassword, TxtDbName})
                    c->setText(ValorDe(c).trimmed());
                servidor = TxtServidor->text();
                break;
            case Probar:
                // Tried with what the operator typed; a connection that opens is registered at once.
                if (ExisteBaseDeDatos(servidor, TxtDbName->text().toUpper(), TxtUserId->text(),
                                      TxtUserPassword->text(), DB_Dll::pSQLOLEDB()))
                    return Verificar;
                // A connection that does not open goes on to Abrir, which opens gDB itself with
                // the typed values.
                break;
            case Abrir:
                // gDB is reused here: its open connection is closed and its fields are replaced
                // with the typed values.
                if (gDB->gOpenFlag && gDB->gCnn->State() == ado::adStateOpen) gDB->gCnn->Close();
                gDB->gServidor = ServidorAlternativo.isEmpty() ? TxtServidor->text() : ServidorAlternativo;
                gDB->gUsuario = TxtUserId->text();
                gDB->gUserPassWord = TxtUserPassword->text();
                gDB->gDBName = TxtDbName->text();
                gDB->OpenServerADODB(false, ado::adUseClient, QString(), true, true);
                // If the connection still did not open, the run stops with termina set, so no
                // closing step runs.
                if (!gDB->gOpenFlag) {
                    operador::MsgBox("NO SE PUDO CONECTAR AL SERVIDOR " + TxtServidor->text() +
                                         " VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO",
                                     operador::vbOKOnly + operador::vbInformation,
                                     QStringLiteral("AVISO AL OPERADOR"));
                    termina = true;
                    return Registrado;
                }
                if (gDB->gServidor !=
                        (ServidorAlternativo.isEmpty() ? TxtServidor->text() : ServidorAlternativo) ||
                    gDB->gDBName != TxtDbName->text() || gDB->gUsuario != TxtUserId->text() ||
                    gDB->gUserPassWord != TxtUserPassword->text()) {
                    // The retry prompt of the failed open took other values: what is registered is
                    // the connection that opened, never the one that failed.
                    TxtServidor->setText(gDB->gServidor);
                    TxtDbName->setText(gDB->gDBName);
                    TxtUserId->setText(gDB->gUsuario);
                    TxtUserPassword->setText(gDB->gUserPassWord);
                    gDB->gCnn->Close();
                    gDB->gOpenFlag = false;
                    // Going back to Clave repeats the key, lookup, name check and try for the
                    // values that opened.
                    return Clave;
                }
                break;
            case Grabar:
                // The database name fills fields two to four, and GrabaConexion passes the fourth
                // through Encripta; a connection registered here is never marked Oracle.
                LBM_Common::GrabaConexion(clave, TxtDbName->text(), TxtDbName->text(), TxtDbName->text(),
                                          TxtServidor->text(), ServidorAlternativo, false);
                break;
            default:
                break;
        }
        return p + 1;
    };
    const auto cierre = [&](int p) -> int {
        switch (p) {
            case Externo: {
                // Started only when present, with its values as one argument and no shell between.
                const QString odbc =
                    Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + QStringLiteral("ODBC.exe");
                if (QFileInfo::exists(odbc))
                    QProcess::startDetached(odbc, {"Server=" + servidor + ";DB=" + TxtDbName->text() + ";"});
                break;
            }
            case Cerrar:
                // Closing runs even after a registering step failed, so gDB is left closed and the
                // reread list shows any new record.
                if (gDB->gCnn->State() == ado::adStateOpen) gDB->gCnn->Close();
                gDB->gOpenFlag = false;
                break;
            case Llenar:
                llenarlist();
                break;
            default:
                break;
        }
        return p + 1;
    };
    // Some errors are passed over; any other is told, and the closing steps run all the same.
    const auto trata = [](const RuntimeError& e, int) -> int {
        // Continuar passes over the failed step, and the next one runs.
        if (ErrorPasable(e.Number())) return pasos::Continuar;
        operador::MsgBox("SQL Server start failed.  \rSQL-DMO error:  " + NumeroConSigno(e.Number()) + " " +
                             e.Err().Description,
                         operador::vbOKOnly, plataforma::TituloAplicacion());
        return pasos::Abandonar;
    };
    // A leave caused by the handler's answer has already been shown to the operator. Only termina,
    // set by the steps' own leaves, skips the closing steps.
    EjecutaPasos(Registrado, paso, trata);
    if (termina) return;
    // Each closing error is shown or passed over, and the next closing step runs regardless.
    EjecutaPasos(Cerrado, cierre, [&](const RuntimeError& e, int i) {
        trata(e, i);
        return pasos::Continuar;
    });
}

bool frmAcceso::NombresValidos() {
    // ErrorEnNombres gives an empty text when the server and database names are acceptable;
    // otherwise its text is the message shown.
    const QString error =
        DB_Dll::ErrorEnNombres(ValorDe(TxtServidor).trimmed(), ValorDe(TxtDbName).trimmed());
    if (error.isEmpty()) return true;
    operador::MsgBox(error, operador::vbOKOnly + operador::vbExclamation,
                     QStringLiteral("AVISO AL OPERADOR"));
    return false;
}

void frmAcceso::CmdLineaComando_Click() {
    // An empty desktop location makes the chain below fail before anything is written, and the
    // message follows.
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString archivo = QDir(carpeta).filePath(kProgramaMenu + QStringLiteral(".desktop"));
    // Without an application object, the path is built from the program folder and the executable
    // name.
    const QString programa =
        QCoreApplication::instance()
            ? QCoreApplication::applicationFilePath()
            : Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + plataforma::NombreEjecutable();
    const QString entrada = "[Desktop Entry]\nType=Application\nName=" + kProgramaMenu +
                            "\nExec=" + ArgumentoExec(programa) + "\nIcon=" + programa + "\nTerminal=false\n";
    QFile f(archivo);
    // The steps run in order: create the folder, open with truncation so an earlier shortcut is
    // replaced, then write, which must take every byte.
    const bool creado = !carpeta.isEmpty() && QDir().mkpath(carpeta) &&
                        f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(entrada.toUtf8()) == entrada.toUtf8().size();
    // The file is closed before its permissions change, and also when the open failed.
    f.close();
    if (creado) {
        // Owner execute permission is added to the entry file.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return;
    }
    operador::MsgBox("No se pudo crear el acceso directo en el escritorio: " + archivo,
                     operador::vbOKOnly + operador::vbExclamation, plataforma::TituloAplicacion());
}

// Starts the file with no arguments and waits for it. Only a failed start returns false with
// ErrDevuelto set; the exit code is not examined.
bool frmAcceso::EjecutarCmdRegDB(const QString& Archivo, QString& ErrDevuelto) {
    QProcess proceso;
    proceso.start(Archivo, QStringList());
    if (!proceso.waitForStarted()) {
        ErrDevuelto = QStringLiteral("Error al ejecutar el comando");
        return false;
    }
    // The wait runs in 50 ms slices and processes events between them, so the window keeps
    // responding while the process runs.
    while (!proceso.waitForFinished(50)) {
        if (proceso.state() == QProcess::NotRunning) break;
        QCoreApplication::processEvents();
    }
    return true;
}
