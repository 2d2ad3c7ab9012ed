#pragma once
// The sizes the reception window gives its tabs, list and grids when it is resized (twips): the
// tab control takes what the header, the toolbar and 1300 units for the buttons and the status bar
// leave, and its pages' lists and grids what their titles leave. No size is ever negative.
namespace recepcion {

struct MedidasIngresorio {
    long AnchoBarra = 0;
    long AnchoTab = 0;
    long AltoTab = 0;
    long AnchoLista = 0;  // also the tab titles and the grids
    long AltoLista = 0;   // also the grids
};

MedidasIngresorio CalculaMedidas(long AnchoVentana, long AltoVentana, long AltoEncabezado, long AltoBarra);

}  // namespace recepcion
