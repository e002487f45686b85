/*
 * Declares a window of its own that is a view on a GoodsReceiving object: the widgets are public
 * members set in the constructor, and the private part is the refill of the boxes and the blink
 * timer.
 */
#pragma once

#include <QWidget>

class Database;
class Dialogs;
class GoodsReceiving;
class RecordNavigator;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The goods-receiving window "STOK MAL GİR".
class Tfrmmalgir : public QWidget {
    Q_OBJECT
public:
    Tfrmmalgir(Database& db, Dialogs& dialogs, QWidget* parent = nullptr);

    // The object is a child of the window, so the reference is good for as long as the window
    // exists.
    GoodsReceiving& receiving() { return *m_receiving; }

    QLineEdit* Edt_Barkod;
    QLabel* Lbl_Okut;
    QLineEdit* Edt_UrunBarkodu;
    QLineEdit* Edt_UrunAdi;
    QLineEdit* Edt_StokMevcutu;
    QLineEdit* Edt_AlisFiyati;
    RecordNavigator* Nav_Stok;
    QPushButton* Btn_AdetGir;
    QPushButton* Btn_FireGir;
    QPushButton* Btn_Sifirla;
    QPushButton* Btn_UrunAra;
    QPushButton* Btn_Kapat;

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showItem();
    GoodsReceiving* m_receiving;
    QTimer* m_blink;
};
