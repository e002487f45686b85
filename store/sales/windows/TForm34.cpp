/*
 * Builds a fixed, modal page that lists keyboard shortcuts and a few barcodes. The constructor
 * does all the work: block turns each heading and its lines into a widget, a grid of three rows
 * and two columns places the six of them, and a button below closes the dialog. The page handles
 * none of the keys it lists. Its texts are plain literals, so a shortcut changed elsewhere has to
 * be changed here by hand.
 */
#include "store/sales/windows/TForm34.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A heading and its lines as plain text, so that their spacing shows as written.
QWidget* block(const QString& heading, const QStringList& lines)
{
    // Made without a parent; it gets the dialog as its parent when the finished grid is added to
    // the dialog's layout, and is deleted with it.
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a heading no title label is made, so the block with the ALT keys starts at once with
    // its lines.
    if (!heading.isEmpty()) {
        auto* title = new QLabel(heading);
        title->setTextFormat(Qt::PlainText);
        // The label's font can't be changed in place: a copy is made bold and given back.
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
    }
    auto* text = new QLabel(lines.join(u'\n'));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(text);
    // Takes up the spare height below the text. In the first grid row the left block has eight
    // lines and the right one two; the stretch keeps the shorter one's heading and lines together
    // at the top.
    layout->addStretch();
    return w;
}

} // namespace

TForm34::TForm34(QWidget* parent) : QDialog(parent)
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
    page->addWidget(
        block(QString(), {QStringLiteral("ALT+K : kasa işlemleri"), QStringLiteral("ALT+O : fiyat gör"),
                          QStringLiteral("ALT+S :stok işlemleri")}),
        2, 1);

    Btn_Kapat = new QPushButton(QStringLiteral("Kapat"));
    Btn_Kapat->setObjectName(QStringLiteral("Btn_Kapat"));
    // accept hides the dialog and ends a running exec().
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_Kapat);

    // Set on the dialog itself, so adding the two layouts also makes the dialog the parent of the
    // widgets in them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(page);
    layout->addLayout(buttons);
}
