/*
 * A dialog that joins a typing object to a label: event() passes window activation to it, and
 * closeWindow() ends it before the dialog closes.
 */
#pragma once

#include "store/shell/AboutTyping.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

// The about window, which types its text out.
class TForm25 : public QDialog {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);

    AboutTyping& typing() { return m_typing; }

    QLabel* Lbl_Hakkinda;
    QPushButton* Btn_Kapat;
    QToolButton* Img_Kapat;

protected:
    bool event(QEvent* event) override;

private:
    void closeWindow();

    AboutTyping m_typing;
};
