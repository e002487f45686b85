/*
 * Checks how a FieldBinding carries text between edit widgets and a form that may change or refuse
 * what is typed. The binding holds three functions: one reads a field's text, one receives typed
 * text and one is told of Enter. bind ties a widget to a field number and show copies the form's
 * text into the widgets, so the tests bind first and show next.
 */
#include "common/ui/windows/FieldBinding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A record form with the kinds of rules the windows' logic objects have.
struct Form {
    enum Rule { Takes, LowerCases, Refuses, ReshowsFirst, ReshowsAndRefuses };
    Rule rule = Takes;
    QString stored = u"ab"_s;
    QList<int> entered;
    // Must be set before typing under the two rules that call show. The tests that leave it null
    // use Takes, which does not touch it.
    FieldBinding* binding = nullptr;

    void typed(const QString& text)
    {
        switch (rule) {
        case Takes:
            stored = text;
            break;
        case LowerCases:
            stored = text.toLower();
            break;
        case Refuses:
            break;
        case ReshowsFirst:
            // A list entering its edit state says so before it holds the new value.
            binding->show();
            stored = text;
            break;
        case ReshowsAndRefuses:
            // stored still holds the old text here, so a show that simply copied it would wipe out
            // the key just typed.
            binding->show();
            break;
        }
    }
};

} // namespace

class TestFieldBinding : public QObject {
    Q_OBJECT
private slots:
    void typedText_data();
    void typedText();
    void enterTellsTheFieldAndStops();
    void newChoicesReachNoForm();
};

void TestFieldBinding::typedText_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("taken") << int(Form::Takes) << u"aXb"_s << u"aXb"_s;
    QTest::newRow("the form's own text is shown") << int(Form::LowerCases) << u"axb"_s << u"axb"_s;
    QTest::newRow("refused text stays as typed") << int(Form::Refuses) << u"ab"_s << u"aXb"_s;
    QTest::newRow("shown again while typing") << int(Form::ReshowsFirst) << u"aXb"_s << u"aXb"_s;
    QTest::newRow("shown again, then refused") << int(Form::ReshowsAndRefuses) << u"ab"_s << u"aXb"_s;
}

void TestFieldBinding::typedText()
{
    QFETCH(int, rule);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Form form;
    form.rule = Form::Rule(rule);
    QWidget window;
    auto* edit = new QLineEdit(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(edit);
    FieldBinding binding({[&](int) { return form.stored; }, [&](int, const QString& t) { form.typed(t); },
                          [&](int f) { form.entered << f; }},
                         &window);
    form.binding = &binding;
    binding.bind(0, edit);
    binding.show();
    QCOMPARE(edit->text(), u"ab"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // The key goes in after the a, giving aXb with the cursor at 2. QLineEdit::setText moves the
    // cursor to the end, 3 here, so the check below shows that rewriting the text, as axb for
    // instance, did not lose the user's place.
    edit->setCursorPosition(1);
    QTest::keyClick(edit, 'X');
    QCOMPARE(form.stored, stored);
    QCOMPARE(edit->text(), shown);
    // Typing goes on where it stood.
    QCOMPARE(edit->cursorPosition(), 2);
}

void TestFieldBinding::enterTellsTheFieldAndStops()
{
    Form form;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* box = new QComboBox(&window);
    box->setEditable(true);
    layout->addWidget(first);
    layout->addWidget(box);
    FieldBinding binding({[&](int) { return form.stored; }, [&](int, const QString& t) { form.typed(t); },
                          [&](int f) { form.entered << f; }},
                         &window);
    binding.bind(3, first);
    binding.bind(7, box);
    binding.show();
    box->setEditText(u"KOLA"_s);
    QCOMPARE(form.stored, u"KOLA"_s);
    bool pressed = false;
    connect(first, &QLineEdit::returnPressed, &window, [&] { pressed = true; });
    // Return is the main key and Enter the one on the keypad. Both must count, and each reports
    // the number its widget was bound with.
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(form.entered, (QList<int>{3, 7}));
    QCOMPARE(box->currentText(), u"KOLA"_s);
    // The key is the field's alone: the edit does not go on to its own Enter.
    QVERIFY(!pressed);
    // An editable box does not take Enter as a new item of its own either.
    QCOMPARE(box->count(), 1);
}

void TestFieldBinding::newChoicesReachNoForm()
{
    Form form;
    form.stored = u"ÇAY"_s;
    // Not editable, so it can show just the text of an item. It starts empty, so the binding has
    // to supply an item for ÇAY.
    QComboBox box;
    FieldBinding binding(
        {[&](int) { return form.stored; }, [&](int, const QString& t) { form.typed(t); }, [](int) {}}, &box);
    binding.bind(0, &box);
    binding.show();
    QCOMPARE(box.currentText(), u"ÇAY"_s);
    // A marker that differs from the box: if filling the list passed its text changes on to the
    // form, this value would be overwritten.
    form.stored = u"unchanged"_s;
    binding.setItems(0, {u"SÜT"_s, u"ÇAY"_s, u"EKMEK"_s});
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.currentText(), u"ÇAY"_s);
    QCOMPARE(form.stored, u"unchanged"_s);
    // Changes reach the form again once the new list is in: index 2 stores EKMEK.
    box.setCurrentIndex(2);
    QCOMPARE(form.stored, u"EKMEK"_s);
}

QTEST_MAIN(TestFieldBinding)
#include "tst_fieldbinding.moc"
