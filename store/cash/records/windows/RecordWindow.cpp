/*
 * Ties a record window to the browser its subclass supplies. Showing the window starts the
 * browser, the date boxes go to it through takeDates and come back through showDates, and leaving
 * or closing the window is signalled to the sales screen.
 */
#include "RecordWindow.h"

#include "BrowserParts.h"
#include "common/platform/Clock.h"
#include "common/report/windows/WindowPrint.h"
#include "store/cash/records/RecordBrowser.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>

// browser() is pure virtual and must not be called from here; the date boxes and labels are also
// still null until the subclass creates them.
RecordWindow::RecordWindow(const Clock& clock, ReportOutput& output, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_clock(clock),
      m_windowPrint(std::make_unique<WindowPrint>(output, dialogs))
{
}

void RecordWindow::takeDates()
{
    browser().setDates(Dt_Baslangic->date(), Dt_Bitis->date());
}

void RecordWindow::showDates()
{
    // The boxes are set to the browser's dates, so a date typed but not yet taken by takeDates is
    // overwritten.
    const RecordBrowser& b = browser();
    Lbl_IslemSekli->setText(listModeText(b.mode()));
    Lbl_Tarihler->setText(b.listedDays());
    Dt_Baslangic->setDate(b.from());
    Dt_Bitis->setDate(b.to());
}

void RecordWindow::showEvent(QShowEvent* event)
{
    // This runs each time the window is shown, so reopening it drops the earlier dates and listing
    // and starts from today again.
    browser().start(m_clock.today());
    QWidget::showEvent(event);
}

void RecordWindow::changeEvent(QEvent* event)
{
    // The event comes on gaining and on losing activation; isActiveWindow() leaves only the loss.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() &&
        BrowserParts::otherWindowActive(this)) {
        otherWindowActivated();
        emit barcodeFocusWanted();
    }
    QWidget::changeEvent(event);
}

void RecordWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
    emit barcodeFocusWanted();
}

// Defined here because the unique_ptr needs the complete WindowPrint to delete it.
RecordWindow::~RecordWindow() = default;

void RecordWindow::setPrinterSetup(PrinterSetup* setup)
{
    m_windowPrint->setPrinterSetup(setup);
}

void RecordWindow::setUpPrinter()
{
    m_windowPrint->setUp(*this);
}

void RecordWindow::printWindow()
{
    m_windowPrint->print(*this, windowTitle());
}
