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

namespace {

// What reached the program while a save or a load ran was not meant for this dialog.
void AntesDeMostrar() {
    if (EntradaRetenida()) DescartaEntradaPendiente();
}

}  // namespace

int OperadorQt::MsgBox(const QString& texto, int estilo, const QString& titulo) {
    AntesDeMostrar();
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
    AntesDeMostrar();
    bool ok = false;
    QString r =
        QInputDialog::getText(QApplication::activeWindow(), titulo, mensaje, QLineEdit::Normal, defecto, &ok);
    return ok ? r : QString();
}

QString OperadorQt::InputBoxClave(const QString& mensaje, const QString& titulo) {
    AntesDeMostrar();
    bool ok = false;
    QString r = QInputDialog::getText(QApplication::activeWindow(), titulo, mensaje, QLineEdit::Password,
                                      QString(), &ok);
    return ok ? r : QString();
}

int OperadorQt::EjecutaModal(QDialog& dialogo) {
    AntesDeMostrar();
    return dialogo.exec();
}

namespace {

// The program writes filters as "Description |*.EXT" (patterns of one entry joined by ";"); Qt
// wants "Description (*.EXT *.EXT2)".
QString FiltrosQt(const QString& filtro) {
    QStringList partes = filtro.split('|');
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        filtros << QString("%1 (%2)").arg(partes[i].trimmed(), partes[i + 1].trimmed().replace(';', ' '));
    return filtros.join(";;");
}

// Qt's own dialog, in the program's language: only names are listed, so no column of types or
// dates speaks the workstation's language instead; `ruta` is a folder, or a folder and a name.
QString Elige(const QString& titulo, const QString& filtro, const QString& ruta, bool guardar) {
    AntesDeMostrar();
    QFileDialog dialogo(QApplication::activeWindow(), titulo, ruta, FiltrosQt(filtro));
    dialogo.setObjectName(QStringLiteral("QFileDialog"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::List);
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

QString OperadorQt::EligeArchivo(const QString& titulo, const QString& filtro) {
    return Elige(titulo, filtro, QString(), false);
}

QString OperadorQt::EligeArchivoEn(const QString& titulo, const QString& filtro, const QString& carpeta) {
    return Elige(titulo, filtro, carpeta, false);
}

QString OperadorQt::EligeArchivoGuardar(const QString& titulo, const QString& filtro, const QString& nombre) {
    return Elige(titulo, filtro, nombre, true);
}

}  // namespace operador
