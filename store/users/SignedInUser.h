#pragma once

#include "UserRight.h"
#include "common/database/Row.h"

#include <QString>

// The user who signed in, as read from their SIFRE row at the moment of login.
// It is a copy: moving through the user list afterwards changes nothing here.
struct SignedInUser {
    int id = 0;        // SIFID
    QString userName;  // KULLANICIADI
    QString firstName; // AD
    QString surname;   // SOYAD
    Rights rights;     // columns that hold "True"; anything else is not granted

    bool can(Right right) const { return rights.testFlag(right); }

    static SignedInUser fromRow(const Row& sifre)
    {
        SignedInUser u;
        u.id = sifre.integer(QStringLiteral("SIFID"));
        u.userName = sifre.text(QStringLiteral("KULLANICIADI"));
        u.firstName = sifre.text(QStringLiteral("AD"));
        u.surname = sifre.text(QStringLiteral("SOYAD"));
        for (const RightColumn& c : rightColumns())
            u.rights.setFlag(c.right, sifre.text(c.column) == QStringLiteral("True"));
        return u;
    }
};
