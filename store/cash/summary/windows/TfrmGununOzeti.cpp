/*
 * Shows one day's sales as three charts, four tables and a few labels, and keeps them current by a
 * timer. The constructor builds the widgets once, starts the timer and calls refresh(), which the
 * timer and Btn_Yenile call as well. refresh() first reads all figures into m_figures and then
 * hands them to the draw functions and the tables, so one pass shows one reading. A pass replaces
 * the series inside the charts, while the views and the tables stay. print() lays pictures over
 * the charts while the page is drawn.
 */
#include "TfrmGununOzeti.h"

#include "common/platform/Clock.h"
#include "common/report/windows/WindowPrint.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "common/ui/windows/Buttons.h"
#include "common/ui/windows/RowsModel.h"
#include "common/ui/windows/WindowRole.h"
#include "store/cash/Logging.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <vector>

namespace {

// The view takes the chart over and parent owns the view. Without animation, a picture rendered
// right after a redraw shows the finished chart and not a frame on the way to it.
QChartView* chartView(const char* name, const QString& title, QWidget* parent)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(title);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// A name, then its figures to the right.
QTableView* table(const char* name, const QString& caption, const QStringList& headers, QWidget* parent)
{
    QList<RowsModel::Column> columns;
    // columns is still empty only at the first header, so the first column is text and the later
    // ones are numbers: Ürün, Mevcut, Seviye become Text, Number, Number.
    for (const QString& h : headers)
        columns.append({h, h, columns.isEmpty() ? CellFormat::Text : CellFormat::Number});
    // The model gets parent as its owner, because a table view does not own the model it shows.
    QTableView* t = rowsGrid(QLatin1String(name), caption, new RowsModel(columns, parent), parent);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < headers.size(); ++c)
        t->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    return t;
}

// Puts a bold caption above content. Adding content to the box's layout makes the box its new
// parent, so the box can be placed in the grid as one cell.
QWidget* titled(const QString& caption, QWidget* content, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, box);
    label->setBuddy(content);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    return box;
}

// A chart's picture, drawn over the chart's place.
class ChartPicture : public QWidget {
public:
    ChartPicture(QPixmap picture, QWidget* parent) : QWidget(parent), m_picture(std::move(picture)) {}

protected:
    // Scales the whole pixmap to the widget's rectangle. The pixmap holds more pixels than the
    // rectangle has on the screen, and a sharper device such as a printer can use them.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(rect(), m_picture); }

private:
    QPixmap m_picture;
};

void fill(QTableView* t, const QList<QStringList>& rows)
{
    // The cast is unchecked: the table's model must be a RowsModel itself, not a proxy in front of
    // one.
    static_cast<RowsModel*>(t->model())->setTexts(rows);
}

// Empties a chart for its next drawing: its series and the axes it gives back.
void clear(QChart* chart)
{
    // The series go first: the chart deletes them, and with them their ties to the axes deleted
    // below.
    chart->removeAllSeries();
    // axes() returns a list of its own, so removing axes from the chart does not disturb the loop.
    for (QAbstractAxis* a : chart->axes()) {
        chart->removeAxis(a); // gives the axis back to its caller
        delete a;
    }
}

// Adds the series with its x axis and an amount axis from 0 to a little above the top.
void plot(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, double top)
{
    // The order matters: attachAxis() works only when the chart already holds both the series and
    // the axis. The chart owns them from here on, until clear() takes them out again.
    chart->addSeries(series);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // A top of 200 gives an axis from 0 to 220. With nothing sold top is 0, and the axis runs from
    // 0 to 1 so that it still has a height.
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

} // namespace

// The clock is kept by reference and must outlive the window. Qt::Window makes this a window of
// its own even when it has a parent.
TfrmGununOzeti::TfrmGununOzeti(Database& db, const Clock& clock, std::optional<double> reorderLevel,
                               ReportOutput& output, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_summary(db, clock, reorderLevel), m_clock(clock),
      m_print(std::make_unique<WindowPrint>(output, dialogs))
{
    setObjectName(QStringLiteral("TfrmGununOzeti"));
    setWindowTitle(QStringLiteral("Günün Özeti"));
    announceAsWindow(this);
    resize(1000, 700);

    Cht_Saatler = chartView("Cht_Saatler", QStringLiteral("Saat saat satış"), this);
    Cht_Odemeler = chartView("Cht_Odemeler", QStringLiteral("Ödeme şekilleri"), this);
    Cht_Gunler = chartView("Cht_Gunler", QStringLiteral("Son 30 gün"), this);
    Grd_EnCokTutar = table("Grd_EnCokTutar", QStringLiteral("En çok satanlar (tutar)"),
                           {QStringLiteral("Ürün"), QStringLiteral("Tutar")}, this);
    Grd_EnCokMiktar = table("Grd_EnCokMiktar", QStringLiteral("En çok satanlar (miktar)"),
                            {QStringLiteral("Ürün"), QStringLiteral("Miktar")}, this);
    Grd_Siparis = table("Grd_Siparis", QStringLiteral("Sipariş verilecekler"),
                        {QStringLiteral("Ürün"), QStringLiteral("Mevcut"), QStringLiteral("Seviye")}, this);
    Grd_LimitAsan =
        table("Grd_LimitAsan", QStringLiteral("Limiti aşan müşteriler"),
              {QStringLiteral("Müşteri"), QStringLiteral("Bakiye"), QStringLiteral("Limit")}, this);
    Lbl_Alacak = new QLabel(this);
    Lbl_Alacak->setObjectName(QStringLiteral("Lbl_Alacak"));
    // The page printed says what it is and for which day.
    Lbl_Baslik = new QLabel(this);
    Lbl_Baslik->setObjectName(QStringLiteral("Lbl_Baslik"));
    QFont heading = Lbl_Baslik->font();
    heading.setBold(true);
    // Relative to the user's font: 10 points become 13.
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Lbl_Baslik->setFont(heading);
    Lbl_Guncelleme = new QLabel(this);
    Lbl_Guncelleme->setObjectName(QStringLiteral("Lbl_Guncelleme"));
    Btn_Yenile = namedButton(QStringLiteral("&Yenile"), QStringLiteral("Btn_Yenile"), this);
    Btn_Yazdir = namedButton(QStringLiteral("Ya&zdır"), QStringLiteral("Btn_Yazdir"), this);
    Btn_Kapat = namedButton(QStringLiteral("&Kapat"), QStringLiteral("Btn_Kapat"), this);

    auto* grid = new QGridLayout;
    // The left side is two columns wide: the hours and the order list span both, and the two
    // best-seller tables take one each. Column 2 holds the payments, the days and the customers.
    grid->addWidget(Cht_Saatler, 0, 0, 1, 2);
    grid->addWidget(Cht_Odemeler, 0, 2);
    grid->addWidget(titled(QStringLiteral("En çok satanlar (tutar)"), Grd_EnCokTutar, this), 1, 0);
    grid->addWidget(titled(QStringLiteral("En çok satanlar (miktar)"), Grd_EnCokMiktar, this), 1, 1);
    grid->addWidget(Cht_Gunler, 1, 2);
    grid->addWidget(titled(QStringLiteral("Sipariş verilecekler"), Grd_Siparis, this), 2, 0, 1, 2);
    auto* customers = titled(QStringLiteral("Limiti aşan müşteriler"), Grd_LimitAsan, this);
    // titled() gives its box a QVBoxLayout, which is what makes this cast valid. The label lands
    // below the table and takes no stretch, so the table keeps the spare height.
    static_cast<QVBoxLayout*>(customers->layout())->addWidget(Lbl_Alacak);
    grid->addWidget(customers, 2, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 4);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 3);
    grid->setRowStretch(2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Lbl_Guncelleme, 1);
    buttons->addWidget(Btn_Yenile);
    buttons->addWidget(Btn_Yazdir);
    buttons->addWidget(Btn_Kapat);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Baslik);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(Btn_Yenile, &QPushButton::clicked, this, &TfrmGununOzeti::refresh);
    connect(Btn_Yazdir, &QPushButton::clicked, this, &TfrmGununOzeti::print);
    connect(Btn_Kapat, &QPushButton::clicked, this, &QWidget::close);
    m_timer = new QTimer(this);
    m_timer->setInterval(refreshMs);
    connect(m_timer, &QTimer::timeout, this, &TfrmGununOzeti::refresh);
    m_timer->start();
    // Without this first pass the window would stay empty until the timer fires, a minute later.
    refresh();
}

// Defined here because the header only declares WindowPrint, and unique_ptr needs the complete
// type to delete it.
TfrmGununOzeti::~TfrmGununOzeti() = default;

void TfrmGununOzeti::setPrinterSetup(PrinterSetup* setup)
{
    m_print->setPrinterSetup(setup);
}

QString TfrmGununOzeti::print()
{
    // The charts go on the page as pictures of what the screen shows: drawn straight at the
    // printer's resolution their legends lose their texts. Each picture covers its chart while
    // the page is drawn, at three times the screen's sharpness.
    constexpr int sharper = 3;
    std::vector<std::unique_ptr<ChartPicture>> pictures;
    for (QChartView* chart : {Cht_Saatler, Cht_Odemeler, Cht_Gunler}) {
        // A chart of 300 by 200 gets a pixmap of 900 by 600 pixels. The ratio set next lets the
        // painter go on counting in the chart's own 300 by 200.
        QPixmap picture(chart->size() * sharper);
        picture.setDevicePixelRatio(sharper);
        // A new pixmap has undefined contents, so the window's colour goes down before the scene
        // is drawn on it.
        picture.fill(palette().window().color());
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Draws the part of the scene that the viewport shows into a target of the chart's own
        // size. mapToScene() returns a polygon, hence the bounding rectangle.
        chart->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(chart->size())),
                               chart->mapToScene(chart->viewport()->rect()).boundingRect());
        // The painter must let go of the pixmap before the pixmap is handed on to its cover.
        painter.end();
        // The cover is a sibling of the chart, so the chart's geometry fits it unchanged. A child
        // added to a visible parent stays hidden until show(), and raise() keeps it above the
        // chart.
        auto& shown = pictures.emplace_back(std::make_unique<ChartPicture>(picture, chart->parentWidget()));
        shown->setGeometry(chart->geometry());
        shown->show();
        shown->raise();
    }
    // The call finishes before pictures is destroyed, so the covers are in place for all of it.
    // Leaving the function then deletes them and the live charts show again.
    return m_print->print(*this, windowTitle());
}

void TfrmGununOzeti::refresh()
{
    try {
        // When read() throws, nothing is assigned: m_figures, the charts, the tables and the
        // heading keep the last good reading, and only Lbl_Guncelleme changes. The timer runs on,
        // so its next tick tries again.
        m_figures = m_summary.read();
    } catch (const DatabaseError& e) {
        // Every minute: a box would stack up over the counter; the line says it instead.
        logDatabaseError(lcCash, "reading the day's summary", e);
        Lbl_Guncelleme->setText(QStringLiteral("Özet okunamadı, gösterilenler eski. Veritabanı bağlantısını "
                                               "denetleyin; bir dakika sonra yeniden denenecek. ") +
                                e.text());
        return;
    }
    // The day comes from the figures and not from the clock, so the heading matches what is drawn
    // even if a read fails after midnight.
    Lbl_Baslik->setText(QStringLiteral("Günün Özeti: %1").arg(formatDate(m_figures.day)));
    drawHours();
    drawPayments();
    drawDays();
    QList<QStringList> rows;
    for (const auto& i : m_figures.bestByAmount)
        rows << QStringList{i.name, formatMoney(i.value)};
    fill(Grd_EnCokTutar, rows);
    // rows serves all four tables in turn; without clearing it the next table would begin with
    // this one's rows.
    rows.clear();
    for (const auto& i : m_figures.bestByQuantity)
        rows << QStringList{i.name, formatNumber(i.value)};
    fill(Grd_EnCokMiktar, rows);
    rows.clear();
    for (const auto& i : m_figures.toOrder)
        rows << QStringList{i.name, formatNumber(i.stock), formatNumber(i.level)};
    fill(Grd_Siparis, rows);
    rows.clear();
    for (const auto& c : m_figures.overLimit)
        rows << QStringList{c.name, formatMoney(c.balance), formatMoney(c.limit)};
    fill(Grd_LimitAsan, rows);
    Lbl_Alacak->setText(QStringLiteral("Müşterilerden alacak: %1 TL").arg(formatMoney(m_figures.owed)));
    QString updated =
        QStringLiteral("%1 %2 itibarıyla; her dakika yenilenir.")
            .arg(formatDate(m_figures.day), m_clock.now().time().toString(QStringLiteral("HH:mm")));
    // The list may be shorter than the count: 20 products listed out of 35 add "ilk 20 ürün,
    // toplam 35". When both are equal nothing is added.
    if (m_figures.toOrderCount > m_figures.toOrder.size())
        updated += QStringLiteral(" Sipariş listesinde ilk %1 ürün, toplam %2.")
                       .arg(m_figures.toOrder.size())
                       .arg(m_figures.toOrderCount);
    if (m_figures.untimed > 0)
        updated +=
            QStringLiteral(" Saati kaydedilmemiş satışlar: %1 TL.").arg(formatMoney(m_figures.untimed));
    Lbl_Guncelleme->setText(updated);
}

void TfrmGununOzeti::drawHours()
{
    QChart* chart = Cht_Saatler->chart();
    clear(chart);
    // hours pointed to the series clear() has just deleted, so it is set anew here. The chart
    // takes the new series over in plot().
    hours = new QBarSeries;
    auto* today = new QBarSet(QStringLiteral("Bugün"));
    auto* weekBefore = new QBarSet(QStringLiteral("Geçen hafta aynı gün"));
    // The store's day, widened to any hour that sold, so that every hour's label has room.
    int first = 8, last = 20;
    // Sales at 7 and at 22 widen the range to 7 through 22. Sales between 8 and 20 change nothing,
    // and a day without sales shows the 13 hours from 8 to 20.
    for (int h = 0; h < 24; ++h)
        if (m_figures.byHour[size_t(h)] != 0 || m_figures.byHourWeekBefore[size_t(h)] != 0) {
            first = std::min(first, h);
            last = std::max(last, h);
        }
    QStringList hoursShown;
    double top = 0;
    // Both sets get a value for each hour shown, zeros included: bars meet their labels by
    // position, so a skipped hour would shift the later bars.
    for (int h = first; h <= last; ++h) {
        *today << m_figures.byHour[size_t(h)];
        *weekBefore << m_figures.byHourWeekBefore[size_t(h)];
        hoursShown << QString::number(h);
        top = std::max({top, m_figures.byHour[size_t(h)], m_figures.byHourWeekBefore[size_t(h)]});
    }
    hours->append(today);
    hours->append(weekBefore);
    auto* x = new QBarCategoryAxis;
    x->append(hoursShown);
    plot(chart, hours, x, top);
}

void TfrmGununOzeti::drawPayments()
{
    QChart* chart = Cht_Odemeler->chart();
    // A pie has no axes, so taking out the series is enough, and plot() is not needed.
    chart->removeAllSeries();
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont small = chart->legend()->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    chart->legend()->setFont(small);
    payments = new QPieSeries;
    payments->setPieSize(0.9);
    // The label carries the amount as well as the kind, and the legend shows it. The slices share
    // the circle by amount: 300 and 100 take three quarters and one quarter.
    for (const auto& s : m_figures.payments)
        payments->append(QStringLiteral("%1 %2").arg(s.kind, formatMoney(s.amount)), s.amount);
    chart->addSeries(payments);
}

void TfrmGununOzeti::drawDays()
{
    QChart* chart = Cht_Gunler->chart();
    clear(chart);
    days = new QLineSeries;
    days->setName(QStringLiteral("Günlük satış"));
    double top = 0;
    // The points must be in the series before plot(): the x axis gets no range here and takes the
    // extent of the data when it is attached.
    for (const auto& [day, amount] : m_figures.lastDays) {
        // The axis counts in milliseconds since the epoch. Noon keeps a point inside its day even
        // where the clocks change by an hour.
        days->append(double(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch()), amount);
        top = std::max(top, amount);
    }
    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("dd.MM"));
    // Six ticks cut the range into five equal steps: 30 days, 29 from first to last, get a label
    // every 5.8 days.
    x->setTickCount(6);
    plot(chart, days, x, top);
}
