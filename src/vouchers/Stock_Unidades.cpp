// An article's units: its own unit, the stored equivalences between two of its units, quantity
// conversions in both readings of an equivalence, and the measure columns of a grid line.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "session/ModGlobal.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

using Dovrant2::Utilidades;

namespace {

enum class Lectura { Directa, Inversa };

// Both conversions: Operador "/" is a row from UnidadOrigen to UnidadDestino.
double Convierte(const QString& IdArticulo, QString& UnidadOrigen, double Cantidad,
                 const QString& UnidadDestino, Lectura lectura) {
    if (Cantidad == 0) return 0;
    if (UnidadOrigen.compare(UnidadDestino, Qt::CaseInsensitive) == 0) return Cantidad;
    QString operador;
    double coeficiente = 0;
    bool sinUnidad = false;
    if (!IdArticuloTieneEquivalencias(IdArticulo, UnidadDestino, operador, UnidadOrigen, coeficiente,
                                      sinUnidad))
        return lectura == Lectura::Directa ? Cantidad : 0;
    const bool divide = (operador == QLatin1String("/")) == (lectura == Lectura::Directa);
    if (divide) CompruebaCoeficiente(coeficiente, IdArticulo, UnidadDestino, UnidadOrigen);
    const double resultado = divide ? Cantidad / coeficiente : Cantidad * coeficiente;
    return lectura == Lectura::Directa ? resultado : ado::Currency::FromDouble(resultado).ToDouble();
}

}  // namespace

void CodigoCantidad::PoneCodigo(const QString& codigo) {
    Codigo = codigo.left(kLargoCodigo).leftJustified(kLargoCodigo, u' ');
}

void CodigoCantidad::PoneUnidad(const QString& unidad) {
    Unidad = unidad.left(kLargoUnidad).leftJustified(kLargoUnidad, u' ');
}

void CompruebaCoeficiente(double Coeficiente, const QString& IdArticulo, const QString& Unidad,
                          const QString& UnidadBase) {
    if (Coeficiente != 0) return;
    throw plataforma::RuntimeError(
        11,
        QStringLiteral("La equivalencia entre las unidades %1 y %2 del artículo %3 tiene coeficiente 0.")
            .arg(UnidadBase.trimmed(), Unidad.trimmed(), IdArticulo.trimmed()),
        QStringLiteral("Stock"));
}

QString ObtieneUnidadArticulo(const QString& IdArticulo) {
    QString sql =
        "SELECT IDUNIDAD FROM V_MA_ARTICULOS WHERE IDARTICULO = " + literales::Codigo(IdArticulo, 25);
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    const QString unidad = rs.EOF() ? QString() : Utilidades::CampoATexto(rs("IdUnidad").Value()).trimmed();
    gDB->CierraRecordset(rs);
    return unidad;
}

bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& Unidad, QString& Operador,
                                  QString& UnidadBase, double& Coeficiente, bool& SinUnidad) {
    Coeficiente = 0;
    SinUnidad = false;
    PasosConManejo paso = PasosConAviso(QStringLiteral("IdArticuloTieneEquivalencias"));
    QString base;
    if (!paso([&] { base = UnidadBase.isEmpty() ? ObtieneUnidadArticulo(IdArticulo) : UnidadBase; }))
        return false;
    if (base.trimmed().isEmpty()) {
        SinUnidad = true;
        return false;
    }
    UnidadBase = base;
    // The direct row first; the reverse one only when there is none.
    const struct {
        const QString& desde;
        const QString& hacia;
        const char* operador;
    } lecturas[] = {{UnidadBase, Unidad, "/"}, {Unidad, UnidadBase, "*"}};
    for (const auto& l : lecturas) {
        bool hallada = false;
        if (!paso([&] {
                QString sql = "SELECT * FROM  S_TA_EQUIV  with(nolock)  WHERE IdArticulo = " +
                              literales::Codigo(IdArticulo, 25) +
                              " AND IDUNIDAD = " + literales::Codigo(l.desde) +
                              " AND IDUNIDAD_EQUIV = " + literales::Codigo(l.hacia);
                ado::Recordset rs;
                gDB->AbrirRecordset(sql, rs);
                if (rs.EOF()) return;
                const ado::Variant coef = rs("Coeficiente").Value();
                if (coef.IsNull())
                    throw plataforma::RuntimeError(94, QStringLiteral("Invalid use of Null"),
                                                   QStringLiteral("Stock"));
                Coeficiente = coef.ToDouble();
                Operador = QLatin1String(l.operador);
                hallada = true;
            }))
            return false;
        if (hallada) return true;
    }
    return false;
}

double ConvierteCantidadUnidad(const QString& IdArticulo, QString& UnidadOrigen, double Cantidad,
                               const QString& UnidadDestino) {
    return Convierte(IdArticulo, UnidadOrigen, Cantidad, UnidadDestino, Lectura::Directa);
}

double ConvierteCantidadUnidadInversa(const QString& IdArticulo, QString& UnidadOrigen, double Cantidad,
                                      const QString& UnidadDestino) {
    return Convierte(IdArticulo, UnidadOrigen, Cantidad, UnidadDestino, Lectura::Inversa);
}

std::optional<double> ConvierteSiHayEquivalencia(const QString& IdArticulo, const QString& UnidadOrigen,
                                                 double Cantidad, const QString& UnidadDestino) {
    QString origen = UnidadOrigen.trimmed();
    const QString destino = UnidadDestino.trimmed();
    if (origen.compare(destino, Qt::CaseInsensitive) == 0) return Cantidad;
    QString operador;
    QString base = destino;
    double coeficiente = 0;
    bool sinUnidad = false;
    if (!IdArticuloTieneEquivalencias(IdArticulo, origen, operador, base, coeficiente, sinUnidad))
        return std::nullopt;
    return ConvierteCantidadUnidad(IdArticulo, origen, Cantidad, destino);
}

void RecalculaEquivalenciasFila(controles::FlexGrid& Grilla) {
    const long r = Grilla.Row();
    const auto celda = [&](long c) { return Grilla.TextMatrix(r, c); };
    const auto igual = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    const double cantidad = Utilidades::TextoAMoneda(celda(GrillaArticulos::Cantidad)).ToDouble();
    const auto convertida = [&](const QString& unidad) {
        QString origen = celda(GrillaArticulos::Unidad).trimmed();
        return NumeroParaCelda(
            ConvierteCantidadUnidadInversa(celda(GrillaArticulos::Codigo), origen, cantidad, unidad));
    };
    if (celda(GrillaArticulos::PideEquivalencia) != QLatin1String("-1"))
        Grilla.SetTextMatrix(r, GrillaArticulos::CantidadBultos,
                             igual(celda(GrillaArticulos::UnidadEquivalente), gUnidadBL)
                                 ? celda(GrillaArticulos::CantidadEquivalente)
                                 : convertida(gUnidadBL));
    // Cubic metres and kilograms: a line kept in that very unit gives its own quantity.
    const struct {
        long columna;
        const QString& unidad;
    } medidas[] = {{GrillaArticulos::CantidadM3, gUnidadM3}, {GrillaArticulos::CantidadKg, gUnidadKG}};
    for (const auto& m : medidas) {
        if (igual(celda(GrillaArticulos::UnidadEquivalente), m.unidad))
            Grilla.SetTextMatrix(
                r, m.columna,
                igual(celda(GrillaArticulos::Unidad), celda(GrillaArticulos::UnidadEquivalente))
                    ? celda(GrillaArticulos::Cantidad)
                    : celda(GrillaArticulos::CantidadEquivalente));
        else
            Grilla.SetTextMatrix(r, m.columna, convertida(m.unidad));
    }
}
