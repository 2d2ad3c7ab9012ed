// Pieces the numbering procedures share.
#include "vouchers/ast_Comun.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "vouchers/ast.h"

#include <QStringList>
#include <cstdlib>

using Dovrant2::Utilidades;

bool EsLetraComprobante(const QString& Letra) {
    const QString l = Letra.trimmed();
    // The text is trimmed and compared in any case, so " m " passes; Columna upper-cases it before
    // it names a column.
    return l.size() == 1 && kLetrasComprobante.split(',').contains(l, Qt::CaseInsensitive);
}

namespace numeracion {

QString Codigo4(const QString& Codigo) {
    return Utilidades::AlineaDerecha(Codigo.trimmed(), 4);
}

QString Literal(const QString& Valor) {
    return literales::Texto(Valor);
}

QString LiteralNumero(int64_t Valor) {
    return DB_Dll::SQLValue(ado::Currency::FromEntero(Valor), QStringLiteral("@")).ToText();
}

int64_t Entero(const QString& Texto) {
    // The text is read as a currency amount, and its scaled raw value is divided back by the
    // currency's scale to give a whole number.
    return ado::DivideRedondeoPar(Utilidades::TextoAMoneda(Texto).Raw(), ado::Currency::kEscala);
}

QString ConCeros(int64_t Valor, int Digitos) {
    // The digits are padded without the sign, and the minus goes in front, so -5 to 4 digits gives
    // "-0005", not "00-5".
    const QString cifras = QString::number(std::llabs(Valor)).rightJustified(Digitos, '0');
    return Valor < 0 ? "-" + cifras : cifras;
}

QString Columna(const QString& Letra, const QString& Sufijo) {
    // Every per-letter column name passes through here, so only a voucher letter is ever written
    // into SQL text; any other text throws an invalid procedure call.
    if (!EsLetraComprobante(Letra))
        throw plataforma::RuntimeError(plataforma::errnum::InvalidProcedureCall,
                                       QStringLiteral("Llamada a procedimiento o argumento no válidos"),
                                       QStringLiteral("ast"));
    return Letra.trimmed().toUpper() + Sufijo;
}

QString ColumnaVence(const QString& Letra) {
    return "Vence" + Columna(Letra, QString());
}

QString Campo(const ado::Recordset& rs, const QString& Nombre) {
    return Utilidades::CampoATexto(rs.Fields(Nombre).Value());
}

void Abre(const QString& Sentencia, ado::Recordset& rs) {
    QString sql = Sentencia;
    gDB->AbrirRecordset(sql, rs);
}

bool EsUno(const QString& Texto, const QStringList& Lista) {
    return Lista.contains(Texto.trimmed(), Qt::CaseInsensitive);
}

bool HayFila(const QString& Sentencia) {
    ado::Recordset rs;
    Abre(Sentencia, rs);
    const bool hay = !rs.EOF();
    gDB->CierraRecordset(rs);
    return hay;
}

ado::Variant Ultimo(const QString& Sentencia) {
    ado::Recordset rs;
    Abre(Sentencia, rs);
    // The query must name its value ULTIMO, and only the first row is read.
    const ado::Variant ultimo = rs.EOF() ? ado::Variant::Null() : rs.Fields("ULTIMO").Value();
    gDB->CierraRecordset(rs);
    return ultimo;
}

QString Siguiente(const ado::Variant& Ultimo) {
    // "00000125" gives "00000126". A MAX over no rows is Null, so a point of sale with nothing
    // stored starts at "00000001".
    return Ultimo.IsNull() ? QStringLiteral("00000001") : ConCeros(Entero(Ultimo.ToText()) + 1, 8);
}

QString SiguienteAlAsiento(const QString& TC, const QString& Sucursal, const QString& Letra) {
    // The point of sale and letter are compared exactly as given, and the read takes no locks.
    return Siguiente(Ultimo(
        "SELECT MAX(NUMERO) AS ULTIMO From MV_ASIENTOS with(nolock) WHERE TC = " + literales::Codigo(TC) +
        " AND SUCURSAL= " + Literal(Sucursal) + " AND LETRA = " + Literal(Letra)));
}

}  // namespace numeracion
