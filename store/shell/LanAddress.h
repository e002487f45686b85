#pragma once

#include "common/platform/HostAddress.h"

#include <QObject>
#include <QString>
#include <functional>

class Dialogs;

// The LAN address window's logic: the workstation's address, to be used as
// the server address of a data path.
class LanAddress : public QObject {
    Q_OBJECT
public:
    using LookUp = std::function<HostAddress()>;

    // lookUp: the workstation's own address where empty.
    explicit LanAddress(Dialogs& dialogs, LookUp lookUp = {}, QObject* parent = nullptr);

    void find(); // "Lan ip ögren"
    const QString& text() const { return m_text; }

signals:
    void textChanged(const QString& text);

private:
    void setText(const QString& text);

    Dialogs& m_dialogs;
    LookUp m_lookUp;
    QString m_text;
};
