// The forms' common look on a real window: skin, icon and toolbar style, and the status bar with
// the cash box it registers.
#include "session/Decoracion.h"
#include "SesionPrueba.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/SkinFramework.h"
#include "outside/controls/StatusBar.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/RuntimeError.h"
#include "session/Sesion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTest>
#include <functional>

namespace {

const char* const kPaneles[] = {"MENSAJE", "SERVER", "USUARIO", "BASEDEDATOS", "CAJA", "VERSION"};

// A form as the main forms are put together: its skin control, its toolbar and its status bar,
// reached by name.
class FormularioPrueba : public QMainWindow {
  public:
    explicit FormularioPrueba(bool conSkin = true) {
        if (conSkin) (new controles::SkinFramework(this))->setObjectName("SkinFramework1");
        barra = new Pendrix2021::Pendrix(this);
        barra->setObjectName("Pendrix1");
        addToolBar(barra);
        estado = new controles::StatusBar(this);
        setStatusBar(estado);
        for (const char* clave : kPaneles) estado->AgregaPanel(clave, QString(), QString(clave) == "MENSAJE");
    }
    controles::SkinFramework* Skin() { return findChild<controles::SkinFramework*>("SkinFramework1"); }
    Pendrix2021::Pendrix* barra;
    controles::StatusBar* estado;
};

// The multiple-document frame of the family keeps its toolbars as they are.
class frmMDI : public QMainWindow {
    Q_OBJECT
};

QString Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class DecoracionPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase("PRUEBA", prueba::Esquema::Principal, true);
        CreaBase("KT_ESTADISTICAS", prueba::Esquema::Estadisticas);
        CopiaEstilos();
    }
    void TearDown() override {
        qApp->setStyleSheet(QString());
        SesionPrueba::TearDown();
    }
    // The shipped skins, in the program folder's "Styles" as an installation has them.
    void CopiaEstilos() {
        const QString origen = QStringLiteral(DEPOSITO_FUENTES_DIR "/resources/Styles");
        QDir(Carpeta()).mkpath("Styles/iTunes");
        for (const QString& f :
             {QString("Vista.cjstyles"), QString("WinXP.Luna.cjstyles"), QString("WinXP.Royale.cjstyles"),
              QString("Office2007.cjstyles"), QString("iTunes/Normalitunes.ini")})
            ASSERT_TRUE(QFile::copy(origen + "/" + f, Carpeta() + "/Styles/" + f)) << f.toStdString();
    }
    // The family's INI file; the workstation is PUESTO01 and the Windows user "operador".
    void EscribeIni(const QString& texto) {
        ASSERT_TRUE(plataforma::EscribeArchivoCp1252(Carpeta() + "/Quelmar.INI", texto));
    }
    static void Inicia(const QString& linea) {
        QString oracle;
        ASSERT_TRUE(IniciaSesion(false, linea, oracle, ado::adUseClient));
    }
    static prueba::Filas Cajas() {
        return LeeFilas("SELECT IDCAJAS, DESCRIPCION FROM V_TA_Cajas ORDER BY IDCAJAS");
    }
    QString Log() const { return plataforma::LeeArchivoCp1252(Carpeta() + "/KTERR.LOG"); }
};

// The reception form's load: session, skin, icon and toolbars, status bar.
TEST_F(DecoracionPrueba, LaCargaDeUnFormularioLoDecoraYRegistraLaCaja) {
    EscribeIni("[PUESTO01|OPERADOR]\r\nFlatToolbars=0\r\n[OPERADORStyles]\r\nStyles=2\r\n");
    Inicia("@Server=(embebida);@DbName=PRUEBA;@Usuario=operador;@Password=;@Caja=7;");

    FormularioPrueba f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    AplicaSkin(f);
    AplicaIconoYBarras(f);
    ActualizaBarraEstado(*f.estado, QString());

    const QString luna = Contenido(Carpeta() + "/Styles/WinXP.Luna.cjstyles");
    ASSERT_FALSE(luna.isEmpty());
    EXPECT_EQ(gEstiloSkin, 2);
    EXPECT_EQ(f.Skin()->HojaDeEstilo(), luna);
    EXPECT_EQ(f.styleSheet(), luna);
    EXPECT_EQ(qApp->styleSheet(), luna);  // the dialogs wear the skin too
    EXPECT_EQ(f.Skin()->ApplyOptions() & 1, 1);

    EXPECT_EQ(f.barra->StyleBar(), 0);
    ASSERT_FALSE(f.windowIcon().isNull());
    // The picture itself, compiled into the program: an icon whose file is not there is no null icon.
    EXPECT_FALSE(f.windowIcon().pixmap(64).isNull());
    EXPECT_EQ(f.windowIcon().pixmap(64).toImage(), QIcon(":/ICONVELMORA").pixmap(64).toImage());

    controles::StatusBar& e = *f.estado;
    EXPECT_EQ(e.Panels("MENSAJE").Text(), "");
    EXPECT_EQ(e.Panels("SERVER").Text(), "Srv: (embebida)");
    EXPECT_EQ(e.Panels("USUARIO").Text(), "Uid: operador");
    EXPECT_EQ(e.Panels("BASEDEDATOS").Text(), "Db: PRUEBA");
    // Read through the row-security view: the user is no administrator.
    EXPECT_EQ(e.Panels("CAJA").Text(), "7 CAJA 7");
    EXPECT_EQ(e.Panels("VERSION").Text(), "V." DEPOSITO_VERSION_ESPERADA);
    for (const char* clave : {"SERVER", "USUARIO", "BASEDEDATOS", "CAJA"})
        EXPECT_EQ(e.Panels(clave).ToolTipText(), e.Panels(clave).Text()) << clave;
    EXPECT_EQ(e.Panels("VERSION").ToolTipText(), "");
    EXPECT_EQ(e.Panels("MENSAJE").ToolTipText(), "");

    const prueba::Filas cajas = Cajas();
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_EQ(cajas[1][0].ToText(), "   7");
    EXPECT_EQ(cajas[1][1].ToText(), "CAJA 7");

    // The next start finds the row and inserts nothing.
    FormularioPrueba otro;
    ActualizaBarraEstado(*otro.estado, QString());
    EXPECT_EQ(otro.estado->Panels("CAJA").Text(), "7 CAJA 7");
    EXPECT_EQ(Cajas().size(), 2u);
}

TEST_F(DecoracionPrueba, UnaSegundaLlamadaSoloCambiaElMensaje) {
    AbreBase();
    gCaja = "1";
    FormularioPrueba f;
    ActualizaBarraEstado(*f.estado, "Cargando");
    EXPECT_EQ(f.estado->Panels("MENSAJE").Text(), "Cargando");
    EXPECT_EQ(f.estado->Panels("CAJA").Text(), "1 CAJA 1");

    gDB->gServidor = "OTRO";
    gCaja = "9";
    ActualizaBarraEstado(*f.estado, "Listo");
    EXPECT_EQ(f.estado->Panels("MENSAJE").Text(), "Listo");
    EXPECT_EQ(f.estado->Panels("SERVER").Text(), "Srv: (embebida)");
    EXPECT_EQ(f.estado->Panels("CAJA").Text(), "1 CAJA 1");
    EXPECT_EQ(Cajas().size(), 1u);
}

TEST_F(DecoracionPrueba, SinCajaEnLaSesionEsLaCajaUno) {
    AbreBase();
    gCaja.clear();
    FormularioPrueba f;
    ActualizaBarraEstado(*f.estado, QString());
    EXPECT_EQ(gCaja, "1");
    EXPECT_EQ(f.estado->Panels("CAJA").Text(), "1 CAJA 1");
    EXPECT_EQ(Cajas().size(), 1u);
}

TEST_F(DecoracionPrueba, LaCajaVaALaBaseComoLiteral) {
    AbreBase();
    gCaja = "O'1";
    FormularioPrueba f;
    ActualizaBarraEstado(*f.estado, QString());
    EXPECT_EQ(f.estado->Panels("CAJA").Text(), "O'1 CAJA O'1");
    const prueba::Filas cajas = Cajas();
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_EQ(cajas[1][0].ToText(), " O'1");
}

// A cash box that cannot be registered leaves a line in the module's error log; the load goes on
// and shows nothing.
struct CasoCajaFallida {
    const char* nombre;
    const char* caja;
    const char* preparacion;  // run on the database first; may be empty
    const char* enElLog;
};

class CajaFallida : public DecoracionPrueba, public ::testing::WithParamInterface<CasoCajaFallida> {};

TEST_P(CajaFallida, QuedaEnElRegistroDeErrores) {
    const CasoCajaFallida& c = GetParam();
    if (*c.preparacion) Ejecuta(c.preparacion);
    AbreBase();
    gCaja = c.caja;
    FormularioPrueba f;
    ActualizaBarraEstado(*f.estado, QString());
    EXPECT_EQ(f.estado->Panels("CAJA").Text(), QString(c.caja) + " ");
    EXPECT_EQ(f.estado->Panels("VERSION").Text(), "V." DEPOSITO_VERSION_ESPERADA);
    const QString log = Log();
    EXPECT_TRUE(log.contains("Rutina: - ActualizaBarraEstado")) << log.toStdString();
    EXPECT_TRUE(log.contains(QString("No se pudo registrar la caja ") + c.caja)) << log.toStdString();
    EXPECT_TRUE(log.contains(c.enElLog)) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CajaFallida,
    ::testing::Values(
        CasoCajaFallida{"CodigoDemasiadoLargo", "12345", "", "IDCAJAS"},
        // A table that asks for a column the program does not know.
        CasoCajaFallida{
            "ColumnaObligatoria", "7",
            "DROP VIEW SS_V_TA_CAJAS\nDROP TABLE V_TA_Cajas\n"
            "CREATE TABLE V_TA_Cajas (IDCAJAS varchar(4) NOT NULL, DESCRIPCION varchar(100) NULL, "
            "Sucursal varchar(4) NOT NULL)",
            "Sucursal"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DecoracionPrueba, UnaBarraSinAlgunosPanelesLlenaLosQueTiene) {
    AbreBase();
    gCaja = "1";
    controles::StatusBar barra;
    barra.AgregaPanel("CAJA");
    barra.AgregaPanel("VERSION");
    ActualizaBarraEstado(barra, "x");
    EXPECT_EQ(barra.Panels("CAJA").Text(), "1 CAJA 1");
    EXPECT_EQ(barra.Panels("VERSION").Text(), "V." DEPOSITO_VERSION_ESPERADA);
}

TEST_F(DecoracionPrueba, TextoDeLaVersion) {
    EXPECT_EQ(TextoVersion("1.0.210"), "V.1.0.210");
    EXPECT_EQ(TextoVersion("2.3"), "V.2.3.0");
    EXPECT_EQ(VersionPrograma(), DEPOSITO_VERSION_ESPERADA);
}

// The skin of the Windows user, by the key "Styles" of the family's INI file.
struct CasoSkin {
    const char* nombre;
    const char* ini;  // the user's section; empty: no file at all
    int estilo;
    const char* hoja;  // below the program folder's "Styles"
};

class SkinDelUsuario : public DecoracionPrueba, public ::testing::WithParamInterface<CasoSkin> {};

TEST_P(SkinDelUsuario, EligeElArchivo) {
    const CasoSkin& c = GetParam();
    if (*c.ini) EscribeIni(QString("[OPERADORStyles]\r\n") + c.ini + "\r\n");
    FormularioPrueba f;
    AplicaSkin(f);
    EXPECT_EQ(gEstiloSkin, c.estilo);
    const QString hoja = Contenido(Carpeta() + "/Styles/" + c.hoja);
    ASSERT_FALSE(hoja.isEmpty());
    EXPECT_EQ(f.Skin()->HojaDeEstilo(), hoja);
    EXPECT_EQ(f.styleSheet(), hoja);
}

INSTANTIATE_TEST_SUITE_P(Casos, SkinDelUsuario,
                         ::testing::Values(CasoSkin{"SinClave", "", 1, "Vista.cjstyles"},
                                           CasoSkin{"Luna", "Styles=2", 2, "WinXP.Luna.cjstyles"},
                                           CasoSkin{"Royale", "Styles=3", 3, "WinXP.Royale.cjstyles"},
                                           CasoSkin{"iTunes", "Styles=4", 4, "iTunes/Normalitunes.ini"},
                                           CasoSkin{"OtroNumero", "Styles=9", 9, "Office2007.cjstyles"},
                                           CasoSkin{"Texto", "Styles=azul", 0, "Office2007.cjstyles"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DecoracionPrueba, SinArchivoDeSkinQuedaElAspectoNormal) {
    ASSERT_TRUE(QDir(Carpeta() + "/Styles").removeRecursively());
    FormularioPrueba f;
    f.setStyleSheet("QLabel { color: blue; }");
    AplicaSkin(f);
    EXPECT_EQ(f.Skin()->HojaDeEstilo(), "");
    EXPECT_EQ(f.styleSheet(), "QLabel { color: blue; }");
    EXPECT_EQ(qApp->styleSheet(), "");
}

TEST_F(DecoracionPrueba, UnFormularioSinControlDeSkinLlevaElErrorAQuienLlama) {
    FormularioPrueba f(false);
    try {
        AplicaSkin(f);
        FAIL() << "no error";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 438);
    }
}

TEST_F(DecoracionPrueba, ElMarcoMdiLlevaElIconoPeroNoTocaSusBarras) {
    gFlatToolbars = 0;
    frmMDI marco;
    auto* barra = new Pendrix2021::Pendrix(&marco);
    barra->setObjectName("Pendrix1");
    AplicaIconoYBarras(marco);
    EXPECT_FALSE(marco.windowIcon().isNull());
    EXPECT_EQ(barra->StyleBar(), 1);

    FormularioPrueba f;  // any other form gets the style, also a raised one
    AplicaIconoYBarras(f);
    EXPECT_EQ(f.barra->StyleBar(), 0);
}

}  // namespace

#include "decoracion_test.moc"
