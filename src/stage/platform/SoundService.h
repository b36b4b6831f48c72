// The app's short answer sounds, named by what they answer. Playing one never waits: the
// sound starts and the call returns, and where the device has no audio output nothing plays
// and nothing is said. The switch turns every sound off (a parent's choice): off, nothing is
// played at all, and what was playing stops. The app uses the platform's one instance
// (SoundService::instance()); tests may install their own, such as a SoundRecorder.
#pragma once

#include "stage/services/Installable.h"

#include <QString>
#include <array>
#include <memory>

namespace stage {

enum class Sound {
    Tap, // a button tap
    ToolChosen,
    ColourChosen,
    Fill, // the bucket's fill
    StrokeStart, // the start of a brush, line or shape stroke (quiet)
    Eraser,
    Undo,
    Redo,
    Clear,
    Saved,
    SaveFailed,
    CarouselTurn,
    PageOpened, // a page tile opening a page
    GateRight, // the grown-up check's answers
    GateWrong,
};

inline constexpr std::array ALL_SOUNDS {Sound::Tap, Sound::ToolChosen, Sound::ColourChosen,
    Sound::Fill, Sound::StrokeStart, Sound::Eraser, Sound::Undo, Sound::Redo, Sound::Clear,
    Sound::Saved, Sound::SaveFailed, Sound::CarouselTurn, Sound::PageOpened, Sound::GateRight,
    Sound::GateWrong};

// The data path of the sound's file ("sounds/tap.wav").
QString soundDataPath(Sound sound);

class SoundService : public Installable<SoundService> {
public:
    virtual ~SoundService() = default;

    // Starts `sound` if sounds are on and returns at once.
    void play(Sound sound);
    // On at first.
    void setOn(bool on);
    bool isOn() const { return _on; }
    // How many sounds were asked for so far, played or not: a button that answers a tap with
    // the plain tap sound does so only when the code it ran asked for no sound of its own.
    unsigned long long requests() const { return _requests; }

    static std::unique_ptr<SoundService> createDefault();

protected:
    // Called only while sounds are on; must not wait for the sound.
    virtual void start(Sound sound) = 0;
    // Stops whatever is playing, as sounds are turned off.
    virtual void silence() { }

private:
    bool _on = true;
    unsigned long long _requests = 0;
};

} // namespace stage
