#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

// A failure reported by Firebird (or by the database layer itself), with the
// engine's text, its gds codes and the SQLSTATE.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& text, QList<long> gdsCodes = {}, QString sqlState = {});

    const QString& text() const { return m_text; }
    const QList<long>& gdsCodes() const { return m_codes; }
    const QString& sqlState() const { return m_sqlState; }
    bool hasCode(long gds) const { return m_codes.contains(gds); }

    // Another transaction holds the row (nowait): the user may try again.
    bool isUpdateConflict() const;
    bool isDuplicateKey() const;
    bool isStringTruncation() const;
    // The path names no file, or a file that is not a database we can read.
    bool isMissingFile() const;
    bool isUnreadableFile() const;
    bool isUnreachableServer() const;
    bool isWrongPassword() const;

private:
    QString m_text;
    QList<long> m_codes;
    QString m_sqlState;
};
