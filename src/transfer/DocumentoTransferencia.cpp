/*
 * Builds the transfer document's header fields from a design table and answers lookups of them by
 * data field, with letter case ignored. A field's index is its position in that table, the same
 * index the `campo` constants and `PoneTextoTecleado` use. Message boxes and event pumping go
 * through the port only after the window has been told of changes, and `Aviso` objects held by
 * nested procedures announce once, when the outermost one ends.
 */
#include "transfer/DocumentoTransferencia.h"

#include "outside/platform/RuntimeError.h"
#include "vouchers/ClsCmnCptes.h"

namespace transferencia {

namespace {

struct CampoDisenio {
    const char* dataField;
    const char* tag;
    long largo;
};

// The header and trip fields in index order: data field, tag and design maximum length.
constexpr CampoDisenio kCampos[] = {
    {"Cuenta", "vt_proveedores", 15},
    {"NUMERO", "", 8},
    {"LETRA", "", 1},
    {"FECHA", "Fecha", 10},
    {"IdDepositoOrigen", "V_TA_Deposito", 4},
    {"SUCURSAL", "", 4},
    {"IdDepositoDestino", "V_TA_Deposito", 4},
    {"SUCURSAL_REP", "", 4},
    {"NUMERO_REP", "", 8},
    {"LETRA_REP", "", 1},
    {"CHOFER", "MA_choferes", 10},
    {"NOMBRE_CHOFER", "", 100},
    {"VEHICULO", "MA_VEHICULOS", 10},
    {"Fecha_REP", "fecha", 10},
    {"PRECINTO", "", 250},
    {"OBSERVACIONES", "", 250},
    {"LTR", "OC", 1},
    {"NRO", "OC", 8},
    {"SUC", "OC", 4},
    {"UnegocioDestino", "v_ta_unidadnegocio", 4},
};

}  // namespace

// Only the outermost `Aviso` reaches zero and emits: with `SSTab1_Click` (1) calling
// `CargarDetalleComprobantes` (2), the inner end leaves 1 and the outer end emits once.
DocumentoTransferencia::Aviso::~Aviso() {
    if (--d_.anidados_ == 0) d_.AvisaAhora();
}

DocumentoTransferencia::DocumentoTransferencia(PuertoTransferencia& Puerto, QObject* parent)
    : QObject(parent), puerto_(Puerto) {
    // Table order fixes the indexes: `IdDepositoDestino` is the seventh entry, index 6, as
    // `campo::IdDepositoDestino` says.
    for (const CampoDisenio& d : kCampos)
        campos_.push_back(
            Campo{QString::fromLatin1(d.dataField), QString::fromLatin1(d.tag), d.largo, {}, true});
    // The tick's new value is dropped; the handler reads the row itself.
    LvwOC.AlMarcar = [this](int fila, bool) { LvwOC_ItemCheck(fila); };
    for (controles::FlexGrid* g : {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGridDif, &MsFlexGridStock})
        g->SetFixedCols(0);
}

DocumentoTransferencia::~DocumentoTransferencia() = default;

int16_t DocumentoTransferencia::Indice(const QString& DataField) const {
    // The first match wins; the result is -1 when no field has the data field.
    for (size_t i = 0; i < campos_.size(); ++i)
        if (campos_[i].DataField.compare(DataField, Qt::CaseInsensitive) == 0) return static_cast<int16_t>(i);
    return -1;
}

Campo& DocumentoTransferencia::C(const QString& DataField) {
    const int16_t i = Indice(DataField);
    if (i < 0) {
        // As the control array does for an element it lacks.
        throw plataforma::RuntimeError(plataforma::errnum::ControlArrayElementMissing,
                                       QStringLiteral("Control array element '-1' doesn't exist"),
                                       QStringLiteral("TxtFields"));
    }
    return CampoEn(i);
}

// Unlike `C`, an unknown data field reads as an empty text rather than raising.
QString DocumentoTransferencia::Texto(const QString& DataField) const {
    const int16_t i = Indice(DataField);
    return i < 0 ? QString() : campos_[static_cast<size_t>(i)].Texto;
}

void DocumentoTransferencia::PoneTexto(const QString& DataField, const QString& Texto) {
    C(DataField).Texto = Texto;
}

void DocumentoTransferencia::PoneTextoTecleado(int16_t Indice, const QString& Texto) {
    CampoEn(Indice).Texto = Texto;
    porConfirmar_.Tecleado(Indice);
}

int DocumentoTransferencia::MsgBox(const QString& Texto, int Estilo, const QString& Titulo) {
    AvisaAhora();
    return puerto_.MsgBox(Texto, Estilo, Titulo);
}

void DocumentoTransferencia::DejaCorrerEventos() {
    AvisaAhora();
    puerto_.DejaCorrerEventos();
}

QString DocumentoTransferencia::TextoCmbLista() const {
    // An index outside the items, such as -1, reads as empty, so `ModoViaje` is then false.
    const int i = Ctl.CmbListaIndice;
    return i >= 0 && i < Ctl.CmbLista.size() ? Ctl.CmbLista.at(i) : QString();
}

bool DocumentoTransferencia::ModoViaje() const {
    return TextoCmbLista().left(2).compare(QLatin1String("VJ"), Qt::CaseInsensitive) == 0;
}

}  // namespace transferencia
