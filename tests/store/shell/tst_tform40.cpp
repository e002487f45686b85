/*
 * Tests the address window with a lookup function passed in by the test, and once with the
 * window's own lookup. Each press of Btn_LanIp runs the lookup; a found address goes to the label,
 * while an error goes to the dialogs.
 */
#include "ScriptedDialogs.h"
#include "store/shell/windows/Tform40.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTform40 : public QObject {
    Q_OBJECT
private slots:
    void showsTheAddressOrTheError_data();
    void showsTheAddressOrTheError();
    void thisMachineNeverFails();
};

void TestTform40::showsTheAddressOrTheError_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("error");
    QTest::newRow("address") << u"192.168.1.20"_s << QString();
    QTest::newRow("name does not resolve")
        << QString() << u"\"kasa1\" bilgisayar adının adresi bulunamadı."_s;
}

void TestTform40::showsTheAddressOrTheError()
{
    QFETCH(QString, address);
    QFETCH(QString, error);
    ScriptedDialogs dialogs;
    int calls = 0;
    // The first press finds an address; the second gives the case's answer.
    Tform40 w(dialogs, [&] {
        HostAddress h;
        h.hostName = u"kasa1"_s;
        h.address = calls++ == 0 ? u"10.0.0.1"_s : address;
        h.error = calls == 1 ? QString() : error;
        return h;
    });
    QCOMPARE(w.windowTitle(), u"lanipögren"_s);
    QTest::mouseClick(w.Btn_LanIp, Qt::LeftButton);
    QCOMPARE(w.Lbl_Adres->text(), u"10.0.0.1"_s);
    QTest::mouseClick(w.Btn_LanIp, Qt::LeftButton);
    QCOMPARE(w.Lbl_Adres->text(), address);
    QCOMPARE(dialogs.errors(), error.isEmpty() ? QStringList{} : QStringList{error});
}

void TestTform40::thisMachineNeverFails()
{
    ScriptedDialogs dialogs;
    // No lookup is passed, so the window uses its default one on the real machine.
    Tform40 w(dialogs);
    QTest::mouseClick(w.Btn_LanIp, Qt::LeftButton);
    // The result depends on the machine's network, so either outcome passes, but a press that
    // shows nothing at all does not.
    QVERIFY2(!w.Lbl_Adres->text().isEmpty() || dialogs.errors().size() == 1, "an address or an error text");
}

QTEST_MAIN(TestTform40)
#include "tst_tform40.moc"
