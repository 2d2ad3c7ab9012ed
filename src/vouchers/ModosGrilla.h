#pragma once
// What the voucher grid layouts share: the modes a voucher type and the configuration give the
// layout, the width unit, and the layout of each kind of grid.
#include <QString>
#include <optional>

namespace controles {
class FlexGrid;
class MedidorTexto;
}  // namespace controles

struct ModosGrilla {
    QString tc;  // as the caller passed it
    bool stock = false;
    bool ventas = false;
    bool compras = false;
    bool depositoVisible = false;  // "PideDepositoEnCptes", not for "OT" and "PR"
    bool importesOcultos = false;  // "OP", or "OT" with "NoMostrarImportesEnOT"
    bool listaPorItem = false;     // the price list of each line
    bool descuentoLinea = false;   // the discount of each line
    bool equivalencia = false;     // the unit equivalence columns
    bool combustible = false;      // the fuel tax column
    bool lotesSeries = false;      // lots and serials on view ("DVPE")
    bool medidas = false;          // thickness, width and length of timber sales
    QString cabeceraCodigo;        // the article code column's header
};

// Widths in the measuring object's unit (twips on a form).
class AnchosGrilla {
  public:
    explicit AnchosGrilla(const controles::MedidorTexto& medidor) : medidor_(medidor) {}
    // The width of n capital letters X; 0 for none.
    long X(int n) const;
    long De(const QString& muestra) const;

  private:
    const controles::MedidorTexto& medidor_;
};

// Reads the voucher type's system in V_TA_CPTE and the configuration keys.
ModosGrilla DeterminaModosGrilla(const QString& tc);

void DisponeGrillaTareas(controles::FlexGrid& grilla, const ModosGrilla& modos, const AnchosGrilla& anchos);
void DisponeGrillaArticulos(controles::FlexGrid& grilla, const ModosGrilla& modos,
                            const AnchosGrilla& anchos);
void DisponeGrillaOtrosConceptos(controles::FlexGrid& grilla, const ModosGrilla& modos,
                                 const AnchosGrilla& anchos);
void DisponeGrillaResumen(controles::FlexGrid& grilla, const AnchosGrilla& anchos);
