// PROVISIONAL: the stand-in for the reception's saving half until that half is part of the program.
// It accepts every field, and a save tells the operator it cannot be done yet and saves nothing.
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
    void MostrarReporte(bool) override {}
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
