#pragma once
// The saving half of the reception window: field checks and lookups (CamposRecepcion.cpp), the
// checks before saving and the save (GrabacionIngresorio.cpp), the reports, and the data-collector
// exchange (ColectoraRecepcion.cpp). Each concern keeps its own helpers in its own file.
#include "reception/GrabacionRecepcion.h"

class QString;

namespace recepcion {

class GrabacionIngresorio final : public GrabacionRecepcion {
  public:
    explicit GrabacionIngresorio(Frm_Mv_Ingresorio& f) : f_(f) {}

    // ---- field checks and lookup
    void CampoValida(controles::TextBox& Texto) override;
    void cmdConsultar() override;

    // ---- checks before saving, the save and the reports
    bool Datosvalidos() override;
    void ActualizarDatos() override;
    void MostrarReporte(bool Detallado) override;

    // ---- data-collector exchange
    void cmdExportar_Click() override;
    void cmdImportar_Click() override;

  private:
    // The header box bound to this data field.
    controles::TextBox& Caja(const char* campo);

    Frm_Mv_Ingresorio& f_;

    // ---- collector
    // An export or an import is running (the export lets events run between grid rows).
    bool colectoraEnCurso_ = false;
};

}  // namespace recepcion
