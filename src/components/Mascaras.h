#pragma once
// The typing masks of the text boxes, as a plain function of what the box holds and the key typed:
// the box's Tag picks the mask ("FECHA" date dd/mm/yyyy, "FMTHORA" time hh:mm, "FMTPATENTE" vehicle
// plate "AAA 999"), and a box with MaxLength 0 that is no plate box takes numbers only. Every key
// press rebuilds the mask from the box's current text and caret; nothing is kept between keys.
#include <QChar>
#include <QString>
#include <optional>

namespace mascaras {

// The box as the key finds it. SelStart counts from 0.
struct Caja {
    QString Tag;
    long MaxLength = 0;
    QString Texto;
    long SelStart = 0;
    long SelLength = 0;
};

// What the key leaves: the text and caret the box is given first (when Escribe), then the key code
// the box applies itself (0: the key is swallowed; another code: that character is typed instead).
struct Resultado {
    int KeyAscii = 0;
    bool Escribe = false;
    QString Texto;
    long SelStart = 0;
};

// The key filter of a text box. `SimboloDecimal` is the workstation's decimal separator.
Resultado DatosOk(const Caja& caja, int KeyAscii, QChar SimboloDecimal);

// Delete in a date or time box: the selected places (or the one right of the caret) emptied, the
// bars kept; nothing for a box of another kind, which deletes as a box does.
std::optional<Resultado> Suprime(const Caja& caja);

// Whether a date or time box holds nothing but its separators and blanks (an emptied date).
bool SoloSeparadores(const QString& texto);

// Whether the text is a day/month/year date ("25/12/2026", "1/2/26"; a two-digit year 00-49 is
// 20xx, 50-99 19xx; blanks around the parts allowed).
bool EsFecha(const QString& texto);
// Whether the text is such a date or a time of day ("hh:mm" or "hh:mm:ss").
bool EsFechaOHora(const QString& texto);

}  // namespace mascaras
