#include "dialogs/FrmPerecedero.h"

#include "components/Dll_Texto.h"
#include "dialogs/Perecedero.h"
#include "outside/ado/Variant.h"
#include "outside/controls/Teclas.h"
#include "outside/controls/TextBox.h"
#include "outside/maker/BotonesDialogo.h"
#include "outside/operator/Operador.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

FrmPerecedero::FrmPerecedero(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPerecedero"));
    setWindowTitle(QStringLiteral("Articulo Perecedero"));
    auto* raiz = new QVBoxLayout(this);
    lblArticulo = new QLabel(this);
    lblArticulo->setObjectName(QStringLiteral("lblArticulo"));
    QFont negrita = lblArticulo->font();
    negrita.setBold(true);
    lblArticulo->setFont(negrita);
    lblArticulo->hide();
    raiz->addWidget(lblArticulo);
    Label1 = new QLabel(QStringLiteral("Ingrese la fecha de vencimiento:"), this);
    raiz->addWidget(Label1);
    txtFecha = new controles::TextBox(QStringLiteral("txtFecha"), this);
    txtFecha->SetTag(QStringLiteral("Fecha"));
    txtFecha->SetMaxLength(10);
    raiz->addWidget(txtFecha);
    raiz->addLayout(Dovrant2::FilaAceptarCancelar(*this, cmdAceptar, cmdCancelar));
    // The date mask swallows every key it is given: Enter and Escape are the dialog's, before it.
    connect(txtFecha, &controles::TextBox::KeyDown, this, [this](int& KeyCode, int) {
        if (KeyCode == controles::vbKeyReturn) {
            KeyCode = 0;
            cmdAceptar_Click();
        } else if (KeyCode == controles::vbKeyEscape) {
            KeyCode = 0;
            cmdCancelar_Click();
        } else if (KeyCode == controles::vbKeyDelete && gTexto->ClsSuprime(*txtFecha)) {
            KeyCode = 0;
        }
    });
    // The date mask of the text-field helper places the digits around the bars.
    connect(txtFecha, &controles::TextBox::KeyPress, this,
            [this](int& KeyAscii) { gTexto->ClsDatosOk(*txtFecha, KeyAscii); });
}

void FrmPerecedero::PoneArticulo(const QString& Codigo, const QString& Descripcion) {
    const QString codigo = Codigo.trimmed();
    const QString descripcion = Descripcion.trimmed();
    QString texto = codigo;
    if (!descripcion.isEmpty()) texto += (texto.isEmpty() ? QString() : QStringLiteral(" - ")) + descripcion;
    lblArticulo->setText(QStringLiteral("Artículo: ") + texto);
    lblArticulo->setVisible(!texto.isEmpty());
}

void FrmPerecedero::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // What is typed replaces the proposal, digit by digit in the mask's places.
    txtFecha->setFocus();
    txtFecha->selectAll();
}

void FrmPerecedero::cmdAceptar_Click() {
    const QString texto = txtFecha->text().trimmed();
    // A box without a digit is left empty (the mask may keep its bars).
    if (AdmiteSinFecha && !std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); })) {
        Fecha.clear();
        SinFecha = true;
        done(QDialog::Accepted);
        return;
    }
    const QDateTime fecha = ado::FechaDesdeTexto(texto);
    if (texto.isEmpty() || !fecha.isValid()) {
        operador::MsgBox(QStringLiteral("Formato de fecha no válido."),
                         operador::vbOKOnly | operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        return;
    }
    Fecha = fecha.date().toString(QStringLiteral("yyyyMMdd"));
    done(QDialog::Accepted);
}

void FrmPerecedero::cmdCancelar_Click() {
    Fecha.clear();
    SinFecha = false;
    done(QDialog::Rejected);
}

// The buttons' accept and reject run the dialog's own handlers.
void FrmPerecedero::accept() {
    cmdAceptar_Click();
}

void FrmPerecedero::reject() {
    cmdCancelar_Click();
}

QString FrmPerecedero::FechaParaMostrar(const QString& Guardada) {
    return perecedero::FechaParaMostrar(Guardada);
}

namespace perecedero {

QString FechaParaMostrar(const QString& Guardada) {
    const QString t = QString(Guardada).remove(QLatin1Char('|')).trimmed();
    // Nothing stored proposes nothing: a box holding only the bars would shift what is typed.
    if (t.isEmpty()) return QString();
    return t.mid(6, 2) + QLatin1Char('/') + t.mid(4, 2) + QLatin1Char('/') + t.left(4);
}

}  // namespace perecedero
