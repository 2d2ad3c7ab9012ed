#pragma once
// The text of a PDF file the program wrote, read by pdftotext (poppler-utils, installed by
// scripts/setup) as a separate process, the way a person's PDF reader would see it.
#include "outside/maker/OpcionesReporte.h"
#include "outside/operator/OperadorGuionado.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>

namespace prueba {

// The layout is kept, so a row of the report stays on one line; the blanks that place its cells
// are folded to one, so that a row reads as its cells separated by one blank.
inline QString TextoDePdf(const QString& ruta) {
    QProcess p;
    p.start("pdftotext", {"-layout", ruta, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << ruta.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    QStringList lineas;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        lineas << l.simplified();
    return lineas.join('\n');
}

// A form's report asked for and sent to a PDF file: its question answered Yes, the file chosen in
// the options dialog, the file's path told at the end.
inline void EligeReporteEnPdf(operador::OperadorGuionado& Operador) {
    Operador.EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbYes,
                           "ATENCIÓN");
    Operador.EsperaDialogo("FrmOpcionesReporte", [](QDialog& d) {
        auto& o = dynamic_cast<Dovrant2::FrmOpcionesReporte&>(d);
        o.findChild<QRadioButton*>("optArchivo")->setChecked(true);
        o.cmdAceptar->click();
        return d.result();
    });
    Operador.EsperaMensajeQueContiene(".pdf", operador::vbOK);
}

}  // namespace prueba
