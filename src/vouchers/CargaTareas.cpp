// The delivery run a stored voucher belongs to, its tasks into the task grid, and the warning for
// an order whose lines need more than one printed sheet of the invoice made from it.
#include "db/Instancias.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/NumerosCptes.h"

#include <cmath>
#include <limits>

using Dovrant2::Utilidades;
namespace GT = GrillaTareas;

// On the sales side, idReparto_ is rounded to the nearest whole number, and a missing value or one
// outside the 32-bit range gives 0. For example, 41.6 gives 42, while 3e10 gives 0 instead of
// overflowing the cast.
void CargaComprobante::NumeroDeReparto() {
    // A purchase voucher has no delivery run: the caller's value comes back as it came.
    if (EsCompras_) {
        idRepartoDevuelto_ = a_.IdRepartoRM ? *a_.IdRepartoRM : 0;
        return;
    }
    const double reparto = idReparto_ ? std::nearbyint(*idReparto_) : 0;
    idRepartoDevuelto_ =
        reparto >= std::numeric_limits<int32_t>::min() && reparto <= std::numeric_limits<int32_t>::max()
            ? static_cast<int32_t>(reparto)
            : 0;
}

void CargaComprobante::Tareas() {
    Filas(RsTareas_, a_.tareas, [&](long fila) { Tarea(fila); });
}

// Fills one row of the task grid from the current record of RsTareas_, writing each cell through
// diario_.
void CargaComprobante::Tarea(long fila) {
    controles::FlexGrid& g = a_.tareas;
    const auto campo = [&](const char* nombre) { return Utilidades::CampoATexto(RsTareas_(nombre).Value()); };
    const auto pon = [&](long col, const QString& texto) { diario_.Escribe(g, fila, col, texto); };
    // An amount is converted when ConvertirMoneda is set and otherwise taken as its stored text,
    // trimmed; FmtMoneda formats both.
    const auto importe = [&](const char* nombre) {
        const QString texto =
            a_.ConvertirMoneda ? Convertido(RsTareas_(nombre).Value()) : campo(nombre).trimmed();
        return FmtMoneda(texto, ado::Variant(-1), false);
    };
    Paso([&] {
        pon(GT::Codigo, campo("IDTAREA").trimmed());
        pon(GT::CodigoOriginal, campo("IDTAREA").trimmed());
        pon(GT::Descripcion, campo("Descripcion").trimmed());
        int32_t horas = 0;
        int32_t minutos = 0;
        // horas and minutos only receive the parts MinutosAHora works out; the cell takes its
        // returned text.
        pon(GT::Cantidad, MinutosAHora(ado::Variant(campo("Horas").trimmed()), horas, minutos, false));
        pon(GT::Importe, importe("ValorHora"));
        pon(GT::ImporteSinIva, importe("valorHora_S_Iva"));
        pon(GT::Total, importe("Total"));
    });
    // The purchase side stops at the common columns, so the remaining cells of the row keep
    // whatever they held.
    if (a_.Compras) return;
    Paso([&] {
        pon(GT::ObservacionAdicional, campo("descripcionadicional").trimmed());
        pon(GT::FechaInicio, campo("FechaEstInicio").trimmed());
        pon(GT::FechaFin, campo("FechaEstFin").trimmed());
        pon(GT::IdTecnico, campo("IdTecnico").trimmed());
        pon(GT::FechaRealInicio, campo("FechaREALInicio").trimmed());
        pon(GT::FechaRealFin, campo("FechaREALFin").trimmed());
        pon(GT::Prioridad, NumeroParaCelda(ado::NumeroInicial(campo("Prioridad"))));
        pon(GT::Usuario, NumeroParaCelda(ado::NumeroInicial(campo("Usuario"))));
        pon(GT::FechaPresentacion, campo("FHPRESENTACION"));
        pon(GT::FechaEmision, campo("FHEMISION"));
        pon(GT::NroExpediente, campo("NROEXP"));
        pon(GT::FechaEntrega, campo("FhEntrega"));
    });
}

// Lineas is reset even when there are no input records. Primero is set only when there is at least
// one.
void CargaComprobante::AvisoHojas() {
    bucle_.Lineas = 0;
    if (RsInsumos_.EOF()) return;
    bucle_.Primero = true;
    long long registros = 0;
    Paso([&] { registros = RsInsumos_.RecordCount(); });
    // A limit below one sheet's worth of lines is no limit to warn about.
    if (registros <= CantLineas_ || !(DestinoEs("FC") || DestinoEs("FP")) || !EsTipo("NP") ||
        CantLineas_ == 9999 || CantLineas_ <= 0)
        return;
    // The order's account and voucher id are recorded only when the warning is actually given.
    Paso([&] {
        cls_.NPP_Cliente = Utilidades::CampoATexto(C("Cuenta"));
        cls_.NPP_IDCpte = Utilidades::CampoATexto(C("IdComprobante"));
    });
    // CantLineas_ is above 0 here, so the division is safe. Any remainder adds a sheet: 25 records
    // at 10 per sheet give 2 with 5 over, so 3 sheets.
    long long hojas = registros / CantLineas_;
    if (registros % CantLineas_ > 0) ++hojas;
    Avisa("Recuerde que para facturar este pedido completo necesita " + QString::number(hojas) +
          " Hojas (El sistema tiene configurado " + QString::number(CantLineas_) + " por hoja)");
}
