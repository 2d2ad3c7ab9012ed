#include "transfer/ReportesTransferencia.h"

#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/EncabezadoReporte.h"
#include "transfer/SentenciasPosteo.h"

#include <algorithm>
#include <functional>
#include <map>

namespace transferencia {

using Dovrant2::CantidadReporte;
using Dovrant2::Compaginador;
using Dovrant2::DocumentoReporte;
using Dovrant2::NumeroReporte;
using Dovrant2::PedidoReporte;

namespace {

// One stock row that took goods into a deposit.
struct Fila {
    QString transferencia;
    QString fecha;
    QString deposito;  // where the goods went
    QString origen;    // where they came from
    QString tcOrigen;
    QString orden;
    QString proveedor;
    QString articulo;
    QString descripcion;
    QString unidad;
    QString lote;
    QString serie;
    bool perecedero = false;  // the lot is the expiry date
    ado::Currency cantidad;
    // The base units the row moved, in `unidadBase`; none recorded (Null) is none printed.
    bool conUnidades = false;
    ado::Currency unidades;
    QString unidadBase;
};

QString Texto(const ado::Recordset& rs, const char* campo) {
    return rs.Fields()[campo].Value().ToText().trimmed();
}

QString Fecha(const ado::Recordset& rs, const char* campo) {
    const QDateTime f = rs.Fields()[campo].Value().ToDate();
    return f.isValid() ? f.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

Fila LeeFila(const ado::Recordset& rs) {
    Fila f;
    f.transferencia = Texto(rs, "IDCOMPROBANTE");
    f.fecha = Fecha(rs, "FECHA");
    f.deposito = Texto(rs, "IDDEPOSITO");
    f.origen = Texto(rs, "IDDEPOSITO_DESTINO");
    f.tcOrigen = Texto(rs, "TC_ORIGEN");
    f.orden = Texto(rs, "IDCOMPROBANTE_ORIGEN");
    f.proveedor = Texto(rs, "CUENTAPROVEEDOR");
    f.articulo = Texto(rs, "IDARTICULO");
    f.descripcion = Texto(rs, "DESCRIPCION");
    f.unidad = Texto(rs, "IDUNIDAD");
    f.lote = Texto(rs, "NROLOTE");
    f.serie = Texto(rs, "NROSERIE");
    // A bit as the driver gives it; an article the master lacks perishes not.
    const ado::Variant perecedero = rs.Fields()["PERECEDERO"].Value();
    f.perecedero = !perecedero.IsNull() && perecedero.ToBool();
    f.cantidad = rs.Fields()["CANTIDAD"].Value().ToCurrency();
    const ado::Variant unidades = rs.Fields()["CANTIDADUD"].Value();
    f.unidadBase = Texto(rs, "IDUNIDADBASE");
    f.unidades = unidades.IsNull() ? ado::Currency() : unidades.ToCurrency();
    // Printed where they say more than the quantity: a unit of their own, or units moved without
    // a quantity (units left loose, a row of 0 boxes).
    f.conUnidades = !unidades.IsNull() && !f.unidadBase.isEmpty() &&
                    (f.unidadBase.compare(f.unidad, Qt::CaseInsensitive) != 0 || f.unidades != f.cantidad);
    return f;
}

QString Unidades(bool con, ado::Currency unidades, const QString& base) {
    return con ? CantidadReporte(unidades) + u' ' + base : QString();
}

// A perishable's lot is its expiry date ("YYYYMMDD"): printed as a date, as every report does.
QString Lote(const Fila& f) {
    return f.perecedero ? Dovrant2::VencimientoReporte(f.lote) : f.lote;
}

// The rows a report's query gives, in its order.
template <typename Lector>
void Recorre(const PedidoReporte& p, const QString& sql, Lector lee) {
    ado::Connection c = p.Conexion;
    ado::Recordset rs = c.ExecuteParams(sql, p.Seleccion.Parametros);
    for (; rs.State() == ado::adStateOpen && !rs.EOF(); rs.MoveNext()) lee(rs);
}

// The columns the stock rows print in, of the rows under an alias; whether the article perishes
// (its lot is then its expiry date), from the master joined by `ArticuloDeFila`. The flag is a bit:
// read as it is, never through an aggregate, which SQL Server refuses on a bit.
// Boxes that held no units print as one line, the boxes without units (`FilaImpresa`).
QString ColumnasFila(const QString& a) {
    return QStringLiteral(
               "%1.IDCOMPROBANTE, %1.FECHA, %1.IDDEPOSITO, %1.IDDEPOSITO_DESTINO, %1.TC_ORIGEN, "
               "%1.IDCOMPROBANTE_ORIGEN, %1.CUENTAPROVEEDOR, %1.IDARTICULO, %1.DESCRIPCION, %1.IDUNIDAD, "
               "%1.NROLOTE, %1.NROSERIE, %1.CANTIDAD, %2 AS CANTIDADUD, %1.IDUNIDADBASE, MA.PERECEDERO")
        .arg(a, UnidadesLeidas(a));
}
// A row into its deposit that prints: one that brings goods in, but the units that went with boxes
// that held none.
QString FilaImpresa(const QString& a) {
    return CondicionEntra(a) + " AND NOT " + CondicionUnidadesDeCajasVacias(a);
}
const QString kColumnasFila = ColumnasFila(QStringLiteral("S"));
// The article of the rows under an alias (a row whose article the master lacks still prints).
QString ArticuloDeFila(const QString& a) {
    return QStringLiteral(" LEFT JOIN V_MA_ARTICULOS MA ON MA.IDARTICULO = %1.IDARTICULO").arg(a);
}

// Names of deposits and suppliers, each read once per report.
class Nombres {
  public:
    explicit Nombres(const ado::Connection& c) : c_(c) {}
    QString Deposito(const QString& codigo) {
        return Busca(depositos_, codigo,
                     QStringLiteral("SELECT DESCRIPCION FROM V_TA_DEPOSITO WHERE IDDEPOSITO = ?"),
                     Dovrant2::Utilidades::AlineaDerecha(codigo, 4));
    }
    QString UnidadNegocio(const QString& codigo) {
        return Busca(unidades_, codigo,
                     QStringLiteral("SELECT DESCRIPCION FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(CODIGO) = ?"),
                     codigo.trimmed());
    }
    QString Proveedor(const QString& codigo) {
        return Busca(proveedores_, codigo,
                     QStringLiteral("SELECT RAZON_SOCIAL FROM VT_PROVEEDORES WHERE CODIGO = ?"), codigo);
    }

  private:
    QString Busca(std::map<QString, QString>& cache, const QString& codigo, const QString& sql,
                  const QString& valor) {
        if (codigo.isEmpty()) return QString();
        const auto it = cache.find(codigo);
        if (it != cache.end()) return it->second;
        ado::Recordset rs = c_.ExecuteParams(sql, {valor});
        const QString nombre = (rs.State() == ado::adStateOpen && !rs.EOF())
                                   ? codigo + " " + rs.Fields()[0L].Value().ToText().trimmed()
                                   : codigo;
        return cache[codigo] = nombre;
    }

    ado::Connection c_;
    std::map<QString, QString> depositos_;
    std::map<QString, QString> proveedores_;
    std::map<QString, QString> unidades_;
};

// "Unidades" holds a figure of four decimals with its unit ("164.8283 PQ"): narrower, the page cut
// its last digits and the unit.
const std::vector<Compaginador::Columna>& Columnas() {
    static const std::vector<Compaginador::Columna> columnas = {
        {24, Qt::AlignLeft}, {52, Qt::AlignLeft},  {12, Qt::AlignLeft},  {20, Qt::AlignLeft},
        {22, Qt::AlignLeft}, {22, Qt::AlignRight}, {28, Qt::AlignRight},
    };
    return columnas;
}

void TitulosLineas(Compaginador& c) {
    c.Renglon(Columnas(),
              {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("UD"),
               QStringLiteral("Lote"), QStringLiteral("Serie"), QStringLiteral("Cantidad"),
               QStringLiteral("Unidades")},
              9, true);
    c.Raya();
}

// Totals per unit, and per base unit of the rows that print their units: units and kilograms are
// never one sum.
class Totales {
  public:
    struct Total {
        QString unidad;
        ado::Currency cantidad;
        bool conUnidades = false;
        QString unidadBase;
        ado::Currency unidades;
    };
    void Suma(const Fila& f) {
        const QString base = f.conUnidades ? f.unidadBase : QString();
        auto it = std::find_if(totales_.begin(), totales_.end(), [&](const Total& t) {
            return t.unidad.compare(f.unidad, Qt::CaseInsensitive) == 0 && t.conUnidades == f.conUnidades &&
                   t.unidadBase.compare(base, Qt::CaseInsensitive) == 0;
        });
        if (it == totales_.end())
            it = totales_.insert(totales_.end(), {f.unidad, {}, f.conUnidades, base, {}});
        it->cantidad += f.cantidad;
        it->unidades += f.unidades;
    }
    const std::vector<Total>& Lista() const { return totales_; }

  private:
    std::vector<Total> totales_;
};

void ImprimeTotales(Compaginador& c, const Totales& totales, const QString& rotulo) {
    c.Raya();
    for (const auto& t : totales.Lista())
        c.Renglon(Columnas(),
                  {rotulo, QString(), t.unidad, QString(), QString(), CantidadReporte(t.cantidad),
                   Unidades(t.conUnidades, t.unidades, t.unidadBase)},
                  9, true);
}

// The lines of one order of one transfer, with the order's heading and totals.
void ImprimeOrden(Compaginador& c, const std::vector<Fila>& filas, std::size_t desde, std::size_t hasta,
                  Nombres& nombres) {
    const Fila& primera = filas[desde];
    c.Reserva(4 * Compaginador::Alto(9) + 4);
    c.Renglon(QStringLiteral("Orden de Compra %1 %2    Proveedor: %3")
                  .arg(primera.tcOrigen, NumeroReporte(primera.orden), nombres.Proveedor(primera.proveedor)),
              9, true);
    TitulosLineas(c);
    Totales totales;
    for (std::size_t i = desde; i < hasta; ++i) {
        const Fila& f = filas[i];
        c.Renglon(Columnas(),
                  {f.articulo, f.descripcion, f.unidad, Lote(f), f.serie, CantidadReporte(f.cantidad),
                   Unidades(f.conUnidades, f.unidades, f.unidadBase)});
        totales.Suma(f);
    }
    ImprimeTotales(c, totales, QStringLiteral("Total OC"));
    c.Baja(3);
}

bool MismaOrden(const Fila& a, const Fila& b) {
    return a.transferencia == b.transferencia && a.tcOrigen == b.tcOrigen && a.orden == b.orden;
}

// The rows of the transfers, each transfer under the heading `Encabeza` prints, by purchase order.
void ImprimePorTransferencia(Compaginador& c, const std::vector<Fila>& filas, Nombres& nombres,
                             const std::function<void(const Fila&)>& Encabeza) {
    for (std::size_t i = 0; i < filas.size();) {
        const Fila& f = filas[i];
        if (i == 0 || filas[i - 1].transferencia != f.transferencia) Encabeza(f);
        std::size_t fin = i + 1;
        while (fin < filas.size() && MismaOrden(filas[fin], f)) ++fin;
        ImprimeOrden(c, filas, i, fin, nombres);
        i = fin;
    }
}

// The rows of the transfers, each transfer with its heading, by purchase order.
void ImprimeTransferencias(Compaginador& c, const std::vector<Fila>& filas, Nombres& nombres) {
    ImprimePorTransferencia(c, filas, nombres, [&](const Fila& f) {
        c.Reserva(6 * Compaginador::Alto(10));
        c.Renglon(
            QStringLiteral("Transferencia TR %1    Fecha: %2").arg(NumeroReporte(f.transferencia), f.fecha),
            10, true);
        c.Renglon(QStringLiteral("Depósito origen: %1    Depósito destino: %2")
                      .arg(nombres.Deposito(f.origen), nombres.Deposito(f.deposito)));
        c.Baja(1);
    });
}

// What the transfers sent to their differences deposit instead of the destination, in a section of
// their own: each transfer's rows by purchase order.
void ImprimeDiferencias(Compaginador& c, const std::vector<Fila>& filas, Nombres& nombres) {
    if (filas.empty()) return;
    c.Reserva(6 * Compaginador::Alto(10));
    c.Renglon(QStringLiteral("Diferencias enviadas a otro depósito"), 10, true);
    c.Baja(1);
    ImprimePorTransferencia(c, filas, nombres, [&](const Fila& f) {
        c.Renglon(QStringLiteral("Transferencia TR %1").arg(NumeroReporte(f.transferencia)), 9, true);
        c.Renglon(QStringLiteral("Depósito origen: %1    Depósito de diferencias: %2")
                      .arg(nombres.Deposito(f.origen), nombres.Deposito(f.deposito)));
        c.Baja(1);
    });
}

DocumentoReporte ComponeTransferencia(const PedidoReporte& p) {
    std::vector<Fila> filas;
    Recorre(p, ConsultaReporteTransferencia(p.Seleccion.Where),
            [&filas](const ado::Recordset& rs) { filas.push_back(LeeFila(rs)); });
    std::vector<Fila> diferencias;
    Recorre(p, ConsultaReporteDiferencias(p.Seleccion.Where),
            [&diferencias](const ado::Recordset& rs) { diferencias.push_back(LeeFila(rs)); });

    Nombres nombres(p.Conexion);
    DocumentoReporte d;
    d.Titulo = QStringLiteral("Transferencia entre Depósitos");
    Compaginador c(d, [&p](Compaginador& c, int) {
        Dovrant2::EncabezadoEmpresa(c, p, QStringLiteral("TRANSFERENCIA ENTRE DEPÓSITOS"));
    });
    ImprimeTransferencias(c, filas, nombres);
    ImprimeDiferencias(c, diferencias, nombres);
    if (filas.empty() && diferencias.empty())
        c.Renglon(QStringLiteral("No hay movimientos para la selección."), 9, true);
    Dovrant2::NumeraPaginas(d);
    return d;
}

// A trip and the rows its transfers took into their deposits.
struct Viaje {
    QString numero;
    QString fecha;
    QString finalizado;
    QString unegocio;
    QString vehiculo;
    QString chofer;
    QString nombreChofer;
    QString precinto;
    QString observaciones;
    QString kilos, bultos, m3, pallets, importe;
    std::vector<Fila> filas;
    // Of `filas`, the rows of the transfer that loaded the trip (its link); the others took those
    // goods on from the deposit the trip stands in, so they are no more goods the trip carried.
    std::vector<bool> carga;
    std::vector<Fila> diferencias;
};

void ImprimeCabeceraViaje(Compaginador& c, const Viaje& v, Nombres& nombres) {
    c.Reserva(8 * Compaginador::Alto(10));
    QString titulo = QStringLiteral("Viaje VJ %1    Fecha: %2").arg(NumeroReporte(v.numero), v.fecha);
    titulo += v.finalizado.isEmpty() ? QStringLiteral("    Abierto")
                                     : QStringLiteral("    Finalizado: ") + v.finalizado;
    c.Renglon(titulo, 10, true);
    // Each datum with its own caption; one the trip does not carry is left out, so no caption
    // reads as another's value.
    QStringList datos;
    if (!v.unegocio.isEmpty())
        datos << QStringLiteral("Unidad de negocio destino: ") + nombres.UnidadNegocio(v.unegocio);
    if (!v.vehiculo.isEmpty()) datos << QStringLiteral("Vehículo: ") + v.vehiculo;
    if (!v.chofer.isEmpty() || !v.nombreChofer.isEmpty())
        datos << (QStringLiteral("Chofer: ") + v.chofer + u' ' + v.nombreChofer).trimmed();
    if (!datos.isEmpty()) c.Renglon(datos.join(QStringLiteral("    ")));
    if (!v.precinto.isEmpty()) c.Parrafo(c.Izquierda(), c.Ancho(), QStringLiteral("Precinto: ") + v.precinto);
    if (!v.observaciones.isEmpty())
        c.Parrafo(c.Izquierda(), c.Ancho(), QStringLiteral("Observaciones: ") + v.observaciones);
    c.Renglon(QStringLiteral("Kilos: %1    Bultos: %2    M3: %3    Pallets: %4    Importe: %5")
                  .arg(v.kilos, v.bultos, v.m3, v.pallets, v.importe));
    c.Baja(2);
}

// The consolidated trip's columns: the deposit the goods went to has a column of its own.
const std::vector<Compaginador::Columna>& ColumnasConsolidado() {
    static const std::vector<Compaginador::Columna> columnas = {
        {24, Qt::AlignLeft}, {52, Qt::AlignLeft},  {10, Qt::AlignLeft},
        {46, Qt::AlignLeft}, {20, Qt::AlignRight}, {28, Qt::AlignRight},
    };
    return columnas;
}

// Per article, unit and deposit, the rows summed; their totals under `Rotulo`.
void ImprimeConsolidado(Compaginador& c, const std::vector<Fila>& filas, Nombres& nombres,
                        const QString& Rotulo) {
    // Each sum a row of its own: the rows summed and the article's rows' units.
    std::vector<Fila> sumas;
    std::map<QString, std::size_t> indice;
    for (const Fila& f : filas) {
        const QString base = f.conUnidades ? f.unidadBase.toUpper() : QString();
        const QString clave =
            f.articulo.toUpper() + u'|' + f.unidad.toUpper() + u'|' + f.deposito + u'|' + base;
        const auto [it, nueva] = indice.emplace(clave, sumas.size());
        if (nueva) {
            Fila s = f;
            s.cantidad = s.unidades = {};
            sumas.push_back(s);
        }
        sumas[it->second].cantidad += f.cantidad;
        sumas[it->second].unidades += f.unidades;
    }
    c.Renglon(ColumnasConsolidado(),
              {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("UD"),
               QStringLiteral("Depósito"), QStringLiteral("Cantidad"), QStringLiteral("Unidades")},
              9, true);
    c.Raya();
    Totales totales;
    for (const Fila& s : sumas) {
        c.Renglon(ColumnasConsolidado(),
                  {s.articulo, s.descripcion, s.unidad, nombres.Deposito(s.deposito),
                   CantidadReporte(s.cantidad), Unidades(s.conUnidades, s.unidades, s.unidadBase)});
        totales.Suma(s);
    }
    c.Raya();
    for (const auto& t : totales.Lista())
        c.Renglon(ColumnasConsolidado(),
                  {Rotulo, QString(), t.unidad, QString(), CantidadReporte(t.cantidad),
                   Unidades(t.conUnidades, t.unidades, t.unidadBase)},
                  9, true);
    c.Baja(3);
}

DocumentoReporte ComponeViaje(const PedidoReporte& p, bool consolidado) {
    std::vector<Viaje> viajes;
    // Each row to its trip's list (`filas` what the trip carried, `diferencias` what its transfers
    // sent to a differences deposit instead); a trip the first time one of its rows comes.
    const auto lee = [&viajes](const ado::Recordset& rs, std::vector<Fila> Viaje::*lista) {
        const QString numero = Texto(rs, "VIAJE");
        auto it =
            std::find_if(viajes.begin(), viajes.end(), [&](const Viaje& w) { return w.numero == numero; });
        if (it == viajes.end()) {
            Viaje v;
            v.numero = numero;
            v.fecha = Fecha(rs, "FECHA_VIAJE");
            v.finalizado = Fecha(rs, "FECHA_FINALIZACION");
            v.unegocio = Texto(rs, "UNEGOCIO_DESTINO");
            v.vehiculo = Texto(rs, "VEHICULO");
            v.chofer = Texto(rs, "CHOFER");
            v.nombreChofer = Texto(rs, "NOMBRE_CHOFER");
            v.precinto = Texto(rs, "PRECINTO");
            v.observaciones = Texto(rs, "OBSERVACIONES");
            const auto total = [&rs](const char* campo) {
                return CantidadReporte(rs.Fields()[campo].Value().ToCurrency());
            };
            v.kilos = total("TOTAL_KILOS");
            v.bultos = total("TOTAL_BULTOS");
            v.m3 = total("TOTAL_M3");
            v.pallets = total("TOTAL_PALLETS");
            v.importe = total("TOTAL_IMPORTE");
            it = viajes.insert(viajes.end(), v);
        }
        ((*it).*lista).push_back(LeeFila(rs));
        if (lista == &Viaje::filas) it->carga.push_back(rs.Fields()["CARGA"].Value().ToDouble() != 0);
    };
    Recorre(p, ConsultaReporteViaje(p.Seleccion.Where),
            [&lee](const ado::Recordset& rs) { lee(rs, &Viaje::filas); });
    Recorre(p, ConsultaReporteDiferenciasDeViaje(p.Seleccion.Where),
            [&lee](const ado::Recordset& rs) { lee(rs, &Viaje::diferencias); });

    Nombres nombres(p.Conexion);
    DocumentoReporte d;
    d.Titulo = QStringLiteral("Viaje");
    Compaginador c(d, [&p](Compaginador& c, int) {
        Dovrant2::EncabezadoEmpresa(c, p, QStringLiteral("VIAJE DE TRANSFERENCIAS"));
    });
    for (const Viaje& v : viajes) {
        ImprimeCabeceraViaje(c, v, nombres);
        if (consolidado) {
            // What the trip carried, with the trip's total; where its continuations took those
            // goods, with a total of their own, so that no kilogram is counted twice.
            std::vector<Fila> cargadas, seguidas;
            for (std::size_t i = 0; i < v.filas.size(); ++i)
                (v.carga[i] ? cargadas : seguidas).push_back(v.filas[i]);
            if (!cargadas.empty() || seguidas.empty())
                ImprimeConsolidado(c, cargadas, nombres, QStringLiteral("Total viaje"));
            if (!seguidas.empty()) {
                c.Renglon(QStringLiteral("Continuación del viaje a otros depósitos"), 10, true);
                c.Baja(1);
                ImprimeConsolidado(c, seguidas, nombres, QStringLiteral("Total"));
            }
            if (!v.diferencias.empty()) {
                c.Renglon(QStringLiteral("Diferencias enviadas a otro depósito"), 10, true);
                c.Baja(1);
                ImprimeConsolidado(c, v.diferencias, nombres, QStringLiteral("Total"));
            }
        } else {
            ImprimeTransferencias(c, v.filas, nombres);
            ImprimeDiferencias(c, v.diferencias, nombres);
        }
        c.Baja(3);
    }
    if (viajes.empty()) c.Renglon(QStringLiteral("No hay viajes para la selección."), 9, true);
    Dovrant2::NumeraPaginas(d);
    return d;
}

}  // namespace

QString ConsultaReporteTransferencia(const QString& Where) {
    // What was transferred: the rows into the destination, never the differences.
    QString sql = "SELECT " + kColumnasFila + " FROM V_MV_STOCK S" + ArticuloDeFila(QStringLiteral("S")) +
                  " WHERE " + FilaImpresa(QStringLiteral("S")) + " AND " +
                  CondicionFilaPropia(QStringLiteral("S"));
    if (!Where.isEmpty()) sql += " AND (" + Where + ")";
    return sql + QStringLiteral(
                     " ORDER BY S.IDCOMPROBANTE, S.TC_ORIGEN, S.IDCOMPROBANTE_ORIGEN, S.IDCOMPLEMENTO, "
                     "S.SECUENCIA");
}

QString ConsultaReporteDiferencias(const QString& Where) {
    // The differences of the same transfers, into whichever deposit they went. A transfer that sent
    // everything to its differences has no row into a destination: the selection then reads its
    // differences rows themselves (their deposit is the one its view shows as destination).
    QString sql = "SELECT " + ColumnasFila(QStringLiteral("D")) + " FROM V_MV_STOCK D" +
                  ArticuloDeFila(QStringLiteral("D")) + " WHERE " + FilaImpresa(QStringLiteral("D")) +
                  " AND " + CondicionFilaDiferencia(QStringLiteral("D")) +
                  " AND EXISTS (SELECT 1 FROM V_MV_STOCK S WHERE S.TC = D.TC AND S.IDCOMPROBANTE = "
                  "D.IDCOMPROBANTE AND " +
                  CondicionEntra(QStringLiteral("S")) + " AND (" + CondicionFilaPropia(QStringLiteral("S")) +
                  " OR (S.ID = D.ID AND NOT EXISTS (SELECT 1 FROM V_MV_STOCK P WHERE P.TC = D.TC AND "
                  "P.IDCOMPROBANTE = D.IDCOMPROBANTE AND " +
                  CondicionFilaPropia(QStringLiteral("P")) + ")))";
    if (!Where.isEmpty()) sql += " AND (" + Where + ")";
    return sql + QStringLiteral(
                     ") ORDER BY D.IDCOMPROBANTE, D.TC_ORIGEN, D.IDCOMPROBANTE_ORIGEN, D.IDCOMPLEMENTO, "
                     "D.SECUENCIA");
}

namespace {

// The transfer that opened a trip is linked to it; the ones added later carry it in IDVIAJE.
const QString kEnlazada = QStringLiteral(
    "S.IDCOMPROBANTE IN (SELECT A.IDCOMPROBANTE FROM MV_APLICACION A WHERE A.TC = '  TR' AND A.TCO_ORIGEN "
    "= '  VJ' AND A.IDCOMPROBANTE_ORIGEN = V.IDCOMPROBANTE)");

// The rows a trip's transfers took into their deposits, of the kind `Fila` says; CARGA 1 on those
// of the transfer that opened it.
QString ConsultaFilasDeViaje(const QString& Where, const QString& Fila) {
    QString sql =
        "SELECT V.IDCOMPROBANTE AS VIAJE, V.FECHA AS FECHA_VIAJE, V.FECHA_FINALIZACION, V.UNEGOCIO_DESTINO, "
        "V.VEHICULO, V.CHOFER, V.NOMBRE_CHOFER, V.PRECINTO, V.OBSERVACIONES, V.TOTAL_KILOS, V.TOTAL_BULTOS, "
        "V.TOTAL_M3, V.TOTAL_PALLETS, V.TOTAL_IMPORTE, CASE WHEN " +
        kEnlazada + " THEN 1 ELSE 0 END AS CARGA, " + kColumnasFila +
        QStringLiteral(" FROM MV_VIAJES V INNER JOIN V_MV_STOCK S ON S.TC = '  TR' AND ") +
        FilaImpresa(QStringLiteral("S")) + " AND (S.IDVIAJE = V.IDCOMPROBANTE OR " + kEnlazada + ") AND " +
        Fila + ArticuloDeFila(QStringLiteral("S")) + QStringLiteral(" WHERE V.TC = '  VJ'");
    if (!Where.isEmpty()) sql += " AND (" + Where + ")";
    return sql + QStringLiteral(
                     " ORDER BY V.IDCOMPROBANTE, S.IDCOMPROBANTE, S.TC_ORIGEN, S.IDCOMPROBANTE_ORIGEN, "
                     "S.IDCOMPLEMENTO, S.SECUENCIA");
}

}  // namespace

QString ConsultaReporteViaje(const QString& Where) {
    // What the trip carried: a transfer's differences did not travel.
    return ConsultaFilasDeViaje(Where, CondicionFilaPropia(QStringLiteral("S")));
}

QString ConsultaReporteDiferenciasDeViaje(const QString& Where) {
    return ConsultaFilasDeViaje(Where, CondicionFilaDiferencia(QStringLiteral("S")));
}

Dovrant2::DefinicionReporte DefinicionReporteTransferencia() {
    return {{{QStringLiteral("v_mv_stock.tc"), QStringLiteral("LTRIM(S.TC)")},
             {QStringLiteral("v_mv_stock.idcomprobante"), QStringLiteral("S.IDCOMPROBANTE")},
             {QStringLiteral("v_mv_stock.iddeposito"), QStringLiteral("LTRIM(S.IDDEPOSITO)")}},
            &ComponeTransferencia};
}

Dovrant2::DefinicionReporte DefinicionReporteViaje(bool Consolidado) {
    return {{{QStringLiteral("mv_viajes.idcomprobante"), QStringLiteral("V.IDCOMPROBANTE")},
             {QStringLiteral("v_mv_stock.tc_origen"), QStringLiteral("LTRIM(S.TC_ORIGEN)")}},
            [Consolidado](const PedidoReporte& p) { return ComponeViaje(p, Consolidado); }};
}

void RegistraReportesTransferencia() {
    Dovrant2::Reportes::RegistraReporte(QStringLiteral("TR-OC"), DefinicionReporteTransferencia());
    Dovrant2::Reportes::RegistraReporte(QStringLiteral("V_MV_VIAJE_OC"), DefinicionReporteViaje(false));
    Dovrant2::Reportes::RegistraReporte(QStringLiteral("V_MV_VIAJE_OC_Cons"), DefinicionReporteViaje(true));
}

QString SeleccionTransferencia(const QString& Sucursal, const QString& Numero, const QString& Letra,
                               const QString& Deposito) {
    // The deposit compares with the stored code whether typed with or without its blanks.
    return "{v_mv_stock.tc} = 'TR' and {v_mv_stock.Idcomprobante} = " +
           literales::Texto(Sucursal + Numero + Letra) +
           " AND {v_mv_stock.IDDEPOSITO} = " + literales::Texto(Deposito.trimmed());
}

QString SeleccionViaje(const QString& Sucursal, const QString& Numero, const QString& Letra) {
    return "{mv_viajes.Idcomprobante} =" + literales::Texto(Sucursal + Numero + Letra) +
           " and {v_mv_stock.tc_origen} = 'OC'";
}

}  // namespace transferencia
