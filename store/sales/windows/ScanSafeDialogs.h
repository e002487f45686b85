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
    Dialogs& m_inner;
    QPointer<QWidget> m_target;
    int m_depth = 0;
    QList<HeldKey> m_held;
};
