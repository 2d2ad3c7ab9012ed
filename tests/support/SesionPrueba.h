#pragma once
// The session tests' ground: the common test environment with every session global and object
// back to a new process's state before and after each test, and a few helpers to open the main
// connection, write fixture rows and configuration keys, and look at the databases from a
// connection of their own.
#include "EntornoPrueba.h"
#include "db/Instancias.h"
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "session/ModGlobal.h"

#include <QStringList>
#include <vector>

namespace prueba {

using Filas = std::vector<std::vector<ado::Variant>>;

class SesionPrueba : public EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        Reinicia();
    }
    void TearDown() override {
        Reinicia();
        EntornoPrueba::TearDown();
    }

    static void Reinicia() { ReiniciaSesionParaPruebas(); }

    // Opens gDB on a database of the test, as session start does.
    static void AbreBase(const QString& base = "PRUEBA", const QString& usuario = "sa") {
        gDB->gServidor = ado::kServidorEmbebido;
        gDB->gDBName = base;
        gDB->gUsuario = usuario;
        gDB->gUserPassWord.clear();
        gDB->OpenServerADODB(false, ado::adUseClient, QString(), true, true);
        ASSERT_TRUE(gDB->gOpenFlag);
    }

    // A query's rows, read on a connection of its own.
    static Filas LeeFilas(const QString& sql, const QString& base = "PRUEBA") {
        ado::Connection c;
        c.Open(CadenaConexion(base));
        ado::Recordset rs = c.Execute(sql);
        Filas filas;
        while (!rs.EOF()) {
            std::vector<ado::Variant> fila;
            for (long i = 0; i < rs.Fields().Count(); ++i) fila.push_back(rs.Fields(i).Value());
            filas.push_back(fila);
            rs.MoveNext();
        }
        return filas;
    }

    // Fixture rows: the statements (each may be a batch) run on one connection of their own, in
    // one transaction.
    static void Ejecuta(const QStringList& sentencias, const QString& base = "PRUEBA") {
        ado::Connection c;
        c.Open(CadenaConexion(base));
        c.BeginTrans();
        for (const QString& sql : sentencias) c.Execute(sql);
        c.CommitTrans();
    }
    static void Ejecuta(const QString& sql, const QString& base = "PRUEBA") {
        Ejecuta(QStringList{sql}, base);
    }
    // A configuration key of the main database.
    static void PoneCfg(const QString& clave, const QString& valor) {
        // The demo rows may hold the key already: the test's value replaces theirs.
        Ejecuta("DELETE FROM TA_CONFIGURACION WHERE Clave = '" + clave + "'");
        Ejecuta("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('" + clave + "', '" + valor + "')");
    }
};

}  // namespace prueba
