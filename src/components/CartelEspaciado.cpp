/*
 * True on the first call, then only once kIntervalo milliseconds have passed.
 */
#include "components/CartelEspaciado.h"

bool CartelEspaciado::Toca() {
    if (reloj_.isValid() && reloj_.elapsed() < kIntervalo) return false;
    reloj_.start();
    return true;
}
