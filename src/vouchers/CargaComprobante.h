#pragma once
// One call of ClsCmnCptes::AsignarDatosComprobante: the caller's arguments, the working state of
// the load and its steps, each in a file of its own, in the order the load runs them: settings,
// source queries and the stored-line corrections (CargaComprobante.cpp); delivery run, tasks and
// the page-count warning (CargaTareas.cpp); the line loop and the pending quantities
// (CargaLineas.cpp); then, for every line, the row's identity and quantity (CargaIdentidad.cpp),
// amounts (CargaImportes.cpp), master data (CargaMaestro.cpp), costs (CargaCostos.cpp), lots and
// measures (CargaLotes.cpp) and finish (CargaFinFila.cpp); last the other concepts
// (CargaOtrosConceptos.cpp). Internal to the voucher folder.
#include "outside/ado/Recordset.h"
#include "outside/ado/Variant.h"
#include "outside/controls/FlexGrid.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class ClsCmnCptes;

// The arguments as AsignarDatosComprobante received them.
struct ArgumentosCarga {
    QString tc;
    QString SucNroLetra;
    QString IdComplemento;
    controles::FlexGrid& tareas;
    controles::FlexGrid& articulos;
    controles::FlexGrid& otros;
    ado::Recordset* LrcsCpte;
    bool Compras;
    QString Proveedor;
    int32_t* IdRepartoRM;
    bool ConvertirMoneda;
    QString WhrTareas;
    QString CpteDestino;
    QString* LetraDestino;
};

// Every change the load makes to the caller's grids, kept so that it can be taken back: to the
// start of a task, line or concept the operator leaves out after an error, or whole when the load
// ends without loading, so that the caller never gets half a voucher.
class DiarioGrillas {
  public:
    void Escribe(controles::FlexGrid& g, long fila, long col, const QString& texto);
    // The cell keeps its text but shows none (white on the grid's white); the grid's current cell
    // stays on it.
    void Oculta(controles::FlexGrid& g, long fila, long col);
    // The grid's current row, as a routine that works on it expects.
    void PoneFila(controles::FlexGrid& g, long fila);
    void AgregaFila(controles::FlexGrid& g);
    void QuitaUltimaFila(controles::FlexGrid& g);
    // Keeps a cell as it stands, before a routine of its own writes it.
    void Guarda(controles::FlexGrid& g, long fila, long col);

    size_t Marca() const { return cambios_.size(); }
    // Takes back every change after the mark, the last first.
    void Deshace(size_t marca);

  private:
    enum class Tipo { Celda, Posicion, FilaAgregada, FilaQuitada };
    struct Cambio {
        Tipo tipo;
        controles::FlexGrid* grilla;
        long fila = 0;
        long col = 0;
        controles::CeldaFlexGrid antes;                 // a cell
        std::vector<controles::CeldaFlexGrid> quitada;  // a removed row
    };
    void Posicion(controles::FlexGrid& g);
    std::vector<Cambio> cambios_;
};

// Raised inside a task, line or concept that the operator chose to leave out after an error.
struct ItemOmitido {};
// Raised to end the load without loading; the operator has been told why.
struct CargaAbandonada {};

class CargaComprobante {
  public:
    CargaComprobante(ClsCmnCptes& cls, ArgumentosCarga& a, double PIVA);
    // False when the load was refused or ended: the grids are then as the caller handed them.
    bool Ejecuta();

  private:
    // ---- the frame (CargaComprobante.cpp)
    void Ajustes();
    void LineasPorHoja();
    void Filtro();
    void Correcciones();
    void Consultas();
    void AbreCabecera();
    void Termina();
    // Runs one step under the load's error dialog: Retry runs it again; Ignore leaves out the
    // task, line or concept being loaded (ItemOmitido); any other answer, and Ignore outside
    // them, ends the load (CargaAbandonada).
    void Paso(const std::function<void()>& paso);
    // Runs one task, line or concept; what it wrote is taken back when it is left out (false).
    bool Item(const std::function<void()>& item);
    void Avisa(const QString& mensaje) const;
    [[noreturn]] void Rechaza(const QString& mensaje) const;

    // ---- delivery run, tasks and the page-count warning (CargaTareas.cpp)
    void NumeroDeReparto();
    void Tareas();
    void Tarea(long fila);
    void AvisoHojas();

    // ---- the line loop and pending quantities (CargaLineas.cpp)
    void Lineas();
    // One stored line; true when the line limit ends the loop.
    bool Linea();
    void Cantidades();
    double Aplicada();
    // Whether the voucher lines name the line they were made from (Tc_Origen, IdComprobante_Origen,
    // Id_Origen), so that what was applied of a line can be told by line and unit.
    bool LineasConOrigen();

    // ---- the row steps, one file each
    void Identidad();
    void Importes();
    void Maestro();
    void Costos();
    void PrecioUnitario(ado::Currency total);
    void Lotes();
    QString TotalConImpuestos() const;
    void FinFila();
    void Une();
    void Pesos();
    void Proforma();

    // ---- other concepts (CargaOtrosConceptos.cpp)
    void OtrosConceptos();
    void OtroConcepto(long fila);

    // ---- what the steps share
    // A field of the current line, of the header; as text, trimmed.
    ado::Variant L(const char* campo) const;
    QString TL(const char* campo) const;
    ado::Variant C(const char* campo) const;
    QString TC(const char* campo) const;
    // The line's quantity; a line without one cannot be loaded (error 94).
    double Cantidad() const;
    // The line's article, its master row left in RsArticulo_; `modo` is the business-unit mode of
    // the article lookup.
    bool BuscaArticuloDeLinea(int16_t& modo);
    // Each record into a row of the grid, the first into its last row (which a record left out
    // leaves free), and one more empty row at the end when there was any.
    void Filas(ado::Recordset& rs, controles::FlexGrid& g, const std::function<void(long)>& fila);
    // The line's code as stored, trimmed, and right-aligned to the article width.
    QString Codigo() const;
    QString CodigoAlineado() const;
    // A stored amount times the voucher's exchange rate; a Null amount stays empty.
    QString Convertido(const ado::Variant& importe) const;
    // 100 plus the line's VAT rate.
    ado::Currency ConIva() const;
    // The line's net price less its discount, with its VAT, times its quantity: rounded once.
    ado::Currency TotalDelPrecio() const;
    // The line's final total (with VAT): the stored one, or worked out from its price with VAT, or
    // from its net total and rate when it is priced net.
    ado::Currency TotalFinal() const;
    QString TextoTotalFinal() const;
    // Whether a stored flag is set; Null is not.
    static bool Verdadero(const ado::Variant& v);
    // The kilogram rule: an order line whose base unit is the configured kilogram unit.
    bool BaseEnKilos() const;
    bool EsTipo(const char* tipo) const;  // the loaded voucher's type
    bool DestinoEs(const char* tipo) const;
    // The row being filled (the last one; after a timber merge the row merged into).
    QString Celda(long col) const;
    void Pon(long col, const QString& texto);
    void Oculta(long col);

    ClsCmnCptes& cls_;
    ArgumentosCarga& a_;
    const double PIVA_;
    DiarioGrillas diario_;
    bool dentroDeItem_ = false;

    // The program roles some branches depend on (settings): none of them is this program.
    bool programaEntregas_ = false;
    bool programaReparto_ = false;

    // Settings and what the call's arguments make of them.
    bool PreciosFinales_ = false;
    bool DescargaStockRemitos_ = false;
    bool EntregaParcialRemito_ = false;
    bool CantidadNegativa_ = false;
    long long CantLineas_ = 9999;
    QString letraDestino_;
    QString Prefijo_;
    QString FiltroCpte_;
    const QString OrdenCpte_ = QStringLiteral(" ORDER BY ID ");
    bool EsCompras_ = false;
    QString letra_;  // of the loaded voucher, from the issuer's and the customer's VAT conditions
    double cotizacion_ = 1;
    std::optional<double> idReparto_;  // the header's delivery run (none when Null)
    int32_t idRepartoDevuelto_ = 0;

    ado::Recordset RsCabecera_;
    ado::Recordset RsInsumos_;
    ado::Recordset RsTareas_;
    ado::Recordset RsObservaciones_;
    ado::Recordset RsArticulo_;
    ado::Recordset RsPrecios_;

    // The line loop's state, taken back with a line that is left out.
    struct Bucle {
        long long Lineas = 0;
        bool Primero = true;
        int16_t ModoUNegocio = 0;
        QString ArticulosCargados;
        bool CantidadNegativa = false;
    };
    Bucle bucle_;
    bool limiteAvisado_ = false;
    std::optional<bool> lineasConOrigen_;

    // The line being loaded.
    bool PideDepositoEnCptes_ = false;
    double CantPend_ = 0;
    double CantAplic_ = 0;
    bool negada_ = false;  // its quantity was loaded negated
    long fila_ = 0;
    bool unida_ = false;  // merged into an earlier row
    bool articuloHallado_ = false;
    // Each row of this load's exempt mark and VAT rate as its line came from the voucher, before
    // the proforma and exempt-by-law rules; the timber merge compares rows on these.
    std::map<long, std::pair<QString, QString>> comoVino_;
    QString descripAbrev_;  // of its article, kept for the finish
    QString procedencia_;
    bool pideMedidas_ = false;
};
