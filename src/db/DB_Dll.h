#pragma once
// The data layer: the one object through which the program reaches the database. It holds one
// connection and the values it was opened with. Its members are spread over several files of
// this folder by concern (connection, queries, dialect helpers ...); this one holds the object's
// state and its error dialog.
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Variant.h"
#include "outside/maker/Dialogo.h"
#include "outside/platform/AutoInstancia.h"
#include "outside/platform/RuntimeError.h"

#include <QString>
#include <optional>

class DB_Dll {
  public:
    // Public state, in the order the family's programs know it; a new instance has empty texts,
    // False flags and no objects.
    plataforma::AutoInstancia<Dovrant2::Dialogo> CmdDlg;  // picks a local database file
    bool gOpenFlag = false;
    bool gIgnoraPassWord = false;
    plataforma::AutoInstancia<ado::Connection> gCnn;
    ado::Variant glrcs;            // kept for the family's programs; unused here
    ado::Variant gCursorLocation;  // kept for the family's programs; unused here
    QString gProveedor;
    QString gDsn;  // kept for the family's programs; unused here
    QString gServidor;
    QString gDBName;
    QString gUsuario;
    bool gEsAdmin = false;
    QString gUserPassWord;
    QString gConnString;
    QString gExtended;
    // The error log's full path when not empty; else KTERR.LOG in the program folder.
    QString gLogErr;
    bool ParametrosSQL = false;  // kept for the family's programs; unused here

    // The database error dialog: shows the error (style `Botones`, default Abort, Retry, Ignore
    // with the critical icon), appends its line to the error log and returns the button pressed:
    // 4 retry the failing statement, 5 go on, anything else leave. An error number 0 shows
    // nothing, writes nothing and returns 0.
    int TratamientoErrores(const plataforma::ErrObj& CodErr, std::optional<int> Botones = std::nullopt,
                           std::optional<QString> Rutina = std::nullopt);

    // An error number as the operator is shown it: provider codes signed, as 32-bit numbers.
    static QString NumeroDeError(long Numero);

    QString ArchivoErrores() const { return gLogErr; }
    void ArchivoErrores(const ado::Variant& Valor) { gLogErr = Valor.ToText(); }

    // ------------------------------------------------------------------ connection
    // Opens gCnn on the server of gServidor (a "#" in it selects Oracle) or on `ConnString`.
    // `PideParametrosSQL` asks the values through the connection dialog first; `ValidaAdmin` works
    // out gEsAdmin from the user table; `MuestraError` offers the connection-error dialog with a
    // retry. The caller reads gOpenFlag, True only when the connection is open.
    void OpenServerADODB(bool PideParametrosSQL, long lCursor, const QString& ConnString, bool ValidaAdmin,
                         bool MuestraError);
    // The connection texts of a SQL Server and an Oracle connection. Every value goes in as a value
    // of its own (braced when it holds ";", "=" or a brace), so that none can add an item.
    static QString CadenaSqlServer(const QString& Proveedor, const QString& Servidor, const QString& Base,
                                   const QString& Usuario, const QString& Clave);
    static QString CadenaOracle(const QString& Base, const QString& Usuario, const QString& Clave);
    // Why a server or database name cannot be used ("" when it can): names with ";", "{", "}" or
    // "=" are refused wherever they come from (typed, the connection list, the command line).
    static QString ErrorEnNombres(const QString& Servidor, const QString& Base);
    // Reopens gCnn on its own connection text after a lost connection; gOpenFlag tells the outcome.
    // The command time-out in force before the call is put back afterwards.
    void ReintentaConectar();

    // ------------------------------------------------------------------ queries and statements
    // Opens `Lrcs` on the query. The caller's text is left rewritten for row security (markers
    // removed); on Oracle the query that runs is translated. A lost connection is restored
    // silently when it can be, else the operator chooses between retrying and ending the program.
    void AbrirRecordset(QString& SentenciaSQL, ado::Recordset& Lrcs,
                        const ado::Connection* Conexionactiva = nullptr, long CursorType = 0,
                        long LockType = 1, long Options = -1, bool ConvOracle = true);
    void CierraRecordset(ado::Recordset& LrcsTemp);
    // Runs a statement or a batch and never raises: a failure stays in gCnn.Errors for the caller.
    // On Oracle the caller's text is consumed as the batch runs.
    void EjecutaConsultaSQL(QString& SentenciaSQL, long* RecordsAffected = nullptr,
                            ado::Recordset* Lrcs = nullptr);
    // The same, also telling the operator about errors other than the usual provider failures.
    void EjecutaConsultaRSQL(QString& SentenciaSQL, long* RecordsAffected = nullptr,
                             ado::Recordset* Lrcs = nullptr);

    // ------------------------------------------------------------------ row security
    // The text with the tables that have a row-security view replaced by their "SS_" view, unless
    // the user is an administrator; every "@Admin_" marker removed. Only names are read: literals
    // and comments stay as written.
    QString SS_TSinonimos(const QString& SQL) const;
    // The text with every "@Admin_" marker in front of a name removed; literals and comments stay.
    static QString QuitaMarcasAdmin(const QString& SQL);

    // ------------------------------------------------------------------ literals and lookups
    // A value as an SQL literal: Tipo "@" a number, "'" a text (quotes doubled), anything else
    // the value's text as it is. Null gives NULL (0 for a number).
    static ado::Variant SQLValue(const ado::Variant& Valor, const QString& Tipo = QString());
    // Column `CampoDevuelto` of the first row of `Tabla` whose `Campo` equals `ValorBuscado`, as
    // text ("" when no row matches or the column is Null); Empty when the connection is closed.
    ado::Variant DatosTabla(const QString& Tabla, const QString& ValorBuscado, const QString& CampoDevuelto,
                            const QString& Campo = QString(), const ado::Variant& Tipodato = ado::Variant(),
                            const QString& Condicion = QString(), bool UsaTrim = false,
                            bool IgnoraError = false);
    // Whether a matching row exists. With `Lrcs` the row stays open there for the caller (read-only
    // when `SoloLectura`, else with the recordset's own CursorType and LockType).
    bool ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo = QString(),
                       ado::Recordset* Lrcs = nullptr, const ado::Variant& Tipodato = ado::Variant(),
                       const QString& Condicion = QString(), bool SoloLectura = false);
    // The same on the main connection, with the table as given (no row-security view).
    bool ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo = QString(),
                         ado::Recordset* Lrcs = nullptr, const ado::Variant& Tipodato = ado::Variant(),
                         const QString& Condicion = QString(), bool SoloLectura = false);
    // Largest value of a column (text for a date column with Tipo 7). For the article master the
    // codes beginning with "0" are left out, and `Condicion` is changed to say so.
    ado::Variant BuscaMaximo(const QString& QueTabla, const QString& QueCampo,
                             const ado::Variant& Tipo = ado::Variant(), QString* Condicion = nullptr);
    ado::Variant BuscaMinimo(const QString& QueTabla, const QString& QueCampo,
                             const ado::Variant& Tipo = ado::Variant(), QString* Condicion = nullptr);
    ado::Variant BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo,
                                   const ado::Variant& Tipo = ado::Variant(),
                                   const QString& Condicion = QString());
    // Tests on ADO data-type codes.
    static bool adodate(const ado::Variant& Qtype);
    static QString ADOComilla(const ado::Variant& Qtype);
    static bool ADOText(const ado::Variant& Qtype);
    static bool ADONumeric(const ado::Variant& Qtype);
    static bool ADOCurrency(const ado::Variant& Qtype);
    static bool ADOBoolean(const ado::Variant& Qtype);

    // ------------------------------------------------------------------ Oracle
    // A SQL Server text as Oracle takes it; unchanged unless gConnString names Oracle.
    QString ORACLE_Dicc(const QString& Valor) const;
    // Whether gConnString names Oracle.
    bool EsConexionOracle() const;

    // ------------------------------------------------------------------ schema
    bool ExisteTablaDB(const QString& Tabla);
    bool ExisteCampoDB(const QString& Tabla, const QString& Campo);
    void AddField(const QString& Tabla, const QString& Campo, const QString& Tipo, bool PermiteNulos,
                  const std::optional<ado::Variant>& ValorDefault = std::nullopt);
    // Whether the column exists once done, adding it first when `Agregar` asks for it.
    bool VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar = false,
                    const QString& Tipo = QString(), bool PermiteNulos = false,
                    const std::optional<ado::Variant>& ValorDefault = std::nullopt);

    // ------------------------------------------------------------------ local database and names
    // Opens a local database file (gDBName; asked for when empty) on the provider gProveedor.
    void OpenLocalADODB(const QString& ConnString = QString(), const QString& CadenaID = QString(),
                        const QString& CadenaPWD = QString());
    static QString pJETOLEDB40() { return QStringLiteral("Microsoft.Jet.OLEDB.4.0"); }
    static QString pJETOLEDB35() { return QStringLiteral("Microsoft.Jet.OLEDB.3.51"); }
    static QString pSQLOLEDB() { return QStringLiteral("SQLOLEDB"); }
    static QString stSTF(QString& rsName, int rnPart);
    static QString AddBrackets(const QString& rObjName);
    static QString StripConnect(const QString& rsTblName);
    static QString StripBrackets(const QString& rsObjName);
    static QString StripOwner(QString& rsTblName);
    static QString StripFileName(const QString& rsFileName);
    // Kept for the family's programs; they do nothing.
    void QConsulta(const QString&, double, const QString&, const QString&, const QString& = QString(),
                   const ado::Variant& = ado::Variant()) {}
    void QGridConsulta(const QString&, const QString&, const QString&, const ado::Variant& = ado::Variant(),
                       const ado::Variant& = ado::Variant()) {}

  private:
    void PideConexion();
    QString ArmaCadenaConexion() const;
    void EjecutaScriptOracle(QString& SentenciaSQL, long& RecordsAffected);
    static QString LimpiaSentenciaOracle(QString& Sentencia);
    void EjecutaConsulta(QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs,
                         bool AvisaErrores);
    bool BuscaFila(const QString& Consulta, ado::Connection& Cnn, ado::Recordset* Lrcs, bool SoloLectura,
                   bool ConvOracle);
};
