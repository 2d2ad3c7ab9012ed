// GRABAR: the transfer posted with its trip in one transaction. The stock movements come from the
// per-order grid (ArmadoTransferencia); then the trip (a new one numbered with its row and link, or
// the open one closed and the transfer's rows put on it), the transfer's number, the orders left
// with pendings closed on request, and the batch, committed or rolled back before anything is told.
#include "db/Instancias.h"
#include "dialogs/PuertoFormulario.h"
#include "dialogs/Renumeracion.h"
#include "outside/ado/Error.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Configuracion.h"
#include "session/ManejoErrores.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/Existencias.h"
#include "transfer/PosteoTransferencia.h"
#include "transfer/SentenciasPosteo.h"
#include "transfer/SentenciasTransferencia.h"
#include "transfer/TransaccionTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/SeriesUnicas.h"
#include "vouchers/ast.h"

#include <QScopeGuard>

#include <algorithm>
#include <optional>

namespace transferencia {

using ado::Currency;
using Dovrant2::Utilidades;

namespace {

const QString kAtencion = QStringLiteral("ATENCIÓN");
const QString kNoSeGrabo = QStringLiteral("\r\nNo se grabó la transferencia.");
const QString kSinMovimientos =
    QStringLiteral("No se detectaron movimientos.\r\nImposible generar el Informe de Recepción.");

// The hidden grids are never shown: their widths need no letter.
class SinMedida final : public controles::MedidorTexto {
  public:
    long TextWidth(const QString& texto) const override { return 100 * static_cast<long>(texto.size()); }
};

// The document's port as the walk and the renumbering reach it: the window is brought up to date
// before the operator is asked something or the board opens.
class PuertoAvisado final : public dialogos::PuertoFormulario {
  public:
    PuertoAvisado(dialogos::PuertoFormulario& Puerto, std::function<void()> Avisa)
        : p_(Puerto), avisa_(std::move(Avisa)) {}
    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) override {
        avisa_();
        return p_.MsgBox(Texto, Estilo, Titulo);
    }
    void CartelInicio(const QString& Titulo, bool PermiteCancelar) override {
        avisa_();
        p_.CartelInicio(Titulo, PermiteCancelar);
    }
    bool CartelMostrar(const QString& L1, const QString& L2, const QString& L3) override {
        return p_.CartelMostrar(L1, L2, L3);
    }
    int TrataError(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) override {
        avisa_();
        return p_.TrataError(Error, Rutina);
    }
    void CartelCerrar() override { p_.CartelCerrar(); }
    void DejaCorrerEventos() override { p_.DejaCorrerEventos(); }

  private:
    dialogos::PuertoFormulario& p_;
    std::function<void()> avisa_;
};

// The number that follows, as the book records it: its value without leading zeros.
QString Siguiente(const QString& Numero) {
    return QString::number(static_cast<qlonglong>(Utilidades::TextoADoble(Numero)) + 1);
}

QString Cantidad(const Currency& c) {
    return c.ToString();
}

// A voucher's key as the operator reads it: point of sale, number and letter apart.
QString ConGuiones(const QString& Clave) {
    return Clave.mid(0, 4) + "-" + Clave.mid(4, 8) + "-" + Clave.mid(12);
}

// What stops the batch when the new trip's number was taken since the checks: read back as a number
// taken, as a duplicate key is.
QString ViajeTomado(const QString& Viaje) {
    return QStringLiteral("El viaje %1 ya fue ingresado en otra estación de trabajo.").arg(ConGuiones(Viaje));
}

}  // namespace

// The save's steps, in their order. A step that cannot go on ends the save as a failed one
// (`HuboError`, the board closed) and says so with false; what it told the operator is its own.
class DocumentoTransferencia::Grabacion {
  public:
    explicit Grabacion(DocumentoTransferencia& d);

    // The operator's yes to the transfer's number.
    bool Confirmada();
    // The transfer that opened a continued trip, and what the origin holds of the orders' goods.
    bool LeeOrigen();
    // The walk over the per-order grid into the statement list.
    bool Arma();
    // What the postings wrote holds no serial twice.
    bool SeriesUnicas();
    // A new trip: its number, row and link; an open one: closed, and the transfer's rows put on it.
    bool AgregaViaje();
    // Something to post.
    bool HayMovimientos();
    // The transfer's number recorded with the rows written under it.
    bool Numera();
    // The orders left with pendings closed, when the operator asks for it.
    void CierraPendientes();
    // The batch in its transaction; true when it committed.
    bool Corre();
    // The reports of what was just saved; a report that fails leaves the save as it is.
    void Reportes();

  private:
    bool Falla();
    // A book's next number recorded, with the letter the book gives (`Control`: its control row
    // too); its statement into the batch.
    bool RegistraNumero(const QString& Tc, const QString& Sistema, const QString& Sucursal,
                        const QString& Numero, QString& Letra, bool Control);

    DocumentoTransferencia& d_;
    CabeceraTransferencia cab_;
    UnidadesViaje unidades_;
    PuertoAvisado puerto_;
    PasosConManejo::Manejador manejo_;
    PasosConManejo paso_;
    Existencias leidas_;
    SinMedida medida_;
    // The hidden grids are filled and laid out again for every order: their views follow once.
    std::optional<controles::SinRedibujar> ocultas_;
    std::optional<ArmadoTransferencia> armado_;
    QStringList sentencias_;
    bool transfiere_ = false;
    // Rows are written under the transfer's number: what it moved, or only the differences of an
    // open trip.
    bool escribe_ = false;
    PartesComprobante viaje_;
    // A new trip: its number is still free when the transaction writes it.
    QString viajeLibre_;
};

DocumentoTransferencia::Grabacion::Grabacion(DocumentoTransferencia& d)
    : d_(d),
      cab_{d.Texto(QStringLiteral("SUCURSAL")),
           d.Texto(QStringLiteral("NUMERO")),
           d.Texto(QStringLiteral("LETRA")),
           d.Texto(QStringLiteral("FECHA")),
           d.Texto(QStringLiteral("IdDepositoOrigen")).trimmed(),
           d.Texto(QStringLiteral("IDDEPOSITODESTINO")).trimmed(),
           d.Texto(QStringLiteral("CUENTA")),
           d.ModoViaje(),
           d.ModoViaje() ? d.TextoCmbLista().mid(3, 13) : QString(),
           QString()},
      unidades_{Cfg(QStringLiteral("UNIDADDEMEDIDA_KG")).trimmed(),
                Cfg(QStringLiteral("UNIDADDEMEDIDA_BL")).trimmed(),
                Cfg(QStringLiteral("UNIDADDEMEDIDA_M3")).trimmed(),
                Cfg(QStringLiteral("UNIDADDEMEDIDA_PALLETS")).trimmed()},
      puerto_(d.puerto_, [&d] { d.AvisaAhora(); }),
      // A failed step ends the save as a failed one unless the operator retries it.
      manejo_(d.puerto_.ManejoDeGrabacion([&d] { d.puerto_.CartelCerrar(); })),
      paso_(manejo_) {}

bool DocumentoTransferencia::Grabacion::Falla() {
    d_.puerto_.CartelCerrar();
    d_.Estado.HuboError = true;
    return false;
}

bool DocumentoTransferencia::Grabacion::Confirmada() {
    if (d_.MsgBox(QStringLiteral("¿Está seguro que desea Grabar la TR (Transferencia Entre Depósitos): ") +
                      cab_.Sucursal + "-" + cab_.Numero + "-" + cab_.Letra + " ?",
                  operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton2,
                  kAtencion) == operador::vbYes)
        return true;
    d_.Estado.HuboError = true;
    return false;
}

bool DocumentoTransferencia::Grabacion::LeeOrigen() {
    if (cab_.ViajeAbierto && !paso_([&] {
            cab_.TransferenciaDelViaje = PrimerValor(ConsultaTransferenciaQueAbrioViaje(cab_.Viaje));
        }))
        return Falla();
    // What the origin holds of the grid's orders, as the lines will take it, and how it writes it.
    return d_.LeeExistencias(leidas_, paso_, true) || Falla();
}

bool DocumentoTransferencia::Grabacion::Arma() {
    ArmadoTransferencia preparado(d_.MSFlexGrid1, d_.MsFlexGridStock, d_.MSFlexGridDif, d_.CmnCptes(), cab_,
                                  unidades_, puerto_);
    ocultas_.emplace(std::initializer_list<controles::FlexGrid*>{&d_.MsFlexGridStock, &d_.MSFlexGridDif});
    preparado.Manejo = manejo_;
    preparado.Leidas = &leidas_;
    preparado.UnoPorCaja = [this](long Fila) { return d_.UnoPorCajaDado(Fila); };
    preparado.Dispone = [this](controles::FlexGrid& g) {
        d_.CmnCptes().InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, medida_,
                                      QStringLiteral("TR"));
    };
    preparado.PideDiferencias = [this](const QString& orden, QString& deposito, QString& motivo) {
        if (d_.MsgBox(QStringLiteral("Se detectaron diferencias en las cantidad ingresadas en la OC ") +
                          orden + QStringLiteral(".\r\n¿Desea enviarlas a otro depósito?"),
                      operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton1,
                      kAtencion) != operador::vbYes)
            return false;
        d_.AvisaAhora();
        return d_.puerto_.PideDiferencias(cab_.Origen, cab_.Destino, deposito, motivo);
    };
    // Each walk on a fresh copy: one the operator retries starts again from the first row.
    bool armo = false;
    if (!paso_([&] {
            armado_.emplace(preparado);
            armo = armado_->Arma();
        }) ||
        !armo)
        return Falla();
    sentencias_ = QStringList(armado_->Sentencias().begin(), armado_->Sentencias().end());
    transfiere_ = armado_->TotalTransferido() != Currency() || armado_->MueveSueltas();
    escribe_ = std::any_of(armado_->Sentencias().cbegin(), armado_->Sentencias().cend(),
                           [](const QString& t) { return !QStringView(t).trimmed().isEmpty(); });
    return true;
}

bool DocumentoTransferencia::Grabacion::SeriesUnicas() {
    std::optional<series::SerieRepetida> repetida;
    bool leidas = false;
    if (!paso_([&] { leidas = series::BuscaSerieRepetida(armado_->SeriesMovidas(), repetida); }) || !leidas)
        return Falla();
    if (!repetida) return true;
    d_.MsgBox(repetida->Mensaje() + QStringLiteral("\r\nNo se grabó la transferencia."), operador::vbCritical,
              QStringLiteral("Aviso al operador"));
    return Falla();
}

bool DocumentoTransferencia::Grabacion::RegistraNumero(const QString& Tc, const QString& Sistema,
                                                       const QString& Sucursal, const QString& Numero,
                                                       QString& Letra, bool Control) {
    QString numeracion;
    bool numerado = false;
    if (!paso_([&] {
            numerado = GrabaNumeroComprobante(Tc, Sistema, Sucursal, Siguiente(Numero), Letra, true,
                                              numeracion, Control, false);
        }) ||
        !numerado)
        return Falla();
    sentencias_ << numeracion;
    return true;
}

bool DocumentoTransferencia::Grabacion::AgregaViaje() {
    if (cab_.ViajeAbierto) {
        // The chosen trip, for both the closing and the link of the rows.
        // The rows on the trip first: the closing reads what the trip is left with.
        if (escribe_) sentencias_ << PoneViaje(cab_.Viaje, cab_.SucNroLetra());
        // Differences kept on the trip keep it open only while it still holds them: another
        // workstation may have taken meanwhile what this one's lines left, and a trip left open
        // with nothing no window could finish. The closing itself reads what the trip is left with.
        if (armado_->FinalizaViaje() || escribe_)
            sentencias_ << CierraViaje(cab_.Fecha, cab_.Viaje, cab_.Origen, cab_.TransferenciaDelViaje);
        return true;
    }
    // A trip that carries nothing would be a trip, a link and a number without stock rows.
    if (!transfiere_) {
        d_.MsgBox(kSinMovimientos, operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        d_.Estado.HuboError = true;
        return false;
    }
    // The trip's letter is the one its book gives.
    viaje_ = {d_.Texto(QStringLiteral("SUCURSAL_REP")), d_.Texto(QStringLiteral("NUMERO_REP")),
              d_.Texto(QStringLiteral("LETRA_REP"))};
    if (!RegistraNumero(QStringLiteral("VJ"), QStringLiteral("VENTAS"), viaje_.Sucursal, viaje_.Numero,
                        viaje_.Letra, false))
        return false;
    const TotalesViaje& totales = armado_->Totales();
    const FilaViaje fila{viaje_,
                         d_.Texto(QStringLiteral("Fecha_Rep")),
                         d_.Texto(QStringLiteral("Vehiculo")),
                         d_.Texto(QStringLiteral("Chofer")),
                         d_.Texto(QStringLiteral("Nombre_Chofer")),
                         d_.Texto(QStringLiteral("Precinto")),
                         d_.Texto(QStringLiteral("Observaciones")),
                         Cantidad(totales.Kilos),
                         Cantidad(totales.Bultos),
                         Cantidad(totales.M3),
                         Cantidad(totales.Pallets),
                         Cantidad(totales.Importe),
                         d_.Texto(QStringLiteral("UNEGOCIODESTINO"))};
    const PartesComprobante transferencia{d_.Texto(QStringLiteral("sucursal")),
                                          d_.Texto(QStringLiteral("numero")),
                                          d_.Texto(QStringLiteral("letra"))};
    const QString clave = viaje_.Sucursal + viaje_.Numero + viaje_.Letra;
    viajeLibre_ = CompruebaViajeLibre(clave, ViajeTomado(clave));
    QStringList filas;
    if (!paso_([&] {
            filas = {InsertaViaje(fila),
                     InsertaEnlaceViaje(d_.Texto(QStringLiteral("CUENTA")), transferencia, viaje_)};
        }))
        return Falla();
    sentencias_ << filas;
    return true;
}

bool DocumentoTransferencia::Grabacion::HayMovimientos() {
    // Nothing but line breaks and blanks: nothing to post, and a failed save.
    if (std::any_of(sentencias_.cbegin(), sentencias_.cend(),
                    [](const QString& s) { return !QStringView(s).trimmed().isEmpty(); }))
        return true;
    d_.MsgBox(kSinMovimientos, operador::vbInformation, QStringLiteral("Aviso al Usuario"));
    d_.Estado.HuboError = true;
    return false;
}

bool DocumentoTransferencia::Grabacion::Numera() {
    // The number under which rows are written is recorded with them.
    if (!escribe_) return true;
    QString letra = cab_.Letra;
    return RegistraNumero(QStringLiteral("TR"), QStringLiteral("STOCK"), cab_.Sucursal, cab_.Numero, letra,
                          true);
}

void DocumentoTransferencia::Grabacion::CierraPendientes() {
    if (!armado_->HayPendientes()) return;
    QString mensaje = QStringLiteral("Las siguientes Ordenes de Compra quedaron con Pendientes: ");
    QStringList cierres;
    for (const QString& orden : armado_->OrdenesPendientes()) {
        mensaje += "\r\n" + orden;
        if (!orden.trimmed().isEmpty()) cierres << CierraOrden(orden);
    }
    mensaje += QStringLiteral("\r\n¿Desea Finalizarlas?");
    const int estilo = operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton1;
    if (d_.MsgBox(mensaje, estilo, kAtencion) == operador::vbYes &&
        d_.MsgBox(QStringLiteral("IMPORTANTE!!!\r\nDICHAS ORDENES DE TRABAJO CON PENDIENTES SE DARÁN POR "
                                 "FINALIZADAS.\r\n¿CONFIRMA?"),
                  estilo, kAtencion) == operador::vbYes)
        sentencias_ << cierres;
}

bool DocumentoTransferencia::Grabacion::Corre() {
    // What each line takes, and the serials the transfer puts into a deposit, are read again
    // inside the transaction, before anything is written; a continued trip first, which another
    // workstation may have annulled, finished or moved goods of since the questions (each told as
    // before the checks, in that order).
    QStringList abierto;
    if (cab_.ViajeAbierto) {
        abierto << CompruebaViajeExistente(cab_.Viaje, ViajeAnulado(cab_.Viaje) + kNoSeGrabo)
                << CompruebaViajeSinFinalizar(cab_.Viaje, ViajeFinalizado(cab_.Viaje) + kNoSeGrabo);
        if (d_.cargaDeViaje_)
            abierto << CompruebaViajeSinCambios(
                d_.cargaDeViaje_->Viaje.Viaje, d_.cargaDeViaje_->Viaje.Transferencia,
                d_.cargaDeViaje_->Transferencias, ViajeCambiado(cab_.Viaje) + kNoSeGrabo);
    }
    const QStringList lote = abierto + armado_->Comprobaciones() +
                             series::CompruebaSeriesEnLote(armado_->SeriesMovidas(),
                                                           QStringLiteral("No se grabó la transferencia.")) +
                             (viajeLibre_.isEmpty() ? QStringList() : QStringList{viajeLibre_}) + sentencias_;
    d_.puerto_.CartelInicio(QStringLiteral("Grabando Datos"), false);
    d_.puerto_.CartelMostrar(QStringLiteral("Grabando Datos"), QStringLiteral("Espere Por Favor"), QString());
    const ResultadoTransaccion r = CorreTransaccion(lote, true);
    d_.puerto_.CartelCerrar();
    if (!r.HayError) {
        d_.grabados_ = {escribe_ ? cab_.SucNroLetra() : QString(),
                        cab_.ViajeAbierto ? QString() : viaje_.Sucursal + viaje_.Numero + viaje_.Letra};
        return true;
    }
    d_.Estado.HuboError = true;
    d_.Ctl.FrmEncHabilitado = true;
    // A continued trip gone meanwhile: the form is not left holding it.
    if (cab_.ViajeAbierto && r.Descripcion.contains(ViajeAnulado(cab_.Viaje))) d_.viajeAnulado_ = true;
    // The new trip's number taken by another workstation since the checks is a number taken.
    if (r.NroError == ado::nativo::ClaveDuplicada ||
        (!cab_.ViajeAbierto && !viaje_.Numero.isEmpty() &&
         r.Descripcion.contains(ViajeTomado(viaje_.Sucursal + viaje_.Numero + viaje_.Letra)))) {
        d_.Estado.NumeroDuplicado = true;
    } else {
        // A text longer than its column fails the save as any other error does. Goods another
        // workstation moved are named by their article.
        const QString faltante = armado_->Faltante(r.Descripcion);
        d_.MsgBox(faltante.isEmpty() ? r.Descripcion : faltante, operador::vbCritical,
                  QStringLiteral("Aviso al operador"));
    }
    return false;
}

void DocumentoTransferencia::Grabacion::Reportes() {
    PasosConManejo reporte(puerto_.Manejo());
    if (!cab_.ViajeAbierto) {
        reporte([&] { d_.MostrarReporteViaje(true); });
    } else if (transfiere_) {
        reporte([&] { d_.MostrarReporteTransferencia(); });
    }
}

void DocumentoTransferencia::ActualizarDatos() {
    Aviso aviso(*this);
    Grabacion g(*this);
    if (!g.Confirmada() || !g.LeeOrigen() || !g.Arma() || !g.SeriesUnicas() || !g.AgregaViaje() ||
        !g.HayMovimientos() || !g.Numera())
        return;
    g.CierraPendientes();
    if (g.Corre()) g.Reportes();
}

void DocumentoTransferencia::Grabar() {
    Aviso aviso(*this);
    Estado.Grabando = true;
    // The numbers the operator saw when the save began: the checks and the save may give others.
    const QString transferencia = NumeroEnCampos(false);
    const QString viaje = NumeroEnCampos(true);
    // The save's own steps fail as the save does: an error that leaves them is no transfer saved.
    PasosConManejo paso(puerto_.ManejoDeGrabacion([this] { puerto_.CartelCerrar(); }));
    viajeAnulado_ = false;
    // A continued trip found gone, before the checks or inside the transaction: nothing of it can be
    // saved, and the trip list is read again without it.
    const auto anulado = qScopeGuard([this] {
        if (viajeAnulado_) OlvidaViajeAnulado();
        viajeAnulado_ = false;
    });
    bool validos = false;
    if (!paso([&] { validos = Datosvalidos(); })) {
        Estado.HuboError = true;
        return;
    }
    if (!validos) return;
    grabados_ = {};
    PuertoAvisado puerto(puerto_, [this] { AvisaAhora(); });
    const dialogos::FinRenumeracion fin = dialogos::GrabaRenumerando(
        puerto, paso, kReintentosPorDuplicado, {Estado.HuboError, Estado.NumeroDuplicado},
        [this] { ActualizarDatos(); }, [this] { ProponerNumeracion(); });
    // Nothing was saved after the last number either: the failure stands, as after any other.
    if (fin == dialogos::FinRenumeracion::Agotada) Estado.HuboError = true;
    if (fin != dialogos::FinRenumeracion::Grabada) return;
    // A number another workstation took meanwhile gave way to the next one: the operator is told
    // the numbers the save wrote.
    QStringList asignados;
    if (!grabados_.Transferencia.isEmpty() && grabados_.Transferencia != transferencia)
        asignados << QStringLiteral("El numero asignado a la transferencia es: ") +
                         ConGuiones(grabados_.Transferencia);
    if (!grabados_.Viaje.isEmpty() && grabados_.Viaje != viaje)
        asignados << QStringLiteral("El numero asignado al viaje es: ") + ConGuiones(grabados_.Viaje);
    Inicializa();
    if (!asignados.isEmpty())
        MsgBox(asignados.join(QStringLiteral("\r\n")), operador::vbInformation,
               QStringLiteral("Aviso al Operador"));
    AvisaAhora();
    // The one step a refusal passes over: the focus into a field that cannot take it.
    PasosConManejo foco(puerto_.ManejoDeFoco(QStringLiteral("Pendrix1_click")));
    foco([&] { puerto_.EnfocaCampo(campo::IdDepositoOrigen); });
}

}  // namespace transferencia
