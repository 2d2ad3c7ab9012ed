#pragma once
// "RM View": where one voucher of the sales side stands (as a rule a delivery note): its business
// units, date, account and name, whether it is annulled, pending, received, closed and carried by a
// trip, and the receptions made from it. It only reads.
#include "dialogs/Ventana.h"

#include <QString>
#include <map>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class FrmRMView : public dialogos::DialogoConCarga {
    Q_OBJECT

  public:
    explicit FrmRMView(QWidget* parent = nullptr);

    // Set by the opener before the view is shown; used as given (the queries quote them).
    QString tc;
    QString suc;
    QString Nro;
    QString Ltr;
    // The pending-note view the opener lists notes from: "VT_V_MV_CPTE_PEDIDOS_X_UNEG", or with
    // notes received without a trip "VT_V_MV_CPTE_PEDIDOS_X_UNEGSV". Any other name is not read.
    QString VistaPendientes = QStringLiteral("VT_V_MV_CPTE_PEDIDOS_X_UNEG");

    QLabel* lblTitulo = nullptr;
    QLabel* lblOrigenDestino = nullptr;
    QLabel* lblDatos = nullptr;
    std::map<int, QCheckBox*> chkEstado;
    QPushButton* cmdAceptar = nullptr;
    QTreeWidget* LvwIRs = nullptr;

    // The check box whose data field is this one.
    QCheckBox* Estado(const QString& DataField) const;
    // True once the states were read without an error.
    bool EstadosCargados() const { return cargados_; }

  protected:
    void Form_Load() override;

  private:
    void CargaEstados();

    bool cargados_ = false;
};
