// GRABAR from the toolbar: the checks before saving (one refusal, one message, nothing saved), the
// save renumbered when its number was taken meanwhile, and a new transfer after a good save.
#include "GrabacionTransferenciaPrueba.h"
#include "LotesGuionados.h"

#include <functional>

namespace {

using namespace prueba;

const QString kTitulo = "Aviso al operador...";

class ChequeosPrueba : public GrabacionTransferenciaPrueba {
  protected:
    void Graba() {
        D().Pendrix1_click("GRABAR");
        Termina();
        // However it ended, the command is over.
        EXPECT_FALSE(D().Estado.Grabando);
        EXPECT_TRUE(D().Ctl.Barra.Estado0B);
    }
    void Rechaza(const QString& mensaje, const QString& titulo = kTitulo) {
        Operador().EsperaMensaje(mensaje, operador::vbOK, titulo);
        Graba();
        EXPECT_TRUE(D().Estado.HuboError);
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND IDCOMPROBANTE = '" +
                         Transferencia() + "'"),
                  0);
    }
};

TEST_F(ChequeosPrueba, UnaCantidadQueNoSePuedeGrabarSeRechazaConSuMensaje) {
    struct {
        const char* nombre;
        const char* cantidad;
        const char* mensaje;
    } casos[] = {
        {"Letras", "abc", "Debe Ingresar un Valor Numérico."},
        {"Negativa", "-1", "La cantidad no puede ser menor a 0."},
        {"MasQueLaOrden", "25",
         "La cantidad definida no puede superar a la cantidad establecida en la Orden de Compra."},
        {"DemasiadoGrande", "900000000000000",
         "La cantidad ingresada es demasiado grande: debe ser menor a cien millones."},
    };
    Cabecera();
    Orden(kOC201, {Aceite("24")});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        D().MSFlexGrid1.SetTextMatrix(2, GrillaDetalleCptes::Cantidad, c.cantidad);
        Rechaza(c.mensaje);
    }
}

// The cell's rules hold for a line that never went through the cell (a collector's count): whole
// units on a line with serials, and the kilogram unit no further than what the origin holds of the
// order's goods (the demo's order 201 holds no oil in kilograms).
TEST_F(ChequeosPrueba, LoQueLaCeldaRechazaTambienSeRechazaAlGrabar) {
    LineaGrilla tele = Linea("102", "TELEVISOR LED 32 PULGADAS", "UN", "4", "1.5", "480", "2001");
    tele.pideSerie = "1";
    tele.series = "|TV-0001|TV-0002|";
    LineaGrilla kilos = Aceite("30");
    kilos.unidad = "KG";
    const std::pair<LineaGrilla, QString> casos[] = {
        {tele,
         "Una línea con series mueve unidades enteras: la cantidad no puede llevar decimales.\r\n"
         "Artículo: 102 - TELEVISOR LED 32 PULGADAS."},
        {kilos,
         "La cantidad definida del artículo 100 - ACEITE DE GIRASOL 1.5 L no puede superar lo que el "
         "depósito de origen tiene de la Orden de Compra (0)."},
    };
    for (const auto& [linea, mensaje] : casos) {
        SCOPED_TRACE(linea.codigo.toStdString());
        D().MSFlexGrid1.SetRows(1);
        Cabecera();
        Orden(kOC201, {linea});
        Rechaza(mensaje);
    }
}

TEST_F(ChequeosPrueba, LoQueLaGrabacionCortariaSeRechazaAntes) {
    struct {
        const char* nombre;
        const char* campo;
        QString valor;
        QString mensaje;
    } casos[] = {
        {"Observaciones", "OBSERVACIONES", QString(300, 'x'),
         "El campo OBSERVACIONES admite hasta 250 caracteres."},
        {"Precinto", "PRECINTO", "PR" + QString(QChar(0)) + "1",
         "El campo PRECINTO contiene caracteres no válidos."},
        {"Chofer", "NOMBRE_CHOFER", QString(101, 'N'), "El campo NOMBRE_CHOFER admite hasta 100 caracteres."},
    };
    Orden(kOC201, {Aceite("24")});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Cabecera();
        D().C(c.campo).Texto = c.valor;
        Rechaza(c.mensaje);
    }
}

TEST_F(ChequeosPrueba, DepositosIgualesNoSeGraban) {
    Cabecera("1", "1");
    Orden(kOC201, {Aceite("24")});
    Rechaza("Los depósitos Origen y Destino deberian ser diferentes.", "Atención");
}

TEST_F(ChequeosPrueba, UnaApostrofeYUnPorcientoSeGrabanComoSeTeclearon) {
    Cabecera();
    D().C("OBSERVACIONES").Texto = "50% O'NEILL'; DROP TABLE MV_VIAJES --";
    D().C("PRECINTO").Texto = "'%_[";
    Orden(kOC201, {Aceite("24")});
    const QString vj = Viaje();
    EsperaConfirmacion();
    EsperaReporte();
    Graba();
    EXPECT_FALSE(D().Estado.HuboError);
    const auto f =
        LeeFilas("SELECT OBSERVACIONES, PRECINTO FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + vj + "'");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0].ToText(), "50% O'NEILL'; DROP TABLE MV_VIAJES --");
    EXPECT_EQ(f[0][1].ToText(), "'%_[");
}

TEST_F(ChequeosPrueba, UnNumeroTomadoEntretantoSeRenumeraYSeGraba) {
    Cabecera();
    Orden(kOC201, {Aceite("24")});
    const QString tomado = Transferencia();
    // Another workstation saved a transfer with that number meanwhile.
    Ejecuta({"UPDATE V_TA_CPTE SET X_ULTIMO_NRO = " + QString::number(tomado.mid(4, 8).toInt() + 1) +
                 " WHERE CODIGO = '  TR'",
             "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('  TR', '0001', '" +
                 tomado.mid(4, 8) + "', 'X')"});
    EsperaConfirmacion();
    EsperaConfirmacion();
    EsperaReporte();
    // The operator is told the number the transfer was saved under; the trip's stayed.
    Operador().EsperaMensaje(QString("El numero asignado a la transferencia es: 0001-%1-X")
                                 .arg(tomado.mid(4, 8).toInt() + 1, 8, 10, QChar('0')),
                             operador::vbOK, "Aviso al Operador");
    Graba();
    EXPECT_FALSE(D().Estado.HuboError);
    EXPECT_FALSE(D().Estado.NumeroDuplicado);
    // Saved under the next number; the duplicate left its error row.
    const auto filas = LeeFilas(
        "SELECT DISTINCT IDCOMPROBANTE FROM V_MV_STOCK WHERE TC = '  TR' AND IDCOMPROBANTE "
        "NOT IN ('" +
        kTR1 + "', '" + kTR2 + "')");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].ToText().mid(4, 8).toInt(), tomado.mid(4, 8).toInt() + 1);
    EXPECT_EQ(AuxErr(), 1);
    // A new transfer, its number proposed, the focus on the origin deposit.
    EXPECT_TRUE(Texto("IdDepositoOrigen").isEmpty());
    EXPECT_EQ(puerto.Focos.back(), transferencia::campo::IdDepositoOrigen);
}

TEST_F(ChequeosPrueba, UnaGrabacionFallidaConservaLoCargado) {
    Cabecera();
    Orden(kOC201, {Aceite("24")});
    EsperaConfirmacion(operador::vbNo);
    Graba();
    EXPECT_TRUE(D().Estado.HuboError);
    EXPECT_EQ(Texto("IdDepositoOrigen"), "1");
    EXPECT_EQ(D().MSFlexGrid1.Rows(), 3);
}

}  // namespace

namespace {

using namespace prueba;

// A perishable line without its expiry date: the check of its own quantity asks it, and the save
// takes it as the line's lot.
TEST_F(ChequeosPrueba, ElVencimientoQueFaltaSePideConLaCantidadDeLaLinea) {
    // Deposit 1 holds the yoghurt by its expiry date: the box proposes it.
    Ejecuta(
        QStringLiteral("UPDATE V_MV_STOCK SET NroLote = '                 20261231' WHERE TC = '  RC' AND "
                       "IdArticulo = '                      104'"));
    Cabecera();
    Orden(kOC202, {Yogur("30")});
    D().MSFlexGrid2.SetCols(GrillaConsolidado::Columnas);
    D().MSFlexGrid2.SetRows(2);
    puerto.Vencimientos.push_back("20261231");
    EsperaConfirmacion();
    EsperaReporte();
    Graba();
    EXPECT_FALSE(D().Estado.HuboError);
    EXPECT_EQ(puerto.VencimientosMostrados, QStringList{"31/12/2026"});
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '  TR' AND LTRIM(NroLote) = '20261231'"), 2);
}

// A perishable line that moves nothing is asked no date at GRABAR.
TEST_F(ChequeosPrueba, UnaLineaQueNoMueveNadaNoPideVencimiento) {
    Cabecera();
    LineaGrilla yogur = Yogur("0");
    yogur.lotes.clear();
    Orden(kOC202, {yogur});
    D().MSFlexGrid2.SetCols(GrillaConsolidado::Columnas);
    D().MSFlexGrid2.SetRows(2);
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbNo, "ATENCIÓN");
    Graba();
    EXPECT_TRUE(puerto.VencimientosMostrados.isEmpty());
}

}  // namespace

namespace {

using namespace prueba;
namespace col = GrillaDetalleTransferencia;

// The steps of the checks that refuse a line as it stands in the grid, each with the line named:
// a header field the field check refuses, lots or serials that do not make up the quantity once
// the dialog was gone through, sizes missing or not adding up to the quantity, and the units per
// bundle or the quantity in sales units that are no number or negative (a value the cell editor
// never let in).
class ChequeosDeLineas : public ChequeosPrueba {
  protected:
    LotesGuionados lotes;
    RegistroLotesGuionados registro{lotes};
};

TEST_F(ChequeosDeLineas, CadaPasoRechazaNombrandoLaLinea) {
    LineaGrilla vino = Linea("101", "VINO TINTO MALBEC 750 CC", "UN", "12", "3", "480", "2001");
    vino.pideLote = "1";
    vino.lotes = "|L2501|";
    LineaGrilla tv = Linea("102", "TELEVISOR LED 32 PULGADAS", "UN", "2", "2", "90020.25", "2001");
    tv.pideSerie = "1";
    tv.series = "|TV-0001|";
    struct Caso {
        const char* nombre;
        LineaGrilla linea;
        std::function<void(controles::FlexGrid&)> cambia;
        QString mensaje;
    };
    const Caso casos[] = {
        {"fecha", Aceite("24"), [this](controles::FlexGrid&) { D().C("FECHA").Texto = "31/02/2026"; },
         "Debe Ingresar un Formato de Fecha Válido!!!"},
        {"lotes", vino, nullptr,
         "Los lotes cargados no coinciden con la cantidad a transferir del artículo 101 - VINO TINTO MALBEC "
         "750 "
         "CC."},
        {"series", tv, nullptr,
         "Las series cargadas no coinciden con la cantidad a transferir del artículo 102 - TELEVISOR LED 32 "
         "PULGADAS."},
        {"talles", Aceite("24"), [](controles::FlexGrid& g) { g.SetTextMatrix(2, col::PideTalle, "1"); },
         "Debe Informar los talles para 100 - ACEITE DE GIRASOL 1.5 L"},
        {"talles que no suman la cantidad", Aceite("24"),
         [](controles::FlexGrid& g) {
             g.SetTextMatrix(2, col::PideTalle, "1");
             g.SetTextMatrix(2, col::NroLote, "|S-ROJO-H|M-AZUL-H|");
             g.SetTextMatrix(2, col::NroSerie, "|20|1|");
         },
         "Los talles cargados no coinciden con la cantidad a transferir del artículo 100 - ACEITE DE GIRASOL "
         "1.5 L."},
        {"coeficiente", Aceite("24"),
         [](controles::FlexGrid& g) { g.SetTextMatrix(2, col::Coeficiente, "x"); },
         "Uds x Bl del artículo 100 - ACEITE DE GIRASOL 1.5 L: Debe Ingresar un Valor Numérico."},
        {"coeficiente negativo", Aceite("24"),
         [](controles::FlexGrid& g) { g.SetTextMatrix(2, col::Coeficiente, "-2"); },
         "Uds x Bl del artículo 100 - ACEITE DE GIRASOL 1.5 L: La cantidad no puede ser menor a 0."},
        {"unidades de venta", Aceite("24"),
         [](controles::FlexGrid& g) { g.SetTextMatrix(2, col::CantidadVenta, "veinte"); },
         "Cant.Ud.Vta del artículo 100 - ACEITE DE GIRASOL 1.5 L: Debe Ingresar un Valor Numérico."},
        {"unidades de venta negativas", Aceite("24"),
         [](controles::FlexGrid& g) { g.SetTextMatrix(2, col::CantidadVenta, "-24"); },
         "Cant.Ud.Vta del artículo 100 - ACEITE DE GIRASOL 1.5 L: La cantidad no puede ser menor a 0."},
    };
    const QString fecha = Texto("FECHA");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        D().MSFlexGrid1.SetRows(1);
        Cabecera();
        D().C("FECHA").Texto = fecha;
        Orden(kOC201, {c.linea});
        if (c.cambia) c.cambia(D().MSFlexGrid1);
        // The dialog gives back what the line held.
        lotes.lotes = c.linea.lotes;
        lotes.series = c.linea.series;
        Rechaza(c.mensaje);
    }
    EXPECT_EQ(lotes.pedidos.size(), 2);
}

}  // namespace
