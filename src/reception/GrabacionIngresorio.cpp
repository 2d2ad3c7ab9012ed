// The checks before saving, the save of a reception and its reports.
#include "reception/GrabacionIngresorio.h"
#include "components/ReportesFormulario.h"
#include "outside/controls/ListView.h"
#include "outside/operator/Operador.h"
#include "reception/Frm_Mv_Ingresorio.h"

namespace recepcion {

namespace {

FabricaGrabacion& Fabrica() {
    static FabricaGrabacion f;
    return f;
}

}  // namespace

// PROVISIONAL: checks nothing yet.
bool GrabacionIngresorio::Datosvalidos() {
    f_.Estado.HuboError = false;
    return true;
}

// PROVISIONAL: saves nothing yet.
void GrabacionIngresorio::ActualizarDatos() {
    operador::MsgBox(QStringLiteral("La grabación de recepciones todavía no está disponible."),
                     operador::vbInformation, QStringLiteral("Aviso al Operador"));
    f_.Estado.HuboError = true;
    f_.Estado.NumeroDuplicado = false;
}

// The notes the list takes: the ticked rows, or every row while it shows no boxes.
void GrabacionIngresorio::MostrarReporte(bool Detallado) {
    std::vector<ComprobanteReporte> notas;
    controles::ListView& lista = *f_.LvwOC;
    for (long i = 1; i <= lista.ListItemsCount(); ++i) {
        const controles::ListItem fila = lista.ListItems(i);
        if (!lista.Checkboxes() || fila.Checked()) notas.push_back({fila.SubItems(1), fila.SubItems(2)});
    }
    MostrarReporteRecepcion(Detallado, notas);
}

void RegistraGrabacion(FabricaGrabacion f) {
    Fabrica() = std::move(f);
}

std::unique_ptr<GrabacionRecepcion> NuevaGrabacion(Frm_Mv_Ingresorio& Formulario) {
    if (Fabrica()) return Fabrica()(Formulario);
    return std::make_unique<GrabacionIngresorio>(Formulario);
}

}  // namespace recepcion
