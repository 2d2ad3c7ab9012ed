#pragma once
// How often a long loop shows its line on the board or lets the window's events run; no window of
// its own, so a document may keep one.
#include <QElapsedTimer>

// When a long loop shows its lines on the board: the first time, then at most every tenth of a
// second. Painting the board for every row costs more than most rows do, and nobody reads faster;
// a Cancel pressed meanwhile is told at the next showing.
class CartelEspaciado {
  public:
    static constexpr qint64 kIntervalo = 100;  // milliseconds
    bool Toca();

  private:
    QElapsedTimer reloj_;
};
