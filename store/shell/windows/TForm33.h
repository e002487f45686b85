/*
 * Declares the dialog that edits the user list it is given by reference. The rules live in the
 * UserManagement member, reached through logic(), while the public widgets only display and
 * collect input. Each right has its own check box, kept as a pair so that rightBox() can find the
 * box from the right.
 */
#pragma once

#include "store/shell/UserManagement.h"

#include <QDialog>

class Database;
class Dialogs;
class FieldBinding;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordList;
class RecordNavigator;

// User management on the login window's user list.
class TForm33 : public QDialog {
    Q_OBJECT
public:
    TForm33(Database& db, RecordList& users, Dialogs& dialogs, const SignedInUser& signedIn,
            QWidget* parent = nullptr);

    UserManagement& logic() { return m_logic; }
    // The check box of a right column ("TANIMLAMA", "NAKITGIRIS", ...).
    QCheckBox* rightBox(Right right) const
    {
        // The first pair with this right wins; a right that has no box gives nullptr, so check the
        // result before using it.
        for (const auto& [r, box] : m_rightBoxes)
            if (r == right)
                return box;
        return nullptr;
    }

    RecordNavigator* Nav_Kullanici;
    QLabel* Lbl_KayitSirano;
    QLabel* Lbl_Sirano;
    QLineEdit* Edt_Sifid;
    QLineEdit* Edt_Ad;
    QLineEdit* Edt_Soyad;
    QLineEdit* Edt_KullaniciAdi;
    QLineEdit* Edt_Sifre;
    QPushButton* Btn_YeniKayit;
    QPushButton* Btn_Duzenle;
    QPushButton* Btn_Sil;
    QPushButton* Btn_Kaydet;
    QPushButton* Btn_LanIp;
    QPushButton* Btn_Kapat;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRow();

    UserManagement m_logic;
    Dialogs& m_dialogs;
    QList<std::pair<Right, QCheckBox*>> m_rightBoxes;
    FieldBinding* m_fields;
};
