#pragma once
// Everything the session keeps between calls, as members of one object: the component library's
// session objects, the session globals of the global module, the configuration values, the scale
// settings of the article resolver and the user's skin. The program reaches each member by its own
// name (gUNegocio, gIni ...), declared where it always was as a reference to the member; a test
// starts again from a new process's state with one assignment (ReiniciaSesionParaPruebas).
#include "outside/ado/Variant.h"
#include "outside/maker/Ini.h"
#include "outside/maker/Reportes.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/AutoInstancia.h"

#include <QString>
#include <cstdint>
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

struct EstadoSesion {
    // Session objects of the component library, created on first use and released at session end.
    plataforma::AutoInstancia<Dovrant2::Ini> gIni;
    plataforma::AutoInstancia<Dovrant2::Sistema> gSistema;
    plataforma::AutoInstancia<Dovrant2::Utilidades> gUtil;
    plataforma::AutoInstancia<Dovrant2::Reportes> gReportes;

    // Session globals, filled by session start.
    QString gPuesto;  // COMPUTER|USER, at most 50 characters: the workstation's INI section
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
    // Every login row this process wrote; each one gets its logout stamp at session end.
    std::vector<int32_t> gIdsAcceso;
    // The program's help file; nothing opens it on this platform.
    QString gArchivoAyuda;
    AjustesConsultas gAjustesConsultas;

    // The configuration table's name, shared by both databases' readers.
    QString gTablaConfiguracion;

    // Configuration values, loaded once at session start.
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
    QString gUNegocio;  // the session's business unit, 4 characters right-aligned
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

    // The pairs of the statement being built, the running totals of the voucher classes and the
    // statement list of the login row.
    std::vector<CampoValor> gCamposSQL;
    std::vector<CampoValor> gAcumulados;
    std::vector<QString> gSentencias;
    // The article resolver's scale bar codes (session/Articulos.h).
    QString gPatronBalanza;
    QString gDecimalesBalanza;

    // The Windows user's skin number, set by AplicaSkin (session/Decoracion.h).
    int16_t gEstiloSkin = 0;
};

extern EstadoSesion gEstadoSesion;
