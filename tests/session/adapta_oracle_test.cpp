// The Oracle form of a short query reads the TOP keyword, never three letters of a name or a literal.
#include "SesionPrueba.h"
#include "session/Sentencias.h"

namespace {

class AdaptaOracle : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        gDB->gConnString = "Provider=OraOLEDB.Oracle.1;Data Source=XE;User Id=u;Password=p;";
    }
};

TEST_F(AdaptaOracle, SoloLaPalabraTopCuenta) {
    for (const QString& sql : {QString("SELECT LAPTOP FROM T"), QString("SELECT A FROM T WHERE X = 'top 5'"),
                               QString("SELECT [TOP ] FROM T"), QString("SELECT A /* top */ FROM T")})
        EXPECT_EQ(AdaptaSQLOracle(sql), sql);
    EXPECT_EQ(AdaptaSQLOracle("SELECT STOPS, top 2 * FROM T"),
              "SELECT STOPS,  *  FROM T WHERE ROWNUM <=  2 ");
}

}  // namespace
