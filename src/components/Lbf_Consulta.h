#pragma once
// "Consulta de <table>": a small lookup bound to one table. It lists one display column, moves to
// the first row past the text the operator types, and returns the chosen row's position and up to
// two of its values. Its inputs and outputs live in the module LBM_Consullta, so they survive the
// window: set them, show the window modally, read them back.
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace LBM_Consullta {
inline QString QCnnString;   // connection text of the rows; empty for the session's connection
inline QString QTB;          // table or view listed
inline double QRsp = 0;      // out: position of the chosen row, from 1; 0 after Cancelar
inline QString QCl1;         // in: a column name; out: its value in the chosen row
inline QString QCl2;         // the same for a second column, or empty
inline QString QCmpDisplay;  // the column shown, sorted on and searched
inline QString QSQLWHERE;    // condition with its own WHERE, between the table and the ordering
}  // namespace LBM_Consullta

class Lbf_Consulta : public QDialog {
    Q_OBJECT

  public:
    // Creating the window is its load: the statement runs and the list fills.
    explicit Lbf_Consulta(QWidget* parent = nullptr);

    QLabel* DataConsulta = nullptr;  // the data control's caption
    QListWidget* DBListConsulta = nullptr;
    QLineEdit* TxtBuscar = nullptr;
    QPushButton* CmdBuscar = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;

    // The statement the load ran.
    QString Sentencia() const { return sentencia_; }
    // The data control's current row (from 1), or 0 past the end of the rows.
    long FilaActual() const;

    // Takes the row selected in the list as the answer and hides the window.
    void QCPosicion();

  public slots:
    void CmdCancelar_Click();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;

  private:
    void ArmaVentana();
    void Form_Load();
    void TxtBuscar_Change();

    QString sentencia_;
    ado::Connection conexion_;
    ado::Recordset rs_;
};
