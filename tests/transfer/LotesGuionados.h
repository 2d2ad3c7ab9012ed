#pragma once
// The lot and serial dialog of the transfer's tests: what each opening was given, and the lists it
// hands back (the answers given in order, then always the same ones).
#include "vouchers/FormulariosCptes.h"

#include <QStringList>
#include <deque>
#include <memory>
#include <utility>

namespace prueba {

struct LotesGuionados {
    QStringList pedidos;  // "article quantity serial? lot? previous-serials previous-lots"
    QString series;
    QString lotes;
    std::deque<std::pair<QString, QString>> respuestas;  // serials and lots, one pair an opening
};

class FrmLotesGuionado : public IFrmCargaLotesySeries {
  public:
    explicit FrmLotesGuionado(LotesGuionados& g) : g_(g) {}
    void CargaDatos() override {}
    void MuestraModal() override {
        g_.pedidos << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(Articulo)
                          .arg(Cantidad)
                          .arg(EsSerie)
                          .arg(EsLote)
                          .arg(SeriesAnteriores, LotesAnteriores);
        Series = g_.series;
        Lotes = g_.lotes;
        if (!g_.respuestas.empty()) {
            std::tie(Series, Lotes) = g_.respuestas.front();
            g_.respuestas.pop_front();
        }
    }
    void CmdAceptar_Click() override {}
    void PoneArticulo(const QString&) override {}

  private:
    LotesGuionados& g_;
};

// The scripted dialog registered as the lot and serial dialog for as long as it lives (a member of
// a test's fixture), answering from `g`.
class RegistroLotesGuionados {
  public:
    explicit RegistroLotesGuionados(LotesGuionados& g) {
        formularios::RegistraCargaLotesySeries([&g] { return std::make_unique<FrmLotesGuionado>(g); });
    }
    ~RegistroLotesGuionados() { formularios::RegistraCargaLotesySeries(nullptr); }
    RegistroLotesGuionados(const RegistroLotesGuionados&) = delete;
    RegistroLotesGuionados& operator=(const RegistroLotesGuionados&) = delete;
};

}  // namespace prueba
