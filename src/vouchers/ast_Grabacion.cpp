// Recording a used voucher number: the book moves past it and, for some vouchers, the number's
// control row is written, both as statements for the caller's save batch.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Formatos.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/ast.h"
#include "vouchers/ast_Comun.h"

#include <QStringList>

using namespace numeracion;

namespace {

const QString kSalto = QStringLiteral("\r\n");

// The types whose proposal leaves a stale control row of the number in place: their own stored
// vouchers, or their books, already keep a taken number from being proposed again.
bool PropuestaSinFilaDeControl(const QString& TC) {
    static const QStringList cubiertos = {"VJ", "AJP", "AJN", "VS", "IR", "OPG",  "PG", "FC", "NC",  "ND",
                                          "NP", "GF",  "PR",  "RM", "TK", "TKFC", "FP", "SI", "TRP", "OC"};
    return cubiertos.contains(TC.trimmed(), Qt::CaseInsensitive);
}

void Avisa(const QString& Texto) {
    operador::MsgBox(Texto, operador::vbCritical, QStringLiteral("ATENCION"));
}

// Where a book is: its table and the condition that names its row.
struct Libro {
    QString tabla;
    QString donde;
};

// The book moves to `Siguiente` only from below: a save that commits after another one with a
// higher number never moves it back.
QString MueveLibro(const Libro& libro, const QString& Letra, int64_t Siguiente) {
    const QString columna = Columna(Letra, "_ULTIMO_NRO");
    const QString n = LiteralNumero(Siguiente);
    return " UPDATE " + libro.tabla + " SET " + columna + " = " + n + libro.donde + " AND (" + columna +
           " IS NULL OR " + columna + " < " + n + ")";
}

// Removes a stale control row of the used number: one that no committed save owns, since every
// save moves the book past the number it uses. It runs before the book's own move.
QString QuitaFilaVieja(const Libro& libro, const QString& T4, const QString& Sucursal, const QString& Letra,
                       int64_t Usado) {
    return " DELETE V_MV_CTROL_CPTE WHERE TC = " + Literal(T4) +
           " AND SUCURSAL = " + Literal(ConCeros(Entero(Sucursal), 4)) +
           " AND NUMERO = " + Literal(ConCeros(Usado, 8)) + " AND LETRA = " + Literal(Letra) +
           " AND NOT EXISTS (SELECT * FROM " + libro.tabla + libro.donde + " AND " +
           Columna(Letra, "_ULTIMO_NRO") + " > " + LiteralNumero(Usado) + ")" + kSalto;
}

// The control row of the used number; its key refuses a number taken twice.
QString FilaDeControl(const QString& T4, const QString& Sucursal, const QString& Letra, int64_t Usado) {
    return kSalto + " INSERT INTO V_MV_CTROL_CPTE (TC,SUCURSAL,NUMERO,LETRA) VALUES (" + Literal(T4) + "," +
           Literal(ConCeros(Entero(Sucursal), 4)) + "," + Literal(ConCeros(Usado, 8)) + "," + Literal(Letra) +
           ")" + kSalto;
}

}  // namespace

bool GrabaNumeroComprobante(const QString& TC, const QString& Sistema, const QString& Sucursal,
                            const QString& Numero, QString& Letra, bool GeneraSentencia,
                            QString& SentenciaSQL, bool RegistraControl, bool OmiteUltimoNro,
                            int16_t Talonario) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("GrabaNumeroComprobante"));
    QString alias;
    if (!paso([&] { alias = ObtieneTCNumeracion(TC); })) return false;
    const QString t4 = Codigo4(alias);

    if (Letra.trimmed().isEmpty()) Letra = "X";
    if (!EsLetraComprobante(Letra)) {
        Avisa(" La letra Informada no es Valida, la misma debe ser " + kLetrasComprobante);
        return false;
    }
    Letra = Letra.trimmed();
    const int64_t siguiente = Entero(Numero);
    const int64_t usado = siguiente - 1;

    // The book whose range holds the used number, else the caller's.
    int16_t talonario = Talonario;
    if (!paso([&] {
            QString mensaje;
            ValidaNumeroComprobante(alias, Sucursal, QString::number(usado), Letra, mensaje, QString(),
                                    &talonario);
        }))
        return false;

    const bool directo = !GeneraSentencia;
    const long cursor = directo ? ado::adOpenDynamic : ado::adOpenForwardOnly;
    const long bloqueo = directo ? ado::adLockOptimistic : ado::adLockReadOnly;
    ado::Recordset rs;
    Libro libro{"V_TA_CPTE", " WHERE CODIGO = " + Literal(t4) + " AND TALONARIO=" + LiteralNumero(talonario)};
    bool hallado = false;
    if (!paso([&] {
            QString sql = "SELECT * FROM V_TA_CPTE  with(nolock) " + libro.donde;
            gDB->AbrirRecordset(sql, rs, nullptr, cursor, bloqueo);
            hallado = !rs.EOF();
        }))
        return false;
    if (!hallado) {
        libro = Libro{"TA_Comprobantes", " WHERE CODIGO = " + Literal(t4) +
                                             " AND SISTEMA = " + Literal(Sistema.trimmed()) +
                                             " AND TALONARIO = " + LiteralNumero(talonario)};
        if (!paso([&] {
                QString sql = "SELECT * FROM TA_Comprobantes" + libro.donde;
                gDB->AbrirRecordset(sql, rs, nullptr, cursor, bloqueo);
                hallado = !rs.EOF();
            }))
            return false;
    }
    if (!hallado) {
        bool configurado = false;
        bool externo = false;
        paso([&] {
            QString sql = "SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO = " + Literal(t4);
            gDB->AbrirRecordset(sql, rs);
            configurado = !rs.EOF();
            if (configurado) {
                const ado::Variant e = rs.Fields("Externo").Value();
                externo = !e.IsNull() && ConvierteBooleano(e.ToText(), true);
            }
        });
        paso([&] { gDB->CierraRecordset(rs); });
        if (!configurado) {
            Avisa(QStringLiteral(
                "Error en grabación del Comprobante, no se ha encontrado el comprobante configurado"));
            return false;
        }
        // A voucher numbered outside the system has no book to move.
        if (externo) {
            SentenciaSQL.clear();
            return true;
        }
        Avisa("Error en grabación del Comprobante, no se ha encontrado el talonario " +
              QString::number(talonario) + " del comprobante " + TC);
        return false;
    }

    bool grabado = false;
    paso([&] {
        const QString sucursalLibro = Campo(rs, Columna(Letra, "_SUC_DEFAULT"));
        if (Dovrant2::Utilidades::TextoADoble(Sucursal) != Dovrant2::Utilidades::TextoADoble(sucursalLibro)) {
            Avisa("Error en grabación del Comprobante, el punto de venta " + Sucursal +
                  " no corresponde al talonario " + QString::number(talonario) + " del comprobante " + TC);
            return;
        }
        const QString ultimo = Campo(rs, Columna(Letra, "_ULTIMO_NRO"));
        const bool mueve = ultimo.isEmpty() || Entero(ultimo) < siguiente;
        if (directo) {
            if (mueve) {
                rs.Fields(Columna(Letra, "_ULTIMO_NRO"))
                    .SetValue(ado::Variant(static_cast<long long>(siguiente)));
                rs.Fields("fechahora_modificacion").SetValue(FmtFechaHora());
                rs.Update();
            }
            grabado = true;
            return;
        }
        const bool control = Campo(rs, "Sistema").compare("Contable", Qt::CaseInsensitive) == 0 ||
                             RegistraControl || alias.trimmed().compare("OC", Qt::CaseInsensitive) == 0;
        QString sentencia;
        if (control && !PropuestaSinFilaDeControl(TC))
            sentencia = QuitaFilaVieja(libro, t4, Sucursal, Letra, usado);
        // The configuration row of a type has no flag to skip: its book always moves.
        const bool omite = OmiteUltimoNro && libro.tabla == "V_TA_CPTE";
        sentencia += mueve && !omite ? MueveLibro(libro, Letra, siguiente) : SentenciaSQL;
        if (control) sentencia += FilaDeControl(t4, Sucursal, Letra, usado);
        SentenciaSQL = sentencia;
        grabado = true;
    });
    paso([&] { gDB->CierraRecordset(rs); });
    return grabado;
}
