#pragma once
// The reception window's field checks and lookups (CamposRecepcion.cpp, the quantities in
// CantidadesRecepcion.cpp) and its reports. Each concern keeps its own helpers in its own file.
#include "reception/CamposRecepcion.h"
#include "reception/ChequeosRecepcion.h"
#include "session/ManejoErrores.h"

#include <QString>

class Frm_Mv_Ingresorio;
namespace ado {
class Currency;
}

namespace recepcion {

class ChequeosIngresorio final : public ChequeosRecepcion {
  public:
    explicit ChequeosIngresorio(Frm_Mv_Ingresorio& f) : f_(f) {}

    void CampoValida(controles::TextBox& Texto) override;
    void cmdConsultar() override;
    void MostrarReporte(bool Detallado) override;

  private:
    // The header box bound to this data field.
    controles::TextBox& Caja(const char* campo);

    Frm_Mv_Ingresorio& f_;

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

    FocoSaliente foco_;
};

}  // namespace recepcion
