/*
 * Lays out the reports window as rows of a picture and a button with the same action, and passes
 * the clicks on. The four lists go to m_reports, which shows them; the day summary opens in a
 * window of its own and depends on a right. Every way of closing ends in closeEvent(), which lets
 * m_reports announce the end, and that signal is passed on as the window's own closed().
 */
#include "TForm18.h"
#include "common/ui/windows/WindowRole.h"

#include "common/ui/windows/Buttons.h"
#include "store/cash/summary/windows/TfrmGununOzeti.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// A picture twin of a button, named by the twin's caption.
QToolButton* picture(QStyle::StandardPixmap icon, const QString& name, const QString& caption,
                     QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    // The caption's & marks a keyboard shortcut and would show up as a plain character in the
    // hint. The cleaned text also serves as the accessible name, since a picture has no text of
    // its own.
    b->setToolTip(QString(caption).remove(u'&'));
    b->setAccessibleName(b->toolTip());
    return b;
}

} // namespace

TForm18::TForm18(Database& db, Dialogs& dialogs, ReportOutput& output, const Clock& clock,
                 const RightsGate& rights, QWidget* parent)
    : QWidget(parent, Qt::Window), m_reports(db, dialogs, output, clock), m_db(db), m_dialogs(dialogs),
      m_output(output), m_clock(clock), m_rights(rights)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("TForm18"));
    setWindowTitle(QStringLiteral("Raporlar"));

    auto* grid = new QGridLayout(this);
    int row = 0;
    // Fills the two member pointers it is given by reference and moves on one row, so the order of
    // the calls below is the order on the screen. An empty hint leaves the button without a
    // tooltip, while the picture still shows the caption.
    const auto add = [&](QPushButton*& button, QToolButton*& pic, const QString& caption, const QString& name,
                         QStyle::StandardPixmap icon, const QString& hint) {
        button = namedButton(caption, QStringLiteral("Btn_") + name, this);
        button->setMinimumWidth(220);
        if (!hint.isEmpty())
            button->setToolTip(hint);
        pic = picture(icon, QStringLiteral("Img_") + name, caption, this);
        grid->addWidget(pic, row, 0);
        grid->addWidget(button, row, 1);
        ++row;
    };
    add(Btn_CariListesi, Img_CariListesi, QStringLiteral("Cari Listesi"), QStringLiteral("CariListesi"),
        QStyle::SP_DirHomeIcon, QStringLiteral("veresiye hesapı  olan müşteriler"));
    add(Btn_GunGunSatis, Img_GunGunSatis, QStringLiteral("Gün Gün Satıs"), QStringLiteral("GunGunSatis"),
        QStyle::SP_FileDialogDetailedView, {});
    add(Btn_StokListesi, Img_StokListesi, QStringLiteral("Stok Listesi"), QStringLiteral("StokListesi"),
        QStyle::SP_FileDialogListView, QStringLiteral("stoktaki mallr"));
    add(Btn_FirmaCari, Img_FirmaCari, QStringLiteral("Firma Cari"), QStringLiteral("FirmaCari"),
        QStyle::SP_DriveNetIcon, QStringLiteral("mal alımı yapılan firmalar"));
    add(Btn_GununOzeti, Img_GununOzeti, QStringLiteral("Günün Özeti"), QStringLiteral("GununOzeti"),
        QStyle::SP_ComputerIcon, QStringLiteral("bugünün satışları, ödemeler, sipariş ve alacaklar"));
    // Without the right, both the button and its picture are hidden; their grid row stays reserved
    // in the numbering. The cast gives the two pointers one common type, which the braced list
    // needs.
    for (QWidget* summary : {static_cast<QWidget*>(Btn_GununOzeti), static_cast<QWidget*>(Img_GununOzeti)})
        summary->setVisible(m_rights.allows(Right::SatisRaporu));
    add(Btn_Kapat, Img_Kapat, QStringLiteral("Kapat"), QStringLiteral("Kapat"), QStyle::SP_DialogCloseButton,
        {});

    // The table copies the pointers, so it has to come after the add() calls that set them. A
    // further list needs an add() call and a line here.
    const QList<std::tuple<QPushButton*, QToolButton*, ListReports::Kind>> reports = {
        {Btn_CariListesi, Img_CariListesi, ListReports::Kind::Customers},
        {Btn_GunGunSatis, Img_GunGunSatis, ListReports::Kind::DailySales},
        {Btn_StokListesi, Img_StokListesi, ListReports::Kind::Stock},
        {Btn_FirmaCari, Img_FirmaCari, ListReports::Kind::Suppliers}};
    for (const auto& [button, pic, listKind] : reports) {
        const ListReports::Kind kind = listKind; // a lambda takes a variable, not a binding
        connect(button, &QPushButton::clicked, this, [this, kind] { m_reports.show(kind); });
        connect(pic, &QToolButton::clicked, this, [this, kind] { m_reports.show(kind); });
    }
    connect(Btn_GununOzeti, &QPushButton::clicked, this, &TForm18::openDaySummary);
    connect(Img_GununOzeti, &QToolButton::clicked, this, &TForm18::openDaySummary);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
    connect(Img_Kapat, &QToolButton::clicked, this, &QWidget::close);
    // Passed on signal to signal, so whoever opened the window can listen to it without knowing
    // m_reports.
    connect(&m_reports, &ListReports::closed, this, &TForm18::closed);
}

void TForm18::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Escape closes the window; with Shift or another modifier the key goes to the
    // usual handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm18::openDaySummary()
{
    // Asks for the right again on opening, apart from hiding the button, and hands over the
    // dialogs so that a refusal can be told to the user.
    if (!m_rights.admit(Right::SatisRaporu, m_dialogs))
        return;
    // While a summary is open, another click brings it to the front and makes no second one. The
    // summary deletes itself on closing, so m_daySummary has to be a pointer that turns null by
    // itself for this test to hold.
    if (!m_daySummary) {
        m_daySummary = new TfrmGununOzeti(m_db, m_clock, std::nullopt, m_output, m_dialogs, this);
        m_daySummary->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_daySummary->show();
    m_daySummary->raise();
    m_daySummary->activateWindow();
}

void TForm18::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Emits closed() by way of m_reports while the window still exists, since deletion on close
    // comes after this handler. The opener shows the menu again on that signal, so leaving out
    // this call would keep the menu hidden.
    m_reports.close();
}
