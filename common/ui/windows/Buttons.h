#pragma once

#include <QString>

class QPushButton;
class QWidget;

// How a button meets the keyboard of its window.
enum class ButtonKeys {
    // Takes the focus; Enter in a field of its window does not press it.
    Field,
    // A dialog's own rule: Enter presses the focused button.
    Dialog,
    // Never takes the focus, so what a scanner types while it is clicked still lands in the barcode box.
    Scanner,
};

// A push button named for tests and scripted checks (objectName). A height
// above 0 fixes the button's height in pixels.
QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent,
                         ButtonKeys keys = ButtonKeys::Field, int height = 0);
