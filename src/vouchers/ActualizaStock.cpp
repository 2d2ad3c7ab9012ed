// The frame of a stock posting: the arguments prepared as SQL literals, the voucher type's sign and
// the automatic lot, the passes (two for a transfer: the origin, then the destination), the row
// loop, each row's statement appended to the caller's batch or run at once, the components and the
// accounting entry of the movement. Anything that goes wrong fails the whole posting.
#include "components/Dll_Display.h"
#include "db/Instancias.h"
#include "db/Literales.h"
#include "db/Pasos.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/RuntimeError.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Sentencias.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/PosteoStock.h"

#include <algorithm>

using Dovrant2::Utilidades;

namespace {

const QString kDelGrid = QStringLiteral("ELDELGRID");
const QChar kCR = u'\r';
// At most this many codes in one IN list of the article query.
constexpr size_t kCodigosPorConsulta = 200;

bool EsDelGrid(const QString& valor) {
    return valor.trimmed().compare(kDelGrid, Qt::CaseInsensitive) == 0;
}

using posteo::EsSI;
using posteo::Iguales;

using literales::Texto;

QString Clave(const QString& codigo) {
    return Utilidades::AlineaDerecha(codigo.trimmed(), 25).toUpper();
}

}  // namespace

void ClsCmnCptes::ActualizaStock(controles::FlexGrid& MSFlexGrid2, QString tc, QString SucNroLetra,
                                 QString IdComplemento, const QString& Fecha, QString& IdDeposito,
                                 QString& IdDepositoDestino, QString& IdMotivoStock, QString& TcOrigen,
                                 QString& ComprobanteOrigen, bool EsTransferencia, const QString& Cuenta,
                                 bool GeneraSentenciaSQL, QString& SQLTemp, bool& HayError,
                                 const QString& IdTecnico, QString& LoteFijo, const QString& Aduana,
                                 const QString& LoteOrigen, int16_t SignoRemota, bool MuestraCartel,
                                 const QString& IdVendedor, float SecuenciaFija, const QString& ArtMoneda,
                                 const ado::Currency& ArtCotizacion) {
    HayError = false;
    ArgumentosStock a{MSFlexGrid2,
                      tc,
                      SucNroLetra,
                      IdComplemento,
                      Fecha,
                      IdDeposito,
                      IdDepositoDestino,
                      IdMotivoStock,
                      TcOrigen,
                      ComprobanteOrigen,
                      EsTransferencia,
                      Cuenta,
                      GeneraSentenciaSQL,
                      SQLTemp,
                      IdTecnico,
                      LoteFijo,
                      Aduana,
                      LoteOrigen,
                      SignoRemota,
                      MuestraCartel,
                      IdVendedor,
                      SecuenciaFija,
                      ArtMoneda,
                      ArtCotizacion};
    // A failed posting leaves the caller's batch as it was: nothing of it can be run by mistake.
    // The posting only appends to it, so cutting it back is enough (a copy of a long batch would
    // be copied again by the first append).
    const qsizetype largo = SQLTemp.size();
    seriesDelPosteo_.clear();
    PosteoStock posteo(*this, a, PIVA, gLenDesc);
    HayError = !posteo.Ejecuta();
    if (HayError && GeneraSentenciaSQL) SQLTemp.truncate(largo);
}

PosteoStock::PosteoStock(ClsCmnCptes& cls, ArgumentosStock& a, double PIVA, int16_t LargoDescripcion)
    : cls_(cls), a_(a), PIVA_(PIVA), largoDescripcion_(LargoDescripcion) {}

bool PosteoStock::Ejecuta() {
    // Room for the rows of both passes, so that the batch text is not copied as it grows; a
    // caller that gathers many postings in one batch gets room that doubles, not a copy per call.
    if (a_.GeneraSentenciaSQL) {
        const qsizetype falta = a_.SQLTemp.size() + a_.grilla.Rows() * (a_.EsTransferencia ? 1800 : 900);
        if (falta > a_.SQLTemp.capacity()) a_.SQLTemp.reserve(std::max(falta, 2 * a_.SQLTemp.capacity()));
    }
    try {
        Prepara();
        Pasadas();
        Componentes();
        if (a_.EsTransferencia) {
            // The transfer's components once more, the other way round.
            pasoActual_ = 3;
            signoPaso_ = static_cast<int16_t>(-signoPaso_);
            Componentes();
        }
        CartelCerrar();
        if (a_.GeneraSentenciaSQL) AsientoContable();
        for (const QString& clave : internosRegistrados_)
            cls_.RegistraInternoEnLote(QStringLiteral("PE"), clave);
        cls_.seriesDelPosteo_ = std::move(seriesEscritas_);
        return true;
    } catch (const PosteoAbandonado&) {
        CartelCerrar(true);
        return false;
    } catch (const plataforma::RuntimeError& e) {
        CartelCerrar(true);
        gDB->TratamientoErrores(e.Err(), std::nullopt, QStringLiteral("ActualizaStock"));
        return false;
    }
}

void PosteoStock::Paso(const std::function<void()>& paso) {
    // Going on past a failed step would post half a voucher: only a retry goes on.
    const bool siguio = pasos::EjecutaPaso(paso, [](const plataforma::RuntimeError& e) {
        const int respuesta =
            gDB->TratamientoErrores(e.Err(), std::nullopt, QStringLiteral("ActualizaStock"));
        return respuesta == pasos::Reintentar ? respuesta : pasos::Abandonar;
    });
    if (!siguio) throw PosteoAbandonado{};
}

void PosteoStock::Rechaza(const QString& mensaje) const {
    operador::MsgBox(mensaje, operador::vbCritical, QStringLiteral("Atencion!"));
    throw PosteoAbandonado{};
}

QString PosteoStock::Celda(long columna) const {
    return a_.grilla.TextMatrix(fila_, columna);
}

// ---------------------------------------------------------------- preparation

void PosteoStock::Prepara() {
    if (gUNegocio.trimmed().isEmpty())
        Rechaza(
            QStringLiteral("ERROR EN ASIGNACION DE UNIDAD DE NEGOCIO\r\n"
                           "Verifique si el usuario tiene asignado una unidad de negocio"));
    bool loteING = false;
    bool loteINGOP = false;
    Paso([&] {
        cargaInsumos_ = EsSI(cls_.CfgDelLote(QStringLiteral("CargaInsumosProduccion")));
        loteING = EsSI(cls_.CfgDelLote(QStringLiteral("AsignacionAutomaticaDeLoteING")));
        loteINGOP = EsSI(cls_.CfgDelLote(QStringLiteral("AsignacionAutomaticaDeLoteINGOP")));
        confirmaUDEquiv_ = EsSI(cls_.CfgDelLote(QStringLiteral("ConfirmaUDEquiv")));
    });
    CartelInicio();
    cuentaOriginal_ = a_.Cuenta;
    esOP_ = Iguales(a_.tc.trimmed(), QStringLiteral("OP"));
    if (esOP_) Paso([&] { tieneSPNL_ = cls_.TieneSPNL(a_.tc, a_.SucNroLetra); });
    PreparaOrigen();

    signo_ = a_.SignoRemota;
    if (signo_ == 0) {
        // A type that is not in the voucher table was already named to the operator; it is never
        // posted with a guessed direction.
        signo_ = cls_.ObtieneSignoComprobante(a_.tc, false);
        if (signo_ == 0) throw PosteoAbandonado{};
    }
    if (((esOP_ && loteINGOP) || loteING) && signo_ == 1) {
        Paso([&] { a_.LoteFijo = cls_.ObtieneLoteAutomatico(); });
        loteAutomatico_ = true;
    }
    Paso([&] {
        QString sql = "SELECT TOP 1 SISTEMA FROM V_TA_CPTE with(nolock) WHERE LTRIM(RTRIM(CODIGO)) = " +
                      Texto(a_.tc.trimmed());
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs);
        sistemaCompras_ = !rs.EOF() && Iguales(Utilidades::CampoATexto(rs("SISTEMA").Value()).trimmed(),
                                               QStringLiteral("COMPRAS"));
        gDB->CierraRecordset(rs);
    });
    PreparaDepositosYMotivo();

    cantidadPasos_ = a_.EsTransferencia || esOP_ ? 2 : 1;
    if (esOP_ && tieneSPNL_) cantidadPasos_ = 1;
    secuencia_ = a_.SecuenciaFija > 0 ? a_.SecuenciaFija : 0;
    if (esOP_) {
        a_.IdDepositoDestino = a_.IdDeposito;
        Paso([&] {
            QString sql = "SELECT MAX(SECUENCIA) AS MAX_SECUENCIA FROM V_MV_STOCK WHERE TC = " +
                          literales::Codigo(a_.tc) + " AND IDCOMPROBANTE = " + Texto(a_.SucNroLetra);
            ado::Recordset rs;
            gDB->AbrirRecordset(sql, rs);
            const double maximo =
                rs.EOF() ? 0 : Utilidades::TextoADoble(Utilidades::CampoATexto(rs("MAX_SECUENCIA").Value()));
            gDB->CierraRecordset(rs);
            secuencia_ = maximo != 0 ? maximo + 1 : 0;
        });
    }
    CargaArticulos();
    PreparaLiterales();
}

void PosteoStock::PreparaLiterales() {
    using namespace posteo;
    fijos_.idComprobante = Q(a_.SucNroLetra);
    fijos_.idComplemento = N(a_.IdComplemento);
    fijos_.fecha = Q(a_.Fecha);
    // The session's cash box loses its apostrophes, for good.
    gCaja = Utilidades::QuitaCaracteres(gCaja, "'");
    fijos_.idCaja = gCaja.trimmed().isEmpty() ? QString() : Q(R4(gCaja));
    fijos_.idTecnico =
        Iguales(a_.IdTecnico.trimmed(), QStringLiteral("NULL")) ? QString() : Q(R4(a_.IdTecnico));
    fijos_.idVendedor = Q(a_.IdVendedor);
    // A user without a business unit stores none, never the word.
    const QString unegocio = gUNegocio.trimmed();
    fijos_.unegocio = unegocio.isEmpty() || Iguales(unegocio, QStringLiteral("Null")) ? QStringLiteral("NULL")
                                                                                      : Q(R4(unegocio));
    fijos_.artMoneda = Q(R4(a_.ArtMoneda));
    fijos_.artCotizacion = N(a_.ArtCotizacion);
}

void PosteoStock::PreparaOrigen() {
    a_.TcOrigen = Utilidades::AlineaDerecha(a_.TcOrigen.trimmed(), 4);
    if (EsDelGrid(a_.TcOrigen))
        tipoOrigenDeGrilla_ = true;
    else
        a_.TcOrigen = a_.TcOrigen.trimmed().isEmpty() ? QStringLiteral("NULL") : Texto(a_.TcOrigen);
    if (EsDelGrid(a_.ComprobanteOrigen))
        cpteOrigenDeGrilla_ = true;
    else
        a_.ComprobanteOrigen =
            a_.ComprobanteOrigen.trimmed().isEmpty() ? QStringLiteral("NULL") : Texto(a_.ComprobanteOrigen);

    // A purchase invoice or delivery of an order that needs no reception stamps the order's
    // reception date, in the same transaction as the rest of the voucher.
    bool irObligatorio = false;
    Paso([&] {
        const QString valor = cls_.CfgDelLote(QStringLiteral("IR_Oblig")).trimmed();
        irObligatorio = !valor.isEmpty() && !Iguales(valor, QStringLiteral("NO"));
    });
    const bool compra = Iguales(a_.tc, QStringLiteral("FCC")) || Iguales(a_.tc, QStringLiteral("RMC"));
    if (!compra || irObligatorio || tipoOrigenDeGrilla_ ||
        !Iguales(Utilidades::QuitaCaracteres(a_.TcOrigen, "'").trimmed(), QStringLiteral("OC")))
        return;
    const QString condicion = " where TC=" + a_.TcOrigen + " and IDCOMPROBANTE=" + a_.ComprobanteOrigen;
    Escribe("if exists(select * from c_mv_cpte  with(nolock) " + condicion + " and fecharecepcion is null) " +
                " UPDATE c_mv_cpte set FechaRecepcion=" + Texto(a_.Fecha) + condicion,
            -1);
}

void PosteoStock::PreparaDepositosYMotivo() {
    if (EsDelGrid(a_.IdDeposito)) {
        depositoDeGrilla_ = true;
    } else if (!a_.IdDeposito.trimmed().isEmpty()) {
        a_.IdDeposito = literales::Codigo(a_.IdDeposito);
    } else {
        QString defecto;
        Paso([&] { defecto = cls_.CfgDelLote(QStringLiteral("DepositoDefault")).trimmed(); });
        // Never a deposit of four blanks: without a deposit there is no stock to move.
        if (defecto.isEmpty())
            Rechaza(
                QStringLiteral("No se indicó el depósito del movimiento y no está configurado el depósito "
                               "por defecto (DepositoDefault)."));
        a_.IdDeposito = literales::Codigo(defecto);
    }

    if (EsDelGrid(a_.IdMotivoStock)) {
        motivoDeGrilla_ = true;
    } else {
        a_.IdMotivoStock = Utilidades::QuitaCaracteres(a_.IdMotivoStock, "'");
        if (!a_.IdMotivoStock.trimmed().isEmpty()) {
            a_.IdMotivoStock = literales::Codigo(a_.IdMotivoStock);
        } else {
            QString defecto;
            Paso([&] { defecto = cls_.CfgDelLote(QStringLiteral("MotivoStockDefault")); });
            a_.IdMotivoStock = literales::Codigo(defecto);
        }
    }

    a_.IdDepositoDestino = a_.IdDepositoDestino.trimmed().isEmpty() ? QStringLiteral("NULL")
                                                                    : literales::Codigo(a_.IdDepositoDestino);
}

// The master data of every article of the grid in one query (or a few for a long grid), whether
// it is a kit included, instead of lookups for every row written.
void PosteoStock::CargaArticulos() {
    std::vector<QString> codigos;
    for (long fila = 1; fila < a_.grilla.Rows(); ++fila) {
        const QString codigo = a_.grilla.TextMatrix(fila, GrillaArticulos::Codigo).trimmed();
        if (codigo.isEmpty()) continue;
        const QString clave = Clave(codigo);
        if (articulos_.count(clave) || std::find(codigos.begin(), codigos.end(), clave) != codigos.end())
            continue;
        codigos.push_back(clave);
    }
    for (size_t desde = 0; desde < codigos.size(); desde += kCodigosPorConsulta) {
        QString lista;
        const size_t hasta = std::min(codigos.size(), desde + kCodigosPorConsulta);
        for (size_t i = desde; i < hasta; ++i) lista += (i == desde ? "" : ",") + Texto(codigos[i]);
        Paso([&] { LeeArticulos("A.IDARTICULO IN (" + lista + ")"); });
        // Codes the master lacks are known not to be there.
        for (size_t i = desde; i < hasta; ++i) articulos_[codigos[i]];
    }
}

void PosteoStock::LeeArticulos(const QString& condicion) {
    QString sql =
        "SELECT A.IDARTICULO, A.CUENTAPROVEEDOR, A.Costo, A.PROCEDENCIA, A.Descripcion, (SELECT TOP 1 1 FROM "
        "V_MA_INSUMOS I WHERE I.IDARTICULO = A.IDARTICULO) AS INSUMOS, A.UsaTalle FROM V_MA_ARTICULOS A "
        "WHERE " +
        condicion;
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    for (; !rs.EOF(); rs.MoveNext()) {
        const auto campo = [&](long i) { return Utilidades::CampoATexto(rs.Fields(i).Value()).trimmed(); };
        ArticuloStock& art = articulos_[Clave(campo(0))];
        art.cuentaProveedor = campo(1);
        art.costo = Utilidades::TextoAMoneda(campo(2));
        art.procedencia = campo(3);
        art.descripcion = campo(4);
        art.enMaestro = true;
        art.kit = Utilidades::TextoADoble(campo(5)) > 0;
        const ado::Variant talle = rs.Fields(6L).Value();
        art.talle = !talle.IsNull() && !talle.IsEmpty() && talle.ToBool();
    }
    gDB->CierraRecordset(rs);
}

const ArticuloStock& PosteoStock::Articulo(const QString& codigo) {
    const QString clave = Clave(codigo);
    auto it = articulos_.find(clave);
    if (it != articulos_.end()) return it->second;
    Paso([&] { LeeArticulos("A.IDARTICULO = " + literales::Codigo(codigo, 25)); });
    return articulos_[clave];
}

// ---------------------------------------------------------------- the passes

void PosteoStock::Pasadas() {
    for (pasoActual_ = 1; pasoActual_ <= cantidadPasos_; ++pasoActual_) {
        signoPaso_ = signo_;
        if (a_.EsTransferencia) signoPaso_ = pasoActual_ == 1 ? -1 : 1;
        if (esOP_) signoPaso_ = pasoActual_ == 1 ? 1 : -1;
        const long filas = a_.grilla.Rows();
        for (long fila = 1; fila < filas; ++fila) {
            fila_ = fila;
            const bool conCantidad =
                Utilidades::TextoAMoneda(Celda(GrillaArticulos::Cantidad)) != ado::Currency() ||
                Utilidades::TextoAMoneda(Celda(GrillaArticulos::CantidadBultos)) != ado::Currency() ||
                (a_.EsTransferencia && !esOP_ &&
                 Utilidades::TextoAMoneda(Celda(GrillaArticulos::CantidadBase)) != ado::Currency());
            if (!conCantidad || Celda(GrillaArticulos::Codigo).trimmed().isEmpty()) continue;
            if (esOP_ &&
                (Celda(GrillaArticulos::CantidadInsumo) == QLatin1String("-1")) != (pasoActual_ == 1))
                continue;
            if (a_.EsTransferencia && !esOP_ && pasoActual_ == 2 && !ConEntradasDeOrigen())
                RepiteFila(fila);
            else
                PasaFila(fila);
        }
    }
}

void PosteoStock::PasaFila(long fila) {
    IniciaFila(fila);
    std::vector<EntradaHecha>* hechas =
        a_.EsTransferencia && !esOP_ && pasoActual_ == 1 ? &entradasOrigen_[fila] : nullptr;
    do {
        secuencia_ += 1;
        indiceEntrada_ += 1;
        cantidadEntrada_ = Utilidades::TextoADoble(Celda(GrillaArticulos::Cantidad));
        if (!CalculaEntrada()) {
            secuencia_ -= 1;
            continue;
        }
        if (esOP_ && tieneSPNL_ && cantidadEntrada_ < 0) {
            // An order already consumed moves nothing back.
            secuencia_ -= 1;
            break;
        }
        PonGrafia();
        const QString sentencia = ArmaMovimiento();
        loteEscrito_.reset();
        serieEscrita_.reset();
        if (hechas)
            hechas->push_back(
                EntradaHecha{loteActual_, serieActual_, loteDeFijo_, entradaSinGrupo_, cantidadEscrita_});
        Escribe(sentencia, fila);
    } while (SigueEntrada());
    // One lot that left written two ways arrives as the program writes it, in one row.
    if (hechas && ConGrafias()) {
        std::vector<EntradaHecha> juntas;
        for (const EntradaHecha& e : *hechas) {
            const auto misma = std::find_if(juntas.begin(), juntas.end(), [&](const EntradaHecha& j) {
                return j.lote == e.lote && j.serie == e.serie && j.loteDeFijo == e.loteDeFijo &&
                       j.sinGrupo == e.sinGrupo;
            });
            if (misma == juntas.end())
                juntas.push_back(e);
            else
                misma->cantidad += e.cantidad;
        }
        *hechas = std::move(juntas);
    }
}

// The destination side of a transfer: the very entries the origin gave, with the opposite sign, so
// that what leaves one deposit is what enters the other.
void PosteoStock::RepiteFila(long fila) {
    IniciaFila(fila);
    for (const EntradaHecha& e : entradasOrigen_[fila]) {
        secuencia_ += 1;
        indiceEntrada_ += 1;
        loteActual_ = e.lote;
        serieActual_ = e.serie;
        loteDeFijo_ = e.loteDeFijo;
        entradaSinGrupo_ = e.sinGrupo;
        cantidadRepetida_ = -e.cantidad;
        Escribe(ArmaMovimiento(), fila);
    }
    cantidadRepetida_.reset();
}

void PosteoStock::Escribe(const QString& sentencia, long fila) {
    if (fila > 0) CartelMostrar(fila, a_.grilla.Rows() - 1);
    if (a_.GeneraSentenciaSQL) {
        a_.SQLTemp += kCR;
        a_.SQLTemp += sentencia;
        return;
    }
    QString texto = sentencia;
    // Run at once, each row takes its share of the accounting entry with it.
    if (fila > 0) texto += "\r\n " + Asiento(a_.grilla, a_.IdMotivoStock, 0, fila);
    gDB->EjecutaConsultaSQL(texto);
    if (gDB->gCnn->Errors().Count() > 0) {
        operador::MsgBox(gDB->gCnn->Errors().Item(0).Description, operador::vbCritical,
                         QStringLiteral("Aviso al operador"));
        throw PosteoAbandonado{};
    }
}

// ---------------------------------------------------------------- the accounting entry

int16_t PosteoStock::TipoMov() {
    const QString origen = Utilidades::NormalizaCodigo(a_.TcOrigen);
    const auto es = [](const QString& a, const char* b) { return Iguales(a.trimmed(), QLatin1String(b)); };
    if (es(a_.tc, "IR") && es(origen, "OC")) return 5;
    if (es(a_.tc, "RMC")) return 5;
    if (es(a_.tc, "IR") && es(origen, "RM")) return 4;
    if (!es(a_.tc, "RM")) return 0;
    if (comodato_) return 2;
    QString ctroDist;
    Paso([&] { ctroDist = cls_.CfgDelLote(QStringLiteral("CuentaCtroDist")).trimmed(); });
    // A blank account is nobody's distribution centre.
    if (!ctroDist.isEmpty() && Iguales(cuentaOriginal_.trimmed(), ctroDist)) return 3;
    return 1;
}

void PosteoStock::AsientoContable() {
    const int16_t tipoMov = TipoMov();
    if (!motivoDeGrilla_) {
        a_.SQLTemp += kCR + Asiento(a_.grilla, a_.IdMotivoStock, tipoMov);
        return;
    }
    // Lines that go to different motives each balance on their own motive's account: one entry
    // per motive, with that motive's lines, in the order the motives first appear.
    std::vector<QString> motivos;
    for (long fila = 1; fila < a_.grilla.Rows(); ++fila) {
        const QString motivo = posteo::R4(a_.grilla.TextMatrix(fila, GrillaArticulos::MotivoStock).trimmed());
        if (std::find(motivos.begin(), motivos.end(), motivo) == motivos.end()) motivos.push_back(motivo);
    }
    QString asientos;
    for (const QString& motivo : motivos) {
        controles::FlexGrid parte(a_.grilla.Name());
        parte.SetCols(a_.grilla.Cols());
        parte.SetRows(1);
        for (long c = 0; c < a_.grilla.Cols(); ++c) parte.SetTextMatrix(0, c, a_.grilla.TextMatrix(0, c));
        for (long fila = 1; fila < a_.grilla.Rows(); ++fila) {
            if (posteo::R4(a_.grilla.TextMatrix(fila, GrillaArticulos::MotivoStock).trimmed()) != motivo)
                continue;
            const long r = parte.Rows();
            parte.SetRows(r + 1);
            for (long c = 0; c < a_.grilla.Cols(); ++c)
                parte.SetTextMatrix(r, c, a_.grilla.TextMatrix(fila, c));
        }
        asientos += Asiento(parte, motivo, tipoMov);
    }
    a_.SQLTemp += kCR + asientos;
}

QString PosteoStock::Asiento(controles::FlexGrid& grilla, const QString& motivo, int16_t tipoMov, long fila) {
    QString copiaMotivo = motivo;
    QString tc = a_.tc;
    QString suc = a_.SucNroLetra.mid(0, 4);
    QString nro = a_.SucNroLetra.mid(4, 8);
    QString letra = a_.SucNroLetra.mid(12, 1);
    bool esDebito = true;
    int16_t secuencia = 1;
    QString asiento;
    Paso([&] {
        asiento = cls_.GeneraAsientoStock(grilla, copiaMotivo, tc, suc, nro, letra, a_.Fecha, esDebito,
                                          tipoMov, static_cast<int32_t>(fila), &secuencia);
    });
    return asiento;
}

// ---------------------------------------------------------------- the progress board

void PosteoStock::CartelInicio() {
    if (a_.MuestraCartel) gDisplay->CartelInicio(QStringLiteral("Grabando Stock...."), 0);
}

void PosteoStock::CartelMostrar(long fila, long filas) {
    if (!a_.MuestraCartel) return;
    // The board has no Cancel button here: what it would say is not read.
    bool cancelado = false;
    gDisplay->CartelMostrar(
        cancelado, ado::Variant(QStringLiteral("Grabando Stock...")),
        ado::Variant(Celda(GrillaArticulos::Codigo).trimmed() + "  " + Celda(GrillaArticulos::Descripcion)),
        ado::Variant(QString::number(fila) + " de " + QString::number(filas)));
}

// A posting that fails closes the board whoever opened it; one that ends well only its own, so
// that a caller's board stays up between its postings.
void PosteoStock::CartelCerrar(bool siempre) {
    if (a_.MuestraCartel || siempre) gDisplay->CartelCerrar();
}
