#pragma once
// The INI files the program reads (the family's, in Windows-1252, and the program's own settings,
// in UTF-8) share one reading of their lines.
#include <QString>
#include <optional>

namespace plataforma {

// The value of `clave` in section `seccion` of an INI text: what follows the first "=" of the key's
// first line in that section, with the blanks around it dropped; nothing when the section or the key
// is missing. Section and key names ignore letter case and surrounding blanks; a line that begins
// with ";" is a comment. Nothing in a value is interpreted: its commas, semicolons, quotes and
// equal signs are its own.
std::optional<QString> ValorDeIni(const QString& texto, const QString& seccion, const QString& clave);

}  // namespace plataforma
