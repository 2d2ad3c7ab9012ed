// The voucher picker's selections and their statements, without any window: what a selection text
// stands for, the search clause of the two boxes and the statement of each selection.
#include "components/SentenciasConsulta.h"
#include "db/Literales.h"
#include "dialogs/FrmConsComprobantes.h"
#include "dialogs/FrmConsComprobantesTipos.h"
#include "session/Configuracion.h"

#include <QStringList>
#include <initializer_list>

using conscptes::EsUnoDe;
using conscptes::Iguales;

namespace {

// True when the configuration value under clave equals "SI", with letter case ignored.
bool EsSI(const QString& clave) {
    return Iguales(Cfg(clave), "SI");
}

}  // namespace

// Turns a selection text into the type to query, the pending flag, the transport flag, the
// checkbox flag and the type whose columns to show.
SeleccionCptes InterpretaSeleccion(const QString& Seleccion) {
    struct Modo {
        const char* texto;
        const char* tc;
        bool pendientes;
    };
    // Each listed text maps to a type and a pending flag. For example "RM/PENDIENTES_COMPRAS"
    // gives type RMC with pending set, while "FC/ANTICIPOS" gives type FC with pending cleared.
    static const Modo kModos[] = {
        {"RM/PENDIENTES", "RM", true},          {"NP/PENDIENTES", "NP", true}, {"OT/PENDIENTES", "OT", true},
        {"RM/PENDIENTES_COMPRAS", "RMC", true}, {"PR/PENDIENTES", "PR", true}, {"FC/ANTICIPOS", "FC", false},
        {"FP/PENDIENTES", "FP", false},
    };
    SeleccionCptes s;
    // A text not found in the table is itself the type. For example "FC" stays "FC".
    s.tc = Seleccion;
    // The loop has no break, but the texts are distinct, so at most one entry matches.
    for (const Modo& m : kModos) {
        if (!Iguales(Seleccion, m.texto)) continue;
        s.tc = QLatin1String(m.tc);
        s.Pendientes = m.pendientes;
    }
    // Transport remits query type RM. Their columns come from the separate RM-T layout through
    // tcColumnas.
    if (Iguales(Seleccion, "RM/TRANSPORTE")) {
        s.tc = QStringLiteral("RM");
        s.Transporte = true;
    }
    // Only OC lists rows with checkboxes, so that several orders can be taken at once.
    s.Casillas = Iguales(Seleccion, "OC");
    s.tcColumnas = s.Transporte ? QStringLiteral("RM-T") : s.tc;
    return s;
}

// Builds the extra WHERE text from the name box and the number box. A box that is empty or still
// shows its placeholder adds nothing. For example, name "PEREZ" with an empty number box gives
// "AND NOMBRE LIKE " followed by the literal of PEREZ and a space.
QString ClausulaBusqueda(const QString& TextoNombre, const QString& TextoNumero) {
    const auto clausula = [](const QString& texto, const char* inicial, const char* columna) {
        if (texto.isEmpty() || Iguales(texto, inicial)) return QString();
        return QStringLiteral("AND ") + QLatin1String(columna) + QStringLiteral(" LIKE ") +
               consultas::LiteralLike(texto.trimmed(), true) + QStringLiteral(" ");
    };
    // Both boxes narrow the list together.
    return clausula(TextoNombre, "Buscar por nombre...", "NOMBRE") +
           clausula(TextoNumero, "Buscar por Numero...", "IDCOMPROBANTE");
}

// Chooses the statement for a selection. The branches are tested in order, so an earlier test
// wins. RMC and RM with pending are handled before the general purchase and sales cases, and RMC
// without pending falls to the kTiposCompras branch. Busqueda is the text from ClausulaBusqueda
// and is pasted right after the type. Filtro is the opener's condition; it may be rewritten in
// place by quitaWhere.
QString SentenciaConsultaCptes(const SeleccionCptes& Seleccion, QString& Filtro, const QString& Busqueda) {
    const QString& tc = Seleccion.tc;
    const bool pendientes = Seleccion.Pendientes;
    // The voucher type as the tables keep it, right-aligned to 4, quoted by the literal helper.
    const QString tipo = literales::Codigo(tc);
    const QString& busqueda = Busqueda;
    // A filter made only of blanks counts as none.
    const auto enBlanco = [&] { return Filtro.trimmed().isEmpty(); };
    // The opener's condition, after " AND " unless it is blank.
    const auto yFiltro = [&] { return (enBlanco() ? QString() : QStringLiteral(" AND ")) + Filtro; };
    // Takes every "where", in any letter case, out of Filtro, so the condition can follow an AND
    // inside this statement.
    const auto quitaWhere = [&] {
        if (Filtro.contains(QLatin1String("where"), Qt::CaseInsensitive))
            Filtro.remove(QLatin1String("where"), Qt::CaseInsensitive);
    };

    // Pending purchase remits. This branch adds Filtro after AND even when Filtro is blank.
    if (Iguales(tc, "RMC") && pendientes) {
        return " SELECT CUENTA , ANULADA, Nombre, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM "
               "C_RemitosPendientes with(nolock) WHERE TC = " +
               tipo + " " + busqueda + " AND " + Filtro + " ORDER BY IDCOMPROBANTE DESC";
    }
    if (Iguales(tc, "RM") && pendientes) {
        // With UsaRemitoContado set, pending remits are read from V_RemitosPendientes. Otherwise
        // they come from V_MV_CPTE, limited to rows not finished and not blocked.
        const bool contado = EsSI(QStringLiteral("UsaRemitoContado"));
        if (!enBlanco()) {
            if (contado) {
                return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, '' "
                       "AS "
                       "OBSERVACIONES FROM V_RemitosPendientes with(nolock) WHERE TC = " +
                       tipo + " " + busqueda + " AND " + Filtro + " ORDER BY IDCOMPROBANTE DESC";
            }
            return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, "
                   "OBSERVACIONES,FechaHora_Grabacion  FROM V_MV_CPTE with(nolock) WHERE COMPLEMENTARIO = 0 "
                   "AND TC = " +
                   tipo + busqueda + " AND " + Filtro +
                   "  AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC";
        }
        // Without a filter, the cash-remit view is used only when partial delivery of remits is
        // off. Otherwise the V_MV_CPTE statement below applies.
        if (contado && !EsSI(QStringLiteral("EntregaParcialRemito"))) {
            return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM "
                   "V_RemitosPendientes with(nolock) WHERE TC = " +
                   tipo + busqueda + " ORDER BY IDCOMPROBANTE DESC";
        }
        return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, "
               "Importe,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE "
               "COMPLEMENTARIO = 0 AND TC = " +
               tipo + busqueda + " AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC";
    }
    // Third-party vouchers ignore the filter and the search boxes entirely.
    if (Iguales(tc, "T3")) {
        return QStringLiteral(
            "SELECT * FROM V_MV_CPTETERCEROS  with(nolock)  ORDER BY ID,IDCOMPROBANTE, IDCOMPLEMENTO");
    }
    // These types are read from MV_ASIENTOS. Without a filter only rows with SECUENCIA 1 are
    // listed.
    if (EsUnoDe(tc, {"NCPE", "NDPR"})) {
        if (!enBlanco()) {
            return "SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = " + tipo + " AND " + Filtro +
                   " ORDER BY SUCURSAL, NUMERO, LETRA DESC ";
        }
        return "SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = " + tipo +
               " AND SECUENCIA = 1 ORDER BY SUCURSAL, NUMERO, LETRA DESC";
    }
    // Purchase-side types read C_MV_CPTE.
    if (EsUnoDe(tc, conscptes::kTiposCompras)) {
        if (!enBlanco()) {
            return "SELECT * FROM C_MV_CPTE  with(nolock)  WHERE TC = " + tipo + busqueda + " AND " + Filtro +
                   " ORDER BY IDCOMPROBANTE DESC ";
        }
        return "SELECT * FROM C_MV_CPTE  with(nolock)  WHERE TC = " + tipo + busqueda +
               " ORDER BY IDCOMPROBANTE DESC";
    }
    // OT always reads V_OT_Pendientes. The pending case and the filtered case build the same
    // statement, and the plain case drops the timestamp columns.
    if (Iguales(tc, "OT")) {
        if (pendientes) {
            return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento,ID,FECHA, "
                   "Importe,FechaHora_Grabacion,FechaHOra_Modificacion FROM V_OT_Pendientes with(nolock) "
                   "WHERE "
                   "TC = " +
                   tipo + busqueda + " AND " + Filtro + " ORDER BY IDCOMPROBANTE DESC";
        }
        if (!enBlanco()) {
            return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , ID,FECHA, "
                   "Importe,FechaHora_Grabacion,FechaHOra_Modificacion FROM V_OT_Pendientes with(nolock) "
                   "WHERE "
                   "TC = " +
                   tipo + busqueda + " AND " + Filtro + " ORDER BY IDCOMPROBANTE DESC";
        }
        return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , ID,FECHA, "
               "Importe "
               "FROM V_OT_Pendientes with(nolock) WHERE TC = " +
               tipo + busqueda + "  ORDER BY IDCOMPROBANTE DESC";
    }
    // Pending NP lists only orders that are neither finished nor annulled.
    if (Iguales(tc, "NP") && pendientes) {
        if (!enBlanco()) {
            return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, "
                   "Importe, "
                   "FechaPreparacion, "
                   "fechahora_grabacion,IdPalm,Observaciones,Fechahora_grabacion,fechahora_modificacion FROM "
                   "V_MV_CPTE  with(nolock)  WHERE TC = " +
                   tipo + busqueda + " AND " + Filtro +
                   " AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC";
        }
        return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, "
               "Importe,FechaPreparacion,fechahora_grabacion,IdPalm,Observaciones,Fechahora_grabacion,"
               "fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE TC = " +
               tipo + busqueda + " AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC";
    }
    // Pending PR lists only approved budgets. The filtered case reads V_MV_CPTE and also requires
    // FINALIZADA = 0, while the plain case reads V_PR_PENDIENTES.
    if (Iguales(tc, "PR") && pendientes) {
        if (!enBlanco()) {
            return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, "
                   "comentarios,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE "
                   "TC = " +
                   tipo + busqueda + " AND APROBADO = 1 AND " + Filtro +
                   " AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC";
        }
        return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, comentarios "
               "FROM V_PR_PENDIENTES with(nolock)  WHERE TC = " +
               tipo + busqueda + " AND APROBADO = 1 ORDER BY IDCOMPROBANTE DESC";
    }
    // Purchase orders that are approved, not finished and not annulled. The filter is added
    // through yFiltro, so a blank one adds nothing.
    if (Iguales(tc, "OC")) {
        quitaWhere();
        return " SELECT FECHA, CUENTA , NOMBRE, ANULADA, APROBADO, TC,IDCOMPROBANTE, ID,Importe, "
               "comentarios, "
               "Garantia FROM C_MV_CPTE  with(nolock) WHERE TC = " +
               tipo + busqueda + " AND (APROBADO = 1) AND (FINALIZADO = 0) AND (ANULADA = 0)" + yFiltro() +
               " ORDER BY IDCOMPROBANTE DESC";
    }
    if (Iguales(tc, "FP")) {
        quitaWhere();
        return " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, "
               "Importe,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE TC = " +
               tipo + " " + yFiltro() + " " + busqueda + "  AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC";
    }
    // Transport remits are RM rows of trip TTE that are not yet reviewed and have been applied to
    // an FC, TKFC or TK voucher. GROUP BY keeps one row per remit even when it has several
    // applications.
    if (Iguales(tc, "RM") && Seleccion.Transporte) {
        quitaWhere();
        return "SELECT dbo.V_MV_Stock.TC, dbo.V_MV_Stock.IDCOMPROBANTE, dbo.V_MV_Stock.IDCOMPLEMENTO, "
               "dbo.V_MV_Stock.FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR "
               " FROM         dbo.V_MV_Stock LEFT OUTER JOIN"
               " dbo.MV_APLICACION ON dbo.V_MV_Stock.IDCOMPROBANTE = dbo.MV_APLICACION.IDComprobante_Origen "
               "AND"
               " dbo.V_MV_Stock.TC = dbo.MV_APLICACION.Tco_Origen"
               " WHERE     (dbo.V_MV_Stock.TC = " +
               literales::Codigo(QStringLiteral("RM")) +
               ") AND (dbo.V_MV_Stock.IDVIAJE = N'TTE') AND "
               "(dbo.V_MV_Stock.Revisado = 0) AND (dbo.MV_APLICACION.TC = " +
               literales::Codigo(QStringLiteral("FC")) +
               " OR dbo.MV_APLICACION.TC = " + literales::Codigo(QStringLiteral("TKFC")) +
               " OR dbo.MV_APLICACION.TC = " + literales::Codigo(QStringLiteral("TK")) + ") " + yFiltro() +
               " GROUP BY "
               "dbo.V_MV_Stock.TC,dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO,dbo.V_MV_Stock."
               "FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR ORDER BY dbo.V_MV_Stock.FECHA "
               "DESC,dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO";
    }
    // Any other type reads V_MV_CPTE. For RM only non-complementary rows are listed, and without a
    // filter the blocked rows are also left out.
    if (!enBlanco()) {
        return (Iguales(tc, "RM")
                    ? "SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND TC = "
                    : "SELECT * FROM V_MV_CPTE  with(nolock)  WHERE TC = ") +
               tipo + busqueda + " AND " + Filtro + " ORDER BY  IDCOMPROBANTE DESC, IDCOMPLEMENTO ASC  ";
    }
    return (Iguales(tc, "RM")
                ? "SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND BLOQUEADA = 0 "
                  "AND TC = "
                : "SELECT * FROM V_MV_CPTE  with(nolock)  WHERE   TC = ") +
           tipo + busqueda + " ORDER BY IDCOMPROBANTE DESC, IDCOMPLEMENTO ASC";
}
