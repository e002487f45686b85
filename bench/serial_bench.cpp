// From the last byte of a scale frame to the weight the sales screen reads:
// a frame is written on the far end of a pseudo-terminal pair in two parts,
// the clock starts as its closing CR is written and stops when the link's
// reading shows the frame's weight.
//
//   serial_bench [--frames N]
//
// The last line reads "median_ms=M p95_ms=P ratio=R": R is the median over
// the 5 ms target.
#include "BenchSupport.h"
#include "common/database/Database.h"
#include "common/ui/Dialogs.h"
#include "store/devices/SerialDevices.h"
#include "tests/support/PtyPair.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("frames to time"),
                                          QStringLiteral("N"), QStringLiteral("1000"));
    parser.addOption(framesOption);
    parser.process(app);
    const int frames = parser.value(framesOption).toInt();

    PtyPair pty;
    if (!pty.ready())
        qFatal("socat could not join two pseudo-terminals");
    Database db; // the link reads no settings row when its port is opened directly
    bench::NoQuestions dialogs;
    SerialDevices devices(db, dialogs);
    PortSettings settings;
    settings.name = pty.port();
    devices.scalePort().setSettings(settings);
    if (!devices.scalePort().open())
        qFatal("cannot open %s", qPrintable(pty.port()));

    QList<double> ms;
    ms.reserve(frames);
    QElapsedTimer clock;
    for (int i = 0; i < frames; ++i) {
        const QByteArray weight = QByteArray::number(1 + i % 9000 / 1000.0, 'f', 3).rightJustified(6, '0');
        pty.send("ST,GS,+ " + weight + "kg");
        // Let the body arrive first, as it does from a scale at 9600 baud.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 2)
            app.processEvents();
        const QString expected = QString::fromLatin1(weight);
        clock.start();
        pty.send("\r");
        while (devices.weightText() != expected) {
            app.processEvents();
            if (clock.elapsed() > 2000)
                qFatal("no weight after frame %d", i);
        }
        ms.append(double(clock.nsecsElapsed()) / 1e6);
    }
    const bench::Figures f = bench::figures(ms);
    const double median = f.median, p95 = f.p95;
    std::printf("frames=%d min_ms=%.3f max_ms=%.3f\n", frames, *std::min_element(ms.begin(), ms.end()),
                *std::max_element(ms.begin(), ms.end()));
    std::printf("median_ms=%.3f p95_ms=%.3f ratio=%.3f\n", median, p95, median / 5.0);
    return 0;
}
