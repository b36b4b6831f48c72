#include "stage/services/SoundRecorder.h"

#include <gtest/gtest.h>

namespace stage {
namespace {

TEST(SoundService, PlaysEachSoundAskedForWhileOnAndNoneWhileOff)
{
    SoundRecorder sounds;
    EXPECT_TRUE(sounds.isOn());
    sounds.play(Sound::Tap);
    sounds.play(Sound::Fill);
    EXPECT_EQ(sounds.played(), (std::vector {Sound::Tap, Sound::Fill}));

    sounds.setOn(false);
    for (const Sound sound : ALL_SOUNDS) {
        sounds.play(sound);
    }
    // Still the two from before, though every sound was asked for while off.
    EXPECT_EQ(sounds.played().size(), 2u);

    sounds.setOn(true);
    sounds.play(Sound::GateWrong);
    EXPECT_EQ(sounds.played().back(), Sound::GateWrong);
}

TEST(SoundService, TheInstalledServiceIsTheOneThatPlays)
{
    SoundRecorder sounds;
    SoundService::setInstance(&sounds);
    SoundService::instance().play(Sound::Saved);
    // Uninstalled before the local recorder is destroyed, so that the service never points at a
    // dead object.
    SoundService::setInstance(nullptr);
    EXPECT_EQ(sounds.played(), std::vector {Sound::Saved});
}

TEST(SoundService, EverySoundHasAFileOfItsOwn)
{
    std::set<QString> paths;
    for (const Sound sound : ALL_SOUNDS) {
        const QString path = soundDataPath(sound);
        EXPECT_TRUE(path.startsWith("sounds/") && path.endsWith(".wav")) << path.toStdString();
        paths.insert(path);
    }
    // The set drops duplicates, so two sounds sharing a path would make it smaller.
    EXPECT_EQ(paths.size(), ALL_SOUNDS.size());
}

} // namespace
} // namespace stage
