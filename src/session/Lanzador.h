#pragma once
// Starts the family's sibling programs with the current session, so that they open their own
// session without asking for anything.
#include <QString>
#include <cstdint>

// Starts `Programa`: "SHELL:" and a program of the program folder, a path, or a bare program name
// of the program folder. `Parametro` is cut to the text after its first blank (also for the
// caller) and travels as "@ParametroAdicional". IdTarea receives the started program's task id and
// keeps its value when the start fails, which is told to the operator. The session string is
// handed over as one argument, never through a shell.
void MenuExes(const QString& Programa, QString& Parametro, int32_t& IdTarea);

// The session string for a sibling: server, database, user and password of the main connection,
// the additional parameter, the logged-in user and the cash box. The password is part of it: the
// family's programs read it from their command line.
QString LineaSesionHermano(const QString& Parametro);
