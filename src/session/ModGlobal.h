#pragma once
// The global module: the session's public variables and objects, visible to every form and class.
// The connections themselves (gDB, gDBEstadisticas) are the data layer's instances; the procedures
// of the module are declared by concern in the other headers of this folder.
#include "db/Instancias.h"
#include "outside/ado/Variant.h"
#include "outside/maker/Ini.h"
#include "outside/maker/Reportes.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/AutoInstancia.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// A column and its value already written as an SQL literal (quoted text, bare number or Null);
// also a grouping key and its running total.
struct CampoValor {
    QString Campo;
    QString Valor;
};

// What session start leaves for the lookup service: its connection text, whether it uses the
// query masks and where the mask file is. The service reads them when it is built.
struct AjustesConsultas {
    QString gConnString;
    bool gUsarMascarasConsultas = false;
    QString gRutaMascaraConsultas;
};

// Session objects of the component library, created on first use and released at session end.
extern plataforma::AutoInstancia<Dovrant2::Ini> gIni;
extern plataforma::AutoInstancia<Dovrant2::Sistema> gSistema;
extern plataforma::AutoInstancia<Dovrant2::Utilidades> gUtil;
extern plataforma::AutoInstancia<Dovrant2::Reportes> gReportes;

// Session globals, filled by session start.
extern QString gPuesto;  // COMPUTER|USER, at most 50 characters: the workstation's INI section
extern double gFlatToolbars;
extern QString gParametroAdicional;
extern QString gMenu;
extern QString gUsuarioLogeado;
extern QString gCaja;
extern QString gCadenaODBC;
extern int32_t gCLetra;
extern int32_t gCFondo;
extern int16_t gTimeOut;
extern int32_t gIdAcceso;
// Every login row this process wrote; each one gets its logout stamp at session end.
extern std::vector<int32_t> gIdsAcceso;
// The program's help file; nothing opens it on this platform.
extern QString gArchivoAyuda;
extern AjustesConsultas gAjustesConsultas;

// The configuration table's name, shared by both databases' readers.
extern QString gTablaConfiguracion;

// Configuration values, loaded once at session start.
extern bool gMostrarStockenConsultas;
extern QString gTituloClientes;
extern QString gTituloProveedores;
extern QString gRutaDocTareas;
extern bool gExigeClaveConsultaLikeArticulos;
extern bool gUsaConsultaLike;
extern QString gCantidadDecimales;
extern bool gUsaMultilesMonedas;
extern bool gUsaFacturaProforma;
extern bool gUsaCCosto;
extern bool gUsaStkStockUdKg;
extern QString gUNegocio;  // the session's business unit, 4 characters right-aligned
extern QString gUnidadM3;
extern QString gUnidadBL;
extern QString gUnidadKG;
extern int16_t gPeriodo;
extern bool gRazonSocialPorUneg;
extern bool gValidaCodigoBarra;
extern bool gModuloOrdenDeTrabajo;
extern bool gV_ModificaCPrecio;
extern bool gC_ModificaCPrecio;
extern bool gMaderera;
extern QString gMadTiras;
extern QString gMadP2;
extern QString gMadML;
extern QString gMadM2;
extern QString gMadHojas;
extern QString gMadML_P2;
extern QString gMadM2_P2;
extern QString gMadML_M2;
extern QString gCuentaCtroDist;
extern ado::Currency gMaxDto;
extern ado::Currency gMaxDtoProforma;
extern bool gPideClaveStockNeg;
extern bool gPideClaveMarkUpBase;
extern bool gPideClaveLimiteCredito;
extern bool gSS_BloqueoActivo;
extern bool gUtilizarFechaDia;
extern bool gAsignacionAutomaticaDeLoteING;
extern bool gAsignacionAutomaticaDeLoteINGOP;
extern int16_t gCondIvaEmpresa;
extern QString gTopDefault;

// The pairs of the statement being built, the running totals of the voucher classes and the
// statement list of the login row.
extern std::vector<CampoValor> gCamposSQL;
extern std::vector<CampoValor> gAcumulados;
extern std::vector<QString> gSentencias;

// The components above the session (text-field helper, progress board) register here how their
// session objects are released; session end calls them after the library's objects and before
// the connection, in the order registered.
void RegistraLiberacionSesion(std::function<void()> libera);
void LiberaObjetosDeComponentes();

// Every global back to the value of a new process and every session object released (tests).
void ReiniciaSesionParaPruebas();
