// The proposal of a voucher's next number: the book's number, moved past the vouchers already
// stored with it.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/ast.h"
#include "vouchers/ast_Comun.h"

using namespace numeracion;

namespace {

// The number in characters 5 to 12 of a voucher key.
int64_t NumeroDeClave(const ado::Variant& Clave) {
    return Entero(Clave.ToText().mid(4, 8));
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
    const QString t4 = literales::Codigo(TC);
    auto tomado = [&](const QString& tabla) {
        return HayFila("SELECT * From " + tabla + "  with(nolock)  WHERE TC = " + t4 +
                       " AND IDCOMPROBANTE = " + Literal(Sucursal + Numero + Letra));
    };
    // The highest key of the point of sale and letter in a table of vouchers.
    auto mayorClave = [&](const QString& tabla) {
        return Ultimo("SELECT MAX(idcomprobante) AS ULTIMO From " + tabla + " WHERE TC = " + t4 +
                      " AND SUBSTRING(IDCOMPROBANTE,1,4)= " + Literal(Sucursal) +
                      " AND SUBSTRING(IDCOMPROBANTE,13,1) = " + Literal(Letra));
    };

    QString tabla;
    if (EsUno(TC, {"VJ"})) tabla = QStringLiteral("MV_VIAJES");
    if (EsUno(TC, {"AJP", "AJN", "VS", "IR"})) tabla = QStringLiteral("V_MV_STOCK");
    if (!tabla.isEmpty()) {
        bool usado = false;
        if (!paso([&] { usado = tomado(tabla); }) || !usado) return;
        paso([&] {
            const ado::Variant ultimo = mayorClave(tabla);
            if (!ultimo.IsNull() && Entero(Numero) <= NumeroDeClave(ultimo))
                Numero = ConCeros(NumeroDeClave(ultimo) + 1, 8);
        });
        return;
    }

    bool conAsiento = false;
    if (!paso([&] {
            QString asiento;
            conAsiento = ExisteAsientoComprobante(TC, Sucursal, Numero, Letra, asiento, QString(), true);
        }))
        return;
    if (conAsiento) {
        if (!paso([&] { Numero = SiguienteAlAsiento(TC, Sucursal, Letra); })) return;
        if (EsUno(TC, {"CBFP"})) {
            paso([&] {
                const ado::Variant ultimo = mayorClave("V_MV_CPTE");
                if (!ultimo.IsNull() && Entero(Numero) < NumeroDeClave(ultimo))
                    Numero = ConCeros(NumeroDeClave(ultimo) + 1, 8);
            });
        }
        return;
    }

    // A purchase order moves past the orders of its point of sale and letter. The other types are
    // proposed as their book stands: a stale control row of the number is the recording's to
    // remove, in the save's own batch.
    if (!EsUno(TC, {"OC"})) return;
    bool usado = false;
    if (!paso([&] { usado = tomado("C_MV_CPTE"); }) || !usado) return;
    paso([&] {
        Numero =
            Siguiente(Ultimo("SELECT MAX(NUMERO) AS ULTIMO From C_MV_CPTE  with(nolock) WHERE TC = " + t4 +
                             " AND SUCURSAL = " + Literal(Sucursal) + " AND NUMERO < " + Literal("99999999") +
                             " AND LETRA = " + Literal(Letra) + " "));
    });
}
