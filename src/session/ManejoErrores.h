#pragma once
// The module's procedures handle their errors step by step through the data layer's step runner
// (PasosConManejo, IgnoraErrores and the named answers in db/Pasos.h).
#include "db/Pasos.h"
