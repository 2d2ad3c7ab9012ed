// Row security: a user who is not an administrator reads seven tables through views named "SS_"
// that the database defines; a table written with "@Admin_" in front is read as the base table.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

#include <QRegularExpression>
#include <iterator>
#include <vector>

namespace {

enum class Condicion { Siempre, NoExentoDeDepositos, NoExentoDeFamilias };

struct Grupo {
    const char* tabla;
    const char* vista;
    bool conLlave;  // report formulas write {MA_CUENTAS.campo}
    Condicion condicion;
};

// In the order they are applied. The journal's cost-centre view is spelled with an underscore that
// its table lacks.
const Grupo kGrupos[] = {
    {"MA_CUENTAS", "SS_MA_CUENTAS", true, Condicion::Siempre},
    {"V_TA_DEPOSITO", "SS_V_TA_DEPOSITO", false, Condicion::NoExentoDeDepositos},
    {"MV_ASIENTOS", "SS_MV_ASIENTOS", false, Condicion::Siempre},
    {"V_TA_FAMILIAS", "SS_V_TA_FAMILIAS", false, Condicion::NoExentoDeFamilias},
    {"V_TA_CAJAS", "SS_V_TA_CAJAS", false, Condicion::Siempre},
    {"AC_CUENTASDIARIO", "SS_AC_CUENTASDIARIO", false, Condicion::Siempre},
    {"AC_CUENTASDIARIO_CCOSTO", "SS_AC_CUENTAS_DIARIO_CCOSTO", false, Condicion::Siempre},
};

// The sibling programs that read every deposit, or every family, belong to the installation.
bool Aplica(Condicion c) {
    switch (c) {
        case Condicion::Siempre:
            return true;
        case Condicion::NoExentoDeDepositos:
            return !plataforma::EstaEnAjuste("Seguridad/ProgramasSinVistaDepositos",
                                             plataforma::NombreEjecutable());
        case Condicion::NoExentoDeFamilias:
            return !plataforma::EstaEnAjuste("Seguridad/ProgramasSinVistaFamilias",
                                             plataforma::NombreEjecutable());
    }
    return true;
}

// The name as a whole word of the statement: after a blank or line break, "(", ",", "dbo." or the
// start of the text (and "{" for the accounts), and before a blank or line break, ".", ",", ")" or
// the end of the text. A name after the marker's "_" is not one.
QRegularExpression PatronDe(const Grupo& g) {
    const QString antes = g.conLlave ? QStringLiteral("(?:^|(?<=[\\s(,{])|(?<=dbo\\.))")
                                     : QStringLiteral("(?:^|(?<=[\\s(,])|(?<=dbo\\.))");
    return QRegularExpression(antes + QLatin1String(g.tabla) + QStringLiteral("(?=[\\s.,)]|$)"),
                              QRegularExpression::CaseInsensitiveOption);
}

const std::vector<QRegularExpression>& Patrones() {
    static const std::vector<QRegularExpression> patrones = [] {
        std::vector<QRegularExpression> p;
        for (const Grupo& g : kGrupos) p.push_back(PatronDe(g));
        return p;
    }();
    return patrones;
}

QString QuitaMarcas(QString sql) {
    return sql.remove(QStringLiteral("@Admin_"), Qt::CaseInsensitive);
}

}  // namespace

QString DB_Dll::SS_TSinonimos(const QString& SQL) const {
    if (gEsAdmin) return QuitaMarcas(SQL);
    if (SQL.contains(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive) && !gSS_Confidencialidad)
        return QuitaMarcas(SQL);
    QString resultado = SQL;
    for (size_t i = 0; i < std::size(kGrupos); ++i) {
        if (!Aplica(kGrupos[i].condicion)) continue;
        resultado.replace(Patrones()[i], QLatin1String(kGrupos[i].vista));
    }
    return QuitaMarcas(resultado);
}
