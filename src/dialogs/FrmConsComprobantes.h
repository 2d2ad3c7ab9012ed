#pragma once
// "Consulta de Comprobantes": the voucher picker. It lists the vouchers of one voucher type, or of
// a named selection such as the pending delivery notes of a type, narrows the list by part of a
// name or of a number, and hands the chosen voucher back to its opener (ConsultaComprobante of the
// common voucher class). It reads the database and writes nothing.
//
// The window is split by concern: this file's .cpp lays it out and handles its events;
// FrmConsComprobantesSeleccion.cpp turns the selection into its statement (widget-free);
// FrmConsComprobantesFilas.cpp fills the rows; FrmConsComprobantesLista.cpp holds the columns,
// images, sorting and the choice.
#include "vouchers/FormulariosCptes.h"

#include <QDialog>
#include <QIcon>
#include <QString>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ado {
class Recordset;
}

// What a selection text stands for (compared without regard to case): "RM/PENDIENTES" the
// pending delivery notes, "RM/TRANSPORTE" the transport ones, "OC" the purchase orders with check
// boxes; any other text is a plain voucher type.
struct SeleccionCptes {
    QString tc;          // the voucher type the rows are of
    QString tcColumnas;  // what the column layout is chosen by ("RM-T" for the transport notes)
    bool Pendientes = false;
    bool Transporte = false;
    bool Casillas = false;
};
SeleccionCptes InterpretaSeleccion(const QString& Seleccion);

// The search clause of the two boxes: "AND NOMBRE LIKE '%...%' " for the name, "AND IDCOMPROBANTE
// LIKE '%...%' " for the number, both when both boxes hold search text; empty when neither does. A
// box holding its initial text (in any letter case) or nothing gives no clause; the typed text
// matches as typed (quotes and wildcards escaped).
QString ClausulaBusqueda(const QString& TextoNombre, const QString& TextoNumero);

// The statement of a selection with the opener's condition and the search clause. Filtro is the
// opener's own SQL condition, joined as it stands; in the purchase-order, "FP" and transport
// selections every "where" is first removed from it (the caller's variable keeps the change).
// Reads "UsaRemitoContado" and "EntregaParcialRemito" for the pending delivery notes.
QString SentenciaConsultaCptes(const SeleccionCptes& Seleccion, QString& Filtro, const QString& Busqueda);

// Eleven 16 x 16 icons, each with its tag, indexed from 1 as the list reads them.
class ListaImagenes {
  public:
    void Agrega(const QIcon& Imagen, const QString& Tag);
    int Count() const { return static_cast<int>(imagenes_.size()); }
    QString Tag(int Indice) const;
    QIcon Imagen(int Indice) const;

  private:
    std::vector<std::pair<QIcon, QString>> imagenes_;
};

class FrmConsComprobantes : public QDialog, public IFrmConsComprobantes {
    Q_OBJECT

  public:
    explicit FrmConsComprobantes(QWidget* parent = nullptr);
    ~FrmConsComprobantes() override;

    QTreeWidget* ListView1 = nullptr;
    QLineEdit* TxtNombre = nullptr;
    QLineEdit* TxtNumero = nullptr;
    QPushButton* CmdBuscar = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;
    ListaImagenes ImageList1;

    // The load (the first search), then the modal run; returns once the window has unloaded.
    void MuestraModal() override;

    // Clears the list and runs the selection's query with the search boxes' texts. A selection
    // text in tc becomes its voucher type on the first run; later runs (Buscar) keep the selection
    // the window was opened with, unless the opener has put another text in tc meanwhile. Nothing
    // happens while a run is filling the list.
    void ConsultaCptes();
    // The columns of the current voucher type.
    void Encolumnar();
    // The 1-based index of the image whose tag equals the text (trimmed, letter case ignored), or
    // that of "Generico".
    int ObtieneIndiceImagen(const QString& tc) const;

    // Takes the selected row (for "OC" the checked rows) into the results and unloads the window.
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void CmdBuscar_Click();
    // Re-sorts the list by the column's text, the order flipping at every click.
    void ListView1_ColumnClick(int Columna);

    // Whatever closes the window empties the list first.
    void done(int r) override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Form_Load();
    void ArmaVentana();
    void ArmaImagenes();
    // Adds the list row of the current result row, unless its layout skips it.
    void AgregaFila(const ado::Recordset& rs);

    SeleccionCptes seleccion_;
    // The selection text the window was opened with, and what tc was turned into, so that a later
    // run knows whether the opener has changed tc since.
    QString seleccionInicial_;
    QString tcResuelto_;
    bool resuelta_ = false;
    bool llenando_ = false;
    bool descargada_ = false;
    // Rows stay ordered by the text of the column last clicked, in the order that click gave
    // (none before the first click, which sorts ascending); a new search keeps it.
    void Ordena();
    int ordenLista_ = -1;
    int columnaOrden_ = 0;
};

// Registers the voucher picker as the window ConsultaComprobante opens.
void RegistraFrmConsComprobantes();
