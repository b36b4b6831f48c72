// The desktop's sounds, through Qt Multimedia: one QSoundEffect per sound, made when the
// service is, so that each file is decoded ahead (on Qt's own loading thread) and a play only
// starts it. Without an audio output (a machine without sound, a CI run under Xvfb or
// offscreen) it makes no effect at all and stays silent, with nothing to say and no delay.
#pragma once

#include "stage/platform/SoundService.h"

#include <vector>

class QSoundEffect;

namespace stage {

class DesktopSoundService : public SoundService {
public:
    DesktopSoundService();
    ~DesktopSoundService() override;

    // Whether the device had an audio output when the service was made.
    bool hasOutput() const { return !_effects.empty(); }

protected:
    void start(Sound sound) override;
    void silence() override;

private:
    // Indexed by Sound; empty without an audio output.
    std::vector<std::unique_ptr<QSoundEffect>> _effects;
};

} // namespace stage
