#pragma once
// Files shared with the family's Windows programs (INI, connection list, query masks, column
// widths, collector files, error log) are in the Windows-1252 code page.
#include <QByteArray>
#include <QString>

namespace plataforma {

QString DesdeCp1252(const QByteArray& bytes);
// Characters the code page cannot hold become "?", as the Windows conversion does.
QByteArray ACp1252(const QString& text);

// Whole-file helpers; a missing file reads as empty and ok=false.
QString LeeArchivoCp1252(const QString& path, bool* ok = nullptr);
bool EscribeArchivoCp1252(const QString& path, const QString& text);
bool AgregaArchivoCp1252(const QString& path, const QString& text);
// The same for a log that may stand in a folder other users write (TEMP): a link or anything but
// a plain file at the path is never written through, and nothing waits on it.
bool AgregaRegistroCp1252(const QString& path, const QString& text);

}  // namespace plataforma
