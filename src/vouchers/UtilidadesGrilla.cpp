// Row painters, finders of a code in column 0 and the fraction test, for any voucher grid.
#include "outside/ado/Variant.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "session/ManejoErrores.h"
#include "vouchers/ClsCmnCptes.h"

#include <algorithm>
#include <cmath>

void ClsCmnCptes::PintarFila(int32_t Fila, controles::FlexGrid& MsFlexGrid, long Color) {
    const long col = MsFlexGrid.Col();
    for (long c = 0; c < MsFlexGrid.Cols(); ++c) {
        MsFlexGrid.SetCol(c);
        MsFlexGrid.SetRow(Fila);
        MsFlexGrid.SetCellBackColor(Color);
    }
    MsFlexGrid.SetCol(col);
}

void ClsCmnCptes::PintarColuma(int32_t Columna, controles::FlexGrid& MsFlexGrid, int32_t FilaDesde,
                               int32_t FilaHasta, long Color) {
    PasosConManejo paso(IgnoraErrores);
    long fila = 0;
    long filas = 0;
    paso([&] { fila = MsFlexGrid.Row(); });
    paso([&] { filas = MsFlexGrid.Rows(); });
    // Rows outside the grid have nothing to paint.
    const long desde = std::max<long>(FilaDesde == -1 ? 0 : FilaDesde, 0);
    const long hasta = std::min<long>(FilaHasta == -1 ? filas - 1 : FilaHasta, filas - 1);
    for (long r = desde; r <= hasta; ++r) {
        // A row that cannot be made current is skipped whole, so that no other cell is painted.
        paso([&] {
            MsFlexGrid.SetCol(Columna);
            MsFlexGrid.SetRow(r);
            MsFlexGrid.SetCellBackColor(Color);
        });
    }
    paso([&] { MsFlexGrid.SetRow(fila); });
}

long ClsCmnCptes::BuscaCodigo(const controles::FlexGrid& Grilla, const QString& Codigo, long FilaIgnorar) {
    const QString buscado = Codigo.trimmed();
    // Row 0 holds the headers: a code equal to a header text is no line of the voucher.
    for (long fila = 1; fila < Grilla.Rows(); ++fila) {
        if (fila == FilaIgnorar) continue;
        if (Grilla.TextMatrix(fila, 0).trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return fila;
    }
    return -1;
}

bool ClsCmnCptes::CodigoRepetido(const controles::FlexGrid& Grilla, const QString& Codigo,
                                 int32_t FilaIgnorar, int32_t* FilaEncontrada) {
    const long fila = BuscaCodigo(Grilla, Codigo, FilaIgnorar);
    if (fila == -1) return false;
    if (FilaEncontrada) *FilaEncontrada = static_cast<int32_t>(fila);
    return true;
}

bool ClsCmnCptes::ExisteEnGrid(const controles::FlexGrid& MsFlexGrid, const QString& idArt) {
    return BuscaCodigo(MsFlexGrid, idArt, -1) != -1;
}

bool ClsCmnCptes::TareaRepetida(const controles::FlexGrid& MSFlexGrid1, const QString& Tarea,
                                int32_t FilaIgnorar, int32_t* FilaEncontrada) {
    return CodigoRepetido(MSFlexGrid1, Tarea, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::ArticuloRepetido(const controles::FlexGrid& MSFlexGrid2, const QString& Articulo,
                                   int32_t FilaIgnorar, int32_t* FilaEncontrada) {
    return CodigoRepetido(MSFlexGrid2, Articulo, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::OtrosConceptosRepetidos(const controles::FlexGrid& MSFlexGrid3, const QString& OtroConcepto,
                                          int32_t FilaIgnorar, int32_t* FilaEncontrada) {
    return CodigoRepetido(MSFlexGrid3, OtroConcepto, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::NumeroEsFraccion(const ado::Variant& Numero) {
    if (Numero.IsNull()) {
        throw plataforma::RuntimeError(94, QStringLiteral("Invalid use of Null"),
                                       QStringLiteral("ClsCmnCptes"));
    }
    const double n = Dovrant2::Utilidades::TextoADoble(Numero.ToText());
    // Rounded as a double, so that no size of number overflows; halves go to the even neighbour.
    return n - std::nearbyint(n) != 0;
}
