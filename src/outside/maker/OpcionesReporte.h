#pragma once
// "Opciones del Reporte": where the next report goes (the preview window, the printer or a PDF
// file). Accepted with Aceptar (or Enter); Cancelar and Esc close it without a choice.
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

namespace Dovrant2 {

class FrmOpcionesReporte : public QDialog {
    Q_OBJECT

  public:
    explicit FrmOpcionesReporte(QWidget* parent = nullptr);

    QRadioButton* optPantalla = nullptr;
    QRadioButton* optImpresora = nullptr;
    QRadioButton* optArchivo = nullptr;
    QLabel* lblCarpeta = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // Marks a destination (Reportes::kPantalla, kImpresora or kArchivoPdf); any other marks the
    // preview.
    void Elige(int16_t Destino);
    int16_t DestinoElegido() const;
};

}  // namespace Dovrant2
