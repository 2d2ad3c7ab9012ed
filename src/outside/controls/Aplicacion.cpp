#include "outside/controls/Aplicacion.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace controles {

QFont LetraDelPrograma() {
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setStyleHint(QFont::SansSerif);
    letra.setPointSize(8);
    return letra;
}

bool PreparaAplicacion(QApplication& aplicacion) {
    QApplication::setFont(LetraDelPrograma());
    auto* traduccion = new QTranslator(&aplicacion);
    if (!traduccion->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduccion;
        return false;
    }
    QApplication::installTranslator(traduccion);
    return true;
}

}  // namespace controles
