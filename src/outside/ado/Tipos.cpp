#include "outside/ado/Tipos.h"

#include <QRegularExpression>

namespace ado {

TipoDeclarado TipoDesdeDeclaracion(const QString& declarado) {
    static const QRegularExpression re(R"(^\s*([A-Za-z_ ]+?)\s*(?:\(\s*(\w+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)");
    auto m = re.match(declarado);
    QString base = m.hasMatch() ? m.captured(1).toLower().simplified() : declarado.toLower().trimmed();
    QString a1 = m.hasMatch() ? m.captured(2).toLower() : QString();
    long n = a1 == "max" ? 2147483647L : a1.toLong();
    int escala = m.hasMatch() ? m.captured(3).toInt() : 0;

    auto texto = [&](int tipo, long porDefecto) {
        return TipoDeclarado{tipo, a1.isEmpty() ? porDefecto : n, 0, 0};
    };
    if (base == "varchar" || base == "character varying") return texto(adVarChar, 1);
    if (base == "char" || base == "character") return texto(adChar, 1);
    if (base == "nvarchar") return texto(adVarWChar, 1);
    if (base == "nchar") return texto(adWChar, 1);
    if (base == "text" || base == "clob") return {adLongVarChar, 2147483647L, 0, 0};
    if (base == "ntext") return {adLongVarWChar, 1073741823L, 0, 0};
    if (base == "int" || base == "integer") return {adInteger, 4, 10, 0};
    if (base == "smallint") return {adSmallInt, 2, 5, 0};
    if (base == "tinyint") return {adUnsignedTinyInt, 1, 3, 0};
    if (base == "bigint") return {adBigInt, 8, 19, 0};
    if (base == "bit" || base == "boolean") return {adBoolean, 2, 0, 0};
    if (base == "float" || base == "double" || base == "double precision") return {adDouble, 8, 15, 0};
    if (base == "real") return {adSingle, 4, 7, 0};
    if (base == "money") return {adCurrency, 8, 19, 4};
    if (base == "smallmoney") return {adCurrency, 4, 10, 4};
    if (base == "numeric" || base == "decimal")
        return {adNumeric, 19, a1.isEmpty() ? 18 : static_cast<int>(n), escala};
    if (base == "datetime" || base == "smalldatetime" || base == "datetime2" || base == "timestamp")
        return {adDBTimeStamp, 16, 23, 3};
    if (base == "date") return {adDBDate, 3, 10, 0};
    if (base == "time") return {adDBTime, 5, 8, 0};
    if (base == "uniqueidentifier") return {adGUID, 16, 0, 0};
    if (base == "varbinary" || base == "blob") return {adVarBinary, a1.isEmpty() ? 2147483647L : n, 0, 0};
    if (base == "image") return {adLongVarBinary, 2147483647L, 0, 0};
    return {adVarChar, 2147483647L, 0, 0};
}

bool EsTipoTexto(int t) {
    return t == adChar || t == adWChar || t == adVarChar || t == adVarWChar || t == adLongVarChar ||
           t == adLongVarWChar || t == adBSTR;
}

bool EsTipoNumerico(int t) {
    return t == adSmallInt || t == adInteger || t == adSingle || t == adDouble || t == adCurrency ||
           t == adDecimal || t == adTinyInt || t == adUnsignedTinyInt || t == adBigInt || t == adNumeric ||
           t == adBoolean;
}

bool EsTipoFecha(int t) {
    return t == adDate || t == adDBDate || t == adDBTime || t == adDBTimeStamp;
}

}  // namespace ado
