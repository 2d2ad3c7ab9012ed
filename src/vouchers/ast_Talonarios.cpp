// Numbered books: the numbering alias of a voucher type and the choice of the book that proposes
// the next number.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/operator/Operador.h"
#include "session/Configuracion.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/ast.h"
#include "vouchers/ast_Comun.h"

#include <QStringList>

using namespace numeracion;

namespace {

// Whether a book of letter `L` expired before `Fecha`. Dates compare as dates; a text that is no
// date cannot tell, and the book is kept.
bool Vencido(const QString& Fecha, const QString& Vence) {
    if (Fecha.trimmed().isEmpty() || Vence.trimmed().isEmpty()) return false;
    const QDateTime fecha = ado::FechaDesdeTexto(Fecha.trimmed());
    const QDateTime vence = ado::FechaDesdeTexto(Vence.trimmed());
    if (!fecha.isValid() || !vence.isValid()) return false;
    return fecha.date() > vence.date();
}

}  // namespace

QString ObtieneTCNumeracion(const QString& TC) {
    const QString alias = Cfg("NUM_" + TC.trimmed()).trimmed();
    return alias.isEmpty() ? TC : alias;
}

void Obtener_Nro_Comprobante_Contable(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                      bool& ModificaNumeracion, const QString& Fecha,
                                      const QString& UnidadNegocio, QString& NroHasta, int16_t* Talonario) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("Obtener_Nro_Comprobante_Contable"));
    const QString t4 = literales::Codigo(TC);
    const QString tipo = TC.trimmed();
    ado::Recordset rs;
    QString extra;
    bool todosUsados = false;

    // The user's own point of sale and letter for the voucher types that have them.
    if (EsUno(tipo, {"OT", "FC", "NC", "ND"}) && Sucursal.trimmed().isEmpty()) {
        ado::Recordset usuario;
        paso([&] {
            if (!ExisteRegistro("TA_Usuarios", gUsuarioLogeado, "Nombre", &usuario, 8, QString(), true))
                return;
            // A database whose users have no point of sale or letter of their own gives none.
            const ado::Fields campos = usuario.Fields();
            const QString sucot = campos.Existe("sucot") ? Campo(usuario, "sucot").trimmed() : QString();
            if (!sucot.isEmpty() && sucot != "0000") Sucursal = "*" + sucot;
            const QString letot = campos.Existe("letot") ? Campo(usuario, "letot") : QString();
            if (!letot.trimmed().isEmpty()) Letra = letot;
        });
        paso([&] { gDB->CierraRecordset(usuario); });
    }
    if (Letra.trimmed().isEmpty()) Letra = "X";

    // A leading "*" makes the wanted letter, or point of sale, a filter of the books.
    if (Letra.trimmed().size() > 1 && Letra.trimmed().startsWith('*')) {
        Letra = Letra.trimmed().mid(1);
        extra = " AND (LETRAs LIKE(" + Literal("%" + Letra + "%") + ")) ";
    }
    if (Sucursal.trimmed().size() > 1 && Sucursal.trimmed().startsWith('*')) {
        Sucursal = Sucursal.trimmed().mid(1);
        // The point of sale of the wanted letter; none can be named after a text that is no letter.
        if (EsLetraComprobante(Letra)) {
            paso([&] {
                extra = " AND " + Columna(Letra, "_SUC_DEFAULT") + " = " + LiteralNumero(Entero(Sucursal));
                Abre("SELECT * FROM V_TA_CPTE  WHERE CODIGO = " + t4 + " " + extra, rs);
                if (rs.EOF()) extra.clear();
            });
        }
    }

    const bool conUnidad = !UnidadNegocio.trimmed().isEmpty();
    if (!paso([&] {
            if (!conUnidad) {
                Abre("SELECT * FROM V_TA_CPTE   WHERE CODIGO = " + t4 + extra + " ORDER BY TALONARIO", rs);
            } else {
                const QString u4 = literales::Codigo(UnidadNegocio);
                Abre("SELECT * FROM V_TA_CPTE WHERE  CODIGO = " + t4 + " AND (UNEGOCIO = " + u4 +
                         " OR (UNEGOCIO = '' OR UNEGOCIO is null) ) " + extra + "  ORDER BY TALONARIO",
                     rs);
            }
        }))
        return;
    // A unit without books of its own takes every book of the type.
    if (!paso([&] {
            if (conUnidad && rs.EOF())
                Abre("SELECT * FROM V_TA_CPTE  WHERE CODIGO = " + t4 + " ORDER BY TALONARIO", rs);
        }))
        return;

    bool hayLibros = true;
    if (!paso([&] { hayLibros = !rs.EOF(); })) return;
    if (!hayLibros) {
        Sucursal = "1";
        Numero = "1";
        Letra = "X";
        paso([&] { gDB->CierraRecordset(rs); });
        return;
    }

    bool tomado = false;
    bool fin = false;
    while (!tomado && !fin) {
        const bool sigue = paso([&] {
            // The letter a book adjusts is that book's only: the next book starts from the wanted one.
            QString letra = Letra.trimmed();
            const ado::Variant letras = rs.Fields("LETRAS").Value();
            const QString lista = letras.ToText();
            if (!letras.IsNull() && !lista.contains(letra, Qt::CaseInsensitive) &&
                tipo.compare("OT", Qt::CaseInsensitive) != 0)
                letra = lista.left(1);
            if (letra.trimmed().isEmpty()) letra = "X";
            letra = letra.trimmed();
            if (!EsLetraComprobante(letra)) return;

            // The book stands at the next number to give out; past its last one it is used up.
            const QString ultimo = Campo(rs, Columna(letra, "_ULTIMO_NRO"));
            const QString hasta = Campo(rs, Columna(letra, "_NRO_HASTA"));
            if (ultimo.isEmpty() || hasta.isEmpty() || Entero(ultimo) > Entero(hasta)) {
                todosUsados = true;
                return;
            }
            if (Vencido(Fecha, Campo(rs, ColumnaVence(letra)))) return;
            const QString sucDefault = Campo(rs, Columna(letra, "_SUC_DEFAULT"));
            if (EsUno(tipo, {"FC", "OT", "PR"}) && !Sucursal.trimmed().isEmpty() &&
                Entero(sucDefault) != Entero(Sucursal))
                return;

            Sucursal = ConCeros(Entero(sucDefault), 4);
            const int64_t numero = Entero(ultimo);
            Numero = numero == 0 ? QStringLiteral("00000001") : ConCeros(numero, 8);
            NroHasta = ConCeros(Entero(hasta), 8);
            if (Talonario) *Talonario = static_cast<int16_t>(Entero(Campo(rs, "TALONARIO")));
            ModificaNumeracion = ConvierteBooleano(Campo(rs, "Modificanumeracion"), true);
            Letra = letra;
            todosUsados = false;
            tomado = true;
        });
        if (!sigue) return;
        if (tomado) break;
        if (!paso([&] {
                rs.MoveNext();
                fin = rs.EOF();
            }))
            return;
    }
    Letra = Letra.trimmed();

    if (todosUsados) {
        operador::MsgBox(
            "Todos los talonarios del comprobante " + TC +
                " se encuentran utilizados, debe dar de alta un nuevo talonario para el comprobante " + TC,
            operador::vbOKOnly);
    }
    paso([&] { gDB->CierraRecordset(rs); });
}
