#include "EntornoPrueba.h"

#include "outside/ado/Engine.h"
#include "outside/ado/embedded/MotorEmbebido.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>

namespace prueba {

QDateTime MomentoDePrueba() {
    return QDateTime(QDate(2026, 12, 10), QTime(15, 4, 9));
}

QByteArray BytesDeArchivo(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

void GuardaCaptura(QWidget& ventana, const QString& nombre) {
    QDir().mkpath(DEPOSITO_CAPTURAS_DIR);
    if (!ventana.isVisible()) ventana.show();
    QApplication::processEvents();
    const QString ruta = QDir(DEPOSITO_CAPTURAS_DIR).filePath(nombre + ".png");
    EXPECT_TRUE(ventana.grab().save(ruta)) << ruta.toStdString();
}

VistaCaja MiraCaja(QWidget& caja, const QColor& fondo) {
    QApplication::processEvents();
    const QImage imagen = caja.grab().toImage();
    const QRect interior = imagen.rect().adjusted(2, 2, -2, -2);
    const QPalette::ColorGroup grupo = caja.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QColor seleccion = caja.palette().color(grupo, QPalette::Highlight);
    const QColor seleccionado = caja.palette().color(grupo, QPalette::HighlightedText);
    // Fills are plain colours; a glyph's core is near its colour, its antialiased edges are not.
    const auto distancia = [](QRgb p, const QColor& c) {
        return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue());
    };
    const auto relleno = [&](QRgb p, const QColor& c) { return distancia(p, c) <= 24; };
    const auto trazo = [&](QRgb p, const QColor& c) { return distancia(p, c) <= 200; };
    VistaCaja v;
    QRect tramo;  // the selection's span
    QSet<int> negras;
    for (int y = interior.top(); y <= interior.bottom(); ++y)
        for (int x = interior.left(); x <= interior.right(); ++x) {
            const QRgb p = imagen.pixel(x, y);
            ++v.Pixeles;
            if (relleno(p, fondo)) ++v.Fondo;
            if (relleno(p, seleccion)) {
                ++v.Seleccion;
                tramo |= QRect(x, y, 1, 1);
            }
            if (trazo(p, Qt::black)) negras.insert(x);
        }
    QSet<int> seleccionadas;
    for (int y = tramo.top(); y <= tramo.bottom(); ++y)
        for (int x = tramo.left(); x <= tramo.right(); ++x)
            if (trazo(imagen.pixel(x, y), seleccionado)) seleccionadas.insert(x);
    v.ColumnasSeleccionadas = static_cast<int>(seleccionadas.size());
    v.ColumnasNegras = static_cast<int>(negras.size());
    return v;
}

void CompruebaValorALaVista(QLineEdit& caja, const QColor& fondo, const QString& captura) {
    EXPECT_EQ(caja.selectedText(), caja.text());
    const VistaCaja entrado = MiraCaja(caja, fondo);
    EXPECT_GT(entrado.Fondo, 0);
    EXPECT_GT(entrado.Seleccion, 0);
    EXPECT_GE(entrado.ColumnasSeleccionadas, 3);
    if (!captura.isEmpty()) GuardaCaptura(*caja.window(), captura);
    caja.end(false);
    const VistaCaja tecleando = MiraCaja(caja, fondo);
    EXPECT_GT(tecleando.Fondo, tecleando.Pixeles / 2);
    EXPECT_EQ(tecleando.Seleccion, 0);
    EXPECT_GE(tecleando.ColumnasNegras, 3);
}

namespace {

// The DDL texts of a database of that kind, in the order the schema's folders and files give.
QStringList TextosDelEsquema(Esquema esquema, bool demo) {
    QDir raiz(DEPOSITO_SCHEMA_DIR);
    QStringList carpetas{esquema == Esquema::Principal ? "principal" : "estadisticas"};
    if (demo) carpetas << (esquema == Esquema::Principal ? "demo" : "demo-estadisticas");
    QStringList textos;
    for (const QString& sub : carpetas) {
        QDir d(raiz.filePath(sub));
        for (const QString& f : d.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            QFile file(d.filePath(f));
            if (file.open(QIODevice::ReadOnly)) textos << QString::fromUtf8(file.readAll());
        }
    }
    return textos;
}

// A fresh database of each kind is built once per test executable, in a folder of its own that
// lives as long as the process; every test gets a copy of the file and changes only its copy.
QString Plantilla(Esquema esquema, bool demo) {
    static QTemporaryDir carpeta;
    static QHash<int, QString> hechas;
    const int clave = (esquema == Esquema::Principal ? 0 : 2) + (demo ? 1 : 0);
    if (const auto it = hechas.constFind(clave); it != hechas.constEnd()) return *it;
    const QString ruta = carpeta.filePath(QString("plantilla%1.db").arg(clave));
    QString error;
    if (!carpeta.isValid() ||
        !ado::embebido::CreaBaseDeDatos(ruta, TextosDelEsquema(esquema, demo), &error)) {
        ADD_FAILURE() << "template database " << ruta.toStdString() << ": " << error.toStdString();
        return QString();
    }
    hechas.insert(clave, ruta);
    return ruta;
}

}  // namespace

void CreaBaseEn(const QString& carpeta, const QString& nombre, Esquema esquema, bool demo) {
    const QString plantilla = Plantilla(esquema, demo);
    ASSERT_FALSE(plantilla.isEmpty());
    // A database of that name is replaced, with what its connections left beside it.
    const QString archivo = carpeta + "/" + nombre + ".db";
    for (const QString& resto : {QString(), QString("-wal"), QString("-shm")}) QFile::remove(archivo + resto);
    ASSERT_TRUE(QFile::copy(plantilla, archivo)) << archivo.toStdString();
}

void EntornoPrueba::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    ajustesAnteriores_.reset();
    if (qEnvironmentVariableIsSet("DEPOSITO_AJUSTES")) ajustesAnteriores_ = qgetenv("DEPOSITO_AJUSTES");
    plataforma::Restablece();
    plataforma::FijaCarpetaPrograma(dir_.path());
    // The installation's settings: none unless a test writes them; the machine's are never read.
    plataforma::FijaArchivoAjustesSistema(dir_.filePath("sistema/deposito.ini"));
    plataforma::FijaAjuste("Embebida/Carpeta", dir_.path());
    plataforma::FijaAhora(MomentoDePrueba());
    plataforma::FijaNombres("PUESTO01", "operador");
    plataforma::FijaNombreEjecutable("Deposito");
    plataforma::FijaFinProceso([](int codigo) { throw plataforma::ProcesoTerminado(codigo); });
    qputenv("TEMP", dir_.path().toLocal8Bit());
    qputenv("TMP", dir_.path().toLocal8Bit());
    // The per-user system folder (error logs, the program's own settings) too.
    qputenv("XDG_DATA_HOME", (dir_.path() + "/usuario").toLocal8Bit());
    operador_.AlFallar([](const QString& m) { ADD_FAILURE() << "operator: " << m.toStdString(); });
    operador::Instala(&operador_);
}

void EntornoPrueba::TearDown() {
    if (ajustesAnteriores_)
        qputenv("DEPOSITO_AJUSTES", *ajustesAnteriores_);
    else
        qunsetenv("DEPOSITO_AJUSTES");
    operador::Instala(nullptr);
    if (operador_.Pendientes())
        ADD_FAILURE() << "prompts announced but never shown: "
                      << operador_.DescribePendientes().join(", ").toStdString();
    plataforma::Restablece();
}

void EntornoPrueba::CreaBase(const QString& nombre, Esquema esquema, bool demo) {
    CreaBaseEn(dir_.path(), nombre, esquema, demo);
}

void EntornoPrueba::EscribeAjustes(const QString& texto) {
    const QString ruta = dir_.filePath("deposito.ini");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(texto.toUtf8());
    f.close();
    qputenv("DEPOSITO_AJUSTES", QFile::encodeName(ruta));
}

QString EntornoPrueba::PlantaEnlace(const QString& enlace) {
    const QString victima = dir_.filePath("victima.txt");
    QFile f(victima);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << victima.toStdString();
    f.write("intacto");
    f.close();
    EXPECT_TRUE(QFile::link(victima, enlace)) << enlace.toStdString();
    return victima;
}

void EntornoPrueba::EscribeAjustesSistema(const QString& texto) {
    const QString ruta = plataforma::ArchivoAjustesSistema();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(texto.toUtf8());
}

QString EntornoPrueba::CadenaConexion(const QString& base) {
    return QString("PROVIDER=SQLOLEDB;Server=%1;Database =%2;UId=sa;Pwd=;").arg(ado::kServidorEmbebido, base);
}

}  // namespace prueba
