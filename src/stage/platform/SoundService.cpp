/*
 * Gates sound requests behind an on/off switch and maps each sound to its file's path in the data
 * root. play() reaches the subclass's start() only while the switch is on, and switching off calls
 * silence() to stop what is playing.
 */
#include "stage/platform/SoundService.h"

namespace stage {

namespace {
// Services index their sounds by the enum's value.
static_assert([] {
    // DesktopSoundService fills its effects in list order and looks them up by value, so a list
    // out of step stops the build.
    for (std::size_t i = 0; i < ALL_SOUNDS.size(); ++i) {
        if (ALL_SOUNDS[i] != static_cast<Sound>(i)) {
            return false;
        }
    }
    return true;
}());

const char* fileName(Sound sound)
{
    switch (sound) {
    case Sound::Tap:
        return "tap";
    case Sound::ToolChosen:
        return "tool";
    case Sound::ColourChosen:
        return "colour";
    case Sound::Fill:
        return "fill";
    case Sound::StrokeStart:
        return "stroke";
    case Sound::Eraser:
        return "eraser";
    case Sound::Undo:
        return "undo";
    case Sound::Redo:
        return "redo";
    case Sound::Clear:
        return "clear";
    case Sound::Saved:
        return "saved";
    case Sound::SaveFailed:
        return "save-failed";
    case Sound::CarouselTurn:
        return "turn";
    case Sound::PageOpened:
        return "page";
    case Sound::GateRight:
        return "gate-right";
    case Sound::GateWrong:
        return "gate-wrong";
    }
    return "tap"; // not a sound of the list: the plainest answer
}
} // namespace

QString soundDataPath(Sound sound)
{
    // Sound::SaveFailed, for example, gives "sounds/save-failed.wav".
    return QStringLiteral("sounds/%1.wav").arg(QLatin1String(fileName(sound)));
}

void SoundService::play(Sound sound)
{
    // Counted before the switch is looked at, so muted requests count too.
    ++_requests;
    if (_on) {
        start(sound);
    }
}

void SoundService::setOn(bool on)
{
    if (_on == on) {
        return;
    }
    _on = on;
    if (!on) {
        silence();
    }
}

} // namespace stage
