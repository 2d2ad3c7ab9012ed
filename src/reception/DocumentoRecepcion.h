#pragma once
// The reception of stock-transfer delivery notes, without its window: the form's state, its header
// and search fields, the list of pending notes (a list model), the state of the controls around
// them, the per-voucher, consolidated and the save's two hidden grids as models; and the procedures
// that reset and number it, list, search and load the notes, show a stored reception, check the
// fields and quantities, save, and exchange with the data collector. It reaches the operator only
// through its port; the window binds its controls to it and shows what it holds whenever it
// announces a change.
//
// Split by concern: fields, the notes' load and a stored reception (DocumentoRecepcion.cpp), reset,
// numbering, commands and the toolbar (ReinicioRecepcion.cpp), the pending list and the search
// (PendientesRecepcion.cpp), the detail tabs (PestanasRecepcion.cpp), the field checks, the lookup
// and the reports (CamposRecepcion.cpp), the grid quantities (CantidadesRecepcion.cpp), the save
// (GrabacionRecepcion.cpp), the collector exchange (ColectoraRecepcion.cpp).
#include "dialogs/ChequeosCabecera.h"
#include "dialogs/ControlesFormulario.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/ModeloLista.h"
#include "reception/DetalleRecepcion.h"
#include "reception/EstadoIngresorio.h"
#include "reception/PuertoRecepcion.h"
#include "session/ManejoErrores.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClsCmnCptes;

namespace recepcion {

struct RemitoRecepcion;

// One header or search field: its data field (what the checks know it by), its tag (its lookup
// and typing mask), its maximum length (0 no limit), its text and whether it takes input.
struct CampoRecepcion {
    QString DataField;
    QString Tag;
    int MaxLength = 0;
    QString Texto;
    bool Habilitado = true;
};

// What the window shows besides the fields and the list.
struct ControlesRecepcion {
    QString Titulo = QStringLiteral("Ingresorio");
    dialogos::EstadoBoton cmdCargar;
    dialogos::EstadoBoton cmdReporte;
    dialogos::EstadoBoton cmdReporteCons{true, false};
    dialogos::EstadoBoton cmdExportar{true, false};
    dialogos::EstadoBoton cmdImportar{true, false};
    // The deposit filter of the list: ticked, and whether it takes a click.
    bool chkFiltraDep = false;
    bool chkFiltraDepHabilitado = true;
    // The tick-all box: ticked, and whether it is shown.
    bool chkTodos = false;
    bool chkTodosVisible = true;
    // The header frame and the search frame.
    bool FrmEncHabilitado = true;
    bool FrmCRHabilitado = true;
    // The voucher combo: its items, the one chosen and whether it takes a choice.
    QStringList CmbLista{QStringLiteral("TR - Transferencias entre Depósitos")};
    int CmbListaIndice = 0;
    bool CmbListaHabilitado = true;
    // The tabs (0 the list, 3 hidden): the one chosen and which take a choice. While the grids hold
    // the list's notes the list tab takes no click (the document still selects it).
    int SSTab1 = 0;
    std::array<bool, 4> SSTab1Habilitada{true, true, true, true};
    bool ListaBloqueada = false;
    // Labels: the descriptions beside the account and the deposit, the business unit, the tabs'.
    QString lblProv = QStringLiteral("...");
    QString LblDescDeposito = QStringLiteral("...");
    QString lbluneg;
    QString lblTab1;
    QString lblTab2;
    QString lblTab3;
    dialogos::EstadosBarra Barra;
};

class DocumentoRecepcion : public QObject {
    Q_OBJECT

  public:
    explicit DocumentoRecepcion(QObject* parent = nullptr);
    ~DocumentoRecepcion() override;

    // Whoever shows the document; set before anything asks the operator.
    void PonePuerto(PuertoRecepcion& Puerto) { puerto_ = &Puerto; }
    PuertoRecepcion& Puerto() { return *puerto_; }

    EstadoIngresorio Estado;
    ControlesRecepcion Ctl;
    // The delivery notes pending (or those a stored reception shown received).
    controles::ModeloLista LvwOC;
    // The per-voucher and consolidated detail grids, and the two the save fills without showing.
    controles::FlexGrid MSFlexGrid1{QStringLiteral("MSFlexGrid1")};
    controles::FlexGrid MSFlexGrid2{QStringLiteral("MSFlexGrid2")};
    controles::FlexGrid MsFlexGridStock{QStringLiteral("MsFlexGridStock")};
    controles::FlexGrid MSFlexGridDif{QStringLiteral("MSFlexGridDif")};
    // The rows the form keeps open on its active table.
    std::unique_ptr<ado::Recordset> RsTablaActiva;

    // The detail grids' procedures.
    DetalleRecepcion& Detalle() { return detalle_; }
    // The voucher class of the form (lots and serials, the hidden grids' layout), made on first use.
    ClsCmnCptes& CmnCptes();

    // ---- fields, by index as the form was designed
    const std::vector<CampoRecepcion>& Campos() const { return campos_; }
    CampoRecepcion& CampoEn(int16_t Indice) { return campos_.at(static_cast<size_t>(Indice)); }
    // The index of the field of a data field (letter case ignored), -1 when no field has it.
    int16_t Indice(const QString& DataField) const;
    // The text of the field of a data field; empty when no field has it.
    QString Texto(const QString& DataField) const;
    // Writes a field and announces it.
    void PoneTexto(const QString& DataField, const QString& Texto);
    // What the operator typed into a field; announces nothing.
    void PoneTextoTecleado(int16_t Indice, const QString& Texto);
    // The description beside the account, or beside the deposit, announced.
    void PoneDescripcionCuenta(const QString& Texto);
    void PoneDescripcionDeposito(const QString& Texto);

    // ---- load, reset, numbering and commands (ReinicioRecepcion.cpp)
    // What the form reads once the session is open: how notes are received and listed, the stock
    // motive of receptions (named in the title), the business unit; the active table opened.
    void Carga();
    // The stock motive's description into the title.
    void PoneTituloMotivo();
    // A new reception: every field empty but today's date, the next number, the search's voucher
    // type and the user's deposit; the grids laid out empty (a save takes what they hold), the list
    // and the header free again; the notes of a stored reception shown leave the list.
    void Inicializa();
    // The fields and the toolbar for the list (`Off`) or for a new reception.
    void DetalleOn(bool Off);
    // The next reception number of the numbering into the number fields.
    void ProponerNumeracion();
    void AbrirRecordset(const QString& lTablaActiva);
    // The toolbar's command words; CERRAR is the window's.
    void Pendrix1_click(const QString& command);

    // ---- the pending list and the search (PendientesRecepcion.cpp)
    void EncolumnarList();
    // The pending notes (or, `Grabado`, those the stored reception IdComprobanteActual received).
    void CargarPendientes(bool Grabado);
    // The pending notes listed anew; what the list reads (the deposit while it filters, the date
    // from) typed and not accepted is checked first, and a refusal lists nothing.
    void cmdCargar_Click();
    // The field with the focus when the operator asks for the list (F9, its button, the deposit
    // filter): the load checks it as Enter would, typed or not.
    void CampoAConfirmar(int16_t Indice) { porConfirmar_.Tecleado(Indice); }
    // The deposit filter set to `Marcado` by the operator.
    void chkFiltraDep_Click(bool Marcado);
    void RecargarLista();
    // The tick-all box set to `Marcado` by the operator.
    void chkTodos_Click(bool Marcado);
    void LvwOC_ColumnClick(int Columna);
    // The note named by the search fields ticked in the list, or added to it when it may be
    // received; otherwise the operator is told why and may see where it stands.
    void CmdBuscar_Click();
    void cmdVer_Click();
    // Whether row `Fila` (from 0) is ticked: never while the list shows no tick boxes.
    bool Marcada(int Fila) const;

    // ---- the detail tabs (PestanasRecepcion.cpp)
    // The tab `Pestana` chosen; false when it may not change now (the list is loading, or locked
    // while the grids hold its notes). Leaving the list loads the grids.
    bool SSTab1_Click(int Pestana);
    // The delivery notes into both grids, laid out afresh, as a load from the list does; false when
    // the handler said to leave (nothing is left in the grids then) or no note was loaded.
    bool CargaRemitos(const std::vector<RemitoRecepcion>& Remitos, PasosConManejo& paso);
    // The stored reception IdComprobanteActual: its header, read-only (Visualizando), and its notes
    // in the list; nothing but the message when another module of the system stored it.
    void CargarEncabezadoGrabado();
    // The received lines of its delivery notes into both grids, a view that follows none.
    void CargaRemitosGrabados(const std::vector<QString>& Numeros, PasosConManejo& paso);

    // ---- the checks and the lookup (CamposRecepcion.cpp, CantidadesRecepcion.cpp)
    // Checks one header or search field; HuboError tells whether it was refused (the refusal was
    // told and the field asked for the focus back).
    virtual void CampoValida(int16_t Indice);
    // The check of the value typed into the cell editor `Editor` ("txtEdit1" of the per-voucher
    // grid, "txtEdit2" of the consolidated one) over its grid's current row, by the editor's data
    // field; HuboError tells whether it was refused. It writes what follows the value (lots,
    // serials, expiry date, sales units, the consolidated total), not the cell itself.
    virtual void CampoValidaCelda(const QString& Editor, const QString& DataField, const QString& Valor);
    // The data field the cell editor takes over a column of the detail grids: the received quantity
    // and the quantity in sales units; empty for a column the checks know nothing of.
    static QString CampoDeColumna(long Columna);
    // The lookup of the header field being edited (Estado.TextoActivo).
    void cmdConsultar();
    // The report of the listed notes: the ticked rows, or every row while the list shows no boxes.
    virtual void MostrarReporte(bool Detallado);
    void cmdReporte_Click();
    void cmdReporteCons_Click();

    // ---- the save (GrabacionRecepcion.cpp)
    // The checks before saving: the header fields, and every received line's lots and serials.
    virtual bool Datosvalidos();
    // Saves the reception of the notes in the per-voucher grid in one transaction. HuboError is
    // true afterwards when nothing was saved, and NumeroDuplicado when the number was taken.
    virtual void ActualizarDatos();
    // The save command: the checks, then the save, renumbered after a duplicate number a bounded
    // number of times; after a good save the report and a new reception. Each step runs under `paso`.
    void Grabar(PasosConManejo& paso);

    // ---- the data-collector exchange (ColectoraRecepcion.cpp)
    void cmdExportar_Click();
    void cmdImportar_Click();

  signals:
    // Something the window shows changed: fields, controls, labels or states.
    void Cambio();
    // The pending list's load ended: the window widens its columns to what they show.
    void ListaCargada();

  private:
    // Announces a change once the outermost procedure running ends.
    class Aviso {
      public:
        explicit Aviso(DocumentoRecepcion& d) : d_(d) { ++d_.anidados_; }
        ~Aviso();
        Aviso(const Aviso&) = delete;
        Aviso& operator=(const Aviso&) = delete;

      private:
        DocumentoRecepcion& d_;
    };
    // Announces now: before the operator is asked something or events run.
    void AvisaAhora() { emit Cambio(); }
    // The port, with the window brought up to date first.
    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo);
    void DejaCorrerEventos();
    void EnfocaCampo(const QString& DataField);

    void CargarCmbLista();
    // Locks (or frees) what would reload the list while the grids hold its notes.
    void BloqueaLista(bool Bloquea);
    // The number fields take input as the numbered book says (and never while the list is locked).
    void AplicaPermisosDeNumeracion();
    // Adds a row of a note's header to the list, ticked when `Directo` (a note searched for) or
    // while the tick-all box is ticked.
    void CargarList1(const ado::Recordset& Rs, bool Directo);
    bool EstaRecepcionado(const QString& Tc, const QString& Numero);
    void Cancelar(PasosConManejo& paso);
    // After a good save: the report, a new reception and the operator back at the deposit.
    void TrasGrabar(PasosConManejo& paso);
    // The header of the stored reception; false, after telling the operator, when another module
    // of the system stored it.
    bool LeeEncabezadoGrabado();
    void CargarDetalleComprobantes();
    void CargarDetalleGrabado();
    // Back to the list with no notes in the grids (no note loaded, or a load abandoned).
    void VuelveALista();
    // The list and the header out of reach and the detail tab shown, for a collector's import.
    void PreparaImportacion(PasosConManejo& paso);
    // The header fields checked as before saving (the account passed over); false at the first one
    // refused, after telling why.
    bool ChequeaCabecera();

    // Each check of one field answers the message of its refusal, empty when the value passes; its
    // steps run under the check's error dialog.
    QString ChequeaBusqueda(const QString& Valor, PasosConManejo& paso);
    QString ChequeaLetra(PasosConManejo& paso);
    QString ChequeaCuenta(CampoRecepcion& Texto, const QString& Valor, PasosConManejo& paso);
    QString ChequeaDeposito(const QString& Valor, PasosConManejo& paso);
    QString ChequeaCantidad(bool EnDetalle, const QString& Valor, PasosConManejo& paso);
    QString ChequeaCantidadUds(bool EnDetalle, const QString& Valor, PasosConManejo& paso);
    // The lots, serials or expiry date of the received line `Fila` of the per-voucher grid.
    void PideLotesSeriesYVencimiento(long Fila, const ado::Currency& Cantidad, PasosConManejo& paso);

    PuertoRecepcion* puerto_ = nullptr;
    std::vector<CampoRecepcion> campos_;
    // The fields typed and not accepted since: a load checks those the list reads first.
    campos::PorConfirmar porConfirmar_;
    int anidados_ = 0;
    DetalleRecepcion detalle_{MSFlexGrid1, MSFlexGrid2, Estado};
    std::unique_ptr<ClsCmnCptes> cmnCptes_;
    // An export or an import is running (the export lets events run between grid rows).
    bool colectoraEnCurso_ = false;
};

}  // namespace recepcion
