/*
 * Shows one page at a time from a shared ReportPages that grows while the window is open. Pages
 * are added by a timer in short slices, by paging ahead, by the jump to the last page and by
 * printing, all on the same object. showPage() lays out as far as needed, clamps the index and
 * renders; showProgress() then derives the label, buttons and bar from the state of the pages, so
 * code that may have added pages calls it afterwards. During the long waits stepped() keeps the
 * window repainting.
 */
#include "common/report/windows/ReportPreview.h"
#include "common/ui/windows/Buttons.h"

#include "common/report/ReportOutput.h"
#include "common/report/ReportPainter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A slice of background layout is short enough that a click is answered at once.
constexpr int sliceMs = 20;
} // namespace

// A finished document is wrapped in ReportPages, so that the rest of the window knows a single
// source of pages.
ReportPreview::ReportPreview(ReportDocument document, ReportOutput& output, QWidget* parent)
    : ReportPreview(std::make_shared<ReportPages>(std::move(document)), output, parent)
{
}

ReportPreview::ReportPreview(std::shared_ptr<ReportPages> pages, ReportOutput& output, QWidget* parent)
    : QDialog(parent), m_pages(std::move(pages)), m_output(output)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(m_pages->name().isEmpty() ? QStringLiteral("Önizleme") : m_pages->name());
    Btn_Yazdir = namedButton(QStringLiteral("Yazdır"), QStringLiteral("Btn_Yazdir"), this);
    Btn_Ilk = namedButton(QStringLiteral("|<"), QStringLiteral("Btn_Ilk"), this);
    Btn_Onceki = namedButton(QStringLiteral("<"), QStringLiteral("Btn_Onceki"), this);
    Btn_Sonraki = namedButton(QStringLiteral(">"), QStringLiteral("Btn_Sonraki"), this);
    Btn_Son = namedButton(QStringLiteral(">|"), QStringLiteral("Btn_Son"), this);
    Btn_Buyut = namedButton(QStringLiteral("+"), QStringLiteral("Btn_Buyut"), this);
    Btn_Kucult = namedButton(QStringLiteral("-"), QStringLiteral("Btn_Kucult"), this);
    Btn_Kapat = namedButton(QStringLiteral("Kapat"), QStringLiteral("Btn_Kapat"), this);
    Lbl_Sayfa = new QLabel(this);
    Lbl_Sayfa->setObjectName(QStringLiteral("Lbl_Sayfa"));
    Prg_Sayfalar = new QProgressBar(this);
    Prg_Sayfalar->setObjectName(QStringLiteral("Prg_Sayfalar"));
    Prg_Sayfalar->setAccessibleName(QStringLiteral("Sayfalar hazırlanıyor"));
    Prg_Sayfalar->setFormat(QStringLiteral("Sayfalar hazırlanıyor: %p%"));
    // Created without a parent because setWidget() below hands the label to the scroll area, which
    // then owns it.
    Img_Sayfa = new QLabel;
    Img_Sayfa->setObjectName(QStringLiteral("Img_Sayfa"));
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(Img_Sayfa);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* bar = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Btn_Yazdir), static_cast<QWidget*>(Btn_Ilk),
                       static_cast<QWidget*>(Btn_Onceki), static_cast<QWidget*>(Lbl_Sayfa),
                       static_cast<QWidget*>(Btn_Sonraki), static_cast<QWidget*>(Btn_Son),
                       static_cast<QWidget*>(Btn_Kucult), static_cast<QWidget*>(Btn_Buyut)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(Btn_Kapat);
    // Room for "Sayfa 1234 / 1725+" so that the bar does not move as the count grows.
    Lbl_Sayfa->setMinimumWidth(
        Lbl_Sayfa->fontMetrics().horizontalAdvance(QStringLiteral("Sayfa 00000 / 00000+")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(Prg_Sayfalar);
    layout->addWidget(m_scroll);

    m_background = new QTimer(this);
    // An interval of 0 fires whenever the event loop has nothing else waiting, so layout uses idle
    // time and clicks get their turn between slices.
    m_background->setInterval(0);
    connect(m_background, &QTimer::timeout, this, &ReportPreview::layOutSome);

    connect(Btn_Yazdir, &QPushButton::clicked, this, &ReportPreview::printDocument);
    connect(Btn_Ilk, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(Btn_Onceki, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(Btn_Sonraki, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    // The last page is unknown until the layout ends, so the whole report is laid out first and
    // the index is read from the count afterwards.
    connect(Btn_Son, &QPushButton::clicked, this, [this] {
        m_pages->document([this](const ReportPages&) { stepped(); });
        showPage(m_pages->laidOut() - 1);
    });
    connect(Btn_Buyut, &QPushButton::clicked, this, [this] { zoom(1.25); });
    connect(Btn_Kucult, &QPushButton::clicked, this, [this] { zoom(0.8); });
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);

    resize(900, 700);
    showPage(0);
    // Comes after showPage(0), so the first page is on view before background work begins, and a
    // report that is already finished does not start the timer.
    if (!m_pages->finished())
        m_background->start();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::showPage(int index)
{
    m_pages->page(qMax(0, index)); // lays out up to it
    const int count = m_pages->laidOut();
    // The count is read after the layout above, so an index past the end lands on the last page:
    // index 5 with 5 pages gives 4. Without pages it gives 0, and the lookup below decides between
    // a picture and an empty label.
    m_page = qBound(0, index, qMax(0, count - 1));
    if (const LaidOutPage* page = m_pages->page(m_page)) {
        // renderPage() takes a document and an index, so the page is copied into a document of its
        // own with the report's name, page setup and print time.
        ReportDocument one;
        one.name = m_pages->name();
        one.page = m_pages->pageSetup();
        one.printedAt = m_pages->printedAt();
        one.pages.append(*page);
        Img_Sayfa->setPixmap(QPixmap::fromImage(renderPage(one, 0, m_dpi)));
    } else {
        Img_Sayfa->setPixmap(QPixmap());
    }
    // The scroll area does not resize its widget here, so the label must take the size of the new
    // picture itself or the page would be cut off after zooming in.
    Img_Sayfa->adjustSize();
    showProgress();
}

void ReportPreview::showProgress()
{
    const int count = m_pages->laidOut();
    const bool done = m_pages->finished();
    Lbl_Sayfa->setText(done ? QStringLiteral("Sayfa %1 / %2").arg(m_page + 1).arg(count)
                            : QStringLiteral("Sayfa %1 / %2+").arg(m_page + 1).arg(count));
    Btn_Ilk->setEnabled(m_page > 0);
    Btn_Onceki->setEnabled(m_page > 0);
    // While the layout runs, the last page known may not be the last one, so paging on stays
    // possible from there.
    Btn_Sonraki->setEnabled(m_page < count - 1 || !done);
    Btn_Son->setEnabled(m_page < count - 1 || !done);
    Prg_Sayfalar->setVisible(!done);
    // The maximum is at least 1 because a QProgressBar with the range 0 to 0 turns into a busy
    // indicator.
    Prg_Sayfalar->setRange(0, qMax(1, m_pages->recordCount()));
    Prg_Sayfalar->setValue(m_pages->recordsPlaced());
    if (done && !m_pages->failure().isEmpty() && !m_failureShown) {
        // The pages that stand stay; the person is told why no more follow.
        m_failureShown = true;
        Lbl_Sayfa->setText(Lbl_Sayfa->text() +
                           QStringLiteral(" (rapor yarım kaldı, pencereyi kapatıp yeniden açın: %1)")
                               .arg(m_pages->failure()));
    }
}

void ReportPreview::layOutSome()
{
    QElapsedTimer slice;
    slice.start();
    // The clock is checked between pages, so one slow page can overrun the slice; it is not broken
    // off halfway.
    while (slice.elapsed() < sliceMs && m_pages->layOutNext()) {
    }
    // A zero-interval timer left running would keep the processor busy for as long as the window
    // is open.
    if (m_pages->finished())
        m_background->stop();
    showProgress();
}

void ReportPreview::stepped()
{
    // Every tenth page the bar moves and the window repaints; the person's input waits.
    if (m_pages->laidOut() % 10 == 0) {
        showProgress();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void ReportPreview::printDocument()
{
    // Printing may lay out pages the window has not reached yet. Since stepped() refreshes at
    // every tenth page, the call below brings the count and the bar up to date at the end.
    m_output.print(*m_pages, [this](const ReportPages&) { stepped(); });
    showProgress();
}

void ReportPreview::zoom(double factor)
{
    // From 96 one step in gives 120 and one step out gives 76.8. At the limits the steps no longer
    // retrace: 49.152 goes down to 48, and the next step in gives 60. The page is rendered anew,
    // not stretched, so text stays sharp.
    m_dpi = qBound(48.0, m_dpi * factor, 400.0);
    showPage(m_page);
}
