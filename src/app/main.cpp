// deposito: the reception of stock-transfer delivery notes, and with the word "transferencias" as
// its first argument the transfer of purchase-order goods between deposits. Either window opens the
// session from the rest of the command line (or its connection dialog); closing it ends the process.
#include "dialogs/FrmCargaLotesySeries.h"
#include "dialogs/FrmConsComprobantes.h"
#include "dialogs/FrmLoteyPosicion.h"
#include "outside/controls/Aplicacion.h"
#include "outside/platform/Argumentos.h"
#include "outside/platform/Plataforma.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ReporteRecepcion.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"
#include "transfer/ReportesTransferencia.h"

#include <strings.h>
#include <QApplication>
#include <vector>

int main(int argc, char* argv[]) {
    // The word chooses the window and is no session item: it is taken off before anything reads
    // the command line, so that a family command line works with or without it.
    const bool transferencias = argc > 1 && strcasecmp(argv[1], "transferencias") == 0;
    std::vector<char*> argumentos(argv, argv + argc);
    if (transferencias) argumentos.erase(argumentos.begin() + 1);
    int cuantos = static_cast<int>(argumentos.size());
    argumentos.push_back(nullptr);
    QApplication app(cuantos, argumentos.data());
    controles::PreparaAplicacion(app);
    // Session start overwrites the password in them once it has read it: the process's own
    // argument memory, which the process list shows.
    plataforma::RegistraArgumentos(argc, argv);
    // The dialogs the voucher code opens.
    RegistraFrmCargaLotesySeries();
    RegistraFrmLoteyPosicion();
    RegistraFrmConsComprobantes();
    // The reports the forms print.
    recepcion::RegistraReporteRecepcion();
    transferencia::RegistraReportesTransferencia();
    // The window lives until the process ends (its unload ends it).
    if (transferencias) {
        auto* formulario = new Frm_Mv_TransfDepxOC;
        if (!formulario->Form_Load()) return 1;
        formulario->showMaximized();
        plataforma::AvisaVentanaPrincipal(formulario->objectName());
    } else {
        auto* formulario = new Frm_Mv_Ingresorio;
        if (!formulario->Form_Load()) return 1;
        formulario->showMaximized();
        plataforma::AvisaVentanaPrincipal(formulario->objectName());
    }
    return QApplication::exec();
}
