// BORRAR: a stored transfer annulled with what its posting wrote about its trip, in one
// transaction, by the business unit that made it. The transfer that opened its trip takes the trip
// and the link with it; one that joined an open trip reopens it; a trip that other transfers joined
// since is not annulled, nor a transfer whose goods have moved on from where it put them.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/ModGlobal.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasPosteo.h"
#include "transfer/TransaccionTransferencia.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/SeriesUnicas.h"

namespace transferencia {

using Dovrant2::Utilidades;

namespace {

const QString kAvisoUsuario = QStringLiteral("KT - Aviso al Usuario");
const QString kNoAnulable = QStringLiteral("El comprobante no se puede anular: ");
const QString kYaSalio = QStringLiteral("lo que trajo ya salió de donde lo dejó.");

// The first group of a deposit that annulling the transfer would leave below zero at some point
// since it came, told as the operator reads it; empty when none.
QString BajoCero(const QString& Transferencia) {
    ado::Recordset rs;
    QString sql = ConsultaPrimerBajoCero(Transferencia);
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.BOF()) {
        gDB->CierraRecordset(rs);
        return QString();
    }
    const auto texto = [&](const char* campo) {
        return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value()).trimmed();
    };
    const auto bandera = [&](const char* campo) {
        const ado::Variant v = rs(QString::fromLatin1(campo)).Value();
        return !v.IsNull() && !v.IsEmpty() && v.ToBool();
    };
    const auto cantidad = [&](const char* campo) {
        return detalle::TextoDeCantidad(Utilidades::TextoAMoneda(texto(campo)));
    };
    const QString unidad = texto("IDUNIDAD");
    const QString unidadUd = texto("UNIDADUD");
    QString queda = cantidad("QUEDA") + u' ' + unidad;
    // In base units too, each figure in its own unit, where they are another and known.
    if (!unidadUd.isEmpty() && unidadUd.compare(unidad, Qt::CaseInsensitive) != 0 &&
        !rs(QStringLiteral("QUEDAUD")).Value().IsNull())
        queda += QStringLiteral(" y %1 %2").arg(cantidad("QUEDAUD"), unidadUd);
    const Entrada grupo{texto("NROLOTE"), texto("NROSERIE"), {}, {}};
    // Each order's goods are counted apart, as the transfer reads them: the group names its origin.
    const QString tcOrigen = texto("TC_ORIGEN");
    const QString origen = texto("IDCOMPROBANTE_ORIGEN");
    const QString deOrigen = origen.isEmpty() ? QString()
                             : tcOrigen.compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral(" de la Orden de Compra %1").arg(origen)
                                 : QStringLiteral(" del comprobante %1 %2").arg(tcOrigen, origen);
    // Where the group does not end there, the voucher that took the goods away is named.
    const bool alFinal = cantidad("QUEDA") == cantidad("FINAL") && cantidad("QUEDAUD") == cantidad("FINALUD");
    const QString cuando =
        alFinal
            ? QString()
            : QStringLiteral(" al grabarse el comprobante %1 %2").arg(texto("TCPUNTO"), texto("CPTEPUNTO"));
    const QString resultado =
        QStringLiteral("Anulado, el depósito %1 %2 %3 del artículo %4 - %5 %6%7%8.")
            .arg(texto("IDDEPOSITO"),
                 alFinal ? QStringLiteral("quedaría con") : QStringLiteral("habría quedado con"), queda,
                 texto("IDARTICULO"), texto("DESCRIPCION"),
                 DelGrupo(grupo, bandera("PERECEDERO"), bandera("USATALLE")), deOrigen, cuando);
    gDB->CierraRecordset(rs);
    return kNoAnulable + kYaSalio + QStringLiteral("\r\n") + resultado;
}

// Why a transfer made by the business unit `Unidad` is not the operator's to annul; empty when it
// is, or when no unit is known.
QString RechazoDeAutor(const QString& Unidad) {
    const QString propia = gUNegocio.trimmed();
    if (Unidad.isEmpty() || Unidad.compare(propia, Qt::CaseInsensitive) == 0) return QString();
    return "El comprobante que intenta anular fue hecho por la unidad de negocio (" + Unidad.toUpper() +
           ") y usted representa a la unidad de negocio (" + propia.toUpper() +
           ")\r\nNo puede anular dicho comprobante";
}

}  // namespace

void DocumentoTransferencia::AnularComprobante() {
    Aviso aviso(*this);
    if (MsgBox(QStringLiteral("¿Desea dar de baja este comprobante?"),
               operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton1,
               QStringLiteral("ATENCION")) != operador::vbYes)
        return;

    PasosConManejo paso(puerto_.Manejo());
    const QString texto = TextoCmbLista();
    const bool viajeElegido = texto.left(2).compare(QLatin1String("VJ"), Qt::CaseInsensitive) == 0;
    QString transferencia;
    QString viaje;
    if (viajeElegido) {
        // The trip chosen in the list, once the choice loaded it (a refused or broken choice loaded
        // none): annulled through the transfer that opened it, never through a transfer that
        // merely has the trip's number.
        viaje = texto.mid(3, 13);
        if (viaje.trimmed().isEmpty() || Estado.ViajeCargado.compare(viaje, Qt::CaseInsensitive) != 0) {
            MsgBox(QStringLiteral("No hay un comprobante grabado para anular."), operador::vbInformation,
                   kAvisoUsuario);
            return;
        }
        if (!paso([&] { transferencia = PrimerValor(ConsultaTransferenciaQueAbrioViaje(viaje)); })) return;
        if (transferencia.trimmed().isEmpty()) {
            MsgBox(
                QStringLiteral("El viaje ") + viaje + QStringLiteral(" no tiene una transferencia asociada."),
                operador::vbInformation, kAvisoUsuario);
            return;
        }
    } else {
        // Only the stored transfer on view: a number the operator is typing for a new one is no
        // transfer to annul.
        if (!Estado.Visualizando || Estado.IdComprobanteActual.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("No hay un comprobante grabado para anular."), operador::vbInformation,
                   kAvisoUsuario);
            return;
        }
        transferencia = Estado.IdComprobanteActual;
        if (!paso([&] { viaje = PrimerValor(ConsultaViajeDeTransferencia(transferencia)); })) return;
    }

    // A transfer that joined an open trip reopens it (read before the rows go).
    QString viajeFilas;
    if (viaje.trimmed().isEmpty() &&
        !paso([&] { viajeFilas = PrimerValor(ConsultaViajeDeFilas(transferencia)); }))
        return;
    // Who may annul, whatever the path (the number typed, or the trip chosen in the list): the
    // business unit that made the transfer, as its rows record it. A transfer whose rows record no
    // unit: the trip it deletes or reopens must be bound for the operator's unit, as a trip the
    // operator continues must.
    QString autora;
    if (!paso([&] { autora = PrimerValor(ConsultaUnidadDeTransferencia(transferencia, gUNegocio)); })) return;
    autora = autora.trimmed();
    if (const QString rechazo = RechazoDeAutor(autora); !rechazo.isEmpty()) {
        MsgBox(rechazo, operador::vbInformation, kAvisoUsuario);
        return;
    }
    const QString afectado = viaje.trimmed().isEmpty() ? viajeFilas : viaje;
    if (autora.isEmpty() && !afectado.trimmed().isEmpty()) {
        QString unidad;
        if (!paso([&] { unidad = PrimerValor(ConsultaUnidadDeViaje(afectado)); })) return;
        if (const QString rechazo =
                RechazoDeUnidad(unidad.trimmed(), QStringLiteral("anular"), QStringLiteral("anular"));
            !rechazo.isEmpty()) {
            MsgBox(rechazo, operador::vbInformation, kAvisoUsuario);
            return;
        }
    }

    // Transfers that joined the trip later are its deliveries: they keep it. A transfer that opened
    // no trip has none to test (a blank trip would match rows that never joined one).
    if (!viaje.trimmed().isEmpty()) {
        bool entregas = false;
        if (!paso([&] { entregas = HayFilas(ConsultaEntregasDeViaje(viaje)); })) return;
        if (entregas) {
            MsgBox(QStringLiteral("El comprobante no se puede anular ya que posee entregas realizadas."),
                   operador::vbInformation, kAvisoUsuario);
            return;
        }
    }

    // What the transfer brought must still be where it put it, and must have stayed there: annulled,
    // no group of any deposit (each order's goods apart) may stand below zero, in quantity or in
    // base units, at any point since the transfer came, unless it already was so before and stands
    // no lower (goods that moved on would be counted twice, a serial held by two deposits; and
    // goods that came in later would cover for them until they are annulled in turn).
    QString bajoCero;
    if (!paso([&] { bajoCero = BajoCero(transferencia); })) return;
    if (!bajoCero.isEmpty()) {
        MsgBox(bajoCero, operador::vbInformation, kAvisoUsuario);
        return;
    }

    // A serial is one unit in one deposit: the rows taken back must leave none held twice.
    std::optional<series::SerieRepetida> repetida;
    bool leidas = false;
    if (!paso([&] {
            leidas = series::BuscaSerieRepetidaAlBorrar(QStringLiteral("TR"), transferencia, repetida);
        }) ||
        !leidas)
        return;
    if (repetida) {
        MsgBox(repetida->Mensaje() + QStringLiteral("\r\nEl Comprobante no se pudo anular"),
               operador::vbOKOnly | operador::vbExclamation, QStringLiteral("KT - Atencion"));
        return;
    }

    // The same reading again inside the transaction, with the rows locked, before anything goes.
    QStringList lote{CompruebaAnulacion(transferencia, kNoAnulable + kYaSalio)};
    lote << BorraFilasTransferencia(transferencia);
    if (!viaje.trimmed().isEmpty()) {
        lote << BorraViaje(viaje) << BorraEnlace(transferencia, viaje);
    } else if (!viajeFilas.trimmed().isEmpty()) {
        lote << ReabreViaje(viajeFilas);
    }

    // Committed or rolled back before anything is shown: no message waits while the transaction
    // holds its locks.
    const ResultadoTransaccion r = CorreTransaccion(lote, false);
    if (r.HayError) {
        // Goods another workstation moved meanwhile are named, read again now it is over.
        QString descripcion = r.Descripcion;
        if (descripcion.contains(kNoAnulable + kYaSalio))
            paso([&] {
                if (const QString nombrado = BajoCero(transferencia); !nombrado.isEmpty())
                    descripcion = nombrado;
            });
        MsgBox(descripcion + QStringLiteral("\r\nEl Comprobante no se pudo anular"),
               operador::vbOKOnly | operador::vbQuestion, QStringLiteral("KT - Atencion"));
        return;
    }
    MsgBox(QStringLiteral("El comprobante fue anulado correctamente"),
           operador::vbOKOnly | operador::vbQuestion, kAvisoUsuario);
    paso([&] { Inicializa(); });
    // The new transfer begins where a save leaves it: the focus is not left in the detail the
    // list's page hid.
    AvisaAhora();
    PasosConManejo foco(ManejoDeFoco(QStringLiteral("Pendrix1_click")));
    foco([&] { puerto_.EnfocaCampo(campo::IdDepositoOrigen); });
}

}  // namespace transferencia
