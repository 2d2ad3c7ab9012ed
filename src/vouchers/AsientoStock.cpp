// The accounting entry of a stock movement: the grid's articles valued per stock account, balanced
// on the account of the stock motive (or, for a sale, on its cost-of-sales account). One call runs
// its steps in order: what the movement is (motive, sides, amount column), the counter account,
// the articles' amounts, their accounts, the lines with their sequence numbers, the checks of the
// voucher's entry and register, and the statements.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"
#include "outside/platform/Textos.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/ast.h"
#include "vouchers/ast_Comun.h"

#include <optional>
#include <vector>

using Dovrant2::Utilidades;
using namespace numeracion;

namespace {

using textos::IgualesRecortados;

bool EnLista(const QString& Texto, std::initializer_list<const char*> Lista) {
    std::vector<ado::Variant> lista;
    for (const char* l : Lista) lista.emplace_back(l);
    return Utilidades::EstaEnLista(Texto, lista);
}

struct Importe {
    QString codigo;
    ado::Currency importe;
};

// A line of the entry.
struct Linea {
    QString cuenta;
    int secuencia = 0;
    ado::Currency importe;
    QString lado;
};

void Suma(std::vector<Importe>& lista, const QString& codigo, ado::Currency importe) {
    for (Importe& i : lista) {
        if (IgualesRecortados(i.codigo, codigo)) {
            i.importe += importe;
            return;
        }
    }
    lista.push_back({codigo, importe});
}

ado::Currency Absoluto(ado::Currency c) {
    return c < ado::Currency() ? -c : c;
}

[[noreturn]] void Falla(long numero, const QString& descripcion) {
    throw plataforma::RuntimeError(numero, descripcion, QStringLiteral("ClsCmnCptes"));
}

// One call of GeneraAsientoStock: its arguments (the caller's variables) and what each step leaves
// for the next.
class ArmadoAsiento {
  public:
    ArmadoAsiento(ClsCmnCptes& Comunes, controles::FlexGrid& grid, QString& eMotivoStock, QString& tc,
                  QString& suc, QString& Nro, QString& letra, const QString& Fecha, bool& EsDebito,
                  int16_t TipoMov, int32_t SoloRegistro)
        : comunes_(Comunes),
          grid_(grid),
          motivo_(eMotivoStock),
          tc_(tc),
          suc_(suc),
          nro_(Nro),
          letra_(letra),
          fecha_(Fecha),
          esDebito_(EsDebito),
          tipoMov_(TipoMov),
          soloRegistro_(SoloRegistro) {}

    // Each step false when the movement gets no entry.
    bool DecideMovimiento();
    bool LeeContrapartida();
    void LeeFecha();
    bool ImportesDeArticulos();
    void ImportesDeCuentas();
    // The lines from the first sequence number; the motive's line takes that one even when no
    // account gives a line (then none is written).
    void ArmaLineas(int primera);
    bool HayLineas() const { return !lineas_.empty(); }
    int UltimaSecuencia() const { return lineas_.empty() ? primera_ : lineas_.back().secuencia; }
    QString CompruebaAsientoYRegistro();
    QString Sentencias(const QString& tipoReg);

  private:
    std::vector<CampoValor> Campos(const Linea& l, const QString& numero, const QString& tipoReg) const;

    ClsCmnCptes& comunes_;
    controles::FlexGrid& grid_;
    QString& motivo_;
    QString& tc_;
    QString& suc_;
    QString& nro_;
    QString& letra_;
    const QString& fecha_;
    bool& esDebito_;
    const int16_t tipoMov_;
    const int32_t soloRegistro_;

    long columna_ = GrillaArticulos::Costo;  // what an article is valued at, per unit
    QString tcOrigen_;                       // the sale a cost-of-sales entry comes from
    QString cpteOrigen_;
    QString contracuenta_;
    QString detalle_;
    int mes_ = 0;
    std::vector<Importe> articulos_;
    std::vector<Importe> cuentas_;
    ado::Currency total_;
    int primera_ = 0;
    std::vector<Linea> lineas_;
    QString grabacion_;  // when the statements were made, alike on every line
};

// What the movement is decides the motive, the side of its line and the amount column; the cost of
// a sale becomes a new "CMV" voucher, whose key replaces the caller's.
bool ArmadoAsiento::DecideMovimiento() {
    const bool esDiferencias = grid_.Name().compare("MSFlexGridDif", Qt::CaseInsensitive) == 0;
    const auto motivoConfigurado = [&](const char* clave) {
        if (!esDiferencias) motivo_ = Cfg(clave);
    };
    switch (tipoMov_) {
        case 1:
            motivoConfigurado("MotivoStockRemito");
            esDebito_ = !esDiferencias;
            return true;
        case 2:
            motivoConfigurado("MotivoStockComodato");
            esDebito_ = !esDiferencias;
            return true;
        case 3:
            motivoConfigurado("MotivoStockTransferencias");
            esDebito_ = !esDiferencias;
            return true;
        case 4:
            motivoConfigurado("MotivoStockTransferencias");
            esDebito_ = esDiferencias;
            return true;
        case 5:
            motivoConfigurado("MotivoStockRecepcionOC");
            esDebito_ = esDiferencias;
            return true;
        case 99: {
            if (EnLista(tc_, {"FC", "TK", "TKFC", "FP", "ND"}))
                esDebito_ = true;
            else if (EnLista(tc_, {"NC", "NCFP"}))
                esDebito_ = false;
            else
                return false;
            tcOrigen_ = tc_;
            cpteOrigen_ = suc_ + nro_ + letra_;
            tc_ = QStringLiteral("CMV");
            bool modifica = false;
            Obtener_Nro_Comprobante(tc_, suc_, nro_, letra_, modifica, true, QString(), QString());
            return true;
        }
        default:
            if (tc_.compare("RMC", Qt::CaseInsensitive) == 0) {
                motivoConfigurado("MotivoStockRecepcionOC");
                esDebito_ = esDiferencias;
                columna_ = GrillaArticulos::PrecioSinIva;
            } else if (EnLista(tc_, {"IR", "AJP", "SI"})) {
                esDebito_ = false;
            } else if (EnLista(tc_, {"VS", "AJN"})) {
                esDebito_ = true;
            } else {
                esDebito_ = comunes_.ObtieneSignoComprobante(tc_, false) < 0;
            }
            return true;
    }
}

// The counter account and the entry's description: the stock motive's, or the sales motive's cost
// of goods.
bool ArmadoAsiento::LeeContrapartida() {
    ado::Recordset rs;
    const QString motivo = literales::Codigo(motivo_);
    if (tipoMov_ == 99) {
        Abre(
            "SELECT V_TA_MotivoVta.IdMotivoVta, V_TA_MotivoVta.Descripcion, "
            "V_TA_Input_Ventas.COSTO_MERCADERIA "
            "FROM V_TA_Input_Ventas INNER JOIN V_TA_MotivoVta ON V_TA_Input_Ventas.IdMotivoVta = "
            "V_TA_MotivoVta.IdMotivoVta WHERE V_TA_MotivoVta.IdMotivoVta = " +
                motivo,
            rs);
        if (rs.EOF()) return false;
        contracuenta_ = Campo(rs, "COSTO_MERCADERIA").trimmed();
        detalle_ = Campo(rs, "Descripcion");
        gDB->CierraRecordset(rs);
        if (contracuenta_.isEmpty()) {
            operador::MsgBox(
                QStringLiteral(
                    "No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta"),
                operador::vbInformation, QStringLiteral("Aviso al Operador"));
            return false;
        }
        return true;
    }
    Abre("SELECT CUENTACONTABLE, Descripcion FROM V_TA_MOTIVOSTOCK WHERE IDMOTIVOSTOCK = " + motivo, rs);
    if (rs.EOF()) return false;
    contracuenta_ = Campo(rs, "CuentaContable").trimmed();
    detalle_ = Campo(rs, "Descripcion");
    gDB->CierraRecordset(rs);
    return !contracuenta_.isEmpty();
}

void ArmadoAsiento::LeeFecha() {
    const QDateTime fecha = ado::FechaDesdeTexto(fecha_.trimmed());
    if (!fecha.isValid()) Falla(13, QStringLiteral("No coinciden los tipos"));
    mes_ = fecha.date().month();
}

// The articles of the grid (or of its one row) with their amounts: unit amount times quantity.
bool ArmadoAsiento::ImportesDeArticulos() {
    const long desde = soloRegistro_ == 0 ? 1 : soloRegistro_;
    const long hasta = soloRegistro_ == 0 ? grid_.Rows() - 1 : soloRegistro_;
    for (long r = desde; r <= hasta; ++r) {
        grid_.SetRow(r);
        const ado::Currency importe =
            Utilidades::TextoAMoneda(grid_.TextMatrix(r, columna_)) *
            Utilidades::TextoAMoneda(grid_.TextMatrix(r, GrillaArticulos::Cantidad));
        Suma(articulos_,
             Utilidades::AlineaDerecha(grid_.TextMatrix(r, GrillaArticulos::Codigo).trimmed(), 25), importe);
    }
    return !articulos_.empty();
}

// Their stock accounts, each with the amounts of its articles; an article without one is in no
// line, so the entry stays balanced.
void ArmadoAsiento::ImportesDeCuentas() {
    std::vector<QString> codigos;
    for (const Importe& a : articulos_) codigos.push_back(a.codigo);
    const QString filtro = ArmaFiltro(" idarticulo ", "=", codigos, " OR ", "'", false, false);
    ado::Recordset rs;
    Abre("select cuentacontableC from v_ma_articulos where (" + filtro +
             ") and not cuentacontableC is null group by cuentacontableC",
         rs);
    for (; !rs.EOF(); rs.MoveNext()) cuentas_.push_back({Campo(rs, "cuentacontableC"), ado::Currency()});
    Abre("select idarticulo, cuentacontableC from v_ma_articulos where (" + filtro +
             ") and not cuentacontableC is null",
         rs);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString codigo = Campo(rs, "idarticulo");
        const QString cuenta = Campo(rs, "cuentacontableC");
        for (const Importe& a : articulos_) {
            if (!IgualesRecortados(a.codigo, codigo)) continue;
            for (Importe& c : cuentas_)
                if (IgualesRecortados(c.codigo, cuenta)) c.importe += a.importe;
        }
    }
    gDB->CierraRecordset(rs);
}

// The motive's line first, then one per account. A negative amount goes to the other side as a
// positive one; an account that sums to nothing has no line and takes no number.
void ArmadoAsiento::ArmaLineas(int primera) {
    primera_ = primera;
    const QString ladoMotivo = esDebito_ ? "D" : "H";
    const QString ladoCuentas = esDebito_ ? "H" : "D";
    int secuencia = primera;
    for (const Importe& c : cuentas_) {
        total_ += c.importe;
        if (c.importe == ado::Currency()) continue;
        lineas_.push_back({c.codigo, ++secuencia, Absoluto(c.importe),
                           c.importe > ado::Currency() ? ladoCuentas : ladoMotivo});
    }
    if (lineas_.empty()) return;
    lineas_.insert(lineas_.begin(), Linea{contracuenta_, primera, Absoluto(total_),
                                          total_ < ado::Currency() ? ladoCuentas : ladoMotivo});
}

// A voucher gets one entry, and only under a register: the register type, or the reason there is
// none for the caller.
QString ArmadoAsiento::CompruebaAsientoYRegistro() {
    if (soloRegistro_ == 0) {
        QString asiento;
        if (ExisteAsientoComprobante(tc_, suc_, nro_, letra_, asiento, QString(), true))
            Falla(kErrAsientoExistente, "El comprobante ya ha Sido Cargado. Asiento " + asiento);
    }
    const QString tipoReg = ObtieneTipoRegCont(tc_).trimmed();
    if (tipoReg.isEmpty())
        Falla(kErrSinTipoRegistro, QStringLiteral("No se ha informado El Tipo de Registro que generará el "
                                                  "Asiento, corrija esto desde configuración y vuelva a "
                                                  "intentarlo"));
    return tipoReg;
}

std::vector<CampoValor> ArmadoAsiento::Campos(const Linea& l, const QString& numero,
                                              const QString& tipoReg) const {
    const QString unegocio =
        gUNegocio.compare("Null", Qt::CaseInsensitive) == 0 ? gUNegocio : Literal(gUNegocio);
    const QString caja = gCaja.trimmed().isEmpty() ? QStringLiteral("NULL") : literales::Codigo(gCaja);
    std::vector<CampoValor> campos = {
        {"Cuenta", Literal(l.cuenta)},
        {"Secuencia", Literal(QString::number(l.secuencia))},
        {"Mes_Operativo", Literal(QString::number(mes_))},
        {"[Numero Asiento]", numero},
        {"Fecha", Literal(fecha_)},
        {"FechaSubDiario", Literal(fecha_)},
        {"Detalle", Literal(detalle_)},
        {"TC", literales::Codigo(tc_)},
        {"SUCURSAL", Literal(suc_)},
        {"NUMERO", Literal(nro_)},
        {"LETRA", Literal(letra_)},
        {"PERIODO", Literal(QString::number(gPeriodo).trimmed())},
        {"Tipo_Reg", Literal(tipoReg)},
        {"[DEBE-HABER]", Literal(l.lado)},
        {"FechaHora_Grabacion", grabacion_},
        {"USUARIO_LOGEADO", Literal(gUsuarioLogeado)},
        {"Importe", DB_Dll::SQLValue(l.importe, "@").ToText()},
        {"Moneda", QStringLiteral("'   1'")},
        {"Cotizacion", QStringLiteral("1")},
        {"CABImporte", DB_Dll::SQLValue(total_, "@").ToText()},
        {"CABCuenta", Literal(contracuenta_)},
        {"CABNombre", Literal(motivo_)},
        {"Unegocio", unegocio},
        {"IdCajas", caja},
    };
    if (tipoMov_ == 99) {
        campos.push_back({"TC_ORIGEN", literales::Codigo(tcOrigen_)});
        campos.push_back({"CPTE_ORIGEN", Literal(cpteOrigen_)});
    }
    return campos;
}

// The entry number is worked out when the batch runs. The first line of a whole-grid entry takes
// the next number; the others, and every line added row by row, the number of the voucher's entry.
QString ArmadoAsiento::Sentencias(const QString& tipoReg) {
    grabacion_ = DB_Dll::SQLValue(ado::Variant(plataforma::Ahora()), "'").ToText();
    const int periodo = static_cast<int>(gPeriodo);
    const QString nroSiguiente = NroAsientoSiguienteSQL(mes_, periodo, tipoReg);
    const QString nroDelComprobante =
        NroAsientoDelComprobanteSQL(tc_, suc_, nro_, letra_, mes_, periodo, tipoReg);
    const QString claveComprobante = "TC = " + literales::Codigo(tc_) + " AND SUCURSAL = " + Literal(suc_) +
                                     " AND NUMERO = " + Literal(nro_) + " AND LETRA = " + Literal(letra_);
    QString resultado;
    bool primeraInsercion = true;
    for (const Linea& l : lineas_) {
        QString numero = nroDelComprobante;
        if (soloRegistro_ != 0)
            numero = "ISNULL(" + nroDelComprobante + ", " + nroSiguiente + ")";
        else if (primeraInsercion)
            numero = nroSiguiente;
        std::vector<CampoValor> campos = Campos(l, numero, tipoReg);
        QString sentencia = QStringLiteral("INSERT INTO MV_ASIENTOS ");
        bool suma = false;
        if (soloRegistro_ != 0) {
            // Row by row, a line of the voucher's entry on the same account and side grows.
            const QString lineaDelComprobante = claveComprobante + " AND CUENTA = " + Literal(l.cuenta) +
                                                " AND [DEBE-HABER] = " + Literal(l.lado);
            ado::Recordset rs;
            Abre("SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE " + lineaDelComprobante, rs);
            suma = !rs.EOF();
            gDB->CierraRecordset(rs);
            if (suma)
                sentencia = "UPDATE MV_ASIENTOS SET IMPORTE = IMPORTE + " +
                            DB_Dll::SQLValue(l.importe, "@").ToText() + " WHERE " + lineaDelComprobante;
        }
        if (!suma) {
            ArmaValores(sentencia, campos, true);
            primeraInsercion = false;
        }
        resultado += "\r\n" + sentencia;
    }
    return resultado;
}

}  // namespace

QString ClsCmnCptes::GeneraAsientoStock(controles::FlexGrid& grid, QString& eMotivoStock, QString& tc,
                                        QString& suc, QString& Nro, QString& letra, const QString& Fecha,
                                        bool& EsDebito, int16_t TipoMov, int32_t SoloRegistro,
                                        int16_t* Secuencia) {
    if (!AsientosXStock) return {};
    eMotivoStock = Utilidades::ReemplazaTexto(eMotivoStock, "'", "");
    if (TipoMov != 99 && EnLista(tc, {"FC", "TK", "TKFC", "FP", "NC", "NCP", "ND"})) return {};
    if (EnLista(tc, {"FCC", "FPC", "NCC", "LNCC", "NCCP", "NDC", "LNDC"})) return {};

    ArmadoAsiento asiento(*this, grid, eMotivoStock, tc, suc, Nro, letra, Fecha, EsDebito, TipoMov,
                          SoloRegistro);
    if (!asiento.DecideMovimiento() || !asiento.LeeContrapartida()) return {};
    asiento.LeeFecha();
    if (!asiento.ImportesDeArticulos()) return {};
    asiento.ImportesDeCuentas();
    asiento.ArmaLineas(Secuencia ? *Secuencia : 0);
    // The motive's line took its number even when no account gave a line to balance.
    const auto siguiente = [&] {
        if (Secuencia) *Secuencia = static_cast<int16_t>(asiento.UltimaSecuencia() + 1);
    };
    if (!asiento.HayLineas()) {
        siguiente();
        return {};
    }
    const QString tipoReg = asiento.CompruebaAsientoYRegistro();
    const QString resultado = asiento.Sentencias(tipoReg);
    siguiente();
    return resultado;
}
