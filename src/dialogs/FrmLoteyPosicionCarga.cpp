// Loading the position and lot picker: caption and label, the grid's layout, the balances of the
// article in the deposit (with or without lots) converted into the line's unit, the deposit's stock
// without a position, and the earlier choices put back, or else the automatic proposal.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "dialogs/FrmLoteyPosicion.h"
#include "dialogs/TextoDialogos.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/Decoracion.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

#include <QLabel>
#include <algorithm>

using Dovrant2::Utilidades;

namespace {

using textos::Iguales;
using literales::Texto;

}  // namespace

// Prepares the form through the shared utility and applies the icon and bars; CargaDatos runs this
// only on its first call, guarded by cargada_.
void FrmLoteyPosicion::Form_Load() {
    Utilidades::PreparaFormulario(this, 0);
    AplicaIconoYBarras(*this);
}

// Lays out the grid, fills it and places the cursor, each stage as a step of paso; a stage for
// which paso returns false ends the load there, so the cursor is never moved on a grid whose
// filling stopped.
void FrmLoteyPosicion::CargaDatos() {
    if (!cargada_) {
        cargada_ = true;
        Form_Load();
    }
    PasosConManejo paso = PasosConAviso(QStringLiteral("CargaDatos"));
    // Must be set before InicializaGrid and VerificaAnteriores, which both read it; with neither
    // flag set the title is left as it was.
    EsPosicionYLote = EsPosicion && EsLote;
    if (EsPosicionYLote)
        setWindowTitle("Posiciones y Lotes (Deposito: " + Deposito + ")");
    else if (EsPosicion)
        setWindowTitle("Posiciones (Deposito: " + Deposito + ")");
    else if (EsLote)
        setWindowTitle(QStringLiteral("Números de Lote (Deposito: ") + Deposito + ")");
    lblArticulo->setText(EnPalabrasCapitales(ArticuloDescripcion));
    // The grid is laid out again before every load, so that a retried load starts afresh.
    if (!paso([&] {
            InicializaGrid();
            VerificaAnteriores();
        }))
        return;
    if (!paso([&] {
            // The last row, on the quantity column: with only the header loaded, Rows() is 1 and
            // row 0 is selected.
            MSFlexGrid1.SetRow(MSFlexGrid1.Rows() - 1);
            MSFlexGrid1.SetCol(4);
        }))
        return;
    paso([&] { AjustaAnchoColumnas(); });
}

void FrmLoteyPosicion::InicializaGrid() {
    MSFlexGrid1.Clear();
    MSFlexGrid1.SetCols(5);
    // Reset so that a deposit row from an earlier load is not written to before AgregaFilaDeposito
    // finds the new one.
    filaDeposito_ = -1;
    if (EsPosicionYLote) {
        const char* titulos[] = {"POSICION", "LOTE", "UNIDAD", "DISPONIBLE", "CANT."};
        for (long c = 0; c < 5; ++c) MSFlexGrid1.SetTextMatrix(0, c, QLatin1String(titulos[c]));
        MSFlexGrid1.SetRows(1);
        MSFlexGrid1.SetColAlignment(0, controles::flexAlignCenterTop);
        MSFlexGrid1.SetColAlignment(1, controles::flexAlignCenterTop);
    } else if (EsPosicion) {
        MSFlexGrid1.SetTextMatrix(0, 0, QStringLiteral("POSICION"));
        MSFlexGrid1.SetTextMatrix(0, 2, QStringLiteral("UNIDAD"));
        MSFlexGrid1.SetTextMatrix(0, 3, QStringLiteral("DISPONIBLE"));
        MSFlexGrid1.SetTextMatrix(0, 4, QStringLiteral("CANT."));
        MSFlexGrid1.SetRows(1);
        MSFlexGrid1.SetColAlignment(0, controles::flexAlignCenterTop);
        MSFlexGrid1.SetColAlignment(1, controles::flexAlignCenterTop);
        // Column 1 holds lots; with positions only it gets width 0, and no text is written to it
        // in this mode.
        MSFlexGrid1.SetColWidth(1, 0);
    }
}

// Loads the balances, then the stock without a position, then either the earlier choices or the
// proposal. The deposit row must exist before PoneAnteriores, which writes into filaDeposito_.
// With only lots and no consultation, nothing is loaded.
void FrmLoteyPosicion::VerificaAnteriores() {
    const bool conLotes = EsPosicionYLote;
    if (!EsConsultaDePosicionLote && !EsPosicionYLote && !EsPosicion) return;
    CargaSaldos(conLotes);
    AgregaFilaDeposito();
    if (EsConsultaDePosicionLote)
        PoneAnteriores(conLotes);
    else
        ProponerAutomaticamente();
}

// Appends one row per position (and lot) with a positive balance, ordered by lot, then by the
// position's entry order, then by position id; the header is row 0, so the first balance lands in
// row 1.
void FrmLoteyPosicion::CargaSaldos(bool ConLotes) {
    const QString columnas = ConLotes ? QStringLiteral("AC_SALDOSLAYOUT.idposicion,AC_SALDOSLAYOUT.nrolote,")
                                      : QStringLiteral("AC_SALDOSLAYOUT.idposicion,");
    QString sql =
        "SELECT " + columnas +
        "AC_SALDOSLAYOUT.idunidadbase, isnull(AC_SALDOSLAYOUT.saldo,0) as disponible FROM "
        "AC_SALDOSLAYOUT, ma_posiciones WHERE  ac_saldoslayout.iddeposito=ma_posiciones.iddeposito and "
        "ac_saldoslayout.idposicion=ma_posiciones.idposicion and  ac_saldoslayout.IDDEPOSITO=" +
        literales::Codigo(Deposito) + " and ac_saldoslayout.idarticulo=" + literales::Codigo(Articulo, 25) +
        " and ac_saldoslayout.saldo > 0 order by "
        "ac_saldoslayout.nrolote,ma_posiciones.ordeningreso,ac_saldoslayout.idposicion  ";
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    // A query the database refused has been reported by the data layer: no rows.
    if (rs.State() == ado::adStateClosed) return;
    for (; !rs.EOF(); rs.MoveNext()) {
        const long fila = MSFlexGrid1.Rows();
        MSFlexGrid1.SetRows(fila + 1);
        MSFlexGrid1.SetTextMatrix(fila, 0,
                                  Utilidades::CampoATexto(rs.Fields("idposicion").Value()).trimmed());
        if (ConLotes)
            MSFlexGrid1.SetTextMatrix(fila, 1,
                                      Utilidades::CampoATexto(rs.Fields("nrolote").Value()).trimmed());
        MSFlexGrid1.SetTextMatrix(fila, 2, IUNIDAD);
        // The base unit, right-aligned to four characters, is the unit the balance is converted
        // from.
        QString unidadBase =
            Utilidades::AlineaDerecha(Utilidades::CampoATexto(rs.Fields("idunidadbase").Value()), 4);
        const double disponible = rs.Fields("disponible").Value().ToDouble();
        // The balance in the line's unit, not rounded.
        MSFlexGrid1.SetTextMatrix(
            fila, 3, NumeroParaCelda(ConvierteCantidadUnidad(Articulo, unidadBase, disponible, IUNIDAD)));
        // Only with lots is the quantity cell preset to 0; with positions only it starts empty.
        if (ConLotes) MSFlexGrid1.SetTextMatrix(fila, 4, QStringLiteral("0"));
    }
}

// Adds one row for the stock kept without a position, taken from the first record only. When the
// query is refused or finds nothing, no row is added and filaDeposito_ stays -1. There is no saldo
// > 0 filter here, so a zero balance still gets a row.
void FrmLoteyPosicion::AgregaFilaDeposito() {
    QString sql = "SELECT (ISNULL(SALDO,0)) AS SALDO FROM AC_SALDOSLAYOUT WHERE IDDEPOSITO=" +
                  literales::Codigo(Deposito) + " AND IDARTICULO=" + literales::Codigo(Articulo, 25) +
                  " and idposicion is null";
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    if (rs.State() == ado::adStateClosed || rs.EOF()) return;
    const long fila = MSFlexGrid1.Rows();
    MSFlexGrid1.SetRows(fila + 1);
    MSFlexGrid1.SetTextMatrix(fila, 0, "DEPOSITO " + Deposito);
    MSFlexGrid1.SetTextMatrix(fila, 3, Utilidades::CampoATexto(rs.Fields("SALDO").Value()));
    MSFlexGrid1.SetTextMatrix(fila, 4, QStringLiteral("0"));
    // Remembered so that PoneAnteriores can put the quantity of a position-less entry here.
    filaDeposito_ = fila;
}

// Splits the earlier lists and writes each entry's quantity into the quantity column of the first
// row whose position (and, with lots, lot) matches under Iguales; an entry that matches no row is
// dropped.
void FrmLoteyPosicion::PoneAnteriores(bool ConLotes) {
    std::vector<QString> posiciones;
    std::vector<QString> cantidades;
    std::vector<QString> lotes;
    DescomponeAnteriores(PosicionesAnteriores, LotesAnteriores, posiciones, cantidades, lotes);
    // The i + 1 bound walks every entry but the last and never underflows on an empty list: three
    // parsed positions place indices 0 and 1, and none places nothing.
    for (size_t i = 0; i + 1 < posiciones.size(); ++i) {
        // A lot list shorter than the position list gives the later entries no lot.
        const QString lote = i < lotes.size() ? lotes[i] : QString();
        // A missing quantity writes an empty cell; the reference binds to a temporary that lives
        // through the loop body.
        const QString& cantidad = i < cantidades.size() ? cantidades[i] : QString();
        for (long fila = 1; fila < MSFlexGrid1.Rows(); ++fila) {
            if (Iguales(MSFlexGrid1.TextMatrix(fila, 0), posiciones[i]) &&
                (!ConLotes || Iguales(MSFlexGrid1.TextMatrix(fila, 1), lote))) {
                MSFlexGrid1.SetTextMatrix(fila, 4, cantidad);
                break;
            }
            // An entry without a position is the stock without one: the deposit row's.
            if (posiciones[i].isEmpty()) {
                if (filaDeposito_ != -1) MSFlexGrid1.SetTextMatrix(filaDeposito_, 4, cantidad);
                break;
            }
        }
    }
}

// The ClsCmnCptes reader is created on first use and kept in cmn_ for later loads.
void FrmLoteyPosicion::DescomponeAnteriores(const QString& Posiciones, const QString& Lotes,
                                            std::vector<QString>& ArrPosiciones,
                                            std::vector<QString>& ArrCantidades,
                                            std::vector<QString>& ArrLotes) {
    // The voucher code's own reader of these lists, the one stock posting uses.
    if (!cmn_) cmn_ = std::make_unique<ClsCmnCptes>();
    cmn_->DescomponePosicionCantidadLote(Posiciones, Lotes, ArrPosiciones, ArrCantidades, ArrLotes);
}

// Sizes each column to the width of as many 'X' as its longest text, header included: a longest
// cell of "DISPONIBLE", ten characters, gives the width of ten X.
void FrmLoteyPosicion::AjustaAnchoColumnas() {
    const controles::MedidaDeFormulario medida(*this);
    for (long c = 0; c < MSFlexGrid1.Cols(); ++c) {
        qsizetype largo = 0;
        for (long f = 0; f < MSFlexGrid1.Rows(); ++f)
            largo = std::max(largo, MSFlexGrid1.TextMatrix(f, c).size());
        // A column with nothing in it keeps its width, so the hidden lot column stays hidden.
        if (largo > 0) MSFlexGrid1.SetColWidth(c, medida.TextWidth(QString(largo, u'X')));
    }
}
