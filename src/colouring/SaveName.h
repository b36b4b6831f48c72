// The name under which the colouring screen saves a picture: "HU_img_" and the local year,
// month, day, hour, minute and second joined by "_", without leading zeros, then ".png". The
// save handler reads its clock once per save; tests give it a fixed one.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace colouring {

using LocalClock = std::function<QDateTime()>;

// The local date and time of the system.
QDateTime systemLocalTime();

QString saveFileName(const QDateTime& localTime);

inline constexpr const char* SAVE_MIME_TYPE = "image/*";

} // namespace colouring
