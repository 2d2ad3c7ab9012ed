// The tree lookup window, reached through the lookup service with a tree asked for: the family
// tree and the automatic tree, typing, F5, the answer by returned column, and check marks.
#include "ConsultasPrueba.h"
#include "components/Lib_FrmCons3Tree.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Fixture for the tree tests: a plain code table, helpers that fill it or the family view, and
// helpers that read back the drawn tree or the chosen node.
class ArbolConsultaPrueba : public prueba::ConsultasPrueba {
  protected:
    void SetUp() override {
        ConsultasPrueba::SetUp();
        // T_CODIGOS is a code table outside the family views, so the tests can compare the
        // automatic tree with the family tree.
        Ejecuta("CREATE TABLE T_CODIGOS (CODIGO varchar(25) NOT NULL, Descripcion varchar(100) NULL)");
    }

    // Each code becomes a family described as "FAMILIA <code>"; for example "0101" is drawn as
    // "0101 - FAMILIA 0101". The code goes into the statement as it stands, so it must hold no
    // apostrophe.
    void Familias(std::initializer_list<const char*> codigos) {
        for (const char* c : codigos)
            Ejecuta(QString("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('%1', 'FAMILIA %1')")
                        .arg(c));
    }
    // Same as Familias for T_CODIGOS, with each description "CODIGO <code>".
    void Codigos(std::initializer_list<const char*> codigos) {
        for (const char* c : codigos)
            Ejecuta(QString("INSERT INTO T_CODIGOS (CODIGO, Descripcion) VALUES ('%1', 'CODIGO %1')").arg(c));
    }

    // The tree drawn as "code<parent", in index order, the root left out.
    static QStringList Forma(const Lib_FrmCons3Tree& v) {
        QStringList f;
        for (QTreeWidgetItem* n : v.Nodos()) {
            // Only the root has no parent. A node hung straight from the root shows as "01<"
            // because the root's code is empty.
            if (!n->parent()) continue;
            f << Lib_FrmCons3Tree::CodigoDe(n) + "<" + Lib_FrmCons3Tree::CodigoDe(n->parent());
        }
        return f;
    }
    // A linear search by code that gives nullptr when the code is absent. Callers use the result
    // without checking it, so the code must be in the tree.
    static QTreeWidgetItem* Nodo(const Lib_FrmCons3Tree& v, const QString& codigo) {
        for (QTreeWidgetItem* n : v.Nodos())
            if (Lib_FrmCons3Tree::CodigoDe(n) == codigo) return n;
        return nullptr;
    }
    static QString Elegido(const Lib_FrmCons3Tree& v) {
        // "<ninguno>" tells a missing current node apart from the root, whose text is
        // "Consulta...".
        return v.TreeV->currentItem() ? v.TreeV->currentItem()->text(0) : QString("<ninguno>");
    }

    // The action is registered before ConsultaSearch, so it is in place when the window opens
    // during that call. The last argument true asks for the tree window. The action must close the
    // window itself, with Escape, a double-click, Aceptar or Cancelar.
    void Arbol(const QString& sql, std::function<void(Lib_FrmCons3Tree&)> accion) {
        EnVentana<Lib_FrmCons3Tree>("Lib_FrmCons3Tree", std::move(accion));
        gConsultas->ConsultaSearch(sql, nullptr, "", nullptr, nullptr, "", true);
    }
};

TEST_F(ArbolConsultaPrueba, ArbolDeFamiliasYSuRespuesta) {
    Familias({"01", "0101", "0102", "02", "0201"});
    gConsultas->CampoDevuelto = "IDFAMILIA";
    Arbol("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS", [](Lib_FrmCons3Tree& v) {
        EXPECT_EQ(v.windowTitle(), "Consulta");
        EXPECT_EQ(v.CmbSearch[0]->toolTip(), "F5 realiza nueva busqueda");
        EXPECT_EQ(v.TreeV->topLevelItem(0)->text(0), "Consulta...");
        EXPECT_TRUE(v.TreeV->topLevelItem(0)->isExpanded());
        // Each four-digit family hangs from its two-digit one; "01" and "02" hang from the root.
        EXPECT_EQ(Forma(v), (QStringList{"01<", "0101<01", "0102<01", "02<", "0201<02"}));
        EXPECT_EQ(Nodo(v, "0101")->text(0), "0101 - FAMILIA 0101");
        v.TreeV->expandAll();
        prueba::GuardaCaptura(v, "Lib_FrmCons3Tree");
        QTreeWidgetItem* n = Nodo(v, "0102");
        const QPoint punto = v.TreeV->visualItemRect(n).center();
        // The first click makes 0102 current, and the double-click on it then accepts.
        QTest::mouseClick(v.TreeV->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(v.TreeV->viewport(), Qt::LeftButton, {}, punto);
        EXPECT_FALSE(v.isVisible());
    });
    // The answer is taken from the IDFAMILIA column. CampoDevuelto is then emptied, so the next
    // lookup starts without a returned column.
    EXPECT_EQ(gConsultas->ValorDevuelto.ToText(), "0102");
    EXPECT_EQ(gConsultas->CampoDevuelto, "");
}

TEST_F(ArbolConsultaPrueba, LaReglaDeFamiliasNoEsDePrefijo) {
    Familias({"1", "12", "25"});
    Arbol("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS", [](Lib_FrmCons3Tree& v) {
        // Under the family rule "25" still hangs from "1", so this placement does not come from a
        // shared prefix.
        EXPECT_EQ(Forma(v), (QStringList{"1<", "12<1", "25<1"}));
        QTest::keyClick(v.TreeV, Qt::Key_Escape);
    });
    // The automatic tree nests by prefix only.
    Codigos({"1", "12", "25"});
    Arbol("SELECT CODIGO, Descripcion FROM T_CODIGOS ORDER BY CODIGO", [](Lib_FrmCons3Tree& v) {
        // The same codes in T_CODIGOS: "25" does not start with "1", so here it hangs from the
        // root.
        EXPECT_EQ(Forma(v), (QStringList{"1<", "12<1", "25<"}));
        QTest::keyClick(v.TreeV, Qt::Key_Escape);
    });
}

TEST_F(ArbolConsultaPrueba, UnaFamiliaCuyoPadreNoSeVeCuelgaDeLaRaiz) {
    Familias({"01", "0101", "02"});
    // Row security hides family 01 from this user; its child still shows.
    Ejecuta("DROP VIEW SS_V_TA_FAMILIAS");
    // The secured view is rebuilt without family 01.
    Ejecuta("CREATE VIEW SS_V_TA_FAMILIAS AS SELECT * FROM V_TA_FAMILIAS WHERE IdFamilia <> '01'");
    // Cleared so that this user is not an admin, and the restricted view applies.
    gDB->gEsAdmin = false;
    Arbol("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS", [](Lib_FrmCons3Tree& v) {
        // With 01 out of sight, 0101 has no visible parent and hangs from the root.
        EXPECT_EQ(Forma(v), (QStringList{"0101<", "02<"}));
        QTest::keyClick(v.TreeV, Qt::Key_Escape);
    });
}

TEST_F(ArbolConsultaPrueba, ArbolAutomaticoYResultadoVacio) {
    Codigos({"1", "10", "101", "2"});
    Arbol("SELECT CODIGO, Descripcion FROM T_CODIGOS ORDER BY CODIGO", [](Lib_FrmCons3Tree& v) {
        // 101 hangs from 10, its nearest prefix, not from 1.
        EXPECT_EQ(Forma(v), (QStringList{"1<", "10<1", "101<10", "2<"}));
        QTest::keyClick(v.TreeV, Qt::Key_Escape);
    });
    Arbol("SELECT CODIGO, Descripcion FROM T_CODIGOS WHERE CODIGO = 'X'", [](Lib_FrmCons3Tree& v) {
        // An empty result still draws the root, which is the only node and the only top-level
        // item.
        EXPECT_EQ(v.Nodos().size(), 1u);
        EXPECT_EQ(v.TreeV->topLevelItemCount(), 1);
        QTest::keyClick(v.TreeV, Qt::Key_Escape);
    });
}

TEST_F(ArbolConsultaPrueba, TipeoYBusquedaEnElServidor) {
    Codigos({"1", "10", "2"});
    Ejecuta("UPDATE T_CODIGOS SET Descripcion = 'O''BRIEN 100%' WHERE CODIGO = '10'");
    Arbol("SELECT CODIGO, Descripcion FROM T_CODIGOS ORDER BY CODIGO", [](Lib_FrmCons3Tree& v) {
        QComboBox* combo = v.CmbSearch[0];
        // Typing matches descriptions regardless of case and with the apostrophe typed as is, so
        // "o'b" chooses code 10.
        QTest::keyClicks(combo, "o'b");
        EXPECT_EQ(Elegido(v), "10 - O'BRIEN 100%");
        combo->setEditText("");
        EXPECT_EQ(Elegido(v), "Consulta...");
        QTest::keyClicks(combo, "2");
        EXPECT_EQ(Elegido(v), "2 - CODIGO 2");
        // "2x" matches nothing, so the earlier choice stays.
        QTest::keyClicks(combo, "x");
        EXPECT_EQ(Elegido(v), "2 - CODIGO 2");
        // F5: the typed text, apostrophe and percent sign included, as a LIKE pattern of its own.
        combo->setEditText("o'brien 100%");
        QTest::keyClick(combo, Qt::Key_F5);
        // The apostrophe is doubled and the percent sign is bracketed. The text is wrapped in %
        // and placed before the statement's ORDER BY. After the search the box is emptied.
        EXPECT_EQ(v.SQL,
                  "SELECT CODIGO, Descripcion FROM T_CODIGOS  where Descripcion like '%o''brien 100[%]%' "
                  "ORDER BY CODIGO");
        EXPECT_EQ(Forma(v), (QStringList{"10<"}));
        EXPECT_EQ(combo->currentText(), "");
        combo->setEditText("z");
        QTest::keyClick(combo, Qt::Key_F5);
        // A second F5 adds its own condition with "and". No row matches both, so only the root is
        // left.
        EXPECT_TRUE(v.SQL.contains("100[%]%'  and Descripcion like '%z%' ORDER BY CODIGO"))
            << v.SQL.toStdString();
        EXPECT_EQ(Forma(v), QStringList{});
        // Down goes to the tree.
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_TRUE(v.TreeV->hasFocus());
        QTest::keyClick(v.TreeV, Qt::Key_Escape);
    });
}

// Searches one after another: the ORDER BY an earlier search left inside its literal never cuts
// the statement, so a typed statement never runs and every search keeps the same tail.
TEST_F(ArbolConsultaPrueba, BusquedasSucesivasQuedanEnSusLiterales) {
    // Descriptions that contain "order by", a percent sign, an underscore and an apostrophe, all
    // inside literals.
    Ejecuta(
        "INSERT INTO T_CODIGOS (CODIGO, Descripcion) VALUES ('1', 'a order by b'), ('2', 'a order by "
        "50%_'), ('3', 'a order by 50x1'), ('4', 'it''s order by')");
    // Each case gives the texts searched one after another with F5, and the tree shape expected at
    // the end. The first and last cases type statement text that must find nothing and run
    // nothing.
    const std::pair<QStringList, QStringList> casos[] = {
        {{"a order by", ";DELETE FROM T_CODIGOS --"}, {}},
        {{"a order by", "_"}, {"2<"}},
        {{"order by", "50%", "_"}, {"2<"}},
        {{"order by", "it's", "s order by"}, {"4<"}},
        {{"' order by 1 --", "x"}, {}},
    };
    for (const auto& [textos, forma] : casos) {
        Arbol("SELECT CODIGO, Descripcion FROM T_CODIGOS ORDER BY CODIGO",
              [textos = textos, forma = forma](Lib_FrmCons3Tree& v) {
                  for (const QString& t : textos) {
                      v.CmbSearch[0]->setEditText(t);
                      QTest::keyClick(v.CmbSearch[0], Qt::Key_F5);
                  }
                  EXPECT_EQ(Forma(v), forma) << textos.join(" | ").toStdString();
                  EXPECT_TRUE(v.SQL.endsWith("%' ORDER BY CODIGO")) << v.SQL.toStdString();
                  // Exactly one LIKE is added per search, so no typed "order by" was taken as the
                  // statement's tail.
                  EXPECT_EQ(v.SQL.count(" like "), textos.size()) << v.SQL.toStdString();
                  QTest::keyClick(v.TreeV, Qt::Key_Escape);
              });
        // All four rows are still there, so no typed DELETE ran.
        EXPECT_EQ(LeeFilas("SELECT * FROM T_CODIGOS").size(), 4u) << textos.join(" | ").toStdString();
    }
}

TEST_F(ArbolConsultaPrueba, CodigoPrefiereElCentroDeCosto) {
    Ejecuta("INSERT INTO TA_CCOSTO (CODIGO, Descripcion) VALUES ('c1', 'CENTRO')");
    Ejecuta("INSERT INTO MA_CUENTAS (Codigo, Descripcion) VALUES ('C1', 'CUENTA'), ('C2', 'OTRA')");
    Codigos({"C1", "C2", "C3"});
    // C1 finds the cost centre stored as "c1" before the account. C2 is only an account. C3 is in
    // neither, so it answers empty.
    for (const auto& [codigo, esperado] :
         {std::pair{"C1", "c1"}, std::pair{"C2", "C2"}, std::pair{"C3", ""}}) {
        gConsultas->CampoDevuelto = "codigo";
        // Preset so that the empty answer for C3 shows the value was overwritten, not left as it
        // was.
        gConsultas->ValorDevuelto = QString("antes");
        Arbol("SELECT CODIGO, Descripcion FROM T_CODIGOS", [codigo = QString(codigo)](Lib_FrmCons3Tree& v) {
            v.TreeV->setCurrentItem(Nodo(v, codigo));
            QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
        });
        EXPECT_EQ(gConsultas->ValorDevuelto.ToText(), esperado) << codigo;
    }
}

TEST_F(ArbolConsultaPrueba, AceptarSinNodoElegidoNoHaceNada) {
    Codigos({"1"});
    gConsultas->CampoDevuelto = "CODIGO";
    Arbol("SELECT CODIGO, Descripcion FROM T_CODIGOS", [](Lib_FrmCons3Tree& v) {
        v.TreeV->clearSelection();
        v.TreeV->setCurrentItem(nullptr);
        // With no current node Aceptar leaves the window open; only Cancelar hides it.
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
        EXPECT_TRUE(v.isVisible());
        QTest::mouseClick(v.CmdCancelar, Qt::LeftButton);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(gConsultas->ValorDevuelto.ToText(), "");
    // Nothing was accepted, so Valores stays null.
    EXPECT_EQ(gConsultas->Valores, nullptr);
}

TEST_F(ArbolConsultaPrueba, LasMarcasBajanSeisNiveles) {
    Codigos({"1", "12", "123", "1234", "12345", "123456", "1234567", "12345678", "2"});
    gConsultas->Checks = true;
    gConsultas->CampoDevuelto = "IDFAMILIA";
    Arbol("SELECT CODIGO, Descripcion FROM T_CODIGOS ORDER BY CODIGO", [](Lib_FrmCons3Tree& v) {
        const auto marcados = [&] {
            QStringList m;
            for (QTreeWidgetItem* n : v.Nodos())
                if (n->checkState(0) == Qt::Checked) m << Lib_FrmCons3Tree::CodigoDe(n);
            return m;
        };
        // Checking "1" checks six levels below it, down to 1234567; 12345678 is a seventh level
        // and stays unchecked.
        Nodo(v, "1")->setCheckState(0, Qt::Checked);
        EXPECT_EQ(marcados(), (QStringList{"1", "12", "123", "1234", "12345", "123456", "1234567"}));
        Nodo(v, "12")->setCheckState(0, Qt::Unchecked);
        // Unchecking "12" also unchecks everything under it, which leaves only "1".
        EXPECT_EQ(marcados(), (QStringList{"1"}));
        // The root checked answers with an empty code, and checks six levels under it.
        v.TreeV->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        v.TreeV->topLevelItem(0)->setCheckState(0, Qt::Checked);
        Nodo(v, "2")->setCheckState(0, Qt::Unchecked);
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    ASSERT_NE(gConsultas->Valores, nullptr);
    // The root gives an empty code first. Its six levels reach 123456, and 2 is left out because
    // it was unchecked.
    EXPECT_EQ(*gConsultas->Valores, (QStringList{"", "1", "12", "123", "1234", "12345", "123456"}));
    // Checks is reset after accepting, so the next lookup has no check marks.
    EXPECT_FALSE(gConsultas->Checks);
}

}  // namespace
