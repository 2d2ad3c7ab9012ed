#pragma once
// The reception document's port in the tests that need no window: what both forms' scripted ports
// answer alike (PuertoDocumentoGuionado), the differences and the expiry date in their dialogs
// through the scripted operator, and a note's state view written down.
#include "../support/PuertoDocumentoGuionado.h"
#include "dialogs/VentanaPrincipal.h"
#include "outside/controls/MedidaTexto.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/PuertoRecepcion.h"

#include <QStringList>
#include <vector>

namespace prueba {

class PuertoRecepcionGuionado
    : public PuertoDocumentoGuionado<recepcion::PuertoRecepcion, recepcion::DocumentoRecepcion> {
  public:
    // The state views asked for: type, point of sale, number, letter and the pending view.
    std::vector<QStringList> Estados;

    QString PideVencimiento(const QString& Fecha, const QString& Articulo,
                            const QString& Descripcion) override {
        return principal::PideVencimiento(nullptr, Fecha, Articulo, Descripcion);
    }
    void MuestraEstadoRemito(const QString& Tc, const QString& Sucursal, const QString& Numero,
                             const QString& Letra, const QString& VistaPendientes) override {
        Estados.push_back({Tc, Sucursal, Numero, Letra, VistaPendientes});
    }
    bool PideDiferencias(controles::FlexGrid& Diferencias, const QString& DepositoRecibe) override {
        return recepcion::PideDiferenciasEnDialogo(Diferencias, DepositoRecibe, nullptr);
    }
    const controles::MedidorTexto& Medidor() override { return medidor_; }

  private:
    // Eight points a character: the hidden grids' widths say nothing the save keeps.
    class Medidor_ final : public controles::MedidorTexto {
      public:
        long TextWidth(const QString& texto) const override { return 120L * texto.size(); }
    } medidor_;
};

}  // namespace prueba
