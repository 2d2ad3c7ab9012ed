// SQL literals, single-value lookups and the tests on ADO data-type codes.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "db/Literales.h"
#include "db/Pasos.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"

#include <QRegularExpression>
#include <initializer_list>

namespace {

using Dovrant2::Utilidades;
using plataforma::RuntimeError;

// The type code a lookup was given; -1 when none.
long CodigoTipo(const ado::Variant& Tipo) {
    return Tipo.IsEmpty() || Tipo.IsNull() ? -1 : Tipo.ToInt64();
}

bool EsTipoNumero(long tipo) {
    return tipo == ado::adInteger || tipo == ado::adSingle || tipo == ado::adDouble;
}

using literales::Texto;

// The number a searched value begins with, as the server reads it.
QString Numero(const QString& valor) {
    return ado::Variant(ado::NumeroInicial(valor)).ToText().trimmed();
}

// A searched value of no known type: a number as it stands, anything else as a text literal, so
// that what an operator typed never becomes part of the statement.
QString ValorSinTipo(const QString& valor) {
    if (Utilidades::EsNumero(ado::Variant(valor))) return valor.trimmed();
    return Texto(valor);
}

bool EnLista(const ado::Variant& Qtype, std::initializer_list<long> codigos) {
    if (Qtype.IsEmpty() || Qtype.IsNull()) return false;
    const long codigo = Qtype.ToInt64();
    for (long c : codigos)
        if (c == codigo) return true;
    return false;
}

// The lookups' own dialog: the error's description with Abort, Retry and Ignore.
int AvisoDeConsulta(const RuntimeError& e) {
    return operador::MsgBox(e.Err().Description, operador::vbAbortRetryIgnore + operador::vbCritical,
                            QStringLiteral("Aviso al Operador"));
}

// Whether a condition (trimmed) was written with its own leading WHERE; `resto` is what follows it.
bool QuitaWhereInicial(const QString& condicion, QString& resto) {
    static const QRegularExpression reWhere(QStringLiteral("^WHERE(\\s|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!reWhere.match(condicion).hasMatch()) return false;
    resto = condicion.mid(5).trimmed();
    return true;
}

// The WHERE clause of a maximum or minimum: nothing for a blank condition, and a single WHERE for
// one written with its own.
QString ClausulaWhere(const QString& Condicion, bool recorta) {
    QString resto;
    if (QuitaWhereInicial(Condicion.trimmed(), resto)) return resto.isEmpty() ? QString() : " WHERE " + resto;
    if (Condicion.trimmed().isEmpty()) return QString();
    return " WHERE " + (recorta ? Condicion.trimmed() : Condicion);
}

// The condition of an existence test: what follows the table, and whether there is one. A condition
// that begins with WHERE is taken as it is written; one that holds a WHERE further on (a join) goes
// after the table as it is; a blank one is none.
bool PartesCondicion(const QString& Condicion, QString& union_, QString& condicion) {
    condicion = Condicion.trimmed();
    if (QuitaWhereInicial(condicion, condicion)) {
        union_ = QStringLiteral(" WHERE ");
    } else {
        union_ = (" " + condicion).contains(QLatin1String(" WHERE "), Qt::CaseInsensitive)
                     ? QStringLiteral(" ")
                     : QStringLiteral(" WHERE ");
    }
    return !condicion.isEmpty();
}

// The query of an existence test. The twin `ST` reads every matching row of the table as given and
// compares the text as it stands.
QString ConsultaDeExistencia(bool ST, const QString& Tabla, const QString& Valor, const QString& Campo,
                             const ado::Variant& Tipodato, const QString& Condicion) {
    const QString desde =
        (ST ? QStringLiteral("SELECT * FROM ") : QStringLiteral("SELECT TOP 1 * FROM ")) + Tabla;
    QString union_, condicion;
    if (PartesCondicion(Condicion, union_, condicion))
        return desde + (ST ? " with(nolock)  " : " with(nolock) ") + union_ + condicion;
    const QString cabeza = desde + (ST ? " with(nolock)   WHERE " : " with(nolock)  WHERE ");
    const long tipo = CodigoTipo(Tipodato);
    if (tipo == ado::adBSTR && ST) return cabeza + Campo + " =" + Texto(Valor);
    if (tipo == ado::adBSTR)
        return "SELECT TOP 1  * FROM " + Tabla + " with(nolock)  WHERE LTRIM(RTRIM(" + Campo +
               ")) =" + Texto(Valor.trimmed());
    if (tipo == ado::adDate) return cabeza + Campo + " = " + Texto(Valor.trimmed()) + " ";
    if (EsTipoNumero(tipo)) return cabeza + Campo + " = " + Numero(Valor);
    return cabeza + Campo + " = " + ValorSinTipo(Valor);
}

}  // namespace

ado::Variant DB_Dll::SQLValue(const ado::Variant& Valor, const QString& Tipo) {
    if (Tipo == QLatin1String("@")) {
        if (Valor.IsNull()) return QStringLiteral("0");
        // Money already: its text is the literal, without reading it back from text.
        if (Valor.tipo() == ado::Variant::Tipo::Currency) return Valor.ToCurrency().ToString();
        return Utilidades::ReemplazaTexto(Utilidades::TextoAMoneda(Valor.ToText()).ToString(), ",", ".");
    }
    if (Valor.IsNull()) return QStringLiteral("NULL");
    if (Tipo == QLatin1String("'")) {
        // Quotes inside are doubled: the literal always reads back as the value.
        const QString t = Valor.ToText();
        QString literal;
        literal.reserve(t.size() + 2);
        literal += u'\'';
        if (t.contains(u'\''))
            literal += QString(t).replace(u'\'', QLatin1String("''"));
        else
            literal += t;
        literal += u'\'';
        return literal;
    }
    return Valor.ToText();
}

ado::Variant DB_Dll::DatosTabla(const QString& Tabla, const QString& ValorBuscado,
                                const QString& CampoDevuelto, const QString& Campo,
                                const ado::Variant& Tipodato, const QString& Condicion, bool UsaTrim,
                                bool IgnoraError) {
    const QString y = Condicion.trimmed().isEmpty() ? QString() : " AND " + Condicion;
    const QString cabeza = "SELECT TOP 1 * FROM " + Tabla + " with(nolock)  WHERE ";
    const long tipo = CodigoTipo(Tipodato);
    QString consulta;
    if (tipo == ado::adBSTR && UsaTrim)
        consulta = cabeza + "LTRIM(RTRIM(" + Campo + ")) =" + Texto(ValorBuscado.trimmed()) + " " + y;
    else if (tipo == ado::adBSTR)
        consulta = cabeza + Campo + " =" + Texto(ValorBuscado) + " " + y;
    else if (tipo == ado::adDate)
        consulta = cabeza + Campo + " = " + Texto(ValorBuscado.trimmed()) + " " + y;
    else if (EsTipoNumero(tipo))
        consulta = cabeza + Campo + " = " + Numero(ValorBuscado) + y;
    else
        consulta = cabeza + Campo + " = " + ValorSinTipo(ValorBuscado) + y;

    ado::Variant resultado;
    ado::Recordset rs;
    bool ignorado = false;
    EjecutaPasos(
        3,
        [&](int paso) {
            switch (paso) {
                case 0:
                    AbrirRecordset(consulta, rs, &*gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1,
                                   true);
                    return gOpenFlag ? 1 : 3;
                case 1:
                    resultado =
                        rs.EOF() ? QString() : Utilidades::CampoATexto(rs.Fields(CampoDevuelto).Value());
                    return 2;
                default:
                    if (rs.State() != ado::adStateClosed) rs.Close();
                    return 3;
            }
        },
        [&](const RuntimeError& e, int) {
            if (IgnoraError) {
                ignorado = true;
                return 0;
            }
            return AvisoDeConsulta(e);
        });
    return ignorado ? ado::Variant(QString()) : resultado;
}

bool DB_Dll::BuscaFila(const QString& Consulta, ado::Connection& Cnn, ado::Recordset* Lrcs, bool SoloLectura,
                       bool ConvOracle) {
    bool existe = false;
    ado::Recordset propio;
    ado::Recordset& rs = Lrcs ? *Lrcs : propio;
    EjecutaPasos(
        4,
        [&](int paso) {
            switch (paso) {
                case 0:
                    if (rs.State() != ado::adStateClosed) rs.Close();
                    break;
                case 1:
                    // The caller's recordset opens with its own cursor and lock unless asked read-only.
                    if (Lrcs && !SoloLectura)
                        rs.Open(Consulta, Cnn, rs.CursorType(), rs.LockType(), -1);
                    else
                        rs.Open(ConvOracle ? ORACLE_Dicc(Consulta) : Consulta, Cnn, ado::adOpenForwardOnly,
                                ado::adLockReadOnly, -1);
                    break;
                case 2:
                    existe = !rs.BOF();
                    break;
                default:
                    // The caller's recordset stays on the found row.
                    if (!Lrcs && rs.State() != ado::adStateClosed) rs.Close();
                    break;
            }
            return paso + 1;
        },
        [](const RuntimeError& e, int) { return AvisoDeConsulta(e); });
    return existe;
}

bool DB_Dll::ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                           ado::Recordset* Lrcs, const ado::Variant& Tipodato, const QString& Condicion,
                           bool SoloLectura) {
    const QString consulta =
        SS_TSinonimos(ConsultaDeExistencia(false, Tabla, ValorBuscado, Campo, Tipodato, Condicion));
    // A caller's recordset is opened on the text as written; only a private one is translated.
    return BuscaFila(consulta, *gCnn, Lrcs, SoloLectura, Lrcs == nullptr);
}

bool DB_Dll::ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                             ado::Recordset* Lrcs, const ado::Variant& Tipodato, const QString& Condicion,
                             bool SoloLectura) {
    return BuscaFila(ConsultaDeExistencia(true, Tabla, ValorBuscado, Campo, Tipodato, Condicion), *gDB->gCnn,
                     Lrcs, SoloLectura, false);
}

ado::Variant DB_Dll::BuscaMaximo(const QString& QueTabla, const QString& QueCampo, const ado::Variant& Tipo,
                                 QString* Condicion) {
    QString propia;
    QString& condicion = Condicion ? *Condicion : propia;
    for (bool repetida = false;; repetida = true) {
        const QString consulta =
            "SELECT MAX(" + QueCampo + ") AS MAYOR FROM " + QueTabla + ClausulaWhere(condicion, true);
        ado::Recordset rs;
        rs.Open(consulta, *gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
        if (rs.BOF()) return ado::Variant();
        const QString mayor = Utilidades::CampoATexto(rs("MAYOR").Value());
        rs.Close();
        // Article codes that begin with "0" are not numbered ones: the largest of the others counts.
        if (!repetida && QueTabla.compare(QLatin1String("V_MA_ARTICULOS"), Qt::CaseInsensitive) == 0 &&
            mayor.trimmed().startsWith('0')) {
            const QString sinCeros = QStringLiteral("substring(ltrim(idarticulo),1,1)<>'0'");
            condicion =
                ClausulaWhere(condicion, true).isEmpty() ? " " + sinCeros : condicion + " and " + sinCeros;
            continue;
        }
        if (CodigoTipo(Tipo) == ado::adDate) return mayor;
        return ado::NumeroInicial(mayor);
    }
}

ado::Variant DB_Dll::BuscaMinimo(const QString& QueTabla, const QString& QueCampo, const ado::Variant&,
                                 QString* Condicion) {
    QString consulta = "SELECT MIN(" + QueCampo + ") AS MENOR FROM " + QueTabla + "  with(nolock) ";
    if (Condicion) consulta += ClausulaWhere(*Condicion, true);
    ado::Recordset rs;
    rs.Open(consulta, *gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
    if (rs.BOF()) return ado::Variant();
    const double menor = ado::NumeroInicial(Utilidades::CampoATexto(rs("MENOR").Value()));
    rs.Close();
    return menor;
}

ado::Variant DB_Dll::BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo, const ado::Variant&,
                                       const QString& Condicion) {
    const QString consulta =
        "SELECT MAX(" + QueCampo + ") AS MAYOR FROM " + QueTabla + ClausulaWhere(Condicion, false);
    ado::Recordset rs;
    rs.Open(consulta, *gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
    if (rs.BOF()) return ado::Variant();
    const double mayor = ado::NumeroInicial(Utilidades::CampoATexto(rs("MAYOR").Value()));
    rs.Close();
    return mayor;
}

bool DB_Dll::adodate(const ado::Variant& Qtype) {
    return EnLista(Qtype, {7, 64, 133, 134, 135, 137});
}

bool DB_Dll::ADOText(const ado::Variant& Qtype) {
    return EnLista(Qtype, {8, 129, 130, 200, 201, 202, 203});
}

bool DB_Dll::ADONumeric(const ado::Variant& Qtype) {
    return EnLista(Qtype, {2, 3, 4, 5, 14, 16, 17, 18, 19, 20, 21, 131});
}

bool DB_Dll::ADOCurrency(const ado::Variant& Qtype) {
    return EnLista(Qtype, {6});
}

bool DB_Dll::ADOBoolean(const ado::Variant& Qtype) {
    return EnLista(Qtype, {11});
}

QString DB_Dll::ADOComilla(const ado::Variant& Qtype) {
    return adodate(Qtype) || ADOText(Qtype) ? QStringLiteral("'") : QString();
}
