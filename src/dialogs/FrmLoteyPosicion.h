#pragma once
// The storage-position and lot picker: the operator spreads a requested quantity of one article
// over the positions (and, when asked, the lots) of a deposit that hold stock of it, plus the
// stock the deposit holds without a position, and gets back a position list (|A-01*5|B-07*3|)
// and a lot list of the same rows (|L1|L1|). Its opener is PidePosicionLote of the common voucher
// class. It reads the database and writes nothing.
//
// Split by concern: this file's .cpp lays the window out and wires its events;
// FrmLoteyPosicionCarga.cpp loads the balances and the earlier choices; FrmLoteyPosicionEdicion.cpp
// holds the in-cell editor and the check of a typed quantity; FrmLoteyPosicionAceptar.cpp the
// toolbar, the automatic proposal and the acceptance.
#include "outside/controls/FlexGrid.h"
#include "vouchers/FormulariosCptes.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class ClsCmnCptes;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace ado {
class Currency;
}

namespace controles {
class FlexGridVista;
class TextBox;
}  // namespace controles

class FrmLoteyPosicion : public QDialog, public IFrmLoteyPosicion {
    Q_OBJECT

  public:
    explicit FrmLoteyPosicion(QWidget* parent = nullptr);
    ~FrmLoteyPosicion() override;

    // Set by CargaDatos: positions and lots are both asked.
    bool EsPosicionYLote = false;
    // A total below Cantidad1 may be accepted by lowering Cantidad1 (the opener never sets it).
    bool MostrarForm = false;

    QToolBar* Toolbar1 = nullptr;
    QLabel* lblArticulo = nullptr;
    controles::FlexGrid MSFlexGrid1{QStringLiteral("MSFlexGrid1")};
    controles::FlexGridVista* VistaGrilla = nullptr;
    controles::TextBox* txtEdit = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;

    // The toolbar's buttons by index, 1 to 3.
    QAction* BotonToolbar(int Index) const;

    // Builds the dialog from the input variables: caption, label, grid, balances, earlier choices
    // (or the automatic proposal). An error of a step is reported and the load goes on as the
    // answer says.
    void CargaDatos() override;
    void MuestraModal() override;
    void PoneArticulo(const QString& Caption) override;

    // Checks the total against Cantidad1 and writes the lists, or stays with a message.
    void CmdAceptar_Click();
    void InicializaGrid();
    void VerificaAnteriores();
    // Fills the empty UNIDAD cells with the UNIDAD of row 1.
    void CompletaTodoIgual();
    void Text_Propiedades(controles::TextBox& Texto, long Col);
    // Moves in the grid after Enter, Up or Down in the editor.
    void EditKeyCode(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyCode, int Shift);
    // Opens the editor over the current cell after a key press, when the cell is the quantity's.
    void MsflexGridEdt(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyAscii);
    // Checks the editor's value by its DataField; a refused value leaves the editor open.
    void CampoValida(controles::TextBox& Texto);
    // Total of the quantities of the data rows but MenosCual (-1: every row), kept to four decimals
    // as stock quantities are.
    double SumaFilas(long MenosCual = -1);
    bool ValidaCantidadCantidadPedida();
    void Toolbar1_ButtonClick(int Index);

  private:
    void ArmaVentana();
    void Form_Load();
    void CmdCancelar_Click();
    void AjustaAnchoColumnas();
    void ProponerAutomaticamente();
    void DescomponeAnteriores(const QString& Posiciones, const QString& Lotes,
                              std::vector<QString>& ArrPosiciones, std::vector<QString>& ArrCantidades,
                              std::vector<QString>& ArrLotes);
    // The balances of the article in the deposit, one row each, with or without their lots.
    void CargaSaldos(bool ConLotes);
    // The stock the deposit holds without a position, as the last row.
    void AgregaFilaDeposito();
    void PoneAnteriores(bool ConLotes);
    ado::Currency SumaCantidades(long MenosCual);

    // Events.
    void MSFlexGrid1_KeyPress(int& KeyAscii);
    void MSFlexGrid1_GotFocus();
    void MSFlexGrid1_LeaveCell();
    void txtEdit_KeyPress(int& KeyAscii);
    void txtEdit_KeyDown(int& KeyCode, int Shift);
    // The editor's text into the current cell, the editor hidden.
    void CierraEditor();

    bool HuboError = false;
    bool cargada_ = false;
    // The row of the stock without a position, or -1.
    long filaDeposito_ = -1;
    std::unique_ptr<ClsCmnCptes> cmn_;
};

// Registers the position and lot picker as the window PidePosicionLote opens.
void RegistraFrmLoteyPosicion();
