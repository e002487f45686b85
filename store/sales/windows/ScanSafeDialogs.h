#pragma once

#include "common/ui/Dialogs.h"

#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// The sales screen's boxes, safe for a scanner. A cashier scanning on
// without looking must not lose a line to a box, nor a receipt to a question:
// while an information or error box or a Yes/No question is open, what a
// scanner sends (characters, Enter, Tab) is held instead of answering the box,
// and reaches the barcode box once the box is closed, which only a key a
// scanner never sends does (Escape, Space, the arrows, Alt with a button's
// letter) or the mouse. A question whose Yes deletes opens on "Hayır". Input
// boxes take their keys as usual.
class ScanSafeDialogs : public QObject, public Dialogs {
public:
    explicit ScanSafeDialogs(Dialogs& inner, QObject* parent = nullptr);

    // Where held keys go: the barcode box.
    void setTarget(QWidget* target) { m_target = target; }

    // For the screen's panels: their information boxes answer a name typed into the panel and close
    // with Enter; their questions ("Borc Olarak Kayit Et") hold a scan like the screen's own.
    Dialogs& questionsOnly() { return m_questionsOnly; }

    void message(const QString& text, const QString& caption = {}) override;
    void error(const QString& text) override;
    bool confirm(const QString& text, const QString& caption, Icon icon = Icon::Question) override;
    bool confirmDelete(const QString& text, const QString& caption, Icon icon = Icon::Warning) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial = {},
                                 Echo echo = Echo::Normal) override;
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void guarded(const std::function<void()>& show);
    void replay();

    struct HeldKey {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    class QuestionsOnly : public Dialogs {
    public:
        explicit QuestionsOnly(ScanSafeDialogs& safe) : m_safe(safe) {}
        void message(const QString& text, const QString& caption = {}) override;
        void error(const QString& text) override;
        bool confirm(const QString& text, const QString& caption, Icon icon = Icon::Question) override;
        bool confirmDelete(const QString& text, const QString& caption, Icon icon = Icon::Warning) override;
        std::optional<QString> input(const QString& caption, const QString& prompt,
                                     const QString& initial = {}, Echo echo = Echo::Normal) override;
        std::optional<QString> openFile(const QString& title, const QString& folder,
                                        const QString& filter) override;

    private:
        ScanSafeDialogs& m_safe;
    };

    Dialogs& m_inner;
    QuestionsOnly m_questionsOnly{*this};
    QPointer<QWidget> m_target;
    int m_depth = 0;
    QList<HeldKey> m_held;
};
