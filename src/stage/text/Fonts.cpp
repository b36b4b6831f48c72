#include "stage/text/Fonts.h"

#include <QDir>
#include <QFontDatabase>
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

bool byName(const Font& a, const Font& b)
{
    const int order = QString::compare(a.name, b.name, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.name < b.name;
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
        if (id < 0)
            continue;
        reg.files.insert(key);
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            if (!reg.families.contains(family))
                reg.families.append(family);
        }
    }
    return static_cast<int>(reg.families.size());
}

std::vector<Font> fontList(FontSet set)
{
    std::vector<Font> fonts;
    for (const QString& family : registry().families)
        fonts.push_back({family, plainStyle(family), true});
    if (set == FontSet::All) {
        for (const QString& family : QFontDatabase::families()) {
            if (!isEmbeddedFont(family) && !QFontDatabase::isPrivateFamily(family))
                fonts.push_back({family, plainStyle(family), false});
        }
    }
    std::sort(fonts.begin(), fonts.end(), byName);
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
    return embedded.empty() ? name : embedded.front().name;
}

} // namespace stage
