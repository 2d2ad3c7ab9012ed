// A stored voucher's other concepts (its observations of kind 'OC') into the other-concepts grid,
// each with the account its detail begins with, when there is one that takes entries.
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/Cuentas.h"
#include "session/Formatos.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/GrillasDetalle.h"

using Dovrant2::Utilidades;
using textos::Iguales;
namespace GO = GrillaOtrosConceptos;

void CargaComprobante::OtrosConceptos() {
    Filas(RsObservaciones_, a_.otros, [&](long fila) { OtroConcepto(fila); });
}

void CargaComprobante::OtroConcepto(long fila) {
    controles::FlexGrid& g = a_.otros;
    const auto campo = [&](const char* nombre) { return RsObservaciones_(nombre).Value(); };
    const auto texto = [&](const char* nombre) { return Utilidades::CampoATexto(campo(nombre)).trimmed(); };
    const auto pon = [&](long col, const QString& valor) { diario_.Escribe(g, fila, col, valor); };
    bool tropa = false;
    Paso([&] {
        // A route sale's delivery note keeps the herd it carried as an observation of its own.
        tropa = programaReparto_ && EsTipo("RM") && Iguales(texto("NroViaje"), QStringLiteral("TROPA"));
    });
    if (tropa) return;
    Paso([&] {
        pon(GO::Detalle, texto("Observacion"));
        const auto importe = [&](const char* nombre) {
            return FmtMoneda(a_.ConvertirMoneda ? Convertido(campo(nombre)) : texto(nombre), ado::Variant(-1),
                             false);
        };
        pon(GO::Importe, importe("Importe"));
        pon(GO::ImporteSinIva, importe("Importe_S_IVA"));
    });
    Paso([&] {
        // A detail that begins with an account's code (or optional code) proposes that account.
        const QString detalle = g.TextMatrix(fila, GO::Detalle).trimmed();
        const qsizetype blanco = detalle.indexOf(u' ');
        if (blanco < 1) return;
        QString cuenta = detalle.left(blanco + 1);
        bool porCodigoOpcional = false;
        ado::Recordset rs;
        if (!ObtieneCuenta(cuenta, rs, true, porCodigoOpcional)) return;
        const ado::Variant titulo = rs("Titulo").Value();
        if (!titulo.IsNull() && !Verdadero(titulo)) pon(GO::Cuenta, cuenta.trimmed());
    });
}
