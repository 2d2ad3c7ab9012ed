#pragma once
// The ground of the embedded engine's tests: a fresh database of the main schema (with the
// demo rows) opened through the Engine interface, and helpers that run text and show results.
#include "EntornoPrueba.h"
#include "outside/ado/Engine.h"
#include "outside/ado/embedded/MotorEmbebido.h"

#include <QStringList>
#include <memory>

namespace prueba {

// Rows as text: values joined by "|", rows by ";" (Null shows as "NULL").
inline QString Filas(const ado::ResultSet& rs) {
    QStringList filas;
    for (const auto& fila : rs.Rows) {
        QStringList valores;
        for (const ado::Variant& v : fila) valores << (v.IsNull() ? QStringLiteral("NULL") : v.ToText());
        filas << valores.join(u'|');
    }
    return filas.join(u';');
}

inline QString Errores(const ado::EngineResult& r) {
    QStringList e;
    for (const ado::Error& x : r.Errors) e << QStringLiteral("%1: %2").arg(x.NativeError).arg(x.Description);
    return e.join(QStringLiteral(" / "));
}

class MotorEmbebidoPrueba : public EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        CreaBase(QStringLiteral("PRUEBA"), Esquema::Principal, true);
        motor = ado::embebido::CreaMotorEmbebido(Carpeta(), QStringLiteral("PRUEBA"));
        motor->Open();
    }
    void TearDown() override {
        motor.reset();
        EntornoPrueba::TearDown();
    }

    ado::EngineResult Ejecuta(const QString& sql, const std::vector<ado::Variant>& params = {}) {
        return motor->Execute(sql, params);
    }
    // Runs text that must succeed; the first result's rows as text.
    QString Lee(const QString& sql, const std::vector<ado::Variant>& params = {}) {
        ado::EngineResult r = motor->Execute(sql, params);
        EXPECT_FALSE(r.Failed()) << sql.toStdString() << " -> " << Errores(r).toStdString();
        return r.Sets.empty() ? QString() : Filas(r.Sets.front());
    }
    void Bien(const QString& sql, const std::vector<ado::Variant>& params = {}) {
        ado::EngineResult r = motor->Execute(sql, params);
        ASSERT_FALSE(r.Failed()) << sql.toStdString() << " -> " << Errores(r).toStdString();
    }

    std::unique_ptr<ado::Engine> motor;
};

// A small fixture table of every kind of column, with its three rows.
class ConTablaPrueba : public MotorEmbebidoPrueba {
  protected:
    void SetUp() override {
        MotorEmbebidoPrueba::SetUp();
        Bien(
            "CREATE TABLE dbo.MV_PRUEBA (Id int IDENTITY(1,1) NOT NULL, Codigo varchar(10) NOT NULL,\r\n"
            "  [NUMERO ASIENTO] int NULL, Fecha datetime NULL, Texto varchar(20) NULL, Importe money "
            "NULL,\r\n"
            "  Activo bit NULL, CONSTRAINT PK_MV_PRUEBA PRIMARY KEY CLUSTERED (Id))");
        Bien(
            "INSERT INTO MV_PRUEBA (Codigo, [NUMERO ASIENTO], Fecha, Texto, Importe, Activo) "
            "VALUES ('A', 10, '01/12/26', 'uno', 12.5, 1)\r"
            "INSERT INTO MV_PRUEBA (Codigo, [NUMERO ASIENTO], Fecha, Texto, Importe, Activo) "
            "VALUES ('B', 20, '05/12/26 10:30', NULL, 3.25, 0)\r"
            "INSERT INTO MV_PRUEBA (Codigo, [NUMERO ASIENTO], Fecha, Texto, Importe, Activo) "
            "VALUES ('   C', 30, '10/12/2026', 'Ñandú', NULL, NULL)");
    }
};

}  // namespace prueba
