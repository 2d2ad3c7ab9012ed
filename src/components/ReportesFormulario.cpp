/*
 * Runs the forms' reports through the shared report object. CorreReporte asks the operator, then
 * sets the library's numeric option, mode and destination, and builds the heading formulas from
 * configuration. Only then does it ask its caller for the selection formula, so a selection with
 * nothing to print is refused after the question and the dialog. The reception report supplies
 * that selection by joining one condition per delivery note.
 */
#include "components/ReportesFormulario.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/maker/Dialogo.h"
#include "outside/operator/Operador.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Joins name and value as a named formula: Formula("Localidad", "Rosario") gives Localidad =
// 'Rosario'.
QString Formula(const QString& nombre, const QString& valor) {
    return nombre + " = '" + valor + "'";
}

// The note's condition, after " or " unless it is the first.
void AgregaNota(QString& seleccion, const ComprobanteReporte& n) {
    const QString condicion = " ({v_mv_cpte.TC} = " + literales::Texto(n.TC) +
                              " AND {v_mv_cpte.idcomprobante} = " + literales::Texto(n.Numero) + ")";
    // The first note starts the text bare and each later one follows " or ". Since every condition
    // begins with a blank, two notes give " (…) or  (…)".
    seleccion = seleccion.isEmpty() ? condicion : seleccion + " or " + condicion;
}

}  // namespace

FormulasEncabezado ArmaFormulasEncabezado() {
    FormulasEncabezado f;
    f.NombreEmpresa = Formula(QStringLiteral("NombreEmpresa"), Cfg(QStringLiteral("NOMBRE")));
    const QString calle = Cfg(QStringLiteral("CALLE"));
    const QString numero = Cfg(QStringLiteral("NUMERO"));
    const QString piso = Cfg(QStringLiteral("PISO"));
    // Street, number and floor are joined by single blanks even when a part is empty: "Mitre",
    // "123" and an empty floor give Direccion = 'Mitre 123 '.
    f.Direccion = Formula(QStringLiteral("Direccion"), calle + " " + numero + " " + piso);
    f.Localidad = Formula(QStringLiteral("Localidad"), Cfg(QStringLiteral("LOCALIDAD")));
    f.Telefono = Formula(QStringLiteral("Telefono"), Cfg(QStringLiteral("Telefono")));
    return f;
}

bool CorreReporte(const ReporteFormulario& Reporte,
                  const std::function<std::optional<QString>()>& Seleccion) {
    if (operador::MsgBox(QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?"),
                         operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton1,
                         QStringLiteral("ATENCIÓN")) != operador::vbYes)
        return false;
    // Reports without the option make no call here.
    if (Reporte.OpcionNumerica) {
        int16_t opcion = *Reporte.OpcionNumerica;
        gReportes->OpcionNumerica(opcion);
    }
    gReportes->Modo(0);
    {
        // The dialog never cancels the report: closing it only picks the other destination.
        Dovrant2::Dialogo opciones;
        opciones.MuestraOpciones();
        // Any nonzero result of the options dialog picks the dialog destination; zero picks the
        // other.
        gReportes->Destino(opciones.ResultadoOpciones() != 0 ? gReportes->DestinoConDialogo()
                                                             : gReportes->DestinoSinDialogo());
    }
    FormulasEncabezado encabezado = ArmaFormulasEncabezado();
    QString variante = Reporte.Variante;
    const std::optional<QString> seleccion = Seleccion();
    // An absent selection returns false before the connection is handed to the library or the
    // report runs.
    if (!seleccion) return false;
    gReportes->Conexion(*gDB->gCnn);
    gReportes->EjecutaReporte(Reporte.Nombre, QStringList{QString()}, *seleccion, gCadenaODBC,
                              encabezado.NombreEmpresa, encabezado.Direccion, encabezado.Localidad,
                              encabezado.Telefono, variante, QString(), QString(), QString());
    return true;
}

QString SeleccionRecepcion(const std::vector<ComprobanteReporte>& Notas) {
    QString seleccion;
    for (const ComprobanteReporte& n : Notas) AgregaNota(seleccion, n);
    return seleccion;
}

void MostrarReporteRecepcion(bool Detallado, const std::vector<ComprobanteReporte>& Notas) {
    ReporteFormulario reporte;
    // Every reception report passes numeric option 50, detailed or not.
    reporte.OpcionNumerica = 50;
    if (Detallado) {
        reporte.Nombre = QStringLiteral("RP_RECEPCIONDETALLADO");
        reporte.Variante = QStringLiteral("Parametros = 'Detallado'");
    } else {
        reporte.Variante = QStringLiteral("Parametros = 'Detalle Consolidado'");
    }
    CorreReporte(reporte, [&Notas]() -> std::optional<QString> {
        // A long list keeps the window responsive while the selection is built.
        QString seleccion;
        for (const ComprobanteReporte& n : Notas) {
            AgregaNota(seleccion, n);
            QCoreApplication::processEvents();
        }
        // The loop does nothing for an empty list; answering no selection makes CorreReporte stop
        // and return false.
        if (Notas.empty()) {
            operador::MsgBox(QStringLiteral("Debe seleccionar los comprobantes a imprimir!"),
                             operador::vbOKOnly | operador::vbInformation,
                             QStringLiteral("Aviso al Operador!"));
            return std::nullopt;
        }
        return seleccion;
    });
}
