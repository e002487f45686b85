#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class SaleScreen;

// The function keys of the sales screens, caught for the whole program: F1 to
// F11 go to the screen whose window they were pressed in, and from any other
// window of the program to whichever screen's active marker says it takes
// them. Installed once on the application. Alt with a letter that no shown
// button of a sales window (or of a box over it) answers to does nothing
// there: it neither types its letter nor runs that letter's command.
class SaleKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // window: the screen's own window, where one shows it.
    void addScreen(SaleScreen* screen, QWidget* window = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<SaleScreen> screen;
        QPointer<QWidget> window;
    };
    SaleScreen* screenFor(QObject* watched) const;
    bool inSalesWindow(QObject* watched) const;

    QList<Entry> m_screens;
};
