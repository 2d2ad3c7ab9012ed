#pragma once
// The header checks both main forms make alike, apart from any window: the account (a client of
// the reception, a supplier of the transfer) and a deposit, each looked up by its code, with the
// description the form shows beside it; and a field's lookup, its list or the date picker, through
// the document's port. What differs is each form's own small part: which table the account is, the
// messages, what a field that passes leads to (a new date and list, a list reloaded, a notice of
// equal deposits), and the lists only one form has.
#include "session/ManejoErrores.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace dialogos {
class PuertoDocumento;
}

namespace campos {

// How the lookup of a typed code ended: nothing typed, found, not there, or left through the error
// dialog of one of its reads.
enum class Busqueda { Vacia, Hallada, NoHallada, Abandonada };

// What a form says when a deposit typed does not exist.
inline const QString kDepositoInexistente = QStringLiteral("El depósito ingresado no existe!!!");

// The account `Valor` looked up in `Tabla` (VT_CLIENTES, VT_PROVEEDORES) by its CODIGO, else by its
// CODIGOOPCIONAL, whose find puts the CODIGO into `Campo`; `Descripcion` takes its RAZON_SOCIAL, or
// "..." when nothing was typed or it is not there. Each read is a step of `paso`.
Busqueda BuscaCuenta(const QString& Tabla, const QString& Valor, QString& Campo, QString& Descripcion,
                     PasosConManejo& paso);

// The deposit `Valor` looked up right-aligned to 4 in V_TA_DEPOSITO; `Descripcion` takes its
// DESCRIPCION, or "..." when it is not there. Nothing typed is for the form to refuse.
Busqueda BuscaDeposito(const QString& Valor, QString& Descripcion, PasosConManejo& paso);

// The header fields (by index) whose value the operator typed and no check has accepted since:
// typed over and left unconfirmed, or refused. Whatever starts a load of the list first checks
// those the list reads, so the list is of what the header names, or of nothing; a field accepted
// (or set by the form itself) is not asked about again.
class PorConfirmar {
  public:
    // The operator typed into it.
    void Tecleado(int16_t Indice);
    // Its check begins: a load that check starts does not check it again.
    void AlComprobar(int16_t Indice);
    // Its check refused it: it waits again.
    void Rechazado(int16_t Indice);
    // The fields were emptied or filled for another voucher.
    void Olvida() { esperan_.clear(); }
    bool Espera(int16_t Indice) const;

    // Before a load: `Comprueba` checks each field of `Lee` that waits, in that order, and answers
    // whether it passed; false at the first one refused (nothing is to be loaded).
    bool AntesDeCargar(const std::vector<int16_t>& Lee, const std::function<bool(int16_t)>& Comprueba);
    // Those checks are running: a load one of them asks for (a supplier's reload) is the one about
    // to run, and is dropped.
    bool Comprobando() const { return comprobando_; }

  private:
    std::vector<int16_t> esperan_;
    bool comprobando_ = false;
};

// The list a header field's tag names: the table (or statement) listed and the column whose value
// the field takes.
struct ListaDeCampo {
    const char* Tag;
    const char* Tabla;
    const char* Devuelto;
};

// How a lookup's steps run: under the form's handler (a PasosConManejo), or as they come. False:
// the lookup leaves.
using CorrePaso = std::function<bool(const std::function<void()>&)>;

// The lookup of a header field holding `Texto`, by its tag: the date picker for a date field (opened
// on the field's own date, else on `Ultima`, the date picked last, which a choice replaces), else
// the list the tag names among those both forms' fields have (deposits, inventories, stock motives,
// drivers, vehicles) and the form's own `Propias`. What was picked replaces `Texto` and the answer
// is true: the caller has the field's Enter run. A picker or list closed without a choice, or a tag
// that names none, leaves `Texto` as the operator typed it.
bool ConsultaCampo(dialogos::PuertoDocumento& Puerto, const QString& Tag, QString& Texto, QDate& Ultima,
                   std::initializer_list<ListaDeCampo> Propias, const CorrePaso& Paso);

}  // namespace campos
