#pragma once
// Small helpers the forms, the voucher classes and the session share: yes/no texts, the date and
// time texts written into SQL and logs, amounts for display, minutes and time texts, and searches
// and splits over lists of texts.
#include "outside/ado/Variant.h"

#include <QString>
#include <cstdint>
#include <vector>

// With PorDefectoVerdadero true (every caller), False exactly for "FALSE", "FALSO", "0", "NO" and
// "N"; otherwise True exactly for "TRUE", "VERDADERO", "1", "SI" and "S". Letter case ignored,
// blanks count.
bool ConvierteBooleano(const QString& Texto, const ado::Variant& PorDefectoVerdadero);

// Now as "dd/mm/yy hh:mm", "dd/mm/yy" and "hh:mm": the texts the family's database expects.
QString FmtFechaHora();
QString FmtFecha();
QString FmtHora();

// An amount for display with the locale's separators. Decimales: -3 the text unchanged, -1 the
// configured count, -2 none, 0 the locale's currency digits, else that many; ties go to the even
// digit.
QString FmtMoneda(const QString& Importe, const ado::Variant& Decimales, bool Miles);

// A point of sale or number as a voucher number holds it: a number padded with zeros to `Digitos`
// (7 gives 0007), any other text (or a number of 16 digits or more) as it is.
QString FormatoNumero(const QString& Texto, int Digitos);

// Minutes of a time text ("1:30" 90, "7" 420); with an empty text, of the hours and minutes texts.
double HoraAMinutos(const QString& Texto, const QString& HorasTexto, const QString& MinutosTexto,
                    bool SoloTexto);
// "hh:mm" with the configured separator (key "SeparadorHora"; "." gives decimal hours, "1.50").
QString MinutosAHora(const ado::Variant& Minutos, int32_t& Horas, int32_t& Mins, bool ForzarDosPuntos);

// The index in gAcumulados of the grouping key, or -1.
int32_t IndiceAcumulado(const QString& Clave);
// The value as text without Chr(0), Chr(255) and line feeds, trimmed.
QString LimpiaTexto(const ado::Variant& Texto);
// The first index from Desde whose element equals Texto (letter case ignored), or -1.
int16_t IndiceEnArray(const std::vector<QString>& Lista, const QString& Texto, int16_t Desde);
// Splits Texto (emptied) at each Separador: n parts fill elements 0 to n-1, element n is empty.
void SeparaTexto(QString& Texto, const QString& Separador, std::vector<QString>& Partes);
