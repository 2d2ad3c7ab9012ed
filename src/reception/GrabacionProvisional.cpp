// PROVISIONAL: the stand-in for the reception's saving half until that half is part of the program.
// It accepts every field, and a save tells the operator it cannot be done yet and saves nothing;
// the reception report of the listed notes is already the real one.
#include "components/ReportesFormulario.h"
#include "outside/controls/ListView.h"
#include "outside/operator/Operador.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/GrabacionRecepcion.h"

namespace recepcion {

namespace {

FabricaGrabacion& Fabrica() {
    static FabricaGrabacion f;
    return f;
}

class GrabacionProvisional final : public GrabacionRecepcion {
  public:
    explicit GrabacionProvisional(Frm_Mv_Ingresorio& f) : f_(f) {}

    void CampoValida(controles::TextBox&) override { f_.Estado.HuboError = false; }
    bool Datosvalidos() override {
        f_.Estado.HuboError = false;
        return true;
    }
    void ActualizarDatos() override {
        operador::MsgBox(QStringLiteral("La grabación de recepciones todavía no está disponible."),
                         operador::vbInformation, QStringLiteral("Aviso al Operador"));
        f_.Estado.HuboError = true;
        f_.Estado.NumeroDuplicado = false;
    }
    void cmdConsultar() override {}
    // The notes the list takes: the ticked rows, or every row while it shows no boxes.
    void MostrarReporte(bool Detallado) override {
        std::vector<ComprobanteReporte> notas;
        controles::ListView& lista = *f_.LvwOC;
        for (long i = 1; i <= lista.ListItemsCount(); ++i) {
            const controles::ListItem fila = lista.ListItems(i);
            if (!lista.Checkboxes() || fila.Checked()) notas.push_back({fila.SubItems(1), fila.SubItems(2)});
        }
        MostrarReporteRecepcion(Detallado, notas);
    }
    void cmdExportar_Click() override {}
    void cmdImportar_Click() override {}

  private:
    Frm_Mv_Ingresorio& f_;
};

}  // namespace

void RegistraGrabacion(FabricaGrabacion f) {
    Fabrica() = std::move(f);
}

std::unique_ptr<GrabacionRecepcion> NuevaGrabacion(Frm_Mv_Ingresorio& Formulario) {
    if (Fabrica()) return Fabrica()(Formulario);
    return std::make_unique<GrabacionProvisional>(Formulario);
}

}  // namespace recepcion
