// The lookup service from its callers' side: what they set, the statement the list window gets,
// what the operator does in it and what the caller reads back.
#include "ConsultasPrueba.h"
#include "components/Lib_FrmCons3.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using prueba::ConsultasPrueba;

class ServicioConsultasPrueba : public ConsultasPrueba {
  protected:
    // Runs a lookup whose window only records its statement and cancels.
    QString SentenciaDe(const QString& sql, QString* campo = nullptr, QString* where = nullptr,
                        const QString& opcional = QString()) {
        QString vista;
        EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [&](Lib_FrmCons3& v) {
            vista = v.SQL;
            QTest::keyClick(v.ListView1, Qt::Key_Escape);
        });
        gConsultas->ConsultaSearch(sql, nullptr, QString(), campo, where, opcional);
        return vista;
    }
    // The index of the row whose first column reads `texto`.
    static int Fila(const Lib_FrmCons3& v, const QString& texto) {
        for (int i = 0; i < v.ListView1->topLevelItemCount(); ++i)
            if (v.ListView1->topLevelItem(i)->text(0) == texto) return i;
        return -1;
    }
};

TEST_F(ServicioConsultasPrueba, ElDepositoSeEligeConEnterYSeLeeEnValorDevuelto) {
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [&](Lib_FrmCons3& v) {
        // The deposit mask: its two columns, sorted by the first, one blank added by the load.
        EXPECT_EQ(
            v.SQL,
            "SELECT TOP 1000 Descripcion,IdDeposito FROM V_TA_DEPOSITO  with(nolock)  ORDER BY Descripcion ");
        EXPECT_EQ(v.windowTitle(), "Consulta...");
        ASSERT_EQ(v.ListView1->columnCount(), 2);
        EXPECT_EQ(v.ListView1->headerItem()->text(0), "Descripcion");
        EXPECT_EQ(v.ListView1->headerItem()->text(1), "IdDeposito");
        ASSERT_EQ(v.ListView1->topLevelItemCount(), 4);
        EXPECT_EQ(v.ListView1->topLevelItem(0)->text(0), "CENTRAL");
        EXPECT_EQ(v.ListView1->topLevelItem(2)->text(1), "   3");
        // Typing in the first search box finds the row; Enter in the list picks it.
        QTest::keyClicks(v.CmbSearch[0], "nor");
        ASSERT_NE(v.ListView1->currentItem(), nullptr);
        EXPECT_EQ(v.ListView1->currentItem()->text(0), "NORTE");
        v.ListView1->setFocus();
        QTest::keyClick(v.ListView1, Qt::Key_Return);
        EXPECT_FALSE(v.isVisible());
    });
    gConsultas->CampoDevuelto = "IDDEPOSITO";
    gConsultas->ConsultaSearch("V_TA_DEPOSITO");
    EXPECT_EQ(gConsultas->ValorDevuelto.ToText(), "   2");
    EXPECT_EQ(gConsultas->ValorDevuelto.ToText().trimmed(), "2");
    // Every completed lookup leaves the returned column empty for the next one.
    EXPECT_EQ(gConsultas->CampoDevuelto, "");
}

TEST_F(ServicioConsultasPrueba, EscCancelaYDevuelveTextoVacio) {
    gConsultas->ValorDevuelto = QString("anterior");
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [](Lib_FrmCons3& v) {
        v.ListView1->setCurrentItem(v.ListView1->topLevelItem(1));
        QTest::keyClick(v.ListView1, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    });
    gConsultas->CampoDevuelto = "IDDEPOSITO";
    gConsultas->ConsultaSearch("V_TA_DEPOSITO");
    EXPECT_EQ(gConsultas->ValorDevuelto.ToText(), "");
    EXPECT_EQ(gConsultas->Valores, nullptr);
}

TEST_F(ServicioConsultasPrueba, LimiteDeFilasDesdeTopConsArt) {
    PoneCfg("TopConsArt", "250");
    EXPECT_EQ(SentenciaDe("V_TA_DEPOSITO").left(16), "SELECT TOP 250 D");
}

TEST_F(ServicioConsultasPrueba, SinMascaraLasColumnasSonLasDeLaTabla) {
    Ejecuta(
        "CREATE TABLE T_PRECIOS (ID int NULL, CODIGO varchar(4) NULL, DESCRIPCION varchar(50) NULL, "
        "PRECIO money NULL)");
    QString campo;
    EXPECT_EQ(SentenciaDe("T_PRECIOS", &campo),
              "SELECT TOP 1000 PRECIO,DESCRIPCION,CODIGO FROM T_PRECIOS  ORDER BY DESCRIPCION ");
    EXPECT_EQ(campo, "DESCRIPCION");

    // Masks off: the deposits get their fixed columns and order, whatever the caller asked.
    gConsultas->gUsarMascarasConsultas = false;
    campo = "Descripcion";
    QString where = "UnidadNegocio = '   2'";
    EXPECT_EQ(SentenciaDe("V_TA_DEPOSITO", &campo, &where),
              "SELECT TOP 1000 Descripcion,IdDeposito,UnidadNegocio FROM V_TA_DEPOSITO WHERE  "
              " (UnidadNegocio = '   2')  ORDER BY IDDEPOSITO ");
    EXPECT_EQ(campo, "IDDEPOSITO");
    EXPECT_EQ(where, " (UnidadNegocio = '   2') ");
}

TEST_F(ServicioConsultasPrueba, UnNombreConSelectDentroSigueSiendoUnaTabla) {
    Ejecuta("CREATE TABLE V_SELECCION (CODIGO varchar(4) NULL, NOMBRE varchar(50) NULL)");
    EXPECT_EQ(SentenciaDe("V_SELECCION"), "SELECT TOP 1000 NOMBRE,CODIGO FROM V_SELECCION  ORDER BY NOMBRE ");
}

TEST_F(ServicioConsultasPrueba, SentenciaDadaConSuCondicion) {
    QString where = "UnidadNegocio = '   1'";
    const QString sql = SentenciaDe("SELECT IdDeposito, Descripcion FROM V_TA_DEPOSITO", nullptr, &where);
    EXPECT_EQ(sql, "SELECT IdDeposito, Descripcion FROM V_TA_DEPOSITO WHERE  (UnidadNegocio = '   1')  ");
    EXPECT_EQ(where, " WHERE  (UnidadNegocio = '   1') ");
}

TEST_F(ServicioConsultasPrueba, LaSentenciaOpcionalSoloSinMascara) {
    const QString opcional = "SELECT IdDeposito FROM V_TA_DEPOSITO WHERE IdDeposito = '   1'";
    EXPECT_EQ(SentenciaDe("V_TA_DEPOSITO", nullptr, nullptr, opcional).left(33),
              "SELECT TOP 1000 Descripcion,IdDep");
    EXPECT_EQ(SentenciaDe("V_TA_UNIDADNEGOCIO_X", nullptr, nullptr, opcional), opcional + " ");
}

TEST_F(ServicioConsultasPrueba, MascaraPropia_FiltroPrimerRegistroYFiltrosPorDefecto) {
    EscribeMascaras({{"V_TA_DEPOSITO", "|IdDeposito|Descripcion|", "UnidadNegocio = '   2'"},
                     {"V_TA_DEPOSITO", "|Descripcion|", ""},
                     {"VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|CONTACTO|", ""}});
    // The first record of the table wins; its filter takes the place of the caller's condition.
    QString where = "IdDeposito = '   1'";
    EXPECT_EQ(SentenciaDe("v_ta_deposito", nullptr, &where),
              "SELECT TOP 1000 IdDeposito,Descripcion FROM V_TA_DEPOSITO  with(nolock)  WHERE UnidadNegocio "
              "= '   2' "
              "ORDER BY IdDeposito ");
    EXPECT_EQ(SentenciaDe("VT_CLIENTES"),
              "SELECT TOP 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES  with(nolock)  "
              "WHERE Dada_De_Baja = 0 ORDER BY RAZON_SOCIAL ");
}

TEST_F(ServicioConsultasPrueba, ElFiltroDeLaMascaraSeAplica) {
    EscribeMascaras({{"V_TA_DEPOSITO", "|Descripcion|IdDeposito|", "UnidadNegocio = '   2'"}});
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [](Lib_FrmCons3& v) {
        ASSERT_EQ(v.ListView1->topLevelItemCount(), 2);
        EXPECT_EQ(v.ListView1->topLevelItem(0)->text(0), "O'HIGGINS");
        QTest::keyClick(v.ListView1, Qt::Key_Escape);
    });
    gConsultas->ConsultaSearch("V_TA_DEPOSITO");
}

TEST_F(ServicioConsultasPrueba, MascaraDeUnaColumnaPideConfigurarla) {
    EscribeMascaras({{"V_TA_DEPOSITO", "|Descripcion|", ""}});
    gConsultas->ValorDevuelto = QString("   2");
    gConsultas->CampoDevuelto = "IDDEPOSITO";
    Operador().EsperaMensaje("Debe configurar la consulta para esta tabla", operador::vbOK,
                             "Aviso al operador");
    gConsultas->ConsultaSearch("V_TA_DEPOSITO");
    // No window; the field that writes the answer gets nothing, not the previous lookup's value.
    EXPECT_EQ(gConsultas->ValorDevuelto.ToText(), "");
    EXPECT_EQ(gConsultas->CampoDevuelto, "IDDEPOSITO");

    // With a search column given the same record builds its statement.
    QString campo = "Descripcion";
    EXPECT_EQ(SentenciaDe("V_TA_DEPOSITO", &campo),
              "SELECT TOP 1000 Descripcion FROM V_TA_DEPOSITO  with(nolock)  ORDER BY Descripcion ");
}

TEST_F(ServicioConsultasPrueba, UnaMascaraConNombresQueLaBaseNoTieneNoLlegaAlSQL) {
    EscribeMascaras({{"V_TA_DEPOSITO", "|Descripcion|IdDeposito; DELETE FROM V_TA_DEPOSITO|", ""},
                     {"V_TA_UNIDADNEGOCIO", "|Descripcion|Codigo|", ""}});
    Operador().EsperaMensaje(
        "La consulta de V_TA_DEPOSITO nombra lo que la base de datos no tiene: "
        "IdDeposito; DELETE FROM V_TA_DEPOSITO",
        operador::vbOK, "Aviso al operador");
    gConsultas->ConsultaSearch("V_TA_DEPOSITO");
    EXPECT_EQ(LeeFilas("SELECT COUNT(*) FROM V_TA_DEPOSITO")[0][0].ToInt64(), 4);

    // A table that is not there is refused the same way.
    EscribeMascaras({{"V_NO_EXISTE", "|A|B|", ""}});
    Operador().EsperaMensaje(
        "La consulta de V_NO_EXISTE nombra lo que la base de datos no tiene: V_NO_EXISTE", operador::vbOK,
        "Aviso al operador");
    gConsultas->ConsultaSearch("V_NO_EXISTE");
}

TEST_F(ServicioConsultasPrueba, SinArchivoDeMascarasLaVentanaRecibeLaTablaSola) {
    QFile::remove(gAjustesConsultas.gRutaMascaraConsultas);
    // The bare name is no statement: the data layer says so, and the window stays empty.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
    QString vista;
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [&](Lib_FrmCons3& v) {
        vista = v.SQL;
        EXPECT_EQ(v.ListView1->topLevelItemCount(), 0);
        QTest::keyClick(v.ListView1, Qt::Key_Escape);
    });
    gConsultas->ConsultaSearch("V_TA_DEPOSITO");
    EXPECT_EQ(vista, "V_TA_DEPOSITO ");
}

TEST_F(ServicioConsultasPrueba, OrdenarPorLaListaSoloSinOrderBy) {
    // The list sorts its texts: "10" before "2"; the statement's own order keeps 10 last.
    for (const auto& [sql, primeros] :
         {std::pair{QString("SELECT IdDeposito, Descripcion FROM V_TA_DEPOSITO"),
                    QStringList{"1", "10", "2"}},
          std::pair{QString("SELECT IdDeposito FROM V_TA_DEPOSITO ORDER BY IdDeposito"),
                    QStringList{"1", "2", "3"}}}) {
        EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [&](Lib_FrmCons3& v) {
            EXPECT_EQ(v.OrdenarPorLwv, !sql.contains("ORDER BY")) << sql.toStdString();
            QStringList vistos;
            for (int i = 0; i < 3; ++i) vistos << v.ListView1->topLevelItem(i)->text(0);
            EXPECT_EQ(vistos, primeros) << sql.toStdString();
            QTest::keyClick(v.ListView1, Qt::Key_Escape);
        });
        gConsultas->ConsultaSearch(sql);
    }
}

TEST_F(ServicioConsultasPrueba, ColumnasExtraEnValoresYLaColeccionDelLlamadorQuedaVacia) {
    Coleccion columnas = NuevaColeccion();
    *columnas << "IdDeposito"
              << "NO_EXISTE";
    Coleccion delLlamador = columnas;
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [](Lib_FrmCons3& v) {
        v.ListView1->setCurrentItem(v.ListView1->topLevelItem(2));
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    gConsultas->CampoDevuelto = "Descripcion";
    gConsultas->ConsultaSearch("V_TA_DEPOSITO", &columnas, "");
    EXPECT_EQ(gConsultas->ValorDevuelto.ToText(), "O'HIGGINS");
    ASSERT_NE(gConsultas->Valores, nullptr);
    // A column the list does not have gives an empty value.
    EXPECT_EQ(*gConsultas->Valores, QStringList({"   3", ""}));
    EXPECT_EQ(columnas, nullptr);
    EXPECT_TRUE(delLlamador->isEmpty());
}

TEST_F(ServicioConsultasPrueba, ConMarcasDevuelveLasFilasMarcadas) {
    // "1" is not one of "10,2": membership is exact.
    EnVentana<Lib_FrmCons3>("Lib_FrmCons3", [&](Lib_FrmCons3& v) {
        ASSERT_EQ(v.ListView1->topLevelItemCount(), 4);
        EXPECT_EQ(v.ListView1->topLevelItem(Fila(v, "CENTRAL"))->checkState(0), Qt::Unchecked);
        EXPECT_EQ(v.ListView1->topLevelItem(Fila(v, "NORTE"))->checkState(0), Qt::Checked);
        EXPECT_EQ(v.ListView1->topLevelItem(Fila(v, "SUR 50%"))->checkState(0), Qt::Checked);
        v.ListView1->topLevelItem(Fila(v, "CENTRAL"))->setCheckState(0, Qt::Checked);
        v.ListView1->topLevelItem(Fila(v, "NORTE"))->setCheckState(0, Qt::Unchecked);
        QTest::mouseClick(v.CmdAceptar, Qt::LeftButton);
    });
    gConsultas->Checks = true;
    gConsultas->CampoDevuelto = "IdDeposito";
    gConsultas->ValorDevuelto = QString("antes");
    gConsultas->ConsultaSearch("V_TA_DEPOSITO", nullptr, "", nullptr, nullptr, "", false, "10,2");
    ASSERT_NE(gConsultas->Valores, nullptr);
    EXPECT_EQ(*gConsultas->Valores, QStringList({"   1", "  10"}));
    // Check boxes answer in Valores only: the single value is the fresh window's, none.
    EXPECT_TRUE(gConsultas->ValorDevuelto.IsEmpty());
    EXPECT_FALSE(gConsultas->Checks);
}

}  // namespace
