#pragma once
// The reception's tests: the demo databases (the main one with the demo rows, the statistics one),
// the program's skins in the program folder, and the reception window opened as the program opens
// it, with a session command line; or, for the grids alone, the session's connection on the demo
// data. Every prompt the window shows must be announced to the scripted operator.
#include "SesionPrueba.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/ListView.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/GrabacionRecepcion.h"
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
        qApp->setStyleSheet(QString());
        SesionPrueba::TearDown();
    }

    // The window after its load, on the demo data.
    Frm_Mv_Ingresorio& Abre(const QString& linea = kLineaDemo) {
        ventana = std::make_unique<Frm_Mv_Ingresorio>();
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

    std::unique_ptr<Frm_Mv_Ingresorio> ventana;
};

// A saving half whose answers the test decides: a field check that refuses what `Rechaza` says
// and saves that end as the test lists them.
class GrabacionGuionada final : public recepcion::GrabacionRecepcion {
  public:
    enum Resultado { Grabada, Duplicada, Fallida };
    explicit GrabacionGuionada(Frm_Mv_Ingresorio& f) : f_(f) {}

    std::function<bool(const controles::TextBox&)> Rechaza = [](const controles::TextBox&) { return false; };
    std::vector<Resultado> Grabaciones;
    int Chequeos = 0;
    int Guardadas = 0;
    int Reportes = 0;
    QStringList NumerosIntentados;

    void CampoValida(controles::TextBox& Texto) override {
        ++Chequeos;
        f_.Estado.HuboError = Rechaza(Texto);
    }
    bool Datosvalidos() override {
        f_.Estado.HuboError = false;
        return true;
    }
    void ActualizarDatos() override {
        NumerosIntentados << f_.Estado.IdComprobanteActual;
        const Resultado r =
            Guardadas < static_cast<int>(Grabaciones.size()) ? Grabaciones[Guardadas] : Grabada;
        ++Guardadas;
        f_.Estado.HuboError = r != Grabada;
        f_.Estado.NumeroDuplicado = r == Duplicada;
    }
    void cmdConsultar() override {}
    void MostrarReporte(bool) override { ++Reportes; }
    void cmdExportar_Click() override {}
    void cmdImportar_Click() override {}

  private:
    Frm_Mv_Ingresorio& f_;
};

}  // namespace prueba
