#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

// The edits of a record window bound to the fields of its logic object. The
// object keeps every rule: the binding shows its texts, hands it what is typed
// or chosen, tells it of Enter in a field, and colours the field with the focus.
// Fields are the object's own numbers (an enum, or a place in its list of columns).
class FieldBinding : public QObject {
    Q_OBJECT
public:
    struct Form {
        std::function<QString(int field)> text;
        std::function<void(int field, const QString& text)> typed;
        std::function<void(int field)> enter;
    };

    explicit FieldBinding(Form form, QObject* parent = nullptr);

    // A read-only edit only shows its field.
    void bind(int field, QLineEdit* edit);
    void bind(int field, QComboBox* box);

    QWidget* widget(int field) const { return m_widgets.value(field); }
    // What the field's widget holds now.
    QString text(int field) const;
    // Every widget shows its field's text as the object holds it.
    void show();
    void focus(int field) const;
    // New choices for a box, keeping what it shows; nothing reaches the object.
    void setItems(int field, const QStringList& items);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typedIn(int field, const QString& text);
    void showAll(int except);
    void showField(int field, QWidget* w);

    Form m_form;
    QHash<int, QWidget*> m_widgets;
    int m_typing = -1;
    bool m_showing = false;
    bool m_showPending = false;
};
