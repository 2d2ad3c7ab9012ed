// A save renumbered while its number turns out taken: how many tries each limit allows, what the
// state is after each way it ends, and what leaves it.
#include "dialogs/Renumeracion.h"
#include "dialogs/PuertoFormulario.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <deque>

namespace {

using dialogos::FinRenumeracion;

// What the port was told, as "title: text".
class PuertoAnotado final : public dialogos::PuertoFormulario {
  public:
    QStringList Mensajes;
    int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) override {
        EXPECT_EQ(Estilo, operador::vbInformation);
        Mensajes << Titulo + ": " + Texto;
        return operador::vbOK;
    }
    // Each case's steps have their own handler.
    int TrataError(const plataforma::ErrObj&, const std::optional<QString>&) override {
        ADD_FAILURE() << "error dialog";
        return pasos::Abandonar;
    }
    void CartelInicio(const QString&, bool) override {}
    bool CartelMostrar(const QString&, const QString&, const QString&) override { return false; }
    void CartelCerrar() override {}
    void DejaCorrerEventos() override {}
};

// How each try of the save ends.
enum Intento { Grabada, Duplicada, Fallida, Error };

struct Caso {
    const char* nombre;
    std::deque<Intento> intentos;
    bool renumeraFalla;
    FinRenumeracion fin;
    int grabaciones;
    int renumeraciones;
    bool huboError;
};

const QString kAgotada = QStringLiteral(
    "Atención: Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!");

TEST(Renumeracion, IntentosYComoTermina) {
    constexpr int kReintentos = 2;
    const Caso casos[] = {
        {"al_primero", {Grabada}, false, FinRenumeracion::Grabada, 1, 0, false},
        {"tras_dos_duplicados",
         {Duplicada, Duplicada, Grabada},
         false,
         FinRenumeracion::Grabada,
         3,
         2,
         false},
        // The proposed number and two more: all taken.
        {"agotada", {Duplicada, Duplicada, Duplicada, Grabada}, false, FinRenumeracion::Agotada, 3, 3, false},
        {"fallida", {Fallida}, false, FinRenumeracion::Fallida, 1, 0, true},
        {"duplicada_y_fallida", {Duplicada, Fallida}, false, FinRenumeracion::Fallida, 2, 1, true},
        // A step the error dialog leaves is a failed save.
        {"error_al_grabar", {Duplicada, Error}, false, FinRenumeracion::Fallida, 2, 1, true},
        {"error_al_renumerar", {Duplicada, Grabada}, true, FinRenumeracion::Fallida, 1, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PuertoAnotado puerto;
        PasosConManejo paso([](const plataforma::ErrObj&) { return pasos::Abandonar; });
        bool huboError = false;
        bool duplicado = false;
        std::deque<Intento> intentos = c.intentos;
        int grabaciones = 0;
        int renumeraciones = 0;
        const FinRenumeracion fin = dialogos::GrabaRenumerando(
            puerto, paso, kReintentos, {huboError, duplicado},
            [&] {
                ++grabaciones;
                const Intento i = intentos.front();
                intentos.pop_front();
                if (i == Error) throw plataforma::RuntimeError(5, "falla", "prueba");
                huboError = i != Grabada;
                duplicado = i == Duplicada;
            },
            [&] {
                ++renumeraciones;
                // Each number is proposed with the last save's state cleared.
                EXPECT_FALSE(huboError);
                EXPECT_FALSE(duplicado);
                if (c.renumeraFalla) throw plataforma::RuntimeError(5, "falla", "prueba");
            });
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(grabaciones, c.grabaciones);
        EXPECT_EQ(renumeraciones, c.renumeraciones);
        EXPECT_EQ(huboError, c.huboError);
        EXPECT_FALSE(duplicado);
        EXPECT_EQ(puerto.Mensajes, c.fin == FinRenumeracion::Agotada ? QStringList{kAgotada} : QStringList{});
    }
}

}  // namespace
