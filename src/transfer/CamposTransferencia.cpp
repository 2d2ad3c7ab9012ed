// The check of the transfer's header and trip fields, known by their data field, and the lookup
// of the field being edited. A refused value is told once and the field gets the focus back; a
// check the operator's error dialog leaves counts as refused.
#include "components/Mascaras.h"
#include "db/Instancias.h"
#include "dialogs/ChequeosCabecera.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/SentenciasTransferencia.h"
#include "vouchers/ast.h"

namespace transferencia {

using Dovrant2::Utilidades;

namespace {

bool Es(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

ado::Variant TipoTexto() {
    return ado::Variant(static_cast<int>(ado::adBSTR));
}

QString Valor(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

QString Hoy() {
    return plataforma::Hoy().toString(QStringLiteral("dd/MM/yyyy"));
}

// The fields each frame holds: a frame disabled locks them.
bool EnEncabezado(int16_t i) {
    return i == campo::SUCURSAL || i == campo::NUMERO || i == campo::LETRA || i == campo::FECHA ||
           i == campo::IdDepositoOrigen || i == campo::IdDepositoDestino || i == campo::UnegocioDestino ||
           i == campo::Cuenta;
}
bool EnReparto(int16_t i) {
    return i >= campo::SUCURSAL_REP && i <= campo::OBSERVACIONES;
}

}  // namespace

void DocumentoTransferencia::CampoValida(int16_t Indice) {
    Aviso aviso(*this);
    Estado.HuboError = false;
    PasosConManejo paso(puerto_.Manejo(QStringLiteral("CAMPO_VALIDA")));
    Campo& texto = CampoEn(Indice);
    const QString valor = texto.Texto.trimmed();
    const QString nombre = texto.DataField.trimmed();
    QString mensaje;
    // Checked now: a load this check starts does not check it again.
    porConfirmar_.AlComprobar(Indice);

    if (Es(nombre, "UnegocioDestino"))
        mensaje = ChequeaUnidadNegocio(valor, paso);
    else if (Es(nombre, "SUCURSAL") || Es(nombre, "SUCURSAL_REP"))
        paso([&] { texto.Texto = FormatoNumero(valor, 4); });
    else if (Es(nombre, "NUMERO") || Es(nombre, "NUMERO_REP"))
        paso([&] { texto.Texto = FormatoNumero(valor, 8); });
    else if (Es(nombre, "LETRA"))
        mensaje = ChequeaLetra(paso);
    else if (Es(nombre, "LETRA_REP"))
        mensaje = ChequeaLetraViaje(paso);
    else if (Es(nombre, "Cuenta"))
        mensaje = ChequeaCuenta(texto, valor, paso);
    else if (Es(nombre, "FECHA") || Es(nombre, "Fecha_REP")) {
        // A date box emptied keeps its bars: it holds no date.
        if (mascaras::SoloSeparadores(valor))
            mensaje = QStringLiteral("Debe Ingresar una Fecha!!!");
        else if (!mascaras::EsFecha(valor))
            mensaje = QStringLiteral("Debe Ingresar un Formato de Fecha Válido!!!");
    } else if (Es(nombre, "IdDepositoOrigen"))
        mensaje = ChequeaDeposito(valor, true, paso);
    else if (Es(nombre, "IdDepositoDestino"))
        mensaje = ChequeaDeposito(valor, false, paso);
    else if (Es(nombre, "CHOFER"))
        mensaje = ChequeaChofer(valor, paso);
    else if (Es(nombre, "VEHICULO"))
        mensaje = ChequeaVehiculo(valor, paso);
    else if (Es(nombre, "NOMBRE_CHOFER") && valor.isEmpty())
        mensaje = QStringLiteral("Debe ingresar un nombre de Chofer");

    // A check that the error dialog left did not accept the field.
    if (paso.Salio()) {
        Estado.HuboError = true;
        porConfirmar_.Rechazado(Indice);
        return;
    }
    if (mensaje.isEmpty()) return;
    Estado.HuboError = true;
    porConfirmar_.Rechazado(Indice);
    MsgBox(mensaje, operador::vbOKOnly | operador::vbCritical, QStringLiteral("Aviso al operador..."));
    if (Estado.Grabando) Ctl.Barra.Estado0B = true;
    if (CampoEn(Indice).Habilitado) {
        AvisaAhora();
        puerto_.EnfocaCampo(Indice);
    }
    // The field the focus left for this one ran its own check on leaving: this one still failed.
    Estado.HuboError = true;
}

QString DocumentoTransferencia::ChequeaUnidadNegocio(const QString& Valor, PasosConManejo& paso) {
    if (Valor.isEmpty()) return QString();
    bool hallada = true;
    paso([&] {
        hallada = gDB->ExisteEnTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), Valor, QStringLiteral("CODIGO"),
                                     nullptr, TipoTexto(), QString(), true);
    });
    return hallada ? QString() : QStringLiteral("La unidad de negocio destino informada es inexistente.");
}

QString DocumentoTransferencia::ChequeaLetra(PasosConManejo& paso) {
    bool guardada = false;
    paso([&] {
        Estado.IdComprobanteActual = NumeroEnCampos(false);
        guardada = NumeroGuardado(false, Estado.IdComprobanteActual);
    });
    if (paso.Salio()) return QString();
    if (guardada) {
        // A save never shows another transfer in place of the one it is saving: a number the
        // book proposed was taken meanwhile by another workstation and gives way to the next one;
        // one the operator typed is his to change.
        if (Estado.Grabando) {
            if (Estado.IdComprobanteActual != Estado.TransferenciaPropuesta)
                return QStringLiteral("Comprobante ya ingresado!!!");
            const bool libre = RenumeraTomado(false, paso);
            if (paso.Salio()) return QString();
            if (!libre) return QStringLiteral("Comprobante ya ingresado!!!");
            Estado.IdComprobanteActual = NumeroEnCampos(false);
        } else {
            const int respuesta = MsgBox(
                QStringLiteral("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?"),
                operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton1,
                QStringLiteral("ATENCIÓN"));
            if (respuesta != operador::vbYes) return QStringLiteral("Comprobante ya ingresado!!!");
            paso([&] { CargarEncabezadoGrabado(); });
            return QString();
        }
    }
    const QString sucursal = Texto(QStringLiteral("SUCURSAL"));
    const QString numero = Texto(QStringLiteral("NUMERO"));
    const QString letra = Texto(QStringLiteral("LETRA"));
    bool puntoDeVenta = true;
    paso([&] {
        QString proximo;
        puntoDeVenta = ValidaPuntoDeVenta(QStringLiteral("TR"), sucursal, letra, proximo, false, gUNegocio);
    });
    if (paso.Salio()) return QString();
    if (!puntoDeVenta)
        return QStringLiteral(
            "El punto de venta informado no corresponde con la configuración del comprobante ingresado.\r\n"
            "Verifique las Tablas de Comprobantes");
    QString motivo;
    bool valido = true;
    paso([&] {
        QString copiaLetra = letra;
        valido = ValidaNumeroComprobante(QStringLiteral("TR"), sucursal, numero, copiaLetra, motivo,
                                         Texto(QStringLiteral("FECHA")));
    });
    return valido ? QString() : motivo;
}

QString DocumentoTransferencia::ChequeaLetraViaje(PasosConManejo& paso) {
    // Continuing an open trip: its number is the trip's own.
    if (ModoViaje()) return QString();
    bool guardado = false;
    QString viaje;
    paso([&] {
        viaje = NumeroEnCampos(true);
        guardado = NumeroGuardado(true, viaje);
    });
    if (paso.Salio() || !guardado) return QString();
    // Saving: the trip number the book proposed was taken meanwhile by another workstation; the
    // next free one takes its place. One the operator typed is his to change.
    if (Estado.Grabando && viaje == Estado.ViajePropuesto) {
        const bool libre = RenumeraTomado(true, paso);
        if (paso.Salio() || libre) return QString();
    }
    return QStringLiteral("Comprobante ya ingresado!!!");
}

bool DocumentoTransferencia::NumeroGuardado(bool Viaje, const QString& Numero) const {
    return Viaje
               ? gDB->ExisteEnTablaST(QStringLiteral("MV_VIAJES"), QStringLiteral("VJ"), QStringLiteral("TC"),
                                      nullptr, TipoTexto(), CondicionViaje(Numero), false)
               : gDB->ExisteEnTablaST(QStringLiteral("V_MV_STOCK"), QStringLiteral("TR"),
                                      QStringLiteral("TC"), nullptr, TipoTexto(),
                                      CondicionTransferencia(Numero), false);
}

bool DocumentoTransferencia::RenumeraTomado(bool Viaje, PasosConManejo& paso) {
    for (int vez = 0; vez < kReintentosPorDuplicado; ++vez) {
        bool tomado = true;
        if (!paso([&] {
                if (Viaje) {
                    ProponeViaje(Texto(QStringLiteral("SUCURSAL")), Texto(QStringLiteral("NUMERO")));
                } else {
                    QString sucursal;
                    QString numero;
                    ProponeTransferencia(sucursal, numero);
                }
                tomado = NumeroGuardado(Viaje, NumeroEnCampos(Viaje));
            }))
            return false;
        if (!tomado) return true;
    }
    return false;
}

QString DocumentoTransferencia::ChequeaCuenta(Campo& Texto, const QString& Valor, PasosConManejo& paso) {
    switch (campos::BuscaCuenta(QStringLiteral("VT_PROVEEDORES"), Valor, Texto.Texto, Ctl.lblProv, paso)) {
        case campos::Busqueda::Vacia:
        case campos::Busqueda::Abandonada:
            return QString();
        case campos::Busqueda::NoHallada:
            return QStringLiteral("El proveedor ingresado no existe!!!");
        case campos::Busqueda::Hallada:
            break;
    }
    // The supplier filters the list: a save neither dates the transfer again nor reloads the list
    // whose orders it is saving.
    if (Estado.Grabando) return QString();
    paso([&] { PoneTexto(QStringLiteral("FECHA"), Hoy()); });
    paso([&] { cmdCargar_Click(); });
    return QString();
}

QString DocumentoTransferencia::ChequeaDeposito(const QString& Valor, bool Origen, PasosConManejo& paso) {
    if (Valor.isEmpty())
        return Origen ? QStringLiteral("Debe ingresar un depósito origen!!!")
                      : QStringLiteral("Debe ingresar un depósito destino!!!");
    switch (campos::BuscaDeposito(Valor, Origen ? Ctl.LblDescDeposito : Ctl.lblDescDepDestino, paso)) {
        case campos::Busqueda::Vacia:
        case campos::Busqueda::Abandonada:
            return QString();
        case campos::Busqueda::NoHallada:
            return campos::kDepositoInexistente;
        case campos::Busqueda::Hallada:
            break;
    }
    const QString otro =
        Texto(Origen ? QStringLiteral("IdDepositoDestino") : QStringLiteral("IdDepositoOrigen"));
    if (otro.trimmed().compare(Valor, Qt::CaseInsensitive) == 0)
        paso([&] {
            MsgBox(QStringLiteral("Los depósitos Origen y Destino deberian ser diferentes."),
                   operador::vbInformation, QStringLiteral("Atención"));
        });
    // The list belongs to the origin; a stored transfer's list stays, and so does the list a save
    // is saving.
    if (Origen && !Estado.Visualizando && !Estado.Grabando) paso([&] { EncolumnarList(); });
    return QString();
}

QString DocumentoTransferencia::ChequeaChofer(const QString& Valor, PasosConManejo& paso) {
    if (Valor.isEmpty()) {
        PoneTexto(QStringLiteral("NOMBRE_CHOFER"), QString());
        return QStringLiteral("Debe ingresar un Chofer");
    }
    ado::Recordset rs;
    bool hallado = false;
    paso([&] {
        hallado = gDB->ExisteEnTabla(QStringLiteral("MA_CHOFERES"), Utilidades::AlineaDerecha(Valor, 4),
                                     QStringLiteral("CODIGO"), &rs, TipoTexto(), QString(), true);
    });
    if (paso.Salio()) return QString();
    if (!hallado) {
        PoneTexto(QStringLiteral("NOMBRE_CHOFER"), QString());
        return QStringLiteral("El chofer ingresado es inexistente.");
    }
    paso([&] {
        PoneTexto(QStringLiteral("NOMBRE_CHOFER"),
                  transferencia::Valor(rs, "APELLIDO") + " " + transferencia::Valor(rs, "NombreS"));
    });
    paso([&] { gDB->CierraRecordset(rs); });
    return QString();
}

QString DocumentoTransferencia::ChequeaVehiculo(const QString& Valor, PasosConManejo& paso) {
    if (Valor.isEmpty()) {
        Ctl.LblDescVehiculo = QStringLiteral("...");
        return QStringLiteral("Debe ingresar un Vehículo");
    }
    ado::Recordset rs;
    bool hallado = false;
    paso([&] {
        hallado = gDB->ExisteEnTabla(QStringLiteral("MA_VEHICULOS"), Utilidades::AlineaDerecha(Valor, 4),
                                     QStringLiteral("PATENTE"), &rs, TipoTexto(), QString(), true);
    });
    if (paso.Salio()) return QString();
    if (!hallado) {
        Ctl.LblDescVehiculo = QStringLiteral("...");
        return QStringLiteral("El vehículo ingresado es inexistente.");
    }
    paso([&] { Ctl.LblDescVehiculo = transferencia::Valor(rs, "TIPO_VEHICULO"); });
    paso([&] { gDB->CierraRecordset(rs); });
    return QString();
}

// ---- the lookup

void DocumentoTransferencia::cmdConsultar() {
    Aviso aviso(*this);
    const int16_t i = Estado.TextoActivo;
    if (i < 0 || i >= static_cast<int16_t>(campos_.size())) return;
    Campo& texto = CampoEn(i);
    // A field the form locked (a stored transfer shown, a continued trip's origin) is not changed
    // through its list either.
    const bool marcoHabilitado =
        (!EnEncabezado(i) || Ctl.FrmEncHabilitado) && (!EnReparto(i) || Ctl.frmRepartoHabilitado);
    if (!texto.Habilitado || !marcoHabilitado) return;
    const QString tag = texto.Tag.trimmed();
    if (tag.isEmpty()) return;
    AvisaAhora();
    // An order's number fills three fields; the other lists and the date picker are the forms'
    // shared lookup, which leaves the field as it was when nothing was picked.
    if (Es(tag, "OC")) {
        const QString elegido = puerto_.Consulta(ConsultaListaOrdenes(LimiteConsulta(gTopDefault)),
                                                 QStringLiteral("IDCOMPROBANTE"));
        if (elegido.isEmpty()) return;
        PoneTexto(QStringLiteral("SUC"), elegido.mid(0, 4));
        PoneTexto(QStringLiteral("NRO"), elegido.mid(4, 8));
        PoneTexto(QStringLiteral("LTR"), elegido.mid(12, 1));
    } else if (!campos::ConsultaCampo(puerto_, tag, texto.Texto, Estado.FechaConsulta,
                                      {{"VT_PROVEEDORES", "VT_PROVEEDORES", "CODIGO"},
                                       {"V_TA_UNIDADNEGOCIO", "V_TA_UNIDADNEGOCIO", "CODIGO"}},
                                      [](const std::function<void()>& paso) {
                                          paso();
                                          return true;
                                      })) {
        return;
    }
    AvisaAhora();
    puerto_.EnterEnCampo(i);
}

// ---- entering and leaving a field, the header's tabs

void DocumentoTransferencia::AlEntrarCampo(int16_t Indice) {
    Aviso aviso(*this);
    Estado.TextoActivo = Indice;
    // The page of the field entered comes to the front, so that what is typed is seen; the focus
    // stays in the field entered.
    if (EnReparto(Indice))
        Ctl.SSTab2 = 1;
    else if (EnEncabezado(Indice))
        Ctl.SSTab2 = 0;
}

void DocumentoTransferencia::AlSalirCampo(int16_t Indice) {
    Aviso aviso(*this);
    Campo& c = CampoEn(Indice);
    if (Es(c.DataField, "NUMERO"))
        c.Texto = FormatoNumero(c.Texto, 8);
    else if (Es(c.DataField, "SUCURSAL"))
        c.Texto = FormatoNumero(c.Texto, 4);
    else if (Es(c.DataField, "LETRA"))
        c.Texto = c.Texto.toUpper();
}

void DocumentoTransferencia::SSTab2_Click(int Pestana) {
    Aviso aviso(*this);
    Ctl.SSTab2 = Pestana;
    AvisaAhora();
    puerto_.EnfocaCampo(Pestana == 0 ? Indice(QStringLiteral("CUENTA"))
                                     : Indice(QStringLiteral("SUCURSAL_REP")));
}

}  // namespace transferencia
