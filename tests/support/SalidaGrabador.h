#pragma once
// What another workstation's program for the reliability tests writes on its standard output: one
// line at a time, unbuffered, and the moments the board of its save's batch shows and goes.
#include <unistd.h>
#include <QEvent>
#include <QString>
#include <QWidget>

namespace prueba {

inline void Escribe(const QString& linea) {
    const QByteArray b = (linea + "\n").toUtf8();
    // Unbuffered: the test reacts to each line as soon as it is written.
    [[maybe_unused]] const auto escrito =
        ::write(STDOUT_FILENO, b.constData(), static_cast<size_t>(b.size()));
}

// Writes "LOTE" when the board of the batch ("Grabando Datos") shows, "LOTE_FIN" when it goes.
class VigilaLote : public QObject {
  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow() && w->windowTitle() == QLatin1String("Grabando Datos")) {
            if (e->type() == QEvent::Show) Escribe(QStringLiteral("LOTE"));
            if (e->type() == QEvent::Hide) Escribe(QStringLiteral("LOTE_FIN"));
        }
        return false;
    }
};

}  // namespace prueba
