// deposito: the reception of stock-transfer delivery notes. The program starts on the reception
// window, which opens the session from the command line; closing it ends the process.
#include "dialogs/FrmCargaLotesySeries.h"
#include "dialogs/FrmConsComprobantes.h"
#include "dialogs/FrmLoteyPosicion.h"
#include "outside/platform/Argumentos.h"
#include "reception/Frm_Mv_Ingresorio.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Session start overwrites the password in them once it has read it.
    plataforma::RegistraArgumentos(argc, argv);
    // The dialogs the voucher code opens.
    RegistraFrmCargaLotesySeries();
    RegistraFrmLoteyPosicion();
    RegistraFrmConsComprobantes();
    // The window lives until the process ends (its unload ends it).
    auto* formulario = new Frm_Mv_Ingresorio;
    if (!formulario->Form_Load()) return 1;
    formulario->showMaximized();
    return QApplication::exec();
}
