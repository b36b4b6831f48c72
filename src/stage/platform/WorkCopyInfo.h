// The small description file of one generation of a kept picture: its KeptPictureInfo and the
// size of each picture file beside it, so that a listing sees a cut or foreign file without
// opening it. Written and read by DesktopPictureStore; the bytes come from the device, so
// reading them trusts nothing.
#pragma once

#include "stage/platform/PictureStore.h"

#include <QByteArray>
#include <QMap>
#include <optional>

namespace stage {

struct WorkCopyInfo {
    KeptPictureInfo info;
    // File name (one of the work copy's own names) to its size in bytes.
    QMap<QString, qint64> fileSizes;
};

QByteArray encodeWorkCopyInfo(const WorkCopyInfo& info);
// Nothing unless the bytes are a description this version wrote: every field there, of its
// kind and in range, and sizes only for the work copy's own file names.
std::optional<WorkCopyInfo> decodeWorkCopyInfo(const QByteArray& bytes);

// The names of the files of one generation.
inline constexpr auto WORK_COPY_INFO = "info.json";
inline constexpr auto WORK_COPY_PAINT = "paint.png";
inline constexpr auto WORK_COPY_OBJECTS = "objects.xml";
inline constexpr auto WORK_COPY_THUMBNAIL = "thumbnail.jpg";

} // namespace stage
