#include "outside/controls/FlexGrid.h"

#include "outside/controls/FlexGridVista.h"
#include "outside/platform/RuntimeError.h"

#include <algorithm>

namespace controles {

namespace {
// A bogus count must fail cleanly instead of exhausting memory.
constexpr long MaximoCeldas = 20'000'000;
}  // namespace

FlexGrid::FlexGrid(const QString& nombre, QObject* parent) : QObject(parent) {
    setObjectName(nombre);
    anchos_.assign(static_cast<size_t>(cols_), -1);
    alineaciones_.assign(static_cast<size_t>(cols_), flexAlignGeneral);
    filas_.assign(2, FilaVacia());
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::Falla(long numero, const QString& descripcion) const {
    throw plataforma::RuntimeError(numero, descripcion,
                                   objectName().isEmpty() ? QStringLiteral("FlexGrid") : objectName());
}

void FlexGrid::CompruebaFila(long fila) const {
    if (fila < 0 || fila >= Rows()) Falla(errgrilla::FueraDeRango, QStringLiteral("Subscript out of range"));
}

void FlexGrid::CompruebaColumna(long columna) const {
    if (columna < 0 || columna >= cols_)
        Falla(errgrilla::FueraDeRango, QStringLiteral("Subscript out of range"));
}

void FlexGrid::CompruebaCelda(long fila, long columna) const {
    CompruebaFila(fila);
    CompruebaColumna(columna);
}

void FlexGrid::CompruebaTamano(long filas, long columnas) const {
    if (filas < 0 || columnas < 0) Falla(errgrilla::ValorInvalido, QStringLiteral("Invalid property value"));
    if (columnas > 0 && filas > MaximoCeldas / columnas)
        Falla(errgrilla::SinMemoria, QStringLiteral("Out of memory"));
    if (filas > MaximoCeldas || columnas > MaximoCeldas)
        Falla(errgrilla::SinMemoria, QStringLiteral("Out of memory"));
}

FlexGrid::Fila FlexGrid::FilaVacia() const {
    Fila f;
    f.celdas.resize(static_cast<size_t>(cols_));
    return f;
}

CeldaFlexGrid& FlexGrid::CeldaActual() {
    CompruebaCelda(fila_, col_);
    return filas_[static_cast<size_t>(fila_)].celdas[static_cast<size_t>(col_)];
}

const CeldaFlexGrid& FlexGrid::CeldaActual() const {
    CompruebaCelda(fila_, col_);
    return filas_[static_cast<size_t>(fila_)].celdas[static_cast<size_t>(col_)];
}

const CeldaFlexGrid& FlexGrid::Celda(long fila, long columna) const {
    CompruebaCelda(fila, columna);
    return filas_[static_cast<size_t>(fila)].celdas[static_cast<size_t>(columna)];
}

FlexGridVista* FlexGrid::Vista() const {
    return vista_.data();
}

// ---- size ----

void FlexGrid::SetRows(long filas) {
    CompruebaTamano(filas, cols_);
    const long antes = Rows();
    if (filas == antes) return;
    if (filas > antes) {
        emit filasPorInsertar(antes, filas - 1);
        filas_.resize(static_cast<size_t>(filas), FilaVacia());
        emit filasInsertadas();
    } else if (filas >= fijasFilas_) {
        emit filasPorQuitar(filas, antes - 1);
        filas_.resize(static_cast<size_t>(filas));
        emit filasQuitadas();
    } else {
        // The fixed rows shrink with the grid.
        emit estructuraPorCambiar();
        filas_.resize(static_cast<size_t>(filas));
        fijasFilas_ = filas;
        emit estructuraCambiada();
    }
    AjustaPosiciones(false);
}

void FlexGrid::SetCols(long columnas) {
    CompruebaTamano(Rows(), columnas);
    if (columnas == cols_) return;
    emit estructuraPorCambiar();
    cols_ = columnas;
    for (auto& f : filas_) f.celdas.resize(static_cast<size_t>(columnas));
    anchos_.resize(static_cast<size_t>(columnas), -1);
    alineaciones_.resize(static_cast<size_t>(columnas), flexAlignGeneral);
    fijasCols_ = std::min(fijasCols_, columnas);
    emit estructuraCambiada();
    AjustaPosiciones(false);
}

void FlexGrid::SetFixedRows(long filas) {
    if (filas < 0 || filas > Rows())
        Falla(errgrilla::ValorInvalido, QStringLiteral("Invalid property value"));
    if (filas == fijasFilas_) return;
    emit estructuraPorCambiar();
    fijasFilas_ = filas;
    emit estructuraCambiada();
    AjustaPosiciones(true);
}

void FlexGrid::SetFixedCols(long columnas) {
    if (columnas < 0 || columnas > cols_)
        Falla(errgrilla::ValorInvalido, QStringLiteral("Invalid property value"));
    if (columnas == fijasCols_) return;
    emit estructuraPorCambiar();
    fijasCols_ = columnas;
    emit estructuraCambiada();
    AjustaPosiciones(true);
}

void FlexGrid::AjustaPosiciones(bool salirDeFijas) {
    const long ultimaFila = std::max(0L, Rows() - 1);
    const long ultimaCol = std::max(0L, cols_ - 1);
    long fila = std::min(fila_, ultimaFila);
    long col = std::min(col_, ultimaCol);
    // New fixed rows or columns push the current cell past them, when the grid has room.
    if (salirDeFijas && fila < fijasFilas_ && fijasFilas_ < Rows()) fila = fijasFilas_;
    if (salirDeFijas && col < fijasCols_ && fijasCols_ < cols_) col = fijasCols_;
    const bool cambio = fila != fila_ || col != col_;
    fila_ = fila;
    col_ = col;
    filaSel_ = cambio ? fila_ : std::min(filaSel_, ultimaFila);
    colSel_ = cambio ? col_ : std::min(colSel_, ultimaCol);
    filaSuperior_ = std::clamp(filaSuperior_, fijasFilas_, std::max(fijasFilas_, ultimaFila));
    if (cambio) emit celdaActualCambiada();
}

// ---- current cell ----

void FlexGrid::MueveCeldaActual(long fila, long columna) {
    if (fila == fila_ && columna == col_) {
        filaSel_ = fila;
        colSel_ = columna;
        return;
    }
    emit LeaveCell();
    fila_ = fila;
    col_ = columna;
    filaSel_ = fila;
    colSel_ = columna;
    emit celdaActualCambiada();
    emit EnterCell();
    emit RowColChange();
}

void FlexGrid::SetRow(long fila) {
    if (fila < 0 || fila >= Rows()) Falla(errgrilla::FilaInvalida, QStringLiteral("Invalid Row value"));
    MueveCeldaActual(fila, col_);
}

void FlexGrid::SetCol(long columna) {
    if (columna < 0 || columna >= cols_)
        Falla(errgrilla::ColumnaInvalida, QStringLiteral("Invalid Col value"));
    MueveCeldaActual(fila_, columna);
}

void FlexGrid::SetRowSel(long fila) {
    if (fila < 0 || fila >= Rows()) Falla(errgrilla::FilaInvalida, QStringLiteral("Invalid Row value"));
    filaSel_ = fila;
}

void FlexGrid::SetColSel(long columna) {
    if (columna < 0 || columna >= cols_)
        Falla(errgrilla::ColumnaInvalida, QStringLiteral("Invalid Col value"));
    colSel_ = columna;
}

long FlexGrid::TopRow() const {
    if (vista_) return vista_->FilaSuperior();
    return filaSuperior_;
}

void FlexGrid::SetTopRow(long fila) {
    if (fila < 0 || fila >= Rows()) Falla(errgrilla::FilaInvalida, QStringLiteral("Invalid Row value"));
    const long antes = TopRow();
    filaSuperior_ = std::max(fila, fijasFilas_);
    fijandoFilaSuperior_ = true;
    emit filaSuperiorCambiada();  // a view scrolls and reports where it could get to
    fijandoFilaSuperior_ = false;
    if (TopRow() != antes) emit Scroll();
}

void FlexGrid::FijaFilaSuperiorDesdeVista(long fila) {
    if (fila == filaSuperior_) return;
    filaSuperior_ = fila;
    if (!fijandoFilaSuperior_) emit Scroll();
}

// ---- texts ----

QString FlexGrid::TextMatrix(long fila, long columna) const {
    return Celda(fila, columna).texto;
}

void FlexGrid::SetTextMatrix(long fila, long columna, const QString& texto) {
    CompruebaCelda(fila, columna);
    filas_[static_cast<size_t>(fila)].celdas[static_cast<size_t>(columna)].texto = texto;
    emit celdasCambiadas(fila, columna, fila, columna);
}

QString FlexGrid::TextArray(long indice) const {
    if (indice < 0 || cols_ == 0) Falla(errgrilla::FueraDeRango, QStringLiteral("Subscript out of range"));
    return TextMatrix(indice / cols_, indice % cols_);
}

void FlexGrid::SetTextArray(long indice, const QString& texto) {
    if (indice < 0 || cols_ == 0) Falla(errgrilla::FueraDeRango, QStringLiteral("Subscript out of range"));
    SetTextMatrix(indice / cols_, indice % cols_, texto);
}

QString FlexGrid::Text() const {
    return CeldaActual().texto;
}

void FlexGrid::SetText(const QString& texto) {
    CeldaActual().texto = texto;
    emit celdasCambiadas(fila_, col_, fila_, col_);
}

// ---- columns and rows ----

long FlexGrid::ColWidth(long columna) const {
    CompruebaColumna(columna);
    const long ancho = anchos_[static_cast<size_t>(columna)];
    return ancho < 0 ? AnchoPorDefecto : ancho;
}

void FlexGrid::SetColWidth(long columna, long twips) {
    CompruebaColumna(columna);
    if (twips < -1) Falla(errgrilla::ValorInvalido, QStringLiteral("Invalid property value"));
    anchos_[static_cast<size_t>(columna)] = twips;
    emit columnasCambiadas(columna, columna);
}

long FlexGrid::RowHeight(long fila) const {
    CompruebaFila(fila);
    const long alto = filas_[static_cast<size_t>(fila)].alto;
    return alto < 0 ? AltoPorDefecto : alto;
}

void FlexGrid::SetRowHeight(long fila, long twips) {
    CompruebaFila(fila);
    if (twips < -1) Falla(errgrilla::ValorInvalido, QStringLiteral("Invalid property value"));
    filas_[static_cast<size_t>(fila)].alto = twips;
    emit altosCambiados();
}

int FlexGrid::ColAlignment(long columna) const {
    CompruebaColumna(columna);
    return alineaciones_[static_cast<size_t>(columna)];
}

void FlexGrid::SetColAlignment(long columna, int alineacion) {
    CompruebaColumna(columna);
    if (alineacion < flexAlignLeftTop || alineacion > flexAlignGeneral) {
        Falla(errgrilla::ValorInvalido, QStringLiteral("Invalid property value"));
    }
    alineaciones_[static_cast<size_t>(columna)] = alineacion;
    emit columnasCambiadas(columna, columna);
}

// ---- format of the current cell ----

long FlexGrid::CellBackColor() const {
    return CeldaActual().colorFondo;
}

void FlexGrid::SetCellBackColor(long color) {
    CeldaActual().colorFondo = color;
    emit celdasCambiadas(fila_, col_, fila_, col_);
}

long FlexGrid::CellForeColor() const {
    return CeldaActual().colorTexto;
}

void FlexGrid::SetCellForeColor(long color) {
    CeldaActual().colorTexto = color;
    emit celdasCambiadas(fila_, col_, fila_, col_);
}

bool FlexGrid::CellFontBold() const {
    return CeldaActual().negrita;
}

void FlexGrid::SetCellFontBold(bool negrita) {
    CeldaActual().negrita = negrita;
    emit celdasCambiadas(fila_, col_, fila_, col_);
}

// ---- whole grid ----

void FlexGrid::Clear() {
    for (auto& f : filas_) {
        for (auto& c : f.celdas) c = CeldaFlexGrid{};
    }
    if (Rows() > 0 && cols_ > 0) emit celdasCambiadas(0, 0, Rows() - 1, cols_ - 1);
}

void FlexGrid::Refresh() {
    emit refrescoPedido();
}

void FlexGrid::SetRedraw(bool Redibuja) {
    if (Redibuja == redibuja_) return;
    redibuja_ = Redibuja;
    emit redibujoCambiado(Redibuja);
}

void FlexGrid::SetFocus() {
    if (!vista_) Falla(errgrilla::LlamadaInvalida, QStringLiteral("Invalid procedure call or argument"));
    vista_->setFocus(Qt::OtherFocusReason);
}

void FlexGrid::AddItem(const QString& elemento, long indice) {
    if (indice == -1) indice = Rows();
    if (indice < 0 || indice > Rows())
        Falla(errgrilla::FueraDeRango, QStringLiteral("Subscript out of range"));
    CompruebaTamano(Rows() + 1, cols_);
    Fila nueva = FilaVacia();
    const QStringList textos = elemento.split(QLatin1Char('\t'));
    for (long c = 0; c < cols_ && c < textos.size(); ++c)
        nueva.celdas[static_cast<size_t>(c)].texto = textos[c];
    const bool entreFijas = indice < fijasFilas_;
    if (entreFijas) {
        emit estructuraPorCambiar();
    } else {
        emit filasPorInsertar(indice, indice);
    }
    filas_.insert(filas_.begin() + indice, std::move(nueva));
    if (entreFijas) {
        emit estructuraCambiada();
    } else {
        emit filasInsertadas();
    }
    AjustaPosiciones(false);
}

void FlexGrid::RemoveItem(long indice) {
    if (indice < fijasFilas_ || indice >= Rows())
        Falla(errgrilla::FueraDeRango, QStringLiteral("Subscript out of range"));
    if (Rows() - fijasFilas_ <= 1) {
        Falla(errgrilla::UltimaFilaNoFija, QStringLiteral("Cannot remove last non-fixed row"));
    }
    emit filasPorQuitar(indice, indice);
    filas_.erase(filas_.begin() + indice);
    emit filasQuitadas();
    AjustaPosiciones(false);
}

}  // namespace controles
