// The chosen language's twelve texts, which the shell shows on its labels and keeps between
// runs under the store keys of the same names. Main holds the current record; the language
// buttons carry one each, taken from the catalogue. Plain data with the few rules that belong to
// it: its key-value form, the category list it names and the built-in Rate label.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <optional>

namespace shell {

struct LanguageRecord {
    QString clickedLid;
    QString clickedCategoryName;
    QString clickedsettingsLanguage;
    QString clickedTosName;
    QString clickedTosTXT;
    QString clickedAboutName;
    QString clickedAboutTXT;
    QString clickedPrivacyName;
    QString clickedPrivacyTXT;
    QString clickedRateAndLink;
    QString clickedRateiOSLink;
    QString clickedMoreParents;

    bool operator==(const LanguageRecord&) const = default;

    // The store keys, in the order the fields stand above.
    static const std::array<QString, 12>& keys();
    // The key whose presence in the store marks a language chosen on an earlier run.
    static const QString& choiceKey();

    // Key -> text for all twelve keys.
    QHash<QString, QString> toKeyValues() const;
    // The record from key -> text; a key that is missing reads as the empty text.
    static LanguageRecord fromKeyValues(const QHash<QString, QString>& values);
};

// The category list file of a language: "menu" + id + ".xml".
QString menuLangLink(const QString& lid);

// The label of the Rate button for a language id, built into the shell since the catalogue does
// not carry it; none for an id the shell does not know, so the label stays as it was.
std::optional<QString> rateLabel(const QString& lid);

} // namespace shell
