/*
 * The box sizing goes through largos: it reads the table's catalog on the session connection and
 * hands each column to AjustaPorColumna. The key masks go through mascaras: it gets a snapshot of
 * the box (tag, length, text, selection) and returns the text, caret and key to apply. Enter and
 * the arrows become a focus move queued on the event loop, which walks the window's focus chain
 * the way Tab would. Recordset failures that are not the expected ones end in a message box for
 * the programmer.
 */
#include "components/Dll_Texto.h"

#include "components/LargosDeTabla.h"
#include "components/Mascaras.h"
#include "db/Instancias.h"
#include "outside/ado/Catalog.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "session/ModGlobal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

plataforma::AutoInstancia<Dll_Texto> gTexto;

namespace {

using controles::MatrizControles;
using controles::TextBox;
using textos::Iguales;

// Session end releases the helper with the other session objects.
const bool registrado = (RegistraLiberacionSesion([] { gTexto.Libera(); }), true);

// The box sized by the column's type; the "FECHA" tag, once given, stays.
void AjustaPorColumna(TextBox& caja, const ado::CatalogColumn& columna) {
    // Largo is 0 for types with no text length, such as numbers; dates take 10 and the date flag.
    const largos::LargoDeColumna l = largos::LargoPorColumna(columna);
    caja.SetMaxLength(l.Largo);
    if (l.EsFecha) caja.SetTag("FECHA");
}

// The widget the focus would reach with Tab (or Shift+Tab) from `desde`, within its window.
QWidget* SiguienteEnTabulacion(QWidget* desde, bool haciaAtras) {
    // Only widgets of the same top-level window count, so the walk never jumps into another
    // window.
    QWidget* ventana = desde->window();
    QWidget* w = desde;
    while (true) {
        w = haciaAtras ? w->previousInFocusChain() : w->nextInFocusChain();
        // The chain is circular: coming back to `desde`, or hitting a null, means no other widget
        // can take the focus, and the caller then leaves the focus where it is.
        if (!w || w == desde) return nullptr;
        // Widgets that refuse keyboard Tab focus are passed over, the same as labels are by Tab.
        if (w->window() != ventana || !(w->focusPolicy() & Qt::TabFocus)) continue;
        // Disabled or hidden widgets, and widgets that hand their focus to a proxy, are skipped.
        if (!w->isEnabled() || !w->isVisibleTo(ventana) || w->focusProxy()) continue;
        return w;
    }
}

}  // namespace

void Dll_Texto::ClsAsignarDatos(MatrizControles<TextBox>& Texto, ado::Recordset& Lrcs) {
    try {
        // At BOF no row is current, so no box is touched.
        if (Lrcs.BOF()) return;
        // Elementos yields only the existing elements with their indices, so gaps in the array are
        // not visited.
        for (auto [indice, caja] : Texto.Elementos()) {
            const QString campo = caja->DataField().trimmed();
            if (campo.isEmpty()) continue;
            try {
                // CampoATexto turns a Null into an empty text before the trim.
                caja->SetText(Dovrant2::Utilidades::CampoATexto(Lrcs(campo).Value()).trimmed());
            } catch (const plataforma::RuntimeError& e) {
                // A field the row lacks only skips that box; any other error leaves the loop, and
                // the boxes filled so far keep their new text.
                if (e.Number() != plataforma::errnum::ItemNotFound) throw;
            }
        }
    } catch (const plataforma::RuntimeError& e) {
        // Running past the last row ends the fill silently; every other failure is reported once,
        // whichever box it came from.
        if (e.Number() == plataforma::errnum::BofOrEof) return;
        operador::MsgBox("Error en AsignarDatos", operador::vbCritical, "Aviso al programador");
    }
}

void Dll_Texto::ClsTabindex(MatrizControles<TextBox>& Texto, std::optional<int16_t> Desde,
                            std::optional<int16_t> Hasta, std::optional<int16_t> PrimerTab) {
    // For example, existing elements 0, 1 and 3 with PrimerTab 5 get 5, 6 and 7; element 2 takes
    // no number.
    long numero = PrimerTab.value_or(0);
    const int16_t desde = Desde.value_or(Texto.LBound());
    const int16_t hasta = Hasta.value_or(Texto.UBound());
    // Past the highest index the walk ends, as it did on an element that does not exist.
    const int16_t fin = std::min(hasta, Texto.UBound());
    TextBox* anterior = nullptr;
    for (int i = desde; i <= fin; ++i) {
        // Desde below LBound is covered by this check, since indices that do not exist are
        // skipped.
        if (!Texto.Existe(static_cast<int16_t>(i))) continue;
        TextBox& caja = Texto(static_cast<int16_t>(i));
        caja.SetTabIndex(numero++);
        // Each pair of consecutive boxes is chained, so Tab visits them in index order, whatever
        // the form's creation order.
        if (anterior) QWidget::setTabOrder(anterior, &caja);
        anterior = &caja;
    }
}

void Dll_Texto::ClsLimitaTextos(MatrizControles<TextBox>& Texto, const QString& NombreTabla,
                                const QString& gCnnString) {
    // The session's connection is the one the text names; reading its catalog needs no login of
    // its own.
    Q_UNUSED(gCnnString);
    // Each column is compared with every element, so two boxes bound to the same field are both
    // sized.
    largos::RecorreColumnas(NombreTabla, [&](const ado::CatalogColumn& columna) {
        for (int i = Texto.LBound(); i <= Texto.UBound(); ++i) {
            TextBox& caja = Texto(static_cast<int16_t>(i));
            // Both names are trimmed before the Iguales comparison; a box matching no column keeps
            // its length and tag.
            if (Iguales(columna.Name.trimmed(), caja.DataField().trimmed())) AjustaPorColumna(caja, columna);
        }
    });
}

std::vector<Dll_Texto::LargoDeColumna> Dll_Texto::ClsLargosDeTabla(const QString& NombreTabla) {
    // Same walk and same mapping as ClsLimitaTextos, collected instead of applied to boxes.
    return largos::LargosDeTabla(NombreTabla);
}

void Dll_Texto::ClsInicializa(QWidget& Formular, int Desde, const QString& NombreLabel,
                              const std::optional<QString>& SoloObjeto) {
    // A box that is no element of an array is cleared whatever Desde says.
    auto desdeAlcanzado = [Desde](const QWidget& w) {
        // IndiceDeControl gives no index for a widget outside a control array.
        const auto indice = controles::IndiceDeControl(w);
        return !indice || *indice >= Desde;
    };
    // findChildren returns every descendant, so controls inside frames and tabs are reached too.
    for (QWidget* w : Formular.findChildren<QWidget*>()) {
        const QString nombre = w->objectName();
        if (SoloObjeto) {
            if (!Iguales(nombre, *SoloObjeto)) continue;
            if (auto* caja = qobject_cast<QLineEdit*>(w)) {
                if (desdeAlcanzado(*caja)) caja->clear();
            } else if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
                etiqueta->clear();
            } else if (auto* opcion = qobject_cast<QRadioButton*>(w)) {
                // An exclusive group would not let its checked button go off.
                const bool exclusivo = opcion->autoExclusive();
                opcion->setAutoExclusive(false);
                opcion->setChecked(false);
                // The group's exclusivity is restored, so its other buttons behave as before.
                opcion->setAutoExclusive(exclusivo);
            } else if (auto* marca = qobject_cast<QCheckBox*>(w)) {
                marca->setCheckState(Qt::Unchecked);
            }
            // With SoloObjeto given, the fixed names below are never cleared.
            continue;
        }
        if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            // Only the boxes of this name honour Desde; the auxiliary boxes below are always
            // cleared.
            if (Iguales(nombre, "txtfields")) {
                if (desdeAlcanzado(*caja)) caja->clear();
            } else if (Iguales(nombre, "BrwTxt") || Iguales(nombre, "BrwtxtAux") ||
                       Iguales(nombre, "TxtTotal") || Iguales(nombre, "TxtFieldsAux")) {
                caja->clear();
            }
        } else if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
            if (Iguales(nombre, "lblDesc") || Iguales(nombre, "lblDetalle") ||
                Iguales(nombre, "lblDescripcion") || Iguales(nombre, NombreLabel)) {
                etiqueta->clear();
            }
        }
    }
}

bool Dll_Texto::ClsValidar(int KeyCode) {
    // These are the same keys ClsKeyDown turns into focus moves.
    return KeyCode == controles::vbKeyReturn || KeyCode == controles::vbKeyUp ||
           KeyCode == controles::vbKeyDown;
}

void Dll_Texto::ClsKeyDown(int KeyCode, QWidget* Control) {
    // With no widget focused either, Control stays null and EnviaTecla does nothing.
    if (!Control) Control = QApplication::focusWidget();
    if (KeyCode == controles::vbKeyReturn || KeyCode == controles::vbKeyDown) {
        // Enter and Down both move forward, as a plain Tab would.
        EnviaTecla(controles::vbKeyTab, false, Control);
    } else if (KeyCode == controles::vbKeyUp) {
        // Up moves backward, as Shift+Tab would.
        EnviaTecla(controles::vbKeyTab, true, Control);
    }
}

void Dll_Texto::EnviaTecla(uint8_t CodigoTecla, bool Mayusculas, QWidget* Control) {
    // Tab is the only key this knows how to send; other codes are ignored.
    if (CodigoTecla != controles::vbKeyTab || !Control) return;
    // Queued, so that the focus moves once the key's handler (and the field check in it) is done;
    // a window closed meanwhile takes the move with it.
    QPointer<QWidget> desde(Control);
    // Mayusculas picks both the direction of the walk and the focus reason the target widget
    // receives.
    QTimer::singleShot(0, Control, [desde, Mayusculas] {
        if (!desde) return;
        if (QWidget* destino = SiguienteEnTabulacion(desde, Mayusculas))
            destino->setFocus(Mayusculas ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    });
}

void Dll_Texto::ClsDatosOk(TextBox& Textos, int& KeyAscii) {
    // The box's state is copied in, so mascaras works without touching the widget.
    mascaras::Caja caja{Textos.Tag(), Textos.MaxLength(), Textos.Text(), Textos.SelStart(),
                        Textos.SelLength()};
    // The first character of the locale's decimal separator is what the masks accept as the
    // decimal point.
    const mascaras::Resultado r = mascaras::DatosOk(caja, KeyAscii, SimboloDec().at(0));
    // When the mask does not ask to write, the text and caret stay as they are and only KeyAscii
    // is changed.
    if (r.Escribe) {
        Textos.SetText(r.Texto);
        Textos.SetSelStart(r.SelStart);
    }
    // KeyAscii is always overwritten: the caller's key becomes whatever the mask decided, 0
    // swallowing it.
    KeyAscii = r.KeyAscii;
}

bool Dll_Texto::ClsSuprime(TextBox& Textos) {
    const mascaras::Caja caja{Textos.Tag(), Textos.MaxLength(), Textos.Text(), Textos.SelStart(),
                              Textos.SelLength()};
    const std::optional<mascaras::Resultado> r = mascaras::Suprime(caja);
    // No result means the box has no date or time mask, and false lets the ordinary Delete happen.
    if (!r) return false;
    Textos.SetText(r->Texto);
    Textos.SetSelStart(r->SelStart);
    return true;
}

QString Dll_Texto::SimboloDec() {
    // The second character of 10/3 as the regional settings write it.
    return QLocale().toString(10.0 / 3.0).mid(1, 1);
}

int16_t Dll_Texto::ClsID(const QString& NombreField, const MatrizControles<TextBox>& Texto,
                         bool MostrarError) {
    // The first match in index order wins, and what comes back is the element's index, not its
    // position in the array.
    for (auto [indice, caja] : Texto.Elementos())
        if (Iguales(caja->DataField(), NombreField)) return indice;
    if (MostrarError) {
        operador::MsgBox("ERROR NO CODIFICADO, Campo Buscado: " + NombreField, operador::vbCritical,
                         "AVISO AL PROGRAMADOR");
    }
    // -1 tells "not found" apart, since real indices here are not negative.
    return -1;
}

void Dll_Texto::ClsEnfoque(TextBox& Textos, const std::optional<ado::Variant>& Sel) {
    // Only whether Sel was given matters; its value is never read.
    if (!Sel) return;
    const QString recortado = Textos.Text().trimmed();
    if (recortado.isEmpty()) return;
    Textos.SetSelStart(0);
    // The selection starts at 0 and is as long as the trimmed text: "AB  " selects "AB" and leaves
    // the trailing spaces out.
    Textos.SetSelLength(recortado.size());
}
