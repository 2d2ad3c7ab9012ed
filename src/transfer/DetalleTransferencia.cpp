// The detail tabs: leaving the order list lays both detail grids out and fills them, with the
// chosen orders' lines (their heading rows, articles, tasks and observations, and the
// consolidated rows that sum them) or, while a stored transfer is shown, with the lines it moved.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "transfer/CargaOrden.h"
#include "transfer/SentenciasPosteo.h"
#include "transfer/SentenciasTransferencia.h"
#include "transfer/TransaccionTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillasDetalle.h"

namespace transferencia {

using ado::Currency;
using controles::FlexGrid;
using Dovrant2::Utilidades;
using textos::Iguales;

namespace col = ::GrillaDetalleTransferencia;

namespace {

bool Abre(PasosConManejo& paso, const QString& Sql, ado::Recordset& rs) {
    return paso([&] {
        QString sql = Sql;
        gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    });
}

QString TextoDe(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

}  // namespace

// ---- the tabs and the layouts

bool DocumentoTransferencia::SSTab1_Click(int Pestana) {
    Aviso aviso(*this);
    // Nothing changes tab while a load lets the window's events run.
    if (Estado.CargaEnCurso()) return false;
    const int anterior = Ctl.SSTab1;
    Ctl.SSTab1 = Pestana;
    if (anterior == 0 && Pestana != 0) {
        if (Estado.Visualizando) {
            EncolumnarGrillas();
            CargarDetalleGrabado();
        } else if (Texto(QStringLiteral("IDDEPOSITODESTINO")).trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Debe ingresar un depósito de destino."), operador::vbInformation,
                   QStringLiteral("Aviso al Usuario"));
            Ctl.SSTab1 = 0;
            AvisaAhora();
            puerto_.EnfocaCampo(campo::IdDepositoDestino);
        } else {
            EncolumnarGrillas();
            // The grids hold the list's orders: the list is not reached again until a reset.
            Ctl.SSTab1Habilitada[0] = false;
            Ctl.cmdCargar.Habilitado = Ctl.cmdImportar.Habilitado = false;
            Ctl.cmdExportar.Habilitado = true;
            Ctl.Barra.Estado0B = true;
            CargarDetalleComprobantes();
        }
    }
    // The list made current by code (a reset, nothing loaded) is usable for the next transfer.
    if (Ctl.SSTab1 == 0) Ctl.SSTab1Habilitada[0] = true;
    return true;
}

void DocumentoTransferencia::EncolumnarGrillas() {
    consolidadas_.Olvida();
    existencias_.Limpia();
    // No trip's lines, nor the lists a load proposed, are left in the grids.
    cargaDeViaje_.reset();
    listasPropuestas_.clear();
    ventasTecleadas_.clear();
    coeficientesTecleados_.clear();
    contadasColectora_.clear();
    cantidadDeLotes_.clear();
    const bool v = Estado.Visualizando;
    using detalle::ColumnaGrilla;
    const ColumnaGrilla detalle[col::Columnas] = {
        {"TC", 400},     {"Número", 1300},          {"Código", 1000},  {"Descripción", 3600},
        {"UD", 400},     {"Cantidad", v ? 0 : 900}, {"Cantidad", 900}, {"Importe", v ? 0 : 800},
        {"Tipo", 0},     {"PideLote", 0},           {"PideSerie", 0},  {"NroLote", 0},
        {"NroSerie", 0}, {"Perecedero", 0},         {"PideTalle", 0},  {"Aux_InsumosPorPorcentaje", 0},
        {"Ud.Vta", 0},   {"AuxTipoCoeficiente", 0}, {"Uds x Bl", 700}, {"Cant.Ud.Vta", 1100},
        {"", 0},         {"Proveedor", 0},
    };
    const ColumnaGrilla consolidado[GrillaConsolidado::Columnas + 1] = {
        {"", 500},
        {"", 1500},
        {"Código", 2000},
        {"Descripción", 5100},
        {"UD", 500},
        {"Cantidad", v ? 0 : 1000},
        {"Cantidad", 1000},
        {"Tipo", 0},
        {"Cant.Ud.Vta", 1100},
    };
    detalle::DisponeGrilla(MSFlexGrid1, detalle, col::Columnas);
    // Viewed, a row can hold units and no quantity (units left loose): the units are shown.
    detalle::DisponeGrilla(MSFlexGrid2, consolidado, GrillaConsolidado::Columnas + (v ? 1 : 0));
}

QString DocumentoTransferencia::CampoDeColumna(long Columna) {
    if (Columna == col::CantidadVenta) return QStringLiteral("CantidadUds");
    if (Columna == col::Coeficiente) return QStringLiteral("AuxCoeficiente");
    return QStringLiteral("Cantidad");
}

ViajeContinuado DocumentoTransferencia::ViajeElegido() const {
    const QString viaje = TextoCmbLista().mid(3, 13);
    return {viaje, PrimerValor(ConsultaTransferenciaQueAbrioViaje(viaje))};
}

QString DocumentoTransferencia::OrdenDeFila(long Fila) const {
    for (long r = std::min(Fila, MSFlexGrid1.Rows() - 1); r >= 1; --r)
        if (Iguales(MSFlexGrid1.TextMatrix(r, col::Tipo).trimmed(), QStringLiteral("CPTE")))
            return MSFlexGrid1.TextMatrix(r, col::Numero);
    return QString();
}

bool DocumentoTransferencia::LeeExistencias(Existencias& Destino, PasosConManejo& paso, bool Escritas) {
    QStringList ordenes;
    for (long r = 1; r < MSFlexGrid1.Rows(); ++r) {
        const QString orden = MSFlexGrid1.TextMatrix(r, col::Numero).trimmed();
        if (Iguales(MSFlexGrid1.TextMatrix(r, col::Tipo).trimmed(), QStringLiteral("CPTE")) &&
            !orden.isEmpty() && !ordenes.contains(orden, Qt::CaseInsensitive))
            ordenes << orden;
    }
    Destino.Limpia();
    if (ordenes.isEmpty()) return true;
    ViajeContinuado viaje;
    const bool enViaje = ModoViaje();
    if (enViaje && !paso([&] { viaje = ViajeElegido(); })) return false;
    const QString origen = Texto(QStringLiteral("IDDEPOSITOORIGEN"));
    return Destino.Lee(ordenes, origen, enViaje ? &viaje : nullptr, paso) &&
           (!Escritas || Destino.LeeEscritas(ordenes, origen, paso));
}

ClsCmnCptes& DocumentoTransferencia::CmnCptes() {
    if (!cmnCptes_) cmnCptes_ = std::make_unique<ClsCmnCptes>();
    return *cmnCptes_;
}

// ---- the consolidated grid

bool DocumentoTransferencia::AcumularEnConsolidado(const ado::Recordset& Lrcs, const QString& CampoClave,
                                                   const QString& CampoCantidad, const QString& ColorFila,
                                                   const Currency& SumaCantidad,
                                                   const Currency& SumaDisponible) {
    FlexGrid& g = MSFlexGrid2;
    const long i =
        detalle::FilaConsolidada(consolidadas_, g, Lrcs, CampoClave, CampoCantidad, ColorFila.toLong());
    if (i < 0) return false;
    if (Iguales(CampoCantidad, QStringLiteral("Cantidad"))) {
        if (Estado.Visualizando) {
            detalle::SumaEnCelda(g, i, GrillaConsolidado::Cantidad,
                                 Utilidades::TextoAMoneda(TextoDe(Lrcs, "Cantidad")));
        } else {
            // Nothing to add leaves a cell as the row's first line left it.
            if (SumaDisponible != Currency())
                detalle::SumaEnCelda(g, i, GrillaConsolidado::CantidadCpte, SumaDisponible);
            if (SumaCantidad != Currency())
                detalle::SumaEnCelda(g, i, GrillaConsolidado::Cantidad, SumaCantidad);
        }
    } else if (Iguales(CampoCantidad, QStringLiteral("Horas"))) {
        detalle::SumaHoras(g, i, Lrcs);
    }
    return true;
}

// ---- the chosen orders

void DocumentoTransferencia::CargarDetalleComprobantes() {
    Aviso aviso(*this);
    Estado.CargandoDetalle = true;
    Ctl.Barra.Estado0B = false;
    CargaOrden carga;
    // However the load ends, the board goes and the tabs answer again.
    struct Fin {
        DocumentoTransferencia& d;
        ~Fin() {
            d.puerto_.CartelCerrar();
            d.Estado.CargandoDetalle = false;
        }
    } fin{*this};

    PasosConManejo paso(puerto_.Manejo());
    bool cargado = false;
    paso([&] {
        carga.Viaje = ModoViaje();
        carga.Origen = Texto(QStringLiteral("IDDEPOSITOORIGEN"));
        const QString cuenta = Texto(QStringLiteral("CUENTA"));
        if (!cuenta.trimmed().isEmpty()) carga.Cuenta = cuenta;
        if (carga.Viaje) carga.Continuado = ViajeElegido();
    });
    // The chosen orders, as the list holds them when the load starts.
    QStringList ordenes;
    paso([&] {
        for (int i = 0; i < LvwOC.Filas(); ++i)
            if (carga.Viaje || LvwOC.At(i).Marcada) ordenes << LvwOC.At(i).Textos.at(2);
    });
    if (carga.Viaje) AnotaCargaDeViaje(carga.Continuado, ordenes, paso);
    {
        // The grids are shown once they are full.
        const controles::SinRedibujar sinRedibujar{&MSFlexGrid1, &MSFlexGrid2};
        // What the trip holds is kept as the lines read it.
        if (!ordenes.isEmpty())
            LeeDisponibles(carga, ordenes, paso,
                           carga.Viaje && cargaDeViaje_ ? &cargaDeViaje_->Tenido : nullptr);
        for (const QString& orden : ordenes) {
            if (paso.Salio()) break;
            carga.IdOC = orden;
            if (CargaOrdenEnGrillas(carga, paso)) cargado = true;
            DejaCorrerEventos();
        }
        if (cargado && !paso.Salio())
            paso([&] { detalle::PosicionaTrasCarga(MSFlexGrid1, MSFlexGrid2, consolidadas_); });
    }
    if (paso.Salio()) {
        // A load left half way leaves no half of the orders for a save to take.
        VuelveALista();
        return;
    }
    if (!cargado) {
        MsgBox(
            QStringLiteral("No se han encontrado Ordenes de Compras seleccionadas para realizar la segunda "
                           "instancia del proceso de Recepción."),
            operador::vbInformation | operador::vbOKOnly, QStringLiteral("Aviso al Usuario"));
        VuelveALista();
        detalle::PosicionaTrasCarga(MSFlexGrid1, MSFlexGrid2, consolidadas_);
    }
    Ctl.Barra.Estado0B = true;
}

void DocumentoTransferencia::VuelveALista() {
    EncolumnarGrillas();
    Ctl.SSTab1 = 0;
    Ctl.SSTab1Habilitada[0] = true;
    Ctl.cmdCargar.Habilitado = Ctl.cmdImportar.Habilitado = true;
    Ctl.cmdExportar.Habilitado = false;
    Ctl.Barra.Estado0B = false;
    Ctl.FrmEncHabilitado = true;
}

bool DocumentoTransferencia::CargaOrdenEnGrillas(CargaOrden& Carga, PasosConManejo& paso) {
    // An order keeps its heading row even when it brings nothing.
    if (!paso([&] {
            detalle::FilaDeComprobante(MSFlexGrid1, QStringLiteral("OC"), Carga.IdOC, colores::Articulos,
                                       true);
        }))
        return false;
    if (!LeeOrden(Carga, paso)) return false;
    const QString* cuenta = Carga.Cuenta ? &*Carga.Cuenta : nullptr;

    // The per-order grid: lines, tasks and observations.
    // The board shows the order's lines as they load; an order without lines opens none.
    const bool conCartel = !Carga.Lineas.empty();
    if (conCartel) {
        puerto_.CartelInicio(QStringLiteral("Cargando Datos"), false);
        for (size_t l = 0; l < Carga.Lineas.size(); ++l)
            if (!paso([&] { AgregaArticulo(Carga, l); })) return false;
    }
    ado::Recordset rs;
    if (!Abre(paso, ConsultaTareasOrden(Carga.IdOC, cuenta), rs) || !detalle::RecorreFilas(paso, rs, [&] {
            if (conCartel && Carga.Cartel.Toca())
                puerto_.CartelMostrar(QStringLiteral("Cargando Datos"), TextoDe(rs, "IDTAREA"),
                                      TextoDe(rs, "Descripcion"));
            detalle::FilaDeTarea(MSFlexGrid1, rs, colores::Servicios);
        }))
        return false;
    if (!Abre(paso, ConsultaObservacionesOrden(Carga.IdOC, cuenta), rs) ||
        !detalle::RecorreFilas(paso, rs, [&] {
            if (conCartel && Carga.Cartel.Toca())
                puerto_.CartelMostrar(QStringLiteral("Cargando Datos"), TextoDe(rs, "Observacion"),
                                      QString());
            detalle::FilaDeObservacion(MSFlexGrid1, rs, colores::OtrosConceptos);
        }))
        return false;
    puerto_.CartelCerrar();

    // The consolidated grid.
    if (!paso([&] {
            detalle::TituloConsolidado(MSFlexGrid2, QStringLiteral("OCs"), colores::Articulos, true);
        }))
        return false;
    return Abre(paso, ConsultaLineasOrden(Carga.IdOC, cuenta, true), rs) &&
           detalle::RecorreFilas(paso, rs, [&] { ConsolidaArticulo(Carga, rs); }) &&
           Abre(paso, ConsultaTareasOrden(Carga.IdOC, cuenta), rs) &&
           detalle::RecorreFilas(
               paso, rs,
               [&] { detalle::ConsolidaTarea(MSFlexGrid2, consolidadas_, rs, colores::Servicios); }) &&
           Abre(paso, ConsultaObservacionesOrden(Carga.IdOC, cuenta), rs) &&
           detalle::RecorreFilas(paso, rs, [&] {
               detalle::ConsolidaObservacion(MSFlexGrid2, consolidadas_, rs, colores::OtrosConceptos);
           });
}

// ---- a stored transfer

void DocumentoTransferencia::CargarDetalleGrabado() {
    Aviso aviso(*this);
    Estado.CargandoDetalle = true;
    struct Fin {
        DocumentoTransferencia& d;
        ~Fin() { d.Estado.CargandoDetalle = false; }
    } fin{*this};
    PasosConManejo paso(puerto_.Manejo());
    const QString id = Estado.IdComprobanteActual;
    {
        const controles::SinRedibujar sinRedibujar{&MSFlexGrid1, &MSFlexGrid2};
        for (int i = 0; i < LvwOC.Filas() && !paso.Salio(); ++i) {
            QString orden;
            paso([&] { orden = LvwOC.At(i).Textos.at(2); });
            if (!paso([&] {
                    detalle::FilaDeComprobante(MSFlexGrid1, QStringLiteral("OC"), orden, colores::Articulos,
                                               true);
                    detalle::TituloConsolidado(MSFlexGrid2, QStringLiteral("OCs"), colores::Articulos, true);
                }))
                break;
            // Each row with the units it moved: a row of loose units has quantity 0.
            static const detalle::ColumnasBase base{col::CantidadVenta, col::UnidadVenta,
                                                    GrillaConsolidado::CantidadVenta};
            detalle::CargaLineasGrabadas(paso, MSFlexGrid1, MSFlexGrid2, consolidadas_,
                                         ConsultaLineasTransferidas(id, orden), colores::Articulos, &base);
            DejaCorrerEventos();
        }
        if (!paso.Salio()) paso([&] { detalle::OrdenaConsolidado(MSFlexGrid2, consolidadas_); });
    }
}

}  // namespace transferencia
