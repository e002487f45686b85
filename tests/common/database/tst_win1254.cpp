/*
 * Checks the conversion between QString and Windows-1254 bytes in both directions, and the
 * decoding of engine messages whose encoding is not announced. The message rows carry the same
 * Turkish text once as UTF-8 and once as code-page bytes, and both must decode alike.
 */
#include "common/database/Win1254.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The code page at the edge of the database, and the engine's messages,
// which come in UTF-8 or in the code page depending on who formats them.
class TestWin1254 : public QObject {
    Q_OBJECT

private slots:
    void textToTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << u"SUT 1L"_s << QByteArray("SUT 1L");
        QTest::newRow("Turkish capitals") << u"ÇĞİÖŞÜ"_s << QByteArray("\xC7\xD0\xDD\xD6\xDE\xDC");
        QTest::newRow("Turkish small letters") << u"çğıöşü"_s << QByteArray("\xE7\xF0\xFD\xF6\xFE\xFC");
        // The literal is split because a hex escape swallows every hex digit after it; "\x805"
        // would be a single escape.
        QTest::newRow("euro sign") << u"€5"_s
                                   << QByteArray("\x80"
                                                 "5");
        // A character without a code becomes one question mark, and its neighbours are kept.
        QTest::newRow("outside the code page") << u"a日b"_s << QByteArray("a?b");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void textToTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toWin1254(text), bytes);
        // A question mark means a character was lost, so the way back cannot give the original
        // text and is left out for that row.
        if (!bytes.contains('?'))
            QCOMPARE(fromWin1254(bytes), text);
    }

    void engineMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("violation of PRIMARY or UNIQUE KEY")
                               << u"violation of PRIMARY or UNIQUE KEY"_s;
        QTest::newRow("UTF-8") << QString(u"Şekerci Çağrı"_s).toUtf8() << u"Şekerci Çağrı"_s;
        QTest::newRow("code page") << QByteArray("\xDE"
                                                 "ekerci \xC7"
                                                 "a\xF0r\xFD")
                                   << u"Şekerci Çağrı"_s;
        // 0xDD could begin a two-byte UTF-8 sequence, but the L after it is no continuation byte,
        // so the message is not valid UTF-8 and has to be read as the code page.
        QTest::newRow("a code-page letter after ASCII")
            << QByteArray("GRUP_ADI = 'S\xDDL'") << u"GRUP_ADI = 'SİL'"_s;
    }
    void engineMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(fromEngineText(bytes.constData()), text);
    }
};

QTEST_GUILESS_MAIN(TestWin1254)
#include "tst_win1254.moc"
