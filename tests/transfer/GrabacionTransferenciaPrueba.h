#pragma once
// The transfer's save on the demo data: the document on a session, its per-order grid filled row
// by row as the detail load lays it out (a heading row per order, then its article lines), the
// header and trip as an operator leaves them, and what the database holds afterwards.
#include "TransferenciaPrueba.h"
#include "vouchers/GrillasDetalle.h"

#include <initializer_list>
#include <vector>

namespace prueba {

// One article line of an order in the per-order grid.
struct LineaGrilla {
    QString codigo;
    QString descripcion;
    QString unidad;
    QString propuesta;  // what the load proposed (column 5)
    QString cantidad;   // what the operator left (column 6)
    QString importe;    // the order line's unit amount (column 7)
    QString proveedor;
    QString lotes;   // column 11
    QString series;  // column 12
    QString pideLote = "0";
    QString pideSerie = "0";
    QString perecedero = "0";
};

class GrabacionTransferenciaPrueba : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        Documento();
        D().MSFlexGrid1.SetCols(GrillaDetalleCptes::Columnas);
        D().MSFlexGrid1.SetRows(1);
    }

    // An order's heading row and its lines.
    void Orden(const QString& numero, std::initializer_list<LineaGrilla> lineas) {
        Orden(numero, std::vector<LineaGrilla>(lineas));
    }
    void Orden(const QString& numero, const std::vector<LineaGrilla>& lineas) {
        namespace col = GrillaDetalleTransferencia;
        controles::FlexGrid& g = D().MSFlexGrid1;
        long r = g.Rows();
        g.SetRows(r + 1);
        g.SetTextMatrix(r, col::TC, "OC");
        g.SetTextMatrix(r, col::Numero, numero);
        g.SetTextMatrix(r, col::Tipo, "CPTE");
        for (const LineaGrilla& l : lineas) {
            r = g.Rows();
            g.SetRows(r + 1);
            const std::pair<long, QString> celdas[] = {{col::Codigo, l.codigo},
                                                       {col::Descripcion, l.descripcion},
                                                       {col::Unidad, l.unidad},
                                                       {col::CantidadCpte, l.propuesta},
                                                       {col::Cantidad, l.cantidad},
                                                       {col::Importe, l.importe},
                                                       {col::Tipo, "A"},
                                                       {col::PideLote, l.pideLote},
                                                       {col::PideSerie, l.pideSerie},
                                                       {col::NroLote, l.lotes},
                                                       {col::NroSerie, l.series},
                                                       {col::Perecedero, l.perecedero},
                                                       {col::PideTalle, "0"},
                                                       {col::InsumosPorPorcentaje, "0"},
                                                       {col::UnidadVenta, l.unidad},
                                                       {col::TipoCoeficiente, "*"},
                                                       {col::Coeficiente, "0"},
                                                       {col::CantidadVenta, "0"},
                                                       {col::Proveedor, l.proveedor}};
            for (const auto& [c, t] : celdas) g.SetTextMatrix(r, c, t);
        }
    }

    // From deposit 1 to the annex (3), on a new trip with its vehicle and driver.
    void Cabecera(const QString& origen = "1", const QString& destino = "3") {
        D().C("IdDepositoOrigen").Texto = origen;
        D().C("IdDepositoDestino").Texto = destino;
        DatosDelViaje();
        D().C("PRECINTO").Texto = "PR-0604";
        D().C("OBSERVACIONES").Texto = "SALE A LAS 8";
    }
    // The open trip 602 chosen in the combo, continued from the annex into deposit 1.
    void ViajeAbierto() {
        D().Ctl.CmbLista << QStringLiteral("VJ-000100000602X (1)");
        D().Ctl.CmbListaIndice = static_cast<int>(D().Ctl.CmbLista.size()) - 1;
        Cabecera("3", "1");
    }

    QString Transferencia() { return Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA"); }
    QString Viaje() { return Texto("SUCURSAL_REP") + Texto("NUMERO_REP") + Texto("LETRA_REP"); }

    void EsperaConfirmacion(int respuesta = operador::vbYes) {
        Operador().EsperaMensajeQueContiene(
            "¿Está seguro que desea Grabar la TR (Transferencia Entre Depósitos): ", respuesta, "ATENCIÓN");
    }
    void EsperaReporte(int respuesta = operador::vbNo) {
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", respuesta,
                                 "ATENCIÓN");
    }
    void EsperaPendientes(const QStringList& ordenes, int primera, int segunda = operador::vbYes) {
        Operador().EsperaMensaje("Las siguientes Ordenes de Compra quedaron con Pendientes: \r\n" +
                                     ordenes.join("\r\n") + "\r\n¿Desea Finalizarlas?",
                                 primera, "ATENCIÓN");
        if (primera == operador::vbYes)
            Operador().EsperaMensaje(
                "IMPORTANTE!!!\r\nDICHAS ORDENES DE TRABAJO CON PENDIENTES SE DARÁN POR "
                "FINALIZADAS.\r\n¿CONFIRMA?",
                segunda, "ATENCIÓN");
    }
    void EsperaDiferencias(const QString& orden, int respuesta) {
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + orden +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 respuesta, "ATENCIÓN");
    }
    void Termina() {
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }

    // The transfer's stock rows: "complement deposit article quantity", in the order written.
    static QStringList Filas(const QString& transferencia) {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT IdComplemento, LTRIM(IdDeposito), LTRIM(IdArticulo), Cantidad FROM "
                      "V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                      transferencia + "' ORDER BY Id"))
            l << QString("%1 %2 %3 %4").arg(f[0].ToText(), f[1].ToText(), f[2].ToText(), f[3].ToText());
        return l;
    }
    static int AuxErr() { return Cuenta("SELECT COUNT(*) FROM AUX_ERR"); }
};

inline LineaGrilla Linea(const QString& codigo, const QString& descripcion, const QString& unidad,
                         const QString& propuesta, const QString& cantidad, const QString& importe,
                         const QString& proveedor) {
    LineaGrilla l;
    l.codigo = codigo;
    l.descripcion = descripcion;
    l.unidad = unidad;
    l.propuesta = propuesta;
    l.cantidad = cantidad;
    l.importe = importe;
    l.proveedor = proveedor;
    return l;
}

// The demo's purchase-order lines as the load shows them.
inline LineaGrilla Aceite(const QString& cantidad, const QString& propuesta = "24") {
    return Linea("100", "ACEITE DE GIRASOL 1.5 L", "UN", propuesta, cantidad, "100", "2001");
}
// The demo's yoghurt perishes, and deposit 1 holds it without an expiry date.
inline LineaGrilla Yogur(const QString& cantidad) {
    LineaGrilla l = Linea("104", "YOGUR BEBIBLE FRUTILLA 1 L", "UN", "30", cantidad, "150", "2002");
    l.perecedero = "1";
    return l;
}

}  // namespace prueba
