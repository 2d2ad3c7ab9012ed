#pragma once
// The serial-port communications control, as far as the program uses it: the kind of the last
// communication event, and the event itself. Nothing here opens a port.
#include <QObject>
#include <QString>

namespace controles {

class MSComm : public QObject {
    Q_OBJECT

  public:
    explicit MSComm(const QString& nombre = QString(), QObject* parent = nullptr) : QObject(parent) {
        setObjectName(nombre);
    }

    QString Name() const { return objectName(); }
    // The last communication event or error; 0 until one happens.
    int CommEvent() const { return commEvent_; }

  signals:
    void OnComm();

  private:
    int commEvent_ = 0;
};

}  // namespace controles
