/*
 * Proposes a deposit for a user from three sources: the user's TA_USUARIOS row, the unit's row in
 * v_ta_unidadnegocio and the unit's deposits in @admin_v_ta_deposito. Two configuration keys also
 * take part. A unit row that names its deposits wins; otherwise the deposit list is scanned; the
 * user's own deposit is the last fallback.
 */
#include "session/DepositoUsuario.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/Configuracion.h"

namespace {

using textos::Iguales;
using Dovrant2::Utilidades;

// One column of the user's TA_USUARIOS row, searched by NOMBRE and returned as text.
QString DatoUsuario(const QString& usuario, const char* campo) {
    return Utilidades::CampoATexto(gDB->DatosTabla(
        QStringLiteral("TA_USUARIOS"), usuario, QString::fromLatin1(campo), QStringLiteral("NOMBRE"),
        ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true));
}

void Abre(QString sql, ado::Recordset& rs) {
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
}

}  // namespace

QString ObtieneDepositoUsuario(const QString& Usuario, bool Diferencias, QString& Motivo, bool& Bloqueado) {
    const QString centro = Cfg("DEPOSITO_CENTRODISTRIBUCION").trimmed();
    const QString defecto = Cfg("DepositoDefault").trimmed();

    const QString propio = DatoUsuario(Usuario, "IDDEPOSITO");
    QString unidad = DatoUsuario(Usuario, "UNEGOCIO");
    // A user with a blank unit takes the configured UNEGOCIO.
    if (unidad.trimmed().isEmpty()) unidad = Cfg("UNEGOCIO");
    // Unit codes are stored right-aligned in 4: both searches use the same aligned code.
    const QString codigoUnidad = literales::Codigo(unidad);

    QString resultado;
    ado::Recordset rs;
    Abre("Select * from v_ta_unidadnegocio  with(nolock)  where codigo = " + codigoUnidad +
             " and (not depositosasociados is null or depositosasociados <> '')",
         rs);
    if (!rs.BOF()) {
        resultado = Utilidades::CampoATexto(rs(Diferencias ? "IDDEPOSITODIF" : "DEPOSITOSASOCIADOS").Value());
        Motivo = Utilidades::CampoATexto(rs("MOTIVOPARADIFERENCIAS").Value());
        const ado::Variant modifica = rs("MODIFICADIFERENCIAS").Value();
        // An empty MODIFICADIFERENCIAS locks as well as a false one.
        Bloqueado = Utilidades::CampoATexto(modifica).isEmpty() || !modifica.ToBool();
        gDB->CierraRecordset(rs);
    } else {
        Abre("Select * from @admin_v_ta_deposito  with(nolock)  where UNIDADNEGOCIO = " + codigoUnidad +
                 " ORDER BY IDDEPOSITO",
             rs);
        // Codes are compared without their alignment blanks; a deposit of the unit that is none of
        // the three is no proposal.
        const QString propioSinBlancos = propio.trimmed();
        bool vioDefecto = false;
        bool esCentro = false;
        // A centre match ends the scan with the centre, and a match on the user's own deposit ends
        // it with that deposit as stored, blanks included. A default match is only noted, and the
        // scan goes on.
        while (!rs.EOF()) {
            const QString deposito = Utilidades::CampoATexto(rs("IdDeposito").Value()).trimmed();
            if (!centro.isEmpty() && Iguales(deposito, centro)) {
                resultado = centro;
                esCentro = true;
                break;
            }
            if (!propioSinBlancos.isEmpty() && Iguales(deposito, propioSinBlancos)) {
                resultado = propio;
                break;
            }
            if (!defecto.isEmpty() && Iguales(deposito, defecto)) vioDefecto = true;
            rs.MoveNext();
        }
        // The default seen before the user's own deposit comes first.
        if (vioDefecto && !esCentro) resultado = defecto;
        gDB->CierraRecordset(rs);
    }
    // No value from the unit row and no match both end here, and the user's deposit may itself be
    // empty.
    return resultado.isEmpty() ? propio : resultado;
}
