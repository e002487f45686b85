#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button named for tests and scripted checks (objectName), that Enter
// in a field of its window does not press.
QPushButton* namedButton(const QString& caption, const QString& name, QWidget* parent);
