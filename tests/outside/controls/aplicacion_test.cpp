// The application as the program starts it (the tests start theirs the same way): Qt's own
// dialogs speak Spanish, and every window and dialog shows the program's one letter.
#include "outside/controls/Aplicacion.h"
#include "outside/operator/OperadorQt.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace {

QStringList TextosDeBotones(const QWidget& w) {
    QStringList t;
    for (const QPushButton* b : w.findChildren<QPushButton*>())
        if (b->isVisible()) t << b->text().remove(QLatin1Char('&'));
    return t;
}

// The buttons of the modal dialog that comes up while `abre` runs; it is then closed.
QStringList BotonesDelDialogo(const std::function<void()>& abre) {
    QStringList botones;
    QTimer reloj;
    reloj.setInterval(10);
    int vueltas = 0;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QPointer<QDialog> d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d && ++vueltas < 500) return;
        reloj.stop();
        if (!d) return;
        botones = TextosDeBotones(*d);
        d->reject();
    });
    reloj.start();
    abre();
    return botones;
}

TEST(Aplicacion, LosDialogosDeQtMuestranSusBotonesEnCastellano) {
    // The input box of the Qt operator, as the program asks a value.
    const QStringList entrada =
        BotonesDelDialogo([] { operador::OperadorQt().InputBox("Cantidad:", "Ingreso", "1"); });
    EXPECT_TRUE(entrada.contains("Aceptar")) << entrada.join(", ").toStdString();
    EXPECT_TRUE(entrada.contains("Cancelar")) << entrada.join(", ").toStdString();
    EXPECT_FALSE(entrada.contains("OK"));
    EXPECT_FALSE(entrada.contains("Cancel"));

    // The print dialog the reports open.
    const QStringList impresion = BotonesDelDialogo([] {
        QPrinter impresora;
        QPrintDialog dialogo(&impresora);
        dialogo.exec();
    });
    EXPECT_TRUE(impresion.contains("Imprimir")) << impresion.join(", ").toStdString();
    EXPECT_TRUE(impresion.contains("Cancelar")) << impresion.join(", ").toStdString();

    QDialogButtonBox caja(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(caja.button(QDialogButtonBox::Ok)->text().remove('&'), "Aceptar");
    EXPECT_EQ(caja.button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");
}

TEST(Aplicacion, VentanasYDialogosMuestranLaMismaLetra) {
    const QFont letra = controles::LetraDelPrograma();
    // The letter is installed (scripts/setup), not a stand-in of another width.
    EXPECT_EQ(QFontInfo(letra).family(), "Liberation Sans");
    EXPECT_EQ(letra.pointSize(), 8);
    QMainWindow ventana;
    QDialog dialogo;
    QInputDialog entrada;
    for (const QWidget* w : {static_cast<const QWidget*>(&ventana), static_cast<const QWidget*>(&dialogo),
                             static_cast<const QWidget*>(&entrada)}) {
        EXPECT_EQ(w->font().family(), letra.family());
        EXPECT_EQ(w->font().pointSize(), 8);
    }
}

}  // namespace
