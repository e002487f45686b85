/*
 * Helpers shared by the shell windows: flat picture twins for buttons, the product banner and the
 * centring of a window. The widgets made here belong to the parent passed in, which deletes them.
 */
#include "store/shell/windows/Pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

QToolButton* pictureButton(QStyle::StandardPixmap icon, const QString& objectName, const QString& caption,
                           QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    // The twin shows no text, so its accessible name is the caption without mnemonic marks and
    // stray spaces: "&RAPORLAR" becomes "RAPORLAR" and "KAPAT " becomes "KAPAT".
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')).simplified());
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* productBanner(const QString& objectName, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::RichText);
    l->setText(
        QStringLiteral("<span style=\"font-size:28pt; font-weight:bold; color:#ffffff\">TEZVAN</span><br>"
                       "<span style=\"font-size:10pt; color:#ffe680\">market ve şarküteri satış "
                       "programı</span>"));
    l->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                    "stop:0 #1f4e8c, stop:1 #3a8fd9); border-radius: 6px; padding: 8px; }"));
    return l;
}

void centreOnDesktop(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A 460 x 240 window goes 230 left and 120 up from the centre of the area that task bars leave
    // free.
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}
