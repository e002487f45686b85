/*
 * Turns stored serial-port texts into usable values: names are trimmed, with COM numbers rewritten
 * outside Windows, and baud-rate texts become a listed rate or 9600.
 */
#include "PortSettings.h"

#include <QRegularExpression>

QString systemPortName(const QString& stored)
{
    QString name = stored.trimmed();
    if (name.startsWith(QLatin1Char('/')))
        return name;
#ifdef Q_OS_WIN
    return name;
#else
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    // "com3" gives /dev/ttyS2; "COM0" and "COM1000" do not match and are returned as they are.
    if (const auto m = com.match(name); m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return name;
#endif
}

qint32 baudRateFromText(const QString& text)
{
    static const qint32 rates[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                   19200, 38400, 56000, 57600, 115200, 128000, 256000};
    const QString t = text.trimmed();
    for (const qint32 rate : rates)
        if (t == QString::number(rate))
            return rate;
    return 9600;
}
