/*
 * Turns the description of one kept generation into indented JSON and back. Encoding writes what
 * it is given unchecked. Decoding is all or nothing: the first field that is missing, of the wrong
 * type or out of range makes the whole result empty. Both directions share the kind mark and the
 * version number, so a description carrying another version is refused.
 */
#include "stage/platform/WorkCopyInfo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace stage {

namespace {
constexpr auto KIND = "hueloo-kept-picture";
constexpr int VERSION = 1;
// Far beyond any real picture's files, and small enough that a hostile size cannot mislead
// a reader into a huge allocation.
constexpr qint64 MAX_FILE_SIZE = qint64(256) * 1024 * 1024;
// A JSON number holds every integer up to 2^53 exactly; times stay well inside it.
constexpr double MAX_EXACT = 9007199254740992.0;

// The decoder both looks names up here and compares its count with this list, so a name added here
// becomes required and descriptions without it stop decoding.
const QStringList& fileNames()
{
    static const QStringList names {QString::fromLatin1(WORK_COPY_PAINT),
        QString::fromLatin1(WORK_COPY_OBJECTS), QString::fromLatin1(WORK_COPY_THUMBNAIL)};
    return names;
}

std::optional<QString> text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// Accepts only a JSON number that is an integer from -max to max, both ends included: 12.0 gives
// 12, while 12.5 gives nothing.
std::optional<qint64> whole(const QJsonValue& value, double max)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // Written as a negated range so that NaN fails too, and tested before the cast, because
    // converting a double outside the range of qint64 is undefined.
    if (!(number >= -max && number <= max) || number != static_cast<double>(qint64(number))) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}
} // namespace

QByteArray encodeWorkCopyInfo(const WorkCopyInfo& info)
{
    QJsonObject sizes;
    for (auto it = info.fileSizes.cbegin(); it != info.fileSizes.cend(); ++it) {
        sizes.insert(it.key(), it.value());
    }
    const QJsonObject object {
        {QStringLiteral("kind"), QLatin1String(KIND)},
        {QStringLiteral("version"), VERSION},
        {QStringLiteral("pageList"), info.info.pageList},
        {QStringLiteral("page"), info.info.page},
        {QStringLiteral("savedName"), info.info.savedName},
        {QStringLiteral("time"), static_cast<double>(info.info.time.toMSecsSinceEpoch())},
        {QStringLiteral("files"), sizes},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<WorkCopyInfo> decodeWorkCopyInfo(const QByteArray& bytes)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    // A missing version gives an empty optional, which compares unequal to VERSION and is refused
    // as well.
    if (object.value(QStringLiteral("kind")).toString() != QLatin1String(KIND)
        || whole(object.value(QStringLiteral("version")), MAX_EXACT) != VERSION) {
        return std::nullopt;
    }
    const auto pageList = text(object, "pageList");
    const auto page = text(object, "page");
    const auto savedName = text(object, "savedName");
    const auto time = whole(object.value(QStringLiteral("time")), MAX_EXACT);
    const QJsonValue files = object.value(QStringLiteral("files"));
    if (!pageList || !page || !savedName || !time || !files.isObject()) {
        return std::nullopt;
    }
    WorkCopyInfo info;
    // Milliseconds since the epoch keep the instant but not a time zone, so the time comes back as
    // local time.
    info.info = {*pageList, *page, *savedName, QDateTime::fromMSecsSinceEpoch(*time)};
    if (!info.info.time.isValid()) {
        return std::nullopt;
    }
    const QJsonObject sizes = files.toObject();
    for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it) {
        const auto size = whole(it.value(), static_cast<double>(MAX_FILE_SIZE));
        if (!fileNames().contains(it.key()) || !size || *size < 0) {
            return std::nullopt;
        }
        info.fileSizes.insert(it.key(), *size);
    }
    // Each key was found in fileNames() and a map holds a key once, so equal counts mean that no
    // file is missing.
    if (info.fileSizes.size() != fileNames().size()) {
        return std::nullopt;
    }
    return info;
}

} // namespace stage
