/*
 * Builds a fixed-size view of one purchase order and fills it when loaded. Form_Load sets the
 * title from suc, Nro and Ltr and then calls CargaViajes, so those fields must be set first.
 * CargaViajes runs three queries on one shared recordset. An annulled order marks the title.
 * Transfers whose origin is the order add "Recepcionada" and one list row each, with date, trip,
 * type and number. An order absent from the pending view adds "Pendiente de Recepción".
 */
#include "dialogs/FrmOcViewViajes.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "dialogs/VistasEstado.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "session/ManejoErrores.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using Dovrant2::Utilidades;
using literales::Texto;

FrmOcViewViajes::FrmOcViewViajes(QWidget* parent) : DialogoConCarga(parent) {
    setObjectName(QStringLiteral("FrmOcViewViajes"));
    setWindowTitle(QStringLiteral("Oc View - Viajes"));
    dialogos::VentanaFija(*this);
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    // A placeholder; Form_Load replaces it with the order's title.
    lblTitulo = dialogos::EtiquetaTitulo(*this, QStringLiteral("OC 0001-00000001 X"));
    arriba->addWidget(lblTitulo, 1);
    arriba->addWidget(dialogos::Linea(*this, QFrame::VLine));
    raiz->addLayout(arriba);
    raiz->addWidget(dialogos::Linea(*this, QFrame::HLine));
    auto* medio = new QHBoxLayout;
    lblEstado = new QLabel(QStringLiteral("..."), this);
    lblEstado->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dialogos::EstiloEtiqueta(*lblEstado, lblEstado->font().pointSizeF(), false, 0xC00000);
    medio->addWidget(lblEstado, 1);
    cmdAceptar = dialogos::BotonAceptar(*this);
    medio->addWidget(cmdAceptar, 0, Qt::AlignTop);
    raiz->addLayout(medio);
    LvwIRs = dialogos::ListaDeMovimientos(*this);
    raiz->addWidget(LvwIRs, 1);
}

void FrmOcViewViajes::Form_Load() {
    lblTitulo->setText(dialogos::TituloComprobante(QStringLiteral("OC"), suc, Nro, Ltr));
    CargaViajes();
}

void FrmOcViewViajes::CargaViajes() {
    // The order's key is branch, number and letter joined and made a text literal by Texto:
    // "0001", "00000001" and "X" give the literal of 000100000001X.
    const QString k = Texto(suc + Nro + Ltr);
    // Voucher types as the tables keep them, right-aligned.
    const QString kOC = literales::Codigo(QStringLiteral("OC"));
    const QString kTR = literales::Codigo(QStringLiteral("TR"));
    ado::Recordset rs;
    // Opens sql into the shared recordset and tells whether it has a row; each step closes the
    // recordset before the next step reuses it.
    auto hay = [&](QString sql) {
        gDB->AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
        return !rs.BOF();
    };
    // Each step's error goes to TrataError, and the value paso returns is not checked, so one
    // query's error does not stop the later ones.
    PasosConManejo paso([](const plataforma::ErrObj& e) { return Utilidades::TrataError(e); });
    paso([&] {
        if (hay("SELECT ANULADA FROM C_MV_CPTE WHERE TC =" + kOC + " AND IDCOMPROBANTE=" + k +
                " AND ANULADA=1"))
            dialogos::MarcaAnulada(*lblTitulo);
        gDB->CierraRecordset(rs);
    });
    paso([&] {
        dialogos::ArmaColumnas(*LvwIRs, {{QStringLiteral("Fecha"), 1000},
                                         {QStringLiteral("Viaje"), 1500},
                                         {QStringLiteral("TC"), 800},
                                         {QStringLiteral("IdComprobante"), 1500}});
    });
    paso([&] {
        if (hay("SELECT * FROM V_MV_STOCK WHERE TC =" + kTR + " AND TC_ORIGEN=" + kOC +
                " AND IDCOMPROBANTE_ORIGEN=" + k + " AND SECUENCIA=1 AND Anulado = 0")) {
            lblEstado->setText(lblEstado->text() + QStringLiteral("\nRecepcionada"));
            // hay only checked BOF, so the rows are walked from the first.
            for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
                const QString numero = Utilidades::CampoATexto(rs("IdComprobante").Value());
                // The trip is read through DatosTabla from MV_APLICACION, for this transfer
                // number, where the origin type is VJ.
                const QString viaje =
                    gDB->DatosTabla(
                           QStringLiteral("MV_APLICACION"), QStringLiteral("TR"),
                           QStringLiteral("IDCOMPROBANTE_ORIGEN"), QStringLiteral("TC"), ado::Variant(8),
                           "TC=" + kTR + " AND TCO_ORIGEN = " + literales::Codigo(QStringLiteral("VJ")) +
                               " AND IDCOMPROBANTE = " + Texto(numero),
                           true, false)
                        .ToText();
                auto* item = new QTreeWidgetItem(
                    LvwIRs, QStringList{dialogos::TextoDeCampo(rs("Fecha").Value()), viaje,
                                        Utilidades::CampoATexto(rs("tc").Value()), numero});
                // Column 0 carries "A" followed by the row's id as its user data.
                item->setData(0, Qt::UserRole,
                              QStringLiteral("A") + Utilidades::CampoATexto(rs("id").Value()));
            }
            // Widths are fitted once all rows are in.
            dialogos::EnsanchaColumnas(*LvwIRs);
        }
        gDB->CierraRecordset(rs);
    });
    paso([&] {
        // No row for the order in this view adds the pending-reception line.
        if (!hay("SELECT * FROM CO_OC_RecibidasPendienteFac WHERE TC=" + kOC + " AND IDCOMPROBANTE =" + k))
            lblEstado->setText(lblEstado->text() + QStringLiteral("\nPendiente de Recepción"));
        gDB->CierraRecordset(rs);
    });
}
