/*
 * Turns a given date and time into a picture's file name, with the system clock read in a separate
 * function.
 */
#include "colouring/SaveName.h"

namespace colouring {

QDateTime systemLocalTime()
{
    return QDateTime::currentDateTime();
}

// Two times within the same second give the same name.
QString saveFileName(const QDateTime& localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    return QStringLiteral("HU_img_%1_%2_%3_%4_%5_%6.png")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

} // namespace colouring
