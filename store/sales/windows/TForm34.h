#pragma once

#include <QDialog>

class QPushButton;

// "kısayollar": the fixed page of keys, opened modally from the sales screen.
class TForm34 : public QDialog {
    Q_OBJECT
public:
    explicit TForm34(QWidget* parent = nullptr);

    QPushButton* Btn_Kapat;
};
