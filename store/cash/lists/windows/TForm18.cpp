#include "TForm18.h"
#include "common/ui/windows/WindowRole.h"

#include "common/ui/windows/Buttons.h"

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
    b->setToolTip(QString(caption).remove(u'&'));
    b->setAccessibleName(b->toolTip());
    return b;
}

} // namespace

TForm18::TForm18(Database& db, Dialogs& dialogs, ReportOutput& output, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window), m_reports(db, dialogs, output, clock)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("TForm18"));
    setWindowTitle(QStringLiteral("Raporlar"));

    auto* grid = new QGridLayout(this);
    int row = 0;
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
    add(Btn_Kapat, Img_Kapat, QStringLiteral("Kapat"), QStringLiteral("Kapat"), QStyle::SP_DialogCloseButton,
        {});

    const QList<std::tuple<QPushButton*, QToolButton*, ListReports::Kind>> reports = {
        {Btn_CariListesi, Img_CariListesi, ListReports::Kind::Customers},
        {Btn_GunGunSatis, Img_GunGunSatis, ListReports::Kind::DailySales},
        {Btn_StokListesi, Img_StokListesi, ListReports::Kind::Stock},
        {Btn_FirmaCari, Img_FirmaCari, ListReports::Kind::Suppliers}};
    for (const auto& [button, pic, kind] : reports) {
        connect(button, &QPushButton::clicked, this, [this, kind] { m_reports.show(kind); });
        connect(pic, &QToolButton::clicked, this, [this, kind] { m_reports.show(kind); });
    }
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
    connect(Img_Kapat, &QToolButton::clicked, this, &QWidget::close);
    connect(&m_reports, &ListReports::closed, this, &TForm18::closed);
}

void TForm18::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm18::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    m_reports.close();
}
