// The lot and serial dialog in its stock consultation mode, opened as an outgoing line opens it: the
// lots in stock in the deposit, the quantity spread over them, the quantities the operator types,
// the question on a sum that differs from the line's quantity, and the accept run without showing.
#include "CabeceraGrilla.h"
#include "DialogosPrueba.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"
#include "outside/maker/Utilidades.h"
#include "vouchers/ClsCmnCptes.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {

using prueba::DialogosPrueba;

// The character that joins a lot and its serial in an entry key.
const QString kFin(QChar(0xFF));

// What an outgoing line hands the dialog.
struct Salida {
    Salida(double c, bool l = true, bool s = false, QString la = {}, QString ca = {}, QStringList otras = {},
           bool m = true)
        : cantidad(c),
          lote(l),
          serie(s),
          lotesAnt(std::move(la)),
          cantidadesAnt(std::move(ca)),
          otrasLineas(std::move(otras)),
          mostrar(m) {}
    double cantidad;
    bool lote;
    bool serie;
    QString lotesAnt;         // the entries chosen before
    QString cantidadesAnt;    // their quantities
    QStringList otrasLineas;  // other lines of the voucher for the article: entries "|" quantities
    bool mostrar;
};

struct Resultado {
    QString lotes;
    QString cantidades;
    double cantidad = 0;
};

class LotesConsultaPrueba : public prueba::LotesySeriesPrueba {
  protected:
    // A stock movement of the article in a deposit; the balances by lot and serial sum them.
    static void Existencia(const QString& lote, const QString& serie, double cantidad,
                           const QString& articulo = "ART1", const QString& deposito = "   1") {
        Ejecuta(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, IdArticulo, IdDeposito, NroLote, "
            "NroSerie, "
            "Cantidad) VALUES ('  IR', '000100000001A', 1, " +
            Literal(Dovrant2::Utilidades::AlineaDerecha(articulo, 25)) + ", " + Literal(deposito) + ", " +
            Literal(lote) + ", " + Literal(serie) + ", " + QString::number(cantidad) + ")");
    }
    static QString Literal(const QString& v) { return "'" + QString(v).replace("'", "''") + "'"; }

    // Opens the dialog as an outgoing line of deposit 1 does, through the voucher class's opener;
    // `opera` works on the shown window.
    Resultado Abre(const Salida& s, const std::function<void(FrmCargaLotesySeries&)>& opera = {}) {
        // The voucher's article grid: the other lines of the article, and one of another article.
        controles::FlexGrid grilla("MSFlexGrid1");
        grilla.SetCols(23);
        grilla.SetRows(2);
        grilla.SetTextMatrix(1, 0, "ART9");
        grilla.SetTextMatrix(1, 21, "|L1" + kFin + "|");
        grilla.SetTextMatrix(1, 22, "|5|");
        for (const QString& l : s.otrasLineas) {
            const QStringList partes = l.split("|");
            const long r = grilla.Rows();
            grilla.SetRows(r + 1);
            grilla.SetTextMatrix(r, 0, "art1");
            grilla.SetTextMatrix(r, 21, "|" + partes[0] + "|");
            grilla.SetTextMatrix(r, 22, "|" + partes[1] + "|");
        }
        if (s.mostrar) EnDialogo<FrmCargaLotesySeries>("FrmCargaLotesySeries", opera);
        Resultado r;
        r.cantidad = s.cantidad;
        QString deposito = "1";
        ClsCmnCptes().PideSerieLote_Salidas(grilla, "ART1", "Tornillo", r.cantidad, s.lotesAnt,
                                            s.cantidadesAnt, r.lotes, r.cantidades, s.lote, s.serie, false,
                                            &deposito, s.mostrar);
        return r;
    }

    // Column `col` of every value row, joined by blanks.
    static QString Columna(FrmCargaLotesySeries& f, long col) {
        QStringList t;
        for (long r = 1; r < f.MSFlexGrid1->Rows(); ++r) t << f.MSFlexGrid1->TextMatrix(r, col);
        return t.join(" ");
    }
    // Types a quantity into row `fila` and confirms it with Enter.
    static void Toma(FrmCargaLotesySeries& f, long fila, const QString& texto) {
        f.MSFlexGrid1->SetRow(fila);
        f.MSFlexGrid1->SetCol(3);
        f.VistaGrilla->setFocus();
        Teclea(texto);
        Pulsa(Qt::Key_Return);
    }
    static void Acepta(FrmCargaLotesySeries& f) { QTest::keyClick(f.VistaGrilla, Qt::Key_F2); }

    static QString Claves(const QStringList& lotes) {
        QString t = "|";
        for (const QString& l : lotes) t += l + kFin + "|";
        return t;
    }
};

TEST_F(LotesConsultaPrueba, SoloLotesConStockEnElDeposito) {
    Existencia("L2", "", 3);
    Existencia("L1", "", 7);
    Existencia("L1", "", -2);
    Existencia("L3", "", 2);  // in and out again: no stock
    Existencia("L3", "", -2);
    Existencia("L4", "", 7, "ART1", "   2");  // another deposit
    Existencia("L5", "", 7, "ART2");          // another article
    Existencia("L6", "", -1);                 // owed
    Abre({6}, [](FrmCargaLotesySeries& f) {
        EXPECT_EQ(f.windowTitle(), "Números de Lote (Deposito:    1)");
        EXPECT_EQ(f.lblArticulo->text(), "ART1 - Tornillo");
        ASSERT_EQ(f.MSFlexGrid1->Cols(), 4);
        EXPECT_EQ(f.MSFlexGrid1->FixedCols(), 2);
        const QStringList cabeceras{"LOTE", "SERIE", "CANT. STOCK", "CANT. "};
        for (long c = 0; c < 4; ++c) EXPECT_EQ(f.MSFlexGrid1->TextMatrix(0, c), cabeceras[c]);
        // Ordered by lot, and one empty row for what the stock cannot cover.
        EXPECT_EQ(Columna(f, 0), "L1 L2 ");
        EXPECT_EQ(Columna(f, 2), "5 3 ");
        EXPECT_EQ(Columna(f, 3), "5 1 0");
        // A lot-only article has no serial column to show.
        EXPECT_EQ(f.MSFlexGrid1->ColWidth(1), 0);
        EXPECT_GT(f.MSFlexGrid1->ColWidth(0), 0);
        // On screen: each column under its caption and nothing bare beside them.
        EXPECT_EQ(prueba::CabeceraALaVista(*f.VistaGrilla), (QStringList{"LOTE", "CANT. STOCK", "CANT. "}));
        prueba::GuardaCaptura(f, "FrmCargaLotesySeries_consulta");
        Acepta(f);
        EXPECT_FALSE(f.isVisible());
    });
}

// An annulled voucher's rows hold nothing: its lot is not offered, nor counted in a lot that
// other rows hold too. The balance view is what every outgoing line's dialog reads.
TEST_F(LotesConsultaPrueba, LoDeUnComprobanteAnuladoNoEsStock) {
    Existencia("L1", "", 2);
    Existencia("L1", "", 5);
    Existencia("L9", "", 4);
    Ejecuta("UPDATE V_MV_STOCK SET Anulado = 1 WHERE LTRIM(NroLote) = 'L9' OR Cantidad = 5");
    Abre({2}, [](FrmCargaLotesySeries& f) {
        EXPECT_EQ(Columna(f, 0), "L1 ");
        EXPECT_EQ(Columna(f, 2), "2 ");
        Acepta(f);
    });
}

struct CasoReparto {
    const char* nombre;
    Salida salida;
    QString stock;       // column 2 after the load
    QString tomadas;     // column 3 after the load
    QString cantidades;  // the accepted quantity list
};

void PrintTo(const CasoReparto& c, std::ostream* os) {
    *os << c.nombre;
}

class RepartoDeLaCantidad : public LotesConsultaPrueba, public ::testing::WithParamInterface<CasoReparto> {};

TEST_P(RepartoDeLaCantidad, SobreElStock) {
    const CasoReparto& c = GetParam();
    Existencia("L1", "", 5);
    Existencia("L2", "", 3);
    const Resultado r = Abre(c.salida, [&](FrmCargaLotesySeries& f) {
        EXPECT_EQ(Columna(f, 2), c.stock);
        EXPECT_EQ(Columna(f, 3), c.tomadas);
        Acepta(f);
    });
    EXPECT_EQ(r.cantidades, c.cantidades);
    EXPECT_EQ(r.cantidad, c.salida.cantidad);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RepartoDeLaCantidad,
    ::testing::Values(
        CasoReparto{"alcanza", {6}, "5 3 ", "5 1 0", "|5|1|0|"},
        // Other lines of the voucher already take 2 of L1: it is spread over what is left.
        CasoReparto{
            "otras_lineas_toman", {6, true, false, "", "", {"L1" + kFin + "|2"}}, "3 3 ", "3 3 0", "|3|3|0|"},
        // Chosen before: L1 4 and a lot no longer in stock, which comes back without stock.
        CasoReparto{"elegidos_antes",
                    {5, true, false, "|L1" + kFin + "|L9" + kFin + "|", "|4|1|"},
                    "5 3 0 ",
                    "4 0 1 0",
                    "|4|0|1|0|"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(LotesConsultaPrueba, SumaMenorPreguntaSiAjustarLaCantidad) {
    Existencia("L1", "", 5);
    Existencia("L2", "", 3);
    const Resultado r = Abre({10}, [this](FrmCargaLotesySeries& f) {
        // The shortfall stays visible: the empty row is left at 0.
        EXPECT_EQ(Columna(f, 3), "5 3 0");
        Operador().EsperaMensaje(
            "La suma de las cantidades Informadas, Es Menor a la solicitada en el Formulario de Carga de "
            "Datos\r\n¿Desea Ajustar la Cantidad Solicitada en el Formulario?",
            operador::vbYes, "Aviso al Operador!!!");
        Acepta(f);
    });
    EXPECT_EQ(r.cantidad, 8);
    EXPECT_EQ(r.lotes, "|L1" + kFin + "|L2" + kFin + "|" + kFin + "|");
    EXPECT_FALSE(r.lotes.contains("-"));
    EXPECT_EQ(r.cantidades, "|5|3|0|");
}

TEST_F(LotesConsultaPrueba, SumaMayorSinAjustarNoAcepta) {
    Existencia("L1", "", 5);
    Existencia("L2", "", 3);
    const Resultado r = Abre({4}, [this](FrmCargaLotesySeries& f) {
        EXPECT_EQ(Columna(f, 3), "4 0 0");
        Toma(f, 2, "2");
        EXPECT_EQ(f.MSFlexGrid1->Row(), 3);
        Operador()
            .EsperaMensajeQueContiene("supera a la solicitada", operador::vbNo, "Aviso al Operador!!!")
            .EsperaMensaje("Debe Ajustar la suma de las cantidades a :4", operador::vbOK,
                           "Aviso al Operador");
        Acepta(f);
        EXPECT_TRUE(f.isVisible());
        // Adjusted: the line takes the sum.
        Operador().EsperaMensajeQueContiene("supera a la solicitada", operador::vbYes);
        Acepta(f);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(r.cantidad, 6);
    EXPECT_EQ(r.cantidades, "|4|2|0|");
}

TEST_F(LotesConsultaPrueba, CantidadesTecleadasSeControlan) {
    Existencia("L1", "", 5);
    Abre({5}, [this](FrmCargaLotesySeries& f) {
        Operador().EsperaMensaje("No Puede Informase Cantidades que no Sean Enteras", operador::vbOK,
                                 "Aviso al Operador");
        Toma(f, 1, "2.5");
        EXPECT_TRUE(f.txtEdit->isVisible());
        EXPECT_EQ(f.MSFlexGrid1->Row(), 1);
        Operador().EsperaMensaje("La Cantidad supera a la cantidad disponible en Stock", operador::vbOK,
                                 "Aviso al Operador");
        f.txtEdit->clear();
        Teclea("7");
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(f.MSFlexGrid1->Row(), 1);
        // Letters never reach the quantity.
        f.txtEdit->clear();
        Teclea("a3");
        EXPECT_EQ(f.txtEdit->text(), "3");
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(f.MSFlexGrid1->TextMatrix(1, 3), "3");
        // The stock column opens no editor.
        f.MSFlexGrid1->SetCol(2);
        f.VistaGrilla->setFocus();
        Teclea("9");
        EXPECT_FALSE(f.txtEdit->isVisible());
        f.CmdCancelar->click();
    });
}

TEST_F(LotesConsultaPrueba, SerieSinStockPorFilaNoSeControla) {
    Existencia("", "S1", 1);
    Existencia("", "S2", 1);
    const Resultado r = Abre({2, false, true}, [](FrmCargaLotesySeries& f) {
        EXPECT_EQ(Columna(f, 1), "S1 S2 ");
        EXPECT_EQ(f.MSFlexGrid1->ColWidth(0), 0);
        EXPECT_EQ(prueba::CabeceraALaVista(*f.VistaGrilla), (QStringList{"SERIE", "CANT. STOCK", "CANT. "}));
        prueba::GuardaCaptura(f, "FrmCargaLotesySeries_consulta_series");
        // No stock per row: the spread leaves every row at 0.
        EXPECT_EQ(Columna(f, 3), "0 0 0");
        Toma(f, 1, "1");
        // The stock check is for lots only: no message.
        Toma(f, 2, "7");
        EXPECT_EQ(f.MSFlexGrid1->TextMatrix(2, 3), "7");
        Toma(f, 2, "1");
        Acepta(f);
    });
    EXPECT_EQ(r.lotes, "|" + kFin + "S1|" + kFin + "S2|" + kFin + "|");
    EXPECT_EQ(r.cantidades, "|1|1|0|");
}

TEST_F(LotesConsultaPrueba, SinMostrarAceptaLaPropuesta) {
    Existencia("L1", "", 5);
    Existencia("L2", "", 3);
    Resultado r = Abre({6, true, false, "", "", {}, false});
    EXPECT_EQ(r.lotes, Claves({"L1", "L2", ""}));
    EXPECT_EQ(r.cantidades, "|5|1|0|");
    // Short of stock: told, and the previous lists come back as they were.
    Operador().EsperaMensaje("El Stock es Menor a la cantidad solicitada ", operador::vbOK,
                             "Aviso al Operador!!!");
    r = Abre({10, true, false, Claves({"L7"}), "|2|", {}, false});
    EXPECT_EQ(r.lotes, Claves({"L7"}));
    EXPECT_EQ(r.cantidades, "|2|");
    EXPECT_EQ(r.cantidad, 10);
}

TEST_F(LotesConsultaPrueba, CancelarDevuelveLoQueTraia) {
    Existencia("L1", "", 5);
    const Resultado r = Abre({3, true, false, Claves({"L1"}), "|3|"}, [](FrmCargaLotesySeries& f) {
        Toma(f, 1, "1");
        f.CmdCancelar->click();
    });
    EXPECT_EQ(r.lotes, Claves({"L1"}));
    EXPECT_EQ(r.cantidades, "|3|");
    EXPECT_EQ(r.cantidad, 3);
}

}  // namespace
