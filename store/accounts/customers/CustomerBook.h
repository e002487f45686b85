#pragma once

#include "CustomerAccounts.h"

#include "common/database/Row.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class Dialogs;
class ReportOutput;

// What the customers window does: the customer list with its current row,
// the two searches, entering, saving and deleting customers, and the money
// operations of the account and dealer panels with their prompts.
class CustomerBook : public QObject {
    Q_OBJECT
public:
    CustomerBook(Database& db, Dialogs& dialogs, const Clock& clock, ReportOutput& output, QString cashier,
                 QObject* parent = nullptr);

    // The edited columns in the order Enter walks them.
    static const QStringList& fields();

    // The list is read a page at a time in name order: customers() holds the
    // pages read so far, and rows are counted within them.
    static constexpr int pageRows = 60;

    void reload(); // customers re-read, the current one kept where it still exists
    const QList<Row>& customers() const { return m_customers; }
    int current() const { return m_current; }
    void setCurrent(int row);
    // The record buttons over the whole list, reading the page they reach.
    enum class Step { First, Prior, Next, Last };
    void step(Step step);
    // The page after the last row read, or before the first; false when there is none.
    bool fetchMore();
    bool fetchEarlier();
    bool hasMore() const { return !m_atEnd; }
    bool hasEarlier() const { return !m_atStart; }
    std::optional<Customer> currentCustomer() const;
    QString statusText() const;
    // "... ADLI Müsterinin CARİ HESAP HAREKETLERİ" on activation, upper case after a move.
    QString title(bool afterMove) const;
    const QList<Row>& movements() const { return m_movements; }
    void loadMovements(const std::optional<QDateTime>& after = std::nullopt);

    void searchByName(const QString& text);  // every keystroke
    bool searchByPhone(const QString& text); // Enter; false: not found (told)

    // "Müşteri GİR": the name is asked; the field to focus, or empty when nothing began.
    QString newCustomer();
    bool isEditing() const { return m_editing; }
    void editCurrent(); // "DÜZENLE"
    QString field(const QString& column) const;
    void setField(const QString& column, const QString& text);
    bool save();
    void deleteCurrent();

    void collect();                  // "&Tahsilat"
    void closeAccount();             // "Borcu sıfırla"
    void giveCash();                 // "Para Ver"
    void collectFromDealerBalance(); // "caridentah"
    void expense();                  // "masraf"
    void setDealerBalance(const QString& typed);
    void printStatement(); // "Yazdır", "&Mal Alısları raporunu hazırla"

signals:
    void customersChanged();
    void currentChanged(int row);
    void movementsChanged();
    void editingChanged(bool editing);
    void focusField(const QString& column); // a field whose text was refused

private:
    std::optional<double> askAmount(const QString& caption, const QString& prompt);
    void afterMoney();
    // The pages around the customer, who becomes the current one; false when gone.
    bool showAround(const std::optional<NamePages::Key>& key);
    // The same without reading where the customer is among the rows read.
    bool moveToRead(const std::optional<NamePages::Key>& key);

    Database& m_db;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    ReportOutput& m_output;
    QString m_cashier;
    CustomerAccounts m_accounts;
    QList<Row> m_customers;
    QList<Row> m_movements;
    int m_current = -1;
    bool m_atStart = true;
    bool m_atEnd = true;
    bool m_editing = false;
    int m_editedNo = 0; // 0: a new customer
    QHash<QString, QString> m_fields;
};
