#pragma once
// The saving half of the reception window: field checks and lookups (CamposRecepcion.cpp), the
// checks before saving and the save (GrabacionIngresorio.cpp), the reports, and the data-collector
// exchange (ColectoraRecepcion.cpp). Each concern keeps its own helpers in its own file.
#include "reception/CamposRecepcion.h"
#include "reception/GrabacionRecepcion.h"
#include "session/ManejoErrores.h"
#include "vouchers/ClsCmnCptes.h"

#include <QString>
#include <memory>

namespace ado {
class Currency;
}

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

    // ---- field checks
    // Each check of one data field answers the message of its refusal, empty when the value
    // passes; its steps run under the check's error dialog.
    QString ChequeaBusqueda(const QString& Valor, PasosConManejo& paso);
    QString ChequeaLetra(PasosConManejo& paso);
    QString ChequeaCuenta(controles::TextBox& Texto, const QString& Valor, PasosConManejo& paso);
    QString ChequeaDeposito(const QString& Valor, PasosConManejo& paso);
    QString ChequeaCantidad(controles::TextBox& Texto, const QString& Valor, PasosConManejo& paso);
    QString ChequeaCantidadUds(controles::TextBox& Texto, const QString& Valor, PasosConManejo& paso);
    // The lots, serials or expiry date of the received line `Fila` of the per-voucher grid.
    void PideLotesSeriesYVencimiento(long Fila, const ado::Currency& Cantidad, PasosConManejo& paso);
    // The window's voucher class (the lot and serial dialog), made on first use.
    ClsCmnCptes& CmnCptes();

    std::unique_ptr<ClsCmnCptes> cmnCptes_;
    FocoSaliente foco_;

    // ---- collector
    // An export or an import is running (the export lets events run between grid rows).
    bool colectoraEnCurso_ = false;
};

}  // namespace recepcion
