#pragma once
// The family's statistics database on the same server: the session's command time-out and the
// keys of its configuration table.
#include "outside/ado/Variant.h"

#include <QString>

// Opens gDBEstadisticas and sets gTimeOut (key "TimeOut"; 360 seconds when the key is missing or
// 0, and the key is then written with 0). Never shows anything: a statistics database that cannot
// be reached leaves 360.
void ConectaEstadisticas();
// The key's value in the statistics database (" " when the key has no row); ValorAux receives its
// auxiliary value. The key "THEME" reads "1" when missing or empty.
QString CfgKT(const QString& Clave, QString& ValorAux);
// Writes the key (stored trimmed and upper-cased) into the first row that has it, or a new row.
// Recorta trims the value; an empty ValorAux leaves that column as it is.
void GrabaCfgKT(const QString& Clave, const ado::Variant& Valor, const QString& ValorAux,
                bool PoliticaNegocio, const QString& Grupo, bool Recorta);
