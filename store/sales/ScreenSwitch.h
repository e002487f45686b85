#pragma once

#include <QObject>

class Dialogs;
class SaleScreen;

// The two sales screens as one counter: F2 on the sales screen hands the keys
// and the scanner to the quick-sale screen, F1 there hands them back, and each
// keeps its own open receipt meanwhile. Only one screen is active at a time.
// Also keeps each screen told of the other's receipt, so that their receipt
// numbers stay apart.
class ScreenSwitch : public QObject {
    Q_OBJECT
public:
    ScreenSwitch(SaleScreen& sales, SaleScreen& quick, Dialogs& dialogs, QObject* parent = nullptr);

    // Both screens read their receipt numbers and open lines, as each showing does.
    void show();
    // After the day end restarted the receipt counter.
    void restartReceipts();

    // The first visit to the quick-sale screen has been made ("ase" rather than "ade").
    bool quickVisited() const { return m_visited; }
    // The first return from it has been made ("DO" rather than "BO").
    bool returnedOnce() const { return m_returned; }

    void toQuick(); // F2 on the sales screen, or its "KAPAT  " while the quick receipt is open
    void toSales(); // F1 on the quick-sale screen, or a click on its banner

    // Closing the quick-sale window: true when it may close (its receipt number is then stored).
    bool closeQuick();
    // The program ends from the sales screen: the quick-sale screen's number is kept too.
    void closeWithProgram();

signals:
    void quickShown();
    // hideQuick: the quick-sale window goes out of sight, not just behind.
    void salesShown(bool hideQuick);

private:
    void tellEachOther();

    SaleScreen& m_sales;
    SaleScreen& m_quick;
    Dialogs& m_dialogs;
    bool m_visited = false;
    bool m_returned = false;
};
