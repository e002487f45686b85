#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// A panel of the sales screen that picks one row of a list: a bold caption,
// a search box under its prompt, the grid and "Kapat", hidden until asked
// for. Enter in the grid is reported as gridEntered(); what the rows are and
// what a choice does belong to the panel built on it.
class PickerPanel : public QFrame {
    Q_OBJECT
public:
    struct Names {
        QString panel;       // the frame's objectName
        QString caption;     // the caption read, also the grid's accessible name
        QString captionName; // the caption label's objectName
        QString prompt;      // the search box's label, also its accessible name
        QString promptName;  // the prompt label's objectName, none where empty
        QString search;      // the search box's objectName
    };
    // Where "Kapat" stands: at the caption's right, or under the grid.
    enum class CloseButton { BesideCaption, UnderGrid };

    // Takes the grid (a view or a table widget, already named) into the panel.
    PickerPanel(const Names& names, QTableView* grid, CloseButton close, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    QLabel* captionLabel() const { return m_caption; }
    QLabel* promptLabel() const { return m_prompt; }
    QLineEdit* searchBox() const { return m_search; }
    QPushButton* closeButton() const { return m_close; }
    // The grid's row, for what a panel shows beside the grid.
    QHBoxLayout* gridRow() const { return m_gridRow; }

signals:
    void gridEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_grid;
    QLabel* m_caption;
    QLabel* m_prompt;
    QLineEdit* m_search;
    QPushButton* m_close;
    QHBoxLayout* m_gridRow;
};
