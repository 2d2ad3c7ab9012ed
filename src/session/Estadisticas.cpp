/*
 * Points gDBEstadisticas at the main connection's server, then reads and writes keys of its
 * configuration table, named by gTablaConfiguracion. The session's command time-out gTimeOut comes
 * from the key "TimeOut". Every step of ConectaEstadisticas and GrabaCfgKT runs under
 * PasosConManejo with IgnoraErrores: a step that throws is skipped and the next one still runs.
 * That is why each field write is its own step.
 */
#include "session/Estadisticas.h"

#include "db/Instancias.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Ajustes.h"
#include "session/Configuracion.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"

#include <cmath>
#include <limits>

namespace {

using Dovrant2::Utilidades;

const QString kBaseEstadisticas = QStringLiteral("KT_ESTADISTICAS");
constexpr int16_t kTimeOutPorDefecto = 360;

// Rounds to the nearest integer in the current rounding mode and raises error 6 outside the 16-bit
// range; for example, 40000 throws. Inside ConectaEstadisticas that throw only skips the step, so
// gTimeOut keeps 360.
int16_t EnteroCorto(double n) {
    n = std::nearbyint(n);
    if (!(n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max()))
        throw plataforma::RuntimeError(6, "Desbordamiento", "ModGlobal");
    return static_cast<int16_t>(n);
}

}  // namespace

void ConectaEstadisticas() {
    PasosConManejo paso(IgnoraErrores);
    // Set first, so any later failure leaves the default.
    paso([] { gTimeOut = kTimeOutPorDefecto; });
    paso([] {
        // An open connection is closed so that the open below uses the new provider, server and
        // login.
        if (gDBEstadisticas->gOpenFlag) gDBEstadisticas->gCnn->Close();
    });
    paso([] {
        // The login used to be built into the program; an installation may now change it.
        gDBEstadisticas->gProveedor = DB_Dll::pSQLOLEDB();
        gDBEstadisticas->gServidor = gDB->gServidor;
        gDBEstadisticas->gDBName = kBaseEstadisticas;
        // The login comes from the platform settings, with the fallback given here.
        gDBEstadisticas->gUsuario = plataforma::Ajuste("Estadisticas/Usuario", "KT_ESTADISTICAS");
        gDBEstadisticas->gUserPassWord = plataforma::Ajuste("Estadisticas/Password", "YJ_WHLJGSCPNSXP");
    });
    paso([] { gDBEstadisticas->OpenServerADODB(false, ado::adUseClient, QString(), true, false); });
    // The table steps run only after a successful open; otherwise gTimeOut stays 360.
    if (gDBEstadisticas->gOpenFlag) {
        paso([] { gDBEstadisticas->gCnn->SetDefaultDatabase(kBaseEstadisticas); });
        paso([] {
            QString aux;
            gTimeOut = EnteroCorto(ado::NumeroInicial(CfgKT("TimeOut", aux)));
        });
        paso([] {
            if (gTimeOut == 0)
                GrabaCfgKT("TimeOut", ado::Variant(static_cast<int>(gTimeOut)), QString(), false,
                           "BaseDeDatos", true);
        });
    }
    paso([] {
        // For example, a stored "0" gives gTimeOut 0; the key is then rewritten with 0, and here
        // the time-out becomes 360.
        if (gTimeOut == 0) gTimeOut = kTimeOutPorDefecto;
    });
}

QString CfgKT(const QString& Clave, QString& ValorAux) {
    return LeeClaveDeConfiguracion(gDBEstadisticas.Obj(), Clave, ValorAux, QStringLiteral("CfgKT"));
}

// Opens a dynamic, optimistic recordset on the statistics connection's own connection object, so
// that the row can be edited and saved with Update.
void GrabaCfgKT(const QString& Clave, const ado::Variant& Valor, const QString& ValorAux,
                bool PoliticaNegocio, const QString& Grupo, bool Recorta) {
    PasosConManejo paso(IgnoraErrores);
    QString sql;
    ado::Recordset rs;
    paso([&] {
        sql = "SELECT * FROM " + gTablaConfiguracion +
              " with(nolock)  WHERE CLAVE = " + DB_Dll::SQLValue(Clave, "'").ToText();
    });
    paso([&] {
        gDBEstadisticas->AbrirRecordset(sql, rs, &gDBEstadisticas->gCnn.Obj(), ado::adOpenDynamic,
                                        ado::adLockOptimistic, -1, true);
    });
    paso([&] {
        // BOF and EOF both true means no row has the key; otherwise the first matching row is
        // overwritten.
        if (rs.BOF() && rs.EOF())
            rs.AddNew();
        else
            rs.MoveFirst();
    });
    paso([&] { rs("Grupo") = ado::Variant(Grupo); });
    // The SELECT above uses Clave as given, while the row stores it trimmed and upper-cased.
    paso([&] { rs("Clave") = ado::Variant(Clave.trimmed().toUpper()); });
    paso([&] {
        const QString valor = Utilidades::CampoATexto(Valor);
        rs("Valor") = ado::Variant(Recorta ? valor.trimmed() : valor);
    });
    paso([&] { rs("PoliticaNegocio") = ado::Variant(PoliticaNegocio); });
    paso([&] {
        if (!ValorAux.isEmpty()) rs("ValorAux") = ado::Variant(ValorAux.trimmed());
    });
    paso([&] { rs.Update(); });
    paso([&] { gDBEstadisticas->CierraRecordset(rs); });
}
