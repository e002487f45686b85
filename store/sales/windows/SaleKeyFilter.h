#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class SaleScreen;

// The function keys of the sales screens, caught for the whole program: F1 to
// F11 go to whichever screen's active marker says it takes them, whatever
// control or window has the focus. Installed once on the application.
class SaleKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void addScreen(SaleScreen* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<SaleScreen>> m_screens;
};
