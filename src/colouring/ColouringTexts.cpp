/*
 * Turns the compiled-in XML into a table from English words to one language's words. forLanguage
 * reads the bytes, fromXml keeps the pairs for that language, and text looks them up; an empty
 * table means English, so a failed read or parse ends there.
 */
#include "colouring/ColouringTexts.h"

#include "stage/load/DataRoot.h"

#include <QDomDocument>
#include <QFileInfo>

// Resource initialisers of a static library are linked only when something calls them.
static void initColouringTexts()
{
    // The macro declares a function, so it must stay outside every namespace or linking fails.
    Q_INIT_RESOURCE(colouring_texts);
}

namespace colouring {

namespace {

const QString ENGLISH = QStringLiteral("1");

} // namespace

const QString& ColouringTexts::resourcePath()
{
    // The comma operator registers the resource before the first caller gets the path, and only
    // once.
    static const QString path = (initColouringTexts(), QStringLiteral(":/colouring/texts.xml"));
    return path;
}

ColouringTexts ColouringTexts::forLanguage(const QString& languageId)
{
    if (languageId == ENGLISH)
        return {};
    // The module's texts are a data root of their own, compiled into it.
    const QFileInfo file(resourcePath());
    const std::optional<QByteArray> xml = stage::readDataFile(file.path(), file.fileName());
    return xml ? fromXml(*xml, languageId) : ColouringTexts();
}

// <colouringTexts><text><t lid="1">Brush Size</t><t lid="2">Rozmiar pędzla</t>...</text>...
ColouringTexts ColouringTexts::fromXml(const QByteArray& xml, const QString& languageId)
{
    ColouringTexts texts;
    QDomDocument document;
    if (!document.setContent(xml))
        return texts;
    const QString entry = QStringLiteral("t");
    const QString lid = QStringLiteral("lid");
    for (QDomElement text = document.documentElement().firstChildElement(QStringLiteral("text"));
         !text.isNull(); text = text.nextSiblingElement(QStringLiteral("text"))) {
        QString english, translated;
        for (QDomElement t = text.firstChildElement(entry); !t.isNull();
             t = t.nextSiblingElement(entry)) {
            // English is tested first, so language "1" leaves translated empty and stores nothing.
            if (t.attribute(lid) == ENGLISH)
                english = t.text().trimmed();
            else if (t.attribute(lid) == languageId)
                translated = t.text().trimmed();
        }
        // A text with no entry for the language is skipped; a repeated English text keeps its last
        // translation.
        if (!english.isEmpty() && !translated.isEmpty())
            texts._translations.insert(english, translated);
    }
    return texts;
}

QString ColouringTexts::text(const QString& english) const
{
    // The match is exact, case included, against the trimmed English.
    return _translations.value(english, english);
}

} // namespace colouring
