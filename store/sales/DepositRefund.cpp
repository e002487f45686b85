/*
 * Books money paid back to a customer as leaving the till. run asks for the amount first and
 * touches the database only once it has one above zero; then the cash-book change and the sales
 * row are written under one savepoint and committed, both from the same amount and cashier.
 */
#include "DepositRefund.h"

#include "Logging.h"
#include "SalesBook.h"

#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "store/cash/CashBook.h"

DepositRefund::DepositRefund(Database& db, Dialogs& dialogs, const Clock& clock, QString cashier)
    : m_db(db), m_dialogs(dialogs), m_clock(clock), m_cashier(std::move(cashier))
{
}

bool DepositRefund::run(int receiptNo)
{
    // Closing the prompt counts the same as typing nothing.
    const QString typed = m_dialogs.input(QStringLiteral("Depozito alımı"), QStringLiteral("Ödenen Miktar"))
                              .value_or(QString());
    // A negative amount or one with more decimals than money has is no amount either.
    const std::optional<double> amount = readTyped(typed, TypedNumber::Money);
    if (!amount || *amount == 0) {
        m_dialogs.message(QStringLiteral("gecersiz bir deger girdiniz işlem iptal edilecek"));
        return false;
    }
    return guarded(m_dialogs, lcSales, "booking a deposit refund", [&] {
        Savepoint together(m_db);
        CashBook(m_db, m_clock)
            .change(InPlaceChange::of(InPlaceOperation::DepositRefund, *amount),
                    CashDetail{.amount = *amount, .cashier = m_cashier});
        SaleRow refund;
        refund.receiptNo = receiptNo;
        refund.date = m_clock.workingDate();
        refund.amount = *amount;
        refund.kind = QStringLiteral("cikis");
        refund.to = QStringLiteral("depozito alımı");
        refund.cashier = m_cashier;
        SalesBook(m_db).write(refund);
        // Release comes before commit, because a commit ends the transaction and with it the
        // savepoints inside it.
        together.release();
        m_db.commit();
    });
}
