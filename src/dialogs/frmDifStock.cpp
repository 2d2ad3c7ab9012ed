#include "dialogs/frmDifStock.h"

#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "dialogs/Teclado.h"
#include "dialogs/frmDifStockGrilla.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Configuracion.h"
#include "session/Decoracion.h"
#include "session/DepositoUsuario.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using controles::TextBox;
using Dovrant2::Utilidades;

namespace {

const std::vector<campos::Consulta> kConsultas = {
    {QStringLiteral("DEPOSITO"), QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("IDDEPOSITO")},
    {QStringLiteral("MOTIVO"), QStringLiteral("V_TA_MOTIVOSTOCK"), QStringLiteral("IDMOTIVOSTOCK")},
};

}  // namespace

frmDifStock::frmDifStock(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDifStock"));
    setWindowTitle(QStringLiteral("Diferencias de Stock"));
    auto* raiz = new QVBoxLayout(this);
    auto* aviso = new QHBoxLayout;
    auto* icono = new QLabel(this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    aviso->addWidget(icono);
    aviso->addWidget(
        new QLabel(QStringLiteral("Se han detectado diferencias en las cantidades ingresadas: "), this), 1);
    raiz->addLayout(aviso);
    raiz->addWidget(
        new QLabel(QStringLiteral("A qué depósito desea ingresar la diferencia de mercadería:"), this));
    auto* dep = new QHBoxLayout;
    auto& deposito = TxtFields.Agrega(0, new TextBox(QString(), this));
    deposito.SetDataField(QStringLiteral("IdDeposito"));
    deposito.SetTag(QStringLiteral("DEPOSITO"));
    deposito.setMaximumWidth(80);
    dep->addWidget(&deposito);
    lblDescDep = new QLabel(QStringLiteral("..."), this);
    lblDescDep->setObjectName(QStringLiteral("lblDescDep"));
    dep->addWidget(lblDescDep, 1);
    raiz->addLayout(dep);
    raiz->addWidget(new QLabel(QStringLiteral("Ingrese el Motivo del Movimiento de Stock:"), this));
    auto* mot = new QHBoxLayout;
    auto& motivo = TxtFields.Agrega(1, new TextBox(QString(), this));
    motivo.SetDataField(QStringLiteral("IdMotivo"));
    motivo.SetTag(QStringLiteral("MOTIVO"));
    motivo.setMaximumWidth(80);
    mot->addWidget(&motivo);
    lblDescMot = new QLabel(QStringLiteral("..."), this);
    lblDescMot->setObjectName(QStringLiteral("lblDescMot"));
    mot->addWidget(lblDescMot, 1);
    raiz->addLayout(mot);
    auto* botones = new QHBoxLayout;
    cmdConsultar = new QPushButton(QStringLiteral("[F5] Consultar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    cmdConsultar->setFocusPolicy(Qt::NoFocus);
    cmdAceptar = new QPushButton(QStringLiteral("&Siguiente >>"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAutoDefault(false);
    botones->addWidget(cmdConsultar);
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    raiz->addLayout(botones);
    setTabOrder(&deposito, &motivo);
    setTabOrder(&motivo, cmdAceptar);

    campos::Miembro miembro;
    miembro.ConPendiente = false;
    miembro.SeleccionaAlEnfocar = false;
    miembro.ConsultaConBotonDerecho = false;
    Campos = new campos::CamposCabecera(
        TxtFields, miembro, [this](TextBox& t) { CampoValida(t); }, [this] { return HuboError; }, {});
    Campos->setParent(this);
    Campos->Conecta();
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_CLICK(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    dialogos::VistaPreviaTeclas(*this, [this](int KeyCode, int) {
        if (KeyCode != controles::vbKeyF5) return false;
        cmdConsultar_CLICK();
        return true;
    });
}

frmDifStock::~frmDifStock() = default;

void frmDifStock::setVisible(bool visible) {
    if (visible && !cargado_) {
        cargado_ = true;
        Form_Load();
        Utilidades::PreparaFormulario(this, 0);
    }
    QDialog::setVisible(visible);
}

void frmDifStock::Form_Load() {
    PasosConManejo paso(IgnoraErrores);
    QString motivo;
    bool bloqueado = false;
    const int16_t dep = gTexto->ClsID(QStringLiteral("iddeposito"), TxtFields);
    const int16_t mot = gTexto->ClsID(QStringLiteral("idmotivo"), TxtFields);
    paso([&] { AplicaIconoYBarras(*this); });
    paso([&] { TxtFields(dep).SetText(ObtieneDepositoUsuario(gUsuarioLogeado, true, motivo, bloqueado)); });
    paso([&] {
        int tecla = controles::vbKeyReturn;
        Campos->TxtFields_KeyDown(dep, tecla, 0);
    });
    paso([&] {
        TxtFields(mot).SetText(motivo.trimmed().isEmpty()
                                   ? Cfg(QStringLiteral("MotivoStockDefault")).trimmed()
                                   : motivo.trimmed());
    });
    paso([&] {
        if (bloqueado) {
            TxtFields(dep).setEnabled(false);
            TxtFields(mot).setEnabled(false);
        }
    });
    paso([&] {
        int tecla = controles::vbKeyReturn;
        Campos->TxtFields_KeyDown(mot, tecla, 0);
    });
}

void frmDifStock::CampoValida(TextBox& Texto) {
    HuboError = false;
    QString pendiente;
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        return Utilidades::TrataError(e, std::nullopt, QStringLiteral("CAMPO_VALIDA"));
    });
    const QString texto = Texto.Text().trimmed();
    const QString campo = Texto.DataField().trimmed();
    // A code is at most four characters: a longer one names nothing.
    auto busca = [&](const QString& tabla, const QString& columna, QString& descripcion) {
        ado::Recordset rs;
        if (texto.size() > 4 || !gDB->ExisteEnTabla(tabla, Utilidades::AlineaDerecha(texto, 4), columna, &rs,
                                                    ado::Variant(8), QString(), true))
            return false;
        descripcion = Utilidades::CampoATexto(rs("Descripcion").Value());
        return true;
    };
    paso([&] {
        QString descripcion;
        if (campo.compare(QLatin1String("IdDeposito"), Qt::CaseInsensitive) == 0) {
            if (texto.isEmpty()) {
                pendiente = QStringLiteral("Debe Ingresar un Depósito");
            } else if (!busca(QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("IdDeposito"), descripcion)) {
                lblDescDep->setText(QStringLiteral("..."));
                pendiente = QStringLiteral("El depósito ingresado es inexistente");
            } else if (!DepositoOrigen.trimmed().isEmpty() &&
                       texto.compare(DepositoOrigen.trimmed(), Qt::CaseInsensitive) == 0) {
                pendiente = QStringLiteral(
                    "El depósito ingresado no puede ser el actual para dejar las diferencias en dicho "
                    "depósito "
                    "presione NO");
            } else {
                lblDescDep->setText(descripcion);
            }
        } else if (campo.compare(QLatin1String("IdMotivo"), Qt::CaseInsensitive) == 0) {
            if (texto.isEmpty()) {
                pendiente = QStringLiteral("Debe Ingresar un Motivo");
            } else if (!busca(QStringLiteral("V_TA_MOTIVOSTOCK"), QStringLiteral("IdMotivoStock"),
                              descripcion)) {
                lblDescMot->setText(QStringLiteral("..."));
                pendiente = QStringLiteral("El motivo ingresado es inexistente");
            } else {
                lblDescMot->setText(descripcion);
            }
        }
    });
    if (pendiente.isEmpty()) return;
    HuboError = true;
    campos::AvisaFallaCampo(pendiente);
    // Before the window shows, the focus is kept for when it does.
    Texto.setFocus();
}

bool frmDifStock::Datosvalidos() {
    HuboError = false;
    return Campos->Datosvalidos();
}

void frmDifStock::cmdConsultar_CLICK() {
    // With both fields locked no field was ever active: nothing to look up.
    if (!Campos->TextoActivo || !Campos->TextoActivo->isEnabled()) return;
    Campos->ConsultaCampo(kConsultas);
}

void frmDifStock::cmdAceptar_Click() {
    if (!Datosvalidos()) return;
    Deposito = TxtFields(gTexto->ClsID(QStringLiteral("iddeposito"), TxtFields)).Text();
    Motivo = TxtFields(gTexto->ClsID(QStringLiteral("idmotivo"), TxtFields)).Text();
    if (Detallado) {
        frmDifStockGrilla grilla(*this, MSFlexGridDif, this);
        // Leaving the grid without its Aceptar leaves the differences without deposit and motive.
        if (operador::EjecutaModal(grilla) != QDialog::Accepted) {
            reject();
            return;
        }
    }
    Cancelado = false;
    done(QDialog::Accepted);
}

void frmDifStock::reject() {
    Cancelado = true;
    QDialog::done(QDialog::Rejected);
}
