/*
 * Reads the HTUS rows behind the picture keys and stores a new picture name for a key. Stored
 * names become file paths through picturePath, and changePicture goes the other way through
 * storedName, so the two must agree on how a name below the picture folder is written. Statements
 * run under guarded, so a refused read leaves default or missing keys instead of stopping the
 * screen.
 */
#include "PictureKeys.h"

#include "Logging.h"

#include "common/database/Schema.h"
#include "common/platform/FileLookup.h"
#include "common/platform/Installation.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"

#include <QDir>
#include <QFileInfo>

// The three are held by reference and must outlive this object.
PictureKeys::PictureKeys(Database& db, Dialogs& dialogs, const Installation& installation)
    : m_db(db), m_dialogs(dialogs), m_installation(installation)
{
}

QList<PictureKeys::Key> PictureKeys::keys(int last)
{
    // The list is filled for each number first, so a missing row or a refused query still leaves a
    // usable key with the default picture at index n - 1.
    QList<Key> result;
    result.reserve(last);
    for (int n = 1; n <= last; ++n)
        result.append(Key{n, {}, {}, picturePath({})});
    QList<Row> rows;
    guarded(m_dialogs, lcSales, "reading the picture keys", [&] {
        rows = m_db.query(
            QStringLiteral("SELECT TUSNO, TUSISMI, TBARKOD, VERIYOLU FROM HTUS WHERE TUSNO BETWEEN 1 AND ?"),
            {last});
    });
    for (const Row& row : rows) {
        const int n = row.integer(QStringLiteral("TUSNO"));
        // TUSNO 5 lands at index 4. The BETWEEN in the query keeps n within 1 to last, which this
        // unchecked index relies on.
        result[n - 1] = Key{n, row.text(QStringLiteral("TUSISMI")), row.text(QStringLiteral("TBARKOD")),
                            picturePath(row.text(QStringLiteral("VERIYOLU")))};
    }
    return result;
}

std::optional<PictureKeys::Key> PictureKeys::key(int number)
{
    std::optional<Row> row;
    guarded(m_dialogs, lcSales, "reading a picture key", [&] {
        row = m_db.queryOne(
            QStringLiteral("SELECT TUSNO, TUSISMI, TBARKOD, VERIYOLU FROM HTUS WHERE TUSNO = ?"), {number});
    });
    // Also reached when the query was refused, since row then stays empty; the caller can't tell
    // the two apart.
    if (!row)
        return std::nullopt;
    return Key{number, row->text(QStringLiteral("TUSISMI")), row->text(QStringLiteral("TBARKOD")),
               picturePath(row->text(QStringLiteral("VERIYOLU")))};
}

QString PictureKeys::picturePath(const QString& stored) const
{
    const QString name = stored.trimmed();
    if (name.isEmpty())
        return m_installation.defaultPicture();
    const QString portable = QDir::fromNativeSeparators(name);
    // Off Windows, Qt takes "C:/x.bmp" for a relative path, so the colon in second place is tested
    // as well. "a.bmp" is bare, "C:\Tezvan\a.bmp" is not.
    const bool bare = QDir::isRelativePath(portable) && !(name.size() > 1 && name.at(1) == u':');
    return bare ? FileLookup::below(m_installation.pictureFolder(), name) : m_installation.resolvePath(name);
}

QString PictureKeys::storedName(const QString& chosen) const
{
    const QString folder = QDir::cleanPath(m_installation.pictureFolder());
    const QString file = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    // The added slash keeps a sibling folder out: with folder "/t/Resim", the file
    // "/t/Resim2/a.bmp" doesn't match. Both sides were cleaned first so that they compare in the
    // same form.
    if (file.startsWith(folder + u'/'))
        return QDir::toNativeSeparators(file.mid(folder.size() + 1)).replace(u'/', u'\\');
    return chosen;
}

std::optional<int> PictureKeys::changePicture()
{
    const auto answer = m_dialogs.input(QStringLiteral("hızlı satış tuşu no gir"), QStringLiteral("tuş no"));
    if (!answer)
        return std::nullopt;
    if (answer->trimmed().isEmpty()) {
        m_dialogs.message(QStringLiteral("tuş noyu boş geçemezsiniz"));
        return std::nullopt;
    }
    const int number = integerOrZero(*answer);
    // Zero falls below firstKey, so it is refused here like a number that is too high.
    if (number < firstKey || number > lastKey) {
        m_dialogs.message(
            QStringLiteral(" hızlısatış tuşlarına ait  barkodlar 1 ile 43 arasıdır kullanamazsınız!"));
        return std::nullopt;
    }
    const auto file = m_dialogs.openFile(QStringLiteral("Resim seç"), m_installation.pictureFolder(),
                                         QStringLiteral("Bmp resim (*.bmp)"));
    if (!file || file->isEmpty()) {
        m_dialogs.message(QStringLiteral("Geçerli bir resim dosyası seçmediniz. işlem iptal edilecek"));
        return std::nullopt;
    }
    // A cut name would name another file, or none, after the next start.
    const QString stored = storedName(*file);
    // The limit is taken from the schema's column width, and the name is measured as it will be
    // stored: a file in the picture folder counts without the folder's path.
    const int room = storeSchema().width(QStringLiteral("HTUS"), QStringLiteral("VERIYOLU"));
    if (stored.size() > room) {
        m_dialogs.message(
            QStringLiteral("Resim dosyasının yolu en çok %1 karakter olabilir, bu dosyanınki %2. "
                           "Resmi resim klasörüne kısa bir adla kopyalayıp oradan seçin. "
                           "İşlem iptal edildi.")
                .arg(room)
                .arg(stored.size()));
        return std::nullopt;
    }
    m_dialogs.message(*file);
    if (!guarded(m_dialogs, lcSales, "giving a picture key its picture", [&] {
            m_db.execute(QStringLiteral("UPDATE HTUS SET VERIYOLU = ? WHERE TUSNO = ?"), {stored, number});
            // The commit is inside the guard, so a refusal at this point also gives nullopt and
            // the caller doesn't take the key for changed.
            m_db.commit();
        }))
        return std::nullopt;
    return number;
}
