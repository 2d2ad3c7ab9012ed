// The proposal of a voucher's next number: the book's number, moved past the vouchers already
// stored with it.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/ast.h"
#include "vouchers/ast_Comun.h"

#include <QStringList>

using namespace numeracion;

namespace {

bool EsUno(const QString& Texto, const QStringList& Lista) {
    return Lista.contains(Texto.trimmed(), Qt::CaseInsensitive);
}

// The number in characters 5 to 12 of a voucher key.
int64_t NumeroDeClave(const QString& Clave) {
    return Entero(Clave.mid(4, 8));
}

}  // namespace

void Obtener_Nro_Comprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                             bool& ModificaNumeracion, bool VerificaLibre, const QString& /*Reservado*/,
                             const QString& UnidadNegocio, int16_t* Talonario) {
    if (TC.trimmed().isEmpty()) return;
    PasosConManejo paso = PasosConAviso(QStringLiteral("Obtener_Nro_Comprobante"));
    if (!paso([&] {
            QString hasta = QStringLiteral("99999999");
            Obtener_Nro_Comprobante_Contable(ObtieneTCNumeracion(TC), Sucursal, Numero, Letra,
                                             ModificaNumeracion, QString(), UnidadNegocio, hasta, Talonario);
        }))
        return;
    if (!VerificaLibre) return;

    // Stored as they are written: the type right-aligned, the key in one text.
    const QString t4 = Literal(Codigo4(TC));
    ado::Recordset rs;
    auto clave = [&] { return Literal(Sucursal + Numero + Letra); };
    auto mismaSerie = [&] {
        return " AND SUBSTRING(IDCOMPROBANTE,1,4)= " + Literal(Sucursal) +
               " AND SUBSTRING(IDCOMPROBANTE,13,1) = " + Literal(Letra);
    };

    QString tabla;
    if (EsUno(TC, {"VJ"})) tabla = QStringLiteral("MV_VIAJES");
    if (EsUno(TC, {"AJP", "AJN", "VS", "IR"})) tabla = QStringLiteral("V_MV_STOCK");
    if (!tabla.isEmpty()) {
        bool tomado = false;
        if (!paso([&] {
                Abre("SELECT * From " + tabla + "  with(nolock)  WHERE TC = " + t4 +
                         " AND IDCOMPROBANTE = " + clave(),
                     rs);
                tomado = !rs.EOF();
            }))
            return;
        if (tomado) {
            paso([&] {
                Abre("SELECT MAX(idcomprobante) AS ULTIMO From " + tabla + " WHERE TC = " + t4 + mismaSerie(),
                     rs);
                if (rs.EOF()) return;
                const ado::Variant ultimo = rs.Fields("ULTIMO").Value();
                if (ultimo.IsNull()) return;
                const int64_t mayor = NumeroDeClave(ultimo.ToText());
                if (Entero(Numero) <= mayor) Numero = ConCeros(mayor + 1, 8);
            });
        }
        paso([&] { gDB->CierraRecordset(rs); });
        return;
    }

    bool conAsiento = false;
    if (!paso([&] {
            QString asiento;
            conAsiento = ExisteAsientoComprobante(TC, Sucursal, Numero, Letra, asiento, QString(), true);
        }))
        return;
    if (conAsiento) {
        bool siguio = paso([&] {
            Abre("SELECT MAX(NUMERO) AS ULTIMO From MV_ASIENTOS with(nolock) WHERE TC = " + t4 +
                     " AND SUCURSAL= " + Literal(Sucursal) + " AND LETRA = " + Literal(Letra),
                 rs);
            const ado::Variant ultimo = rs.EOF() ? ado::Variant::Null() : rs.Fields("ULTIMO").Value();
            Numero = ultimo.IsNull() ? QStringLiteral("00000001") : ConCeros(Entero(ultimo.ToText()) + 1, 8);
        });
        if (siguio && EsUno(TC, {"CBFP"})) {
            paso([&] {
                Abre("SELECT MAX(idcomprobante) AS ULTIMO From V_MV_CPTE WHERE TC = " + t4 + mismaSerie(),
                     rs);
                if (rs.EOF()) return;
                const ado::Variant ultimo = rs.Fields("ULTIMO").Value();
                if (ultimo.IsNull()) return;
                const int64_t mayor = NumeroDeClave(ultimo.ToText());
                if (Entero(Numero) < mayor) Numero = ConCeros(mayor + 1, 8);
            });
        }
        paso([&] { gDB->CierraRecordset(rs); });
        return;
    }

    // A purchase order moves past the orders of its point of sale and letter. The other types are
    // proposed as their book stands: a stale control row of the number is the recording's to
    // remove, in the save's own batch.
    if (EsUno(TC, {"OC"})) {
        bool tomado = false;
        if (!paso([&] {
                Abre("SELECT * From C_MV_CPTE  with(nolock)  WHERE TC = " + t4 +
                         " AND IDCOMPROBANTE = " + clave(),
                     rs);
                tomado = !rs.EOF();
            }))
            return;
        if (tomado) {
            paso([&] {
                Abre("SELECT MAX(NUMERO) AS ULTIMO From C_MV_CPTE  with(nolock) WHERE TC = " + t4 +
                         " AND SUCURSAL = " + Literal(Sucursal) + " AND NUMERO < " + Literal("99999999") +
                         " AND LETRA = " + Literal(Letra) + " ",
                     rs);
                const ado::Variant ultimo = rs.EOF() ? ado::Variant::Null() : rs.Fields("ULTIMO").Value();
                Numero =
                    ultimo.IsNull() ? QStringLiteral("00000001") : ConCeros(Entero(ultimo.ToText()) + 1, 8);
            });
        }
    }
    paso([&] { gDB->CierraRecordset(rs); });
}
