#include "stage/store/IniValues.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace stage::ini {

std::optional<Values> read(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    if (settings.status() != QSettings::NoError) {
        return std::nullopt;
    }
    Values values;
    for (const QString& key : keys) {
        const QVariant value = settings.value(key);
        if (value.canConvert<QString>()) {
            values.insert(key, value.toString());
        }
    }
    return values;
}

bool write(const QString& path, const Values& values)
{
    QSettings settings(path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        settings.setValue(it.key(), it.value());
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<Values> writtenAndReadBack(const QString& folder, const Values& values)
{
    const QString written = folder + QStringLiteral("/written.ini");
    const QString readBack = readBackFile(folder);
    if (!write(written, values)) {
        return std::nullopt;
    }
    // An empty set may leave no file at all.
    if (QFileInfo::exists(written) && !QFile::rename(written, readBack)) {
        return std::nullopt;
    }
    return read(readBack);
}

QString readBackFile(const QString& folder)
{
    return folder + QStringLiteral("/read-back.ini");
}

namespace {
// Whether `values` come back unchanged from a write and a read in a scratch folder of their own;
// none when the check cannot be made.
std::optional<bool> comesBack(const Values& values)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return std::nullopt;
    }
    const std::optional<Values> back = writtenAndReadBack(scratch.path(), values);
    if (!back) {
        return std::nullopt;
    }
    return *back == values;
}
} // namespace

Values writable(const Values& values)
{
    const std::optional<bool> whole = comesBack(values);
    if (whole.value_or(true)) {
        return values;
    }
    // Each entry on its own, so that a key QSettings writes under another one's name takes no
    // good entry with it.
    Values kept;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (comesBack({{it.key(), it.value()}}).value_or(false)) {
            kept.insert(it.key(), it.value());
        }
    }
    return comesBack(kept).value_or(false) ? kept : Values();
}

} // namespace stage::ini
