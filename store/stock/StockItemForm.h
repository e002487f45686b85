#pragma once

#include "StockCatalog.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class Clock;
class Database;
class Dialogs;

// The stock window's rules: one STOK item created or corrected field by field,
// and the operations on the whole stock. The window shows fields(), mode() and
// the button states, and turns the user's keys and clicks into these calls.
class StockItemForm : public QObject {
    Q_OBJECT
public:
    // In the order the Enter walk takes them.
    enum Field {
        Barcode,
        Name,
        Purchase,
        Sale1,
        Sale2,
        SaleType,
        MinStock,
        MaxStock,
        PerCase,
        OnHand,
        Vat,
        Group,
        // Beside the walk, which ends at the group: what the shelf label shows.
        NetAmount,
        Origin
    };
    static constexpr int fieldCount = Origin + 1;
    enum class Mode { Browsing, Editing, Inserting };
    enum class Target { NewEditButton, CloseButton, PictureKeyButton };

    // pictureFolder: where the file dialog for a key's picture starts.
    StockItemForm(Database& db, Dialogs& dialogs, const Clock& clock, QString pictureFolder,
                  QObject* parent = nullptr);

    // The signed-in user, whose name the price history keeps with a change.
    void setUser(const QString& name) { m_user = name; }

    Mode mode() const { return m_mode; }
    bool saveVisible() const { return m_saveVisible; }
    bool groupButtonVisible() const { return m_groupVisible; }
    QString field(Field f) const { return m_fields[f]; }
    int currentId() const { return m_id; } // 0: none (a new item not yet saved)
    int itemCount() const { return m_count; }
    QString value() const { return m_value; }
    QString keyNumber() const { return m_keyNumber; }

    static QString caption(Field f);
    static bool digitsOnly(Field f);
    static int maxLength(Field f); // 0: no limit of its own

    // On showing: the item count, the focus on the new/edit button.
    void open();
    // Puts an item into the fields (the navigator's current row), browsing.
    void show(int id);
    void setField(Field f, const QString& text);
    // The record buttons; an unsaved change is dropped.
    void navigate(StockCatalog::Step step);
    void refresh();
    // Leaving a field with Enter: false when it must keep the focus. Leaving the
    // group field saves the item.
    bool leaveField(Field f);

    void startNewOrEdit();   // "Yeni Ürün &Girisi ve ürün Düzenleme"
    void save();             // "Kaydet"
    void cancel();           // the navigator's cancel
    void deleteCurrent();    // "Ürünü Sil"
    void deleteAll();        // "Stok komple sil"
    void resetLevels();      // "Stok mev sıfırla"
    void resetNegatives();   // "Eksi stokları sıfırla ..."
    void computeValue();     // "Stok degerini hesapla"
    void assignPictureKey(); // "Resimli tuşlara ürün gir Resim Gir"

signals:
    void fieldsChanged();
    void stateChanged(); // mode and the visibility of "Kaydet" and "Grup Gir"
    void focusField(StockItemForm::Field f);
    void focusTarget(StockItemForm::Target t);
    void openSaleTypeList();
    void stockReread();
    void countChanged(int count);
    void valueChanged(const QString& text);
    void keyNumberChanged(const QString& text);
    void progress(int done, int total);
    // For the sales screen's picture keys.
    void pictureKeyNamed(int key, const QString& name);
    void pictureKeyPicture(int key, const QString& path);

private:
    enum class SaveTrigger { Button, GroupLeft };
    bool saveItem(SaveTrigger trigger);
    bool requiredFilled(Field f);
    bool checkEntry(); // lengths and numbers of every field, before anything is written
    // One field's rule on its text; false: told, and the focus back in the field.
    bool fieldAccepted(Field f);
    void edit(int id);
    void insertNew(const QString& barcode);
    void setMode(Mode m, bool saveVisible, bool groupVisible);
    bool managerAllows();
    std::optional<int> keyNumberFrom(const QString& text);
    void pictureStep();
    void reread();

    Database& m_db;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    QString m_pictureFolder;
    QString m_user;
    StockCatalog m_catalog;
    std::array<QString, fieldCount> m_fields;
    int m_id = 0;
    QVariant m_onHandRead; // the level as shown when the item was read
    Mode m_mode = Mode::Browsing;
    bool m_saveVisible = false;
    bool m_groupVisible = false;
    int m_count = 0;
    QString m_value;
    QString m_keyNumber;
};
