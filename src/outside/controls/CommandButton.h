#pragma once
// The command button as the forms design it: a caption written with long runs of blanks, as
// "      [F11]         &Reporte Detallado  ", was laid out by the designer's button width into
// lines at those runs ("[F11]" over "Reporte Detallado"); the button is as wide as its widest such
// line, shows the caption on one line when its width allows it, else on those lines (a line still
// too long breaks between words). "&" marks the Alt key of the button, as in any push button.
#include <QPushButton>
#include <QStringList>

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
    // The caption's words as they are painted on one line, one blank between them.
    QString Palabras() const { return text().simplified(); }
    // The caption's lines as designed: its parts between runs of three blanks or more.
    QStringList Lineas() const;
    // What is painted in a text area `Ancho` pixels wide.
    QString TextoEn(int Ancho) const;
};

}  // namespace controles
