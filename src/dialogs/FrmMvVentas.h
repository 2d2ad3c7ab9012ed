#pragma once
// The sales window of the family: here only its shell, two grids and the serial-port control.
// Nothing in this program opens it.
#include "outside/ado/Variant.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/MSComm.h"

#include <QString>
#include <QWidget>

class FrmMvVentas : public QWidget {
    Q_OBJECT

  public:
    explicit FrmMvVentas(QWidget* parent = nullptr);

    controles::FlexGrid MSFlexGrid1{QStringLiteral("MSFlexGrid1")};
    controles::FlexGrid MSFlexGrid3{QStringLiteral("MSFlexGrid3")};
    controles::MSComm MSComm1{QStringLiteral("MSComm1")};

    // Kept for the family's callers; they do nothing here.
    void AgregoRegargo(ado::Currency& cualquierimporte);
    void AnulacionCompleta(QString& tc, QString& Sucursal, QString& Numero, QString& letra);

    // The port's communication event: its value is read and let go.
    void MSComm1_OnComm();
};
