// What a reception's save leaves in the database: one movement per delivery note under the next
// complement, the differences under the one after it, every line of each note marked received, the
// number recorded, and all of it in one transaction.
#include "GrabacionPrueba.h"
#include "components/Dll_Texto.h"
#include "outside/controls/MedidaTexto.h"
#include "reception/ArmadoRecepcion.h"
#include "vouchers/ClsCmnCptes.h"

namespace {

using prueba::Remito;

constexpr const char* kRecibido = "RECEPCIONADO|000100000004R";

class GrabacionInvariantes : public prueba::GrabacionPrueba {
  public:
    using GrabacionPrueba::EsperaDiferencias;
    using GrabacionPrueba::Operador;
    using GrabacionPrueba::Prepara;
    using GrabacionPrueba::puerto;
    using GrabacionPrueba::Recibe;

  protected:
    // The stock rows of the reception with their base quantity: "complement|article|quantity|base".
    QStringList ConBase(const QString& recepcion = "000100000004R") {
        QStringList l;
        for (const auto& f :
             LeeFilas("SELECT IdComplemento, IdArticulo, Cantidad, CantidadUD, IdUnidadBase FROM "
                      "V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" +
                      recepcion + "' ORDER BY IdComplemento, Secuencia"))
            l << QStringLiteral("%1|%2|%3|%4 %5")
                     .arg(f[0].ToText(), f[1].ToText().trimmed(), f[2].ToText(), f[3].ToText(),
                          f[4].ToText().trimmed());
        return l;
    }
};

TEST_F(GrabacionInvariantes, DosRemitosUnaRecepcionConComplementosEnOrden) {
    recepcion::DocumentoRecepcion& f = Prepara({101, 102});
    ASSERT_EQ(Numero(), "000100000004R");
    EsperaConfirmacion();
    f.ActualizarDatos();
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_FALSE(f.Estado.NumeroDuplicado);
    EXPECT_EQ(Movimientos(Numero()), (QStringList{
                                         "1|000100000101R|100|24|1",
                                         "1|000100000101R|101|12|1",
                                         "1|000100000101R|105|10|1",
                                         "2|000100000102R|1|40|1",
                                         "2|000100000102R|100|12|1",
                                         "2|000100000102R|102|2|1",
                                         "2|000100000102R|106|10|1",
                                     }));
    for (int nota : {101, 102})
        EXPECT_EQ(Marcas(nota), QStringList(static_cast<int>(Marcas(nota).size()), kRecibido));
    // The book moves on to the next number; the control row holds the one used.
    EXPECT_EQ(UltimoNumero(), "5");
    EXPECT_EQ(LeeFilas("SELECT SUCURSAL, NUMERO, LETRA FROM V_MV_CTROL_CPTE WHERE TC = '  IR'"),
              (prueba::Filas{{QString("0001"), QString("00000004"), QString("R")}}));
    EXPECT_EQ(FilasAuxErr(), 0);
    EXPECT_EQ(Marcas(103), QStringList(7, "NULL"));
}

// The statement list: each posting's text and each note's mark, in the walk's order, then one
// empty element; the postings numbered 1, 2 ... in the order they are made.
TEST_F(GrabacionInvariantes, LaListaDeSentenciasDelRecorrido) {
    recepcion::DocumentoRecepcion& f = Prepara({101, 102});
    ClsCmnCptes comunes;
    recepcion::ArmadoRecepcion armado(f.MSFlexGrid1, f.MsFlexGridStock, f.MSFlexGridDif, comunes,
                                      {"0001", "00000004", "R", "10/12/2026", "1", "1"}, puerto);
    int dispuestas = 0;
    armado.Dispone = [&](controles::FlexGrid& g) {
        ++dispuestas;
        comunes.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, puerto.Medidor(), "IR");
    };
    ASSERT_TRUE(armado.Arma());
    const std::vector<QString>& s = armado.Sentencias();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_TRUE(s[0].contains("'000100000101R'") && s[0].contains("('  IR','000100000004R',1,"))
        << s[0].toStdString();
    EXPECT_EQ(
        s[1],
        "UPDATE V_MV_CPTEINSUMOS SET CONTROLADOPOR = 'RECEPCIONADO|000100000004R' WHERE TC = '  RM' AND "
        "IDCOMPROBANTE = '000100000101R'");
    EXPECT_TRUE(s[2].contains("'000100000102R'") && s[2].contains("('  IR','000100000004R',2,"))
        << s[2].toStdString();
    EXPECT_TRUE(s[3].endsWith("IDCOMPROBANTE = '000100000102R'"));
    EXPECT_EQ(s[4], "");
    EXPECT_EQ(dispuestas, 2 + 2 * 2);
    ASSERT_EQ(armado.Remitos().size(), 2u);
    EXPECT_EQ(armado.Remitos()[1].Numero, Remito(102));
}

// The walk reaches the operator through its port: it lets the window's events run there, and asks
// where a note's differences go over no progress board. Gone on, the board shows again for the
// rest of the walk; the dialogs closed, the save ends with the board closed.
void RecorridoConDiferencias(GrabacionInvariantes& t, bool Siguen) {
    recepcion::DocumentoRecepcion& f = t.Prepara({101, 102});
    t.Recibe(101, "100", "20");
    prueba::PuertoRecepcionGuionado& puerto = t.puerto;
    ClsCmnCptes comunes;
    recepcion::ArmadoRecepcion armado(f.MSFlexGrid1, f.MsFlexGridStock, f.MSFlexGridDif, comunes,
                                      {"0001", "00000004", "R", "10/12/2026", "1", "1"}, puerto);
    armado.Dispone = [&](controles::FlexGrid& g) {
        comunes.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, puerto.Medidor(), "IR");
    };
    if (Siguen) t.EsperaDiferencias();
    armado.PideDiferencias = [&](controles::FlexGrid& g) {
        EXPECT_FALSE(puerto.CartelAbierto);
        return Siguen && recepcion::PideDiferenciasEnDialogo(g, "1", nullptr);
    };
    EXPECT_EQ(armado.Arma(), Siguen);
    EXPECT_FALSE(t.Operador().Pendientes());
    EXPECT_GT(puerto.Eventos, 0);
    EXPECT_EQ(puerto.Cartel.count("inicio Grabando IR 0"), Siguen ? 2 : 1)
        << puerto.Cartel.join(", ").toStdString();
    EXPECT_FALSE(puerto.CartelAbierto);
    // Note 102 is walked only when the differences of 101 went somewhere.
    EXPECT_EQ(armado.Remitos().size(), Siguen ? 2u : 1u);
}

TEST_F(GrabacionInvariantes, ElRecorridoPreguntaSinCartelYLoVuelveAMostrar) {
    RecorridoConDiferencias(*this, true);
}

TEST_F(GrabacionInvariantes, DiferenciasSinDestinoTerminanElRecorridoSinCartel) {
    RecorridoConDiferencias(*this, false);
}

// A note with a difference takes the next complement for it; the note after it does not ask
// again, and both notes are marked.
TEST_F(GrabacionInvariantes, LaDiferenciaEsDeSuRemito) {
    recepcion::DocumentoRecepcion& f = Prepara({101, 102});
    Recibe(101, "100", "20");
    EsperaConfirmacion();
    EsperaDiferencias([](frmDifStockGrilla& g) {
        ASSERT_EQ(g.MSFlexGrid1->Rows(), 2);
        EXPECT_EQ(g.MSFlexGrid1->TextMatrix(1, 0), "100");
    });
    f.ActualizarDatos();
    EXPECT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(Movimientos(Numero()), MovimientosConDiferencia());
    EXPECT_EQ(Valor("SELECT IdMotivoStock FROM V_MV_STOCK WHERE TC = '  IR' AND IdComplemento = 2"), "   2");
    EXPECT_EQ(Marcas(101), QStringList(3, kRecibido));
    EXPECT_EQ(Marcas(102), QStringList(4, kRecibido));
}

// Received less, more (with its quantity in the sales unit), nothing; a line whose sales unit is
// its own unit, and one whose base quantity comes from the article's equivalence.
TEST_F(GrabacionInvariantes, CantidadesRecibidasYSusDiferencias) {
    AgregaRemito(201, {{"100", "UN", 10, 100},
                       {"110", "PK", 10, 60, "UN", 6, 60},
                       {"109", "UN", 10, 30},
                       {"1", "CJ", 3, 300, "UN"}});
    recepcion::DocumentoRecepcion& f = Prepara({201});
    Recibe(201, "100", "8");
    Recibe(201, "110", "12");
    Recibe(201, "110", "5", recepcion::col::CantidadVenta);
    Recibe(201, "109", "0");
    EsperaConfirmacion();
    EsperaDiferencias([](frmDifStockGrilla& g) { EXPECT_EQ(g.MSFlexGrid1->Rows(), 4); });
    f.ActualizarDatos();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(ConBase(), (QStringList{
                             // Three boxes of ten: thirty units.
                             "1|1|3|30 UN",
                             "1|100|8|8 UN",
                             // Received 12 packs that make 5 units: so many units they make.
                             "1|110|12|5 UN",
                             // Nothing of the bread: no row in the deposit, all of it a difference.
                             "2|100|2|2 UN",
                             "2|109|10|10 UN",
                             // Two packs more than sent, in proportion to what was received.
                             "2|110|-2|-0.8333 UN",
                         }));
    EXPECT_EQ(Marcas(201), QStringList(4, kRecibido));
}

// An article twice in one note: each row gets its own line's prices.
TEST_F(GrabacionInvariantes, CadaFilaTomaLosPreciosDeSuLinea) {
    AgregaRemito(202, {{"100", "UN", 5, 111}, {"104", "UN", 1, 7}, {"100", "UN", 6, 222}});
    recepcion::DocumentoRecepcion& f = Prepara({202});
    EsperaConfirmacion();
    f.ActualizarDatos();
    ASSERT_FALSE(f.Estado.HuboError);
    QStringList precios;
    for (const auto& fila :
         LeeFilas("SELECT IdArticulo, Cantidad, PrecioVenta, Costo FROM V_MV_STOCK WHERE TC = "
                  "'  IR' AND IdComprobante_Origen = '" +
                  Remito(202) + "' ORDER BY Secuencia"))
        precios << QStringLiteral("%1|%2|%3|%4")
                       .arg(fila[0].ToText().trimmed(), fila[1].ToText(), fila[2].ToText(), fila[3].ToText());
    EXPECT_EQ(precios, (QStringList{"100|5|111|55.5", "100|6|222|111", "104|1|7|3.5"}));
}

TEST_F(GrabacionInvariantes, ElNumeroQueSigueYElDeControl) {
    recepcion::DocumentoRecepcion& f = Prepara({102});
    Numera("0001", "00000123", "R");
    EsperaConfirmacion();
    f.ActualizarDatos();
    ASSERT_FALSE(f.Estado.HuboError);
    EXPECT_EQ(UltimoNumero(), "124");
    EXPECT_EQ(Valor("SELECT NUMERO FROM V_MV_CTROL_CPTE WHERE TC = '  IR'"), "00000123");
    EXPECT_EQ(Marcas(102), QStringList(4, "RECEPCIONADO|000100000123R"));
}

// The account only filters the pending list: the checks before saving pass it over, so the date
// stays as typed and the list is not reloaded.
TEST_F(GrabacionInvariantes, LosChequeosAntesDeGrabarNoTocanLaCuenta) {
    Frm_Mv_Ingresorio& f = PreparaVentana({101});
    Campo("Cuenta").SetText("1001");
    Campo("FECHA").SetText("01/12/2026");
    const int filas = static_cast<int>(f.Documento().LvwOC.Filas());
    f.Estado.Grabando = true;
    EXPECT_TRUE(f.Documento().Datosvalidos());
    EXPECT_EQ(Campo("FECHA").Text(), "01/12/2026");
    EXPECT_EQ(f.Documento().LvwOC.Filas(), filas);
    EXPECT_TRUE(Fila(Remito(101)).Checked());
}

}  // namespace
