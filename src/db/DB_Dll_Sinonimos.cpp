// Row security: a user who is not an administrator reads seven tables through views named "SS_"
// that the database defines; a table written with "@Admin_" in front is read as the base table.
// The text is read through the SQL token cursor: a table is swapped wherever it stands as a name
// (bare, bracketed, quoted, after an owner or before a column), and nothing inside a literal or a
// comment is ever touched, so typed text can neither hide a table nor be changed.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "outside/ado/Lexico.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

#include <array>
#include <optional>

namespace {

using ado::TipoToken;

enum class Condicion { Siempre, NoExentoDeDepositos, NoExentoDeFamilias };

struct Grupo {
    const char* tabla;
    const char* vista;
    Condicion condicion;
};

// The journal's cost-centre view is spelled with an underscore that its table lacks.
constexpr std::array<Grupo, 7> kGrupos{{
    {"MA_CUENTAS", "SS_MA_CUENTAS", Condicion::Siempre},
    {"V_TA_DEPOSITO", "SS_V_TA_DEPOSITO", Condicion::NoExentoDeDepositos},
    {"MV_ASIENTOS", "SS_MV_ASIENTOS", Condicion::Siempre},
    {"V_TA_FAMILIAS", "SS_V_TA_FAMILIAS", Condicion::NoExentoDeFamilias},
    {"V_TA_CAJAS", "SS_V_TA_CAJAS", Condicion::Siempre},
    {"AC_CUENTASDIARIO", "SS_AC_CUENTASDIARIO", Condicion::Siempre},
    {"AC_CUENTASDIARIO_CCOSTO", "SS_AC_CUENTAS_DIARIO_CCOSTO", Condicion::Siempre},
}};

const QString kMarca = QStringLiteral("@Admin_");

// The sibling programs that read every deposit, or every family, belong to the installation: the
// list comes from the system-wide settings, which the operator cannot write.
bool Aplica(Condicion c) {
    switch (c) {
        case Condicion::Siempre:
            return true;
        case Condicion::NoExentoDeDepositos:
            return !plataforma::EstaEnAjusteDeSistema(QStringLiteral("Seguridad/ProgramasSinVistaDepositos"),
                                                      plataforma::NombreEjecutable());
        case Condicion::NoExentoDeFamilias:
            return !plataforma::EstaEnAjusteDeSistema(QStringLiteral("Seguridad/ProgramasSinVistaFamilias"),
                                                      plataforma::NombreEjecutable());
    }
    return true;
}

// Where the marker stands in a name token ("@Admin_T", "[@Admin_T]"), or -1.
int PosicionDeMarca(const ado::Lexico& lex, const ado::Token& t) {
    const QStringView texto = lex.Texto(t);
    if (t.tipo == TipoToken::Variable) return texto.startsWith(kMarca, Qt::CaseInsensitive) ? t.inicio : -1;
    if (t.tipo == TipoToken::Corchetes || t.tipo == TipoToken::ComillasDobles)
        return texto.mid(1).startsWith(kMarca, Qt::CaseInsensitive) ? t.inicio + 1 : -1;
    return -1;
}

// The text with its markers taken out, and, when `vistas`, the tables swapped for their views.
QString Reescribe(const QString& SQL, bool vistas) {
    const ado::Lexico lex(SQL);
    ado::Reescritura r(SQL);
    // Each condition is read once per text, and only when its table is there.
    std::array<std::optional<bool>, kGrupos.size()> aplica;
    for (const ado::Token& t : lex.tokens) {
        if (const int marca = PosicionDeMarca(lex, t); marca >= 0) {
            r.Reemplaza(marca, marca + static_cast<int>(kMarca.size()), QString());
            continue;
        }
        if (!vistas || !ado::EsNombre(t)) continue;
        const QString nombre = lex.Contenido(t);
        for (size_t g = 0; g < kGrupos.size(); ++g) {
            if (nombre.compare(QLatin1String(kGrupos[g].tabla), Qt::CaseInsensitive) != 0) continue;
            if (!aplica[g]) aplica[g] = Aplica(kGrupos[g].condicion);
            if (!*aplica[g]) break;
            const QString vista = QLatin1String(kGrupos[g].vista);
            // A bracketed or quoted name keeps its brackets or quotes.
            const QString por = t.tipo == TipoToken::Corchetes        ? "[" + vista + "]"
                                : t.tipo == TipoToken::ComillasDobles ? "\"" + vista + "\""
                                                                      : vista;
            r.Reemplaza(t.inicio, t.inicio + t.largo, por);
            break;
        }
    }
    return r.Vacia() ? SQL : r.Resultado();
}

// Whether the accounting entries are named in the text (also as part of a longer name), read
// from its names only: a literal that mentions them turns no rewrite off.
bool NombraAsientos(const QString& SQL) {
    if (!SQL.contains(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive)) return false;
    const ado::Lexico lex(SQL);
    for (const ado::Token& t : lex.tokens)
        if (t.tipo != TipoToken::Texto && t.tipo != TipoToken::Simbolo && t.tipo != TipoToken::Numero &&
            lex.Texto(t).contains(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

QString DB_Dll::QuitaMarcasAdmin(const QString& SQL) {
    // Most texts carry no marker: they are not read at all.
    if (!SQL.contains(kMarca, Qt::CaseInsensitive)) return SQL;
    return Reescribe(SQL, false);
}

QString DB_Dll::SS_TSinonimos(const QString& SQL) const {
    if (gEsAdmin) return QuitaMarcasAdmin(SQL);
    if (!gSS_Confidencialidad && NombraAsientos(SQL)) return QuitaMarcasAdmin(SQL);
    return Reescribe(SQL, true);
}
