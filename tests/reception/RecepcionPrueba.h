#pragma once
// The reception's tests: the demo databases (the main one with the demo rows, the statistics one),
// the program's skins in the program folder, and the reception window opened as the program opens
// it, with a session command line; or, for the grids alone, the session's connection on the demo
// data. Every prompt the window shows must be announced to the scripted operator.
#include "SesionPrueba.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/ListView.h"
#include "reception/ChequeosRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ReporteRecepcion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace prueba {

inline const QString kLineaDemo =
    "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=;@UsuarioLogeado=sa;@Caja=1;@Menu=;"
    "@ParametroAdicional=;zorp@";

// The numbers of the demo's delivery notes ("0001" point of sale, letter "R").
inline QString Remito(int numero) {
    return QStringLiteral("0001%1R").arg(numero, 8, 10, QLatin1Char('0'));
}

// A document whose saves end as the test lists them and whose checks refuse what `Rechaza`
// says, with what they were asked counted.
class GrabacionGuionada {
  public:
    enum Resultado { Grabada, Duplicada, Fallida };

    std::function<bool(const controles::TextBox&)> Rechaza = [](const controles::TextBox&) { return false; };
    std::vector<Resultado> Grabaciones;
    int Chequeos = 0;
    int Guardadas = 0;
    int Reportes = 0;
    QStringList NumerosIntentados;

    std::unique_ptr<recepcion::DocumentoRecepcion> NuevoDocumento() {
        return std::make_unique<Documento>(*this);
    }
    std::unique_ptr<recepcion::ChequeosRecepcion> NuevosChequeos(Frm_Mv_Ingresorio& f) {
        return std::make_unique<Chequeos_>(*this, f);
    }

  private:
    class Documento final : public recepcion::DocumentoRecepcion {
      public:
        explicit Documento(GrabacionGuionada& g) : g_(g) {}
        bool Datosvalidos() override {
            Estado.HuboError = false;
            return true;
        }
        void ActualizarDatos() override {
            g_.NumerosIntentados << Estado.IdComprobanteActual;
            const Resultado r = g_.Guardadas < static_cast<int>(g_.Grabaciones.size())
                                    ? g_.Grabaciones[static_cast<size_t>(g_.Guardadas)]
                                    : Grabada;
            ++g_.Guardadas;
            Estado.HuboError = r != Grabada;
            Estado.NumeroDuplicado = r == Duplicada;
        }

      private:
        GrabacionGuionada& g_;
    };
    class Chequeos_ final : public recepcion::ChequeosRecepcion {
      public:
        Chequeos_(GrabacionGuionada& g, Frm_Mv_Ingresorio& f) : g_(g), f_(f) {}
        void CampoValida(controles::TextBox& Texto) override {
            ++g_.Chequeos;
            f_.Estado.HuboError = g_.Rechaza(Texto);
        }
        void cmdConsultar() override {}
        void MostrarReporte(bool) override { ++g_.Reportes; }

      private:
        GrabacionGuionada& g_;
        Frm_Mv_Ingresorio& f_;
    };
};

class RecepcionPrueba : public SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        // As the program does at start.
        recepcion::RegistraReporteRecepcion();
        CreaBase("PRUEBA", Esquema::Principal, true);
        CreaBase("KT_ESTADISTICAS", Esquema::Estadisticas, true);
        const QString origen = QStringLiteral(DEPOSITO_FUENTES_DIR "/resources/Styles");
        QDir(Carpeta()).mkpath("Styles");
        QFile::copy(origen + "/Vista.cjstyles", Carpeta() + "/Styles/Vista.cjstyles");
    }
    void TearDown() override {
        ventana.reset();
        guion.reset();
        qApp->setStyleSheet(QString());
        SesionPrueba::TearDown();
    }

    // The window after its load, on the demo data; over the scripted document and checks once the
    // test asked for them.
    Frm_Mv_Ingresorio& Abre(const QString& linea = kLineaDemo) {
        ventana = guion ? std::make_unique<Frm_Mv_Ingresorio>(guion->NuevoDocumento())
                        : std::make_unique<Frm_Mv_Ingresorio>();
        if (guion) ventana->PoneChequeos(guion->NuevosChequeos(*ventana));
        ventana->LineaComando = linea;
        EXPECT_TRUE(ventana->Form_Load());
        return *ventana;
    }
    // Shown as the program shows it, and active.
    Frm_Mv_Ingresorio& AbreYMuestra(const QString& linea = kLineaDemo) {
        Frm_Mv_Ingresorio& f = Abre(linea);
        f.showMaximized();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    controles::TextBox& Campo(const QString& dataField) {
        for (auto [i, caja] : ventana->TxtFields.Elementos())
            if (caja->DataField().compare(dataField, Qt::CaseInsensitive) == 0) return *caja;
        throw std::runtime_error("no field " + dataField.toStdString());
    }

    // The list's rows: their number column (2).
    QStringList Numeros() const {
        QStringList l;
        for (long i = 1; i <= ventana->LvwOC->ListItemsCount(); ++i)
            l << ventana->LvwOC->ListItems(i).SubItems(2);
        return l;
    }
    controles::ListItem Fila(const QString& numero) const {
        for (long i = 1; i <= ventana->LvwOC->ListItemsCount(); ++i)
            if (ventana->LvwOC->ListItems(i).SubItems(2) == numero) return ventana->LvwOC->ListItems(i);
        return {};
    }
    // The centre of a list row's check box.
    QPoint Casilla(const controles::ListItem& fila) {
        QTreeWidget& lista = *ventana->LvwOC;
        const QRect r = lista.visualItemRect(lista.topLevelItem(static_cast<int>(fila.Index() - 1)));
        return QPoint(r.left() + 12, r.center().y());
    }
    // Ticks the notes of the list, by number.
    void Marca(std::initializer_list<int> numeros) {
        for (int n : numeros) {
            controles::ListItem f = Fila(Remito(n));
            ASSERT_FALSE(f.IsNull()) << Remito(n).toStdString();
            f.SetChecked(true);
        }
    }

    // Lists the pending notes, ticks `notas` and opens the per-voucher detail by its tab, as the
    // operator does.
    void AbreDetalle(std::initializer_list<int> notas) {
        ventana->cmdCargar_Click();
        Marca(notas);
        QTabBar* barra = ventana->SSTab1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(1).center());
        ASSERT_EQ(ventana->SSTab1->currentIndex(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }

    // The texts of a grid row from column 0 to `hasta`.
    static QStringList FilaGrilla(const controles::FlexGrid& g, long fila, long hasta) {
        QStringList l;
        for (long c = 0; c <= hasta; ++c) l << g.TextMatrix(fila, c);
        return l;
    }
    static long ColorCelda(controles::FlexGrid& g, long fila, long columna) {
        g.SetRow(fila);
        g.SetCol(columna);
        return g.CellBackColor();
    }

    // The scripted save and checks the next window opened takes.
    GrabacionGuionada& Guion() {
        guion = std::make_unique<GrabacionGuionada>();
        return *guion;
    }

    std::unique_ptr<GrabacionGuionada> guion;
    std::unique_ptr<Frm_Mv_Ingresorio> ventana;
};

}  // namespace prueba
