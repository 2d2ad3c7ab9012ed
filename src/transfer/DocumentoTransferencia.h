#pragma once
// The transfer of purchase-order goods between two deposits, without its window: the form's state,
// its header and trip fields, the purchase-order list, the voucher/trip combo, the state of the
// controls around them and the grids, with the procedures that reset, number, load and check
// them. It reaches the operator only through its port; the window binds its controls to it and
// shows what it holds whenever it announces a change.
//
// Split by concern: reset, numbering and toolbar (ReinicioTransferencia.cpp), the purchase-order
// list (OrdenesTransferencia.cpp), open trips and stored transfers (ViajesTransferencia.cpp), the
// field checks and the lookup (CamposTransferencia.cpp); the SQL texts are SentenciasTransferencia.
#include "dialogs/ChequeosCabecera.h"
#include "dialogs/ControlesFormulario.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/CommonDialog.h"
#include "outside/controls/FlexGrid.h"
#include "session/ManejoErrores.h"
#include "transfer/Existencias.h"
#include "transfer/ListaOrdenes.h"
#include "transfer/PuertoTransferencia.h"
#include "transfer/SentenciasTransferencia.h"
#include "vouchers/DetalleCptes.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class ClsCmnCptes;

namespace transferencia {

// The colours of the detail grids (the window's legend shows them): the rows' kinds, and the cells.
namespace colores {
constexpr long Articulos = 0xFF0000;
constexpr long Servicios = 0x808000;
constexpr long OtrosConceptos = 0xC0C000;
constexpr long Editables = detalle::colores::Editables;
constexpr long SinDatos = detalle::colores::SinDatos;
constexpr long AutoActualizables = detalle::colores::AutoActualizables;
constexpr long Blanco = detalle::colores::Blanco;
}  // namespace colores

// The indexes of the header and trip fields (TxtFields), as the form was designed.
namespace campo {
constexpr int16_t Cuenta = 0;
constexpr int16_t NUMERO = 1;
constexpr int16_t LETRA = 2;
constexpr int16_t FECHA = 3;
constexpr int16_t IdDepositoOrigen = 4;
constexpr int16_t SUCURSAL = 5;
constexpr int16_t IdDepositoDestino = 6;
constexpr int16_t SUCURSAL_REP = 7;
constexpr int16_t NUMERO_REP = 8;
constexpr int16_t LETRA_REP = 9;
constexpr int16_t CHOFER = 10;
constexpr int16_t NOMBRE_CHOFER = 11;
constexpr int16_t VEHICULO = 12;
constexpr int16_t Fecha_REP = 13;
constexpr int16_t PRECINTO = 14;
constexpr int16_t OBSERVACIONES = 15;
constexpr int16_t LTR = 16;
constexpr int16_t NRO = 17;
constexpr int16_t SUC = 18;
constexpr int16_t UnegocioDestino = 19;
}  // namespace campo

// One header field: its data field (what the checks know it by), its tag (its lookup and typing
// mask), its maximum length (0 no limit), its text and whether it takes input.
struct Campo {
    QString DataField;
    QString Tag;
    long MaxLength = 0;
    QString Texto;
    bool Habilitado = true;
};

using Boton = dialogos::EstadoBoton;
using dialogos::EstadosBarra;

// What the window shows besides the fields and the list.
struct Controles {
    Boton cmdCargar;
    Boton cmdReporte;
    Boton cmdReporteCons;
    Boton cmdExportar{true, false};
    Boton cmdImportar{true, false};
    bool chkTodosVisible = true;
    int chkTodos = 0;  // the box's value: 0 clear, 1 ticked
    bool FrmEncHabilitado = true;
    bool frmRepartoHabilitado = true;
    // The voucher/trip combo: its items, the one chosen and whether it takes a choice.
    QStringList CmbLista{QStringLiteral("TR - Transferencias entre Depósitos")};
    int CmbListaIndice = 0;
    bool CmbListaHabilitado = true;
    // The purchase orders' points of sale and letters; the text each combo shows.
    QStringList cboSuc;
    QStringList cboLetra;
    QString cboSucTexto;
    QString cboLetraTexto;
    // The tabs: the detail's (0 the order list, 3 hidden) and the header's (0 "General", 1 the trip).
    int SSTab1 = 0;
    std::array<bool, 4> SSTab1Habilitada{true, true, true, true};
    int SSTab2 = 0;
    // Labels.
    QString lblProv = QStringLiteral("...");
    QString LblDescDeposito = QStringLiteral("...");
    QString lblDescDepDestino = QStringLiteral("...");
    QString LblDescVehiculo = QStringLiteral("...");
    QString lblTab1;
    QString lblTab2;
    QString lblTab3;
    EstadosBarra Barra;
};

// A save tries the proposed numbers and at most this many further ones while another workstation
// turns out to have taken them.
constexpr int kReintentosPorDuplicado = 4;

// What the form remembers between one event and the next.
struct EstadoTransferencia {
    QString TablaActiva;              // the table the header fields are sized from, "C_MV_CPTE"
    bool HuboError = false;           // the last field check, check before saving or save step failed
    bool Grabando = false;            // a save command is running
    int16_t TextoActivo = -1;         // the header field being edited (-1: none)
    bool Visualizando = false;        // a stored transfer is shown read-only
    QString IdComprobanteActual;      // point of sale, number and letter of the transfer proposed or shown
    bool NumeroDuplicado = false;     // the last save failed on a duplicate voucher number
    bool ModificaNumeracion = false;  // the transfer book lets the operator type the number
    bool ModificaNumeracionViaje = false;  // the trip book does
    QDate FechaConsulta;                   // the date picker's last date
    bool CargandoPendientes = false;       // the purchase-order list is being loaded
    bool CargandoDetalle = false;          // the detail grids are being loaded
    bool Intercambiando = false;           // the collector's files are being exported or imported
    QString ViajeCargado;                  // the open trip the combo's choice loaded whole (empty: none)
    // The numbers the books proposed last (point of sale, number and letter as the fields show
    // them): a number still as proposed is the form's, not one the operator typed.
    QString TransferenciaPropuesta;
    QString ViajePropuesto;

    // A load of any kind runs, or an exchange with the collector (each lets the window's events
    // run): what would change what it reads waits for its end, and none starts another.
    bool CargaEnCurso() const { return CargandoPendientes || CargandoDetalle || Intercambiando; }
};

class DocumentoTransferencia : public QObject {
    Q_OBJECT

  public:
    explicit DocumentoTransferencia(PuertoTransferencia& Puerto, QObject* parent = nullptr);
    ~DocumentoTransferencia() override;

    EstadoTransferencia Estado;
    Controles Ctl;
    ListaOrdenes LvwOC;
    // The per-order and consolidated detail grids, and the two the save fills without showing them.
    controles::FlexGrid MSFlexGrid1{QStringLiteral("MSFlexGrid1")};
    controles::FlexGrid MSFlexGrid2{QStringLiteral("MSFlexGrid2")};
    controles::FlexGrid MSFlexGridDif{QStringLiteral("MSFlexGridDif")};
    controles::FlexGrid MsFlexGridStock{QStringLiteral("MsFlexGridStock")};
    // The rows the form keeps open on its active table.
    std::unique_ptr<ado::Recordset> RsTablaActiva;
    // The file dialog of the collector exchange.
    controles::CommonDialog CD;

    // ---- fields
    const std::vector<Campo>& Campos() const { return campos_; }
    Campo& CampoEn(int16_t Indice) { return campos_.at(static_cast<size_t>(Indice)); }
    // The field of a data field (letter case ignored), as the text-field helper finds it; raises
    // 340 when no field has it.
    Campo& C(const QString& DataField);
    int16_t Indice(const QString& DataField) const;
    // What the operator typed into a field; announces nothing.
    void PoneTextoTecleado(int16_t Indice, const QString& Texto);

    // ---- reset and numbering
    void Inicializa();
    void DetalleOn(bool Off);
    void ProponerNumeracion();
    void CargarCombosSucursalLetra();
    void AbrirRecordset(const QString& lTablaActiva);
    // The toolbar's command words this form answers so far; CERRAR is the window's.
    void Pendrix1_click(const QString& command);

    // ---- the purchase-order list
    void EncolumnarList();
    void CargarPendientes(bool Grabado, const QString& IdOC);
    // True when no open trip holds the order; otherwise false, with the trip's key in `Viaje`.
    bool ObtenerViajeAbierto(const QString& IdOC, QString& Viaje);
    // The operator changed the tick of row `Fila` (from 0).
    void LvwOC_ItemCheck(int Fila);
    void LvwOC_ColumnClick(int Columna);
    // The operator (or code) set the tick-all box to `Valor`.
    void chkTodos_Click(int Valor);
    // The pending orders listed anew; what the list reads (the origin deposit, the supplier) typed
    // and not accepted is checked first, and a refusal lists nothing.
    void cmdCargar_Click();
    // The field with the focus when the operator asks for the list (F9, its button, the deposit
    // filter): the load checks it as Enter would, typed or not.
    void CampoAConfirmar(int16_t Indice) { porConfirmar_.Tecleado(Indice); }
    void cmdAgregar_Click();
    void cmdVer_Click();
    // A point of sale or letter chosen in its combo.
    void cboSuc_Click(const QString& Texto);
    void cboLetra_Click(const QString& Texto);
    void RecargarLista();

    // ---- open trips and stored transfers
    // The item `Indice` of the voucher/trip combo chosen.
    void CmbLista_Click(int Indice);
    // The combo's list about to open: the open trips read again, the item shown kept where the
    // list still has it.
    void CmbLista_DropDown();
    void CargarEncabezadoGrabado();
    // The combo's text as it stands (the chosen item's).
    QString TextoCmbLista() const;
    // Whether an open trip is being continued (the combo's text begins with "VJ").
    bool ModoViaje() const;

    // ---- fields: checks and lookup
    void CampoValida(int16_t Indice);
    void cmdConsultar();
    // The header tab follows the focus; the number fields are brought to their width on leaving.
    void AlEntrarCampo(int16_t Indice);
    void AlSalirCampo(int16_t Indice);
    // The header tab chosen (also by code): the focus goes to its first field.
    void SSTab2_Click(int Pestana);
    // The detail tab chosen; false when it may not change now (a load is running). Leaving the
    // order list lays both detail grids out and loads them.
    bool SSTab1_Click(int Pestana);

    // ---- the detail grids
    // Both grids emptied and laid out; the available quantity and the amount hidden while a stored
    // transfer is shown.
    void EncolumnarGrillas();
    // The data field the cell editor of either grid carries over a cell of column `Columna`.
    static QString CampoDeColumna(long Columna);
    // The lines of the chosen orders (the ticked ones, or all while continuing an open trip).
    void CargarDetalleComprobantes();
    // The lines the stored transfer shown moved, for each order of the list.
    void CargarDetalleGrabado();
    // Adds the current line of `Lrcs` into the consolidated row of its kind (`ColorFila`) and key
    // (the field `CampoClave`; for an article also its unit): true when a row took it, false when
    // the caller must append one. An article row adds `SumaDisponible` to its available quantity
    // and `SumaCantidad` to its quantity (while a stored transfer is shown: the line's quantity).
    bool AcumularEnConsolidado(const ado::Recordset& Lrcs, const QString& CampoClave,
                               const QString& CampoCantidad, const QString& ColorFila,
                               const ado::Currency& SumaCantidad, const ado::Currency& SumaDisponible);
    // The check of the value typed into the cell editor `Editor` ("txtEdit1" of the per-order grid,
    // "txtEdit2" of the consolidated one) over its grid's current cell, by the editor's data field;
    // `HuboError` tells whether it was refused (the refusal was told). It writes the columns that
    // follow the value (lots, serials, expiry date, sizes, sales units, the consolidated total),
    // not the cell itself: the editor does, once the value passed.
    void CampoValidaCelda(const QString& Editor, const QString& DataField, const QString& Valor);
    // The common voucher object of the form, created on first use (the lot dialog's opener).
    ClsCmnCptes& CmnCptes();

    // ---- reports (ImpresionTransferencia.cpp)
    // The transfer of the header ("TR-OC"); the trip of the trip frame, detailed ("V_MV_VIAJE_OC")
    // or consolidated. Each asks first; the library's errors reach the caller.
    void MostrarReporteTransferencia();
    void MostrarReporteViaje(bool Detallado);
    // The buttons: the library's errors are shown to the operator.
    void cmdReporte_Click();
    void cmdReporteCons_Click();

    // ---- annulling (AnulacionTransferencia.cpp)
    // BORRAR: asks, then annuls the stored transfer on view or the trip chosen in the combo, with
    // what its posting wrote about the trip, in one transaction.
    void AnularComprobante();

    // ---- the checks before saving and the save (ChequeosTransferencia.cpp, GrabacionTransferencia.cpp)
    // The header fields checked again, then every line of the per-order grid, asking the lots,
    // serials and expiry dates a line still lacks. True when nothing was refused.
    bool Datosvalidos();
    // Posts the transfer with its trip, its links and the orders it closes in one transaction;
    // `HuboError` (and `NumeroDuplicado` for a number taken meanwhile) tell how it ended.
    void ActualizarDatos();
    // GRABAR: the checks, then the save, renumbered at most four times while the number turns
    // out to be taken; after a good save a new transfer.
    void Grabar();

    // ---- the collector's files (ColectoraTransferencia.cpp)
    // The listed orders and the per-order grid's article lines out to the collector, the lines
    // marked; the counts it returns back into both detail grids.
    void cmdExportar_Click();
    void cmdImportar_Click();

  signals:
    // Something the window shows changed: fields, controls, labels or states.
    void Cambio();

  private:
    // The steps of the save (GrabacionTransferencia.cpp).
    class Grabacion;

    // Announces a change once the outermost procedure running ends.
    class Aviso {
      public:
        explicit Aviso(DocumentoTransferencia& d) : d_(d) { ++d_.anidados_; }
        ~Aviso();
        Aviso(const Aviso&) = delete;
        Aviso& operator=(const Aviso&) = delete;

      private:
        DocumentoTransferencia& d_;
    };
    // Announces now: before the operator is asked something or events run.
    void AvisaAhora() { emit Cambio(); }

    // The port, with the window brought up to date first.
    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo);
    void DejaCorrerEventos();

    void PoneTexto(const QString& DataField, const QString& Texto);
    QString Texto(const QString& DataField) const;
    void CargarCmbLista();
    // The combo's items: the transfer item, then each link of an open trip as it stands now.
    void LeeViajesAbiertos();
    // What the operator is told of a continued trip finished since the list offered it, of one gone
    // (another workstation annulled the transfer that made it), and of one another workstation
    // moved goods of since its lines were loaded.
    static QString ViajeFinalizado(const QString& Viaje);
    static QString ViajeAnulado(const QString& Viaje);
    static QString ViajeCambiado(const QString& Viaje);
    // The transfers the chosen trip carries now, into `Transferencias`; false when the read failed.
    bool LeeTransferenciasEnViaje(const ViajeContinuado& Viaje, PasosConManejo& paso,
                                  std::vector<TransferenciaEnViaje>& Transferencias);
    // What the continued trip carries, read as its lines are loaded (the detail, the collector's
    // count): nothing when no trip's lines are in the grids.
    void AnotaCargaDeViaje(const ViajeContinuado& Viaje, PasosConManejo& paso);
    // The save found the continued trip gone: the form is emptied for a new transfer, the trip list
    // read again without it.
    void OlvidaViajeAnulado();
    void AplicaPermisosDeNumeracion();
    // Each half of the proposal: the transfer's number, and the trip's (given the point of sale
    // and number the transfer's left, as its book's choice is asked).
    void ProponeTransferencia(QString& Sucursal, QString& Numero);
    void ProponeViaje(QString Sucursal, QString Numero);
    // The number of the transfer (or of the trip) in the fields, as they stand.
    QString NumeroEnCampos(bool Viaje) const;
    // Whether that number is stored already (a transfer's stock rows, a trip's row).
    bool NumeroGuardado(bool Viaje, const QString& Numero) const;
    // Saving: the number the book proposed, found stored (another workstation took it
    // meanwhile), gives way to the next one its book proposes, while that is taken too at most as
    // many times as a save renumbers. False when none was free or a step was left.
    bool RenumeraTomado(bool Viaje, PasosConManejo& paso);
    // The origin deposit as stored (trimmed, right-aligned to 4).
    QString CodigoOrigen() const;
    // Adds the row of an order's header; its position.
    int AgregaOrden(const ado::Recordset& Cabecera);
    void CargaPendientesDeStock(const QString& IdOC, PasosConManejo& paso);
    void CargaOrdenesGrabadas(PasosConManejo& paso);
    // The trip frame from a trip's row.
    void LlenaViaje(const ado::Recordset& Viaje, const QString& NumeroViaje);
    // Why a trip bound for the business unit `Unidad` is not the operator's to handle (`Accion`:
    // what the operator tried, `Prohibido`: what may not be done); empty when it is (a trip
    // without a unit is every unit's).
    static QString RechazoDeUnidad(const QString& Unidad, const QString& Accion, const QString& Prohibido);
    void Cancelar();

    // ---- the detail (DetalleTransferencia.cpp, ArticulosTransferencia.cpp)
    struct CargaOrden;
    // Back on the order list with both grids empty (nothing loaded, or a load left).
    void VuelveALista();
    // One order's rows into both grids; false when the error dialog said to leave.
    bool CargaOrdenEnGrillas(CargaOrden& Carga, PasosConManejo& paso);
    // What the origin deposit holds of the chosen orders' goods, read once for the load.
    bool LeeDisponibles(CargaOrden& Carga, const QStringList& Ordenes, PasosConManejo& paso);
    // What the article lines of an order need, read once for the order.
    bool LeeOrden(CargaOrden& Carga, PasosConManejo& paso);
    // The article row of a line of the order (per-order grid), and the line offered to the
    // consolidated grid.
    void AgregaArticulo(CargaOrden& Carga, size_t Linea);
    void ConsolidaArticulo(CargaOrden& Carga, const ado::Recordset& Lineas);

    // ---- the checks of the grid quantities (CantidadesTransferencia.cpp)
    QString ChequeaCantidad(bool EnDetalle, const QString& Valor, PasosConManejo& paso);
    QString ChequeaCantidadUds(bool EnDetalle, const QString& Valor, PasosConManejo& paso);
    QString ChequeaCoeficiente(const QString& Valor, PasosConManejo& paso);
    // The expiry date the box proposes for a perishable line without one: a date the origin holds
    // for it.
    QString FechaPropuesta(long Fila, const ado::Currency& Cantidad) const;
    // A size line of an article with serials (and no lots): one size a unit, beside its serial.
    bool TallesConSeries(long Fila) const;
    // Whether the lots a row was last given in the lot dialog were given for another quantity where
    // either has a fraction: they then say nothing of the row's units now.
    bool LotesDeOtraCantidad(long Fila, const ado::Currency& Cantidad) const;
    // Whether the line `Fila` is at one unit a box by the operator's own figure ("Uds x Bl" 1
    // typed, not a weight typed nor what the window shows for the units its groups hold a box): its
    // rows then take the quantity itself as its units, exact to the column, not the two decimals
    // "Cant.Ud.Vta" shows. The checks and the posting read the line's units so alike.
    bool UnoPorCajaDado(long Fila) const;
    // What the line `Fila` takes in its sales unit, as its rows write it (see `UnoPorCajaDado`).
    QString VentaDeLinea(long Fila) const;
    // Lots and serials, expiry date and sizes of the line `Fila` for `Cantidad`.
    void PideDatosDeLinea(long Fila, const ado::Currency& Cantidad, PasosConManejo& paso);
    // The units of a serial line's article the origin holds of its order without a serial (written
    // so by a reception whose serials were not typed, or by another program): the serial dialog may
    // leave so many rows blank, and they go as they are held.
    long UnidadesSinSerie(long Fila) const;
    // What the units per bundle and the quantity in sales units of the line `Fila` become once its
    // quantity is `Cantidad` (typed as `Tecleada`), each when it changes: a weight the operator
    // typed (or the collector counted, `VentaContada`) since the quantity last changed stands (the
    // units per bundle follow it); otherwise the weight follows the quantity, by what the groups
    // it takes hold where they are at another bundle (units per bundle typed before forgotten, but
    // on a weighed line), by the units per bundle the operator gave (typed, or set by a weight
    // typed before), else converted to the sales unit as the stock rows convert it, the units per
    // bundle with it. Nothing when the quantity in sales units would reach the largest quantity.
    struct ColumnasDeVenta {
        std::optional<QString> Coeficiente;
        std::optional<QString> Venta;
    };
    std::optional<ColumnasDeVenta> UnidadVentaDe(long Fila, const ado::Currency& Cantidad,
                                                 const QString& Tecleada);
    // What `Cantidad` of the line `Fila` takes in its sales unit by what the groups it takes hold a
    // unit (their own units per bundle: boxes a trip took at 10 cans, of an order that asks 12;
    // none, boxes another program emptied; a line without lots yet, its share of all held), where
    // that is not what the article's equivalence gives; none where it is, where a group taken is
    // not held or does not say its base, or where no equivalence leads to the sales unit.
    // `Grupos`: the groups it takes, when not those its lists name (the load's, every group held).
    std::optional<ado::Currency> VentaTenida(long Fila, const ado::Currency& Cantidad,
                                             const std::vector<Entrada>* Grupos = nullptr);
    // What those groups hold for `Cantidad` in the sales unit, whatever the equivalence gives; none
    // where a group taken is not held or does not say its base.
    std::optional<ado::Currency> VentaQueTienen(long Fila, const ado::Currency& Cantidad,
                                                const std::vector<Entrada>* Grupos = nullptr);
    // The sales units the collector counted on the line `Fila` (none: not counted so, or typed over
    // since): what the groups it takes hold for `Cantidad` where the count, at the three decimals
    // its file carries, is that; else the count itself.
    std::optional<ado::Currency> VentaContada(long Fila, const ado::Currency& Cantidad);
    // A line in the kilogram unit may take more than the load proposed (weights vary), never more
    // than the origin deposit holds of its order's goods: what it holds of the line's article and
    // unit, less what the order's other lines of them take. Read afresh.
    ado::Currency KilosDisponibles(long Fila);

    // The checks of one field, each answering the message of its refusal (empty: accepted).
    QString ChequeaUnidadNegocio(const QString& Valor, PasosConManejo& paso);
    QString ChequeaLetra(PasosConManejo& paso);
    QString ChequeaLetraViaje(PasosConManejo& paso);
    QString ChequeaCuenta(Campo& Texto, const QString& Valor, PasosConManejo& paso);
    QString ChequeaDeposito(const QString& Valor, bool Origen, PasosConManejo& paso);
    QString ChequeaChofer(const QString& Valor, PasosConManejo& paso);
    QString ChequeaVehiculo(const QString& Valor, PasosConManejo& paso);

    // ---- what the origin holds (DetalleTransferencia.cpp)
    // The trip chosen in the combo, with the transfer that opened it.
    ViajeContinuado ViajeElegido() const;
    // The order of a row of the per-order grid: that of the order's heading row above it.
    QString OrdenDeFila(long Fila) const;
    // What the origin deposit holds (an open trip: what the trip still holds) of the orders of the
    // per-order grid, read now; with `Escritas`, also how the deposit writes each group.
    bool LeeExistencias(Existencias& Destino, PasosConManejo& paso, bool Escritas = false);

    // ---- the checks before saving (ChequeosTransferencia.cpp)
    // The expiry date a perishable line `Fila` lacks, asked by the cell editor's check of its
    // quantity (column 6); `HuboError` tells whether it was refused.
    void ChequeaVencimiento(long Fila);
    // Every group the lines take (lot, serial, expiry date, size) against what the origin holds of
    // it (as the checks read it): the message naming the first line that takes what is not there,
    // else empty.
    QString ChequeaExistencias();

    // What the order list reads (the supplier, the origin), typed and not accepted, checked before
    // a load; false when one was refused (told, and given the focus) or a load is running.
    bool CabeceraDeLaLista();

    PuertoTransferencia& puerto_;
    std::vector<Campo> campos_;
    // The numbers the last save committed wrote: its transfer's (none when no row went under
    // it) and its new trip's (none when it continued one).
    struct NumerosGrabados {
        QString Transferencia;
        QString Viaje;
    } grabados_;
    // The fields typed and not accepted since: a load checks those the list reads first.
    campos::PorConfirmar porConfirmar_;
    int anidados_ = 0;
    bool chkTodosPropio_ = false;  // the tick-all box is being put back by its own handler
    // The consolidated rows by kind and key: a line finds its row without going through the grid.
    detalle::IndiceConsolidado consolidadas_{MSFlexGrid2};
    // The rows of the per-order grid whose quantity in sales units the operator typed since their
    // quantity last changed (that weight stands), and those whose units per bundle the operator
    // gave, typed or through a weight typed (a new quantity takes its weight by them).
    std::set<long> ventasTecleadas_;
    std::set<long> coeficientesTecleados_;
    // Of those, the rows whose weight the collector counted: its count, as its file carries it.
    std::map<long, ado::Currency> contadasColectora_;
    // The quantity each row's lots were last given for in the lot dialog: a row a unit, the last of
    // a quantity with a fraction taking the fraction.
    std::map<long, ado::Currency> cantidadDeLotes_;
    std::unique_ptr<ClsCmnCptes> cmnCptes_;
    // What a continued trip carried when its lines were loaded: a save refuses, once, a trip
    // another workstation has changed since (its lines no longer say what the trip holds).
    struct CargaDeViaje {
        ViajeContinuado Viaje;
        std::vector<TransferenciaEnViaje> Transferencias;
    };
    std::optional<CargaDeViaje> cargaDeViaje_;
    // The save being made found its continued trip gone.
    bool viajeAnulado_ = false;
    // The rows of the per-order grid whose lots or serials are still those the load proposed (what
    // the origin holds), not any the operator gave: the lot dialog drops what the quantity does
    // not take of them without a word.
    std::set<long> listasPropuestas_;
    // What the origin holds of the grid's orders' goods, as the load (or the checks before saving)
    // last read it: the lots, dates and sizes a line is offered.
    Existencias existencias_;
    // Asks whether to go on and then the collector's folder, to save into or to open from; false
    // when the operator said no or cancelled.
    bool PideCarpetaColectora(bool Guardar, PasosConManejo& paso, QString& Carpeta);
};

}  // namespace transferencia
