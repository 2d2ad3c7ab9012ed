#pragma once
// "Oc View - Viajes": what became of one purchase order: whether it is annulled, the transfers made
// from it with the trip of each, and whether it is still pending reception. It only reads.
#include "dialogs/Ventana.h"

#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

class FrmOcViewViajes : public dialogos::DialogoConCarga {
    Q_OBJECT

  public:
    explicit FrmOcViewViajes(QWidget* parent = nullptr);

    // Set by the opener before the view is shown; used as given (the queries quote them).
    QString suc;
    QString Nro;
    QString Ltr;

    QLabel* lblTitulo = nullptr;
    QLabel* lblEstado = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QTreeWidget* LvwIRs = nullptr;

  protected:
    void Form_Load() override;

  private:
    void CargaViajes();
};
