#pragma once
// The report run that every report of the main forms shares: the question, the library's options
// dialog and destination, the four company formulas read from the configuration, and the call of
// the named report. The reception report and its selection over the delivery notes are here too,
// so that the form passes only the notes it prints.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The report heading's named formulas, built again for every report from the configuration keys
// "NOMBRE"; "CALLE", "NUMERO", "PISO"; "LOCALIDAD"; "Telefono". Values go in as the configuration
// holds them (not trimmed, apostrophes as they are): the report reads each formula's value whole.
struct FormulasEncabezado {
    QString NombreEmpresa;  // "NombreEmpresa = '...'"
    QString Direccion;      // "Direccion = 'street number floor'"
    QString Localidad;      // "Localidad = '...'"
    QString Telefono;       // "Telefono = '...'"
};
FormulasEncabezado ArmaFormulasEncabezado();

// What differs between the reports of the forms.
struct ReporteFormulario {
    QString Nombre;    // the library's report name
    QString Variante;  // the fifth named formula, "Parametros = '...'"
    // Set by the reception report only, before the options dialog.
    std::optional<int16_t> OpcionNumerica;
};

// Asks "¿Desea visualizar un reporte con la información Almacenada?"; on Yes sets the library up
// (numeric option, mode 0, options dialog, destination), builds the heading formulas, then asks
// `Seleccion` for the selection formula and runs the report with it. `Seleccion` answers nothing
// when there is nothing to print (it has told the operator why). Errors of the library reach the
// caller. True when the report was run.
bool CorreReporte(const ReporteFormulario& Reporte, const std::function<std::optional<QString>()>& Seleccion);

// A delivery note to print: its voucher type and its 13-character number, as the list shows them.
struct ComprobanteReporte {
    QString TC;
    QString Numero;
};

// " ({v_mv_cpte.TC} = 'RM' AND {v_mv_cpte.idcomprobante} = '000100000001R')" per note, joined by
// " or ", in the given order. Each value is written as a formula text whose apostrophes are
// doubled, so that no value can end its text early.
QString SeleccionRecepcion(const std::vector<ComprobanteReporte>& Notas);

// The reception report over the notes the form takes (the checked rows of its list, or every row
// while the list shows a stored reception): detailed "RP_RECEPCIONDETALLADO", or the consolidated
// variant, which has no report name of its own. Without notes it tells the operator, after the
// question and the options dialog, and runs nothing.
void MostrarReporteRecepcion(bool Detallado, const std::vector<ComprobanteReporte>& Notas);
