#pragma once
// What the two read-only state views share: the title of a voucher, the list of movements in report
// view, the button that closes them, and dates as the workstation shows them.
#include "outside/ado/Variant.h"

#include <QFrame>
#include <QString>
#include <utility>
#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace dialogos {

// The view's title label: centred, large, bold and dark red.
QLabel* EtiquetaTitulo(QWidget& Ventana, const QString& Texto);
// A sunken line across (HLine) or down (VLine) the view.
QFrame* Linea(QWidget& Ventana, QFrame::Shape Forma);
// "Aceptar" (cmdAceptar), which closes the view.
QPushButton* BotonAceptar(QDialog& Ventana);
// The list of movements "LvwIRs": report view, read only.
QTreeWidget* ListaDeMovimientos(QWidget& Ventana);

// "RM 0001-00000001 X": type, point of sale, "-", number and the letter in capitals.
QString TituloComprobante(const QString& tc, const QString& suc, const QString& Nro, const QString& Ltr);
// An annulled voucher: red title ending in " (Anulada)".
void MarcaAnulada(QLabel& Titulo);
// A label's look: points, bold, and a Windows colour value.
void EstiloEtiqueta(QLabel& Etiqueta, double Puntos, bool Negrita, long Color);
// The list emptied and laid out with these headers and widths in twips.
void ArmaColumnas(QTreeWidget& Lista, const std::vector<std::pair<QString, long>>& Columnas);
// Widens a column whose texts do not fit the width it was laid out with.
void EnsanchaColumnas(QTreeWidget& Lista);
// A fixed window without maximise and minimise buttons.
void VentanaFija(QDialog& Ventana);
// A field's value as text, a date in the workstation's short form.
QString TextoDeCampo(const ado::Variant& Valor);

}  // namespace dialogos
