/*
 * Keeps the text in a QTextDocument and the caret and selection in one QTextCursor on it. Each
 * run's character format holds both the font it draws with and the name and size asked for, which
 * lets refreshFonts() rebuild the fonts when a rendering option changes. Setters that affect
 * geometry go through relayout(), where auto-size writes the measured size back into the box,
 * while those for colours and borders only invalidate. Changes to the document reach _lineBreaks
 * through contentsChange, so text() can give back the original breaks.
 */
#include "stage/text/TextBox.h"

#include "stage/display/Stage.h"
#include "stage/text/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <vector>

namespace stage {

namespace {

// Where a character format keeps the font name that its format asked for, since the family it
// draws with may be another one (an embedded stand-in).
constexpr int REQUESTED_FONT_PROPERTY = QTextFormat::UserProperty + 1;
// Likewise the size, which may have a fraction that a pixel size cannot hold.
constexpr int REQUESTED_SIZE_PROPERTY = QTextFormat::UserProperty + 2;
} // namespace

TextBox::TextBox()
    : _doc(std::make_unique<QTextDocument>())
    , _cursor(_doc.get())
{
    _doc->setUndoRedoEnabled(false);
    _doc->setDocumentMargin(TEXT_MARGIN);
    // The document tells of changes of its contents only once it has a layout.
    _doc->documentLayout();
    connect(_doc.get(), &QTextDocument::contentsChange, this,
        [this](int position, int removed, int added) {
            _lineBreaks.follow(_doc->toRawText(), position, removed, added);
        });
    connect(this, &Node::keyPressed, this, &TextBox::onKey);
    // Gives the still empty document its default font and a first layout.
    refreshFonts();
}

// Defined here because the header only forward-declares QTextDocument, and the unique_ptr needs
// the full type to delete it.
TextBox::~TextBox() = default;

// --- Text ----------------------------------------------------------------------------------

int TextBox::length() const
{
    // The document counts a closing paragraph separator even when it is empty, so that one is
    // taken off.
    return _doc->characterCount() - 1;
}

// --- Formats -------------------------------------------------------------------------------

QTextCharFormat TextBox::charFormat(const TextFormat& format) const
{
    QFont font;
    const QString family = _embedFonts ? embeddedFamilyFor(format.font) : format.font;
    if (!family.isEmpty())
        font.setFamilies({family});
    // QFont takes whole pixel sizes above zero: 12.5 becomes 13, and 0.3 rounds to 0 and is raised
    // to 1.
    font.setPixelSize(std::max(1, qRound(format.size)));
    font.setBold(format.bold);
    font.setStyleStrategy(_antiAlias == AntiAliasType::Advanced
            ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality)
            : QFont::PreferDefault);
    switch (_gridFit) {
    case GridFitType::None:
        font.setHintingPreference(QFont::PreferNoHinting);
        break;
    case GridFitType::Pixel:
        font.setHintingPreference(QFont::PreferFullHinting);
        break;
    case GridFitType::Subpixel:
        font.setHintingPreference(QFont::PreferVerticalHinting);
        break;
    }
    QTextCharFormat result;
    result.setFont(font, QTextCharFormat::FontPropertiesAll);
    result.setForeground(opaqueColor(format.color));
    result.setProperty(REQUESTED_FONT_PROPERTY, format.font);
    result.setProperty(REQUESTED_SIZE_PROPERTY, format.size);
    return result;
}

QFontMetricsF TextBox::fontMetrics(const TextFormat& format) const
{
    return QFontMetricsF(charFormat(format).font());
}

void TextBox::setDefaultTextFormat(const TextFormat& format)
{
    if (format == _defaultFormat)
        return;
    _defaultFormat = format;
    // Text already in the box keeps its own formats; refreshFonts() changes only the document's
    // default font here and lays out again.
    refreshFonts();
}

QString TextBox::text() const
{
    return _lineBreaks.text();
}

void TextBox::setText(const QString& text)
{
    clearPreedit();
    // The document makes one paragraph of every break; which break it was is kept beside it.
    GivenLineBreaks::Split split = GivenLineBreaks::split(text);
    _cursor.select(QTextCursor::Document);
    _cursor.insertText(split.plain, charFormat(_defaultFormat));
    // Must follow insertText(): the insertion makes follow() record each break as "\n", and
    // restore() then swaps in the given ones.
    _lineBreaks.restore(std::move(split.breaks));
    textEdited();
    selectionMoved();
}

void TextBox::setTextFormat(const TextFormat& format, int begin, int end)
{
    // `last` is settled first and then bounds `first`, so a reversed range is empty and changes
    // nothing. In a text of 5 characters, 2 to 9 becomes 2 to 5, and 4 to 2 becomes 2 to 2.
    const int last = end < 0 ? length() : std::clamp(end, 0, length());
    const int first = std::clamp(begin, 0, last);
    if (first == last)
        return;
    // A cursor of its own leaves the caret and the selection where they are.
    QTextCursor range(_doc.get());
    range.setPosition(first);
    range.setPosition(last, QTextCursor::KeepAnchor);
    range.setCharFormat(charFormat(format));
    relayout();
}

TextFormat TextBox::textFormatAt(int index) const
{
    if (index < 0 || index >= length())
        return _defaultFormat;
    QTextCursor at(_doc.get());
    at.setPosition(index + 1); // a cursor reports the format of the character before it
    const QTextCharFormat format = at.charFormat();
    // Name and size come from the stored properties, not from the font: a size of 12.5 is reported
    // as 12.5 though the font has 13 pixels.
    return {format.property(REQUESTED_FONT_PROPERTY).toString(),
        format.doubleProperty(REQUESTED_SIZE_PROPERTY),
        static_cast<Argb>(format.foreground().color().rgb() & 0xFFFFFF), format.font().bold()};
}

// Rebuilds every run's font after a change of the rendering options, keeping each run's format.
void TextBox::refreshFonts()
{
    _doc->setDefaultFont(charFormat(_defaultFormat).font());
    // Collected first: changing a run's format may merge it with its neighbours.
    struct Run {
        int position, length;
        TextFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = _doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            runs.push_back(
                {fragment.position(), fragment.length(), textFormatAt(fragment.position())});
        }
    }
    // Changing a format moves no characters, so the collected positions stay valid through the
    // loop. The document reports each change with the same text before and after, which follow()
    // leaves out of its break list.
    for (const Run& run : runs) {
        QTextCursor range(_doc.get());
        range.setPosition(run.position);
        range.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        range.setCharFormat(charFormat(run.format));
    }
    relayout();
}

// --- Rendering options ---------------------------------------------------------------------

void TextBox::setEmbedFonts(bool embedded)
{
    if (embedded == _embedFonts)
        return;
    // Because each run keeps the name it asked for, turning embedding on and off again brings back
    // the font drawn before.
    _embedFonts = embedded;
    refreshFonts();
}

void TextBox::setAntiAliasType(AntiAliasType type)
{
    if (type == _antiAlias)
        return;
    _antiAlias = type;
    refreshFonts();
}

void TextBox::setGridFitType(GridFitType type)
{
    if (type == _gridFit)
        return;
    _gridFit = type;
    refreshFonts();
}

// --- Size and layout -----------------------------------------------------------------------

void TextBox::relayout()
{
    invalidate();
    // A width of -1 lets lines run as long as they need. This pass also has to come before the
    // alignment step below, which reads idealWidth() from it.
    _doc->setTextWidth(_wordWrap ? _width : -1);
    QTextOption option = _doc->defaultTextOption();
    option.setWrapMode(_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(_alignment);
    _doc->setDefaultTextOption(option);
    // Without a width to wrap at, lines are aligned across the widest of them (or the box).
    if (!_wordWrap && _alignment != Qt::AlignLeft)
        _doc->setTextWidth(_autoSize ? _doc->idealWidth() : _width);
    // Sizes are rounded up so that the text is not cut: 40.2 becomes 41. With word wrap the width
    // is left alone, since it is the input of the layout and not its result.
    if (_autoSize) {
        const QSizeF size = _doc->size();
        if (!_wordWrap)
            _width = std::ceil(size.width());
        _height = std::ceil(size.height());
    }
    invalidate();
}

void TextBox::setSize(qreal width, qreal height)
{
    width = std::max<qreal>(0, width);
    height = std::max<qreal>(0, height);
    if (width == _width && height == _height)
        return;
    // Has to run while the old size is still set; the first invalidate() in relayout() already
    // sees the new one.
    invalidate();
    _width = width;
    _height = height;
    relayout();
}

void TextBox::setAutoSize(bool on)
{
    if (on == _autoSize)
        return;
    _autoSize = on;
    relayout();
}

void TextBox::setMultiline(bool on)
{
    // Needs no new layout: breaks already in the text stay as they are.
    _multiline = on;
}

void TextBox::setAlignment(Qt::Alignment horizontal)
{
    if (horizontal == _alignment)
        return;
    _alignment = horizontal;
    relayout();
}

void TextBox::setWordWrap(bool on)
{
    if (on == _wordWrap)
        return;
    _wordWrap = on;
    relayout();
}

qreal TextBox::textWidth() const
{
    // The document's ideal width includes its margin on both sides, so 44 gives a text width of
    // 40.
    return _doc->idealWidth() - 2 * TEXT_MARGIN;
}

qreal TextBox::textHeight() const
{
    return _doc->size().height() - 2 * TEXT_MARGIN;
}

// --- Interaction and looks -----------------------------------------------------------------

void TextBox::setEditable(bool on)
{
    if (on == _editable)
        return;
    _editable = on;
    // A box that stops being editable must not keep half-composed text.
    if (!on)
        clearPreedit();
    invalidate();
}

void TextBox::setSelectable(bool on)
{
    _selectable = on;
}

void TextBox::setBackground(bool on)
{
    if (on == _background)
        return;
    _background = on;
    invalidate();
}

void TextBox::setBackgroundColor(Argb color)
{
    // The stored colour has no top byte, so the new one is compared without it: 0xFF102030 and
    // 0x102030 count as the same.
    if ((color & 0xFFFFFF) == _backgroundColor)
        return;
    _backgroundColor = color & 0xFFFFFF;
    invalidate();
}

void TextBox::setBorder(bool on)
{
    if (on == _border)
        return;
    _border = on;
    invalidate();
}

void TextBox::setBorderColor(Argb color)
{
    if ((color & 0xFFFFFF) == _borderColor)
        return;
    _borderColor = color & 0xFFFFFF;
    invalidate();
}

// --- Caret and selection -------------------------------------------------------------------

int TextBox::caretIndex() const
{
    return _cursor.position();
}

int TextBox::selectionBeginIndex() const
{
    return _cursor.selectionStart();
}

int TextBox::selectionEndIndex() const
{
    return _cursor.selectionEnd();
}

void TextBox::setSelection(int anchor, int caret)
{
    clearPreedit();
    // The first call moves both ends of the cursor to the anchor; the second moves the caret
    // alone. Swapping them would swap the ends. selectionChanged goes out even when the result
    // equals the old selection.
    _cursor.setPosition(std::clamp(anchor, 0, length()));
    _cursor.setPosition(std::clamp(caret, 0, length()), QTextCursor::KeepAnchor);
    selectionMoved();
}

void TextBox::collapseSelection()
{
    setSelection(caretIndex(), caretIndex());
}

void TextBox::selectAll()
{
    setSelection(0, length());
}

QString TextBox::selectedText() const
{
    // The cursor reports breaks as U+2029 or U+2028. Both become "\n" here, so unlike text() this
    // does not give back a "\r\n".
    QString selected = _cursor.selectedText();
    selected.replace(QChar::ParagraphSeparator, QChar('\n'))
        .replace(QChar::LineSeparator, QChar('\n'));
    return selected;
}

void TextBox::selectionMoved()
{
    invalidate();
    emit selectionChanged();
}

void TextBox::textEdited()
{
    // The layout comes before the signal, so a handler of textChanged reads the new size.
    relayout();
    emit textChanged();
}

// --- Focus ---------------------------------------------------------------------------------

bool TextBox::hasFocus() const
{
    return _stage && _stage->focus() == this;
}

void TextBox::stageChanged(Stage* stage)
{
    // The old stage's connection is dropped before _focusConnection is overwritten, or the box
    // would go on hearing that stage. A drag begun there ends too. With a null stage nothing is
    // connected and hasFocus() is false.
    disconnect(_focusConnection);
    _pointerSelection.stop();
    _stage = stage;
    if (stage)
        _focusConnection = connect(stage, &Stage::focusChanged, this, &TextBox::onFocusChanged);
}

void TextBox::onFocusChanged(Node* previous, Node* current)
{
    if (previous == this) {
        // Composed text is cleared before focusOut is emitted, so handlers find the box without
        // it.
        clearPreedit();
        invalidate();
        emit focusOut();
    }
    if (current == this) {
        invalidate();
        emit focusIn();
    }
}

} // namespace stage
