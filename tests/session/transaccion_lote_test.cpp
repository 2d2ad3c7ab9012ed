// A save's batch in its transaction: what is sent, the checked COMMIT, and the order of the
// rollback, the error row and the message.
#include "SesionPrueba.h"
#include "outside/ado/Error.h"
#include "session/TransaccionLote.h"

namespace {

const QString kInsertA = "INSERT INTO TA_MENU (Clave, Nombre) VALUES ('A', 'uno')";
const QString kInsertB = "INSERT INTO TA_MENU (Clave, Nombre) VALUES ('B', 'dos')";
// A name longer than its column (8152).
const QString kFalla = "INSERT INTO TA_MENU (Clave, Nombre) VALUES ('C', '" + QString(101, 'x') + "')";

class TransaccionDelLote : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        AbreBase();
    }
    static size_t Menus() { return LeeFilas("SELECT Clave FROM TA_MENU").size(); }
    static prueba::Filas Errores() {
        return LeeFilas("SELECT Proceso, Error, Descripcion, SQL FROM AUX_ERR");
    }
    static long long Abiertas() {
        return gDB->gCnn->Execute("SELECT @@TRANCOUNT").Fields(0L).Value().ToInt64();
    }
};

TEST_F(TransaccionDelLote, SeConfirmaYNoQuedaAbierta) {
    TransaccionLote t;
    t.Texto() += "\r" + kInsertA + "\r" + kInsertB + "\r";
    EXPECT_TRUE(t.Confirma());
    EXPECT_FALSE(t.Resultado().HayError);
    EXPECT_EQ(Menus(), 2u);
    EXPECT_EQ(Abiertas(), 0);
    EXPECT_EQ(gDB->gCnn->Errors().Count(), 0);
    // Asked again, it sends nothing more.
    EXPECT_TRUE(t.Confirma());
    EXPECT_EQ(Abiertas(), 0);
}

// The batch reaches the database as the writer built it, its BEGIN included: the error row keeps
// what was sent.
TEST_F(TransaccionDelLote, ElLoteSeEnviaTalCual) {
    const struct {
        QStringView inicio;
        QString esperado;
    } casos[] = {
        {kInicioLote, "BEGIN TRANSACTION \r\r\r" + kInsertA + "\r" + kFalla + "\r"},
        {kInicioLoteCrLf, "BEGIN TRANSACTION\r\n\r" + kInsertA + "\r" + kFalla + "\r"},
    };
    for (const auto& c : casos) {
        Ejecuta("DELETE FROM AUX_ERR");
        TransaccionLote t(c.inicio);
        t.Texto() += "\r" + kInsertA + "\r" + kFalla + "\r";
        ASSERT_FALSE(t.Confirma());
        t.InformaFallo(FilaAuxErr{"PRUEBA", t.Resultado().NroError, t.Resultado().Descripcion});
        const prueba::Filas filas = Errores();
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0][3].ToText(), c.esperado);
        EXPECT_EQ(Menus(), 0u);
    }
}

TEST_F(TransaccionDelLote, UnCommitRechazadoNoEsUnExito) {
    // The batch ends its own transaction, so the COMMIT that follows finds none to end.
    TransaccionLote t;
    t.Texto() += "\r" + kInsertA + "\rCOMMIT TRANSACTION\r";
    EXPECT_FALSE(t.Confirma());
    EXPECT_TRUE(t.Resultado().HayError);
    EXPECT_EQ(t.Resultado().NroError, 3903);
    EXPECT_TRUE(t.Resultado().Lineas.startsWith("3903 : "));
    EXPECT_EQ(Abiertas(), 0);
    EXPECT_EQ(gDB->gCnn->Errors().Count(), 0);
}

// When the message shows, the transaction is over and the error row is written for good: another
// connection reads it, and nothing of the batch.
TEST_F(TransaccionDelLote, DeshaceLuegoLaFilaDeErrorYRecienElMensaje) {
    TransaccionLote t;
    t.Texto() += "\r" + kInsertA + "\r" + kFalla + "\r";
    ASSERT_FALSE(t.Confirma());
    const ResultadoLote r = t.Resultado();
    EXPECT_EQ(r.NroError, 8152);
    Operador().EsperaMensaje(r.Descripcion, operador::vbOK, "Aviso").Haciendo([] {
        EXPECT_EQ(Abiertas(), 0);
        EXPECT_EQ(Menus(), 0u);
        const prueba::Filas filas = Errores();
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0][0].ToText(), "PRUEBA");
        EXPECT_EQ(filas[0][1].ToInt64(), 8152);
    });
    t.InformaFallo(FilaAuxErr{"PRUEBA", r.NroError, r.Descripcion},
                   AvisoLote{r.Descripcion, operador::vbCritical, "Aviso"});
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbCritical);
}

// A writer that gives up after running its batch, or leaves through an error, leaves no
// transaction behind.
TEST_F(TransaccionDelLote, LoQueNadieConfirmaSeDeshace) {
    {
        TransaccionLote t;
        t.Texto() += "\r" + kInsertA + "\r";
        ASSERT_TRUE(t.Corre());
        EXPECT_EQ(Abiertas(), 1);
    }
    EXPECT_EQ(Abiertas(), 0);
    EXPECT_EQ(Menus(), 0u);

    TransaccionLote t;
    t.Texto() += "\r" + kInsertA + "\r";
    ASSERT_TRUE(t.Corre());
    Operador().EsperaMensaje("Abandonado", operador::vbOK).Haciendo([] {
        EXPECT_EQ(Abiertas(), 0);
        EXPECT_EQ(Menus(), 0u);
    });
    t.InformaFallo(std::nullopt, AvisoLote{"Abandonado", operador::vbOKOnly, QString()});
    EXPECT_FALSE(t.Confirma());
    EXPECT_EQ(Menus(), 0u);
    EXPECT_TRUE(Errores().empty());
}

// The one rule every writer ends a failed batch by: the row first, then the message, unless the
// error is one the writer settles itself; a writer that keeps no row writes none.
TEST_F(TransaccionDelLote, LaReglaDelFalloFilaYLuegoMensajeSalvoLoPropio) {
    const struct {
        const char* nombre;
        bool fila;
        std::vector<long> propios;
        bool propio;  // what the rule answers, and no message
    } casos[] = {
        {"ajeno", true, {ado::nativo::ClaveDuplicada}, false},
        {"propio", true, {ado::nativo::ClaveDuplicada, ado::nativo::Truncado}, true},
        {"sin_fila", false, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecuta("DELETE FROM AUX_ERR");
        TransaccionLote t;
        t.Texto() += "\r" + kInsertA + "\r" + kFalla + "\r";
        ASSERT_FALSE(t.Confirma());
        int avisos = 0;
        ReglaDeFallo regla{c.fila ? ReglaDeFallo::DelPrimerError("PRUEBA") : nullptr, c.propios,
                           [&](const ResultadoLote& r) {
                               ++avisos;
                               EXPECT_EQ(r.NroError, ado::nativo::Truncado);
                               // The transaction is over, and the row written for good.
                               EXPECT_EQ(Abiertas(), 0);
                               EXPECT_EQ(Errores().size(), c.fila ? 1u : 0u);
                           }};
        EXPECT_EQ(t.InformaFallo(regla), c.propio);
        EXPECT_EQ(avisos, c.propio ? 0 : 1);
        const prueba::Filas filas = Errores();
        ASSERT_EQ(filas.size(), c.fila ? 1u : 0u);
        if (c.fila) {
            EXPECT_EQ(filas[0][0].ToText(), "PRUEBA");
            EXPECT_EQ(filas[0][1].ToInt64(), ado::nativo::Truncado);
            EXPECT_EQ(filas[0][2].ToText().trimmed(), t.Resultado().Descripcion);
        }
        EXPECT_EQ(Menus(), 0u);
    }
}

}  // namespace
