/*
 * Holds a box of text in a QTextDocument and keeps the document, the box's size and the caret in
 * step. A TextFormat and the rendering options become a Qt format in charFormat; since fonts live
 * inside those formats, a changed option goes through refreshFonts, which rebuilds the runs.
 * Setters that affect layout end in relayout, which applies wrapping and alignment and, with
 * auto-size on, writes the measured size back to width_ and height_. One cursor, cursor_, carries
 * both the caret and the selection. Focus belongs to the stage, and the box follows it through a
 * connection renewed whenever its stage changes.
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

// cursor_ is built from doc_.get(), so doc_ must stay declared before it in the class.
// refreshFonts comes last and gives the still empty document its default font and first layout.
TextBox::TextBox()
    : doc_(std::make_unique<QTextDocument>())
    , cursor_(doc_.get())
{
    doc_->setUndoRedoEnabled(false);
    doc_->setDocumentMargin(TEXT_MARGIN);
    // The document tells of changes of its contents only once it has a layout.
    doc_->documentLayout();
    connect(doc_.get(), &QTextDocument::contentsChange, this, &TextBox::followContents);
    connect(this, &Node::keyPressed, this, &TextBox::onKey);
    connect(this, &Node::pressed, this, &TextBox::onPress);
    connect(this, &Node::doubleTapped, this, &TextBox::onDoubleTap);
    refreshFonts();
}

// Defaulted here because the header only forward-declares QTextDocument, and unique_ptr needs the
// complete type to delete it.
TextBox::~TextBox() = default;

// --- Text ----------------------------------------------------------------------------------

int TextBox::length() const
{
    // Qt counts the document's closing paragraph separator as a character, so an empty box has a
    // count of 1 and a length of 0.
    return doc_->characterCount() - 1;
}

// --- Formats -------------------------------------------------------------------------------

QTextCharFormat TextBox::charFormat(const TextFormat& format) const
{
    QFont font;
    const QString family = embedFonts_ ? embeddedFamilyFor(format.font) : format.font;
    if (!family.isEmpty())
        font.setFamilies({family});
    // Qt's pixel sizes are whole and must be above zero: 12.5 draws at 13 and 0.3 at 1.
    font.setPixelSize(std::max(1, qRound(format.size)));
    font.setBold(format.bold);
    font.setStyleStrategy(antiAlias_ == AntiAliasType::Advanced
            ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality)
            : QFont::PreferDefault);
    switch (gridFit_) {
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
    // Marks every font property as set, so that a run draws with this font alone and takes nothing
    // from the document's default font.
    result.setFont(font, QTextCharFormat::FontPropertiesAll);
    result.setForeground(opaqueColor(format.color));
    // textFormatAt reads these two back. Without them refreshFonts would take the substituted
    // family and the rounded size for the request, and the original would be lost.
    result.setProperty(REQUESTED_FONT_PROPERTY, format.font);
    result.setProperty(REQUESTED_SIZE_PROPERTY, format.size);
    return result;
}

// Text already in the box keeps its look, because refreshFonts gives each run its own format back.
// To show old text in the new format, set the text again, as fitLabel does for each size it tries.
void TextBox::setDefaultTextFormat(const TextFormat& format)
{
    if (format == defaultFormat_)
        return;
    defaultFormat_ = format;
    refreshFonts();
}

// The end is clamped first and then limits the start, so a reversed range is empty: in a text of
// 10 characters, begin 8 and end 3 become 3 and 3, and nothing changes.
void TextBox::setTextFormat(const TextFormat& format, int begin, int end)
{
    const int last = end < 0 ? length() : std::clamp(end, 0, length());
    const int first = std::clamp(begin, 0, last);
    if (first == last)
        return;
    QTextCursor range(doc_.get());
    range.setPosition(first);
    range.setPosition(last, QTextCursor::KeepAnchor);
    range.setCharFormat(charFormat(format));
    relayout();
}

TextFormat TextBox::textFormatAt(int index) const
{
    if (index < 0 || index >= length())
        return defaultFormat_;
    QTextCursor at(doc_.get());
    at.setPosition(index + 1); // a cursor reports the format of the character before it
    const QTextCharFormat format = at.charFormat();
    return {format.property(REQUESTED_FONT_PROPERTY).toString(),
        format.doubleProperty(REQUESTED_SIZE_PROPERTY),
        static_cast<Argb>(format.foreground().color().rgb() & 0xFFFFFF), format.font().bold()};
}

// Rebuilds every run's font after a change of the rendering options, keeping each run's format.
void TextBox::refreshFonts()
{
    // caretRect also falls back on this font's height when there is no laid-out line to measure.
    doc_->setDefaultFont(charFormat(defaultFormat_).font());
    // Collected first: changing a run's format may merge it with its neighbours.
    struct Run {
        int position, length;
        TextFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            runs.push_back(
                {fragment.position(), fragment.length(), textFormatAt(fragment.position())});
        }
    }
    // The collected positions stay valid throughout, since changing a format moves no characters.
    for (const Run& run : runs) {
        QTextCursor range(doc_.get());
        range.setPosition(run.position);
        range.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        range.setCharFormat(charFormat(run.format));
    }
    relayout();
}

// --- Rendering options ---------------------------------------------------------------------

void TextBox::setEmbedFonts(bool embedded)
{
    if (embedded == embedFonts_)
        return;
    embedFonts_ = embedded;
    refreshFonts();
}

void TextBox::setAntiAliasType(AntiAliasType type)
{
    if (type == antiAlias_)
        return;
    antiAlias_ = type;
    refreshFonts();
}

void TextBox::setGridFitType(GridFitType type)
{
    if (type == gridFit_)
        return;
    gridFit_ = type;
    refreshFonts();
}

// --- Size and layout -----------------------------------------------------------------------

void TextBox::relayout()
{
    // Called before and after the size may change, so that both the old and the new bounds are
    // marked.
    invalidate();
    // A width of -1 lets lines run to their natural length, and clears the width that an earlier
    // aligned layout may have set.
    doc_->setTextWidth(wordWrap_ ? width_ : -1);
    QTextOption option = doc_->defaultTextOption();
    option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(alignment_);
    doc_->setDefaultTextOption(option);
    // Without a width to wrap at, lines are aligned across the widest of them (or the box).
    if (!wordWrap_ && alignment_ != Qt::AlignLeft)
        doc_->setTextWidth(autoSize_ ? doc_->idealWidth() : width_);
    // Sizes are rounded up so that a fraction of the text is not cut off: 57.2 becomes 58. With
    // word wrap the width is an input, so only the height follows the text.
    if (autoSize_) {
        const QSizeF size = doc_->size();
        if (!wordWrap_)
            width_ = std::ceil(size.width());
        height_ = std::ceil(size.height());
    }
    invalidate();
}

void TextBox::setSize(qreal width, qreal height)
{
    width = std::max<qreal>(0, width);
    height = std::max<qreal>(0, height);
    if (width == width_ && height == height_)
        return;
    // Marks the old box while width_ and height_ still describe it; relayout sees only the new
    // values.
    invalidate();
    width_ = width;
    height_ = height;
    relayout();
}

// Turning it off leaves the box at the size it last took from its text, since relayout then writes
// no size.
void TextBox::setAutoSize(bool on)
{
    if (on == autoSize_)
        return;
    autoSize_ = on;
    relayout();
}

// Matters to later input only: breaks already in the text stay, so no new layout is needed.
void TextBox::setMultiline(bool on)
{
    multiline_ = on;
}

void TextBox::setAlignment(Qt::Alignment horizontal)
{
    if (horizontal == alignment_)
        return;
    alignment_ = horizontal;
    relayout();
}

// With auto-size on, call this before setWidth: until wrapping is on, relayout overwrites width_
// with the text's own width.
void TextBox::setWordWrap(bool on)
{
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    relayout();
}

qreal TextBox::textWidth() const
{
    // The ideal width includes the margin on both sides, so 54 gives 50. It follows the widest
    // line and not width_, which lets a fixed-size box measure its text too.
    return doc_->idealWidth() - 2 * TEXT_MARGIN;
}

qreal TextBox::textHeight() const
{
    return doc_->size().height() - 2 * TEXT_MARGIN;
}

// --- Interaction and looks -----------------------------------------------------------------

void TextBox::setEditable(bool on)
{
    if (on == editable_)
        return;
    editable_ = on;
    if (!on)
        clearPreedit();
    invalidate();
}

void TextBox::setSelectable(bool on)
{
    selectable_ = on;
}

void TextBox::setBackground(bool on)
{
    if (on == background_)
        return;
    background_ = on;
    invalidate();
}

void TextBox::setBackgroundColor(Argb color)
{
    // Colours are stored without alpha, so the comparison masks it as well: 0xFF112233 equals a
    // stored 0x112233 and causes no repaint.
    if ((color & 0xFFFFFF) == backgroundColor_)
        return;
    backgroundColor_ = color & 0xFFFFFF;
    invalidate();
}

void TextBox::setBorder(bool on)
{
    if (on == border_)
        return;
    border_ = on;
    invalidate();
}

void TextBox::setBorderColor(Argb color)
{
    if ((color & 0xFFFFFF) == borderColor_)
        return;
    borderColor_ = color & 0xFFFFFF;
    invalidate();
}

// --- Caret and selection -------------------------------------------------------------------

int TextBox::caretIndex() const
{
    return cursor_.position();
}

int TextBox::selectionBeginIndex() const
{
    return cursor_.selectionStart();
}

int TextBox::selectionEndIndex() const
{
    return cursor_.selectionEnd();
}

// The first setPosition moves both ends and the second only the caret, so setSelection(7, 3)
// selects 3 to 7 with the caret at 3. The signal is emitted even if nothing moved.
void TextBox::setSelection(int anchor, int caret)
{
    clearPreedit();
    cursor_.setPosition(std::clamp(anchor, 0, length()));
    cursor_.setPosition(std::clamp(caret, 0, length()), QTextCursor::KeepAnchor);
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
    // Qt returns a paragraph break as U+2029 and a line separator as U+2028; both become "\n"
    // here, whatever form the break was given in.
    QString selected = cursor_.selectedText();
    selected.replace(QChar::ParagraphSeparator, QChar('\n'))
        .replace(QChar::LineSeparator, QChar('\n'));
    return selected;
}

void TextBox::selectionMoved()
{
    invalidate();
    emit selectionChanged();
}

// The layout comes before the signal, so that a slot on textChanged already reads the new size.
void TextBox::textEdited()
{
    relayout();
    emit textChanged();
}

// --- Focus ---------------------------------------------------------------------------------

bool TextBox::hasFocus() const
{
    return stage_ && stage_->focus() == this;
}

// The old connection goes first, or the box would keep answering the focus changes of a stage it
// has left. With a null stage it stays unconnected, and hasFocus returns false.
void TextBox::stageChanged(Stage* stage)
{
    disconnect(focusConnection_);
    dragWatch_.stop();
    stage_ = stage;
    if (stage)
        focusConnection_ = connect(stage, &Stage::focusChanged, this, &TextBox::onFocusChanged);
}

void TextBox::onFocusChanged(Node* previous, Node* current)
{
    // Composed text is cleared before focusOut is emitted, so that slots see the box without it.
    if (previous == this) {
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
