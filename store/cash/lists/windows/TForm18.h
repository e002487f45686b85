#pragma once

#include "store/cash/lists/ListReports.h"
#include "store/users/RightsGate.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QToolButton;

// The reports window "Raporlar": four list reports, each with a picture
// beside its button, "Günün Özeti" for a user with the report right, and
// "Kapat" (Escape), which returns to the main menu.
class TForm18 : public QWidget {
    Q_OBJECT
public:
    TForm18(Database& db, Dialogs& dialogs, ReportOutput& output, const Clock& clock,
            const RightsGate& rights = RightsGate(), QWidget* parent = nullptr);

    ListReports& reports() { return m_reports; }

    QPushButton* Btn_CariListesi;
    QToolButton* Img_CariListesi;
    QPushButton* Btn_GunGunSatis;
    QToolButton* Img_GunGunSatis;
    QPushButton* Btn_StokListesi;
    QToolButton* Img_StokListesi;
    QPushButton* Btn_FirmaCari;
    QToolButton* Img_FirmaCari;
    QPushButton* Btn_GununOzeti;
    QToolButton* Img_GununOzeti;
    QPushButton* Btn_Kapat;
    QToolButton* Img_Kapat;

signals:
    // The window has closed: the main menu shows again.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openDaySummary();

    ListReports m_reports;
    Database& m_db;
    Dialogs& m_dialogs;
    ReportOutput& m_output;
    const Clock& m_clock;
    RightsGate m_rights;
    QPointer<QWidget> m_daySummary; // a child: it goes with this window's connection
};
