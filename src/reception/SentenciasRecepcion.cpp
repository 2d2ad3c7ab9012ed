/*
 * Builds the SELECT texts the reception reads with: the pending delivery notes, a note's lines,
 * tasks and observations, articles, and the rows of a stored reception ("IR") with the notes
 * ("RM") it received. Literal and LiteralCodigo wrap the data layer's helpers so that every
 * statement file quotes values the same way. The view name is the one part not passed as a
 * literal, so it goes through VistaValida. Dates go in as quoted texts.
 */
#include "reception/SentenciasRecepcion.h"

#include "db/Literales.h"
#include "outside/ado/Variant.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"

#include <cmath>

namespace recepcion {

using Dovrant2::Utilidades;

namespace {

const QString kIR = QStringLiteral("IR");
const QString kRM = QStringLiteral("RM");

// The text is day, month, then four-digit year, zero-padded, so day 5 of month 3 begins '05/03/'.
QString Fecha(const QDate& d) {
    return Literal(d.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace

QString Literal(const QString& Texto) {
    return literales::Texto(Texto);
}

QString LiteralCodigo(const QString& Codigo, int Ancho) {
    return literales::Codigo(Codigo, Ancho);
}

// Returns the known constant rather than the argument, so ' vt_v_mv_cpte_pedidos_x_uneg ' yields
// the stored spelling without blanks or lower case.
QString VistaValida(const QString& Vista) {
    for (const QString& conocida : {kVistaPendientes, kVistaPendientesSinViaje})
        if (Vista.trimmed().compare(conocida, Qt::CaseInsensitive) == 0) return conocida;
    throw plataforma::RuntimeError(plataforma::errnum::InvalidProcedureCall,
                                   QStringLiteral("Vista de pendientes desconocida: %1").arg(Vista),
                                   QStringLiteral("Frm_Mv_Ingresorio"));
}

// An empty or unreadable text gives an invalid date and so the 1950 floor, which lists notes of
// any date from then on.
QDate FechaDesde(const QString& Texto) {
    const QDateTime d = ado::FechaDesdeTexto(Texto.trimmed());
    return d.isValid() ? d.date() : QDate(1950, 1, 1);
}

// A null Deposito turns the filter off, while a non-null empty text still filters, on four blanks.
// The last condition leaves out notes sent within the same business unit.
QString ConsultaPendientes(const QString& Vista, const QString& UNegocio, const QDate& Desde,
                           const QString* Deposito) {
    QString sql = "SELECT * FROM  " + VistaValida(Vista) +
                  "  WHERE (UNEGOCIO_destino = " + LiteralCodigo(UNegocio) + ")";
    if (Deposito != nullptr) sql += " AND IDDEPOSITO = " + LiteralCodigo(*Deposito);
    return sql + " AND (FECHA >= " + Fecha(Desde) +
           ") AND (UNEGOCIO_destino <> UNEGOCIO) ORDER BY TC,IDCOMPROBANTE";
}

// One row is enough to tell that the note was received; annulled receptions are not counted.
QString ConsultaRecepcionado(const QString& Tc, const QString& Numero) {
    return "SELECT TOP 1 * FROM V_MV_STOCK WHERE TC = " + LiteralCodigo(kIR) +
           " AND TC_ORIGEN = " + LiteralCodigo(Tc) + " AND IDCOMPROBANTE_ORIGEN = " + Literal(Numero) +
           " and Anulado = 0";
}

QString ConsultaBusqueda(const QString& Vista, const QString& Tc, const QString& Numero) {
    return "SELECT * FROM " + VistaValida(Vista) + " WHERE TC = " + LiteralCodigo(Tc) +
           " and idcomprobante = " + Literal(Numero);
}

QString ConsultaLineas(const QString& Tc, const QString& Numero, const QString& Columnas) {
    // An article repeated in a note keeps its lines in their order, so that the save finds each
    // grid row's own line again.
    return "SELECT " + Columnas + " FROM V_MV_CPTEINSUMOS WHERE TC = " + LiteralCodigo(Tc) +
           " AND IDCOMPROBANTE = " + Literal(Numero) + " ORDER BY IDARTICULO, SECUENCIA, ID";
}

QString ConsultaTareas(const QString& Tc, const QString& Numero) {
    return "SELECT * FROM V_MV_CPTETAREAS WHERE TC = " + LiteralCodigo(Tc) +
           " AND IDCOMPROBANTE = " + Literal(Numero) + " ORDER BY IDTAREA";
}

QString ConsultaObservaciones(const QString& Tc, const QString& Numero) {
    // In the order they were written.
    return "SELECT * FROM V_MV_CPTE_OBSERV WHERE TC = " + LiteralCodigo(Tc) +
           " AND IDCOMPROBANTE = " + Literal(Numero) + " ORDER BY ID";
}

// The article code is aligned to 25, not to the default 4.
QString ConsultaArticulo(const QString& IdArticulo) {
    return "SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = " + LiteralCodigo(IdArticulo, 25);
}

// NOT EXISTS keeps the lines that an inner join with the master would drop. They are ordered by
// sequence and id only, unlike ConsultaLineas, which orders by article first.
QString ConsultaArticulosSinMaestro(const QString& Tc, const QString& Numero) {
    return "SELECT I.IdArticulo, I.Descripcion FROM V_MV_CPTEINSUMOS I WHERE I.TC = " + LiteralCodigo(Tc) +
           " AND I.IDCOMPROBANTE = " + Literal(Numero) +
           " AND NOT EXISTS (SELECT 1 FROM V_MA_ARTICULOS A WHERE A.IDARTICULO = I.IdArticulo) ORDER BY "
           "I.SECUENCIA, I.ID";
}

// Ordered by complement, then sequence, so each complement's rows come together and in order.
QString ConsultaRecepcion(const QString& IdComprobante) {
    return "SELECT * FROM V_MV_STOCK WHERE TC = " + LiteralCodigo(kIR) +
           " AND IDCOMPROBANTE = " + Literal(IdComprobante) + " ORDER BY IDCOMPLEMENTO, SECUENCIA";
}

// Grouping makes each note appear once even when it has several complements. MIN(IDCOMPLEMENTO) is
// the complement of its first posting and sets the order; for example, a note with rows under
// complements 3 and 4 gives one row with 3.
QString ConsultaRemitosRecibidos(const QString& IdComprobante) {
    return "SELECT IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, MIN(IDCOMPLEMENTO) AS IDCOMPLEMENTO FROM V_MV_STOCK "
           "WHERE TC = " +
           LiteralCodigo(kIR) + " AND IDCOMPROBANTE = " + Literal(IdComprobante) +
           " AND TC_ORIGEN = " + LiteralCodigo(kRM) +
           " GROUP BY IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN ORDER BY MIN(IDCOMPLEMENTO)";
}

// Only notes of type RM are read here, whatever type the reception's rows name.
QString ConsultaRemito(const QString& Numero) {
    return "SELECT * FROM V_MV_CPTE WHERE TC = " + LiteralCodigo(kRM) +
           "  AND IDCOMPROBANTE = " + Literal(Numero);
}

// DISTINCT works over all five columns, so a note with received rows and differences rows under
// different complements or deposits appears once per combination.
QString ConsultaComplementosDeRecepcion(const QString& IdComprobante) {
    return "SELECT DISTINCT TC_ORIGEN, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO, IDDEPOSITO, IDDEPOSITO_DESTINO "
           "FROM "
           "V_MV_STOCK WHERE "
           "TC = " +
           LiteralCodigo(kIR) + " AND IDCOMPROBANTE = " + Literal(IdComprobante) + " ORDER BY IDCOMPLEMENTO";
}

// Only the one complement's rows are read, so the note's differences rows under other complements
// are not counted as received.
QString ConsultaLineasRecibidas(const QString& IdComprobante, const QString& Numero, long Complemento) {
    return "SELECT * FROM V_MV_STOCK WHERE TC = " + LiteralCodigo(kIR) +
           " AND IDCOMPROBANTE = " + Literal(IdComprobante) + " AND TC_ORIGEN = " + LiteralCodigo(kRM) +
           " AND IDCOMPROBANTE_ORIGEN = " + Literal(Numero) +
           " AND IDCOMPLEMENTO = " + QString::number(Complemento) + " ORDER BY IDARTICULO";
}

// Each number is quoted on its own; for numbers A and B the condition reads IDCOMPROBANTE IN
// ('A','B').
QString ConsultaListasDeRemitos(const QString& Tc, const QStringList& Numeros) {
    QStringList numeros;
    for (const QString& n : Numeros) numeros << Literal(n);
    return "SELECT TC, IDCOMPROBANTE, IdArticulo, Nro_Lote, Nro_Serie FROM V_MV_CPTEINSUMOS WHERE TC = " +
           LiteralCodigo(Tc) + " AND IDCOMPROBANTE IN (" + numeros.join(u',') +
           ") ORDER BY IDCOMPROBANTE, IDARTICULO, SECUENCIA, ID";
}

}  // namespace recepcion
