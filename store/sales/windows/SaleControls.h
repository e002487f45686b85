#pragma once

#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableView>

// The small controls and fitters both sales windows are built of.

namespace salewindow {

template <class W> W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

inline QFont sized(int points, bool bold = false)
{
    QFont f;
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

} // namespace salewindow

// A one-line label that never asks for more width than it is given: a text
// too long for it ends in "…", and the whole text is in its tool tip.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Keeps a panel that opens over the line grid in the grid's lower right
// corner, whatever the grid's size.
class OverGrid : public QObject {
public:
    OverGrid(QWidget* panel, QTableView* grid)
        : QObject(panel), m_panel(panel), m_viewport(grid->viewport()), m_viewportAlive(grid->viewport())
    {
        panel->installEventFilter(this);
        m_viewport->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared as plain objects: while the window is taken down the grid and its viewport
        // may be half gone, and nothing of theirs is to be asked then.
        if (m_viewportAlive && ((watched == m_panel && event->type() == QEvent::Show) ||
                                (watched == m_viewport && event->type() == QEvent::Resize)))
            place();
        return false;
    }

private:
    void place()
    {
        m_panel->adjustSize();
        const QRect room = m_viewport->geometry();
        const QSize size = m_panel->size().boundedTo(room.size());
        m_panel->setGeometry(QRect(room.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size));
        m_panel->raise();
    }
    QWidget* m_panel;
    QWidget* m_viewport;
    QPointer<QObject> m_viewportAlive;
};

// Keeps every column the cashier needs in sight without scrolling: the name
// takes what the numbers leave, and the barcode column shows only where the
// name keeps a readable width beside it.
class ColumnFit : public QObject {
public:
    ColumnFit(QTableView* grid) : QObject(grid), m_grid(grid) { grid->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        const QHeaderView* columns = m_grid->horizontalHeader();
        int numbers = 0;
        for (int c = 2; c < columns->count(); ++c)
            numbers += columns->sectionSize(c);
        const int barcode = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("8690000000000")) + 16;
        const int name = m_grid->fontMetrics().horizontalAdvance(QStringLiteral("ZEYTİNYAĞI SIZMA"));
        m_grid->setColumnHidden(0, m_grid->viewport()->width() < numbers + barcode + name);
    }
    QTableView* m_grid;
};

// A picture key: the picture above, as large as the key allows and in its
// own shape, the name below it on one line, cut with "…" where it is too
// long and then whole in the tool tip.
class PictureButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPushButton::resizeEvent(event);
        caption();
    }
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QRect room = contentsRoom();
        QRect textRoom = room;
        if (!icon().isNull()) {
            const int line = fontMetrics().height();
            const QRect pictureRoom = room.adjusted(0, 0, 0, -line);
            QPixmap picture = icon().pixmap(icon().availableSizes().value(0, pictureRoom.size()));
            picture = picture.scaled(pictureRoom.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QRect at(QPoint(), picture.size());
            at.moveCenter(pictureRoom.center());
            painter.drawPixmap(at, picture);
            textRoom.setTop(room.bottom() - line + 1);
        }
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(textRoom, Qt::AlignCenter, caption());
    }

private:
    QRect contentsRoom() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    }
    // The caption as it fits, the tool tip set to match.
    QString caption()
    {
        QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, contentsRoom().width());
        setToolTip(shown == text() ? QString() : text());
        return shown;
    }
};

// Sets a button's caption smaller, down to a floor, where its room at the
// current window size is too narrow for the caption at its own size.
class CaptionFit : public QObject {
public:
    CaptionFit(QPushButton* button) : QObject(button), m_button(button), m_font(button->font())
    {
        button->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        QStyleOptionButton option;
        option.initFrom(m_button);
        option.text = m_button->text();
        const int room =
            m_button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, m_button).width();
        const QString text = QString(m_button->text()).remove(u'&');
        QFont f = m_font;
        while (f.pointSizeF() > 7 && QFontMetrics(f).horizontalAdvance(text) > room)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        if (f != m_button->font())
            m_button->setFont(f);
    }

    QPushButton* m_button;
    QFont m_font;
};
