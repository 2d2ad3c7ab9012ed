#pragma once
// The ground of the collector exchange's tests: the demo data with a purchase-order book ("OC",
// point of sale 1, letter R) and purchase-order lines under the numbers of the demo's delivery
// notes, since the exchange takes every voucher for a purchase order; the document (or, for the
// walks, the window) with the notes loaded into its grids; and a folder for the collector's files.
#include "ColectoraArchivosPrueba.h"
#include "RecepcionPrueba.h"

#include <QDir>
#include <QTabWidget>

namespace prueba {

class ColectoraPrueba : public RecepcionPrueba {
  protected:
    void SetUp() override {
        RecepcionPrueba::SetUp();
        Ejecuta(QStringList{
            // Their own purchase-order book, in place of the demo's.
            "DELETE FROM V_TA_CPTE WHERE CODIGO = '  OC'",
            "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema, LETRAS, A_SUC_DEFAULT) VALUES ('  OC', 1, "
            "'COMPRAS', 'R', 1)",
            // The lines of the notes, as purchase-order lines of supplier 1001.
            "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IdArticulo, Descripcion, IdUnidad, "
            "Cantidad, Importe, IdUnidadBase, Equiv_UDBase, CantidadUd, Cuenta) SELECT '  OC', "
            "IDCOMPROBANTE, "
            "SECUENCIA, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, IdUnidadBase, Equiv_UDBase, "
            "CantidadUd, Cuenta FROM V_MV_CPTEINSUMOS WHERE TC = '  RM'",
            "INSERT INTO VT_PROVEEDORES (CODIGO, RAZON_SOCIAL) VALUES ('1001', 'SUCURSAL NORTE S.A.')"});
        QDir(Carpeta()).mkpath("colector");
    }

    // The collector's folder, as the file dialogs return it (with its separator).
    QString Colector() const { return Carpeta() + "/colector/"; }

    // The document with the list loaded and these notes ticked and loaded into the detail grids.
    recepcion::DocumentoRecepcion& ConDetalle(std::initializer_list<int> notas) {
        recepcion::DocumentoRecepcion& d = Documento();
        d.cmdCargar_Click();
        Marca(notas);
        EXPECT_TRUE(d.SSTab1_Click(1));
        EXPECT_TRUE(d.Estado.DetalleCargado);
        return d;
    }
    // The window, likewise.
    Frm_Mv_Ingresorio& AbreConDetalle(std::initializer_list<int> notas, bool muestra = false) {
        Frm_Mv_Ingresorio& f = muestra ? AbreYMuestra() : Abre();
        f.cmdCargar_Click();
        Marca(notas);
        f.SSTab1->setCurrentIndex(1);
        EXPECT_TRUE(f.Estado.DetalleCargado);
        return f;
    }

    // The operator's answers up to the file dialog of the export or the import.
    void EligeExportar(const QString& carpeta) {
        Operador().EsperaMensaje("¿Desea realizar la exportación de los datos a Colector?", operador::vbYes,
                                 "Aviso al Usuario");
        Operador().EsperaArchivo("GUARDAR EN ...", carpeta + "OCCABE");
    }
    void EligeImportar(const QString& carpeta) {
        Operador().EsperaMensaje("¿Desea realizar la importación de los datos del Colector?", operador::vbYes,
                                 "Aviso al Usuario");
        Operador().EsperaArchivo("ABRIR DESDE ...", carpeta + "OCCABE.DAT");
    }
    void EsperaExportado(const QString& carpeta) {
        Operador().EsperaMensaje(
            "Se ha exportado la información para la Colectora.\r\nSe han creado los archivos: "
            "\r\n" +
                carpeta + "OCCABE.DAT\r\n" + carpeta + "OCDETA.DAT\r\nExportación Finalizada.",
            operador::vbOK, "Aviso al Usuario");
    }
    void EsperaImportado(const QString& carpeta) {
        Operador().EsperaMensaje(
            "Se ha importado la información de la Colectora.\r\nSe han leido los archivos: "
            "\r\n" +
                carpeta + "OCCABE.DAT\r\n" + carpeta + "OCDETA.DAT\r\nImportación Finalizada.",
            operador::vbOK, "Aviso al Usuario");
    }
    // The text of the last message the operator saw.
    QString UltimoMensaje() {
        return Operador().Vistos().empty() ? QString() : Operador().Vistos().back().texto;
    }

    // The collector's files written by hand: lines joined with CR LF, Windows-1252.
    void EscribeColector(const QStringList& detalle, const QStringList& cabecera = {"000101-00"}) {
        EscribeColectorEn(Colector(), detalle, cabecera);
    }

    static QStringList Marcas() { return MarcasColectora(LeeFilas(kConsultaMarcasColectora)); }
};

}  // namespace prueba
