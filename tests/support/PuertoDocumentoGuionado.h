#pragma once
// What both forms' scripted ports answer alike, over the form's own port `Puerto` and document
// `Documento`: messages and the library's error dialog go to the scripted operator; lookups and
// the date picker answer what the test gave them (one nobody announced is told to AlInesperado);
// the board, the events let run, the focus and a field's Enter or check (which checks it) are
// written down; the file dialogs go to the scripted operator.
#include "outside/controls/CommonDialog.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace prueba {

template <class Puerto, class Documento>
class PuertoDocumentoGuionado : public Puerto {
  public:
    Documento* Doc = nullptr;

    QStringList Cartel;  // "inicio <title> <cancel allowed>", the lines shown, "cierre"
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
    std::vector<int16_t> Comprobados;
    int Vaciados = 0;
    // Told of a lookup or date picker nobody announced (the tests fail there).
    std::function<void(const QString&)> AlInesperado;

    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) override {
        return operador::MsgBox(Texto, Estilo, Titulo);
    }
    int TrataError(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) override {
        return Dovrant2::Utilidades::TrataError(Error, std::nullopt, Rutina);
    }
    void CartelInicio(const QString& Titulo, bool PermiteCancelar) override {
        if (AlAbrirCartel) AlAbrirCartel(Titulo);
        Cartel << QStringLiteral("inicio %1 %2").arg(Titulo).arg(PermiteCancelar);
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
            Inesperado("unexpected lookup: " + TablaOSentencia);
            return QString();
        }
        const QString r = Consultas.front();
        Consultas.pop_front();
        return r;
    }
    bool PideFecha(QString& Fecha) override {
        FechasMostradas << Fecha;
        if (Fechas.empty()) {
            Inesperado(QStringLiteral("unexpected date picker"));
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
    // A field checked where the focus is (before a load) is checked too.
    void CompruebaCampo(int16_t Indice) override {
        Comprobados.push_back(Indice);
        if (Doc) Doc->CampoValida(Indice);
    }
    void MuestraDialogoArchivo(controles::CommonDialog& CD, bool Guardar) override {
        if (Guardar)
            CD.ShowSave();
        else
            CD.ShowOpen();
    }

  protected:
    void Inesperado(const QString& Que) {
        if (AlInesperado) AlInesperado(Que);
    }

  private:
    int lineas_ = 0;
};

}  // namespace prueba
