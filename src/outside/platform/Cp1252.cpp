#include "outside/platform/Cp1252.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

namespace plataforma {

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr char16_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString DesdeCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && kAlto[b - 0x80] != 0)
            out.append(QChar(kAlto[b - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(b)));
    }
    return out;
}

QByteArray ACp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i) {
            if (kAlto[i] == u && u != 0) {
                b = static_cast<char>(0x80 + i);
                break;
            }
        }
        // The unassigned bytes map to themselves, so a round trip of any byte is exact.
        if (b == '?' && u >= 0x80 && u < 0xA0 && kAlto[u - 0x80] == 0) b = static_cast<char>(u);
        out.append(b);
    }
    return out;
}

QString LeeArchivoCp1252(const QString& path, bool* ok) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok) *ok = false;
        return QString();
    }
    if (ok) *ok = true;
    return DesdeCp1252(f.readAll());
}

static bool Escribe(const QString& path, const QString& text, QIODevice::OpenMode mode) {
    QFile f(path);
    if (!f.open(mode)) return false;
    QByteArray bytes = ACp1252(text);
    return f.write(bytes) == bytes.size();
}

bool EscribeArchivoCp1252(const QString& path, const QString& text) {
    return Escribe(path, text, QIODevice::WriteOnly | QIODevice::Truncate);
}

bool AgregaArchivoCp1252(const QString& path, const QString& text) {
    return Escribe(path, text, QIODevice::WriteOnly | QIODevice::Append);
}

bool AgregaRegistroCp1252(const QString& path, const QString& text) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat datos {};
    bool ok = ::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode);
    const QByteArray bytes = ACp1252(text);
    for (qsizetype escrito = 0; ok && escrito < bytes.size();) {
        const ssize_t n =
            ::write(fd, bytes.constData() + escrito, static_cast<size_t>(bytes.size() - escrito));
        ok = n > 0;
        if (ok) escrito += n;
    }
    ::close(fd);
    return ok;
}

}  // namespace plataforma
