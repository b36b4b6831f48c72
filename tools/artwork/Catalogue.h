// The content catalogue the generator works from: every category with its list file, folder,
// page base name, localised titles and blurbs, and its pages with the emoji each one is drawn
// from and their texts in every language, and the home screen's tagline in every language.
// Read once from tools/catalogue.json; main owns it.
#pragma once

#include "Scenery.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The texts hold one entry per language, in language-id order; English comes first.
struct PageEntry {
    QString emoji; // OpenMoji hexcode, the SVG's base name
    QStringList titles;
    QStringList infos;
    QStringList parents;
};

struct Category {
    QString list; // "sub1.xml"
    QString folder; // "wild"
    QString base; // "W"
    QString picture; // "menu/menu1.png"
    QString cover; // emoji of the category picture
    QColor tint; // background of the category picture
    QStringList titles; // one per language, in language-id order
    QStringList blurbs; // one per language, in language-id order
    SceneStyle scene;
    std::vector<PageEntry> pages;

    // Path of page `index` (from 0) relative to the data folder, e.g. "menu/wild/W1.png".
    QString pagePath(int index) const;
    // Path of its thumbnail: an SVG beside the page, under the same base name.
    QString thumbnailPath(int index) const;
    // Path of the page list of language `lang` (from 0) relative to the data folder: English
    // keeps "sub1.xml" at the top, every other language has a folder named by its id,
    // "2/sub1.xml".
    QString pageListPath(int lang) const;
};

struct Catalogue {
    std::vector<Category> categories;
    QStringList carousel; // list files in the order the category lists name them
    QStringList taglines; // one per language, in language-id order
    int languages = 0;

    const Category* byList(const QString& list) const;
};

// Reads and checks the catalogue; on a malformed file prints why and returns nothing.
std::optional<Catalogue> readCatalogue(const QString& path);
