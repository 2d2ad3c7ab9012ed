#pragma once
// The text of a PDF file the program wrote, read by pdftotext (poppler-utils, installed by
// scripts/setup) as a separate process, the way a person's PDF reader would see it.
#include <gtest/gtest.h>
#include <QProcess>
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

}  // namespace prueba
