#pragma once
// "Consulta ": a grid over a given statement. The operator searches on its first column and picks
// a row; the window returns up to three of that row's values. The opener sets the statement and
// the column names, shows the window modally and reads the answers.
#include "outside/ado/Recordset.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;

class Lbf_gridConsulta : public QDialog {
    Q_OBJECT

  public:
    explicit Lbf_gridConsulta(QWidget* parent = nullptr);

    QString pSentenciaConsulta;
    QString pCampoDevuelto1;
    QString pCampoDevuelto2;
    QString pCampoDevuelto3;
    QString pRespuesta1;
    QString pRespuesta2;
    QString pRespuesta3;

    QTableWidget* DBGrdCons = nullptr;
    QLineEdit* TxtBuscar = nullptr;
    QPushButton* CmdBuscar = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;

    // The load: the answers emptied and the statement's rows in the grid. Showing the window runs
    // it once, after the opener has set the statement.
    void Form_Load();

    // The index (from 0) of the first column headed `Nombre`, case ignored; 0 when none.
    int16_t Indice_Dgr(const QString& Nombre) const;

  public slots:
    void CmdAceptar_Click();
    void CmdBuscar_Click();
    void CmdCancelar_Click();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

  private:
    void ArmaVentana();

    bool cargada_ = false;
    ado::Recordset rs_;
};
