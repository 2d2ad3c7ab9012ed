// The purchase-order list of the transfer on the demo data: which orders each load lists, the
// orders an open trip holds, the ticks, sorting and the view of one order's trips.
#include "TransferenciaPrueba.h"
#include "outside/controls/TextBox.h"

#include <QTreeView>

namespace {

using prueba::TransferenciaPrueba;

class OrdenesPrueba : public TransferenciaPrueba {};

TEST_F(OrdenesPrueba, ListaLasOrdenesConStockPendienteDelDeposito) {
    transferencia::DocumentoTransferencia& d = Documento();
    struct Caso {
        const char* deposito;
        const char* proveedor;
        QStringList ordenes;
    };
    const Caso casos[] = {
        // The order received without a header (777X) is passed over; 203 left for the annex.
        {"1", "", {prueba::kOC201, prueba::kOC202, prueba::kOC204, prueba::kOC206}},
        {"   1", "", {prueba::kOC201, prueba::kOC202, prueba::kOC204, prueba::kOC206}},
        {"1", "2001", {prueba::kOC201, prueba::kOC206}},
        // The header's supplier is its code, without the blanks typed around it.
        {"1", " 2002 ", {prueba::kOC202, prueba::kOC204}},
        {"1", "2002", {prueba::kOC202, prueba::kOC204}},
        {"3", "", {prueba::kOC204, prueba::kOC203}},
        {"2", "", {}},
        // A supplier with a quote finds nothing and breaks no statement.
        {"1", "O'Brien", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.deposito) + "/" + c.proveedor);
        Lista(c.deposito, c.proveedor);
        EXPECT_EQ(Numeros(), c.ordenes);
        // A loaded list locks the origin deposit.
        EXPECT_FALSE(Habilitado("IdDepositoOrigen"));
        EXPECT_TRUE(puerto.Cartel.startsWith("inicio Cargando Datos 1"));
        EXPECT_EQ(puerto.Cartel.last(), "cierre");
        puerto.Cartel.clear();
        d.DetalleOn(false);
    }
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_ERR"), 0);
}

// Deposit 3 holds 5 sodas of order 204 (supplier 2002, no lot). Another program takes them out
// under another supplier account, or with its lot written '' or blanks where this one's is NULL:
// the database's view then splits the goods into a group of +5 and one of -5, which the order's
// lines read as one group holding nothing, so the emptied order is not listed.
TEST_F(OrdenesPrueba, UnaOrdenQueOtroProgramaVacioNoSeListaComoLaVistaLaParte) {
    Documento();
    struct Caso {
        const char* que;
        const char* cuenta;
        const char* lote;  // SQL
        int cantidad;
        bool listada;
    };
    const Caso casos[] = {
        {"another supplier account, all", "2001", "NULL", 5, false},
        {"lot '', all", "2002", "''", 5, false},
        {"lot of blanks, another account, all", "2001", "'    '", 5, false},
        {"another supplier account, 3 of 5", "2001", "NULL", 3, true},
        {"as written, all", "2002", "NULL", 5, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Ejecuta(QStringLiteral("DELETE FROM V_MV_STOCK WHERE TC = '  FC'"));
        Ejecuta(QStringLiteral(
                    "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                    "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
                    "Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('  FC', '000800000001R', 1, 1, "
                    "'09/12/2026', '   3', '                      110', %1, '  UN', %2, %2, '  UN', '%3', "
                    "'  OC', '%4', 0)")
                    .arg(c.lote)
                    .arg(-c.cantidad)
                    .arg(c.cuenta, prueba::kOC204));
        Lista("3");
        EXPECT_EQ(Numeros().contains(prueba::kOC204), c.listada);
        EXPECT_TRUE(Numeros().contains(prueba::kOC203));
        Documento().DetalleOn(false);
        // Listed by its supplier only where it is listed at all.
        Lista("3", "2002");
        EXPECT_EQ(Numeros(), c.listada ? QStringList{prueba::kOC204} : QStringList{});
        Documento().DetalleOn(false);
    }
}

// Another program received order 206's beer into deposit 3 as a note's marked list names it, its
// lot joined by the mark to what follows ("L2501" + Chr(255) + "Z04727691-1": 12 cans, no box), and
// took the cans out under the plain lot. The view keeps the two spellings apart (+12 and -12 cans);
// the order's lines read one lot, L2501, holding nothing, and so does the list F9 loads through the
// window: the order is listed only while cans are left.
TEST_F(OrdenesPrueba, UnLoteConLaMarcaSeListaComoLoLeenLasLineas) {
    struct Caso {
        const char* que;
        int tomadas;
        bool listada;
    };
    const Caso casos[] = {
        {"every can taken", 12, false},
        {"5 of 12 taken", 5, true},
    };
    const QString marcado = "L2501" + QString(QChar(0xFF)) + "Z04727691-1";
    const auto fila = [](const QString& tc, const QString& lote, int cantidadUd) {
        return QStringLiteral(
                   "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
                   "IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, "
                   "Tc_Origen, IdComprobante_Origen, Anulado) VALUES ('%1', '000800000001R', 1, 1, "
                   "'09/12/2026', '   3', '                      121', '%2', '  CJ', 0, %3, '  UN', '2001', "
                   "'  OC', '%4', 0)")
            .arg(tc, lote)
            .arg(cantidadUd)
            .arg(prueba::kOC206);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        Ejecuta({fila("  RC", marcado, 12), fila("  AJ", "L2501", -c.tomadas)});
        // The deposit's rows of the order, read back: the lot nets what is left.
        const auto filas = LeeFilas(
            "SELECT SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE IdDeposito = '   3' AND "
            "IdComprobante_Origen = '" +
            prueba::kOC206 + "' AND Anulado = 0");
        ASSERT_EQ(filas[0][0].ToDouble(), 0.0);
        ASSERT_EQ(filas[0][1].ToDouble(), 12.0 - c.tomadas);

        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        controles::TextBox& origen = f.TxtFields(transferencia::campo::IdDepositoOrigen);
        origen.setFocus();
        origen.selectAll();
        QTest::keyClicks(&origen, "3");
        QTest::keyClick(&origen, Qt::Key_Return);
        QTest::keyClick(f.LvwOC, Qt::Key_F9);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(Numeros().contains(prueba::kOC206), c.listada) << Numeros().join(' ').toStdString();
        EXPECT_TRUE(Numeros().contains(prueba::kOC203)) << Numeros().join(' ').toStdString();
    }
}

TEST_F(OrdenesPrueba, LaFilaMuestraLaCabeceraDeLaOrden) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    ASSERT_EQ(Fila(prueba::kOC201), 0);
    EXPECT_EQ(d.LvwOC.At(0).Textos,
              (std::vector<QString>{"", "  OC", prueba::kOC201, "01/12/2026", "31/12/2026", "2001",
                                    "REPOSICION", "ALMACEN Y ELECTRO", "188200.50"}));
    // An order without a known motive leaves it empty.
    EXPECT_EQ(d.LvwOC.At(Fila(prueba::kOC204)).Textos.at(6), "");
    EXPECT_EQ(d.Ctl.lblTab1, "   Ordenes de Compra Pendientes del Depósito: 1 - ...");
    const QStringList titulos{"",          "TC",     "Número",   "Fecha",  "Vencimiento",
                              "Proveedor", "Motivo", "Concepto", "Importe"};
    const long anchos[] = {400, 500, 1400, 1100, 1100, 1300, 2000, 3000, 1000};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(d.LvwOC.TituloColumna(c), titulos[c]);
        EXPECT_EQ(d.LvwOC.AnchoColumna(c), anchos[c]);
    }
}

TEST_F(OrdenesPrueba, UnaOrdenDeUnViajeAbiertoSaleEnRojoYNoSeMarca) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.Ctl.chkTodos = 1;  // every row listed comes ticked
    Lista("3");
    const int roja = Fila(prueba::kOC203);
    const int otra = Fila(prueba::kOC204);
    ASSERT_GE(roja, 0);
    EXPECT_TRUE(d.LvwOC.At(roja).Roja);
    EXPECT_FALSE(d.LvwOC.At(roja).Marcada);
    EXPECT_EQ(d.LvwOC.data(d.LvwOC.index(roja, 5), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // 204 came into the annex on a trip that is finished.
    EXPECT_FALSE(d.LvwOC.At(otra).Roja);
    EXPECT_TRUE(d.LvwOC.At(otra).Marcada);

    Operador().EsperaMensaje(
        "La OC 000200000203A pertenece al viaje 000100000602X.\r\nPara hacer uso de ella debe "
        "seleccionar dicho viaje.",
        operador::vbOK, "KT - Aviso al Usuario");
    Marca(roja, true);
    EXPECT_FALSE(d.LvwOC.At(roja).Marcada);
    // Other rows take and lose their tick freely.
    Marca(otra, false);
    EXPECT_FALSE(d.LvwOC.At(otra).Marcada);
}

TEST_F(OrdenesPrueba, MarcarTodasPreguntaYPasaPorAltoLasRojas) {
    transferencia::DocumentoTransferencia& d = Documento();
    // With an empty list the box changes without a question.
    d.chkTodos_Click(1);
    EXPECT_EQ(d.Ctl.chkTodos, 1);
    d.chkTodos_Click(0);
    Lista("3");
    const int roja = Fila(prueba::kOC203);
    const int otra = Fila(prueba::kOC204);
    const QString marcar = "Esta Acción Marcará todas las Ordenes de Compra.\r\n¿Confirma?";
    const QString desmarcar = "Esta Acción Desmarcará todas las Ordenes de Compra.\r\n¿Confirma?";

    Operador().EsperaMensaje(marcar, operador::vbNo, "ATENCIÓN");
    d.chkTodos_Click(1);
    EXPECT_EQ(d.Ctl.chkTodos, 0);  // put back
    EXPECT_FALSE(d.LvwOC.At(otra).Marcada);

    Operador().EsperaMensaje(marcar, operador::vbYes, "ATENCIÓN");
    d.chkTodos_Click(1);
    EXPECT_EQ(d.Ctl.chkTodos, 1);
    EXPECT_TRUE(d.LvwOC.At(otra).Marcada);
    EXPECT_FALSE(d.LvwOC.At(roja).Marcada);

    Operador().EsperaMensaje(desmarcar, operador::vbNo, "ATENCIÓN");
    d.chkTodos_Click(0);
    EXPECT_EQ(d.Ctl.chkTodos, 1);
    EXPECT_TRUE(d.LvwOC.At(otra).Marcada);

    Operador().EsperaMensaje(desmarcar, operador::vbYes, "ATENCIÓN");
    d.chkTodos_Click(0);
    EXPECT_FALSE(d.LvwOC.At(otra).Marcada);
}

TEST_F(OrdenesPrueba, UnaOrdenTecleadaSeAgregaALaLista) {
    transferencia::DocumentoTransferencia& d = Documento();
    // Without an origin deposit: told, and the rows stay.
    d.C("SUC").Texto = "1";
    d.C("NRO").Texto = "202";
    d.C("LTR").Texto = "X";
    Operador().EsperaMensaje("Debe informar Depósito Origen - Destino", operador::vbOK, "Aviso al Usuario");
    d.cmdAgregar_Click();
    EXPECT_TRUE(Numeros().isEmpty());

    // One supplier's orders, then the other supplier's order typed: appended, once.
    Lista("1", "2001");
    d.C("Cuenta").Texto = "";
    d.DetalleOn(false);
    d.cmdAgregar_Click();
    EXPECT_EQ(Numeros(), (QStringList{prueba::kOC201, prueba::kOC206, prueba::kOC202}));
    EXPECT_FALSE(Habilitado("IdDepositoOrigen"));
    d.cmdAgregar_Click();
    EXPECT_EQ(Numeros(), (QStringList{prueba::kOC201, prueba::kOC206, prueba::kOC202}));

    // An order with nothing pending in the deposit: the question; No changes nothing, Yes shows
    // the order's trips.
    d.C("NRO").Texto = "205";
    const QString pregunta = "La OC ingresada no se encontró!!!\r\n¿Desea ver las posibles causas?";
    Operador().EsperaMensaje(pregunta, operador::vbNo, "Atención");
    d.cmdAgregar_Click();
    EXPECT_TRUE(puerto.Vistas.isEmpty());
    Operador().EsperaMensaje(pregunta, operador::vbYes, "Atención");
    d.cmdAgregar_Click();
    EXPECT_EQ(puerto.Vistas, QStringList{prueba::kOC205});
    EXPECT_EQ(Numeros(), (QStringList{prueba::kOC201, prueba::kOC206, prueba::kOC202}));

    // One that does not exist at all.
    d.C("NRO").Texto = "999";
    Operador().EsperaMensaje(pregunta, operador::vbYes, "Atención");
    Operador().EsperaMensaje("La Orden de Compra ingresada es inexistente", operador::vbOK,
                             "Aviso al usuario");
    d.cmdAgregar_Click();
    EXPECT_EQ(puerto.Vistas, QStringList{prueba::kOC205});
}

TEST_F(OrdenesPrueba, VerMuestraLosViajesDeUnaOrdenExistente) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.C("SUC").Texto = " 2";
    d.C("NRO").Texto = "203 ";
    d.C("LTR").Texto = "A";
    d.cmdVer_Click();
    EXPECT_EQ(puerto.Vistas, QStringList{prueba::kOC203});
    // A quote in a typed part reaches no statement as SQL.
    d.C("LTR").Texto = "'";
    Operador().EsperaMensaje("La Orden de Compra ingresada es inexistente", operador::vbOK,
                             "Aviso al usuario");
    d.cmdVer_Click();
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_ERR"), 0);
}

TEST_F(OrdenesPrueba, CancelarLaCargaDejaLoListadoHastaAhi) {
    transferencia::DocumentoTransferencia& d = Documento();
    puerto.CancelaEnLinea = 2;
    Lista("1");
    EXPECT_EQ(Numeros(), QStringList{prueba::kOC201});
    // The load still ends as a load does: the origin locked, the detail on.
    EXPECT_FALSE(Habilitado("IdDepositoOrigen"));
    EXPECT_TRUE(d.Ctl.Barra.Estado0C);
    EXPECT_FALSE(puerto.CartelAbierto);
}

TEST_F(OrdenesPrueba, SinDepositoOrigenLaCargaVaciaLaListaSinDecirNada) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    ASSERT_EQ(d.LvwOC.Filas(), 4);
    d.C("IdDepositoOrigen").Texto = "";
    d.cmdCargar_Click();
    EXPECT_EQ(d.LvwOC.Filas(), 0);
    EXPECT_EQ(d.LvwOC.columnCount(), 9);
    EXPECT_TRUE(Habilitado("IdDepositoOrigen"));
    EXPECT_TRUE(d.Ctl.Barra.Estado0A);
}

TEST_F(OrdenesPrueba, CadaClicEnUnaColumnaInvierteElOrden) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    const auto columna = [&](int c) {
        QStringList l;
        for (int i = 0; i < d.LvwOC.Filas(); ++i) l << d.LvwOC.At(i).Textos.at(static_cast<size_t>(c));
        return l;
    };
    d.LvwOC_ColumnClick(8);  // amounts by value, the first click ascending
    EXPECT_EQ(columna(8), (QStringList{"7200.00", "180800.00", "188200.50", "540700.00"}));
    d.LvwOC_ColumnClick(8);
    EXPECT_EQ(columna(8), (QStringList{"540700.00", "188200.50", "180800.00", "7200.00"}));
    d.LvwOC_ColumnClick(2);  // another column goes on from the last sense
    EXPECT_EQ(columna(2), (QStringList{prueba::kOC201, prueba::kOC202, prueba::kOC204, prueba::kOC206}));
    // Rows added later find their place by the chosen column.
    d.LvwOC_ColumnClick(2);
    d.C("IdDepositoOrigen").Texto = "3";
    d.C("SUC").Texto = "2";
    d.C("NRO").Texto = "203";
    d.C("LTR").Texto = "A";
    d.cmdAgregar_Click();
    EXPECT_EQ(columna(2), (QStringList{prueba::kOC203, prueba::kOC206, prueba::kOC204, prueba::kOC202, prueba::kOC201}));
}

TEST_F(OrdenesPrueba, LosCombosDeLaOrdenRecarganLaLista) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.C("IdDepositoOrigen").Texto = "1";
    d.cboSuc_Click("0002");
    EXPECT_EQ(d.Ctl.cboSucTexto, "0002");
    EXPECT_EQ(d.LvwOC.Filas(), 4);
    // With the load button off, nothing reloads.
    d.Ctl.cmdCargar.Habilitado = false;
    d.EncolumnarList();
    d.cboLetra_Click("A");
    EXPECT_EQ(d.LvwOC.Filas(), 0);
}

TEST_F(OrdenesPrueba, UnaCargaEnCursoNoEmpiezaOtraNiDejaReiniciarNiCambiarDePestana) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.C("IdDepositoOrigen").Texto = "1";
    // While the load lets the window's events run, the operator presses F9 again, NUEVO and the
    // detail's tab.
    bool pestana = true;
    puerto.AlCorrerEventos = [&] {
        d.cmdCargar_Click();
        d.Pendrix1_click("NUEVO");
        pestana = d.SSTab1_Click(1);
    };
    d.cmdCargar_Click();
    EXPECT_EQ(Numeros(), (QStringList{prueba::kOC201, prueba::kOC202, prueba::kOC204, prueba::kOC206}));
    EXPECT_EQ(Texto("IdDepositoOrigen"), "1");
    EXPECT_FALSE(pestana);
    EXPECT_EQ(d.Ctl.SSTab1, 0);
    EXPECT_FALSE(d.Estado.CargandoPendientes);
    // Once the load ended the tab answers (and asks the destination the detail needs).
    Operador().EsperaMensaje("Debe ingresar un depósito de destino.", operador::vbOK, "Aviso al Usuario");
    EXPECT_TRUE(d.SSTab1_Click(1));
}

TEST_F(OrdenesPrueba, UnaCargaQueFallaCierraElCartel) {
    transferencia::DocumentoTransferencia& d = Documento();
    Ejecuta("DROP VIEW STK_ARTICULOS_DEPOSITOS_OC");
    Operador().EsperaMensajeQueContiene("Stk_Articulos_Depositos_OC", operador::vbAbort);
    Lista("1");
    EXPECT_FALSE(puerto.CartelAbierto);
    EXPECT_FALSE(d.Estado.CargandoPendientes);
    EXPECT_EQ(d.LvwOC.Filas(), 0);
}

}  // namespace
