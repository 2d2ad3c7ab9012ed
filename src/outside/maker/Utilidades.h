#pragma once
// The library's text, number and money conversions, the reversible scrambling, form preparation
// and the forms' error dialog. Every operation is a plain function of its arguments; an object
// is kept only because the program reaches them through one (gUtil).
#include "outside/ado/Variant.h"
#include "outside/platform/RuntimeError.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace Dovrant2 {

class Utilidades {
  public:
    // The width AlineaDerecha uses when given none: that of the family's short codes (voucher
    // types, deposits, units), so that a code aligned without a width compares with the stored one.
    static constexpr int kAnchoCodigo = 4;

    // The folder ending in the platform's separator, added once; an empty folder stays empty
    // (it is not turned into the root).
    static QString AgregaBarra(const QString& Carpeta);
    // Exactly `Largo` characters: cut, or blanks added at the end.
    static QString AjustaAncho(const QString& Texto, int Largo);
    // Blanks in front up to `Largo` characters; a text that long or longer comes back unchanged.
    static QString AlineaDerecha(const QString& Texto, int Largo = kAnchoCodigo);

    // A value (a recordset field converts to one) as text; Null and Empty give "".
    static QString CampoATexto(const ado::Variant& Valor);
    static QString ValorATexto(const ado::Variant& Valor);

    // Numbers read out of texts as the program reads them: the number the text begins with, "."
    // as decimal point, 0 when it begins with none. Any text is accepted.
    // Money keeps four decimals, rounded half to even; beyond the range of money (-922337203685477.5808
    // to 922337203685477.5807) it raises the overflow error 6.
    static ado::Currency TextoAMoneda(const QString& Texto);
    // Rounded half to even; beyond the 32-bit range it gives 0.
    static int32_t TextoAEntero(const QString& Texto);
    static double TextoADoble(const QString& Texto);
    // A number, or a text that is a number as a whole (blanks around it allowed, "." as decimal
    // point, an optional sign and exponent). Null, Empty, dates and other texts are not.
    static bool EsNumero(const ado::Variant& Valor);

    // Words separated by blanks (tabs and line breaks count as blanks); runs of blanks separate once.
    static int32_t CuentaPalabras(const QString& Texto);
    // Every occurrence of each given character removed; letter case counts.
    static QString QuitaCaracteres(const QString& Texto, const QString& Caracter1,
                                   const QString& Caracter2 = {}, const QString& Caracter3 = {});
    // Every occurrence replaced; ReemplazaTexto matches letter case exactly, ReemplazaCadena
    // ignores it. An empty search text changes nothing.
    static QString ReemplazaTexto(const QString& Texto, const QString& Buscar, const QString& Reemplazo);
    static QString ReemplazaCadena(const QString& Texto, const QString& Buscar, const QString& Reemplazo);
    // Whether `Valor` is one of the elements of `Lista`: numbers by value, anything else as text
    // without regard to letter case.
    static bool EstaEnLista(const ado::Variant& Valor, const std::vector<ado::Variant>& Lista);
    // The bare code of a voucher type however it was prepared ("'  OC'" gives "OC").
    static QString NormalizaCodigo(const QString& Texto);

    // A reversible scrambling whose output has only the characters 0-9 and A-F (no comma, blank
    // or line break), so that it fits a comma-separated or INI file and survives trimming.
    static QString Encripta(const QString& Texto);
    // Undoes Encripta; a text that Encripta cannot have written comes back unchanged.
    static QString Desencripta(const QString& Texto);

    // Lets the operator pick a date on a calendar that opens on the date `Fecha` holds (today when
    // it holds none); an accepted date is left in `Fecha` as "dd/mm/yyyy", a cancel leaves it as it was.
    // False (and `Fecha` untouched) when the operator closed the picker without a choice.
    static bool PideFecha(QString& Fecha);

    // Last step of a window's load: places the window over its parent (or the screen) before it is
    // first shown. The second argument is kept for the callers, which pass 0.
    static void PreparaFormulario(QWidget* Formulario, int = 0);
    // First step of a window's unload: gives back the normal mouse pointer the window may have
    // left busy. The second argument is kept for the callers, which pass an empty text.
    static void FinalizaFormulario(QWidget* Formulario, const QString& = {});

    // The forms' error dialog: the message, buttons and answer of the module handler, titled with
    // the error's source, " - " and the routine, and " Aviso al operador!!! "; its log line goes to
    // KTERR.LOG in the library's system folder (CarpetaSistema), which is always writable.
    static int TrataError(const plataforma::ErrObj& Error, std::optional<int> Botones = std::nullopt,
                          std::optional<QString> Rutina = std::nullopt);
};

}  // namespace Dovrant2
