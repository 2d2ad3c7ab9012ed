#pragma once
// A main window of a benchmark (the reception's or the transfer's): the demo databases with the
// benchmark's own rows in a folder of their own, the program's seams pointed at it, the
// benchmark's operator answering, and the window loaded on them (its load starts the session).
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

#include "BaseBench.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

template <class Ventana>
class VentanaBench {
  public:
    VentanaBench(const QString& datos, operador::Operador& Operador) {
        CreaBaseBench(dir.filePath("PRUEBA.db"), {"principal", "demo"}, datos);
        CreaBaseBench(dir.filePath("KT_ESTADISTICAS.db"), {"estadisticas", "demo-estadisticas"});
        QDir().mkpath(dir.filePath("Styles"));
        QFile::copy(QStringLiteral(DEPOSITO_FUENTES_DIR "/resources/Styles/Vista.cjstyles"),
                    dir.filePath("Styles/Vista.cjstyles"));
        plataforma::Restablece();
        plataforma::FijaCarpetaPrograma(dir.path());
        plataforma::FijaAjuste(QStringLiteral("Embebida/Carpeta"), dir.path());
        qputenv("XDG_DATA_HOME", dir.filePath("usuario").toLocal8Bit());
        operador::Instala(&Operador);
        f = std::make_unique<Ventana>();
        f->LineaComando = QStringLiteral(
            "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=;@UsuarioLogeado=sa;@Caja=1;@Menu=;"
            "@ParametroAdicional=;zorp@");
        if (!f->Form_Load()) {
            std::fprintf(stderr, "la ventana no cargó\n");
            std::abort();
        }
    }
    ~VentanaBench() {
        f.reset();
        operador::Instala(nullptr);
        plataforma::Restablece();
    }
    VentanaBench(const VentanaBench&) = delete;
    VentanaBench& operator=(const VentanaBench&) = delete;

    QTemporaryDir dir;
    std::unique_ptr<Ventana> f;
};
