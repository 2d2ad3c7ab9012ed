/*
 * Builds the sales window's shell. A vertical layout holds views of the two grids, and the
 * serial-port control's communication event is connected to its handler. The two voucher methods
 * have empty bodies, and the handler only reads the event.
 */
#include "dialogs/FrmMvVentas.h"

#include "outside/controls/FlexGridVista.h"

#include <QVBoxLayout>

FrmMvVentas::FrmMvVentas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmMvVentas"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(new controles::FlexGridVista(MSFlexGrid1, this));
    disposicion->addWidget(new controles::FlexGridVista(MSFlexGrid3, this));
    connect(&MSComm1, &controles::MSComm::OnComm, this, &FrmMvVentas::MSComm1_OnComm);
}

void FrmMvVentas::AgregoRegargo(ado::Currency&) {}

void FrmMvVentas::AnulacionCompleta(QString&, QString&, QString&, QString&) {}

void FrmMvVentas::MSComm1_OnComm() {
    [[maybe_unused]] const int evento = MSComm1.CommEvent();
}
