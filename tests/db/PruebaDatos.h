#pragma once
// The data layer's tests start from fresh session objects and leave none behind.
#include "EntornoPrueba.h"
#include "db/Instancias.h"
#include "db/ListaConexiones.h"

#include <QFile>
#include <QStringList>

namespace prueba {

class PruebaDatos : public EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        Limpia();
    }
    void TearDown() override {
        Limpia();
        EntornoPrueba::TearDown();
    }

    // gDB opened on a fresh embedded database of this test, as session start opens it.
    void AbreBase(const QString& usuario = "sa", const QString& base = "PRUEBA") {
        CreaBase(base);
        gDB->gServidor = ado::kServidorEmbebido;
        gDB->gDBName = base;
        gDB->gUsuario = usuario;
        gDB->gUserPassWord = "";
        gDB->OpenServerADODB(false, 3, QString(), true, true);
        ASSERT_TRUE(gDB->gOpenFlag);
    }

    // Runs a statement that must work.
    void Ejecuta(QString sql) {
        gDB->EjecutaConsultaSQL(sql);
        ASSERT_EQ(gDB->gCnn->Errors().Count(), 0)
            << sql.toStdString() << ": " << gDB->gCnn->Errors().Item(0).Description.toStdString();
    }
    // Fixture rows: statements that must work, in one transaction.
    void Ejecuta(const QStringList& sentencias) {
        gDB->gCnn->BeginTrans();
        for (const QString& sql : sentencias) Ejecuta(sql);
        gDB->gCnn->CommitTrans();
    }

    QString RutaBase(const QString& base = "PRUEBA") const { return Carpeta() + "/" + base + ".db"; }

  private:
    static void Limpia() { gEstadoDatos = EstadoDatos{}; }
};

}  // namespace prueba
