#pragma once
// A main window of a benchmark (the reception's or the transfer's): the demo databases with the
// benchmark's own rows in a folder of their own, the program's seams pointed at it, the
// benchmark's operator answering, and the window loaded on them (its load starts the session).
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

#include "BaseBench.h"
#include "Informe.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

// The benchmark's operator: agrees to save and says No to every other question. A message that
// starts with none of `Esperados` is printed, so that a save that went wrong shows.
class OperadorConforme : public operador::Operador {
  public:
    explicit OperadorConforme(QStringList Esperados) : esperados_(std::move(Esperados)) {}
    int MsgBox(const QString& texto, int, const QString&) override {
        if (texto.startsWith(QStringLiteral("¿Está seguro"))) return operador::vbYes;
        bool esperado = false;
        for (const QString& e : esperados_) esperado = esperado || texto.startsWith(e);
        if (!esperado) std::fprintf(stderr, "mensaje: %s\n", texto.toLocal8Bit().constData());
        return operador::vbNo;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return QString(); }
    int EjecutaModal(QDialog&) override { return QDialog::Rejected; }
    QString EligeArchivo(const QString&, const QString&) override { return QString(); }
    QString EligeArchivoGuardar(const QString&, const QString&, const QString&) override { return QString(); }

  private:
    QStringList esperados_;
};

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

// The main of a window's benchmark: offscreen unless the caller chose a platform, the application,
// the benchmark's environment built once and published in `global` for the benchmarks, then the
// benchmarks the command line names and the summary `Resumen` prints from their report.
template <class Entorno, class Resumen>
int CorreBenchDeVentana(int argc, char** argv, Entorno*& global, Resumen resumen) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Entorno entorno;
    global = &entorno;
    Informe informe;
    if (!CorreBenchmarks(argc, argv, informe)) return 1;
    resumen(informe);
    return 0;
}
