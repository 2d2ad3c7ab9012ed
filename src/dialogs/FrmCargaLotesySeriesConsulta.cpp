// The lot and serial dialog's consultation mode: the lots and serials of the article with stock in
// the deposit, the quantity spread over them, the chosen entries and quantities handed back.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Formatos.h"
#include "session/ManejoErrores.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ManejoErroresCptes.h"

#include <vector>

using controles::FlexGrid;
using Dovrant2::Utilidades;

namespace {

// Joins a lot to its serial inside every entry key. An earlier entry made of this character alone
// is skipped when earlier entries are restored.
const QChar kSeparadorClave(0xFF);
const QString kTituloAviso = QStringLiteral("Aviso al Operador");
const QString kTituloPregunta = QStringLiteral("Aviso al Operador!!!");

// Keeps up to 15 significant digits with no trailing zeros: 2.50 gives "2.5" and 10 gives "10".
// From 1e15 upwards the exponent form appears, as "1e+15".
QString NumeroATexto(double n) {
    return QString::number(n, 'g', 15);
}

// A row's entry key: the lot, the code-255 character and the serial, each trimmed.
QString ClaveDeFila(const FlexGrid& g, long fila) {
    return g.TextMatrix(fila, 0).trimmed() + kSeparadorClave + g.TextMatrix(fila, 1).trimmed();
}

// A row's lot key: the lot and the code-255 character.
QString ClaveDeLote(const FlexGrid& g, long fila) {
    return g.TextMatrix(fila, 0).trimmed() + kSeparadorClave;
}

}  // namespace

// Builds the common voucher object on first use and returns the same one afterwards. Every split,
// search and extraction of a lot or serial list goes through it.
ClsCmnCptes& FrmCargaLotesySeries::Cmn() {
    if (!cmn_) cmn_ = std::make_unique<ClsCmnCptes>();
    return *cmn_;
}

// Leaves only the header row, with lot and serial as fixed columns. The lot column gets width 0
// unless EsLote, and the serial column unless EsSerie. Widths are the measured width of a run of
// X's, for example 18 for the lot.
void FrmCargaLotesySeries::InicializaGridConsulta() {
    MSFlexGrid1->Clear();
    MSFlexGrid1->SetCols(4);
    MSFlexGrid1->SetFixedCols(2);
    MSFlexGrid1->SetTextMatrix(0, 0, EsTalle ? QStringLiteral("TALLE-COLOR-SEXO") : QStringLiteral("LOTE"));
    MSFlexGrid1->SetTextMatrix(0, 1, QStringLiteral("SERIE"));
    MSFlexGrid1->SetTextMatrix(0, 2, QStringLiteral("CANT. STOCK"));
    MSFlexGrid1->SetTextMatrix(0, 3, QStringLiteral("CANT. "));
    const controles::MedidaDeFormulario medida(*this);
    auto ancho = [&](int n) { return medida.TextWidth(QString(n, QLatin1Char('X'))); };
    MSFlexGrid1->SetColWidth(1, EsSerie ? ancho(25) : 0);
    MSFlexGrid1->SetColWidth(0, EsLote ? ancho(18) : 0);
    MSFlexGrid1->SetColWidth(2, ancho(12));
    MSFlexGrid1->SetColWidth(3, ancho(25));
    MSFlexGrid1->SetRows(1);
    MSFlexGrid1->SetColAlignment(0, controles::flexAlignCenterCenter);
    MSFlexGrid1->SetColAlignment(1, controles::flexAlignCenterCenter);
}

void FrmCargaLotesySeries::VerificaAnterioresConsulta() {
    // Only the article's rows with a positive quantity in this deposit, ordered by lot and then
    // serial.
    QString sql = QStringLiteral("SELECT * FROM STK_SERIES_Y_LOTES WHERE IdArticulo = ") +
                  literales::Codigo(Articulo, 25) + QStringLiteral(" AND CANTIDAD > 0  AND IDDEPOSITO = ") +
                  DB_Dll::SQLValue(Deposito, QStringLiteral("'")).ToText() +
                  QStringLiteral(" ORDER BY NROLOTE, NROSERIE ");
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
    bool hubo = false;
    if (rs.State() != ado::adStateClosed) {
        while (!rs.EOF()) {
            hubo = true;
            const long f = MSFlexGrid1->Rows();
            MSFlexGrid1->SetRows(f + 1);
            // In serial mode only the serial cell is written. The lot, stock and quantity cells
            // stay as the new row left them.
            if (EsSerie) {
                MSFlexGrid1->SetTextMatrix(f, 1,
                                           Utilidades::CampoATexto(rs.Fields("NroSerie").Value()).trimmed());
            } else {
                MSFlexGrid1->SetTextMatrix(f, 0,
                                           Utilidades::CampoATexto(rs.Fields("NroLote").Value()).trimmed());
                MSFlexGrid1->SetTextMatrix(f, 1,
                                           Utilidades::CampoATexto(rs.Fields("NroSerie").Value()).trimmed());
                MSFlexGrid1->SetTextMatrix(f, 2, Utilidades::CampoATexto(rs.Fields("Cantidad").Value()));
                MSFlexGrid1->SetTextMatrix(f, 3, QString());
            }
            rs.MoveNext();
        }
        gDB->CierraRecordset(rs);
    }
    // Entries chosen before that are no longer in stock come back as rows without stock.
    std::vector<QString> claves;
    // The keys come from the rows present so far, before earlier entries are added. They hold the
    // lot and the separator, without the serial.
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f) claves.push_back(ClaveDeLote(*MSFlexGrid1, f));
    std::vector<QString> previas;
    Cmn().DescomponeSerieLote(Lotes, previas);
    // The split list's last element is never visited. An entry that is only the separator, or that
    // is found among the stock keys, gets no row of its own.
    for (size_t i = 0; i + 1 < previas.size(); ++i) {
        const QString& e = previas[i];
        if (e == QString(kSeparadorClave) || IndiceEnArray(claves, e, 0) >= 0) continue;
        const long f = MSFlexGrid1->Rows();
        MSFlexGrid1->SetRows(f + 1);
        // The separator is removed and the rest becomes the lot, with stock and quantity both at
        // 0.
        MSFlexGrid1->SetTextMatrix(f, 0, QString(e).remove(kSeparadorClave));
        MSFlexGrid1->SetTextMatrix(f, 1, QString());
        MSFlexGrid1->SetTextMatrix(f, 2, QStringLiteral("0"));
        MSFlexGrid1->SetTextMatrix(f, 3, QStringLiteral("0"));
    }
    // The empty row takes what the stock cannot cover.
    if (hubo) MSFlexGrid1->SetRows(MSFlexGrid1->Rows() + 1);
    // When there are earlier entries, each row's quantity is read from Series at the position its
    // full key holds in Lotes. A position of 0 leaves the cell as it is. Lotes and Series are the
    // row-ordered lists that AceptaConsulta writes.
    if (!Lotes.isEmpty()) {
        for (long f = 1; f < MSFlexGrid1->Rows(); ++f) {
            const int32_t pos = Cmn().Busca_Lotes_Series(Lotes, ClaveDeFila(*MSFlexGrid1, f));
            if (pos != 0)
                MSFlexGrid1->SetTextMatrix(f, 3,
                                           NumeroATexto(Utilidades::TextoADoble(
                                               Cmn().ExtraeSerieLote(Series, static_cast<int16_t>(pos)))));
        }
    } else {
        CompletaCantidades();
    }
}

void FrmCargaLotesySeries::CompletaCantidades() {
    // Rows are filled top to bottom, each taking the smaller of its stock and what is left. A row
    // whose take is 0 takes everything left. Example: Cantidad 10 with stocks 4, 3 and 0 gives 4,
    // then 3, then 3. Rows after the rest reaches 0 are not touched.
    double resto = Cantidad;
    for (long f = 1; f < MSFlexGrid1->Rows() && resto > 0; ++f) {
        const double stock = Utilidades::TextoADoble(MSFlexGrid1->TextMatrix(f, 2));
        double toma = std::min(stock, resto);
        if (toma == 0 && resto > 0) toma = resto;
        resto -= toma;
        MSFlexGrid1->SetTextMatrix(f, 3, NumeroATexto(toma));
    }
}

void FrmCargaLotesySeries::VerificaExistenciasConsulta() {
    // The steps' results are not checked, so every later step is still attempted.
    PasosConManejo paso(IgnoraErrores);
    // The i-th key of LotesExistentes pairs with the i-th quantity of SeriesExistentes. That
    // quantity is subtracted from the stock of the first row whose lot key matches, letter case
    // ignored. A missing quantity counts as 0.
    if (!LotesExistentes.isEmpty()) {
        std::vector<QString> lotes;
        std::vector<QString> cantidades;
        paso([&] {
            Cmn().DescomponeSerieLote(LotesExistentes, lotes);
            Cmn().DescomponeSerieLote(SeriesExistentes, cantidades);
        });
        for (size_t i = 0; i + 1 < lotes.size(); ++i) {
            paso([&] {
                for (long f = 1; f < MSFlexGrid1->Rows(); ++f) {
                    if (ClaveDeLote(*MSFlexGrid1, f).compare(lotes[i], Qt::CaseInsensitive) != 0) continue;
                    const double tomada = i < cantidades.size() ? Utilidades::TextoADoble(cantidades[i]) : 0;
                    MSFlexGrid1->SetTextMatrix(
                        f, 2, NumeroATexto(Utilidades::TextoADoble(MSFlexGrid1->TextMatrix(f, 2)) - tomada));
                    break;
                }
            });
        }
    }
    // With no earlier entries, every quantity is zeroed and the requested amount is spread again
    // over the reduced stock.
    if (Lotes.isEmpty()) {
        paso([&] {
            for (long f = 1; f < MSFlexGrid1->Rows(); ++f)
                MSFlexGrid1->SetTextMatrix(f, 3, QStringLiteral("0"));
        });
        paso([&] { ReparteCantidad(); });
    }
}

void FrmCargaLotesySeries::ReparteCantidad() {
    // Example: Cantidad 10 with stocks 4, 3 and 0. The rows get 4 (rest 10 - 4 = 6), then 3 (rest
    // 3), then 0, leaving 3 unplaced. After each capped row the rest is recomputed from all rows'
    // quantities.
    double resto = Cantidad;
    for (long f = 1; f < MSFlexGrid1->Rows() && resto != 0; ++f) {
        const double tomada = Utilidades::TextoADoble(MSFlexGrid1->TextMatrix(f, 3));
        const double stock = Utilidades::TextoADoble(MSFlexGrid1->TextMatrix(f, 2));
        // A row's current quantity counts against its own stock. A row holding 2 with stock 5 can
        // reach at most 5.
        if (resto + tomada <= stock) {
            MSFlexGrid1->SetTextMatrix(f, 3, NumeroATexto(resto + tomada));
            resto = 0;
        } else {
            // A row is filled up to its stock; a row without stock stays at 0.
            MSFlexGrid1->SetTextMatrix(f, 3, NumeroATexto(stock));
            resto = Cantidad - SumaFilas(-1);
        }
    }
}

// Rows start at 1, so -1 excludes none.
double FrmCargaLotesySeries::SumaFilas(long MenosCual) {
    double suma = 0;
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f)
        if (f != MenosCual) suma += Utilidades::TextoADoble(MSFlexGrid1->TextMatrix(f, 3));
    return suma;
}

// Uses an exact comparison of doubles. If the step does not complete, false is returned.
bool FrmCargaLotesySeries::ValidaCantidadCantidadPedida() {
    bool igual = false;
    PasosConManejo paso = PasosConAviso(QString());
    paso([&] { igual = SumaFilas(-1) == Cantidad; });
    return igual;
}

// Returns false, leaving Lotes and Series as they were, when the operator declines to adjust, or
// when the form is hidden and the sum falls short. Accepting the adjustment sets Cantidad to the
// sum: requested 10 and rows adding to 12 give 12.
bool FrmCargaLotesySeries::AceptaConsulta() {
    if (!ValidaCantidadCantidadPedida()) {
        const double s = SumaFilas(-1);
        auto pregunta = [&](const QString& primera) {
            const int r = operador::MsgBox(
                primera + QStringLiteral("\r\n¿Desea Ajustar la Cantidad Solicitada en el Formulario?"),
                operador::vbYesNo | operador::vbQuestion, kTituloPregunta);
            if (r == operador::vbYes) {
                Cantidad = s;
                return true;
            }
            operador::MsgBox(
                QStringLiteral("Debe Ajustar la suma de las cantidades a :") + NumeroATexto(Cantidad),
                operador::vbOKOnly | operador::vbCritical, kTituloAviso);
            return false;
        };
        if (s > Cantidad) {
            if (!pregunta(QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el "
                                         "Formulario de Carga de Datos")))
                return false;
        } else if (!MostrarForm) {
            // With the form not shown, a shortfall is only reported and no adjustment is offered.
            operador::MsgBox(QStringLiteral("El Stock es Menor a la cantidad solicitada "),
                             operador::vbOKOnly | operador::vbInformation, kTituloPregunta);
            return false;
        } else if (!pregunta(
                       QStringLiteral("La suma de las cantidades Informadas, Es Menor a la solicitada en el "
                                      "Formulario de Carga de Datos"))) {
            return false;
        }
    }
    // Every row is written, including empty and zero-quantity ones, as "|key|key|". Series follows
    // the same row order, which lets a later load read each key's quantity by its position.
    QString lotes = QStringLiteral("|");
    for (long f = 1; f < MSFlexGrid1->Rows(); ++f)
        lotes += ClaveDeFila(*MSFlexGrid1, f) + QStringLiteral("|");
    Lotes = lotes;
    Series = ListaDeColumna(3);
    return true;
}
