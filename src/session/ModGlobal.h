#pragma once
// The global module: the session's public variables and objects, visible to every form and class.
// They are members of the session's state object (session/EstadoSesion.h), reached by these names;
// the connections themselves (gDB, gDBEstadisticas) are the data layer's instances. The procedures
// of the module are declared by concern in the other headers of this folder.
#include "db/Instancias.h"
#include "session/EstadoSesion.h"

#include <functional>

// Session objects of the component library, created on first use and released at session end.
inline plataforma::AutoInstancia<Dovrant2::Ini>& gIni = gEstadoSesion.gIni;
inline plataforma::AutoInstancia<Dovrant2::Sistema>& gSistema = gEstadoSesion.gSistema;
inline plataforma::AutoInstancia<Dovrant2::Utilidades>& gUtil = gEstadoSesion.gUtil;
inline plataforma::AutoInstancia<Dovrant2::Reportes>& gReportes = gEstadoSesion.gReportes;

// Session globals, filled by session start.
inline QString& gPuesto = gEstadoSesion.gPuesto;
inline double& gFlatToolbars = gEstadoSesion.gFlatToolbars;
inline QString& gParametroAdicional = gEstadoSesion.gParametroAdicional;
inline QString& gMenu = gEstadoSesion.gMenu;
inline QString& gUsuarioLogeado = gEstadoSesion.gUsuarioLogeado;
inline QString& gCaja = gEstadoSesion.gCaja;
inline QString& gCadenaODBC = gEstadoSesion.gCadenaODBC;
inline int32_t& gCLetra = gEstadoSesion.gCLetra;
inline int32_t& gCFondo = gEstadoSesion.gCFondo;
inline int16_t& gTimeOut = gEstadoSesion.gTimeOut;
inline int32_t& gIdAcceso = gEstadoSesion.gIdAcceso;
inline std::vector<int32_t>& gIdsAcceso = gEstadoSesion.gIdsAcceso;
inline QString& gArchivoAyuda = gEstadoSesion.gArchivoAyuda;
inline AjustesConsultas& gAjustesConsultas = gEstadoSesion.gAjustesConsultas;

// The configuration table's name, shared by both databases' readers.
inline QString& gTablaConfiguracion = gEstadoSesion.gTablaConfiguracion;

// Configuration values, loaded once at session start.
inline bool& gMostrarStockenConsultas = gEstadoSesion.gMostrarStockenConsultas;
inline QString& gTituloClientes = gEstadoSesion.gTituloClientes;
inline QString& gTituloProveedores = gEstadoSesion.gTituloProveedores;
inline QString& gRutaDocTareas = gEstadoSesion.gRutaDocTareas;
inline bool& gExigeClaveConsultaLikeArticulos = gEstadoSesion.gExigeClaveConsultaLikeArticulos;
inline bool& gUsaConsultaLike = gEstadoSesion.gUsaConsultaLike;
inline QString& gCantidadDecimales = gEstadoSesion.gCantidadDecimales;
inline bool& gUsaMultilesMonedas = gEstadoSesion.gUsaMultilesMonedas;
inline bool& gUsaFacturaProforma = gEstadoSesion.gUsaFacturaProforma;
inline bool& gUsaCCosto = gEstadoSesion.gUsaCCosto;
inline bool& gUsaStkStockUdKg = gEstadoSesion.gUsaStkStockUdKg;
inline QString& gUNegocio = gEstadoSesion.gUNegocio;
inline QString& gUnidadM3 = gEstadoSesion.gUnidadM3;
inline QString& gUnidadBL = gEstadoSesion.gUnidadBL;
inline QString& gUnidadKG = gEstadoSesion.gUnidadKG;
inline int16_t& gPeriodo = gEstadoSesion.gPeriodo;
inline bool& gRazonSocialPorUneg = gEstadoSesion.gRazonSocialPorUneg;
inline bool& gValidaCodigoBarra = gEstadoSesion.gValidaCodigoBarra;
inline bool& gModuloOrdenDeTrabajo = gEstadoSesion.gModuloOrdenDeTrabajo;
inline bool& gV_ModificaCPrecio = gEstadoSesion.gV_ModificaCPrecio;
inline bool& gC_ModificaCPrecio = gEstadoSesion.gC_ModificaCPrecio;
inline bool& gMaderera = gEstadoSesion.gMaderera;
inline QString& gMadTiras = gEstadoSesion.gMadTiras;
inline QString& gMadP2 = gEstadoSesion.gMadP2;
inline QString& gMadML = gEstadoSesion.gMadML;
inline QString& gMadM2 = gEstadoSesion.gMadM2;
inline QString& gMadHojas = gEstadoSesion.gMadHojas;
inline QString& gMadML_P2 = gEstadoSesion.gMadML_P2;
inline QString& gMadM2_P2 = gEstadoSesion.gMadM2_P2;
inline QString& gMadML_M2 = gEstadoSesion.gMadML_M2;
inline QString& gCuentaCtroDist = gEstadoSesion.gCuentaCtroDist;
inline ado::Currency& gMaxDto = gEstadoSesion.gMaxDto;
inline ado::Currency& gMaxDtoProforma = gEstadoSesion.gMaxDtoProforma;
inline bool& gPideClaveStockNeg = gEstadoSesion.gPideClaveStockNeg;
inline bool& gPideClaveMarkUpBase = gEstadoSesion.gPideClaveMarkUpBase;
inline bool& gPideClaveLimiteCredito = gEstadoSesion.gPideClaveLimiteCredito;
inline bool& gSS_BloqueoActivo = gEstadoSesion.gSS_BloqueoActivo;
inline bool& gUtilizarFechaDia = gEstadoSesion.gUtilizarFechaDia;
inline bool& gAsignacionAutomaticaDeLoteING = gEstadoSesion.gAsignacionAutomaticaDeLoteING;
inline bool& gAsignacionAutomaticaDeLoteINGOP = gEstadoSesion.gAsignacionAutomaticaDeLoteINGOP;
inline int16_t& gCondIvaEmpresa = gEstadoSesion.gCondIvaEmpresa;
inline QString& gTopDefault = gEstadoSesion.gTopDefault;

// The pairs of the statement being built, the running totals of the voucher classes and the
// statement list of the login row.
inline std::vector<CampoValor>& gCamposSQL = gEstadoSesion.gCamposSQL;
inline std::vector<CampoValor>& gAcumulados = gEstadoSesion.gAcumulados;
inline std::vector<QString>& gSentencias = gEstadoSesion.gSentencias;

// The components above the session (text-field helper, progress board) register here how their
// session objects are released; session end calls them after the library's objects and before
// the connection, in the order registered.
void RegistraLiberacionSesion(std::function<void()> libera);
void LiberaObjetosDeComponentes();

// Every session object released and every value back to a new process's state, the data layer's
// included (tests).
void ReiniciaSesionParaPruebas();
