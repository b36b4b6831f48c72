// A sound service for tests: it plays nothing and records every sound that would have
// started, in order, so that a test can check that an action answers with its sound once and
// that nothing plays while sounds are off. The test owns it and installs it with
// SoundService::setInstance().
#pragma once

#include "stage/platform/SoundService.h"

#include <vector>

namespace stage {

class SoundRecorder : public SoundService {
public:
    const std::vector<Sound>& played() const { return _played; }
    void clear() { _played.clear(); }

protected:
    void start(Sound sound) override { _played.push_back(sound); }

private:
    std::vector<Sound> _played;
};

} // namespace stage
