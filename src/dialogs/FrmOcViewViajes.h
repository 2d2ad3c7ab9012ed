#pragma once
// "Oc View - Viajes": what became of one purchase order: whether it is annulled, the transfers made
// from it with the trip of each, and whether it is still pending reception. It only reads.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

class FrmOcViewViajes : public QDialog {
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

    void setVisible(bool visible) override;

  private:
    void Form_Load();
    void CargaViajes();

    bool cargado_ = false;
};
