#pragma once
// The ground every test stands on: a temporary folder that is the program folder, the embedded
// databases' folder and TEMP, with the per-user system folder below it; a fixed clock; the
// scripted operator; and an observable end of the process. Each test gets its own fresh databases.
#include "outside/operator/OperadorGuionado.h"

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class QColor;
class QLineEdit;
class QWidget;

// Readable failures: gtest prints QString values as text, not as arrays of characters.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace prueba {

enum class Esquema { Principal, Estadisticas };

// The day and time every test sees: 10 December 2026, 15:04:09.
QDateTime MomentoDePrueba();

// A file's bytes as they stand (byte-exact checks of the Windows-1252 files); "<no existe>" when
// the file is missing, so that a missing file and an empty one differ.
QByteArray BytesDeArchivo(const QString& ruta);

// Saves a picture of the widget (as it would show on screen) to the build's screenshots/ folder as
// <nombre>.png, so that a person can look at the windows the tests open.
void GuardaCaptura(QWidget& ventana, const QString& nombre);

// What a person sees inside an edit box (its frame left out), as the screen would show it: how many
// pixels show the back colour, and across how many pixel columns the selected text (inside the
// selection's span, in the selection's text colour) and black text are drawn. Text that cannot be
// told from what it is drawn on counts nothing.
struct VistaCaja {
    int Pixeles = 0;
    int Fondo = 0;
    int Seleccion = 0;
    int ColumnasSeleccionadas = 0;
    int ColumnasNegras = 0;
};
VistaCaja MiraCaja(QWidget& caja, const QColor& fondo);
// Checks, as a person would see it, that a box just entered shows its value on the back colour
// `fondo`, all of it selected and readable (a picture of its window named `captura` is saved then,
// when given), and that typed on, the caret at the end, its text is black on that colour.
void CompruebaValorALaVista(QLineEdit& caja, const QColor& fondo, const QString& captura = QString());

// Creates a fresh embedded database file from schema/ in `carpeta`; with `demo` also the demo rows.
void CreaBaseEn(const QString& carpeta, const QString& nombre, Esquema esquema, bool demo = false);

class EntornoPrueba : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    QString Carpeta() const { return dir_.path(); }
    operador::OperadorGuionado& Operador() { return operador_; }
    // A fresh database of the main schema (or the statistics one) in the test's folder.
    void CreaBase(const QString& nombre = "PRUEBA", Esquema esquema = Esquema::Principal, bool demo = false);
    // The program's SQL Server connection text for an embedded database of this test.
    static QString CadenaConexion(const QString& base = "PRUEBA");
    // Writes the program's own settings file (UTF-8) into the test's folder and points the program
    // at it, as an installation does; the test's end points it back.
    void EscribeAjustes(const QString& texto);
    // A file holding "intacto" in the test's folder with a link to it planted at `enlace`, as
    // another local user would plant one in a shared folder; returns the file's path. Whatever is
    // written through the link shows in the file.
    QString PlantaEnlace(const QString& enlace);
    // Writes the installation's settings file, the one only an administrator can write.
    void EscribeAjustesSistema(const QString& texto);

  private:
    QTemporaryDir dir_;
    std::optional<QByteArray> ajustesAnteriores_;
    operador::OperadorGuionado operador_;
};

}  // namespace prueba
