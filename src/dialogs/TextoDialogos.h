#pragma once
// Text forms the dialogs share.
#include <QString>

// The first letter of each blank-separated word in capitals, the rest in small letters, as the
// dialogs show an article's description.
QString EnPalabrasCapitales(const QString& texto);
