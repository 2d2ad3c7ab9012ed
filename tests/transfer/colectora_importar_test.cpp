// The transfer's import of the collector's counts into both grids (or of nothing, naming the line
// it cannot take), the round trip that brings every line back whole, the window's keys, and what an
// exchange takes and keeps from other work.
#include "ColectoraTransferenciaPrueba.h"
#include "ConsultasPrueba.h"
#include "TecleoCelda.h"
#include "TecleoLotes.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/FlexGridVista.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/FormulariosCptes.h"

#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace prueba::colectora_transferencia;

// --------------------------------------------------------------------------- the import

TEST_F(ColectoraTransferencia, LasCuentasDeLaColectoraEnAmbasGrillas) {
    transferencia::DocumentoTransferencia& d = Documento();
    EscribeColector({
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000010"),
        Linea("000202", "00000000000105", "QUESO", "105", "000010", "00000045", "000008", "00000036"),
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "003.50", "00000003"),
    });
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();

    const controles::FlexGrid& g = d.MSFlexGrid1;
    // Orders A, B, A: a header row each time the order changes.
    ASSERT_EQ(g.Rows(), 7);
    const std::initializer_list<long> columnas = {col::TC,          col::Numero,          col::Codigo,
                                                  col::Unidad,      col::CantidadCpte,    col::Cantidad,
                                                  col::Tipo,        col::TipoCoeficiente, col::CantidadVenta,
                                                  col::UnidadVenta, col::Proveedor,       col::Perecedero};
    const QString medio = "3" + QString(QLocale().decimalPoint()) + "5";
    const QList<QStringList> esperadas = {
        {"OC", kOC201, "", "", "", "", "CPTE", "", "", "", "", ""},
        {"", "", "100", "UN", "24", "12", "A", "*", "10", "  UN", "2001", "0"},
        {"OC", kOC202, "", "", "", "", "CPTE", "", "", "", "", ""},
        // The cheese is counted by the unit and sold by the kilogram: 8 units are 36 kg.
        {"", "", "105", "UN", "10", "8", "A", "/", "36", "  KG", "2002", "1"},
        {"OC", kOC201, "", "", "", "", "CPTE", "", "", "", "", ""},
        {"", "", "100", "UN", "24", medio, "A", "*", "3", "  UN", "2001", "0"},
    };
    for (long r = 1; r < g.Rows(); ++r) EXPECT_EQ(Celdas(g, r, columnas), esperadas[r - 1]) << "fila " << r;
    // The count is the editable quantity; the weighed cheese's sales quantity too.
    controles::FlexGrid& g1 = d.MSFlexGrid1;
    EXPECT_EQ(Color(g1, 2, col::Cantidad), detalle::colores::Editables);
    EXPECT_NE(Color(g1, 2, col::CantidadVenta), detalle::colores::Editables);
    EXPECT_EQ(Color(g1, 4, col::CantidadVenta), detalle::colores::Editables);
    // The counted detail shows no amount column.
    EXPECT_EQ(g1.ColWidth(col::Importe), 0);

    // One consolidated row per article and unit, the counts summed.
    const controles::FlexGrid& c = d.MSFlexGrid2;
    ASSERT_EQ(c.Rows(), 4);
    EXPECT_EQ(Celdas(c, 1, {0, 1}), (QStringList{"OCs", "Consolidado"}));
    const QString quince = "15" + QString(QLocale().decimalPoint()) + "5";
    EXPECT_EQ(Celdas(c, 2, {2, 4, 5, 6, 7}), (QStringList{"100", "UN", "48", quince, "A"}));
    EXPECT_EQ(Celdas(c, 3, {2, 4, 5, 6, 7}), (QStringList{"105", "UN", "10", "8", "A"}));

    // The supplier of the first line, the header and the list out of reach, the detail in front.
    EXPECT_EQ(Texto("Cuenta"), "2001");
    EXPECT_EQ(d.Ctl.lblProv, "DISTRIBUIDORA DEL LITORAL");
    EXPECT_EQ(d.Ctl.SSTab1, 1);
    EXPECT_FALSE(d.Ctl.SSTab1Habilitada[0]);
    EXPECT_FALSE(d.Ctl.FrmEncHabilitado);
    EXPECT_FALSE(d.Ctl.cmdImportar.Habilitado);
    EXPECT_FALSE(d.Ctl.cmdCargar.Habilitado);
    EXPECT_TRUE(d.Ctl.Barra.Estado0B);
    EXPECT_FALSE(d.Estado.Visualizando);
    // Nothing written.
    EXPECT_TRUE(Marcas().isEmpty());
}

TEST_F(ColectoraTransferencia, UnaCuentaDelEncabezadoSeQueda) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.C("Cuenta").Texto = "2002";
    d.Ctl.lblProv = "LACTEOS PAMPA";
    EscribeColector(
        {Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012")});
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();
    EXPECT_EQ(Texto("Cuenta"), "2002");
    EXPECT_EQ(d.Ctl.lblProv, "LACTEOS PAMPA");
    EXPECT_EQ(d.MSFlexGrid1.TextMatrix(2, col::Proveedor), "2001");
}

TEST_F(ColectoraTransferencia, UnaLineaQueNoSePuedeTomarRechazaTodaLaImportacion) {
    const QString buena =
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012");
    const struct {
        const char* caso;
        QString linea;
        QString mensaje;
    } casos[] = {
        {"corta", buena.left(69), "La línea tiene 69 caracteres en lugar de 70."},
        {"sin número de orden", "0002A1" + buena.mid(6), "no son seis cifras"},
        {"orden inexistente",
         Linea("000999", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012"),
         "el artículo 100 no corresponde a ninguna línea de la orden de compra 000100000999X."},
        {"artículo de otra orden",
         Linea("000201", "00000000000104", "YOGUR", "104", "000024", "00000024", "000012", "00000012"),
         "el artículo 104 no corresponde a ninguna línea de la orden de compra 000100000201X."},
        {"código de barras de otro artículo",
         Linea("000201", "00000000000101", "ACEITE", "100", "000024", "00000024", "000012", "00000012"),
         "el código de barras 00000000000101 no es el del artículo 100."},
        {"cantidad con coma",
         Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "012,50", "00000012"),
         "deben ser cifras, con un punto decimal"},
        {"comillas en el código",
         Linea("000201", "00000000000100", "ACEITE", "1' OR", "000024", "00000024", "000012", "00000012"),
         "el artículo 1' OR no corresponde"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        transferencia::DocumentoTransferencia& d = Documento();
        EscribeColector({buena, c.linea});
        EligeImportar();
        Operador().EsperaMensajeQueContiene("Línea 2 de " + Colector() + "OCDETA.DAT: ", operador::vbOK,
                                            kAviso);
        d.cmdImportar_Click();
        EXPECT_TRUE(Operador().Vistos().back().texto.contains(c.mensaje))
            << Operador().Vistos().back().texto.toStdString();
        EXPECT_TRUE(Operador().Vistos().back().texto.endsWith("\r\nImportación Cancelada."));
        // The window is as it was.
        EXPECT_EQ(d.Ctl.SSTab1, 0);
        EXPECT_TRUE(d.Ctl.FrmEncHabilitado);
        EXPECT_TRUE(d.Ctl.cmdCargar.Habilitado);
        EXPECT_EQ(Texto("Cuenta"), "");
        EXPECT_LE(d.MSFlexGrid1.Rows(), 2);
        EXPECT_FALSE(Operador().Pendientes());
    }
}

TEST_F(ColectoraTransferencia, SinArchivosOSinElegirCarpetaNadaCambia) {
    transferencia::DocumentoTransferencia& d = Documento();
    // Cancelled: not a word.
    Operador().EsperaMensaje(colectora::kPreguntaImportar, operador::vbYes, kAviso);
    Operador().EsperaArchivo("ABRIR DESDE ...", "");
    d.cmdImportar_Click();
    Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbNo, kAviso);
    d.cmdExportar_Click();
    // The header file is looked for first.
    EligeImportar();
    Operador().EsperaMensaje(colectora::MensajeArchivoFaltante(Colector() + "OCCABE.DAT"), operador::vbOK,
                             kAviso);
    d.cmdImportar_Click();
    QFile(Colector() + "occabe.dat").open(QIODevice::WriteOnly);
    EligeImportar();
    Operador().EsperaMensaje(colectora::MensajeArchivoFaltante(Colector() + "OCDETA.DAT"), operador::vbOK,
                             kAviso);
    d.cmdImportar_Click();
    EXPECT_EQ(d.Ctl.SSTab1, 0);
    EXPECT_TRUE(d.Ctl.cmdImportar.Habilitado);
    EXPECT_FALSE(Operador().Pendientes());
}

// --------------------------------------------------------------------------- a file whole or not at all

// The window on the open trip 602, where the import button stands, with the collector's files of
// three lines: order 201's oil, `segunda` and order 202's yoghurt.
class ImportacionEnteraONada : public ColectoraTransferencia {
  protected:
    Frm_Mv_TransfDepxOC& VentanaConArchivos(const QString& segunda) {
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        f.Documento().CmbLista_Click(
            static_cast<int>(f.Documento().Ctl.CmbLista.indexOf("VJ-" + prueba::kVJ602 + " (1)")));
        EXPECT_TRUE(f.cmdImportar->isVisible());
        EscribeColector({kAceite, segunda, kYogur}, {"000201-00", "000202-00"});
        return f;
    }
    QString UltimoTexto() {
        return Operador().Vistos().empty() ? QString() : Operador().Vistos().back().texto;
    }
    // Pressed as the operator presses it.
    static void Importa(Frm_Mv_TransfDepxOC& f) { QTest::mouseClick(f.cmdImportar, Qt::LeftButton); }
    // The window as the trip's choice left it: the list in front, nothing imported.
    void ComoEstaba(Frm_Mv_TransfDepxOC& f) {
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        EXPECT_TRUE(f.SSTab1->isTabEnabled(0));
        EXPECT_TRUE(f.cmdImportar->isEnabled());
        EXPECT_TRUE(f.Documento().Ctl.FrmEncHabilitado);
        EXPECT_LE(f.Documento().MSFlexGrid1.Rows(), 2);
        EXPECT_TRUE(f.Documento().MSFlexGrid1.TextMatrix(1, col::Tipo).isEmpty());
        EXPECT_EQ(Texto("Cuenta"), "");
    }
    // The article rows of the per-order grid, "order|article|count".
    static QStringList Importadas(const controles::FlexGrid& g) {
        QStringList l;
        QString orden;
        for (long r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, col::Tipo) == "CPTE") orden = g.TextMatrix(r, col::Numero);
            if (g.TextMatrix(r, col::Tipo) == "A")
                l << orden + "|" + g.TextMatrix(r, col::Codigo) + "|" + g.TextMatrix(r, col::Cantidad);
        }
        return l;
    }

    const QString kAceite =
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012");
    const QString kVino =
        Linea("000201", "00000000000101", "VINO", "101", "000012", "00000012", "000006", "00000006");
    const QString kYogur =
        Linea("000202", "00000000000104", "YOGUR", "104", "000030", "00000030", "000030", "00000030");
};

// The database fails on the wine's article row, in the middle of the file (the server fails a read:
// a lost connection, a damaged page): whatever the operator answers the error, the import is
// cancelled naming the file and the line, and nothing of the file is taken, not even its first
// line. Once the database reads again, the same files come in whole.
TEST_F(ImportacionEnteraONada, UnErrorAlLeerCancelaLaImportacionSeaCualSeaLaRespuesta) {
    prueba::ArticuloIlegible(Carpeta(), "101");
    Frm_Mv_TransfDepxOC& f = VentanaConArchivos(kVino);
    const std::vector<int> respuestas[] = {
        {operador::vbIgnore}, {operador::vbAbort}, {operador::vbRetry, operador::vbIgnore}};
    for (const auto& r : respuestas) {
        SCOPED_TRACE(r.size() > 1 ? "Reintentar" : std::to_string(r[0]));
        EligeImportar();
        for (const int respuesta : r) Operador().EsperaMensajeQueContiene("integer overflow", respuesta);
        Operador().EsperaMensajeQueContiene("Línea 2 de " + Colector() + "OCDETA.DAT: ", operador::vbOK,
                                            kAviso);
        Importa(f);
        EXPECT_TRUE(UltimoTexto().contains("integer overflow")) << UltimoTexto().toStdString();
        EXPECT_TRUE(UltimoTexto().endsWith("\r\nImportación Cancelada.")) << UltimoTexto().toStdString();
        ComoEstaba(f);
    }

    prueba::ArticuloIlegible(Carpeta(), QString());
    EligeImportar();
    EsperaImportado();
    Importa(f);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Importadas(f.Documento().MSFlexGrid1),
              (QStringList{kOC201 + "|100|12", kOC201 + "|101|6", kOC202 + "|104|30"}));
}

// The supplier's name the window shows is read with the lines: a supplier whose row the database
// fails to read cancels the import as any query of the reading does, naming the line that needed
// it, whatever the operator answers; once it reads again, the files come in whole with its name.
TEST_F(ImportacionEnteraONada, UnProveedorQueNoSePuedeLeerCancelaLaImportacion) {
    const struct {
        const char* caso;
        const char* proveedor;
        int linea;
    } casos[] = {
        {"el proveedor de la línea 1", "2001", 1},
        {"el proveedor de la línea 3", "2002", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Frm_Mv_TransfDepxOC& f = VentanaConArchivos(kVino);
        prueba::FilaIlegible(Carpeta(), "VT_PROVEEDORES", "CODIGO", c.proveedor);
        const QString nombre = f.Documento().Ctl.lblProv;
        const std::vector<int> respuestas[] = {
            {operador::vbIgnore}, {operador::vbAbort}, {operador::vbRetry, operador::vbIgnore}};
        for (const auto& r : respuestas) {
            SCOPED_TRACE(r.size() > 1 ? "Reintentar" : std::to_string(r[0]));
            EligeImportar();
            for (const int respuesta : r) Operador().EsperaMensajeQueContiene("integer overflow", respuesta);
            Operador().EsperaMensajeQueContiene(
                "Línea " + QString::number(c.linea) + " de " + Colector() + "OCDETA.DAT: ", operador::vbOK,
                kAviso);
            Importa(f);
            EXPECT_TRUE(UltimoTexto().contains("integer overflow")) << UltimoTexto().toStdString();
            EXPECT_TRUE(UltimoTexto().endsWith("\r\nImportación Cancelada.")) << UltimoTexto().toStdString();
            ComoEstaba(f);
            EXPECT_EQ(f.Documento().Ctl.lblProv, nombre);
        }

        prueba::FilaIlegible(Carpeta(), "VT_PROVEEDORES", "CODIGO", QString());
        EligeImportar();
        EsperaImportado();
        Importa(f);
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(Importadas(f.Documento().MSFlexGrid1),
                  (QStringList{kOC201 + "|100|12", kOC201 + "|101|6", kOC202 + "|104|30"}));
        EXPECT_EQ(Texto("Cuenta"), "2001");
        EXPECT_EQ(f.Documento().Ctl.lblProv, "DISTRIBUIDORA DEL LITORAL");
        ventana.reset();
    }
}

// An error of the reading itself (here a column the order lines lack) goes to the import's own
// error dialog: Retry reads the files again from their start, and any other answer cancels the
// import as above, naming the line it was reading.
TEST_F(ImportacionEnteraONada, UnErrorDeLaLecturaTambienLaCancela) {
    Ejecuta("ALTER TABLE C_MV_CPTEINSUMOS DROP COLUMN Nro_Lote");
    Frm_Mv_TransfDepxOC& f = VentanaConArchivos(kVino);
    EligeImportar();
    Operador().EsperaMensajeQueContiene("Nro_Lote", operador::vbRetry);
    Operador().EsperaMensajeQueContiene("Nro_Lote", operador::vbIgnore);
    Operador().EsperaMensajeQueContiene("Línea 1 de " + Colector() + "OCDETA.DAT: ", operador::vbOK, kAviso);
    Importa(f);
    EXPECT_TRUE(UltimoTexto().endsWith("\r\nImportación Cancelada.")) << UltimoTexto().toStdString();
    ComoEstaba(f);
}

// A control character inside a field (a NUL, a tab, a form feed, a carriage return alone) is no
// collector's: the line is refused, naming the position, before any query is run, and the window
// stays as it was.
TEST_F(ImportacionEnteraONada, UnCaracterDeControlRechazaLaLinea) {
    const prueba::CaracterDeControl casos[] = {
        {"nulo en el artículo", 38, u'\0', "código de artículo"},
        {"tabulación en el código de barras", 20, u'\t', "código de barras"},
        {"salto de página en la descripción", 25, u'\f', "descripción"},
        {"retorno de carro en la cantidad contada", 70, u'\r', "cantidad contada en unidades de venta"},
    };
    Frm_Mv_TransfDepxOC& f = VentanaConArchivos(kVino);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EscribeColector({kAceite, c.En(kVino), kYogur}, {"000201-00", "000202-00"});
        EligeImportar();
        Operador().EsperaMensaje(c.Rechazo(2, Colector() + "OCDETA.DAT"), operador::vbOK, kAviso);
        Importa(f);
        ComoEstaba(f);
    }
}

// --------------------------------------------------------------------------- a trip continued from the
// collector

// An open trip whose first transfer took goods of two orders from deposit 1 to the annex, continued
// from the collector's counts and saved: every order whose goods the transfer moves, to deposit 1 or
// as differences, has its lines marked, none is left "EN COLECTORA" to be exported and moved again.
class ViajeDesdeLaColectora : public ColectoraTransferencia {
  protected:
    // What the first transfer took of an order, from deposit 1 into the annex.
    struct Llevada {
        const char* articulo;
        const char* unidad;
        int cantidad;
        int enBase;
        const char* base;
        const char* proveedor;
        QString orden;
    };
    // Trip `viaje`, still open, opened by transfer 0001-00000012-X, which took `llevadas` (each
    // order its own complement, its rows' lot `lote` as written, none NULL) and marked their orders.
    static void ViajeAbierto(const QString& viaje, const std::vector<Llevada>& llevadas,
                             const QString& lote = QString()) {
        QStringList s{
            "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, FECHA, VEHICULO, CHOFER, NOMBRE_CHOFER, "
            "UNEGOCIO_DESTINO) VALUES ('  VJ', '" +
                viaje + "', '10/12/2026', 'AC456EF', '   2', 'PEREZ MARIA', '   1')",
            "INSERT INTO MV_APLICACION (Cuenta, TC, Sucursal, Numero, Letra, IDCOMPROBANTE, TCO_ORIGEN, "
            "Sucursal_Origen, Numero_Origen, Letra_Origen, IDCOMPROBANTE_ORIGEN) VALUES ('" +
                QString::fromLatin1(llevadas.front().proveedor) + "', '  TR', '0001', '00000012', 'X', '" +
                kPrimera + "', '  VJ', '" + viaje.left(4) + "', '" + viaje.mid(4, 8) + "', '" +
                viaje.right(1) + "', '" + viaje + "')"};
        int complemento = 0;
        for (const Llevada& l : llevadas) {
            ++complemento;
            s << "UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = 'RECEPCIONADO|" + kPrimera +
                     " TRANSFERENCIA' WHERE IDCOMPROBANTE = '" + l.orden + "'";
            for (const auto& [secuencia, deposito, otro, signo] :
                 {std::tuple{1, "1", "3", -1}, std::tuple{2, "3", "1", 1}})
                s << QString(
                         "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                         "IdDeposito, IDDEPOSITO_DESTINO, IdArticulo, IdUnidad, Cantidad, CantidadUD, "
                         "IdUnidadBase, CuentaProveedor, IdMotivoStock, Tc_Origen, IdComprobante_Origen, "
                         "UNEGOCIO, NroLote) VALUES ('  TR', '%1', %2, %3, '10/12/2026', '%4', '%5', '%6', "
                         "'%7', %8, %9, '%10', '%11', '   1', '  OC', '%12', '   1', " +
                         (lote.isNull() ? QStringLiteral("NULL") : "'" + lote + "'") + ")")
                         .arg(kPrimera)
                         .arg(complemento)
                         .arg(secuencia)
                         .arg(QString::fromLatin1(deposito).rightJustified(4),
                              QString::fromLatin1(otro).rightJustified(4),
                              QString::fromLatin1(l.articulo).rightJustified(25),
                              QString::fromLatin1(l.unidad).rightJustified(4))
                         .arg(signo * l.cantidad)
                         .arg(signo * l.enBase)
                         .arg(QString::fromLatin1(l.base).rightJustified(4), QString::fromLatin1(l.proveedor),
                              l.orden);
        }
        Ejecuta(s);
    }

    // The trip chosen in the combo.
    int Elige(const QString& viaje) {
        const int item = static_cast<int>(D().Ctl.CmbLista.indexOf("VJ-" + viaje + " (1)"));
        EXPECT_GT(item, 0) << D().Ctl.CmbLista.join(", ").toStdString();
        D().CmbLista_Click(item);
        return item;
    }
    // The trip continued, its lines to the collector: each marked "EN COLECTORA" from the annex.
    void Exporta(const QString& viaje) {
        Elige(viaje);
        ASSERT_TRUE(D().SSTab1_Click(1));
        D().Ctl.cboSucTexto = "0001";
        D().Ctl.cboLetraTexto = "X";
        EligeExportar();
        EsperaExportado();
        D().cmdExportar_Click();
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    // The collector's counts: what was sent, except 0 for the lines of the order `enCero`.
    void Contado(const QString& enCero = QString()) {
        QStringList contadas;
        for (const QString& l : QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts))
            contadas << l.left(56) + (!enCero.isEmpty() && l.left(6) == enCero.mid(6, 6)
                                          ? "00000000000000"
                                          : l.mid(42, 6) + l.mid(48, 8));
        EscribeColector(contadas,
                        QString::fromLatin1(Escrito("OCCABE.DAT")).split("\r\n", Qt::SkipEmptyParts));
    }
    // The trip chosen again and the counts imported.
    void Importa(const QString& viaje) {
        Elige(viaje);
        EligeImportar();
        EsperaImportado();
        D().cmdImportar_Click();
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    }
    // GRABAR answered Yes; the transfer's number.
    QString Graba(const std::function<void()>& antesDelReporte = {}) {
        Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                            "ATENCIÓN");
        if (antesDelReporte) antesDelReporte();
        Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                 operador::vbNo, "ATENCIÓN");
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        D().Pendrix1_click("GRABAR");
        EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        return tr;
    }

    // The transfer's stock rows, "deposit order article unit quantity base", in the order written.
    static QStringList FilasDeStock(const QString& tr) {
        QStringList filas;
        for (const auto& f :
             LeeFilas("SELECT LTRIM(IdDeposito), IdComprobante_Origen, LTRIM(IdArticulo), "
                      "LTRIM(IdUnidad), Cantidad, CantidadUD FROM V_MV_STOCK WHERE TC = '  TR' AND "
                      "IdComprobante = '" +
                      tr + "' ORDER BY Id"))
            filas << QStringList{f[0].ToText(), f[1].ToText(), f[2].ToText(),
                                 f[3].ToText(), f[4].ToText(), f[5].ToText()}
                         .join(" ");
        return filas;
    }
    // Every line of these orders, "order|article|status", by order and sequence.
    static QStringList Lineas(const QStringList& ordenes) {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT IDCOMPROBANTE, LTRIM(IdArticulo), CONTROLADOPOR FROM C_MV_CPTEINSUMOS WHERE "
                      "IDCOMPROBANTE IN ('" +
                      ordenes.join("', '") + "') ORDER BY IDCOMPROBANTE, SECUENCIA"))
            l << f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText();
        return l;
    }
    // The same lines, each with the status `marca`.
    static QStringList Marcadas(const QStringList& ordenes, const QString& marca) {
        QStringList l;
        for (QString linea : Lineas(ordenes)) l << linea.section('|', 0, 1) + "|" + marca;
        return l;
    }

    void UnaOrdenEnCeroALasDiferencias(const QString& EnCero, const QStringList& Esperadas);

    // The collector's counts: the noodles' line (article 106) counted `Campos` (kilograms and
    // packets, as the file's last 14 characters), every other line as sent.
    void CuentaLosFideos(const QString& Campos) {
        QStringList contadas;
        for (const QString& l : QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts))
            contadas << l.left(56) + (l.mid(36, 6).trimmed() == "106" ? Campos : l.mid(42, 6) + l.mid(48, 8));
        EscribeColector(contadas,
                        QString::fromLatin1(Escrito("OCCABE.DAT")).split("\r\n", Qt::SkipEmptyParts));
    }
    // Order 206's noodles by deposit: "deposit:kilograms/packets" (rows marked annulled left out).
    static QStringList FideosPorDeposito(std::initializer_list<const char*> Depositos) {
        QStringList l;
        for (const char* deposito : Depositos) {
            const auto f = LeeFilas(
                "SELECT ISNULL(SUM(Cantidad), 0), ISNULL(SUM(CantidadUD), 0) FROM V_MV_STOCK WHERE Anulado = "
                "0 "
                "AND IdComprobante_Origen = '" +
                kOC206 + "' AND IdArticulo = '" + QString("106").rightJustified(25) + "' AND IdDeposito = '" +
                QString::fromLatin1(deposito).rightJustified(4) + "'")[0];
            l << QString::fromLatin1(deposito) + ":" + QString::number(f[0].ToDouble()) + "/" +
                     QString::number(f[1].ToDouble());
        }
        return l;
    }

    inline static const QString kPrimera = QStringLiteral("000100000012X");
    // Order 204's 5 soft drinks (supplier 2002) and order 206's 2 boxes of eggs (24 units,
    // supplier 2001).
    inline static const Llevada kGaseosas{"110", "UN", 5, 5, "UN", "2002", kOC204};
    inline static const Llevada kHuevos{"122", "CJ", 2, 24, "UN", "2001", kOC206};
};

// The import fills the empty supplier box from the first order (204, supplier 2002); the other
// supplier's order (206, 2001) is marked all the same.
TEST_F(ViajeDesdeLaColectora, UnViajeDeDosProveedoresMarcaTodasSusOrdenes) {
    const QString viaje = "000100000612X";
    ViajeAbierto(viaje, {kGaseosas, kHuevos});
    Documento();
    Exporta(viaje);
    const QStringList enColectora = Marcas().filter("EN COLECTORA");
    EXPECT_TRUE(enColectora.contains(kOC204 + "|110|EN COLECTORA|0001-X|3"))
        << enColectora.join(", ").toStdString();
    EXPECT_TRUE(enColectora.contains(kOC206 + "|122|EN COLECTORA|0001-X|3"))
        << enColectora.join(", ").toStdString();

    // The collector counted all of it.
    Contado();
    Importa(viaje);
    EXPECT_EQ(Texto("Cuenta"), "2002");
    const QString tr = Graba();

    // What moved: both orders out of the annex.
    EXPECT_EQ(FilasDeStock(tr),
              (QStringList{"3 " + kOC204 + " 110 UN -5 -5", "1 " + kOC204 + " 110 UN 5 5",
                           "3 " + kOC206 + " 122 CJ -2 -24", "1 " + kOC206 + " 122 CJ 2 24"}));
    // Every line of both orders marked by this transfer.
    const QStringList ordenes{kOC204, kOC206};
    EXPECT_EQ(Lineas(ordenes), Marcadas(ordenes, "RECEPCIONADO|" + tr + " TRANSFERENCIA"));
}

// A supplier typed with a blank before it is that supplier wherever the box filters: the trip's
// detail shows its order alone and, once the collector's counts of both orders are imported with
// the box so typed and saved, its order's lines are marked as the other supplier's are.
TEST_F(ViajeDesdeLaColectora, UnProveedorTecleadoConUnBlancoEsElMismoProveedor) {
    const QString viaje = "000100000612X";
    ViajeAbierto(viaje, {kGaseosas, kHuevos});
    Documento();
    Exporta(viaje);
    Contado();

    Valida("Cuenta", " 2002");
    EXPECT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(Texto("Cuenta"), " 2002");
    EXPECT_EQ(D().Ctl.lblProv, "LACTEOS PAMPA");
    Elige(viaje);
    ASSERT_TRUE(D().SSTab1_Click(1));
    QStringList detalle;
    for (long r = 1; r < D().MSFlexGrid1.Rows(); ++r)
        if (D().MSFlexGrid1.TextMatrix(r, col::Tipo) == "A")
            detalle << D().MSFlexGrid1.TextMatrix(r, col::Codigo);
    EXPECT_EQ(detalle, QStringList{"110"});
    Operador().EsperaMensaje("¿Realmente desea abandonar la carga de datos?", operador::vbYes,
                             "Aviso al Operador");
    D().Pendrix1_click("CANCELAR");

    Valida("Cuenta", " 2002");
    Importa(viaje);
    EXPECT_EQ(Texto("Cuenta"), " 2002");
    const QString tr = Graba();
    EXPECT_EQ(FilasDeStock(tr),
              (QStringList{"3 " + kOC204 + " 110 UN -5 -5", "1 " + kOC204 + " 110 UN 5 5",
                           "3 " + kOC206 + " 122 CJ -2 -24", "1 " + kOC206 + " 122 CJ 2 24"}));
    // Every line of both orders marked by this transfer.
    const QStringList ordenes{kOC204, kOC206};
    EXPECT_EQ(Lineas(ordenes), Marcadas(ordenes, "RECEPCIONADO|" + tr + " TRANSFERENCIA"));
}

// The trip carries order 206's eggs in 2 boxes of 10 (the order asks 12 a box). A trip's line
// without lots goes to the collector without its units, and the collector counts the 2 boxes and
// no units: the import takes the units the boxes hold, 20 (10 a box in "Uds x Bl"), and GRABAR
// moves them as counted; the annex keeps nothing, deposit 1 gets the 2 boxes with their 20.
TEST_F(ViajeDesdeLaColectora, LasCajasContadasSinUnidadesLlevanLasQueTienen) {
    const QString viaje = "000100000612X";
    ViajeAbierto(viaje, {{"122", "CJ", 2, 20, "UN", "2001", kOC206}});
    Documento();
    Exporta(viaje);
    Contado();
    Importa(viaje);
    const controles::FlexGrid& g = D().MSFlexGrid1;
    long r = 1;
    while (r < g.Rows() && g.TextMatrix(r, col::Codigo) != "122") ++r;
    ASSERT_LT(r, g.Rows());
    EXPECT_EQ(Celdas(g, r, {col::Cantidad, col::CantidadVenta, col::Coeficiente}),
              (QStringList{"2", "20", "10"}));
    const QString tr = Graba();
    EXPECT_EQ(FilasDeStock(tr),
              (QStringList{"3 " + kOC206 + " 122 CJ -2 -20", "1 " + kOC206 + " 122 CJ 2 20"}));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM (SELECT NroLote FROM V_MV_STOCK WHERE IdDeposito = '   3' AND "
                     "IdComprobante_Origen = '" +
                     kOC206 + "' GROUP BY NroLote HAVING SUM(Cantidad) <> 0 OR SUM(CantidadUD) <> 0)"),
              0);
}

// The trip carries order 206's loose noodles, 100 kg in 200 packets (kilograms, sold by the packet)
// into the annex. The collector's count comes back in kilograms alone, in both units, or (the line
// counted 0) in packets alone. Counted in kilograms, or in both, GRABAR (F5) moves what was counted
// into deposit 1. Counted 0 with 150 packets, the line shows 0 beside the packets: GRABAR refuses it
// naming the line, before any question, as the cell refuses packets beside no quantity, so the
// packets counted never go to the differences without a word; nothing is written and the trip
// stays open.
TEST_F(ViajeDesdeLaColectora, LosPaquetesContadosSinCantidadNoSeGrabanEnSilencio) {
    const QString viaje = "000100000612X";
    const auto fideosPorDeposito = [] { return FideosPorDeposito({"1", "2", "3"}); };
    const struct {
        const char* nombre;
        const char* contada;
        const char* contadaVenta;
        bool graba;
    } casos[] = {{"en kilos", "000100", "00000000", true},
                 {"en kilos y paquetes", "000100", "00000200", true},
                 {"en paquetes, la cantidad en 0", "000000", "00000150", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        ViajeAbierto(viaje, {{"106", "KG", 100, 200, "PQ", "2001", kOC206}});
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Exporta(viaje);
        CuentaLosFideos(QString::fromLatin1(c.contada) + c.contadaVenta);
        Elige(viaje);
        EligeImportar();
        EsperaImportado();
        QTest::keyClick(&f, Qt::Key_F12);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        const controles::FlexGrid& g = D().MSFlexGrid1;
        long r = 1;
        while (r < g.Rows() && g.TextMatrix(r, col::Codigo) != "106") ++r;
        ASSERT_LT(r, g.Rows());
        const QStringList antes = fideosPorDeposito();
        const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
        if (c.graba) {
            Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes,
                                                "ATENCIÓN");
            Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?",
                                     operador::vbNo, "ATENCIÓN");
        } else {
            EXPECT_EQ(Celdas(g, r, {col::Cantidad, col::CantidadVenta}), (QStringList{"0", "150"}));
            Operador().EsperaMensaje(
                "Debe confirmar la cantidad ingresada.\r\nArtículo: 106 - FIDEOS SUELTOS.", operador::vbOK,
                "Aviso al operador...");
        }
        QTest::keyClick(&f, Qt::Key_F5);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_EQ(D().Estado.HuboError, !c.graba);
        const bool abierto =
            LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
                .IsNull();
        if (c.graba) {
            EXPECT_EQ(FilasDeStock(tr),
                      (QStringList{"3 " + kOC206 + " 106 KG -100 -200", "1 " + kOC206 + " 106 KG 100 200"}));
            EXPECT_EQ(fideosPorDeposito()[2], "3:0/0");
            EXPECT_FALSE(abierto);
        } else {
            prueba::GuardaCaptura(f, "transferencia_colectora_paquetes_sin_cantidad");
            EXPECT_TRUE(FilasDeStock(tr).isEmpty());
            EXPECT_EQ(fideosPorDeposito(), antes);
            EXPECT_EQ(antes[2], "3:100/200");
            EXPECT_TRUE(abierto);
            // The line as the collector left it, for the operator to confirm.
            EXPECT_EQ(Celdas(g, r, {col::Cantidad, col::CantidadVenta}), (QStringList{"0", "150"}));
        }
    }
}

// Workstation B (the window) exports trip 612, which carries order 206's loose noodles, 100 kg in
// 200 packets, in the annex; the collector counts all of it. Meanwhile workstation A (a document of
// its own on the same database) continues the trip into deposit 1 with 40 kg, the other 60 staying
// on it (or does so and annuls its transfer again, the trip holding its 100 kg as before). B chooses
// the trip again by keys and imports (F12). Where the trip holds what the files say, the counts come
// in and GRABAR (F5) moves them. Where it no longer does, the import says so once, naming the line,
// takes nothing of the files and loads the trip's lines as they stand (60 kg): B types the 60 and
// GRABAR moves them, finishing the trip; before, the line kept the files' 100 and every figure typed
// on it was refused. A collector count edited (70 of the 100, the trip unchanged) comes in and moves
// as counted, the other 30 staying on the open trip. The noodles are read back after every save.
TEST_F(ViajeDesdeLaColectora, UnViajeQueCambioDesdeLaExportacionSeCargaComoEsta) {
    const QString viaje = "000100000612X";
    const auto fideosPorDeposito = [] { return FideosPorDeposito({"1", "3"}).join(" "); };
    const auto abierto = [&] {
        return LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje +
                        "'")[0][0]
            .IsNull();
    };
    const QString kConfirma = QStringLiteral("¿Está seguro que desea Grabar la TR");
    const QString kReporte = QStringLiteral("¿Desea visualizar un reporte con la información Almacenada?");
    const QString kDiferencias = "Se detectaron diferencias en las cantidad ingresadas en la OC " + kOC206 +
                                 ".\r\n¿Desea enviarlas a otro depósito?";
    enum class Otra { Nada, Continua, ContinuaYAnula };
    const struct {
        const char* nombre;
        Otra otra;
        const char* contada;   // kilograms and packets the collector counted
        QString propuesta;     // what B's line proposes once the import is over
        const char* tecleada;  // what B types before GRABAR ("" leaves the count)
        const char* despues;   // the noodles by deposit after B's save
        bool cierra;
    } casos[] = {
        {"sin cambios, contado 70", Otra::Nada, "00007000000140", "100", "", "1:70/140 3:30/60", false},
        {"otra estación lo siguió con 40", Otra::Continua, "00010000000200", "60", "60", "1:100/200 3:0/0",
         true},
        {"otra estación lo siguió y lo anuló", Otra::ContinuaYAnula, "00010000000200", "100", "",
         "1:100/200 3:0/0", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        ViajeAbierto(viaje, {{"106", "KG", 100, 200, "PQ", "2001", kOC206}});
        Frm_Mv_TransfDepxOC& f = AbreYMuestra();
        Exporta(viaje);
        CuentaLosFideos(QString::fromLatin1(c.contada));

        // A: 40 of the 100 kg into deposit 1, the other 60 left on the trip; its transfer annulled
        // again where the case asks.
        prueba::PuertoGuionado puertoDeA;
        if (c.otra != Otra::Nada) {
            std::unique_ptr<transferencia::DocumentoTransferencia> a = DocumentoCargado(puertoDeA);
            a->CmbLista_Click(static_cast<int>(a->Ctl.CmbLista.indexOf("VJ-" + viaje + " (1)")));
            ASSERT_TRUE(a->ModoViaje());
            a->C("IdDepositoDestino").Texto = "1";
            ASSERT_TRUE(a->SSTab1_Click(1));
            long r = 1;
            while (r < a->MSFlexGrid1.Rows() && a->MSFlexGrid1.TextMatrix(r, col::Codigo) != "106") ++r;
            ASSERT_LT(r, a->MSFlexGrid1.Rows());
            a->MSFlexGrid1.SetRow(r);
            a->MSFlexGrid1.SetCol(col::Cantidad);
            a->CampoValidaCelda("txtEdit1", "Cantidad", "40");
            ASSERT_FALSE(a->Estado.HuboError);
            a->MSFlexGrid1.SetTextMatrix(r, col::Cantidad, "40");
            const QString deA = a->C("SUCURSAL").Texto + a->C("NUMERO").Texto + a->C("LETRA").Texto;
            Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN");
            Operador().EsperaMensaje(kDiferencias, operador::vbNo, "ATENCIÓN");
            Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
            a->Pendrix1_click("GRABAR");
            ASSERT_FALSE(a->Estado.HuboError);
            EXPECT_EQ(fideosPorDeposito(), "1:40/80 3:60/120");
            if (c.otra == Otra::ContinuaYAnula) {
                a->Estado.IdComprobanteActual = deA;
                a->CargarEncabezadoGrabado();
                Operador().EsperaMensaje("¿Desea dar de baja este comprobante?", operador::vbYes, "ATENCION");
                Operador().EsperaMensaje("El comprobante fue anulado correctamente", operador::vbOK,
                                         "KT - Aviso al Usuario");
                a->Pendrix1_click("borrar");
                EXPECT_EQ(fideosPorDeposito(), "1:0/0 3:100/200");
            }
            ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
            EXPECT_TRUE(abierto());
        }

        // B chooses the trip by keys in the list the mouse opened, and imports with F12.
        QTest::mouseClick(f.CmbLista, Qt::LeftButton);
        const int item = f.CmbLista->findText("VJ-" + viaje + " (1)");
        ASSERT_GT(item, 0);
        for (int i = 0; i < item; ++i) QTest::keyClick(f.CmbLista->view(), Qt::Key_Down);
        QTest::keyClick(f.CmbLista->view(), Qt::Key_Return);
        ASSERT_TRUE(D().ModoViaje());
        EligeImportar();
        if (c.otra == Otra::Continua)
            Operador().EsperaMensaje(
                "El viaje 0001-00000612-X cambió desde que se hicieron los archivos de la Colectora: ya no "
                "lleva lo que dicen.\r\nOrden de Compra " +
                    kOC206 +
                    ", artículo 106 - FIDEOS SUELTOS: los archivos dicen 100 KG, y el viaje lleva ahora 60 "
                    "KG.\r\nNo se importó la información de la Colectora: se cargó lo que el viaje lleva "
                    "ahora.",
                operador::vbOK, kAviso);
        else
            EsperaImportado();
        QTest::keyClick(&f, Qt::Key_F12);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        ASSERT_EQ(D().Ctl.SSTab1, 1);
        controles::FlexGrid& g = D().MSFlexGrid1;
        long r = 1;
        while (r < g.Rows() && g.TextMatrix(r, col::Codigo) != "106") ++r;
        ASSERT_LT(r, g.Rows());
        EXPECT_EQ(g.TextMatrix(r, col::CantidadCpte), c.propuesta);
        if (QString::fromLatin1(c.tecleada).size())
            prueba::TecleaCelda(g, *f.txtEdit1, r, col::Cantidad, QString::fromLatin1(c.tecleada));
        ASSERT_FALSE(D().Estado.HuboError);
        if (c.otra == Otra::Continua)
            prueba::GuardaCaptura(f, "transferencia_viaje_cambiado_desde_la_colectora");

        Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN");
        // The number A's annulled transfer took stays recorded: the save asks again with the next.
        if (c.otra == Otra::ContinuaYAnula)
            Operador().EsperaMensajeQueContiene(kConfirma, operador::vbYes, "ATENCIÓN");
        // What the count left stays on the trip.
        if (!c.cierra) Operador().EsperaMensaje(kDiferencias, operador::vbNo, "ATENCIÓN");
        Operador().EsperaMensaje(kReporte, operador::vbNo, "ATENCIÓN");
        // A took the number B's form proposed.
        if (c.otra != Otra::Nada)
            Operador().EsperaMensaje("El numero asignado a la transferencia es: 0001-00000004-X",
                                     operador::vbOK, "Aviso al Operador");
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        g.Vista()->setFocus();
        prueba::Pulsa(Qt::Key_F5);
        ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
        EXPECT_FALSE(D().Estado.HuboError);
        EXPECT_EQ(fideosPorDeposito(), c.despues);
        EXPECT_EQ(abierto(), !c.cierra);
    }
}

// The trip's first transfer (another workstation's program) wrote order 206's 3 bottles of wine lot
// L2501 into the annex as they came in a note's marked list, the lot with the mark after it. The
// collector counts the 3; GRABAR asks their lots, and the lot dialog's L2501 takes them: out of the
// annex as written there, into deposit 1 as the program writes the lot. The annex keeps nothing,
// read either way, no balance goes below zero, and the trip is finished.
TEST_F(ViajeDesdeLaColectora, LasBotellasDeUnLoteMarcadoSeTransfierenDesdeLaColectora) {
    // The real lot dialog, for as long as the test runs.
    struct DialogoDeLotes {
        DialogoDeLotes() { RegistraFrmCargaLotesySeries(); }
        ~DialogoDeLotes() { formularios::RegistraCargaLotesySeries(nullptr); }
    } dialogo;
    const QString viaje = "000100000612X";
    const QString marcado = QStringLiteral("L2501") + QChar(0xFF);
    // Deposit 1 held them so, as another program wrote them again.
    for (const auto& [secuencia, lote, unidades] :
         {std::tuple{1, QString("L2501").rightJustified(25), -3}, std::tuple{2, marcado, 3}})
        Ejecuta(
            QStringLiteral("INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                           "IdDeposito, IdArticulo, NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, "
                           "CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', "
                           "'000100000794X', 1, %1, '07/12/2026', '   1', '                      101', "
                           "'%2', '  UN', %3, %3, '  UN', '2001', '  OC', '%4')")
                .arg(secuencia)
                .arg(lote)
                .arg(unidades)
                .arg(kOC206));
    ViajeAbierto(viaje, {{"101", "UN", 3, 3, "UN", "2001", kOC206}}, marcado);
    Documento();
    Exporta(viaje);
    Contado();
    Importa(viaje);
    prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries", [](FrmCargaLotesySeries& v) {
        for (long k = 1; k <= 3; ++k) prueba::TecleaLote(v, k, 1, "L2501");
        QTest::keyClick(&v, Qt::Key_F2);
    });
    const QString tr = Graba();
    // Each row's lot as written, the mark shown as "^".
    QStringList filas;
    for (const auto& f :
         LeeFilas("SELECT LTRIM(IdDeposito), NroLote, Cantidad FROM V_MV_STOCK WHERE TC = '  TR' "
                  "AND IdComprobante = '" +
                  tr + "' ORDER BY Id"))
        filas << f[0].ToText() + "|" + f[1].ToText().replace(QChar(0xFF), u'^') + "|" +
                     QString::number(f[2].ToDouble());
    EXPECT_EQ(filas, (QStringList{"3|L2501^|-3", "1|" + QString("L2501").rightJustified(25) + "|3"}));
    // Nothing of the wine left in the annex, each way of writing the lot apart, and no balance
    // below zero.
    EXPECT_EQ(
        Cuenta("SELECT COUNT(*) FROM (SELECT NroLote FROM V_MV_STOCK WHERE Anulado = 0 AND IdDeposito = "
               "'   3' AND IdArticulo = '                      101' GROUP BY NroLote HAVING SUM(Cantidad) "
               "<> 0) G"),
        0);
    EXPECT_EQ(
        Cuenta("SELECT COUNT(*) FROM STK_SERIES_Y_LOTES WHERE CANTIDAD < 0") +
            Cuenta("SELECT COUNT(*) FROM STK_ARTICULOS_DEPOSITOS_OC WHERE CANTIDAD < 0 OR CANTIDADUD < 0"),
        0);
    EXPECT_FALSE(
        LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
            .IsNull());
}

// The trip's first transfer (another workstation's program) wrote order 206's 3 bottles of wine lot
// L2501 into the annex with "S1" beside the lot: joined to it by the mark, or in the serial column.
// The wine has no serials: the collector counts the 3, the lot dialog's L2501 takes them, out of the
// annex as written there, into deposit 1 as the program writes the lot. The annex keeps nothing,
// each way of writing apart, no balance goes below zero, and the trip is finished.
TEST_F(ViajeDesdeLaColectora, LasBotellasConUnaSerieAjenaSeTransfierenDesdeLaColectora) {
    struct DialogoDeLotes {
        DialogoDeLotes() { RegistraFrmCargaLotesySeries(); }
        ~DialogoDeLotes() { formularios::RegistraCargaLotesySeries(nullptr); }
    } dialogo;
    const QString viaje = "000100000612X";
    const QString l2501 = QString("L2501").rightJustified(25);
    struct Caso {
        const char* nombre;
        QString lote;   // the lot column of the trip's rows, as written
        QString serie;  // their serial column (null: NULL)
        QString sale;   // the row out of the annex ("deposit|lot|serial|units", the mark as "^")
    };
    const Caso casos[] = {
        {"unida al lote", QStringLiteral("L2501") + QChar(0xFF) + "S1", QString(), "3|L2501^S1||-3"},
        {"en la columna de series", l2501, QStringLiteral("S1"), "3|" + l2501 + "|S1|-3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        const QString serie = c.serie.isNull() ? QStringLiteral("NULL") : "'" + c.serie + "'";
        // Deposit 1 held them so, as another program wrote them again.
        for (const auto& [secuencia, lote, conSerie, unidades] :
             {std::tuple{1, l2501, false, -3}, std::tuple{2, c.lote, true, 3}})
            Ejecuta(
                QStringLiteral(
                    "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, "
                    "IdDeposito, IdArticulo, NroLote, NroSerie, IdUnidad, Cantidad, CantidadUD, "
                    "IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  AJ', "
                    "'000100000797X', 1, %1, '07/12/2026', '   1', '                      101', '%2', %3, "
                    "'  UN', %4, %4, '  UN', '2001', '  OC', '%5')")
                    .arg(secuencia)
                    .arg(lote, conSerie ? serie : QStringLiteral("NULL"))
                    .arg(unidades)
                    .arg(kOC206));
        ViajeAbierto(viaje, {{"101", "UN", 3, 3, "UN", "2001", kOC206}}, c.lote);
        Ejecuta("UPDATE V_MV_STOCK SET NroSerie = " + serie + " WHERE TC = '  TR' AND IdComprobante = '" +
                kPrimera + "'");
        Documento();
        Exporta(viaje);
        Contado();
        Importa(viaje);
        prueba::EnVentana<FrmCargaLotesySeries>(Operador(), "FrmCargaLotesySeries",
                                                [](FrmCargaLotesySeries& v) {
                                                    for (long k = 1; k <= 3; ++k)
                                                        prueba::TecleaLote(v, k, 1, "L2501");
                                                    QTest::keyClick(&v, Qt::Key_F2);
                                                });
        const QString tr = Graba();
        QStringList filas;
        for (const auto& f :
             LeeFilas("SELECT LTRIM(IdDeposito), NroLote, ISNULL(NroSerie, ''), Cantidad FROM "
                      "V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                      tr + "' ORDER BY Id"))
            filas << f[0].ToText() + "|" + f[1].ToText().replace(QChar(0xFF), u'^') + "|" + f[2].ToText() +
                         "|" + QString::number(f[3].ToDouble());
        EXPECT_EQ(filas, (QStringList{c.sale, "1|" + l2501 + "||3"}));
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM (SELECT NroLote, NroSerie FROM V_MV_STOCK WHERE Anulado = 0 "
                         "AND IdDeposito = '   3' AND IdArticulo = '                      101' GROUP BY "
                         "NroLote, NroSerie HAVING SUM(Cantidad) <> 0) G"),
                  0);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM STK_SERIES_Y_LOTES WHERE CANTIDAD < 0") +
                      Cuenta("SELECT COUNT(*) FROM STK_ARTICULOS_DEPOSITOS_OC WHERE CANTIDAD < 0 OR "
                             "CANTIDADUD < 0"),
                  0);
        EXPECT_FALSE(
            LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
                .IsNull());
    }
}

// An order counted 0 whose goods all go to the differences deposit moved all the same: its lines
// are marked with the other order's, whether it comes first or last. The counted order goes into
// deposit 1, the other one's goods into the differences deposit (2); the annex keeps nothing of
// either, and the trip is finished.
void ViajeDesdeLaColectora::UnaOrdenEnCeroALasDiferencias(const QString& EnCero,
                                                          const QStringList& Esperadas) {
    const QString viaje = "000100000612X";
    ViajeAbierto(viaje, {kGaseosas, kHuevos});
    Documento();
    Exporta(viaje);
    Contado(EnCero);
    Importa(viaje);
    puerto.Diferencias = {{"2", "2"}};
    const QString tr = Graba([&] {
        Operador().EsperaMensaje("Se detectaron diferencias en las cantidad ingresadas en la OC " + EnCero +
                                     ".\r\n¿Desea enviarlas a otro depósito?",
                                 operador::vbYes, "ATENCIÓN");
    });
    EXPECT_TRUE(puerto.Diferencias.empty());

    EXPECT_EQ(FilasDeStock(tr), Esperadas);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM (SELECT IdArticulo FROM V_MV_STOCK WHERE IdDeposito = '   3' AND "
                     "IdComprobante IN ('" +
                     kPrimera + "', '" + tr + "') GROUP BY IdArticulo HAVING SUM(CantidadUD) <> 0)"),
              0);
    EXPECT_FALSE(
        LeeFilas("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + viaje + "'")[0][0]
            .IsNull());
    // Every line of both orders marked by this transfer.
    const QStringList ordenes{kOC204, kOC206};
    EXPECT_EQ(Lineas(ordenes), Marcadas(ordenes, "RECEPCIONADO|" + tr + " TRANSFERENCIA"));
}

TEST_F(ViajeDesdeLaColectora, LaUltimaOrdenContadaEnCeroVaALasDiferenciasYQuedaMarcada) {
    UnaOrdenEnCeroALasDiferencias(kOC206, {"3 " + kOC204 + " 110 UN -5 -5", "1 " + kOC204 + " 110 UN 5 5",
                                           "3 " + kOC206 + " 122 CJ -2 -24", "2 " + kOC206 + " 122 CJ 2 24"});
}

TEST_F(ViajeDesdeLaColectora, LaPrimeraOrdenContadaEnCeroVaALasDiferenciasYQuedaMarcada) {
    UnaOrdenEnCeroALasDiferencias(kOC204, {"3 " + kOC204 + " 110 UN -5 -5", "2 " + kOC204 + " 110 UN 5 5",
                                           "3 " + kOC206 + " 122 CJ -2 -24", "1 " + kOC206 + " 122 CJ 2 24"});
}

// The trip carries order 204's 5 soft drinks and order 206's 2 boxes of eggs (12 a box, the
// order's bundle) into the annex; the collector counted all of it. Chosen in the window, F12
// imports the counts of both orders' lines: the per-order grid hides its amount column, the amounts
// staying in their cells. GRABAR (F5) moves what was counted, each row priced by its order line;
// the emptied form shows the column again.
TEST_F(ViajeDesdeLaColectora, LaImportacionOcultaElImporteYNadaSePierde) {
    const QString viaje = "000100000612X";
    ViajeAbierto(viaje, {kGaseosas, kHuevos});
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    Exporta(viaje);
    Contado();
    Elige(viaje);
    EligeImportar();
    EsperaImportado();
    QTest::keyClick(&f, Qt::Key_F12);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();

    const controles::FlexGrid& g = D().MSFlexGrid1;
    EXPECT_EQ(g.ColWidth(col::Importe), 0);
    EXPECT_TRUE(g.Vista()->isColumnHidden(col::Importe));
    EXPECT_FALSE(g.Vista()->isColumnHidden(col::Cantidad));
    QStringList importes;
    for (long r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, col::Tipo) == "A")
            importes << g.TextMatrix(r, col::Codigo) + " " + g.TextMatrix(r, col::Importe);
    importes.sort();
    EXPECT_EQ(importes, (QStringList{"101 2900", "102 180000", "106 1000", "110 600", "120 5000", "121 3600",
                                     "122 500"}));
    prueba::GuardaCaptura(f, "transferencia_colectora_sin_importe");

    const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    g.Vista()->setFocus();
    prueba::Pulsa(Qt::Key_F5);
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(FilasDeStock(tr),
              (QStringList{"3 " + kOC204 + " 110 UN -5 -5", "1 " + kOC204 + " 110 UN 5 5",
                           "3 " + kOC206 + " 122 CJ -2 -24", "1 " + kOC206 + " 122 CJ 2 24"}));
    QStringList precios;
    for (const auto& r :
         LeeFilas("SELECT LTRIM(IdArticulo), PrecioVenta FROM V_MV_STOCK WHERE TC = '  TR' AND "
                  "IdComprobante = '" +
                  tr + "' AND Cantidad > 0 ORDER BY Id"))
        precios << r[0].ToText() + " " + r[1].ToText();
    EXPECT_EQ(precios, (QStringList{"110 600", "122 500"}));
    EXPECT_GT(g.ColWidth(col::Importe), 0);
    EXPECT_FALSE(g.Vista()->isColumnHidden(col::Importe));
}

// --------------------------------------------------------------------------- the round trip

TEST_F(ColectoraTransferencia, IdaYVueltaDeLasOrdenesDeLaDemo) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    ASSERT_EQ(Numeros(), (QStringList{kOC201, kOC202, kOC204, kOC206}));
    Marca(Fila(kOC201), true);
    Marca(Fila(kOC202), true);
    FilaGrilla o201;
    o201.numero = kOC201;
    FilaGrilla o202;
    o202.numero = kOC202;
    const QString coma = QString(QLocale().decimalPoint());
    Grilla({o201,
            {{}, "100", "ACEITE DE GIRASOL 1.5 L", "24", "24"},
            {{}, "101", "VINO TINTO MALBEC 750 CC", "12", "12"},
            {{}, "102", "TELEVISOR LED 32 PULGADAS", "2", "2"},
            o202,
            {{}, "104", "YOGUR BEBIBLE FRUTILLA 1 L", "30", "30"},
            {{}, "105", "QUESO CREMOSO HORMA", "10", "45"}});
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    EligeExportar();
    EsperaExportado();
    d.cmdExportar_Click();

    // Every listed order, ticked or not; every article line of the grid.
    EXPECT_EQ(Escrito("OCCABE.DAT"), "000201-00\r\n000202-00\r\n000204-00\r\n000206-00\r\n");
    const QStringList detalle = QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(detalle.size(), 5);
    EXPECT_EQ(Marcas(),
              (QStringList{kOC201 + "|100|EN COLECTORA|0001-X|1", kOC201 + "|101|EN COLECTORA|0001-X|1",
                           kOC201 + "|102|EN COLECTORA|0001-X|1", kOC202 + "|104|EN COLECTORA|0001-X|1",
                           kOC202 + "|105|EN COLECTORA|0001-X|1"}));

    // The collector counts one less of each, and weighs the 9 cheeses at 44.5 kg: the line keeps
    // the weight counted.
    QStringList contadas;
    const char* cuentas[][2] = {{"000023", "00000023"},
                                {"000011", "00000011"},
                                {"000001", "00000001"},
                                {"000029", "00000029"},
                                {"000009", "0044.500"}};
    for (int i = 0; i < detalle.size(); ++i)
        contadas << detalle[i].left(56) + QString::fromLatin1(cuentas[i][0]) +
                        QString::fromLatin1(cuentas[i][1]);
    EscribeColector(contadas, QString::fromLatin1(Escrito("OCCABE.DAT")).split("\r\n", Qt::SkipEmptyParts));
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();

    const controles::FlexGrid& g = d.MSFlexGrid1;
    QStringList vuelta;
    for (long r = 1; r < g.Rows(); ++r)
        vuelta << Celdas(g, r,
                         {col::Numero, col::Codigo, col::Unidad, col::CantidadCpte, col::Cantidad,
                          col::CantidadVenta})
                      .join("|");
    EXPECT_EQ(vuelta, (QStringList{kOC201 + "|||||", "|100|UN|24|23|23", "|101|UN|12|11|11", "|102|UN|2|1|1",
                                   kOC202 + "|||||", "|104|UN|30|29|29", "|105|UN|10|9|44" + coma + "5"}));
    const controles::FlexGrid& c = d.MSFlexGrid2;
    QStringList consolidado;
    for (long r = 2; r < c.Rows(); ++r) consolidado << Celdas(c, r, {2, 4, 5, 6}).join("|");
    EXPECT_EQ(consolidado,
              (QStringList{"100|UN|24|23", "101|UN|12|11", "102|UN|2|1", "104|UN|30|29", "105|UN|10|9"}));
}

TEST_F(ColectoraTransferencia, IdaYVueltaPorLaCargaDelDetalle) {
    transferencia::DocumentoTransferencia& d = CargaDetalle({kOC201, kOC202});
    // Each article row of the per-order grid as "order|article|unit|column 6".
    const auto articulos = [&](bool conCantidad) {
        const controles::FlexGrid& g = d.MSFlexGrid1;
        QStringList l;
        QString orden;
        for (long r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, col::Tipo) == "CPTE") orden = g.TextMatrix(r, col::Numero);
            if (g.TextMatrix(r, col::Tipo) != "A") continue;
            l << orden + "|" + g.TextMatrix(r, col::Codigo) + "|" + g.TextMatrix(r, col::Unidad) +
                     (conCantidad ? "|" + g.TextMatrix(r, col::Cantidad) : QString());
        }
        return l;
    };
    const QStringList cargadas = articulos(false);
    ASSERT_EQ(cargadas.size(), 5);

    EligeExportar();
    EsperaExportado();
    d.cmdExportar_Click();
    ASSERT_FALSE(d.Estado.HuboError);
    // The collector counts 1, 2, 3 ... of the lines in the order it got them.
    QStringList contadas;
    QStringList esperadas;
    const QStringList detalle = QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(detalle.size(), cargadas.size());
    for (int i = 0; i < detalle.size(); ++i) {
        contadas << detalle[i].left(56) + QString::number(i + 1).rightJustified(6, '0') +
                        QString::number(i + 1).rightJustified(8, '0');
        esperadas << cargadas[i] + "|" + QString::number(i + 1);
    }
    EscribeColector(contadas, QString::fromLatin1(Escrito("OCCABE.DAT")).split("\r\n", Qt::SkipEmptyParts));
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();

    // Every line back to its order, article and unit, with its count.
    EXPECT_EQ(articulos(true), esperadas);
    QStringList consolidado;
    const controles::FlexGrid& c = d.MSFlexGrid2;
    for (long r = 2; r < c.Rows(); ++r) consolidado << Celdas(c, r, {2, 4, 6}).join("|");
    QStringList porArticulo;
    for (const QString& e : esperadas) porArticulo << e.section('|', 1);
    porArticulo.sort();
    consolidado.sort();
    EXPECT_EQ(consolidado, porArticulo);
}

// --------------------------------------------------------------------------- the window

TEST_F(ColectoraTransferencia, F11YF12EnUnViajeAbierto) {
    Frm_Mv_TransfDepxOC& f = AbreYMuestra();
    transferencia::DocumentoTransferencia& d = f.Documento();
    const QStringList items = d.Ctl.CmbLista;
    int item = -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].mid(3, 13) == prueba::kVJ602) item = i;
    ASSERT_GT(item, 0);
    d.CmbLista_Click(item);
    ASSERT_TRUE(f.cmdExportar->isVisible());

    Operador().EsperaMensaje(colectora::kPreguntaExportar, operador::vbNo, kAviso);
    QTest::keyClick(&f, Qt::Key_F11);
    EXPECT_FALSE(Operador().Pendientes());

    EscribeColector({
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000012"),
        Linea("000202", "00000000000105", "QUESO", "105", "000010", "00000045", "000008", "00000036"),
    });
    EligeImportar();
    EsperaImportado();
    QTest::keyClick(&f, Qt::Key_F12);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_FALSE(f.SSTab1->isTabEnabled(0));
    EXPECT_FALSE(f.cmdImportar->isEnabled());
    EXPECT_EQ(d.MSFlexGrid1.Rows(), 5);
    prueba::GuardaCaptura(f, "transferencia_colectora_importada");
    f.SSTab1->setCurrentIndex(2);
    prueba::GuardaCaptura(f, "transferencia_colectora_consolidado");
}

// --------------------------------------------------------------------------- what an exchange takes

// An order that asks one article in two units: the files carry no unit, so the line could not
// come back to its own; the export says so, naming it, before anything is written or marked, and
// the import of such a line is refused. The rest of the round trip goes on without that order.
TEST_F(ColectoraTransferencia, IdaYVueltaConUnArticuloEnDosUnidades) {
    const QString oc = OrdenEnDosUnidades();
    transferencia::DocumentoTransferencia& d = CargaDetalle({kOC201, oc});
    EligeExportar();
    Operador().EsperaMensaje("Orden " + oc +
                                 ", artículo 100: la orden lo pide en más de una unidad (CJ, UN) y la "
                                 "Colectora no lleva la unidad: al importarlo no se sabría a cuál de sus "
                                 "líneas vuelve.\r\nExportación Cancelada.",
                             operador::vbOK, kAviso);
    d.cmdExportar_Click();
    EXPECT_TRUE(Archivos().isEmpty()) << Archivos().join(",").toStdString();
    EXPECT_TRUE(Marcas().isEmpty());

    // The same line written by hand is not taken either.
    EscribeColector(
        {Linea("000230", "00000000000100", "ACEITE", "100", "000005", "00000005", "000004", "00000004")},
        {"000230-00"});
    EligeImportar();
    Operador().EsperaMensajeQueContiene("la orden de compra " + oc +
                                            " pide el artículo 100 en más de una unidad (CJ, UN) y la "
                                            "Colectora no dice en cuál.\r\nImportación Cancelada.",
                                        operador::vbOK, kAviso);
    d.cmdImportar_Click();
    EXPECT_FALSE(Operador().Pendientes());
    // The detail stays as loaded: both of the order's lines, each in its own unit.
    QStringList unidades;
    for (long r = 1; r < d.MSFlexGrid1.Rows(); ++r)
        if (d.MSFlexGrid1.TextMatrix(r, col::Codigo) == "100")
            unidades << d.MSFlexGrid1.TextMatrix(r, col::Unidad);
    EXPECT_EQ(unidades, (QStringList{"UN", "CJ", "UN"}));
}

// After a save the form holds nothing of it: the export of another trip, whose detail was not
// opened, sends its order and no line; once its detail is loaded, it sends that trip's lines only.
TEST_F(ColectoraTransferencia, LaExportacionSoloLlevaLoElegidoYCargado) {
    // Another open trip of the unit: transfer 0001-00000011-X took 4 bottles of order 201 to the
    // annex.
    AgregaViaje("000100000611X", "1", "000100000011X", kOC201, "100", 4);
    transferencia::DocumentoTransferencia& d = Documento();
    const auto item = [&d](const QString& viaje) {
        return static_cast<int>(d.Ctl.CmbLista.indexOf("VJ-" + viaje + " (1)"));
    };

    // Trip 602 continued whole and saved.
    d.CmbLista_Click(item(prueba::kVJ602));
    ASSERT_TRUE(d.SSTab1_Click(1));
    ASSERT_EQ(d.MSFlexGrid1.TextMatrix(2, col::Codigo), "100");
    d.MSFlexGrid1.SetRow(2);
    d.MSFlexGrid1.SetCol(col::Cantidad);
    d.CampoValidaCelda("txtEdit1", "Cantidad", "10");
    ASSERT_FALSE(d.Estado.HuboError);
    d.MSFlexGrid1.SetTextMatrix(2, col::Cantidad, "10");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    d.Pendrix1_click("GRABAR");
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    ASSERT_FALSE(d.Estado.HuboError);
    EXPECT_EQ(d.MSFlexGrid1.Rows(), 2);
    EXPECT_EQ(d.MSFlexGrid1.TextMatrix(1, col::Tipo), "");

    // The other trip chosen; F11 before its detail was opened: its order alone, no line.
    d.CmbLista_Click(item("000100000611X"));
    ASSERT_TRUE(d.ModoViaje());
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    ExportaSinLineas();
    EXPECT_EQ(Escrito("OCCABE.DAT"), "000201-00\r\n");

    // Chosen again and its detail loaded: its order's lines, and nothing else, go and are marked.
    d.CmbLista_Click(item("000100000611X"));
    ASSERT_TRUE(d.ModoViaje());
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    ASSERT_TRUE(d.SSTab1_Click(1));
    EligeExportar();
    EsperaExportado();
    d.cmdExportar_Click();
    ASSERT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(Escrito("OCCABE.DAT"), "000201-00\r\n");
    const QStringList detalle = QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(detalle.isEmpty());
    for (const QString& l : detalle) EXPECT_TRUE(l.startsWith("000201-0")) << l.toStdString();
    EXPECT_EQ(detalle[0].mid(36, 6).trimmed(), "100");
    for (const QString& m : Marcas()) {
        if (m.contains("EN COLECTORA")) {
            EXPECT_TRUE(m.startsWith(kOC201 + "|")) << m.toStdString();
        }
    }
    EXPECT_TRUE(Marcas().contains(kOC201 + "|100|EN COLECTORA|0001-X|3"));
}

// A detail load lets the window's events run: an export or import asked meanwhile does not start
// (nothing is asked, written or marked), and the load ends whole.
TEST_F(ColectoraTransferencia, UnaCargaNoDejaCorrerUnIntercambio) {
    transferencia::DocumentoTransferencia& d = Documento();
    Lista("1");
    Marca(Fila(kOC201), true);
    d.C("IdDepositoDestino").Texto = "3";
    int intentos = 0;
    puerto.AlCorrerEventos = [&] {
        ++intentos;
        d.cmdExportar_Click();
        d.cmdImportar_Click();
    };
    ASSERT_TRUE(d.SSTab1_Click(1));
    EXPECT_EQ(intentos, 1);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(Archivos().isEmpty());
    EXPECT_TRUE(Marcas().isEmpty());
    int lineas = 0;
    for (long r = 1; r < d.MSFlexGrid1.Rows(); ++r) lineas += d.MSFlexGrid1.TextMatrix(r, col::Tipo) == "A";
    EXPECT_EQ(lineas, 3);
}

// An export lets the window's events run while it writes its lines: no load, tab change or reset
// runs meanwhile, and it ends whole, every line written and marked, before the form starts anew.
TEST_F(ColectoraTransferencia, UnaExportacionNoDejaCorrerCargasNiOrdenes) {
    transferencia::DocumentoTransferencia& d = CargaDetalle({kOC201});
    d.Ctl.cboSucTexto = "0001";
    d.Ctl.cboLetraTexto = "X";
    int intentos = 0;
    puerto.AlCorrerEventos = [&] {
        ++intentos;
        EXPECT_FALSE(d.SSTab1_Click(0));
        d.cmdCargar_Click();
        d.Pendrix1_click("NUEVO");
        d.cmdImportar_Click();
        EXPECT_EQ(d.Ctl.SSTab1, 1);
        EXPECT_EQ(Texto("IdDepositoOrigen"), "1");
        EXPECT_EQ(Texto("IdDepositoDestino"), "3");
    };
    EligeExportar();
    EsperaExportado();
    d.cmdExportar_Click();
    EXPECT_EQ(intentos, 1);
    EXPECT_FALSE(Operador().Pendientes()) << Operador().DescribePendientes().join(", ").toStdString();
    EXPECT_EQ(QString::fromLatin1(Escrito("OCDETA.DAT")).split("\r\n", Qt::SkipEmptyParts).size(), 3);
    EXPECT_EQ(Marcas().size(), 3);
    // Its own reset, after it ended.
    EXPECT_EQ(d.Ctl.SSTab1, 0);
    EXPECT_TRUE(Texto("IdDepositoOrigen").isEmpty());
}

// Counts imported while a stored transfer is shown (a trip chosen, then a stored number typed):
// the import ends the view first, so the consolidated grid adds the counts, not the order's
// quantities.
TEST_F(ColectoraTransferencia, UnaImportacionTerminaLaVistaDeUnaGrabada) {
    transferencia::DocumentoTransferencia& d = Documento();
    d.CmbLista_Click(static_cast<int>(d.Ctl.CmbLista.indexOf("VJ-" + prueba::kVJ602 + " (1)")));
    ASSERT_TRUE(d.ModoViaje());
    TecleaGrabada(prueba::kTR1);
    ASSERT_TRUE(d.Estado.Visualizando);
    EscribeColector({
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000012", "00000010"),
        Linea("000201", "00000000000100", "ACEITE", "100", "000024", "00000024", "000005", "00000005"),
    });
    EligeImportar();
    EsperaImportado();
    d.cmdImportar_Click();
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_FALSE(d.Estado.Visualizando);
    const controles::FlexGrid& c = d.MSFlexGrid2;
    ASSERT_EQ(c.Rows(), 3);
    EXPECT_EQ(Celdas(c, 2, {2, 4, 5, 6}), (QStringList{"100", "UN", "48", "17"}));
}

}  // namespace
