#pragma once
// The reception's tests: the demo databases (the main one with the demo rows, the statistics one),
// the program's skins in the program folder, and the reception's document on the session a
// window's load opens, answered by a scripted port; or the reception window opened as the program
// opens it, with a session command line. Every prompt must be announced to the scripted operator.
#include "PuertoPrueba.h"
#include "SesionPrueba.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/ListView.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ReporteRecepcion.h"
#include "session/Sesion.h"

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
// says (by the field's data field and the value checked), with what they were asked counted.
class GrabacionGuionada {
  public:
    enum Resultado { Grabada, Duplicada, Fallida };

    std::function<bool(const QString&, const QString&)> Rechaza = [](const QString&, const QString&) {
        return false;
    };
    std::vector<Resultado> Grabaciones;
    int Chequeos = 0;
    int Guardadas = 0;
    int Reportes = 0;
    QStringList NumerosIntentados;

    std::unique_ptr<recepcion::DocumentoRecepcion> NuevoDocumento() {
        return std::make_unique<Documento>(*this);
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
        void CampoValida(int16_t Indice) override {
            ++g_.Chequeos;
            const recepcion::CampoRecepcion& c = Campos().at(static_cast<size_t>(Indice));
            Estado.HuboError = g_.Rechaza(c.DataField, c.Texto);
        }
        void CampoValidaCelda(const QString&, const QString& DataField, const QString& Valor) override {
            ++g_.Chequeos;
            Estado.HuboError = g_.Rechaza(DataField, Valor);
        }
        void MostrarReporte(bool) override { ++g_.Reportes; }

      private:
        GrabacionGuionada& g_;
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
        doc.reset();
        guion.reset();
        qApp->setStyleSheet(QString());
        SesionPrueba::TearDown();
    }

    // The window after its load, on the demo data; over the scripted document and checks once the
    // test asked for them.
    Frm_Mv_Ingresorio& Abre(const QString& linea = kLineaDemo) {
        ventana = guion ? std::make_unique<Frm_Mv_Ingresorio>(guion->NuevoDocumento())
                        : std::make_unique<Frm_Mv_Ingresorio>();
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

    // The document on the session a window's load opens, answered by the scripted port and set up
    // as the load leaves it: a new reception begun and the list laid out.
    recepcion::DocumentoRecepcion& Documento() {
        QString oracle;
        EXPECT_TRUE(IniciaSesion(false, kLineaDemo, oracle, ado::adUseClient));
        doc = guion ? guion->NuevoDocumento() : std::make_unique<recepcion::DocumentoRecepcion>();
        doc->PonePuerto(puerto);
        puerto.Doc = doc.get();
        puerto.AlInesperado = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        doc->Carga();
        doc->AbrirRecordset(doc->Estado.TablaActiva);
        doc->PoneTituloMotivo();
        doc->Inicializa();
        doc->EncolumnarList();
        doc->DetalleOn(true);
        return *doc;
    }
    // The document the test works on: the window's, when it opened one.
    recepcion::DocumentoRecepcion& D() const { return ventana ? ventana->Documento() : *doc; }
    // A field's text, and a value typed into a field and checked as Enter does.
    QString Texto(const QString& dataField) const { return D().Texto(dataField); }
    recepcion::CampoRecepcion& C(const QString& dataField) const {
        return D().CampoEn(D().Indice(dataField));
    }
    void Valida(const QString& dataField, const QString& valor) {
        C(dataField).Texto = valor;
        D().CampoValida(D().Indice(dataField));
    }

    controles::TextBox& Campo(const QString& dataField) {
        for (auto [i, caja] : ventana->TxtFields.Elementos())
            if (caja->DataField().compare(dataField, Qt::CaseInsensitive) == 0) return *caja;
        throw std::runtime_error("no field " + dataField.toStdString());
    }

    // A row of the list of notes, as the list view addresses it.
    class FilaLista {
      public:
        FilaLista() = default;
        FilaLista(controles::ModeloLista* lista, int fila) : lista_(lista), fila_(fila) {}
        bool IsNull() const { return lista_ == nullptr; }
        // Its position in the list as shown, from 1.
        long Index() const { return fila_ + 1; }
        QString SubItems(int i) const { return lista_->At(fila_).Textos.at(static_cast<size_t>(i)); }
        // Never while the list shows no tick boxes.
        bool Checked() const { return lista_->ConCasillas() && lista_->At(fila_).Marcada; }
        void SetChecked(bool marcada) { lista_->PoneMarca(fila_, marcada); }

      private:
        controles::ModeloLista* lista_ = nullptr;
        int fila_ = -1;
    };

    // The list's rows: their number column (2).
    QStringList Numeros() const {
        QStringList l;
        for (int i = 0; i < D().LvwOC.Filas(); ++i) l << D().LvwOC.At(i).Textos.at(2);
        return l;
    }
    FilaLista Fila(const QString& numero) const {
        const int i = D().LvwOC.Busca(2, numero);
        return i < 0 ? FilaLista() : FilaLista(&D().LvwOC, i);
    }
    // The centre of a list row's tick box on the window's view.
    QPoint Casilla(const FilaLista& fila) {
        controles::VistaLista& lista = *ventana->LvwOC;
        const QRect r = lista.visualRect(D().LvwOC.index(static_cast<int>(fila.Index() - 1), 0));
        return QPoint(r.left() + 12, r.center().y());
    }
    // Ticks the notes of the list, by number.
    void Marca(std::initializer_list<int> numeros) {
        for (int n : numeros) {
            FilaLista f = Fila(Remito(n));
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

    // The per-voucher grid's row of the article in the note (the n-th such row of the note, from 0);
    // -1, and the test fails, when there is none.
    static long FilaDeArticulo(const controles::FlexGrid& g, int nota, const QString& articulo, int vez = 0) {
        bool enNota = false;
        for (long r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, recepcion::col::Tipo) == "CPTE") enNota = g.TextMatrix(r, 1) == Remito(nota);
            if (enNota && g.TextMatrix(r, recepcion::col::Tipo) == "A" &&
                g.TextMatrix(r, recepcion::col::Codigo) == articulo && vez-- == 0)
                return r;
        }
        ADD_FAILURE() << "no row of " << articulo.toStdString() << " in " << nota;
        return -1;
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
    PuertoRecepcionGuionado puerto;
    std::unique_ptr<recepcion::DocumentoRecepcion> doc;
    std::unique_ptr<Frm_Mv_Ingresorio> ventana;
};

}  // namespace prueba
