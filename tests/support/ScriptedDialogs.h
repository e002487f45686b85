#pragma once

#include "common/ui/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A Dialogs port for tests: records every message and answers every question
// from a queue filled by the test. A question with no scripted answer fails
// the test (the answer is then "No" / cancelled).
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum Kind { Message, Error, Confirm, Input, OpenFile } kind;
        QString text; // message text, question, or input prompt
        QString caption;
        bool destructive = false; // asked with confirmDelete: the box opens on "Hayır"
    };

    // Scripted answers, taken in order by confirm / input / openFile.
    void answerYes() { m_answers.append(QVariant(true)); }
    void answerNo() { m_answers.append(QVariant(false)); }
    void answerText(const QString& text) { m_answers.append(QVariant(text)); }
    void answerCancel() { m_answers.append(QVariant()); }
    int answersLeft() const { return int(m_answers.size()); }

    void message(const QString& text, const QString& caption = {}) override;
    void error(const QString& text) override;
    bool confirm(const QString& text, const QString& caption, Icon icon = Icon::Question) override;
    bool confirmDelete(const QString& text, const QString& caption, Icon icon = Icon::Warning) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial = {},
                                 Echo echo = Echo::Normal) override;
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override;

    const QList<Shown>& shown() const { return m_shown; }
    QStringList messages() const; // texts of message() and error() calls, in order
    QStringList errors() const;   // texts of error() calls
    QString lastMessage() const;
    void clear() { m_shown.clear(); }
    int unexpected() const { return m_unexpected; }

private:
    QVariant take(const Shown& s);
    QList<QVariant> m_answers;
    QList<Shown> m_shown;
    int m_unexpected = 0;
};
