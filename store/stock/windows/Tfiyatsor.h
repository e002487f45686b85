#pragma once

#include <QWidget>

class Database;
class Dialogs;
class PriceCheck;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The price checker "Fiyat Sor". closed() tells the opener to take the
// keyboard back into its barcode box.
class Tfiyatsor : public QWidget {
    Q_OBJECT
public:
    Tfiyatsor(Database& db, Dialogs& dialogs, QWidget* parent = nullptr);

    QLineEdit* Edt_Barkod;
    QLabel* Lbl_Adi;
    QLabel* Lbl_Fiyat;
    QLabel* Lbl_Okut;
    QPushButton* Btn_Kapat;

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    PriceCheck* m_check;
    QTimer* m_blink;
};
