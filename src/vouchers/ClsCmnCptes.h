#pragma once
// The common voucher class: what the voucher forms share about their grids (the layouts, above
// all the 101-column article grid, counts, totals, row painters and finders), the voucher audit
// row, and the values read from the configuration when an instance is created. Each form keeps
// its own instance; no method relies on state left by an earlier call.
//
// Errors follow one of four conventions, as the family's voucher code always has: a handler that
// asks the operator through the data layer's error dialog (4 retry the step, 5 go on, anything
// else leave), the library's error dialog with the same answers, errors ignored step by step, or
// no handler at all (the error reaches the caller). Each method says which.
#include "outside/ado/Variant.h"
#include "vouchers/ModosGrilla.h"
#include "vouchers/SeriesUnicas.h"

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QLineEdit;
class QTabWidget;
class QWidget;

namespace ado {
class Currency;
class Recordset;
class Variant;
}  // namespace ado

namespace controles {
class FlexGrid;
class MedidorTexto;
class StatusBar;
class TextBox;
}  // namespace controles

class ClsCmnCptes {
  public:
    // Reads "PIVA", "AsientosXStock" and "LenDescripcion"; a later change of the configuration is
    // not seen by this instance. No handler: an error of the configuration reader reaches the caller.
    ClsCmnCptes();

    // ---- public variables
    bool DebitoProveedor = false;
    int16_t gLenDesc = 0;  // the longest article description a stock row keeps
    QString NPP_Cliente;
    QString NPP_IDCpte;
    bool esElectronica = false;  // an electronic voucher has no printed line limit
    bool esCreditoElectronica = false;

    // ---- stock accounting entry
    // The accounting entry of a stock movement as statements for the caller's batch: one
    // MV_ASIENTOS line per stock account of the grid's articles (amount column times quantity),
    // balanced by one line on the account of the stock motive; TipoMov 99 makes the cost-of-goods-
    // sold entry of a sale (a new "CMV" voucher, whose key replaces tc, suc, Nro and letra). TipoMov
    // 1 to 5 take the configured motive of their movement (on a grid other than "MSFlexGridDif");
    // eMotivoStock comes back without quotes. EsDebito receives the side of the motive's line. With
    // SoloRegistro 0 the whole grid is one entry; a row number values only that row, adding to the
    // entry's lines at once. Secuencia: in the first line's sequence number, out the next one. The
    // entry number is worked out when the batch runs. Empty when the configuration asks for no
    // entry, the type or motive has none, or no article has an account. No handler: an error
    // reaches the caller, and so do a voucher that already has an entry (kErrAsientoExistente) and a
    // voucher type without a register (kErrSinTipoRegistro).
    QString GeneraAsientoStock(controles::FlexGrid& grid, QString& eMotivoStock, QString& tc, QString& suc,
                               QString& Nro, QString& letra, const QString& Fecha, bool& EsDebito,
                               int16_t TipoMov, int32_t SoloRegistro = 0, int16_t* Secuencia = nullptr);
    // ---- end of stock accounting entry

    // ---- grid layouts (no handler)

    // Sets an edit box up for the grid column about to be edited: the field check name, the
    // lookup table and the longest text, by the box's name and the column.
    void TextPropiedades(controles::TextBox& Texto, int32_t Columna);

    // Lays out the voucher grids for the voucher type: the task grid, the article grid (the
    // 101-column article layout), the other-concepts grid and the summary grid. A grid passed as
    // null is left alone; a task or other-concepts grid needs its edit box (91 otherwise). Every
    // grid laid out keeps its header row and one empty row, every other cell emptied. Widths are
    // measured with `obj` (the caller's form) in twips.
    void InicializaGrids(controles::FlexGrid* MSFlexGrid1, controles::FlexGrid* MSFlexGrid2,
                         controles::FlexGrid* MSFlexGrid3, QWidget* txtEdit, QWidget* txtEdit2,
                         QLineEdit* txtEdit3, const controles::MedidorTexto& obj,
                         const QString& tc = QString(), controles::FlexGrid* MSFlexGrid4 = nullptr);

    // ---- voucher audit row (errors ignored)

    // The row of V_MV_CPTEACCIONES that records a voucher's creation ('A'), change ('M') or
    // deletion ('B'). With GeneraSentencia the INSERT replaces SentenciaSQL for the caller's batch;
    // otherwise it runs at once.
    void ActualizaBuchon(const QString& tc, const QString& SucNroLetra, const QString& IdComplemento,
                         bool lEsAlta, bool lEsModificacion, bool GeneraSentencia = true,
                         QString* SentenciaSQL = nullptr, const QString& NroAsiento = QString());

    // ---- line counts (operator's error dialog)

    // Whether the filled lines of the three item grids, plus Agragarle, fit on one printed sheet of
    // the voucher type and letter (TA_CONFIG_IMP_CPTE; 0 or no row: no limit). LineasAnteriores -1
    // takes the capacity from CantLineas instead. Null grids count nothing.
    bool ValidaCantidadLineasCpte(const QString& tc, const QString& letra,
                                  const controles::FlexGrid* MSFlexGrid1,
                                  const controles::FlexGrid* MSFlexGrid2,
                                  const controles::FlexGrid* MSFlexGrid3, int32_t* CantLineas = nullptr,
                                  int32_t* CantLineasUsadas = nullptr, int32_t Agragarle = 0,
                                  int32_t LineasAnteriores = 0);
    // The items of the three grids, each counted, and the article quantities added up.
    int32_t CuentaItems(const controles::FlexGrid* MSFlexGrid1, const controles::FlexGrid* MSFlexGrid2,
                        const controles::FlexGrid* MSFlexGrid3, int32_t* CantTareas = nullptr,
                        int32_t* CantArticulos = nullptr, int32_t* CantOtrosConceptos = nullptr,
                        double* TotUnidades = nullptr);

    // ---- row detail in the status bar

    // No handler.
    void MuestraDetalleTareas(const controles::FlexGrid& MSFlexGrid1, controles::StatusBar& StatB);
    // Errors ignored. Also the available stock, in the panel keyed "Stock" when there is one.
    void MuestraDetalleArticulos(const controles::FlexGrid& MSFlexGrid2, controles::StatusBar& StatB,
                                 int32_t Columna = 4);
    // No handler.
    void MuestraDetalleOtrosConceptos(const controles::FlexGrid& MSFlexGrid3, controles::StatusBar& StatB);
    // No handler: a panel outside the bar raises its error.
    void MuestraDetalle(const QString& Detalle, controles::StatusBar& StatB, int32_t Columna = 4);

    // ---- grid totals (operator's error dialog)

    // Fills the summary grid with one line per visible item tab (tabs 0, 1 and 2 of SSTab1 hold the
    // task, article and other-concepts grids), the articles broken down by category
    // (AbiertoPorRubro, which wins), by type (AbiertoPorTipo) or by code. A tab SSTab1 does not
    // have is error 381 for the dialog.
    void TotalizadorControl(const controles::FlexGrid* MSFlexGrid1, const controles::FlexGrid* MSFlexGrid2,
                            const controles::FlexGrid* MSFlexGrid3, controles::FlexGrid& MSFlexGrid4,
                            const QTabWidget& SSTab1, bool AbiertoPorRubro = false,
                            bool AbiertoPorTipo = false);

    // ---- row utilities

    // Back colour of every cell of a row (no handler); Col comes back as it was, Row stays at Fila.
    void PintarFila(int32_t Fila, controles::FlexGrid& MsFlexGrid, long Color = 65535);
    // Whether a data row (the header row is not searched) holds the code in column 0, both trimmed,
    // without regard to case. No handler.
    bool ExisteEnGrid(const controles::FlexGrid& MsFlexGrid, const QString& idArt);
    // Back colour of one column from FilaDesde to FilaHasta (-1: the first, the last row); errors
    // ignored; Row comes back as it was, Col stays at Columna.
    void PintarColuma(int32_t Columna, controles::FlexGrid& MsFlexGrid, int32_t FilaDesde = -1,
                      int32_t FilaHasta = -1, long Color = 65535);
    // Whether a data row other than FilaIgnorar holds the code in column 0; the first such row goes
    // into FilaEncontrada, which is left alone when there is none. No handler.
    bool TareaRepetida(const controles::FlexGrid& MSFlexGrid1, const QString& Tarea, int32_t FilaIgnorar = -1,
                       int32_t* FilaEncontrada = nullptr);
    bool ArticuloRepetido(const controles::FlexGrid& MSFlexGrid2, const QString& Articulo,
                          int32_t FilaIgnorar = -1, int32_t* FilaEncontrada = nullptr);
    bool OtrosConceptosRepetidos(const controles::FlexGrid& MSFlexGrid3, const QString& OtroConcepto,
                                 int32_t FilaIgnorar = -1, int32_t* FilaEncontrada = nullptr);
    // Whether the number the value's text holds has a fractional part; Null raises 94.
    bool NumeroEsFraccion(const ado::Variant& Numero);

    // ---- voucher relation and amount queries

    // A form of the calling program that shows the charges applied to a customer's account.
    class IFrmCtrlCargosReales {
      public:
        virtual ~IFrmCtrlCargosReales() = default;
        QString Cliente;
        QString Matricula;
        virtual void Show(int Modal) = 0;
    };

    // Lets the operator pick a voucher in the voucher picker, for a voucher type or a picker
    // selection ("RM/PENDIENTES", "OC" ...) and the caller's own SQL condition. Respuesta gets the
    // chosen number ("OC": the checked orders' numbers joined by ","), IdComplemento and Proveedor
    // the chosen complement and supplier. When nothing was chosen (cancelled, no row selected)
    // Respuesta comes back empty and the other two stay as they were. Errors go to the data
    // layer's dialog ("ConsultaComprobante").
    void ConsultaComprobante(const QString& tc, QString& Respuesta, const QString& Filtro = QString(),
                             QString* IdComplemento = nullptr, QString* Proveedor = nullptr);
    // Whether a voucher of V_MV_CPTE was made from this one (its origin type, number and
    // complement), annulled ones only when asked. No handler: an error reaches the caller.
    bool EstaRelacionadoAOtroComprobante(const QString& tc, const QString& SucNroLetra,
                                         const QString& Complemento = QStringLiteral("0"),
                                         bool TenerEnCuentaAnulados = false);
    // The amounts of the valid vouchers made from this one, of any complement; an amount that is
    // Null counts 0. No handler.
    ado::Currency ObtieneImporteCptesAsociados(const QString& tc, const QString& SucNroLetra);
    // What is still to be paid of the charges applied to the account (0 when none). Errors go to
    // the data layer's dialog ("ImporteCargosReales@"); leaving gives 0.
    ado::Currency ImporteCargosReales(const QString& Cuenta);
    // Shows the caller's charges form for the customer, modally. No handler.
    void ControlDeCargosReales(IFrmCtrlCargosReales& FrmCtrlCargosReales, const QString& Cliente,
                               const QString& Matricula = QString());
    // ---- end of voucher relation and amount queries

    // ---- stored-voucher loader
    // Loads a stored voucher (header, tasks, article lines, other concepts) into the three voucher
    // grids the caller laid out with InicializaGrids, appending after the rows they hold; each
    // article line with its pending and applied quantities. Sales side by type, number and
    // complement (a whole number); purchase side (Compras: the "C_" tables) by type, number and
    // supplier account. CpteDestino and LetraDestino name the voucher to be made from this one (its
    // lines per printed sheet cut the lines loaded, with a message); an invoice destination gets
    // letter "A" when it comes without one. IdRepartoRM -98 loads the quantities negated; it
    // comes back as the voucher's delivery run (sales types). LrcsCpte receives the open header.
    // The stored lines of a sales order of point of sale 9999 are corrected first (taxes, final
    // prices), in one transaction of their own. NPP_Cliente and NPP_IDCpte are emptied, or set to
    // an order that needs more than one printed sheet.
    // Errors go to the library's error dialog ("AsignarDatosPresupuesto"): Retry repeats the failing
    // step, Ignore leaves out the task, line or concept it belongs to, anything else (and any error
    // outside them) ends the load. False when nothing was loaded: the load was refused or ended,
    // and the grids are as the caller handed them.
    bool AsignarDatosComprobante(const QString& tc, const QString& SucNroLetra, const QString& IdComplemento,
                                 controles::FlexGrid& MSFlexGrid1, controles::FlexGrid& MSFlexGrid2,
                                 controles::FlexGrid& MSFlexGrid3, bool Inicializar = false,
                                 ado::Recordset* LrcsCpte = nullptr, bool Compras = false,
                                 const QString& Proveedor = QString(), int32_t* IdRepartoRM = nullptr,
                                 bool ConvertirMoneda = false, const QString& WhrTareas = QString(),
                                 const QString& CpteDestino = QString(), QString* LetraDestino = nullptr);
    // What is still to be delivered of an article of a stored sales voucher: the quantity of its
    // lines less what the stock movements made from the voucher have taken out of them, never below
    // 0; Aplicado receives what they took. With IdLinea, that line of the voucher alone. No handler.
    double CantRepartoPend(const QString& tc, const QString& SucNroLetra, const QString& IdArticulo,
                           double* Aplicado = nullptr, long IdLinea = 0);
    // ---- end of stored-voucher loader

    // ---- stock posting
    // A voucher movement's stock rows (V_MV_STOCK) as SQL text, with the voucher type's sign, the
    // entries of each line (lots, serials, sizes), unit equivalences, the components of kits and the
    // accounting entry; the lot and serial lists that travel as "|A|B|" texts; the openers of the lot
    // and serial dialog and of the position picker; and the stock balances.

    // Posts the article grid (the 101-column layout) as one voucher movement. Batch mode
    // (GeneraSentenciaSQL) appends every statement, each after a CR, to SQLTemp for the caller's
    // transaction; immediate mode runs each row at once. IdDeposito, IdDepositoDestino, IdMotivoStock,
    // TcOrigen and ComprobanteOrigen come back as the SQL literals the rows used ("ELDELGRID" takes
    // the value from each row); LoteFijo may receive the automatic lot. HayError is True when the
    // posting failed: then nothing of it must be run. Rows 1 to Rows - 1 are read; a few cells are
    // written back (the size flag, coefficient, equivalent unit, base quantity, weighed flag).
    void ActualizaStock(controles::FlexGrid& MSFlexGrid2, QString tc, QString SucNroLetra,
                        QString IdComplemento, const QString& Fecha, QString& IdDeposito,
                        QString& IdDepositoDestino, QString& IdMotivoStock, QString& TcOrigen,
                        QString& ComprobanteOrigen, bool EsTransferencia, const QString& Cuenta,
                        bool GeneraSentenciaSQL, QString& SQLTemp, bool& HayError, const QString& IdTecnico,
                        QString& LoteFijo, const QString& Aduana, const QString& LoteOrigen,
                        int16_t SignoRemota, bool MuestraCartel, const QString& IdVendedor,
                        float SecuenciaFija, const QString& ArtMoneda, const ado::Currency& ArtCotizacion);

    // The stock sign of a voucher type (+1 in, -1 out); with LibroIVA the sign in the VAT book. 0 only
    // for a type missing from V_TA_CPTE, after telling the operator. Operator's error dialog.
    int16_t ObtieneSignoComprobante(const QString& tc, bool LibroIVA = false);
    // The next automatic lot: one more than the highest right-aligned lot in stock ("1" for none).
    // No handler.
    QString ObtieneLoteAutomatico();
    // Whether a production order already has an SPNL movement. No handler.
    bool TieneSPNL(const QString& Tcp, const QString& IdCptep);

    // Lists "|A1|B2|": split (the trimmed entries, then one empty element; returns the count),
    // counted, searched, read entry by entry (from 1). The splitters and counters have nothing that
    // can fail; ExtraeSerieLoteConValor raises 9 when the first positive value has no lot beside it.
    static long DescomponeSerieLote(const QString& Serie_Lote, std::vector<QString>& arreglo);
    // The character of these lists an entry holds: "|", which ends an entry, or Chr(255), which
    // joins a lot to its serial; a null character when it holds neither. Typed into an entry, either
    // would be read back as other entries, or as a lot with a serial.
    static QChar SeparadorEnEntrada(const QString& Entrada);
    // How a message names such a character.
    static QString NombreDeSeparador(QChar Separador);
    // The first control character (a carriage return, a line feed, a tab, the character 0, any
    // other) an entry holds once trimmed; none when it holds none. Such an entry prints across lines
    // and cannot be typed again to find it.
    static std::optional<QChar> ControlEnEntrada(const QString& Entrada);
    // How a message names it: "retorno de carro, código 13".
    static QString NombreDeControl(QChar Control);
    // A text as a message can show it: each control character by its picture ("L1␍␊L2").
    static QString MuestraControles(const QString& Texto);
    // A list without the control characters its entries hold, as it prints: what the program
    // writes of another program's list where no operator gives the entries again.
    static QString QuitaControles(const QString& Lista);
    // An entry read as the stock posting reads it, the marked form included (`InsertaCHR255`: the
    // entry's end mark Chr(255) before its bar is dropped; a lot joined to its serial by Chr(255)
    // gives both): its lot and its serial, neither holding Chr(255), untrimmed. An entry without a
    // mark is a lot, or a serial when it comes from a serial list (`DeSeries`).
    static void LeeEntradaMarcada(const QString& Entrada, bool DeSeries, QString& Lote, QString& Serie);
    // A lot list as an article without serials reads it: each entry's lot alone, what follows its
    // Chr(255) (a serial joined to the lot, or the marked form's end mark) dropped. Any other text
    // stays as it is.
    static QString LotesSinSeries(const QString& Lista);
    // The entries of a line's previous list as the lot dialog puts them into its rows, each as it
    // stands (untrimmed): up to two opening bars dropped, the text between two bars an entry (an
    // empty one too), a last entry without its closing bar still one; none for a list of bars.
    static std::vector<QString> EntradasAnteriores(const QString& Lista);
    // Entries "position*quantity" split at their first "*"; the lots beside them. Returns the count.
    long DescomponePosicionCantidadLote(const QString& Posicion_Lote, const QString& PIPELotes,
                                        std::vector<QString>& ArrPosiciones,
                                        std::vector<QString>& ArrCantidades, std::vector<QString>& ArrLote);
    // The stock rows a line's serials (or, without serials, its lots) make: distinct non-empty
    // entries, letter case ignored; SinConsolidar counts every entry.
    int32_t Cuenta_Series_Lotes(const QString& PipeSeries, const QString& PIPELotes,
                                bool SinConsolidar = false);
    int32_t Cantidad_Series_Lotes(const QString& Pipes);
    // The entry at QuePosicion, untrimmed; "" when there is none.
    QString ExtraeSerieLote(const QString& Serie_Lote, int16_t QuePosicion);
    // The position (from 1) of the entry, trimmed and without regard to case; count + 1 when absent;
    // 0 for a text without a bar.
    int32_t Busca_Lotes_Series(const QString& PipeSeriesLotes, const QString& QueSerieLote);
    // The distinct entries, each after one blank.
    QString StrSerieLote(const QString& Serie_Lote);
    // The lot beside the first value above zero; both lists lose their Chr(255) marks.
    QString ExtraeSerieLoteConValor(QString& Serie, QString& Lote);
    // Every entry followed by Chr(255) before its bar.
    QString InsertaCHR255(const QString& iPipe);

    // The lot and serial dialog for one line (entry mode); a quantity of 0 opens nothing and gives
    // two empty lists, as does a cancelled dialog. Results trimmed. Operator's error dialog.
    // `AnterioresDelOperador` off: the previous lists are a proposal, not the operator's entries.
    // `Aceptado`, where given: whether the operator accepted the dialog (off for a quantity of 0).
    // `CantidadesNvo` given: a line of lots alone whose rows may each take their own quantity,
    // handed back there (empty where the rows are one a unit).
    void PideSerieLote(const QString& Articulo, double Cantidad, const QString& SerieAnt,
                       const QString& LoteAnt, QString& SerieNvo, QString& LoteNvo, bool Serie = false,
                       bool Lote = false, bool Talle = false, long SinSerie = 0,
                       bool AdmiteControlesTraidos = true, bool AnterioresDelOperador = true,
                       bool* Aceptado = nullptr, QString* CantidadesNvo = nullptr);
    // The same dialog consulting the lots and serials in stock in the deposit (DepositoDefault when
    // empty, written back); without MostrarForm the dialog's own proposal is taken unseen. Cantidad
    // may come back adjusted. Results untrimmed. Operator's error dialog.
    void PideSerieLote_Salidas(const controles::FlexGrid& Grilla, const QString& Articulo,
                               const QString& Descripcion, double& Cantidad, const QString& SeriesLoteAnt,
                               const QString& CantidadANT, QString& SeriesLoteNvo, QString& CantidadesNvo,
                               bool Lote, bool Serie, bool Talle, QString* Deposito = nullptr,
                               bool MostrarForm = false);
    // The lot lists and the serial lists of the article's rows, joined. No handler.
    void CuentaLotesEnGrilla(const controles::FlexGrid& Grilla, const QString& Articulo, QString& LotesEnGrid,
                             QString& CantidadesEnGrid);
    // The storage-position and lot picker; results trimmed. Operator's error dialog.
    void PidePosicionLote(const QString& Articulo, const QString& IdUnidad, double Cantidad,
                          const QString& Deposito, const QString& PosicionAnt, const QString& LoteAnt,
                          QString& PosicionNVO, QString& LoteNvo, bool Posicion = false, bool Lote = false);

    // Balances. The article's balance in its base unit and in an equivalent one (no handler).
    void ObtieneStockxEquiv(const QString& IdDeposito, const QString& IdArticulo, QString& UdBase,
                            const QString& udEquivBuscada, double& StockUdBase, double& StockEquiv);
    // The balance of one lot ("" exactly: the balance without a lot). Operator's error dialog.
    double ObtieneStockLOTE(const QString& IdArticulo, const QString& IdDeposito, const QString& NroLote);
    // A balance by any of deposit, lot, serial and position; "Ignorar" (any case) or a null pointer
    // leaves one out. With neither lot nor serial, the deposit (default DepositoDefault) and the
    // unit (default the article's) are written back. Operator's error dialog.
    double ObtieneStock(const QString& IdArticulo, QString* IdDeposito = nullptr,
                        const QString& NroLote = QStringLiteral("Ignorar"),
                        const QString& NroSerie = QStringLiteral("Ignorar"),
                        const QString& IdPosicion = QStringLiteral("Ignorar"), QString* IdUnidad = nullptr);
    // ---- end of stock posting

    // ---- a save's batch
    // Opened by a save while it gathers several postings in one batch. Every posting of one save
    // numbers its internal vouchers (the kits' "PE") alike, since nothing is committed before the
    // batch runs; with this open each such number is recorded once in the batch, as a second
    // control row of it would refuse the whole save. Without one, each posting records the
    // numbers it takes. A second one opened while one is open changes nothing.
    class LoteDeGrabacion {
      public:
        explicit LoteDeGrabacion(ClsCmnCptes& Comunes);
        ~LoteDeGrabacion();
        LoteDeGrabacion(const LoteDeGrabacion&) = delete;
        LoteDeGrabacion& operator=(const LoteDeGrabacion&) = delete;

      private:
        ClsCmnCptes& comunes_;
        std::set<QString> internos_;
        std::map<QString, QString> ajustes_;
        std::map<QString, ModosGrilla> modos_;
        bool propio_ = false;
    };
    // A configuration key as a posting reads it: while a save's batch is built, read once for all
    // its postings (every order of a transfer posts with the same settings).
    QString CfgDelLote(const QString& Clave);
    // Whether the batch being built records the internal voucher's number already.
    bool InternoRegistradoEnLote(const QString& Tc, const QString& Clave) const;
    // The internal vouchers whose number a posting that succeeded put into the batch.
    void RegistraInternoEnLote(const QString& Tc, const QString& Clave);
    // The rows with a serial the last posting wrote (into or out of which deposit), for the save's
    // rule that a serial is one unit in one deposit; none after a failed posting.
    const std::vector<series::MovimientoSerie>& SeriesDelPosteo() const { return seriesDelPosteo_; }

  private:
    friend struct PruebaClsCmnCptes;
    friend class PosteoStock;

    std::vector<series::MovimientoSerie> seriesDelPosteo_;

    std::set<QString>* internosDelLote_ = nullptr;  // while a save's batch is built
    std::map<QString, QString>* ajustesDelLote_ = nullptr;
    // How a grid of a voucher type is laid out, worked out once per batch: a transfer lays its
    // hidden grids out again for every order.
    std::map<QString, ModosGrilla>* modosDelLote_ = nullptr;

    // The first data row other than FilaIgnorar whose column 0 holds the code, or -1.
    static long BuscaCodigo(const controles::FlexGrid& Grilla, const QString& Codigo, long FilaIgnorar);
    static bool CodigoRepetido(const controles::FlexGrid& Grilla, const QString& Codigo, int32_t FilaIgnorar,
                               int32_t* FilaEncontrada);

    // Set once at creation.
    double PIVA = 0;              // the VAT rate a stock row falls back on
    bool AsientosXStock = false;  // stock movements get their accounting entry
};
