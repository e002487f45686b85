#pragma once

#include <QString>

class Database;

// The single TBL_TABLO1 row: the store's name, address and telephones as its
// receipts and reports print them.
struct OwnCompany {
    int kodu = 0; // 0: the row is missing
    QString adi;
    QString adres;
    QString sehir;
    QString tel1;
    QString tel2;
    QString telcep;
    QString vdaire;
    QString vnumara;
    QString yetkili;
    double bakiye = 0;

    // Read afresh at every call, so a document printed right after start-up
    // (or after an edit on another workstation) shows the stored details.
    // Throws DatabaseError.
    static OwnCompany read(Database& db);
};
