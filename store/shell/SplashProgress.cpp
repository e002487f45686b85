/*
 * Advances two progress values on a timer and announces both.
 */
#include "SplashProgress.h"

#include <algorithm>

SplashProgress::SplashProgress(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &SplashProgress::tick);
}

void SplashProgress::tick()
{
    // The first value reaches 100 on tick 5, the second on tick 10; later ticks emit unchanged
    // values.
    m_database = std::min(kMaximum, m_database + 20);
    m_files = std::min(kMaximum, m_files + 10);
    emit changed(m_database, m_files);
}
