// The report options dialog and the date picker, shown and answered as an operator would.
#include "EntornoPrueba.h"
#include "outside/maker/Dialogo.h"
#include "outside/maker/OpcionesReporte.h"
#include "outside/maker/PideFecha.h"
#include "outside/maker/Reportes.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Ajustes.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Dovrant2::Reportes;

// Drives the report options form and the date picker as an operator would. The fixture's operator
// script receives each modal dialog by name; the callbacks here show it, click or press keys, and
// return the dialog's result as the answer. The options test follows one remembered choice through
// accept, Enter, cancel and Escape. The date tests check which day the picker opens on for a given
// text, and what text it leaves behind.
class OpcionesPrueba : public prueba::EntornoPrueba {};

// A click on the option's round mark (the middle of a wide option may be past its caption).
void Marca(QRadioButton* opcion) {
    // The click lands 6 pixels from the left edge, halfway down, where the mark sits.
    QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(6, opcion->height() / 2));
    EXPECT_TRUE(opcion->isChecked()) << opcion->objectName().toStdString();
}

// Shows the dialog, clicks the radio button (when given) and then the button, as the operator does.
std::function<int(QDialog&)> Elige(const char* opcion, const char* boton, const QString& captura = {}) {
    // The arguments are captured by value because the returned callback runs later, when the
    // dialog is shown.
    return [=](QDialog& d) {
        d.show();
        if (opcion) Marca(d.findChild<QRadioButton*>(opcion));
        if (!captura.isEmpty()) prueba::GuardaCaptura(d, captura);
        // d.result() then reports whichever of accept or reject the button triggered.
        QTest::mouseClick(d.findChild<QPushButton*>(boton), Qt::LeftButton);
        return d.result();
    };
}

TEST_F(OpcionesPrueba, ElDestinoElegidoQuedaParaLosReportesYSeProponeLaVezSiguiente) {
    plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    Reportes reportes;
    Dovrant2::Dialogo dialogo;

    Operador().EsperaDialogo("FrmOpcionesReporte", [this](QDialog& d) {
        auto& f = dynamic_cast<Dovrant2::FrmOpcionesReporte&>(d);
        EXPECT_EQ(f.windowTitle(), "Opciones del Reporte");
        // The label shows the configured PDF folder with the platform's native separators.
        EXPECT_EQ(f.lblCarpeta->text(),
                  "Los archivos se guardan en: " + QDir::toNativeSeparators(Carpeta() + "/pdf"));
        // Marking the file option and accepting gives result 1 and makes PDF the destination.
        return Elige("optArchivo", "cmdAceptar", "opciones_reporte")(d);
    });
    dialogo.MuestraOpciones();
    EXPECT_EQ(dialogo.ResultadoOpciones(), 1);
    EXPECT_EQ(reportes.DestinoConDialogo(), Reportes::kArchivoPdf);

    // Proposed again; the printer chosen with Enter on the default button.
    Operador().EsperaDialogo("FrmOpcionesReporte", [](QDialog& d) {
        auto& f = dynamic_cast<Dovrant2::FrmOpcionesReporte&>(d);
        // The dialog opens with the previous choice, the file, already marked.
        EXPECT_TRUE(f.optArchivo->isChecked());
        d.show();
        Marca(f.optImpresora);
        // Enter triggers the default button, which accepts the new choice.
        QTest::keyClick(&d, Qt::Key_Return);
        return d.result();
    });
    dialogo.MuestraOpciones();
    EXPECT_EQ(dialogo.ResultadoOpciones(), 1);
    EXPECT_EQ(reportes.DestinoConDialogo(), Reportes::kImpresora);

    // Cancelled, or closed with Esc: no outcome, and the last choice stays.
    Operador()
        .EsperaDialogo("FrmOpcionesReporte", Elige("optPantalla", "cmdCancelar"))
        .EsperaDialogo("FrmOpcionesReporte", [](QDialog& d) {
            d.show();
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        });
    dialogo.MuestraOpciones();
    // A cancel click and Escape both give 0 and leave the printer as the destination used with the
    // dialog.
    EXPECT_EQ(dialogo.ResultadoOpciones(), 0);
    dialogo.MuestraOpciones();
    EXPECT_EQ(dialogo.ResultadoOpciones(), 0);
    EXPECT_EQ(reportes.DestinoConDialogo(), Reportes::kImpresora);
    EXPECT_EQ(reportes.DestinoSinDialogo(), Reportes::kPantalla);
}

TEST_F(OpcionesPrueba, PideFechaAbreEnLaFechaDelTextoYDejaLaElegida) {
    // In each case the operator picks day 20 of the month the calendar opened on.
    struct {
        QString fecha;
        QDate abre;
        bool acepta;
        QString queda;
    } casos[] = {
        {"03/02/2025", QDate(2025, 2, 3), true, "20/02/2025"},
        {"3/2/25", QDate(2025, 2, 3), true, "20/02/2025"},
        {"", QDate(2026, 12, 10), true, "20/12/2026"},
        {"no es fecha", QDate(2026, 12, 10), false, "no es fecha"},
        {"31/02/2025", QDate(2026, 12, 10), false, "31/02/2025"},
    };
    // Day-first dates with four- or two-digit years are read. An empty text, an unparsable one and
    // an impossible day all open on the fixture's current date.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fecha.toStdString());
        Operador().EsperaDialogo("FrmPideFecha", [&](QDialog& d) {
            auto& f = dynamic_cast<Dovrant2::FrmPideFecha&>(d);
            EXPECT_EQ(f.windowTitle(), "Fecha");
            EXPECT_EQ(f.Calendario->selectedDate(), c.abre);
            // An accepted case leaves this day written as dd/MM/yyyy.
            f.Calendario->setSelectedDate(QDate(c.abre.year(), c.abre.month(), 20));
            if (c.fecha == "03/02/2025") prueba::GuardaCaptura(d, "pide_fecha");
            // Cancelling leaves the text as it was, even when it is not a date.
            QTest::mouseClick(c.acepta ? f.cmdAceptar : f.cmdCancelar, Qt::LeftButton);
            return d.result();
        });
        QString fecha = c.fecha;
        Dovrant2::Utilidades::PideFecha(fecha);
        // PideFecha writes the chosen date back through the reference it was given.
        EXPECT_EQ(fecha, c.queda);
    }
}

TEST_F(OpcionesPrueba, PideFechaAceptaConEnterSobreElDia) {
    Operador().EsperaDialogo("FrmPideFecha", [](QDialog& d) {
        auto& f = dynamic_cast<Dovrant2::FrmPideFecha&>(d);
        d.show();
        f.Calendario->setFocus();
        // Keys go to the calendar's focused inner widget when there is one, since that widget
        // handles the arrow keys and Enter.
        QTest::keyClick(f.Calendario->focusWidget() ? f.Calendario->focusWidget() : f.Calendario,
                        Qt::Key_Right);
        QTest::keyClick(f.Calendario->focusWidget() ? f.Calendario->focusWidget() : f.Calendario,
                        Qt::Key_Return);
        return d.result();
    });
    QString fecha = "10/12/2026";
    Dovrant2::Utilidades::PideFecha(fecha);
    // The right arrow moves one day, from 10 to 11, and Enter on the day accepts it.
    EXPECT_EQ(fecha, "11/12/2026");
}

}  // namespace
