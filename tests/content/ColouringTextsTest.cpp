// The colouring screen's text file: every caption, list entry and hint that the screen shows,
// in all seven languages, each text once, a soft hyphen only inside a word.
#include "ContentData.h"

#include <QDomElement>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every English text of the colouring screen: the sliders' and the list's captions, the outline
// check box, the hint, the brush shapes and the line styles.
const QStringList SCREEN_TEXTS = {"Brush Size", "Brush Alpha", "Brush Blur", "Brush Shapes",
    "Line Size", "Line Alpha", "Line Style", "Stroke Size", "Stroke Alpha", "Fill Alpha",
    "Text Size", "Font", "Outline", "Hold Space and drag", "Round", "Square", "Diamond", "Vertical",
    "Horizontal", "Forward", "Backward", "Solid", "Dotted", "Dashed"};
const QStringList LANGUAGES = {"1", "2", "3", "4", "5", "6", "7"};
const QChar SOFT_HYPHEN(0x00AD);

// The file's texts: English words to the texts by language id.
QMap<QString, QMap<QString, QString>> readTexts(const QDomDocument& doc)
{
    QMap<QString, QMap<QString, QString>> texts;
    for (QDomElement text = doc.documentElement().firstChildElement("text"); !text.isNull();
         text = text.nextSiblingElement("text")) {
        QMap<QString, QString> byLanguage;
        for (QDomElement t = text.firstChildElement("t"); !t.isNull();
             t = t.nextSiblingElement("t")) {
            EXPECT_FALSE(byLanguage.contains(t.attribute("lid"))) << t.text().toStdString();
            byLanguage.insert(t.attribute("lid"), t.text().trimmed());
        }
        const QString english = byLanguage.value("1");
        EXPECT_FALSE(texts.contains(english)) << english.toStdString();
        texts.insert(english, byLanguage);
    }
    return texts;
}

TEST(ColouringTexts, HoldEveryTextOfTheScreenInEveryLanguage)
{
    const QDomDocument doc = content::readDocument("colouring/texts.xml");
    ASSERT_FALSE(doc.isNull());
    EXPECT_EQ(doc.documentElement().tagName(), "colouringTexts");
    const auto texts = readTexts(doc);
    EXPECT_EQ(QSet<QString>(texts.keyBegin(), texts.keyEnd()),
        QSet<QString>(SCREEN_TEXTS.begin(), SCREEN_TEXTS.end()));
    for (const QString& english : SCREEN_TEXTS) {
        const QMap<QString, QString> byLanguage = texts.value(english);
        EXPECT_EQ(byLanguage.keys(), LANGUAGES) << english.toStdString();
        for (const QString& lid : LANGUAGES) {
            const QString text = byLanguage.value(lid);
            SCOPED_TRACE(english.toStdString() + " in " + lid.toStdString());
            EXPECT_FALSE(text.isEmpty());
            EXPECT_FALSE(text.startsWith(SOFT_HYPHEN) || text.endsWith(SOFT_HYPHEN));
            EXPECT_FALSE(text.contains(QString(SOFT_HYPHEN) + ' ')
                || text.contains(QString(' ') + SOFT_HYPHEN));
        }
    }
}

} // namespace
