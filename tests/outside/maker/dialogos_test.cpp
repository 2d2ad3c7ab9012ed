// The library's error dialog for the forms, its file dialog, its folders and its form steps.
#include "EntornoPrueba.h"
#include "outside/maker/Dialogo.h"
#include "outside/maker/Reportes.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>

namespace {

using Dovrant2::Utilidades;

// Runs the library's error dialog, file dialog, folders and form helpers under the test fixture,
// which scripts the operator's answers and supplies the machine, user and folder names. TrataError
// shows a message, returns the button chosen and appends a line to a log under the system folder.
// The other tests check what the file dialog, the report folder, the system names and the form
// setup and teardown helpers hand back.
class DialogosDeLaLibreria : public prueba::EntornoPrueba {
  protected:
    // The library's system folder as the fixture sets it up.
    QString LogSistema() const { return Carpeta() + "/usuario/deposito/KTERR.LOG"; }
};

TEST_F(DialogosDeLaLibreria, TrataErrorAnotaEnLaCarpetaDelSistema) {
    // The expected message, answer and title are queued before the call that shows them. The title
    // joins the error's source, the routine name and a fixed warning.
    Operador().EsperaMensaje("Ha ocurrido el Siguiente Error (3021) No hay registro actual",
                             operador::vbIgnore, "Frm_Mv_Ingresorio - CmdBuscar_Click Aviso al operador!!! ");
    // The description's trailing blank does not reach the message text.
    EXPECT_EQ(Utilidades::TrataError(plataforma::ErrObj{3021, "No hay registro actual ", "Frm_Mv_Ingresorio"},
                                     std::nullopt, QString("CmdBuscar_Click")),
              operador::vbIgnore);
    EXPECT_EQ(Operador().Vistos().back().estilo, 18);
    // The log is compared byte for byte, including the word for the chosen answer and the CR LF
    // ending.
    EXPECT_EQ(
        prueba::BytesDeArchivo(LogSistema()),
        "12-10-2026 15:04:09 Rutina: - CmdBuscar_Click Mensaje Ha ocurrido el Siguiente Error (3021) No hay "
        "registro actual Respondi\xF3 : Ignorar\r\n");
    // Nothing is written to the fixture's base folder; the log goes only to the system folder.
    EXPECT_FALSE(QFile::exists(Carpeta() + "/KTERR.LOG"));
}

TEST_F(DialogosDeLaLibreria, TrataErrorSinErrorNoMuestraNada) {
    // An empty error object returns 0 without asking the operator and without creating the log.
    EXPECT_EQ(Utilidades::TrataError(plataforma::ErrObj{}), 0);
    EXPECT_TRUE(Operador().Vistos().empty());
    EXPECT_FALSE(QFile::exists(LogSistema()));
}

TEST_F(DialogosDeLaLibreria, DialogoDevuelveElArchivoElegidoOElCancelado) {
    Dovrant2::Dialogo dlg;
    dlg.TituloDialogo = "Abrir base de datos";
    dlg.FiltroArchivos = "Base de datos |*.MDB";
    // Two answers are queued and used in order: a file for the first dialog, then an empty name
    // for the second, which counts as a cancel.
    Operador().EsperaArchivo("Abrir base", Carpeta() + "/stock.mdb").EsperaArchivo("Abrir base", "");

    dlg.MuestraAbrir();
    EXPECT_EQ(Operador().Vistos().back().titulo, "Base de datos |*.MDB");  // the filter reached the dialog
    EXPECT_FALSE(dlg.Cancelado());
    EXPECT_EQ(dlg.NombreArchivo(), Carpeta() + "/stock.mdb");

    dlg.MuestraAbrir();
    EXPECT_TRUE(dlg.Cancelado());
    // A cancelled dialog also clears the name chosen by the previous call.
    EXPECT_EQ(dlg.NombreArchivo(), "");
}

TEST_F(DialogosDeLaLibreria, CarpetaDeReportes) {
    Dovrant2::Reportes reportes;
    // With no folder set, the report folder is the fixture's base folder; the one-argument
    // overload replaces it.
    EXPECT_EQ(reportes.CarpetaReportes(), Carpeta());
    reportes.CarpetaReportes(Carpeta() + "/reportes");
    EXPECT_EQ(reportes.CarpetaReportes(), Carpeta() + "/reportes");
}

TEST_F(DialogosDeLaLibreria, SistemaDaLosNombresYUnaCarpetaDondeEscribir) {
    EXPECT_EQ(Dovrant2::Sistema::NombreEquipo(), "PUESTO01");
    EXPECT_EQ(Dovrant2::Sistema::NombreUsuarioWindows(), "operador");
    const QFileInfo carpeta(Dovrant2::Sistema::CarpetaSistema());
    EXPECT_TRUE(carpeta.isDir() && carpeta.isWritable()) << carpeta.filePath().toStdString();
}

TEST_F(DialogosDeLaLibreria, PreparaFormularioLoCentraSobreSuVentana) {
    QWidget principal;
    principal.setGeometry(100, 80, 800, 600);
    principal.show();
    QDialog formulario(&principal);
    formulario.resize(300, 200);

    Utilidades::PreparaFormulario(&formulario, 0);

    EXPECT_EQ(formulario.size(), QSize(300, 200));  // the form keeps the size it was laid out with
    const QPoint diferencia = formulario.geometry().center() - principal.geometry().center();
    // The centres are compared within 2 pixels to allow for rounding when sizes are halved.
    EXPECT_LE(diferencia.manhattanLength(), 2);
}

TEST_F(DialogosDeLaLibreria, FinalizaFormularioDevuelveElPunteroNormal) {
    QWidget formulario;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Two override cursors are pushed and a single call must leave none, so the helper restores
    // every pushed cursor, not just one.
    Utilidades::FinalizaFormulario(&formulario, "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
