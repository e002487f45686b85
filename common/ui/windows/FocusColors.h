#pragma once

#include <QObject>

class QWidget;

// Field colours of data entry: an edit box is yellow while it has the focus
// and white again when it is left.
class FocusColors : public QObject {
    Q_OBJECT
public:
    // The filter is owned by the widget.
    static void install(QWidget* widget);
    template <typename... W> static void install(QWidget* first, W*... rest)
    {
        install(first);
        (install(rest), ...);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
