/*
 * Shows a translucent splash with two vertical bars that can also be raised as a cover over other
 * work. The bars follow SplashProgress, whose timer runs only while the window is visible; they do
 * not measure the work going on behind it. Window flags and attributes together keep focus, mouse
 * and activation away from the splash.
 */
#include "store/shell/windows/TForm22.h"
#include "common/ui/windows/WindowRole.h"

#include "store/shell/windows/Pictures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
QProgressBar* verticalBar(const QString& name, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setOrientation(Qt::Vertical);
    bar->setRange(0, SplashProgress::kMaximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}
} // namespace

TForm22::TForm22(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
{
    announceAsWindow(this);
    setObjectName(QStringLiteral("TForm22"));
    // About 78 percent opaque, so the screen behind shows through faintly.
    setWindowOpacity(200.0 / 255.0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Showing the splash must not take the activation from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    Pgb_Veritabani = verticalBar(QStringLiteral("Pgb_Veritabani"), this);
    Pgb_Dosyalar = verticalBar(QStringLiteral("Pgb_Dosyalar"), this);
    Lbl_Veritabani = new QLabel(QStringLiteral("VERİTABANI AÇILIYOR"), this);
    Lbl_Veritabani->setObjectName(QStringLiteral("Lbl_Veritabani"));
    Lbl_Dosyalar = new QLabel(QStringLiteral("DOSYALAR GÜNCELLENİYOR"), this);
    Lbl_Dosyalar->setObjectName(QStringLiteral("Lbl_Dosyalar"));
    Img_Banner = productBanner(QStringLiteral("Img_Banner"), this);

    auto* labels = new QVBoxLayout;
    labels->addWidget(Img_Banner, 1);
    labels->addWidget(Lbl_Veritabani);
    labels->addWidget(Lbl_Dosyalar);
    auto* row = new QHBoxLayout(this);
    row->addWidget(Pgb_Veritabani);
    row->addLayout(labels, 1);
    row->addWidget(Pgb_Dosyalar);
    setFixedSize(460, 240);

    connect(&m_progress, &SplashProgress::changed, this, [this](int database, int files) {
        Pgb_Veritabani->setValue(database);
        Pgb_Dosyalar->setValue(files);
    });
}

void TForm22::showCover()
{
    centreOnDesktop(this);
    show();
    raise();
    // The caller may keep the event loop busy right after this, so the window is painted now
    // rather than at the next pass of the loop.
    repaint();
    // Lets the window system's pending events through while clicks and keys stay queued. Timers
    // and queued calls can still run here, so callers must be ready for that.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm22::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_progress.start();
}

void TForm22::hideEvent(QHideEvent* event)
{
    // Stopping leaves both counts as they are, so a later showing carries on from them.
    m_progress.stop();
    QWidget::hideEvent(event);
}
