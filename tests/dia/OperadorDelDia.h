#pragma once
// The operator of the day: answers every message and dialog the way an operator may, chosen at
// random from the day's generator, and keeps every message shown (the refusals among them). Yes
// to saving and to annulling but now and then, no to the report but now and then; the questions that let the
// operator choose (closing orders with pendings, sending a trip's differences) answered either way; the
// differences dialogs gone on to a random deposit, the receiving one among them (refused: the
// proposed one typed back).
#include "outside/operator/Operador.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <random>
#include <vector>

namespace dia {

class OperadorDelDia : public operador::Operador {
  public:
    explicit OperadorDelDia(std::mt19937& azar) : azar_(azar) {}

    QStringList Mensajes;  // every message shown, its lines joined by " / "
    // The deposits the differences dialogs may be sent to, besides the one they propose.
    QStringList DepositosDiferencias{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // The stock motives the operator may type in their place.
    QStringList Motivos{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // The deposit the last differences dialog went on to (empty: none went on), and its motive.
    QString UltimoDepositoDiferencias;
    QString UltimoMotivoDiferencias;
    // Every "deposit|motive" a differences dialog went on to, since the action cleared it.
    QStringList Elegidos;
    // What the operator chose for the differences, question by question and dialog by dialog,
    // since the action cleared it: the order the transfer's question named, the articles the
    // dialog's lines showed (all the reception's dialog says of its note), and the deposit and
    // motive as typed in their fields (empty: the question answered No, or the dialog closed).
    struct Eleccion {
        QString Orden;
        QStringList Articulos;
        QString Deposito;
        QString Motivo;
    };
    std::vector<Eleccion> Elecciones;
    // Run once, while the next question whether to save or annul is open and before it is
    // answered Yes: another program writing as the operator thinks it over (a race).
    std::function<void()> MientrasPregunta;
    // The report is asked for (reading a voucher back), not only now and then.
    bool PideElReporte = false;
    // The question whether to save or annul answered No since the action cleared it.
    bool DijoNoAGrabar = false;
    // How many times the expiry date was asked, and each answer as the rows write a date
    // (yyyymmdd; "" where left without one).
    int FechasPedidas = 0;
    QStringList FechasDadas;
    // The next expiry date box is cancelled (the operator changed its mind about the line).
    bool CancelaFecha = false;

    int MsgBox(const QString& texto, int estilo, const QString& titulo) override;
    QString InputBox(const QString& mensaje, const QString&, const QString&) override {
        Mensajes << mensaje;
        return QString();
    }
    int EjecutaModal(QDialog& d) override;
    QString EligeArchivo(const QString&, const QString&) override { return Archivo; }
    QString EligeArchivoGuardar(const QString&, const QString&, const QString&) override { return Archivo; }
    QString Archivo;

    // The messages shown since `desde`.
    QStringList Desde(qsizetype desde) const { return Mensajes.mid(desde); }

  private:
    int Responde(const QString& texto, int estilo);
    // The order the last differences question named, for the dialog that follows it.
    QString ordenPreguntada_;
    bool Moneda(double p = 0.5) { return std::bernoulli_distribution(p)(azar_); }
    std::mt19937& azar_;
};

}  // namespace dia
