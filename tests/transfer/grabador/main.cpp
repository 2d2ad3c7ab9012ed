// Another workstation's transfer, for the save's reliability tests: the transfer window opened on
// the test's database, the given purchase orders of deposit 1 ticked and loaded for deposit 3 on a
// new trip, then GRABAR, answered as an operator who agrees to everything.
//
//     grabador_transferencia [--espera] ORDER...
//
// The settings file (DEPOSITO_AJUSTES) names the program and database folders. On its standard
// output, one line each: "LISTO" once the orders are loaded (with --espera it then waits for a
// line on its standard input before GRABAR); "LOTE" when the save's batch is about to run and
// "LOTE_FIN" when it has ended; "MENSAJE|text" for every message it was shown; "FIN|HuboError"
// at the end.
#include "../../reception/OperadorConforme.h"
#include "../../support/SalidaGrabador.h"
#include "outside/controls/Aplicacion.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"

#include <QApplication>
#include <QTabWidget>
#include <iostream>
#include <string>

using prueba::Escribe;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    controles::PreparaAplicacion(app);
    bool espera = false;
    QStringList ordenes;
    for (const QString& a : app.arguments().mid(1)) {
        if (a == QLatin1String("--espera"))
            espera = true;
        else
            ordenes << a;
    }
    prueba::OperadorConforme operador;
    operador.AlMensaje = [](const QString& m) { Escribe("MENSAJE|" + m); };
    operador::Instala(&operador);
    prueba::VigilaLote vigia;
    app.installEventFilter(&vigia);

    Frm_Mv_TransfDepxOC f;
    f.LineaComando = QStringLiteral(
        "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=;@UsuarioLogeado=sa;@Caja=1;@Menu=;"
        "@ParametroAdicional=;zorp@");
    if (!f.Form_Load()) return 2;
    transferencia::DocumentoTransferencia& d = f.Documento();
    d.C(QStringLiteral("IdDepositoOrigen")).Texto = QStringLiteral("1");
    d.C(QStringLiteral("IdDepositoDestino")).Texto = QStringLiteral("3");
    d.C(QStringLiteral("UnegocioDestino")).Texto = QStringLiteral("1");
    d.C(QStringLiteral("CHOFER")).Texto = QStringLiteral("1");
    d.C(QStringLiteral("VEHICULO")).Texto = QStringLiteral("AB123CD");
    d.cmdCargar_Click();
    for (const QString& o : ordenes) {
        const int fila = d.LvwOC.Busca(2, o);
        if (fila < 0) return 3;
        d.LvwOC.setData(d.LvwOC.index(fila, 0), Qt::Checked, Qt::CheckStateRole);
    }
    f.SSTab1->setCurrentIndex(1);
    if (d.MSFlexGrid1.Rows() < 3) return 4;
    Escribe(QStringLiteral("LISTO"));
    if (espera) {
        std::string linea;
        std::getline(std::cin, linea);
    }
    f.Pendrix1_click(QStringLiteral("GRABAR"));
    Escribe(QStringLiteral("FIN|%1").arg(d.Estado.HuboError ? 1 : 0));
    operador::Instala(nullptr);
    return 0;
}
