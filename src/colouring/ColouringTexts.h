// The words of the colouring screen in the child's language: the captions, the entries of the
// brush-shape and line-style lists, the outline check box and the hint. They come from the
// module's own text file, which holds each English text with its translations by language id;
// a text the file lacks for the language, or every text when the file cannot be read, stays
// English. The screen keeps one for its life and looks every text up by its English words.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace colouring {

class ColouringTexts {
public:
    // Where the module's text file lives among its compiled-in resources.
    static const QString& resourcePath();

    // Every text in English.
    ColouringTexts() = default;
    // The texts of language `languageId` ("1" English to "7" Russian) from the module's file.
    static ColouringTexts forLanguage(const QString& languageId);
    // The same from the bytes of such a file; unreadable bytes give English.
    static ColouringTexts fromXml(const QByteArray& xml, const QString& languageId);

    // The text whose English words are `english`, in this language.
    QString text(const QString& english) const;

private:
    QHash<QString, QString> _translations;
};

} // namespace colouring
