// The detailed reception report: the notes its selection names, laid out from the database as the
// reception left them (what was sent and taken in, per unit; the lots and serials; the differences
// with their deposit, motive and observation), and the PDF file an operator reads.
#include "GrabacionPrueba.h"
#include "PdfPrueba.h"
#include "ReportesPrueba.h"
#include "outside/maker/EncabezadoReporte.h"
#include "reception/ReporteRecepcion.h"

#include <QDir>
#include <QLabel>
#include <QTabBar>

namespace {

using Dovrant2::Reportes;
using Dovrant2::Utilidades;

class ReporteRecepcionPrueba : public prueba::ReportesPrueba {
  protected:
    void SetUp() override {
        ReportesPrueba::SetUp();
        recepcion::RegistraReporteRecepcion();
    }

    // The notes as the reception's list names them: the type as stored, right-aligned.
    static QString Notas(std::initializer_list<const char*> numeros) {
        QStringList condiciones;
        for (const char* n : numeros)
            condiciones << QString(" ({v_mv_cpte.TC} = '  RM' AND {v_mv_cpte.idcomprobante} = '%1')").arg(n);
        return condiciones.join(" or ");
    }
    QStringList Textos(const QString& seleccion) {
        const Dovrant2::DocumentoReporte d = reportes.Compone("RP_RECEPCIONDETALLADO", seleccion, Formulas());
        QStringList t;
        for (std::size_t p = 0; p < d.Paginas.size(); ++p) t << d.TextosDePagina(p);
        return t;
    }
    // The report sent to a PDF file, as the operator reads it.
    QString Pdf(const QString& seleccion) {
        reportes.Destino(Reportes::kArchivoPdf);
        Operador().EsperaMensajeQueContiene(".pdf", operador::vbOK);
        Ejecuta("RP_RECEPCIONDETALLADO", seleccion);
        return prueba::TextoDePdf(reportes.UltimoArchivo());
    }
    // A stock row of the reception 000200000009R from note `nota`, as stock posting writes it.
    void Movimiento(const QString& nota, int complemento, const QString& articulo, const QString& unidad,
                    double cantidad, const QString& deposito, const QString& lote = {},
                    const QString& serie = {}, const QString& motivo = {}, const QString& observacion = {}) {
        const auto nulo = [](const QString& t, int ancho = 0) {
            return t.isEmpty() ? ado::Variant::Null()
                               : ado::Variant(ancho ? Utilidades::AlineaDerecha(t, ancho) : t);
        };
        cnn.ExecuteParams(
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, "
            "IdArticulo, IdUnidad, Cantidad, NroLote, NroSerie, IdMotivoStock, ControladoPor, "
            "Tc_Origen, IdComprobante_Origen) VALUES ('  IR', '000200000009R', ?, 1, ?, ?, ?, ?, "
            "?, ?, ?, ?, '  RM', ?)",
            {complemento, Utilidades::AlineaDerecha(deposito, 4), Utilidades::AlineaDerecha(articulo, 25),
             Utilidades::AlineaDerecha(unidad, 4), cantidad, nulo(lote, 25), nulo(serie, 25), nulo(motivo, 4),
             nulo(observacion), nota});
    }
};

TEST_F(ReporteRecepcionPrueba, MuestraLasNotasElegidasConLoEnviadoYLoRecibido) {
    const Dovrant2::DocumentoReporte d =
        reportes.Compone("RP_RECEPCIONDETALLADO", Notas({"000100000002R", "000100000001R"}), Formulas());
    ASSERT_EQ(d.Paginas.size(), 1u);
    const QStringList t = d.TextosDePagina(0);
    // The heading from the named formulas, the company name whole with its apostrophe.
    for (const char* s : {"D'Angelo Hnos. S.A.", "Av. Mitre 120", "Rosario", "Tel.: 341-5550101",
                          "INFORME DE RECEPCIÓN", "Detallado", "Emitido: 10/12/2026 15:04", "Página 1 de 1"})
        EXPECT_TRUE(t.contains(s)) << s;
    // The notes in voucher order, whatever the formula's order.
    const qsizetype primera =
        t.indexOf("Remito RM 0001-00000001-R    Fecha: 01/12/2026    Unidad de negocio: 1 a 2");
    const qsizetype segunda =
        t.indexOf("Remito RM 0001-00000002-R    Fecha: 02/12/2026    Unidad de negocio: 1 a 2");
    ASSERT_GE(primera, 0) << t.join(" | ").toStdString();
    ASSERT_GT(segunda, primera);
    EXPECT_EQ(t[primera + 1], "Recepción: IR 0002-00000009-R");
    // Code, description, unit, sent, received (the first movement only), difference.
    EXPECT_EQ(t.mid(primera + 8, 6), QStringList({"ART1", "Tornillo 6mm", "UN", "10.00", "8.00", "2.00"}));
    EXPECT_EQ(t.mid(primera + 14, 6), QStringList({"ART2", "Tuerca", "UN", "5.00", "5.00", "0.00"}));
    EXPECT_EQ(t.mid(primera + 20, 5), QStringList({"Total", "UN", "15.00", "13.00", "2.00"}));
    // The second movement sent the 2 missing to deposit 9.
    EXPECT_EQ(t.mid(primera + 25, 5),
              QStringList({"Diferencias", "Código", "Descripción", "UD", "Cantidad"}));
    EXPECT_EQ(t.mid(primera + 30, 5),
              QStringList({"ART1", "Tornillo 6mm", "UN", "2.00", "Depósito: 9    Motivo: "}));
    // A pending note shows what was sent and nothing received.
    EXPECT_EQ(t[segunda + 1], "Sin recepción registrada");
    EXPECT_EQ(t.mid(segunda + 8, 4), QStringList({"ART3", "Arandela", "CJ", "3.00"}));
    EXPECT_EQ(t.mid(segunda + 12, 3), QStringList({"Total", "CJ", "3.00"}));
    EXPECT_EQ(t.last(), "Comprobantes: 2");
    EXPECT_FALSE(t.join(" ").contains("Clavo"));
}

TEST_F(ReporteRecepcionPrueba, TotalesPorUnidadLotesSeriesYDiferencias) {
    cnn.Execute("INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion) VALUES ('   7', 'ROTURAS')");
    cnn.Execute(
        "INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion) VALUES ('   3', 'MERMA EN VIAJE')");
    prueba::AgregaNota(
        cnn, "RM", "000100000004R", QDate(2026, 12, 4),
        {{"V1", "Vino en cajas", "UN", 6}, {"Q1", "Queso", "KG", 12.5}, {"H1", "Heladera", "UN", 2}},
        "000200000009R");
    const QString nota = "000100000004R";
    Movimiento(nota, 1, "V1", "UN", 2, "1", "L1");
    Movimiento(nota, 1, "V1", "UN", 1, "1", "L2");
    Movimiento(nota, 1, "V1", "UN", 2, "1", "L1");
    Movimiento(nota, 1, "Q1", "KG", 12, "1");
    Movimiento(nota, 1, "H1", "UN", 1, "1", "H7", "S-1");
    Movimiento(nota, 1, "H1", "UN", 1, "1", "H7", "S-2");
    Movimiento(nota, 2, "V1", "UN", 1, "7", "L2", "", "3", "CAJA ROTA EN LA DESCARGA");
    Movimiento(nota, 2, "Q1", "KG", 0.5, "7", "", "", "3");

    const QString texto = Pdf(Notas({"000100000004R"}));
    for (const char* s : {
             "V1 Vino en cajas UN 6.00 5.00 1.00",
             "Lotes: L1 (4.00), L2 (1.00)",
             "Q1 Queso KG 12.50 12.00 0.50",
             "H1 Heladera UN 2.00 2.00 0.00",
             "Series: S-1 (lote H7), S-2 (lote H7)",
             // Units and kilograms are never one sum.
             "Total UN 8.00 7.00 1.00",
             "Total KG 12.50 12.00 0.50",
             "Diferencias",
             "V1 Vino en cajas UN 1.00",
             "Depósito: 7 ROTURAS Motivo: 3 MERMA EN VIAJE",
             "Lotes: L2 (1.00)",
             "Observación: CAJA ROTA EN LA DESCARGA",
             "Q1 Queso KG 0.50",
             "Página 1 de 1",
         })
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("Total UN 20.50")) << texto.toStdString();
}

// A perishable's lot is its expiry date, a size article's its size, colour and sex, and a weighed
// article sent by the unit moves kilograms too: each reads as what it is, received and in the
// differences, and a pending note shows the weight it sent.
TEST_F(ReporteRecepcionPrueba, VencimientosTallesYPesosSeLeenComoTales) {
    cnn.Execute(
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, PERECEDERO, USATALLE, PESABLE) "
        "VALUES "
        "('                       Y1', 'Yogur', '  UN', 1, 0, 0), "
        "('                       R1', 'Remera', '  UN', 0, 1, 0), "
        "('                       Q2', 'Queso en hormas', '  KG', 1, 0, 1)");
    const QString nota = "000100000008R";
    prueba::AgregaNota(
        cnn, "RM", nota, QDate(2026, 12, 8),
        {{"Y1", "Yogur", "UN", 30}, {"R1", "Remera", "UN", 6}, {"Q2", "Queso en hormas", "UN", 4}},
        "000200000009R");
    Movimiento(nota, 1, "Y1", "UN", 30, "1", "20270131");
    Movimiento(nota, 1, "R1", "UN", 4, "1", "M-AZUL-U");
    Movimiento(nota, 1, "R1", "UN", 2, "1", "XL-ROJO-H");
    Movimiento(nota, 1, "Q2", "UN", 2, "1", "20270215");
    Movimiento(nota, 1, "Q2", "UN", 1, "1", "20270220");
    Movimiento(nota, 2, "Q2", "UN", 1, "9", "20270215", "", "3");
    // The cheeses' kilograms, as the posting writes them beside each row.
    cnn.Execute(
        "UPDATE V_MV_STOCK SET IdUnidadBase = '  KG', CantidadUD = Cantidad * 4.5 WHERE IdArticulo = "
        "'                       Q2'");
    prueba::AgregaNota(cnn, "RM", "000100000010R", QDate(2026, 12, 10), {{"Q2", "Queso en hormas", "UN", 4}});
    cnn.Execute(
        "UPDATE V_MV_CPTEINSUMOS SET IdUnidadBase = '  KG', CantidadUd = 18.2 WHERE IDCOMPROBANTE = "
        "'000100000010R'");

    const QString texto = Pdf(Notas({"000100000008R", "000100000010R"}));
    for (const char* s : {
             "Y1 Yogur UN 30.00 30.00 0.00",
             "Vencimiento: 31/01/2027 (30.00)",
             "R1 Remera UN 6.00 6.00 0.00",
             "Talle/Color/Sexo: M/AZUL/U (4.00), XL/ROJO/H (2.00)",
             "Q2 Queso en hormas UN 4.00 3.00 1.00",
             "Vencimiento: 15/02/2027 (2.00), 20/02/2027 (1.00)",
             "Peso: 13.50 KG",
             // The missing cheese with its date and its weight.
             "Q2 Queso en hormas UN 1.00",
             "Vencimiento: 15/02/2027 (1.00)",
             "Peso: 4.50 KG",
             // The pending note sent 18.2 kilograms.
             "Peso: 18.20 KG",
         })
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
    for (const char* s : {"20270131", "20270215", "M-AZUL-U", "Lotes:"})
        EXPECT_FALSE(texto.contains(s)) << s << "\n" << texto.toStdString();
}

TEST_F(ReporteRecepcionPrueba, UnaNotaPendienteMuestraElLoteQueEnvio) {
    prueba::AgregaNota(cnn, "RM", "000100000005R", QDate(2026, 12, 5), {{"V1", "Vino en cajas", "UN", 6}});
    cnn.Execute("UPDATE V_MV_CPTEINSUMOS SET Nro_Lote = 'L8' WHERE IDCOMPROBANTE = '000100000005R'");
    const QStringList t = Textos(Notas({"000100000005R"}));
    EXPECT_TRUE(t.contains("Sin recepción registrada"));
    EXPECT_TRUE(t.contains("Lotes: L8 (6.00)")) << t.join(" | ").toStdString();
}

// A pending note's lines print what their lists name, each entry as what it is (a date, a size, a
// lot, a serial beside its lot) with its own quantity, as a received line prints: never the list.
TEST_F(ReporteRecepcionPrueba, UnaNotaPendienteMuestraCadaEntradaDeSusListas) {
    cnn.Execute(
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, PERECEDERO, USATALLE, PESABLE, "
        "USALOTE, USASERIE) VALUES "
        "('                       Y1', 'Yogur', '  UN', 1, 0, 0, 0, 0), "
        "('                       R1', 'Remera', '  UN', 0, 1, 0, 0, 0), "
        "('                       C3', 'Cerveza', '  CJ', 0, 0, 0, 1, 0), "
        "('                       H1', 'Heladera', '  UN', 0, 0, 0, 1, 1)");
    const QString nota = "000100000011R";
    prueba::AgregaNota(cnn, "RM", nota, QDate(2026, 12, 11),
                       {{"Y1", "Yogur", "UN", 4},
                        {"R1", "Remera", "UN", 3},
                        {"C3", "Cerveza", "CJ", 3},
                        {"H1", "Heladera", "UN", 3}});
    const auto listas = [&](const char* articulo, const char* lotes, const char* series) {
        cnn.Execute(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET Nro_Lote = '%1', Nro_Serie = %2 WHERE "
                                   "IDCOMPROBANTE = '%3' AND IdArticulo = '%4'")
                        .arg(lotes, *series ? "'" + QString(series) + "'" : QString("NULL"), nota,
                             QString(articulo).rightJustified(25)));
    };
    listas("Y1", "|20270131|", "");
    listas("R1", "|M-AZ-U|L-AZ-U|L-AZ-U|", "");
    listas("C3", "|C3|", "");
    listas("H1", "|H1|H2|H1|", "|X1|X2|X3|");

    const QString texto = Pdf(Notas({"000100000011R"}));
    for (const char* s : {
             "Sin recepción registrada",
             "Vencimiento: 31/01/2027 (4.00)",
             "Talle/Color/Sexo: M/AZ/U (1.00), L/AZ/U (2.00)",
             "Lotes: C3 (3.00)",
             "Series: X1 (lote H1), X2 (lote H2), X3 (lote H1)",
         })
        EXPECT_TRUE(texto.contains(s)) << s << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("|")) << texto.toStdString();
}

TEST_F(ReporteRecepcionPrueba, UnaListaLargaDeSeriesOcupaLosRenglonesQueNecesita) {
    prueba::AgregaNota(cnn, "RM", "000100000006R", QDate(2026, 12, 6), {{"T1", "Televisor", "UN", 30}},
                       "000200000009R");
    QStringList series;
    for (int i = 1; i <= 30; ++i) {
        series << QString("SERIE-%1").arg(i, 6, 10, QChar('0'));
        Movimiento("000100000006R", 1, "T1", "UN", 1, "1", "", series.last());
    }
    const Dovrant2::DocumentoReporte d =
        reportes.Compone("RP_RECEPCIONDETALLADO", Notas({"000100000006R"}), Formulas());
    QStringList renglones;
    for (const Dovrant2::TextoReporte& r : d.Paginas[0].Textos) {
        if (!r.Texto.startsWith("Series: ") && !(!renglones.isEmpty() && r.Texto.startsWith("SERIE-")))
            continue;
        renglones << r.Texto;
        // Every row fits its box: nothing is cut when printed.
        EXPECT_LE(Dovrant2::Compaginador::AnchoTexto(r.Texto, r.Puntos), r.Caja.width())
            << r.Texto.toStdString();
    }
    EXPECT_GE(renglones.size(), 3) << renglones.join(" | ").toStdString();
    EXPECT_EQ(renglones.join(" "), "Series: " + series.join(", "));
}

TEST_F(ReporteRecepcionPrueba, CadaPaginaDiceSuNumeroYCuantasSon) {
    QStringList numeros;
    for (int i = 1; i <= 30; ++i) {
        const QString numero = QString("0003%1R").arg(i, 8, 10, QChar('0'));
        prueba::AgregaNota(cnn, "RM", numero, QDate(2026, 12, 4),
                           {{"A1", "Uno", "UN", 1}, {"A2", "Dos", "UN", 2}, {"A3", "Tres", "UN", 3}});
        numeros << numero;
    }
    QString seleccion;
    for (const QString& n : numeros)
        seleccion += QString(seleccion.isEmpty() ? "" : " or ") + "({v_mv_cpte.idcomprobante} = '" + n + "')";
    const Dovrant2::DocumentoReporte d = reportes.Compone("RP_RECEPCIONDETALLADO", seleccion, Formulas());
    const std::size_t paginas = d.Paginas.size();
    ASSERT_GT(paginas, 2u);
    int notas = 0;
    for (std::size_t p = 0; p < paginas; ++p) {
        const QStringList t = d.TextosDePagina(p);
        EXPECT_EQ(t[0], QString("Página %1 de %2").arg(p + 1).arg(paginas));
        EXPECT_TRUE(t.contains("D'Angelo Hnos. S.A.")) << p;
        for (const QString& s : t) notas += s.startsWith("Remito ") ? 1 : 0;
        // Nothing laid below the bottom margin.
        for (const auto& texto : d.Paginas[p].Textos)
            EXPECT_LE(texto.Caja.bottom(), 297 - 15 + 0.01) << texto.Texto.toStdString();
    }
    EXPECT_EQ(notas, 30);
    EXPECT_EQ(d.TextosDePagina(paginas - 1).last(), "Comprobantes: 30");
}

// A reception saved from the window on the demo data, and its report, as the operator asks for
// it after the save and reads it in the PDF file.
class ReporteDeLaGrabacion : public prueba::GrabacionTecleadaPrueba {};

TEST_F(ReporteDeLaGrabacion, ElReporteDeUnaRecepcionRecienGrabada) {
    plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    Frm_Mv_Ingresorio& f = PreparaVentana({101, 102}, true);
    // Four of the 24 bottles of oil did not come; of the wine, 10 of 12, all of lot L9.
    TecleaRecibida(FilaDe(101, "100"), "20");
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        for (long fila = 1; fila < v.MSFlexGrid1->Rows(); ++fila) v.MSFlexGrid1->SetTextMatrix(fila, 1, "L9");
        v.CmdAceptar->click();
    });
    TecleaRecibida(FilaDe(101, "101"), "10");
    const QString numero = Numero();
    EsperaConfirmacion();
    EsperaDiferencias(
        [](frmDifStockGrilla& g) { g.MSFlexGrid1->SetTextMatrix(1, 5, "CAJA ROTA, 4 BOTELLAS"); });
    prueba::EligeReporteEnPdf(Operador());
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);

    const QString texto = prueba::TextoDePdf(gReportes->UltimoArchivo());
    for (const QString& s : {
             // The demo company's letterhead.
             QString("DISTRIBUIDORA DEL LITORAL S.A."),
             QString("Av. Pellegrini 1250 PB"),
             QString("Rosario, Santa Fe"),
             QString("Tel.: (0341) 555-0100"),
             QString("Página 1 de "),
             QString("Remito RM 0001-00000101-R Fecha: 01/12/2026 Unidad de negocio: 2 a 1"),
             "Recepción: IR " + numero.left(4) + "-" + numero.mid(4, 8) + "-" + numero.right(1),
             QString("100 ACEITE DE GIRASOL 1.5 L UN 24.00 20.00 4.00"),
             QString("101 VINO TINTO MALBEC 750 CC UN 12.00 10.00 2.00"),
             QString("Lotes: L9 (10.00)"),
             QString("105 QUESO CREMOSO HORMA UN 10.00 10.00 0.00"),
             QString("Total UN 46.00 40.00 6.00"),
             // Note 102 holds units and kilograms: a total for each.
             QString("Remito RM 0001-00000102-R"),
             QString("106 FIDEOS SUELTOS KG 10.00 10.00 0.00"),
             QString("Total UN 54.00 54.00 0.00"),
             QString("Total KG 10.00 10.00 0.00"),
             QString("Diferencias"),
             QString("100 ACEITE DE GIRASOL 1.5 L UN 4.00"),
             QString("Depósito: 2 DEPOSITO DE DIFERENCIAS Motivo: 2 DIFERENCIAS DE RECEPCION"),
             QString("Observación: CAJA ROTA, 4 BOTELLAS"),
             QString("101 VINO TINTO MALBEC 750 CC UN 2.00"),
         })
        EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
}

// RM 080 sent 30 sugars and none arrived; RM 101 arrived whole, saved in the same reception. The
// sugars went to the differences deposit: the report says 0 received and 30 of difference under RM
// 080, with their "Diferencias"; the stored reception, typed by its number, shows deposit 1 as the
// one that received and no sugar taken in.
TEST_F(ReporteDeLaGrabacion, UnRemitoDelQueNoLlegoNadaNoFiguraComoRecibido) {
    plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    Frm_Mv_Ingresorio& f = PreparaVentana({80, 101}, true);
    TecleaRecibida(FilaDe(80, "2"), "0");
    const QString numero = Numero();
    EsperaConfirmacion();
    EsperaDiferencias();
    prueba::EligeReporteEnPdf(Operador());
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "IdComprobante_Origen, IdArticulo, IdDeposito, Cantidad")
                  .filter(QRegularExpression("^000100000080R")),
              QStringList{"000100000080R|2|2|30"});

    const QString texto = prueba::TextoDePdf(gReportes->UltimoArchivo()).simplified();
    const qsizetype nota80 = texto.indexOf("Remito RM 0001-00000080-R");
    const qsizetype nota101 = texto.indexOf("Remito RM 0001-00000101-R");
    ASSERT_GE(nota80, 0) << texto.toStdString();
    ASSERT_GT(nota101, nota80) << texto.toStdString();
    const QString de80 = texto.mid(nota80, nota101 - nota80);
    for (const char* s : {"2 AZUCAR 1 KG UN 30.00 0.00 30.00", "Total UN 30.00 0.00 30.00",
                          "Diferencias Código Descripción UD Cantidad 2 AZUCAR 1 KG UN 30.00 Depósito: 2 "
                          "DEPOSITO DE DIFERENCIAS"})
        EXPECT_TRUE(de80.contains(s)) << s << "\n" << de80.toStdString();
    EXPECT_TRUE(texto.mid(nota101).contains("100 ACEITE DE GIRASOL 1.5 L UN 24.00 24.00 0.00"));
    EXPECT_FALSE(texto.mid(nota101).contains("Diferencias")) << texto.toStdString();

    // The stored reception, typed by its number.
    const auto escribe = [this](const char* campo, const QString& texto) {
        controles::TextBox& caja = Campo(campo);
        caja.setFocus();
        QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
        prueba::Teclea(texto);
        prueba::Pulsa(Qt::Key_Return);
    };
    escribe("SUCURSAL", numero.left(4));
    escribe("NUMERO", numero.mid(4, 8));
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbYes, "ATENCIÓN");
    escribe("LETRA", numero.right(1));
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_TRUE(f.Estado.Visualizando);
    EXPECT_EQ(Campo("IdDepositoOrigen").Text().trimmed(), "1");
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO CENTRAL");
    QTabBar* barra = f.SSTab1->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
    QStringList filas;
    const controles::FlexGrid& g = *f.MSFlexGrid1;
    for (long r = 1; r < g.Rows(); ++r)
        filas << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1) + "|" + g.TextMatrix(r, 2) + "|" +
                     g.TextMatrix(r, 6);
    EXPECT_EQ(filas, (QStringList{"RM|" + prueba::Remito(80) + "||", "RM|" + prueba::Remito(101) + "||",
                                  "||100|24", "||101|12", "||105|10"}));
    prueba::GuardaCaptura(f, "recepcion_remito_sin_nada_recibido");
}

// Notes of every kind in one reception, in the list's order: a note without article lines (RM 104)
// first, in the middle or last; notes received 0, partly, wholly or above what was sent. Saved from
// the window with real keys into deposit 1 (the differences to deposit 2): the rows each note left,
// the report after the save, the reception typed back by its number (header and grid), F11 from
// there, and the reading the day of work compares with the rows all say what each note took in.
struct CasoMezcla {
    const char* nombre;
    std::vector<int> notas;                              // ticked, in the list's order
    std::vector<std::pair<int, const char*>> recibidas;  // each note's one line, as typed
    int dialogos;                                        // notes with differences: one dialog each
    QStringList movimientos;  // complement|note|article|quantity|deposit|receiving deposit named
    // Per note stored: its line as the report prints it, and its difference ("" none).
    std::vector<std::tuple<int, const char*, const char*>> reporte;
};

class ReporteDeRemitosMezclados : public prueba::GrabacionTecleadaPrueba,
                                  public ::testing::WithParamInterface<CasoMezcla> {};

TEST_P(ReporteDeRemitosMezclados, CadaRemitoSeLeeComoSeGraboSinImportarElOrden) {
    const CasoMezcla& c = GetParam();
    plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    f.cmdCargar_Click();
    for (int n : c.notas) {
        FilaLista fila = Fila(prueba::Remito(n));
        ASSERT_FALSE(fila.IsNull()) << n;
        fila.SetChecked(true);
    }
    QTabBar* barra = f.SSTab1->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
    ASSERT_EQ(f.SSTab1->currentIndex(), 1);
    const std::map<int, QString> articulo{{80, "2"}, {105, "100"}};
    for (const auto& [nota, cantidad] : c.recibidas)
        TecleaRecibida(FilaDe(nota, articulo.at(nota)), cantidad);
    const QString numero = Numero();
    EsperaConfirmacion();
    for (int i = 0; i < c.dialogos; ++i) EsperaDiferencias();
    if (std::find(c.notas.begin(), c.notas.end(), 104) != c.notas.end())
        Operador().EsperaMensaje(
            "Los siguientes remitos no se recepcionaron y siguen pendientes:\r\nRM 0001-00000104-R: no tiene "
            "artículos.",
            operador::vbOK, "Aviso al Usuario");
    prueba::EligeReporteEnPdf(Operador());
    prueba::Pulsa(Qt::Key_F5);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);

    // The rows: each received posting in deposit 1, each difference in 2 naming 1 as the deposit
    // that received; a note that wrote nothing took no complement.
    QStringList movimientos;
    for (QString m : Movimientos(numero,
                                 "IdComplemento, IdComprobante_Origen, IdArticulo, Cantidad, "
                                 "IdDeposito, IDDEPOSITO_DESTINO"))
        movimientos << m.replace(QRegularExpression("\\|0001000000?(\\d+)R\\|"), "|\\1|");
    EXPECT_EQ(movimientos, c.movimientos);

    // What the report says of each note it stored.
    const auto seccion = [](const QString& texto, int nota) {
        const qsizetype desde = texto.indexOf(QString("Remito RM 0001-%1-R").arg(nota, 8, 10, QChar('0')));
        if (desde < 0) return QString();
        qsizetype hasta = texto.indexOf("Remito RM", desde + 1);
        if (hasta < 0) hasta = texto.indexOf("Comprobantes:", desde);
        return texto.mid(desde, hasta - desde);
    };
    const auto comprueba = [&](const QString& texto, const char* donde) {
        for (const auto& [nota, linea, diferencia] : c.reporte) {
            const QString de = seccion(texto, nota);
            SCOPED_TRACE(std::string(donde) + ", RM " + std::to_string(nota) + ":\n" + de.toStdString());
            EXPECT_TRUE(de.contains("Recepción: IR " + Dovrant2::NumeroReporte(numero)));
            EXPECT_TRUE(de.contains(linea));
            if (*diferencia)
                EXPECT_TRUE(de.contains(QString("Diferencias Código Descripción UD Cantidad ") + diferencia +
                                        " Depósito: 2 DEPOSITO DE DIFERENCIAS"));
            else
                EXPECT_FALSE(de.contains("Diferencias"));
        }
    };
    comprueba(prueba::TextoDePdf(gReportes->UltimoArchivo()).simplified(), "tras grabar");

    // The reading of the stored reception: the deposit that received, and each note's lines.
    const recepcion::RecepcionLeida leida = recepcion::LeeRecepcionGrabada(*gDB->gCnn, numero);
    EXPECT_EQ(leida.Deposito, "1");
    ASSERT_EQ(leida.Remitos.size(), c.reporte.size());
    for (std::size_t i = 0; i < c.reporte.size(); ++i) {
        const recepcion::RemitoLeido& r = leida.Remitos[i];
        EXPECT_EQ(r.Numero, prueba::Remito(std::get<0>(c.reporte[i])));
        ASSERT_EQ(r.Lineas.size(), 1u);
        const recepcion::LineaLeida& l = r.Lineas[0];
        EXPECT_TRUE(QString(std::get<1>(c.reporte[i]))
                        .endsWith(Dovrant2::CantidadReporte(l.Enviado) + " " +
                                  Dovrant2::CantidadReporte(l.Recibido) + " " +
                                  Dovrant2::CantidadReporte(l.Diferencia())))
            << std::get<1>(c.reporte[i]);
        EXPECT_EQ(r.Complemento.has_value(), l.Recibido != ado::Currency());
        EXPECT_EQ(r.Diferencias.size(), *std::get<2>(c.reporte[i]) ? 1u : 0u);
    }

    // Typed back by its number: the deposit that received, and each note with what it took in.
    const auto escribe = [this](const char* campo, const QString& texto) {
        controles::TextBox& caja = Campo(campo);
        caja.setFocus();
        QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
        prueba::Teclea(texto);
        prueba::Pulsa(Qt::Key_Return);
    };
    escribe("SUCURSAL", numero.left(4));
    escribe("NUMERO", numero.mid(4, 8));
    Operador().EsperaMensaje("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?",
                             operador::vbYes, "ATENCIÓN");
    escribe("LETRA", numero.right(1));
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_TRUE(f.Estado.Visualizando);
    EXPECT_EQ(Campo("IdDepositoOrigen").Text().trimmed(), "1");
    EXPECT_EQ(f.LblDescDeposito->text(), "DEPOSITO CENTRAL");
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
    QStringList filas, esperadas;
    const controles::FlexGrid& g = *f.MSFlexGrid1;
    for (long r = 1; r < g.Rows(); ++r)
        filas << g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1) + "|" + g.TextMatrix(r, 2) + "|" +
                     g.TextMatrix(r, 6);
    for (const auto& [nota, linea, diferencia] : c.reporte) {
        esperadas << "RM|" + prueba::Remito(nota) + "||";
        const QStringList partes = QString(linea).split(' ');
        // "article ... sent received difference": a line of what was received, when anything was.
        if (partes[partes.size() - 2] != "0.00")
            esperadas << "||" + partes[0] + "|" + QString::number(partes[partes.size() - 2].toDouble());
    }
    EXPECT_EQ(filas, esperadas);
    prueba::GuardaCaptura(f, QString("recepcion_mezclada_") + c.nombre);

    // F11 from the view prints the same.
    prueba::EligeReporteEnPdf(Operador());
    prueba::Pulsa(Qt::Key_F11);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    comprueba(prueba::TextoDePdf(gReportes->UltimoArchivo()).simplified(), "desde la vista");
}

const CasoMezcla kMezclas[] = {
    {"sin_lineas_primero_y_otro_entero",
     {104, 105},
     {{105, "6"}},
     0,
     {"1|105|100|6|1|"},
     {{105, "100 ACEITE DE GIRASOL 1.5 L UN 6.00 6.00 0.00", ""}}},
    {"sin_lineas_primero_y_otro_en_parte",
     {104, 105},
     {{105, "4"}},
     1,
     {"1|105|100|4|1|", "2|105|100|2|2|1"},
     {{105, "100 ACEITE DE GIRASOL 1.5 L UN 6.00 4.00 2.00", "100 ACEITE DE GIRASOL 1.5 L UN 2.00"}}},
    {"en_cero_sin_lineas_y_entero",
     {80, 104, 105},
     {{80, "0"}, {105, "6"}},
     1,
     {"2|80|2|30|2|1", "3|105|100|6|1|"},
     {{80, "2 AZUCAR 1 KG UN 30.00 0.00 30.00", "2 AZUCAR 1 KG UN 30.00"},
      {105, "100 ACEITE DE GIRASOL 1.5 L UN 6.00 6.00 0.00", ""}}},
    {"en_parte_y_sin_lineas_al_final",
     {80, 104},
     {{80, "20"}},
     1,
     {"1|80|2|20|1|", "2|80|2|10|2|1"},
     {{80, "2 AZUCAR 1 KG UN 30.00 20.00 10.00", "2 AZUCAR 1 KG UN 10.00"}}},
    {"todos_en_cero",
     {80, 105},
     {{80, "0"}, {105, "0"}},
     2,
     {"2|80|2|30|2|1", "4|105|100|6|2|1"},
     {{80, "2 AZUCAR 1 KG UN 30.00 0.00 30.00", "2 AZUCAR 1 KG UN 30.00"},
      {105, "100 ACEITE DE GIRASOL 1.5 L UN 6.00 0.00 6.00", "100 ACEITE DE GIRASOL 1.5 L UN 6.00"}}},
    {"en_parte_y_de_mas",
     {80, 105},
     {{80, "25"}, {105, "8"}},
     2,
     {"1|80|2|25|1|", "2|80|2|5|2|1", "3|105|100|8|1|", "4|105|100|-2|2|1"},
     {{80, "2 AZUCAR 1 KG UN 30.00 25.00 5.00", "2 AZUCAR 1 KG UN 5.00"},
      {105, "100 ACEITE DE GIRASOL 1.5 L UN 6.00 8.00 -2.00", "100 ACEITE DE GIRASOL 1.5 L UN -2.00"}}},
};

INSTANTIATE_TEST_SUITE_P(Casos, ReporteDeRemitosMezclados, ::testing::ValuesIn(kMezclas),
                         [](const ::testing::TestParamInfo<CasoMezcla>& i) {
                             return std::string(i.param.nombre);
                         });

// A note another program wrote with its lists in the marked form (an entry followed by Chr(255), a
// lot joined to its serial by it): the pending note's report (F11 from the window, the note ticked)
// reads each line's entries as the reception takes them in, so it says what the reception's report
// says once the note is received as sent. What follows the mark is no serial of an article without
// serials: its lot goes alone; nor is what its serial list names.
struct CasoMarcado {
    const char* nombre;
    const char* articulo;  // 100 nothing, 101 lots, 102 serials, 103 both
    double enviada;
    const char* lotes;        // the note's lot list; "~" is Chr(255)
    const char* entradas;     // what both reports say of the line's lots and serials
    QStringList filas;        // the reception's rows: "deposit|lot|serial|quantity"
    bool conSeries = false;   // the reports name serials
    const char* series = "";  // the note's serial list; "~" is Chr(255)
    const char* ausente = "";  // what neither report says
};

void PrintTo(const CasoMarcado& c, std::ostream* os) {
    *os << c.nombre;
}

class ReporteDeListasMarcadas : public prueba::GrabacionTecleadaPrueba,
                                public ::testing::WithParamInterface<CasoMarcado> {};

TEST_P(ReporteDeListasMarcadas, LaNotaPendienteSeLeeComoLaRecepcion) {
    const CasoMarcado& c = GetParam();
    constexpr int kNota = 141;
    plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    AgregaRemito(kNota, {{c.articulo, "UN", c.enviada, 100}});
    ListasDelRemito(kNota, QString(c.lotes).replace('~', QChar(0xFF)),
                    QString(c.series).replace('~', QChar(0xFF)));
    Frm_Mv_Ingresorio& f = PreparaVentana({kNota}, true);
    const QString linea =
        QString("%1 LINEA 1 UN %2")
            .arg(c.articulo, Dovrant2::CantidadReporte(ado::Currency::FromDouble(c.enviada)));
    // What a report says of the note's line: the line, then its lots and serials.
    const auto deLaLinea = [&](const QString& texto) {
        const qsizetype desde = texto.indexOf(linea);
        return desde < 0 ? QString() : texto.mid(desde, texto.indexOf("Total", desde) - desde);
    };

    prueba::EligeReporteEnPdf(Operador());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco != nullptr ? foco : &f, Qt::Key_F11);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    const QString pendiente = prueba::TextoDePdf(gReportes->UltimoArchivo()).simplified();
    EXPECT_TRUE(pendiente.contains("Sin recepción registrada")) << pendiente.toStdString();
    const QString enviado = deLaLinea(pendiente);
    EXPECT_TRUE(enviado.contains(c.entradas)) << enviado.toStdString();
    EXPECT_EQ(enviado.contains("Series"), c.conSeries) << enviado.toStdString();
    EXPECT_FALSE(*c.ausente && enviado.contains(c.ausente)) << enviado.toStdString();

    // Received as sent, nothing typed: the rows, and the reception's report.
    const QString numero = Numero();
    EsperaConfirmacion();
    prueba::EligeReporteEnPdf(Operador());
    f.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(numero, "IdDeposito, NroLote, NroSerie, Cantidad"), c.filas);
    const QString recibido = deLaLinea(prueba::TextoDePdf(gReportes->UltimoArchivo()).simplified());
    EXPECT_TRUE(recibido.contains(c.entradas)) << recibido.toStdString();
    EXPECT_EQ(recibido.contains("Series"), c.conSeries) << recibido.toStdString();
    EXPECT_FALSE(*c.ausente && recibido.contains(c.ausente)) << recibido.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReporteDeListasMarcadas,
    ::testing::Values(
        CasoMarcado{"vino_con_serie_unida", "101", 12, "|H1~S1|", "Lotes: H1 (12.00)", {"1|H1||12"}},
        CasoMarcado{"vino_con_series_unidas",
                    "101",
                    3,
                    "|H1~S1|H1~S2|H2~S3|",
                    "Lotes: H1 (2.00), H2 (1.00)",
                    {"1|H1||1", "1|H1||1", "1|H2||1"}},
        CasoMarcado{"vino_marcado", "101", 12, "|L2411~|", "Lotes: L2411 (12.00)", {"1|L2411||12"}},
        // A serial list on an article without serials is none of its serials.
        CasoMarcado{"vino_con_series_en_su_lista",
                    "101",
                    10,
                    "|L1|",
                    "Lotes: L1 (10.00)",
                    {"1|L1||10"},
                    false,
                    "|S1|S2|"},
        CasoMarcado{"aceite_con_serie_en_su_lista", "100", 3, "", "", {"1|||3"}, false, "|S1|"},
        // An article with serials keeps each serial beside its lot.
        CasoMarcado{"televisores_con_lote",
                    "102",
                    2,
                    "|L1~TV-91|L1~TV-92|",
                    "Series: TV-91 (lote L1), TV-92 (lote L1)",
                    {"1|L1|TV-91|1", "1|L1|TV-92|1"},
                    true},
        // A serial whose entry names no lot goes without one.
        CasoMarcado{"televisores_uno_sin_lote",
                    "102",
                    2,
                    "",
                    "Series: TV-91 (lote L1), TV-92",
                    {"1|L1|TV-91|1", "1||TV-92|1"},
                    true,
                    "|L1~TV-91|TV-92|",
                    "TV-92 (lote"},
        CasoMarcado{"heladeras_unidas",
                    "103",
                    2,
                    "|H1~S1|H1~S2|",
                    "Series: S1 (lote H1), S2 (lote H1)",
                    {"1|H1|S1|1", "1|H1|S2|1"},
                    true},
        // A control character inside an entry no one gives again (the lot of an article that asks
        // none, the lot beside a serial-only article's serial) is no part of what is taken in.
        CasoMarcado{
            "aceite_con_tabulacion_en_su_lote", "100", 24, "|A\t1|", "Lotes: A1 (24.00)", {"1|A1||24"}},
        CasoMarcado{"televisores_con_tabulacion_en_su_lote",
                    "102",
                    2,
                    "|L\t1~TV-91|L\t1~TV-92|",
                    "Series: TV-91 (lote L1), TV-92 (lote L1)",
                    {"1|L1|TV-91|1", "1|L1|TV-92|1"},
                    true}),
    [](const ::testing::TestParamInfo<CasoMarcado>& i) { return std::string(i.param.nombre); });

}  // namespace
