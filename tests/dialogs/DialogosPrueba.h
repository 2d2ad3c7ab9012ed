#pragma once
// The dialogs' tests stand on the voucher tests' ground (a fresh main database open on gDB) and
// add what the pickers read: a few tables that other parts of the program own are made here when
// the schema does not have them yet, with the columns the pickers read.
#include "../vouchers/CptesPrueba.h"

#include <QApplication>
#include <QStringList>

namespace prueba {

class DialogosPrueba : public CptesPrueba {
  protected:
    // The table, made by `ddl` when the schema lacks it.
    static void AseguraTabla(const QString& tabla, const QString& ddl) {
        if (!gDB->ExisteTablaDB(tabla)) Ejecuta(ddl);
    }
    static void AseguraCampo(const QString& tabla, const QString& campo, const QString& tipo) {
        ASSERT_TRUE(gDB->VerCampoDB(tabla, campo, true, tipo, true))
            << tabla.toStdString() << "." << campo.toStdString();
    }

    // The stock movements the purchase-order rows look their reception up in, and the transport
    // delivery notes read with the vouchers applied to them.
    static void AseguraStock() {
        AseguraTabla(
            "V_MV_STOCK",
            "CREATE TABLE V_MV_STOCK (TC varchar(4) NULL, IDCOMPROBANTE varchar(13) NULL, IDCOMPLEMENTO "
            "int NULL, FECHA datetime NULL)");
        for (const char* campo :
             {"CUENTAPROVEEDOR varchar(25)", "TC_ORIGEN varchar(4)", "IDCOMPROBANTE_ORIGEN varchar(13)",
              "IDVIAJE varchar(13)", "Revisado bit"}) {
            const QString c = QString::fromLatin1(campo);
            AseguraCampo("V_MV_STOCK", c.section(' ', 0, 0), c.section(' ', 1));
        }
        AseguraTabla(
            "MV_APLICACION",
            "CREATE TABLE MV_APLICACION (TC varchar(4) NULL, IDComprobante varchar(13) NULL, Tco_Origen "
            "varchar(4) NULL, IDComprobante_Origen varchar(13) NULL)");
    }
};

}  // namespace prueba
