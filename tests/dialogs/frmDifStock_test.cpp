// The differences dialogs as the saves open them: the proposed deposit and motive of the user's
// business unit, the checks of the fields, the per-article grid written back into the save's grid,
// and the way out that aborts the save.
#include "dialogs/frmDifStock.h"
#include "DialogosPrueba.h"
#include "dialogs/frmDifStockGrilla.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "session/ModGlobal.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using prueba::DialogosPrueba;

class DifStockPrueba : public DialogosPrueba {
  protected:
    void SetUp() override {
        DialogosPrueba::SetUp();
        Ejecuta(
            "INSERT INTO TA_USUARIOS (Nombre, Administrador, IdDeposito, UNegocio) VALUES ('operador', 0, "
            "'   1', '   1')");
        Ejecuta(
            "INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES ('   1', 'Central', "
            "'   1')");
        Ejecuta(
            "INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES ('   5', 'Rechazos', "
            "'   2')");
        Ejecuta("INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion) VALUES ('  12', 'Faltante')");
        Ejecuta("INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion) VALUES ('  13', 'Rotura')");
        gUsuarioLogeado = "operador";
    }

    // The business unit names its differences deposit and motive, and whether they may change.
    static void UnidadConDiferencias(bool modifica, const QString& deposito = "   5") {
        Ejecuta(
            "INSERT INTO V_TA_UNIDADNEGOCIO (Codigo, DEPOSITOSASOCIADOS, IDDEPOSITODIF, "
            "MOTIVOPARADIFERENCIAS, "
            "MODIFICADIFERENCIAS) VALUES ('   1', '   1', '" +
            deposito + "', '  12', " + QString(modifica ? "1" : "0") + ")");
    }

    static controles::TextBox& Campo(frmDifStock& f, int i) { return f.TxtFields(static_cast<int16_t>(i)); }

    // Types into a field and presses Enter, as the operator does.
    static void Escribe(controles::TextBox& caja, const QString& texto) {
        caja.setFocus();
        caja.selectAll();
        Teclea(texto);
        Pulsa(Qt::Key_Return);
        QApplication::processEvents();
    }

    // Opens the dialog as a save does; `alAbrir` announces what its load asks before it shows.
    void Abre(frmDifStock& f, const std::function<void(frmDifStock&)>& opera,
              const std::function<void()>& alAbrir = {}) {
        AbreModal(f, opera, alAbrir);
    }
};

TEST_F(DifStockPrueba, UnidadQueNoDejaCambiarSoloSiguiente) {
    UnidadConDiferencias(false);
    frmDifStock f;
    Abre(f, [](frmDifStock& v) {
        EXPECT_EQ(v.windowTitle(), "Diferencias de Stock");
        EXPECT_FALSE(Campo(v, 0).isEnabled());
        EXPECT_FALSE(Campo(v, 1).isEnabled());
        EXPECT_EQ(v.lblDescDep->text(), "Rechazos");
        EXPECT_EQ(v.lblDescMot->text(), "Faltante");
        // No field was ever active: the lookup leaves everything as it is.
        QTest::keyClick(&v, Qt::Key_F5);
        EXPECT_EQ(Campo(v, 0).Text(), "   5");
        prueba::GuardaCaptura(v, "frmDifStock");
        v.cmdAceptar->click();
    });
    EXPECT_FALSE(f.Cancelado);
    EXPECT_EQ(f.Deposito, "   5");
    EXPECT_EQ(f.Motivo, "12");
}

TEST_F(DifStockPrueba, SinMotivoConfiguradoLoPide) {
    frmDifStock f;
    Abre(
        f,
        [this](frmDifStock& v) {
            EXPECT_EQ(Campo(v, 0).Text(), "   1");
            EXPECT_EQ(v.lblDescDep->text(), "Central");
            EXPECT_TRUE(Campo(v, 1).isEnabled());
            Operador().EsperaMensaje("Debe Ingresar un Motivo", operador::vbOK, "Aviso al operador...");
            v.cmdAceptar->click();
            EXPECT_TRUE(v.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), &Campo(v, 1));
            Operador().EsperaMensaje("El motivo ingresado es inexistente", operador::vbOK,
                                     "Aviso al operador...");
            Escribe(Campo(v, 1), "99");
            EXPECT_EQ(v.lblDescMot->text(), "...");
            Escribe(Campo(v, 1), "13");
            EXPECT_EQ(v.lblDescMot->text(), "Rotura");
            // A code typed without its leading blanks is found; the result keeps it as typed.
            Operador().EsperaMensaje("El depósito ingresado es inexistente", operador::vbOK,
                                     "Aviso al operador...");
            Escribe(Campo(v, 0), "7");
            EXPECT_EQ(v.lblDescDep->text(), "...");
            prueba::GuardaCaptura(v, "frmDifStock_foco");
            Escribe(Campo(v, 0), "5");
            EXPECT_EQ(v.lblDescDep->text(), "Rechazos");
            v.cmdAceptar->click();
        },
        [this] {
            // The motive is checked while the dialog loads.
            Operador().EsperaMensaje("Debe Ingresar un Motivo", operador::vbOK, "Aviso al operador...");
        });
    EXPECT_EQ(f.Deposito, "5");
    EXPECT_EQ(f.Motivo, "13");
}

TEST_F(DifStockPrueba, ElDepositoDeOrigenDelTraspasoSeRechaza) {
    PoneCfg("MotivoStockDefault", " 12 ");
    frmDifStock f;
    f.DepositoOrigen = "   1";
    Abre(
        f,
        [this](frmDifStock& v) {
            EXPECT_EQ(Campo(v, 1).Text(), "12");
            EXPECT_EQ(v.lblDescMot->text(), "Faltante");
            Operador().EsperaMensajeQueContiene("no puede ser el actual", operador::vbOK);
            v.cmdAceptar->click();
            EXPECT_TRUE(v.isVisible());
            Escribe(Campo(v, 0), "5");
            v.cmdAceptar->click();
        },
        [this] {
            Operador().EsperaMensaje(
                "El depósito ingresado no puede ser el actual para dejar las diferencias en dicho depósito "
                "presione NO",
                operador::vbOK, "Aviso al operador...");
        });
    EXPECT_EQ(f.Deposito, "5");
}

TEST_F(DifStockPrueba, CerrarLaVentanaAbortaLaGrabacion) {
    UnidadConDiferencias(false, "   9");  // a differences deposit that does not exist: locked and invalid
    frmDifStock f;
    Abre(
        f,
        [this](frmDifStock& v) {
            Operador().EsperaMensaje("El depósito ingresado es inexistente", operador::vbOK);
            v.cmdAceptar->click();
            EXPECT_TRUE(v.isVisible());
            v.close();
        },
        [this] { Operador().EsperaMensaje("El depósito ingresado es inexistente", operador::vbOK); });
    EXPECT_TRUE(f.Cancelado);
    EXPECT_EQ(f.Deposito, "");
}

TEST_F(DifStockPrueba, F5EligeDepositoYMotivoYLosControla) {
    frmDifStock f;
    Abre(
        f,
        [this](frmDifStock& v) {
            // The deposit from the list of deposits: the code trimmed, checked, and on to the motive.
            Campo(v, 0).setFocus();
            EnConsulta([](Lib_FrmCons3& c) {
                EXPECT_EQ(c.SQL,
                          "SELECT TOP 1000 Descripcion,IdDeposito FROM V_TA_DEPOSITO  with(nolock)  ORDER BY "
                          "Descripcion ");
                QTest::keyClicks(c.CmbSearch[0], "rech");
                ASSERT_NE(c.ListView1->currentItem(), nullptr);
                EXPECT_EQ(c.ListView1->currentItem()->text(0), "Rechazos");
                prueba::GuardaCaptura(c, "frmDifStock_consulta");
                c.ListView1->setFocus();
                QTest::keyClick(c.ListView1, Qt::Key_Return);
            });
            QTest::keyClick(&v, Qt::Key_F5);
            EXPECT_EQ(Campo(v, 0).Text(), "5");
            EXPECT_EQ(v.lblDescDep->text(), "Rechazos");
            // Back in the dialog the motive is the field being edited.
            Muestra(v);
            EXPECT_EQ(QApplication::focusWidget(), &Campo(v, 1));
            EXPECT_EQ(v.Campos->TextoActivo, &Campo(v, 1));
            // The motive by the button, from the table's own columns.
            EnConsulta([](Lib_FrmCons3& c) {
                ASSERT_EQ(c.ListView1->topLevelItemCount(), 2);
                const auto filas =
                    c.ListView1->findItems("Rotura", Qt::MatchExactly, c.IndiceColumna("Descripcion") - 1);
                ASSERT_EQ(filas.size(), 1) << c.SQL.toStdString();
                c.ListView1->setCurrentItem(filas[0]);
                QTest::mouseClick(c.CmdAceptar, Qt::LeftButton);
            });
            v.cmdConsultar->click();
            EXPECT_EQ(Campo(v, 1).Text(), "13");
            EXPECT_EQ(v.lblDescMot->text(), "Rotura");
            v.cmdAceptar->click();
        },
        [this] {
            Operador().EsperaMensaje("Debe Ingresar un Motivo", operador::vbOK, "Aviso al operador...");
        });
    EXPECT_EQ(f.Deposito, "5");
    EXPECT_EQ(f.Motivo, "13");
}

TEST_F(DifStockPrueba, ConsultaCanceladaOSinTablaDejaElCampo) {
    PoneCfg("MotivoStockDefault", "12");
    frmDifStock f;
    Abre(f, [this](frmDifStock& v) {
        Campo(v, 1).setFocus();
        EnConsulta([](Lib_FrmCons3& c) {
            c.ListView1->setCurrentItem(c.ListView1->topLevelItem(0));
            QTest::keyClick(c.ListView1, Qt::Key_Escape);
        });
        QTest::keyClick(&v, Qt::Key_F5);
        EXPECT_EQ(Campo(v, 1).Text(), "12");
        EXPECT_EQ(v.lblDescMot->text(), "Faltante");
        Muestra(v);
        EXPECT_EQ(QApplication::focusWidget(), &Campo(v, 1));
        // A tag that names no lookup opens nothing (an unexpected window fails the test).
        Campo(v, 1).SetTag("OTRA");
        v.cmdConsultar->click();
        EXPECT_EQ(Campo(v, 1).Text(), "12");
        v.cmdAceptar->click();
    });
    EXPECT_EQ(f.Motivo, "12");
}

// A field left by Tab is checked as Enter checks it: its description names the code typed, or the
// code is refused and keeps the focus, never showing the deposit it held before. Opened by the
// transfer (its origin refused) and by the reception alike.
TEST_F(DifStockPrueba, TabNombraElCodigoTecleadoOLoRechaza) {
    UnidadConDiferencias(true);
    Ejecuta(
        "INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES ('   3', 'Anexo', '   "
        "1')");
    const auto tab = [](controles::TextBox& caja, const QString& texto) {
        caja.setFocus();
        caja.selectAll();
        Teclea(texto);
        Pulsa(Qt::Key_Tab);
        QApplication::processEvents();
    };
    for (const bool traspaso : {false, true}) {
        SCOPED_TRACE(traspaso ? "traspaso" : "recepcion");
        frmDifStock f;
        if (traspaso) f.DepositoOrigen = "   1";
        Abre(f, [&](frmDifStock& v) {
            EXPECT_EQ(v.lblDescDep->text(), "Rechazos");
            tab(Campo(v, 0), "3");
            EXPECT_EQ(v.lblDescDep->text(), "Anexo");
            EXPECT_EQ(QApplication::focusWidget(), &Campo(v, 1));
            Operador().EsperaMensaje("El depósito ingresado es inexistente", operador::vbOK,
                                     "Aviso al operador...");
            tab(Campo(v, 0), "7");
            EXPECT_FALSE(Operador().Pendientes());
            EXPECT_EQ(v.lblDescDep->text(), "...");
            EXPECT_EQ(QApplication::focusWidget(), &Campo(v, 0));
            if (traspaso) {
                Operador().EsperaMensajeQueContiene("no puede ser el actual", operador::vbOK,
                                                    "Aviso al operador...");
                tab(Campo(v, 0), "1");
                EXPECT_FALSE(Operador().Pendientes());
                EXPECT_EQ(v.lblDescDep->text(), "...");
                EXPECT_EQ(QApplication::focusWidget(), &Campo(v, 0));
            } else {
                tab(Campo(v, 0), "1");
                EXPECT_EQ(v.lblDescDep->text(), "Central");
            }
            tab(Campo(v, 0), "3");
            EXPECT_EQ(v.lblDescDep->text(), "Anexo");
            // The motive alike.
            tab(Campo(v, 1), "13");
            EXPECT_EQ(v.lblDescMot->text(), "Rotura");
            Operador().EsperaMensaje("El motivo ingresado es inexistente", operador::vbOK,
                                     "Aviso al operador...");
            tab(Campo(v, 1), "99");
            EXPECT_EQ(v.lblDescMot->text(), "...");
            EXPECT_EQ(QApplication::focusWidget(), &Campo(v, 1));
            Campo(v, 1).selectAll();
            Teclea("12");
            EXPECT_EQ(v.lblDescMot->text(), "...");
            prueba::GuardaCaptura(v, traspaso ? "frmDifStock_tab_traspaso" : "frmDifStock_tab");
            // A click on "Siguiente" leaves the field without checking it twice.
            QTest::mouseClick(v.cmdAceptar, Qt::LeftButton);
            EXPECT_FALSE(Operador().Pendientes());
        });
        EXPECT_FALSE(f.Cancelado);
        EXPECT_EQ(f.Deposito, "3");
        EXPECT_EQ(f.Motivo, "12");
        EXPECT_EQ(f.lblDescDep->text(), "Anexo");
        EXPECT_EQ(f.lblDescMot->text(), "Faltante");
    }
}

class DifStockGrillaPrueba : public DifStockPrueba {
  protected:
    // The save's differences grid: header, three lines, the empty row kept for the next line.
    void SetUp() override {
        DifStockPrueba::SetUp();
        dif.SetCols(101);
        dif.SetRows(5);
        for (long r = 1; r <= 3; ++r) {
            dif.SetTextMatrix(r, 0, QString("ART%1").arg(r));
            dif.SetTextMatrix(r, 1, QString("Articulo %1").arg(r));
            dif.SetTextMatrix(r, 7, QString::number(r));
        }
    }

    // Opens the dialog with Detallado; `grilla` works on the per-article grid.
    void AbreDetallado(frmDifStock& f, const std::function<void(frmDifStockGrilla&)>& grilla) {
        f.Detallado = true;
        f.MSFlexGridDif = &dif;
        Abre(f, [&](frmDifStock& v) {
            EnDialogo<frmDifStockGrilla>("frmDifStockGrilla", grilla);
            v.cmdAceptar->click();
        });
    }

    static void EscribeCelda(frmDifStockGrilla& g, long fila, long col, const QString& texto,
                             bool confirma = true) {
        g.MSFlexGrid1->SetRow(fila);
        g.MSFlexGrid1->SetCol(col);
        g.VistaGrilla->setFocus();
        Teclea(texto);
        if (confirma) Pulsa(Qt::Key_Return);
    }

    controles::FlexGrid dif{"MSFlexGridDif"};
};

TEST_F(DifStockGrillaPrueba, AceptarDevuelveMotivoDepositoYObservacion) {
    UnidadConDiferencias(true);
    frmDifStock f;
    AbreDetallado(f, [](frmDifStockGrilla& g) {
        ASSERT_EQ(g.MSFlexGrid1->Rows(), 4);
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(0, 5), "Observaciones");
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(2, 0), "ART2");
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(2, 2), "2");
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(3, 3), "12");
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(3, 4), "   5");
        EscribeCelda(g, 2, 3, "13");
        EXPECT_EQ(g.MSFlexGrid1->Row(), 3);
        EscribeCelda(g, 3, 5, "Caja rota");
        // Enter on the last row stays there.
        EXPECT_EQ(g.MSFlexGrid1->Row(), 3);
        // Esc in the open editor does nothing.
        EscribeCelda(g, 1, 5, "golpe", false);
        Pulsa(Qt::Key_Escape);
        EXPECT_TRUE(g.isVisible());
        EXPECT_TRUE(g.txtEdit1->isVisible());
        prueba::GuardaCaptura(g, "frmDifStockGrilla");
        // Aceptar takes the value still in the editor.
        g.CmdAceptar->click();
    });
    EXPECT_FALSE(f.Cancelado);
    EXPECT_EQ(dif.TextMatrix(1, 87), "golpe");
    EXPECT_EQ(dif.TextMatrix(2, 86), "13");
    EXPECT_EQ(dif.TextMatrix(2, 6), "   5");
    EXPECT_EQ(dif.TextMatrix(3, 87), "Caja rota");
    EXPECT_EQ(dif.TextMatrix(3, 86), "12");
    EXPECT_EQ(dif.TextMatrix(4, 86), "");
}

// The dialog says what the differences send: each line's article, description, quantity and unit.
TEST_F(DifStockGrillaPrueba, MuestraLasLineasQueEnvia) {
    UnidadConDiferencias(true);
    dif.SetTextMatrix(2, 5, "UN");
    frmDifStock f;
    f.MSFlexGridDif = &dif;
    Abre(f, [](frmDifStock& v) {
        EXPECT_TRUE(v.lblLineas->isVisible());
        EXPECT_EQ(v.lblLineas->text(), "ART1 - Articulo 1: 1\nART2 - Articulo 2: 2 UN\nART3 - Articulo 3: 3");
        prueba::GuardaCaptura(v, "frmDifStock_lineas");
        v.cmdAceptar->click();
    });
    EXPECT_FALSE(f.Cancelado);
}

// A line of one serial or lot names it; a line of base units without a quantity (what fewer units
// a box left of a lot on a continued trip) says them.
TEST_F(DifStockGrillaPrueba, NombraElGrupoYLasUnidadesBaseDeCadaLinea) {
    UnidadConDiferencias(true);
    dif.SetTextMatrix(1, 21, QStringLiteral("|") + QChar(0xFF) + QStringLiteral("TV-1|"));
    dif.SetTextMatrix(2, 21, "|C2|");
    dif.SetTextMatrix(2, 5, "CJ");
    dif.SetTextMatrix(3, 5, "CJ");
    dif.SetTextMatrix(3, 7, "0");
    dif.SetTextMatrix(3, 21, "|C1|");
    dif.SetTextMatrix(3, 41, "UN");
    dif.SetTextMatrix(3, 74, "12");
    frmDifStock f;
    f.MSFlexGridDif = &dif;
    Abre(f, [](frmDifStock& v) {
        EXPECT_EQ(v.lblLineas->text(),
                  "ART1 - Articulo 1: 1 de la serie TV-1\nART2 - Articulo 2: 2 CJ del lote C2\nART3 - "
                  "Articulo 3: 0 "
                  "CJ y 12 UN del lote C1");
        prueba::GuardaCaptura(v, "frmDifStock_grupos");
        v.cmdAceptar->click();
    });
    EXPECT_FALSE(f.Cancelado);
}

// A reception's rows, a unit an entry: a row all of whose units share one lot names it, and a row of
// one unit names the serial its second list gives; a row of units of several lots names none.
TEST_F(DifStockGrillaPrueba, UnaRecepcionNombraElLoteDeTodasSusUnidadesYLaSerieDeUna) {
    UnidadConDiferencias(true);
    dif.SetTextMatrix(1, 7, "10");
    dif.SetTextMatrix(1, 21, "|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|L2411|");
    dif.SetTextMatrix(2, 5, "UN");
    dif.SetTextMatrix(2, 7, "-1");
    dif.SetTextMatrix(2, 22, "|WK-5|");
    dif.SetTextMatrix(3, 7, "2");
    dif.SetTextMatrix(3, 21, "|L1|-|");
    frmDifStock f;
    f.MSFlexGridDif = &dif;
    f.DepositoRecibe = "   1";
    Abre(f, [](frmDifStock& v) {
        EXPECT_EQ(v.lblLineas->text(),
                  "ART1 - Articulo 1: 10 del lote L2411\nART2 - Articulo 2: -1 UN de la serie "
                  "WK-5\nART3 - Articulo 3: 2");
        v.cmdAceptar->click();
    });
    EXPECT_FALSE(f.Cancelado);
    // A transfer's second list is its entries' quantities: no serial.
    dif.SetTextMatrix(2, 21, "|C1|");
    dif.SetTextMatrix(2, 22, "|1|");
    frmDifStock t;
    t.MSFlexGridDif = &dif;
    t.DepositoOrigen = "   2";
    Abre(t, [](frmDifStock& v) {
        EXPECT_TRUE(v.lblLineas->text().contains("ART2 - Articulo 2: -1 UN del lote C1\n"))
            << v.lblLineas->text().toStdString();
        v.cmdAceptar->click();
    });
}

TEST_F(DifStockGrillaPrueba, BloqueadosSoloLaObservacionSeEscribe) {
    UnidadConDiferencias(false);
    frmDifStock f;
    AbreDetallado(f, [](frmDifStockGrilla& g) {
        EscribeCelda(g, 1, 3, "13", false);
        EXPECT_FALSE(g.txtEdit1->isVisible());
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(1, 3), "12");
        // The lookup leaves a locked column alone, and does nothing on the description.
        g.MSFlexGrid1->SetCol(4);
        g.cmdConsultar->click();
        g.MSFlexGrid1->SetCol(1);
        g.cmdConsultar->click();
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(1, 4), "   5");
        g.CmdAceptar->click();
    });
    EXPECT_EQ(dif.TextMatrix(1, 6), "   5");
}

TEST_F(DifStockGrillaPrueba, UnaLineaInvalidaNoDevuelveNadaYCerrarAborta) {
    UnidadConDiferencias(true);
    frmDifStock f;
    AbreDetallado(f, [this](frmDifStockGrilla& g) {
        Operador().EsperaMensaje("El depósito ingresado es inexistente", operador::vbOK,
                                 "Aviso al operador...");
        EscribeCelda(g, 2, 4, "8");
        EXPECT_TRUE(g.txtEdit1->isVisible());
        // Selected: what is typed next replaces it.
        EXPECT_EQ(g.txtEdit1->selectedText(), "8");
        // Left with the mouse, unchecked: Aceptar finds it, and the operator is back on its cell.
        g.MSFlexGrid1->SetRow(1);
        Operador().EsperaMensaje("El depósito ingresado es inexistente", operador::vbOK,
                                 "Aviso al operador...");
        QTest::mouseClick(g.CmdAceptar, Qt::LeftButton);
        EXPECT_TRUE(g.isVisible());
        EXPECT_EQ(g.MSFlexGrid1->Row(), 2);
        EXPECT_EQ(g.MSFlexGrid1->Col(), 4);
        EXPECT_EQ(QApplication::focusWidget(), g.txtEdit1);
        EXPECT_EQ(g.txtEdit1->selectedText(), "8");
        g.close();
    });
    EXPECT_TRUE(f.Cancelado);
    EXPECT_EQ(dif.TextMatrix(1, 6), "");
    EXPECT_EQ(dif.TextMatrix(2, 6), "");
}

TEST_F(DifStockGrillaPrueba, F5EnLaGrillaPoneElDepositoElegidoYCancelarNoCambiaNada) {
    UnidadConDiferencias(true);
    frmDifStock f;
    AbreDetallado(f, [this](frmDifStockGrilla& g) {
        g.MSFlexGrid1->SetRow(2);
        g.MSFlexGrid1->SetCol(4);
        g.VistaGrilla->setFocus();
        EnConsulta([](Lib_FrmCons3& c) {
            QTest::keyClicks(c.CmbSearch[0], "cen");
            c.ListView1->setFocus();
            QTest::keyClick(c.ListView1, Qt::Key_Return);
        });
        QTest::keyClick(g.VistaGrilla, Qt::Key_F5);
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(2, 4), "1");
        // The motive's lookup cancelled: the cell keeps its motive.
        g.MSFlexGrid1->SetCol(3);
        EnConsulta([](Lib_FrmCons3& c) { QTest::keyClick(c.ListView1, Qt::Key_Escape); });
        g.cmdConsultar->click();
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(2, 3), "12");
        g.CmdAceptar->click();
    });
    EXPECT_EQ(dif.TextMatrix(1, 6), "   5");
    EXPECT_EQ(dif.TextMatrix(2, 6), "1");
    EXPECT_EQ(dif.TextMatrix(2, 86), "12");
}

}  // namespace
