#pragma once
// Builders of the SQL text every write of the program is made of: column and value pairs, INSERT
// and UPDATE statements, filters over lists of values, an existence test and the Oracle form of a
// short query. None of them runs a write.
#include "outside/ado/Recordset.h"
#include "outside/ado/Variant.h"
#include "session/ModGlobal.h"

#include <QString>
#include <vector>

// Adds (Campo, literal of Valor) to gCamposSQL; Inicializa starts a new list. Tipo is the mark of
// SQLValue: "'" text (quotes inside doubled), "@" number, none as it is. "NULL" in any case is Null.
void AgregaCampo(const QString& Campo, const QString& Valor, const QString& Tipo, bool Inicializa);

// The pairs of one INSERT, kept by whoever builds it instead of the session's list (gCamposSQL):
// each value written as AgregaCampo writes it, the statement as ArmaSentencia does.
class Insercion {
  public:
    Insercion& Agrega(const QString& Campo, const QString& Valor, const QString& Tipo);
    // "INSERT INTO Tabla (columns) VALUES (values)".
    QString Texto(const QString& Tabla) const;

  private:
    std::vector<CampoValor> campos_;
};

// Appends to Sentencias the INSERT (or, with EsUpdate, the UPDATE ... WHERE) of the pairs, followed
// by an empty element. Where without the word WHERE gets " WHERE " in front, in the caller's
// variable too. Without Conservar the pairs become one empty pair.
void ArmaSentencia(std::vector<CampoValor>& Campos, std::vector<QString>& Sentencias, const QString& Tabla,
                   bool EsUpdate, QString& Where, bool Conservar);

// Appends "(columns) VALUES (values)" to Texto; Borrar empties the pairs.
void ArmaValores(QString& Texto, std::vector<CampoValor>& Campos, bool Borrar);

// Campo Operador Delimitador value Delimitador for every value, joined by Conector; blank values
// after the first are skipped with SoloNoVacios; IncluirNulos adds "Campo is null". With the
// delimiter "'" quotes inside the values are doubled. "1=1" when the list is empty.
QString ArmaFiltro(const QString& Campo, const QString& Operador, const std::vector<QString>& Valores,
                   const QString& Conector, const QString& Delimitador, const ado::Variant& IncluirNulos,
                   bool SoloNoVacios);

// Whether Tabla has a row whose Campo equals ValorBuscado (by the type code Tipodato: 8 text
// compared trimmed, 7 date, 3/4/5 number), or that meets Condicion. With Lrcs the recordset stays
// open on the row found: read-only with SoloLectura, else with its own CursorType and LockType.
bool ExisteRegistro(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                    ado::Recordset* Lrcs, const ado::Variant& Tipodato, const QString& Condicion,
                    bool SoloLectura);

// The statement for the current database: on Oracle "LEN" becomes "LENGTH" and "TOP n *" a
// ROWNUM condition; on SQL Server the statement itself.
QString AdaptaSQLOracle(const QString& SQL);
