// The summary grid of a voucher form: one line per visible item tab with its count and total, the
// articles broken down by category, by type or by code.
#include "db/Instancias.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/NumerosCptes.h"

#include <QTabWidget>
#include <cmath>
#include <vector>

using Dovrant2::Utilidades;

namespace {

constexpr long kColorLinea = 12648447;     // light yellow
constexpr long kColorApertura = 12640511;  // light orange
constexpr long kColorCierre = 16711680;    // blue

// Where the breakdown finds the description of its keys.
struct Apertura {
    long columna;
    const char* tabla;  // null: no description (a breakdown by article code)
    const char* campo;
};

// Whether a tab of the form's tab control is shown. A tab the control does not have is an error,
// as the control's own property raises it, never a tab taken as hidden.
bool PestanaVisible(const QTabWidget& pestanas, int indice) {
    if (indice < 0 || indice >= pestanas.count())
        throw plataforma::RuntimeError(
            381, QStringLiteral("Invalid property array index"),
            pestanas.objectName().isEmpty() ? QStringLiteral("SSTab1") : pestanas.objectName());
    return pestanas.isTabVisible(indice);
}

}  // namespace

void ClsCmnCptes::TotalizadorControl(const controles::FlexGrid* MSFlexGrid1,
                                     const controles::FlexGrid* MSFlexGrid2,
                                     const controles::FlexGrid* MSFlexGrid3, controles::FlexGrid& MSFlexGrid4,
                                     const QTabWidget& SSTab1, bool AbiertoPorRubro, bool AbiertoPorTipo) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("TotalizadorControl"));
    controles::FlexGrid& resumen = MSFlexGrid4;
    // Writes one line into the last row, paints it and adds the row the next line goes into.
    const auto escribeLinea = [&](const QString& detalle, const QString& items, const QString& cantidad,
                                  long color) {
        if (!paso([&] { resumen.SetTextMatrix(resumen.Rows() - 1, 0, detalle); })) return false;
        if (!paso([&] { resumen.SetTextMatrix(resumen.Rows() - 1, 1, items); })) return false;
        if (!paso([&] { resumen.SetTextMatrix(resumen.Rows() - 1, 2, cantidad); })) return false;
        if (!paso([&] { PintarFila(static_cast<int32_t>(resumen.Rows() - 1), resumen, color); }))
            return false;
        return paso([&] { resumen.SetRows(resumen.Rows() + 1); });
    };
    if (!paso([&] { resumen.SetRows(2); })) return;
    // Whether the tab is shown; ignoring the error of a tab the control does not have leaves its
    // line out. False when the handler said to leave.
    bool visible = false;
    const auto miraPestana = [&](int indice) {
        visible = false;
        return paso([&] { visible = PestanaVisible(SSTab1, indice); });
    };

    // Tasks: their times added up in whole minutes, shown as hours and minutes.
    if (!miraPestana(0)) return;
    if (visible) {
        int64_t minutos = 0;
        long tareas = 0;
        if (!RecorreLineas(MSFlexGrid1, paso, [&](long fila) {
                if (!paso([&] {
                        const double m = HoraAMinutos(MSFlexGrid1->TextMatrix(fila, 2), "HHHH", "MM", true);
                        minutos += static_cast<int64_t>(std::nearbyint(m));
                    }))
                    return false;
                ++tareas;
                return true;
            }))
            return;
        const int64_t horas = minutos >= 0 ? minutos / 60 : -((-minutos + 59) / 60);
        const QString tiempo = QString::number(horas) + ":" + QString::number(minutos - horas * 60);
        if (!escribeLinea(SSTab1.tabText(0), QString::number(tareas), tiempo, kColorLinea)) return;
    }

    // Articles: the quantities added up, per grouping key in the order the keys first appear.
    if (!miraPestana(1)) return;
    if (visible) {
        const Apertura apertura =
            AbiertoPorRubro  ? Apertura{GrillaArticulos::RubroArticulo, "V_ta_Rubros", "IdRubro"}
            : AbiertoPorTipo ? Apertura{GrillaArticulos::TipoArticulo, "V_ta_TipoArticulo", "Tipo"}
                             : Apertura{GrillaArticulos::Codigo, nullptr, nullptr};
        // Entry 0 is the bucket of the articles without a key; it is always listed.
        gAcumulados.assign(1, CampoValor{});
        // The sums are kept as numbers beside their texts: reading a text back would lose the
        // decimals wherever the decimal separator is not a point.
        std::vector<double> sumas(1, 0.0);
        double total = 0;
        long articulos = 0;
        if (!RecorreLineas(MSFlexGrid2, paso, [&](long fila) {
                QString clave;
                double cantidad = 0;
                if (!paso([&] { clave = MSFlexGrid2->TextMatrix(fila, apertura.columna).trimmed(); }))
                    return false;
                if (!paso([&] {
                        cantidad =
                            Utilidades::TextoADoble(MSFlexGrid2->TextMatrix(fila, GrillaArticulos::Cantidad));
                    }))
                    return false;
                if (!paso([&] {
                        const int32_t i = IndiceAcumulado(clave);
                        if (i == -1) {
                            gAcumulados.push_back(CampoValor{clave, NumeroATexto(cantidad)});
                            sumas.push_back(cantidad);
                        } else {
                            sumas[static_cast<size_t>(i)] += cantidad;
                            gAcumulados[static_cast<size_t>(i)].Valor =
                                NumeroATexto(sumas[static_cast<size_t>(i)]);
                        }
                    }))
                    return false;
                total += cantidad;
                ++articulos;
                return true;
            }))
            return;
        if (!escribeLinea(SSTab1.tabText(1), QString::number(articulos), NumeroATexto(total), kColorLinea))
            return;
        if (articulos > 0) {
            for (size_t i = 0; i < gAcumulados.size(); ++i) {
                const CampoValor entrada = gAcumulados[i];
                QString descripcion;
                if (apertura.tabla && !paso([&] {
                        const QString clave =
                            Utilidades::QuitaCaracteres(entrada.Campo, QString(QChar(255)), QString(QChar(0)))
                                .trimmed();
                        descripcion = gDB->DatosTabla(apertura.tabla, clave, "Descripcion", apertura.campo,
                                                      ado::Variant(8), QString(), true)
                                          .ToText();
                    }))
                    return;
                if (!escribeLinea(entrada.Campo + "-" + descripcion, QString(), entrada.Valor,
                                  kColorApertura))
                    return;
            }
        }
    }

    // Other concepts: only their count.
    if (!miraPestana(2)) return;
    if (visible) {
        long otros = 0;
        if (!RecorreLineas(MSFlexGrid3, paso, [&](long) {
                ++otros;
                return true;
            }))
            return;
        if (!escribeLinea(SSTab1.tabText(2), QString::number(otros), QString(), kColorLinea)) return;
    }

    paso([&] { PintarFila(static_cast<int32_t>(resumen.Rows() - 1), resumen, kColorCierre); });
}
