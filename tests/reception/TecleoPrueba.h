#pragma once
// Typing as the operator does: a quantity into a cell of a detail grid through its editor, and a
// lot or serial into a cell of the lot and serial dialog.
#include "TecleoCelda.h"
#include "TecleoLotes.h"
