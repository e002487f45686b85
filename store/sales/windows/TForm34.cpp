/*
 * Builds a modal page of shortcut help and prints it by rendering the dialog's own widgets onto
 * paper. The constructor fills a grid with text blocks and puts the two buttons below it. print
 * picks the output, a PDF file when a folder was given and otherwise a printer chosen in the print
 * dialog, and both go through paintPage, which reports success as a bool. A failure is told
 * through m_dialogs if there is one, and m_lastPdf names a file only after a successful PDF print.
 */
#include "store/sales/windows/TForm34.h"

#include "common/report/PdfOutput.h"
#include "common/ui/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A heading and its lines as plain text, so that their spacing shows as written.
QWidget* block(const QString& heading, const QStringList& lines)
{
    // Created without a parent: the labels become its children through the layout, and the dialog
    // takes the block over once the grid is part of its own layout.
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    // An empty heading leaves the title label out altogether, so the lines start at the top; the
    // ALT block uses this.
    if (!heading.isEmpty()) {
        auto* title = new QLabel(heading);
        title->setTextFormat(Qt::PlainText);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
    }
    auto* text = new QLabel(lines.join(u'\n'));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(text);
    // Keeps heading and lines together at the top when the neighbour in the same grid row is
    // taller.
    layout->addStretch();
    return w;
}

} // namespace

// The answers function is called only while the page is being built and is not kept, so it need
// not outlive this call, whereas dialogs is kept as a plain pointer and must stay valid for later
// prints.
TForm34::TForm34(QWidget* parent, QString pdfFolder, Dialogs* dialogs,
                 const std::function<bool(QChar)>& answers)
    : QDialog(parent), m_pdfFolder(std::move(pdfFolder)), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Form34"));
    setWindowTitle(QStringLiteral("kısayollar"));
    setModal(true);

    auto* page = new QGridLayout;
    page->addWidget(block(QStringLiteral("işlem şekli satış  iken kullanılan tuşlar"),
                          {QStringLiteral("F1    anasatış ekranı"), QStringLiteral("F2   :hızlısatış ekranı"),
                           QStringLiteral("F3   :müşteriden iade"), QStringLiteral("F4   :iade"),
                           QStringLiteral("F5  :kendi tüketimim"), QStringLiteral("F6   :çari satış"),
                           QStringLiteral("F7  :kredikartı ile "), QStringLiteral("F8   :peşin satış")}),
                    0, 0);
    page->addWidget(
        block(QStringLiteral("işlem şekli giriş  iken kullanılan tuşlar"),
              {QStringLiteral("F9:   depodan malgirişi"), QStringLiteral("F10:   malalış  faturalı")}),
        0, 1);
    page->addWidget(
        block(QStringLiteral("işlem tuşları"),
              {QStringLiteral("G  :gramla satış(tartılı ürünler)"),
               QStringLiteral("F  :fiyatla satış(tartılı ürünler)"),
               QStringLiteral("T :tanımsız(henüz stoga girilmemiş malları fiyatını yazarak satabilirsiniz"),
               QStringLiteral("L  :ürün listesi")}),
        1, 0);
    page->addWidget(block(QStringLiteral("SATIŞ İŞLEMLERİ"), {QStringLiteral("S   :son sattılan ürünü siler"),
                                                              QStringLiteral("Y   :satışı komple siler")}),
                    1, 1);
    page->addWidget(block(QStringLiteral("KASAP PROGRAMI İÇİN KARKAS BARKODLARI"),
                          {QStringLiteral("barkod no          ürün adı"),
                           QStringLiteral("91000              dana karkas"),
                           QStringLiteral("92000               kuzu karkas"),
                           QStringLiteral("93000               tavuk karkas")}),
                    2, 0);
    // Only accelerators that a button of the screen answers to.
    QStringList alt;
    for (const auto& [letter, line] : {std::pair{u'K', QStringLiteral("ALT+K : kasa işlemleri")},
                                       std::pair{u'S', QStringLiteral("ALT+S :stok işlemleri")}})
        if (!answers || answers(QChar(letter)))
            alt << line;
    // With no line left the grid cell stays empty.
    if (!alt.isEmpty())
        page->addWidget(block(QString(), alt), 2, 1);

    Btn_Yazdir = new QPushButton(QStringLiteral("Yazdır"));
    Btn_Yazdir->setObjectName(QStringLiteral("Btn_Yazdir"));
    // Push buttons in a QDialog are autoDefault unless told otherwise; with this one excluded,
    // Enter goes to Btn_Kapat and closes the page instead of printing it.
    Btn_Yazdir->setAutoDefault(false);
    connect(Btn_Yazdir, &QPushButton::clicked, this, &TForm34::print);
    Btn_Kapat = new QPushButton(QStringLiteral("Kapat"));
    Btn_Kapat->setObjectName(QStringLiteral("Btn_Kapat"));
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_Yazdir);
    buttons->addWidget(Btn_Kapat);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(page);
    layout->addLayout(buttons);
}

bool TForm34::paintPage(QPaintDevice& device)
{
    QPainter painter;
    // begin fails when the device cannot be opened, for example a PDF path that cannot be written;
    // print then shows its error.
    if (!painter.begin(&device))
        return false;
    // The page as it looks, as large as the paper allows; its texts stay text.
    const QRect paper = painter.viewport();
    // The smaller of the two ratios is used, so the whole dialog fits and keeps its proportions.
    // With a paper of 2400 by 3300 and a dialog of 800 by 600 the ratios are 3 and 5.5, and
    // everything is scaled by 3. The cast to double keeps the fraction that an integer division
    // would cut off.
    const double scale = std::min(double(paper.width()) / width(), double(paper.height()) / height());
    painter.scale(scale, scale);
    // DrawChildren alone leaves out the window's background, so only the child widgets are painted
    // on the paper.
    render(&painter, {}, {}, QWidget::DrawChildren);
    return painter.end();
}

void TForm34::print()
{
    // Cleared first, so that after a failure or a print on paper lastPdf does not still name an
    // earlier file.
    m_lastPdf.clear();
    if (!m_pdfFolder.isEmpty()) {
        const QString path = PdfFolder(m_pdfFolder).nextPath(QStringLiteral("Kısayollar"));
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Page size and resolution are set before painting starts, because paintPage takes its
        // scale from the resulting viewport.
        writer.setResolution(300);
        if (paintPage(writer))
            m_lastPdf = path;
        else if (m_dialogs)
            m_dialogs->error(
                QStringLiteral(
                    "Kısayollar yazdırılamadı: \"%1\" dosyasına yazılamıyor. PDF klasörünü denetleyin.")
                    .arg(path));
        // A folder in force decides the output for good: even after a failed write the print
        // dialog is not offered instead.
        return;
    }
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // The order of the tests matters: a cancelled dialog ends the condition before anything is
    // painted, so cancelling shows no error.
    if (dialog.exec() == QDialog::Accepted && !paintPage(printer) && m_dialogs)
        m_dialogs->error(
            QStringLiteral("Kısayollar yazdırılamadı: yazıcı sayfayı almadı. Yazıcıyı denetleyin."));
}
