#pragma once
// The embedded databases' files belong to the users who work with them: the folder is made for its
// owner alone (0700) and each database file too (0600), or for the owner and the group where the
// installation says that a group of users shares the databases ("Embebida/InstalacionDeGrupo":
// 0770 and 0660). SQLite gives a database's -wal and -shm files the database's own mode. Before a
// database is opened, what another local user could have planted is refused: a folder others may
// write into, a symbolic link in place of the database or its logs, logs that belong to another
// user (a -wal is read as part of the database).
#include <QString>

namespace ado::embebido {

bool InstalacionDeGrupo();

// Makes the databases' folder (and the folders above it that are missing) with the folder's mode;
// an existing folder is left as it is. False and the reason on failure.
bool CreaCarpetaDeBases(const QString& carpeta, QString* error);

// Makes a new, empty database file with the files' mode, never through an existing name or link.
bool CreaArchivoDeBase(const QString& archivo, QString* error);

// Why the database file `archivo` must not be opened, or empty when it may.
QString RevisaAntesDeAbrir(const QString& archivo);

// A database of this user's, or its logs, open to more than the mode allows (made before the
// modes were kept) is closed to the others before it is opened, so that its logs are born closed.
void AjustaPermisos(const QString& archivo);

}  // namespace ado::embebido
