#pragma once

#include "store/accounts/customers/CustomerAccounts.h"

#include "common/database/Row.h"
#include "store/sales/OpenReceipt.h"
#include "store/sales/SaleTotals.h"

#include <QObject>

class Dialogs;
class SaleScreen;

// The two customer panels of the sales screen: the customer list that
// finishes the open receipt as a sale on account, and the customer return
// that credits it back. A confirmed receipt always ends; with the sale mode
// its rows land whole or not at all.
class CustomerSalePanel : public QObject {
    Q_OBJECT
public:
    enum class Kind { Sale, Return };
    // How the choice was confirmed: Enter in the text box checks the typed
    // name first; Enter in the grid and a double click take the grid's row.
    enum class Path { Typed, List, DoubleClick };

    CustomerSalePanel(Kind kind, SaleScreen& screen, Database& db, Dialogs& dialogs, const Clock& clock,
                      QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString caption() const;
    QString prompt() const;

    // Shown or hidden by the sales screen's key, its "Kapat" or a posting.
    void open();
    void close();
    bool isOpen() const { return m_open; }

    const QList<Row>& customers() const { return m_customers; }
    int current() const { return m_current; }
    void setCurrent(int row);
    // Every change of the text box: the first name that begins with it.
    void search(const QString& text);
    void confirm(Path path, const QString& typed = {});

signals:
    void opened();
    void closed();
    void customersChanged();
    void currentChanged(int row);

private:
    void reload();
    // False where the sale would take the customer over a limit above 0 and the manager
    // password, which the store asks for then, was not given.
    bool limitAllows(const Customer& customer);
    void post(const Customer& customer, Path path, const SaleTotals& totals, const QList<ReceiptLine>& lines);
    QList<AccountLine> accountLines(const QList<ReceiptLine>& lines);

    Kind m_kind;
    SaleScreen& m_screen;
    Database& m_db;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    CustomerAccounts m_accounts;
    QList<Row> m_customers;
    int m_current = -1;
    bool m_open = false;
};
