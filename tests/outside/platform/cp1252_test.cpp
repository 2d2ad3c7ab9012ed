#include "outside/platform/Cp1252.h"
#include "EntornoPrueba.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

#include <QFile>

using namespace plataforma;

TEST(Cp1252, LasLetrasDelCastellanoYLosSimbolosDeLaPaginaDeCodigos) {
    struct Caso {
        QString texto;
        QByteArray bytes;
    } casos[] = {
        {"Respondió", QByteArray("Respondi\xF3", 9)},
        {"ÑANDÚ", QByteArray("\xD1"
                             "AND\xDA",
                             5)},
        {"€ 10", QByteArray("\x80 10", 4)},
        {"“comillas”", QByteArray("\x93"
                                  "comillas"
                                  "\x94",
                                  10)},
        {"a\r\nb", QByteArray("a\r\nb", 4)},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ACp1252(c.texto), c.bytes) << c.texto.toStdString();
        EXPECT_EQ(DesdeCp1252(c.bytes), c.texto) << c.texto.toStdString();
    }
}

TEST(Cp1252, CualquierByteVuelveIgual) {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
    EXPECT_EQ(ACp1252(DesdeCp1252(todos)), todos);
}

TEST(Cp1252, LoQueLaPaginaNoTieneSeVuelveSignoDePregunta) {
    EXPECT_EQ(ACp1252(QString::fromUtf8("中")), QByteArray("?"));
}

class PlataformaPrueba : public prueba::EntornoPrueba {};

TEST_F(PlataformaPrueba, ArchivosEnWindows1252) {
    QString ruta = Carpeta() + "/x.txt";
    ASSERT_TRUE(EscribeArchivoCp1252(ruta, "año\r\n"));
    ASSERT_TRUE(AgregaArchivoCp1252(ruta, "más\r\n"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\xF1o\r\nm\xE1s\r\n"));
    bool ok = true;
    EXPECT_EQ(LeeArchivoCp1252(Carpeta() + "/no-esta.txt", &ok), QString());
    EXPECT_FALSE(ok);
}

TEST_F(PlataformaPrueba, LasCosturasDeLaPruebaYSuRestablecimiento) {
    EXPECT_EQ(CarpetaPrograma(), Carpeta());
    EXPECT_EQ(Hoy(), QDate(2026, 12, 10));
    EXPECT_EQ(NombreEquipo(), "PUESTO01");
    EXPECT_EQ(Ajuste("Embebida/Carpeta", "x"), Carpeta());
    EXPECT_THROW(TerminaProceso(3), ProcesoTerminado);
    FijaAjuste("Algo/Clave", "valor");
    EXPECT_EQ(Ajuste("Algo/Clave", "defecto"), "valor");
    RestableceAjustes();
    EXPECT_EQ(Ajuste("Algo/Clave", "defecto"), "defecto");
}
