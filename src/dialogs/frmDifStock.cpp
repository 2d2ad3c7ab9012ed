#include "dialogs/frmDifStock.h"

#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "dialogs/Ventana.h"
#include "dialogs/frmDifStockGrilla.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Configuracion.h"
#include "session/Decoracion.h"
#include "session/DepositoUsuario.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"
#include "vouchers/GrillaArticulos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

using controles::TextBox;
using Dovrant2::Utilidades;

namespace {

const std::vector<campos::Consulta> kConsultas = {
    {QStringLiteral("DEPOSITO"), QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("IDDEPOSITO")},
    {QStringLiteral("MOTIVO"), QStringLiteral("V_TA_MOTIVOSTOCK"), QStringLiteral("IDMOTIVOSTOCK")},
};

}  // namespace

const CodigoDiferencias kDepositoDiferencias{"V_TA_DEPOSITO", "IdDeposito", "Debe Ingresar un Depósito",
                                             "El depósito ingresado es inexistente"};
const CodigoDiferencias kMotivoDiferencias{"V_TA_MOTIVOSTOCK", "IdMotivoStock", "Debe Ingresar un Motivo",
                                           "El motivo ingresado es inexistente"};

ComprobacionCodigo CompruebaCodigo(const CodigoDiferencias& Codigo, const QString& Texto) {
    ComprobacionCodigo c;
    const QString texto = Texto.trimmed();
    ado::Recordset rs;
    if (texto.isEmpty())
        c.Falla = QString::fromUtf8(Codigo.Vacio);
    else if (texto.size() > 4 ||
             !gDB->ExisteEnTabla(QString::fromUtf8(Codigo.Tabla), Utilidades::AlineaDerecha(texto, 4),
                                 QString::fromUtf8(Codigo.Columna), &rs, ado::Variant(8), QString(), true))
        c.Falla = QString::fromUtf8(Codigo.Inexistente);
    else
        c.Descripcion = Utilidades::CampoATexto(rs("Descripcion").Value());
    return c;
}

frmDifStock::frmDifStock(QWidget* parent) : DialogoConCarga(parent) {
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
    lblLineas = new QLabel(this);
    lblLineas->setObjectName(QStringLiteral("lblLineas"));
    lblLineas->setFrameShape(QFrame::StyledPanel);
    lblLineas->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblLineas->hide();
    raiz->addWidget(lblLineas);
    raiz->addWidget(
        new QLabel(QStringLiteral("A qué depósito desea ingresar la diferencia de mercadería:"), this));
    // A code field with its description beside it.
    auto fila = [&](int16_t indice, const QString& campo, const QString& tag, const QString& nombre) {
        auto* capa = new QHBoxLayout;
        auto& caja = TxtFields.Agrega(indice, new TextBox(QString(), this));
        caja.SetDataField(campo);
        caja.SetTag(tag);
        caja.setMaximumWidth(80);
        capa->addWidget(&caja);
        auto* descripcion = new QLabel(QStringLiteral("..."), this);
        descripcion->setObjectName(nombre);
        capa->addWidget(descripcion, 1);
        raiz->addLayout(capa);
        return descripcion;
    };
    lblDescDep =
        fila(0, QStringLiteral("IdDeposito"), QStringLiteral("DEPOSITO"), QStringLiteral("lblDescDep"));
    raiz->addWidget(new QLabel(QStringLiteral("Ingrese el Motivo del Movimiento de Stock:"), this));
    lblDescMot = fila(1, QStringLiteral("IdMotivo"), QStringLiteral("MOTIVO"), QStringLiteral("lblDescMot"));
    cmdConsultar = dialogos::BotonConsultar(*this, [this] { cmdConsultar_CLICK(); });
    cmdAceptar = dialogos::Boton(*this, QStringLiteral("&Siguiente >>"), QStringLiteral("cmdAceptar"));
    raiz->addLayout(dialogos::FilaDeBotones({cmdConsultar}, {cmdAceptar}));
    setTabOrder(&TxtFields(0), &TxtFields(1));
    setTabOrder(&TxtFields(1), cmdAceptar);

    campos::Miembro miembro;
    // Left by Tab or a click, a field is checked as Enter checks it: its description names the code
    // it holds, or the code is refused, never the one it held before.
    miembro.ConPendiente = true;
    // A field left as it was last checked (the proposal the load checked, a value refused before)
    // already shows what its check says: leaving it asks nothing again.
    miembro.SinValidar = [this](int16_t Index) {
        const auto c = comprobados_.find(Index);
        return c != comprobados_.end() && c->second == TxtFields(Index).Text();
    };
    miembro.SeleccionaAlEnfocar = false;
    miembro.ConsultaConBotonDerecho = false;
    Campos = new campos::CamposCabecera(
        TxtFields, miembro, [this](TextBox& t) { CampoValida(t); }, [this] { return HuboError; }, {});
    Campos->setParent(this);
    Campos->Conecta();
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    // Clicked, it checks every field itself: the field the click would leave is not checked twice.
    cmdAceptar->setFocusPolicy(Qt::TabFocus);
}

frmDifStock::~frmDifStock() = default;

void frmDifStock::Form_Load() {
    PasosConManejo paso(IgnoraErrores);
    QString motivo;
    bool bloqueado = false;
    const int16_t dep = gTexto->ClsID(QStringLiteral("iddeposito"), TxtFields);
    const int16_t mot = gTexto->ClsID(QStringLiteral("idmotivo"), TxtFields);
    paso([&] { AplicaIconoYBarras(*this); });
    // The operator sees what the differences send before saying where.
    paso([&] { MuestraLineas(); });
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
    PasosConManejo paso = campos::PasosCampoValida();
    const QString texto = Texto.Text().trimmed();
    const QString campo = Texto.DataField().trimmed();
    if (const auto i = Texto.Index()) comprobados_[*i] = Texto.Text();
    // A failed check; a code not found resets its description.
    auto falla = [&](const ComprobacionCodigo& c, QLabel& descripcion) {
        if (!c.Falla.isEmpty() && !texto.isEmpty()) descripcion.setText(QStringLiteral("..."));
        return !c.Falla.isEmpty();
    };
    paso([&] {
        if (campo.compare(QLatin1String("IdDeposito"), Qt::CaseInsensitive) == 0) {
            const ComprobacionCodigo c = CompruebaCodigo(kDepositoDiferencias, texto);
            if (falla(c, *lblDescDep))
                pendiente = c.Falla;
            else if (pendiente = RechazoDeposito(texto); pendiente.isEmpty())
                lblDescDep->setText(c.Descripcion);
            else
                // A deposit refused names no deposit: not the one the field held before.
                lblDescDep->setText(QStringLiteral("..."));
        } else if (campo.compare(QLatin1String("IdMotivo"), Qt::CaseInsensitive) == 0) {
            const ComprobacionCodigo c = CompruebaCodigo(kMotivoDiferencias, texto);
            if (falla(c, *lblDescMot))
                pendiente = c.Falla;
            else
                lblDescMot->setText(c.Descripcion);
        }
    });
    if (pendiente.isEmpty()) return;
    HuboError = true;
    campos::AvisaFallaCampo(pendiente);
    // Before the window shows, the focus is kept for when it does.
    Texto.setFocus();
}

QString frmDifStock::RechazoDeposito(const QString& Texto) const {
    // Codes compared as the lookup finds them: without their alignment blanks.
    const auto es = [t = Texto.trimmed()](const QString& deposito) {
        return !deposito.trimmed().isEmpty() && t.compare(deposito.trimmed(), Qt::CaseInsensitive) == 0;
    };
    if (es(DepositoOrigen))
        return QStringLiteral(
            "El depósito ingresado no puede ser el actual para dejar las diferencias en dicho depósito "
            "presione NO");
    if (es(DepositoRecibe))
        return QStringLiteral(
            "El depósito ingresado es el que recibe la mercadería: las diferencias deben ir a otro "
            "depósito.");
    return QString();
}

void frmDifStock::MuestraLineas() {
    if (MSFlexGridDif == nullptr) return;
    const controles::FlexGrid& g = *MSFlexGridDif;
    QStringList lineas;
    // The grid keeps its last row empty for the next line.
    for (long r = 1; r < g.Rows(); ++r) {
        const QString codigo = g.TextMatrix(r, GrillaArticulos::Codigo).trimmed();
        if (codigo.isEmpty()) continue;
        QString linea = QStringLiteral("%1 - %2: %3 %4")
                            .arg(codigo, g.TextMatrix(r, GrillaArticulos::Descripcion).trimmed(),
                                 g.TextMatrix(r, GrillaArticulos::Cantidad).trimmed(),
                                 g.TextMatrix(r, GrillaArticulos::Unidad).trimmed())
                            .trimmed();
        // A row of base units without a quantity (what fewer units a box left of a group) says
        // them, and a row of one lot or serial names it.
        const QString base = g.TextMatrix(r, GrillaArticulos::CantidadBase).trimmed();
        // Boxes that hold no units go as two rows (the boxes with the units they lack, and those
        // units): one line, the boxes and their 0 units.
        const auto mismo = [&](long o, long c) {
            return g.TextMatrix(o, c).trimmed().compare(g.TextMatrix(r, c).trimmed(), Qt::CaseInsensitive) ==
                   0;
        };
        const bool par =
            r + 1 < g.Rows() &&
            Utilidades::TextoAMoneda(g.TextMatrix(r, GrillaArticulos::Cantidad)) > ado::Currency() &&
            Utilidades::TextoAMoneda(g.TextMatrix(r + 1, GrillaArticulos::Cantidad)) == ado::Currency() &&
            mismo(r + 1, GrillaArticulos::Codigo) && mismo(r + 1, GrillaArticulos::NroLote) &&
            mismo(r + 1, GrillaArticulos::Unidad) &&
            Utilidades::TextoAMoneda(base) +
                    Utilidades::TextoAMoneda(g.TextMatrix(r + 1, GrillaArticulos::CantidadBase)) ==
                ado::Currency() &&
            Utilidades::TextoAMoneda(base) != ado::Currency();
        if (par) {
            linea += QStringLiteral(" y 0 %1").arg(g.TextMatrix(r, GrillaArticulos::UnidadBase).trimmed());
        } else if (Utilidades::TextoAMoneda(g.TextMatrix(r, GrillaArticulos::Cantidad)) == ado::Currency() &&
                   Utilidades::TextoAMoneda(base) != ado::Currency()) {
            linea +=
                QStringLiteral(" y %1 %2").arg(base, g.TextMatrix(r, GrillaArticulos::UnidadBase).trimmed());
        }
        // The row's entries, a lot (or a lot joined to its serial) and, from a reception (whose second
        // list is serials, a transfer's the entries' quantities), the serial beside it: a row all of
        // whose units share one lot names it, a row of one serial names it.
        const QStringList grupos = g.TextMatrix(r, GrillaArticulos::NroLote).split(u'|', Qt::SkipEmptyParts);
        const QStringList series =
            !DepositoOrigen.trimmed().isEmpty()
                ? QStringList()
                : g.TextMatrix(r, GrillaArticulos::NroSerie).split(u'|', Qt::SkipEmptyParts);
        const auto propio = [](const QString& t) {
            return t.trimmed() == QLatin1String("-") ? QString() : t.trimmed();
        };
        std::optional<std::pair<QString, QString>> unico;
        bool iguales = true;
        for (qsizetype i = 0; i < std::max(grupos.size(), series.size()); ++i) {
            const QString e = i < grupos.size() ? grupos[i] : QString();
            const QString lote = propio(e.section(QChar(0xFF), 0, 0));
            QString serie = i < series.size() ? propio(series[i]) : QString();
            if (serie.isEmpty()) serie = propio(e.section(QChar(0xFF), 1));
            if (!unico)
                unico = {lote, serie};
            else if (unico->first.compare(lote, Qt::CaseInsensitive) != 0 ||
                     unico->second.compare(serie, Qt::CaseInsensitive) != 0)
                iguales = false;
        }
        const qsizetype entradas = std::max(grupos.size(), series.size());
        if (unico && iguales && !unico->second.isEmpty() && entradas == 1)
            linea += QStringLiteral(" de la serie %1").arg(unico->second);
        else if (unico && iguales && unico->second.isEmpty() && !unico->first.isEmpty())
            linea += QStringLiteral(" del lote %1").arg(unico->first);
        lineas << linea;
        if (par) ++r;
    }
    constexpr qsizetype kMostradas = 12;
    if (lineas.size() > kMostradas) {
        const qsizetype resto = lineas.size() - kMostradas;
        lineas = lineas.mid(0, kMostradas);
        lineas << QStringLiteral("... y %1 más").arg(resto);
    }
    lblLineas->setText(lineas.join(u'\n'));
    lblLineas->setVisible(!lineas.isEmpty());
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
