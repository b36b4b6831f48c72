// The ini encoding of a store's texts, as QSettings reads and writes it, for Store alone: reading
// a file, writing one, and finding which of a set of texts survive a write and a read back
// unchanged (QSettings reads some keys it cannot write, such as "/").
#pragma once

#include <QMap>
#include <QString>
#include <optional>

namespace stage::ini {

using Values = QMap<QString, QString>;

// The text values of an ini file, or none when QSettings finds it damaged. A file that is not
// there reads as empty.
std::optional<Values> read(const QString& path);

// Writes `values` to the ini file `path`, which must not be open in QSettings elsewhere. True if
// QSettings reports no error; a full disk can still leave a cut-off file, so callers that need
// the file whole read it back.
bool write(const QString& path, const Values& values);

// Writes `values` into `folder` and reads them back under another name, as QSettings would
// otherwise answer from its memory of the name it wrote. None if that could not be done. The
// file read back is readBackFile(folder); an empty set may leave none.
std::optional<Values> writtenAndReadBack(const QString& folder, const Values& values);
QString readBackFile(const QString& folder);

// The part of `values` that a write and a read give back unchanged: `values` itself when all of
// it does (or when the check cannot be made), else the entries that each come back as they were
// on their own, and nothing when even those do not come back together.
Values writable(const Values& values);

} // namespace stage::ini
