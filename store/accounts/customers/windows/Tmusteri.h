/*
 * Declares the customer window, a view over one CustomerBook. The widgets are public members,
 * filled in by the constructor, while the customers, movements and edit state stay in the book.
 * The private methods either redraw from the book or pass a step on to it.
 */
#pragma once

#include "store/accounts/customers/CustomerBook.h"

#include <QDialog>
#include <QHash>

class Clock;
class Database;
class Dialogs;
class FieldBinding;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordNavigator;
class RowsModel;
class ReportOutput;

// "Müşteriler": the customer fields and list, the two searches, and the
// account and dealer panels over the current customer.
class Tmusteri : public QDialog {
    Q_OBJECT
public:
    Tmusteri(Database& db, Dialogs& dialogs, const Clock& clock, ReportOutput& output, const QString& cashier,
             QWidget* parent = nullptr);

    CustomerBook& book() { return *m_book; }

    // Holds the same boxes that m_fields binds by index.
    QHash<QString, QLineEdit*> edits; // by column
    QTableView* Grd_Musteri = nullptr;
    RecordNavigator* Nav_Musteri = nullptr;
    QLabel* Lbl_Bakiye = nullptr;
    QLabel* Lbl_Durum = nullptr;
    QPushButton* Btn_MusteriGir = nullptr;
    QPushButton* Btn_Kaydet = nullptr;
    QPushButton* Btn_MusteriSil = nullptr;
    QLineEdit* Edt_AdaGoreAra = nullptr;
    QPushButton* Btn_AdaGoreAra = nullptr;
    QLineEdit* Edt_TelAra = nullptr;
    QPushButton* Btn_TelAra = nullptr;
    QPushButton* Btn_CariIslemler = nullptr;
    QPushButton* Btn_Bayiler = nullptr;
    QPushButton* Btn_KayitKaydet = nullptr;
    QPushButton* Btn_Duzenle = nullptr;
    QPushButton* Btn_Onceki = nullptr;
    QPushButton* Btn_Sonraki = nullptr;
    QPushButton* Btn_SonKayit = nullptr;
    QPushButton* Btn_Guncelle = nullptr;
    QPushButton* Btn_Kapat = nullptr;

    // The account panel.
    QFrame* Pnl_Cari = nullptr;
    QLabel* Lbl_CariBilgi = nullptr;
    QLabel* Lbl_CariDurum = nullptr;
    QTableView* Grd_Alisveris = nullptr;
    QTableView* Grd_Odeme = nullptr;
    QPushButton* Btn_AlisverisDetayi = nullptr;
    QPushButton* Btn_OdemeDetayi = nullptr;
    QPushButton* Btn_Tahsilat = nullptr;
    QPushButton* Btn_BorcuSifirla = nullptr;
    QPushButton* Btn_Yazdir = nullptr;
    QPushButton* Btn_MalAlislari = nullptr;
    // Set to the present time whenever the window becomes active outside an edit.
    QDateTimeEdit* Edt_Tarih = nullptr;
    QPushButton* Btn_TarihtenSonra = nullptr;
    RecordNavigator* Nav_Cari = nullptr;
    QPushButton* Btn_CariKapat = nullptr;

    // The dealer panel.
    QFrame* Pnl_Bayi = nullptr;
    QLabel* Lbl_BayiBilgi = nullptr;
    // Written to the book only after the user has changed the text.
    QLineEdit* Edt_CariBak = nullptr;
    QTableView* Grd_Bayi = nullptr;
    QPushButton* Btn_ParaVer = nullptr;
    QPushButton* Btn_CaridenTah = nullptr;
    QPushButton* Btn_Masraf = nullptr;
    RecordNavigator* Nav_Bayi = nullptr;
    QPushButton* Btn_BayiKapat = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillCustomers();
    void showCustomer();
    void fillMovements();
    // Does nothing while no customer is current.
    void moveBy(CustomerBook::Step step);
    void focusField(const QString& column);
    // `refresh` adds the refresh button to the four moves.
    RecordNavigator* customerNavigator(Dialogs& dialogs, QWidget* parent, const char* name, bool refresh);

    // Created by the constructor as a child of this window, which therefore deletes it.
    CustomerBook* m_book;
    FieldBinding* m_fields;
    RowsModel* m_customerRows;
    // Held by reference, so the clock must outlive the window.
    const Clock& m_clock;
    // True once moveBy() has stepped to a customer, false again on activation outside an edit; it
    // only affects the window title.
    bool m_moved = false;
};
