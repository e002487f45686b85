#include "SalesRecords.h"

#include "common/database/RecordList.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Numbers.h"

namespace {
const QString table = QStringLiteral("SATIS");
const QString key = QStringLiteral("SATIS_ID");
} // namespace

// "+ 0": ordered by the key itself, the engine walks the key's whole index in order and so
// reads every sale ever made to list one day's; sorted instead, it reads the day's rows
// through the date's index and sorts those.
QString SalesRecords::byDateSql()
{
    return QStringLiteral("select * from SATIS where TARIH >= ? and TARIH < ? order by SATIS_ID + 0");
}

SalesRecords::SalesRecords(Database& db, Dialogs& dialogs, QString managerPassword, QObject* parent)
    : RecordBrowser(db, dialogs, std::move(managerPassword), parent), m_byDate(addList(byDateSql(), key)),
      m_between(addList(QStringLiteral("select * from SATIS where TARIH >= ? and TARIH < ?"), key)),
      m_kind(addList(
          QStringLiteral(
              "select * from SATIS where TARIH >= ? and TARIH < ? and SAT_SEKLI = ? order by SATIS_ID + 0"),
          key))
{
}

QStringList SalesRecords::kinds()
{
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
    if (kind.isEmpty()) {
        m_dialogs.message(QStringLiteral("Listeden bir satış şekli seçin."));
        return;
    }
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
    double sum = 0;
    if (RecordList* l = listing(); l && l->isOpen())
        for (int i = 0; i < l->count(); ++i)
            sum += l->row(i).number(QStringLiteral("TUTAR"));
    return sum;
}

QString SalesRecords::totalText() const
{
    return formatNumber(total());
}
