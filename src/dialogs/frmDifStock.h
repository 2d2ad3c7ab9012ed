#pragma once
// "Diferencias de Stock": asked by a save whose quantities differ from those of the voucher they
// come from: the deposit that takes the differences and the stock motive of their movement,
// proposed from the user's business unit. With Detallado (the reception) it then opens the
// per-article grid on the save's differences grid. Closing the window instead of going on aborts
// the save. It writes nothing to the database.
#include "dialogs/CamposCabecera.h"
#include "outside/controls/MatrizControles.h"
#include "outside/controls/TextBox.h"

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;

namespace controles {
class FlexGrid;
}

class frmDifStock : public QDialog {
    Q_OBJECT

  public:
    explicit frmDifStock(QWidget* parent = nullptr);
    ~frmDifStock() override;

    // ---- results: the fields' texts when the operator went on, as typed
    QString Deposito;
    QString Motivo;
    // True when the window was closed without going on: the opener must not save.
    bool Cancelado = false;

    // ---- inputs
    // True (the reception's save): "&Siguiente >>" opens the per-article grid.
    bool Detallado = false;
    // The save's hidden grid of difference lines, laid out as the article grid (with Detallado).
    controles::FlexGrid* MSFlexGridDif = nullptr;
    // The transfer's origin deposit, set by the transfer's posting only: the differences may not
    // go back to it. Empty: no such check.
    QString DepositoOrigen;

    // ---- controls
    controles::MatrizControles<controles::TextBox> TxtFields{QStringLiteral("TxtFields")};
    QLabel* lblDescDep = nullptr;
    QLabel* lblDescMot = nullptr;
    QPushButton* cmdConsultar = nullptr;
    QPushButton* cmdAceptar = nullptr;

    bool HuboError = false;
    campos::CamposCabecera* Campos = nullptr;

    void CampoValida(controles::TextBox& Texto);
    bool Datosvalidos();
    void cmdConsultar_CLICK();
    void cmdAceptar_Click();

    void setVisible(bool visible) override;

  protected:
    void reject() override;

  private:
    void Form_Load();
    bool cargado_ = false;
};
