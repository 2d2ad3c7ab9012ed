#pragma once
// "Diferencias de Stock", per article: the reception's save lists its difference lines and the
// operator decides, line by line, the stock motive and deposit that take each one and may add an
// observation. Only "Aceptar" writes them back into the save's differences grid; closing the window
// leaves that grid as it was, and the save does not go on.
#include <QDialog>
#include <utility>

class QLabel;
class QPushButton;

namespace controles {
class FlexGrid;
class FlexGridVista;
class TextBox;
}  // namespace controles

class frmDifStock;

class frmDifStockGrilla : public QDialog {
    Q_OBJECT

  public:
    // Reads the proposed motive and deposit, and whether they may change, from the open `Dif`;
    // works on the save's grid `MSFlexGridDif` (data rows 1 to its row count minus 2).
    frmDifStockGrilla(frmDifStock& Dif, controles::FlexGrid* MSFlexGridDif, QWidget* parent = nullptr);

    controles::FlexGrid* MSFlexGrid1 = nullptr;
    controles::FlexGridVista* VistaGrilla = nullptr;
    controles::TextBox* txtEdit1 = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* cmdConsultar = nullptr;

    bool HuboError = false;
    controles::TextBox* TextoActivo = nullptr;

    void CampoValida(controles::TextBox& Texto);
    void cmdConsultar_CLICK();
    bool Datosvalidos();
    void TextPropiedades(controles::TextBox& Texto, long Columna);
    void MsflexKey(controles::FlexGrid& MsFlexGrid, int KeyCode);
    void MsflexGridEdt(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyAscii);
    void EditKeyCode(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyCode, int Shift);
    void CmdAceptar_Click();

    // Motive and deposit may be typed only when the business unit lets them change.
    bool ColumnaEditable(long Columna) const;

  private:
    void InicializaGrilla();
    void CargaDiferencias();
    void DevuelveDiferencias();
    void Activa();
    // After a refusal of Aceptar: the refused cell, its text selected in the editor.
    void VuelveARechazada();

    frmDifStock& dif_;
    controles::FlexGrid* MSFlexGridDif;
    // The row and column of the value the last check of Aceptar refused.
    std::pair<long, long> rechazada_{-1, -1};
};
