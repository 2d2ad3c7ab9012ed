// Checks of a typed voucher number and point of sale against the numbered books, and the letter
// of a voucher from the VAT conditions.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/operator/Operador.h"
#include "session/Formatos.h"
#include "session/ManejoErrores.h"
#include "vouchers/ast.h"
#include "vouchers/ast_Comun.h"

using namespace numeracion;

namespace {

// An external voucher type is numbered outside the system.
bool EsExterno(const QString& TC) {
    // Reads the type's EXTERNO value from V_TA_CPTE. A blank value counts as not external; any
    // other text is decided by ConvierteBooleano.
    const QString externo =
        gDB->DatosTabla("V_TA_CPTE", TC, "EXTERNO", "CODIGO", 8, QString(), true).ToText().trimmed();
    return !externo.isEmpty() && ConvierteBooleano(externo, true);
}

// A book takes any number for a letter when that letter's NRO_DESDE and NRO_HASTA are both 0 and
// Modificanumeracion is nonzero. ValidaNumeroComprobante uses this both while scanning books and
// on the chosen book.
bool RangoAbierto(const ado::Recordset& rs, const QString& Letra) {
    return Entero(Campo(rs, Columna(Letra, "_NRO_DESDE"))) == 0 &&
           Entero(Campo(rs, Columna(Letra, "_NRO_HASTA"))) == 0 &&
           rs.Fields("Modificanumeracion").Value().ToDouble() != 0;
}

// A NULL Externo field counts as not external.
bool EsExternoElLibro(const ado::Recordset& rs) {
    const ado::Variant externo = rs.Fields("Externo").Value();
    return !externo.IsNull() && ConvierteBooleano(externo.ToText(), true);
}

}  // namespace

// Returns true with an empty Mensaje when the number is accepted, or false with the reasons. Letra
// comes back trimmed, and as "X" when it was blank. Talonario is read as the starting book and
// written back with the book that was checked.
bool ValidaNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Numero,
                             QString& Letra, QString& Mensaje, const QString& Fecha, int16_t* Talonario) {
    const int64_t numero = Entero(Numero);
    // A zero or negative number, or a text that Entero reads as 0, fails the range checks below.
    // It still passes on an external or open-range book.
    const bool positivo = numero > 0;

    // Only a voucher letter names the book's columns; a blank one is the usual "X".
    if (Letra.trimmed().isEmpty()) Letra = "X";
    if (!EsLetraComprobante(Letra)) {
        Mensaje = " La letra Informada no es Valida, la misma debe ser " + kLetrasComprobante;
        return false;
    }
    Letra = Letra.trimmed();
    // External types skip every book check, but only after the letter has been validated.
    if (EsExterno(TC)) {
        Mensaje.clear();
        return true;
    }

    const QString t4 = literales::Codigo(TC);
    // Starts from the caller's book, or 0. In the loop, each book whose range holds the number
    // overwrites it, so the last match in recordset order wins. With books 1 [1..100] and 2
    // [50..200], number 60 picks 2. With no match, the starting value stays.
    int16_t talonario = Talonario ? *Talonario : 0;
    bool externo = false;
    ado::Recordset rs;
    // Only books whose default point of sale for this letter equals Sucursal are scanned. Entero
    // makes "0003" and "3" the same.
    Abre("Select * from v_ta_cpte  with(nolock)  where codigo = " + t4 + " and " +
             Columna(Letra, "_SUC_DEFAULT") + " = " + LiteralNumero(Entero(Sucursal)),
         rs);
    while (!rs.EOF()) {
        externo = EsExternoElLibro(rs);
        // A book that takes any number is the book of that point of sale.
        if (externo || RangoAbierto(rs, Letra)) {
            talonario = static_cast<int16_t>(Entero(Campo(rs, "TALONARIO")));
            break;
        }
        if (numero >= Entero(Campo(rs, Columna(Letra, "_NRO_DESDE"))) &&
            numero <= Entero(Campo(rs, Columna(Letra, "_NRO_HASTA"))))
            talonario = static_cast<int16_t>(Entero(Campo(rs, "TALONARIO")));
        rs.MoveNext();
    }
    // Written back even when nothing matched, so the caller gets its own value, or 0, again.
    if (Talonario) *Talonario = talonario;

    // The chosen book is read again by number alone, without the point-of-sale filter. If no book
    // has that number, for example book 0, numbering is reported as not configured.
    Abre("SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO = " + t4 +
             " and Talonario = " + LiteralNumero(talonario),
         rs);
    if (rs.EOF()) {
        gDB->CierraRecordset(rs);
        Mensaje = QStringLiteral("Debe configurar la numeracióN de Comprobantes");
        return false;
    }
    if (externo || RangoAbierto(rs, Letra)) {
        gDB->CierraRecordset(rs);
        Mensaje.clear();
        return true;
    }

    bool valido = positivo;
    const QString vence = Campo(rs, ColumnaVence(Letra));
    // Expiry is checked only when both dates are given. Unlike Vencido in the book choice, a text
    // that is no date throws runtime error 13 here. Only the day counts, so a voucher dated on the
    // expiry day passes.
    if (!Fecha.isEmpty() && !vence.trimmed().isEmpty()) {
        const QDateTime hasta = ado::FechaDesdeTexto(vence.trimmed());
        const QDateTime fecha = ado::FechaDesdeTexto(Fecha.trimmed());
        if (!hasta.isValid() || !fecha.isValid())
            throw plataforma::RuntimeError(13, QStringLiteral("No coinciden los tipos"),
                                           QStringLiteral("ast"));
        if (hasta.date() < fecha.date()) {
            valido = false;
            Mensaje = "El rango de numeracion del comprobante " + TC +
                      " Control nro: " + QString::number(talonario) +
                      " se encuenta vencida...! Debe dar de alta un nuevo talonario para el comprobante " +
                      TC;
        }
    }
    const QString desde = Campo(rs, Columna(Letra, "_NRO_DESDE"));
    const QString hasta = Campo(rs, Columna(Letra, "_NRO_HASTA"));
    // Each check runs only while the number is still valid, so at most one reason is added after
    // the expiry message. NRO DESDE is checked before NRO HASTA.
    if (valido && numero < Entero(desde)) {
        valido = false;
        Mensaje += "\rEl Número de comprobante (" + QString::number(numero) +
                   ") no respeta el parametro NRO DESDE del comprobante (" + desde +
                   ") , Nro de Control: " + QString::number(talonario);
    }
    if (valido && numero > Entero(hasta)) {
        valido = false;
        Mensaje += "\rEl Número de comprobante (" + QString::number(numero) +
                   ") no respeta el parametro NRO HASTA del comprobante (" + hasta +
                   ") , Nro de Control: " + QString::number(talonario);
    }
    gDB->CierraRecordset(rs);
    // The closing advice is appended in every case and cleared only when valid, so every failure
    // message ends with it.
    Mensaje += "\r\rVerifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo";
    if (valido) Mensaje.clear();
    return valido;
}

bool ValidaPuntoDeVenta(const QString& TC, const QString& Sucursal, const QString& Letra, QString& Numero,
                        bool ProponeNumero, const QString& UnidadNegocio) {
    // Every step ignores its errors. A failing step leaves its flag as it was, which is false
    // unless set earlier.
    PasosConManejo paso(IgnoraErrores);
    // Point of sale "9900" starts as valid even when no book names it.
    bool valido = Sucursal == "9900";
    bool externo = false;
    paso([&] { externo = EsExterno(TC); });
    // External types accept any point of sale and leave Numero untouched.
    if (externo) return true;

    // The point of sale of the voucher's own letter, or of letter A when it has none.
    const QString letra = EsLetraComprobante(Letra) ? Letra : QStringLiteral("A");
    const QString t4 = literales::Codigo(TC);
    const QString condicion =
        " and " + Columna(letra, "_SUC_DEFAULT") + " =" + LiteralNumero(Entero(Sucursal));
    ado::Recordset rs;
    bool existe = false;
    // Books are searched only if the type exists in V_TA_CPTE.
    paso([&] { existe = gDB->ExisteEnTabla("V_TA_CPTE", TC, "CODIGO", nullptr, 8, QString(), true); });
    bool hallado = false;
    if (existe) {
        paso([&] {
            Abre("SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO = " + t4 + condicion, rs);
            hallado = !rs.EOF();
        });
    }
    if (hallado) {
        valido = true;
        paso([&] {
            // Numero becomes the book's last number padded to 8 digits, for example 57 becomes
            // "00000057". This happens only when Letra itself is a voucher letter, not for the "A"
            // fallback.
            if (EsLetraComprobante(Letra))
                Numero = ConCeros(Entero(Campo(rs, Columna(Letra, "_ULTIMO_NRO"))), 8);
        });
        paso([&] {
            QString asiento;
            // When asked to propose a number and an entry already exists for it, the number after
            // that entry replaces it.
            if (ProponeNumero &&
                ExisteAsientoComprobante(TC, Sucursal, Numero, Letra, asiento, QString(), true))
                Numero = SiguienteAlAsiento(TC, Sucursal, Letra);
        });
        if (!UnidadNegocio.trimmed().isEmpty()) {
            // A book of no unit ('' or NULL) serves every unit, as the book choice takes it.
            paso([&] {
                Abre("SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO = " + t4 + condicion +
                         " and (unegocio = " + literales::Codigo(UnidadNegocio) +
                         " or unegocio = '' or unegocio is null)",
                     rs);
                // A mismatch of business unit shows a notice and makes the point of sale invalid,
                // but keeps the proposed Numero.
                if (rs.EOF()) {
                    operador::MsgBox(
                        QStringLiteral("La unidad de negocio actual es distinta al punto de venta utilizado"),
                        operador::vbInformation, QStringLiteral("Aviso al operador"));
                    valido = false;
                }
            });
        }
    }
    // Closes whichever query rs holds last.
    paso([&] { gDB->CierraRecordset(rs); });
    return valido;
}

QString ObtieneLetraComprobante(const QString& CondicionIvaEmisor, const QString& CondicionIvaCliente) {
    // An emitter whose leading number is not 1 always gets "C". Otherwise a client leading number
    // of 2 or less gets "A" and any higher one gets "B". For example, emitter "1" and client "3"
    // give "B".
    if (ado::NumeroInicial(CondicionIvaEmisor) != 1) return QStringLiteral("C");
    return ado::NumeroInicial(CondicionIvaCliente) <= 2 ? QStringLiteral("A") : QStringLiteral("B");
}
