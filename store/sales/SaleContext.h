#pragma once

class CashBook;
class Clock;
class Database;
class Devices;
class Dialogs;
class LineStore;
class OpenReceipt;
class ReceiptPort;
class ReceiptSwitch;
class Sounds;
class StockStore;
struct SaleProfile;
struct SignedInUser;

// The services and stores a sales screen's parts work with; the screen owns them.
struct SaleContext {
    Database& db;
    Dialogs& dialogs;
    Devices& devices;
    Sounds& sounds;
    ReceiptPort& receipts;
    const Clock& clock;
    const SignedInUser& user;
    const SaleProfile& profile;
    OpenReceipt& receipt;
    LineStore& lines;
    StockStore& stock;
    CashBook& cash;
    const ReceiptSwitch& receiptSwitch;
};
