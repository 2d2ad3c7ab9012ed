// Another workstation's reception, for the save's reliability tests: the reception document on
// the test's database, the delivery notes given loaded into its grids, then the save as the toolbar's
// GRABAR runs it, answered as an operator who agrees to everything.
//
//     grabador_recepcion [--espera] [--espera-lote] [--diferencia] [--serie SERIAL] [--numero N] NOTE...
//
// The settings file (DEPOSITO_AJUSTES) names the program and database folders. On its standard
// output, one line each: "LISTO" once the notes are loaded (with --espera it then waits for a line
// on its standard input before saving); "LOTE" when the save's batch is about to run (with
// --espera-lote it then waits for a line before running it, its checks done) and "LOTE_FIN" when it
// has ended; "MENSAJE|text" for every message it was shown; "FIN|HuboError" at the end.
// --diferencia receives one unit less of the first line of the first note; --serie gives the first
// line of the first note that serial, as the lot dialog would; --numero saves under that number
// (8 digits) instead of the one proposed, as an operator who types it.
#include "../../support/SalidaGrabador.h"
#include "../OperadorConforme.h"
#include "../PuertoPrueba.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/Aplicacion.h"
#include "outside/controls/FlexGrid.h"
#include "reception/ArmadoRecepcion.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "session/Sesion.h"

#include <QApplication>
#include <cstdio>
#include <iostream>
#include <string>

using prueba::Escribe;

namespace {

// Tells when the board of the batch shows and goes.
class PuertoGrabador : public prueba::PuertoRecepcionGuionado {
  public:
    bool EsperaLote = false;
    void CartelInicio(const QString& Titulo, bool PermiteCancelar) override {
        PuertoRecepcionGuionado::CartelInicio(Titulo, PermiteCancelar);
        lote_ = Titulo == QLatin1String("Grabando Datos");
        if (!lote_) return;
        Escribe(QStringLiteral("LOTE"));
        if (EsperaLote) {
            std::string linea;
            std::getline(std::cin, linea);
        }
    }
    void CartelCerrar() override {
        PuertoRecepcionGuionado::CartelCerrar();
        if (lote_) Escribe(QStringLiteral("LOTE_FIN"));
        lote_ = false;
    }

  private:
    bool lote_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    controles::PreparaAplicacion(app);
    bool espera = false;
    bool esperaLote = false;
    bool diferencia = false;
    QString serie;
    QString numero;
    std::vector<recepcion::RemitoRecepcion> notas;
    const QStringList argumentos = app.arguments().mid(1);
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == QLatin1String("--espera"))
            espera = true;
        else if (a == QLatin1String("--espera-lote"))
            esperaLote = true;
        else if (a == QLatin1String("--diferencia"))
            diferencia = true;
        else if (a == QLatin1String("--serie") && i + 1 < argumentos.size())
            serie = argumentos[++i];
        else if (a == QLatin1String("--numero") && i + 1 < argumentos.size())
            numero = argumentos[++i];
        else
            notas.push_back({QStringLiteral("  RM"), a});
    }
    prueba::OperadorConforme operador;
    operador.AlMensaje = [](const QString& m) { Escribe("MENSAJE|" + m); };
    operador::Instala(&operador);

    QString oracle;
    if (!IniciaSesion(
            false,
            QStringLiteral("@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=;@UsuarioLogeado=sa;"
                           "@Caja=1;@Menu=;@ParametroAdicional=;zorp@"),
            oracle, ado::adUseClient))
        return 2;
    PuertoGrabador puerto;
    puerto.EsperaLote = esperaLote;
    recepcion::DocumentoRecepcion d;
    d.PonePuerto(puerto);
    d.Carga();
    d.Inicializa();
    if (!numero.isEmpty()) d.PoneTexto(QStringLiteral("NUMERO"), numero);
    PasosConManejo carga(puerto.Manejo());
    if (!d.CargaRemitos(notas, carga)) return 3;
    if (!serie.isEmpty()) {
        controles::FlexGrid& g = d.MSFlexGrid1;
        for (long r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, recepcion::col::Tipo) == QLatin1String("A")) {
                g.SetTextMatrix(r, recepcion::col::NroSerie, u'|' + serie + u'|');
                break;
            }
    }
    if (diferencia) {
        controles::FlexGrid& g = d.MSFlexGrid1;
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
    PasosConManejo paso(puerto.ManejoDeFoco(QStringLiteral("Pendrix1_click")));
    d.Grabar(paso);
    Escribe(QStringLiteral("FIN|%1").arg(d.Estado.HuboError ? 1 : 0));
    operador::Instala(nullptr);
    return 0;
}
