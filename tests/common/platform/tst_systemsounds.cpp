#include "common/platform/SystemSounds.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A tenth of a second of a 440 Hz tone, 8 kHz mono 16 bit.
void writeWave(const QString& path)
{
    const int samples = 800;
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16((i / 9) % 2 ? 8000 : -8000);
}

} // namespace

// The error sound sounds during a sale: it must never hold the cashier up,
// with or without an audio device, with or without the file.
class TestSystemSounds : public QObject {
    Q_OBJECT
private slots:
    void soundsWithoutWaiting_data();
    void soundsWithoutWaiting();
};

void TestSystemSounds::soundsWithoutWaiting_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("wave file") << true;
    QTest::newRow("no file") << false;
}

void TestSystemSounds::soundsWithoutWaiting()
{
    QFETCH(bool, fileThere);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"hata.wav"_s);
    if (fileThere)
        writeWave(file);
    SystemSounds sounds(file);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 3; ++i) {
        sounds.errorSound();
        sounds.beep();
        QTest::qWait(50);
    }
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
}

QTEST_GUILESS_MAIN(TestSystemSounds)
#include "tst_systemsounds.moc"
