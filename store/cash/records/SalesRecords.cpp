/*
 * Lists the receipts of SATIS through three paged lists and adds up their TUTAR in the database.
 * The listing methods choose a list and its days and leave the opening to RecordBrowser::list. The
 * where texts are shared between the lists and the sum, so that total() can run with the
 * parameters the list was opened with.
 */
#include "SalesRecords.h"

#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "store/cash/Logging.h"

namespace {
const QString table = QStringLiteral("SATIS");
const QString key = QStringLiteral("SATIS_ID");

const QString someDays = QStringLiteral("TARIH >= ? and TARIH < ?");
// The kind's placeholder comes last, which is why listKind passes the kind in `after`, behind the
// two dates.
const QString ofAKind = QStringLiteral("TARIH >= ? and TARIH < ? and SAT_SEKLI = ?");
} // namespace

QString SalesRecords::byDateSql(Page page)
{
    // The text is built from the same parts as the constructor's lists; the two date placeholders
    // are left for the caller to bind.
    return pageSql(QStringLiteral("*"), table, someDays, key, page, RecordList::Pages().rows);
}

SalesRecords::SalesRecords(Database& db, Dialogs& dialogs, QString managerPassword, QObject* parent)
    : RecordBrowser(db, dialogs, std::move(managerPassword), parent),
      m_byDate(addPagedList(QStringLiteral("*"), table, someDays, key)),
      m_between(addPagedList(QStringLiteral("*"), table, someDays, key)),
      m_kind(addPagedList(QStringLiteral("*"), table, ofAKind, key))
{
}

QStringList SalesRecords::kinds()
{
    // listKind binds a kind exactly as it is given, so the mixed spelling of these entries matters
    // to the comparison with SAT_SEKLI.
    return {QStringLiteral("Pesin"),    QStringLiteral("cari"), QStringLiteral("Kredikarti"),
            QStringLiteral("EveGiden"), QStringLiteral("iade"), QStringLiteral("iptal")};
}

void SalesRecords::listByDate()
{
    list(m_byDate, ListMode::ByDate, to(), to());
}

void SalesRecords::listBetween()
{
    list(m_between, ListMode::Between, from(), to());
}

void SalesRecords::listKind(const QString& kind)
{
    // The refusal comes before list() is called, so the listing on show stays as it is.
    if (kind.isEmpty()) {
        m_dialogs.message(QStringLiteral("Listeden bir satış şekli seçin."));
        return;
    }
    // The mode left by the last listing decides the days, and it is passed on again, so choosing
    // one kind after another keeps to the same sort of span.
    if (mode() == ListMode::Between)
        list(m_kind, ListMode::Between, from(), to(), {}, {kind});
    else
        list(m_kind, ListMode::ByDate, from(), from(), {}, {kind});
}

bool SalesRecords::deleteAll()
{
    return deleteWholeTable(table,
                            QStringLiteral("Yalnızca listelenenler değil, bütün tarihlerin satış kayıtları "
                                           "silinecek.\nBu işlem yetkili şifresi ister ve geri alınamaz.\n"
                                           "Devam edilsin mi?"),
                            QStringLiteral("TÜM Kayıtları sil"));
}

double SalesRecords::total() const
{
    // With no open listing the sum is 0 and the database is not asked.
    RecordList* l = listing();
    if (!l || !l->isOpen())
        return 0;
    // Over every listed row, not only the pages read so far.
    return guarded(m_dialogs, lcCash, "adding up the listed sales",
                   [&] {
                       // The where text must match the list's own: m_kind holds three parameters,
                       // the others two. A sum without grouping gives exactly one row, so there is
                       // a row to read even when nothing matches, and coalesce turns its null into
                       // 0. A failed query also ends as 0.
                       return m_db
                           .queryOne(
                               QStringLiteral("select coalesce(sum(TUTAR), 0) as TOPLAM from SATIS where ") +
                                   (l == m_kind ? ofAKind : someDays),
                               l->params())
                           ->number(QStringLiteral("TOPLAM"));
                   })
        .value_or(0);
}

QString SalesRecords::totalText() const
{
    return formatNumber(total());
}
