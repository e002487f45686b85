#pragma once

#include <QString>
#include <QStyle>

class QLabel;
class QToolButton;
class QWidget;

// The pictures beside the buttons: flat buttons with a standard icon that do
// what their button does.
// A picture twin of a button: a screen reader names it by the twin's caption.
QToolButton* pictureButton(QStyle::StandardPixmap icon, const QString& objectName, const QString& caption,
                           QWidget* parent);

// The product banner of the splash, login and menu windows.
QLabel* productBanner(const QString& objectName, QWidget* parent);

// Places a top-level window in the middle of its screen.
void centreOnDesktop(QWidget* window);
