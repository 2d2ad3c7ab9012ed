// The quantities typed in the per-voucher grid, checked by the document as the cell editor asks
// it: the received quantity refused or taken, the lots, serials and expiry dates it asks in the real
// dialogs, the sales-unit columns it keeps in step, the consolidated row of its article; and the
// quantity in sales units of a weighed line. What the editor shows of a refusal is in
// tecleo_cantidades_test.
#include "ConsultasPrueba.h"
#include "RecepcionPrueba.h"
#include "TecleoPrueba.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "dialogs/FrmPerecedero.h"
#include "reception/DetalleRecepcion.h"
#include "vouchers/FormulariosCptes.h"

#include <QPushButton>
#include <vector>

namespace {

using prueba::Remito;
namespace col = recepcion::col;

const QString kTitulo = "Aviso al operador...";

class CantidadesPrueba : public prueba::RecepcionPrueba {
  protected:
    void SetUp() override {
        RecepcionPrueba::SetUp();
        RegistraFrmCargaLotesySeries();
        recepcion::DocumentoRecepcion& d = Documento();
        d.cmdCargar_Click();
        Marca({101, 102, 103});
        d.SSTab1_Click(1);
        g1 = &d.MSFlexGrid1;
        g2 = &d.MSFlexGrid2;
    }
    void TearDown() override {
        formularios::RegistraCargaLotesySeries({});
        RecepcionPrueba::TearDown();
    }

    // The row of the article `codigo` of note `nota`.
    long FilaDe(int nota, const QString& codigo) const { return FilaDeArticulo(*g1, nota, codigo); }
    long FilaConsolidada(const QString& codigo, const QString& unidad) const {
        for (long r = 1; r < g2->Rows(); ++r)
            if (g2->TextMatrix(r, GrillaConsolidado::Codigo) == codigo &&
                g2->TextMatrix(r, GrillaConsolidado::Unidad) == unidad)
                return r;
        ADD_FAILURE() << codigo.toStdString() << " " << unidad.toStdString();
        return -1;
    }
    // The operator's edit of a cell of the per-voucher grid, as the editor makes it: the check over
    // the cell, and the value into the cell once it passed.
    void Escribe(long fila, long columna, const QString& texto) {
        g1->SetRow(fila);
        g1->SetCol(columna);
        D().CampoValidaCelda(QStringLiteral("txtEdit1"),
                             recepcion::DocumentoRecepcion::CampoDeColumna(columna), texto);
        if (!D().Estado.HuboError) g1->SetTextMatrix(fila, columna, texto);
    }
    QString Celda(long fila, long columna) const { return g1->TextMatrix(fila, columna); }
    bool HuboError() const { return D().Estado.HuboError; }

    // The lot and serial dialog, worked by `opera`.
    void EnLotes(std::function<void(FrmCargaLotesySeries&)> opera) {
        prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", std::move(opera));
    }
    static void EscribeLote(FrmCargaLotesySeries& v, long fila, long columna, const QString& texto) {
        prueba::TecleaLote(v, fila, columna, texto);
    }
    // The expiry date dialog: the date typed and accepted, or cancelled when empty.
    void EnVencimiento(const QString& fecha) {
        prueba::EnVentana<FrmPerecedero>(Operador(), "FrmPerecedero", [fecha](FrmPerecedero& v) {
            if (fecha.isEmpty()) {
                v.cmdCancelar->click();
                return;
            }
            v.txtFecha->setFocus();
            QTest::keyClicks(v.txtFecha, fecha);
            prueba::GuardaCaptura(v, "recepcion_vencimiento");
            v.cmdAceptar->click();
        });
    }

    controles::FlexGrid* g1 = nullptr;
    controles::FlexGrid* g2 = nullptr;
};

struct CasoUnidad {
    int nota;
    const char* codigo;
    const char* recibida;
    const char* coeficiente;  // column 19 afterwards
    const char* venta;        // column 20 afterwards
};

TEST_F(CantidadesPrueba, LaCantidadRecibidaLlevaConsigoLaUnidadDeVenta) {
    const CasoUnidad casos[] = {
        // In its own sales unit.
        {101, "100", "20", "1", "20"},
        // Sent by the box of ten, sold by the unit: the units follow the boxes.
        {103, "1", "4", "10", "40"},
        // A salami is 0.35 kg; a pack of six soft drinks (the line's own conversion).
        {103, "107", "10", "0.35", "3.5"},
        {103, "110", "3", "6", "18"},
        // Weighed noodles sold by the packet (half a kilogram each): the packets the program
        // filled follow the kilograms.
        {102, "106", "8", "0.5", "16"},
        {102, "106", "12", "0.5", "24"},
        // More than the note sent: taken, its lots asked for all of it (the note's one lot shown,
        // accepted as it is).
        {101, "101", "15", "1", "15"},
    };
    for (const CasoUnidad& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " de " + std::to_string(c.nota));
        const long r = FilaDe(c.nota, c.codigo);
        ASSERT_GT(r, 0);
        if (c.codigo == QLatin1String("101")) EnLotes([](FrmCargaLotesySeries& v) { v.CmdAceptar->click(); });
        Escribe(r, col::Cantidad, c.recibida);
        EXPECT_FALSE(HuboError());
        EXPECT_EQ(Celda(r, col::Cantidad), c.recibida);
        EXPECT_EQ(Celda(r, col::Coeficiente), c.coeficiente);
        EXPECT_EQ(Celda(r, col::CantidadVenta), c.venta);
    }
    EXPECT_EQ(Celda(FilaDe(101, "101"), col::NroLote), "|" + QStringLiteral("L2411|").repeated(15));
}

TEST_F(CantidadesPrueba, UnaCantidadQueNoEsNumeroONegativaSeRechaza) {
    const long r = FilaDe(101, "100");
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"-", "Debe Ingresar un Valor Numérico.", "23"},
        {"-3", "La cantidad no puede ser menor a 0.", "22"},
    };
    for (const auto& [texto, mensaje, corregido] : casos) {
        SCOPED_TRACE(texto);
        const QString antes = Celda(r, col::Cantidad);
        Operador().EsperaMensaje(mensaje, operador::vbOK, kTitulo);
        Escribe(r, col::Cantidad, texto);
        EXPECT_TRUE(HuboError());
        // The cell keeps its value, and so does what follows it.
        EXPECT_EQ(Celda(r, col::Cantidad), antes);
        EXPECT_EQ(Celda(r, col::CantidadVenta), antes);
        // Typed over, it is taken.
        Escribe(r, col::Cantidad, corregido);
        EXPECT_FALSE(HuboError());
        EXPECT_EQ(Celda(r, col::Cantidad), corregido);
        EXPECT_EQ(Celda(r, col::CantidadVenta), corregido);
    }
}

TEST_F(CantidadesPrueba, ElConsolidadoSumaLasLineasDelArticuloYSuUnidad) {
    const long aceite = FilaConsolidada("100", "UN");
    Escribe(FilaDe(101, "100"), col::Cantidad, "20");
    EXPECT_EQ(g2->TextMatrix(aceite, GrillaConsolidado::Cantidad), "32");
    // An emptied quantity counts as none.
    Escribe(FilaDe(102, "100"), col::Cantidad, "");
    EXPECT_EQ(Celda(FilaDe(102, "100"), col::Cantidad), "");
    EXPECT_EQ(g2->TextMatrix(aceite, GrillaConsolidado::Cantidad), "20");
    // The yerba by the box has a row of its own.
    const QString unidades = g2->TextMatrix(FilaConsolidada("1", "UN"), GrillaConsolidado::Cantidad);
    Escribe(FilaDe(103, "1"), col::Cantidad, "4.5");
    EXPECT_EQ(g2->TextMatrix(FilaConsolidada("1", "CJ"), GrillaConsolidado::Cantidad), "4.5");
    EXPECT_EQ(g2->TextMatrix(FilaConsolidada("1", "UN"), GrillaConsolidado::Cantidad), unidades);
}

TEST_F(CantidadesPrueba, UnArticuloConLotesPideSusLotes) {
    const long r = FilaDe(101, "101");
    EnLotes([](FrmCargaLotesySeries& v) {
        // One row per unit received, the note's lot in the first.
        EXPECT_EQ(v.MSFlexGrid1->Rows(), 7);
        EXPECT_EQ(v.MSFlexGrid1->TextMatrix(1, 1), "L2411");
        EscribeLote(v, 1, 1, "L7");
        prueba::GuardaCaptura(v, "recepcion_lotes");
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    Escribe(r, col::Cantidad, "6");
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_FALSE(HuboError());
    EXPECT_EQ(Celda(r, col::Cantidad), "6");
    EXPECT_EQ(Celda(r, col::NroLote), "|L7|L7|L7|L7|L7|L7|");
    EXPECT_EQ(Celda(r, col::NroSerie), "");
    EXPECT_EQ(Celda(r, col::CantidadVenta), "6");
}

struct CasoSeries {
    int nota;
    const char* codigo;
    const char* recibida;
    std::vector<std::tuple<long, long, QString>> celdas;  // row, column, typed text
    const char* lotes;
    const char* series;
};

TEST_F(CantidadesPrueba, SeriesYLotesConSeriesVuelvenALaGrilla) {
    const CasoSeries casos[] = {
        {102, "102", "2", {{1, 1, "S1"}, {2, 1, "S2"}}, "", "|S1|S2|"},
        // Lots and serials: a column for each.
        {103, "103", "1", {{1, 1, "H1"}, {1, 2, "X9"}}, "|H1|", "|X9|"},
    };
    for (const CasoSeries& c : casos) {
        SCOPED_TRACE(c.codigo);
        const long r = FilaDe(c.nota, c.codigo);
        EnLotes([&c](FrmCargaLotesySeries& v) {
            for (const auto& [fila, columna, texto] : c.celdas) EscribeLote(v, fila, columna, texto);
            QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
        });
        Escribe(r, col::Cantidad, c.recibida);
        EXPECT_FALSE(Operador().Pendientes());
        EXPECT_EQ(Celda(r, col::NroLote), c.lotes);
        EXPECT_EQ(Celda(r, col::NroSerie), c.series);
    }
}

TEST_F(CantidadesPrueba, LotesCanceladosYCantidadCero) {
    const long r = FilaDe(101, "101");
    EnLotes([](FrmCargaLotesySeries& v) { v.CmdCancelar->click(); });
    Escribe(r, col::Cantidad, "6");
    EXPECT_EQ(Celda(r, col::Cantidad), "6");
    // The note's lot, as the dialog showed it for the six.
    EXPECT_EQ(Celda(r, col::NroLote), "|L2411|L2411|L2411|L2411|L2411|L2411|");
    // Nothing received: no dialog, no lots.
    Escribe(r, col::Cantidad, "0");
    EXPECT_EQ(Celda(r, col::NroLote), "");
    EXPECT_EQ(Celda(r, col::NroSerie), "");
    EXPECT_FALSE(Operador().Pendientes());
}

TEST_F(CantidadesPrueba, UnPerecederoPideSuVencimiento) {
    const long queso = FilaDe(101, "105");
    EnVencimiento("31122026");
    Escribe(queso, col::Cantidad, "8");
    EXPECT_EQ(Celda(queso, col::NroLote), "20261231");
    // Weighed, and the weight nobody typed: it follows the cheeses (4.5 kg each).
    EXPECT_EQ(Celda(queso, col::CantidadVenta), "36");
    EXPECT_EQ(Celda(queso, col::Coeficiente), "4.5");

    // Cancelled: the column keeps what it had.
    const long yogur = FilaDe(103, "104");
    EnVencimiento("");
    Escribe(yogur, col::Cantidad, "30");
    EXPECT_EQ(Celda(yogur, col::NroLote), "");
    EXPECT_FALSE(Operador().Pendientes());
}

// A weighed line set back to nothing received keeps no weight: its sales quantity follows to 0,
// so the save's differences row converts what went missing instead of posting that weight.
TEST_F(CantidadesPrueba, UnPesableSinRecibirNoGuardaSuPeso) {
    const long queso = FilaDe(101, "105");
    Escribe(queso, col::CantidadVenta, "36");
    EXPECT_EQ(Celda(queso, col::CantidadVenta), "36");
    // Nothing received: no expiry date is asked.
    Escribe(queso, col::Cantidad, "0");
    EXPECT_FALSE(HuboError());
    EXPECT_EQ(Celda(queso, col::Cantidad), "0");
    EXPECT_EQ(Celda(queso, col::CantidadVenta), "0");
    EXPECT_FALSE(Operador().Pendientes());
}

TEST_F(CantidadesPrueba, LaCantidadEnUnidadesDeVentaDaElCoeficiente) {
    const long queso = FilaDe(101, "105");
    const long fideos = FilaDe(102, "106");
    // 36 kg in 10 cheeses; 16 packets in 10 kg.
    Escribe(queso, col::CantidadVenta, "36");
    EXPECT_FALSE(HuboError());
    EXPECT_EQ(Celda(queso, col::CantidadVenta), "36");
    EXPECT_EQ(Celda(queso, col::Coeficiente), "3.6");
    Escribe(fideos, col::CantidadVenta, "16");
    EXPECT_EQ(Celda(fideos, col::Coeficiente), "0.625");
    // The consolidated grid counts the received quantity only.
    EXPECT_EQ(g2->TextMatrix(FilaConsolidada("105", "UN"), GrillaConsolidado::Cantidad), "");

    const std::pair<const char*, const char*> casos[] = {
        {"-", "Debe Ingresar un Valor Numérico."},
        {"0", "La cantidad debe ser mayor a 0."},
    };
    for (const auto& [texto, mensaje] : casos) {
        Operador().EsperaMensaje(mensaje, operador::vbOK, kTitulo);
        Escribe(queso, col::CantidadVenta, texto);
        EXPECT_TRUE(HuboError()) << texto;
        EXPECT_EQ(Celda(queso, col::CantidadVenta), "36") << texto;
        Escribe(queso, col::CantidadVenta, "36");
    }
    // The received quantity comes first.
    Escribe(queso, col::Cantidad, "0");
    Operador().EsperaMensaje("Debe confirmar la cantidad ingresada.", operador::vbOK, kTitulo);
    Escribe(queso, col::CantidadVenta, "40");
    EXPECT_TRUE(HuboError());
    EXPECT_FALSE(Operador().Pendientes());
}

// A weight the program filled follows the received quantity; one the operator typed after the
// last change of the quantity stands (the quantity checked again keeps it), until the quantity
// changes again.
TEST_F(CantidadesPrueba, ElPesoQueLlenoElProgramaSigueALaCantidad) {
    const long queso = FilaDe(101, "105");
    struct Paso {
        long columna;
        const char* texto;
        const char* venta;        // column 20 afterwards
        const char* coeficiente;  // column 19 afterwards
    };
    const Paso pasos[] = {
        {col::Cantidad, "9", "40.5", "4.5"}, {col::CantidadVenta, "45", "45", "5"},
        {col::Cantidad, "9", "45", "5"},     {col::Cantidad, "8", "40", "5"},
        {col::Cantidad, "10", "50", "5"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(std::string(p.texto) + " en " + std::to_string(p.columna));
        // The cheese perishes: its expiry date is asked for every quantity, and left.
        if (p.columna == col::Cantidad) EnVencimiento("");
        Escribe(queso, p.columna, p.texto);
        EXPECT_FALSE(HuboError());
        EXPECT_EQ(Celda(queso, col::CantidadVenta), p.venta);
        EXPECT_EQ(Celda(queso, col::Coeficiente), p.coeficiente);
    }
    EXPECT_FALSE(Operador().Pendientes());
}

// A line with serials moves whole units: a fraction is refused in the cell, before any dialog
// opens, and the line keeps what it had. A line of lots alone takes one (its lot dialog gives the
// fraction its own row).
TEST_F(CantidadesPrueba, UnaLineaConSeriesNoTomaFracciones) {
    const std::tuple<int, const char*, const char*> casos[] = {
        {102, "102", "0.5"},   // serials
        {103, "103", "2.25"},  // lots and serials
    };
    for (const auto& [nota, codigo, texto] : casos) {
        SCOPED_TRACE(codigo);
        const long r = FilaDe(nota, codigo);
        const QStringList antes = {Celda(r, col::Cantidad), Celda(r, col::NroLote), Celda(r, col::NroSerie)};
        Operador().EsperaMensaje(
            "Una línea con series mueve unidades enteras: la cantidad no puede llevar decimales.",
            operador::vbOK, kTitulo);
        Escribe(r, col::Cantidad, texto);
        EXPECT_TRUE(HuboError());
        EXPECT_EQ((QStringList{Celda(r, col::Cantidad), Celda(r, col::NroLote), Celda(r, col::NroSerie)}),
                  antes);
        EXPECT_FALSE(Operador().Pendientes());
    }
    // A fraction on a line without lots or serials is taken.
    Escribe(FilaDe(101, "100"), col::Cantidad, "1.5");
    EXPECT_FALSE(HuboError());
}

// Quantities at or beyond the largest one a line carries are refused as too large, in the cell,
// whatever column; so is a received quantity whose weight would be. Below it they are taken.
TEST_F(CantidadesPrueba, UnaCantidadDemasiadoGrandeSeRechazaComoTal) {
    const QString grande = "La cantidad ingresada es demasiado grande: debe ser menor a cien millones.";
    const long aceite = FilaDe(101, "100");
    const long queso = FilaDe(101, "105");
    const std::tuple<long, long, const char*> casos[] = {
        {aceite, col::Cantidad, "900000000000000"},
        {aceite, col::Cantidad, "100000000000000000000"},
        {aceite, col::Cantidad, "100000000"},
        // 4.5 kg a cheese: the weight would reach it.
        {queso, col::Cantidad, "30000000"},
        {queso, col::CantidadVenta, "100000000"},
    };
    for (const auto& [fila, columna, texto] : casos) {
        SCOPED_TRACE(texto);
        const QString antes = Celda(fila, columna);
        const QString venta = Celda(fila, col::CantidadVenta);
        Operador().EsperaMensaje(grande, operador::vbOK, kTitulo);
        Escribe(fila, columna, texto);
        EXPECT_TRUE(HuboError());
        EXPECT_EQ(Celda(fila, columna), antes);
        EXPECT_EQ(Celda(fila, col::CantidadVenta), venta);
        EXPECT_FALSE(Operador().Pendientes());
    }
    Escribe(aceite, col::Cantidad, "99999999.9999");
    EXPECT_FALSE(HuboError());
    EXPECT_EQ(Celda(aceite, col::CantidadVenta), "99999999.9999");
    EXPECT_EQ(g2->TextMatrix(FilaConsolidada("100", "UN"), GrillaConsolidado::Cantidad), "100000011.9999");
}

}  // namespace
