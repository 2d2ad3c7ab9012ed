// PROVISIONAL: the stand-in for the reception's saving half until that half is part of the program.
// Its field check accepts every value and does what the loading half relies on (a stored reception
// typed in its number fields is shown, the search fields take a scanned number, a deposit or an
// account reloads the list); a save tells the operator it cannot be done yet and saves nothing;
// the reception report of the listed notes is already the real one.
#include "components/ReportesFormulario.h"
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/platform/Plataforma.h"
#include "reception/SentenciasRecepcion.h"

#include <QCheckBox>
#include "outside/controls/ListView.h"
#include "outside/operator/Operador.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/GrabacionRecepcion.h"

namespace recepcion {

namespace {

FabricaGrabacion& Fabrica() {
    static FabricaGrabacion f;
    return f;
}

class GrabacionProvisional final : public GrabacionRecepcion {
  public:
    explicit GrabacionProvisional(Frm_Mv_Ingresorio& f) : f_(f) {}

    void CampoValida(controles::TextBox& Texto) override {
        EstadoIngresorio& e = f_.Estado;
        e.HuboError = false;
        const QString campo = Texto.DataField().trimmed().toUpper();
        const QString valor = Texto.Text().trimmed();
        if (campo == "BTC" || campo == "BSUCURSAL" || campo == "BNUMERO" || campo == "BLETRA") {
            // A scanned voucher number: type, point of sale, number and letter at once.
            if (valor.size() != 15) return;
            Caja("BTC").SetText(valor.mid(0, 2));
            Caja("BSUCURSAL").SetText(valor.mid(2, 4));
            Caja("BNUMERO").SetText(valor.mid(6, 8));
            Caja("BLETRA").SetText(valor.mid(14, 1));
            f_.CmdBuscar_Click();
        } else if (campo == "CUENTA") {
            if (valor.isEmpty()) return;
            Caja("FECHA").SetText(plataforma::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
            f_.cmdCargar_Click();
        } else if (campo == "IDDEPOSITOORIGEN") {
            if (!valor.isEmpty() && f_.chkFiltraDep->isChecked() && !e.Grabando) f_.cmdCargar_Click();
        } else if (campo == "SUCURSAL" || campo == "NUMERO" || campo == "LETRA") {
            e.IdComprobanteActual = Caja("SUCURSAL").Text() + Caja("NUMERO").Text() + Caja("LETRA").Text();
            if (e.Grabando || !RecepcionGuardada(e.IdComprobanteActual)) return;
            const int r = operador::MsgBox(
                QStringLiteral("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?"),
                operador::vbYesNo | operador::vbQuestion, QStringLiteral("ATENCIÓN"));
            if (r == operador::vbYes)
                f_.CargarEncabezadoGrabado();
            else
                e.HuboError = true;
        }
    }
    bool Datosvalidos() override {
        f_.Estado.HuboError = false;
        return true;
    }
    void ActualizarDatos() override {
        operador::MsgBox(QStringLiteral("La grabación de recepciones todavía no está disponible."),
                         operador::vbInformation, QStringLiteral("Aviso al Operador"));
        f_.Estado.HuboError = true;
        f_.Estado.NumeroDuplicado = false;
    }
    void cmdConsultar() override {}
    // The notes the list takes: the ticked rows, or every row while it shows no boxes.
    void MostrarReporte(bool Detallado) override {
        std::vector<ComprobanteReporte> notas;
        controles::ListView& lista = *f_.LvwOC;
        for (long i = 1; i <= lista.ListItemsCount(); ++i) {
            const controles::ListItem fila = lista.ListItems(i);
            if (!lista.Checkboxes() || fila.Checked()) notas.push_back({fila.SubItems(1), fila.SubItems(2)});
        }
        MostrarReporteRecepcion(Detallado, notas);
    }
    void cmdExportar_Click() override {}
    void cmdImportar_Click() override {}

  private:
    controles::TextBox& Caja(const char* campo) {
        for (auto [i, caja] : f_.TxtFields.Elementos())
            if (caja->DataField().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) return *caja;
        return f_.TxtFields(-1);
    }
    static bool RecepcionGuardada(const QString& Id) {
        ado::Recordset rs;
        QString sql = recepcion::ConsultaRecepcion(Id);
        gDB->AbrirRecordset(sql, rs);
        const bool hay = !rs.EOF();
        gDB->CierraRecordset(rs);
        return hay;
    }

    Frm_Mv_Ingresorio& f_;
};

}  // namespace

void RegistraGrabacion(FabricaGrabacion f) {
    Fabrica() = std::move(f);
}

std::unique_ptr<GrabacionRecepcion> NuevaGrabacion(Frm_Mv_Ingresorio& Formulario) {
    if (Fabrica()) return Fabrica()(Formulario);
    return std::make_unique<GrabacionProvisional>(Formulario);
}

}  // namespace recepcion
