#pragma once
// The runs of the reliability tests that kill a save: each run on its own copy of the test's
// databases, another workstation started on it and killed at a random moment of its save's batch.
// What a run must leave is the test's own to check.
#include "OtraEstacion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <thread>
#include <vector>

namespace prueba {

// DEPOSITO_CORRIDAS_MUERTE sets the number of runs (scripts/muerte-en-grabacion runs the long
// version).
inline int CorridasDeMuerte() {
    return qEnvironmentVariableIsSet("DEPOSITO_CORRIDAS_MUERTE")
               ? qEnvironmentVariableIntValue("DEPOSITO_CORRIDAS_MUERTE")
               : 24;
}

// The databases of `origen` copied to its folder "corrida<N>", with a workstation's settings there;
// `otros` are further files (relative to `origen`) copied where they exist.
inline QString CopiaCorrida(const QString& origen, int corrida, const QStringList& otros = {}) {
    const QString carpeta = origen + QString("/corrida%1").arg(corrida);
    QDir().mkpath(carpeta);
    for (const char* base : {"PRUEBA.db", "KT_ESTADISTICAS.db"})
        EXPECT_TRUE(QFile::copy(origen + "/" + base, carpeta + "/" + base));
    for (const QString& otro : otros) {
        QDir().mkpath(QFileInfo(carpeta + "/" + otro).path());
        QFile::copy(origen + "/" + otro, carpeta + "/" + otro);
    }
    OtraEstacion::Ajustes(carpeta);
    return carpeta;
}

// How long a whole save's batch takes, seen from here (at least 1 ms): `programa` saving on the
// databases of a run's `carpeta`, left to end.
inline void MideLote(const QString& programa, const QString& carpeta, const QStringList& argumentos,
                     qint64& duracion) {
    OtraEstacion g(programa, carpeta + "/deposito.ini");
    g.Inicia(argumentos);
    ASSERT_TRUE(g.Espera("LOTE")) << g.Lineas().join('\n').toStdString();
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_TRUE(g.Espera("LOTE_FIN"));
    duracion = std::max<qint64>(reloj.elapsed(), 1);
    ASSERT_TRUE(g.Espera("FIN|"));
    ASSERT_TRUE(g.Termina());
    ASSERT_TRUE(g.Grabo()) << g.Lineas().join('\n').toStdString();
}

// `programa` saving on each folder's databases, four workstations at a time, each killed after a
// time of its own (up to 1.2 times `duracion`) once its batch began. Per folder, what a program
// wrote when its batch never began; empty where it was killed.
inline std::vector<QString> MataEnMedio(const QString& programa, const std::vector<QString>& carpetas,
                                        const QStringList& argumentos, qint64 duracion) {
    std::vector<QString> fallas(carpetas.size());
    std::vector<std::thread> hilos;
    for (size_t hilo = 0; hilo < 4; ++hilo)
        hilos.emplace_back([&, hilo] {
            for (size_t i = hilo; i < carpetas.size(); i += 4) {
                OtraEstacion g(programa, carpetas[i] + "/deposito.ini");
                g.Inicia(argumentos);
                if (!g.Espera("LOTE")) {
                    fallas[i] = g.Lineas().join('\n');
                    continue;
                }
                QThread::usleep(QRandomGenerator::global()->bounded(static_cast<quint64>(duracion) * 1200));
                g.Mata();
            }
        });
    for (std::thread& h : hilos) h.join();
    return fallas;
}

}  // namespace prueba
