#include "stage/platform/DesktopPictureStore.h"

#include "stage/platform/PngEncoding.h"
#include "stage/platform/WorkCopyInfo.h"
#include "stage/store/Store.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <sys/stat.h>

namespace stage {

namespace {
constexpr auto POINTER = "current";
constexpr auto INCOMING_PREFIX = ".incoming-";
constexpr auto REMOVED_PREFIX = ".removed-";
constexpr qint64 MAX_POINTER_SIZE = 64;
constexpr qint64 MAX_INFO_SIZE = 64 * 1024;
constexpr int MAX_PICTURE_SIDE = 4096;
// How each picture of a generation is kept: the paint exactly, transparency and all, as PNG;
// the thumbnail opaque, as JPEG, which decodes about three times faster: the tiles coming
// into view decode a screenful of them at once.
struct PictureFile {
    const char* name;
    const char* format;
    QByteArray signature;
    Image::Alpha alpha;
};
const PictureFile PAINT_FILE {
    WORK_COPY_PAINT, "png", QByteArrayLiteral("\x89PNG\r\n\x1a\n"), Image::Alpha::Transparent};
const PictureFile THUMBNAIL_FILE {
    WORK_COPY_THUMBNAIL, "jpeg", QByteArrayLiteral("\xFF\xD8\xFF"), Image::Alpha::Opaque};
constexpr int THUMBNAIL_QUALITY = 90;

bool isId(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{32}$"));
    return pattern.match(name).hasMatch();
}

// The generation's number, or 0 for a name that is not one.
int generationNumber(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^g([1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool newestFirst(const KeptPictureEntry& a, const KeptPictureEntry& b)
{
    return a.info.time != b.info.time ? a.info.time > b.info.time : a.id < b.id;
}

bool isPointerScratch(const QString& name)
{
    // What QSaveFile leaves of "current" when the process ends in the middle of writing it.
    static const QRegularExpression pattern(QStringLiteral("^current\\.[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

// What one lstat() tells of a path. QFileInfo asks the file system several times for the same
// answers, and a listing checks every file of every entry: hundreds of entries make that the
// listing's main cost. A link is neither a folder nor a file here, so nothing is read through
// one.
struct PathFacts {
    bool dir = false;
    bool file = false;
    qint64 size = 0;
};

PathFacts factsOf(const QString& path)
{
    struct stat status { };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {S_ISDIR(status.st_mode), S_ISREG(status.st_mode), qint64(status.st_size)};
}

bool isRealDir(const QString& path)
{
    return factsOf(path).dir;
}

// A link is removed itself, never what it points to.
bool removeTree(const QString& path)
{
    if (isRealDir(path)) {
        return QDir(path).removeRecursively();
    }
    return QFile::remove(path);
}

std::optional<QByteArray> readFile(const QString& path, qint64 maxSize)
{
    const PathFacts facts = factsOf(path);
    if (!facts.file || facts.size > maxSize) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(maxSize + 1);
    if (bytes.size() > maxSize || file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

QStringList everythingIn(const QDir& dir)
{
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The name of the entry's generation in force, if "current" names one that is there.
std::optional<QString> currentGeneration(const QDir& entry)
{
    const auto pointer = readFile(entry.filePath(QLatin1String(POINTER)), MAX_POINTER_SIZE);
    if (!pointer) {
        return std::nullopt;
    }
    const QString name = QString::fromLatin1(pointer->trimmed());
    if (generationNumber(name) == 0 || !isRealDir(entry.filePath(name))) {
        return std::nullopt;
    }
    return name;
}

// One above every generation the entry holds, so that a new one never lands on old files.
QString nextGeneration(const QDir& entry)
{
    int highest = 0;
    for (const QString& name : everythingIn(entry)) {
        highest = std::max(highest, generationNumber(name));
    }
    return QStringLiteral("g%1").arg(qint64(highest) + 1);
}

// The picture in `bytes`, if they are whole and of the file's format.
std::optional<Image> decodePicture(std::optional<QByteArray> bytes, const PictureFile& file)
{
    if (!bytes || !bytes->startsWith(file.signature)) {
        return std::nullopt;
    }
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, file.format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MAX_PICTURE_SIDE || size.height() > MAX_PICTURE_SIDE) {
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.size() != size) {
        return std::nullopt;
    }
    return Image::fromQImage(std::move(image), file.alpha);
}

// The thumbnail as a tile shows it: on a white card, whatever transparency it has.
QByteArray encodeThumbnail(const Image& thumbnail)
{
    if (thumbnail.isNull()) {
        return {};
    }
    QImage card(thumbnail.size(), QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter(&card).drawImage(0, 0, thumbnail.qimage());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, THUMBNAIL_FILE.format);
    writer.setQuality(THUMBNAIL_QUALITY);
    return writer.write(card) ? bytes : QByteArray();
}

// Removes the generations but `kept` and the scratch of an interrupted switch.
void removeOtherGenerations(const QDir& entry, const QString& kept)
{
    for (const QString& name : everythingIn(entry)) {
        if ((generationNumber(name) != 0 && name != kept) || isPointerScratch(name)) {
            removeTree(entry.filePath(name));
        }
    }
}
} // namespace

struct DesktopPictureStore::Generation {
    QDir dir;
    WorkCopyInfo description;
};

DesktopPictureStore::DesktopPictureStore(const QString& folder)
    : _folder(folder)
    , _listing(openFolder(_folder))
{
}

QString DesktopPictureStore::defaultFolder()
{
    return QDir(Store::defaultFolder()).filePath(QStringLiteral("pictures"));
}

std::vector<KeptPictureEntry> DesktopPictureStore::openFolder(const QDir& folder)
{
    std::vector<KeptPictureEntry> found;
    if (!folder.exists()) {
        return found;
    }
    for (const QString& name : everythingIn(folder)) {
        const QString path = folder.filePath(name);
        if (name.startsWith(QLatin1String(INCOMING_PREFIX))
            || name.startsWith(QLatin1String(REMOVED_PREFIX))) {
            removeTree(path);
        } else if (isId(name)) {
            found.push_back(readEntry(folder, name, Others::Clear));
        }
    }
    std::sort(found.begin(), found.end(), newestFirst);
    return found;
}

KeptPictureEntry DesktopPictureStore::readEntry(
    const QDir& folder, const QString& id, Others others)
{
    const QString path = folder.filePath(id);
    if (const auto generation
        = isRealDir(path) ? readGeneration(QDir(path), others) : std::nullopt) {
        return {id, false, generation->description.info};
    }
    KeptPictureInfo info;
    info.time = QFileInfo(path).lastModified();
    return {id, true, info};
}

void DesktopPictureStore::keepListed(const QString& id, const KeptPictureInfo& info)
{
    std::erase_if(_listing, [&](const KeptPictureEntry& listed) { return listed.id == id; });
    const KeptPictureEntry entry {id, false, info};
    _listing.insert(std::lower_bound(_listing.begin(), _listing.end(), entry, newestFirst), entry);
}

std::optional<DesktopPictureStore::Generation> DesktopPictureStore::openGeneration(
    const QString& id) const
{
    if (!isId(id) || !isRealDir(_folder.filePath(id))) {
        return std::nullopt;
    }
    return readGeneration(QDir(_folder.filePath(id)));
}

std::optional<DesktopPictureStore::Generation> DesktopPictureStore::readGeneration(
    const QDir& entry, Others others)
{
    const auto current = currentGeneration(entry);
    if (!current) {
        // An entry whose "current" is damaged keeps all it has: it is listed as damaged, and
        // removing it is the parent's choice.
        return std::nullopt;
    }
    if (others == Others::Clear) {
        removeOtherGenerations(entry, *current);
    }
    Generation generation {QDir(entry.filePath(*current)), {}};
    const auto bytes
        = readFile(generation.dir.filePath(QLatin1String(WORK_COPY_INFO)), MAX_INFO_SIZE);
    auto description = bytes ? decodeWorkCopyInfo(*bytes) : std::nullopt;
    if (!description) {
        return std::nullopt;
    }
    generation.description = std::move(*description);
    for (auto it = generation.description.fileSizes.cbegin();
         it != generation.description.fileSizes.cend(); ++it) {
        const PathFacts file = factsOf(generation.dir.filePath(it.key()));
        if (!file.file || file.size != it.value()) {
            return std::nullopt;
        }
    }
    return generation;
}

std::optional<QByteArray> DesktopPictureStore::readPart(
    const Generation& generation, const char* name) const
{
    const qint64 size = generation.description.fileSizes.value(QLatin1String(name), -1);
    auto bytes = readFile(generation.dir.filePath(QLatin1String(name)), size);
    if (!bytes || bytes->size() != size) {
        return std::nullopt;
    }
    return bytes;
}

std::vector<KeptPictureEntry> DesktopPictureStore::list() const
{
    std::vector<KeptPictureEntry>& entries = _listing;
    // The folder's names alone tell what another copy of the app took away or added since;
    // damage done to an entry's files is found when the entry is read.
    QStringList names
        = _folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    names.removeIf([](const QString& name) { return !isId(name); });
    const QSet<QString> present(names.cbegin(), names.cend());
    std::erase_if(
        entries, [&](const KeptPictureEntry& entry) { return !present.contains(entry.id); });
    if (static_cast<qsizetype>(entries.size()) != present.size()) {
        QSet<QString> known;
        for (const KeptPictureEntry& entry : entries) {
            known.insert(entry.id);
        }
        for (const QString& name : present) {
            if (!known.contains(name)) {
                entries.push_back(readEntry(_folder, name));
            }
        }
        std::sort(entries.begin(), entries.end(), newestFirst);
    }
    return entries;
}

std::optional<KeptPicture> DesktopPictureStore::read(const QString& id) const
{
    const auto generation = openGeneration(id);
    if (!generation) {
        return std::nullopt;
    }
    auto paint = decodePicture(readPart(*generation, PAINT_FILE.name), PAINT_FILE);
    const auto objects = readPart(*generation, WORK_COPY_OBJECTS);
    auto thumbnail = decodePicture(readPart(*generation, THUMBNAIL_FILE.name), THUMBNAIL_FILE);
    if (!paint || !objects || !thumbnail) {
        return std::nullopt;
    }
    return KeptPicture {generation->description.info, std::move(*paint),
        QString::fromUtf8(*objects), std::move(*thumbnail)};
}

std::optional<Image> DesktopPictureStore::thumbnail(const QString& id) const
{
    const auto generation = openGeneration(id);
    return generation ? decodePicture(readPart(*generation, THUMBNAIL_FILE.name), THUMBNAIL_FILE)
                      : std::nullopt;
}

bool DesktopPictureStore::writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<KeptPictureInfo> DesktopPictureStore::writeGeneration(
    const QDir& entry, const QString& generation, const KeptPicture& picture)
{
    const QByteArray paint = encodePng(picture.paint);
    const QByteArray objects = picture.objects.toUtf8();
    const QByteArray thumbnail = encodeThumbnail(picture.thumbnail);
    if (paint.isEmpty() || thumbnail.isEmpty() || !entry.mkdir(generation)) {
        return std::nullopt;
    }
    WorkCopyInfo description {picture.info, {}};
    if (!description.info.time.isValid()) {
        description.info.time = QDateTime::currentDateTime();
    }
    const QDir dir(entry.filePath(generation));
    const std::pair<const char*, const QByteArray&> parts[] {
        {WORK_COPY_PAINT, paint}, {WORK_COPY_OBJECTS, objects}, {WORK_COPY_THUMBNAIL, thumbnail}};
    bool written = true;
    for (const auto& [name, bytes] : parts) {
        description.fileSizes.insert(QLatin1String(name), bytes.size());
        written = written && writeFile(dir.filePath(QLatin1String(name)), bytes);
    }
    // The description goes last and "current" after it: until "current" is switched, the
    // new generation is only a leftover.
    written = written
        && writeFile(dir.filePath(QLatin1String(WORK_COPY_INFO)), encodeWorkCopyInfo(description))
        && writeFile(entry.filePath(QLatin1String(POINTER)), generation.toLatin1() + '\n');
    if (!written) {
        removeTree(dir.path());
        return std::nullopt;
    }
    return description.info;
}

std::optional<QString> DesktopPictureStore::write(const KeptPicture& picture)
{
    if (!QDir().mkpath(_folder.absolutePath())) {
        return std::nullopt;
    }
    // The entry is made whole aside and appears under its id in one rename.
    QTemporaryDir incoming(_folder.filePath(QLatin1String(INCOMING_PREFIX) + "XXXXXX"));
    const auto info = incoming.isValid()
        ? writeGeneration(QDir(incoming.path()), QStringLiteral("g1"), picture)
        : std::nullopt;
    if (!info) {
        return std::nullopt;
    }
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    if (QFileInfo::exists(_folder.filePath(id))
        || !_folder.rename(QFileInfo(incoming.path()).fileName(), id)) {
        return std::nullopt;
    }
    incoming.setAutoRemove(false);
    keepListed(id, *info);
    return id;
}

bool DesktopPictureStore::replace(const QString& id, const KeptPicture& picture)
{
    if (!isId(id) || !isRealDir(_folder.filePath(id))) {
        return false;
    }
    const QDir entry(_folder.filePath(id));
    const QString generation = nextGeneration(entry);
    const auto info = writeGeneration(entry, generation, picture);
    if (!info) {
        return false;
    }
    removeOtherGenerations(entry, generation);
    keepListed(id, *info);
    return true;
}

bool DesktopPictureStore::remove(const QString& id)
{
    if (!isId(id)) {
        return false;
    }
    const QString path = _folder.filePath(id);
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink()) {
        return true;
    }
    if (!isRealDir(path)) {
        return QFile::remove(path);
    }
    // Out of the listing in one rename, so a stop while deleting leaves no half entry.
    const QString removed = QLatin1String(REMOVED_PREFIX) + id;
    if (QFileInfo::exists(_folder.filePath(removed))) {
        removeTree(_folder.filePath(removed));
    }
    if (!_folder.rename(id, removed)) {
        return false;
    }
    removeTree(_folder.filePath(removed));
    return true;
}

} // namespace stage
