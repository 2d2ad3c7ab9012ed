// LIKE patterns from typed text: each text finds exactly the names that contain it as written.
#include "PruebaDatos.h"
#include "db/PatronLike.h"

#include <QStringList>

namespace {

class PatronLikeTest : public prueba::PruebaDatos {
  protected:
    // The names, in insertion order, that the pattern of `buscado` finds.
    QStringList Encuentra(const QString& buscado) {
        QString sql =
            "SELECT Nombre FROM T_NOMBRES WHERE Nombre LIKE " + PatronLikeContiene(buscado) + " ORDER BY Id";
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs);
        QStringList nombres;
        for (; !rs.EOF(); rs.MoveNext()) nombres << rs.Fields("Nombre").Value().ToText();
        return nombres;
    }
};

TEST_F(PatronLikeTest, LosComodinesYLasComillasBuscanLoQueDicen) {
    AbreBase();
    Ejecuta("CREATE TABLE T_NOMBRES (Id int NOT NULL, Nombre varchar(50) NULL)");
    const QStringList nombres{"100% ALGODON", "1000 ALGODON", "A_B",     "AXB",
                              "[X] CAJA",     "X CAJA",       "O'BRIEN", "obrien"};
    for (int i = 0; i < nombres.size(); ++i)
        Ejecuta(QString("INSERT INTO T_NOMBRES (Id, Nombre) VALUES (%1, ").arg(i) +
                DB_Dll::SQLValue(nombres[i], "'").ToText() + ")");

    EXPECT_EQ(Encuentra("0%"), QStringList{"100% ALGODON"});
    EXPECT_EQ(Encuentra("_"), QStringList{"A_B"});
    EXPECT_EQ(Encuentra("[X]"), QStringList{"[X] CAJA"});
    EXPECT_EQ(Encuentra("o'b"), QStringList{"O'BRIEN"});
    EXPECT_EQ(Encuentra("x' OR '1'='1"), QStringList{});
    // Letter case is the collation's business, as for any other text.
    EXPECT_EQ(Encuentra("algodon"), (QStringList{"100% ALGODON", "1000 ALGODON"}));
    // Nothing typed finds every name.
    EXPECT_EQ(Encuentra("").size(), nombres.size());
}

TEST(PatronLike, CadaComodinVaEnSuConjunto) {
    EXPECT_EQ(EscapaComodinesLike("a%b_c[d]"), "a[%]b[_]c[[]d]");
    EXPECT_EQ(PatronLikeContiene("O'B"), "'%O''B%'");
}

}  // namespace
