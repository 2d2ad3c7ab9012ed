/*
 * Runs the save's walk over the detail grid. Arma goes row by row. Fila builds each article row
 * into pending FilaStock rows and writes them to the hidden grids only once its step succeeded.
 * Cierra posts each voucher's grids, sends its differences, writes its mark and lays the grids out
 * afresh. Every step runs under Manejo, so a retried step starts again from its own beginning. The
 * complement counter and the moved serials run on across vouchers for the whole walk.
 */
#include "dialogs/RecorridoGrabacion.h"

#include "db/Instancias.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillasDetalle.h"

namespace dialogos {

using controles::FlexGrid;
using Dovrant2::Utilidades;
namespace col = GrillaDetalleCptes;

// Only the first row is read; filas_ always holds at least one row from its initializer, and a
// column put twice answers its first text.
QString FilaStock::De(long Columna) const {
    for (const auto& [c, t] : filas_.front())
        if (c == Columna) return t;
    return QString();
}

// Each row goes into the grid's current last row, left blank by the layout or by the previous
// write, and a fresh blank row is added after it for the next write.
void FilaStock::Escribe(FlexGrid& Grilla) const {
    for (const auto& celdas : filas_) {
        const long r = Grilla.Rows() - 1;
        for (const auto& [c, t] : celdas) Grilla.SetTextMatrix(r, c, t);
        Grilla.SetRows(Grilla.Rows() + 1);
    }
}

RecorridoGrabacion::RecorridoGrabacion(FlexGrid& Detalle, FlexGrid& Stock, FlexGrid& Diferencias,
                                       ClsCmnCptes& Comunes, PuertoFormulario& Puerto, QString Titulo)
    : detalle_(Detalle),
      stock_(Stock),
      dif_(Diferencias),
      comunes_(Comunes),
      puerto_(Puerto),
      titulo_(std::move(Titulo)) {}

bool RecorridoGrabacion::Arma() {
    // Every posting of the save goes into one batch.
    const ClsCmnCptes::LoteDeGrabacion lote(comunes_);
    Empieza();
    PasosConManejo paso(Manejo);
    // The hidden grids are laid out again before the first row, so nothing from an earlier walk
    // remains; failing here returns before the board is shown.
    if (!paso([&] { Dispone(stock_); }) || !paso([&] { Dispone(dif_); })) return false;
    puerto_.CartelInicio(titulo_, false);
    // When row 1 is the first voucher's heading, its number is taken here, so that heading is
    // passed over below and NuevoComprobante does not run for the first voucher.
    if (detalle_.Rows() > 1) actual_ = {detalle_.TextMatrix(1, col::TC), detalle_.TextMatrix(1, col::Numero)};
    const auto falla = [this] {
        puerto_.CartelCerrar();
        return false;
    };
    const long filas = detalle_.Rows();
    for (long r = 1; r < filas; ++r) {
        if (eventos_.Toca()) puerto_.DejaCorrerEventos();
        const QString tipo = detalle_.TextMatrix(r, col::Tipo).trimmed();
        if (textos::Iguales(tipo, "CPTE")) {
            // Only the number is compared, not the type: a heading row with the current number is
            // taken as the same voucher.
            if (textos::Iguales(detalle_.TextMatrix(r, col::Numero), actual_.Numero)) continue;
            // The voucher being left is closed before actual_ moves on, so its hooks still see it
            // through Actual().
            if (!Cierra(r)) return falla();
            actual_ = {detalle_.TextMatrix(r, col::TC), detalle_.TextMatrix(r, col::Numero)};
            articulos_ = 0;
            NuevoComprobante();
        } else if (textos::Iguales(tipo, "A")) {
            ++articulos_;
            if (cartel_.Toca())
                puerto_.CartelMostrar(titulo_, QStringLiteral("Espere un momento."),
                                      detalle_.TextMatrix(r, col::Descripcion));
            if (!Fila(r)) return falla();
        }
    }
    // The last voucher is closed with Fila one past the last row; the board is closed whether that
    // succeeds or not.
    const bool bien = Cierra(filas);
    puerto_.CartelCerrar();
    return bien;
}

bool RecorridoGrabacion::Fila(long r) {
    // Admite runs outside the step, so a refused row is never retried and ends the walk.
    if (!Admite(r)) return false;
    PasosConManejo paso(Manejo);
    bool leidas = true;
    bool difiere = false;
    FilaStock s;
    FilaStock d;
    const bool siguio = paso([&] {
        leidas = LeeLineas();
        if (!leidas) return;
        // Both rows are emptied on every try, so a retried ArmaFila builds from empty rows and no
        // half-built cells reach the grids.
        s = {};
        d = {};
        difiere = ArmaFila(r, s, d);
    });
    // A failed read of the lines ends the walk even though the step itself ran through.
    if (!siguio || !leidas) return false;
    Tomada(r);
    if (difiere) {
        hayDiferencias_ = true;
        d.Escribe(dif_);
    }
    s.Escribe(stock_);
    return true;
}

bool RecorridoGrabacion::Posta(FlexGrid& Grilla, bool Diferencias) {
    // Each call takes the next complement number before posting, even when the posting then fails.
    ++complemento_;
    Movimiento m = MovimientoDe(Diferencias);
    QString texto;
    QString loteFijo;
    bool hayError = false;
    // The posting gives deposits, motive and origin back as literals: each call gets the voucher's
    // own values.
    comunes_.ActualizaStock(Grilla, m.Tc, m.SucNroLetra, QString::number(complemento_), m.Fecha, m.Deposito,
                            m.Destino, m.Motivo, m.TcOrigen, m.Origen, m.EsTransferencia, m.Cuenta, true,
                            texto, hayError, QStringLiteral("Null"), loteFijo, QString(), QString(), 0, false,
                            QString(), 0, QStringLiteral("   1"), ado::Currency::FromEntero(1));
    // The posting's text is saved and kept even on error; serials are recorded only when the
    // posting succeeded.
    Guarda(texto);
    ultimoTexto_ = texto;
    if (!hayError) {
        const auto& series = comunes_.SeriesDelPosteo();
        seriesMovidas_.insert(seriesMovidas_.end(), series.begin(), series.end());
    }
    return !hayError;
}

bool RecorridoGrabacion::Cierra(long r) {
    AlCerrar(r);
    PasosConManejo paso(Manejo);
    bool bien = true;
    // Example: with 3 before, stock takes 4 and differences 5; if neither wrote text and
    // GuardaComplementosVacios is false, the counter returns to 3, so the next voucher reuses 4
    // and 5.
    const int antes = complemento_;
    bool escribio = false;
    const auto escrito = [&] { escribio = escribio || !QStringView(ultimoTexto_).trimmed().isEmpty(); };
    // Cleared so that a voucher with no posting call at all marks with Escribio false.
    ultimoTexto_.clear();
    if (PostaStock()) {
        if (!paso([&] { bien = Posta(stock_, false); }) || !bien) return false;
        escrito();
    } else {
        ++complemento_;
        Guarda(QString());
    }
    if (hayDiferencias_) {
        const Diferencias destino = DestinoDiferencias();
        if (destino == Diferencias::Abandona) return false;
        // The board is shown again only when the form closed it to ask; the flag is cleared for
        // the next voucher.
        if (std::exchange(cartelCerrado_, false)) puerto_.CartelInicio(titulo_, false);
        if (destino == Diferencias::Envia && (!paso([&] { bien = Posta(dif_, true); }) || !bien))
            return false;
        escrito();
    }
    if (!escribio && !GuardaComplementosVacios()) complemento_ = antes;
    // The last posting call of this voucher decides: the differences' one when they were sent,
    // otherwise the stock one.
    const QString marca = Marca(!QStringView(ultimoTexto_).trimmed().isEmpty());
    if (!marca.isEmpty()) Guarda(marca);
    hayDiferencias_ = false;
    return paso([&] { Dispone(stock_); }) && paso([&] { Dispone(dif_); });
}

void RecorridoGrabacion::CierraCartel() {
    puerto_.CartelCerrar();
    cartelCerrado_ = true;
}

QString RecorridoGrabacion::UnidadDeStock(const QString& Articulo) {
    // Keyed trimmed and upper-cased, so " ab" and "AB" share one lookup; an empty answer is cached
    // too and not asked again.
    const QString clave = Articulo.trimmed().toUpper();
    const auto it = unidades_.constFind(clave);
    if (it != unidades_.constEnd()) return *it;
    const QString unidad = gDB->DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                           Utilidades::AlineaDerecha(Articulo.trimmed(), kLargoArticulo),
                                           QStringLiteral("IdUnidad"), QStringLiteral("IDARTICULO"),
                                           ado::Variant(8), QString(), true, false)
                               .ToText();
    unidades_.insert(clave, unidad);
    return unidad;
}

}  // namespace dialogos
