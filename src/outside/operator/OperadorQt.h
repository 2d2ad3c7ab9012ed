#pragma once
#include "outside/operator/Operador.h"

namespace operador {

// Shows the program's prompts with Qt: a message box with the program's buttons and icons, an
// input box, and dialogs run with exec(). While input is held (a save or a load runs) each of them
// first drops the keys and clicks that arrived before it showed.
class OperadorQt : public Operador {
  public:
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
    QString InputBox(const QString& mensaje, const QString& titulo, const QString& defecto) override;
    QString InputBoxClave(const QString& mensaje, const QString& titulo) override;
    int EjecutaModal(QDialog& dialogo) override;
    QString EligeArchivo(const QString& titulo, const QString& filtro) override;
    QString EligeArchivoGuardar(const QString& titulo, const QString& filtro, const QString& nombre) override;
    QString EligeArchivoEn(const QString& titulo, const QString& filtro, const QString& carpeta) override;
};


// The caption of an answer's button.
QString TextoBoton(int respuesta);

}  // namespace operador
