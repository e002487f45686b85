/*
 * Builds the stock export window by hand and ties it to a StockExport. A list button asks that
 * object for a view; its viewChanged signal comes back with the key text, and showList() then puts
 * a fresh model for the chosen list into the grid and the navigator. The export buttons go to the
 * same object, whose progress signal drives the bar. Printing takes a separate path, through
 * m_windowPrint and the ReportOutput it was given.
 */
#include "TForm20.h"

#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/WindowPrint.h"
#include "common/ui/Dialogs.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RecordNavigator.h"
#include "common/ui/windows/RecordTableModel.h"
#include "store/cash/export/StockExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Text leaves the switch by break and shares the final return, so the function also has a result
// for a value outside the enum.
CellFormat formatOf(XlsxSheet::Kind kind)
{
    switch (kind) {
    case XlsxSheet::Kind::Money:
        return CellFormat::Money;
    case XlsxSheet::Kind::Whole:
        return CellFormat::Number;
    case XlsxSheet::Kind::Text:
        break;
    }
    return CellFormat::Text;
}

// Object names for the buttons made from chosenViews(). The opening list has no button and gets an
// empty name, so a new view with a button needs its own case here.
QString nameOf(StockView view)
{
    switch (view) {
    case StockView::All:
        return u"Btn_TumUrunler"_s;
    case StockView::Weighed:
        return u"Btn_Tartilarak"_s;
    case StockView::ByBarcode:
        return u"Btn_BarkodSirasi"_s;
    case StockView::BelowMinimum:
        return u"Btn_MinimumAlti"_s;
    case StockView::Opening:
        break;
    }
    return {};
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// m_windowPrint keeps company with *m_printOutput, so m_printOutput must stay declared before it:
// it is then built first and destroyed last.
TForm20::TForm20(Database& db, Dialogs& dialogs, FileOpener& opener, const Clock& clock,
                 const QString& folder, QWidget* parent)
    : QDialog(parent), m_export(new StockExport(db, dialogs, opener, clock, folder, this)),
      m_dialogs(dialogs), m_clock(clock), m_printOutput(std::make_unique<ReportOutput>(dialogs)),
      m_windowPrint(std::make_unique<WindowPrint>(*m_printOutput, dialogs))
{
    setObjectName(u"TForm20"_s);
    setWindowTitle(u"Excel e Aktar "_s);

    Grd_Stok = new QTableView(this);
    Grd_Stok->setObjectName(u"Grd_Stok"_s);
    Grd_Stok->setAccessibleName(u"Stok listesi"_s);
    Grd_Stok->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Stok->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Stok->setSelectionMode(QAbstractItemView::SingleSelection);
    Grd_Stok->verticalHeader()->hide();

    Nav_Stok = new RecordNavigator(dialogs, this);
    Nav_Stok->setObjectName(u"Nav_Stok"_s);
    Nav_Stok->setVisibleButtons(RecordNavigator::moveButtons() | RecordNavigator::Cancel |
                                RecordNavigator::Refresh);

    auto* keyCaption = new QLabel(u"Liste"_s, this);
    Lbl_Anahtar = new QLabel(this);
    Lbl_Anahtar->setObjectName(u"Lbl_Anahtar"_s);
    Lbl_Anahtar->setAccessibleName(keyCaption->text());

    Prg_Aktar = new QProgressBar(this);
    Prg_Aktar->setObjectName(u"Prg_Aktar"_s);
    Prg_Aktar->setAccessibleName(u"Aktarma"_s);
    // The resting range. The progress handler below goes back to the same 0 to 4000 when an export
    // reports no maximum, so the two places have to agree.
    Prg_Aktar->setRange(0, 4000);
    Prg_Aktar->setValue(0);

    auto* lists = new QVBoxLayout;
    for (StockView v : chosenViews()) {
        QPushButton* b = namedButton(stockView(v).button, nameOf(v), this);
        // The view is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(b, &QPushButton::clicked, m_export, [this, v] { m_export->choose(v); });
        lists->addWidget(b);
        Btn_Listeler.append(b);
    }
    lists->addStretch();

    Btn_ExcelleAktar = namedButton(u"Excelle Aktar"_s, u"Btn_ExcelleAktar"_s, this);
    Btn_BosSayfa = namedButton(u"Boş Excel Sayfası"_s, u"Btn_BosSayfa"_s, this);
    Btn_Yazdir = namedButton(u"Yazdır"_s, u"Btn_Yazdir"_s, this);
    Btn_YaziciOzellikleri = namedButton(u"Yazıcı özellikleri"_s, u"Btn_YaziciOzellikleri"_s, this);
    Btn_Kapat = namedButton(u"Kapat"_s, u"Btn_Kapat"_s, this);
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {Btn_ExcelleAktar, Btn_BosSayfa, Btn_Yazdir, Btn_YaziciOzellikleri})
        actions->addWidget(b);
    actions->addStretch();
    actions->addWidget(Btn_Kapat);

    auto* key = new QHBoxLayout;
    key->addWidget(keyCaption);
    key->addWidget(Lbl_Anahtar);
    key->addStretch();
    key->addWidget(Nav_Stok);

    auto* grid = new QGridLayout(this);
    grid->addLayout(key, 0, 0, 1, 2);
    grid->addWidget(Grd_Stok, 1, 0);
    grid->addLayout(lists, 1, 1);
    grid->addWidget(Prg_Aktar, 2, 0, 1, 2);
    grid->addLayout(actions, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    resize(900, 560);

    // The key label and the grid change together here, on the signal and not in the button
    // handlers, so a view chosen through exporter() updates the window as well.
    connect(m_export, &StockExport::viewChanged, this, [this](const QString& k) {
        Lbl_Anahtar->setText(k);
        showList();
    });
    connect(m_export, &StockExport::progress, this, [this](int value, int maximum) {
        // A positive maximum sets the scale for that step: value 30 of maximum 120 fills a quarter
        // of the bar. Zero or less means there is nothing to measure and empties the bar.
        if (maximum > 0) {
            Prg_Aktar->setRange(0, maximum);
            Prg_Aktar->setValue(value);
        } else {
            Prg_Aktar->setRange(0, 4000);
            Prg_Aktar->setValue(0);
        }
        // The export runs in the window's own thread, so the bar would not repaint until the end
        // without this. User input is held back meanwhile, otherwise a click could start another
        // export or close the window in the middle of this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    connect(Btn_ExcelleAktar, &QPushButton::clicked, m_export, [this] { m_export->exportList(); });
    connect(Btn_BosSayfa, &QPushButton::clicked, m_export, [this] { m_export->emptyWorkbook(); });
    connect(Btn_Yazdir, &QPushButton::clicked, this, &TForm20::printWindow);
    connect(Btn_YaziciOzellikleri, &QPushButton::clicked, this, &TForm20::printerSettings);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last because viewChanged leads to showList(), which needs the grid, the navigator and
    // the connections above. A signal sent before they were made would be lost.
    m_export->open();
}

// Makes a new model for each view, because the columns differ from list to list. The old model is
// deleted last, after the grid and the navigator have been given the new list; on the first call
// it is null and the delete does nothing.
void TForm20::showList()
{
    QList<RecordTableModel::Column> columns;
    for (const StockColumn& c : m_export->definition().grid)
        columns.append({c.name, c.title, formatOf(c.kind)});
    RecordTableModel* old = m_model;
    m_model = new RecordTableModel(m_export->list(), m_dialogs, columns, this);
    m_model->attach(Grd_Stok);
    Nav_Stok->setList(&m_export->list());
    delete old;
}

// Defined here and not in the header, since the unique_ptr members need the full ReportOutput and
// WindowPrint types to delete them, and the header just declares those names.
TForm20::~TForm20() = default;

void TForm20::setPdfFolder(const QString& folder)
{
    m_printOutput->setPdfFolderSetting(folder);
}

void TForm20::setPrinterSetup(PrinterSetup* setup)
{
    m_windowPrint->setPrinterSetup(setup);
}

void TForm20::printWindow()
{
    // The window title ends in a space, so it is trimmed to "Excel e Aktar" before it names the
    // print. Each print replaces m_lastPdf with its own result.
    m_lastPdf = m_windowPrint->print(*this, windowTitle().trimmed());
}

void TForm20::printerSettings()
{
    m_windowPrint->setUp(*this);
}
