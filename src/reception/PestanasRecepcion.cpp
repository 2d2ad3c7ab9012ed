// The detail tabs: leaving the list for them loads the ticked notes (or the stored reception's
// notes) into both detail grids; back to the list when nothing was loaded; and the tabs as a
// collector's import leaves them.
#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/ArmadoRecepcion.h"
#include "reception/DocumentoRecepcion.h"

namespace recepcion {

using Dovrant2::Utilidades;

namespace {

bool ExisteDeposito(const QString& Codigo) {
    return gDB->ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO"), Utilidades::AlineaDerecha(Codigo.trimmed(), 4),
                              QStringLiteral("IDDEPOSITO"), nullptr,
                              ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true);
}

}  // namespace

bool DocumentoRecepcion::SSTab1_Click(int Pestana) {
    Aviso aviso(*this);
    if (Pestana == Ctl.SSTab1) return true;
    // The locked list tab takes no click: the operator stays where he was.
    if (Pestana == 0 && Ctl.ListaBloqueada) return false;
    const int anterior = Ctl.SSTab1;
    Ctl.SSTab1 = Pestana;
    if (anterior != 0) return true;
    PasosConManejo paso(IgnoraErrores);
    if (Estado.CargandoPendientes) {
        // The list is still being filled: the grids would not see all of it.
        Ctl.SSTab1 = 0;
        return false;
    }
    const QString deposito = Texto(QStringLiteral("IDDEPOSITOORIGEN"));
    if (Estado.Visualizando) {
        paso([&] { detalle_.EncolumnarGrillas(); });
        paso([&] { CargarDetalleGrabado(); });
    } else if (deposito.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Debe ingresar un depósito."), operador::vbInformation,
               QStringLiteral("Aviso al Usuario"));
        paso([&] { Ctl.SSTab1 = 0; });
        paso([&] { EnfocaCampo(QStringLiteral("IDDEPOSITOORIGEN")); });
    } else if (!ExisteDeposito(deposito)) {
        // The detail is received into the deposit: one that does not exist would lock the
        // operator into notes no save can take.
        MsgBox(QStringLiteral("El depósito ingresado no existe!!!"),
               operador::vbOKOnly | operador::vbCritical, QStringLiteral("Aviso al operador..."));
        paso([&] { Ctl.SSTab1 = 0; });
        paso([&] { EnfocaCampo(QStringLiteral("IDDEPOSITOORIGEN")); });
    } else {
        paso([&] { detalle_.EncolumnarGrillas(); });
        paso([&] { BloqueaLista(true); });
        paso([&] { Ctl.cmdCargar.Habilitado = false; });
        paso([&] { Ctl.FrmEncHabilitado = true; });
        paso([&] {
            Ctl.Barra.Estado0B = true;
            Ctl.Barra.Estado0C = true;
        });
        paso([&] { CargarDetalleComprobantes(); });
    }
    return true;
}

void DocumentoRecepcion::CargarDetalleComprobantes() {
    PasosConManejo paso(puerto_->Manejo());
    // Every row when the voucher kind is a trip ("VJ"); the ticked ones otherwise.
    const bool todas =
        Ctl.CmbLista.value(Ctl.CmbListaIndice).left(2).compare(QLatin1String("VJ"), Qt::CaseInsensitive) == 0;
    std::vector<RemitoRecepcion> remitos;
    for (int i = 0; i < LvwOC.Filas() && !paso.Salio(); ++i) {
        paso([&] {
            const std::vector<QString>& t = LvwOC.At(i).Textos;
            if (todas || Marcada(i)) remitos.push_back({t.at(1), t.at(2)});
        });
    }
    const bool cargado = !paso.Salio() && CargaRemitos(remitos, paso);
    if (paso.Salio()) {
        // An abandoned load leaves no half of the notes in the grids.
        VuelveALista();
        return;
    }
    if (!cargado) {
        MsgBox(QStringLiteral("No se han encontrado Pedidos seleccionados para realizar la segunda instancia "
                              "del proceso de Recepción."),
               operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        VuelveALista();
        detalle_.CierraCarga(paso);
    }
}

void DocumentoRecepcion::VuelveALista() {
    Aviso aviso(*this);
    detalle_.EncolumnarGrillas();
    BloqueaLista(false);
    Ctl.SSTab1 = 0;
    Ctl.cmdCargar.Habilitado = true;
    Ctl.Barra.Estado0B = false;
    Ctl.FrmEncHabilitado = true;
}

void DocumentoRecepcion::CargarDetalleGrabado() {
    PasosConManejo paso(puerto_->Manejo());
    std::vector<QString> numeros;
    for (int i = 0; i < LvwOC.Filas() && !paso.Salio(); ++i)
        paso([&] { numeros.push_back(LvwOC.At(i).Textos.at(2)); });
    if (!paso.Salio()) CargaRemitosGrabados(numeros, paso);
}

void DocumentoRecepcion::PreparaImportacion(PasosConManejo& paso) {
    Aviso aviso(*this);
    paso([&] { DetalleOn(true); });
    paso([&] { Ctl.cmdCargar.Habilitado = false; });
    paso([&] { Ctl.Barra.Estado0B = true; });
    paso([&] { Ctl.FrmEncHabilitado = false; });
    // The detail tab, the checked notes not loaded; the list tab out of reach.
    paso([&] { Ctl.SSTab1 = 1; });
    paso([&] { Ctl.SSTab1Habilitada[0] = false; });
}

}  // namespace recepcion
