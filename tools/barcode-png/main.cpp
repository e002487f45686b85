// barcode-png TYPE TEXT WIDTH HEIGHT OUT.png
// Draws one symbol as the element shows it on screen (no leading zeros added),
// on white, and writes it as a PNG, so that it can be checked with a scanner.
#include "BarcodeCore.h"
#include "BarcodePainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// Used both for the drawing and, converted to dots per metre, for the PNG's own resolution, so
// that the two agree.
constexpr int screenResolution = 96;

void say(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

QString typeNames()
{
    QStringList names;
    // The names come from the enum's meta-object, so a type added to Barcode::Type shows up in the
    // usage text by itself.
    const QMetaEnum e = QMetaEnum::fromType<Barcode::Type>();
    for (int i = 0; i < e.keyCount(); ++i)
        names << QLatin1String(e.key(i));
    return names.join(u", ");
}

int usage()
{
    say(QStringLiteral("usage: barcode-png TYPE TEXT WIDTH HEIGHT OUT.png\n"
                       "  TYPE: one of %1\n"
                       "  WIDTH, HEIGHT: pixels; drawn at %2 pixels per inch\n"
                       "exit status: 0 written, 2 written as an outline only (nothing can be drawn), 1 error")
            .arg(typeNames())
            .arg(screenResolution));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a platform; a maintainer's machine may have no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts as the first argument, so five given arguments make six.
    if (args.size() != 6)
        return usage();

    const std::optional<Barcode::Type> type = Barcode::typeFromName(args.at(1));
    bool okW = false, okH = false;
    const int width = args.at(3).toInt(&okW);
    const int height = args.at(4).toInt(&okH);
    if (!type) {
        say(QStringLiteral("unknown type: %1").arg(args.at(1)));
        return usage();
    }
    // The upper limit bounds the memory: RGB32 takes four bytes a pixel, so 20000 x 20000 already
    // needs 1.6 GB.
    if (!okW || !okH || width <= 0 || height <= 0 || width > 20000 || height > 20000) {
        say(QStringLiteral("WIDTH and HEIGHT must be whole numbers from 1 to 20000"));
        return usage();
    }

    const Barcode::Drawing drawing = Barcode::draw(*type, args.at(2), width, height, screenResolution);
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is painted on it.
    image.fill(Qt::white);
    // 96 / 0.0254 is 3779.5, which rounds to 3780 dots per metre.
    const int dotsPerMetre = int(std::lround(screenResolution / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        // The inner block ends the painter before the image is saved, so that all drawing has
        // reached the pixels.
        QPainter painter(&image);
        Barcode::paint(painter, drawing, QPoint(0, 0), Qt::black, Qt::white, true);
    }
    const QString& out = args.at(5);
    if (!image.save(out, "PNG")) {
        say(QStringLiteral("cannot write %1").arg(out));
        return 1;
    }
    // Looked at only after the save: exit status 2 means that the file exists but holds no symbol.
    if (!drawing.drawn) {
        say(QStringLiteral("%1 cannot draw \"%2\" in %3 x %4 pixels: wrote the outline only to %5")
                .arg(Barcode::typeName(*type), args.at(2))
                .arg(width)
                .arg(height)
                .arg(out));
        return 2;
    }
    return 0;
}
