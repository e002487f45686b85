#pragma once

#include "Keyboard.h"
#include "Sounds.h"

#include <QObject>
#include <QString>

class QSoundEffect;

// The desktop's bell and the error sound file, played without waiting. With
// no audio device, or no file, the error sound is silent.
//
// Built as its own target (tezvan_sound): the audio library pulls in the
// graphical part of Qt, which logic targets do not link.
class SystemSounds : public QObject, public Sounds {
    Q_OBJECT
public:
    explicit SystemSounds(QString errorSoundFile, QObject* parent = nullptr);
    ~SystemSounds() override;

    void beep() override;
    void errorSound() override;

    const QString& errorSoundFile() const { return m_file; }

private:
    Keyboard m_keyboard;
    QString m_file;
    QSoundEffect* m_effect = nullptr;
};
