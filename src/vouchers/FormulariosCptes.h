#pragma once
// The dialogs that the voucher code opens but that live above it, in the dialogs folder: the lot
// and serial dialog, the storage-position and lot picker and the voucher picker. The voucher code
// sees each one through its contract here (public variables, load method, modal run, results);
// the program registers the real windows at start and tests register their own.
//
// Each use follows the family's dialog protocol: take a fresh instance, set its variables, call
// CargaDatos where it has one, run it modally, read the results, release it. A fresh instance
// holds nothing but what its opener presets, so a cancelled dialog hands back empty results.
#include <QString>
#include <functional>
#include <memory>

// The lot and serial dialog (also sizes, and the consultation of lots and serials in stock).
class IFrmCargaLotesySeries {
  public:
    virtual ~IFrmCargaLotesySeries() = default;

    // ---- input
    double Cantidad = 0;  // the quantity to cover; in the consultation mode it may come back adjusted
    bool EsSerie = false;
    bool EsLote = false;
    bool EsTalle = false;
    QString Articulo;
    QString SeriesAnteriores;
    QString LotesAnteriores;
    long SinSerie = 0;  // rows that may be left without a serial: units held without one
    // An entry the line came with that holds a control character is taken as it came (the transfer
    // moves what the origin holds under it); off, it is refused as a typed one is, in whatever row
    // it stands (a reception takes none in).
    bool AdmiteControlesTraidos = true;
    // The previous lists are entries the operator gave: one the quantity's rows do not take is told
    // as dropped. Off, they are what the line was proposed (what the origin holds), and what the
    // rows do not take goes without a word.
    bool AnterioresDelOperador = true;
    // A line of lots alone whose rows may each take a quantity of their own, typed beside the lot
    // (a weight under two lots, each with a fraction): the rows then come back with their
    // quantities in `Cantidades`.
    bool CantidadesPorFila = false;
    bool EsConsultaDeSerieLote = false;
    QString Deposito;  // right-aligned to 4, shown in the caption
    QString IdDeposito;
    QString ArticuloDescripcion;
    QString LotesExistentes;  // lists already used by other lines of the same article
    QString SeriesExistentes;
    bool MostrarForm = false;

    // ---- input in the consultation mode, results always
    QString Lotes;
    QString Series;
    // The operator accepted the dialog (its Aceptar or F2, past its checks); a cancel, Escape or a
    // closed window leaves it off, whatever the lists hold then.
    bool Aceptado = false;
    // With `CantidadesPorFila`, the quantity of each entry of `Lotes` where the rows are not one a
    // unit (the last of a fraction, the fraction); empty otherwise.
    QString Cantidades;

    virtual void CargaDatos() = 0;
    // Runs the dialog modally; it returns once the dialog is hidden (accepted or cancelled).
    virtual void MuestraModal() = 0;
    // The accept action, also run without showing the dialog.
    virtual void CmdAceptar_Click() = 0;
    // The caption of the article label (lblArticulo).
    virtual void PoneArticulo(const QString& Caption) = 0;
};

// The storage-position and lot picker.
class IFrmLoteyPosicion {
  public:
    virtual ~IFrmLoteyPosicion() = default;

    // ---- input
    double Cantidad1 = 0;
    bool EsConsultaDePosicionLote = false;
    bool EsPosicion = false;
    bool EsLote = false;
    QString IUNIDAD;
    QString Articulo;
    QString Deposito;
    QString IdDeposito;
    QString ArticuloDescripcion;
    QString PosicionesAnteriores;
    QString LotesAnteriores;

    // ---- results
    QString Posiciones;  // entries of a position, "*" and a quantity
    QString Lotes;

    virtual void CargaDatos() = 0;
    virtual void MuestraModal() = 0;
    virtual void PoneArticulo(const QString& Caption) = 0;
};

// The voucher picker. It has no load method: showing it runs the search for tc and Filtro.
class IFrmConsComprobantes {
  public:
    virtual ~IFrmConsComprobantes() = default;

    // ---- input
    QString tc;
    QString Filtro;

    // ---- results (empty when the operator cancels)
    QString NroComprobante;
    QString IdComplemento;
    QString Proveedor;

    virtual void MuestraModal() = 0;
};

namespace formularios {

template <class T>
using Fabrica = std::function<std::unique_ptr<T>()>;

// The program (or a test) registers how each dialog is made; an empty function removes it.
void RegistraCargaLotesySeries(Fabrica<IFrmCargaLotesySeries> f);
void RegistraLoteyPosicion(Fabrica<IFrmLoteyPosicion> f);
void RegistraConsComprobantes(Fabrica<IFrmConsComprobantes> f);

// A fresh instance of the dialog. Raises run-time error 91 (object not set) when no dialog of the
// kind was registered, so the opener's error handler reports it.
std::unique_ptr<IFrmCargaLotesySeries> NuevoCargaLotesySeries();
std::unique_ptr<IFrmLoteyPosicion> NuevoLoteyPosicion();
std::unique_ptr<IFrmConsComprobantes> NuevoConsComprobantes();

}  // namespace formularios
