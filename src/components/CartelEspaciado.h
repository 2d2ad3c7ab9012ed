#pragma once
// When a long loop shows its lines on the board: the first time, then at most every tenth of a
// second. Painting the board for every row costs more than most rows do, and nobody reads faster;
// a Cancel pressed meanwhile is told at the next showing. Apart from the board itself, so that the
// loops of the forms' documents use it without reaching a widget.
#include <QElapsedTimer>

class CartelEspaciado {
  public:
    static constexpr qint64 kIntervalo = 100;  // milliseconds
    bool Toca();

  private:
    QElapsedTimer reloj_;
};
