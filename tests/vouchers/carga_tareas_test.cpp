// Loading a stored voucher: the delivery run handed back, the task grid, the warning for an order
// that needs more than one printed sheet and the lines per sheet that cut a load.
#include "CargaPrueba.h"

namespace {

using operador::vbOK;
using prueba::CargaPrueba;
using prueba::Llamada;
namespace GT = GrillaTareas;

class CargaTareas : public CargaPrueba {};

// Task values are normalised on load. The description and IdTecnico are trimmed, and Horas are
// minutes shown as hh:mm (90 gives 01:30, 150 gives 02:30). Amounts are rounded to two decimals
// (8.264 gives 8.26), and the date is shown day first. A task with no amounts shows 0.00.
TEST_F(CargaTareas, CadaTareaOcupaUnaFilaYQuedaUnaVaciaAlFinal) {
    Cabecera({{"Cotizacion", "2"}});
    Tarea("T1", {{"Descripcion", "' Armado '"},
                 {"Horas", "90"},
                 {"ValorHora", "10"},
                 {"valorHora_S_Iva", "8.264"},
                 {"Total", "15"},
                 {"descripcionadicional", "'con grúa'"},
                 {"IdTecnico", "'   7'"},
                 {"FechaEstInicio", "'2026-12-01'"},
                 {"Prioridad", "3"},
                 {"Usuario", "12"},
                 {"NROEXP", "' EX-1'"}});
    Tarea("T2", {{"Horas", "150"}});
    Tarea("T3");

    ASSERT_TRUE(Carga());
    // Row 0, three task rows, and the free row 4 left at the end.
    ASSERT_EQ(tareas.Rows(), 5);
    const auto t = [&](long fila, long col) { return tareas.TextMatrix(fila, col); };
    EXPECT_EQ(t(1, GT::Codigo), "T1");
    EXPECT_EQ(t(1, GT::CodigoOriginal), "T1");
    EXPECT_EQ(t(1, GT::Descripcion), "Armado");
    EXPECT_EQ(t(1, GT::Cantidad), "01:30");
    EXPECT_EQ(t(1, GT::Importe), "10.00");
    EXPECT_EQ(t(1, GT::ImporteSinIva), "8.26");
    EXPECT_EQ(t(1, GT::Total), "15.00");
    EXPECT_EQ(t(1, GT::ObservacionAdicional), "con grúa");
    EXPECT_EQ(t(1, GT::IdTecnico), "7");
    EXPECT_EQ(t(1, GT::FechaInicio), "01/12/2026");
    EXPECT_EQ(t(1, GT::Prioridad), "3");
    EXPECT_EQ(t(1, GT::Usuario), "12");
    // NROEXP is the one text not trimmed, so its leading space stays.
    EXPECT_EQ(t(1, GT::NroExpediente), " EX-1") << "kept as stored";
    EXPECT_EQ(t(2, GT::Cantidad), "02:30");
    EXPECT_EQ(t(2, GT::Importe), "0.00");
    EXPECT_EQ(t(3, GT::Codigo), "T3");
    EXPECT_EQ(t(4, GT::Codigo), "");
    EXPECT_EQ(t(1, GT::EsExento), "") << "the load leaves the exempt mark to the form";
}

// Cotizacion 2 doubles each amount: 10 becomes 20.00, 8.25 becomes 16.50 and 15.5 becomes 31.00.
TEST_F(CargaTareas, ConConversionLosImportesSeMultiplicanPorLaCotizacion) {
    Cabecera({{"Cotizacion", "2"}});
    Tarea("T1", {{"ValorHora", "10"}, {"valorHora_S_Iva", "8.25"}, {"Total", "15.5"}});
    Llamada l;
    l.convertir = true;
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(tareas.TextMatrix(1, GT::Importe), "20.00");
    EXPECT_EQ(tareas.TextMatrix(1, GT::ImporteSinIva), "16.50");
    EXPECT_EQ(tareas.TextMatrix(1, GT::Total), "31.00");
}

// With conversion asked but no Cotizacion in the header, the operator is told and the load returns
// false. The message names the default call's voucher, and the task grid keeps its 2 rows.
TEST_F(CargaTareas, SinCotizacionNoSeConvierteNada) {
    Cabecera();
    Tarea("T1", {{"ValorHora", "10"}});
    Llamada l;
    l.convertir = true;
    Operador().EsperaMensaje(
        "El comprobante NP 000100000042X no tiene cotización: sus importes no se pueden convertir.", vbOK,
        "Aviso al operador");
    EXPECT_FALSE(Carga(l));
    EXPECT_EQ(tareas.Rows(), 2);
}

// With no tasks stored, the task grid stays at 2 rows.
TEST_F(CargaTareas, SinTareasLaGrillaQuedaComoEstaba) {
    Cabecera();
    ASSERT_TRUE(Carga());
    EXPECT_EQ(tareas.Rows(), 2);
}

// For a purchase, only code, original code, description, quantity and the three amounts are
// written. Every other column of row 1 must stay empty, and 60 minutes still show as 01:00.
TEST_F(CargaTareas, UnaCompraSoloCargaCodigoDescripcionHorasEImportes) {
    Llamada l;
    l.tc = "OC";
    l.compras = true;
    l.proveedor = "P1";
    Cabecera({}, l);
    Tarea("T1", {{"Horas", "60"}, {"ValorHora", "4"}, {"valorHora_S_Iva", "3"}, {"Total", "4"}}, l);
    ASSERT_TRUE(Carga(l));
    for (long col = 0; col < GT::Columnas; ++col) {
        const bool escrita = col == GT::Codigo || col == GT::CodigoOriginal || col == GT::Descripcion ||
                             col == GT::Cantidad || col == GT::Importe || col == GT::ImporteSinIva ||
                             col == GT::Total;
        if (!escrita) {
            EXPECT_EQ(tareas.TextMatrix(1, col), "") << "column " << col;
        }
    }
    EXPECT_EQ(tareas.TextMatrix(1, GT::Cantidad), "01:00");
}

// Three vouchers are checked. A header IdReparto of 5 replaces the caller's 3. A header without
// one gives 0. A purchase leaves the caller's -98 alone even though its header stores 5.
TEST_F(CargaTareas, ElRepartoVuelveSalvoEnUnaCompra) {
    Cabecera({{"IdReparto", "5"}});
    Llamada l;
    l.idReparto = 3;
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(l.idReparto, 5);

    Llamada sinReparto;
    // A second number, because the first voucher already exists in this fixture.
    sinReparto.numero = "000100000043X";
    Cabecera({}, sinReparto);
    sinReparto.idReparto = 3;
    ASSERT_TRUE(Carga(sinReparto));
    EXPECT_EQ(sinReparto.idReparto, 0);

    Llamada compra;
    compra.tc = "OC";
    compra.compras = true;
    compra.proveedor = "P1";
    Cabecera({{"IdReparto", "5"}}, compra);
    compra.idReparto = -98;
    ASSERT_TRUE(Carga(compra));
    EXPECT_EQ(compra.idReparto, -98);
}

// ---- lines per sheet

class HojasDePedido : public CargaPrueba {
  protected:
    void Pedido(int lineas, const Llamada& l = Llamada()) {
        Cabecera({{"CUENTA", "'C0009'"}}, l);
        for (int i = 1; i <= lineas; ++i) Linea(QString("A%1").arg(i, 2, 10, QChar('0')), "1", {}, l);
    }
    // Stores how many lines fit on one printed sheet for a type and letter.
    static void LineasPorHoja(const QString& tc, const QString& letra, const QString& lineas) {
        Ejecuta("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CANTLINEAS) VALUES (" + R(tc) + ", " + T(letra) +
                ", " + lineas + ")");
    }
    // The warning that names how many sheets the whole order needs and the lines set per sheet.
    static QString Aviso(int hojas, int porHoja) {
        return QString(
                   "Recuerde que para facturar este pedido completo necesita %1 Hojas (El sistema tiene "
                   "configurado %2 por hoja)")
            .arg(hojas)
            .arg(porHoja);
    }
    // The message shown when a load stops after one sheet's worth of lines; the count appears
    // twice.
    static QString Corte(int porHoja) {
        return QString(
                   "El comprobante tiene más líneas de las que admite una hoja (%1): se cargaron las "
                   "primeras %1.")
            .arg(porHoja);
    }
};

// Twenty-five lines at 10 per sheet need 3 sheets. The row for letter A, which sets 1 line, is not
// used, though the load hands back letter A.
TEST_F(HojasDePedido, UnPedidoQueNoEntraEnUnaHojaSeAvisaYSeCortaConAviso) {
    LineasPorHoja("FC", "", "10");
    LineasPorHoja("FC", "A", "1");  // the letter an invoice gets later is not the one asked
    Pedido(25);
    Operador().EsperaMensaje(Aviso(3, 10), vbOK, "Aviso al operador");
    Operador().EsperaMensaje(Corte(10), vbOK, "Aviso al operador");
    Llamada l;
    l.destino = "FC";
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(l.letra, "A");
    EXPECT_EQ(cls->NPP_Cliente, "C0009");
    EXPECT_EQ(cls->NPP_IDCpte, "000100000042X");
    // Ten lines, the row the eleventh had taken, and the empty row after the last.
    ASSERT_EQ(articulos.Rows(), 13);
    EXPECT_EQ(A(10, GrillaArticulos::Codigo), "A10");
    EXPECT_EQ(A(11, GrillaArticulos::Codigo), "");
    EXPECT_EQ(A(12, GrillaArticulos::Codigo), "");
}

// Twenty lines at 10 per sheet give exactly 2 sheets, and the load is still cut after the first
// 10.
TEST_F(HojasDePedido, LaCuentaDeHojasRedondeaHaciaArriba) {
    LineasPorHoja("FC", "", "10");
    Pedido(20);
    Operador().EsperaMensaje(Aviso(2, 10), vbOK, "Aviso al operador");
    Operador().EsperaMensaje(Corte(10), vbOK, "Aviso al operador");
    Llamada l;
    l.destino = "FC";
    ASSERT_TRUE(Carga(l));
}

// None of these cases gets the sheets warning, and after each one NPP_Cliente and NPP_IDCpte are
// emptied even though they held text before.
TEST_F(HojasDePedido, SinAvisoLasVariablesDelPedidoQuedanVacias) {
    struct Caso {
        const char* nombre;
        int lineas;
        const char* destino;
        const char* configuradas;  // nullptr: no row
    };
    for (const Caso& c :
         {Caso{"EntraJusto", 10, "FC", "10"}, Caso{"NotaDeCredito", 25, "NC", "10"},
          Caso{"SinConfiguracion", 25, "FC", nullptr}, Caso{"ConfiguradoCero", 25, "FC", "0"}}) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from empty tables, so one case's voucher and setting cannot reach the
        // next.
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS",
                            "DELETE FROM TA_CONFIG_IMP_CPTE"});
        if (c.configuradas) LineasPorHoja(c.destino, "", c.configuradas);
        Pedido(c.lineas);
        cls->NPP_Cliente = "de antes";
        cls->NPP_IDCpte = "de antes";
        Llamada l;
        l.destino = c.destino;
        // A credit note with a setting is still cut at 10 lines, but without the sheets warning.
        if (QString(c.destino) == "NC" && c.configuradas)
            Operador().EsperaMensaje(Corte(10), vbOK, "Aviso al operador");
        ASSERT_TRUE(Carga(l));
        EXPECT_EQ(cls->NPP_Cliente, "");
        EXPECT_EQ(cls->NPP_IDCpte, "");
    }
}

// A voucher with no lines also empties both order variables, and the article grid keeps its 2
// rows.
TEST_F(HojasDePedido, UnComprobanteSinLineasTambienVaciaLasVariablesDelPedido) {
    Cabecera();
    cls->NPP_Cliente = "C0009";
    cls->NPP_IDCpte = "000100000001X";
    ASSERT_TRUE(Carga());
    EXPECT_EQ(cls->NPP_Cliente, "");
    EXPECT_EQ(cls->NPP_IDCpte, "");
    EXPECT_EQ(articulos.Rows(), 2);
}

// Only FC has a setting here (2 per sheet), so three lines warrant the warning. The line marked
// Recepcion -999 is then left out, and the two that remain fit without a cut.
TEST_F(HojasDePedido, LasLineasDeOtraHojaSoloSeOmitenCuandoElPedidoNecesitaVarias) {
    LineasPorHoja("FC", "", "2");
    Cabecera({{"CUENTA", "'C0009'"}});
    Linea("A1", "1");
    Linea("A2", "1", {{"Recepcion", "-999"}});
    Linea("A3", "1");
    Operador().EsperaMensaje(Aviso(2, 2), vbOK, "Aviso al operador");
    Llamada l;
    l.destino = "FC";
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(Codigos(), QStringList({"A1", "A3", ""})) << "the marked line does not count";

    Llamada sinAviso;
    sinAviso.destino = "NC";
    // NC has no setting in this test, so there is no warning and the marked line is loaded with
    // the rest.
    ASSERT_TRUE(Carga(sinAviso));
    EXPECT_EQ(Codigos(), QStringList({"A1", "A2", "A3", ""}));
}

}  // namespace
