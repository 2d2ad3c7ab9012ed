/*
 * Looks up one account row in MA_CUENTAS, trying the column the caller asks for first and the
 * other column second. The reference arguments report which column matched and the account's code.
 */
#include "session/Cuentas.h"

#include "db/Instancias.h"
#include "outside/maker/Utilidades.h"

namespace {

// True when the account has a row; the code goes in exactly as given.
bool Busca(const char* columna, const QString& codigo, ado::Recordset& rs, bool soloLectura) {
    QString sql =
        QStringLiteral("SELECT * FROM MA_CUENTAS  with(nolock)  WHERE %1 =  ").arg(QLatin1String(columna)) +
        DB_Dll::SQLValue(codigo, "'").ToText();
    gDB->AbrirRecordset(sql, rs, nullptr, soloLectura ? ado::adOpenForwardOnly : ado::adOpenDynamic,
                        soloLectura ? ado::adLockReadOnly : ado::adLockOptimistic, -1, true);
    return !rs.BOF();
}

QString CodigoDe(const ado::Recordset& rs) {
    return Dovrant2::Utilidades::CampoATexto(rs("Codigo").Value());
}

}  // namespace

bool ObtieneCuenta(QString& CodigoCta, ado::Recordset& RsCuenta, bool SoloLectura, bool& PorCodigoOpcional) {
    // For example, with PorCodigoOpcional false and "A1": a row whose Codigo is "A1" returns at
    // once. Otherwise a row whose CodigoOpcional is "A1" sets the flag and replaces CodigoCta with
    // that row's Codigo.
    if (Busca(PorCodigoOpcional ? "CodigoOpcional" : "Codigo", CodigoCta, RsCuenta, SoloLectura)) {
        CodigoCta = CodigoDe(RsCuenta);
        return true;
    }
    // A miss on the optional code falls back to the code column; the flag stays true and CodigoCta
    // keeps its value.
    if (PorCodigoOpcional) return Busca("Codigo", CodigoCta, RsCuenta, SoloLectura);
    if (!Busca("CodigoOpcional", CodigoCta, RsCuenta, SoloLectura)) return false;
    PorCodigoOpcional = true;
    CodigoCta = CodigoDe(RsCuenta);
    return true;
}
