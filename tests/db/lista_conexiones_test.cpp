// BASES.TXT: what the writer leaves on disk, byte for byte, and what the reader makes of it.
#include "PruebaDatos.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Cp1252.h"

#include <QDir>

namespace {

using Dovrant2::Utilidades;

class ListaConexionesPrueba : public prueba::PruebaDatos {
  protected:
    QString Archivo() const { return Carpeta() + "/BASES.TXT"; }
    QByteArray Bytes() const {
        QFile f(Archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Escribe(const QByteArray& b) {
        QFile f(Archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

TEST_F(ListaConexionesPrueba, GrabaUnaLineaPorConexionEnAnsiConCrLf) {
    LBM_Common::GrabaConexion("STOCK / SRV01", "stock", "stock", "stock", "srv01", "", false);
    LBM_Common::GrabaConexion(" AÑO / SRV02 ", " año ", "año", "año", " srv02:1433 ", "", true);
    const QByteArray esperado = "STOCK / SRV01,stock,stock," + Utilidades::Encripta("stock").toLatin1() +
                                ",srv01\r\n" + "A\xD1O / SRV02,a\xF1o,a\xF1o," +
                                plataforma::ACp1252(Utilidades::Encripta("año")) + ",#srv02:1433\r\n";
    EXPECT_EQ(Bytes(), esperado);

    const auto r = LeeConexiones(Archivo());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].Clave, "AÑO / SRV02");
    EXPECT_EQ(r[1].Campo2, "año");
    EXPECT_EQ(Utilidades::Desencripta(r[1].Campo4), "año");
    EXPECT_EQ(r[1].Servidor, "#srv02:1433");
}

TEST_F(ListaConexionesPrueba, SufijoDePuertoYDireccionAlternativa) {
    LBM_Common::PuertoBases = "1433";
    LBM_Common::GrabaConexion("A / S", "a", "a", "a", "s", "", false);
    LBM_Common::GrabaConexion("B / S", "b", "b", "b", "s", "alt", false);
    const auto r = LeeConexiones(Archivo());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Servidor, "s:1433");
    EXPECT_EQ(r[1].Servidor, "s/alt:1433");
}

TEST_F(ListaConexionesPrueba, UnaComaEnUnCampoNoRompeElRegistro) {
    LBM_Common::GrabaConexion("BASE,2 / SRV", "base,2", "base,2", "base,2", "srv", "", false);
    LBM_Common::GrabaConexion("OTRA / SRV", "otra", "otra", "otra", "srv", "", false);
    EXPECT_TRUE(Bytes().startsWith("\"BASE,2 / SRV\",\"base,2\",\"base,2\","));
    const auto r = LeeConexiones(Archivo());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Clave, "BASE,2 / SRV");
    EXPECT_EQ(r[0].Campo2, "base,2");
    EXPECT_EQ(r[0].Servidor, "srv");
    EXPECT_EQ(r[1].Clave, "OTRA / SRV");
}

TEST_F(ListaConexionesPrueba, UnaLineaCortaNoTomaCamposDeLaSiguiente) {
    Escribe(
        "CORTA / S,corta\r\nLARGA / S,larga,larga,XX,srv\r\n\r\n  \"CITA\" , dos "
        ",tres,cuatro,cinco,seis\r\n");
    const auto r = LeeConexiones(Archivo());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Clave, "CORTA / S");
    EXPECT_EQ(r[0].Campo2, "corta");
    EXPECT_EQ(r[0].Servidor, "");
    EXPECT_EQ(r[1].Clave, "LARGA / S");
    EXPECT_EQ(r[1].Servidor, "srv");
    // Leading blanks are skipped, a quoted field runs to its quote, a sixth field is no record.
    EXPECT_EQ(r[2].Clave, "CITA");
    EXPECT_EQ(r[2].Campo2, "dos");
    EXPECT_EQ(r[2].Servidor, "cinco");
}

TEST_F(ListaConexionesPrueba, ArchivoAusenteNoTieneRegistros) {
    EXPECT_TRUE(LeeConexiones(Archivo()).empty());
}

TEST_F(ListaConexionesPrueba, NoPoderEscribirLlegaAlLlamador) {
    LBM_Common::RutaBases = Carpeta() + "/no/existe/BASES.TXT";
    EXPECT_THROW(LBM_Common::GrabaConexion("A / S", "a", "a", "a", "s", "", false), plataforma::RuntimeError);
}

}  // namespace
