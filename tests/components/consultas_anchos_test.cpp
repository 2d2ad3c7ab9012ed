// The saved column widths of the list window, "CONSULTASLEN.QDX": read when the window loads,
// written when it unloads with GrabarCfg set.
#include "ConsultasPrueba.h"
#include "components/AnchosConsulta.h"
#include "components/Lib_FrmCons3.h"
#include "outside/controls/Conversiones.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>
#include <cstring>

namespace {

using controles::TwipsAPixeles;

class AnchosConsultaPrueba : public prueba::ConsultasPrueba {
  protected:
    QString Archivo() const { return Carpeta() + "/CONSULTASLEN.QDX"; }
    void EscribeArchivo(const QByteArray& bytes) {
        QFile f(Archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The widths in twips a window over the statement shows once loaded.
    static std::vector<long> Anchos(const QString& sql) {
        Lib_FrmCons3 v;
        v.SQL = sql;
        v.Form_Load();
        std::vector<long> a;
        for (int k = 1; k <= v.ListView1->columnCount(); ++k) a.push_back(v.AnchoColumna(k));
        return a;
    }
    const QString deposito = "SELECT Descripcion, IdDeposito, UnidadNegocio FROM V_TA_DEPOSITO";
};

TEST_F(AnchosConsultaPrueba, LecturaDeLosAnchosGuardados) {
    const std::vector<long> calculados = Anchos(deposito);
    ASSERT_EQ(calculados.size(), 3u);
    struct Caso {
        const char* nombre;
        QByteArray archivo;
        std::vector<long> esperados;
    };
    const Caso casos[] = {
        {"otra tabla", "\"V_TA_MOTIVOSTOCK\",\"1500|1500|1500|\"\r\n", calculados},
        {"todas", "\"v_ta_deposito\",\"1500|750|3000|\"\r\n", {1500, 750, 3000}},
        {"de mas", "\"V_TA_DEPOSITO\",\"1500|750|3000|4500|\"\r\n", {1500, 750, 3000}},
        // Fewer widths than columns: the first ones are applied, no message, the rest computed.
        {"de menos",
         "\"V_TA_DEPOSITO\",\"1500|\"\r\n\"V_TA_DEPOSITO\",\"900|900|900|\"\r\n",
         {1500, calculados[1], calculados[2]}},
        {"la ultima gana",
         "\"V_TA_DEPOSITO\",\"1500|750|3000|\"\r\n\"V_TA_DEPOSITO\",\"600|600|600|\"\r\n",
         {600, 600, 600}},
        {"nunca negativo", "\"V_TA_DEPOSITO\",\"-1500|abc|3000|\"\r\n", {0, 0, 3000}},
    };
    for (const Caso& c : casos) {
        EscribeArchivo(c.archivo);
        EXPECT_EQ(Anchos(deposito), c.esperados) << c.nombre;
    }
    // The search boxes stand over the saved widths.
    EscribeArchivo("\"V_TA_DEPOSITO\",\"1500|750|3000|\"\r\n");
    Lib_FrmCons3 v;
    v.SQL = deposito;
    v.show();
    EXPECT_EQ(v.CmbSearch[1]->width(), TwipsAPixeles(750 - 50));
}

TEST_F(AnchosConsultaPrueba, GuardarReemplazaElRegistroYConservaLosDemas) {
    EscribeArchivo("\"V_TA_DEPOSITO\",\"1|2|3|\"\r\n\"V_TA_MOTIVOSTOCK\",\"1500|3000|\"\r\n");
    {
        Lib_FrmCons3 v;
        v.GrabarCfg = true;
        v.SQL = deposito;
        v.Form_Load();
        v.ListView1->setColumnWidth(0, 100);
        v.ListView1->setColumnWidth(1, 50);
        v.ListView1->setColumnWidth(2, 200);
    }
    EXPECT_EQ(prueba::BytesDeArchivo(Archivo()),
              "\"V_TA_MOTIVOSTOCK\",\"1500|3000|\"\r\n\"V_TA_DEPOSITO\",\"1500|750|3000|\"\r\n");
    // Replaced whole: no temporary file is left beside it.
    EXPECT_EQ(QDir(Carpeta()).entryList({"CONSULTASLEN*"}, QDir::Files), QStringList{"CONSULTASLEN.QDX"});
    // The next window over the table shows them.
    EXPECT_EQ(Anchos(deposito), (std::vector<long>{1500, 750, 3000}));
}

TEST_F(AnchosConsultaPrueba, SinGrabarCfgNoSeEscribeNada) {
    {
        Lib_FrmCons3 v;
        v.SQL = deposito;
        v.Form_Load();
    }
    EXPECT_EQ(prueba::BytesDeArchivo(Archivo()), "<no existe>");
    // The first save creates the file.
    consultas::GuardaAnchos("V_TA_DEPOSITO", {15, 30});
    EXPECT_EQ(prueba::BytesDeArchivo(Archivo()), "\"V_TA_DEPOSITO\",\"15|30|\"\r\n");
}

TEST_F(AnchosConsultaPrueba, StkMaArticulosSeGuardaComoVtMaArticulosCuandoElArchivoExiste) {
    Ejecuta("CREATE TABLE Stk_ma_articulos (IDARTICULO varchar(25) NULL, DESCRIPCION varchar(100) NULL)");
    const QString sql = "SELECT IDARTICULO, DESCRIPCION FROM Stk_ma_articulos";
    // Without the file the name stays as the statement has it.
    {
        Lib_FrmCons3 v;
        v.GrabarCfg = true;
        v.SQL = sql;
        v.Form_Load();
        EXPECT_EQ(v.NombreTabla(), "Stk_ma_articulos");
    }
    {
        Lib_FrmCons3 v;
        v.GrabarCfg = true;
        v.SQL = sql;
        v.Form_Load();
        EXPECT_EQ(v.NombreTabla(), "VT_MA_ARTICULOS");
        v.ListView1->setColumnWidth(0, 100);
        v.ListView1->setColumnWidth(1, 200);
    }
    const QByteArray archivo = prueba::BytesDeArchivo(Archivo());
    EXPECT_TRUE(archivo.startsWith("\"Stk_ma_articulos\",")) << archivo.toStdString();
    EXPECT_TRUE(archivo.endsWith("\"VT_MA_ARTICULOS\",\"1500|3000|\"\r\n")) << archivo.toStdString();
    EXPECT_EQ(Anchos(sql), (std::vector<long>{1500, 3000}));
}

TEST_F(AnchosConsultaPrueba, UnArchivoQueNoSePuedeEscribirSeInformaAlDescargar) {
    QDir().mkpath(Carpeta() + "/CONSULTASLEN.QDX/ocupado");
    Lib_FrmCons3 v;
    v.GrabarCfg = true;
    v.SQL = deposito;
    v.Form_Load();
    Operador().EsperaMensajeQueContiene("CONSULTASLEN", operador::vbOK, "Aviso al Operador");
    v.Form_Unload();
}

}  // namespace

namespace {

// A width file that stands there but cannot be read keeps every line it holds: the save is
// refused with the window's message instead of writing the one table it knows. Without read
// permission; the tests may run as root, who reads any file, and then a socket stands there.
TEST_F(AnchosConsultaPrueba, UnArchivoQueNoSePuedeLeerNoSeReemplaza) {
    const QByteArray antes = "\"V_TA_MOTIVOSTOCK\",\"1500|3000|\"\r\n";
    int enchufe = -1;
    if (::geteuid() != 0) {
        EscribeArchivo(antes);
        ASSERT_EQ(::chmod(QFile::encodeName(Archivo()).constData(), 0200), 0);
    } else {
        enchufe = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        const QByteArray ruta = QFile::encodeName(Archivo());
        ASSERT_LT(static_cast<size_t>(ruta.size()), sizeof(direccion.sun_path));
        std::memcpy(direccion.sun_path, ruta.constData(), static_cast<size_t>(ruta.size()));
        ASSERT_EQ(::bind(enchufe, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)), 0);
    }
    {
        Lib_FrmCons3 v;
        v.GrabarCfg = true;
        v.SQL = deposito;
        v.Form_Load();
        Operador().EsperaMensajeQueContiene("CONSULTASLEN.QDX", operador::vbOK, "Aviso al Operador");
        v.Form_Unload();
    }
    struct stat datos {};
    ASSERT_EQ(::lstat(QFile::encodeName(Archivo()).constData(), &datos), 0);
    if (enchufe >= 0) {
        EXPECT_TRUE(S_ISSOCK(datos.st_mode));
        ::close(enchufe);
    } else {
        ::chmod(QFile::encodeName(Archivo()).constData(), 0600);
        EXPECT_EQ(prueba::BytesDeArchivo(Archivo()), antes);
    }
    EXPECT_EQ(QDir(Carpeta()).entryList({"CONSULTASLEN*"}, QDir::AllEntries | QDir::System),
              QStringList{"CONSULTASLEN.QDX"});
}

// The file is written through a new file of its own: a link planted under a fixed temporary
// name beside it is never written through.
TEST_F(AnchosConsultaPrueba, GuardarNoEscribeAtravesDeUnEnlace) {
    const QString victima = PlantaEnlace(Carpeta() + "/CONSULTASLEN.AUX");
    consultas::GuardaAnchos("V_TA_DEPOSITO", {15, 30});
    EXPECT_EQ(prueba::BytesDeArchivo(victima), "intacto");
    EXPECT_EQ(prueba::BytesDeArchivo(Archivo()), "\"V_TA_DEPOSITO\",\"15|30|\"\r\n");
}

}  // namespace
