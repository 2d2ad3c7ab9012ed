// Asking the operator which lots, serials or storage positions a voucher line carries, through the
// lot and serial dialog and the position picker. Each opening takes a fresh dialog, presets it,
// runs it modally, reads its results and releases it. Nothing here writes to the database.
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "session/Configuracion.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/ManejoErroresCptes.h"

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

}  // namespace

void ClsCmnCptes::PideSerieLote(const QString& Articulo, double Cantidad, const QString& SerieAnt,
                                const QString& LoteAnt, QString& SerieNvo, QString& LoteNvo, bool Serie,
                                bool Lote, bool Talle) {
    if (Cantidad == 0) {
        SerieNvo.clear();
        LoteNvo.clear();
        return;
    }
    PasosConManejo paso = PasosConAviso(QStringLiteral("PideSerieLote"));
    std::unique_ptr<IFrmCargaLotesySeries> frm;
    if (!paso([&] { frm = formularios::NuevoCargaLotesySeries(); })) return;
    const auto dialogo = [&]() -> auto& {
        return Dialogo(frm);
    };
    if (!paso([&] {
            IFrmCargaLotesySeries& f = dialogo();
            f.Cantidad = Cantidad;
            f.EsSerie = Serie;
            f.EsLote = Lote;
            f.EsTalle = Talle;
            f.Articulo = Articulo;
            f.SeriesAnteriores = SerieAnt;
            f.LotesAnteriores = LoteAnt;
        }))
        return;
    // The label after CargaDatos, which fills it from the description no opener sets.
    if (!paso([&] { dialogo().CargaDatos(); })) return;
    if (!paso([&] { dialogo().PoneArticulo(Articulo); })) return;
    if (!paso([&] { dialogo().MuestraModal(); })) return;
    if (!paso([&] { SerieNvo = dialogo().Series.trimmed(); })) return;
    if (!paso([&] { LoteNvo = dialogo().Lotes.trimmed(); })) return;
}

void ClsCmnCptes::PideSerieLote_Salidas(const controles::FlexGrid& Grilla, const QString& Articulo,
                                        const QString& Descripcion, double& Cantidad,
                                        const QString& SeriesLoteAnt, const QString& CantidadANT,
                                        QString& SeriesLoteNvo, QString& CantidadesNvo, bool Lote, bool Serie,
                                        bool Talle, QString* Deposito, bool MostrarForm) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("PideSerieLote_Salidas"));
    QString deposito = Deposito ? *Deposito : QString();
    if (deposito.isEmpty()) {
        if (!paso([&] { deposito = Cfg("DepositoDefault"); })) return;
        if (Deposito) *Deposito = deposito;
    }
    if (Cantidad == 0) return;
    std::unique_ptr<IFrmCargaLotesySeries> frm;
    if (!paso([&] { frm = formularios::NuevoCargaLotesySeries(); })) return;
    const auto dialogo = [&]() -> auto& {
        return Dialogo(frm);
    };
    if (!paso([&] {
            IFrmCargaLotesySeries& f = dialogo();
            f.Cantidad = Cantidad;
            f.Articulo = Articulo;
            f.EsConsultaDeSerieLote = true;
            f.EsLote = Lote;
            f.EsSerie = Serie;
            f.EsTalle = Talle;
            f.Deposito = Utilidades::AlineaDerecha(deposito.trimmed(), 4);
            f.Lotes = SeriesLoteAnt;
            f.Series = CantidadANT;
        }))
        return;
    if (!paso([&] {
            QString lotes;
            QString series;
            CuentaLotesEnGrilla(Grilla, Articulo, lotes, series);
            dialogo().LotesExistentes = lotes;
            dialogo().SeriesExistentes = series;
        }))
        return;
    if (!paso([&] { dialogo().CargaDatos(); })) return;
    if (!paso([&] { dialogo().PoneArticulo(Articulo + " - " + Descripcion); })) return;
    if (!paso([&] { dialogo().MostrarForm = MostrarForm; })) return;
    // Unseen, the dialog's own proposal is taken as it stands.
    if (!paso([&] { MostrarForm ? dialogo().MuestraModal() : dialogo().CmdAceptar_Click(); })) return;
    if (!paso([&] { SeriesLoteNvo = dialogo().Lotes; })) return;
    if (!paso([&] { CantidadesNvo = dialogo().Series; })) return;
    if (!paso([&] { Cantidad = dialogo().Cantidad; })) return;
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
        if (Grilla.TextMatrix(fila, 0).compare(Articulo, Qt::CaseInsensitive) != 0) continue;
        agrega(LotesEnGrid, Grilla.TextMatrix(fila, 21));
        agrega(CantidadesEnGrid, Grilla.TextMatrix(fila, 22));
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
    PasosConManejo paso = PasosConAviso(QStringLiteral("PidePosicionLote"));
    std::unique_ptr<IFrmLoteyPosicion> frm;
    if (!paso([&] { frm = formularios::NuevoLoteyPosicion(); })) return;
    const auto picker = [&]() -> auto& {
        return Dialogo(frm);
    };
    if (!paso([&] {
            IFrmLoteyPosicion& f = picker();
            f.Cantidad1 = Cantidad;
            f.EsConsultaDePosicionLote = !PosicionAnt.isEmpty() || !LoteAnt.isEmpty();
            f.EsPosicion = Posicion;
            f.EsLote = Lote;
            f.IUNIDAD = IdUnidad;
            f.Articulo = Articulo;
            f.Deposito = Deposito;
            f.PosicionesAnteriores = PosicionAnt;
            f.LotesAnteriores = LoteAnt;
        }))
        return;
    if (!paso([&] { picker().CargaDatos(); })) return;
    if (!paso([&] { picker().PoneArticulo(Articulo); })) return;
    if (!paso([&] { picker().MuestraModal(); })) return;
    if (!paso([&] { PosicionNVO = picker().Posiciones.trimmed(); })) return;
    if (!paso([&] { LoteNvo = picker().Lotes.trimmed(); })) return;
}
