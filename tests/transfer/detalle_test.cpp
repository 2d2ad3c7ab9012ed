// The detail tabs on the demo data: the chosen orders' lines with their availability in both
// grids, the consolidated sums, the stored transfer's lines, and what leaving the order list does
// when it cannot load.
#include "ColectoraArchivosPrueba.h"
#include "TransferenciaPrueba.h"
#include "outside/controls/FlexGridVista.h"
#include "vouchers/GrillasDetalle.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

using prueba::TransferenciaPrueba;
namespace col = GrillaDetalleTransferencia;
namespace con = GrillaConsolidado;

class DetalleDeTransferencia : public TransferenciaPrueba {
  protected:
    controles::FlexGrid& G1() { return D().MSFlexGrid1; }
    controles::FlexGrid& G2() { return D().MSFlexGrid2; }

    // The list of an origin deposit, the destination typed, the orders ticked, and the detail tab.
    void Carga(const QStringList& ordenes, const QString& origen = "1", const QString& cuenta = QString()) {
        if (!doc && !ventana) Documento();
        Lista(origen, cuenta);
        D().C(QStringLiteral("IdDepositoDestino")).Texto = "3";
        for (const QString& o : ordenes) {
            const int f = Fila(o);
            ASSERT_GE(f, 0) << o.toStdString();
            Marca(f, true);
        }
        D().SSTab1_Click(1);
    }

    // The cells of a row, by the columns asked.
    static QStringList Celdas(const controles::FlexGrid& g, long r, std::initializer_list<long> columnas) {
        QStringList l;
        for (long c : columnas) l << g.TextMatrix(r, c);
        return l;
    }
    // The per-order rows: kind, code (or order number on a heading row, text on an observation row).
    QStringList Filas1() {
        QStringList l;
        for (long r = 1; r < G1().Rows(); ++r) {
            const QString tipo = G1().TextMatrix(r, col::Tipo);
            l << tipo + " " +
                     (tipo == "CPTE" ? G1().TextMatrix(r, col::Numero)
                                     : (tipo == "T" ? G1().TextMatrix(r, col::Descripcion)
                                                    : G1().TextMatrix(r, col::Codigo)));
        }
        return l;
    }
    QStringList Filas2() {
        QStringList l;
        for (long r = 1; r < G2().Rows(); ++r)
            l << G2().TextMatrix(r, con::Tipo) + " " +
                     (G2().TextMatrix(r, con::Tipo) == "T"
                          ? G2().TextMatrix(r, con::Descripcion)
                          : G2().TextMatrix(r, con::Codigo) + " " + G2().TextMatrix(r, con::Unidad)) +
                     " " + G2().TextMatrix(r, con::CantidadCpte) + " " + G2().TextMatrix(r, con::Cantidad);
        return l;
    }
    long Fila1(const QString& orden, const QString& codigo) {
        long r = 1;
        while (r < G1().Rows() && G1().TextMatrix(r, col::Numero) != orden) ++r;
        for (++r; r < G1().Rows() && G1().TextMatrix(r, col::Tipo) != "CPTE"; ++r)
            if (G1().TextMatrix(r, col::Codigo) == codigo) return r;
        ADD_FAILURE() << codigo.toStdString() << " de " << orden.toStdString();
        return 1;
    }
    long Color(long r, long c) { return G1().Celda(r, c).colorFondo; }

    // The order's goods of one article (and lot) received into a deposit, as a purchase reception
    // leaves them.
    static QString Recibido(const QString& orden, const QString& articulo, const QString& cantidad,
                            const QString& lote = "NULL", const QString& deposito = "   1",
                            const QString& unidad = "  UN", const QString& tc = "  RC",
                            const QString& comprobante = "000100000399R") {
        return "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
               "IdArticulo, "
               "Descripcion, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
               "Tc_Origen, "
               "IdComprobante_Origen) VALUES ('" +
               tc + "', '" + comprobante + "', 1, 1, '06/12/2026', '" + deposito + "', '" +
               articulo.rightJustified(25) + "', 'X', " + lote + ", '" + unidad + "', " + cantidad + ", " +
               cantidad + ", '" + unidad + "', '2001', '  OC', '" + orden + "')";
    }
    static QString Linea(const QString& orden, const QString& articulo, const QString& descripcion,
                         const QString& unidad = "  UN", const QString& cuenta = "'2001'") {
        return "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, "
               "IdUnidad, "
               "Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '" +
               orden + "', 9, '" + articulo.rightJustified(25) + "', '" + descripcion + "', '" + unidad +
               "', 5, 100, '" + unidad + "', 0, 0, " + cuenta + ")";
    }
};

TEST_F(DetalleDeTransferencia, DosOrdenesTildadasLlenanAmbasGrillas) {
    Carga({prueba::kOC201, prueba::kOC202});
    transferencia::DocumentoTransferencia& d = D();

    // Each order's block: its heading, its articles by description, its tasks, its notes.
    EXPECT_EQ(Filas1(),
              (QStringList{"CPTE " + prueba::kOC201, "A 100", "A 102", "A 101", "S DESC",
                           "T ENTREGAR POR LA PUERTA 2", "CPTE " + prueba::kOC202, "A 105", "A 104", "S DESC",
                           "S FRIO", "T Entregar por la puerta 2", "T MANTENER REFRIGERADO"}));
    // Below the title row: articles, then tasks (hours summed), then notes (one per text).
    EXPECT_EQ(Filas2(), (QStringList{"    ", "A 100 UN 24 ", "A 101 UN 12 ", "A 102 UN 2 ", "A 104 UN 30 ",
                                     "A 105 UN 10 ", "S DESC  2 ", "S FRIO  0.75 ",
                                     "T ENTREGAR POR LA PUERTA 2  ", "T MANTENER REFRIGERADO  "}));
    EXPECT_EQ(G2().TextMatrix(1, con::TituloCptes), "OCs");

    // The oil, held as a whole: all of it proposed, editable, the supplier's account as text.
    const long aceite = Fila1(prueba::kOC201, "100");
    EXPECT_EQ(Celdas(G1(), aceite,
                     {col::Descripcion, col::Unidad, col::CantidadCpte, col::Cantidad, col::Importe,
                      col::PideLote, col::PideSerie, col::CantidadVenta, col::Proveedor}),
              (QStringList{"ACEITE DE GIRASOL 1.5 L", "UN", "24", "24", "100", "0", "0", "24", "2001"}));
    EXPECT_EQ(Color(aceite, col::Cantidad), transferencia::colores::Editables);
    EXPECT_EQ(Color(aceite, col::Coeficiente), transferencia::colores::Editables);
    EXPECT_NE(Color(aceite, col::CantidadVenta), transferencia::colores::Editables);
    EXPECT_EQ(Color(aceite, col::TC), transferencia::colores::Articulos);
    // The wine, by lot: the lots and their quantities, nothing proposed.
    const long vino = Fila1(prueba::kOC201, "101");
    EXPECT_EQ(Celdas(G1(), vino,
                     {col::NroLote, col::NroSerie, col::CantidadCpte, col::Cantidad, col::CantidadVenta}),
              (QStringList{"|L2501|L2502|", "|8|4|", "12", "", "12"}));
    // The cheese, bought by the unit and kept by the kilogram: its equivalence, and its weight typed.
    const long queso = Fila1(prueba::kOC202, "105");
    EXPECT_EQ(Celdas(G1(), queso,
                     {col::Perecedero, col::UnidadVenta, col::TipoCoeficiente, col::Coeficiente,
                      col::CantidadVenta, col::Pesable}),
              (QStringList{"1", "  KG", "/", "4.5", "45", "1"}));
    EXPECT_EQ(Color(queso, col::CantidadVenta), transferencia::colores::Editables);
    // Tasks in hours; nothing of theirs is editable.
    const long tarea = Fila1(prueba::kOC201, "DESC");
    EXPECT_EQ(Celdas(G1(), tarea, {col::Descripcion, col::CantidadCpte, col::Importe}),
              (QStringList{"DESCARGA Y ESTIBA", "1.5", "1200"}));
    EXPECT_EQ(Color(tarea, col::Cantidad), transferencia::colores::SinDatos);

    // The list stays behind until a reset; the collector may take the lines.
    EXPECT_EQ(d.Ctl.SSTab1, 1);
    EXPECT_FALSE(d.Ctl.SSTab1Habilitada[0]);
    EXPECT_FALSE(d.Ctl.cmdCargar.Habilitado);
    EXPECT_FALSE(d.Ctl.cmdImportar.Habilitado);
    EXPECT_TRUE(d.Ctl.cmdExportar.Habilitado);
    EXPECT_TRUE(d.Ctl.Barra.Estado0B);
    EXPECT_EQ(G1().Row(), 2);
    EXPECT_EQ(G1().Col(), col::Cantidad);
    EXPECT_EQ(G2().Col(), con::Cantidad);
    EXPECT_FALSE(puerto.CartelAbierto);
    // Back and forth between the detail tabs loads nothing again.
    const long filas = G1().Rows();
    d.SSTab1_Click(2);
    d.SSTab1_Click(1);
    EXPECT_EQ(G1().Rows(), filas);
    // A reset gives the list back.
    d.Inicializa();
    EXPECT_EQ(d.Ctl.SSTab1, 0);
    EXPECT_TRUE(d.Ctl.SSTab1Habilitada[0]);
}

TEST_F(DetalleDeTransferencia, UnaCuentaDadaLimitaLineasTareasYNotas) {
    struct Caso {
        const char* cuenta;
        QStringList filas;
    };
    const Caso casos[] = {
        // Blank: every line; tasks and notes of every supplier too.
        {"",
         {"CPTE " + prueba::kOC201, "A 100", "A 110", "A 102", "A 101", "S DESC",
          "T ENTREGAR POR LA PUERTA 2"}},
        {"2001",
         {"CPTE " + prueba::kOC201, "A 100", "A 102", "A 101", "S DESC", "T ENTREGAR POR LA PUERTA 2"}},
        {"2002", {"CPTE " + prueba::kOC201, "A 110"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuenta);
        TearDown();
        SetUp();
        // An order line of another supplier in an order of this one.
        Ejecuta(Linea(prueba::kOC201, "110", "GASEOSA DE OTRO PROVEEDOR", "  UN", "'2002'"));
        Documento();
        Lista("1");
        // Typed after the list: the supplier's own list would not name the other's order.
        D().C(QStringLiteral("Cuenta")).Texto = QString::fromLatin1(c.cuenta);
        D().C(QStringLiteral("IdDepositoDestino")).Texto = "3";
        Marca(Fila(prueba::kOC201), true);
        D().SSTab1_Click(1);
        EXPECT_EQ(Filas1(), c.filas);
    }
}

TEST_F(DetalleDeTransferencia, NadaElegidoVuelveALaListaUsable) {
    Operador().EsperaMensaje(
        "No se han encontrado Ordenes de Compras seleccionadas para realizar la segunda "
        "instancia del proceso de Recepción.",
        operador::vbOK, "Aviso al Usuario");
    Carga({});
    transferencia::DocumentoTransferencia& d = D();
    EXPECT_EQ(d.Ctl.SSTab1, 0);
    EXPECT_TRUE(d.Ctl.SSTab1Habilitada[0]);
    EXPECT_TRUE(d.Ctl.cmdCargar.Habilitado);
    EXPECT_TRUE(d.Ctl.cmdImportar.Habilitado);
    EXPECT_FALSE(d.Ctl.cmdExportar.Habilitado);
    EXPECT_TRUE(d.Ctl.FrmEncHabilitado);
    EXPECT_TRUE(d.Ctl.Barra.Estado0B);
    EXPECT_EQ(G1().Rows(), 2);
    EXPECT_EQ(G2().Rows(), 2);
    EXPECT_EQ(G1().Row(), 1);
    EXPECT_EQ(G1().Col(), col::Cantidad);
}

TEST_F(DetalleDeTransferencia, SinDepositoDestinoNoSeCarga) {
    Documento();
    Lista("1");
    Marca(Fila(prueba::kOC201), true);
    D().C(QStringLiteral("IdDepositoDestino")).Texto = "   ";
    const long antes = G1().Rows();
    Operador().EsperaMensaje("Debe ingresar un depósito de destino.", operador::vbOK, "Aviso al Usuario");
    D().SSTab1_Click(2);
    EXPECT_EQ(D().Ctl.SSTab1, 0);
    EXPECT_EQ(G1().Rows(), antes);
    EXPECT_EQ(puerto.Focos.back(), transferencia::campo::IdDepositoDestino);
}

TEST_F(DetalleDeTransferencia, DisponibleEnPuntoFijoYSumadoEnElConsolidado) {
    // A second order of deposit 1 with the oil too, in two units and with fractional lots of wine.
    const QString oc = QStringLiteral("000100000209X");
    Ejecuta(
        {"INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, Importe) "
         "VALUES ('  OC', '" +
             oc + "', '0001', '00000209', 'X', '01/12/2026', '0020A', 'X', 0)",
         Linea(oc, "100", "ACEITE DE GIRASOL 1.5 L", "  UN", "'0020A'"),
         Linea(oc, "100", "ACEITE DE GIRASOL 1.5 L EN CAJAS", "  CJ", "NULL"),
         Linea(oc, "101", "VINO TINTO MALBEC 750 CC", "  UN", "'0020A'"), Recibido(oc, "100", "7.5"),
         Recibido(oc, "100", "2", "NULL", "   1", "  CJ"), Recibido(oc, "101", "0.4", "'L1'"),
         Recibido(oc, "101", "0.4", "'L2'"), Recibido(oc, "101", "12.5", "'L3'")});
    Carga({prueba::kOC201, oc});

    const long aceite = Fila1(oc, "100");
    EXPECT_EQ(Celdas(G1(), aceite,
                     {col::Unidad, col::CantidadCpte, col::Cantidad, col::CantidadVenta, col::Proveedor}),
              (QStringList{"UN", "7.5", "7.5", "7.5", "0020A"}));
    // A line without account loads with an empty one.
    EXPECT_EQ(Celdas(G1(), aceite + 1, {col::Unidad, col::CantidadCpte, col::Proveedor}),
              (QStringList{"CJ", "2", ""}));
    const long vino = Fila1(oc, "101");
    EXPECT_EQ(Celdas(G1(), vino, {col::NroLote, col::NroSerie, col::CantidadCpte, col::CantidadVenta}),
              (QStringList{"|L1|L2|L3|", "|0.4|0.4|12.5|", "13.3", "13.3"}));
    // The same article and unit in both orders: one row with both availabilities; another unit: its own.
    const QStringList filas = Filas2();
    EXPECT_TRUE(filas.contains("A 100 UN 31.5 ")) << filas.join(", ").toStdString();
    EXPECT_TRUE(filas.contains("A 100 CJ 2 ")) << filas.join(", ").toStdString();
    EXPECT_TRUE(filas.contains("A 101 UN 25.3 ")) << filas.join(", ").toStdString();
}

// Two lines of one order name the same article and unit: the consolidated row shows what the
// deposit holds of it once (7 in stock is 7, not 14).
TEST_F(DetalleDeTransferencia, DosLineasDeUnaOrdenNoCuentanDosVecesElDeposito) {
    const QString oc = QStringLiteral("000100000210X");
    Ejecuta(
        {"INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, Importe) "
         "VALUES ('  OC', '" +
             oc + "', '0001', '00000210', 'X', '01/12/2026', '2001', 'X', 0)",
         Linea(oc, "100", "ACEITE DE GIRASOL 1.5 L", "  UN", "'2001'"),
         Linea(oc, "100", "ACEITE DE GIRASOL 1.5 L", "  UN", "'2001'"), Recibido(oc, "100", "7")});
    Carga({oc});
    const QStringList filas = Filas2();
    EXPECT_TRUE(filas.contains("A 100 UN 7 ")) << filas.join(", ").toStdString();
}

TEST_F(DetalleDeTransferencia, CuentaNulaYArticuloFueraDelMaestroCarganIgual) {
    const QString oc = QStringLiteral("000100000209X");
    Ejecuta(
        {"INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, Importe) "
         "VALUES ('  OC', '" +
             oc + "', '0001', '00000209', 'X', '01/12/2026', '2001', 'X', 0)",
         Linea(oc, "999", "SIN MAESTRO", "  UN", "NULL"), Recibido(oc, "999", "3")});
    Carga({oc});
    const long r = Fila1(oc, "999");
    EXPECT_EQ(Celdas(G1(), r,
                     {col::Descripcion, col::CantidadCpte, col::Cantidad, col::PideLote, col::TipoCoeficiente,
                      col::Proveedor}),
              (QStringList{"SIN MAESTRO", "3", "3", "", "", ""}));
}

// Continuing the open trip 602: its transfer brought the oil of order 203 into deposit 3.
TEST_F(DetalleDeTransferencia, ViajeAbiertoDisponeLoQueTrajoMenosLoQueOtrasLlevaron) {
    struct Caso {
        const char* nombre;
        QStringList fijas;
        QString disponible;
    };
    // Another transfer that took the order's oil out of deposit 3.
    const auto salida = [](const QString& cantidad) {
        return Recibido(prueba::kOC203, "100", cantidad, "NULL", "   3", "  UN", "  TR", "000100000009X");
    };
    const Caso casos[] = {
        {"solo el viaje", {}, "10"},
        {"otra llevo 4", {salida("-4")}, "6"},
        {"otra llevo 12", {salida("-12")}, "0"},
        // What another transfer brought in is not the trip's.
        {"otra trajo 5", {salida("5")}, "10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        if (!c.fijas.isEmpty()) Ejecuta(c.fijas);
        Documento();
        int item = -1;
        for (int i = 0; i < D().Ctl.CmbLista.size(); ++i)
            if (D().Ctl.CmbLista[i].mid(3, 13) == prueba::kVJ602) item = i;
        ASSERT_GT(item, 0);
        D().CmbLista_Click(item);
        ASSERT_TRUE(D().ModoViaje());
        D().C(QStringLiteral("IdDepositoDestino")).Texto = "1";
        // Every order of the list loads, ticked or not.
        D().SSTab1_Click(1);
        const long r = Fila1(prueba::kOC203, "100");
        EXPECT_EQ(Celdas(G1(), r, {col::CantidadCpte, col::Cantidad, col::CantidadVenta}),
                  (QStringList{c.disponible, "", "0"}));
        EXPECT_EQ(Filas2().at(1), "A 100 UN " + c.disponible + " ");
    }
}

TEST_F(DetalleDeTransferencia, TransferenciaGrabadaMuestraLoQueMovio) {
    // A stored transfer of two orders: the oil and the wine of 201, the wine of 202 (each order one
    // complement: out of deposit 1, into deposit 3).
    const QString tr = QStringLiteral("000100000009X");
    const auto fila = [&](int complemento, int secuencia, const QString& orden, const QString& articulo,
                          const QString& cantidad, const QString& deposito) {
        return "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
               "IDDEPOSITO_DESTINO, IdArticulo, Descripcion, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
               "CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  TR', '" +
               tr + "', " + QString::number(complemento) + ", " + QString::number(secuencia) +
               ", '10/12/2026', '" + deposito + "', '   3', '" + articulo.rightJustified(25) + "', 'ART " +
               articulo + "', '  UN', " + cantidad + ", " + cantidad + ", '  UN', '2001', '  OC', '" + orden +
               "')";
    };
    Ejecuta({fila(1, 1, prueba::kOC201, "100", "-3", "   1"), fila(1, 2, prueba::kOC201, "101", "-2", "   1"),
             fila(1, 3, prueba::kOC201, "100", "3", "   3"), fila(1, 4, prueba::kOC201, "101", "2", "   3"),
             fila(2, 1, prueba::kOC202, "101", "-1.5", "   1"),
             fila(2, 2, prueba::kOC202, "101", "1.5", "   3"),
             fila(2, 3, prueba::kOC202, "104", "0", "   3")});
    Documento();
    D().Estado.IdComprobanteActual = tr;
    D().CargarEncabezadoGrabado();
    ASSERT_TRUE(D().Estado.Visualizando);
    ASSERT_EQ(Numeros(), (QStringList{prueba::kOC201, prueba::kOC202}));
    // No destination deposit is asked of a view.
    D().C(QStringLiteral("IdDepositoDestino")).Texto.clear();
    D().SSTab1_Click(1);

    EXPECT_EQ(Filas1(), (QStringList{"CPTE " + prueba::kOC201, "A 100", "A 101", "CPTE " + prueba::kOC202,
                                     "A 101", "A 104"}));
    EXPECT_EQ(Celdas(G1(), 2, {col::Descripcion, col::Cantidad}), (QStringList{"ART 100", "3"}));
    EXPECT_EQ(G1().Celda(2, col::Cantidad).colorFondo, transferencia::colores::Blanco);
    EXPECT_EQ(Filas2(), (QStringList{"    ", "A 100 UN  3", "A 101 UN  3.5", "A 104 UN  0"}));
    // The availability and the amount are not shown.
    EXPECT_EQ(G1().ColWidth(col::CantidadCpte), 0);
    EXPECT_EQ(G1().ColWidth(col::Importe), 0);
    EXPECT_EQ(G2().ColWidth(con::CantidadCpte), 0);
    // The list stays reachable: a view holds nothing to save.
    EXPECT_TRUE(D().Ctl.SSTab1Habilitada[0]);

    // Again, after a new layout: the same lines.
    D().SSTab1_Click(0);
    D().SSTab1_Click(2);
    EXPECT_EQ(Filas1().size(), 6);
}

TEST_F(DetalleDeTransferencia, LaVentanaMuestraLasLineasDeLasOrdenesTildadas) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Lista("1");
    D().C(QStringLiteral("IdDepositoDestino")).Texto = "3";
    Marca(Fila(prueba::kOC201), true);
    Marca(Fila(prueba::kOC202), true);
    // The operator opens the detail tab.
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_FALSE(f.SSTab1->isTabEnabled(0));
    EXPECT_EQ(G1().Rows(), 14);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(G1().Vista()));
    QApplication::processEvents();
    prueba::GuardaCaptura(f, QStringLiteral("transferencia_detalle_por_orden"));
    f.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(G2().Vista()));
    QApplication::processEvents();
    prueba::GuardaCaptura(f, QStringLiteral("transferencia_detalle_consolidado"));
}

// The operator opens the detail tab on the window: both grids laid out with the transfer's headers
// and widths (twips), the columns of width 0 hidden in the view; "Ud.Vta" (16), given a width first,
// ends hidden, and column 20 has no header.
TEST_F(DetalleDeTransferencia, LasDosGrillasConSusEncabezadosYAnchos) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Lista("1");
    D().C(QStringLiteral("IdDepositoDestino")).Texto = "3";
    Marca(Fila(prueba::kOC201), true);
    QTabBar* barra = f.SSTab1->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
    ASSERT_EQ(D().Ctl.SSTab1, 1);
    prueba::GuardaCaptura(f, QStringLiteral("transferencia_grillas_encabezados"));

    const std::pair<const char*, long> detalle[] = {
        {"TC", 400},     {"Número", 1300},          {"Código", 1000},  {"Descripción", 3600},
        {"UD", 400},     {"Cantidad", 900},         {"Cantidad", 900}, {"Importe", 800},
        {"Tipo", 0},     {"PideLote", 0},           {"PideSerie", 0},  {"NroLote", 0},
        {"NroSerie", 0}, {"Perecedero", 0},         {"PideTalle", 0},  {"Aux_InsumosPorPorcentaje", 0},
        {"Ud.Vta", 0},   {"AuxTipoCoeficiente", 0}, {"Uds x Bl", 700}, {"Cant.Ud.Vta", 1100},
        {"", 0},         {"Proveedor", 0},
    };
    const std::pair<const char*, long> consolidado[] = {
        {"", 500},   {"", 1500},         {"Código", 2000},   {"Descripción", 5100},
        {"UD", 500}, {"Cantidad", 1000}, {"Cantidad", 1000}, {"Tipo", 0},
    };
    const auto revisa = [](controles::FlexGrid& g, const auto& columnas, long cuantas) {
        ASSERT_EQ(g.Cols(), cuantas);
        for (long c = 0; c < cuantas; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(g.TextMatrix(0, c), QString::fromUtf8(columnas[c].first));
            EXPECT_EQ(g.ColWidth(c), columnas[c].second);
            EXPECT_EQ(g.Vista()->isColumnHidden(static_cast<int>(c)), columnas[c].second == 0);
        }
    };
    {
        SCOPED_TRACE("por orden");
        revisa(G1(), detalle, 22);
    }
    {
        SCOPED_TRACE("consolidado");
        revisa(G2(), consolidado, 8);
    }
}

// The lines of the second of two checked orders cannot be read (the server fails a read part way)
// and the operator leaves the error: no half of the orders stays to be saved. Both grids are laid
// out empty, the order list is in front and usable, its load button enabled, the export disabled,
// and the progress board the failing order had opened is closed.
TEST_F(DetalleDeTransferencia, UnaCargaQueFallaAMitadVuelveALaLista) {
    prueba::FilaIlegible(Carpeta(), QStringLiteral("C_MV_CPTETAREAS"), QStringLiteral("IDCOMPROBANTE"),
                         prueba::kOC202);
    // The data layer tells the failed query; the load's own handler then the read of a recordset
    // that never opened, and the operator leaves.
    Operador().EsperaMensajeQueContiene("integer overflow", operador::vbAbort);
    Operador().EsperaMensajeQueContiene("(3704)", operador::vbAbort);
    Carga({prueba::kOC201, prueba::kOC202});
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    // The first order had loaded, and the second had opened the board for its lines.
    EXPECT_EQ(puerto.Cartel.count("inicio Cargando Datos 0"), 2) << puerto.Cartel.join(", ").toStdString();
    transferencia::DocumentoTransferencia& d = D();
    EXPECT_EQ(G1().Rows(), 2);
    EXPECT_EQ(G2().Rows(), 2);
    for (long c = 0; c < G1().Cols(); ++c) EXPECT_TRUE(G1().TextMatrix(1, c).isEmpty()) << c;
    for (long c = 0; c < G2().Cols(); ++c) EXPECT_TRUE(G2().TextMatrix(1, c).isEmpty()) << c;
    EXPECT_EQ(d.Ctl.SSTab1, 0);
    EXPECT_TRUE(d.Ctl.SSTab1Habilitada[0]);
    EXPECT_TRUE(d.Ctl.cmdCargar.Habilitado);
    EXPECT_FALSE(d.Ctl.cmdExportar.Habilitado);
    EXPECT_TRUE(d.Ctl.FrmEncHabilitado);
    EXPECT_FALSE(puerto.CartelAbierto);
    EXPECT_FALSE(d.Estado.CargaEnCurso());
    // The list keeps its orders, ticked as they were.
    EXPECT_TRUE(d.LvwOC.At(Fila(prueba::kOC201)).Marcada);
    EXPECT_TRUE(d.LvwOC.At(Fila(prueba::kOC202)).Marcada);
}

TEST_F(DetalleDeTransferencia, LasColumnasDelEditor) {
    const std::pair<long, const char*> casos[] = {
        {col::Cantidad, "Cantidad"},
        {col::Coeficiente, "AuxCoeficiente"},
        {col::CantidadVenta, "CantidadUds"},
        {col::TC, "Cantidad"},
    };
    for (const auto& [columna, campo] : casos)
        EXPECT_EQ(transferencia::DocumentoTransferencia::CampoDeColumna(columna), campo) << columna;
}

}  // namespace
