// Leaving the list for a detail tab: the checked notes (or the stored reception's notes) fill the
// two detail grids. And the header and list of a stored reception.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/ListView.h"
#include "outside/controls/Pendrix.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/ArmadoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ManejoIngresorio.h"
#include "reception/SentenciasRecepcion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using Dovrant2::Utilidades;

namespace {

bool ExisteDeposito(const QString& Codigo) {
    return gDB->ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO"), Utilidades::AlineaDerecha(Codigo.trimmed(), 4),
                              QStringLiteral("IDDEPOSITO"), nullptr,
                              ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true);
}

}  // namespace

void Frm_Mv_Ingresorio::SeleccionaPestana(int Pestana) {
    const bool antes = seleccionPorCodigo_;
    seleccionPorCodigo_ = true;
    SSTab1->setCurrentIndex(Pestana);
    seleccionPorCodigo_ = antes;
}

void Frm_Mv_Ingresorio::BloqueaLista(bool Bloquea) {
    listaBloqueada_ = Bloquea;
    for (const char* campo : {"Cuenta", "IdDepositoOrigen", "FECHADESDE"})
        Campo(QString::fromLatin1(campo)).setEnabled(!Bloquea);
    // A stored reception shown over the notes would take the list from them: the number is typed
    // before the detail is opened, or after a reset. Free, it is typed as the numbered book says.
    for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"})
        Campo(QString::fromLatin1(campo)).setEnabled(!Bloquea && Estado.ModificaNumeracion);
    chkFiltraDep->setEnabled(!Bloquea);
    FrmCR->setEnabled(!Bloquea);
    // The list tab answers no click while the grids hold its notes (the window still selects it).
    SSTab1->tabBar()->setTabTextColor(0, Bloquea ? palette().color(QPalette::Disabled, QPalette::WindowText)
                                                 : palette().color(QPalette::Active, QPalette::WindowText));
}

void Frm_Mv_Ingresorio::SSTab1_Click(int PreviousTab) {
    PasosConManejo paso(IgnoraErrores);
    if (PreviousTab == 0) {
        if (Estado.CargandoPendientes) {
            // The list is still being filled: the grids would not see all of it.
            SeleccionaPestana(0);
            return;
        }
        if (Estado.Visualizando) {
            paso([&] { Detalle().EncolumnarGrillas(); });
            paso([&] { CargarDetalleGrabado(); });
        } else if (Campo(QStringLiteral("IDDEPOSITOORIGEN")).Text().trimmed().isEmpty()) {
            operador::MsgBox(QStringLiteral("Debe ingresar un depósito."), operador::vbInformation,
                             QStringLiteral("Aviso al Usuario"));
            paso([&] { SeleccionaPestana(0); });
            paso([&] { Campo(QStringLiteral("IDDEPOSITOORIGEN")).setFocus(); });
            return;
        } else if (!ExisteDeposito(Campo(QStringLiteral("IDDEPOSITOORIGEN")).Text())) {
            // The detail is received into the deposit: one that does not exist would lock the
            // operator into notes no save can take.
            operador::MsgBox(QStringLiteral("El depósito ingresado no existe!!!"),
                             operador::vbOKOnly | operador::vbCritical, QStringLiteral("Aviso al operador..."));
            paso([&] { SeleccionaPestana(0); });
            paso([&] { Campo(QStringLiteral("IDDEPOSITOORIGEN")).setFocus(); });
            return;
        } else {
            paso([&] { Detalle().EncolumnarGrillas(); });
            paso([&] { BloqueaLista(true); });
            paso([&] { cmdCargar->setEnabled(false); });
            paso([&] { FrmEnc->setEnabled(true); });
            paso([&] {
                Pendrix1->SetEstado0B(true);
                Pendrix1->SetEstado0C(true);
            });
            paso([&] { CargarDetalleComprobantes(); });
        }
    }
    paso([&] {
        if (SSTab1->currentIndex() == 1) MSFlexGrid1->SetFocus();
        if (SSTab1->currentIndex() == 2) MSFlexGrid2->SetFocus();
    });
}

void Frm_Mv_Ingresorio::CargarDetalleComprobantes() {
    PasosConManejo paso(recepcion::ManejoDeFormulario(std::nullopt));
    // Every row when the voucher kind is a trip ("VJ"); the ticked ones otherwise.
    const bool todas = CmbLista->currentText().left(2).compare(QLatin1String("VJ"), Qt::CaseInsensitive) == 0;
    std::vector<recepcion::RemitoRecepcion> remitos;
    const long filas = LvwOC->ListItemsCount();
    for (long i = 1; i <= filas && !paso.Salio(); ++i) {
        paso([&] {
            controles::ListItem fila = LvwOC->ListItems(i);
            if (todas || fila.Checked()) remitos.push_back({fila.SubItems(1), fila.SubItems(2)});
        });
    }
    const bool cargado = !paso.Salio() && documento_->CargaRemitos(remitos, paso);
    if (paso.Salio()) {
        // An abandoned load leaves no half of the notes in the grids.
        VuelveALista();
        return;
    }
    if (!cargado) {
        operador::MsgBox(QStringLiteral("No se han encontrado Pedidos seleccionados para realizar la segunda "
                                        "instancia del proceso de Recepción."),
                         operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        VuelveALista();
        Detalle().CierraCarga(paso);
    }
}

void Frm_Mv_Ingresorio::VuelveALista() {
    Detalle().EncolumnarGrillas();
    BloqueaLista(false);
    SeleccionaPestana(0);
    cmdCargar->setEnabled(true);
    Pendrix1->SetEstado0B(false);
    FrmEnc->setEnabled(true);
}

// ---- a stored reception

void Frm_Mv_Ingresorio::CargarEncabezadoGrabado() {
    if (!documento_->CargarEncabezadoGrabado()) return;
    chkTodos->hide();
    LvwOC->SetCheckboxes(false);
    cmdCargar->setEnabled(false);
    CargarPendientes(true);
    FrmEnc->setEnabled(false);
    // Seen, not saved again.
    Pendrix1->SetEstado0B(false);
}

void Frm_Mv_Ingresorio::CargarDetalleGrabado() {
    PasosConManejo paso(recepcion::ManejoDeFormulario(std::nullopt));
    std::vector<QString> numeros;
    const long filas = LvwOC->ListItemsCount();
    for (long i = 1; i <= filas && !paso.Salio(); ++i)
        paso([&] { numeros.push_back(LvwOC->ListItems(i).SubItems(2)); });
    if (!paso.Salio()) documento_->CargaRemitosGrabados(numeros, paso);
}
