#pragma once
// "Fecha": the library's date picker, a calendar with Aceptar and Cancelar. A double click or
// Enter on a day accepts it.
#include <QDialog>

class QCalendarWidget;
class QPushButton;

namespace Dovrant2 {

class FrmPideFecha : public QDialog {
    Q_OBJECT

  public:
    explicit FrmPideFecha(QWidget* parent = nullptr);

    QCalendarWidget* Calendario = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;
};

}  // namespace Dovrant2
