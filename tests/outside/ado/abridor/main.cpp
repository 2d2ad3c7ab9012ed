// Another operator's program for the embedded engine's tests: opens the database named on the
// command line through a Connection, reads from it and closes it, again and again, as fast as it
// can. Every refusal goes to the standard error, one line each; the exit code counts them.
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/RuntimeError.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "uso: abridor <carpeta> <base> <vueltas>\n");
        return 100;
    }
    plataforma::FijaAjuste("Embebida/Carpeta", args[1]);
    const QString cadena = QStringLiteral("PROVIDER=SQLOLEDB;Server=%1;Database=%2;UId=sa;Pwd=;")
                               .arg(ado::kServidorEmbebido, args[2]);
    const int vueltas = args[3].toInt();
    int fallas = 0;
    for (int v = 0; v < vueltas; ++v) {
        ado::Connection cn;
        try {
            cn.Open(cadena);
            ado::Recordset rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS"));
            rs.Close();
            cn.Close();
        } catch (const plataforma::RuntimeError& e) {
            ++fallas;
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    return std::min(fallas, 99);
}
