#pragma once

#include "ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Scripted answers given through a real modal box: while a question is open
// the window under it loses activation and the focus, as on a desktop, and is
// activated again once the box has closed and the logic has gone on (the
// window manager's part, which the offscreen platform leaves out).
class ModalDialogs : public Dialogs {
public:
    explicit ModalDialogs(ScriptedDialogs& answers) : m_answers(answers) {}

private:
    template <typename F> auto boxed(F&& answer)
    {
        // Boxes in a row: the next opens before the window under them is active again.
        if (QApplication::activeWindow())
            m_under = QApplication::activeWindow();
        QPointer<QWidget> under = m_under;
        QDialog box(under);
        box.setObjectName(QStringLiteral("ModalDialogsBox"));
        box.setAccessibleName(QStringLiteral("box"));
        QTimer::singleShot(0, &box, [&box] {
            box.activateWindow();
            if (!QTest::qWaitForWindowActive(&box))
                qWarning("the box never became active");
            box.accept();
        });
        box.exec();
        if (under)
            QTimer::singleShot(0, under, [under] { under->activateWindow(); });
        return answer();
    }

public:
    void message(const QString& text, const QString& caption = {}) override
    {
        boxed([&] {
            m_answers.message(text, caption);
            return 0;
        });
    }
    void error(const QString& text) override
    {
        boxed([&] {
            m_answers.error(text);
            return 0;
        });
    }
    bool confirm(const QString& text, const QString& caption, Icon icon = Icon::Question) override
    {
        return boxed([&] { return m_answers.confirm(text, caption, icon); });
    }
    bool confirmDelete(const QString& text, const QString& caption, Icon icon = Icon::Warning) override
    {
        return boxed([&] { return m_answers.confirmDelete(text, caption, icon); });
    }
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial = {},
                                 Echo echo = Echo::Normal) override
    {
        return boxed([&] { return m_answers.input(caption, prompt, initial, echo); });
    }
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override
    {
        return boxed([&] { return m_answers.openFile(title, folder, filter); });
    }

private:
    ScriptedDialogs& m_answers;
    QPointer<QWidget> m_under;
};
