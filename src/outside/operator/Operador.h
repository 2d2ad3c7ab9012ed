#pragma once
// Every message box, input box and modal dialog goes through the current operator: the Qt one
// shows them, the scripted one answers them in tests.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QDialog;

#include <QEvent>

namespace operador {

// Message-box styles: buttons + icon + default button, as the program writes them.
enum Estilo : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers.
enum Respuesta : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The buttons a style shows, in order, and its default answer (what Enter gives).
std::vector<int> BotonesDeEstilo(int estilo);
int RespuestaPorDefecto(int estilo);
// The answer closing the box with Esc or the window's close button gives, or 0 when it cannot be closed so.
int RespuestaAlCerrar(int estilo);

class Operador {
  public:
    virtual ~Operador() = default;
    virtual int MsgBox(const QString& texto, int estilo, const QString& titulo) = 0;
    // The typed text, or an empty text when the operator cancelled.
    virtual QString InputBox(const QString& mensaje, const QString& titulo, const QString& defecto) = 0;
    // The same for a password: what is typed is not shown (an operator that shows nothing, as the
    // tests' ones, may take it as any input box).
    virtual QString InputBoxClave(const QString& mensaje, const QString& titulo) {
        return InputBox(mensaje, titulo, QString());
    }
    // Runs a prepared dialog modally and returns its result code (QDialog::Accepted / Rejected,
    // or whatever done() was given).
    virtual int EjecutaModal(QDialog& dialogo) = 0;
    // A file-open dialog; the chosen path, or an empty text when the operator cancelled.
    virtual QString EligeArchivo(const QString& titulo, const QString& filtro) = 0;
    // A file-save dialog proposing the name `nombre`; the chosen path, or an empty text when the
    // operator cancelled.
    virtual QString EligeArchivoGuardar(const QString& titulo, const QString& filtro,
                                        const QString& nombre) = 0;
    // The file-open dialog started in the folder `carpeta` (none given: where it would start).
    virtual QString EligeArchivoEn(const QString& titulo, const QString& filtro, const QString& carpeta) {
        (void)carpeta;
        return EligeArchivo(titulo, filtro);
    }
};

// The current operator; the Qt one unless another was installed.
Operador& Actual();
// Installs an operator (not owned); nullptr goes back to the Qt one.
void Instala(Operador* op);

// Shorthands for the calls the program makes.
int MsgBox(const QString& texto, int estilo = vbOKOnly, const QString& titulo = QString());
QString InputBox(const QString& mensaje, const QString& titulo = QString(),
                 const QString& defecto = QString());
QString InputBoxClave(const QString& mensaje, const QString& titulo = QString());
int EjecutaModal(QDialog& dialogo);
QString EligeArchivo(const QString& titulo, const QString& filtro);
QString EligeArchivoGuardar(const QString& titulo, const QString& filtro, const QString& nombre);
QString EligeArchivoEn(const QString& titulo, const QString& filtro, const QString& carpeta);

// While a save or a load runs, what reaches the program is no answer to what follows it: the
// window's input holder counts itself here, and every dialog shown meanwhile first drops the keys
// and clicks that arrived before it showed, wherever they were aimed.
void RetieneEntrada(bool Retiene);
bool EntradaRetenida();
// Lets the events pending now run with every key, click and wheel turn among them dropped.
void DescartaEntradaPendiente();
// Whether an event is the operator's input (a key, a click, the wheel, a context menu, typed text):
// the kind that a held window, and a dialog's first moments, drop.
bool EsEntrada(QEvent::Type Tipo);

}  // namespace operador
