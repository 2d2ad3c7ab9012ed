#pragma once
// "Articulo Perecedero": asks the expiry date of a perishable article and hands it back as
// "YYYYMMDD", the form in which an expiry date travels through the grids into stock posting.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace controles {
class TextBox;
}

class FrmPerecedero : public QDialog {
    Q_OBJECT

  public:
    explicit FrmPerecedero(QWidget* parent = nullptr);

    // Empty until the dialog ends; "YYYYMMDD" after Aceptar with a valid date, empty after a cancel.
    QString Fecha;
    // Set by a caller whose line may go without a date: Aceptar with the box left empty is then no
    // error but the answer "none" (`SinFecha`), told apart from a cancel.
    bool AdmiteSinFecha = false;
    bool SinFecha = false;

    QLabel* Label1 = nullptr;
    // The article the date is asked for (code and description), as the opener names it.
    QLabel* lblArticulo = nullptr;
    // The caller may put a proposed date here (day/month/year) before showing the dialog.
    controles::TextBox* txtFecha = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // Names the article of the line the date is for.
    void PoneArticulo(const QString& Codigo, const QString& Descripcion);

    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // A stored "YYYYMMDD" (bars removed) shown as day/month/year, as the transfer form proposes it;
    // an empty column proposes an empty box.
    static QString FechaParaMostrar(const QString& Guardada);

  protected:
    void accept() override;
    void reject() override;
    void showEvent(QShowEvent* evento) override;
};
