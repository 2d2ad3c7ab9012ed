/*
 * Shows where one voucher stands, read-only: the constructor builds a title, two data labels, five
 * non-clickable state check boxes and a list of receptions. Form_Load fills the labels from the
 * voucher's row in V_MV_CPTE and then calls CargaEstados. CargaEstados runs five queries into a
 * local record, each closing the shared recordset it used. Only when none of them failed does it
 * tick the boxes, add the trip to the data label and list the receptions. The voucher key sent to
 * the queries is suc, Nro and Ltr joined, with tc as the voucher type.
 */
#include "dialogs/FrmRMView.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "dialogs/VistasEstado.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "session/ManejoErrores.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

using dialogos::TextoDeCampo;
using Dovrant2::Utilidades;
using literales::Codigo;
using literales::Texto;

namespace {

// Name of the dynamic property holding each check box's data field, which Estado matches against.
const char* const kCampoEstado = "DataField";

}  // namespace

FrmRMView::FrmRMView(QWidget* parent) : DialogoConCarga(parent) {
    setObjectName(QStringLiteral("FrmRMView"));
    setWindowTitle(QStringLiteral("RM View"));
    dialogos::VentanaFija(*this);
    auto* raiz = new QVBoxLayout(this);
    lblTitulo = dialogos::EtiquetaTitulo(*this, QStringLiteral("RM 0001-00000001 X"));
    raiz->addWidget(lblTitulo);
    raiz->addWidget(dialogos::Linea(*this, QFrame::HLine));
    lblOrigenDestino = new QLabel(QStringLiteral("Origen: Destino:"), this);
    lblOrigenDestino->setAlignment(Qt::AlignCenter);
    dialogos::EstiloEtiqueta(*lblOrigenDestino, 12, false, 0xFF0000);
    raiz->addWidget(lblOrigenDestino);
    raiz->addWidget(dialogos::Linea(*this, QFrame::HLine));
    lblDatos = new QLabel(QStringLiteral("fecha - cuenta - nombre"), this);
    lblDatos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dialogos::EstiloEtiqueta(*lblDatos, 9.75, false, 0x800000);
    raiz->addWidget(lblDatos);
    raiz->addWidget(dialogos::Linea(*this, QFrame::HLine));

    auto* medio = new QHBoxLayout;
    auto* cajas = new QGridLayout;
    // One row per state box: its index in chkEstado, its caption, the data field Estado looks it
    // up by, and its cell in the grid. A caption and its field need not match: "Anulado" is found
    // as "Anulada".
    const struct {
        int indice;
        const char* caption;
        const char* campo;
        int fila;
        int col;
    } estados[] = {{0, "Pendiente", "Pendiente", 0, 0},
                   {1, "Recepcionado", "Recepcionado", 1, 0},
                   {2, "Anulado", "Anulada", 0, 1},
                   {3, "Cerrado/Finalizado/Bloqueado", "Cerrada", 1, 1},
                   {4, "Sin Viaje Asignado", "SinViaje", 2, 0}};
    for (const auto& e : estados) {
        auto* c = new QCheckBox(QString::fromUtf8(e.caption), this);
        c->setObjectName(QStringLiteral("chkEstado%1").arg(e.indice));
        c->setProperty(kCampoEstado, QString::fromUtf8(e.campo));
        // The view shows states; the operator cannot change them.
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setFocusPolicy(Qt::NoFocus);
        chkEstado[e.indice] = c;
        cajas->addWidget(c, e.fila, e.col);
    }
    medio->addLayout(cajas, 1);
    medio->addWidget(dialogos::Linea(*this, QFrame::VLine));
    cmdAceptar = dialogos::BotonAceptar(*this);
    medio->addWidget(cmdAceptar, 0, Qt::AlignVCenter);
    raiz->addLayout(medio);
    LvwIRs = dialogos::ListaDeMovimientos(*this);
    raiz->addWidget(LvwIRs, 1);
}

// Matches case-insensitively on the stored property and returns nullptr when no box has that
// field. CargaEstados dereferences the result without a check, so its names must stay among the
// five fields in the constructor.
QCheckBox* FrmRMView::Estado(const QString& DataField) const {
    for (const auto& [i, c] : chkEstado)
        if (c->property(kCampoEstado).toString().compare(DataField, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void FrmRMView::Form_Load() {
    lblTitulo->setText(dialogos::TituloComprobante(tc, suc, Nro, Ltr));
    const QString k = suc + Nro + Ltr;
    ado::Recordset rs;
    // When the voucher row is not found, both labels keep their placeholder text and the states
    // are still read.
    if (gDB->ExisteEnTabla(
            QStringLiteral("V_MV_CPTE"), tc, QStringLiteral("TC"), &rs, ado::Variant(8),
            QStringLiteral("TC=") + Codigo(tc) + QStringLiteral(" AND IDCOMPROBANTE=") + Texto(k), true)) {
        lblOrigenDestino->setText(QStringLiteral("Origen: ") + TextoDeCampo(rs("UNegocio").Value()) +
                                  QStringLiteral("     Destino: ") +
                                  TextoDeCampo(rs("Unegocio_Destino").Value()));
        lblDatos->setText(QStringLiteral(" Fecha: ") + TextoDeCampo(rs("Fecha").Value()) +
                          QStringLiteral("\n  Cuenta: ") + TextoDeCampo(rs("Cuenta").Value()) +
                          QStringLiteral("\n  Descripción: ") + TextoDeCampo(rs("Nombre").Value()));
    }
    CargaEstados();
}

void FrmRMView::CargaEstados() {
    // Every state is read before any is shown: a failed read shows no state at all.
    struct Lectura {
        bool anulada = false;
        bool pendiente = false;
        bool recepcionado = false;
        bool cerrada = false;
        bool conViaje = false;
        QString viaje;
        std::vector<QStringList> irs;  // key, date, type, number
    } l;
    const QString k = Texto(suc + Nro + Ltr);
    const QString t = Codigo(tc);
    // Only the two pending-note views are read; any other name counts as not listed.
    const bool vistaValida =
        VistaPendientes.compare(QLatin1String("VT_V_MV_CPTE_PEDIDOS_X_UNEG"), Qt::CaseInsensitive) == 0 ||
        VistaPendientes.compare(QLatin1String("VT_V_MV_CPTE_PEDIDOS_X_UNEGSV"), Qt::CaseInsensitive) == 0;
    ado::Recordset rs;
    // Opens the query into the shared rs and reports whether it returned at least one row. The
    // recordset stays open so the caller can read that row's fields, and each step closes it.
    auto hay = [&](QString sql) {
        gDB->AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
        const bool encontrado = !rs.BOF();
        return encontrado;
    };
    bool fallo = false;
    // The handler retries a step when TrataError asks for it. Any other answer marks the load as
    // failed and abandons the step.
    PasosConManejo paso([&](const plataforma::ErrObj& e) {
        const int r = Utilidades::TrataError(e);
        if (r != pasos::Reintentar) fallo = true;
        return r == pasos::Reintentar ? pasos::Reintentar : pasos::Abandonar;
    });
    paso([&] {
        l.anulada = hay("SELECT ANULADA FROM V_MV_CPTE WHERE TC =" + t + " AND IDCOMPROBANTE=" + k +
                        " AND ANULADA=1");
        gDB->CierraRecordset(rs);
    });
    paso([&] {
        if (vistaValida)
            l.pendiente =
                hay("SELECT * FROM " + VistaPendientes + " WHERE TC=" + t + " AND IDCOMPROBANTE =" + k);
        gDB->CierraRecordset(rs);
    });
    // The list is cleared first, so a retried step does not add its receptions twice.
    paso([&] {
        l.irs.clear();
        l.recepcionado =
            hay("SELECT * FROM V_MV_STOCK WHERE TC =" + Codigo(QStringLiteral("IR")) + " AND TC_ORIGEN=" + t +
                " AND IDCOMPROBANTE_ORIGEN=" + k + " AND SECUENCIA=1 AND Anulado = 0");
        if (l.recepcionado) {
            // One row per reception: the movements of its differences name the same note.
            QSet<QString> vistas;
            for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
                const QString tipo = Utilidades::CampoATexto(rs("tc").Value());
                const QString numero = Utilidades::CampoATexto(rs("IdComprobante").Value());
                // Type and number are trimmed and upper-cased for the duplicate check. For
                // example, rows "IR |0001" and "ir|0001 " list once, with the date and id of the
                // first row met.
                const QString clave =
                    tipo.trimmed().toUpper() + QLatin1Char('|') + numero.trimmed().toUpper();
                if (vistas.contains(clave)) continue;
                vistas.insert(clave);
                l.irs.push_back({QStringLiteral("A") + Utilidades::CampoATexto(rs("id").Value()),
                                 TextoDeCampo(rs("Fecha").Value()), tipo, numero});
            }
        }
        gDB->CierraRecordset(rs);
    });
    paso([&] {
        l.cerrada = hay("SELECT CERRADA FROM V_MV_CPTE WHERE TC =" + t + " AND IDCOMPROBANTE=" + k +
                        " AND (CERRADA=1 OR FINALIZADA=1 OR BLOQUEADA=1)");
        gDB->CierraRecordset(rs);
    });
    paso([&] {
        l.conViaje = hay("SELECT * FROM MV_APLICACION WHERE TCO_ORIGEN =" + t +
                         " AND IDCOMPROBANTE_ORIGEN=" + k + " AND TC=" + Codigo(QStringLiteral("VJ")) + " ");
        // Reads the trip number from the first matching row, where hay left the recordset.
        if (l.conViaje) l.viaje = Utilidades::CampoATexto(rs("IdComprobante").Value());
        gDB->CierraRecordset(rs);
    });

    // Boxes are unchecked and the columns rebuilt before the outcome is known. A failed load
    // therefore shows empty, disabled controls rather than part of the states.
    for (const auto& [i, c] : chkEstado) c->setChecked(false);
    dialogos::ArmaColumnas(*LvwIRs, {{QStringLiteral("Fecha"), 1000},
                                     {QStringLiteral("TC"), 1000},
                                     {QStringLiteral("IdComprobante"), 3000}});
    if (fallo) {
        for (const auto& [i, c] : chkEstado) c->setEnabled(false);
        LvwIRs->setEnabled(false);
        return;
    }
    // Stays false after a failed read, which is what EstadosCargados reports.
    cargados_ = true;
    if (l.anulada) {
        dialogos::MarcaAnulada(*lblTitulo);
        Estado(QStringLiteral("Anulada"))->setChecked(true);
    }
    // Pending is shown only when the note is neither received nor closed. A note still listed in
    // the view but already received shows only Recepcionado.
    Estado(QStringLiteral("Pendiente"))->setChecked(l.pendiente && !l.recepcionado && !l.cerrada);
    Estado(QStringLiteral("Recepcionado"))->setChecked(l.recepcionado);
    Estado(QStringLiteral("Cerrada"))->setChecked(l.cerrada);
    Estado(QStringLiteral("SinViaje"))->setChecked(!l.conViaje);
    if (l.conViaje) lblDatos->setText(lblDatos->text() + QStringLiteral("\n  Viaje: ") + l.viaje);
    for (const QStringList& ir : l.irs) {
        auto* item = new QTreeWidgetItem(LvwIRs, QStringList{ir[1], ir[2], ir[3]});
        // The row's key ("A" plus the movement id) is kept as user data in the first column and is
        // not shown.
        item->setData(0, Qt::UserRole, ir[0]);
    }
    dialogos::EnsanchaColumnas(*LvwIRs);
}
