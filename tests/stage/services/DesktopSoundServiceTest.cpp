#include "stage/platform/DesktopSoundService.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QStringList>
#include <gtest/gtest.h>

namespace stage {
namespace {

QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages.append(message);
}

// Without an audio output, as on CI, making the service and playing every sound say nothing.
// With one, the same calls only start sounds.
TEST(DesktopSoundService, PlaysWithoutAWordWhetherOrNotThereIsAnOutput)
{
    messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    {
        DesktopSoundService sounds;
        EXPECT_EQ(sounds.hasOutput(), !QMediaDevices::defaultAudioOutput().isNull());
        for (const Sound sound : ALL_SOUNDS) {
            sounds.play(sound);
        }
        QCoreApplication::processEvents();
        sounds.setOn(false);
        sounds.play(Sound::Tap);
        QCoreApplication::processEvents();
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(messages, QStringList {}) << messages.join('\n').toStdString();
}

} // namespace
} // namespace stage
