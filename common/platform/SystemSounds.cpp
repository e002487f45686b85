/*
 * Rings the bell through the keyboard object, and plays the error sound through an effect that is
 * made on first use and kept for later calls. Built without the multimedia library, errorSound()
 * does nothing.
 */
#include "SystemSounds.h"

#include <QFileInfo>
#include <QUrl>

#ifdef TEZVAN_HAVE_MULTIMEDIA
#include <QSoundEffect>
#endif

SystemSounds::SystemSounds(QString errorSoundFile, QObject* parent)
    : QObject(parent), m_file(std::move(errorSoundFile))
{
}

SystemSounds::~SystemSounds() = default;

void SystemSounds::beep()
{
    m_keyboard.beep();
}

void SystemSounds::errorSound()
{
#ifdef TEZVAN_HAVE_MULTIMEDIA
    if (!m_effect) {
        // Nothing is kept while the file is missing, so a later call looks for it again.
        if (!QFileInfo(m_file).isFile())
            return;
        // Loaded on first use: opening the audio device costs time at start-up.
        m_effect = new QSoundEffect(this);
        m_effect->setSource(QUrl::fromLocalFile(m_file));
    }
    // Stopped first, so a second error starts the sound from its beginning.
    m_effect->stop();
    m_effect->play();
#endif
}
