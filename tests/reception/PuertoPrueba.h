#pragma once
// The reception document's port in the tests that need no window: messages go to the scripted
// operator, the differences to their dialogs through it; the board, the header check, what follows
// a save and the rest are written down, answered as the test says.
#include "outside/controls/MedidaTexto.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/PuertoRecepcion.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace prueba {

class PuertoGuionado : public recepcion::PuertoRecepcion {
  public:
    QStringList Cartel;  // "inicio <title>", the lines shown, "cierre"
    bool CartelAbierto = false;
    int Eventos = 0;
    bool CabeceraValida = true;  // what the header check answers
    int ChequeosCabecera = 0;
    int Grabadas = 0;
    int Nuevas = 0;
    std::vector<QString> Listados;  // the notes the list shows
    // What happens when the board opens with a title (a window that fails to show it, say).
    std::function<void(const QString&)> AlAbrirCartel;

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
    }
    bool CartelMostrar(const QString& L1, const QString& L2, const QString& L3) override {
        Cartel << L1 + " | " + L2 + " | " + L3;
        return false;
    }
    void CartelCerrar() override {
        if (CartelAbierto) Cartel << QStringLiteral("cierre");
        CartelAbierto = false;
    }
    void DejaCorrerEventos() override { ++Eventos; }
    bool PideDiferencias(controles::FlexGrid& Diferencias) override {
        return recepcion::PideDiferenciasEnDialogo(Diferencias, nullptr);
    }
    bool ChequeaCabecera() override {
        ++ChequeosCabecera;
        return CabeceraValida;
    }
    void Grabada(PasosConManejo&) override { ++Grabadas; }
    void Nueva() override { ++Nuevas; }
    std::vector<QString> RemitosListados() override { return Listados; }
    void PreparaImportacion(PasosConManejo&) override {}
    const controles::MedidorTexto& Medidor() override { return medidor_; }

  private:
    // Eight points a character: the hidden grids' widths say nothing the save keeps.
    class Medidor_ final : public controles::MedidorTexto {
      public:
        long TextWidth(const QString& texto) const override { return 120L * texto.size(); }
    } medidor_;
};

}  // namespace prueba
