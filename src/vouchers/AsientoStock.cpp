// The accounting entry of a stock movement: the grid's articles valued per stock account, balanced
// on the account of the stock motive (or, for a sale, on its cost-of-sales account).
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/ast.h"
#include "vouchers/ast_Comun.h"

#include <vector>

using Dovrant2::Utilidades;
using namespace numeracion;

namespace {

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
        if (i.codigo.trimmed().compare(codigo.trimmed(), Qt::CaseInsensitive) == 0) {
            i.importe += importe;
            return;
        }
    }
    lista.push_back({codigo, importe});
}

ado::Currency Absoluto(ado::Currency c) {
    return c < ado::Currency() ? -c : c;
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

    // What the movement is decides the motive, the side of its line and the amount column.
    const bool esDiferencias = grid.Name().compare("MSFlexGridDif", Qt::CaseInsensitive) == 0;
    auto motivoConfigurado = [&](const char* clave) {
        if (!esDiferencias) eMotivoStock = Cfg(clave);
    };
    long columna = GrillaArticulos::Costo;
    QString tcOrigen;
    QString cpteOrigen;
    switch (TipoMov) {
        case 1:
            motivoConfigurado("MotivoStockRemito");
            EsDebito = !esDiferencias;
            break;
        case 2:
            motivoConfigurado("MotivoStockComodato");
            EsDebito = !esDiferencias;
            break;
        case 3:
            motivoConfigurado("MotivoStockTransferencias");
            EsDebito = !esDiferencias;
            break;
        case 4:
            motivoConfigurado("MotivoStockTransferencias");
            EsDebito = esDiferencias;
            break;
        case 5:
            motivoConfigurado("MotivoStockRecepcionOC");
            EsDebito = esDiferencias;
            break;
        case 99: {
            if (EnLista(tc, {"FC", "TK", "TKFC", "FP", "ND"}))
                EsDebito = true;
            else if (EnLista(tc, {"NC", "NCFP"}))
                EsDebito = false;
            else
                return {};
            tcOrigen = tc;
            cpteOrigen = suc + Nro + letra;
            tc = QStringLiteral("CMV");
            bool modifica = false;
            Obtener_Nro_Comprobante(tc, suc, Nro, letra, modifica, true, QString(), QString());
            break;
        }
        default:
            if (tc.compare("RMC", Qt::CaseInsensitive) == 0) {
                motivoConfigurado("MotivoStockRecepcionOC");
                EsDebito = esDiferencias;
                columna = GrillaArticulos::PrecioSinIva;
            } else if (EnLista(tc, {"IR", "AJP", "SI"})) {
                EsDebito = false;
            } else if (EnLista(tc, {"VS", "AJN"})) {
                EsDebito = true;
            } else {
                EsDebito = ObtieneSignoComprobante(tc, false) < 0;
            }
    }

    // The counter account and the entry's description.
    QString contracuenta;
    QString detalle;
    ado::Recordset rs;
    const QString motivo = literales::Codigo(eMotivoStock);
    if (TipoMov == 99) {
        Abre(
            "SELECT V_TA_MotivoVta.IdMotivoVta, V_TA_MotivoVta.Descripcion, "
            "V_TA_Input_Ventas.COSTO_MERCADERIA "
            "FROM V_TA_Input_Ventas INNER JOIN V_TA_MotivoVta ON V_TA_Input_Ventas.IdMotivoVta = "
            "V_TA_MotivoVta.IdMotivoVta WHERE V_TA_MotivoVta.IdMotivoVta = " +
                motivo,
            rs);
        if (rs.EOF()) return {};
        contracuenta = Campo(rs, "COSTO_MERCADERIA").trimmed();
        detalle = Campo(rs, "Descripcion");
        gDB->CierraRecordset(rs);
        if (contracuenta.isEmpty()) {
            operador::MsgBox(
                QStringLiteral(
                    "No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta"),
                operador::vbInformation, QStringLiteral("Aviso al Operador"));
            return {};
        }
    } else {
        Abre("SELECT CUENTACONTABLE, Descripcion FROM V_TA_MOTIVOSTOCK WHERE IDMOTIVOSTOCK = " + motivo, rs);
        if (rs.EOF()) return {};
        contracuenta = Campo(rs, "CuentaContable").trimmed();
        detalle = Campo(rs, "Descripcion");
        gDB->CierraRecordset(rs);
    }
    if (contracuenta.isEmpty()) return {};

    const QDateTime fecha = ado::FechaDesdeTexto(Fecha.trimmed());
    if (!fecha.isValid())
        throw plataforma::RuntimeError(13, QStringLiteral("No coinciden los tipos"),
                                       QStringLiteral("ClsCmnCptes"));
    const int mes = fecha.date().month();
    const QString periodo = QString::number(gPeriodo).trimmed();

    // The articles of the grid (or of its one row) with their amounts.
    std::vector<Importe> articulos;
    const long desde = SoloRegistro == 0 ? 1 : SoloRegistro;
    const long hasta = SoloRegistro == 0 ? grid.Rows() - 1 : SoloRegistro;
    for (long r = desde; r <= hasta; ++r) {
        grid.SetRow(r);
        const ado::Currency importe = Utilidades::TextoAMoneda(grid.TextMatrix(r, columna)) *
                                      Utilidades::TextoAMoneda(grid.TextMatrix(r, GrillaArticulos::Cantidad));
        Suma(articulos, Utilidades::AlineaDerecha(grid.TextMatrix(r, GrillaArticulos::Codigo).trimmed(), 25),
             importe);
    }
    if (articulos.empty()) return {};

    // Their stock accounts; an article without one is in no line, so the entry stays balanced.
    std::vector<QString> codigos;
    for (const Importe& a : articulos) codigos.push_back(a.codigo);
    const QString filtro = ArmaFiltro(" idarticulo ", "=", codigos, " OR ", "'", false, false);
    std::vector<Importe> cuentas;
    Abre("select cuentacontableC from v_ma_articulos where (" + filtro +
             ") and not cuentacontableC is null group by cuentacontableC",
         rs);
    for (; !rs.EOF(); rs.MoveNext()) cuentas.push_back({Campo(rs, "cuentacontableC"), ado::Currency()});
    Abre("select idarticulo, cuentacontableC from v_ma_articulos where (" + filtro +
             ") and not cuentacontableC is null",
         rs);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString codigo = Campo(rs, "idarticulo").trimmed();
        const QString cuenta = Campo(rs, "cuentacontableC").trimmed();
        for (const Importe& a : articulos) {
            if (a.codigo.trimmed().compare(codigo, Qt::CaseInsensitive) != 0) continue;
            for (Importe& c : cuentas)
                if (c.codigo.trimmed().compare(cuenta, Qt::CaseInsensitive) == 0) c.importe += a.importe;
        }
    }
    gDB->CierraRecordset(rs);

    // The lines: the motive's first, then one per account. A negative amount goes to the other side
    // as a positive one; an account that sums to nothing has no line and takes no number.
    const QString ladoMotivo = EsDebito ? "D" : "H";
    const QString ladoCuentas = EsDebito ? "H" : "D";
    const int primera = Secuencia ? *Secuencia : 0;
    std::vector<Linea> lineas;
    ado::Currency total;
    int secuencia = primera;
    for (const Importe& c : cuentas) {
        total += c.importe;
        if (c.importe == ado::Currency()) continue;
        lineas.push_back({c.codigo, ++secuencia, Absoluto(c.importe),
                          c.importe > ado::Currency() ? ladoCuentas : ladoMotivo});
    }
    if (lineas.empty()) return {};
    lineas.insert(lineas.begin(), Linea{contracuenta, primera, Absoluto(total),
                                        total < ado::Currency() ? ladoCuentas : ladoMotivo});

    // A voucher gets one entry, and only under a register.
    if (SoloRegistro == 0) {
        QString asiento;
        if (ExisteAsientoComprobante(tc, suc, Nro, letra, asiento, QString(), true))
            throw plataforma::RuntimeError(kErrAsientoExistente,
                                           "El comprobante ya ha Sido Cargado. Asiento " + asiento,
                                           QStringLiteral("ClsCmnCptes"));
    }
    const QString tipoReg = ObtieneTipoRegCont(tc).trimmed();
    if (tipoReg.isEmpty())
        throw plataforma::RuntimeError(
            kErrSinTipoRegistro,
            QStringLiteral("No se ha informado El Tipo de Registro que generará el "
                           "Asiento, corrija esto desde configuración y vuelva a "
                           "intentarlo"),
            QStringLiteral("ClsCmnCptes"));

    const int periodoNumero = static_cast<int>(gPeriodo);
    const QString nroSiguiente = NroAsientoSiguienteSQL(mes, periodoNumero, tipoReg);
    const QString nroDelComprobante =
        NroAsientoDelComprobanteSQL(tc, suc, Nro, letra, mes, periodoNumero, tipoReg);
    const QString t4 = literales::Codigo(tc);
    const QString claveComprobante = "TC = " + t4 + " AND SUCURSAL = " + Literal(suc) +
                                     " AND NUMERO = " + Literal(Nro) + " AND LETRA = " + Literal(letra);
    const QString unegocio =
        gUNegocio.compare("Null", Qt::CaseInsensitive) == 0 ? gUNegocio : Literal(gUNegocio);
    const QString caja = gCaja.trimmed().isEmpty() ? QStringLiteral("NULL") : literales::Codigo(gCaja);
    const QString grabacion = DB_Dll::SQLValue(ado::Variant(plataforma::Ahora()), "'").ToText();

    QString resultado;
    bool primeraInsercion = true;
    for (const Linea& l : lineas) {
        // The first line of a whole-grid entry takes the next number; the others, and every line
        // added row by row, the number of the voucher's entry.
        QString numero = nroDelComprobante;
        if (SoloRegistro != 0)
            numero = "ISNULL(" + nroDelComprobante + ", " + nroSiguiente + ")";
        else if (primeraInsercion)
            numero = nroSiguiente;
        const QString importe = DB_Dll::SQLValue(l.importe, "@").ToText();
        std::vector<CampoValor> campos = {
            {"Cuenta", Literal(l.cuenta)},
            {"Secuencia", Literal(QString::number(l.secuencia))},
            {"Mes_Operativo", Literal(QString::number(mes))},
            {"[Numero Asiento]", numero},
            {"Fecha", Literal(Fecha)},
            {"FechaSubDiario", Literal(Fecha)},
            {"Detalle", Literal(detalle)},
            {"TC", t4},
            {"SUCURSAL", Literal(suc)},
            {"NUMERO", Literal(Nro)},
            {"LETRA", Literal(letra)},
            {"PERIODO", Literal(periodo)},
            {"Tipo_Reg", Literal(tipoReg)},
            {"[DEBE-HABER]", Literal(l.lado)},
            {"FechaHora_Grabacion", grabacion},
            {"USUARIO_LOGEADO", Literal(gUsuarioLogeado)},
            {"Importe", importe},
            {"Moneda", QStringLiteral("'   1'")},
            {"Cotizacion", QStringLiteral("1")},
            {"CABImporte", DB_Dll::SQLValue(total, "@").ToText()},
            {"CABCuenta", Literal(contracuenta)},
            {"CABNombre", Literal(eMotivoStock)},
            {"Unegocio", unegocio},
            {"IdCajas", caja},
        };
        if (TipoMov == 99) {
            campos.push_back({"TC_ORIGEN", literales::Codigo(tcOrigen)});
            campos.push_back({"CPTE_ORIGEN", Literal(cpteOrigen)});
        }
        QString sentencia = QStringLiteral("INSERT INTO MV_ASIENTOS ");
        bool suma = false;
        if (SoloRegistro != 0) {
            const QString lineaDelComprobante = claveComprobante + " AND CUENTA = " + Literal(l.cuenta) +
                                                " AND [DEBE-HABER] = " + Literal(l.lado);
            Abre("SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE " + lineaDelComprobante, rs);
            suma = !rs.EOF();
            gDB->CierraRecordset(rs);
            if (suma)
                sentencia =
                    "UPDATE MV_ASIENTOS SET IMPORTE = IMPORTE + " + importe + " WHERE " + lineaDelComprobante;
        }
        if (!suma) {
            ArmaValores(sentencia, campos, true);
            primeraInsercion = false;
        }
        resultado += "\r\n" + sentencia;
    }
    if (Secuencia) *Secuencia = static_cast<int16_t>(lineas.back().secuencia + 1);
    return resultado;
}
