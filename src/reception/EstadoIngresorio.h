#pragma once
// The reception's state: what its procedures remember between one event and the next. Every
// value starts as a new reception has it (False, empty text, nothing).
#include <QDate>
#include <QString>
#include <cstdint>

struct EstadoIngresorio {
    QString TablaActiva;              // the table the header fields are sized from, "C_MV_CPTE"
    bool HuboError = false;           // the last field check, check before saving or save step failed
    bool Grabando = false;            // a save command is running
    QDate FechaConsulta;              // the date picker's value of the field lookup
    int16_t TextoActivo = -1;         // the header field being edited, what the lookup works on (-1: none)
    bool Visualizando = false;        // a stored reception is shown read-only
    bool ModificaNumeracion = false;  // the numbered book of "IR" lets the operator type the number
    QString IdComprobanteActual;      // point of sale, number and letter of the reception proposed or shown
    bool CargandoPendientes = false;  // the pending list is being loaded
    bool NumeroDuplicado = false;     // the last save failed on a duplicate voucher number
    QString NumeroAsignado;           // the number proposed after a duplicate, told at the end of GRABAR
    QString MotivoRecepcion;          // the stock motive of receptions
    bool SinViaje = false;            // notes are received without a trip
    QString VistaPendientes;          // the view that lists the pending delivery notes

    // Kept so that the list and the grids always name the same notes.
    bool CargandoDetalle = false;  // the detail grids are being filled
    bool DetalleCargado = false;   // the grids hold the checked notes (until the next reset)

    // A load of any kind runs: commands that reset or save the window wait for its end.
    bool CargaEnCurso() const { return CargandoPendientes || CargandoDetalle; }
};
