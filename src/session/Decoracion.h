#pragma once
// The forms' common look once the session is open: the Windows user's skin, the program's icon and
// the style of its toolbars, and the status bar with server, user, database, cash box and version.
#include "session/EstadoSesion.h"

#include <QString>
#include <cstdint>

class QWidget;
namespace controles {
class StatusBar;
}

// The skin number of the Windows user, set by AplicaSkin.
inline int16_t& gEstiloSkin = gEstadoSesion.gEstiloSkin;

// Reads the user's skin (key "Styles" of the family's INI file, section the upper-cased Windows user
// followed by "Styles") and applies it through the form's skin control "SkinFramework1". A skin file
// that is missing keeps the default look. A form without that control raises 438 to the caller.
void AplicaSkin(QWidget& Formulario);

// The program's icon on the form and gFlatToolbars as the style of its toolbars "Pendrix1",
// "TBarRep1" and "Util0011" (a form of type frmMDI keeps its toolbars as they are). A step that
// fails is skipped; nothing is shown.
void AplicaIconoYBarras(QWidget& Formulario);

// Panel "MENSAJE" gets the message. The other panels are filled on the first call for a bar only:
// "SERVER", "USUARIO", "BASEDEDATOS", "CAJA" (gCaja, "1" when empty, and its description; a cash
// box not yet registered is inserted) and "VERSION". A step that fails is skipped; nothing is shown,
// but a cash-box row that cannot be written leaves its line in the module's error log.
void ActualizaBarraEstado(controles::StatusBar& BarraEstado, const QString& Mensaje);

// The program's version, the project's ("1.0.0").
QString VersionPrograma();
// "V." major "." minor "." revision of a version text: "1.0.210" gives "V.1.0.210".
QString TextoVersion(const QString& Version);
