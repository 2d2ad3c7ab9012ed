#pragma once
// The progress board's window: a title, three centred lines, a looping animation of 12 frames and a
// Cancel button whose caption turns "Abortado" once pressed. It is modeless and translucent, and
// stays above the window it was opened over.
#include "outside/controls/MatrizControles.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPushButton;
class QTimer;

class Lbf_CtrlDisplay : public QWidget {
    Q_OBJECT

  public:
    explicit Lbf_CtrlDisplay(QWidget* propietario = nullptr);

    // Lines 1 to 3, indexes 0 to 2 from the top.
    controles::MatrizControles<QLabel> LblCtrol{"LblCtrol"};
    QLabel* Image1 = nullptr;
    // The frames of the animation, pictures 1 to 12 at indexes 0 to 11.
    std::vector<QPixmap> ImageList1;
    QTimer* Timer1 = nullptr;
    QPushButton* CmdDisplayCancelar = nullptr;

    // The frame counter, and the number of the picture Image1 shows (1 to 12).
    int16_t Contador() const { return contador_; }
    int ImagenMostrada() const { return imagen_; }

  public slots:
    // One tick of the animation: the next picture, back to 1 after 12.
    void Timer1_Timer();

  private:
    void MuestraImagen(int numero);

    int16_t contador_ = 0;
    int imagen_ = 0;
};
