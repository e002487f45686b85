/*
 * Turns an engine failure into an exception that keeps the user's text, the engine's own text, the
 * error codes, the SQLSTATE and the system's error number side by side. Building one from the
 * engine runs a chain of tests over these and puts the first matching Turkish explanation above
 * the engine's text. Callers use the same tests to decide what to do, as the conflict retry does.
 * Most look at codes first and fall back on SQLSTATE or message text.
 */
#include "DatabaseError.h"

#include <firebird/Interface.h>

#include <cerrno>

// For errors the program raises itself, the user's text and the engine text are the same. Made
// without codes or SQLSTATE, such an error is no update conflict, which is how
// persistentConflict() keeps an enclosing unit from retrying it.
DatabaseError::DatabaseError(const QString& text, QList<long> gdsCodes, QString sqlState)
    : std::runtime_error(text.toStdString()), m_text(text), m_engineText(text), m_codes(std::move(gdsCodes)),
      m_sqlState(std::move(sqlState))
{
}

DatabaseError DatabaseError::fromEngine(const QString& engineText, QList<long> gdsCodes, QString sqlState,
                                        long systemError)
{
    DatabaseError e(engineText, std::move(gdsCodes), std::move(sqlState));
    // Has to be set before lead() is called, since the tests for a full disk and a file in use
    // read it.
    e.m_systemError = systemError;
    // While lead() runs, m_text is still the bare engine text; afterwards it is the explanation, a
    // line break and that text. m_engineText keeps the bare part so that withLead() can put
    // another explanation above it.
    e.m_text = e.lead() + QLatin1Char('\n') + engineText;
    // The string behind what() cannot be changed in place, so the base part alone is assigned
    // anew; the members of this class are untouched.
    static_cast<std::runtime_error&>(e) = std::runtime_error(e.m_text.toStdString());
    return e;
}

// Gives a copy with another explanation and leaves this error as it is. "A", newline, "E" becomes
// "B", newline, "E". Codes and SQLSTATE are carried over, so a conflict still counts as one and
// may be retried.
DatabaseError DatabaseError::withLead(const QString& lead) const
{
    DatabaseError e(*this);
    e.m_text = m_engineText.isEmpty() ? lead : lead + QLatin1Char('\n') + m_engineText;
    static_cast<std::runtime_error&>(e) = std::runtime_error(e.m_text.toStdString());
    return e;
}

// The tests overlap, so their order is part of the result: a narrow one must stand before the wide
// one that would also match. A new case belongs above whatever general case shares its code or
// SQLSTATE class.
QString DatabaseError::lead() const
{
    // The first that applies: a full disk is also an I/O error, a lost
    // connection may come with any other code.
    if (isDiskFull())
        return QStringLiteral("Disk dolu: veritabanının bulunduğu diskte yer kalmadı, işlem kaydedilmedi. "
                              "Diskte yer açın (gereksiz dosyaları silin), sonra işlemi yeniden yapın.");
    // A failed lock carries the general I/O code as well, so this must come before the disk error
    // case further down.
    if (isFileInUse())
        return QStringLiteral(
            "Veritabanı dosyası başka bir program tarafından kullanılıyor, işlem yapılamadı. "
            "O programı kapatın (ya da veri yolunu sunucu üzerinden verin) ve yeniden deneyin.");
    if (isMissingFile())
        return QStringLiteral("Veritabanı açılamadı: veri yolundaki dosya bulunamadı. Veri yolunu "
                              "denetleyin.");
    if (isWrongPassword())
        return QStringLiteral(
            "Veritabanına girilemedi: veritabanı kullanıcısı ya da parolası kabul edilmedi. Bu kasanın "
            "ayar dosyasında ([Database] bölümü, User ve Password) sunucunun kurulumunun verdiği mağaza "
            "kullanıcısını ve parolasını yazın; sunucuda /etc/tezvan/ altında durur.");
    // A link that broke and a server never reached get the same advice, though callers can tell
    // them apart by the two tests.
    if (isConnectionLost() || isUnreachableServer())
        return QStringLiteral("Veritabanı sunucusuyla bağlantı kurulamadı ya da kesildi; işlem kaydedilmedi. "
                              "Ağ bağlantısını ve sunucunun çalıştığını denetleyin, sonra işlemi yeniden "
                              "yapın.");
    if (isInLimbo())
        return QStringLiteral("Yarım kalmış bir kayıt işlemi bu kaydı tutuyor; işlem yapılamadı. Programı "
                              "kapatıp yeniden açın: yarım işlem açılışta tamamlanır.");
    // A store this version added to and "tezvan-db upgrade" has not yet met.
    if (m_sqlState == QLatin1String("42S22") || m_sqlState == QLatin1String("42S02") ||
        hasCode(isc_gennotdef))
        return QStringLiteral(
            "Veritabanı bu programın sürümünden eski (bir tablo, sütun ya da üreteç "
            "eksik); işlem kaydedilmedi. Kasaları kapatıp veritabanını \"tezvan-db upgrade\" "
            "ile güncelleyin, sonra yeniden deneyin.");
    // The message is searched too, so a file cut short is recognised whichever code came with it.
    if (hasCode(isc_bad_db_format) || hasCode(isc_wrong_ods) || hasCode(isc_badodsver) ||
        m_engineText.contains(QLatin1String("File size is less than expected")))
        return QStringLiteral("Veritabanı açılamadı: dosya bozuk ya da bu programın veritabanı değil. Veri "
                              "yolunu denetleyin ya da yedekten geri yükleyin.");
    // Reached only by I/O errors that are not a full disk, a file in use, a missing file or a
    // malformed one.
    if (hasCode(isc_io_error))
        return QStringLiteral(
            "Veritabanı dosyası okunamadı ya da yazılamadı (disk hatası); işlem "
            "kaydedilmedi. Diski ve dosyanın izinlerini denetleyin, sonra yeniden deneyin.");
    if (hasCode(isc_db_corrupt) || hasCode(isc_bug_check))
        return QStringLiteral(
            "Veritabanı dosyası bozuk görünüyor; işlem kaydedilmedi. \"tezvan-db check\" ile "
            "denetleyin, gerekirse yedekten geri yükleyin.");
    // A lock conflict shares the text but is not part of isUpdateConflict(), so
    // retryingConflicts() does not repeat it.
    if (isUpdateConflict() || hasCode(isc_lock_conflict))
        return QStringLiteral(
            "Bu kayıt şu anda başka bir kasada işleniyor; işlem kaydedilmedi. Birkaç saniye "
            "sonra yeniden deneyin.");
    if (isDuplicateKey())
        return QStringLiteral("Bu kayıt zaten var: aynı anahtarla ikinci bir kayıt yazılamaz; işlem "
                              "kaydedilmedi.");
    // A bare SQLSTATE 23000 does not get this far: isDuplicateKey() has already claimed it.
    if (isConstraintViolation())
        return QStringLiteral("Kayıt veritabanının kurallarına uymuyor (bağlı kayıt eksik ya da değer izin "
                              "verilenin dışında); işlem kaydedilmedi. Girilen değerleri denetleyin.");
    if (isStringTruncation())
        return QStringLiteral("Yazılan metin alanına sığmıyor; işlem kaydedilmedi. Daha kısa bir metin "
                              "girin.");
    // Stands after the truncation test because 22001 also begins with 22; the other way round, a
    // text that is too long would be reported as a bad number.
    if (hasCode(isc_arith_except) || hasCode(isc_convert_error) || m_sqlState.startsWith(QLatin1String("22")))
        return QStringLiteral("Girilen sayı ya da değer geçersiz veya alanına sığmıyor; işlem kaydedilmedi.");
    if (hasCode(isc_shutdown))
        return QStringLiteral("Veritabanı bakım için kapatılmış; işlem yapılamadı. Bakım bitince yeniden "
                              "deneyin.");
    // The metadata layer's "no grant option for privilege" has no name in the client's headers.
    constexpr long noGrantOption = 336068781;
    // A missing right may come with SQLSTATE 28000, as a refused login does; isWrongPassword()
    // leaves out isc_no_priv so that it arrives here.
    if (hasCode(isc_no_priv) || hasCode(isc_dyn_no_priv) || hasCode(isc_grant_nopriv) ||
        hasCode(noGrantOption) || hasCode(isc_adm_task_denied))
        return QStringLiteral(
            "Veritabanı kullanıcısının bu işe hakkı yok; işlem kaydedilmedi. Mağazanın tablolarındaki "
            "hakları sunucuda \"tezvan-db grant\" ya da \"tezvan-db upgrade\" verir; tabloları değiştirmek, "
            "yedek almak ve geri yüklemek sunucunun yöneticisinin işidir.");
    if (hasCode(isc_read_only_database) || hasCode(isc_io_access_err))
        return QStringLiteral("Veritabanına yazma izni yok; işlem kaydedilmedi. Dosyanın izinlerini "
                              "denetleyin.");
    // The last resort, so that the user's text does not begin with an empty line when no case
    // fits.
    return QStringLiteral("Veritabanı işlemi yapamadı; işlem kaydedilmedi. Yeniden deneyin; sürerse "
                          "yöneticinize bildirin.");
}

bool DatabaseError::isDiskFull() const
{
    // The text is searched in the Linux and the Windows wording, so a full disk is also noticed
    // when the error brings no system number.
    return m_systemError == ENOSPC || m_engineText.contains(QLatin1String("No space left on device")) ||
           m_engineText.contains(QLatin1String("not enough space on the disk"));
}

// EAGAIN and EWOULDBLOCK are one number on Linux but need not be elsewhere, so both are tested.
// The word "lock" in the text counts only together with the I/O code; otherwise a message about
// locked rows could pass for a file in use.
bool DatabaseError::isFileInUse() const
{
    // An embedded engine of another process holds the file's lock.
    return m_systemError == EAGAIN || m_systemError == EWOULDBLOCK ||
           m_engineText.contains(QLatin1String("Resource temporarily unavailable")) ||
           (hasCode(isc_io_error) && m_engineText.contains(QLatin1String("\"lock\" operation")));
}

// Covers a link that had worked and then broke, including an attachment the server itself shut
// down.
bool DatabaseError::isConnectionLost() const
{
    return hasCode(isc_net_read_err) || hasCode(isc_net_write_err) || hasCode(isc_conn_lost) ||
           hasCode(isc_lost_db_connection) || hasCode(isc_att_shutdown);
}

bool DatabaseError::isInLimbo() const
{
    return hasCode(isc_rec_in_limbo) || m_engineText.contains(QLatin1String("limbo"));
}

bool DatabaseError::isConstraintViolation() const
{
    // 23000 with none of the specific codes is taken for a duplicate key, so it is excluded here
    // and does not count as both.
    return hasCode(isc_foreign_key) || hasCode(isc_check_constraint) || hasCode(isc_not_valid) ||
           hasCode(isc_integ_fail) || (m_sqlState == QLatin1String("23000") && !isDuplicateKey());
}

// Decides whether retryingConflicts() runs a unit again, so a code added here makes that failure
// repeat for up to the patience time before the user hears of it. 40001 is the standard's state
// for a serialization failure.
bool DatabaseError::isUpdateConflict() const
{
    return hasCode(isc_update_conflict) || hasCode(isc_deadlock) || m_sqlState == QLatin1String("40001");
}

bool DatabaseError::isDuplicateKey() const
{
    // 23000 covers every integrity rule; a foreign key or a check is no duplicate.
    return hasCode(isc_unique_key_violation) || hasCode(isc_no_dup) ||
           (m_sqlState == QLatin1String("23000") && !hasCode(isc_foreign_key) &&
            !hasCode(isc_check_constraint) && !hasCode(isc_not_valid));
}

// Either sign is enough: the engine's own code or the standard's state for a text too long for its
// column.
bool DatabaseError::isStringTruncation() const
{
    return hasCode(isc_string_truncation) || m_sqlState == QLatin1String("22001");
}

bool DatabaseError::isMissingFile() const
{
    // "I/O error during open" with the system's "No such file" under it.
    return hasCode(isc_io_error) &&
           (hasCode(isc_io_open_err) || m_text.contains(QLatin1String("No such file")));
}

// Wider than its first three codes: an I/O error other than a missing file counts, so a full disk
// or a file held by another process can answer true here as well.
bool DatabaseError::isUnreadableFile() const
{
    return hasCode(isc_bad_db_format) || hasCode(isc_wrong_ods) || hasCode(isc_badodsver) ||
           (hasCode(isc_io_error) && !isMissingFile());
}

// isc_lost_db_connection is also in isConnectionLost(), so both can hold for one error; a caller
// that treats them differently has to choose which to ask first.
bool DatabaseError::isUnreachableServer() const
{
    // Not by SQLSTATE: the engine reports a missing local file as 08001 too.
    return hasCode(isc_network_error) || hasCode(isc_net_connect_err) ||
           hasCode(isc_net_connect_listen_err) || hasCode(isc_unavailable) || hasCode(isc_lost_db_connection);
}

bool DatabaseError::isWrongPassword() const
{
    // 28000 is also a missing right (isc_no_priv): that is no wrong password.
    return hasCode(isc_login) || (m_sqlState == QLatin1String("28000") && !hasCode(isc_no_priv));
}
