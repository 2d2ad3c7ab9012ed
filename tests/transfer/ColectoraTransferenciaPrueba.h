#pragma once
// The ground of the transfer's exchange with the data collector: the collector's folder, the list
// and the per-order grid filled by hand or loaded from the demo's orders, the operator's answers up
// to the file dialogs, the files written by hand and the marks read back.
#include "ColectoraArchivosPrueba.h"
#include "TransferenciaPrueba.h"
#include "components/ArchivosColectora.h"
#include "vouchers/GrillasDetalle.h"

#include <QDir>
#include <QFile>

namespace prueba::colectora_transferencia {

// The demo's orders the tests name.
using prueba::kOC201;
using prueba::kOC202;
using prueba::kOC204;
using prueba::kOC206;

namespace col = GrillaDetalleTransferencia;

const QString kAviso = QStringLiteral("Aviso al Usuario");

// A row of the per-order grid as the loader leaves it: an order's header row (only `numero`) or an
// article line.
struct FilaGrilla {
    QString numero;  // set: a "CPTE" row
    QString codigo;
    QString descripcion;
    QString cantidad;  // column 5, the available quantity
    QString venta;     // column 19, the same in sales units
    QString unidad = QStringLiteral("UN");
};

class ColectoraTransferencia : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        QDir(Carpeta()).mkpath("colector");
    }

    QString Colector() const { return Carpeta() + "/colector/"; }
    QByteArray Escrito(const char* archivo) { return prueba::BytesDeArchivo(Colector() + archivo); }
    QStringList Archivos() { return QDir(Colector()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The list holding these orders, none ticked.
    void Ordenes(const QStringList& ordenes) {
        for (const QString& o : ordenes) {
            transferencia::ListaOrdenes::Fila f;
            f.Textos = {QString(), "OC", o, QString(), QString(), QString(), QString(), QString(), QString()};
            D().LvwOC.Agrega(f);
        }
    }
    // The per-order grid holding these rows below its header row.
    void Grilla(const std::vector<FilaGrilla>& filas) {
        controles::FlexGrid& g = D().MSFlexGrid1;
        g.SetCols(col::Columnas);
        g.SetRows(static_cast<long>(filas.size()) + 1);
        long r = 1;
        for (const FilaGrilla& f : filas) {
            for (long c = 0; c < col::Columnas; ++c) g.SetTextMatrix(r, c, QString());
            if (!f.numero.isEmpty()) {
                g.SetTextMatrix(r, col::TC, "OC");
                g.SetTextMatrix(r, col::Numero, f.numero);
                g.SetTextMatrix(r, col::Tipo, "CPTE");
            } else {
                g.SetTextMatrix(r, col::Codigo, f.codigo);
                g.SetTextMatrix(r, col::Descripcion, f.descripcion);
                g.SetTextMatrix(r, col::Unidad, f.unidad);
                g.SetTextMatrix(r, col::CantidadCpte, f.cantidad);
                g.SetTextMatrix(r, col::CantidadVenta, f.venta);
                g.SetTextMatrix(r, col::Tipo, "A");
            }
            ++r;
        }
    }

    // The operator's answers up to the file dialog.
    void EligeExportar() {
        Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbYes, kAviso);
        Operador().EsperaArchivo("GUARDAR EN ...", Colector() + "OCCABE");
    }
    void EligeImportar() {
        Operador().EsperaMensaje(colectora::kPreguntaImportar, operador::vbYes, kAviso);
        Operador().EsperaArchivo("ABRIR DESDE ...", Colector() + "OCCABE.DAT");
    }
    // An export with no article line to send: the listed orders' heading lines, an empty detail,
    // no line marked; the form starts a new transfer.
    void ExportaSinLineas() {
        EligeExportar();
        EsperaExportado();
        D().cmdExportar_Click();
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        EXPECT_EQ(Archivos(), (QStringList{"OCCABE.DAT", "OCDETA.DAT"}));
        EXPECT_TRUE(Escrito("OCDETA.DAT").isEmpty());
        EXPECT_FALSE(Marcas().join(",").contains("EN COLECTORA"));
        EXPECT_FALSE(D().ModoViaje());
        EXPECT_EQ(D().Ctl.SSTab1, 0);
    }
    void EsperaExportado() {
        Operador().EsperaMensaje(
            colectora::MensajeExportado(Colector() + "OCCABE.DAT", Colector() + "OCDETA.DAT"), operador::vbOK,
            kAviso);
    }
    void EsperaImportado() {
        Operador().EsperaMensaje(
            colectora::MensajeImportado(Colector() + "OCCABE.DAT", Colector() + "OCDETA.DAT"), operador::vbOK,
            kAviso);
    }

    // The collector's files written by hand.
    void EscribeColector(const QStringList& detalle, const QStringList& cabecera = {"000201-00"}) {
        prueba::EscribeColectorEn(Colector(), detalle, cabecera);
    }

    static QStringList Marcas() {
        return prueba::MarcasColectora(LeeFilas(prueba::kConsultaMarcasColectora));
    }

    // A row of a grid: the texts of these columns.
    static QStringList Celdas(const controles::FlexGrid& g, long r, std::initializer_list<long> columnas) {
        QStringList l;
        for (long c : columnas) l << g.TextMatrix(r, c);
        return l;
    }
    // Order 0001-00000230-X of supplier 2001 asks the oil in boxes (2) and by the unit (5); a
    // reception put both into deposit 1. Its number.
    static QString OrdenEnDosUnidades() {
        const QString oc = QStringLiteral("000100000230X");
        Ejecuta(QStringList{
            "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, "
            "Importe) "
            "VALUES ('  OC', '" +
                oc + "', '0001', '00000230', 'X', '01/12/2026', '2001', 'LITORAL', 0)",
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '" +
                oc +
                "', 1, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  CJ', 2, 2000, '  CJ', 0, "
                "0, "
                "'2001')",
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) VALUES ('  OC', '" +
                oc +
                "', 2, '                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 5, 500, '  UN', 0, 0, "
                "'2001')",
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, "
            "IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) "
            "VALUES ('  RC', '000100000330R', 1, 1, '06/12/2026', '   1', '                      100', '  "
            "CJ', "
            "2, "
            "2, '  CJ', '2001', '  OC', '" +
                oc + "')",
            "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
            "IdArticulo, "
            "IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) "
            "VALUES ('  RC', '000100000330R', 1, 2, '06/12/2026', '   1', '                      100', '  "
            "UN', "
            "5, "
            "5, '  UN', '2001', '  OC', '" +
                oc + "')"});
        return oc;
    }
    // The orders of deposit 1 listed, these ticked, and their lines loaded for the annex.
    transferencia::DocumentoTransferencia& CargaDetalle(const QStringList& ordenes) {
        transferencia::DocumentoTransferencia& d = Documento();
        Lista("1");
        for (const QString& o : ordenes) Marca(Fila(o), true);
        d.C("IdDepositoDestino").Texto = "3";
        EXPECT_TRUE(d.SSTab1_Click(1));
        return d;
    }
    static long Color(controles::FlexGrid& g, long r, long c) {
        g.SetRow(r);
        g.SetCol(c);
        return g.CellBackColor();
    }
};

// A detail line as the collector brings it back.
inline QString Linea(const QString& seis, const QString& barras, const QString& descripcion,
                     const QString& articulo, const QString& cantidad, const QString& venta,
                     const QString& contada, const QString& contadaVenta) {
    return seis + "-0" + barras + descripcion.leftJustified(13, ' ', true) + "1" + articulo.leftJustified(6) +
           cantidad + venta + contada + contadaVenta;
}

}  // namespace prueba::colectora_transferencia
