#pragma once

#include "common/database/Database.h"

#include <QList>
#include <QString>
#include <optional>

class Dialogs;
class Installation;

// The picture keys of both sales screens over HTUS: what each key shows and
// sells, where its picture lies, and the change of one key's picture.
class PictureKeys {
public:
    static constexpr int firstKey = 1;
    static constexpr int lastKey = 43;   // the numbers HTUS may hold
    static constexpr int salesKeys = 35; // buttons on the sales screen
    static constexpr int quickKeys = 31; // buttons on the quick-sale screen

    struct Key {
        int number = 0;
        QString name;    // TUSISMI
        QString barcode; // TBARKOD
        QString picture; // the file to show, resolved; may not exist
    };

    PictureKeys(Database& db, Dialogs& dialogs, const Installation& installation);

    // Keys 1 to last, one per number; a number without a row gets an empty key.
    // Where the database refuses, its error is shown and the keys are empty.
    QList<Key> keys(int last);
    std::optional<Key> key(int number);

    // A stored picture name: empty means the default picture; a relative name
    // lies below the picture folder; an old "C:\Tezvan\..." path below the
    // installation folder. Found whatever the letter case.
    QString picturePath(const QString& stored) const;

    // "Ürün Resmi Yükle": asks the key number and the file, stores it.
    // The key changed, or nullopt when refused or cancelled (the reason shown).
    std::optional<int> changePicture();

private:
    // What is stored for a chosen file: its name below the picture folder
    // when it lies there, else the path as chosen.
    QString storedName(const QString& chosen) const;

    Database& m_db;
    Dialogs& m_dialogs;
    const Installation& m_installation;
};
