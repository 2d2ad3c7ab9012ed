#pragma once
// A procedure's own error handler, step by step, as the module's procedures handle their errors:
// a run-time error in a step goes to the handler, whose answer retries the step (4), goes on with
// the next step (5) or leaves the procedure (anything else).
#include "outside/platform/RuntimeError.h"

#include <functional>

class PasosConManejo {
  public:
    using Manejador = std::function<int(const plataforma::ErrObj&)>;
    explicit PasosConManejo(Manejador manejador) : manejador_(std::move(manejador)) {}

    // Runs one step. False when the procedure must leave: the handler said so now or earlier (a
    // step after a leave is not run).
    bool operator()(const std::function<void()>& paso);
    bool Salio() const { return salio_; }

  private:
    Manejador manejador_;
    bool salio_ = false;
};

// The handler of the procedures that skip a failing step silently.
inline int IgnoraErrores(const plataforma::ErrObj&) {
    return 5;
}
