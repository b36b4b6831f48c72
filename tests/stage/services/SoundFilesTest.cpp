// The shipped sounds: one short, readable WAV per sound, all together small, and their licence
// beside them.
#include "stage/platform/SoundService.h"
#include "support/ShippedData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

namespace stage {
namespace {

struct WavFormat {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    qint64 dataBytes = 0;
};

// The format of an uncompressed PCM WAV file, or nothing for anything else.
std::optional<WavFormat> readWav(const QByteArray& bytes)
{
    // The 12-byte header holds the tag, a size that is not compared with the file's length here,
    // and the form type at byte 8.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WavFormat format;
    bool sawFormat = false;
    // Walks the chunks: an 8-byte header of id and little-endian size, then the body. Fewer than 8
    // bytes left over at the end are ignored.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        // Comes before any read of the body, so that a size larger than the rest of the file
        // cannot lead past the buffer.
        if (at + 8 + qsizetype(size) > bytes.size()) {
            return std::nullopt;
        }
        // The last field read below is two bytes at offset 14, hence at least 16.
        if (id == "fmt " && size >= 16) {
            if (qFromLittleEndian<quint16>(body) != 1) {
                return std::nullopt;
            }
            format.channels = qFromLittleEndian<quint16>(body + 2);
            format.rate = int(qFromLittleEndian<quint32>(body + 4));
            format.bits = qFromLittleEndian<quint16>(body + 14);
            sawFormat = true;
        } else if (id == "data") {
            format.dataBytes = size;
        }
        // A body of odd length is followed by a pad byte that its size leaves out: 5 bytes move on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size % 2);
    }
    // A missing data chunk is not refused here; it leaves dataBytes at 0, which fails the caller's
    // lower bound on the length.
    if (!sawFormat || format.channels < 1 || format.rate < 8000 || format.bits % 8 != 0) {
        return std::nullopt;
    }
    return format;
}

TEST(SoundFiles, EachSoundIsAShortPcmWav)
{
    for (const Sound sound : ALL_SOUNDS) {
        const QString path = testsupport::shippedDataPath(soundDataPath(sound));
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto format = readWav(file.readAll());
        ASSERT_TRUE(format);
        // Bytes over bytes per second: 44100 bytes of 16-bit mono at 44100 Hz last 44100 / (44100
        // * 1 * 2) = 0.5 seconds.
        const double seconds = double(format->dataBytes)
            / (double(format->rate) * format->channels * (format->bits / 8));
        EXPECT_GT(seconds, 0.03);
        EXPECT_LE(seconds, 1.0);
    }
}

TEST(SoundFiles, AllTogetherStayUnderHalfAMegabyteWithTheirLicenceBeside)
{
    const QDir folder(testsupport::shippedDataPath("sounds"));
    qint64 total = 0;
    for (const QFileInfo& file : folder.entryInfoList({"*.wav"}, QDir::Files)) {
        total += file.size();
    }
    // A missing or empty folder sums to 0 and would pass the upper bound.
    EXPECT_GT(total, 0);
    EXPECT_LE(total, 500 * 1024);
    EXPECT_TRUE(QFileInfo(folder.filePath("LICENSE.md")).isFile());
}

} // namespace
} // namespace stage
