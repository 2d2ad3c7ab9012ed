#pragma once
// The lookup tests' ground: the components' ground (a fresh main database open on gDB) with a few
// deposits, the query masks on and their file written as session start writes it, and a fresh
// lookup service. Other folders' tests that open a lookup use its two free helpers.
#include "ComponentesPrueba.h"
#include "components/Lib_ClsCons3.h"
#include "session/MascarasConsulta.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <array>
#include <functional>
#include <initializer_list>

namespace prueba {

// The lookup service as session start leaves it: on gDB's connection, with the query masks on and
// their file written in `carpeta`; created afresh on first use.
inline void PreparaConsultas(const QString& carpeta) {
    gConsultas.Libera();
    gAjustesConsultas.gConnString = gDB->gConnString;
    gAjustesConsultas.gUsarMascarasConsultas = true;
    gAjustesConsultas.gRutaMascaraConsultas = carpeta + "/consultas.qdx";
    CreaArchivoConsultas();
}

// Announces to the scripted operator the modal window `nombre`: shown, worked by `accion`,
// answered with its result.
template <class Ventana>
void EnVentana(operador::OperadorGuionado& guion, const QString& nombre,
               std::function<void(Ventana&)> accion) {
    guion.EsperaDialogo(nombre, [accion](QDialog& d) {
        auto& v = dynamic_cast<Ventana&>(d);
        v.show();
        v.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        accion(v);
        return v.result();
    });
}

class ConsultasPrueba : public ComponentesPrueba {
  protected:
    void SetUp() override {
        ComponentesPrueba::SetUp();
        PreparaConsultas(Carpeta());
        Ejecuta(
            "INSERT INTO V_TA_DEPOSITO (IdDeposito, Descripcion, UnidadNegocio) VALUES "
            "('   1', 'CENTRAL', '   1'), ('   2', 'NORTE', '   1'), ('   3', 'O''HIGGINS', '   2'), "
            "('  10', 'SUR 50%', '   2')");
    }
    void TearDown() override {
        gConsultas.Libera();
        ComponentesPrueba::TearDown();
    }

    // A mask file of these records (table, columns, filter), in this order.
    void EscribeMascaras(std::initializer_list<std::array<QString, 3>> registros) {
        QByteArray bytes;
        for (const auto& r : registros) {
            MascaraConsulta m;
            m.TituloConsulta = "PRUEBA";
            m.TablaConsulta = r[0];
            m.CamposConsulta = r[1];
            m.FiltroConsulta = r[2];
            bytes += m.Registro();
        }
        QFile f(gAjustesConsultas.gRutaMascaraConsultas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Announces the modal window `nombre`: shown, worked by `accion`, answered with its result.
    template <class Ventana>
    void EnVentana(const QString& nombre, std::function<void(Ventana&)> accion) {
        prueba::EnVentana<Ventana>(Operador(), nombre, std::move(accion));
    }
};

}  // namespace prueba
