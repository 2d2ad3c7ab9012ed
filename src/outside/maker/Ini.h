#pragma once
// Reads keys of the family's INI files, as the family's Windows programs write them.
#include <QString>

namespace Dovrant2 {

class Ini {
  public:
    // The value of `Clave` in `Seccion` of the file `Archivo` (a name without folder), or `Defecto`
    // when the file, the section or the key is missing. File, section and key names ignore
    // letter case. The file is looked for in the folder of the setting "Ini/Carpeta", else in
    // the program folder.
    static QString LeeIni(const QString& Archivo, const QString& Seccion, const QString& Clave,
                          const QString& Defecto = QString());

    // The folder LeeIni looks in.
    static QString CarpetaIni();
};

}  // namespace Dovrant2
