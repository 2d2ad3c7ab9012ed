#pragma once
// The operator of the tests: every prompt must have been announced, in order, with its text and
// title, and gets the announced answer. Anything else is a failure reported to the test, and the
// prompt is not answered: it raises PromptInesperado so that no loop waits on a made-up answer.
#include "outside/operator/Operador.h"

#include <QStringList>
#include <deque>
#include <exception>
#include <functional>

namespace operador {

class PromptInesperado : public std::exception {
  public:
    explicit PromptInesperado(QString m) : msg_(m.toStdString()) {}
    const char* what() const noexcept override { return msg_.c_str(); }

  private:
    std::string msg_;
};

class OperadorGuionado : public Operador {
  public:
    struct Visto {
        QString tipo;  // "MsgBox", "InputBox", "InputBoxClave", "Modal"
        QString texto;
        QString titulo;
        int estilo = 0;
    };

    // A message box with exactly this text (and this title, unless it is null).
    OperadorGuionado& EsperaMensaje(const QString& texto, int respuesta, const QString& titulo = QString());
    // A message box whose text contains this part.
    OperadorGuionado& EsperaMensajeQueContiene(const QString& parte, int respuesta,
                                               const QString& titulo = QString());
    // Runs `antes` when the last announced prompt is shown, before it is answered (the operator
    // doing something meanwhile, e.g. the server coming back).
    OperadorGuionado& Haciendo(std::function<void()> antes);
    // An input box whose prompt contains this part; the answer is the typed text ("" = cancel).
    OperadorGuionado& EsperaEntrada(const QString& parte, const QString& respuesta);
    // A password box whose prompt contains this part; the answer is the typed text ("" = cancel).
    OperadorGuionado& EsperaClave(const QString& parte, const QString& respuesta);
    // A modal dialog with this object name; the action fills and closes it and returns its result.
    OperadorGuionado& EsperaDialogo(const QString& nombre, std::function<int(QDialog&)> accion);
    // A file dialog (open or save) whose title contains this part; the answer is the path ("" =
    // cancel).
    OperadorGuionado& EsperaArchivo(const QString& parteTitulo, const QString& ruta);

    int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
    QString InputBox(const QString& mensaje, const QString& titulo, const QString& defecto) override;
    QString InputBoxClave(const QString& mensaje, const QString& titulo) override;
    int EjecutaModal(QDialog& dialogo) override;
    QString EligeArchivo(const QString& titulo, const QString& filtro) override;
    QString EligeArchivoGuardar(const QString& titulo, const QString& filtro, const QString& nombre) override;

    // Where failures go (the test suite hooks its own failure report here).
    void AlFallar(std::function<void(const QString&)> f) { alFallar_ = std::move(f); }
    const QStringList& Fallas() const { return fallas_; }
    bool Pendientes() const { return !pasos_.empty(); }
    QStringList DescribePendientes() const;
    const std::vector<Visto>& Vistos() const { return vistos_; }

  private:
    struct Paso {
        QString tipo;
        QString texto;
        bool parcial = false;
        QString titulo;
        int respuesta = 0;
        QString entrada;
        std::function<int(QDialog&)> accion;
        std::function<void()> antes;
    };
    [[noreturn]] void Falla(const QString& m);
    QString Entrada(const QString& tipo, const QString& mensaje, const QString& titulo);
    void Comprueba(const Paso& p, const QString& tipo, const QString& texto, const QString& titulo);

    std::deque<Paso> pasos_;
    std::vector<Visto> vistos_;
    QStringList fallas_;
    std::function<void(const QString&)> alFallar_;
};

}  // namespace operador
