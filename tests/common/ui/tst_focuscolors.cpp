#include "common/ui/windows/FocusColors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor base(const QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

class TestFocusColors : public QObject {
    Q_OBJECT
private slots:
    void yellowWhileFocusedWhiteWhenLeft();
};

void TestFocusColors::yellowWhileFocusedWhiteWhenLeft()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* plain = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(plain);
    FocusColors::install(first, second);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    first->setFocus();
    QTRY_COMPARE(base(first), QColor(Qt::yellow));
    QCOMPARE(base(second), QColor(Qt::white));

    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(second->hasFocus());
    QCOMPARE(base(first), QColor(Qt::white));
    QCOMPARE(base(second), QColor(Qt::yellow));

    // A message box or a menu over the window does not leave the field. (The
    // offscreen platform does not move activation to a box, so the focus-out
    // that a desktop sends is given directly.)
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(second, &out);
        QCOMPARE(base(second), QColor(Qt::yellow));
    }

    plain->setFocus();
    QTRY_COMPARE(base(second), QColor(Qt::white));
}

QTEST_MAIN(TestFocusColors)
#include "tst_focuscolors.moc"
