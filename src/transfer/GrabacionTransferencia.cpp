// GRABAR: the transfer posted with its trip in one transaction. The stock movements come from the
// per-order grid (ArmadoTransferencia); then the trip (a new one numbered with its row and link, or
// the open one closed and the transfer's rows put on it), the transfer's number, the orders left
// with pendings closed on request, and the batch, committed or rolled back before anything is told.
#include "components/CartelEspaciado.h"
#include "db/Instancias.h"
#include "outside/ado/Error.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Configuracion.h"
#include "session/ManejoErrores.h"
#include "session/Sentencias.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/Existencias.h"
#include "transfer/PosteoTransferencia.h"
#include "transfer/SentenciasPosteo.h"
#include "transfer/TransaccionTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ast.h"

#include <algorithm>
#include <optional>

namespace transferencia {

using ado::Currency;
using Dovrant2::Utilidades;

namespace {

const QString kAtencion = QStringLiteral("ATENCIÓN");

// The hidden grids are never shown: their widths need no letter.
class SinMedida final : public controles::MedidorTexto {
  public:
    long TextWidth(const QString& texto) const override { return 100 * static_cast<long>(texto.size()); }
};

// The number that follows, as the book records it: its value without leading zeros.
QString Siguiente(const QString& Numero) {
    return QString::number(static_cast<qlonglong>(Utilidades::TextoADoble(Numero)) + 1);
}

QString Cantidad(const Currency& c) {
    return c.ToString();
}

}  // namespace

void DocumentoTransferencia::ActualizarDatos() {
    Aviso aviso(*this);
    const CabeceraTransferencia cab{Texto(QStringLiteral("SUCURSAL")),
                                    Texto(QStringLiteral("NUMERO")),
                                    Texto(QStringLiteral("LETRA")),
                                    Texto(QStringLiteral("FECHA")),
                                    Texto(QStringLiteral("IdDepositoOrigen")).trimmed(),
                                    Texto(QStringLiteral("IDDEPOSITODESTINO")).trimmed(),
                                    Texto(QStringLiteral("CUENTA")),
                                    ModoViaje(),
                                    ModoViaje() ? TextoCmbLista().mid(3, 13) : QString(),
                                    QString()};
    const UnidadesViaje unidades{Cfg(QStringLiteral("UNIDADDEMEDIDA_KG")).trimmed(),
                                 Cfg(QStringLiteral("UNIDADDEMEDIDA_BL")).trimmed(),
                                 Cfg(QStringLiteral("UNIDADDEMEDIDA_M3")).trimmed(),
                                 Cfg(QStringLiteral("UNIDADDEMEDIDA_PALLETS")).trimmed()};
    if (MsgBox(QStringLiteral("¿Está seguro que desea Grabar la TR (Transferencia Entre Depósitos): ") +
                   cab.Sucursal + "-" + cab.Numero + "-" + cab.Letra + " ?",
               operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton2,
               kAtencion) != operador::vbYes) {
        Estado.HuboError = true;
        return;
    }

    // A failed step ends the save as a failed one unless the operator retries it.
    const PasosConManejo::Manejador manejo = puerto_.ManejoDeGrabacion([this] { puerto_.CartelCerrar(); });
    PasosConManejo paso(manejo);
    const auto falla = [&] {
        puerto_.CartelCerrar();
        Estado.HuboError = true;
    };
    CabeceraTransferencia cabecera = cab;
    if (cabecera.ViajeAbierto && !paso([&] {
            cabecera.TransferenciaDelViaje = PrimerValor(ConsultaTransferenciaQueAbrioViaje(cabecera.Viaje));
        }))
        return falla();

    // What the origin holds of the grid's orders, as the lines will take it.
    Existencias leidas;
    if (!LeeExistencias(leidas, paso)) return falla();

    // The stock phase: the walk over the per-order grid into the statement list.
    ClsCmnCptes& comunes = CmnCptes();
    const SinMedida medida;
    ArmadoTransferencia preparado(MSFlexGrid1, MsFlexGridStock, MSFlexGridDif, comunes, cabecera, unidades);
    // The hidden grids are filled and laid out again for every order: their views follow once.
    const controles::SinRedibujar ocultas{&MsFlexGridStock, &MSFlexGridDif};
    preparado.Manejo = manejo;
    preparado.Leidas = &leidas;
    preparado.Dispone = [&](controles::FlexGrid& g) {
        comunes.InicializaGrids(nullptr, &g, nullptr, nullptr, nullptr, nullptr, medida,
                                QStringLiteral("TR"));
    };
    preparado.Cartel = [&](bool abre) {
        if (abre) {
            AvisaAhora();
            puerto_.CartelInicio(QStringLiteral("Grabando TR"), false);
        } else {
            puerto_.CartelCerrar();
        }
    };
    // The board shows the line being saved a few times a second, not for each line.
    CartelEspaciado espaciado;
    preparado.MuestraLinea = [&](const QString& descripcion) {
        if (!espaciado.Toca()) return;
        puerto_.CartelMostrar(QStringLiteral("Grabando TR"), QStringLiteral("Espere un momento."),
                              descripcion);
    };
    // And lets the window's events run as often: the walk is quick between two of them.
    CartelEspaciado eventos;
    preparado.DejaCorrerEventos = [&] {
        if (eventos.Toca()) puerto_.DejaCorrerEventos();
    };
    preparado.PideDiferencias = [&](const QString& orden, QString& deposito, QString& motivo) {
        if (MsgBox(QStringLiteral("Se detectaron diferencias en las cantidad ingresadas en la OC ") + orden +
                       QStringLiteral(".\r\n¿Desea enviarlas a otro depósito?"),
                   operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton1,
                   kAtencion) != operador::vbYes)
            return false;
        AvisaAhora();
        return puerto_.PideDiferencias(cabecera.Origen, deposito, motivo);
    };
    // Each walk on a fresh copy: one the operator retries starts again from the first row.
    std::optional<ArmadoTransferencia> hecho;
    bool armo = false;
    if (!paso([&] {
            hecho.emplace(preparado);
            armo = hecho->Arma();
        }) ||
        !armo)
        return falla();
    const ArmadoTransferencia& armado = *hecho;

    // The trip and its link.
    QStringList sentencias(armado.Sentencias().begin(), armado.Sentencias().end());
    const bool transfiere = armado.TotalTransferido() != Currency();
    // Rows are written under the transfer's number: what it moved, or only the differences of an
    // open trip.
    const bool escribe = std::any_of(armado.Sentencias().cbegin(), armado.Sentencias().cend(),
                                     [](const QString& t) { return !QStringView(t).trimmed().isEmpty(); });
    const QString sucViaje = Texto(QStringLiteral("SUCURSAL_REP"));
    const QString nroViaje = Texto(QStringLiteral("NUMERO_REP"));
    QString letraViaje = Texto(QStringLiteral("LETRA_REP"));
    if (!cabecera.ViajeAbierto) {
        // A trip that carries nothing would be a trip, a link and a number without stock rows.
        if (!transfiere) {
            MsgBox(
                QStringLiteral("No se detectaron movimientos.\r\nImposible generar el Informe de Recepción."),
                operador::vbInformation, QStringLiteral("Aviso al Usuario"));
            Estado.HuboError = true;
            return;
        }
        QString numeracion;
        bool numerado = false;
        if (!paso([&] {
                numerado =
                    GrabaNumeroComprobante(QStringLiteral("VJ"), QStringLiteral("VENTAS"), sucViaje,
                                           Siguiente(nroViaje), letraViaje, true, numeracion, false, false);
            }) ||
            !numerado)
            return falla();
        sentencias << numeracion;
        const TotalesViaje totales = armado.Totales();
        std::vector<QString> filas;
        QString sinCondicion;
        paso([&] {
            AgregaCampo(QStringLiteral("TC"), Utilidades::AlineaDerecha(QStringLiteral("VJ"), 4), "'", true);
            AgregaCampo(QStringLiteral("IdComprobante"), sucViaje + nroViaje + letraViaje, "'", false);
            AgregaCampo(QStringLiteral("Fecha"), Texto(QStringLiteral("Fecha_Rep")), "'", false);
            AgregaCampo(QStringLiteral("Vehiculo"), Texto(QStringLiteral("Vehiculo")), "'", false);
            AgregaCampo(QStringLiteral("Chofer"), Texto(QStringLiteral("Chofer")), "'", false);
            AgregaCampo(QStringLiteral("Nombre_Chofer"), Texto(QStringLiteral("Nombre_Chofer")), "'", false);
            AgregaCampo(QStringLiteral("Precinto"), Texto(QStringLiteral("Precinto")), "'", false);
            AgregaCampo(QStringLiteral("Observaciones"), Texto(QStringLiteral("Observaciones")), "'", false);
            AgregaCampo(QStringLiteral("Total_Kilos"), Cantidad(totales.Kilos), "@", false);
            AgregaCampo(QStringLiteral("Total_Bultos"), Cantidad(totales.Bultos), "@", false);
            AgregaCampo(QStringLiteral("Total_M3"), Cantidad(totales.M3), "@", false);
            AgregaCampo(QStringLiteral("Total_Pallets"), Cantidad(totales.Pallets), "@", false);
            AgregaCampo(QStringLiteral("Total_Importe"), Cantidad(totales.Importe), "@", false);
            AgregaCampo(QStringLiteral("UNEGOCIO_DESTINO"),
                        Utilidades::AlineaDerecha(Texto(QStringLiteral("UNEGOCIODESTINO")), 4), "'", false);
            ArmaSentencia(gCamposSQL, filas, QStringLiteral("MV_Viajes"), false, sinCondicion, false);

            // The link names both vouchers by their parts and by their whole numbers, which every
            // reader of the link asks by.
            const QString suc = Texto(QStringLiteral("sucursal")).trimmed();
            const QString nro = Texto(QStringLiteral("numero")).trimmed();
            const QString ltr = Texto(QStringLiteral("letra")).trimmed();
            AgregaCampo(QStringLiteral("Cuenta"), Texto(QStringLiteral("CUENTA")).trimmed(), "'", true);
            AgregaCampo(QStringLiteral("TC"), Utilidades::AlineaDerecha(QStringLiteral("TR"), 4), "'", false);
            AgregaCampo(QStringLiteral("Sucursal"), suc, "'", false);
            AgregaCampo(QStringLiteral("Numero"), nro, "'", false);
            AgregaCampo(QStringLiteral("Letra"), ltr, "'", false);
            AgregaCampo(QStringLiteral("IDCOMPROBANTE"), suc + nro + ltr, "'", false);
            AgregaCampo(QStringLiteral("Tco_Origen"), Utilidades::AlineaDerecha(QStringLiteral("VJ"), 4), "'",
                        false);
            AgregaCampo(QStringLiteral("Sucursal_Origen"), sucViaje.trimmed(), "'", false);
            AgregaCampo(QStringLiteral("numero_Origen"), nroViaje.trimmed(), "'", false);
            AgregaCampo(QStringLiteral("Letra_Origen"), letraViaje.trimmed(), "'", false);
            AgregaCampo(QStringLiteral("IDCOMPROBANTE_ORIGEN"),
                        sucViaje.trimmed() + nroViaje.trimmed() + letraViaje.trimmed(), "'", false);
            AgregaCampo(QStringLiteral("Importe"), QStringLiteral("0"), "@", false);
            ArmaSentencia(gCamposSQL, filas, QStringLiteral("MV_APLICACION"), false, sinCondicion, false);
        });
        if (paso.Salio()) return falla();
        for (const QString& f : filas) sentencias << f;
    } else {
        // The chosen trip, for both the closing and the link of the rows.
        if (armado.EnviaDiferencias()) sentencias << CierraViaje(cab.Fecha, cabecera.Viaje);
        if (escribe) sentencias << PoneViaje(cabecera.Viaje, cab.SucNroLetra());
    }

    // Nothing but line breaks and blanks: nothing to post, and a failed save.
    const bool vacio = std::all_of(sentencias.cbegin(), sentencias.cend(),
                                   [](const QString& s) { return QStringView(s).trimmed().isEmpty(); });
    if (vacio) {
        MsgBox(QStringLiteral("No se detectaron movimientos.\r\nImposible generar el Informe de Recepción."),
               operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        Estado.HuboError = true;
        return;
    }

    // The number under which rows are written is recorded with them.
    if (escribe) {
        QString numeracion;
        QString letra = cab.Letra;
        bool numerado = false;
        if (!paso([&] {
                numerado =
                    GrabaNumeroComprobante(QStringLiteral("TR"), QStringLiteral("STOCK"), cab.Sucursal,
                                           Siguiente(cab.Numero), letra, true, numeracion, true, false);
            }) ||
            !numerado)
            return falla();
        sentencias << numeracion;
    }

    if (armado.HayPendientes()) {
        QString mensaje = QStringLiteral("Las siguientes Ordenes de Compra quedaron con Pendientes: ");
        QStringList cierres;
        for (const QString& orden : armado.OrdenesPendientes()) {
            mensaje += "\r\n" + orden;
            if (!orden.trimmed().isEmpty()) cierres << CierraOrden(orden);
        }
        mensaje += QStringLiteral("\r\n¿Desea Finalizarlas?");
        const int estilo = operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton1;
        if (MsgBox(mensaje, estilo, kAtencion) == operador::vbYes &&
            MsgBox(QStringLiteral("IMPORTANTE!!!\r\nDICHAS ORDENES DE TRABAJO CON PENDIENTES SE DARÁN POR "
                                  "FINALIZADAS.\r\n¿CONFIRMA?"),
                   estilo, kAtencion) == operador::vbYes)
            sentencias << cierres;
    }

    // What each line takes is read again inside the transaction, before anything is written.
    const QStringList lote = armado.Comprobaciones() + sentencias;
    puerto_.CartelInicio(QStringLiteral("Grabando Datos"), false);
    puerto_.CartelMostrar(QStringLiteral("Grabando Datos"), QStringLiteral("Espere Por Favor"), QString());
    const ResultadoTransaccion r = CorreTransaccion(lote, true);
    puerto_.CartelCerrar();
    if (r.HayError) {
        Estado.HuboError = true;
        Ctl.FrmEncHabilitado = true;
        if (r.NroError == ado::nativo::ClaveDuplicada) {
            Estado.NumeroDuplicado = true;
        } else {
            // A text longer than its column fails the save as any other error does. Goods another
            // workstation moved are named by their article.
            const QString faltante = armado.Faltante(r.Descripcion);
            MsgBox(faltante.isEmpty() ? r.Descripcion : faltante, operador::vbCritical,
                   QStringLiteral("Aviso al operador"));
        }
        return;
    }

    // The reports of what was just saved; a report that fails leaves the save as it is.
    PasosConManejo reporte(puerto_.Manejo());
    if (!cabecera.ViajeAbierto) {
        reporte([&] { MostrarReporteViaje(true); });
    } else if (transfiere) {
        reporte([&] { MostrarReporteTransferencia(); });
    }
}

void DocumentoTransferencia::Grabar() {
    Aviso aviso(*this);
    Estado.Grabando = true;
    // The save's own steps fail as the save does: an error that leaves them is no transfer saved.
    PasosConManejo paso(puerto_.ManejoDeGrabacion([this] { puerto_.CartelCerrar(); }));
    const auto falla = [this] { Estado.HuboError = true; };
    bool validos = false;
    if (!paso([&] { validos = Datosvalidos(); })) return falla();
    if (!validos) return;
    for (int intentos = 0;; ++intentos) {
        if (intentos > 4) {
            // Nothing was saved: the failure stands, as after any other failed save.
            Estado.HuboError = true;
            MsgBox(QStringLiteral(
                       "Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!"),
                   operador::vbInformation | operador::vbOKOnly, QStringLiteral("Atención"));
            return;
        }
        if (!paso([&] { ActualizarDatos(); })) return falla();
        if (!Estado.NumeroDuplicado) break;
        Estado.HuboError = false;
        Estado.NumeroDuplicado = false;
        if (!paso([&] { ProponerNumeracion(); })) return falla();
    }
    if (Estado.HuboError) return;
    Inicializa();
    AvisaAhora();
    // The one step a refusal passes over: the focus into a field that cannot take it.
    PasosConManejo foco(puerto_.ManejoDeFoco(QStringLiteral("Pendrix1_click")));
    foco([&] { puerto_.EnfocaCampo(campo::IdDepositoOrigen); });
}

}  // namespace transferencia
