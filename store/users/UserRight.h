/*
 * Gives each user right one bit and one SIFRE column, so that a set of rights fits in a single
 * Rights value. SignedInUser::fromRow() walks rightColumns() to turn a row into flags, and
 * columnOf() goes the other way, from a right to its column.
 */
#pragma once

#include <QFlags>
#include <QList>
#include <QString>

// The rights a user holds: flag columns of SIFRE, "True" when granted.
enum class Right : quint32 {
    // Each value is a separate bit so that rights can be combined. Bits 0 to 17 are taken; a new
    // right needs its own bit and an entry in rightColumns(), without which fromRow() would not
    // grant it.
    Satis = 1u << 0,
    Alis = 1u << 1,
    Ayarlar = 1u << 2,
    NakitGiris = 1u << 3,
    NakitCikis = 1u << 4,
    KasaSilme = 1u << 5,
    NakitDevri = 1u << 6,
    Yedekleme = 1u << 7,
    GeriAlma = 1u << 8,
    Tanimlama = 1u << 9,
    Guncelleme = 1u << 10,
    StokGirisi = 1u << 11,
    StokCikisi = 1u << 12,
    StokDurumu = 1u << 13,
    Tahsilat = 1u << 14,
    Odeme = 1u << 15,
    AlisRaporu = 1u << 16,
    SatisRaporu = 1u << 17,
};
Q_DECLARE_FLAGS(Rights, Right)
Q_DECLARE_OPERATORS_FOR_FLAGS(Rights)

struct RightColumn {
    Right right;
    QString column; // in SIFRE
};

// Every right with its column, in the table's column order.
inline const QList<RightColumn>& rightColumns()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QList<RightColumn> columns = {
        {Right::Satis, QStringLiteral("SATIS")},
        {Right::Alis, QStringLiteral("ALIS")},
        {Right::Ayarlar, QStringLiteral("AYARLAR")},
        {Right::NakitGiris, QStringLiteral("NAKITGIRIS")},
        {Right::NakitCikis, QStringLiteral("NAKITCIKIS")},
        {Right::KasaSilme, QStringLiteral("KASASILME")},
        {Right::NakitDevri, QStringLiteral("NAKITDEVRI")},
        {Right::Yedekleme, QStringLiteral("YEDEKLEME")},
        {Right::GeriAlma, QStringLiteral("GERIALMA")},
        {Right::Tanimlama, QStringLiteral("TANIMLAMA")},
        {Right::Guncelleme, QStringLiteral("GUNCELLEME")},
        {Right::StokGirisi, QStringLiteral("STOKGIRISI")},
        {Right::StokCikisi, QStringLiteral("STOKCIKISI")},
        {Right::StokDurumu, QStringLiteral("STOKDURUMU")},
        {Right::Tahsilat, QStringLiteral("TAHSILAT")},
        {Right::Odeme, QStringLiteral("ODEME")},
        {Right::AlisRaporu, QStringLiteral("ALISRAPORU")},
        {Right::SatisRaporu, QStringLiteral("SATISRAPORU")},
    };
    return columns;
}

// Searches the table for an exact match: KasaSilme is found at the sixth entry and gives
// "KASASILME".
inline QString columnOf(Right right)
{
    for (const RightColumn& c : rightColumns())
        if (c.right == right)
            return c.column;
    // Reached for a value that is not a single listed right, such as a combination of two; callers
    // get an empty name.
    return {};
}
