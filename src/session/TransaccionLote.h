#pragma once
// A save's batch and its transaction, from the BEGIN to the message about a failure: the batch
// (its own BEGIN and the statements) goes to the main connection as one command, then a COMMIT
// whose failure is a failed save, or a ROLLBACK; only after the rollback the error row, and only
// after the row the message, so that no message waits while the transaction holds its locks.
//
//     TransaccionLote t;                        // "BEGIN TRANSACTION " and two CR
//     t.Texto() += ...;                         // the statements, as the writer joins them
//     if (!t.Confirma())
//         t.InformaFallo(ReglaDeFallo{...});  // the row, then the message
//
// A transaction the batch opened and nobody committed is rolled back when the object goes.
#include "outside/ado/Recordset.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

// What became of a batch run in its own transaction.
struct ResultadoLote {
    bool HayError = false;
    long NroError = 0;    // native number of the first error
    QString Descripcion;  // the first error's description
    QString Lineas;       // one "number : description" line per error
};

// The AUX_ERR row of a failed batch; its SQL is the batch text as it was sent.
struct FilaAuxErr {
    QString Proceso;  // empty: the executable's name
    long Error = 0;
    QString Descripcion;
};

// A message box about a failed batch.
struct AvisoLote {
    QString Texto;
    int Estilo = 0;  // buttons and icon
    QString Titulo;
};

// The one rule by which every writer ends a failed batch (InformaFallo): the batch rolled back, its
// AUX_ERR row written when the writer keeps one, and only then, unless the error is one the writer
// settles itself, the operator told. Writers differ only in what the row says and who tells:
// those are the rule's parts.
struct ReglaDeFallo {
    using FilaDe = std::function<FilaAuxErr(const ResultadoLote&)>;
    // The error row of the outcome (its SQL is the batch); none: the writer keeps no row.
    FilaDe Fila;
    // The native errors the writer settles itself, told to nobody here: a number another
    // workstation took meanwhile, which a save renumbers; a reference its caller reports.
    std::vector<long> Propios;
    // How any other error reaches the operator; none: the writer tells it once this is over.
    std::function<void(const ResultadoLote&)> Avisa;

    // The row most writers keep: the first error's number and description under `Proceso`
    // (empty: the executable's name).
    static FilaDe DelPrimerError(const QString& Proceso = QString());
};

// How the writers begin their batches: the saves with a blank and two CR, the collector's marks
// with CR LF.
inline constexpr QStringView kInicioLote = u"BEGIN TRANSACTION \r\r";
inline constexpr QStringView kInicioLoteCrLf = u"BEGIN TRANSACTION\r\n";

class TransaccionLote {
  public:
    explicit TransaccionLote(QStringView Inicio = kInicioLote);
    ~TransaccionLote();
    TransaccionLote(const TransaccionLote&) = delete;
    TransaccionLote& operator=(const TransaccionLote&) = delete;

    // The batch text, its BEGIN first; the writer appends its statements here before it runs.
    QString& Texto() { return texto_; }
    const QString& Texto() const { return texto_; }

    // Sends the batch as one command. On failure it is rolled back at once and false comes back;
    // on success its transaction stays open for Confirma. With `Resultado`, a query of the batch
    // hands back its rows, read inside the transaction. Runs once: later calls answer as the first.
    bool Corre(ado::Recordset* Resultado = nullptr);
    // Sends the batch when it has not run yet, then "COMMIT TRANSACTION". True only when both went
    // through; a refused COMMIT is a failed batch, rolled back.
    bool Confirma(ado::Recordset* Resultado = nullptr);
    // Rolls back a transaction still open (a writer that gives up after running the batch).
    void Deshace();

    // The outcome, read from the connection's errors (which are left empty).
    const ResultadoLote& Resultado() const { return resultado_; }

    // After a failure: rolls back what is still open, then writes the error row, then shows the
    // message, each when given.
    void InformaFallo(const std::optional<FilaAuxErr>& Fila,
                      const std::optional<AvisoLote>& Aviso = std::nullopt);
    // After a failure, by the writer's rule. True when the error is one the writer settles itself.
    bool InformaFallo(const ReglaDeFallo& Regla);

  private:
    bool LeeErrores();

    QString texto_;
    ResultadoLote resultado_;
    bool corrio_ = false;
    bool abierta_ = false;  // the batch ran and neither COMMIT nor ROLLBACK followed
    bool confirmada_ = false;
};
