#pragma once
// An operator who agrees to everything a save asks: yes to saving, no to the report, the
// differences sent where their dialogs propose. Every other message is kept (and handed to
// `AlMensaje`) and answered OK; any other dialog goes to `OtroDialogo`, or is closed.
#include "outside/operator/Operador.h"

#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <functional>

namespace prueba {

class OperadorConforme : public operador::Operador {
  public:
    std::function<void(const QString&)> AlMensaje;
    // What the operator does in a differences dialog before going on.
    std::function<void(QDialog&)> AntesDeAceptar;
    // Any other dialog (it is closed when there is none).
    std::function<int(QDialog&)> OtroDialogo;
    QStringList Mensajes;

    int MsgBox(const QString& texto, int, const QString&) override {
        if (texto.startsWith(QStringLiteral("¿Está seguro que desea Grabar"))) return operador::vbYes;
        if (texto.startsWith(QStringLiteral("¿Desea visualizar"))) return operador::vbNo;
        Anota(QString(texto).replace(QLatin1String("\r\n"), QLatin1String(" ")));
        return operador::vbOK;
    }
    QString InputBox(const QString& mensaje, const QString&, const QString&) override {
        Anota(mensaje);
        return QString();
    }
    int EjecutaModal(QDialog& d) override {
        const char* boton = d.objectName() == QLatin1String("frmDifStock")         ? "cmdAceptar"
                            : d.objectName() == QLatin1String("frmDifStockGrilla") ? "CmdAceptar"
                                                                                   : nullptr;
        if (!boton && OtroDialogo) return OtroDialogo(d);
        if (!boton) {
            Anota(d.objectName());
            return QDialog::Rejected;
        }
        d.show();
        if (AntesDeAceptar) AntesDeAceptar(d);
        if (auto* b = d.findChild<QPushButton*>(QLatin1String(boton))) b->click();
        return d.result();
    }
    QString EligeArchivo(const QString&, const QString&) override { return QString(); }
    QString EligeArchivoGuardar(const QString&, const QString&, const QString&) override { return QString(); }

  private:
    void Anota(const QString& m) {
        Mensajes << m;
        if (AlMensaje) AlMensaje(m);
    }
};

}  // namespace prueba
