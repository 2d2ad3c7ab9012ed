#pragma once
// The data layer: the one object through which the program reaches the database. It holds one
// connection and the values it was opened with. Its members are spread over several files of
// this folder by concern (connection, queries, dialect helpers ...); this one holds the object's
// state and its error dialog.
#include "outside/ado/Connection.h"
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

    QString ArchivoErrores() const { return gLogErr; }
    void ArchivoErrores(const ado::Variant& Valor) { gLogErr = Valor.ToText(); }
};
