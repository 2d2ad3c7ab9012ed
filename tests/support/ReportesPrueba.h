#pragma once
// A report's tests: a database of the main schema with the sample delivery notes (and one more,
// never selected), the report library reading it through its connection, and PDF files written
// into the test's folder; the named formulas a form hands every report.
#include "EntornoPrueba.h"
#include "NotasRecepcionPrueba.h"
#include "outside/maker/Reportes.h"
#include "outside/platform/Ajustes.h"

namespace prueba {

class ReportesPrueba : public EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        CreaBase();
        cnn.Open(CadenaConexion());
        AgregaNotasDeEjemplo(cnn);
        AgregaNota(cnn, "RM", "000100000003R", QDate(2026, 12, 3), {{"ART4", "Clavo", "UN", 7}});
        reportes.Conexion(cnn);
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    }

    // The company's name holds an apostrophe; the address ends in the blanks of missing keys.
    static QStringList Formulas() {
        return {"NombreEmpresa = 'D'Angelo Hnos. S.A.'", "Direccion = 'Av. Mitre 120  '",
                "Localidad = 'Rosario'", "Telefono = '341-5550101'", "Parametros = 'Detallado'"};
    }
    // Runs the report with those formulas, as a form does.
    void Ejecuta(const QString& nombre, const QString& seleccion) {
        QStringList f = Formulas();
        reportes.EjecutaReporte(nombre, {QString()}, seleccion, "DSN=PRUEBA; UID=sa; PWD=", f[0], f[1], f[2],
                                f[3], f[4], "", "", "");
    }

    ado::Connection cnn;
    Dovrant2::Reportes reportes;
};

}  // namespace prueba
