/*
 * Stands in for real dialog boxes: calls are logged in m_shown, and questions also draw the next
 * queued answer through take(). Answers must be queued in the order the questions come, since one
 * queue serves all kinds of question.
 */
#include "ScriptedDialogs.h"

#include <QTest>

void ScriptedDialogs::message(const QString& text, const QString& caption)
{
    m_shown.append({Shown::Message, text, caption});
}

void ScriptedDialogs::error(const QString& text)
{
    m_shown.append({Shown::Error, text, {}});
}

QVariant ScriptedDialogs::take(const Shown& s)
{
    // Logged before the queue is checked, so a question without an answer still appears in
    // shown().
    m_shown.append(s);
    if (m_answers.isEmpty()) {
        ++m_unexpected;
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: %1 / %2").arg(s.caption, s.text)),
                     __FILE__, __LINE__);
        // A null QVariant reads as false in confirm and confirmDelete, and as cancelled in input
        // and openFile.
        return {};
    }
    return m_answers.takeFirst();
}

bool ScriptedDialogs::confirm(const QString& text, const QString& caption, Icon)
{
    return take({Shown::Confirm, text, caption}).toBool();
}

bool ScriptedDialogs::confirmDelete(const QString& text, const QString& caption, Icon)
{
    // The fourth value sets destructive, which tells this question from a plain confirm.
    return take({Shown::Confirm, text, caption, true}).toBool();
}

std::optional<QString> ScriptedDialogs::input(const QString& caption, const QString& prompt, const QString&,
                                              Echo)
{
    const QVariant a = take({Shown::Input, prompt, caption});
    if (a.isNull())
        return std::nullopt;
    return a.toString();
}

std::optional<QString> ScriptedDialogs::openFile(const QString& title, const QString&, const QString&)
{
    const QVariant a = take({Shown::OpenFile, title, title});
    if (a.isNull())
        return std::nullopt;
    return a.toString();
}

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        if (s.kind == Shown::Message || s.kind == Shown::Error)
            out << s.text;
    return out;
}

QStringList ScriptedDialogs::errors() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        if (s.kind == Shown::Error)
            out << s.text;
    return out;
}

QString ScriptedDialogs::lastMessage() const
{
    const QStringList m = messages();
    // last() must not be called on an empty list.
    return m.isEmpty() ? QString() : m.last();
}
