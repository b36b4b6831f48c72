#include "stage/platform/DesktopSoundService.h"

#include "stage/load/DataRoot.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace stage {

namespace {
QtMessageHandler forwardedMessages = nullptr;

// Qt's PulseAudio backend says so when it finds no sound server. For the app that is no news:
// a machine without sound is simply silent.
void dropSoundServerNotice(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(QLatin1String("PulseAudioService:"))) {
        forwardedMessages(type, context, text);
    }
}

QAudioDevice defaultOutput()
{
    forwardedMessages = qInstallMessageHandler(dropSoundServerNotice);
    QAudioDevice output = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(forwardedMessages);
    return output;
}

// The sound's file in the data root, as a URL QSoundEffect reads: "qrc:" for the built-in
// resources, a file URL for a `--data` folder; empty if the file is not there.
QUrl soundUrl(Sound sound)
{
    const auto path = locateDataFile(dataRoot(), soundDataPath(sound));
    if (!path) {
        return {};
    }
    return path->startsWith(u':') ? QUrl(QStringLiteral("qrc") + *path)
                                  : QUrl::fromLocalFile(*path);
}
} // namespace

DesktopSoundService::DesktopSoundService()
{
    const QAudioDevice output = defaultOutput();
    if (output.isNull()) {
        return;
    }
    for (const Sound sound : ALL_SOUNDS) {
        auto effect = std::make_unique<QSoundEffect>(output);
        effect->setSource(soundUrl(sound));
        _effects.push_back(std::move(effect));
    }
}

DesktopSoundService::~DesktopSoundService() = default;

void DesktopSoundService::start(Sound sound)
{
    const auto index = static_cast<std::size_t>(sound);
    if (index < _effects.size()) {
        _effects[index]->play();
    }
}

void DesktopSoundService::silence()
{
    for (const auto& effect : _effects) {
        effect->stop();
    }
}

} // namespace stage
