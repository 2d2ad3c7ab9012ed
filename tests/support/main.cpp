// Tests run with a QApplication on the offscreen platform, so widgets can be shown headless, set
// up as the program sets up its own.
#include "outside/controls/Aplicacion.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    controles::PreparaAplicacion(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
