#pragma once
// What the two main windows (the reception and the transfer) share in how they are built and laid
// out: their letter, field widths and captions, the tabs' title bars and pages, the detail grids'
// pages, the colour legend with its help picture, and keeping the window maximised.
#include <QEvent>
#include <QObject>
#include <QString>
#include <utility>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace controles {
class FlexGrid;
class TextBox;
}  // namespace controles
namespace dialogos {
struct EstadoBoton;
struct EstadosBarra;
}  // namespace dialogos
namespace Pendrix2021 {
class Pendrix;
}

namespace principal {

// The window was designed in an 8-point sans serif: its column widths fit that letter. Each control
// gets it too (bold ones stay bold), since a skin's style sheet keeps controls from inheriting
// their window's.
void AplicaLetra(QWidget& Ventana);

// Width of a field of `Caracteres` characters.
int AnchoCampo(const QWidget& Campo, int Caracteres);
// A field's caption, right-aligned beside it.
QLabel* Etiqueta(const QString& Texto, QWidget* Padre);

// A tab's title bar: white bold text on the colour the legend gives it.
QLabel* TituloPestana(const char* Nombre, QWidget* Padre);
// A page of the tab control with its title bar at the top; the caller adds the rest to the layout.
std::pair<QWidget*, QVBoxLayout*> Pagina(QTabWidget& Pestanas, const QString& Titulo, QLabel* TituloBarra);
// A detail page: the title bar over the grid's view, and the grid's cell editor on the page, hidden.
controles::TextBox* PaginaDeGrilla(QTabWidget& Pestanas, const QString& Titulo, QLabel* TituloBarra,
                                   controles::FlexGrid& Grilla, const char* NombreEditor);
// The tick-all box in the header cell of a list's tick column.
QCheckBox* MarcaTodas(QWidget& Cabecera, const QString& Texto, const QString& Ayuda);

// The colour legend: a frame over the window's centre, hidden until the help picture shows it.
struct Leyenda {
    QFrame* FrmHelp = nullptr;
    QLabel* lblColorArticulos = nullptr;
    QLabel* lblColorServicios = nullptr;
    QLabel* lblColorOtros = nullptr;
    QLabel* lblColorEditables = nullptr;
    QLabel* lblColorSinDatos = nullptr;
    QLabel* lblColorAutoActualizables = nullptr;
};
Leyenda CreaLeyenda(QWidget& Centro);
// The picture whose click shows and hides the legend.
QLabel* ImagenAyuda(QWidget* Padre);
// A label's back colour, a Windows colour value.
void PintaFondo(QLabel& Etiqueta, long Color);
// The legend at the bottom right of the tabs.
void UbicaLeyenda(QFrame& FrmHelp, const QWidget& Pestanas);

// A window restored to its normal size maximises itself again; a minimised one stays so.
// `Maximizando` keeps the resize this causes from doing it again.
void MantieneMaximizada(QWidget& Ventana, bool& Maximizando);

// A button and the toolbar as the document holds them; of a pair of buttons that share a place, the
// one made visible comes to the front.
void PoneBoton(QPushButton& Boton, const dialogos::EstadoBoton& Estado);
void PoneBarra(Pendrix2021::Pendrix& Barra, const dialogos::EstadosBarra& Estados);

// The expiry date of a perishable line asked in the expiry dialog over `Padre`, naming its article,
// the box showing `Fecha`: the date accepted as "YYYYMMDD", empty when the operator cancelled; where
// the line may go without a date (`AdmiteSinFecha`), the box accepted empty answers
// perecedero::kSinFecha.
QString PideVencimiento(QWidget* Padre, const QString& Fecha, const QString& Articulo,
                        const QString& Descripcion, bool AdmiteSinFecha = false);

// While a save or a load runs, the operator's keys and clicks on the window (and on the lists its
// combos open) are dropped: the work lets the window's events run (the progress board repaints)
// and an edit or a command in the middle of it would change what is being saved or read. Its own
// dialogs and the board are windows of their own; each dialog shown meanwhile first drops what
// arrived before it (operador::RetieneEntrada), so nothing typed during the work answers it.
class EntradaRetenida : public QObject {
  public:
    explicit EntradaRetenida(QWidget& Ventana);
    ~EntradaRetenida() override;
    EntradaRetenida(const EntradaRetenida&) = delete;
    EntradaRetenida& operator=(const EntradaRetenida&) = delete;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    bool DeLaVentana(const QWidget& Control) const;
    QWidget& ventana_;
};

}  // namespace principal
