#include "session/Articulos.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/Textos.h"
#include "session/ModGlobal.h"

#include <QStringList>
#include <optional>

namespace {

using textos::Iguales;
using Dovrant2::Utilidades;
using plataforma::RuntimeError;

constexpr int kAnchoArticulo = 25;
constexpr long kDivisionPorCero = 11;
const QString kPorId = QStringLiteral("SELECT *,IDUNIDAD AS UDBASE  FROM V_MA_ARTICULOS WHERE IDARTICULO = ");
const QString kPorProveedor =
    QStringLiteral("SELECT *,IDUNIDAD AS UDBASE  FROM V_MA_ARTICULOS WHERE CodigoArtProveedor = ");

// Whether the running program is one the installation lists in the setting (executable names
// separated by commas). The family's article-master program takes its codes as typed; its sales
// programs keep each business unit to its own articles.
bool EsMaestroDeArticulos() {
    return plataforma::EstaEnAjuste("Articulos/ProgramasMaestro", plataforma::NombreEjecutable());
}
bool EsProgramaPorUnidad() {
    return plataforma::EstaEnAjuste("Articulos/ProgramasPorUnidadDeNegocio", plataforma::NombreEjecutable());
}

bool SoloDigitos(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// An article code as the queries compare it: right-aligned to 25, as a literal.
QString Codigo(const QString& codigo) {
    return literales::Codigo(codigo, kAnchoArticulo);
}
using literales::Texto;

// Every query of a call opens on the caller's recordset; a row found also gives the base unit.
class Busqueda {
  public:
    Busqueda(ado::Recordset& rs, bool soloLectura, QString& udBase)
        : rs_(rs), soloLectura_(soloLectura), udBase_(udBase) {}

    // True when the query has a row. A query the data layer could not open leaves the recordset
    // closed, and the test of it raises to the caller.
    bool Abre(const QString& sql) {
        QString texto = sql;
        gDB->AbrirRecordset(texto, rs_, nullptr, soloLectura_ ? ado::adOpenForwardOnly : ado::adOpenDynamic,
                            soloLectura_ ? ado::adLockReadOnly : ado::adLockOptimistic, -1, true);
        if (rs_.BOF()) return false;
        udBase_ = Utilidades::CampoATexto(rs_("UdBase").Value());
        return true;
    }
    QString IdArticulo() const { return Utilidades::CampoATexto(rs_("IdArticulo").Value()); }
    ado::Recordset& Rs() { return rs_; }

  private:
    ado::Recordset& rs_;
    bool soloLectura_;
    QString& udBase_;
};

// The article by its id, its bar codes and its id again; the code becomes the article id.
bool BuscaEnArticulos(QString& codigo, bool primeroPorBarra, Busqueda& b) {
    const QString c = Codigo(codigo);
    QStringList consultas;
    consultas << (primeroPorBarra
                      ? "SELECT *,IDUNIDAD AS UDBASE FROM V_MA_ARTICULOS WHERE codigobarra =  " + c
                      : kPorId + c);
    consultas << "SELECT *,IDUNIDAD AS UDBASE  FROM V_MA_ARTICULOS WHERE codigobarra =  " + c;
    // The further bar codes name a unit of their own, returned as IDUNIDAD beside the article's UdBase.
    consultas
        << "SELECT *,IDUNIDAD AS UDBASE , ISNULL(UD_TTE,IDUNIDAD) AS IDUNIDAD FROM V_MA_ARTICULOS WHERE "
           "CODIGOBARRADUN = " +
               c;
    for (int i = 1; i <= 4; ++i) {
        consultas
            << QStringLiteral(
                   "SELECT *,IDUNIDAD AS UDBASE , ISNULL(UMCB%1,IDUNIDAD) AS IDUNIDAD FROM V_MA_ARTICULOS "
                   "WHERE CODIGOBARRA%1 = ")
                       .arg(i) +
                   c;
    }
    consultas << kPorId + c;
    for (const QString& q : consultas) {
        if (b.Abre(q)) {
            codigo = b.IdArticulo();
            return true;
        }
    }
    return false;
}

// The supplier's own code of the article, through the price list when one is given.
bool BuscaPorProveedor(QString& codigo, const QString& cuenta, const QString& lista, Busqueda& b) {
    if (cuenta.trimmed().isEmpty()) return false;
    const QString cuentaSql = Texto(cuenta.trimmed());
    bool hallado = false;
    bool porLista = false;
    if (!lista.trimmed().isEmpty()) {
        porLista = b.Abre(
            "SELECT IDARTICULO,IDARTICULOPROVEEDOR,idunidad as UdBase FROM V_MA_PRECIOS WHERE "
            "IDARTICULOPROVEEDOR = " +
            Codigo(codigo) + " and IDLISTA = " + literales::Codigo(lista) + " AND TIPOLISTA = 'C'");
        if (porLista) {
            codigo = b.IdArticulo();
            hallado = b.Abre("SELECT *,IDUNIDAD AS UDBASE  FROM V_MA_ARTICULOS WHERE idarticulo = " +
                             Codigo(codigo));
        }
    }
    if (!porLista) hallado = b.Abre(kPorProveedor + Codigo(codigo) + " and CuentaProveedor = " + cuentaSql);
    // Supplier codes with a point may be stored without the alignment blanks.
    if (!hallado && codigo.contains(QLatin1Char('.')))
        hallado = b.Abre(kPorProveedor + Texto(codigo.trimmed()) + " and CuentaProveedor = " + cuentaSql);
    if (hallado) codigo = b.IdArticulo();
    return hallado;
}

// What a scale bar code carries, by pattern. Positions are 1-based and count from the code's start
// position p (p + desde); the value goes to the amount or the quantity.
enum class Destino { Ninguno, Importe, Cantidad };
enum class Signo {
    Ninguno,           // the sign is not used
    CantidadEImporte,  // CantLeida becomes the sign; the amount is multiplied by it
    Cantidad,          // CantLeida becomes the sign
    PorCantidad,       // the quantity is multiplied by the sign
};
struct Patron {
    const char* nombre;
    int desdeCodigo;
    int largoCodigo;
    int desdeValor;  // -1: no value
    int largoValor;
    Destino destino;
    Signo signo;
};
constexpr Patron kPatrones[] = {
    {"0CCCCCTTTTT", 1, 5, 6, 5, Destino::Importe, Signo::CantidadEImporte},
    {"CCCCCTTTTTT", 0, 5, 6, 5, Destino::Importe, Signo::CantidadEImporte},  // 12 characters: 5, 6
    {"CCCC0TTTTTT", 0, 4, -1, 0, Destino::Ninguno, Signo::Cantidad},
    {"CCCCCCTTTTT", 0, 6, 6, 5, Destino::Importe, Signo::Cantidad},
    {"CCCCC0PPPPP", 0, 4, -1, 0, Destino::Ninguno, Signo::Ninguno},
    {"CCCCC0QQQQQ", 0, 5, -1, 0, Destino::Ninguno, Signo::Ninguno},
    {"CCCCCCPPPPP", 0, 6, 6, 5, Destino::Cantidad, Signo::PorCantidad},
    {"CCCCCTTTTT", 1, 5, 6, 5, Destino::Importe, Signo::Cantidad},
    {"CCCCTTTTT", 2, 4, 6, 5, Destino::Importe, Signo::Cantidad},
    {"CCCCCCQQQQQ", 0, 6, 6, 5, Destino::Cantidad, Signo::PorCantidad},
    {"00CCCCPPPPP", 2, 4, 6, 5, Destino::Cantidad, Signo::PorCantidad},
    {"00CCCCQQQQQ", 2, 4, 6, 5, Destino::Cantidad, Signo::PorCantidad},
    {"0CCCCCPPPPP", 1, 5, 6, 5, Destino::Cantidad, Signo::PorCantidad},
    {"0CCCCCQQQQQ", 1, 5, 6, 5, Destino::Cantidad, Signo::PorCantidad},
    {"CCCCCPPPPPP", 1, 5, 6, 5, Destino::Cantidad, Signo::PorCantidad},
};
const QString kPatronPesoPorUnidad = QStringLiteral("0CCCCCQQQQQ");

const Patron* PatronEnUso() {
    for (const Patron& p : kPatrones)
        if (Iguales(gPatronBalanza.trimmed(), QLatin1String(p.nombre))) return &p;
    return nullptr;
}

// The divisor of T and Q values: 10 to the number of decimals configured (0 to 4).
ado::Currency DivisorBalanza() {
    const double decimales = ado::NumeroInicial(gDecimalesBalanza);
    int64_t divisor = 1;
    for (int d = 0; d <= 4; ++d, divisor *= 10) {
        if (decimales == d) return ado::Currency::FromRaw(divisor * ado::Currency::kEscala);
    }
    throw RuntimeError(kDivisionPorCero,
                       "Los decimales de balanza (" + gDecimalesBalanza + ") deben ser un número de 0 a 4",
                       QStringLiteral("ModGlobal"));
}

// A scale bar code: all digits, with the start position of its article code and its sign.
struct CodigoBalanza {
    QString codigo;  // without its minus sign
    int inicio = 0;
    int signo = 1;
};
std::optional<CodigoBalanza> FormaDeBalanza(const QString& texto) {
    const QString t = texto.trimmed();
    const bool negativo = t.startsWith(QLatin1Char('-'));
    const QString digitos = negativo ? t.mid(1) : t;
    if (!SoloDigitos(digitos)) return std::nullopt;
    const int signo = negativo ? -1 : 1;
    if (digitos.size() == 13 && digitos.startsWith(QLatin1Char('2'))) return CodigoBalanza{digitos, 2, signo};
    if (digitos.size() == 12 && digitos.startsWith(QLatin1Char('0'))) return CodigoBalanza{digitos, 1, signo};
    if (digitos.size() == 13 && digitos.startsWith(QLatin1Char('0')) && !negativo)
        return CodigoBalanza{digitos, 2, signo};
    return std::nullopt;
}

}  // namespace

bool BuscaArticulo(QString& CodigoArt, ado::Recordset& RsArticulo, bool SoloLectura, bool& PrimeroPorBarra,
                   QString& DescArticulo, const QString& CuentaProv, QString& UdBaseArt,
                   const QString& ListaPrecio, double& CantLeida, ado::Currency& ImporteLeido,
                   QString& LoteLeido, const QString& TipoCpte, int16_t& ModoUNegocio) {
    if (CodigoArt.trimmed().isEmpty()) return false;

    UdBaseArt.clear();
    Busqueda b(RsArticulo, SoloLectura, UdBaseArt);
    if (CodigoArt.size() <= 3) PrimeroPorBarra = false;
    const bool maestro = EsMaestroDeArticulos();

    // "quantity*code": a quantity that reads 0 leaves the code as typed.
    bool cantidadTipeada = false;
    if (CodigoArt.size() >= 3 && CodigoArt.contains(QLatin1Char('*')) && !maestro) {
        const qsizetype estrella = CodigoArt.indexOf(QLatin1Char('*'));
        CantLeida = Utilidades::TextoAMoneda(CodigoArt.left(estrella)).ToDouble();
        if (CantLeida != 0) {
            CodigoArt = CodigoArt.mid(estrella + 1).trimmed();
            cantidadTipeada = true;
        }
    }

    // "lotAcode" (or "Acode") while lots are assigned automatically. An article whose own code
    // has that form is looked for first, so that it stays reachable.
    bool hallado = false;
    bool resuelto = false;
    if ((gAsignacionAutomaticaDeLoteING || gAsignacionAutomaticaDeLoteINGOP) && CodigoArt.size() >= 3 &&
        !maestro) {
        const qsizetype a = CodigoArt.indexOf(QLatin1Char('A'), 0, Qt::CaseInsensitive);
        if (a >= 0) {
            const QString antes = CodigoArt.left(a).trimmed();
            const QString despues = CodigoArt.mid(a + 1).trimmed();
            std::optional<QString> lote;
            if (SoloDigitos(antes) && SoloDigitos(despues))
                lote = antes;
            else if (a == 0 && SoloDigitos(despues))
                lote = QString();
            if (lote) {
                resuelto = hallado = BuscaEnArticulos(CodigoArt, PrimeroPorBarra, b);
                if (!hallado) {
                    LoteLeido = *lote;
                    CodigoArt = despues;
                }
            }
        }
    }

    // Scale bar codes, only under a configured pattern. A quantity typed in front keeps its place.
    int signo = 1;
    const Patron* patron = resuelto ? nullptr : PatronEnUso();
    std::optional<CodigoBalanza> balanza = patron ? FormaDeBalanza(CodigoArt) : std::nullopt;
    if (balanza) {
        signo = balanza->signo;
        const QString& c = balanza->codigo;
        const int p = balanza->inicio;
        auto pieza = [&](int desde, int largo) { return c.mid(p + desde - 1, largo); };
        CodigoArt = pieza(patron->desdeCodigo, patron->largoCodigo);
        if (Iguales(QLatin1String(patron->nombre), QLatin1String("CCCCCCQQQQQ")))
            CodigoArt = QString::number(CodigoArt.toLongLong());

        ado::Currency valor;
        if (patron->desdeValor >= 0) {
            const bool doceDeImporte =
                Iguales(QLatin1String(patron->nombre), QLatin1String("CCCCCTTTTTT")) && c.size() == 12;
            const QString texto = doceDeImporte ? pieza(5, 6) : pieza(patron->desdeValor, patron->largoValor);
            const bool porMil = QByteArray(patron->nombre).contains('P');
            valor = Utilidades::TextoAMoneda(texto) /
                    (porMil ? ado::Currency::FromRaw(1000 * ado::Currency::kEscala) : DivisorBalanza());
        }
        const ado::Currency signoMoneda = ado::Currency::FromRaw(signo * ado::Currency::kEscala);
        switch (patron->signo) {
            case Signo::CantidadEImporte:
                if (!cantidadTipeada) CantLeida = signo;
                valor = valor * signoMoneda;
                break;
            case Signo::Cantidad:
                if (!cantidadTipeada) CantLeida = signo;
                break;
            case Signo::PorCantidad:
                valor = valor * signoMoneda;
                break;
            case Signo::Ninguno:
                break;
        }
        if (patron->destino == Destino::Importe) ImporteLeido = valor;
        if (patron->destino == Destino::Cantidad && !cantidadTipeada) CantLeida = valor.ToDouble();
    }

    if (!resuelto) hallado = BuscaEnArticulos(CodigoArt, PrimeroPorBarra, b);
    if (!hallado) hallado = BuscaPorProveedor(CodigoArt, CuentaProv, ListaPrecio, b);

    if (!RsArticulo.BOF()) DescArticulo = Utilidades::CampoATexto(RsArticulo("Descripcion").Value());

    // The family's sales programs keep each business unit to its own articles.
    if (hallado && EsProgramaPorUnidad() && gRazonSocialPorUneg && !Iguales(TipoCpte, "FP") &&
        !Iguales(TipoCpte, "NCFP") && !Iguales(TipoCpte, "NP")) {
        const QString unidad = Utilidades::CampoATexto(RsArticulo("idTipo").Value());
        if (!Iguales(unidad.trimmed(), gUNegocio.trimmed())) {
            if (ModoUNegocio == 0) {
                operador::MsgBox(
                    QStringLiteral(
                        "Este articulo pertenece a una unidad de negocio distinta a la seleccionada"),
                    operador::vbOKOnly, plataforma::TituloAplicacion());
                hallado = false;
            } else if (ModoUNegocio == 1) {
                ModoUNegocio = 2;
            }
        }
    }

    // Under the weight-per-unit pattern an article not sold by the kilogram counts units, whatever
    // the shape of its code; a quantity typed in front keeps its place.
    if (!cantidadTipeada && Iguales(gPatronBalanza.trimmed(), kPatronPesoPorUnidad) &&
        !Iguales(UdBaseArt.trimmed(), gUnidadKG.trimmed()))
        CantLeida = signo;
    return hallado;
}
