#pragma once
// The reception of stock-transfer delivery notes, without its window: the form's state, its header
// and search fields, the per-voucher, consolidated and the save's two hidden grids as models, the
// notes loaded into the grids, the numbering, the save with its checks and its renumbering after a
// duplicate number, and the data-collector exchange. It reaches the operator only through its
// port; the window binds its controls to it and shows what it holds whenever it announces a change.
//
// Split by concern: fields, numbering and the notes' load (DocumentoRecepcion.cpp), the save
// (GrabacionRecepcion.cpp), the collector exchange (ColectoraRecepcion.cpp).
#include "outside/controls/FlexGrid.h"
#include "reception/DetalleRecepcion.h"
#include "reception/EstadoIngresorio.h"
#include "reception/PuertoRecepcion.h"
#include "session/ManejoErrores.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class ClsCmnCptes;

namespace recepcion {

struct RemitoRecepcion;

// One header or search field: its data field (what the checks know it by), its tag (its lookup
// and typing mask), its design maximum length and its text.
struct CampoRecepcion {
    QString DataField;
    QString Tag;
    int MaxLength = 0;
    QString Texto;
};

class DocumentoRecepcion : public QObject {
    Q_OBJECT

  public:
    explicit DocumentoRecepcion(QObject* parent = nullptr);
    ~DocumentoRecepcion() override;

    // Whoever shows the document; set before anything asks the operator.
    void PonePuerto(PuertoRecepcion& Puerto) { puerto_ = &Puerto; }
    PuertoRecepcion& Puerto() { return *puerto_; }

    EstadoIngresorio Estado;
    // The per-voucher and consolidated detail grids, and the two the save fills without showing.
    controles::FlexGrid MSFlexGrid1{QStringLiteral("MSFlexGrid1")};
    controles::FlexGrid MSFlexGrid2{QStringLiteral("MSFlexGrid2")};
    controles::FlexGrid MsFlexGridStock{QStringLiteral("MsFlexGridStock")};
    controles::FlexGrid MSFlexGridDif{QStringLiteral("MSFlexGridDif")};
    // The descriptions beside the account and the deposit.
    QString lblProv = QStringLiteral("...");
    QString LblDescDeposito = QStringLiteral("...");

    // The detail grids' procedures.
    DetalleRecepcion& Detalle() { return detalle_; }
    // The voucher class of the form (lots and serials, the hidden grids' layout), made on first use.
    ClsCmnCptes& CmnCptes();

    // ---- fields, by index as the form was designed
    const std::vector<CampoRecepcion>& Campos() const { return campos_; }
    // The text of the field of a data field (letter case ignored); empty when no field has it.
    QString Texto(const QString& DataField) const;
    // Writes a field and announces it.
    void PoneTexto(const QString& DataField, const QString& Texto);
    // What the operator typed into a field; announces nothing.
    void PoneTextoTecleado(int16_t Indice, const QString& Texto);
    // The description beside the account, or beside the deposit, announced.
    void PoneDescripcionCuenta(const QString& Texto);
    void PoneDescripcionDeposito(const QString& Texto);

    // ---- load and numbering
    // What the form reads once the session is open: how notes are received and listed, and the
    // stock motive of receptions.
    void Carga();
    // A new reception: every field empty but today's date, the next number, the search's voucher
    // type and the user's deposit; the grids laid out empty (a save takes what they hold).
    void Inicializa();
    // The next reception number of the numbering into the number fields.
    void ProponerNumeracion();

    // ---- the notes in the grids
    // The delivery notes into both grids, laid out afresh, as a load from the list does; false when
    // the handler said to leave (nothing is left in the grids then) or no note was loaded.
    bool CargaRemitos(const std::vector<RemitoRecepcion>& Remitos, PasosConManejo& paso);

    // ---- the save (GrabacionRecepcion.cpp)
    // The checks before saving: the header fields, and every received line's lots and serials.
    virtual bool Datosvalidos();
    // Saves the reception of the notes in the per-voucher grid in one transaction. HuboError is
    // true afterwards when nothing was saved, and NumeroDuplicado when the number was taken.
    virtual void ActualizarDatos();
    // The save command: the checks, then the save, renumbered after a duplicate number a bounded
    // number of times; what follows a save is the port's. Each step runs under `paso`.
    void Grabar(PasosConManejo& paso);

    // ---- the data-collector exchange (ColectoraRecepcion.cpp)
    void cmdExportar_Click();
    void cmdImportar_Click();

    // ---- a stored reception
    // The header of the reception IdComprobanteActual, shown read-only (Visualizando); false, after
    // telling the operator, when another module of the system stored it.
    bool CargarEncabezadoGrabado();
    // The received lines of its delivery notes into both grids, a view that follows none.
    void CargaRemitosGrabados(const std::vector<QString>& Numeros, PasosConManejo& paso);

  signals:
    // Something the window shows changed: fields or descriptions.
    void Cambio();

  private:
    int16_t Indice(const QString& DataField) const;

    PuertoRecepcion* puerto_ = nullptr;
    std::vector<CampoRecepcion> campos_;
    DetalleRecepcion detalle_{MSFlexGrid1, MSFlexGrid2, Estado};
    std::unique_ptr<ClsCmnCptes> cmnCptes_;
    // An export or an import is running (the export lets events run between grid rows).
    bool colectoraEnCurso_ = false;
};

}  // namespace recepcion
