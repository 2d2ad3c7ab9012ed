/*
 * Records the session in Control_Acceso. RegistraIngreso inserts one login row per call and keeps
 * its id, and RegistraEgreso stamps the logout time on the rows whose ids were kept. Settings can
 * redirect a program to the name it derives from, skip the task lookup or suppress the row. The
 * login steps run through PasosConManejo with IgnoraErrores. FinalizaSesion stamps the logout
 * before it releases the connection that stamp needs.
 */
#include "session/Auditoria.h"

#include "db/Instancias.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/Textos.h"
#include "session/Formatos.h"
#include "session/Lote.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"

#include <algorithm>

namespace {

using textos::Iguales;

// The family's sibling programs are the installation's business: variants recorded under the
// program they derive from ("variante=programa"), programs recorded without a task, programs
// that leave no login row. This program is in none of those lists.
struct Hermano {
    QString proceso;
    bool buscaTarea = true;
    bool registra = true;
};

// Starts from the process unchanged, with both the task lookup and the row on. The first
// "variante=programa" entry whose left side matches renames it, and an entry with no text before
// "=" is skipped.
Hermano ClasificaProceso(const QString& proceso) {
    Hermano h{proceso};
    for (const QString& par : plataforma::ListaDeAjuste("Auditoria/ProgramasDerivados")) {
        const qsizetype igual = par.indexOf('=');
        if (igual > 0 && Iguales(par.left(igual).trimmed(), proceso)) {
            h.proceso = par.mid(igual + 1).trimmed();
            break;
        }
    }
    if (plataforma::EstaEnAjuste("Auditoria/ProgramasSinTarea", proceso)) h.buscaTarea = false;
    // Leaving no login row is a security switch: only the installation's settings can set it.
    if (plataforma::EstaEnAjusteDeSistema("Auditoria/ProgramasSinRegistro", proceso)) h.registra = false;
    return h;
}

// Gives the Nombre of the first row joining the user's tasks to menu entries whose Proceso
// contains the given name; the user is quoted with a blank appended. With no row, one fixed
// executable name gets "Menu Principal", and a user named like the database or like the supervisor
// setting (default "sa") gets the executable's name. Anyone else gets an empty task.
QString BuscaTarea(const QString& proceso) {
    QString tarea;
    QString sql =
        "SELECT TA_TAREAS.USUARIO, TA_MENU.Proceso, TA_MENU.Clave , TA_MENU.Nombre  FROM TA_TAREAS  "
        "with(nolock) "
        "INNER JOIN TA_MENU ON TA_TAREAS.TAREA = TA_MENU.Clave  WHERE (TA_TAREAS.USUARIO = " +
        DB_Dll::SQLValue(gUsuarioLogeado + " ", "'").ToText() + ") AND (TA_MENU.Proceso LIKE " +
        DB_Dll::SQLValue("%" + proceso + "%", "'").ToText() + ")";
    ado::Recordset rs;
    PasosConManejo paso(IgnoraErrores);
    paso([&] {
        gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    });
    paso([&] {
        if (!rs.BOF()) {
            tarea = Dovrant2::Utilidades::CampoATexto(rs("Nombre").Value());
        } else if (Iguales(plataforma::NombreEjecutable(), "Quelmar")) {
            tarea = "Menu Principal";
        } else if (Iguales(gDB->gUsuario, gDB->gDBName) ||
                   Iguales(gDB->gUsuario, plataforma::Ajuste("Auditoria/UsuarioSupervisor", "sa"))) {
            tarea = plataforma::NombreEjecutable();
        }
    });
    paso([&] { gDB->CierraRecordset(rs); });
    return tarea;
}

// The login row's id is read in the batch of its INSERT: SCOPE_IDENTITY() names that row, where
// an id read later (@@IDENTITY) may be the row a trigger wrote. Oracle has no such function.
const QString kIdDelIngreso = QStringLiteral("SELECT SCOPE_IDENTITY() AS id");

// Gives nothing when the recordset is not open, has no current row or holds a null id.
std::optional<int32_t> IdLeido(ado::Recordset& rs) {
    if (rs.State() != ado::adStateOpen || rs.BOF() || rs.EOF() || rs("id").Value().IsNull())
        return std::nullopt;
    return static_cast<int32_t>(rs("id").Value().ToInt64());
}

}  // namespace

void RegistraIngreso(const QString& Proceso) {
    PasosConManejo paso(IgnoraErrores);
    QString proceso;
    QString tarea;
    Hermano hermano;
    paso([&] { proceso = Proceso.isEmpty() ? plataforma::NombreEjecutable() : Proceso; });
    paso([&] { gUsuarioLogeado = gDB->gUsuario; });
    paso([&] { hermano = ClasificaProceso(proceso); });
    // A program excluded from registration leaves before any field or statement is built.
    if (!hermano.registra) return;
    proceso = hermano.proceso;
    if (hermano.buscaTarea) paso([&] { tarea = BuscaTarea(proceso); });

    // Starts as failed, so the id is read only when the script call clears this flag.
    bool hayError = true;
    paso([&] {
        const QString ingreso = FmtFecha() + " " + FmtHora();
        AgregaCampo("Maquina", Dovrant2::Sistema::NombreEquipo().trimmed().toUpper(), "'", true);
        AgregaCampo("Usuario", gUsuarioLogeado.trimmed().toUpper(), "'", false);
        AgregaCampo("Formulario", proceso.trimmed().toUpper(), "'", false);
        AgregaCampo("Tarea", tarea.trimmed().toUpper(), "'", false);
        AgregaCampo("Ingreso", ingreso, "'", false);
        AgregaCampo("NombreUsuario", gUsuarioLogeado, "'", false);
    });
    paso([&] {
        // Holds one empty entry for ArmaSentencia to fill with the INSERT; the id query is
        // appended after it.
        gSentencias.assign(1, QString());
        QString where;
        ArmaSentencia(gCamposSQL, gSentencias, "Control_Acceso", false, where, false);
        if (!gDB->EsConexionOracle()) gSentencias.push_back(kIdDelIngreso);
    });
    ado::Recordset id;
    paso([&] {
        long nro = 0;
        QString lote;
        QString texto;
        GActualizarDatoScript(gSentencias, hayError, nro, false, false, lote, texto, true, &id);
    });
    if (hayError) return;
    paso([&] {
        if (const auto leido = IdLeido(id)) {
            gIdAcceso = *leido;
            // Every id is kept, so a process that logs in more than once closes all its rows at
            // logout.
            gIdsAcceso.push_back(*leido);
        }
    });
}

void RegistraEgreso() {
    try {
        // Takes the kept ids plus gIdAcceso if it is absent. Ids 12 and 15 give " ID IN (12,15)",
        // and a single 12 gives " ID = 12". EGRESO IS NULL leaves rows that are already stamped as
        // they are.
        std::vector<int32_t> ids = gIdsAcceso;
        if (std::find(ids.begin(), ids.end(), gIdAcceso) == ids.end()) ids.push_back(gIdAcceso);
        QStringList numeros;
        for (int32_t id : ids) numeros << QString::number(id);
        const QString condicion =
            ids.size() == 1 ? " ID = " + numeros.front() : " ID IN (" + numeros.join(',') + ")";
        QString sql = "UPDATE CONTROL_ACCESO  SET EGRESO = '" + FmtFecha() + " " + FmtHora() +
                      "' WHERE EGRESO IS NULL AND " + condicion;
        gDB->EjecutaConsultaSQL(sql);
        // The list is kept when the connection reports errors, so a later call stamps the same
        // rows again.
        if (gDB->gCnn->Errors().Count() == 0) gIdsAcceso.clear();
    } catch (const plataforma::RuntimeError& e) {
        operador::MsgBox(e.Err().Description, operador::vbOKOnly, plataforma::TituloAplicacion());
    }
}

void FinalizaSesion() {
    // The stamp goes first because it uses gDB, which is released further down.
    RegistraEgreso();
    gIni.Libera();
    gUtil.Libera();
    LiberaObjetosDeComponentes();
    gDB.Libera();
    gSistema.Libera();
    gReportes.Libera();
}
