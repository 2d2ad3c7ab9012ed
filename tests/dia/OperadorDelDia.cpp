#include "OperadorDelDia.h"

#include "dialogs/FrmPerecedero.h"
#include "dialogs/frmDifStock.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/TextBox.h"
#include "outside/maker/OpcionesReporte.h"
#include "vouchers/GrillaArticulos.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace dia {

namespace {

// A field of a dialog typed over with keys, then left with Tab, as the operator does.
void Teclea(QWidget& ventana, controles::TextBox& campo, const QString& texto) {
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    campo.setFocus();
    campo.selectAll();
    QTest::keyClicks(&campo, texto);
    QTest::keyClick(&campo, Qt::Key_Tab);
    QApplication::processEvents();
}

}  // namespace

int OperadorDelDia::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    const int respuesta = Responde(texto, estilo);
    const QString dicha = respuesta == operador::vbYes  ? QStringLiteral(" -> Yes")
                          : respuesta == operador::vbNo ? QStringLiteral(" -> No")
                                                        : QString();
    Mensajes << titulo + ": " + QString(texto).replace(QLatin1String("\r\n"), QLatin1String(" / ")) + dicha;
    return respuesta;
}

int OperadorDelDia::Responde(const QString& texto, int estilo) {
    if (texto.startsWith(QStringLiteral("¿Está seguro que desea Grabar")) ||
        texto.startsWith(QStringLiteral("¿Desea dar de baja"))) {
        if (!Moneda(0.05)) {
            if (MientrasPregunta) {
                const auto carrera = std::move(MientrasPregunta);
                MientrasPregunta = nullptr;
                carrera();
            }
            return operador::vbYes;
        }
        DijoNoAGrabar = true;
        return operador::vbNo;
    }
    if (texto.startsWith(QStringLiteral("¿Desea visualizar")))
        return PideElReporte || Moneda(0.15) ? operador::vbYes : operador::vbNo;
    if (texto.startsWith(QStringLiteral("El Comprobante ya existe"))) return operador::vbYes;
    if (texto.startsWith(QStringLiteral("¿Desea realizar la"))) return operador::vbYes;
    // The choices the operator has: either answer.
    const std::vector<int> botones = operador::BotonesDeEstilo(estilo);
    if (botones.size() > 1 && texto.startsWith(QStringLiteral("Se detectaron diferencias"))) {
        // The order it names: "... en la OC 000100004501X.".
        static const QRegularExpression kOrden(QStringLiteral(" OC (\\S+?)\\."));
        ordenPreguntada_ = kOrden.match(texto).captured(1).trimmed();
        if (Moneda()) return operador::vbYes;
        Elecciones.push_back({ordenPreguntada_, {}, QString(), QString()});
        ordenPreguntada_.clear();
        return operador::vbNo;
    }
    if (botones.size() > 1 && (texto.contains(QStringLiteral("quedaron con Pendientes")) ||
                               texto.startsWith(QStringLiteral("IMPORTANTE"))))
        return Moneda() ? operador::vbYes : operador::vbNo;
    return operador::RespuestaPorDefecto(estilo);
}

int OperadorDelDia::EjecutaModal(QDialog& d) {
    const QString nombre = d.objectName();
    if (nombre == QLatin1String("frmDifStockGrilla")) {
        d.show();
        if (auto* b = d.findChild<QPushButton*>(QStringLiteral("CmdAceptar"))) b->click();
        return d.result();
    }
    if (auto* v = qobject_cast<frmDifStock*>(&d)) {
        v->show();
        QApplication::processEvents();
        controles::TextBox& deposito = v->TxtFields(0);
        const QString propuesto = deposito.Text();
        // Now and then another than the one proposed (the receiving one among them: refused).
        QStringList otros = DepositosDiferencias;
        otros.removeAll(propuesto.trimmed());
        if (deposito.isEnabled() && !otros.isEmpty() && Moneda(0.4)) {
            const QString otro =
                otros.at(std::uniform_int_distribution<int>(0, static_cast<int>(otros.size()) - 1)(azar_));
            // Typed with keys and Tab: the label then names the deposit typed, or the field is
            // refused with a message.
            const qsizetype antes = Mensajes.size();
            Teclea(*v, deposito, otro);
            const ComprobacionCodigo c = CompruebaCodigo(kDepositoDiferencias, otro);
            if (Mensajes.size() == antes && deposito.Text().trimmed() == otro && c.Falla.isEmpty() &&
                v->lblDescDep->text().trimmed() != c.Descripcion.trimmed())
                Mensajes << QStringLiteral(
                                "unexpected: the differences dialog names \"%1\" for deposit %2 (%3)")
                                .arg(v->lblDescDep->text(), otro, c.Descripcion.trimmed());
            deposito.SetText(otro.rightJustified(4));
        }
        // The motive: mostly as proposed, now and then another typed with keys.
        controles::TextBox& motivo = v->TxtFields(1);
        if (motivo.isEnabled() && Moneda(0.35)) {
            const QString otro = Motivos.at(
                std::uniform_int_distribution<int>(0, static_cast<int>(Motivos.size()) - 1)(azar_));
            Teclea(*v, motivo, otro);
        }
        // The lines the dialog shows: all it says of what they are.
        QStringList articulos;
        if (v->MSFlexGridDif != nullptr)
            for (long r = 1; r < v->MSFlexGridDif->Rows(); ++r) {
                const QString codigo = v->MSFlexGridDif->TextMatrix(r, GrillaArticulos::Codigo).trimmed();
                if (!codigo.isEmpty() && !articulos.contains(codigo)) articulos << codigo;
            }
        v->cmdAceptar->click();
        if (v->isVisible()) {
            // Refused: the proposed deposit typed back.
            deposito.SetText(propuesto);
            v->cmdAceptar->click();
        }
        if (v->isVisible()) static_cast<QDialog*>(v)->reject();
        // Where the operator sent them: the deposit and the motive as typed in their fields when it
        // went on (not what the dialog made of them).
        const bool fue = v->result() == QDialog::Accepted && !v->Cancelado;
        UltimoDepositoDiferencias = fue ? deposito.Text().trimmed() : QString();
        UltimoMotivoDiferencias = fue ? motivo.Text().trimmed() : QString();
        if (fue) Elegidos << UltimoDepositoDiferencias + "|" + UltimoMotivoDiferencias;
        Elecciones.push_back(
            {ordenPreguntada_, articulos, UltimoDepositoDiferencias, UltimoMotivoDiferencias});
        ordenPreguntada_.clear();
        return v->result();
    }
    if (auto* o = qobject_cast<Dovrant2::FrmOpcionesReporte*>(&d)) {
        // The report to a file, which the rules read.
        o->show();
        o->findChild<QRadioButton*>(QStringLiteral("optArchivo"))->setChecked(true);
        o->cmdAceptar->click();
        if (o->isVisible()) static_cast<QDialog*>(o)->reject();
        return o->result();
    }
    if (auto* v = qobject_cast<FrmPerecedero*>(&d)) {
        // Left without a date, or one typed.
        ++FechasPedidas;
        v->show();
        QString fecha;
        if (CancelaFecha || Moneda(0.3)) {
            v->cmdCancelar->click();
        } else {
            fecha = Moneda() ? QStringLiteral("31/12/2026") : QStringLiteral("15/01/2027");
            v->txtFecha->SetText(fecha);
            v->cmdAceptar->click();
        }
        if (v->isVisible()) static_cast<QDialog*>(v)->reject();
        FechasDadas << (v->result() == QDialog::Accepted && !fecha.isEmpty()
                            ? fecha.mid(6, 4) + fecha.mid(3, 2) + fecha.left(2)
                            : QString());
        return v->result();
    }
    Mensajes << "dialog " + nombre;
    return QDialog::Rejected;
}

}  // namespace dia
