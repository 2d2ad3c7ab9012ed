#pragma once
// "Ingresorio": the reception of stock-transfer delivery notes at a deposit, the program's start-up
// window. The operator lists the delivery notes still pending for the business unit, ticks the ones
// that arrived (or finds one by its number), and sees their lines in two detail grids, per note and
// consolidated, where the received quantities are confirmed or corrected; or types the number of a
// stored reception to see it again.
//
// The window shows a DocumentoRecepcion (the state, the fields' values, the grids, the save and the
// collector exchange, without widgets): its boxes write into the document's fields, and it shows
// the document again whenever the document announces a change; it answers the document's port.
// Its field checks, lookups and reports are ChequeosIngresorio. The window is split by concern
// over several files: start-up and reset, commands and keys, layout and legend, pending list,
// search, detail loading, cell editor.
#include "outside/ado/Recordset.h"
#include "outside/controls/ListView.h"
#include "outside/controls/MatrizControles.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/controls/TextBox.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/EstadoIngresorio.h"
#include "reception/PuertoRecepcion.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace controles {
class FlexGrid;
class SkinFramework;
class StatusBar;
}  // namespace controles
namespace Pendrix2021 {
class Pendrix;
}
namespace recepcion {
class ChequeosRecepcion;
}
namespace campos {
class CamposCabecera;
}
namespace dialogos {
class EditorDetalle;
}

class Frm_Mv_Ingresorio : public QMainWindow, public recepcion::PuertoRecepcion {
    Q_OBJECT

  public:
    explicit Frm_Mv_Ingresorio(QWidget* parent = nullptr);
    // The window over a document of the caller's (tests: one whose save they decide).
    explicit Frm_Mv_Ingresorio(std::unique_ptr<recepcion::DocumentoRecepcion> Documento,
                               QWidget* parent = nullptr);
    ~Frm_Mv_Ingresorio() override;

  private:
    std::unique_ptr<recepcion::DocumentoRecepcion> documento_;

  public:
    // The session command line the load starts the session with; empty: the process's own.
    QString LineaComando;

    // ---- the document's state
    EstadoIngresorio& Estado;
    recepcion::DocumentoRecepcion& Documento() { return *documento_; }
    // The text control being edited (a header field or a grid's editor): what the lookup works on.
    controles::TextBox* TextoActivo = nullptr;

    // The window's open recordset on its active table.
    std::unique_ptr<ado::Recordset> RsTablaActiva;

    // ---- controls
    Pendrix2021::Pendrix* Pendrix1 = nullptr;
    controles::SkinFramework* SkinFramework1 = nullptr;
    controles::StatusBar* sbStatusBar = nullptr;
    QGroupBox* FrmEnc = nullptr;
    QComboBox* CmbLista = nullptr;
    controles::MatrizControles<controles::TextBox> TxtFields{QStringLiteral("TxtFields")};
    QLabel* lbluneg = nullptr;
    QLabel* lblProv = nullptr;
    QLabel* LblDescDeposito = nullptr;
    QCheckBox* chkFiltraDep = nullptr;
    QPushButton* cmdCargar = nullptr;
    QGroupBox* FrmCR = nullptr;
    QPushButton* CmdBuscar = nullptr;
    QPushButton* cmdVer = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QLabel* lblTab1 = nullptr;
    QLabel* lblTab2 = nullptr;
    QLabel* lblTab3 = nullptr;
    controles::ListView* LvwOC = nullptr;
    QCheckBox* chkTodos = nullptr;
    controles::FlexGrid* MSFlexGrid1 = nullptr;
    controles::FlexGrid* MSFlexGrid2 = nullptr;
    controles::FlexGrid* MsFlexGridStock = nullptr;
    controles::FlexGrid* MSFlexGridDif = nullptr;
    controles::TextBox* txtEdit1 = nullptr;
    controles::TextBox* txtEdit2 = nullptr;
    controles::TextBox* txtEditStock = nullptr;
    controles::TextBox* txtEditDif = nullptr;
    QPushButton* cmdReporte = nullptr;
    QPushButton* cmdReporteCons = nullptr;
    QPushButton* cmdExportar = nullptr;
    QPushButton* cmdImportar = nullptr;
    QFrame* FrmHelp = nullptr;
    QLabel* ImgHelp = nullptr;
    QLabel* lblColorArticulos = nullptr;
    QLabel* lblColorServicios = nullptr;
    QLabel* lblColorOtros = nullptr;
    QLabel* lblColorEditables = nullptr;
    QLabel* lblColorSinDatos = nullptr;
    QLabel* lblColorAutoActualizables = nullptr;

    // ---- public methods
    void Inicializa();
    void DetalleOn(bool Off);
    void ActualizarDatos();
    void AbrirRecordset(const QString& lTablaActiva);
    void AsignarDatos();
    bool Datosvalidos();
    void CargarList1(const ado::Recordset& Rs, bool Directo = false);
    void EncolumnarList();
    void CampoValida(controles::TextBox& Texto);
    void cmdConsultar();
    void BlanqueaFila(controles::FlexGrid& MsFlexGrid, long Fila, long Desde = 0);
    void TextPropiedades(controles::TextBox& Texto, long Columna);
    void MsflexKey(controles::FlexGrid& MsFlexGrid, int KeyCode);
    void MsflexGridEdt(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyAscii);
    void EditKeyCode(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyCode, int Shift);

    // The field checks, lookups and reports the window calls; the window owns them.
    void PoneChequeos(std::unique_ptr<recepcion::ChequeosRecepcion> Chequeos);

    // ---- events
    // The load: opens the session and prepares the window. False when the session did not start;
    // the window must not be shown then.
    bool Form_Load();
    // The unload: ends the session and the process.
    void Form_Unload(int& Cancel);
    void Pendrix1_click(const QString& command);
    void Form_KeyDown(int& KeyCode, int Shift);
    void CmbLista_KeyDown(int& KeyCode, int Shift);
    void Form_Resize();
    void ImgHelp_Click();
    void cmdCargar_Click();
    void chkFiltraDep_Click();
    void chkTodos_Click();
    void LvwOC_ColumnClick(int Columna);
    void RecargarLista();
    void CmdBuscar_Click();
    void cmdVer_Click();
    void SSTab1_Click(int PreviousTab);
    void cmdReporte_Click();
    void cmdReporteCons_Click();
    void cmdExportar_Click();
    void cmdImportar_Click();

    // The view of a stored reception: IdComprobanteActual's header and notes (the field check of
    // the number calls it once the operator agrees).
    void CargarEncabezadoGrabado();

    // The detail grids' procedures.
    recepcion::DetalleRecepcion& Detalle() { return documento_->Detalle(); }

    // The next reception number of the numbering into the number fields (the field check of the
    // letter renumbers with it while saving).
    void ProponerNumeracion();
    // The header fields' handlers (the lookup runs the Enter handling of its field).
    campos::CamposCabecera& CamposEncabezado() { return *camposCabecera_; }

    // ---- the document's port (IngresorioPuerto.cpp)
    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) override;
    int TrataError(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) override;
    void CartelInicio(const QString& Titulo, bool PermiteCancelar) override;
    bool CartelMostrar(const QString& L1, const QString& L2, const QString& L3) override;
    void CartelCerrar() override;
    void DejaCorrerEventos() override;
    bool PideDiferencias(controles::FlexGrid& Diferencias) override;
    bool ChequeaCabecera() override;
    void Grabada(PasosConManejo& paso) override;
    void Nueva() override;
    std::vector<QString> RemitosListados() override;
    void PreparaImportacion(PasosConManejo& paso) override;
    const controles::MedidorTexto& Medidor() override { return medida_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // Built in Frm_Mv_Ingresorio.cpp.
    void CreaControles();
    // The document's fields and descriptions into the boxes and labels that differ.
    void MuestraDocumento();
    QWidget* CreaEncabezado();
    QWidget* CreaPestanas();
    QWidget* CreaPie();
    void ConectaEventos();
    void ConectaEditor(controles::FlexGrid& Grilla, controles::TextBox& Editor);
    // The typing filter of the header fields.
    void FiltraTecla(controles::TextBox& Caja, int& KeyAscii);

    void CargarCmbLista();
    void PintarReferencias();
    void Grabar(PasosConManejo& paso);
    void Cancelar(PasosConManejo& paso);
    void CargarPendientes(bool Grabado);
    bool EstaRecepcionado(const QString& Tc, const QString& Numero);
    void CargarDetalleComprobantes();
    void CargarDetalleGrabado();
    // Back to the list with no notes in the grids (no note loaded, or a load abandoned).
    void VuelveALista();
    // Locks (or frees) what would reload the list while the grids hold its notes.
    void BloqueaLista(bool Bloquea);
    controles::TextBox& Campo(const QString& DataField);
    // The window selects a tab itself, the locked list tab included.
    void SeleccionaPestana(int Pestana);
    // The cell editor of a grid.
    dialogos::EditorDetalle* EditorDe(const controles::FlexGrid& Grilla) const;
    std::unique_ptr<dialogos::EditorDetalle> editor1_;
    std::unique_ptr<dialogos::EditorDetalle> editor2_;
    controles::ListItem ItemPendiente;

    std::unique_ptr<recepcion::ChequeosRecepcion> chequeos_;
    controles::MedidaDeFormulario medida_{*this};
    std::unique_ptr<campos::CamposCabecera> camposCabecera_;
    bool leyendaVisible_ = false;
    int pestanaActual_ = 0;
    bool seleccionPorCodigo_ = false;
    bool listaBloqueada_ = false;
    bool maximizando_ = false;
};
