#pragma once
// The text box as the program addresses it: a line edit with the name of the data field that the
// form's field check applies to what is typed (DataField), a free text the form keeps with it
// (Tag, the table its lookup lists) and MaxLength, where 0 means no limit.
#include <QLineEdit>
#include <QString>

namespace controles {

class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(const QString& nombre = QString(), QWidget* parent = nullptr);

    QString Name() const { return objectName(); }
    QString DataField() const { return dataField_; }
    void SetDataField(const QString& campo) { dataField_ = campo; }
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    // 0 means no limit; a negative length raises 380.
    long MaxLength() const { return maxLength_; }
    void SetMaxLength(long largo);

  private:
    QString dataField_;
    QString tag_;
    long maxLength_ = 0;
};

}  // namespace controles
