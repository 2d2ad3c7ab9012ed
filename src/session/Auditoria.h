#pragma once
// The session's audit rows in Control_Acceso and the end of the session.
#include <QString>

// Writes the login row (workstation, user, program, task, time) and keeps its id in gIdAcceso.
// An empty Proceso means the executable's name.
void RegistraIngreso(const QString& Proceso);
// Stamps the logout time on every login row this process wrote that has none yet.
void RegistraEgreso();
// The logout stamp, then the session objects released.
void FinalizaSesion();
