#pragma once
// The lot and serial dialog: the operator types the serial numbers or lot numbers of one voucher
// line, one per unit of its quantity, and gets them back as pipe lists. An article that takes both
// gets a column for each. An entry may not hold a character the lists give a meaning ("|",
// Chr(255)) nor a control character: the dialog refuses it and keeps what was typed. The line's
// previous lists are read as the posting reads them (the marked form too). Its second mode, the consultation
// of the lots and serials in stock in one deposit, spreads an outgoing quantity over them. The dialog reads
// no table in the entry mode and writes nothing to the database.
#include "vouchers/FormulariosCptes.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <map>
#include <memory>

class ClsCmnCptes;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class QWidget;

namespace controles {
class FlexGrid;
class FlexGridVista;
class TextBox;
}  // namespace controles

class FrmCargaLotesySeries : public QDialog, public IFrmCargaLotesySeries {
    Q_OBJECT

  public:
    explicit FrmCargaLotesySeries(QWidget* parent = nullptr);
    ~FrmCargaLotesySeries() override;

    // ---- controls
    controles::FlexGrid* MSFlexGrid1 = nullptr;
    controles::FlexGridVista* VistaGrilla = nullptr;
    controles::TextBox* txtEdit = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QAction* BotonLlenar = nullptr;     // button 1
    QAction* BotonBlanquear = nullptr;  // button 2
    QLabel* lblArticulo = nullptr;

    // Set by CargaDatos: the article takes both lots and serials.
    bool EsSerieYLote = false;
    // The last cell check failed.
    bool HuboError = false;

    // ---- the opener's contract
    void CargaDatos() override;
    void MuestraModal() override;
    void CmdAceptar_Click() override;
    void PoneArticulo(const QString& Caption) override;
    void CmdCancelar_Click();

    // ---- the form's procedures
    void InicializaGrid();
    void VerificaAnteriores();
    void VerificaExistenciasEnGrilla();
    void CompletaTodoIgual();
    void Text_Propiedades(controles::TextBox& Texto, long Col);
    void EditKeyCode(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyCode, int Shift);
    void MsflexGridEdt(controles::FlexGrid& MsFlexGrid, controles::TextBox& Edt, int KeyAscii);
    void CompletaCantidades();
    void CampoValida(controles::TextBox& Texto);
    double SumaFilas(long MenosCual = -1);
    bool ValidaCantidadCantidadPedida();
    // 1 fills the cells below the current one with its value, 2 empties them.
    void Toolbar1_ButtonClick(int Indice);

    // The value rows of the entry grid for a quantity: one a unit, the last of a quantity with a
    // fraction (a weight received under a lot) taking that fraction, so that every part of it has
    // its row.
    static long FilasParaCantidad(double Cantidad);
    // A column's cells from row 1 as a pipe list ("-" for a blank cell); empty when the grid has
    // no value rows.
    QString ListaDeColumna(long Columna) const;
    // The opener lets each row of a line of lots alone take its own quantity (`CantidadesPorFila`):
    // the quantity column (0) is typed too, so that a fraction may fall under any lot.
    bool PorFila() const;

  protected:
    void reject() override;

  private:
    void ArmaVentana();
    void Carga();
    void AjustaAnchosGrilla();
    // The entry grid's columns: the lot column and the serial column, -1 when the mode has none.
    long ColumnaLotes() const;
    long ColumnaSeries() const;
    // The entries of a previous list, as they stand (a last one without its closing bar too).
    static QStringList EntradasAnteriores(const QString& Lista);
    // A serial-only dialog (no sizes): the lots its previous lists gave the serials are kept.
    bool GuardaLotesDeSeries() const;
    // The lot list beside the serial column: each row's serial's lot from the previous lists ("-"
    // for none); empty when no row's serial came with one.
    QString LotesDeLasSeries() const;
    // Whether the text is an entry the previous lists put into the column.
    bool Traida(long Columna, const QString& Texto) const;
    // The serial column's refusal on accept: a blank row or a repeated serial. Empty when none.
    QString FallaDeSeries() const;
    // The refusal on accept of a row that holds a character of the stored lists ("|", Chr(255)) or
    // a control character (typed, or brought where the opener does not admit it), naming every row
    // that holds the same entry; the current cell moved to the first. Empty when none does.
    QString FallaDeEntradas();
    bool CompruebaFormatoAsterisco();
    // By rows (`PorFila`): the previous lists, lots with their quantities beside them that make up
    // the quantity and could not go one a unit (a fraction under a lot but the last: what the origin
    // holds, as the transfer proposes it), laid out a row each; false when they are not so.
    bool FilasDeAnteriores();
    // By rows: the rows after `Fila` laid out again for what the rows up to it leave of the quantity,
    // one a unit and the last the fraction, each keeping the lot it had.
    void RehaceFilasDesde(long Fila);
    // By rows: the refusal of a row's quantity, or of rows that do not make up the quantity (a cell
    // left without its check); empty when they do.
    QString FallaDeCantidades() const;
    // By rows: the rows' quantities as a pipe list; empty when they are one a unit.
    QString ListaDeCantidades() const;
    void ReparteCantidad();
    // Consultation mode.
    void InicializaGridConsulta();
    void VerificaAnterioresConsulta();
    void VerificaExistenciasConsulta();
    bool AceptaConsulta();
    // The form's own voucher class, for the pipe lists of the consultation; made on first use.
    ClsCmnCptes& Cmn();

    // Per column, the entries the previous lists put there (trimmed): what the line came with.
    QHash<long, QStringList> traidas_;
    // Serial-only: the lot the previous lists joined to each serial shown (by the serial, case
    // folded).
    std::map<QString, QString> lotesDeSeries_;
    bool cargado_ = false;
    bool FormatoSerieAsterisco = false;
    std::unique_ptr<ClsCmnCptes> cmn_;
};

// Registers this dialog as the one the voucher code opens for lots and serials.
void RegistraFrmCargaLotesySeries();
