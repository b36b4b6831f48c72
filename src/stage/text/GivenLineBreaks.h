// The line breaks of a text box's text as they were given. The document behind a box makes a
// paragraph of every line break and shows no-break spaces as spaces in its plain text, so the box
// keeps this beside it: the document's raw text (each break one U+2029) as of its last change,
// and which break ("\n", "\r\n", "\r" or U+2029) each of those U+2029 stands for. TextBox owns
// one and tells it of every change of the document's text.
#pragma once

#include <QString>
#include <vector>

namespace stage {

class GivenLineBreaks {
public:
    // `text` with each of its breaks made "\n", as the document takes it, and the breaks.
    struct Split {
        QString plain;
        std::vector<QString> breaks;
    };
    static Split split(const QString& text);

    // The text exactly as given: the raw text with each break put back.
    QString text() const;
    // The document's raw text now reads `raw`, changed at `position` where `removed`
    // characters gave way to `added` ones; a break that comes in by an edit is "\n".
    void follow(const QString& raw, int position, int removed, int added);
    // The breaks of a text just set, as split() gave them; kept only if the document made one
    // paragraph of each.
    void restore(std::vector<QString> breaks);

private:
    QString _raw;
    std::vector<QString> _breaks;
};

} // namespace stage
