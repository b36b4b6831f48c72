/*
 * Builds the list of fonts to offer: embedded families first, then, if asked for, the device
 * families that can write Latin or Cyrillic. registerEmbeddedFonts() fills a registry shared by
 * the whole process, and the other lookups read it, so it must run first; until then no family
 * counts as embedded. For device fonts, facts are gathered from the font database and then
 * filtered and sorted by usableDeviceFamilies(), which works only on the values it is passed.
 */
#include "stage/text/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <algorithm>

namespace stage {

namespace {

struct Registry {
    QSet<QString> files; // canonical paths already given to the font database
    QStringList families; // embedded families, in registration order
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// Picks the first upright style of normal weight, or else the first style listed, so a family that
// has only a bold face still gets a style it really has.
QString plainStyle(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        if (QFontDatabase::weight(family, style) == QFont::Normal
            && !QFontDatabase::italic(family, style))
            return style;
    }
    return styles.isEmpty() ? QStringLiteral("Regular") : styles.first();
}

bool byName(const QString& a, const QString& b)
{
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    // Names that differ only in case fall back to an exact comparison, so "Arial" comes before
    // "arial" whatever the input order.
    return order != 0 ? order < 0 : a < b;
}

// "C059 [UKWN]" is the family "C059" of the foundry "UKWN".
QString withoutFoundry(const QString& listed)
{
    const qsizetype bracket = listed.lastIndexOf(QLatin1String(" ["));
    // A listing such as " [X]" has its bracket at 0 and stays whole, as cutting it would leave an
    // empty name.
    return bracket > 0 && listed.endsWith(u']') ? listed.left(bracket) : listed;
}

// Both ends are included, and `last` must be below U+FFFF, or the counter would wrap round and the
// loop never end.
bool coversRange(const QRawFont& font, char16_t first, char16_t last)
{
    for (char16_t letter = first; letter <= last; ++letter) {
        if (!font.supportsCharacter(QChar(letter)))
            return false;
    }
    return true;
}

// Loading a face to look at its glyphs is slow, and fontList() runs for every page opened, so
// each family is looked at once per process.
bool hasLetterGlyphs(const QString& family)
{
    static QHash<QString, bool> known;
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    QFont font(family);
    // Without this, Qt may fill in missing glyphs from other fonts, and the check should see this
    // family alone.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    // One complete set of capitals, Latin or Cyrillic, is enough.
    const bool letters
        = raw.isValid() && (coversRange(raw, u'A', u'Z') || coversRange(raw, u'\u0410', u'\u042F'));
    known.insert(family, letters);
    return letters;
}

std::vector<DeviceFamily> deviceFamilies()
{
    std::vector<DeviceFamily> families;
    for (const QString& family : QFontDatabase::families()) {
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        const bool symbol = systems.contains(QFontDatabase::Symbol);
        const bool writes
            = systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Cyrillic);
        const bool isPrivate = QFontDatabase::isPrivateFamily(family);
        // The glyph check stands last in the chain so that the slow loading is spent only on
        // families that pass the cheap tests.
        families.push_back({family, writes, isPrivate, symbol,
            writes && !symbol && !isPrivate && hasLetterGlyphs(family)});
    }
    return families;
}

} // namespace

int registerEmbeddedFonts(const QString& folder)
{
    Registry& reg = registry();
    const QDir dir(folder);
    const QFileInfoList files
        = dir.entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
            QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        const QString key = file.absoluteFilePath();
        if (reg.files.contains(key))
            continue;
        const int id = QFontDatabase::addApplicationFont(key);
        // A file that fails to load is not remembered, so a later call tries it again.
        if (id < 0)
            continue;
        reg.files.insert(key);
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            if (!reg.families.contains(family))
                reg.families.append(family);
        }
    }
    // Counts the families registered so far, not those added by this call: repeating a call on an
    // unchanged folder gives the same number.
    return static_cast<int>(reg.families.size());
}

std::vector<QString> usableDeviceFamilies(
    const std::vector<DeviceFamily>& families, const QStringList& embedded)
{
    std::vector<QString> names;
    for (const DeviceFamily& family : families) {
        // Duplicates are judged after the foundry is cut off, so "C059 [UKWN]" and a plain "C059"
        // give one entry.
        const QString name = withoutFoundry(family.name);
        if (family.isPrivate || !family.writesLatinOrCyrillic || family.isSymbol
            || !family.hasLetters || name.isEmpty() || embedded.contains(name)
            || std::find(names.begin(), names.end(), name) != names.end())
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), byName);
    return names;
}

std::vector<Font> fontList(FontSet set)
{
    QStringList embedded = registry().families;
    std::sort(embedded.begin(), embedded.end(), byName);
    std::vector<Font> fonts;
    for (const QString& family : std::as_const(embedded))
        fonts.push_back({family, plainStyle(family), true});
    if (set == FontSet::All) {
        for (const QString& family : usableDeviceFamilies(deviceFamilies(), embedded))
            fonts.push_back({family, plainStyle(family), false});
    }
    return fonts;
}

bool isEmbeddedFont(const QString& name)
{
    return registry().families.contains(name);
}

QString embeddedFamilyFor(const QString& name)
{
    if (isEmbeddedFont(name))
        return name;
    const std::vector<Font> embedded = fontList(FontSet::Embedded);
    // An unknown name becomes the first embedded family in alphabetical order, or stays as it is
    // when none is registered.
    return embedded.empty() ? name : embedded.front().name;
}

} // namespace stage
