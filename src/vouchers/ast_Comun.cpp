// Pieces the numbering procedures share.
#include "vouchers/ast_Comun.h"

#include "db/Instancias.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"
#include "vouchers/ast.h"

#include <QStringList>
#include <cstdlib>

using Dovrant2::Utilidades;

bool EsLetraComprobante(const QString& Letra) {
    const QString l = Letra.trimmed();
    return l.size() == 1 && kLetrasComprobante.split(',').contains(l, Qt::CaseInsensitive);
}

namespace numeracion {

QString Codigo4(const QString& Codigo) {
    return Utilidades::AlineaDerecha(Codigo.trimmed(), 4);
}

QString Literal(const QString& Valor) {
    return DB_Dll::SQLValue(Valor, QStringLiteral("'")).ToText();
}

QString LiteralNumero(int64_t Valor) {
    return DB_Dll::SQLValue(ado::Currency::FromEntero(Valor), QStringLiteral("@")).ToText();
}

int64_t Entero(const QString& Texto) {
    return ado::DivideRedondeoPar(Utilidades::TextoAMoneda(Texto).Raw(), ado::Currency::kEscala);
}

QString ConCeros(int64_t Valor, int Digitos) {
    const QString cifras = QString::number(std::llabs(Valor)).rightJustified(Digitos, '0');
    return Valor < 0 ? "-" + cifras : cifras;
}

QString Columna(const QString& Letra, const QString& Sufijo) {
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

}  // namespace numeracion
