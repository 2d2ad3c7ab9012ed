// Another workstation's reception, for the save's reliability tests: the reception window opened
// on the test's database, the delivery notes given ticked and loaded, then GRABAR, answered as an
// operator who agrees to everything.
//
//     grabador_recepcion [--espera] [--diferencia] NOTE...
//
// The settings file (DEPOSITO_AJUSTES) names the program and database folders. On its standard
// output, one line each: "LISTO" once the notes are loaded (with --espera it then waits for a line
// on its standard input before GRABAR); "LOTE" when the save's batch is about to run and
// "LOTE_FIN" when it has ended; "MENSAJE|text" for every message it was shown; "FIN|HuboError"
// at the end. --diferencia receives one unit less of the first line of the first note.
#include "../../support/SalidaGrabador.h"
#include "../OperadorConforme.h"
#include "outside/controls/Aplicacion.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/ListView.h"
#include "reception/DetalleRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"

#include <QApplication>
#include <QTabWidget>
#include <cstdio>
#include <iostream>
#include <string>

using prueba::Escribe;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    controles::PreparaAplicacion(app);
    bool espera = false;
    bool diferencia = false;
    QStringList notas;
    for (const QString& a : app.arguments().mid(1)) {
        if (a == QLatin1String("--espera"))
            espera = true;
        else if (a == QLatin1String("--diferencia"))
            diferencia = true;
        else
            notas << a;
    }
    prueba::OperadorConforme operador;
    operador.AlMensaje = [](const QString& m) { Escribe("MENSAJE|" + m); };
    operador::Instala(&operador);
    prueba::VigilaLote vigia;
    app.installEventFilter(&vigia);

    Frm_Mv_Ingresorio f;
    f.LineaComando = QStringLiteral(
        "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=;@UsuarioLogeado=sa;@Caja=1;@Menu=;"
        "@ParametroAdicional=;zorp@");
    if (!f.Form_Load()) return 2;
    f.cmdCargar_Click();
    for (long i = 1; i <= f.LvwOC->ListItemsCount(); ++i) {
        controles::ListItem fila = f.LvwOC->ListItems(i);
        if (notas.contains(fila.SubItems(2))) fila.SetChecked(true);
    }
    f.SSTab1->setCurrentIndex(1);
    if (!f.Detalle().HayRemitos()) return 3;
    if (diferencia) {
        controles::FlexGrid& g = *f.MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, recepcion::col::Tipo) == QLatin1String("A")) {
                g.SetTextMatrix(
                    r, recepcion::col::Cantidad,
                    QString::number(g.TextMatrix(r, recepcion::col::CantidadCpte).toDouble() - 1));
                break;
            }
    }
    Escribe(QStringLiteral("LISTO"));
    if (espera) {
        std::string linea;
        std::getline(std::cin, linea);
    }
    f.Pendrix1_click(QStringLiteral("GRABAR"));
    Escribe(QStringLiteral("FIN|%1").arg(f.Estado.HuboError ? 1 : 0));
    operador::Instala(nullptr);
    return 0;
}
