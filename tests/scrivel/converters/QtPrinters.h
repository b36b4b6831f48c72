// Readable failure messages for the Qt values these tests compare.
#pragma once

#include <QList>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
