// Asking the operator which lots, serials or storage positions a voucher line carries, through the
// lot and serial dialog and the position picker. Each opening takes a fresh dialog, presets it,
// runs it modally, reads its results and releases it. Nothing here writes to the database.
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "session/Configuracion.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/ManejoErroresCptes.h"

#include <functional>
#include <initializer_list>
#include <memory>

using Dovrant2::Utilidades;

namespace {

// The dialog of an opening; when it could not be made (and the operator chose to go on), every
// later step fails with 91, as it would have on the original form.
template <class T>
T& Dialogo(const std::unique_ptr<T>& frm) {
    if (!frm)
        throw plataforma::RuntimeError(plataforma::errnum::ObjectNotSet,
                                       QStringLiteral("Object variable or With block variable not set"),
                                       QStringLiteral("ClsCmnCptes"));
    return *frm;
}

template <class T>
using PasoDialogo = std::function<void(T&)>;

// One opening: a fresh dialog, then each step on it under the opener's error handler (4 retry the
// step, 5 go on, anything else leave); the dialog is released on the way out.
template <class T>
void Abre(const QString& Rutina, std::unique_ptr<T> (*Nuevo)(), std::initializer_list<PasoDialogo<T>> pasos) {
    PasosConManejo paso = PasosConAviso(Rutina);
    std::unique_ptr<T> frm;
    if (!paso([&] { frm = Nuevo(); })) return;
    for (const PasoDialogo<T>& p : pasos)
        if (!paso([&] { p(Dialogo(frm)); })) return;
}

}  // namespace

void ClsCmnCptes::PideSerieLote(const QString& Articulo, double Cantidad, const QString& SerieAnt,
                                const QString& LoteAnt, QString& SerieNvo, QString& LoteNvo, bool Serie,
                                bool Lote, bool Talle, long SinSerie, bool AdmiteControlesTraidos,
                                bool AnterioresDelOperador, bool* Aceptado, QString* CantidadesNvo) {
    if (Aceptado) *Aceptado = false;
    if (CantidadesNvo) CantidadesNvo->clear();
    if (Cantidad == 0) {
        SerieNvo.clear();
        LoteNvo.clear();
        return;
    }
    using F = IFrmCargaLotesySeries;
    Abre<F>(QStringLiteral("PideSerieLote"), formularios::NuevoCargaLotesySeries,
            {[&](F& f) {
                 f.Cantidad = Cantidad;
                 f.EsSerie = Serie;
                 f.EsLote = Lote;
                 f.EsTalle = Talle;
                 f.Articulo = Articulo;
                 f.SeriesAnteriores = SerieAnt;
                 f.LotesAnteriores = LoteAnt;
                 f.SinSerie = SinSerie;
                 f.AdmiteControlesTraidos = AdmiteControlesTraidos;
                 f.AnterioresDelOperador = AnterioresDelOperador;
                 f.CantidadesPorFila = CantidadesNvo != nullptr;
             },
             // The label after CargaDatos, which fills it from the description no opener sets.
             [](F& f) { f.CargaDatos(); }, [&](F& f) { f.PoneArticulo(Articulo); },
             [](F& f) { f.MuestraModal(); }, [&](F& f) { SerieNvo = f.Series.trimmed(); },
             [&](F& f) { LoteNvo = f.Lotes.trimmed(); },
             [&](F& f) {
                 if (Aceptado) *Aceptado = f.Aceptado;
                 if (CantidadesNvo) *CantidadesNvo = f.Cantidades.trimmed();
             }});
}

void ClsCmnCptes::PideSerieLote_Salidas(const controles::FlexGrid& Grilla, const QString& Articulo,
                                        const QString& Descripcion, double& Cantidad,
                                        const QString& SeriesLoteAnt, const QString& CantidadANT,
                                        QString& SeriesLoteNvo, QString& CantidadesNvo, bool Lote, bool Serie,
                                        bool Talle, QString* Deposito, bool MostrarForm) {
    QString deposito = Deposito ? *Deposito : QString();
    if (deposito.isEmpty()) {
        PasosConManejo paso = PasosConAviso(QStringLiteral("PideSerieLote_Salidas"));
        if (!paso([&] { deposito = Cfg("DepositoDefault"); })) return;
        if (Deposito) *Deposito = deposito;
    }
    if (Cantidad == 0) return;
    using F = IFrmCargaLotesySeries;
    Abre<F>(QStringLiteral("PideSerieLote_Salidas"), formularios::NuevoCargaLotesySeries,
            {[&](F& f) {
                 f.Cantidad = Cantidad;
                 f.Articulo = Articulo;
                 f.EsConsultaDeSerieLote = true;
                 f.EsLote = Lote;
                 f.EsSerie = Serie;
                 f.EsTalle = Talle;
                 f.Deposito = Utilidades::AlineaDerecha(deposito.trimmed(), 4);
                 f.Lotes = SeriesLoteAnt;
                 f.Series = CantidadANT;
             },
             [&](F& f) { CuentaLotesEnGrilla(Grilla, Articulo, f.LotesExistentes, f.SeriesExistentes); },
             [](F& f) { f.CargaDatos(); }, [&](F& f) { f.PoneArticulo(Articulo + " - " + Descripcion); },
             [&](F& f) { f.MostrarForm = MostrarForm; },
             // Unseen, the dialog's own proposal is taken as it stands.
             [&](F& f) { MostrarForm ? f.MuestraModal() : f.CmdAceptar_Click(); },
             [&](F& f) { SeriesLoteNvo = f.Lotes; }, [&](F& f) { CantidadesNvo = f.Series; },
             [&](F& f) { Cantidad = f.Cantidad; }});
}

void ClsCmnCptes::CuentaLotesEnGrilla(const controles::FlexGrid& Grilla, const QString& Articulo,
                                      QString& LotesEnGrid, QString& CantidadesEnGrid) {
    LotesEnGrid.clear();
    CantidadesEnGrid.clear();
    // A list joins the ones before it without its opening bar: |A| and |B| give |A|B|.
    const auto agrega = [](QString& lista, const QString& celda) {
        lista += lista.isEmpty() ? celda : celda.mid(1);
    };
    for (long fila = 1; fila < Grilla.Rows(); ++fila) {
        if (Grilla.TextMatrix(fila, GrillaArticulos::Codigo).compare(Articulo, Qt::CaseInsensitive) != 0)
            continue;
        agrega(LotesEnGrid, Grilla.TextMatrix(fila, GrillaArticulos::NroLote));
        agrega(CantidadesEnGrid, Grilla.TextMatrix(fila, GrillaArticulos::NroSerie));
    }
}

void ClsCmnCptes::PidePosicionLote(const QString& Articulo, const QString& IdUnidad, double Cantidad,
                                   const QString& Deposito, const QString& PosicionAnt,
                                   const QString& LoteAnt, QString& PosicionNVO, QString& LoteNvo,
                                   bool Posicion, bool Lote) {
    if (Cantidad == 0) {
        PosicionNVO.clear();
        LoteNvo.clear();
        return;
    }
    using F = IFrmLoteyPosicion;
    Abre<F>(QStringLiteral("PidePosicionLote"), formularios::NuevoLoteyPosicion,
            {[&](F& f) {
                 f.Cantidad1 = Cantidad;
                 f.EsConsultaDePosicionLote = !PosicionAnt.isEmpty() || !LoteAnt.isEmpty();
                 f.EsPosicion = Posicion;
                 f.EsLote = Lote;
                 f.IUNIDAD = IdUnidad;
                 f.Articulo = Articulo;
                 f.Deposito = Deposito;
                 f.PosicionesAnteriores = PosicionAnt;
                 f.LotesAnteriores = LoteAnt;
             },
             [](F& f) { f.CargaDatos(); }, [&](F& f) { f.PoneArticulo(Articulo); },
             [](F& f) { f.MuestraModal(); }, [&](F& f) { PosicionNVO = f.Posiciones.trimmed(); },
             [&](F& f) { LoteNvo = f.Lotes.trimmed(); }});
}
