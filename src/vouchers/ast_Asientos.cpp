// Accounting entries: whether a voucher already has one, the register of a voucher type, and the
// next entry number of a month, period and register.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/ast.h"
#include "vouchers/ast_Comun.h"

using namespace numeracion;

namespace {

// The register and period of an entry number. Lines of no register are written with an empty one
// or with the family's mark of "no register".
QString CondicionRegistroPeriodo(const QString& TipoReg, int64_t Periodo) {
    // The period is written as a number literal, and both branches end with the same PERIODO test,
    // so the two differ only in how the register is matched.
    const QString periodo = LiteralNumero(Periodo);
    if (!TipoReg.isEmpty()) return " AND TIPO_REG = " + Literal(TipoReg) + " AND PERIODO = " + periodo;
    return " AND (TIPO_REG = " + Literal(QChar(0xFF) + QStringLiteral("RS")) +
           " OR TIPO_REG = '') AND PERIODO = " + periodo;
}

// Every entry-number query here shares this WHERE clause, so numbering runs separately for each
// month, register and period. The register is trimmed here, so the four blanks ObtieneTipoRegCont
// gives for a type without a register take the no-register branch.
QString CondicionNumeracion(int MesOperativo, int Periodo, const QString& TipoReg) {
    return " WHERE MES_OPERATIVO = " + LiteralNumero(MesOperativo) +
           CondicionRegistroPeriodo(TipoReg.trimmed(), Periodo);
}

}  // namespace

bool ExisteAsientoComprobante(const QString& TC, const QString& Sucursal, const QString& Numero,
                              const QString& Letra, QString& Asiento, const QString& Cuenta,
                              bool SinBloqueo) {
    // A purchase order returns false before any query, and Asiento is left as it came.
    if (TC.compare("OC", Qt::CaseInsensitive) == 0) return false;
    const QString cuenta = Cuenta.isEmpty() ? QString() : " AND CUENTA = " + Literal(Cuenta);
    // With SinBloqueo the read does not wait on locks. The proposal passes true, so lines that
    // another save is still writing also count as an existing entry.
    const QString desde = SinBloqueo ? QStringLiteral("SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = ")
                                     : QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ");
    ado::Recordset rs;
    Abre(desde + literales::Codigo(TC) + " AND SUCURSAL = " + Literal(Sucursal) +
             " AND NUMERO = " + Literal(Numero) + " AND LETRA = " + Literal(Letra) + cuenta,
         rs);
    // Asiento is written only when a line exists, and it comes from the first row returned. When
    // no line exists, the caller's text stays.
    const bool existe = !rs.EOF();
    if (existe) Asiento = ReferenciaAsiento(Campo(rs, "Mes_Operativo"), Campo(rs, "numero asiento"));
    gDB->CierraRecordset(rs);
    return existe;
}

QString ReferenciaAsiento(const QString& MesOperativo, const QString& NroAsiento) {
    // Entero reads the leading whole number, so month "3" and entry "42" give "03 - 000042".
    // ConCeros only pads, so a wider value keeps all its digits.
    return ConCeros(Entero(MesOperativo), 2) + " - " + ConCeros(Entero(NroAsiento), 6);
}

QString ObtieneTipoRegCont(const QString& TC) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("ObtieneTipoRegCont$"));
    const QString ninguno = QStringLiteral("    ");
    QString resultado;
    QString subdiario;
    bool hallado = false;
    ado::Recordset rs;
    // When a step fails, the function returns resultado as it stands then. A failure in this first
    // step therefore gives an empty text, not the four blanks.
    if (!paso([&] {
            Abre("SELECT * FROM MA_SUBDIARIOSCOMPROBANTES  with(nolock)  WHERE TC = " + literales::Codigo(TC),
                 rs);
            hallado = !rs.EOF();
            if (hallado) subdiario = Campo(rs, "Subdiario");
        }))
        return resultado;
    // A type with no row, or with a blank Subdiario, gets four blanks, which counts as no register
    // once trimmed.
    if (!hallado || subdiario.trimmed().isEmpty()) {
        paso([&] { gDB->CierraRecordset(rs); });
        return ninguno;
    }
    // The named register must also exist in MA_SUBDIARIOS. A name that points nowhere gives four
    // blanks as well.
    if (!paso([&] {
            ado::Recordset registro;
            Abre("SELECT * FROM MA_SUBDIARIOS  with(nolock)  WHERE CODIGO = " + Literal(subdiario), registro);
            resultado = registro.EOF() ? ninguno : subdiario;
            gDB->CierraRecordset(registro);
        }))
        return resultado;
    // rs stays open through the second query and is closed only here.
    paso([&] { gDB->CierraRecordset(rs); });
    return resultado;
}

long ObtieneNroAsiento(const ado::Variant& MesOperativo, const ado::Variant& Periodo,
                       const ado::Variant& TipoReg) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("ObtieneNroAsiento"));
    // The month is read by Entero and the period by NumeroInicial, so each is the whole number its
    // text begins with.
    const int mes = static_cast<int>(Entero(MesOperativo.ToText()));
    const int periodo = static_cast<int>(ado::NumeroInicial(Periodo.ToText()));
    const QString condicion = CondicionNumeracion(mes, periodo, TipoReg.ToText());
    long numero = 0;
    ado::Recordset rs;
    ado::Recordset ccosto;
    // A MAX over no rows still returns one row holding Null. So Null here stands both for an empty
    // result and for no lines at all.
    auto maximo = [](const ado::Recordset& r) {
        return r.EOF() ? ado::Variant::Null() : r.Fields("NRO_ASIENTO").Value();
    };
    if (!paso([&] {
            QString sql =
                "SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM @ADMIN_MV_ASIENTOS WITH(NOLOCK)" +
                condicion;
            gDB->AbrirRecordset(sql, rs, &gDB->gCnn.Obj());
            const ado::Variant m = maximo(rs);
            // No lines gives 1, and a highest entry of 41 gives 42.
            numero = m.IsNull() ? 1 : static_cast<long>(m.ToInt64()) + 1;
            gDB->CierraRecordset(rs);
        }))
        return 0;
    // A number the cost-centre lines already use moves past their highest one.
    bool usado = false;
    // Only this one candidate is checked against the cost-centre lines. If they do not use it, it
    // stands even when they use higher numbers.
    if (!paso([&] {
            QString sql =
                "SELECT [NUMERO ASIENTO] AS [NRO_ASIENTO] FROM @ADMIN_MV_ASIENTOSCCOSTO WITH(NOLOCK)" +
                condicion + " AND [NUMERO ASIENTO] = " + LiteralNumero(numero);
            gDB->AbrirRecordset(sql, ccosto, &gDB->gCnn.Obj());
            usado = !maximo(ccosto).IsNull();
        }))
        return 0;
    // Example: entries go up to 41 and cost-centre lines use 42 and 45. Then 42 is taken, so the
    // number becomes 46.
    if (usado && !paso([&] {
            QString sql =
                "SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM @ADMIN_MV_ASIENTOSCCOSTO WITH(NOLOCK)" +
                condicion;
            gDB->AbrirRecordset(sql, ccosto, &gDB->gCnn.Obj());
            const ado::Variant m = maximo(ccosto);
            if (!m.IsNull()) numero = static_cast<long>(m.ToInt64()) + 1;
        }))
        return 0;
    // A step that fails returns 0, which never comes out of a successful run, since numbering
    // starts at 1.
    paso([&] { gDB->CierraRecordset(ccosto); });
    return numero;
}

// Same rule as ObtieneNroAsiento, but read from MV_ASIENTOS and MV_ASIENTOSCCOSTO and worked out
// by the server when the batch runs. ISNULL makes an empty month start at 1, and the candidate
// subquery is repeated in both the test and the ELSE.
QString NroAsientoSiguienteSQL(int MesOperativo, int Periodo, const QString& TipoReg) {
    const QString condicion = CondicionNumeracion(MesOperativo, Periodo, TipoReg);
    const QString siguiente =
        "(SELECT ISNULL(MAX([NUMERO ASIENTO]), 0) + 1 FROM MV_ASIENTOS" + condicion + ")";
    return "(CASE WHEN EXISTS (SELECT * FROM MV_ASIENTOSCCOSTO" + condicion +
           " AND [NUMERO ASIENTO] = " + siguiente +
           ") THEN (SELECT MAX([NUMERO ASIENTO]) + 1 FROM MV_ASIENTOSCCOSTO" + condicion + ") ELSE " +
           siguiente + " END)";
}

QString NroAsientoDelComprobanteSQL(const QString& TC, const QString& Sucursal, const QString& Numero,
                                    const QString& Letra, int MesOperativo, int Periodo,
                                    const QString& TipoReg) {
    // This is MAX over the voucher's own lines in that month, period and register, so the
    // expression is NULL when the voucher has none there yet.
    return "(SELECT MAX([NUMERO ASIENTO]) FROM MV_ASIENTOS" +
           CondicionNumeracion(MesOperativo, Periodo, TipoReg) + " AND TC = " + literales::Codigo(TC) +
           " AND SUCURSAL = " + Literal(Sucursal) + " AND NUMERO = " + Literal(Numero) +
           " AND LETRA = " + Literal(Letra) + ")";
}
