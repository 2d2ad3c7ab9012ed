#pragma once
// One call of ClsCmnCptes::ActualizaStock: the caller's arguments, the state of the call and its
// stages, each in a file of its own: the frame (preparation, passes, row loop, accounting entry),
// the entries a grid row stands for, the stock row of an entry, and the components of kits.
// Internal to the voucher folder.
#include "outside/ado/Variant.h"
#include "outside/platform/Textos.h"
#include "vouchers/SeriesUnicas.h"
#include "vouchers/Stock.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class ClsCmnCptes;
struct CampoValor;

namespace controles {
class FlexGrid;
}

// The arguments as ActualizaStock received them; the ones it rewrites refer to the caller's.
struct ArgumentosStock {
    controles::FlexGrid& grilla;
    QString tc;
    QString SucNroLetra;
    QString IdComplemento;
    const QString& Fecha;
    QString& IdDeposito;
    QString& IdDepositoDestino;
    QString& IdMotivoStock;
    QString& TcOrigen;
    QString& ComprobanteOrigen;
    bool EsTransferencia;
    const QString& Cuenta;
    bool GeneraSentenciaSQL;
    QString& SQLTemp;
    const QString& IdTecnico;
    QString& LoteFijo;
    const QString& Aduana;
    const QString& LoteOrigen;
    int16_t SignoRemota;
    bool MuestraCartel;
    const QString& IdVendedor;
    float SecuenciaFija;
    const QString& ArtMoneda;
    ado::Currency ArtCotizacion;
};

// What the posting reads of an article, once per call.
struct ArticuloStock {
    QString cuentaProveedor;
    ado::Currency costo;
    QString procedencia;
    QString descripcion;
    bool enMaestro = false;  // the article master holds it
    bool kit = false;        // it has components
    bool talle = false;      // it has sizes: a line's second list holds their quantities
};

// The literals every row of one call writes alike, made once.
struct LiteralesFijos {
    QString idComprobante;
    QString idComplemento;
    QString fecha;
    QString idCaja;     // empty: no cash box
    QString idTecnico;  // empty: no technician
    QString idVendedor;
    QString unegocio;
    QString artMoneda;
    QString artCotizacion;
};

// The posting's helpers. The literal forms of a stock row's values, all through the data layer's literal
// helper: Q a text, N a number (a blank cell is 0), R4 and R25 a code right-aligned to its width.
namespace posteo {
QString Q(const QString& texto);
QString N(const QString& texto);
QString N(ado::Currency valor);
QString N(double valor);
QString R4(const QString& texto);
QString R25(const QString& texto);
using textos::Iguales;            // without regard to case
bool EsSI(const QString& valor);  // a configuration flag that is on
}  // namespace posteo

// Raised to abandon a posting once the operator has been told why.
struct PosteoAbandonado {};

class PosteoStock {
  public:
    PosteoStock(ClsCmnCptes& cls, ArgumentosStock& a, double PIVA, int16_t LargoDescripcion);
    // False when the posting failed; the operator has been told why.
    bool Ejecuta();

  private:
    // ---- the frame (ActualizaStock.cpp)
    void Prepara();
    void PreparaOrigen();
    void PreparaDepositosYMotivo();
    void CargaArticulos();
    void LeeArticulos(const QString& condicion);
    void PreparaLiterales();
    void Pasadas();
    void PasaFila(long fila);
    void RepiteFila(long fila);
    void Escribe(const QString& sentencia, long fila);
    void AsientoContable();
    // The accounting entry of the grid (or of one row of it) through the class's entry builder.
    QString Asiento(controles::FlexGrid& grilla, const QString& motivo, int16_t tipoMov, long fila = 0);
    int16_t TipoMov();
    // The caller's board; shown only when the caller asked for it.
    void CartelInicio();
    void CartelMostrar(long fila, long filas);
    void CartelCerrar(bool siempre = false);

    // ---- the entries of a row (EntradasFila.cpp)
    void IniciaFila(long fila);
    // Works out lot, serial and quantity of the next entry; false when it is skipped.
    bool CalculaEntrada();
    bool SigueEntrada() const;
    bool CalculaEntradaEntrante();
    bool CalculaEntradaSaliente();
    bool EntradaConCantidad(bool conSerie);
    // A transfer's row that moves base units without a quantity (what fewer units a box left of a
    // group): it posts its one entry with them.
    bool SoloBase() const;
    QString Entrada(long columna) const;
    // Whether the transfer's row carries entries out of the origin of its own (LotesOrigen), and the
    // column a pass reads in place of NroLote or NroSerie.
    bool ConEntradasDeOrigen() const;
    long ColumnaDeEntradas(long columna) const;
    // A transfer's origin pass whose entries say how the origin writes them (GrafiasOrigen): the
    // current entry's lot and serial as literals written so; nothing where it says nothing.
    bool ConGrafias() const;
    void PonGrafia();

    // ---- the stock row of an entry (MovimientoStock.cpp)
    QString ArmaMovimiento();
    double CantidadDeEntrada();
    void AgregaUnidades(std::vector<CampoValor>& pares, double q);
    // What an entry of q line units (signed) takes of a quantity the line holds as a whole (its
    // base or equivalent quantity): an entry of a lot or serial its share, converted once, the
    // shares of the row's entries adding up to the line's; the line's one entry all of it, with the
    // pass's sign.
    ado::Currency Parte(const ado::Currency& DeLaLinea, double q) const;
    QString LiteralDeLoteOSerie(const QString& valor, bool automatico, const char* que) const;
    // The entry is a part of its line (a lot, a serial, or a listed entry without either).
    bool EsParteDeLaLinea() const;
    QString LoteAutomaticoSQL() const;
    QString DepositoDeFila(long fila) const;

    // ---- the components of kits (Componentes.cpp)
    void Componentes();
    void EscribeComponente(const QString& articuloFila, long fila, bool producido,
                           const CodigoCantidad* insumo, const QString& codigo, const QString& descripcion,
                           double cantidad, const CodigoCantidad* lote);

    // ---- shared
    // The cell of the current row.
    QString Celda(long columna) const;
    // An article's master data, read with the call's first query or on demand.
    const ArticuloStock& Articulo(const QString& codigo);
    // A database step: on a run-time error the operator may retry it; any other answer abandons
    // the posting.
    void Paso(const std::function<void()>& paso);
    // Tells the operator and abandons the posting.
    [[noreturn]] void Rechaza(const QString& mensaje) const;

    ClsCmnCptes& cls_;
    ArgumentosStock& a_;
    const double PIVA_;
    const int16_t largoDescripcion_;

    // State of the call.
    int16_t signo_ = 0;  // the voucher type's (or the caller's) sign
    int pasoActual_ = 0;
    int cantidadPasos_ = 1;
    int16_t signoPaso_ = 0;
    long fila_ = 0;
    double secuencia_ = 0;
    bool esOP_ = false;
    bool tieneSPNL_ = false;
    bool sistemaCompras_ = false;
    bool depositoDeGrilla_ = false;
    bool motivoDeGrilla_ = false;
    bool tipoOrigenDeGrilla_ = false;
    bool cpteOrigenDeGrilla_ = false;
    bool cargaInsumos_ = false;
    bool confirmaUDEquiv_ = false;
    bool loteAutomatico_ = false;  // LoteFijo holds the automatic lot, worked out in the transaction
    bool comodato_ = false;
    QString cuentaOriginal_;
    std::map<QString, ArticuloStock> articulos_;  // by article code right-aligned to 25, upper case
    LiteralesFijos fijos_;
    QString clavePE_;  // the internal voucher of the components
    // The internal voucher numbers this call recorded: a transfer's two runs of the components
    // take the same one, recorded once; the save's batch learns them when the call succeeds.
    std::set<QString> internosRegistrados_;
    // The rows with a serial this call wrote: into or out of which deposit, and how many.
    std::vector<series::MovimientoSerie> seriesEscritas_;

    // State of the current row and entry.
    bool talle_ = false;
    bool serie_ = false;
    // A transfer's row whose entries out of the origin are not its own: its first pass reads them
    // from the origin columns, and its second pass takes its own instead of repeating them.
    bool entradasDeOrigen_ = false;
    bool lote_ = false;
    bool perecedero_ = false;
    // The line is in a unit other than its base unit, without a coefficient of 1 (a blank one
    // reads 0: unknown). Read when the row is first started, before the posting writes its
    // coefficient back, and kept for the transfer's second pass.
    bool enOtraUnidad_ = false;
    std::map<long, bool> filasEnOtraUnidad_;
    // A line without flags coming in (a reception's) posts the entries its lists stand for.
    bool porEntradas_ = false;
    std::vector<EntradaDeLista> entradasLinea_;
    long cantEntradas_ = 0;
    long entradasEnListas_ = 0;
    long indiceEntrada_ = 0;
    QString loteActual_;
    QString serieActual_;
    // The current entry is one of the row's listed entries that names neither lot nor serial (what
    // a transfer takes of the stock held without one): it takes its own share of the line, as an
    // entry with a lot does, not the whole line's.
    bool entradaSinGrupo_ = false;
    bool loteDeFijo_ = false;  // the current lot is LoteFijo
    // The current entry's lot and serial as the origin writes them, when it says (literals).
    std::optional<QString> loteEscrito_;
    std::optional<QString> serieEscrita_;
    double cantidadEntrada_ = 0;
    double cantidadGrilla_ = 0;
    // The row's entries so far and the parts of its whole quantities they took: each entry's part
    // rounded so that the parts add up to the line's.
    mutable ado::Currency cantidadPartes_;
    mutable ado::Currency partes_;
    double cantidadEscrita_ = 0;  // the signed Cantidad of the last row built

    // A transfer's destination rows repeat the origin's entries with the opposite sign.
    struct EntradaHecha {
        QString lote;
        QString serie;
        bool loteDeFijo = false;
        bool sinGrupo = false;  // a listed entry without lot or serial: its own share, there too
        double cantidad = 0;    // the signed Cantidad of the origin row
    };
    std::map<long, std::vector<EntradaHecha>> entradasOrigen_;
    std::optional<double> cantidadRepetida_;
};
