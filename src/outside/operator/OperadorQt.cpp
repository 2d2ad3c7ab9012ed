#include "outside/operator/OperadorQt.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace operador {

QString TextoBoton(int respuesta) {
    switch (respuesta) {
        case vbOK:
            return QStringLiteral("Aceptar");
        case vbCancel:
            return QStringLiteral("Cancelar");
        case vbAbort:
            return QStringLiteral("Anular");
        case vbRetry:
            return QStringLiteral("Reintentar");
        case vbIgnore:
            return QStringLiteral("Omitir");
        case vbYes:
            return QStringLiteral("Sí");
        case vbNo:
            return QStringLiteral("No");
    }
    return QString();
}

int OperadorQt::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titulo);
    // The program writes CR alone or CR LF between lines.
    QString t = texto;
    t.replace("\r\n", "\n").replace('\r', '\n');
    box.setText(t);
    switch (estilo & 0x70) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    std::vector<std::pair<QAbstractButton*, int>> botones;
    const int porDefecto = RespuestaPorDefecto(estilo);
    const int alCerrar = RespuestaAlCerrar(estilo);
    for (int r : BotonesDeEstilo(estilo)) {
        QPushButton* b = box.addButton(TextoBoton(r), QMessageBox::ActionRole);
        botones.emplace_back(b, r);
        if (r == porDefecto) box.setDefaultButton(b);
        if (r == alCerrar) box.setEscapeButton(b);
    }
    for (;;) {
        box.exec();
        for (auto& [b, r] : botones)
            if (box.clickedButton() == b) return r;
        if (alCerrar != 0) return alCerrar;
    }
}

QString OperadorQt::InputBox(const QString& mensaje, const QString& titulo, const QString& defecto) {
    bool ok = false;
    QString r =
        QInputDialog::getText(QApplication::activeWindow(), titulo, mensaje, QLineEdit::Normal, defecto, &ok);
    return ok ? r : QString();
}

QString OperadorQt::InputBoxClave(const QString& mensaje, const QString& titulo) {
    bool ok = false;
    QString r = QInputDialog::getText(QApplication::activeWindow(), titulo, mensaje, QLineEdit::Password,
                                      QString(), &ok);
    return ok ? r : QString();
}

int OperadorQt::EjecutaModal(QDialog& dialogo) {
    return dialogo.exec();
}

namespace {

// The program writes filters as "Description |*.EXT"; Qt wants "Description (*.EXT)".
QString FiltrosQt(const QString& filtro) {
    QStringList partes = filtro.split('|');
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        filtros << QString("%1 (%2)").arg(partes[i].trimmed(), partes[i + 1].trimmed());
    return filtros.join(";;");
}

}  // namespace

QString OperadorQt::EligeArchivo(const QString& titulo, const QString& filtro) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, QString(), FiltrosQt(filtro));
}

QString OperadorQt::EligeArchivoGuardar(const QString& titulo, const QString& filtro, const QString& nombre) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, nombre, FiltrosQt(filtro));
}

}  // namespace operador
