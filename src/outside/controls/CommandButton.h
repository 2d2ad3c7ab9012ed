#pragma once
// The command button as the forms design it: its caption breaks into lines at the button's width
// (a caption written with runs of blanks, as "      [F9]         &Cargar   ", shows "[F9]" over
// "Cargar"), and "&" marks the Alt key of the button, as in any push button.
#include <QPushButton>

namespace controles {

class CommandButton : public QPushButton {
    Q_OBJECT

  public:
    explicit CommandButton(const QString& caption = QString(), QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    // The caption's words as they are painted, one run of blanks between them.
    QString Palabras() const { return text().simplified(); }
};

}  // namespace controles
