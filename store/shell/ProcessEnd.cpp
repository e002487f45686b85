/*
 * Quits the event loops, keeping the first exit code it was given.
 */
#include "ProcessEnd.h"

#include <QCoreApplication>

void ApplicationEnd::endProcess(int exitCode)
{
    // endProcess(1) followed by endProcess(0) still exits with 1.
    if (!m_ended)
        m_code = exitCode;
    m_ended = true;
    QCoreApplication::exit(m_code);
}
