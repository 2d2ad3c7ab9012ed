// The size breakdown dialog as the transfer's field check opens it: the enabled lists, the incoming
// breakdown, the totals checked on accept, and the grid's editing.
#include "dialogs/FrmTalle.h"
#include "DialogosPrueba.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>

namespace {

using prueba::DialogosPrueba;

class TallePrueba : public DialogosPrueba {
  protected:
    void SetUp() override {
        DialogosPrueba::SetUp();
        PoneCfg("TallesHabilitados", "S,M,L");
        PoneCfg("ColoresHabilitados", "ROJO,AZUL");
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        DialogosPrueba::TearDown();
    }
    // Opens the dialog with a line's lists and quantity; `opera` works on the shown window.
    void Abre(FrmTalle& f, const QString& combinaciones, const QString& cantidades, double pedida,
              const std::function<void(FrmTalle&)>& opera) {
        f.TalleColorSexo = combinaciones;
        f.Cantidades = cantidades;
        f.CantidadPedida = pedida;
        f.eIdArticulo = "ART1";
        AbreModal(f, opera);
    }
    static QString Fila(FrmTalle& f, long r) {
        return f.MSFlexGrid1->TextMatrix(r, 0) + " " + f.MSFlexGrid1->TextMatrix(r, 1);
    }
};

TEST_F(TallePrueba, ListasHabilitadasYAceptarSinCambios) {
    FrmTalle f;
    Abre(f, "|M-ROJO-H|L-AZUL-M|", "|2|3|", 5, [](FrmTalle& v) {
        EXPECT_EQ(v.windowTitle(), "Información de los Talles, Colores, Sexos");
        ASSERT_EQ(v.dpdTalle->count(), 3);
        EXPECT_EQ(v.dpdTalle->itemText(2), "L");
        EXPECT_EQ(v.dpdTalle->currentText(), "S");
        EXPECT_EQ(Fila(v, 1), "M-ROJO-H 2");
        EXPECT_EQ(Fila(v, 2), "L-AZUL-M 3");
        EXPECT_EQ(v.txtCantidad->Text(), "0");
        prueba::GuardaCaptura(v, "FrmTalle");
        QTest::keyClick(v.VistaGrilla, Qt::Key_F2);
    });
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.TalleColorSexo, "|M-ROJO-H|L-AZUL-M|");
    EXPECT_EQ(f.Cantidades, "|2|3|");
}

TEST_F(TallePrueba, EntradasNoHabilitadasSeDejanYElTotalSeAvisa) {
    Ejecuta("UPDATE TA_CONFIGURACION SET Valor = 'M' WHERE Clave = 'TallesHabilitados'");
    FrmTalle f;
    Abre(f, "|M-ROJO-H|L-AZUL-M|m-rojo-h|", "|2|3|1.5|", 5, [this](FrmTalle& v) {
        EXPECT_EQ(v.MSFlexGrid1->Rows(), 2);
        EXPECT_EQ(Fila(v, 1), "M-ROJO-H 3.5");
        EXPECT_EQ(v.txtCantidad->Text(), "1.5");
        Operador().EsperaMensaje(
            "Las Cantidades informadas son inferiores a las pedidas en el formulario.\r\nAjuste la "
            "Cantidades "
            "Informadas !\r\nCantidad Pedida= 5\r\nCantidad Informada= 3.5",
            operador::vbOK);
        v.CmdAceptar->click();
        EXPECT_TRUE(v.isVisible());
        v.CmdCancelar->click();
    });
    // Cancelled: the line's lists as they came, the entries the dialog left out included.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.TalleColorSexo, "|M-ROJO-H|L-AZUL-M|m-rojo-h|");
    EXPECT_EQ(f.Cantidades, "|2|3|1.5|");
}

// Totals to four decimals, as stock quantities are kept: three tenths are the three tenths asked,
// in the incoming lists, merged into one combination, and typed in the grid.
TEST_F(TallePrueba, LasDecimasSumanLoPedido) {
    {
        FrmTalle f;
        Abre(f, "|S-ROJO-H|M-ROJO-H|L-ROJO-H|", "|0.1|0.1|0.1|", 0.3, [](FrmTalle& v) {
            EXPECT_EQ(v.txtCantidad->Text(), "0");
            EXPECT_EQ(v.CantidadRestante, 0);
            Pulsa(Qt::Key_F2);
        });
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.Cantidades, "|0.1|0.1|0.1|");
    }
    {
        FrmTalle f;
        Abre(f, "|S-ROJO-H|s-rojo-h|M-AZUL-U|", "|0.1|0.2|0.1|", 0.3, [](FrmTalle& v) {
            EXPECT_EQ(Fila(v, 1), "S-ROJO-H 0.3");
            // The second combination typed down to what is left.
            v.MSFlexGrid1->SetRow(2);
            v.MSFlexGrid1->SetCol(1);
            v.VistaGrilla->setFocus();
            Teclea("0");
            Pulsa(Qt::Key_Return);
            EXPECT_EQ(v.txtCantidad->Text(), "0");
            Pulsa(Qt::Key_F2);
        });
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.TalleColorSexo, "|S-ROJO-H|");
        EXPECT_EQ(f.Cantidades, "|0.3|");
    }
}

// A Cancel hands back the line's lists exactly as the opener gave them, whatever was added or
// accepted in between.
TEST_F(TallePrueba, CancelarDejaLaLineaComoEstaba) {
    FrmTalle f;
    Abre(f, " |S-ROJO-H| ", " |1| ", 4, [this](FrmTalle& v) {
        v.txtCantidad->setFocus();
        Teclea("3");
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(Fila(v, 1), "S-ROJO-H 4");
        // An accept held back by a failed cell check has already built its lists.
        v.HuboError = true;
        Pulsa(Qt::Key_F2);
        EXPECT_EQ(v.Cantidades, "|4|");
        EXPECT_TRUE(v.isVisible());
        Pulsa(Qt::Key_Escape);
    });
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.TalleColorSexo, " |S-ROJO-H| ");
    EXPECT_EQ(f.Cantidades, " |1| ");
}

TEST_F(TallePrueba, AgregarDesdeLosCamposYEditarLaGrilla) {
    Ejecuta("UPDATE V_MA_ARTICULOS SET UsaTalle = 1");
    FrmTalle f;
    Abre(f, "", "", 10, [this](FrmTalle& v) {
        EXPECT_EQ(v.txtCantidad->Text(), "10");
        v.dpdColor->setCurrentIndex(1);
        // Enter goes from list to list to the quantity, whose proposal typing replaces.
        v.dpdTalle->setFocus();
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), v.dpdColor);
        Pulsa(Qt::Key_Return);
        Pulsa(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), v.txtCantidad);
        EXPECT_EQ(v.txtCantidad->selectedText(), "10");
        Teclea("4");
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), v.dpdTalle);
        v.txtCantidad->setFocus();
        EXPECT_EQ(v.txtCantidad->selectedText(), "6");
        Teclea("2");
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(Fila(v, 1), "S-AZUL-H 6");
        EXPECT_EQ(v.txtCantidad->Text(), "4");
        // The quantity edited in place: the proposal follows.
        v.MSFlexGrid1->SetRow(1);
        v.MSFlexGrid1->SetCol(1);
        v.VistaGrilla->setFocus();
        Teclea("x");
        Operador().EsperaMensaje("Debe Ingresar un Valor Numérico.", operador::vbOK, "Aviso al operador...");
        Pulsa(Qt::Key_Return);
        EXPECT_TRUE(v.txtEdit->isVisible());
        EXPECT_EQ(v.txtEdit->Text(), "");
        Teclea("10");
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(Fila(v, 1), "S-AZUL-H 10");
        EXPECT_EQ(v.txtCantidad->Text(), "0");
        Pulsa(Qt::Key_F2);
    });
    EXPECT_EQ(f.TalleColorSexo, "|S-AZUL-H|");
    EXPECT_EQ(f.Cantidades, "|10|");
}

// Once the quantity asked is all given out the focus stands on Aceptar: Enter there accepts, as
// Enter on Cancelar cancels, without reaching for the mouse or F2.
TEST_F(TallePrueba, EnterEnElBotonEnfocadoLoPulsa) {
    Ejecuta("UPDATE V_MA_ARTICULOS SET UsaTalle = 1");
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "Aceptar" : "Cancelar");
        FrmTalle f;
        Abre(f, "", "", 4, [acepta](FrmTalle& v) {
            v.txtCantidad->setFocus();
            Pulsa(Qt::Key_Return);
            ASSERT_EQ(Fila(v, 1), "S-ROJO-H 4");
            ASSERT_EQ(QApplication::focusWidget(), v.CmdAceptar);
            if (!acepta) v.CmdCancelar->setFocus();
            Pulsa(Qt::Key_Return);
        });
        EXPECT_EQ(f.result(), acepta ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(f.TalleColorSexo, acepta ? "|S-ROJO-H|" : "");
        EXPECT_EQ(f.Cantidades, acepta ? "|4|" : "");
    }
}

TEST_F(TallePrueba, SuprimirYCeroQuitanCombinaciones) {
    FrmTalle f;
    Abre(f, "|S-ROJO-H|M-AZUL-U|L-ROJO-M|", "|1|2|3|", 6, [](FrmTalle& v) {
        v.MSFlexGrid1->SetRow(2);
        v.VistaGrilla->setFocus();
        Pulsa(Qt::Key_Delete);
        EXPECT_EQ(v.MSFlexGrid1->Rows(), 3);
        EXPECT_EQ(Fila(v, 2), "L-ROJO-M 3");
        v.MSFlexGrid1->SetRow(1);
        v.MSFlexGrid1->SetCol(1);
        Teclea("0");
        Pulsa(Qt::Key_Return);
        // Row 1 is emptied, never removed.
        EXPECT_EQ(v.MSFlexGrid1->Rows(), 3);
        EXPECT_EQ(Fila(v, 1), " ");
        EXPECT_EQ(v.txtCantidad->Text(), "3");
        v.CmdCancelar->click();
    });
}

// Where the comma is the decimal separator the operator types either it or a point, in the quantity
// box and in the grid; the lists carry a point.
TEST_F(TallePrueba, ConComaDecimalLasCantidadesTecleadasConservanSusDecimales) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    const struct {
        const char* tecleado;
        double pedida;
        const char* cantidades;
    } casos[] = {
        {"2,5", 2.5, "|2.5|"},
        {"2.5", 2.5, "|2.5|"},
        {"0,75", 0.75, "|0.75|"},
        {"3", 3, "|3|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        {
            // In the quantity box, then Enter.
            FrmTalle f;
            Abre(f, "", "", c.pedida, [&c](FrmTalle& v) {
                v.txtCantidad->setFocus();
                Teclea(c.tecleado);
                Pulsa(Qt::Key_Return);
                EXPECT_EQ(v.txtCantidad->Text(), "0");
                Pulsa(Qt::Key_F2);
            });
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_EQ(f.TalleColorSexo, "|S-ROJO-H|");
            EXPECT_EQ(f.Cantidades, c.cantidades);
        }
        {
            // Over the quantity of a combination in the grid.
            FrmTalle f;
            Abre(f, "|M-AZUL-U|", "|1|", c.pedida, [&c](FrmTalle& v) {
                v.MSFlexGrid1->SetRow(1);
                v.MSFlexGrid1->SetCol(1);
                v.VistaGrilla->setFocus();
                Teclea(c.tecleado);
                Pulsa(Qt::Key_Return);
                EXPECT_FALSE(v.HuboError);
                EXPECT_EQ(v.txtCantidad->Text(), "0");
                Pulsa(Qt::Key_F2);
            });
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_EQ(f.Cantidades, c.cantidades);
        }
    }
}

// What the dialog chooses on opening and what its accept refuses, one table: the article's default
// size, colour and sex (an article that takes sizes; letter case aside; one not enabled, or none,
// leaves the first entry), "SIN DEFINIR" for a setting left empty, and a total above the quantity
// asked refused with the dialog left open, a total within it accepted.
TEST_F(TallePrueba, DefectosDelArticuloListasVaciasYTotalPedido) {
    const struct {
        const char* nombre;
        const char* talles;  // the enabled sizes and colours, as the setting holds them
        const char* colores;
        const char* articulo;  // UsaTalle, TalleDefault, ColorDefault, SexoDefault as SQL values
        const char* talle;     // chosen on opening
        const char* color;
        int sexo;
        const char* combinaciones;  // the line's lists and the quantity asked
        const char* cantidades;
        double pedida;
        const char* aviso;  // what the accept says; "" it is accepted
    } casos[] = {
        {"defectos", "S,M,L", "ROJO,AZUL", "1, 'M', 'AZUL', 'U'", "M", "AZUL", 2, "", "", 0, ""},
        {"defectos_en_minusculas", "S,M,L", "ROJO,AZUL", "1, 'l', 'azul', 'm'", "L", "AZUL", 1, "", "", 0,
         ""},
        {"defectos_no_habilitados", "S,M,L", "ROJO,AZUL", "1, 'XL', 'VERDE', 'X'", "S", "ROJO", 0, "", "", 0,
         ""},
        {"sin_defectos", "S,M,L", "ROJO,AZUL", "1, NULL, NULL, NULL", "S", "ROJO", 0, "", "", 0, ""},
        {"articulo_sin_talles", "S,M,L", "ROJO,AZUL", "0, 'M', 'AZUL', 'U'", "S", "ROJO", 0, "", "", 0, ""},
        {"listas_vacias", "", "", "1, 'M', 'AZUL', 'U'", "SIN DEFINIR", "SIN DEFINIR", 2, "", "", 0, ""},
        {"total_dentro_de_lo_pedido", "S,M,L", "ROJO,AZUL", "0, NULL, NULL, NULL", "S", "ROJO", 0,
         "|M-AZUL-U|S-ROJO-H|", "|2|3|", 5, ""},
        {"total_mayor_que_lo_pedido", "S,M,L", "ROJO,AZUL", "0, NULL, NULL, NULL", "S", "ROJO", 0,
         "|M-AZUL-U|S-ROJO-H|", "|4|3|", 5,
         "Las Cantidades informadas superan a las pedidas en el formulario.\r\nAjuste la Cantidades "
         "Informadas !\r\nCantidad Pedida= 5\r\nCantidad Informada= 7"},
        {"decimas_de_mas", "S,M,L", "ROJO,AZUL", "0, NULL, NULL, NULL", "S", "ROJO", 0, "|M-AZUL-U|", "|0.4|",
         0.3,
         "Las Cantidades informadas superan a las pedidas en el formulario.\r\nAjuste la Cantidades "
         "Informadas !\r\nCantidad Pedida= 0.3\r\nCantidad Informada= 0.4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        PoneCfg("TallesHabilitados", c.talles);
        PoneCfg("ColoresHabilitados", c.colores);
        // The article the dialog is opened for, as the master stores it (code right-aligned).
        Ejecuta("DELETE FROM V_MA_ARTICULOS WHERE LTRIM(IDARTICULO) = 'ART1'");
        Ejecuta(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, Descripcion, IDUNIDAD, UsaTalle, "
                               "TalleDefault, ColorDefault, SexoDefault) VALUES ('%1', 'REMERA', 'UN', %2)")
                    .arg(QStringLiteral("ART1").rightJustified(25), c.articulo));
        FrmTalle f;
        Abre(f, c.combinaciones, c.cantidades, c.pedida, [&](FrmTalle& v) {
            if (QString(c.talles).isEmpty()) {
                EXPECT_EQ(v.dpdTalle->count(), 1);
                EXPECT_EQ(v.dpdColor->count(), 1);
            }
            EXPECT_EQ(v.dpdTalle->currentText(), QString(c.talle));
            EXPECT_EQ(v.dpdColor->currentText(), QString(c.color));
            EXPECT_EQ(v.dpdSexo->currentIndex(), c.sexo);
            if (*c.aviso) {
                Operador().EsperaMensaje(c.aviso, operador::vbOK);
                Pulsa(Qt::Key_F2);
                EXPECT_FALSE(Operador().Pendientes())
                    << Operador().DescribePendientes().join(", ").toStdString();
                EXPECT_TRUE(v.isVisible());
                v.CmdCancelar->click();
                return;
            }
            Pulsa(Qt::Key_F2);
        });
        EXPECT_EQ(f.result(), *c.aviso ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(f.TalleColorSexo, QString(c.combinaciones).isEmpty() ? QString() : c.combinaciones);
        EXPECT_EQ(f.Cantidades, QString(c.cantidades).isEmpty() ? QString() : c.cantidades);
    }
}

}  // namespace
