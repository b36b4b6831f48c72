/*
 * Converts a language record to and from a key-to-text map by walking two parallel tables, one of
 * member pointers and one of key names, with a shared index. The same tables drive both
 * directions, so a record written out and read back comes out equal. The free functions derive two
 * more things from a language id: the name of its category list file and its built-in Rate label.
 */
#include "shell/LanguageRecord.h"

namespace shell {

namespace {

// Field pointers in key order, so that the key names and the fields cannot drift apart.
using Field = QString LanguageRecord::*;
// Slot i has to name the same field as slot i of keys(). The array size rejects a thirteenth
// entry, but the order is not checked by the compiler.
constexpr std::array<Field, 12> FIELDS
    = {&LanguageRecord::clickedLid, &LanguageRecord::clickedCategoryName,
        &LanguageRecord::clickedsettingsLanguage, &LanguageRecord::clickedTosName,
        &LanguageRecord::clickedTosTXT, &LanguageRecord::clickedAboutName,
        &LanguageRecord::clickedAboutTXT, &LanguageRecord::clickedPrivacyName,
        &LanguageRecord::clickedPrivacyTXT, &LanguageRecord::clickedRateAndLink,
        &LanguageRecord::clickedRateiOSLink, &LanguageRecord::clickedMoreParents};

} // namespace

const std::array<QString, 12>& LanguageRecord::keys()
{
    // Built on the first call and kept for the rest of the run, so the references that keys() and
    // choiceKey() return stay valid.
    static const std::array<QString, 12> names
        = {QStringLiteral("clickedLid"), QStringLiteral("clickedCategoryName"),
            QStringLiteral("clickedsettingsLanguage"), QStringLiteral("clickedTosName"),
            QStringLiteral("clickedTosTXT"), QStringLiteral("clickedAboutName"),
            QStringLiteral("clickedAboutTXT"), QStringLiteral("clickedPrivacyName"),
            QStringLiteral("clickedPrivacyTXT"), QStringLiteral("clickedRateAndLink"),
            QStringLiteral("clickedRateiOSLink"), QStringLiteral("clickedMoreParents")};
    return names;
}

const QString& LanguageRecord::choiceKey()
{
    // Counted from zero, so this is the eighth key; reordering the keys means changing this index
    // as well.
    return keys()[7]; // clickedPrivacyName
}

QHash<QString, QString> LanguageRecord::toKeyValues() const
{
    QHash<QString, QString> values;
    for (std::size_t i = 0; i < FIELDS.size(); ++i)
        values.insert(keys()[i], this->*FIELDS[i]);
    return values;
}

LanguageRecord LanguageRecord::fromKeyValues(const QHash<QString, QString>& values)
{
    LanguageRecord record;
    // Walks the known fields and not the map, so entries under other keys are ignored.
    for (std::size_t i = 0; i < FIELDS.size(); ++i)
        record.*FIELDS[i] = values.value(keys()[i]);
    return record;
}

QString menuLangLink(const QString& lid)
{
    return QStringLiteral("menu") + lid + QStringLiteral(".xml");
}

std::optional<QString> rateLabel(const QString& lid)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("1"), QStringLiteral("Rate")},
        {QStringLiteral("2"), QStringLiteral("Oceń")},
        {QStringLiteral("3"), QStringLiteral("Bewerten")},
        {QStringLiteral("4"), QStringLiteral("Evaluar")},
        {QStringLiteral("5"), QStringLiteral("Avaliar")},
        {QStringLiteral("6"), QStringLiteral("Évaluer")},
        {QStringLiteral("7"), QStringLiteral("Оцените")},
    };
    // Ids are compared as text: "1" is found, "01" is not.
    const auto found = labels.constFind(lid);
    if (found == labels.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace shell
