#pragma once
// The skin control: a skin is a Qt style sheet. LoadSkin reads it from the skin file, or, when the
// skin is a folder, from the settings file inside that folder; ApplyWindow gives it to a window.
// A skin that cannot be read is no error: the windows keep (or return to) the default look.
// ApplyOptions bit 1 also gives the skin to every other window of the program (its dialogs),
// through the application's style sheet; the other bits are kept but mean nothing here.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace controles {

class SkinFramework : public QObject {
    Q_OBJECT

  public:
    explicit SkinFramework(QObject* parent = nullptr);
    ~SkinFramework() override;

    // True when a style sheet was read. Folders may be written with "\" as the program does.
    bool LoadSkin(const QString& skinFile, const QString& settingsFile = QString());
    void ApplyWindow(QWidget* ventana);
    long ApplyOptions() const { return opciones_; }
    void SetApplyOptions(long opciones);

    // The style sheet in force; empty for the default look.
    QString HojaDeEstilo() const { return hoja_; }

  private:
    void Aplica();

    QString hoja_;
    long opciones_ = 0;
    std::vector<QPointer<QWidget>> ventanas_;
    bool aplicada_ = false;      // the windows carry our style sheet
    bool enAplicacion_ = false;  // the application's style sheet is ours
};

}  // namespace controles
