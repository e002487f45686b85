#pragma once

#include "common/ui/Dialogs.h"

#include <QPointer>
#include <QWidget>

// The Dialogs port on Qt's standard boxes. Boxes are modal over the given
// window, or over the active window where none is given. A box without a
// caption carries the application's name, as the platform's boxes do.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const QString& text, const QString& caption = {}) override;
    void error(const QString& text) override;
    bool confirm(const QString& text, const QString& caption, Icon icon = Icon::Question) override;
    bool confirmDelete(const QString& text, const QString& caption, Icon icon = Icon::Warning) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial = {},
                                 Echo echo = Echo::Normal) override;
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override;

private:
    QWidget* parent() const;
    QPointer<QWidget> m_parent;
};
