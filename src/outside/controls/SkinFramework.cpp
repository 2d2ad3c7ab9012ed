#include "outside/controls/SkinFramework.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace controles {

namespace {

// A skin file is a few kilobytes; anything far larger is not one.
constexpr qint64 TamanoMaximo = 4 * 1024 * 1024;

QString Normaliza(const QString& ruta) {
    if (QFileInfo::exists(ruta)) return ruta;
    QString r = ruta;
    return r.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString LeeHoja(const QString& ruta) {
    QFile f(ruta);
    if (f.size() > TamanoMaximo || !f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

}  // namespace

SkinFramework::SkinFramework(QObject* parent) : QObject(parent) {}

SkinFramework::~SkinFramework() {
    if (enAplicacion_) {
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            app->setStyleSheet(QString());
    }
}

bool SkinFramework::LoadSkin(const QString& skinFile, const QString& settingsFile) {
    QString ruta = Normaliza(skinFile);
    const QFileInfo info(ruta);
    if (info.isDir()) {
        ruta =
            settingsFile.isEmpty() ? QString() : Normaliza(info.filePath() + QLatin1Char('/') + settingsFile);
    }
    hoja_ = ruta.isEmpty() || !QFileInfo(ruta).isFile() ? QString() : LeeHoja(ruta);
    Aplica();
    return !hoja_.isEmpty();
}

void SkinFramework::ApplyWindow(QWidget* ventana) {
    if (ventana == nullptr) return;
    for (const auto& v : ventanas_) {
        if (v == ventana) {
            Aplica();
            return;
        }
    }
    ventanas_.emplace_back(ventana);
    Aplica();
}

void SkinFramework::SetApplyOptions(long opciones) {
    opciones_ = opciones;
    Aplica();
}

void SkinFramework::Aplica() {
    // Without a skin of ours in force, the windows' own looks are left alone.
    if (hoja_.isEmpty() && !aplicada_) return;
    for (const auto& v : ventanas_) {
        if (v) v->setStyleSheet(hoja_);
    }
    aplicada_ = !hoja_.isEmpty();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr) return;
    if ((opciones_ & 1) != 0 && !hoja_.isEmpty()) {
        app->setStyleSheet(hoja_);
        enAplicacion_ = true;
    } else if (enAplicacion_) {
        app->setStyleSheet(QString());
        enAplicacion_ = false;
    }
}

}  // namespace controles
