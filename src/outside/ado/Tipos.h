#pragma once
// ADO's numbers, as the program passes and tests them.
#include <QString>

namespace ado {

// Field types (DataTypeEnum).
enum TipoDato : int {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBSTR = 8,
    adBoolean = 11,
    adVariant = 12,
    adDecimal = 14,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adBigInt = 20,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

enum CursorType : long {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum LockType : long {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4
};
enum CursorLocation : long { adUseServer = 2, adUseClient = 3 };
enum ObjectState : long { adStateClosed = 0, adStateOpen = 1 };
enum EditMode : long { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2 };
enum SchemaEnum : long { adSchemaColumns = 4, adSchemaTables = 20 };
enum SearchDirection : long { adSearchForward = 1, adSearchBackward = -1 };
enum IsolationLevel : long {
    adXactReadUncommitted = 256,
    adXactReadCommitted = 4096,
    adXactSerializable = 1048576
};
enum Position : long { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };

// A declared column type ("varchar(25)", "money", "datetime" ...) as ADO reports it: type code
// and DefinedSize. Unknown types read as text of unlimited size.
struct TipoDeclarado {
    int tipo = adVarChar;
    long tamano = 0;
    int precision = 0;
    int escala = 0;
};
TipoDeclarado TipoDesdeDeclaracion(const QString& declarado);

// True for the text types (char, varchar, text and their wide forms).
bool EsTipoTexto(int tipo);
bool EsTipoNumerico(int tipo);
bool EsTipoFecha(int tipo);

}  // namespace ado
