/*
 * Reveals a fixed text step by step: the timer calls step, which shows a longer piece of aboutText
 * and counts on, and setShown signals each change.
 */
#include "AboutTyping.h"

const QString& AboutTyping::aboutText()
{
    static const QString text = QStringLiteral(
        "TEZVAN market ve şarküteri satış programı. Barkodlu ve terazi etiketli satış, hızlı satış, "
        "veresiye ve cari hesap takibi, tedarikçi hesapları, kasa defteri, gün sonu, stok takibi ve raf "
        "etiketi tek pakette. Hizmetlerimiz: kurulum, eğitim, yazarkasa ve terazi bağlantısı, ağda çok "
        "kasalı çalışma, uzaktan destek. İletişim: Tezvan Yazılım, destek hattı 0 850 000 00 00, "
        "destek@tezvan.example, www.tezvan.example");
    return text;
}

AboutTyping::AboutTyping(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &AboutTyping::step);
}

void AboutTyping::activated()
{
    step();
    // The first step may already have reached the end; the timer must not start then.
    if (m_counter < kLastCount)
        m_timer.start();
}

void AboutTyping::step()
{
    // Count 0 gives 9 characters, count 1 gives 10; left() returns the whole text if asked for
    // more.
    setShown(aboutText().left(m_counter + 9));
    ++m_counter;
    if (m_counter >= kLastCount)
        m_timer.stop();
}

void AboutTyping::close()
{
    m_timer.stop();
    setShown(QString());
}

void AboutTyping::setShown(const QString& text)
{
    // Listeners hear of real changes only.
    if (text == m_shown)
        return;
    m_shown = text;
    emit shownTextChanged(m_shown);
}
