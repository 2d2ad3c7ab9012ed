/*
 * Implements the document's fields, the load of delivery notes into the detail grids and the view
 * of a stored reception. Fields live in campos_ in kCampos order and are found by data field,
 * ignoring letter case. Writes the window must show hold an Aviso, whose nesting count makes
 * Cambio fire once, when the outermost one ends; AvisaAhora fires at once, before the port asks
 * the operator or runs events. Loads run each note's steps under the caller's PasosConManejo, stop
 * at the first leave, and keep the grids from redrawing while they fill.
 */
#include "reception/DocumentoRecepcion.h"

#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/ArmadoRecepcion.h"
#include "reception/RecibidoRecepcion.h"
#include "reception/SentenciasRecepcion.h"
#include "vouchers/ClsCmnCptes.h"

namespace recepcion {

using Dovrant2::Utilidades;

namespace {

// One design entry, copied by the constructor into a CampoRecepcion that starts with empty text
// and takes input.
struct CampoDisenio {
    const char* dataField;
    const char* tag;
    int largo;
};

// The header and search fields in index order: data field, tag and design maximum length.
constexpr CampoDisenio kCampos[] = {
    {"Cuenta", "vt_CLIENTES", 15},
    {"NUMERO", "", 8},
    {"LETRA", "", 1},
    {"FECHA", "Fecha", 10},
    {"IdDepositoOrigen", "V_TA_Deposito", 4},
    {"SUCURSAL", "", 4},
    {"FECHADESDE", "Fecha", 10},
    {"BTC", "VT_TA_CPTE", 17},
    {"BSUCURSAL", "", 17},
    {"BNUMERO", "", 17},
    {"BLETRA", "", 17},
};

// What a stored reception received, told apart from its differences.
LoRecibido LeeRecibido(const QString& IdComprobante) {
    // One row per complement of the reception: origin voucher type and id, complement number (text
    // to double, truncated to long) and both deposits. LeeLoRecibido tells received postings from
    // differences.
    std::vector<ComplementoGrabado> filas;
    ado::Recordset rs;
    QString sql = ConsultaComplementosDeRecepcion(IdComprobante);
    gDB->AbrirRecordset(sql, rs);
    // When the open leaves the recordset closed, there are no rows: LeeLoRecibido gets an empty
    // list and nothing is closed.
    if (rs.State() != ado::adStateClosed) {
        for (; !rs.EOF(); rs.MoveNext()) {
            const auto texto = [&](const char* campo) { return Utilidades::CampoATexto(rs(campo).Value()); };
            filas.push_back({texto("TC_ORIGEN"), texto("IDCOMPROBANTE_ORIGEN"),
                             static_cast<long>(Utilidades::TextoADoble(texto("IDCOMPLEMENTO"))),
                             texto("IDDEPOSITO"), texto("IDDEPOSITO_DESTINO")});
        }
        gDB->CierraRecordset(rs);
    }
    return LeeLoRecibido(filas);
}

}  // namespace

DocumentoRecepcion::DocumentoRecepcion(QObject* parent) : QObject(parent) {
    // The position in kCampos is the field's index, so "FECHA" is index 3 and "BNUMERO" index 9.
    for (const CampoDisenio& d : kCampos)
        campos_.push_back(
            CampoRecepcion{QString::fromLatin1(d.dataField), QString::fromLatin1(d.tag), d.largo, {}, true});
    for (controles::FlexGrid* g : {&MSFlexGrid1, &MSFlexGrid2, &MsFlexGridStock, &MSFlexGridDif})
        g->SetFixedCols(0);
}

DocumentoRecepcion::~DocumentoRecepcion() = default;

// Only the outermost guard emits. Example: CargarEncabezadoGrabado holds one guard (count 1) and
// calls PoneTexto (count 2); that inner guard ends at 1 and stays quiet, and the outer one ends at
// 0 and emits once.
DocumentoRecepcion::Aviso::~Aviso() {
    if (--d_.anidados_ == 0) emit d_.Cambio();
}

ClsCmnCptes& DocumentoRecepcion::CmnCptes() {
    // Built on first use and owned by the document until it is destroyed.
    if (!cmnCptes_) cmnCptes_ = std::make_unique<ClsCmnCptes>();
    return *cmnCptes_;
}

int DocumentoRecepcion::MsgBox(const QString& Texto, int Estilo, const QString& Titulo) {
    // Emits first so the window shows the current state behind the modal question; puerto_ must
    // already be set through PonePuerto.
    AvisaAhora();
    return puerto_->MsgBox(Texto, Estilo, Titulo);
}

void DocumentoRecepcion::DejaCorrerEventos() {
    AvisaAhora();
    puerto_->DejaCorrerEventos();
}

void DocumentoRecepcion::EnfocaCampo(const QString& DataField) {
    const int16_t i = Indice(DataField);
    // An unknown data field asks for no focus and announces nothing.
    if (i < 0) return;
    AvisaAhora();
    puerto_->EnfocaCampo(i);
}

// ---- fields

int16_t DocumentoRecepcion::Indice(const QString& DataField) const {
    // Linear search where the first match wins; "fecha" finds "FECHA" at index 3.
    for (size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].DataField.compare(DataField, Qt::CaseInsensitive) == 0) return static_cast<int16_t>(i);
    return -1;
}

QString DocumentoRecepcion::Texto(const QString& DataField) const {
    const int16_t i = Indice(DataField);
    return i < 0 ? QString() : campos_[static_cast<size_t>(i)].Texto;
}

void DocumentoRecepcion::PoneTexto(const QString& DataField, const QString& Texto) {
    Aviso aviso(*this);
    const int16_t i = Indice(DataField);
    if (i >= 0) campos_[static_cast<size_t>(i)].Texto = Texto;
}

void DocumentoRecepcion::PoneTextoTecleado(int16_t Indice, const QString& Texto) {
    // An index outside the fields is ignored. There is no Aviso because the window already shows
    // what was typed; porConfirmar_ keeps the index so a later load checks it.
    if (Indice < 0 || static_cast<size_t>(Indice) >= campos_.size()) return;
    campos_[static_cast<size_t>(Indice)].Texto = Texto;
    porConfirmar_.Tecleado(Indice);
}

void DocumentoRecepcion::PoneDescripcionCuenta(const QString& Texto) {
    Aviso aviso(*this);
    Ctl.lblProv = Texto;
}

void DocumentoRecepcion::PoneDescripcionDeposito(const QString& Texto) {
    Aviso aviso(*this);
    Ctl.LblDescDeposito = Texto;
}

// ---- the notes in the grids

bool DocumentoRecepcion::CargaRemitos(const std::vector<RemitoRecepcion>& Remitos, PasosConManejo& paso) {
    Aviso aviso(*this);
    Estado.CargandoDetalle = true;
    bool cargado = false;
    // Announces before the loop, because the loop lets events run and the window must show the
    // loading state.
    AvisaAhora();
    {
        // The grids are shown once they are full: a view that follows each row added lays out all
        // the rows before it again.
        const controles::SinRedibujar sinRedibujar{&MSFlexGrid1, &MSFlexGrid2};
        // Stops at the first leave; cargado turns true when any note loads, even if later ones
        // fail.
        for (const RemitoRecepcion& r : Remitos) {
            if (paso.Salio()) break;
            if (detalle_.CargaRemito(r.Tc, r.Numero, paso)) cargado = true;
            puerto_->DejaCorrerEventos();
        }
        // The current cells and the consolidated order, before the views show the grids.
        if (cargado && !paso.Salio()) detalle_.CierraCarga(paso);
    }
    // Cleared before the clean-up below, so the relayout is not taken for part of a load.
    Estado.CargandoDetalle = false;
    // An abandoned load leaves no half of the notes in the grids.
    if (paso.Salio()) detalle_.EncolumnarGrillas();
    // Counts as loaded only when at least one note went in and the handler never said to leave.
    Estado.DetalleCargado = cargado && !paso.Salio();
    return Estado.DetalleCargado;
}

// ---- a stored reception

bool DocumentoRecepcion::LeeEncabezadoGrabado() {
    // Set before reading; it is cleared only when another module stored the reception.
    Estado.Visualizando = true;
    ado::Recordset rs;
    QString sql = ConsultaRecepcion(Estado.IdComprobanteActual);
    gDB->AbrirRecordset(sql, rs);
    // With no rows, nothing is written and the header still counts as read.
    if (!rs.BOF()) {
        rs.MoveFirst();
        const auto texto = [&](const char* campo) { return Utilidades::CampoATexto(rs(campo).Value()); };
        // Only receptions whose origin voucher type is "RM", in any letter case, are shown.
        if (texto("TC_ORIGEN").trimmed().compare(QLatin1String("RM"), Qt::CaseInsensitive) != 0) {
            MsgBox(QStringLiteral("El informe de recepción no concuerda con el módulo del sistema "
                                  "seleccionado.\r\nImposible visualizar dicho informe ya que fue "
                                  "ingresado desde otro módulo del sistema."),
                   operador::vbInformation | operador::vbOKOnly, QStringLiteral("Aviso al Usuario"));
            Estado.Visualizando = false;
            Estado.HuboError = true;
            return false;
        }
        PoneTexto(QStringLiteral("fecha"), texto("Fecha"));
        // The deposit that received: the first row is a note's differences when nothing of it
        // arrived.
        PoneTexto(QStringLiteral("iddepositoorigen"), LeeRecibido(Estado.IdComprobanteActual).Deposito);
        // The deposit id is right-aligned to width 4, the design length of IdDepositoOrigen,
        // before the lookup of its description.
        PoneDescripcionDeposito(
            gDB->DatosTabla(QStringLiteral("V_TA_DEPOSITO"),
                            Utilidades::AlineaDerecha(Texto(QStringLiteral("IDDEPOSITOORIGEN")), 4),
                            QStringLiteral("DESCRIPCION"), QStringLiteral("IDDEPOSITO"),
                            ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true, false)
                .ToText());
    }
    gDB->CierraRecordset(rs);
    return true;
}

void DocumentoRecepcion::CargarEncabezadoGrabado() {
    Aviso aviso(*this);
    // A refused header leaves the list, buttons and frames as they were.
    if (!LeeEncabezadoGrabado()) return;
    Ctl.chkTodosVisible = false;
    LvwOC.PoneConCasillas(false);
    Ctl.cmdCargar.Habilitado = false;
    // Lists the notes this stored reception received instead of the pending ones.
    CargarPendientes(true);
    Ctl.FrmEncHabilitado = false;
    // Seen, not saved again.
    Ctl.Barra.Estado0B = false;
}

void DocumentoRecepcion::CargaRemitosGrabados(const std::vector<QString>& Numeros, PasosConManejo& paso) {
    Aviso aviso(*this);
    const QString id = Estado.IdComprobanteActual;
    Estado.CargandoDetalle = true;
    AvisaAhora();
    std::optional<LoRecibido> recibido;
    // The reception's complements are read once, under the handler; a leave here ends the load
    // before the grids are touched.
    if (!paso([&] { recibido = LeeRecibido(id); })) {
        Estado.CargandoDetalle = false;
        return;
    }
    {
        const controles::SinRedibujar sinRedibujar{&MSFlexGrid1, &MSFlexGrid2};
        for (const QString& numero : Numeros) {
            if (paso.Salio()) break;
            // Each note is looked up as an "RM" origin; no complement means nothing of the note
            // was received.
            detalle_.CargaRemitoGrabado(id, numero, recibido->Complemento(QStringLiteral("RM"), numero),
                                        paso);
            puerto_->DejaCorrerEventos();
        }
        // Closes the load even when no note put rows in the grids, because the results of
        // CargaRemitoGrabado are not checked.
        if (!paso.Salio()) detalle_.CierraCargaGrabada(paso);
    }
    Estado.CargandoDetalle = false;
}

}  // namespace recepcion
