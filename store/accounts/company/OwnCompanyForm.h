#pragma once

#include "common/database/RecordList.h"

#include <QObject>
#include <QStringList>

class Database;
class Dialogs;

// What the own-details window does with the TBL_TABLO1 row: open it, edit it
// field by field in the Enter order, post and re-read it, and commit when the
// window closes. A database error is shown and leaves the row as it was.
class OwnCompanyForm : public QObject {
    Q_OBJECT
public:
    OwnCompanyForm(Database& db, Dialogs& dialogs, QObject* parent = nullptr);

    // The edited columns in the order Enter walks them.
    static const QStringList& fields();

    RecordList& list() { return m_list; }
    QString field(const QString& column) const { return m_list.text(column); }

    // On creating and on showing the window: the row, if the database is open.
    void open();
    // "Firma bilgilerinizi Düzenleyin": edit mode, focus on the first field.
    // Where the row is missing it is created (key 1) by the first post.
    void startEditing();
    void setField(const QString& column, const QString& text);
    // Enter in a field: the focus moves on; in the last field the row is posted.
    void enter(const QString& column);
    // Posts the row being edited, writes it and re-reads it. False on a database error.
    bool post();
    void cancel();
    // Closing the window: unposted typing is dropped, the transaction commits.
    void close();

signals:
    void focusField(const QString& column); // empty: past the last field

private:
    Database& m_db;
    Dialogs& m_dialogs;
    RecordList m_list;
};
