#pragma once
// The voucher tests' ground: the session ground with a fresh main database open on gDB, voucher
// types of a system, a text measure of 100 twips to the character and small grid builders.
#include "SesionPrueba.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/MedidaTexto.h"

#include <QStringList>
#include <initializer_list>

namespace prueba {

// Every character 100 twips wide: w(n) is 100 n, "Nro. de Lote" 1200.
class MedidorFijo final : public controles::MedidorTexto {
  public:
    long TextWidth(const QString& texto) const override { return 100L * texto.size(); }
};

class CptesPrueba : public SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        AbreBase();
    }

    static void PoneSistema(const QString& codigo, const QString& sistema) {
        Ejecuta("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema) VALUES ('" + codigo + "', 1, '" +
                sistema + "')");
    }

    // A grid with a header row and one row per list of cell texts, from column 0.
    static void Llena(controles::FlexGrid& g, long columnas, std::initializer_list<QStringList> filas) {
        g.SetCols(columnas);
        g.SetRows(1 + static_cast<long>(filas.size()));
        long r = 1;
        for (const QStringList& f : filas) {
            for (long c = 0; c < f.size(); ++c) g.SetTextMatrix(r, c, f[c]);
            ++r;
        }
    }

    MedidorFijo medidor;
};

}  // namespace prueba
