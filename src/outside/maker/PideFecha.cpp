#include "outside/maker/PideFecha.h"

#include "outside/ado/Variant.h"
#include "outside/maker/BotonesDialogo.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace Dovrant2 {

FrmPideFecha::FrmPideFecha(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPideFecha"));
    setWindowTitle(QStringLiteral("Fecha"));
    auto* raiz = new QVBoxLayout(this);
    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    Calendario->setGridVisible(true);
    // Month and day names in the program's language, whatever the workstation's.
    Calendario->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    raiz->addWidget(Calendario);
    raiz->addLayout(FilaAceptarCancelar(*this, cmdAceptar, cmdCancelar));
    connect(Calendario, &QCalendarWidget::activated, this, &QDialog::accept);
    Utilidades::PreparaFormulario(this);
}

bool Utilidades::PideFecha(QString& Fecha) {
    FrmPideFecha dialogo;
    // The calendar opens on the date the text holds, or on today when it holds none.
    const QDateTime actual = ado::FechaDesdeTexto(Fecha.trimmed());
    dialogo.Calendario->setSelectedDate(actual.isValid() ? actual.date() : plataforma::Hoy());
    if (operador::EjecutaModal(dialogo) != QDialog::Accepted) return false;
    Fecha = dialogo.Calendario->selectedDate().toString(QStringLiteral("dd/MM/yyyy"));
    return true;
}

}  // namespace Dovrant2
