#pragma once
// The text box as the program addresses it: a line edit with the name of the data field that the
// form's field check applies to what is typed (DataField), a free text the form keeps with it
// (Tag: the field's mask word, or the table its lookup lists) and MaxLength, where 0 means no
// limit. Its key events reach the form as the program's handlers expect them: KeyDown with the
// key code, then KeyPress with the character code; a handler that sets the code to 0 swallows the
// key, one that changes the character code types that character instead.
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <optional>

namespace controles {

class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(const QString& nombre = QString(), QWidget* parent = nullptr);

    QString Name() const { return objectName(); }
    // The index in its control array; nothing for a lone box.
    std::optional<int16_t> Index() const;
    QString DataField() const { return dataField_; }
    void SetDataField(const QString& campo) { dataField_ = campo; }
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    // 0 means no limit; a negative length raises 380.
    long MaxLength() const { return maxLength_; }
    void SetMaxLength(long largo);

    QString Text() const { return text(); }
    // The caret goes to the end of the new text.
    void SetText(const QString& texto) { setText(texto); }
    // Start of the selection, or the caret when nothing is selected; setting it clears the
    // selection. Positions beyond the text go to its end.
    long SelStart() const;
    void SetSelStart(long posicion);
    long SelLength() const;
    // Selects from SelStart on.
    void SetSelLength(long largo);
    QString SelText() const { return selectedText(); }

    // The form's tab number; the focus chain follows it once the form numbers its boxes.
    long TabIndex() const { return tabIndex_; }
    void SetTabIndex(long n) { tabIndex_ = n; }

  signals:
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    QString dataField_;
    QString tag_;
    long maxLength_ = 0;
    long tabIndex_ = 0;
};

}  // namespace controles
