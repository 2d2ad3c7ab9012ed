#pragma once
// The status bar with panels addressed by key or by position (from 1), each with its text and
// tool tip. The form defines the panels. An unknown key raises 35601 and a position outside the
// panels 35600, as the toolkit's collections do.
#include <QStatusBar>
#include <QString>
#include <deque>

class QLabel;

namespace controles {

namespace errpaneles {
constexpr long IndiceFueraDeRango = 35600;
constexpr long ElementoNoEncontrado = 35601;
constexpr long ClaveRepetida = 35602;
}  // namespace errpaneles

class Panel {
  public:
    QString Key() const { return clave_; }
    long Index() const { return indice_; }
    QString Text() const;
    void SetText(const QString& texto);
    QString ToolTipText() const;
    void SetToolTipText(const QString& texto);

  private:
    friend class StatusBar;
    Panel(QString clave, long indice, QLabel* etiqueta)
        : clave_(std::move(clave)), indice_(indice), etiqueta_(etiqueta) {}
    QString clave_;
    long indice_;
    QLabel* etiqueta_;
};

class StatusBar : public QStatusBar {
    Q_OBJECT

  public:
    explicit StatusBar(QWidget* parent = nullptr);

    // A new last panel; a panel that fills the room the others leave when `ocupaResto`. The key
    // may be empty; a key already used raises 35602.
    Panel& AgregaPanel(const QString& clave, const QString& texto = QString(), bool ocupaResto = false);

    long PanelCount() const { return static_cast<long>(paneles_.size()); }
    Panel& Panels(long indice);           // from 1
    Panel& Panels(const QString& clave);  // without regard to case
    Panel& Panels(const char* clave) { return Panels(QString::fromUtf8(clave)); }
    bool ExistePanel(const QString& clave) const;

  private:
    std::deque<Panel> paneles_;  // references stay valid as panels are added
};

}  // namespace controles
