#pragma once
// "Diferencias de Stock": asked by a save whose quantities differ from those of the voucher they
// come from: the deposit that takes the differences and the stock motive of their movement,
// proposed from the user's business unit. With Detallado (the reception) it then opens the
// per-article grid on the save's differences grid. Closing the window instead of going on aborts
// the save. It writes nothing to the database.
#include "dialogs/CamposCabecera.h"
#include "dialogs/Ventana.h"
#include "outside/controls/MatrizControles.h"
#include "outside/controls/TextBox.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class QLabel;
class QPushButton;

namespace controles {
class FlexGrid;
}

// A deposit or stock motive code as both differences dialogs check it: looked up right-aligned to
// 4 characters (a longer code names nothing), with the message of an empty code and of one the
// table lacks.
struct CodigoDiferencias {
    const char* Tabla;
    const char* Columna;
    const char* Vacio;
    const char* Inexistente;
};
extern const CodigoDiferencias kDepositoDiferencias;
extern const CodigoDiferencias kMotivoDiferencias;

struct ComprobacionCodigo {
    QString Falla;  // the message of a failed check; empty when the code passes
    QString Descripcion;
};
ComprobacionCodigo CompruebaCodigo(const CodigoDiferencias& Codigo, const QString& Texto);

class frmDifStock : public dialogos::DialogoConCarga {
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
    // The deposit the reception takes the goods into, set by the reception's save only: what did
    // not arrive may not go into it, where it would count as received. Empty: no such check.
    QString DepositoRecibe;

    // ---- controls
    controles::MatrizControles<controles::TextBox> TxtFields{QStringLiteral("TxtFields")};
    QLabel* lblDescDep = nullptr;
    QLabel* lblDescMot = nullptr;
    // What goes: each difference line of MSFlexGridDif (article, description, quantity and unit).
    QLabel* lblLineas = nullptr;
    QPushButton* cmdConsultar = nullptr;
    QPushButton* cmdAceptar = nullptr;

    bool HuboError = false;
    campos::CamposCabecera* Campos = nullptr;

    void CampoValida(controles::TextBox& Texto);
    bool Datosvalidos();
    // Why the differences may not go to the deposit typed (a code that exists), or "" when they
    // may: both dialogs ask it.
    QString RechazoDeposito(const QString& Texto) const;
    void cmdConsultar_CLICK();
    void cmdAceptar_Click();

  protected:
    void reject() override;
    void Form_Load() override;

  private:
    // The difference lines of MSFlexGridDif shown over the fields.
    void MuestraLineas();

    // Each field's text when it was last checked.
    std::map<int16_t, QString> comprobados_;
};
