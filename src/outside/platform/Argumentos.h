#pragma once
// The program's own arguments as the process holds them. A password given on the command line
// stays readable in the process list for the program's whole life unless its bytes are
// overwritten where the process keeps them, once it has been read.
#include <QByteArray>

namespace plataforma {

// Where the process keeps its arguments: main() registers what it was given.
void RegistraArgumentos(int argc, char** argv);

// Overwrites with "*", in the registered arguments, the value of every session item `clave`
// ("@Password"): the items of the arguments joined by blanks and separated by ";", a key found
// without regard to case up to its first "=". The key and the ";" stay, so the line keeps its
// form. Nothing happens when no arguments were registered.
void TapaValorEnArgumentos(const QByteArray& clave);

}  // namespace plataforma
