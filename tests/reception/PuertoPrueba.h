#pragma once
// The reception document's port in the tests that need no window: messages and the library's error
// dialog go to the scripted operator, the differences and the expiry date to their dialogs through
// it; lookups and the date picker answer what the test gave them (one nobody announced fails the
// test); the board, the focus, a field's Enter and a note's state view are written down.
#include "dialogs/VentanaPrincipal.h"
#include "outside/controls/CommonDialog.h"
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/PuertoRecepcion.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace prueba {

class PuertoGuionado : public recepcion::PuertoRecepcion {
  public:
    recepcion::DocumentoRecepcion* Doc = nullptr;

    QStringList Cartel;  // "inicio <title>", the lines shown, "cierre"
    bool CartelAbierto = false;
    int CancelaEnLinea = 0;  // the board's Cancel is pressed when it shows this line (from 1)
    int Eventos = 0;
    // What the operator does the first time the document lets the window's events run.
    std::function<void()> AlCorrerEventos;
    // What happens when the board opens with a title (a window that fails to show it, say).
    std::function<void(const QString&)> AlAbrirCartel;
    std::deque<QString> Consultas;  // the answers of the lookups, in order
    QStringList Consultado;         // what each lookup listed
    std::deque<QString> Fechas;     // the dates the picker leaves ("" cancels)
    QStringList FechasMostradas;    // the date each picker opened on
    std::vector<int16_t> Focos;
    std::vector<int16_t> Enters;
    int Vaciados = 0;
    // The state views asked for: type, point of sale, number, letter and the pending view.
    std::vector<QStringList> Estados;
    // Told of a lookup or date picker nobody announced (the tests fail there).
    std::function<void(const QString&)> AlInesperado;

    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) override {
        return operador::MsgBox(Texto, Estilo, Titulo);
    }
    // The library's dialog, answered by the scripted operator.
    int TrataError(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) override {
        return Dovrant2::Utilidades::TrataError(Error, std::nullopt, Rutina);
    }
    void CartelInicio(const QString& Titulo, bool) override {
        if (AlAbrirCartel) AlAbrirCartel(Titulo);
        Cartel << "inicio " + Titulo;
        CartelAbierto = true;
        lineas_ = 0;
    }
    bool CartelMostrar(const QString& L1, const QString& L2, const QString& L3) override {
        Cartel << L1 + " | " + L2 + " | " + L3;
        return ++lineas_ == CancelaEnLinea;
    }
    void CartelCerrar() override {
        if (CartelAbierto) Cartel << QStringLiteral("cierre");
        CartelAbierto = false;
    }
    void DejaCorrerEventos() override {
        ++Eventos;
        if (auto accion = std::exchange(AlCorrerEventos, nullptr)) accion();
    }
    QString Consulta(const QString& TablaOSentencia, const QString&) override {
        Consultado << TablaOSentencia;
        if (Consultas.empty()) {
            if (AlInesperado) AlInesperado("unexpected lookup: " + TablaOSentencia);
            return QString();
        }
        const QString r = Consultas.front();
        Consultas.pop_front();
        return r;
    }
    bool PideFecha(QString& Fecha) override {
        FechasMostradas << Fecha;
        if (Fechas.empty()) {
            if (AlInesperado) AlInesperado(QStringLiteral("unexpected date picker"));
            return false;
        }
        const QString r = Fechas.front();
        Fechas.pop_front();
        if (r.isEmpty()) return false;
        Fecha = r;
        return true;
    }
    void CamposVaciados() override { ++Vaciados; }
    void EnfocaCampo(int16_t Indice) override { Focos.push_back(Indice); }
    // Enter in a field checks it.
    void EnterEnCampo(int16_t Indice) override {
        Enters.push_back(Indice);
        if (Doc) Doc->CampoValida(Indice);
    }
    QString PideVencimiento(const QString& Fecha, const QString& Articulo,
                            const QString& Descripcion) override {
        return principal::PideVencimiento(nullptr, Fecha, Articulo, Descripcion);
    }
    // The file dialogs go to the scripted operator.
    void MuestraDialogoArchivo(controles::CommonDialog& CD, bool Guardar) override {
        if (Guardar)
            CD.ShowSave();
        else
            CD.ShowOpen();
    }
    void MuestraEstadoRemito(const QString& Tc, const QString& Sucursal, const QString& Numero,
                             const QString& Letra, const QString& VistaPendientes) override {
        Estados.push_back({Tc, Sucursal, Numero, Letra, VistaPendientes});
    }
    bool PideDiferencias(controles::FlexGrid& Diferencias) override {
        return recepcion::PideDiferenciasEnDialogo(Diferencias, nullptr);
    }
    const controles::MedidorTexto& Medidor() override { return medidor_; }

  private:
    int lineas_ = 0;
    // Eight points a character: the hidden grids' widths say nothing the save keeps.
    class Medidor_ final : public controles::MedidorTexto {
      public:
        long TextWidth(const QString& texto) const override { return 120L * texto.size(); }
    } medidor_;
};

}  // namespace prueba
