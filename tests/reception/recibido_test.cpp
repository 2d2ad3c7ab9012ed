// What a stored reception took in of each note, told apart from its differences by the complements
// and deposits its rows hold: a note of which nothing arrived has only its differences stored, under
// the complement after its (empty) received posting, in a deposit that is not the receiving one.
#include "reception/RecibidoRecepcion.h"

#include <gtest/gtest.h>

namespace {

using recepcion::ComplementoGrabado;

struct CasoRecibido {
    const char* nombre;
    std::vector<ComplementoGrabado> filas;  // note, complement, deposit
    QString deposito;                       // the receiving deposit read
    QStringList recibidos;                  // "note|complement", or "note|" when nothing arrived
};

TEST(LoRecibidoDeUnaRecepcion, CadaRemitoTomaSuPosteoRecibidoNoSusDiferencias) {
    // `recibe`: the receiving deposit a differences row names (saves since they name it).
    const auto f = [](const char* remito, long complemento, const char* deposito, const char* recibe = "") {
        return ComplementoGrabado{QStringLiteral("  RM"), QString::fromLatin1(remito), complemento,
                                  QString::fromLatin1(deposito), QString::fromLatin1(recibe)};
    };
    const CasoRecibido casos[] = {
        {"recibido_entero", {f("A", 1, "   1")}, "   1", {"A|1"}},
        {"recibido_con_diferencias", {f("A", 1, "   1"), f("A", 2, "   2")}, "   1", {"A|1"}},
        {"diferencias_en_dos_depositos",
         {f("A", 1, "   1"), f("A", 2, "   2"), f("A", 2, "   5")},
         "   1",
         {"A|1"}},
        // Nothing of it arrived: complement 1 was its empty received posting.
        {"nada_recibido", {f("A", 2, "   2")}, "", {"A|"}},
        {"nada_del_primero_y_el_otro_recibido",
         {f("A", 2, "   2"), f("B", 3, "   1")},
         "   1",
         {"A|", "B|3"}},
        {"el_primero_recibido_y_nada_del_otro",
         {f("A", 1, "   1"), f("B", 3, "   2")},
         "   1",
         {"A|1", "B|"}},
        {"nada_del_primero_y_el_otro_con_diferencias",
         {f("A", 2, "   2"), f("B", 3, "   1"), f("B", 4, "   2")},
         "   1",
         {"A|", "B|3"}},
        // Received as its rows hold it, whatever the letter case or the blanks.
        {"deposito_escrito_de_otro_modo", {f("a", 1, "1"), f("B", 3, "   1")}, "1", {"A|1", "B|3"}},
        // Saves since the differences name the receiving deposit, and a note that writes nothing
        // takes no complement.
        {"nada_recibido_nombra_el_que_recibe", {f("A", 2, "   2", "   1")}, "   1", {"A|"}},
        {"nada_de_ninguno",
         {f("A", 2, "   2", "   1"), f("B", 4, "   2", "   1"), f("B", 4, "   5", "   1")},
         "   1",
         {"A|", "B|"}},
        {"uno_sin_lineas_antes_de_otro_entero", {f("B", 1, "   1")}, "   1", {"B|1"}},
        {"nada_del_primero_sin_lineas_y_otro_entero",
         {f("A", 2, "   2", "   1"), f("B", 3, "   1")},
         "   1",
         {"A|", "B|3"}},
        {"en_parte_y_de_mas",
         {f("A", 1, "   1"), f("A", 2, "   2", "   1"), f("B", 3, "   1"), f("B", 4, "   2", "   1")},
         "   1",
         {"A|1", "B|3"}},
        // Saved before: a note without lines took a complement and wrote nothing, so the rows of
        // the one after it cannot tell received from differences (nothing names the deposit).
        {"antes_uno_sin_lineas_y_otro_solo", {f("B", 2, "   1")}, "", {"B|"}},
    };
    for (const CasoRecibido& c : casos) {
        SCOPED_TRACE(c.nombre);
        const recepcion::LoRecibido r = recepcion::LeeLoRecibido(c.filas);
        EXPECT_EQ(r.Deposito, c.deposito);
        QStringList recibidos;
        for (const QString& remito : {QStringLiteral("A"), QStringLiteral("B")}) {
            bool esta = false;
            for (const ComplementoGrabado& x : c.filas)
                esta = esta || x.Remito.compare(remito, Qt::CaseInsensitive) == 0;
            if (!esta) continue;
            const std::optional<long> k = r.Complemento(QStringLiteral("RM"), remito);
            recibidos << remito + "|" + (k ? QString::number(*k) : QString());
        }
        EXPECT_EQ(recibidos, c.recibidos);
    }
}

}  // namespace
