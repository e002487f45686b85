#pragma once

// The short beep and the error sound of a failed lookup.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void beep() = 0;
    virtual void errorSound() = 0;
};

// For tests: counts what would have sounded.
class RecordingSounds : public Sounds {
public:
    void beep() override { ++m_beeps; }
    void errorSound() override { ++m_errorSounds; }
    int beeps() const { return m_beeps; }
    int errorSounds() const { return m_errorSounds; }

private:
    int m_beeps = 0;
    int m_errorSounds = 0;
};
