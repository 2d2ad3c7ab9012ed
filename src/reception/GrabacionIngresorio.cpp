// The checks before saving, the save of a reception and its reports.
#include "reception/GrabacionIngresorio.h"

#include "components/Dll_Display.h"
#include "components/Dll_Texto.h"
#include "components/ReportesFormulario.h"
#include "dialogs/frmDifStock.h"
#include "outside/ado/Error.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/ListView.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/ArmadoRecepcion.h"
#include "reception/DetalleRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/SentenciasGrabacion.h"
#include "session/Lote.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/Stock.h"
#include "vouchers/ast.h"

#include <QCoreApplication>
#include <algorithm>

namespace recepcion {

using Dovrant2::Utilidades;

namespace {

FabricaGrabacion& Fabrica() {
    static FabricaGrabacion f;
    return f;
}

const QString kAvisoOperador = QStringLiteral("Aviso al operador");

// The progress board is closed however the save ends.
struct CartelCerrado {
    ~CartelCerrado() { gDisplay->CartelCerrar(); }
};

// The save's error trap: the library's dialog; Retry runs the failing step again, and any other
// answer ends the save with nothing run (going on would leave part of the reception out of it).
int ManejoGrabacion(const plataforma::ErrObj& e) {
    gDisplay->CartelCerrar();
    return Utilidades::TrataError(e) == pasos::Reintentar ? pasos::Reintentar : pasos::Abandonar;
}

// Point of sale and number numeric, 13 characters with the letter, and the operator's yes; false
// (after telling why, unless the operator said no) otherwise.
bool NumeroYConfirmacion(const CabeceraRecepcion& cab) {
    if (!Utilidades::EsNumero(ado::Variant(cab.Sucursal))) {
        operador::MsgBox(QStringLiteral("EL CAMPO SUCURSAL DEBE SER NUMERICO"), operador::vbOKOnly,
                         QString());
        return false;
    }
    if (!Utilidades::EsNumero(ado::Variant(cab.Numero))) {
        operador::MsgBox(QStringLiteral("EL CAMPO NUMERO DEBE SER NUMERICO"), operador::vbOKOnly, QString());
        return false;
    }
    if (cab.SucNroLetra().size() != 13) {
        operador::MsgBox(QStringLiteral("ERROR EN FORMATO DE LA NUMERACION, DEBE SER: SsssNnnnnnnnL\r\n"
                                        "4 digitos para Sucursal, 8 para Numero y 1 para Letra"),
                         operador::vbInformation, QStringLiteral("Aviso al Operador"));
        return false;
    }
    return operador::MsgBox(QStringLiteral("¿Está seguro que desea Grabar la IR (Informe de Recepción): ") +
                                cab.Sucursal + "-" + cab.Numero + "-" + cab.Letra + " ?",
                            operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton2,
                            QStringLiteral("ATENCIÓN")) == operador::vbYes;
}

// Runs the batch in its transaction. A failure leaves its error row, after the rollback, and only
// then (the transaction no longer holding anything) reaches the operator: a number taken meanwhile
// silently, for the caller to renumber.
void CorreRecepcion(const QString& lote, EstadoIngresorio& e) {
    gDisplay->CartelInicio(QStringLiteral("Grabando Datos"), 0);
    bool cancelado = false;
    gDisplay->CartelMostrar(cancelado, ado::Variant(QStringLiteral("Grabando Datos")),
                            ado::Variant(QStringLiteral("Espere Por Favor")));
    const ResultadoLote resultado = CorreLoteEnTransaccion(lote);
    gDisplay->CartelCerrar();
    if (!resultado.HayError) return;
    e.HuboError = true;
    QString proceso;
    GrabaAuxErr(lote, proceso, resultado.NroError, resultado.Descripcion);
    if (resultado.NroError == ado::nativo::ClaveDuplicada)
        e.NumeroDuplicado = true;
    else
        operador::MsgBox(resultado.Descripcion, operador::vbCritical, kAvisoOperador);
}

// The first line of the per-voucher grid whose lot or serial entries do not make up its received
// quantity once posted (a list left from an earlier quantity, or a quantity raised past the
// note's without the dialog); after telling the operator which. The posting never invents an
// entry, so the line is mended here, where the operator can still do it.
bool LotesYSeriesCompletos(const controles::FlexGrid& g, ClsCmnCptes& listas) {
    QString remito;
    for (long r = 1; r < g.Rows(); ++r) {
        const QString tipo = g.TextMatrix(r, col::Tipo).trimmed();
        if (tipo.compare(QLatin1String("CPTE"), Qt::CaseInsensitive) == 0)
            remito = g.TextMatrix(r, col::Numero);
        if (tipo.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0) continue;
        const ado::Currency recibida = CantidadDeCelda(g.TextMatrix(r, col::Cantidad));
        const double unidades = UnidadesDeEntradas(listas, g.TextMatrix(r, col::NroLote),
                                                   g.TextMatrix(r, col::NroSerie), recibida.ToDouble());
        if (ado::Currency::FromDouble(unidades) == recibida) continue;
        operador::MsgBox(
            QStringLiteral("Los lotes/series cargados para el artículo %1 - %2 del remito %3 no "
                           "suman la cantidad recibida (%4).\r\nCorríjalos antes de grabar.")
                .arg(g.TextMatrix(r, col::Codigo).trimmed(), g.TextMatrix(r, col::Descripcion).trimmed(),
                     remito.trimmed(), TextoDeCantidad(recibida)),
            operador::vbOKOnly | operador::vbExclamation, kAvisoOperador);
        return false;
    }
    return true;
}

}  // namespace

bool GrabacionIngresorio::Datosvalidos() {
    EstadoIngresorio& e = f_.Estado;
    e.HuboError = false;
    for (auto [i, caja] : f_.TxtFields.Elementos()) {
        // The account only chooses what the pending list shows: its check would set today's date
        // and reload the list in the middle of the save.
        if (caja->DataField().compare(QLatin1String("Cuenta"), Qt::CaseInsensitive) == 0) continue;
        f_.CampoValida(*caja);
        if (e.HuboError) return false;
    }
    e.HuboError = !LotesYSeriesCompletos(*f_.MSFlexGrid1, CmnCptes());
    return !e.HuboError;
}

void GrabacionIngresorio::ActualizarDatos() {
    EstadoIngresorio& e = f_.Estado;
    e.HuboError = false;
    e.NumeroDuplicado = false;
    const CartelCerrado cartel;
    const auto texto = [&](const char* campo) {
        return f_.TxtFields(gTexto->ClsID(QString::fromLatin1(campo), f_.TxtFields)).Text();
    };
    const CabeceraRecepcion cab{texto("SUCURSAL"), texto("NUMERO"),           texto("LETRA"),
                                texto("fecha"),    texto("iddepositoorigen"), e.MotivoRecepcion};
    if (!NumeroYConfirmacion(cab)) {
        e.HuboError = true;
        return;
    }

    // The notes of the per-voucher grid into the statement list.
    const controles::MedidaDeFormulario medida(f_);
    ArmadoRecepcion armado(*f_.MSFlexGrid1, *f_.MsFlexGridStock, *f_.MSFlexGridDif, CmnCptes(), cab);
    armado.Manejo = ManejoGrabacion;
    armado.Dispone = [&](controles::FlexGrid& g) {
        controles::TextBox* editor = &g == f_.MSFlexGridDif ? f_.txtEditDif : f_.txtEditStock;
        CmnCptes().InicializaGrids(nullptr, &g, nullptr, nullptr, editor, nullptr, medida,
                                   QStringLiteral("IR"));
    };
    armado.PideDiferencias = [&](controles::FlexGrid& g) {
        frmDifStock dialogo(&f_);
        dialogo.Detallado = true;
        dialogo.MSFlexGridDif = &g;
        const int resultado = operador::EjecutaModal(dialogo);
        // Closed instead of gone on: the differences have nowhere to go.
        return resultado == QDialog::Accepted && !dialogo.Cancelado;
    };
    if (!armado.Arma()) {
        e.HuboError = true;
        return;
    }

    QString movimientos;
    for (const QString& s : armado.Sentencias()) {
        movimientos += u'\r';
        movimientos += s;
    }
    // Nothing but line breaks and blanks (read in place: the text is over a megabyte).
    if (std::all_of(movimientos.cbegin(), movimientos.cend(), [](QChar c) { return c.isSpace(); })) {
        e.HuboError = true;
        operador::MsgBox(
            QStringLiteral("No se detectaron movimientos.\r\nImposible generar el Informe de Recepción."),
            operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        return;
    }

    // The number used, recorded; the book moves on past it.
    QString numeracion;
    QString letra = cab.Letra;
    const QString siguiente =
        QString::number(static_cast<qlonglong>(Utilidades::TextoADoble(cab.Numero)) + 1);
    if (!GrabaNumeroComprobante(QStringLiteral("IR"), QStringLiteral("STOCK"), cab.Sucursal, siguiente, letra,
                                true, numeracion, true, false)) {
        e.HuboError = true;
        return;
    }

    // Each note must still be pending when the transaction takes it.
    QString comprobaciones;
    for (const RemitoRecepcion& r : armado.Remitos())
        if (!r.Numero.trimmed().isEmpty()) comprobaciones += "\r" + CompruebaRemitoPendiente(r.Tc, r.Numero);
    // Put together in one buffer: each + of the long text would copy all of it again.
    QString lote;
    lote.reserve(movimientos.size() + comprobaciones.size() + numeracion.size() + 32);
    lote += QLatin1String("BEGIN TRANSACTION \r\r");
    lote += QStringView(comprobaciones).mid(1);
    lote += movimientos;
    lote += QLatin1String("\r\n");
    lote += numeracion;
    lote += u'\r';

    CorreRecepcion(lote, e);
}

// The notes the list takes: the ticked rows, or every row while it shows no boxes.
void GrabacionIngresorio::MostrarReporte(bool Detallado) {
    std::vector<ComprobanteReporte> notas;
    controles::ListView& lista = *f_.LvwOC;
    for (long i = 1; i <= lista.ListItemsCount(); ++i) {
        const controles::ListItem fila = lista.ListItems(i);
        if (!lista.Checkboxes() || fila.Checked()) notas.push_back({fila.SubItems(1), fila.SubItems(2)});
        QCoreApplication::processEvents();
    }
    MostrarReporteRecepcion(Detallado, notas);
}

void RegistraGrabacion(FabricaGrabacion f) {
    Fabrica() = std::move(f);
}

std::unique_ptr<GrabacionRecepcion> NuevaGrabacion(Frm_Mv_Ingresorio& Formulario) {
    if (Fabrica()) return Fabrica()(Formulario);
    return std::make_unique<GrabacionIngresorio>(Formulario);
}

}  // namespace recepcion
