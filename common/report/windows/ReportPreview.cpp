/*
 * Builds the preview dialog around two values, the page index and the resolution. The page buttons
 * go through showPage, which clamps the index, renders that page afresh and sets the buttons; zoom
 * changes the resolution and redraws the same page. Printing hands the dialog's own document to
 * the output, which must outlive the dialog because only a reference to it is kept.
 */
#include "common/report/windows/ReportPreview.h"
#include "common/ui/windows/Buttons.h"

#include "common/report/ReportOutput.h"
#include "common/report/ReportPainter.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ReportPreview::ReportPreview(ReportDocument document, ReportOutput& output, QWidget* parent)
    : QDialog(parent), m_document(std::move(document)), m_output(output)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(m_document.name.isEmpty() ? QStringLiteral("Önizleme") : m_document.name);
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
    // Created without a parent because setWidget below makes the scroll area its owner.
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);

    connect(Btn_Yazdir, &QPushButton::clicked, this, &ReportPreview::printDocument);
    connect(Btn_Ilk, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(Btn_Onceki, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(Btn_Sonraki, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(Btn_Son, &QPushButton::clicked, this, [this] { showPage(int(m_document.pages.size()) - 1); });
    // The two factors are reciprocal (1.25 x 0.8 = 1), so one step in and one step out return to
    // the same size unless a limit was hit.
    connect(Btn_Buyut, &QPushButton::clicked, this, [this] { zoom(1.25); });
    connect(Btn_Kucult, &QPushButton::clicked, this, [this] { zoom(0.8); });
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);

    resize(900, 700);
    // Has to come last, as showPage uses the labels and buttons created above.
    showPage(0);
}

void ReportPreview::showPage(int index)
{
    const int count = int(m_document.pages.size());
    // The buttons pass plain sums, so the index is clamped here: with 3 pages, 3 becomes 2 and -1
    // becomes 0. The qMax keeps the upper bound at 0 when there are no pages.
    m_page = qBound(0, index, qMax(0, count - 1));
    Img_Sayfa->setPixmap(QPixmap::fromImage(renderPage(m_document, m_page, m_dpi)));
    // The scroll area does not resize its widget by default, so the label is fitted to each new
    // pixmap.
    Img_Sayfa->adjustSize();
    Lbl_Sayfa->setText(QStringLiteral("Sayfa %1 / %2").arg(m_page + 1).arg(count));
    Btn_Ilk->setEnabled(m_page > 0);
    Btn_Onceki->setEnabled(m_page > 0);
    Btn_Sonraki->setEnabled(m_page < count - 1);
    Btn_Son->setEnabled(m_page < count - 1);
}

void ReportPreview::printDocument()
{
    m_output.print(m_document);
}

void ReportPreview::zoom(double factor)
{
    // From 96 a step out gives 76.8, then 61.44, 49.152 and, at the limit, 48.
    m_dpi = qBound(48.0, m_dpi * factor, 400.0);
    showPage(m_page);
}
