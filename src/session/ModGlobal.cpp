#include "session/ModGlobal.h"

#include "db/Instancias.h"

plataforma::AutoInstancia<Dovrant2::Ini> gIni;
plataforma::AutoInstancia<Dovrant2::Sistema> gSistema;
plataforma::AutoInstancia<Dovrant2::Utilidades> gUtil;
plataforma::AutoInstancia<Dovrant2::Reportes> gReportes;

QString gPuesto;
double gFlatToolbars = 0;
QString gParametroAdicional;
QString gMenu;
QString gUsuarioLogeado;
QString gCaja;
QString gCadenaODBC;
int32_t gCLetra = 0;
int32_t gCFondo = 0;
int16_t gTimeOut = 0;
int32_t gIdAcceso = 0;
std::vector<int32_t> gIdsAcceso;
QString gArchivoAyuda;
AjustesConsultas gAjustesConsultas;

QString gTablaConfiguracion;

bool gMostrarStockenConsultas = false;
QString gTituloClientes;
QString gTituloProveedores;
QString gRutaDocTareas;
bool gExigeClaveConsultaLikeArticulos = false;
bool gUsaConsultaLike = false;
QString gCantidadDecimales;
bool gUsaMultilesMonedas = false;
bool gUsaFacturaProforma = false;
bool gUsaCCosto = false;
bool gUsaStkStockUdKg = false;
QString gUNegocio;
QString gUnidadM3;
QString gUnidadBL;
QString gUnidadKG;
int16_t gPeriodo = 0;
bool gRazonSocialPorUneg = false;
bool gValidaCodigoBarra = false;
bool gModuloOrdenDeTrabajo = false;
bool gV_ModificaCPrecio = false;
bool gC_ModificaCPrecio = false;
bool gMaderera = false;
QString gMadTiras;
QString gMadP2;
QString gMadML;
QString gMadM2;
QString gMadHojas;
QString gMadML_P2;
QString gMadM2_P2;
QString gMadML_M2;
QString gCuentaCtroDist;
ado::Currency gMaxDto;
ado::Currency gMaxDtoProforma;
bool gPideClaveStockNeg = false;
bool gPideClaveMarkUpBase = false;
bool gPideClaveLimiteCredito = false;
bool gSS_BloqueoActivo = false;
bool gUtilizarFechaDia = false;
bool gAsignacionAutomaticaDeLoteING = false;
bool gAsignacionAutomaticaDeLoteINGOP = false;
int16_t gCondIvaEmpresa = 0;
QString gTopDefault;

std::vector<CampoValor> gCamposSQL;
std::vector<CampoValor> gAcumulados;
std::vector<QString> gSentencias;

namespace {
std::vector<std::function<void()>>& liberaciones() {
    static std::vector<std::function<void()>> l;
    return l;
}
}  // namespace

void RegistraLiberacionSesion(std::function<void()> libera) {
    liberaciones().push_back(std::move(libera));
}

void LiberaObjetosDeComponentes() {
    for (const auto& libera : liberaciones())
        if (libera) libera();
}

void ReiniciaSesionParaPruebas() {
    gIni.Libera();
    gSistema.Libera();
    gUtil.Libera();
    gReportes.Libera();
    LiberaObjetosDeComponentes();
    gDB.Libera();
    gDBEstadisticas.Libera();
    RegistraCierreDeSesion({});
    gSS_Confidencialidad = false;

    gPuesto.clear();
    gFlatToolbars = 0;
    gParametroAdicional.clear();
    gMenu.clear();
    gUsuarioLogeado.clear();
    gCaja.clear();
    gCadenaODBC.clear();
    gCLetra = 0;
    gCFondo = 0;
    gTimeOut = 0;
    gIdAcceso = 0;
    gIdsAcceso.clear();
    gArchivoAyuda.clear();
    gAjustesConsultas = AjustesConsultas{};
    gTablaConfiguracion.clear();

    gMostrarStockenConsultas = false;
    gTituloClientes.clear();
    gTituloProveedores.clear();
    gRutaDocTareas.clear();
    gExigeClaveConsultaLikeArticulos = false;
    gUsaConsultaLike = false;
    gCantidadDecimales.clear();
    gUsaMultilesMonedas = false;
    gUsaFacturaProforma = false;
    gUsaCCosto = false;
    gUsaStkStockUdKg = false;
    gUNegocio.clear();
    gUnidadM3.clear();
    gUnidadBL.clear();
    gUnidadKG.clear();
    gPeriodo = 0;
    gRazonSocialPorUneg = false;
    gValidaCodigoBarra = false;
    gModuloOrdenDeTrabajo = false;
    gV_ModificaCPrecio = false;
    gC_ModificaCPrecio = false;
    gMaderera = false;
    for (QString* t : {&gMadTiras, &gMadP2, &gMadML, &gMadM2, &gMadHojas, &gMadML_P2, &gMadM2_P2, &gMadML_M2,
                       &gCuentaCtroDist})
        t->clear();
    gMaxDto = ado::Currency();
    gMaxDtoProforma = ado::Currency();
    gPideClaveStockNeg = false;
    gPideClaveMarkUpBase = false;
    gPideClaveLimiteCredito = false;
    gSS_BloqueoActivo = false;
    gUtilizarFechaDia = false;
    gAsignacionAutomaticaDeLoteING = false;
    gAsignacionAutomaticaDeLoteINGOP = false;
    gCondIvaEmpresa = 0;
    gTopDefault.clear();

    gCamposSQL.clear();
    gAcumulados.clear();
    gSentencias.clear();
}
