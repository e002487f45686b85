#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

class Clock;
class Database;

// A day at a glance, as the shopkeeper reads it: the day's takings by hour beside the same
// weekday a week before, how they were paid, the best items, the items to order, the
// customers over their limit and the last 30 days. Every figure is one aggregate query over
// an index, so the window opens as fast on a store a year old as on a new one.
struct DaySummaryFigures {
    QDate day;
    // Sales (cash, card, on account) by the hour they were completed; receipts whose time
    // was not recorded are counted in `untimed`.
    std::array<double, 24> byHour{};
    std::array<double, 24> byHourWeekBefore{};
    double untimed = 0;

    struct Slice {
        QString kind; // as shown
        double amount = 0;
        int receipts = 0;
    };
    QList<Slice> payments; // cash, card, on account, own use, returns; in that order

    struct Item {
        QString barcode, name;
        double value = 0; // amount in TL or quantity
    };
    QList<Item> bestByAmount, bestByQuantity;

    struct LowItem {
        QString barcode, name;
        double stock = 0, level = 0;
    };
    QList<LowItem> toOrder; // the lowest first
    int toOrderCount = 0;   // all of them, where more than are listed

    struct Customer {
        int number = 0;
        QString name;
        double balance = 0, limit = 0;
    };
    QList<Customer> overLimit; // the most over first
    double owed = 0;           // every customer's balance owed to the store

    QList<QPair<QDate, double>> lastDays; // 30 days up to `day`, each with its sales
};

class DaySummary {
public:
    static constexpr int bestItems = 10;
    static constexpr int listedToOrder = 50;
    static constexpr double defaultReorderLevel = 5;

    // reorderLevel: the level at or below which an item without a minimum stock of its own
    // is to be ordered; without one, the store's setting, read with the figures.
    DaySummary(Database& db, const Clock& clock, std::optional<double> reorderLevel = std::nullopt);

    DaySummaryFigures read() const;

    // The receipt kinds of each slice, as the completions write them.
    static QStringList kindsOf(const QString& slice);

private:
    Database& m_db;
    const Clock& m_clock;
    std::optional<double> m_reorderLevel;
};
