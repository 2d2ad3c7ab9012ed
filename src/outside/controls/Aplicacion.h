#pragma once
// What the program sets on its application before the first window opens: the one letter of
// every window and dialog, and Qt's own dialogs (input, print, preview) in Spanish.
#include <QFont>

class QApplication;

namespace controles {

// The letter the forms were designed in: an 8-point sans serif. Every window and dialog shows it,
// so that widths measured in one hold the texts shown in another.
QFont LetraDelPrograma();

// Makes the letter the application's and loads Qt's Spanish texts from Qt's translations folder.
// False when those texts are not installed (scripts/setup installs them): Qt's dialogs then keep
// their English buttons, and nothing else changes.
bool PreparaAplicacion(QApplication& aplicacion);

}  // namespace controles
