/*
 * Shows the stock as a read-only grid read in pages, with the current row's code, name and level
 * repeated in three fields above it. Typing in a search box goes to StockListSearch, whose found
 * signal reloads the model from the matching item; the reset that follows puts the grid on row 0
 * and refills the fields. The navigator's moves go through step(), which reads a neighbouring page
 * when the loaded rows run out. Both search boxes share m_typedIn, which has to be set before a
 * search runs, because the search may ask at once for that box to be emptied.
 */
#include "store/stock/windows/TForm15.h"
#include "common/ui/windows/WindowRole.h"

#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/FocusColors.h"
#include "common/ui/windows/RecordNavigator.h"
#include "store/stock/StockListSearch.h"
#include "store/stock/windows/StockListModel.h"

#include "common/report/ReportOutput.h"
#include "common/report/windows/WindowPrint.h"
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The member order in the header counts here: m_catalog is built before the model that is given
// it, and m_printOutput before the WindowPrint that refers to it.
TForm15::TForm15(Database& db, Dialogs& dialogs, CapsLock& capsLock, QWidget* parent)
    : QWidget(parent, Qt::Window), m_catalog(db), m_model(new StockListModel(m_catalog, this)),
      m_search(new StockListSearch(db, dialogs, capsLock, this)),
      m_printOutput(std::make_unique<ReportOutput>(dialogs)),
      m_windowPrint(std::make_unique<WindowPrint>(*m_printOutput, dialogs))
{
    announceAsWindow(this);
    setObjectName(u"TForm15"_s);
    setWindowTitle(u"Stok Listesi"_s);

    auto* current = new QFormLayout;
    const auto field = [&](QLineEdit*& e, const QString& name, const QString& caption) {
        e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(true);
        auto* label = new QLabel(caption, this);
        label->setBuddy(e);
        current->addRow(label, e);
        FocusColors::install(e);
    };
    field(Edt_BarkodNo, u"Edt_BarkodNo"_s, u"BARKOD NO"_s);
    field(Edt_UrunAdi, u"Edt_UrunAdi"_s, u"ÜRÜN ADI"_s);
    field(Edt_Mevcutu, u"Edt_Mevcutu"_s, u"MEVCUTU"_s);

    const auto searchBox = [&](QLabel*& label, QLineEdit*& box, const QString& name, const QString& caption,
                               int width) {
        label = new QLabel(caption, this);
        // Swaps the four-character prefix: "Edt_AdaGore" gives "Lbl_AdaGore".
        label->setObjectName(u"Lbl_"_s + name.mid(4));
        box = new QLineEdit(this);
        box->setObjectName(name);
        box->setMaxLength(width);
        label->setBuddy(box);
        // A QLabel has no clicked signal, so its mouse events are watched in eventFilter(), which
        // moves the focus to the box.
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
        FocusColors::install(box);
    };
    searchBox(Lbl_AdaGore, Edt_AdaGore, u"Edt_AdaGore"_s, u"Ada Göre Ara"_s, StockListSearch::maxName());
    searchBox(Lbl_BarkodaGore, Edt_BarkodaGore, u"Edt_BarkodaGore"_s, u"Bakoda Göre Ara"_s,
              StockListSearch::maxBarcode());

    Grd_Stok = new QTableView(this);
    Grd_Stok->setObjectName(u"Grd_Stok"_s);
    Grd_Stok->setModel(m_model);
    Grd_Stok->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Stok->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Stok->setSelectionMode(QAbstractItemView::SingleSelection);
    Grd_Stok->verticalHeader()->hide();
    Grd_Stok->setAccessibleName(windowTitle());
    Nav_Stok = new RecordNavigator(dialogs, this);
    Nav_Stok->setObjectName(u"Nav_Stok"_s);
    Nav_Stok->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Refresh);
    // The third callback re-reads the list from the current item, which thereby becomes row 0; the
    // items before it come back through fetchEarlier() when the user steps up. Without a current
    // row the list starts again at the first item.
    Nav_Stok->setSteps({[this](RecordNavigator::Button b) { step(b); }, [] {},
                        [this] {
                            const Row* r = m_model->rowAt(Grd_Stok->currentIndex().row());
                            if (r)
                                m_model->reload(StockCatalog::keyOf(*r));
                            else
                                m_model->reload();
                        },
                        [] { return false; }});
    Btn_Yazdir = namedButton(u"Yazdır"_s, u"Btn_Yazdir"_s, this);
    Btn_Kapat = namedButton(u"Kapat"_s, u"Btn_Kapat"_s, this);

    auto* searches = new QGridLayout;
    searches->addWidget(Lbl_AdaGore, 0, 0);
    searches->addWidget(Lbl_BarkodaGore, 0, 1);
    searches->addWidget(Edt_AdaGore, 1, 0);
    searches->addWidget(Edt_BarkodaGore, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Btn_Yazdir);
    buttons->addWidget(Btn_Kapat);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(current);
    layout->addLayout(searches);
    layout->addWidget(Grd_Stok, 1);
    layout->addWidget(Nav_Stok);
    layout->addLayout(buttons);
    resize(900, 600);

    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(Grd_Stok->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm15::showCurrent);
    // A reset leaves the view without a current row. For an empty list index(0, 0) is invalid and
    // no row change is signalled, so showCurrent() is called directly to blank the fields.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        Grd_Stok->setCurrentIndex(m_model->index(0, 0));
        showCurrent();
    });
    connect(m_search, &StockListSearch::found, this, &TForm15::moveTo);
    connect(m_search, &StockListSearch::clearBox, this, [this] {
        // Null until one of the boxes has been used. clear() does not emit textEdited, so emptying
        // the box starts no new search.
        if (m_typedIn) {
            m_typedIn->clear();
            m_typedIn->setFocus();
        }
    });
    // textEdited comes only from the user's typing, so the setText() below does not run the search
    // again. setText() moves the cursor to the end, so the position is put back: an "a" typed
    // after the S of "SÜT" gives "SAÜT" with the cursor still at 2.
    connect(Edt_AdaGore, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_typedIn = Edt_AdaGore;
        const int pos = Edt_AdaGore->cursorPosition();
        const QString shown = m_search->nameChanged(text);
        if (shown != Edt_AdaGore->text()) {
            Edt_AdaGore->setText(shown);
            Edt_AdaGore->setCursorPosition(std::min<int>(pos, int(shown.size())));
        }
    });
    connect(Edt_AdaGore, &QLineEdit::returnPressed, this, [this] {
        m_typedIn = Edt_AdaGore;
        m_search->nameEnter(Edt_AdaGore->text());
    });
    // The code comes back either unchanged or empty, so there is no cursor position to restore.
    connect(Edt_BarkodaGore, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_typedIn = Edt_BarkodaGore;
        const QString shown = m_search->barcodeChanged(text);
        if (shown != Edt_BarkodaGore->text())
            Edt_BarkodaGore->setText(shown);
    });
    // The search already ran with each keystroke; Enter just empties the box for the next code,
    // and the grid stays where it is.
    connect(Edt_BarkodaGore, &QLineEdit::returnPressed, Edt_BarkodaGore, &QLineEdit::clear);
    connect(Btn_Yazdir, &QPushButton::clicked, this, &TForm15::print);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
}

void TForm15::moveTo(const StockCatalog::ListKey& key)
{
    m_model->reload(key);
}

// Without a current row, row starts at -1: Next then goes to row 0, and Prior tries the page
// before.
void TForm15::step(int button)
{
    // Only the pages around the current row are read, whatever the size of the stock.
    int row = Grd_Stok->currentIndex().row();
    switch (button) {
    case RecordNavigator::First:
        m_model->reload();
        // No row is set here: the modelReset handler puts the grid on row 0.
        return;
    case RecordNavigator::Last:
        m_model->reloadLast();
        // The reset handler has chosen the first row of the page, so the last one is chosen
        // explicitly.
        row = m_model->rowCount() - 1;
        break;
    case RecordNavigator::Next:
        if (row + 1 >= m_model->rowCount() && m_model->canFetchMore({}))
            m_model->fetchMore({});
        // With 60 rows loaded and row 59 current, the next page is fetched first and row becomes
        // 60; if nothing came, the limit keeps it at 59.
        row = std::min(row + 1, m_model->rowCount() - 1);
        break;
    case RecordNavigator::Prior:
        // The rows put in front push the old first row down by their number, so that number is its
        // new index. If 60 came, it is now row 60 and the step goes to 59; if none came, the limit
        // below gives 0.
        if (row <= 0)
            row = m_model->fetchEarlier();
        row = std::max(row - 1, 0);
        break;
    default:
        return;
    }
    Grd_Stok->setCurrentIndex(m_model->index(row, 0));
    Grd_Stok->scrollTo(Grd_Stok->currentIndex());
}

// Runs on every change of the current row and after a reset; without a row the three fields are
// emptied.
void TForm15::showCurrent()
{
    const Row* r = m_model->rowAt(Grd_Stok->currentIndex().row());
    Edt_BarkodNo->setText(r ? r->text(u"STOK_BARKOD"_s).trimmed() : QString());
    Edt_UrunAdi->setText(r ? r->text(u"STK_ADI"_s) : QString());
    // Taken from the model's column 5 and not from the row, so the level reads the same as in the
    // grid.
    Edt_Mevcutu->setText(r ? m_model->data(m_model->index(Grd_Stok->currentIndex().row(), 5)).toString()
                           : QString());
}

bool TForm15::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Lbl_AdaGore)
            Edt_AdaGore->setFocus();
        else if (watched == Lbl_BarkodaGore)
            Edt_BarkodaGore->setFocus();
    }
    // The click is not swallowed: the label still receives it.
    return QWidget::eventFilter(watched, event);
}

// Defined here because the header only forward-declares ReportOutput and WindowPrint, and
// unique_ptr needs the complete types to delete them.
TForm15::~TForm15() = default;

void TForm15::setPdfFolder(const QString& folder)
{
    // m_windowPrint was built on this same output object, so the folder needs no passing on to it.
    m_printOutput->setPdfFolderSetting(folder);
}

void TForm15::setPrinterSetup(PrinterSetup* setup)
{
    m_windowPrint->setPrinterSetup(setup);
}

void TForm15::print()
{
    m_windowPrint->print(*this, windowTitle());
}

void TForm15::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The constructor reads no items; each showing starts again from the first one, whatever was
    // found before.
    m_model->reload();
    Edt_AdaGore->setFocus();
}

void TForm15::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Qt hides the window only after this handler returns, so receivers of closed() still find it
    // visible.
    emit closed();
}
