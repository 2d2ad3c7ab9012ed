/*
 * Builds the destination dialog: three radio buttons in one group box, a label with the PDF
 * folder, and the Aceptar and Cancelar row. The buttons share one parent, so Qt's auto-exclusivity
 * keeps a single one checked once Elige has marked one. DestinoElegido maps the checked button
 * back to a Reportes constant.
 */
#include "outside/maker/OpcionesReporte.h"

#include "outside/maker/BotonesDialogo.h"
#include "outside/maker/Reportes.h"
#include "outside/maker/Utilidades.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Dovrant2 {

FrmOpcionesReporte::FrmOpcionesReporte(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmOpcionesReporte"));
    setWindowTitle(QStringLiteral("Opciones del Reporte"));
    auto* raiz = new QVBoxLayout(this);

    auto* grupo = new QGroupBox(QStringLiteral("Destino"), this);
    auto* opciones = new QVBoxLayout(grupo);
    optPantalla = new QRadioButton(QStringLiteral("&Pantalla (vista previa)"), grupo);
    optPantalla->setObjectName(QStringLiteral("optPantalla"));
    optImpresora = new QRadioButton(QStringLiteral("&Impresora"), grupo);
    optImpresora->setObjectName(QStringLiteral("optImpresora"));
    optArchivo = new QRadioButton(QStringLiteral("&Archivo PDF"), grupo);
    optArchivo->setObjectName(QStringLiteral("optArchivo"));
    opciones->addWidget(optPantalla);
    opciones->addWidget(optImpresora);
    opciones->addWidget(optArchivo);
    raiz->addWidget(grupo);

    // The folder is read once, when the dialog is built, and is not refreshed afterwards.
    lblCarpeta = new QLabel(
        QStringLiteral("Los archivos se guardan en: ") + QDir::toNativeSeparators(Reportes::CarpetaPdf()),
        this);
    lblCarpeta->setObjectName(QStringLiteral("lblCarpeta"));
    lblCarpeta->setWordWrap(true);
    raiz->addWidget(lblCarpeta);

    raiz->addLayout(FilaAceptarCancelar(*this, cmdAceptar, cmdCancelar));
    setMinimumWidth(340);
    // The preview is marked by default until the caller calls Elige with another choice.
    Elige(Reportes::kPantalla);
    Utilidades::PreparaFormulario(this);
}

// Any value other than the printer or PDF constants marks the preview, so an unknown destination
// falls back to it.
void FrmOpcionesReporte::Elige(int16_t Destino) {
    if (Destino == Reportes::kImpresora)
        optImpresora->setChecked(true);
    else if (Destino == Reportes::kArchivoPdf)
        optArchivo->setChecked(true);
    else
        optPantalla->setChecked(true);
}

// The preview is also returned if no button is checked.
int16_t FrmOpcionesReporte::DestinoElegido() const {
    if (optImpresora->isChecked()) return Reportes::kImpresora;
    if (optArchivo->isChecked()) return Reportes::kArchivoPdf;
    return Reportes::kPantalla;
}

}  // namespace Dovrant2
