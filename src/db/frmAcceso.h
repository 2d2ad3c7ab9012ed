#pragma once
// "Control de Acceso": the window in which the operator gives the connection (user, password,
// database, server, port, SQL Server or Oracle), picks one of the connections registered on this
// workstation, registers a new one after trying it, or puts a shortcut to the program on the
// desktop. It never opens the session's connection for good: OpenServerADODB reads its boxes
// after it closes.
#include "db/ListaConexiones.h"
#include "outside/ado/Variant.h"

#include <QDialog>
#include <map>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmAcceso : public QDialog {
    Q_OBJECT

  public:
    // Creating the window is its load: centred, the list filled, the boxes' hints set.
    explicit frmAcceso(QWidget* parent = nullptr);

    std::map<int, QLabel*> Label1;
    QGroupBox* framAcceso = nullptr;
    QLineEdit* TxtUserId = nullptr;
    QLineEdit* TxtUserPassword = nullptr;
    QLineEdit* TxtDbName = nullptr;
    QLineEdit* TxtServidor = nullptr;
    QLineEdit* TxtPuerto = nullptr;
    QComboBox* CboPlataformaDB = nullptr;
    QListWidget* lstBases = nullptr;
    QPushButton* bcAceptar = nullptr;
    QPushButton* bcCancelar = nullptr;
    QPushButton* CmdRegistrar = nullptr;
    QPushButton* CmdLineaComando = nullptr;

    // True when the operator accepted; set by Aceptar and Cancelar only.
    bool Aceptar = false;
    QString ArchivoBases;
    // The record last read, and what the last lookup found (the fourth field unscrambled).
    RegistroConexion RegistroBase;
    RegistroConexion BaseEncontrada;
    // An address that replaces the server box in the connections when not empty.
    QString ServidorAlternativo;
    ado::Variant Puerto;

    void llenarlist();
    void DatosBase(const QString& Nombre);
    void AsignarDatosBase();
    bool ExisteBaseDeDatos(const QString& Servidor, const QString& Dbname, const QString& Usuario,
                           const QString& Password, const QString& Proveedor);
    // The box's hint, shown while it is empty and never taken as its value.
    void MensajeInicial(QLineEdit* ObjTxt);
    // Starts a program (no shell, no arguments) and waits for it, letting window events run.
    bool EjecutarCmdRegDB(const QString& Archivo, QString& ErrDevuelto);

    // A box's value: its text, or empty while it shows only its hint.
    QString ValorDe(const QLineEdit* Caja) const;
    // The key of a registered connection: database / server, in capitals, the port left out.
    static QString ClaveConexion(const QString& Base, const QString& Servidor);
    static QString HintDe(const QLineEdit* Caja);

  public slots:
    void bcAceptar_Click();
    void bcCancelar_Click();
    void CmdRegistrar_Click();
    void CmdLineaComando_Click();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void ArmaVentana();
    // The server and database boxes hold names a connection can take; else the operator is told.
    bool NombresValidos();
};
