#pragma once

#include "common/database/Row.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The user who signed in, as read from their SIFRE row at the moment of login.
// It is a copy: moving through the user list afterwards changes nothing here.
struct SignedInUser {
    int id = 0;           // SIFID
    QString userName;     // KULLANICIADI
    QString firstName;    // AD
    QString surname;      // SOYAD
    QHash<QString, bool> rights; // right column name -> "True"

    static const QStringList& rightColumns()
    {
        static const QStringList columns = {
            QStringLiteral("SATIS"),      QStringLiteral("ALIS"),       QStringLiteral("AYARLAR"),
            QStringLiteral("NAKITGIRIS"), QStringLiteral("NAKITCIKIS"), QStringLiteral("KASASILME"),
            QStringLiteral("NAKITDEVRI"), QStringLiteral("YEDEKLEME"),  QStringLiteral("GERIALMA"),
            QStringLiteral("TANIMLAMA"),  QStringLiteral("GUNCELLEME"), QStringLiteral("STOKGIRISI"),
            QStringLiteral("STOKCIKISI"), QStringLiteral("STOKDURUMU"), QStringLiteral("TAHSILAT"),
            QStringLiteral("ODEME"),      QStringLiteral("ALISRAPORU"), QStringLiteral("SATISRAPORU")};
        return columns;
    }

    bool can(const QString& right) const { return rights.value(right, false); }

    static SignedInUser fromRow(const Row& sifre)
    {
        SignedInUser u;
        u.id = sifre.integer(QStringLiteral("SIFID"));
        u.userName = sifre.text(QStringLiteral("KULLANICIADI"));
        u.firstName = sifre.text(QStringLiteral("AD"));
        u.surname = sifre.text(QStringLiteral("SOYAD"));
        for (const QString& c : rightColumns())
            u.rights.insert(c, sifre.text(c) == QStringLiteral("True"));
        return u;
    }
};
