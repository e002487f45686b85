/*
 * Opens real modal dialogs and answers them from inside their own event loops. A test arms a timer
 * first, then makes the blocking dialog call; once the dialog is up, the timer's callback notes
 * what it shows and closes it with a key or a click. Only then does the call return, and the test
 * compares its answer with the notes. The Turkish texts and the default caption rest on the
 * translations and the display name, which are set once before the first test.
 */
#include "WidgetChecks.h"
#include "common/ui/windows/QtDialogs.h"
#include "common/ui/windows/QtTranslations.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs act on the next modal box once it is up; what it saw is kept for the test.
struct ModalScript {
    QString title;
    // Holds the message of a message box, or the prompt of an input dialog.
    QString text;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    // The edit's content as the dialog opened, before act types anything.
    QString shownValue;

    // Call this before opening the dialog, because the dialog call blocks and only its nested
    // event loop lets the timer fire. The callback writes into this object, so the script must
    // still exist then. The act has to close the dialog: polling has stopped by that time, and the
    // blocked call would otherwise never return.
    void whenUp(std::function<void(QWidget*)> act)
    {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, act] {
            QWidget* w = QApplication::activeModalWidget();
            // The dialog may not be up at the first ticks, so the check repeats every 10 ms until
            // a visible modal widget is found.
            if (!w || !w->isVisible())
                return;
            // Polling stops before act runs, so that a later tick cannot apply it a second time.
            // The timer is in the middle of its own signal here, which is why it is deleted later
            // and not at once.
            timer->stop();
            timer->deleteLater();
            // Everything is read before act, which may type into the dialog or close it.
            title = w->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(w))
                text = box->text();
            if (auto* dialog = qobject_cast<QInputDialog*>(w)) {
                text = dialog->labelText();
                const auto* edit = dialog->findChild<QLineEdit*>();
                echo = edit->echoMode();
                shownValue = edit->text();
            }
            act(w);
        });
        timer->start();
    }
};

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the other tests. messageCaption() expects the display name set
    // here as the title of a message without a caption.
    void initTestCase()
    {
        QApplication::setApplicationDisplayName(u"Tezvan"_s);
        QVERIFY(installQtTranslations(*qApp));
    }
    void buttonsReadTurkish_data();
    void buttonsReadTurkish();
    void confirm_data();
    void confirm();
    void input_data();
    void input();
    void messageCaption_data();
    void messageCaption();
    void fileDialogReadsTurkish();
};

void TestQtDialogs::buttonsReadTurkish_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("message") << u"message"_s << QStringList{u"Tamam"_s};
    QTest::newRow("question") << u"confirm"_s << QStringList{u"Evet"_s, u"Hayır"_s};
    QTest::newRow("input box") << u"input"_s << QStringList{u"Tamam"_s, u"İptal"_s};
}

// The buttons read Turkish, and a screen reader finds every control by name.
void TestQtDialogs::buttonsReadTurkish()
{
    QFETCH(QString, box);
    QFETCH(QStringList, buttons);
    QStringList shown, unnamed;
    ModalScript script;
    script.whenUp([&shown, &unnamed](QWidget* w) {
        // Hidden buttons are skipped, and the & that marks the shortcut letter is removed, so a
        // label "&Evet" would count as "Evet".
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible())
                shown << b->text().remove(u'&');
        unnamed = widgetcheck::unnamedControls(w);
        // Escape ends each of the three boxes, so one script serves them all; the answers are not
        // looked at.
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QtDialogs dialogs;
    if (box == u"message"_s)
        dialogs.message(u"son kayıttasınız "_s);
    else if (box == u"confirm"_s)
        dialogs.confirm(u"Fiş komple silinecek"_s, u"Fiş Silme"_s);
    else
        dialogs.input(u"Kullanıcı sifre"_s, u"sifre"_s);
    // Button order differs between platforms, so the labels are compared sorted. Sorting goes by
    // character code, which puts "Tamam" before "İptal", as in the expected list.
    shown.sort();
    QCOMPARE(shown, buttons);
    QCOMPARE(unnamed, QStringList()); // the input box's edit too, by its prompt
}

void TestQtDialogs::confirm_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("deletes"); // asked with confirmDelete
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter takes the default Yes") << u"enter"_s << false << true;
    QTest::newRow("Escape is No") << u"escape"_s << false << false;
    QTest::newRow("No clicked") << u"no"_s << false << false;
    QTest::newRow("Yes clicked") << u"yes"_s << false << true;
    // The same key gives opposite answers: Enter means Yes with confirm() and No with
    // confirmDelete(), so deleting takes a deliberate choice.
    QTest::newRow("deleting: Enter keeps the rows") << u"enter"_s << true << false;
    QTest::newRow("deleting: Escape is No") << u"escape"_s << true << false;
    QTest::newRow("deleting: Yes clicked") << u"yes"_s << true << true;
}

void TestQtDialogs::confirm()
{
    QFETCH(QString, action);
    QFETCH(bool, deletes);
    QFETCH(bool, answer);
    QtDialogs dialogs;
    ModalScript script;
    QString focused;
    script.whenUp([action, &focused](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // The focused button is noted before any key or click, since closing the box would move
        // the focus. It shows which answer is the default.
        if (auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            focused = widgetcheck::read(b->text());
        // Enter and Escape test the keyboard defaults, while the "yes" and "no" rows click their
        // button directly, whatever has the focus.
        if (action == u"enter"_s)
            QTest::keyClick(box, Qt::Key_Return);
        else if (action == u"escape"_s)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(action == u"yes"_s ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const QString text = deletes ? u"kayıt silinsinmi"_s : u"seçtiginiz veri yolunu onaylıyormusunuz"_s;
    const QString caption = deletes ? u"kayıt sil"_s : u"veri yolu onaylama"_s;
    // This call blocks until the script has closed the box, so the title, text and focus compared
    // below are filled in by then.
    QCOMPARE(deletes ? dialogs.confirmDelete(text, caption) : dialogs.confirm(text, caption), answer);
    QCOMPARE(script.title, caption);
    QCOMPARE(script.text, text);
    QCOMPARE(focused, deletes ? u"Hayır"_s : u"Evet"_s);
}

void TestQtDialogs::input_data()
{
    QTest::addColumn<int>("echo");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("shownEcho");
    QTest::addColumn<QString>("expected"); // "<cancel>": nullopt

    const int normal = int(Dialogs::Echo::Normal), password = int(Dialogs::Echo::Password);
    QTest::newRow("typed text") << normal << QString() << u"C:\\Tezvan\\TezvanPro.gdb"_s << true
                                << int(QLineEdit::Normal) << u"C:\\Tezvan\\TezvanPro.gdb"_s;
    QTest::newRow("password is masked")
        << password << QString() << u"md456"_s << true << int(QLineEdit::Password) << u"md456"_s;
    QTest::newRow("initial text kept")
        << normal << u"1"_s << QString() << true << int(QLineEdit::Normal) << u"1"_s;
    // Accepting an empty edit must give an optional that holds an empty string, which callers can
    // tell apart from a cancel.
    QTest::newRow("empty answer is not a cancel")
        << normal << QString() << QString() << true << int(QLineEdit::Normal) << QString();
    // The text is typed and then dropped by Escape, so "abc" must not come back.
    QTest::newRow("cancelled") << normal << QString() << u"abc"_s << false << int(QLineEdit::Normal)
                               << u"<cancel>"_s;
}

void TestQtDialogs::input()
{
    QFETCH(int, echo);
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(int, shownEcho);
    QFETCH(QString, expected);
    QtDialogs dialogs;
    ModalScript script;
    script.whenUp([typed, accept](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        // An empty typed text sends no keys, which leaves the initial text to be accepted as it
        // is.
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    const std::optional<QString> answer =
        dialogs.input(u"Kullanıcı sifre"_s, u"sifre"_s, initial, Dialogs::Echo(echo));
    QCOMPARE(script.title, u"Kullanıcı sifre"_s);
    QCOMPARE(script.text, u"sifre"_s);
    QCOMPARE(int(script.echo), shownEcho);
    // The script read the edit before the keys were sent, so this is the initial text and not the
    // typed one.
    QCOMPARE(script.shownValue, initial);
    if (expected == u"<cancel>"_s)
        QVERIFY(!answer.has_value());
    else
        QCOMPARE(answer, std::optional<QString>(expected));
}

void TestQtDialogs::messageCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("given") << u"dikkat"_s << u"dikkat"_s;
    // A message without a caption falls back to the application's display name.
    QTest::newRow("none: the program's name") << QString() << u"Tezvan"_s;
}

void TestQtDialogs::messageCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QtDialogs dialogs;
    ModalScript script;
    script.whenUp([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    dialogs.message(u"son kayıttasınız "_s, caption);
    QCOMPARE(script.title, shown);
    QCOMPARE(script.text, u"son kayıttasınız "_s);
}

// Widgets need a full QApplication, which the main function made here creates before the tests
// run.
QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"

// The file dialog of the import and the picture keys: its columns, the kind
// of each entry and its date read Turkish, the way a Turkish till shows them.
void TestQtDialogs::fileDialogReadsTurkish()
{
    // The folder holds exactly one subfolder and one file, so the listing has two rows to wait
    // for; it is removed when the test ends.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"Yedekler"_s));
    QFile file(QDir(dir.path()).filePath(u"stok.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("8690000000011;SU\n");
    // The text is written out before the date is set, because a write left for close() would renew
    // the modification time.
    QVERIFY(file.flush());
    QVERIFY(
        file.setFileTime(QDateTime(QDate(2026, 12, 21), QTime(14, 30)), QFileDevice::FileModificationTime));
    file.close();

    QStringList headers, kinds, dates, buttons;
    QString fileNameLabel;
    // This test polls for itself because an open dialog is not enough: the directory listing fills
    // in later, and its rows are what is checked.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* view = dialog->findChild<QTreeView*>(u"treeView"_s);
        if (!view || !view->model() || view->model()->rowCount(view->rootIndex()) < 2)
            return;
        timer->stop();
        timer->deleteLater();
        QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            headers << model->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            // Columns 2 and 3 are the kind and the modification date, the third and fourth of the
            // headers compared below.
            kinds << model->index(r, 2, view->rootIndex()).data().toString();
            dates << model->index(r, 3, view->rootIndex()).data().toString();
        }
        // The & stays in the labels here, so the shortcut letters are compared too.
        for (const QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isVisible())
                buttons << b->text();
        if (const auto* label = dialog->findChild<QLabel*>(u"fileNameLabel"_s))
            fileNameLabel = label->text();
        // Rejecting ends the blocking openFile() call below, which must then return nullopt.
        dialog->reject();
    });
    timer->start();
    QtDialogs dialogs(nullptr);
    QCOMPARE(dialogs.openFile(u"Aktarılacak dosya"_s, dir.path(), u"Metin dosyaları (*.txt)"_s),
             std::nullopt);
    QCOMPARE(headers, (QStringList{u"Ad"_s, u"Boyut"_s, u"Tür"_s, u"Değiştirilme Tarihi"_s}));
    // Sorting makes the check independent of whether the view lists the folder or the file first.
    kinds.sort();
    QCOMPARE(kinds, (QStringList{u"Klasör"_s, u"TXT dosyası"_s}));
    // Only the file was given a known date; the folder carries the time of its creation, so the
    // list is searched and not compared whole.
    QVERIFY2(dates.contains(u"21.12.2026 14:30"_s), qPrintable(dates.join(u" | "_s)));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"&Aç"_s, u"İptal"_s}));
    QCOMPARE(fileNameLabel, u"Dosya a&dı:"_s);
}
