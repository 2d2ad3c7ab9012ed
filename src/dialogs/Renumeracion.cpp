/*
 * Runs a save and, while it ends on a duplicate number, renumbers and saves again. It stops when a
 * save ends without a duplicate, a step fails, or the retries run out.
 */
#include "dialogs/Renumeracion.h"

#include "dialogs/PuertoFormulario.h"

namespace dialogos {

FinRenumeracion GrabaRenumerando(PuertoFormulario& Puerto, PasosConManejo& Paso, int Reintentos,
                                 EstadoRenumeracion Estado, const std::function<void()>& Graba,
                                 const std::function<void()>& Renumera) {
    // With Reintentos 2, Graba runs three times, each followed by Renumera when its number was
    // taken, before the message.
    for (int intentos = 0;; ++intentos) {
        if (intentos > Reintentos) {
            Puerto.MsgBox(QStringLiteral("Se ha detectado la numeracion duplicada!\r\n"
                                         "Cambie la misma y vuelva a intentarlo!"),
                          operador::vbInformation | operador::vbOKOnly, QStringLiteral("Atención"));
            return FinRenumeracion::Agotada;
        }
        if (!Paso(Graba)) {
            Estado.HuboError = true;
            return FinRenumeracion::Fallida;
        }
        if (!Estado.NumeroDuplicado)
            return Estado.HuboError ? FinRenumeracion::Fallida : FinRenumeracion::Grabada;
        // Cleared so the next Graba alone decides the outcome.
        Estado.HuboError = false;
        Estado.NumeroDuplicado = false;
        if (!Paso(Renumera)) {
            Estado.HuboError = true;
            return FinRenumeracion::Fallida;
        }
    }
}

}  // namespace dialogos
