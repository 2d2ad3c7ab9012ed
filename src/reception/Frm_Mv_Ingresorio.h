#pragma once
// "Ingresorio": the reception of stock-transfer delivery notes at a deposit, the program's start-up
// window. The operator lists the delivery notes still pending for the business unit, ticks the ones
// that arrived (or finds one by its number), and sees their lines in two detail grids, per note and
// consolidated, where the received quantities are confirmed or corrected; or types the number of a
// stored reception to see it again.
//
// The window shows a DocumentoRecepcion (the state, the fields, the list, the controls' states, the
// grids and every procedure, without widgets): its boxes and controls hand what the operator does
// to the document, and it shows what the document holds whenever the document announces a change;
// it answers the document's port. The window is split by concern over several files: controls and
// binding, load and unload, commands and keys, layout and legend, cell editor, the port.
#include "outside/controls/MatrizControles.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/controls/TextBox.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/EstadoIngresorio.h"
#include "reception/PuertoRecepcion.h"

#include <QMainWindow>
#include <QString>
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
class VistaLista;
}  // namespace controles
namespace Pendrix2021 {
class Pendrix;
}
namespace campos {
class CamposCabecera;
class FocoSaliente;
}  // namespace campos
namespace dialogos {
class EditorDetalle;
}

namespace recepcion {
// The differences dialogs over the grid, run through the operator and opened on `Padre` (none:
// a window of their own), as the window answers PideDiferencias.
bool PideDiferenciasEnDialogo(controles::FlexGrid& Diferencias, const QString& DepositoRecibe,
                              QWidget* Padre);
}  // namespace recepcion

class Frm_Mv_Ingresorio : public QMainWindow, public recepcion::PuertoRecepcion {
    Q_OBJECT

  public:
    explicit Frm_Mv_Ingresorio(QWidget* parent = nullptr);
    // The window over a document of the caller's (tests: one whose save and checks they decide).
    explicit Frm_Mv_Ingresorio(std::unique_ptr<recepcion::DocumentoRecepcion> Documento,
                               QWidget* parent = nullptr);
    ~Frm_Mv_Ingresorio() override;

  private:
    std::unique_ptr<recepcion::DocumentoRecepcion> documento_;

  public:
    // The session command line the load starts the session with; empty: the process's own.
    QString LineaComando;

    // ---- the document and its state
    EstadoIngresorio& Estado;
    recepcion::DocumentoRecepcion& Documento() { return *documento_; }
    recepcion::DetalleRecepcion& Detalle() { return documento_->Detalle(); }
    // The text control being edited (a header field or a grid's editor).
    controles::TextBox* TextoActivo = nullptr;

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
    // The view of the document's list of notes.
    controles::VistaLista* LvwOC = nullptr;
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

    // ---- what the window does with its own controls
    void AsignarDatos();
    // A field checked as Enter or leaving it checks it: a header field, or a grid's cell editor.
    void CampoValida(controles::TextBox& Texto);
    void BlanqueaFila(controles::FlexGrid& MsFlexGrid, long Fila, long Desde = 0);
    void TextPropiedades(controles::TextBox& Texto, long Columna);
    void MsflexKey(controles::FlexGrid& MsFlexGrid, int KeyCode);
    void MsflexGridEdt(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyAscii);
    void EditKeyCode(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyCode, int Shift);

    // ---- events (each hands the operator's act to the document)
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
    void Inicializa() { documento_->Inicializa(); }
    void cmdCargar_Click() { documento_->cmdCargar_Click(); }
    void CmdBuscar_Click() { documento_->CmdBuscar_Click(); }
    void cmdVer_Click() { documento_->cmdVer_Click(); }
    void cmdReporte_Click() { documento_->cmdReporte_Click(); }
    void cmdReporteCons_Click() { documento_->cmdReporteCons_Click(); }
    void cmdExportar_Click() { documento_->cmdExportar_Click(); }
    void cmdImportar_Click() { documento_->cmdImportar_Click(); }
    void cmdConsultar();

    // ---- the document's port (IngresorioPuerto.cpp)
    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) override;
    int TrataError(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) override;
    void CartelInicio(const QString& Titulo, bool PermiteCancelar) override;
    bool CartelMostrar(const QString& L1, const QString& L2, const QString& L3) override;
    void CartelCerrar() override;
    void DejaCorrerEventos() override;
    QString Consulta(const QString& TablaOSentencia, const QString& Devuelto) override;
    bool PideFecha(QString& Fecha) override;
    void CamposVaciados() override;
    void EnfocaCampo(int16_t Indice) override;
    void EnterEnCampo(int16_t Indice) override;
    void CompruebaCampo(int16_t Indice) override;
    QString PideVencimiento(const QString& Fecha, const QString& Articulo,
                            const QString& Descripcion) override;
    void MuestraDialogoArchivo(controles::CommonDialog& CD, bool Guardar) override;
    void MuestraEstadoRemito(const QString& Tc, const QString& Sucursal, const QString& Numero,
                             const QString& Letra, const QString& VistaPendientes) override;
    bool PideDiferencias(controles::FlexGrid& Diferencias, const QString& DepositoRecibe) override;
    const controles::MedidorTexto& Medidor() override { return medida_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // Built in Frm_Mv_Ingresorio.cpp.
    void CreaControles();
    QWidget* CreaEncabezado();
    QWidget* CreaPestanas();
    QWidget* CreaPie();
    void ConectaEventos();
    void ConectaEditor(controles::FlexGrid& Grilla, controles::TextBox& Editor);
    // What the document holds into the boxes, controls and labels.
    void Refleja();
    // The list's column widths as the document laid them out.
    void AnchosDeLista();
    // The typing filter of the header fields.
    void FiltraTecla(controles::TextBox& Caja, int& KeyAscii);
    void PintarReferencias();
    controles::TextBox& Campo(const QString& DataField);
    // The index of the header field being edited; -1 when the text being edited is none of them.
    int16_t IndiceActivo() const;
    // The operator asks for the list where the focus is: a header field there is checked by the load.
    void ConfirmaEnfocado();
    // The cell editor of a grid.
    dialogos::EditorDetalle* EditorDe(const controles::FlexGrid& Grilla) const;

    std::unique_ptr<dialogos::EditorDetalle> editor1_;
    std::unique_ptr<dialogos::EditorDetalle> editor2_;
    controles::MedidaDeFormulario medida_{*this};
    std::unique_ptr<campos::CamposCabecera> camposCabecera_;
    // Which box the operator is leaving while a check runs.
    std::unique_ptr<campos::FocoSaliente> foco_;
    bool leyendaVisible_ = false;
    bool reflejando_ = false;
    bool maximizando_ = false;
};
