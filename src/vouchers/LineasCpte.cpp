// Counting the filled lines of a voucher's item grids: whether they fit on one printed sheet, and
// how many items and units the voucher holds. A line is a row from 1 on whose code is not blank.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/ManejoErroresCptes.h"

#include <algorithm>
#include <functional>
#include <limits>

using Dovrant2::Utilidades;

namespace {

// A whole number of lines, halves to the even one; a count beyond any sheet is no limit at all. A
// negative count stays what it is: no line fits it.
int32_t LineasDeCapacidad(ado::Currency capacidad) {
    // The raw money value is divided by its scale, so 12.5 gives 12 and 13.5 gives 14. A value
    // outside the int32_t range is clamped to its ends.
    const int64_t lineas = ado::DivideRedondeoPar(capacidad.Raw(), ado::Currency::kEscala);
    return static_cast<int32_t>(std::clamp<int64_t>(lineas, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Walks the filled rows of one grid, handing each to linea. Every grid access runs inside paso, so
// a failure, including a null grid, makes the walk return false. A false from linea also stops the
// walk.
bool RecorreLineas(const controles::FlexGrid* grilla, PasosConManejo& paso,
                   const std::function<bool(long)>& linea) {
    long filas = 0;
    if (!paso([&] {
            if (!grilla) {
                throw plataforma::RuntimeError(
                    plataforma::errnum::ObjectNotSet,
                    QStringLiteral("Object variable or With block variable not set"),
                    QStringLiteral("ClsCmnCptes"));
            }
            // The row count is read once, before the loop starts.
            filas = grilla->Rows();
        }))
        return false;
    // Row 0 is skipped because it holds the headers.
    for (long fila = 1; fila < filas; ++fila) {
        bool llena = false;
        if (!paso([&] { llena = !grilla->TextMatrix(fila, 0).trimmed().isEmpty(); })) return false;
        if (llena && !linea(fila)) return false;
    }
    return true;
}

bool ClsCmnCptes::ValidaCantidadLineasCpte(const QString& tc, const QString& letra,
                                           const controles::FlexGrid* MSFlexGrid1,
                                           const controles::FlexGrid* MSFlexGrid2,
                                           const controles::FlexGrid* MSFlexGrid3, int32_t* CantLineas,
                                           int32_t* CantLineasUsadas, int32_t Agragarle,
                                           int32_t LineasAnteriores) {
    // An electronic voucher is never checked; the capacity reported back is 0.
    if (esElectronica) {
        if (CantLineas) *CantLineas = 0;
        return true;
    }
    PasosConManejo paso = PasosConAviso(QStringLiteral("ValidaCantidadLineasCpte"));
    // With LineasAnteriores at -1, the caller's *CantLineas is the capacity and the table is not
    // read. A null CantLineas then gives 0, which passes.
    int32_t capacidad = CantLineas ? *CantLineas : 0;
    if (LineasAnteriores != -1) {
        QString sql;
        ado::Recordset rs;
        if (!paso([&] {
                // The first row by ID of the print settings for this type and letter holds the
                // capacity.
                sql = "SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC=" +
                      DB_Dll::SQLValue(tc, "'").ToText() +
                      " AND LETRA=" + DB_Dll::SQLValue(letra, "'").ToText() + " ORDER BY ID";
                gDB->AbrirRecordset(sql, rs);
            }))
            return false;
        if (!paso([&] {
                // No row means a capacity of 0, which is no limit. The field's text is read as
                // money and rounded by LineasDeCapacidad.
                capacidad = rs.EOF() ? 0
                                     : LineasDeCapacidad(Utilidades::TextoAMoneda(
                                           Utilidades::CampoATexto(rs.Fields("CantLineas").Value())));
                if (CantLineas) *CantLineas = capacidad;
            }))
            return false;
        if (!paso([&] { gDB->CierraRecordset(rs); })) return false;
    }
    // A capacity of 0 means no check. A negative capacity goes on to the check and fails.
    if (capacidad == 0) return true;

    int32_t usadas = 0;
    if (CantLineasUsadas) *CantLineasUsadas = 0;
    const auto cuenta = [&](long) {
        ++usadas;
        if (CantLineasUsadas) *CantLineasUsadas = usadas;
        return true;
    };
    // Null grids are skipped; the lines of all three grids count against one capacity.
    for (const controles::FlexGrid* grilla : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) {
        if (grilla && !RecorreLineas(grilla, paso, cuenta)) return false;
    }
    // The sum is done in 64 bits so a large Agragarle cannot overflow. For example, 25 lines used
    // plus 5 against a capacity of 30 passes, while plus 6 fails.
    return static_cast<int64_t>(usadas) + Agragarle <= capacidad;
}

// Counts the filled lines of the task, article and other-concepts grids, and sums the articles'
// Cantidad. Any failed step returns 0, while the outputs keep the counts reached so far.
int32_t ClsCmnCptes::CuentaItems(const controles::FlexGrid* MSFlexGrid1,
                                 const controles::FlexGrid* MSFlexGrid2,
                                 const controles::FlexGrid* MSFlexGrid3, int32_t* CantTareas,
                                 int32_t* CantArticulos, int32_t* CantOtrosConceptos, double* TotUnidades) {
    int32_t tareas = 0;
    int32_t articulos = 0;
    int32_t otros = 0;
    ado::Currency unidades;
    // The caller's variables follow every count, so that a call left half-way tells how far it got.
    const auto informa = [&] {
        if (CantTareas) *CantTareas = tareas;
        if (CantArticulos) *CantArticulos = articulos;
        if (CantOtrosConceptos) *CantOtrosConceptos = otros;
        if (TotUnidades) *TotUnidades = unidades.ToDouble();
    };
    // The outputs read zero before the first step can fail.
    informa();
    PasosConManejo paso = PasosConAviso(QStringLiteral("CuentaItems&"));
    if (MSFlexGrid1 && !RecorreLineas(MSFlexGrid1, paso, [&](long) {
            ++tareas;
            informa();
            return true;
        }))
        return 0;
    if (MSFlexGrid2 && !RecorreLineas(MSFlexGrid2, paso, [&](long fila) {
            ++articulos;
            informa();
            // Adding the quantity is a step of its own, so an unreadable cell stops the count
            // after the article was counted.
            return paso([&] {
                // Money keeps four decimals at every partial sum.
                unidades += Utilidades::TextoAMoneda(
                    MSFlexGrid2->TextMatrix(fila, GrillaArticulos::Cantidad).trimmed());
                informa();
            });
        }))
        return 0;
    if (MSFlexGrid3 && !RecorreLineas(MSFlexGrid3, paso, [&](long) {
            ++otros;
            informa();
            return true;
        }))
        return 0;
    // The total of all three counts; TotUnidades is not part of it.
    return tareas + articulos + otros;
}
