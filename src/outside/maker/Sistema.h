#pragma once
// What the family's programs ask of the workstation.
#include <QString>

namespace Dovrant2 {

class Sistema {
  public:
    static QString NombreEquipo();
    // The operator's login name on the workstation.
    static QString NombreUsuarioWindows();
    // A per-user folder where the program can always write (logs); without a trailing separator.
    static QString CarpetaSistema();
};

}  // namespace Dovrant2
