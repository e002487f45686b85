#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

// A failure reported by Firebird (or by the database layer itself), with the
// engine's text, its gds codes and the SQLSTATE.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& text, QList<long> gdsCodes = {}, QString sqlState = {});
    // An error the engine reported: its text is led by what happened and what
    // to do, in Turkish (lead()), the engine's own text after it.
    // `systemError`: the operating system's error number under it, 0 if none.
    static DatabaseError fromEngine(const QString& engineText, QList<long> gdsCodes, QString sqlState,
                                    long systemError = 0);

    // The same error told with another Turkish lead before the engine's text.
    DatabaseError withLead(const QString& lead) const;

    // What a person reads: for an engine error the Turkish lead, a line break
    // and the engine's text.
    const QString& text() const { return m_text; }
    const QString& engineText() const { return m_engineText; }
    // The Turkish sentence for the codes, the one place where they are told.
    QString lead() const;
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
    bool isDiskFull() const;
    bool isConnectionLost() const;
    bool isInLimbo() const;
    bool isFileInUse() const;
    bool isConstraintViolation() const;

private:
    QString m_text;
    QString m_engineText;
    long m_systemError = 0;
    QList<long> m_codes;
    QString m_sqlState;
};
