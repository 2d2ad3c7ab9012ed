#include "outside/controls/MSComm.h"
