/*
 * Loads the session's settings from the configuration table into globals. CargaConfiguracion reads
 * each key through Cfg, which needs an open connection and calls LeeClaveDeConfiguracion. A
 * conversion rule then turns the text into a flag, a short, a long or a currency. The order of
 * steps matters where one value feeds another: the table name comes first, the proforma flag comes
 * before the user's row, and each fallback comes after the value it replaces.
 */
#include "session/Configuracion.h"

#include "db/Instancias.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/Textos.h"
#include "session/AvisoAlOperador.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"

#include <cmath>
#include <limits>

namespace {

using textos::Iguales;
using Dovrant2::Utilidades;

// The conversion rules of the configuration values. The yes/no rules compare the value trimmed:
// a blank typed around "SI" or "NO" in the table does not turn a setting around.
bool ReglaSI(const QString& v) {
    // Only "SI" is true; the " " that Cfg returns for a key with no row reads false.
    return Iguales(v.trimmed(), "SI");
}
bool ReglaNO(const QString& v) {
    // Any non-blank value other than "NO" is true; the " " of a missing row is false.
    return !v.trimmed().isEmpty() && !Iguales(v.trimmed(), "NO");
}
bool ReglaNNO(const QString& v) {
    // True unless the value is "NO", so a missing key turns the setting on.
    return !Iguales(v.trimmed(), "NO");
}

[[noreturn]] void Desborde() {
    throw plataforma::RuntimeError(6, "Desbordamiento", "ModGlobal");
}

int16_t ReglaN(const QString& v) {
    // Rounds the value's leading number with nearbyint in the current rounding mode. The negated
    // test also catches NaN, so a non-number raises the overflow as well as a value outside the
    // short range: "40000" overflows and "12.6" gives 13.
    const double n = std::nearbyint(ado::NumeroInicial(v));
    if (!(n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max())) Desborde();
    return static_cast<int16_t>(n);
}

ado::Currency ReglaM(const QString& v) {
    return Utilidades::TextoAMoneda(v.trimmed());
}

int32_t ReglaC(const QString& v) {
    // Reads the text as currency, then divides its raw value by the currency scale with
    // DivideRedondeoPar to get a whole number. A result beyond the long range raises the overflow.
    const int64_t n = ado::DivideRedondeoPar(Utilidades::TextoAMoneda(v).Raw(), ado::Currency::kEscala);
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) Desborde();
    return static_cast<int32_t>(n);
}

// The family's sales programs take their own count of decimals; the installation names them.
bool EsProgramaDeVentas() {
    // The setting holds comma-separated executable names; empty parts are dropped and each name is
    // trimmed before it is compared.
    const QStringList programas =
        plataforma::Ajuste("Configuracion/ProgramasDeVentas", QString()).split(',', Qt::SkipEmptyParts);
    for (const QString& p : programas)
        if (Iguales(p.trimmed(), plataforma::NombreEjecutable())) return true;
    return false;
}

// The logged user's row of the users table fixes the session's business unit. A user without a
// row is told so: the session cannot know the unit and does not make one up. True when the
// connection answered that the user has no row.
bool LeeUsuario() {
    // A closed connection skips the query and returns false, so the default unit in
    // CargaConfiguracion still applies.
    if (!gDB->gOpenFlag) return false;
    QString sql = "Select * from ta_usuarios  with(nolock)  where Nombre = " +
                  DB_Dll::SQLValue(gUsuarioLogeado, "'").ToText();
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    // BOF and EOF together mean no row at all: the message is shown and gUNegocio is not touched.
    if (rs.BOF() && rs.EOF()) {
        operador::MsgBox(
            "El usuario " + gUsuarioLogeado.trimmed() +
                " no figura en la tabla de usuarios (ta_usuarios): no se puede saber su unidad de "
                "negocio. Pida al administrador del sistema que lo registre.",
            operador::vbOKOnly | operador::vbExclamation, plataforma::TituloAplicacion());
        return true;
    }
    gUNegocio = Utilidades::CampoATexto(rs("UNegocio").Value());
    // This column is read only while proforma invoices are on, so that flag must be loaded first.
    // A null value raises error 94 after the user's unit has already been set.
    if (gUsaFacturaProforma) {
        const ado::Variant ver = rs("verproforma").Value();
        if (ver.IsNull()) throw plataforma::RuntimeError(94, "Uso no válido de Null", "ModGlobal");
        gUsaFacturaProforma = ver.ToBool();
    }
    return false;
}

}  // namespace

// Returns the key's VALOR and fills ValorAux with its valoraux. A key with no row gives " " and an
// empty ValorAux. An abandoned step gives an empty string, so callers can tell the two cases
// apart.
QString LeeClaveDeConfiguracion(DB_Dll& Base, const QString& Clave, QString& ValorAux,
                                const QString& Rutina) {
    QString resultado;
    QString sql;
    ado::Recordset rs;
    // Only Ignore goes on; Retry leaves too, since a missing table would be asked about for ever.
    PasosConManejo paso([&](const plataforma::ErrObj& e) {
        return AvisoAlOperador(e, std::nullopt, Rutina) == pasos::Continuar ? pasos::Continuar
                                                                            : pasos::Abandonar;
    });

    paso([&] {
        if (gTablaConfiguracion.trimmed().isEmpty()) gTablaConfiguracion = "TA_CONFIGURACION";
    });
    paso([&] {
        sql = "SELECT VALOR, valoraux FROM " + gTablaConfiguracion +
              " with(nolock)  WHERE CLAVE = " + DB_Dll::SQLValue(Clave.trimmed(), "'").ToText();
    });
    paso([&] {
        // For the two date keys, the whole statement is sent in upper case, the quoted key
        // included.
        if (Iguales(Clave.trimmed(), "[FECHA DESDE]") || Iguales(Clave.trimmed(), "[FECHA HASTA]"))
            sql = sql.toUpper();
    });
    paso([&] {
        Base.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    });
    paso([&] {
        if (rs.BOF()) {
            resultado = " ";
            ValorAux.clear();
        } else {
            resultado = Utilidades::CampoATexto(rs("Valor").Value());
            ValorAux = Utilidades::CampoATexto(rs("ValorAux").Value());
        }
    });
    paso([&] { Base.CierraRecordset(rs); });
    // After an abandon, the recordset is closed once more with its errors swallowed, whether or
    // not the failing step had opened it.
    if (paso.Salio()) {
        try {
            Base.CierraRecordset(rs);
        } catch (const plataforma::RuntimeError&) {
        }
        return QString();
    }
    // Clave is compared untrimmed here, unlike above. A missing THEME row gives " ", which is
    // blank, so it also becomes "1".
    if (Iguales(Clave, "THEME") && resultado.trimmed().isEmpty()) resultado = "1";
    return resultado;
}

QString Cfg(const QString& Clave, QString& ValorAux) {
    if (!gDB->gOpenFlag) return QString();
    return LeeClaveDeConfiguracion(gDB.Obj(), Clave, ValorAux, QStringLiteral("Cfg"));
}

QString Cfg(const QString& Clave) {
    QString aux;
    return Cfg(Clave, aux);
}

// A step that raises leaves its global without the new value.
void CargaConfiguracion(const QString& RutaApp) {
    PasosConManejo paso(IgnoraErrores);
    // Set before any Cfg call, since every read uses this table name.
    paso([] { gTablaConfiguracion = "ta_configuracion"; });
    paso([] { gMostrarStockenConsultas = ReglaSI(Cfg("MostrarStockenConsultas")); });
    paso([] { gTituloClientes = Cfg("TituloClientes").trimmed(); });
    paso([] { gTituloProveedores = Cfg("TituloProveedores").trimmed(); });
    paso([&] { gRutaDocTareas = RutaApp + "KTDOCTareas.qdx"; });
    paso([] { gExigeClaveConsultaLikeArticulos = ReglaSI(Cfg("EXIGECLAVECONSULTALIKEARTICULOS")); });
    paso([] { gUsaConsultaLike = ReglaSI(Cfg("UsaConsultaLike")); });
    paso([] { gCantidadDecimales = Cfg("CantidadDecimales"); });
    paso([] { gSS_Confidencialidad = ReglaSI(Cfg("SS_CONFIDENCIALIDAD")); });
    paso([] {
        if (!EsProgramaDeVentas()) return;
        const QString ventas = Cfg("CantidadDecimalesVentas");
        // The sales count replaces the general one only when its leading number is above 0, so a
        // blank or "0" keeps CantidadDecimales.
        if (ado::NumeroInicial(ventas) > 0) gCantidadDecimales = ventas;
    });
    paso([] { gUsaMultilesMonedas = ReglaSI(Cfg("UsaMultilesMonedas")); });
    paso([] { gUsaFacturaProforma = ReglaSI(Cfg("UsaFacturaProforma")); });
    paso([] { gUsaCCosto = ReglaSI(Cfg("USACCOSTO")); });
    paso([] { gUsaStkStockUdKg = ReglaSI(Cfg("USA_STK_STOCK_UDKG")); });
    bool usuarioDesconocido = false;
    paso([&] { usuarioDesconocido = LeeUsuario(); });
    paso([&] {
        // The "   1" default applies when the user's row gave an empty unit or the connection was
        // closed, never for a user reported missing.
        if (gUNegocio.isEmpty() && !usuarioDesconocido) gUNegocio = "   1";
    });
    paso([] { gUnidadM3 = Cfg("UNIDADDEMEDIDA_M3").trimmed(); });
    paso([] { gUnidadBL = Cfg("UNIDADDEMEDIDA_BL").trimmed(); });
    paso([] { gUnidadKG = Cfg("UNIDADDEMEDIDA_KG").trimmed(); });
    paso([] { gPeriodo = ReglaN(Cfg("PERIODO")); });
    paso([] { gRazonSocialPorUneg = ReglaSI(Cfg("RazonSocialPorUneg")); });
    paso([] { gValidaCodigoBarra = ReglaSI(Cfg("VALIDACODIGOBARRA")); });
    paso([] { gCFondo = ReglaC(Cfg("CFondo")); });
    paso([] { gCLetra = ReglaC(Cfg("CLetra")); });
    paso([] {
        // A CFondo of 0, whether read or produced by the rule, is replaced by the fixed 16776960;
        // CLetra keeps 0.
        if (gCFondo == 0) gCFondo = 16776960;
    });
    paso([] { gModuloOrdenDeTrabajo = ReglaNNO(Cfg("ModuloOrdenDeTrabajo")); });
    paso([] { gV_ModificaCPrecio = ReglaNO(Cfg("V_ModificaCPrecio")); });
    paso([] { gC_ModificaCPrecio = ReglaNO(Cfg("C_ModificaCPrecio")); });
    paso([] { gMaderera = ReglaNO(Cfg("MADERERA")); });
    paso([] { gMadTiras = Cfg("MAD_TIRAS").trimmed(); });
    paso([] { gMadP2 = Cfg("MAD_P2").trimmed(); });
    paso([] { gMadML = Cfg("MAD_ML").trimmed(); });
    paso([] { gMadM2 = Cfg("MAD_M2").trimmed(); });
    paso([] { gMadHojas = Cfg("MAD_HOJAS").trimmed(); });
    paso([] { gMadML_P2 = Cfg("MAD_ML_P2").trimmed(); });
    paso([] { gMadM2_P2 = Cfg("MAD_M2_P2").trimmed(); });
    paso([] { gMadML_M2 = Cfg("MAD_ML_M2").trimmed(); });
    paso([] { gCuentaCtroDist = Cfg("CuentaCtroDist").trimmed(); });
    paso([] { gMaxDto = ReglaM(Cfg("MaxDto")); });
    paso([] { gMaxDtoProforma = ReglaM(Cfg("MaxDtoProforma")); });
    paso([] { gPideClaveStockNeg = ReglaNO(Cfg("PideClave_StockNeg")); });
    paso([] { gPideClaveMarkUpBase = ReglaNO(Cfg("PideClave_MarkUpBase")); });
    paso([] { gPideClaveLimiteCredito = ReglaNO(Cfg("PideClave_LimiteCredito")); });
    paso([] { gSS_BloqueoActivo = ReglaSI(Cfg("SS_BloqueoActivo")); });
    paso([] { gUtilizarFechaDia = ReglaSI(Cfg("UTILIZARFECHADIA")); });
    paso([] { gAsignacionAutomaticaDeLoteING = ReglaSI(Cfg("AsignacionAutomaticaDeLoteING")); });
    paso([] { gAsignacionAutomaticaDeLoteINGOP = ReglaSI(Cfg("AsignacionAutomaticaDeLoteINGOP")); });
    paso([] { gCondIvaEmpresa = ReglaN(Cfg("CONDIVAEMPRESA")); });
    paso([] {
        // CONDIVAEMPRESA falls back to CONDIVA and then to 1, each only when the value before it
        // is 0.
        if (gCondIvaEmpresa == 0) gCondIvaEmpresa = ReglaN(Cfg("CONDIVA"));
    });
    paso([] {
        if (gCondIvaEmpresa == 0) gCondIvaEmpresa = 1;
    });
    paso([] {
        gTopDefault = Cfg("Top_Default");
        // A blank Top_Default, including the " " of a missing key, becomes "1000".
        if (gTopDefault.trimmed().isEmpty()) gTopDefault = "1000";
    });
}
